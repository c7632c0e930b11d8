#pragma once
// The strip-laying parameters of one piece of a user film sheet.

#include <memory>
#include <string>

#include "settings/materials.h"

namespace quodrel {

class CVectorShov {
 public:
  std::string LineRaskroy;  // reference side the strips are laid along
  std::unique_ptr<CMultiFactura> MultiFactura = std::make_unique<CMultiFactura>();
  double Width = 0;
  double KoefX = 0.07;
  double KoefY = 0.07;
  int TypeRaskroy = 0;  // placement type 0..5
  std::string Name3;    // carried with the record, no other use
  std::string Name4;
  double OtstupP1 = 0;    // offset from the first point of the reference side
  double OtstupP2 = 0;    // offset from the second point
  double OtstupLine = 0;  // shift of the strip layout up or down
  bool OtstupLineUp = false;
  // While the piece lays its strips from another side because it no longer lies on
  // the wall or sheet edge its side was set on, that wall (PieceWalls::Remembered),
  // so that the side goes back to it when the piece lies on it again; empty
  // otherwise. The project file keeps it on the record's second line, which
  // readers pass over.
  std::string RememberedWall;

  // When the user last set each of the record's settings in this session: the
  // count of the user's changes of the sheets then (CUserPolotnoArray::Revision);
  // 0 for none since the design was opened. Copies of the record carry it, files
  // do not keep it. The sheets an edit taken back gives back as they lay take the
  // settings the user set after them from here.
  struct SetAt {
    int Film = 0;  // the texture and colour, with the roll's width
    int KoefX = 0;
    int KoefY = 0;
    int Placement = 0;  // TypeRaskroy
    int Side = 0;       // LineRaskroy, chosen on the ribbon
    int OffsetP1 = 0;
    int OffsetP2 = 0;
    int SeamShift = 0;  // OtstupLine and OtstupLineUp
  } UserSet;

  CVectorShov() = default;
  CVectorShov(const CVectorShov& other);
  CVectorShov& operator=(const CVectorShov& other);

  // Releases the texture pair (a fresh default pair takes its place).
  void FreeFactura() { MultiFactura = std::make_unique<CMultiFactura>(); }
};

}  // namespace quodrel
