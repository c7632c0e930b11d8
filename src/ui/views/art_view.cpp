/*
 * Sets up the art view as a layout-view chart with its own mouse handler. An after-draw pass
 * paints the images and the selection, and a label along the top edge names the side of the
 * ceiling seen. The axes keep an equal scale after every zoom and fit. Their inversion combines
 * the document's mirror with the view's own mirror button, and Refresh reapplies this when the
 * document changes.
 */
#include "ui/views/art_view.h"

#include <QLabel>
#include <QVBoxLayout>

#include "drawing/art_view_drawing.h"
#include "drawing/view_fit.h"
#include "drawing/view_rulers.h"
#include "model/ceiling_document.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace {

// The two texts of the label, by the side of the ceiling the picture is seen from.
constexpr char kFaceSideKey[] = "IDS_478";
constexpr char kFaceSideText[] = "Внимание: это вид картинки с лицевой стороны потолка";
constexpr char kBackSideKey[] = "IDS_479";
constexpr char kBackSideText[] = "Внимание: это вид картинки с обратной стороны потолка";

constexpr double kArtMarginPercent = 2;

}  // namespace

ArtView::ArtView(DocumentEditor& editor, DrawingOptions* options, ViewInteraction* interaction, QWidget* parent)
    : DocumentChartView(editor, options, interaction, kLayoutView, parent),
      imageTool_(editor),
      mouse_(editor, imageTool_, Options(), Interaction()) {
  setObjectName(QStringLiteral("ChartArt"));
  SetMarginPercent(kArtMarginPercent);
  // A click on the view takes the keyboard from the ribbon's edits: the arrows then
  // move the selected image.
  setFocusPolicy(Qt::ClickFocus);
  SetMouseHandler(&mouse_);
  SetAfterDraw([this](QPainter& painter, const ChartAxes& axes) {
    ArtViewPaint paint;
    // The selection is drawn only while the document still holds it.
    paint.Selected = imageTool_.SelectedInDocument();
    paint.ViewSize = size();
    DrawArtView(painter, axes, doc_, Options(), Interaction(), paint);
  });
  connect(this, &ChartWidget::Zoomed, this, &ArtView::ChartArtZoom);

  viewLabel_ = new QLabel(this);
  viewLabel_->setObjectName(QStringLiteral("LViewChartArt"));
  // Clicks pass through the label to the chart, and the stretch below keeps the label at the top.
  viewLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  viewLabel_->setAutoFillBackground(false);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(16);
  font.setBold(true);
  viewLabel_->setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(viewLabel_);
  layout->addStretch();
  ShowViewMirror(false);
}

void ArtView::ChartArtCanResize(int newWidth, int newHeight) { Axes().ApplyEqualPlotScale(newWidth, newHeight); }

void ArtView::FitChartArtAxes() { ChartArtCanResize(width(), height()); }

void ArtView::FitChart3() {
  ChartAxes layoutAxes = Axes();
  // When the fit fails, no equal-scale pass or repaint follows.
  if (!quodrel::FitChart3(doc_, layoutAxes, &Axes())) return;
  FitChartArtAxes();
  update();
}

void ArtView::ShowViewMirror(bool viewMirrorDown, const QString& text) {
  viewMirrorDown_ = viewMirrorDown;
  ApplyMirror();
  SetBaseText(viewLabel_, QString::fromUtf8(viewMirrorDown ? kFaceSideText : kBackSideText),
              QString::fromLatin1(viewMirrorDown ? kFaceSideKey : kBackSideKey));
  // A given text overrides the text set from the key.
  if (!text.isEmpty()) viewLabel_->setText(text);
  QPalette palette = viewLabel_->palette();
  palette.setColor(QPalette::WindowText, viewMirrorDown ? QColor(0, 0, 255) : QColor(255, 0, 0));
  viewLabel_->setPalette(palette);
}

void ArtView::ApplyMirror() {
  Axes().Bottom.SetInverted(doc_.Inverted);
  // Left is inverted when exactly one of the two mirrors is on. With both on, or both off, it
  // stays upright.
  Axes().Left.SetInverted(doc_.Inverted != viewMirrorDown_);
  update();
}

void ArtView::Refresh(DocumentChanges changes) {
  if (changes & DocumentChange::Mirror) ApplyMirror();
  // A change equal to Everything does not refit here; any other set with the Layout bit does.
  if (changes != DocumentChange::Everything && (changes & DocumentChange::Layout)) FitChart3();
}

}  // namespace quodrel
