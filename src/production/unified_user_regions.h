#pragma once
// The user's film regions and the strips laid in them at film size, for the
// drawings of the unified cutting sheet, which show the ceiling at film size:
// drawn at room size they would stand out past the film's outline.

#include <memory>

namespace quodrel {

class CeilingDocument;
class CFloatPointArrayArray;
class CUserPolotnoArray;

struct FilmUserRegions {
  std::unique_ptr<CUserPolotnoArray> Regions;         // the visible pieces of every region
  std::unique_ptr<CFloatPointArrayArray> Outlines;    // the strips laid inside the regions

  FilmUserRegions();
  ~FilmUserRegions();
  FilmUserRegions(FilmUserRegions&&) noexcept;
  FilmUserRegions& operator=(FilmUserRegions&&) noexcept;
};

// Copies turned to film size with the layout's coefficients and the shrink
// formula; a list the document does not have stays null.
FilmUserRegions FilmUserRegionsOf(const CeilingDocument& doc, int formula);

}  // namespace quodrel
