// Corner names of a contour: the naming scheme's positions, renumbering and the
// ordering of names along sorted corners.
#include <algorithm>
#include <limits>

#include "geometry/point_array.h"
#include "geometry/shared_functions.h"

namespace quodrel {

std::string CPointArray::NameOfIndex(int i) {
  if (i == std::numeric_limits<int>::max()) return {};
  return PointNameByNumber(i + 1);
}

std::string CPointArray::NextName(const std::string& name) {
  // PointNumberByName is 0 for the empty name and for text outside the scheme.
  return NameOfIndex(PointNumberByName(name));
}

std::string CPointArray::RenameFrom(int index) {
  std::string current = index == -1 ? std::string() : GetItem(index)->Name;
  for (int i = index + 1; i < GetCount(); ++i) {
    current = NextName(current);
    GetItem(i)->Name = current;
  }
  for (const CPointArray* inner : *InnerContours) {
    for (CPoint* corner : *inner) {
      current = NextName(current);
      corner->Name = current;
    }
  }
  return current;
}

void CPointArray::SortNames() {
  // Two neighbours are exchanged only when both have a name, so every run of named
  // corners between unnamed ones is ordered on its own. std::string compares bytes
  // as unsigned chars: the byte order of the Windows-1251 names.
  std::vector<CPoint*>& corners = Entries();
  size_t i = 0;
  while (i < corners.size()) {
    if (corners[i]->Name.empty()) {
      ++i;
      continue;
    }
    size_t end = i;
    std::vector<std::string> names;
    while (end < corners.size() && !corners[end]->Name.empty()) names.push_back(std::move(corners[end++]->Name));
    std::sort(names.begin(), names.end());
    for (size_t k = 0; k < names.size(); ++k) corners[i + k]->Name = std::move(names[k]);
    i = end;
  }
}

}  // namespace quodrel
