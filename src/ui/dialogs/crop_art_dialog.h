#pragma once
// "Обрезание картинки": the modal window that crops an art image. It shows the
// whole picture (unturned, as stored) in the image's own centimetres with a frame
// the user drags by its eight handles or moves as a whole; outside the frame the
// picture lies under a dark veil. "Применить" closes with OK and leaves the frame
// for the crop; "Отменить", Escape and the window's close button cancel.
//
// The frame never leaves the picture and never turns inside out. While it covers
// less than one source pixel either way there is nothing to crop: "Применить" is
// disabled then.

#include <QDialog>
#include <QImage>
#include <functional>

#include "art/image_crop_frame.h"
#include "ui/views/chart_widget.h"

class QPushButton;

namespace quodrel {

class TfmCropArt : public QDialog, private ChartMouseHandler {
  Q_OBJECT
 public:
  explicit TfmCropArt(QWidget* owner = nullptr);
  ~TfmCropArt() override;

  // The picture to crop (shared, not copied) and the image's size in cm; the frame
  // goes round the whole picture.
  void SetPicture(const QImage& picture, double width, double height);
  // The window's texts by key ("TfmCropArt", "BApply", "BCancel").
  void ApplyLanguage(const std::function<QString(const QString& key)>& textOf);

  const CropFrame& Frame() const { return frame_; }
  ChartWidget* ChartArt() const { return chart_; }
  QPushButton* BApply() const { return apply_; }
  QPushButton* BCancel() const { return cancel_; }
  bool HandleGrabbed() const { return handleGrabbed_; }
  bool Moving() const { return moving_; }
  int HandleIndex() const { return handle_; }

  // --- handlers
  void FormShow();
  void FormResize();
  void ApplyCrop();
  void CancelCrop();
  // The axes round the picture with 1.5 % to spare at every end, at equal units.
  void FitAxes();
  void ApplyEqualUnits();
  // The handle (0 to 7) within 3 pixels of the chart pixel (x, y); -1 when none.
  int HitHandle(int x, int y) const;
  // The chart pixel (x, y) lies in the frame.
  bool IsInsideFrame(int x, int y) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The chart's mouse: presses grab a handle or the frame, moves drag them.
  ChartMessageOutcome ButtonMessage(ChartWidget& chart, ChartButtonMessage& message) override;
  ChartMoveOutcome MouseMove(ChartWidget& chart, int x, int y) override;
  void ChartArtAfterDraw(QPainter& painter, const ChartAxes& axes) const;
  void UpdateApply();

  ChartWidget* chart_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QImage picture_;
  CropFrame frame_;
  bool handleGrabbed_ = false;
  bool moving_ = false;
  int handle_ = -1;
  int lastX_ = 0;
  int lastY_ = 0;
};

}  // namespace quodrel
