#pragma once
// Film-size copies of what the cutting sheets draw: the film shrinks when it is
// stretched on the ceiling, so the workshop cuts every length shorter by the
// film's coefficients. The sheets draw these copies; the document keeps its own
// lists at room size, unchanged whatever happens while a sheet draws.

#include <memory>

namespace quodrel {

class CeilingDocument;
class CFloatPointArray;
class CFloatPointArrayArray;
class CImageArray;
class COptionPointArray;
class CPointArray;
class CRullerArray;
class CUserPolotnoArray;

struct FilmSizeCopies {
  std::unique_ptr<CPointArray> Contour;  // the result contour with its inner contours
  std::unique_ptr<CImageArray> Images;
  std::unique_ptr<CRullerArray> Rulers;
  std::unique_ptr<CFloatPointArrayArray> ShovLines;
  std::unique_ptr<CFloatPointArrayArray> PolotnoPieces;
  std::unique_ptr<CFloatPointArray> PolotnoPoints;
  std::unique_ptr<CFloatPointArray> RaskroyPoints;
  std::unique_ptr<COptionPointArray> RaskroyInnerContours;
  // The user's film sheets, each with only its visible pieces, and the strips
  // laid in them.
  std::unique_ptr<CUserPolotnoArray> UserPolotna;
  std::unique_ptr<CFloatPointArrayArray> UserPolotnoOutlines;

  FilmSizeCopies();
  ~FilmSizeCopies();
  FilmSizeCopies(FilmSizeCopies&&) noexcept;
  FilmSizeCopies& operator=(FilmSizeCopies&&) noexcept;
};

// Copies of the document's lists turned to film size with the layout's
// coefficients and the program's shrink formula (0: divided by 1 + k, 1: times
// 1 - k); a list the document does not have stays null.
FilmSizeCopies FilmSizeCopiesOf(const CeilingDocument& doc, int formula);

}  // namespace quodrel
