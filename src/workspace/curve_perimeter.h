#pragma once
// The perimeter of the curved parts of the result contour measured from its
// corners (the per-user rule "ArcPerim"). The cutting view's work fills it in;
// until then the curve perimeter the shapes gave is kept.

namespace quodrel {

class CeilingDocument;

// The curved length of doc.ResultContour with the rule's longest side (cm), largest
// angle (degrees) and least number of corners of a curve.
double MeasureCurvePerimeter(const CeilingDocument& doc, double maxLine, double maxAngle, double minPoint);

}  // namespace quodrel
