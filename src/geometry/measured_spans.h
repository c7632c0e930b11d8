#pragma once
// The measured lines a room search works from: each one a length between two
// corners given by their places in the contour, and the rule by which a length
// between placed corners fits it.

#include <vector>

namespace quodrel {

class CLineArray;
class CPointArray;

// A measured line between corners From and To (places in the contour).
struct MeasuredSpan {
  int From = 0;
  int To = 0;
  double Length = 0;
};

// The lines with a known, positive, finite length between two different corners
// of the contour, in the order of the list.
std::vector<MeasuredSpan> UsableSpans(const CPointArray& contour, const CLineArray& lines);

// A length between placed corners fits a measured one when it is off by no more
// than 0.01 cm or 0.005 % of it, whichever is more: lengths typed to 0.01 cm of a
// room fit it.
bool SpanFits(double distance, double length);

}  // namespace quodrel
