/*
 * Makes film-size copies of the user's regions and outlines. Each region's pieces and the outline
 * list are copied and shrunk by the document's X and Y factors, and the document keeps its own.
 */
#include "production/unified_user_regions.h"

#include "cutting/user_polotno.h"
#include "model/ceiling_document.h"

namespace quodrel {

// The special members are defaulted here, where the owned types' headers are included.
FilmUserRegions::FilmUserRegions() = default;
FilmUserRegions::~FilmUserRegions() = default;
FilmUserRegions::FilmUserRegions(FilmUserRegions&&) noexcept = default;
FilmUserRegions& FilmUserRegions::operator=(FilmUserRegions&&) noexcept = default;

FilmUserRegions FilmUserRegionsOf(const CeilingDocument& doc, int formula) {
  const double kx = doc.Cutting.ShrinkKoefX;
  const double ky = doc.Cutting.ShrinkKoefY;
  FilmUserRegions f;
  if (doc.UserPolotna) {
    f.Regions = std::make_unique<CUserPolotnoArray>();
    // Each source region gets one entry, even one without pieces, so the copy lists as many
    // regions as the document.
    for (const CUserPolotno* source : *doc.UserPolotna) {
      auto region = std::make_unique<CUserPolotno>();
      // A region whose parts were freed keeps its place without pieces.
      region->Pieces.reset();
      if (source->Pieces) {
        region->Pieces = std::make_unique<CFloatPointArrayArray>(source->Pieces.get());
        region->Pieces->ApplyShrink(kx, ky, formula, false);
      }
      f.Regions->Add(std::move(region));
    }
  }
  // With no outlines in the document, Outlines stays null.
  if (doc.UserPolotnoOutlines) {
    f.Outlines = std::make_unique<CFloatPointArrayArray>(doc.UserPolotnoOutlines.get());
    f.Outlines->ApplyShrink(kx, ky, formula, false);
  }
  return f;
}

}  // namespace quodrel
