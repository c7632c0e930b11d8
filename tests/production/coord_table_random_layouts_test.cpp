// The film-sheet tables over many random layouts: every distinct point of every
// film sheet (at 0.01) is printed once, also where a sheet repeats its first point,
// in either layout, with any zero corner and order, and the pages counted are
// exactly the pages that show something.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "random_rooms.h"
#include "coord_table_fixture.h"
#include "platform/numbers.h"
#include "production/coord_table_variants.h"

namespace quodrel::test {
namespace {

// Lays out random rooms, then checks both film-sheet table layouts against items worked out
// independently in ExpectedItems and against the page counts the Count functions report.
class FilmSheetTablesOverRandomLayouts : public CuttingTest {
 protected:
  void SetUp() override {
    params_.PrintProizvRotate = false;
    doc_.Optimize = false;
  }

  // The items every sheet should show, "(X;Y)", worked out here from the sheets.
  static std::multiset<QString> ExpectedItems(const CFloatPointArrayArray& sheets, int positionXY) {
    std::multiset<QString> items;
    for (const CFloatPointArray* sheet : sheets) {
      // Points whose X and Y agree after rounding to 0.01 count once; the first one seen keeps its
      // unrounded coordinates.
      std::vector<std::pair<double, double>> distinct;
      for (const CFloatPoint* p : *sheet) {
        bool seen = false;
        for (const auto& [x, y] : distinct)
          seen = seen || (RoundTo(x, -2) == RoundTo(p->X, -2) && RoundTo(y, -2) == RoundTo(p->Y, -2));
        if (!seen) distinct.push_back({p->X, p->Y});
      }
      // The sentinels are replaced by the first distinct point; an empty sheet leaves distinct
      // empty, so nothing below reads them.
      double maxX = -1e300, maxY = -1e300;
      for (const auto& [x, y] : distinct) {
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
      }
      // Taken by value so the mirroring changes only this copy. Example with positionXY 3 on
      // A(0,0), B(250,0), C(250,120.04): maxX 250 and maxY 120.04 turn A into 250 and 120.04, and
      // the Y is printed after rounding to 0.1 as 120.
      for (auto [x, y] : distinct) {
        if (positionXY == 2 || positionXY == 3) x = maxX - x;
        if (positionXY == 1 || positionXY == 3) y = maxY - y;
        items.insert("(" + FloatToStr(RoundTo(x, -1)) + ";" + FloatToStr(RoundTo(y, -1)) + ")");
      }
    }
    return items;
  }

