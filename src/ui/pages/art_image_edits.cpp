#include "ui/pages/art_image_edits.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include "art/image_edit.h"
#include "model/art_commands.h"
#include "model/art_controls.h"
#include "model/art_image_commands.h"
#include "model/document_editor.h"
#include "platform/key_filters.h"
#include "platform/numbers.h"
#include "ui/pages/art_page.h"
#include "ui/pages/art_page_controls.h"

namespace quodrel {

using namespace art_controls;

namespace {

// The keys of a spin edit, and its leaving.
class SpinEvents : public QObject {
 public:
  SpinEvents(QDoubleSpinBox* spin, QLineEdit* line, bool numberKeys, std::function<void()> left)
      : QObject(spin), spin_(spin), line_(line), numberKeys_(numberKeys), left_(std::move(left)) {
    spin->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A window going down has blocked its widgets' signals: leaving runs nothing then.
    if (watched != spin_ || spin_->signalsBlocked()) return false;
    if (event->type() == QEvent::FocusOut) left_();
    if (event->type() != QEvent::KeyPress || !numberKeys_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const std::optional<QChar> typed = TypedCharacter(key->text());
    if (!typed) return false;
    const FilteredKey verdict = NumberKey(*typed, line_->text());
    switch (verdict.Verdict) {
      case KeyVerdict::Pass:
      case KeyVerdict::Enter: return false;
      case KeyVerdict::Replace: line_->insert(QString(verdict.Key)); return true;
      case KeyVerdict::Swallow: return true;
    }
    return true;
  }

 private:
  QDoubleSpinBox* spin_;
  QLineEdit* line_;
  bool numberKeys_;
  std::function<void()> left_;
};

// The side as the image names it, listed in the combo or not (the closing side may
// be named from either end).
void ShowSide(QComboBox& combo, const QString& side) { combo.setEditText(side); }

}  // namespace

ArtImageEdits::ArtImageEdits(ArtPage& page, PageContext& context) : page_(page), ctx_(context) {}

void ArtImageEdits::Connect() {
  const auto turn = [this](double v) { RotateTyped(v); };
  ConnectSpinEdit(kRotation, imageEditLock_, turn, turn, false, LeavingSpin::PutTypedTextBack);
  // A size acts while it is typed; Enter commits the size typed, which has acted
  // already, and a new value (an arrow, the spin buttons) acts. The picture's sides
  // land on whole centimetres, so a commit and leaving the edit show the size it has.
  for (bool width : {true, false}) {
    const QDoubleSpinBox* spin = &ArtSpin(ctx_.Ribbon, width ? kWidth : kHeight);
    ConnectSpinEdit(
        width ? kWidth : kHeight, imageEditLock_, [this, width](double v) { SizeTyped(width, v, false); },
        [this, width, spin](double v) {
          if (ActedWhileTyped(*spin, v))
            ShowImageSize();
          else
            SizeTyped(width, v, true);
        },
        true, LeavingSpin::ShowImageSize);
  }
  // An offset acts while it is typed and when it is committed, on the image it was
  // typed for; leaving its edit shows the selected image's offset again.
  for (bool first : {true, false})
    ConnectSpinEdit(
        kAnchorOffsets[first ? 0 : 1], lockRadioEvents_, [this, first](double v) { OffsetTyped(first, v, true); },
        [this, first](double v) { OffsetTyped(first, v, false); }, false, LeavingSpin::ShowAnchors);
  for (bool first : {true, false}) ConnectSideCombo(first);
}

void ArtImageEdits::ConnectSideCombo(bool first) {
  QComboBox& combo = ArtCombo(ctx_.Ribbon, kAnchorSides[first ? 0 : 1]);
  // A typed name is taken as it is typed (in upper case): nothing completes it to a
  // listed side, and it is not added to the list.
  combo.setCompleter(nullptr);
  combo.setInsertPolicy(QComboBox::NoInsert);
  QLineEdit* edit = combo.lineEdit();
  // A side chosen from the list (the empty entry drops the anchor) ...
  connect(&combo, &QComboBox::textActivated, this, [this, first, edit](const QString& text) {
    edit->setModified(false);
    ChooseAnchorSide(first, text);
  });
  // ... or typed, when Enter is pressed or the combo is left.
  connect(edit, &QLineEdit::editingFinished, this, [this, first, edit] {
    if (!edit->isModified()) return;
    edit->setModified(false);
    ChooseAnchorSide(first, edit->text());
  });
}

void ArtImageEdits::ConnectSpinEdit(const char* name, const bool& lock, std::function<void(double)> typed,
                                    std::function<void(double)> changed, bool numberKeys, LeavingSpin left) {
  QDoubleSpinBox* spin = &ArtSpin(ctx_.Ribbon, name);
  auto* line = spin->findChild<QLineEdit*>();
  spin->setLocale(QLocale::c());
  // A value acts when it is committed; while typing the typed text acts.
  spin->setKeyboardTracking(false);
  const bool* locked = &lock;
  connect(line, &QLineEdit::textEdited, this, [this, locked, typed](const QString& text) {
    typed_.Hold(text, page_.SelectedImage());
    double value = 0;
    if (page_.SelectedImage() && !*locked && TryTextToFloat(text, &value)) typed(value);
  });
  connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this, locked, changed](double value) {
    if (page_.SelectedImage() && !*locked) changed(value);
  });
  new SpinEvents(spin, line, numberKeys, [this, spin, left] {
    double value = 0;
    const bool putBack = left == LeavingSpin::PutTypedTextBack && typed_.HeldFor(page_.SelectedImage()) &&
                         TryTextToFloat(typed_.Text(), &value);
    typed_.Drop();
    switch (left) {
      case LeavingSpin::PutTypedTextBack:
        if (putBack) spin->setValue(value);
        break;
      case LeavingSpin::ShowImageSize: ShowImageSize(); break;
      case LeavingSpin::ShowAnchors: ShowAnchors(); break;
    }
  });
}

