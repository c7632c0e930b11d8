#pragma once
// The version of the program that wrote a design: the two version lines of its
// project file (the program's own for a new design, "old" and "old" for a legacy
// 8-bit file). Shapes whose stored meaning changed between versions read it; it is
// always passed to them, never kept anywhere else.

#include <string>

#include "settings/user_settings.h"

namespace quodrel {

struct DesignVersion {
  std::string Major = kProgVersion;
  std::string Minor = kProgBuild;
};

// The version the shape checks and the reader of another project file give the
// subtraction of another ceiling.
inline DesignVersion LegacyDesignVersion() { return {"old", "old"}; }

// A design made before the two lengths of a cut corner were exchanged: version 1.0
// to 1.24, or version lines that are not whole numbers (a legacy file).
bool KeepsCutCornerOrder(const DesignVersion& version);

// A design made since a rounded corner and an ellipse cut-out leave every corner
// named and the first corner its name (version 1.26 on). In older designs the
// stored shapes name corners as those two left them: a rounded first corner
// leaves its first point unnamed and the names move on by one, and an ellipse
// names the outline's corners again after its first one.
bool NamesEveryCorner(const DesignVersion& version);

// A design made since a circle cut-out lays its points from its side's direction,
// as an ellipse does, so that a turn of the drawing turns it with the room
// (version 1.27 on). In older designs a circle's points lie along the drawing's
// axes, as they were drawn.
bool LaysCirclesFromTheirSide(const DesignVersion& version);

}  // namespace quodrel
