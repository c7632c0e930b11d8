/*
 * Gives the strip-laying record a deep copy. The copy constructor copies each field and builds a
 * new texture pair from the other record's, so the copy never shares that CMultiFactura.
 * Assignment first builds such a copy and then moves its parts in.
 */
#include "cutting/vector_shov.h"

namespace quodrel {

CVectorShov::CVectorShov(const CVectorShov& other)
    : LineRaskroy(other.LineRaskroy),
      MultiFactura(std::make_unique<CMultiFactura>(*other.MultiFactura)),
      Width(other.Width),
      KoefX(other.KoefX),
      KoefY(other.KoefY),
      TypeRaskroy(other.TypeRaskroy),
      Name3(other.Name3),
      Name4(other.Name4),
      OtstupP1(other.OtstupP1),
      OtstupP2(other.OtstupP2),
      OtstupLine(other.OtstupLine),
      OtstupLineUp(other.OtstupLineUp),
      RememberedWall(other.RememberedWall),
      UserSet(other.UserSet) {}

CVectorShov& CVectorShov::operator=(const CVectorShov& other) {
  if (this != &other) {
    // The copy is built first, so if building the texture pair throws, this record is left as it
    // was. The moves that follow are plain string, pointer and value transfers.
    CVectorShov copy(other);
    LineRaskroy = std::move(copy.LineRaskroy);
    MultiFactura = std::move(copy.MultiFactura);
    Width = copy.Width;
    KoefX = copy.KoefX;
    KoefY = copy.KoefY;
    TypeRaskroy = copy.TypeRaskroy;
    Name3 = std::move(copy.Name3);
    Name4 = std::move(copy.Name4);
    OtstupP1 = copy.OtstupP1;
    OtstupP2 = copy.OtstupP2;
    OtstupLine = copy.OtstupLine;
    OtstupLineUp = copy.OtstupLineUp;
    RememberedWall = std::move(copy.RememberedWall);
    UserSet = copy.UserSet;
  }
  return *this;
}

}  // namespace quodrel
