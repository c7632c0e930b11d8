// A handle drag on the art view: every mouse move resizes the image, refreshes its
// anchors and repaints the view (the ceiling, the images composed off the screen,
// the frame and handles). Measured for a photograph of 10,000 x 10,000 pixels.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "art/image_edit.h"
#include "drawing/art_view_drawing.h"
#include "drawing/drawing_options.h"
#include "drawing/view_fit.h"
#include "drawing/view_interaction.h"
#include "gui_bench_main.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "platform/chart_axes.h"
#include "settings/language_tables.h"
#include "settings/materials.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"
#include "ui/views/art_image_tool.h"

namespace {

using namespace quodrel;

// A built 400 x 300 cm room holding one 240 x 180 cm image whose full picture is 10,000 x 10,000
// pixels and whose working copy is 640 x 640. Both are filled flat in memory, so no file is read.
void PlaceRoomWithPhotograph(CeilingDocument& doc) {
  doc.IsBuilt = true;
  doc.ResultContour = std::make_unique<CPointArray>();
  const double corners[][2] = {{0, 0}, {0, 300}, {400, 300}, {400, 0}};
  for (const auto& c : corners)
    doc.ResultContour->AddPoint(CPointArray::NameOfIndex(doc.ResultContour->GetCount()), c[0], c[1]);
  doc.Cutting.RaskroyUpVector = CFloatPoint(0, 50);
  doc.CurrentColor = std::make_unique<CColorFactura>();
  doc.CurrentColor->Color = 0xE0F0FF;
  auto image = std::make_unique<CImageEdit>();
  image->Width = 240;
  image->Height = 180;
  // The image takes the cutting layout's up vector.
  image->Points[0] = doc.Cutting.RaskroyUpVector;
  image->MoveTo(80, 240, false, false);
  image->Image = QImage(10000, 10000, QImage::Format_RGB888);
  image->Image.fill(QColor(90, 140, 60));
  image->WorkImage = QImage(640, 640, QImage::Format_RGB32);
  image->WorkImage.fill(QColor(90, 140, 60));
  doc.Images = std::make_unique<CImageArray>();
  doc.Images->Add(std::move(image));
}

void BM_ArtHandleDragMove(benchmark::State& state) {
  ProgramSettings program;
  UserSettings user;
  LanguageTables texts;
  DocumentEditor editor{EditorEnvironment{program, user, texts}};
  // The editor hands out the document only as const; the setup writes to it directly before any
  // tool acts.
  CeilingDocument& doc = const_cast<CeilingDocument&>(editor.Document());
  PlaceRoomWithPhotograph(doc);
  ChartAxes axes;
  axes.SetSize(1200, 800);
  axes.SetMarginPercent(2);
  ChartAxes layoutAxes = axes;
  // The fit is done on a copy of the axes and its result is written into axes, which then get an
  // equal scale on both axes for the 1200 x 800 view.
  FitChart3(doc, layoutAxes, &axes);
  axes.ApplyEqualScale(1200, 800);
  DrawingOptions options;
  ViewInteraction interaction;
  ArtImageTool tool(editor);
  const CImageEdit* image = doc.Images->First();
  tool.Select(image);
  // Pressing at the pixel of the image's corner handle Points[4] starts the drag that each
  // iteration continues.
  const QPoint corner = axes.ToPixel(image->Points[4].X, image->Points[4].Y);
  tool.Press(axes, corner.x(), corner.y(), false);
  QImage view(1200, 800, QImage::Format_RGB32);
  ArtViewPaint paint;
  paint.Selected = image;
  paint.ViewSize = view.size();
  int step = 0;
  for (auto _ : state) {
    // The step cycles from 0 to 39, so the pointer stays within 39 pixels right and 19 down of the
    // corner and the image size never drifts over many iterations.
    step = (step + 1) % 40;
    bool proportions = false;
    tool.Move(axes, corner.x() + step, corner.y() + step / 2, proportions);
    view.fill(Qt::white);
    // A new painter each iteration, ended when it leaves scope before the next fill.
    QPainter painter(&view);
    DrawArtView(painter, axes, doc, options, interaction, paint);
  }
}
BENCHMARK(BM_ArtHandleDragMove)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quodrel::bench::RunGuiBenchmarks(argc, argv); }
