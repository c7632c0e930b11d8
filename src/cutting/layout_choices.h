#pragma once
// The layout choices of a design (the reference side, the offsets, the placement
// type and the switches of the area-calculation tab) and what each control's change
// does to them (and to the strip-laying record of the selected user-sheet piece,
// when there is one), the offset indicators, the captions of the point offsets and
// the key filter of the four offset edits. The document recomputes the layout once
// after each change and marks itself modified.

#include <QChar>
#include <QString>
#include <string>

namespace quodrel {

class CVectorShov;

// The part of a design the cutting layout is laid by. The offsets are kept as the
// texts of their edits, as the project file stores them.
struct LayoutChoices {
  std::string LineRaskroy = "AB";  // reference side of the layout
  QString OtstupP1Text = QStringLiteral("0");
  QString OtstupP2Text = QStringLiteral("0");
  QString OtstupUpText = QStringLiteral("0");
  QString OtstupDownText = QStringLiteral("0");
  int PlacementType = 1;          // the placement type button that is down, 1..6
  bool MultiFacturaMode = false;  // "Многофактурность" down: several textures in one ceiling
  bool AutoSeams = false;  // with MultiFacturaMode: "Автоматические швы", the texture list's strips
  bool UserSeams = false;  // with MultiFacturaMode: the seams of the user film sheets
  // "Привязка фактур к полотнам": 0 the first texture at the top, 1 at the bottom.
  // A new design keeps the order of the one before.
  int MultiFacturaBinding = 0;
  bool Optimize = false;  // the strip-rotation optimiser

  // Every value as a new design has it (the optimiser switch stays as it is).
  void ResetLayoutChoices();
};

// Placement type button n (1..6) is down: the document's type, and the record's
// type n - 1.
void SetPlacementType(LayoutChoices& doc, int n, CVectorShov* shov);

// The reference side typed or chosen: the document's side and the record's.
void SetReferenceSide(LayoutChoices& doc, const std::string& side, CVectorShov* shov);

// The captions of the two point-offset edits for a side: the offset text, a blank
// and the side's first (second) corner name.
struct PointOffsetCaptions {
  QString First;
  QString Second;
};
PointOffsetCaptions OffsetCaptions(const std::string& side, const QString& offsetText);

// A point offset edit's value changed (which: 1 or 2). An empty text becomes "0";
// the text is stored (and as a number in the record). Returns the text stored.
QString SetPointOffset(LayoutChoices& doc, int which, const QString& text, CVectorShov* shov);

// A seam shift edit's value changed: the other edit becomes "0", an empty text
// "0"; the record takes the value and the direction.
void SetSeamShift(LayoutChoices& doc, bool up, const QString& text, CVectorShov* shov);

// The Down states of the two indicator buttons: "Отступы от точек" when either
// point offset is above 0, "Отступ шва от отрезка" when either shift is.
struct OffsetIndicators {
  bool PointOffsets = false;
  bool SeamShift = false;
};
OffsetIndicators UpdateOffsetIndicators(const LayoutChoices& doc);

// The key filter of the offset edits.
enum class OffsetKeyAction {
  Recompute,  // Enter: the layout is made again; the key itself is dropped
  Accept,     // the key (possibly replaced: a comma becomes a point) goes in
  Refuse,     // the key is dropped
};
struct OffsetKey {
  OffsetKeyAction Action = OffsetKeyAction::Refuse;
  QChar Key;
};
// Digits and Backspace pass; a point (or a comma, which becomes one) passes only
// into a text that is not empty and holds no point yet.
OffsetKey FilterOffsetKey(QChar key, bool enter, bool backspace, const QString& text);

}  // namespace quodrel
