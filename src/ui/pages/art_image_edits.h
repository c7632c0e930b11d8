#pragma once
// The art page's edits of the selected image: the turn, the width and the height on
// the ribbon, the two anchor sides with their offsets, and the centre values that
// no bar shows. What is typed acts as it is typed; a turn or offset once more when
// it is committed, a size not again (Enter shows the size the picture has). Leaving
// a size or offset edit shows the value the image has and applies nothing, leaving
// the turn puts the typed text back. Code that writes the edits holds a lock, so
// that their change handling does not act.

#include <QObject>
#include <QString>
#include <functional>

#include "ui/pages/art_typed_text.h"

class QDoubleSpinBox;

namespace quodrel {

class ArtPage;
class CImageEdit;
struct ArtControls;
struct PageContext;

class ArtImageEdits : public QObject {
 public:
  ArtImageEdits(ArtPage& page, PageContext& context);

  // Connects the ribbon's edits (once the art tab is built).
  void Connect();

  // The edits show the values the art ribbon's refresh gives for the selection.
  void Show(const ArtControls& shown);
  // The size edits show the size a handle drag gave, unrounded.
  void ShowDraggedSize(const CImageEdit& image);
  // The size edits show the selected image's size, all but the one being typed into.
  void ShowImageSize(const QDoubleSpinBox* typing = nullptr);
  // The anchor sides and offsets show the selected image's.
  void ShowAnchors();

  // An anchor side chosen in its combo: the anchor is set, or dropped when the side
  // gives none.
  void ChooseAnchorSide(bool first, const QString& text);

  // The centre of the selected image from the centre of the ceiling's box: values
  // kept here (no bar shows them), typed, set or left.
  double CentreX() const { return centreX_; }
  double CentreY() const { return centreY_; }
  void TypeCentre(bool x, const QString& text);
  void SetCentre(bool x, double value);
  void LeaveCentre(bool x);

  // The text last typed into an edit, until the edit is left.
  const QString& PendingText() const { return typed_.Text(); }
  bool HasPendingText() const { return typed_.Held(); }

 private:
  // What leaving a spin edit does: the turn's typed text put back as its value
  // while the image it was typed for is still selected; the size or the anchors
  // of the selected image shown.
  enum class LeavingSpin { PutTypedTextBack, ShowImageSize, ShowAnchors };
  // One spin edit: typing acts at once (typed), a new value acts (changed), leaving
  // the edit does what left says; neither acts without a selected image or while
  // lock is set. numberKeys: only a number can be typed.
  void ConnectSpinEdit(const char* name, const bool& lock, std::function<void(double)> typed,
                       std::function<void(double)> changed, bool numberKeys, LeavingSpin left);
  // An anchor side combo: a side chosen from its list, or typed and committed.
  void ConnectSideCombo(bool first);
  // A value committed in a spin edit is the text typed there for the selected
  // image, which acted as it was typed.
  bool ActedWhileTyped(const QDoubleSpinBox& spin, double value) const;

  void RotateTyped(double value);
  // A width or height typed (committed: its edit's value set, not only its text).
  void SizeTyped(bool width, double value, bool committed);
  void OffsetTyped(bool first, double value, bool typed);
  void MoveCentre(double x, double y);

  ArtPage& page_;
  PageContext& ctx_;
  bool imageEditLock_ = false;    // code writes the turn, size and centre edits
  bool lockRadioEvents_ = false;  // code writes the anchor combos and offsets
  ArtTypedText typed_;
  double centreX_ = 0;
  double centreY_ = 0;
};

}  // namespace quodrel
