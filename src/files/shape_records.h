#pragma once
// Shape records: one per additional shape, in the newest layout when written; the
// readers take every older layout ("Ver2", "Ver3", untagged, inline lamp groups).

#include "files/project_lines.h"
#include "geometry/lamp.h"
#include "shapes/figure.h"

namespace quodrel {

// Every value of a UTF-16 shape record is read with this limit (48 characters).
inline constexpr int kShapeLimit = 50;
// The 8-bit limits: the head up to the number of points and the offset variant,
// the values after it, the inline lamp groups.
inline constexpr int kShapeHeadLimitOld = 20;
inline constexpr int kShapeValueLimitOld = 32;
inline constexpr int kShapeLampLimitOld = kLineLimit;

// The kinds whose records carry their points and variant index, and the lamp kind.
bool ShapeKeepsPoints(int type);
inline constexpr int kLampShapeType = 16;

void WriteShapeRecord(const CFigure& shape, LineSink& out);
// Reads one record into an empty shape; inline lamp groups go to groups.
void ReadShapeRecord(CFigure& shape, LineSource& in, CLampArrayArray& groups);

// The records of every shape, then the lamp-group block.
void WriteShapeRecords(const CFigureArray& shapes, const CLampArrayArray& groups, LineSink& out);
// Appends n shapes, then the lamp groups that follow them.
void ReadShapeRecords(CFigureArray& shapes, LineSource& in, int n, CLampArrayArray& groups);

}  // namespace quodrel
