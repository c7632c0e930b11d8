#pragma once
// The SVG export of a drawing of the ceiling: the base contour, the contour with
// the additional shapes, or the final contour of the cutting layout without or
// with its seams. Contours are unfilled polygons, seams polylines, in millimetres
// with y pointing down; one SVG unit is one millimetre.

#include <QByteArray>
#include <optional>

namespace quodrel {

class CeilingDocument;

// The drawings, in the order of the export dialog's choice.
enum class SvgDrawing : int { Base = 0, WithShapes = 1, CuttingWithoutSeams = 2, CuttingWithSeams = 3 };

// The whole file (8-bit text, lines ended by CR LF, none after the closing tag).
// Nothing for a cutting drawing when no cutting layout left its seams.
std::optional<QByteArray> WriteSvgExport(const CeilingDocument& doc, SvgDrawing drawing);

}  // namespace quodrel