bool ArtImageEdits::ActedWhileTyped(const QDoubleSpinBox& spin, double value) const {
  if (!typed_.HeldFor(page_.SelectedImage())) return false;
  double typed = 0;
  // Compared as the edit shows them: it keeps a value to its decimals.
  return TryTextToFloat(typed_.Text(), &typed) && spin.textFromValue(typed) == spin.textFromValue(value);
}

// ---------------------------------------------------------------- what the edits show

void ArtImageEdits::Show(const ArtControls& shown) {
  imageEditLock_ = true;
  ArtSpin(ctx_.Ribbon, kRotation).setValue(shown.Rotation);
  ArtSpin(ctx_.Ribbon, kWidth).setValue(shown.Width);
  ArtSpin(ctx_.Ribbon, kHeight).setValue(shown.Height);
  centreX_ = shown.CentreX;
  centreY_ = shown.CentreY;
  lockRadioEvents_ = true;
  ShowSide(ArtCombo(ctx_.Ribbon, kAnchorSides[0]), shown.Side1);
  ShowSide(ArtCombo(ctx_.Ribbon, kAnchorSides[1]), shown.Side2);
  ArtSpin(ctx_.Ribbon, kAnchorOffsets[0]).setValue(shown.Offset1);
  ArtSpin(ctx_.Ribbon, kAnchorOffsets[1]).setValue(shown.Offset2);
  imageEditLock_ = false;
  lockRadioEvents_ = false;
}

void ArtImageEdits::ShowDraggedSize(const CImageEdit& image) {
  imageEditLock_ = true;
  ArtSpin(ctx_.Ribbon, kWidth).setValue(image.GetSize().X);
  ArtSpin(ctx_.Ribbon, kHeight).setValue(image.GetSize().Y);
  imageEditLock_ = false;
}

void ArtImageEdits::ShowImageSize(const QDoubleSpinBox* typing) {
  const ArtControls shown = ArtControlsFor(ctx_.Editor.Document(), page_.SelectedImage());
  if (!shown.ImageEnabled) return;
  const bool locked = imageEditLock_;
  imageEditLock_ = true;
  for (bool width : {true, false}) {
    QDoubleSpinBox& spin = ArtSpin(ctx_.Ribbon, width ? kWidth : kHeight);
    if (&spin != typing) spin.setValue(width ? shown.Width : shown.Height);
  }
  imageEditLock_ = locked;
}

