#pragma once
// Lamp-group records: the block tagged "VerLamp" after the shape records, and the
// groups older shape records carry inline.

#include "files/project_lines.h"
#include "geometry/lamp.h"
#include "shapes/figure.h"

namespace quodrel {

// Every value of the UTF-16 block is read with this limit (18 characters).
inline constexpr int kLampLimit = 20;
inline constexpr int kLampLimitOld = kLineLimit;

void WriteLampRecords(const CLampArrayArray& groups, LineSink& out);
// Appends the groups of the block when one is there.
void ReadLampRecords(CLampArrayArray& groups, LineSource& in);
// The groups an older lamp shape carries after its kind (with the limit n).
void ReadInlineLampGroups(CLampArrayArray& groups, LineSource& in, int n);

// Every group read belongs to a lamp shape, so that each lamp drawn is counted in
// the list of shapes: a group whose figure index names no lamp shape goes to the
// first lamp shape that no group names; with none left, an empty group is dropped
// and one with lamps gets a lamp shape of its own at the end of the list.
void AttachLampGroups(CFigureArray& shapes, CLampArrayArray& groups);

}  // namespace quodrel
