// The SVG polygon elements of a contour, as the SVG export writes them.
#include "geometry/point_array.h"
#include "platform/byte_stream.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

// One element: centimetres become millimetres and y is negated (SVG's y points down).
std::string PolygonElement(const CPointArray& ring) {
  std::string text = "<polygon class=\"fil0 str0\" points=\"";
  for (const CPoint* corner : ring) {
    text += FloatToStr8(corner->X * 10);
    text += ',';
    text += FloatToStr8(corner->Y * -10);
    text += ' ';
  }
  text += "\"/>\r\n";
  return text;
}

}  // namespace

void CPointArray::WriteSvg(ByteWriter& file) const {
  file.WriteAnsi(PolygonElement(*this));
  for (const CPointArray* inner : *InnerContours) file.WriteAnsi(PolygonElement(*inner));
}

}  // namespace quodrel
