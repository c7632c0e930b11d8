// The SVG export: the header, the framing of the drawing, the contours and the
// seams, and the cutting drawings that need a cutting layout.

#include "files/svg_export.h"

#include <gtest/gtest.h>

#include "model/ceiling_document.h"
#include "project_samples.h"

namespace quodrel {
namespace {

// Checks the SVG export by building small documents in code and comparing lines of the written
// file. Centimetres come out as millimetres (times 10) with Y negated, and the viewBox starts at
// the smallest X and the negated largest Y. Holes and seam runs follow the outer polygon, and the
// cutting drawings are refused while the document has no seam list. Contour builds an unnamed ring
// from (x, y) pairs, and LinesOf splits the output on CRLF so the tests can index lines.
std::unique_ptr<CPointArray> Contour(const std::vector<std::pair<double, double>>& corners) {
  auto contour = std::make_unique<CPointArray>();
  for (const auto& corner : corners) contour->AddPoint("", corner.first, corner.second);
  return contour;
}

QStringList LinesOf(const QByteArray& file) { return QString::fromUtf8(file).split(QStringLiteral("\r\n")); }

TEST(SvgExport, RectangleIsFramedInMillimetres) {
  CeilingDocument doc;
  doc.Points = Contour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
  const std::optional<QByteArray> file = WriteSvgExport(doc, SvgDrawing::Base);
  ASSERT_TRUE(file);
  const QStringList lines = LinesOf(*file);
  // Seventeen lines because the file ends with </svg> and no trailing CRLF; a trailing line end
  // would add an empty eighteenth element.
  ASSERT_EQ(lines.size(), 17);
  EXPECT_EQ(lines[0], R"(<?xml version="1.0" encoding="UTF-8"?>)");
  EXPECT_EQ(lines[1],
            R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)");
  EXPECT_EQ(lines[2], "<!-- Creator: Tolvaran -->");
  EXPECT_EQ(lines[3],
            R"(<svg xmlns="http://www.w3.org/2000/svg" xml:space="preserve" width="4000mm" height="3000mm" )"
            R"(style="shape-rendering:geometricPrecision; text-rendering:geometricPrecision; )"
            R"(image-rendering:optimizeQuality; fill-rule:evenodd; clip-rule:evenodd" viewBox="0 -3000 4000 3000" )"
            R"(xmlns:xlink="http://www.w3.org/1999/xlink">)");
  EXPECT_EQ(lines[7], ".str0 {stroke:#1F1A17;stroke-width:0.2}");
  EXPECT_EQ(lines[13], R"(<metadata id="CorelCorpID_0Corel-Layer"/>)");
  // The corner (0,300) cm becomes 0,-3000: scaled by ten and Y flipped, so the drawing's top lies
  // at negative Y.
  EXPECT_EQ(lines[14], R"(<polygon class="fil0 str0" points="0,0 0,-3000 4000,-3000 4000,0 "/>)");
  EXPECT_EQ(lines[15], "</g>");
  EXPECT_EQ(lines[16], "</svg>");  // and no line end after it
  EXPECT_TRUE(file->endsWith("</g>\r\n</svg>"));
}

TEST(SvgExport, ViewBoxStartsAtTheTopLeftOfAnOffsetContour) {
  CeilingDocument doc;
  doc.Points = Contour({{-50, 20}, {-50, 120.5}, {30, 120.5}});
  const QStringList lines = LinesOf(*WriteSvgExport(doc, SvgDrawing::Base));
  // Width 30-(-50)=80 cm gives 800mm; height 120.5-20=100.5 cm gives 1005mm.
  EXPECT_TRUE(lines[3].contains(R"(width="800mm" height="1005mm")")) << lines[3].toStdString();
  // The smallest X, -50, becomes -500; the top is the largest Y, 120.5, which becomes -1205 once
  // flipped and scaled.
  EXPECT_TRUE(lines[3].contains(R"(viewBox="-500 -1205 800 1005")")) << lines[3].toStdString();
}

TEST(SvgExport, HolesAndSeamsFollowTheOuterContour) {
  CeilingDocument doc;
  doc.ResultContour = Contour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
  // release hands ownership of the hole ring to InnerContours.
  doc.ResultContour->InnerContours->Add(Contour({{100, 100}, {100, 150}, {150, 150}}).release());
  doc.ShovLines = std::make_unique<CFloatPointArrayArray>();
  for (double x : {100.0, 250.5}) {
    auto run = std::make_unique<CFloatPointArray>();
    run->AddPoint(x, 0, "", false);
    run->AddPoint(x, 300, "", false);
    doc.ShovLines->Add(run.release());
  }
  const QStringList with = LinesOf(*WriteSvgExport(doc, SvgDrawing::CuttingWithSeams));
  ASSERT_EQ(with.size(), 20);
  EXPECT_EQ(with[15], R"(<polygon class="fil0 str0" points="1000,-1000 1000,-1500 1500,-1500 "/>)");
  EXPECT_EQ(with[16], R"(<polyline class="fil0 str0" points="1000,0 1000,-3000 "/>)");
  // 250.5 cm becomes 2505, so the fractional centimetre survives the scaling.
  EXPECT_EQ(with[17], R"(<polyline class="fil0 str0" points="2505,0 2505,-3000 "/>)");
  const QStringList without = LinesOf(*WriteSvgExport(doc, SvgDrawing::CuttingWithoutSeams));
  // Two lines fewer than with seams: the two seam polylines are left out.
  EXPECT_EQ(without.size(), 18);
}

TEST(SvgExport, CuttingDrawingsNeedTheSeamsOfALayout) {
  CeilingDocument doc;
  doc.ResultContour = Contour({{0, 0}, {0, 300}, {400, 300}});
  EXPECT_FALSE(WriteSvgExport(doc, SvgDrawing::CuttingWithoutSeams));
  EXPECT_FALSE(WriteSvgExport(doc, SvgDrawing::CuttingWithSeams));
  // An empty seam list is enough for the seams drawing to be written; a null ShovLines made both
  // cutting drawings refuse above.
  doc.ShovLines = std::make_unique<CFloatPointArrayArray>();  // a layout without seams
  EXPECT_TRUE(WriteSvgExport(doc, SvgDrawing::CuttingWithSeams));
  // A drawing without corners: an empty frame and an empty point list.
  const QStringList lines = LinesOf(*WriteSvgExport(doc, SvgDrawing::WithShapes));
  // With no corner points the extent is zero in both directions.
  EXPECT_TRUE(lines[3].contains(R"(width="0mm" height="0mm")"));
  EXPECT_TRUE(lines[3].contains(R"(viewBox="0 0 0 0")"));
  EXPECT_EQ(lines[14], R"(<polygon class="fil0 str0" points=""/>)");
}

}  // namespace
}  // namespace quodrel
