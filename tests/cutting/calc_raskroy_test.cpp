#include <gtest/gtest.h>

#include "cutting_fixture.h"
#include "platform/text_codec.h"

namespace quodrel::test {
namespace {

void Dump(const CeilingDocument& doc) {
  for (const CPoint* p : *doc.ResultContour) printf("corner %s %g %g\n", p->Name.c_str(), p->X, p->Y);
  for (const CPoint* p : *doc.RaskroyContour) printf("seam %s %g %g [%s]\n", p->Name.c_str(), p->X, p->Y, p->Label.c_str());
  for (const CFloatPointArray* s : *doc.Cutting.PolotnoSheets) {
    printf("sheet:");
    for (const CFloatPoint* p : *s) printf(" %s(%g,%g)%s", p->Name.c_str(), p->X, p->Y, p->Flag ? "*" : "");
    printf("\n");
  }
  for (const CFloatPointArray* s : *doc.Cutting.Polotna) {
    printf("strip:");
    for (const CFloatPoint* p : *s) printf(" %s(%g,%g)", p->Name.c_str(), p->X, p->Y);
    printf("\n");
  }
  printf("area %g film %g len %g pay %g shov %g\n", doc.Cutting.PolotnaArea, doc.Cutting.FilmArea,
         doc.Cutting.FilmLength, doc.Cutting.PayArea, doc.Cutting.ShovLength);
}

TEST_F(CuttingTest, RectangleDump) {
  SetRoom(kRectangle);
  const CalcRaskroyOutcome o = Lay();
  EXPECT_TRUE(o.Done);
  Dump(doc_);
  doc_.PlacementType = 2;
  Lay();
  Dump(doc_);
}

}  // namespace
}  // namespace quodrel::test