void ArtImageEdits::ShowAnchors() {
  const CImageEdit* image = ImageInDocument(ctx_.Editor.Document(), page_.SelectedImage());
  if (!image) return;
  const bool locked = lockRadioEvents_;
  lockRadioEvents_ = true;
  ShowSide(ArtCombo(ctx_.Ribbon, kAnchorSides[0]), QString::fromStdString(image->AnchorSide1));
  ShowSide(ArtCombo(ctx_.Ribbon, kAnchorSides[1]), QString::fromStdString(image->AnchorSide2));
  ArtSpin(ctx_.Ribbon, kAnchorOffsets[0]).setValue(image->Offset1);
  ArtSpin(ctx_.Ribbon, kAnchorOffsets[1]).setValue(image->Offset2);
  lockRadioEvents_ = locked;
}

// ---------------------------------------------------------------- turn and size

void ArtImageEdits::RotateTyped(double value) {
  TurnImage(ctx_.Editor, page_.SelectedImage(), value);
  page_.RepaintViews();
}

void ArtImageEdits::SizeTyped(bool width, double value, bool committed) {
  if (value == 0) return;
  SizeImage(ctx_.Editor, page_.SelectedImage(), width, value, page_.ProportionsDown());
  // The sides land on whole centimetres: the edits show the size the image has,
  // the one being typed into once its value is committed.
  ShowImageSize(committed ? nullptr : &ArtSpin(ctx_.Ribbon, width ? kWidth : kHeight));
  ShowAnchors();
  page_.RepaintViews();
}

// ---------------------------------------------------------------- anchors

void ArtImageEdits::ChooseAnchorSide(bool first, const QString& text) {
  if (lockRadioEvents_ || !page_.SelectedImage()) return;
  ChooseImageAnchorSide(ctx_.Editor, page_.SelectedImage(), first, text);
  ShowAnchors();
  page_.RepaintViews();
}

void ArtImageEdits::OffsetTyped(bool first, double value, bool typed) {
  if (value == 0 || ArtCombo(ctx_.Ribbon, kAnchorSides[first ? 0 : 1]).currentText().isEmpty()) return;
  const std::optional<double> offset = SetImageAnchorOffset(ctx_.Editor, page_.SelectedImage(), first, value);
  // While typing the edit shows the offset as it came out (unless that is what is
  // being typed).
  if (offset && typed && RoundTo(*offset, -1) != RoundTo(value, -1)) {
    lockRadioEvents_ = true;
    ArtSpin(ctx_.Ribbon, kAnchorOffsets[first ? 0 : 1]).setValue(*offset);
    lockRadioEvents_ = false;
  }
  page_.RepaintViews();
}

// ---------------------------------------------------------------- the centre

void ArtImageEdits::TypeCentre(bool x, const QString& text) {
  typed_.Hold(text, page_.SelectedImage());
  double value = 0;
  // A text that is no number leaves the image where it is.
  if (!page_.SelectedImage() || imageEditLock_ || !TryTextToFloat(text, &value)) return;
  (x ? centreX_ : centreY_) = value;
  MoveCentre(centreX_, centreY_);
}

void ArtImageEdits::SetCentre(bool x, double value) {
  (x ? centreX_ : centreY_) = value;
  if (page_.SelectedImage() && !imageEditLock_) MoveCentre(centreX_, centreY_);
}

void ArtImageEdits::LeaveCentre(bool x) {
  double value = 0;
  const bool putBack = typed_.HeldFor(page_.SelectedImage()) && TryTextToFloat(typed_.Text(), &value);
  typed_.Drop();
  if (putBack) SetCentre(x, value);
}

void ArtImageEdits::MoveCentre(double x, double y) {
  PlaceImageCentre(ctx_.Editor, page_.SelectedImage(), x, y);
  page_.RepaintViews();
}

}  // namespace quodrel
