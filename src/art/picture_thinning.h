#pragma once
// A reduced copy of a picture that costs what the copy costs, never what the picture
// does: its rows are read where needed, not converted whole.

#include <QImage>

namespace quodrel {

// Every pixel of a w x h copy taken from the nearest pixel of the picture; 32-bit,
// premultiplied when the picture has alpha.
QImage ThinOut(const QImage& picture, int w, int h);

}  // namespace quodrel
