#pragma once
// The film the strips of the user sheets take from their rolls: each strip's length
// at film size times the roll width of its piece's record, and one strip-to-texture
// entry per strip naming its piece's texture, so that the area to pay and the
// per-texture areas follow the user's sheets as they follow the texture list in the
// automatic layouts.

#include <memory>

#include "cutting/strip_frames.h"

namespace quodrel {

class CFloatPointArrayArray;
class CIndexMultiFactureArray;
class CMultiFacturaArray;
class CVectorShov;
struct CuttingResults;

class UserSheetFilm {
 public:
  UserSheetFilm();
  ~UserSheetFilm();

  // The strips of one piece, in the order they are laid: in their frames at film
  // size (running along X) and the same strips in the room frame at room size.
  void AddPiece(const CFloatPointArrayArray& framed, const CFloatPointArrayArray& room, const CVectorShov& record);

  // Replaces the layout's totals, strip-to-texture entries and their textures.
  void MoveInto(CuttingResults& out);

 private:
  // The index of the record's texture (texture and colour names, roll width) in the
  // list, added when new.
  int TextureOf(const CVectorShov& record);

  FilmTotals totals_;
  std::unique_ptr<CIndexMultiFactureArray> index_;
  std::unique_ptr<CMultiFacturaArray> textures_;
  int strips_ = 0;
};

}  // namespace quodrel