  // Every page of a layout: the items drawn and whether each page up to the count
  // shows something while the page after it shows nothing.
  template <class Draw>
  static std::multiset<QString> DrawnItems(const CoordTableExtent& count, bool table, Draw draw,
                                           std::string* failures) {
    std::multiset<QString> items;
    // Runs one page past the count because that extra page must draw nothing; only page 1's
    // returned y is compared with FinalY.
    for (int page = 1; page <= count.Pages + 1; ++page) {
      RecordingCanvas canvas;
      canvas.SetFont(kSheetFontPoints);
      const int y = draw(canvas, page);
      if (page == 1 && y != count.FinalY) *failures += "final y differs; ";
      int shown = 0;
      const std::vector<CanvasOp>& ops = canvas.Ops();
      for (size_t i = 0; i < ops.size(); ++i) {
        const CanvasOp& op = ops[i];
        if (op.Kind != CanvasOpKind::Text) {
          // In the table layout each row starts with a band, and the second and third ops after it
          // are read as that row's X and Y.
          if (table && op.Kind == CanvasOpKind::Rectangle && i + 3 < ops.size())
            items.insert("(" + ops[i + 2].Text + ";" + ops[i + 3].Text + ")");
          continue;
        }
        // The bare "Полотно" caption of the column header, printed on every page, has no trailing
        // space and so does not count as content.
        if (op.Text.startsWith(QStringLiteral("Полотно ")) || op.Text.startsWith('(')) ++shown;
        // Line-layout items carry trailing spaces, which are trimmed to match the expected form.
        if (!table && op.Text.startsWith('(')) items.insert(op.Text.trimmed());
      }
      if ((page <= count.Pages) != (shown > 0))
        *failures += "page " + std::to_string(page) + " of " + std::to_string(count.Pages) + " wrongly filled; ";
    }
    return items;
  }
};

TEST_F(FilmSheetTablesOverRandomLayouts, EveryPointOnceAndThePagesAsCounted) {
  // A fixed seed keeps the rooms, corners and page heights the same on every run.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> roll(150, 500);
  std::uniform_int_distribution<int> coin(0, 1);
  std::uniform_int_distribution<int> corner(0, 3);
  std::uniform_int_distribution<int> sort(0, 2);
  std::uniform_int_distribution<int> room(250, 900);
  int layouts = 0;
  int multiPage = 0;
  // 40 rooms times 6 placement types give the 240 layouts checked at the end.
  for (int r = 0; r < 40; ++r) {
    const RandomRoomPlan plan = MakeRandomRoom(random);
    SetRoom(plan.Outer, plan.Inner);
    SetTexture(roll(random), coin(random) ? "0.07" : "0");
    for (int type = 1; type <= 6; ++type) {
      doc_.PlacementType = type;
      std::uniform_int_distribution<int> side(0, plan.Corners - 1);
      const int first = side(random);
      // The cutting line joins two adjacent corners; the modulo joins the last corner back to the
      // first.
      doc_.LineRaskroy = CPointArray::NameOfIndex(first) + CPointArray::NameOfIndex((first + 1) % plan.Corners);
      ASSERT_TRUE(Lay().Done);
      ++layouts;
      // Every other layout closes its sheets by repeating the first point (to 0.01).
      if (layouts % 2)
        for (CFloatPointArray* sheet : *doc_.Cutting.Polotna)
          if (!sheet->IsEmpty()) sheet->AddPoint(sheet->GetItem(0)->X + 0.004, sheet->GetItem(0)->Y, "Z9", false);
      FilmSheetTableInput in;
      in.Polotna = doc_.Cutting.Polotna.get();
      in.PositionXY = corner(random);
      in.TypeSortXY = sort(random);
      in.Tables = &texts_;
      const int top = 100;
      // With top 100, bottoms run from 350 to 1000, which gives both single-page and multi-page
      // tables.
      const int bottom = top + room(random);
      const std::multiset<QString> expected = ExpectedItems(*in.Polotna, in.PositionXY);

      std::string failures;
      RecordingCanvas counter;
      counter.SetFont(kSheetFontPoints);
      const CoordTableExtent one = CountCoordTablePagesVariant1(in, counter, top, bottom);
      const CoordTableExtent two = CountCoordTablePagesVariant2(in, counter, top, 37, 500, bottom);
      // Counts the layouts whose table layout breaks onto more pages; the check at the end needs
      // more than 40 of them so that page breaks get exercised.
      multiPage += one.Pages > 1;
      const auto drawn1 = DrawnItems(
          one, true,
          [&](SheetCanvas& c, int page) { return DrawCoordTableVariant1(in, c, top, 37, 500, bottom, page); },
          &failures);
      const auto drawn2 = DrawnItems(
          two, false,
          [&](SheetCanvas& c, int page) { return DrawCoordTableVariant2(in, c, top, 37, 500, bottom, page); },
          &failures);
      // Multisets, so a point that is drawn twice or left out is a mismatch, not only a point with
      // a wrong value.
      if (drawn1 != expected) failures += "table layout items differ; ";
      if (drawn2 != expected) failures += "line layout items differ; ";
      // Failures are gathered in one string, so one message per layout names every problem
      // together with its room and type.
      EXPECT_EQ(failures, "") << "room " << r << ", type " << type;
    }
  }
  EXPECT_EQ(layouts, 240);
  EXPECT_GT(multiPage, 40);
}

}  // namespace
}  // namespace quodrel::test
