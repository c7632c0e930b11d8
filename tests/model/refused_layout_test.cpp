// A layout refused for more strips than any room takes, or for a strip width it
// cannot use, leaves no layout: not the strips, the area to pay and the laid-out
// state of the ceiling laid before, which may be another one. The refusal is told.
//
// The rectangle 400 x 300 laid out (pays 12.00), then its sides typed as 700,000 cm:
// the layout was refused for too many strips, yet the old strips, "12.00" and the
// laid-out state stayed for a ceiling of 4.9·10¹¹ cm².

#include <gtest/gtest.h>

#include "measure_fixture.h"
#include "room_in_roll.h"
#include "cutting/cutting_results.h"
#include "model/cutting_choice_commands.h"
#include "model/layout_commands.h"
#include "model/user_sheet_commands.h"

namespace quodrel::test {
namespace {

constexpr int kPage = 3;  // the area-calculation page

class RefusedLayout : public ::testing::Test, public MeasureFixture {
 protected:
  void TypeSides(const char* ab, const char* bc, const char* diagonal) {
    for (const auto& [line, length] : {std::pair{"AB", ab}, {"BC", bc}, {"CD", ab}, {"DA", bc}, {"AC", diagonal}})
      Type(line, QString::fromLatin1(length));
  }

  // The rectangle laid out in a roll of 320 at 0.07: it pays 12.00.
  void LayTheRectangle() {
    StartRoom("D");
    TypeSides("300", "400", "500");
    ASSERT_TRUE(doc.IsBuilt);
    doc.CurrentMaterial = std::make_unique<CMaterial>(RollOf(320, 0.07));
    doc.KoefRasXText = doc.KoefRasYText = QStringLiteral("0.07");
    ASSERT_TRUE(MakeLayout(editor, kPage).Layout.Done);
    ASSERT_DOUBLE_EQ(doc.Cutting.PayArea, 12);
    ASSERT_EQ(editor.Message(), "Площадь к оплате    12 кв. м");
  }

  // What is left of a layout: "" when none.
  std::string LayoutLeft() const {
    std::string left;
    if (doc.Cutting.IsRaskroyDone) left += "laid out; ";
    if (!doc.Cutting.Polotna->IsEmpty()) left += std::to_string(doc.Cutting.Polotna->GetCount()) + " strips; ";
    if (!doc.RaskroyContour->IsEmpty()) left += "seam points; ";
    if (doc.Cutting.PayArea != 0) left += "pays " + std::to_string(doc.Cutting.PayArea) + "; ";
    if (!editor.Message().isEmpty()) left += editor.Message().toStdString() + "; ";
    return left;
  }
};

TEST_F(RefusedLayout, ARefusedLayoutLeavesNoneOfTheLayoutBefore) {
  LayTheRectangle();
  TypeSides("700000", "700000", "989949.49");
  ASSERT_TRUE(doc.IsBuilt);
  const LayoutOutcome tooMany = MakeLayout(editor, kPage);
  EXPECT_FALSE(tooMany.Layout.Done);
  ASSERT_EQ(tooMany.Command.Messages.size(), 1u);
  EXPECT_EQ(tooMany.Command.Messages[0].text, "Выбранная фактура: Roll 320\nШирина полотна: 320 см");
  EXPECT_EQ(LayoutLeft(), "");
  // The contour is left as the drawing has it, not turned to lay strips.
  EXPECT_EQ(doc.ResultContour->FindByName("B")->X, 0);
  EXPECT_EQ(doc.ResultContour->FindByName("B")->Y, 700000);

  // A stretch that leaves the strips no width, on the area-calculation page.
  editor.ResetDocument(QStringLiteral("Новый.qdr"));
  LayTheRectangle();
  program.TypeCalcUsadca = 1;
  UserSheetPanel panel;
  const CommandResult noWidth = ChangeStretchCoefficientY(editor, panel, kPage, QStringLiteral("1"), texts);
  ASSERT_FALSE(noWidth.Messages.empty());
  EXPECT_EQ(noWidth.Messages.back().text, "Задан слишком большой коэффициент растяжения!");
  EXPECT_EQ(LayoutLeft(), "");
}

}  // namespace
}  // namespace quodrel::test
