// The summary export: the fields of the line, the extra corners and the contour
// that is measured at film size without being changed.

#include "print/summary_export.h"

#include <gtest/gtest.h>

#include "model/ceiling_document.h"
#include "platform/text_codec.h"
#include "settings/program_settings.h"
#include "shapes/figure.h"

namespace quodrel {
namespace {

std::unique_ptr<CPointArray> Contour(const std::vector<std::pair<double, double>>& corners) {
  auto contour = std::make_unique<CPointArray>();
  for (const auto& corner : corners) contour->AddPoint("", corner.first, corner.second);
  return contour;
}

QStringList FieldsOf(const QByteArray& line) {
  QStringList fields = FromCp1251(line).split(QLatin1Char('\t'));
  EXPECT_EQ(fields.size(), 12);  // eleven fields, each ended by a TAB
  EXPECT_EQ(fields.last(), "");
  return fields;
}

struct Room {
  CeilingDocument doc;
  ProgramSettings program;
  Room() {
    doc.Order.Ribbon.NumZakaz = "125";
    doc.CurrentColor = std::make_unique<CColorFactura>();
    doc.CurrentColor->Name = "Белый";
    doc.CurrentMaterial = std::make_unique<CMaterial>();
    doc.CurrentMaterial->Name = "Satin";
    doc.CurrentMaterial->Width = 320;
    doc.ResultContour = Contour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
    doc.TotalArea = 120000;
    doc.Cutting.PolotnaArea = 130000;
    doc.Cutting.FilmArea = 128000;
    doc.Cutting.ShovLength = 412.345;
    doc.CurvePerimeter = 100;
    doc.ExtraCurvePerimeter = doc.ExtraCurveInCeiling = 25;  // the curve whole in the ceiling
    doc.CutoutPerimeter = 50;
    doc.CutoutCurvePerimeter = 12.5;
  }
};

TEST(SummaryExport, LineOfElevenTabEndedFieldsInWindows1251) {
  Room room;
  const QByteArray line = WriteSummaryExport(room.doc, room.program, false);
  EXPECT_TRUE(line.startsWith(QByteArray("125\t\xC1\xE5\xEB\xFB\xE9, Satin (320)\t")));
  EXPECT_TRUE(line.endsWith('\t'));
  EXPECT_FALSE(line.contains('\n'));
  const QStringList f = FieldsOf(line);
  EXPECT_EQ(f[2], "12");  // waste 1 m² is not above the 1 m² left unpaid
  EXPECT_EQ(f[3], "0");
  EXPECT_EQ(f[4], "1.25");
  EXPECT_EQ(f[5], "0.62");  // 0.625 to even
  EXPECT_EQ(f[6], "12");
  EXPECT_EQ(f[7], "14");
  EXPECT_EQ(f[8], "12.8");
  EXPECT_EQ(f[9], "0");  // no art images
  EXPECT_EQ(f[10], "4.12");
}

TEST(SummaryExport, WasteAboveTheThresholdIsChargedAtItsPercent) {
  Room room;
  room.doc.Cutting.PolotnaArea = 150000;  // waste 3 m², 2 m² above the threshold
  room.program.ProcPay = 50;
  EXPECT_EQ(FieldsOf(WriteSummaryExport(room.doc, room.program, false))[2], "13");
  // A missing colour's placeholder name and no texture leave the field empty.
  room.doc.CurrentColor->Name = "-1";
  room.doc.CurrentMaterial.reset();
  EXPECT_EQ(FieldsOf(WriteSummaryExport(room.doc, room.program, false))[1], "");
}

TEST(SummaryExport, FilmMeasuresAreTakenOnACopyOfTheShrunkContour) {
  Room room;
  room.doc.ResultContour = Contour({{0, 0}, {0.1, 300.3}, {400.7, 300.1}, {400.3, 0.9}});
  room.doc.ResultContour->InnerContours->Add(Contour({{100, 100}, {100, 150}, {150, 150}}).release());
  room.doc.Cutting.ShrinkKoefX = 0.07;
  room.doc.Cutting.ShrinkKoefY = 0.033;
  const CPointArray before(room.doc.ResultContour.get());
  const QStringList f = FieldsOf(WriteSummaryExport(room.doc, room.program, false));
  const CPointArray& after = *room.doc.ResultContour;
  ASSERT_EQ(after.GetCount(), before.GetCount());
  for (int i = 0; i < after.GetCount(); ++i) {
    EXPECT_EQ(after.GetItem(i)->X, before.GetItem(i)->X);
    EXPECT_EQ(after.GetItem(i)->Y, before.GetItem(i)->Y);
  }
  EXPECT_EQ(after.InnerContours->GetItem(0)->GetItem(1)->Y, 150);
  // The film is smaller than the room: the area less the hole, divided by 1.07 and 1.033.
  CPointArray film(&before);
  film.ApplyShrink(0.07, 0.033, 0, false);
  EXPECT_EQ(f[6], FloatToStr(RoundTo((film.Area() - film.InnerContours->TotalArea()) * 0.0001, -2)));
  EXPECT_LT(f[6].toDouble(), 12.04);
}

// The film's area and perimeter are those of what is cut: the same hole added
// three times counts once, and one past the wall AB only within the room, whose
// perimeter loses the wall it covers.
TEST(SummaryExport, TheFilmIsWhatIsCut) {
  Room room;
  for (int k = 0; k < 3; ++k)
    room.doc.ResultContour->InnerContours->Add(Contour({{50, 100}, {50, 140}, {80, 140}, {80, 100}}).release());
  room.doc.ResultContour->InnerContours->Add(Contour({{-20, 200}, {-20, 240}, {40, 240}, {40, 200}}).release());
  const QStringList f = FieldsOf(WriteSummaryExport(room.doc, room.program, false));
  EXPECT_EQ(f[6], "11.72");
  EXPECT_EQ(f[7], "16.2");  // 13.6 of the room and 2.6 of the cut-outs
}

// An outline that a level made cross itself (BC moved 20 out, CD running back
// across the step at C) encloses 146,300 cm² as the layouts read it, even-odd:
// the loop of 100 cm² it goes round twice is left out. The waste is the film
// less that, and the ceiling's area is that, as nothing is cut out.
TEST(SummaryExport, AnOutlineThatCrossesItselfIsReadEvenOdd) {
  Room room;
  room.doc.ResultContour =
      Contour({{0, 0}, {0, 300}, {0, 320}, {200, 320}, {200, 300}, {150, 400}, {400, 400}, {400, 0}});
  room.doc.TotalArea = 146300;
  room.doc.Cutting.PolotnaArea = 156300;
  room.program.NotPayS = 0;
  room.program.ProcPay = 100;
  const QStringList f = FieldsOf(WriteSummaryExport(room.doc, room.program, false));
  EXPECT_EQ(f[2], "15.63");
  EXPECT_EQ(f[6], "14.63");
}

TEST(SummaryExport, ExtraCornersBeyondFourNeverBelowZero) {
  const auto shape = [](int type, int placement, int count) {
    auto s = std::make_unique<CFigure>();
    s->Type = type;
    s->Placement = placement;
    s->CountPoint = count;
    return s;
  };
  const std::vector<std::pair<double, double>> hexagon = {{0, 0}, {0, 2}, {1, 3}, {2, 2}, {2, 0}, {1, -1}};
  const struct {
    const char* room;
    std::vector<std::pair<double, double>> corners;
    bool arcs;
    bool arcPerimUses;
    int curvePoints;
    int expected;
  } cases[] = {
      {"rectangle", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false, false, 0, 0},
      {"hexagon", hexagon, false, false, 0, 2},
      {"triangle", {{0, 0}, {0, 1}, {1, 0}}, false, false, 0, 0},
      // 6 corners + 3 of a hole; the arc of 5 points takes 3, the cut-out of 2 takes 2.
      {"arc and cut-out", hexagon, true, false, 0, 0},
      {"arcs measured as curves", hexagon, true, true, 1, 4},
  };
  for (const auto& c : cases) {
    CeilingDocument doc;
    doc.ResultContour = Contour(c.corners);
    if (c.arcs) {
      doc.ResultContour->InnerContours->Add(Contour({{0.5, 0.5}, {0.5, 1}, {1, 1}}).release());
      doc.DopForms->Add(shape(tfArc, epOut, 5).release());
      doc.ArcPointCount = 3;  // its points on the contour
      doc.DopForms->Add(shape(tfRect, epCut, 2).release());
      doc.DopForms->Add(shape(tfRect, epIn, 4).release());
    }
    doc.CurvePointCount = c.curvePoints;
    EXPECT_EQ(ExtraCorners(doc, c.arcPerimUses), c.expected) << c.room;
  }
}

}  // namespace
}  // namespace quodrel
