#pragma once
// The summary export: the key figures of the order as one line of eleven
// TAB-ended fields in Windows-1251 text, without a line end: order number,
// texture and colour, area to pay, extra corners, curved and cut-out perimeters,
// film area and perimeter, film consumption, art area and harpoon perimeter.

#include <QByteArray>

namespace quodrel {

class CeilingDocument;
struct ProgramSettings;

// The line for the document; the document is not changed. arcPerimUses: the
// curved sides are measured as curves, so arcs and cut-outs keep their corners.
QByteArray WriteSummaryExport(const CeilingDocument& doc, const ProgramSettings& program, bool arcPerimUses);

// The extra corners: the corners of the final contour and its inner contours
// beyond four, less the points of the arcs still on the contour and those of
// cut-outs (unless arcPerimUses) and of the curved sections; never below 0.
int ExtraCorners(const CeilingDocument& doc, bool arcPerimUses);

}  // namespace quodrel
