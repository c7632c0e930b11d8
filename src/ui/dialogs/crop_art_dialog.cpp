/*
 * Runs the crop window: a chart in the picture's centimetres, with the picture and frame drawn by
 * an after-draw hook, and Apply and Cancel buttons below. Presses reach ButtonMessage, which grabs
 * a handle or the whole frame. Moves reach MouseMove, which drags that through frame_ and asks for
 * a repaint. After each change, UpdateApply enables Apply only when the frame covers at least one
 * source pixel each way. The axes are refitted on each programmatic show and each chart resize.
 */
#include "ui/dialogs/crop_art_dialog.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cstdlib>

#include "art/image_crop.h"
#include "drawing/view_zoom.h"
#include "ui/dialogs/dialog_parts.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace {

constexpr int kClientWidth = 698;
constexpr int kClientHeight = 505;
constexpr int kStripHeight = 24;
constexpr int kPanelHeight = 41;
constexpr double kAxisSpare = 0.015;  // of the range, at each end
const QColor kVeil(0, 0, 0, 120);

// A maximum of 200 gives a range of -3 to 203.
void FitAxis(ChartAxis& axis, double maximum) {
  axis.SetMinMax(0, maximum);
  const double spare = kAxisSpare * maximum;
  axis.SetMinMax(-spare, maximum + spare);
}

}  // namespace

TfmCropArt::TfmCropArt(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("fmCropArt"));
  SetBaseText(this, QString::fromUtf8("Обрезание картинки"), QStringLiteral("TfmCropArt"));
  resize(kClientWidth, kClientHeight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // The empty ribbon strip along the top.
  auto* strip = Named(new QWidget(this), kRibbonName);
  strip->setFixedHeight(kStripHeight);
  strip->setAutoFillBackground(true);
  strip->setBackgroundRole(QPalette::Button);
  layout->addWidget(strip);

  chart_ = Named(new ChartWidget(this), "ChartArt");
  chart_->SetMarginPercent(0);
  // The dialog takes the chart's mouse messages through ChartMouseHandler.
  chart_->SetMouseHandler(this);
  chart_->SetAfterDraw([this](QPainter& painter, const ChartAxes& axes) { ChartArtAfterDraw(painter, axes); });
  layout->addWidget(chart_, 1);

  auto* panel = Named(new QWidget(this), "Panel1");
  panel->setFixedHeight(kPanelHeight);
  apply_ = TextedButton(panel, "BApply", "Применить");
  apply_->setGeometry(8, 5, 107, 32);
  cancel_ = TextedButton(panel, "BCancel", "Отменить");
  cancel_->setGeometry(121, 5, 107, 32);
  layout->addWidget(panel);

  connect(apply_, &QPushButton::clicked, this, &TfmCropArt::ApplyCrop);
  connect(cancel_, &QPushButton::clicked, this, &TfmCropArt::CancelCrop);
  // A resize refits the axes, while a zoom only restores equal units and keeps the zoomed range.
  connect(chart_, &ChartWidget::Resized, this, &TfmCropArt::FormResize);
  connect(chart_, &ChartWidget::Zoomed, this, &TfmCropArt::ApplyEqualUnits);
  // There is no picture yet, so Apply starts disabled.
  UpdateApply();
}

TfmCropArt::~TfmCropArt() = default;

void TfmCropArt::SetPicture(const QImage& picture, double width, double height) {
  picture_ = picture;
  // The frame goes back round the whole picture of width by height cm.
  frame_.Reset(width, height);
  UpdateApply();
  chart_->update();
}

void TfmCropArt::ApplyLanguage(const std::function<QString(const QString& key)>& textOf) { ApplyTexts(this, textOf); }

void TfmCropArt::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a show by the program refits; a spontaneous show from the window system keeps the current
  // zoom.
  if (!event->spontaneous()) FormShow();
}

void TfmCropArt::FormShow() {
  FitAxes();
  frame_.CalcMiddles();
}

void TfmCropArt::FormResize() { FitAxes(); }

void TfmCropArt::FitAxes() {
  FitAxis(chart_->Axes().Bottom, frame_.PictureWidth());
  FitAxis(chart_->Axes().Left, frame_.PictureHeight());
  ApplyEqualUnits();
}

void TfmCropArt::ApplyEqualUnits() {
  chart_->ApplyEqualScale();
  chart_->update();
}

void TfmCropArt::ApplyCrop() {
  // The check also holds for direct calls: while Apply is disabled, nothing is accepted.
  if (apply_->isEnabled()) accept();
}

void TfmCropArt::CancelCrop() { reject(); }

int TfmCropArt::HitHandle(int x, int y) const { return frame_.HitHandle(chart_->Axes(), x, y); }

bool TfmCropArt::IsInsideFrame(int x, int y) const {
  const QPointF at = chart_->Axes().ToModel(x, y);
  return frame_.IsInside(at.x(), at.y());
}

