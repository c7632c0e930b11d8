// The main window as the user sees it, offscreen:
// - one length typed again into the lines panel of a 100-corner room: the command
//   rebuilds the contour, the panel's table and tree and the base view are
//   refreshed and painted. Goal: it feels instant, well under 100 ms.
// - a design of 100 corners and 40 circle cut-outs opened and shown. Goal: under
//   100 ms.
// The run keeps to a folder of its own: the per-user settings and recent files of
// the user who runs it are never touched.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "large_design.h"
#include "room_fixtures.h"
#include "files/project_file.h"
#include "model/ceiling_document.h"
#include "model/measure_commands.h"
#include "platform/app_identity.h"
#include "platform/numbers.h"
#include "platform/scripted_prompter.h"
#include "ui/pages/measure_lines_panel.h"
#include "ui/pages/measure_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/project_files.h"

namespace {

using namespace quodrel;

std::unique_ptr<TfmMain> ShownWindow(ScriptedPrompter& prompter) {
  TfmMainOptions options;
  options.PromptWith = &prompter;
  options.SystemLocale = QLocale(QLocale::Russian, QLocale::Russia);
  auto w = std::make_unique<TfmMain>(options);
  w->MakePages();
  w->show();
  QApplication::processEvents();
  return w;
}

QString Typed(double length) { return FloatToStr(RoundTo(length, -2)); }

void BM_TypedLengthRebuiltAndShown(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ScriptedPrompter prompter;
  auto w = ShownWindow(prompter);
  DocumentEditor& editor = w->Editor();
  StartCornerCount(editor, QString::fromStdString(PointNameByNumber(n)), false);
  const CLineArray lines = test::SidesAndDiagonalsFromA(test::ConvexRoom(n));
  for (const CLine* line : lines) EnterLine(editor, line->Name, Typed(line->Length));
  if (!w->Document().IsBuilt) state.SkipWithError("the room did not build");
  MeasureLinesPanel* panel = w->PageOf<MeasurePage>().LinesPanel();
  const QString length = Typed(lines.FindByName("AC")->Length);
  for (auto _ : state) {
    panel->ENameLine->setText(QStringLiteral("AC"));
    panel->ELenLine->setText(length);
    panel->cxBEditValueLine->click();
    QApplication::processEvents();  // the repaint of the base view
  }
}
BENCHMARK(BM_TypedLengthRebuiltAndShown)->Arg(100)->ArgName("corners")->Unit(benchmark::kMillisecond);

void BM_LargeDesignOpenedAndShown(benchmark::State& state) {
  CeilingDocument big;
  test::FillLargeDesign(big);
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("big.qdr"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(WriteProjectFile(big)) < 0) state.SkipWithError("not written");
  file.close();
  ScriptedPrompter prompter;
  auto w = ShownWindow(prompter);
  for (auto _ : state) {
    if (!w->Files().OpenProjectFile(path, false)) state.SkipWithError("not opened");
    QApplication::processEvents();
    w->repaint();
  }
  state.counters["shapes"] = w->Document().DopForms->GetCount();
}
BENCHMARK(BM_LargeDesignOpenedAndShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    qputenv(name, home.path().toLocal8Bit());
  QApplication app(argc, argv);
  InitApplicationIdentity();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
