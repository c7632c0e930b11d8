/*
 * Carries out the Prompter requests with Qt dialogs parented on the stored window: message boxes,
 * item and text input, file and folder choice, and the ceiling-variant chooser. Each method turns
 * the request into the matching Qt call, then turns the dialog's result back into Prompter terms,
 * with a cancelled dialog giving -1 or an empty optional.
 */
#include "ui/dialogs/prompter_dialog.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "geometry/float_point_array.h"
#include "ui/dialogs/select_raznost_dialog.h"
#include "ui/dialogs/select_raznost_dialog_controls.h"

namespace quodrel {

namespace {
// PromptButton::None, and any value the switch does not name, map to NoButton.
QMessageBox::StandardButton ToQt(PromptButton b) {
  switch (b) {
    case PromptButton::Ok: return QMessageBox::Ok;
    case PromptButton::Cancel: return QMessageBox::Cancel;
    case PromptButton::Yes: return QMessageBox::Yes;
    case PromptButton::No: return QMessageBox::No;
    case PromptButton::Abort: return QMessageBox::Abort;
    case PromptButton::Retry: return QMessageBox::Retry;
    case PromptButton::Ignore: return QMessageBox::Ignore;
    case PromptButton::None: break;
  }
  return QMessageBox::NoButton;
}

QMessageBox::Icon ToQt(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::None: break;
  }
  return QMessageBox::NoIcon;
}
}  // namespace

PromptButton DialogPrompter::Ask(const PromptMessage& message) {
  QMessageBox box(ToQt(message.icon), message.caption, message.text, QMessageBox::NoButton, parent_);
  // The buttons are added in this fixed order, whatever order the flags were given in.
  const PromptButton all[] = {PromptButton::Yes,   PromptButton::No,    PromptButton::Ok,    PromptButton::Cancel,
                              PromptButton::Abort, PromptButton::Retry, PromptButton::Ignore};
  for (PromptButton b : all)
    if (message.buttons.testFlag(b)) box.addButton(ToQt(b));
  box.setDefaultButton(ToQt(DefaultButtonOf(message)));
  const int result = box.exec();
  // exec returns the value of the clicked standard button, which is matched back to its
  // PromptButton.
  for (PromptButton b : all)
    if (result == ToQt(b)) return b;
  // When no offered button matches the result, the answer falls back to Cancel if Cancel was
  // offered, and to No otherwise.
  return message.buttons.testFlag(PromptButton::Cancel) ? PromptButton::Cancel : PromptButton::No;
}

int DialogPrompter::Choose(const ChoiceRequest& request) {
  bool ok = false;
  const QString item =
      QInputDialog::getItem(parent_, request.caption, request.text, request.items, request.current, false, &ok);
  if (!ok) return -1;
  // The list is not editable, so the chosen text is always one of the items; when two items share
  // a text, indexOf gives the first of them.
  return static_cast<int>(request.items.indexOf(item));
}

// Copies each outline point by point into a point array and shows the chooser with the texts of
// its window scope. Without window texts the chooser keeps its Russian texts.
int DialogPrompter::ChoosePiece(const PieceChoiceRequest& request) {
  CFloatPointArrayArray pieces;
  for (const QList<QPointF>& outline : request.pieces) {
    auto piece = std::make_unique<CFloatPointArray>();
    for (const QPointF& p : outline) piece->AddPoint(p.x(), p.y(), {}, false);
    pieces.Add(std::move(piece));
  }
  return ChooseCeilingVariant(pieces, TextsOf(QString::fromLatin1(select_raznost_dialog_controls::kWindow)), parent_);
}

std::optional<QString> DialogPrompter::AskFile(const FileRequest& request) {
  QFileDialog dialog(parent_, request.caption, request.directory, request.filter);
  switch (request.mode) {
    case FileRequest::Mode::Open:
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::ExistingFile);
      break;
    case FileRequest::Mode::Save:
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      // Overwrite confirmation stays on unless the request turns it off.
      if (!request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
      break;
    case FileRequest::Mode::Directory:
      // A folder request sets no accept mode, so the dialog keeps Qt's default open mode.
      dialog.setFileMode(QFileDialog::Directory);
      dialog.setOption(QFileDialog::ShowDirsOnly);
      break;
  }
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  for (;;) {
    // Cancel, or an accepted dialog with nothing selected, ends the request with no path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().front();
    // A refused name keeps the dialog up (shown again) until the user picks another or cancels.
    if (!request.canClose || request.canClose(path)) return path;
  }
}

std::optional<QString> DialogPrompter::AskText(const TextRequest& request) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent_, request.caption, request.label, QLineEdit::Normal, request.initial, &ok);
  // A cancelled input gives no value, while an accepted empty text gives an empty string.
  if (!ok) return std::nullopt;
  return text;
}

}  // namespace quodrel
