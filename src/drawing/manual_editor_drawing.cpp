/*
 * Paints the manual editor's view in three layers. First the picture is mapped onto the model
 * rectangle from (0,0) to (ImageWidth, ImageHeight). Then the drawn corners are joined as one
 * closed hatched polygon, and each corner gets a mark and its name. The painter is restored at the
 * end, so the caller's pen and brush survive.
 */
#include "drawing/manual_editor_drawing.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "platform/chart_axes.h"
#include "platform/text_codec.h"
#include "drawing/drawing_canvas.h"
#include "drawing/manual_editor_model.h"

namespace quodrel {

void DrawManualEditor(QPainter& painter, const ChartAxes& axes, const ManualEditorModel& model, const QImage& picture) {
  painter.save();
  if (!picture.isNull()) {
    // The target runs from model (0, ImageHeight) to (ImageWidth, 0). normalized keeps it valid
    // however the axes map Y.
    const QRect target(axes.ToPixel(0, model.ImageHeight), axes.ToPixel(model.ImageWidth, 0));
    painter.drawImage(target.normalized(), picture);
  }
  const CPointArray& corners = model.DrawnPoints;
  if (!corners.IsEmpty()) {
    QPolygon outline;
    for (const CPoint* corner : corners) outline << axes.ToPixel(corner->X, corner->Y);
    painter.setPen(QPen(ColourOf(kColourOutline), 2));
    painter.setBrush(QBrush(ColourOf(kEditorHatch), Qt::FDiagPattern));
    painter.drawPolygon(outline);

    painter.setPen(QPen(ColourOf(kColourBlack), 1));
    painter.setBrush(ColourOf(kColourWhite));
    // With a transparent background, the names do not blank out the hatched fill behind them.
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const CPoint* corner : corners) {
      const QPoint at = axes.ToPixel(corner->X, corner->Y);
      DrawPointMark(painter, at.x(), at.y());
      // Each name starts 3 pixels right of and below the corner, at the lower-right edge of its
      // mark.
      TextOutAt(painter, at.x() + 3, at.y() + 3, FromCp1251(corner->Name), TextAlignH::Left, TextAlignV::Top);
    }
  }
  painter.restore();
}

}  // namespace quodrel
