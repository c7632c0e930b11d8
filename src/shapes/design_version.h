#pragma once
// The version of the program that wrote a design: the two version lines of its
// project file ("1" and "25" for a new design, "old" and "old" for a legacy 8-bit
// file). Shapes whose stored meaning changed between versions read it; it is
// always passed to them, never kept anywhere else.

#include <string>

namespace quodrel {

struct DesignVersion {
  std::string Major = "1";
  std::string Minor = "25";
};

// The version the shape checks and the reader of another project file give the
// subtraction of another ceiling.
inline DesignVersion LegacyDesignVersion() { return {"old", "old"}; }

// A design made before the two lengths of a cut corner were exchanged: version 1.0
// to 1.24, or version lines that are not whole numbers (a legacy file).
bool KeepsCutCornerOrder(const DesignVersion& version);

}  // namespace quodrel
