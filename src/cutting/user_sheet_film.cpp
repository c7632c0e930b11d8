/*
 * Tallies the film used by user-sheet strips. TextureOf finds or adds the piece's texture in a
 * deduplicated list. AddPiece adds each strip's length and areas to the totals, plus one numbered
 * entry per strip. MoveInto hands everything to CuttingResults and resets, so the object can be
 * reused.
 */
#include "cutting/user_sheet_film.h"

#include "cutting/cutting_results.h"
#include "cutting/index_multi_facture.h"
#include "cutting/piece_rings.h"
#include "cutting/vector_shov.h"
#include "geometry/float_point_array.h"
#include "settings/material_arrays.h"

namespace quodrel {

UserSheetFilm::UserSheetFilm()
    : index_(std::make_unique<CIndexMultiFactureArray>()), textures_(std::make_unique<CMultiFacturaArray>()) {}

UserSheetFilm::~UserSheetFilm() = default;

int UserSheetFilm::TextureOf(const CVectorShov& record) {
  // The record's roll width overrides the copy's width, so the same material at two widths gives
  // two textures. A match needs equal material name, width and colour name.
  CMultiFactura texture = record.MultiFactura ? *record.MultiFactura : CMultiFactura();
  // The roll the strips are cut from.
  texture.Material->Width = record.Width;
  for (int i = 0; i < textures_->GetCount(); ++i) {
    const CMultiFactura& known = *textures_->GetItem(i);
    if (known.Material->Name == texture.Material->Name && known.Material->Width == texture.Material->Width &&
        known.Color->Name == texture.Color->Name)
      return i;
  }
  return textures_->Add(std::make_unique<CMultiFactura>(texture));
}

void UserSheetFilm::AddPiece(const CFloatPointArrayArray& framed, const CFloatPointArrayArray& room,
                             const CVectorShov& record) {
  const int texture = TextureOf(record);
  for (int i = 0; i < framed.GetCount(); ++i) {
    CFloatPoint min, max;
    framed[i]->BoundingBox(min, max);
    // Framed strips run along X, so the box's X extent is the strip's length.
    const double length = max.X - min.X;
    totals_.PolotnaArea += length * record.Width;
    totals_.FilmArea += length * record.Width;
    totals_.FilmLength += length;
    // strips_ numbers strips consecutively across all pieces in the order they are added.
    CIndexMultiFacture& e = *(*index_)[index_->AddEntry(strips_++, texture)];
    e.Length = length;
    e.RollArea = length * record.Width;
    e.PieceArea = FilmAreaOf(*framed[i]);
    // The room strip at the same index supplies RoomArea; a missing one counts 0.
    e.RoomArea = i < room.GetCount() ? FilmAreaOf(*room[i]) : 0;
  }
}

void UserSheetFilm::MoveInto(CuttingResults& out) {
  out.PolotnaArea = totals_.PolotnaArea;
  out.FilmArea = totals_.FilmArea;
  out.FilmLength = totals_.FilmLength;
  out.StripFactura = std::move(index_);
  out.StripTextures = std::move(textures_);
  // Fresh lists and zeroed totals after the move let the next layout start empty.
  index_ = std::make_unique<CIndexMultiFactureArray>();
  textures_ = std::make_unique<CMultiFacturaArray>();
  totals_ = {};
  strips_ = 0;
}

}  // namespace quodrel
