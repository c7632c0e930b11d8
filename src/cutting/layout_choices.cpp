/*
 * Applies each layout control's change to the design's choices and, when a strip-laying record is
 * passed, copies it into that record as well; the functions share no state and each takes the
 * record as optional. The document keeps offsets as edit texts, and they become numbers only in
 * the record and in the indicator test.
 */
#include "cutting/layout_choices.h"

#include "geometry/shared_functions.h"
#include "cutting/vector_shov.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace quodrel {

void LayoutChoices::ResetLayoutChoices() {
  LineRaskroy = "AB";
  OtstupP1Text = OtstupP2Text = OtstupUpText = OtstupDownText = QStringLiteral("0");
  PlacementType = 1;
  MultiFacturaMode = false;
  AutoSeams = false;
  UserSeams = false;
}

void SetPlacementType(LayoutChoices& doc, int n, CVectorShov* shov) {
  doc.PlacementType = n;
  // The record counts placement types from 0 and the buttons from 1, so button 3 gives TypeRaskroy
  // 2.
  if (shov) shov->TypeRaskroy = n - 1;
}

void SetReferenceSide(LayoutChoices& doc, const std::string& side, CVectorShov* shov) {
  doc.LineRaskroy = side;
  if (!shov) return;
  shov->LineRaskroy = side;
  // The side chosen is the one to keep: no other is remembered.
  shov->RememberedWall.clear();
}

PointOffsetCaptions OffsetCaptions(const std::string& side, const QString& offsetText) {
  std::string first, second;
  SplitLineName(side, first, second);
  return {offsetText + QLatin1Char(' ') + FromCp1251(first), offsetText + QLatin1Char(' ') + FromCp1251(second)};
}

QString SetPointOffset(LayoutChoices& doc, int which, const QString& text, CVectorShov* shov) {
  // An empty edit is stored as "0", so the document and the record agree on a zero offset.
  const QString stored = text.isEmpty() ? QStringLiteral("0") : text;
  (which == 1 ? doc.OtstupP1Text : doc.OtstupP2Text) = stored;
  if (shov) (which == 1 ? shov->OtstupP1 : shov->OtstupP2) = TextToFloat(stored);
  return stored;
}

void SetSeamShift(LayoutChoices& doc, bool up, const QString& text, CVectorShov* shov) {
  (up ? doc.OtstupDownText : doc.OtstupUpText) = QStringLiteral("0");
  // Only one seam shift is kept at a time: the opposite edit was set to "0" just before, so up
  // with "5" leaves Up "5" and Down "0".
  QString& own = up ? doc.OtstupUpText : doc.OtstupDownText;
  own = text.isEmpty() ? QStringLiteral("0") : text;
  if (shov) {
    shov->OtstupLine = TextToFloat(own);
    shov->OtstupLineUp = up;
  }
}

OffsetIndicators UpdateOffsetIndicators(const LayoutChoices& doc) {
  const double p1 = TextToFloat(doc.OtstupP1Text);
  const double p2 = TextToFloat(doc.OtstupP2Text);
  const double up = TextToFloat(doc.OtstupUpText);
  const double down = TextToFloat(doc.OtstupDownText);
  // Only values above 0 light an indicator, so a negative offset leaves it up.
  return {p1 > 0 || p2 > 0, up > 0 || down > 0};
}

OffsetKey FilterOffsetKey(QChar key, bool enter, bool backspace, const QString& text) {
  if (enter) return {OffsetKeyAction::Recompute, key};
  if (backspace || (key >= QLatin1Char('0') && key <= QLatin1Char('9'))) return {OffsetKeyAction::Accept, key};
  if (key == QLatin1Char(',') || key == QLatin1Char('.')) {
    // A comma goes in as a point; a separator into an empty text, or a second one, is refused:
    // "12" takes it, "1.2" does not.
    if (!text.isEmpty() && !text.contains(QLatin1Char('.'))) return {OffsetKeyAction::Accept, QLatin1Char('.')};
  }
  return {OffsetKeyAction::Refuse, key};
}

}  // namespace quodrel
