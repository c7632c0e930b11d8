// Look-ups of measured lines by name and corner, and the reordering that puts the
// sides of a contour first.
#include "geometry/line_array.h"

#include "geometry/shared_functions.h"

namespace quodrel {

namespace {
bool Matches(const CLine& line, const std::string& name) {
  return line.P1 + line.P2 == name || line.P2 + line.P1 == name;
}
}  // namespace

int CLineArray::IndexOfName(const std::string& name) const {
  for (int i = 0; i < GetCount(); ++i)
    if (Matches(*Entries()[static_cast<size_t>(i)], name)) return i;
  return -1;
}

CLine* CLineArray::FindByName(const std::string& name) const {
  const int i = IndexOfName(name);
  return i < 0 ? nullptr : GetItem(i);
}

CLine* CLineArray::FindByPoints(const std::string& a, const std::string& b) const {
  for (CLine* line : *this)
    if ((line->P1 == a && line->P2 == b) || (line->P1 == b && line->P2 == a)) return line;
  return nullptr;
}

CRefArray<CLine> CLineArray::LinesThrough(const std::string& corner) const {
  CRefArray<CLine> through;
  for (CLine* line : *this)
    if (line->P1 == corner || line->P2 == corner) through.Add(line);
  return through;
}

void CLineArray::SortSidesFirst(int n) {
  const int k = std::min(n, GetCount());
  // Moving the line at position i to the wanted side's position j (> i) shifts the
  // wanted side one place towards i, so the loop ends. Positions before i already
  // hold their sides and a restart from position 0 would pass them unchanged, so the
  // scan simply stays at i. A side that is missing (or, with fewer than three
  // corners, the same name wanted twice) leaves its position as it is.
  for (int i = 0; i < k;) {
    std::string wanted = i == k - 1 ? std::string("A") : PointNameByNumber(i + 1);
    wanted += PointNameByNumber(i == k - 1 ? k : i + 2);
    const int j = IndexOfName(wanted);
    if (j > i) {
      Move(i, j);
    } else {
      ++i;
    }
  }
}

}  // namespace quodrel
