#pragma once
// A reduced copy of a picture that costs what the copy costs, never what the picture
// does: its rows are read where needed, not converted whole.

#include <QImage>
#include <QSize>

namespace quodrel {

// Every pixel of a w x h copy taken from the nearest pixel of the picture; 32-bit,
// premultiplied when the picture has alpha.
QImage ThinOut(const QImage& picture, int w, int h);

// The size of the working copy that a picture of w x h pixels is drawn from: a
// picture wider than 640 and higher than 480 pixels is reduced by the larger of
// 640 / w and 480 / h, so that one side of the copy is at the limit. Empty when the
// picture needs no copy.
QSize WorkingCopySize(int w, int h);

// A copy of the picture reduced to size, 32-bit: thinned out to twice the size and
// smoothed from there (smoothing the full picture down would first widen all of it
// to 32 bits).
QImage ReducedCopy(const QImage& picture, const QSize& size);

// The picture's working copy by the rule of WorkingCopySize; null when it needs none.
QImage MakeWorkingCopy(const QImage& picture);

}  // namespace quodrel
