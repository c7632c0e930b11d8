// The layout of a circle build: line ends resolved to corners, the lines through
// every corner and the usable lines of a corner; spots in and out of a contour.
#include <unordered_map>

#include "geometry/circle_build_engine.h"

namespace quodrel::circle_build {

// A spot without an alternative point stays as it is. Swapped flips on each swap, so swapping
// twice restores both the points and the flag.
void Spot::SwapPositions() {
  if (!HasAlt) return;
  std::swap(X, X2);
  std::swap(Y, Y2);
  Swapped = !Swapped;
}

// Swapped is not copied, so the receiving spot keeps its own flag while it takes the other spot's
// points and its HasAlt.
void Spot::TakePositions(const Spot& other) {
  X = other.X;
  Y = other.Y;
  X2 = other.X2;
  Y2 = other.Y2;
  HasAlt = other.HasAlt;
}

Layout::Layout(const CPointArray& contour, const CLineArray& lines) : lines_(lines) {
  const int n = contour.GetCount();
  std::unordered_map<std::string, int> firstOfName;
  std::unordered_map<std::string, std::vector<int>> cornersOfName;
  names_.reserve(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) {
    const std::string& name = contour[k]->Name;
    names_.push_back(name);
    // emplace keeps an existing entry, so a repeated name resolves to its first corner. For
    // example, the names A, B, A give firstOfName[A] = 0, while cornersOfName[A] = {0, 2} keeps
    // both corners.
    firstOfName.emplace(name, k);
    cornersOfName[name].push_back(k);
  }
  // A name that is not in the contour gives -1, and an end of -1 is skipped by both dependents_
  // and UsableLines.
  const auto indexOf = [&](const std::string& name) {
    const auto it = firstOfName.find(name);
    return it == firstOfName.end() ? -1 : it->second;
  };

  through_.assign(static_cast<size_t>(n), {});
  dependents_.assign(static_cast<size_t>(n), {});
  ends_.reserve(static_cast<size_t>(lines.GetCount()));
  for (int l = 0; l < lines.GetCount(); ++l) {
    const CLine& line = *lines.Entries()[static_cast<size_t>(l)];
    ends_.emplace_back(indexOf(line.P1), indexOf(line.P2));
    // The line is one of the lines through every corner named by one of its ends.
    const auto addThrough = [&](const std::string& name) {
      const auto it = cornersOfName.find(name);
      if (it == cornersOfName.end()) return;
      const int other = indexOf(line.OtherEnd(name));
      for (int k : it->second) {
        through_[k].push_back({l, other});
        // dependents_[other] lists the corners that a line ties to other. A corner appears once
        // per such line, so the list can hold repeats.
        if (other >= 0) dependents_[other].push_back(k);
      }
    };
    addThrough(line.P1);
    // A line whose two ends name the same corner is added once, not twice, to that corner's list.
    if (line.P2 != line.P1) addThrough(line.P2);
  }
}

// circles is cleared first, so a corner with no lines leaves it empty. Each kept line gives a
// circle centred on its placed other end, with the line's length as its radius.
void Layout::UsableLines(const Spots& spots, int k, std::vector<Circle>& circles) const {
  circles.clear();
  for (const Through& t : through_[k]) {
    if (t.other < 0 || !IsPlaced(spots, t.other)) continue;
    const CLine& line = *lines_.Entries()[static_cast<size_t>(t.line)];
    if (line.IsLengthUnknown()) continue;
    circles.push_back({t.other, line.Length, t.line});
  }
}

Spots LoadSpots(const CPointArray& contour) {
  Spots spots;
  spots.reserve(static_cast<size_t>(contour.GetCount()));
  for (const CPoint* corner : contour)
    spots.push_back({corner->X, corner->Y, corner->X2, corner->Y2, corner->HasAlt, corner->Swapped});
  return spots;
}

// This writes back every field that LoadSpots read. spots needs at least contour.GetCount()
// entries.
void StoreSpots(const Spots& spots, CPointArray& contour) {
  for (int k = 0; k < contour.GetCount(); ++k) {
    CPoint* corner = contour[k];
    const Spot& s = spots[static_cast<size_t>(k)];
    corner->X = s.X;
    corner->Y = s.Y;
    corner->X2 = s.X2;
    corner->Y2 = s.Y2;
    corner->HasAlt = s.HasAlt;
    corner->Swapped = s.Swapped;
  }
}

}  // namespace quodrel::circle_build
