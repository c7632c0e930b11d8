#pragma once
// The contour less another ceiling placed against it by two corners and a
// distance. The other contour is changed on the way: callers pass a copy. Where
// the difference falls into several outer pieces, the stored variantIndex names
// the one kept, or the chooser asks for it among them (none: no question is
// asked, and the first is kept). variantIndex counts every piece of the
// difference large enough, the holes among them, as stored designs hold it.

#include <string>

#include "shapes/design_version.h"

namespace quodrel {

class CPointArray;
class Prompter;

// 0 done, -1 name1 not on the outline, -2 name2 not on the other outline, -3 the
// distance past the side, -4 an empty difference, -5 no outer piece large enough.
double SubtractCeiling(CPointArray& contour, const std::string& name1, const std::string& name2, double distance,
                       CPointArray& other, int& variantIndex, bool checkOnly, Prompter* chooser,
                       const DesignVersion& version);

}  // namespace quodrel
