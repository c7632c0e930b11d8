#pragma once
// The help pictures of the shape tools: one schematic drawing per tool and offset
// variant, by its index in the picture list of the shape panel. Each shows a room
// with its corners A and B, the shape the tool makes and the offsets that place it
// (from one corner, or from two corners).

#include <QPixmap>

class QPainter;

namespace quodrel {

// The size every help picture has.
QSize OffsetHelpPictureSize();
// Help picture index; a null pixmap for an index the list does not have.
QPixmap OffsetHelpPicture(int index);
// Paints help picture index on painter (at the picture's size); false, painting
// nothing, for an index the list does not have.
bool PaintOffsetHelpPicture(QPainter& painter, int index);

}  // namespace quodrel
