// libFuzzer target: every sheet of a design opened as the program opens it. The
// project file is read, refused when its corners lie beyond any room, handed to the
// editor and laid out for the print page; then the client sheet, the installers'
// sheet, the art sheet and the manufacturer's sheets (drawing, cutting, unified
// cutting, strip and coordinate-table sheets) draw their first pages, for the
// preview, a picture file or a printer, with the switches and options the input's
// length picks. Nothing a sheet draws may come from a number that is not finite or
// does not fit the canvas.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "art/art_renderer.h"
#include "files/open_project.h"
#include "fuzz_support.h"
#include "model/layout_commands.h"
#include "print/art_sheet.h"
#include "print/client_sheet.h"
#include "print/installer_sheet.h"
#include "print/recording_canvas.h"
#include "print/sheet_canvas.h"
#include "print/sheet_output.h"
#include "print/sheet_renderer.h"
#include "production/production_sheets.h"
#include "project_samples.h"
#include "settings/startup_steps.h"

namespace {

using namespace quodrel;

constexpr int kPrintPage = 5;
// The pages drawn of each sheet at most: the pages after these repeat what
// these draw.
constexpr int kMostPages = 3;
// A printer's resolution.
constexpr int kPrinterPixelsPerInch = 600;

// The sheets write with the program's fonts, which need a GUI application (on the
// offscreen platform unless another is set). It lives as long as the process: the
// fonts' caches go after it.
void MakeApplication() {
  if (QGuiApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz_print_sheets";
  static char* argv[] = {name, nullptr};
  static const QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

const ProjectCatalogue& Catalogue() {
  static const test::SampleCatalogue catalogue;
  return catalogue.View;
}

// The unified cutting sheet's choices for the input at hand.
UnifiedSheetOptions unifiedOptions;

const SheetRenderers& Renderers(const ClientSheetControls& client, const InstallerSheetControls& installer,
                                const ArtSheetControls& art) {
  static const SheetRenderers renderers = [&] {
    SheetRenderers r;
    ProductionSources sources;
    sources.UnifiedOptions = [] { return unifiedOptions; };
    RegisterProductionSheets(r, sources);
    r.Register(kPrintClient, [&client](const SheetContext& sheet, SheetCanvas& canvas, const SheetRenderArgs& args) {
      return DrawClientSheet(sheet, client, canvas, args);
    });
    r.Register(kPrintMontage,
               [&installer](const SheetContext& sheet, SheetCanvas& canvas, const SheetRenderArgs& args) {
                 return DrawInstallerSheet(sheet, installer, canvas, args);
               });
    r.Register(kPrintArt, [&art](const SheetContext& sheet, SheetCanvas& canvas, const SheetRenderArgs& args) {
      return DrawArtSheet(sheet, art, canvas, args);
    });
    return r;
  }();
  return renderers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MakeApplication();
  fuzz::KeepPicturesSmall();
  ProjectFileSettings fileSettings;
  fileSettings.Texts = &fuzz::Texts();
  ProjectReadResult read = ReadProjectBytes(fuzz::Bytes(data, size), Catalogue(), fileSettings);
  RefuseCornersBeyondReach(read);
  if (!read.Ok()) return 0;
  fuzz::FuzzEditor f;
  f.Editor.OpenDocument(std::move(read.Document), {});
  MakeLayout(f.Editor, kPrintPage);

  // The choices come from the input's length, so that the seeds try each.
  const size_t pick = size % 8;
  static ClientSheetControls client;
  static InstallerSheetControls installer;
  static ArtSheetControls art;
  client.Inverted = installer.Inverted = art.Base.Inverted = pick & 1;
  installer.TableForm = pick & 2;
  unifiedOptions.Diagonals = true;
  unifiedOptions.Coordinates = pick & 2;
  unifiedOptions.BaseDiagonals = !(pick & 4);
  unifiedOptions.TickedCorners = {QStringLiteral("A"), QStringLiteral("C")};
  const bool preview = !(pick & 4);

  SettingsSet settings;
  settings.Program = f.Program;
  settings.User = f.User;
  settings.User.PrintXYVariant = 1 + static_cast<int>(pick % 3);
  PrintSwitches switches;
  switches.NamePoint = switches.LengthLine = switches.ViewDiagon = !(pick & 2);
  const CeilingDocument& doc = f.Editor.Document();
  const ArtLayerHook artLayer = [&doc](QImage& bitmap, const CFloatPoint& min, const CFloatPoint& max) {
    QPainter painter(&bitmap);
    DrawArtImages(painter, min, max, ArtSceneOf(doc));
  };
  const SheetContext context{doc, settings, fuzz::Texts(), switches, artLayer, {}};

  // The preview's page, a picture file's or a printer's; a recording canvas, and for
  // one input in four a painter on the preview's page.
  const int output = preview ? 0 : 1 + static_cast<int>((size / 32) % 2);
  const bool painted = (size / 8) % 4 == 0;
  static QImage page = PreviewSheetImage();
  const SheetRenderers& renderers = Renderers(client, installer, art);
  for (int type = 0; type < kPrintTypeCount; ++type) {
    const SheetRenderer* draw = renderers.Find(type);
    if (!draw) continue;
    CanvasTarget target;
    if (output == 1) {
      target.PrintToFile = true;
      target.FileResolution = FileResolutionOf(type);
    } else if (output == 2) {
      target.PixelsPerInch = kPrinterPixelsPerInch;
    }
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<SheetCanvas> canvas;
    if (painted) {
      painter = std::make_unique<QPainter>(&page);
      canvas = std::make_unique<PainterSheetCanvas>(*painter, target);
    } else {
      canvas = std::make_unique<RecordingCanvas>(target);
    }
    SheetRenderArgs args;
    args.Preview = preview;
    for (int p = 0; p < kMostPages; ++p) {
      args.Page = p;
      const SheetPageState state = (*draw)(context, *canvas, args);
      if (state.LayoutFailed || p + 1 >= state.PageCount) break;
    }
  }
  return 0;
}
