#include "geometry/point_array.h"

namespace quodrel {

CPointArray::CPointArray() : InnerContours(std::make_unique<COptionPointArray>()) {}
CPointArray::~CPointArray() = default;
CPointArray::CPointArray(CPointArray&& other) noexcept
    : CObectArray<CPoint>(std::move(other)),
      NameOffset(other.NameOffset),
      UnnamedCount(other.UnnamedCount),
      InnerContours(std::move(other.InnerContours)) {
  other.InnerContours = std::make_unique<COptionPointArray>();
}
CPointArray& CPointArray::operator=(CPointArray&& other) noexcept {
  if (this != &other) {
    CObectArray<CPoint>::operator=(std::move(other));
    NameOffset = other.NameOffset;
    UnnamedCount = other.UnnamedCount;
    InnerContours = std::move(other.InnerContours);
    other.InnerContours = std::make_unique<COptionPointArray>();
  }
  return *this;
}

void CPointArray::FreeInnerContours() { InnerContours->Clear(); }

void CPointArray::FreeAll() {
  FreeInnerContours();
  FreeItems();
}

}  // namespace quodrel
