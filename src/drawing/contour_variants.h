#pragma once
// The variants of a ceiling left by subtracting another ceiling: their names in the
// chooser, the area a preview shows, and which variant a subtraction shape keeps.

#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

namespace quodrel {

class CFigure;
class ChartAxes;
class CFloatPointArray;
class CFloatPointArrayArray;
struct FitBox;

// "Потолок 1", "Потолок 2", ...: prefix, a blank, k for k = 1..count.
QStringList VariantItemNames(int count, const QString& prefix);

// The box of one variant's points (for its preview).
FitBox VariantBox(const CFloatPointArray& variant);

// The preview of a variant: its outline (light red, 2 pixels wide, white inside),
// then a small square and the name at every point, in the font of the sheets.
void DrawVariantPreview(QPainter& painter, const ChartAxes& axes, const CFloatPointArray* variant);

// Asks the user to pick one of the polygons (at least two); returns its index.
using CeilingVariantChooser = std::function<int(const CFloatPointArrayArray& polygons)>;

// A subtraction shape without a chosen variant (index -1) takes one: the only
// polygon (0), or the user's choice among two or more. A chosen variant stays.
void ResolveSubtractionVariant(CFigure& shape, const CFloatPointArrayArray& polygons,
                               const CeilingVariantChooser& choose);

}  // namespace quodrel