void TfmCropArt::keyPressEvent(QKeyEvent* event) {
  // The plus and minus keys of the numeric pad zoom the picture.
  if (event->modifiers() & Qt::KeypadModifier) {
    if (event->key() == Qt::Key_Plus) return chart_->ZoomPercent(kZoomInPercent);
    if (event->key() == Qt::Key_Minus) return chart_->ZoomPercent(kZoomOutPercent);
  }
  QDialog::keyPressEvent(event);
}

ChartMessageOutcome TfmCropArt::ButtonMessage(ChartWidget&, ChartButtonMessage& message) {
  ChartMessageOutcome outcome;
  switch (message.Code) {
    case ChartMessage::LeftDown:
      // The press point is kept as the start of a frame move.
      lastX_ = message.X;
      lastY_ = message.Y;
      if (!picture_.isNull()) {
        handle_ = HitHandle(message.X, message.Y);
        // A handle wins over the frame's inside, and a press on neither grabs nothing. Without a
        // picture, nothing is grabbed.
        handleGrabbed_ = handle_ >= 0;
        if (!handleGrabbed_) moving_ = IsInsideFrame(message.X, message.Y);
      }
      break;
    case ChartMessage::LeftUp:
      handleGrabbed_ = false;
      moving_ = false;
      break;
    case ChartMessage::LeftDoubleClick:
    case ChartMessage::RightDown:
    case ChartMessage::RightUp:
      // Declining these keeps the chart from panning or zooming.
      outcome.PassOn = false;  // no panning, no zoom
      break;
  }
  return outcome;
}

ChartMoveOutcome TfmCropArt::MouseMove(ChartWidget& chart, int x, int y) {
  const ChartAxes& axes = chart.Axes();
  const QPointF at = axes.ToModel(x, y);
  if (handleGrabbed_) {
    // DragHandle may return another index, and later moves drag that one.
    handle_ = frame_.DragHandle(handle_, at.x(), at.y());
  } else if (moving_) {
    const QPointF last = axes.ToModel(lastX_, lastY_);
    // Both pixels are converted afresh, so the frame moves by the model distance between the last
    // and current pointer positions.
    frame_.Move(last.x(), last.y(), at.x(), at.y());
    lastX_ = x;
    lastY_ = y;
  } else {
    // When nothing is held, there is no repaint and Apply is left alone.
    return ChartMoveOutcome::Nothing;
  }
  UpdateApply();
  return ChartMoveOutcome::Repaint;
}

void TfmCropArt::UpdateApply() {
  // The frame's corners in cm map onto the source's pixels; a frame under one pixel wide or high
  // leaves Apply disabled.
  const QRect area = CropPixelArea(picture_.width(), picture_.height(), frame_.PictureWidth(), frame_.PictureHeight(),
                                   frame_.TopLeft(), frame_.BottomRight());
  apply_->setEnabled(!picture_.isNull() && area.width() >= 1 && area.height() >= 1);
}

void TfmCropArt::ChartArtAfterDraw(QPainter& painter, const ChartAxes& axes) const {
  if (picture_.isNull()) return;
  const double w = frame_.PictureWidth();
  const double h = frame_.PictureHeight();
  // The whole picture.
  const QPoint origin = axes.ToPixel(0, h);
  // Sizes are taken as absolute pixel spans, whichever way an axis runs.
  const int pw = std::abs(axes.Bottom.CalcPosValue(w) - axes.Bottom.CalcPosValue(0));
  const int ph = std::abs(axes.Left.CalcPosValue(0) - axes.Left.CalcPosValue(h));
  painter.drawImage(QRect(origin.x(), origin.y(), pw, ph), picture_);

  QPoint p[8];
  for (int k = 0; k < 8; ++k) p[k] = axes.ToPixel(frame_.Points[k].X, frame_.Points[k].Y);
  // The frame and its handles.
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  // The outline joins the first four points, and all eight get a 7 by 7 pixel square.
  painter.drawPolygon(p, 4);
  for (const QPoint& handle : p) painter.fillRect(QRect(handle - QPoint(3, 3), handle + QPoint(3, 3)), Qt::black);

  // The veil over what the crop cuts away: left of the frame, above it, right of
  // it and below it.
  const int cw = axes.Width();
  const int chh = axes.Height();
  // A left band covers the full height, then bands lie above, right of and below the frame, each
  // running to the chart's right edge.
  painter.fillRect(QRect(0, 0, p[0].x(), chh), kVeil);
  painter.fillRect(QRect(p[0].x(), 0, cw - p[0].x(), p[0].y()), kVeil);
  painter.fillRect(QRect(p[1].x(), p[1].y(), cw - p[1].x(), p[3].y() - p[1].y()), kVeil);
  painter.fillRect(QRect(p[3].x(), p[3].y(), cw - p[3].x(), chh - p[3].y()), kVeil);
}

}  // namespace quodrel
