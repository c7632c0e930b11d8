// Every page of the installers' sheet, as the printer and file commands draw
// them: a 200-corner room with 100 lamps, its coordinates over several pages.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>

#include "geometry/lamp.h"
#include "model/document_editor.h"
#include "print/installer_sheet.h"
#include "print/sheet_canvas.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "settings/startup_steps.h"
#include "settings/user_settings.h"
#include "gui_bench_main.h"

namespace {

using namespace quodrel;

struct InstallerScene {
  ProgramSettings program;
  UserSettings user;
  TDMLanguage language;
  LanguageTables texts = LoadLanguageTexts(LanguageScope(language, kMainWindowScope));
  DocumentEditor editor{EditorEnvironment{program, user, texts}};
  SettingsSet settings;
  InstallerSheetControls controls;

  InstallerScene(int corners, int lamps) {
    auto& doc = const_cast<CeilingDocument&>(editor.Document());
    for (int i = 0; i < corners; ++i) {
      const double a = 2 * M_PI * i / corners;
      const double r = i % 2 ? 800 : 1000;
      doc.Points->AddPoint(CPointArray::NameOfIndex(i), r * std::sin(a), r * std::cos(a));
    }
    doc.ResultContour = std::make_unique<CPointArray>(doc.Points.get());
    auto group = std::make_unique<CLampArray>();
    for (int i = 0; i < lamps; ++i) {
      auto lamp = std::make_unique<CLamp>();
      lamp->X = (i % 10) * 100 - 450;
      lamp->Y = (i / 10) * 100 - 450;
      lamp->Number = i + 1;
      group->Add(std::move(lamp));
    }
    doc.LampGroups->Add(std::move(group));
    controls.ZeroCorner = "A";
    controls.Seams.Side = "AB";
    controls.Template = QStringList{"1", "2", "3"};
  }
};

void BM_InstallerSheetAllPages(benchmark::State& state) {
  InstallerScene scene(200, 100);
  const SheetContext context{scene.editor.Document(), scene.settings, scene.texts, {}, {}};
  int pages = 0;
  for (auto _ : state) {
    int count = 1;
    for (int page = 0; page < count; ++page) {
      QImage image = PreviewSheetImage();
      QPainter painter(&image);
      PainterSheetCanvas canvas(painter, CanvasTarget{});
      SheetRenderArgs args;
      args.Page = page;
      args.Preview = false;
      count = DrawInstallerSheet(context, scene.controls, canvas, args).PageCount;
    }
    pages = count;
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_InstallerSheetAllPages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quodrel::bench::RunGuiBenchmarks(argc, argv); }
