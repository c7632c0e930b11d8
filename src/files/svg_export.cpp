/*
 * Builds an SVG file as 8-bit text with CR LF line ends. The file is made of fixed head lines, an
 * svg element sized to the chosen contour's bounding box, fixed style and group lines, the
 * contour's own elements and, for the drawing with seams, one polyline per seam run. ContourOf
 * picks which of the document's contours is drawn. A contour the document lacks is written as an
 * empty one.
 */
#include "files/svg_export.h"

#include <string>

#include "model/ceiling_document.h"
#include "platform/byte_stream.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

// Document coordinates are centimetres and the file's are millimetres, so 12.5 cm is written as
// 125.
constexpr double kMillimetres = 10;

constexpr const char* kHeadBefore[] = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
    "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">",
    "<!-- Creator: Tolvaran -->",
};

constexpr const char* kHeadAfter[] = {
    "<defs>",
    "<style type=\"text/css\">",
    "<![CDATA[",
    ".str0 {stroke:#1F1A17;stroke-width:0.2}",
    ".fil0 {fill:none}",
    "]]>",
    "</style>",
    "</defs>",
    "<g id=\"Layer_x0020_1\">",
    "<metadata id=\"CorelCorpID_0Corel-Layer\"/>",
};

std::string Mm(double cm) { return FloatToStr8(cm * kMillimetres); }

// The opening svg element: the size of the bounding box in millimetres and a view
// box that frames it (x = 10 X, y = -10 Y).
std::string SvgElement(const CPointArray& contour) {
  CFloatPoint min;
  CFloatPoint max;
  contour.BoundingBox(min, max);
  // An empty contour's box is not used: both corners go to the origin, so the size comes out as 0
  // by 0 mm.
  if (contour.IsEmpty()) min = max = CFloatPoint(0, 0);
  const double w = max.X - min.X;
  const double h = max.Y - min.Y;
  // The view box flips Y, so its top is -max.Y. For a box from (0, 0) to (300, 200) cm the view
  // box is "0 -2000 3000 2000".
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xml:space=\"preserve\" width=\"" + Mm(w) + "mm\" height=\"" +
         Mm(h) +
         "mm\" style=\"shape-rendering:geometricPrecision; text-rendering:geometricPrecision; "
         "image-rendering:optimizeQuality; fill-rule:evenodd; clip-rule:evenodd\" viewBox=\"" +
         Mm(min.X) + " " + Mm(-max.Y) + " " + Mm(w) + " " + Mm(h) + "\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">";
}

std::string SeamElement(const CFloatPointArray& run) {
  std::string text = "<polyline class=\"fil0 str0\" points=\"";
  // Each point is written as "x,-y " with a trailing space, negated like the view box so that the
  // seams land on the contour.
  for (const CFloatPoint* point : run) text += Mm(point->X) + "," + Mm(-point->Y) + " ";
  return text + "\"/>\r\n";
}

// Both cutting drawings use ResultContour. The pointer may be null when the document has no such
// contour.
const CPointArray* ContourOf(const CeilingDocument& doc, SvgDrawing drawing) {
  switch (drawing) {
    case SvgDrawing::Base: return doc.Points.get();
    case SvgDrawing::WithShapes: return doc.DopFormsContour.get();
    default: return doc.ResultContour.get();
  }
}

}  // namespace

std::optional<QByteArray> WriteSvgExport(const CeilingDocument& doc, SvgDrawing drawing) {
  const bool cutting = drawing == SvgDrawing::CuttingWithoutSeams || drawing == SvgDrawing::CuttingWithSeams;
  // Both cutting drawings give nothing without ShovLines, including the one that draws no seams.
  if (cutting && !doc.ShovLines) return std::nullopt;
  // Stands in for a missing contour, so the file still gets its head, a zero size and its closing
  // tags.
  static const CPointArray kNoContour;
  const CPointArray* found = ContourOf(doc, drawing);
  const CPointArray& contour = found ? *found : kNoContour;

  ByteWriter file;
  for (const char* line : kHeadBefore) file.WriteAnsi(std::string(line) + "\r\n");
  file.WriteAnsi(SvgElement(contour) + "\r\n");
  for (const char* line : kHeadAfter) file.WriteAnsi(std::string(line) + "\r\n");
  contour.WriteSvg(file);
  if (drawing == SvgDrawing::CuttingWithSeams)
    for (const CFloatPointArray* run : *doc.ShovLines) file.WriteAnsi(SeamElement(*run));
  // No line end follows the closing tag.
  file.WriteAnsi("</g>\r\n</svg>");
  return file.Data();
}

}  // namespace quodrel
