/*
 * Loads the editor's background picture and turns it into a square. LoadEditorImage may first ask
 * whether to drop the drawn corners, then asks for a file and decodes it. It checks both the
 * picture and its future square against the art budget. On success it pads the picture with
 * SquarePicture and gives the model the square's side in centimetres. On failure it clears the
 * picture and shows either the reader's error or the budget message; the model is changed only on
 * success.
 */
#include "drawing/manual_editor_image.h"

#include <QPainter>
#include <algorithm>

#include "platform/app_identity.h"
#include "platform/picture_decoder.h"
#include "platform/prompter.h"
#include "settings/language_tables.h"
#include "drawing/manual_editor_model.h"

namespace quodrel {

namespace {

constexpr int kWarningCaption = 0;        // IDS_3 "Предупреждение"
constexpr int kLoseCornersQuestion = 83;  // IDS_259

}  // namespace

QRect SquaredPlacement(int width, int height) {
  if (width > height) {
    // With a wide picture the height is centred: 200 x 100 gives top 50 and the rectangle
    // (0,50)-(199,149).
    const int top = (width - height) / 2;
    return QRect(QPoint(0, top), QPoint(width - 1, width - top - 1));
  }
  // With a tall or square picture the width is centred. The far edge mirrors the offset, so an odd
  // difference adds a column: 101 x 200 gives (49,0)-(150,199), which is 102 columns wide.
  const int left = (height - width) / 2;
  return QRect(QPoint(left, 0), QPoint(height - left - 1, height - 1));
}

QImage SquarePicture(const QImage& picture, const QColor& fill) {
  const int side = std::max(picture.width(), picture.height());
  // The square has no alpha channel; transparent parts of the picture therefore show the fill
  // colour.
  QImage square(side, side, QImage::Format_RGB32);
  square.fill(fill);
  QPainter painter(&square);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(SquaredPlacement(picture.width(), picture.height()), picture);
  return square;
}

// For example, 960 pixels at 96 pixels per inch gives 25.4 cm.
double PixelsToCentimetres(int pixels, double pixelsPerInch) { return pixels / pixelsPerInch * 2.54; }

EditorImageOutcome LoadEditorImage(ManualEditorModel& model, QImage& picture, Prompter& prompter,
                                   const LanguageTables& texts, const QColor& fill, double pixelsPerInch) {
  if (!model.DrawnPoints.IsEmpty()) {
    const PromptMessage question{texts.Messages.GetText(kLoseCornersQuestion), texts.Captions.GetText(kWarningCaption),
                                 PromptIcon::Warning, PromptButton::Yes | PromptButton::No};
    // Any answer other than Yes leaves the corners and the picture untouched.
    if (prompter.Ask(question) != PromptButton::Yes) return EditorImageOutcome::Declined;
  }
  FileRequest request;
  request.mode = FileRequest::Mode::Open;
  request.filter = QString::fromLatin1(kEditorPictureFilter);
  const std::optional<QString> path = prompter.AskFile(request);
  if (!path) return EditorImageOutcome::Cancelled;

  const DecodedPicture loaded = DecodePictureFile(*path, PictureKind::Art);
  // The side is taken from the decoded image, because that is the side the square will have.
  const int side = std::max(loaded.Image.width(), loaded.Image.height());
  // The square the picture becomes is held to the budget as well.
  const bool overBudget = loaded.Fault == PictureFault::OverBudget ||
                          (loaded.Ok() && !FitsPictureBudget(PictureKind::Art, QSize(side, side)));
  if (!loaded.Ok() || overBudget) {
    picture = QImage();
    // The budget message names the file's path; a decode fault shows the reader's own text
    // instead.
    const QString message = overBudget ? texts.Messages.FormatText(kMessagePictureUnreadable, *path) : loaded.Error;
    prompter.Error(message, QString::fromUtf8(kApplicationTitle));
    return EditorImageOutcome::Failed;
  }
  picture = SquarePicture(loaded.Image, fill);
  // The model is given the side only after squaring, so its area matches the square and not the
  // original picture.
  model.TakeImage(PixelsToCentimetres(picture.width(), pixelsPerInch));
  return EditorImageOutcome::Loaded;
}

}  // namespace quodrel
