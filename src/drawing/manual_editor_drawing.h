#pragma once
// What the manual drawing editor's view paints after its white background: the
// picture stretched over its square from the model origin, then the drawn outline
// (light red, hatched downward left to right in light blue) with a small white square and the name at
// every corner.

class QImage;
class QPainter;

namespace quodrel {

class ChartAxes;
class ManualEditorModel;

inline constexpr unsigned kEditorHatch = 0xFFBA75;  // RGB (117, 186, 255)

void DrawManualEditor(QPainter& painter, const ChartAxes& axes, const ManualEditorModel& model, const QImage& picture);

}  // namespace quodrel
