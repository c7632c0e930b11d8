// The cutting parameters of the ribbon: what each change stores, the indicators,
// the captions and the key filter of the offset edits.

#include <gtest/gtest.h>

#include "cutting/layout_choices.h"
#include "cutting/vector_shov.h"

namespace quodrel {
namespace {

// With no record given, SetPlacementType changes only the document. With a record, the choice 6 is
// stored in the record as TypeRaskroy 5, so the record's numbering is not the document's number
// passed straight through.
TEST(CuttingParametersTest, ChangesLandInTheDocumentAndTheSelectedRecord) {
  LayoutChoices doc;
  // No piece selected: only the document.
  SetPlacementType(doc, 4, nullptr);
  EXPECT_EQ(doc.PlacementType, 4);
  CVectorShov shov;
  SetPlacementType(doc, 6, &shov);
  EXPECT_EQ(shov.TypeRaskroy, 5);
  SetReferenceSide(doc, "CD", &shov);
  EXPECT_EQ(doc.LineRaskroy, "CD");
  EXPECT_EQ(shov.LineRaskroy, "CD");
  // SetPointOffset returns the text it stored. Index 2 writes OtstupP2Text in the document and the
  // parsed number into the record's OtstupP2.
  EXPECT_EQ(SetPointOffset(doc, 2, QStringLiteral("12.5"), &shov), QStringLiteral("12.5"));
  EXPECT_EQ(doc.OtstupP2Text, QStringLiteral("12.5"));
  EXPECT_EQ(shov.OtstupP2, 12.5);
  EXPECT_EQ(SetPointOffset(doc, 1, QString(), &shov), QStringLiteral("0"));  // emptied: "0"
  EXPECT_EQ(doc.OtstupP1Text, QStringLiteral("0"));
  EXPECT_EQ(shov.OtstupP1, 0);
}

// Setting one seam shift resets the other's text to "0", so at most one of the up and down shifts
// is ever non-zero.
TEST(CuttingParametersTest, SeamShiftsExcludeEachOther) {
  LayoutChoices doc;
  CVectorShov shov;
  SetSeamShift(doc, false, QStringLiteral("40"), &shov);
  EXPECT_EQ(doc.OtstupDownText, QStringLiteral("40"));
  // A down shift leaves OtstupLineUp false; the up shift below turns it true and stores 25 as
  // OtstupLine.
  EXPECT_FALSE(shov.OtstupLineUp);
  SetSeamShift(doc, true, QStringLiteral("25"), &shov);
  EXPECT_EQ(doc.OtstupUpText, QStringLiteral("25"));
  EXPECT_EQ(doc.OtstupDownText, QStringLiteral("0"));
  EXPECT_EQ(shov.OtstupLine, 25);
  EXPECT_TRUE(shov.OtstupLineUp);
  EXPECT_TRUE(UpdateOffsetIndicators(doc).SeamShift);
  // The seam indicator is independent of the point offsets, which are still unset here.
  EXPECT_FALSE(UpdateOffsetIndicators(doc).PointOffsets);
  // A null record is accepted and only the document changes; emptying the down edit leaves both
  // texts at "0", so the seam indicator goes off.
  SetSeamShift(doc, false, QString(), nullptr);  // the down edit emptied
  EXPECT_EQ(doc.OtstupUpText, QStringLiteral("0"));
  EXPECT_EQ(doc.OtstupDownText, QStringLiteral("0"));
  EXPECT_FALSE(UpdateOffsetIndicators(doc).SeamShift);
}

// The point offset indicator is on when an offset text reads as a number above zero.
TEST(CuttingParametersTest, Indicators) {
  LayoutChoices doc;
  EXPECT_FALSE(UpdateOffsetIndicators(doc).PointOffsets);
  doc.OtstupP2Text = QStringLiteral("0.5");
  EXPECT_TRUE(UpdateOffsetIndicators(doc).PointOffsets);
  doc.OtstupP2Text = QStringLiteral("x");  // no number: the unset value, above 0
  EXPECT_TRUE(UpdateOffsetIndicators(doc).PointOffsets);
  doc.OtstupP2Text = QStringLiteral("-3");
  // A negative offset counts as off, like zero.
  EXPECT_FALSE(UpdateOffsetIndicators(doc).PointOffsets);
}

// Each caption is the given prefix, a space, then one corner name of the side.
TEST(CuttingParametersTest, OffsetCaptionsNameTheSideCorners) {
  const PointOffsetCaptions c = OffsetCaptions("CD", QStringLiteral("Отступ от точки"));
  EXPECT_EQ(c.First, QStringLiteral("Отступ от точки C"));
  EXPECT_EQ(c.Second, QStringLiteral("Отступ от точки D"));
  // A side name like "A1B2" splits into the corner names A1 and B2, digits staying with their
  // letter.
  EXPECT_EQ(OffsetCaptions("A1B2", QStringLiteral("x")).Second, QStringLiteral("x B2"));
}

TEST(CuttingParametersTest, KeyFilter) {
  // The lambda feeds the keys one by one against the text typed so far and appends the key the
  // filter hands back, which can differ from the one pressed.
  const auto typed = [](QString text, const QString& keys) {
    for (const QChar key : keys) {
      const OffsetKey k = FilterOffsetKey(key, false, false, text);
      if (k.Action == OffsetKeyAction::Accept) text += k.Key;
    }
    return text;
  };
  // A comma is turned into a decimal point.
  EXPECT_EQ(typed(QString(), QStringLiteral("12,5")), QStringLiteral("12.5"));
  EXPECT_EQ(typed(QString(), QStringLiteral("1.2.5")), QStringLiteral("1.25"));  // a second point refused
  EXPECT_EQ(typed(QString(), QStringLiteral(".5")), QStringLiteral("5"));        // no leading point
  // The minus sign, letters and spaces are all refused.
  EXPECT_EQ(typed(QString(), QStringLiteral("-3a b")), QStringLiteral("3"));
  EXPECT_EQ(typed(QString(), QStringLiteral("٣")), QString());  // only the digits 0 to 9
  // With a null key, the third argument set gives Accept and the second gives Recompute.
  EXPECT_EQ(FilterOffsetKey(QChar(), false, true, QStringLiteral("1")).Action, OffsetKeyAction::Accept);
  EXPECT_EQ(FilterOffsetKey(QChar(), true, false, QStringLiteral("1")).Action, OffsetKeyAction::Recompute);
}

}  // namespace
}  // namespace quodrel
