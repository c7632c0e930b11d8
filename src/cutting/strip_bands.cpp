/*
 * Clips horizontal bands, each as wide as the contour, out of the ceiling region: one band above
 * the top seam, one between each pair of adjacent seam heights, and one below the bottom seam.
 * Every piece is collected together with its band's texture. RemoveFlatPieces then drops
 * degenerate pieces and keeps Pieces, Textures and TurnLater aligned.
 */
#include "cutting/strip_bands.h"

#include <algorithm>

#include "cutting/clip_into_pieces.h"
#include "geometry/ceiling_region.h"
#include "geometry/point_array.h"

namespace quodrel {

namespace {

// The height of the piece's bounding box.
double HeightOf(const CFloatPointArray& piece) {
  CFloatPoint min, max;
  piece.BoundingBox(min, max);
  return max.Y - min.Y;
}

}  // namespace

StripPieces MakeStripPieces(const StripBandsInput& in) {
  StripPieces strips;
  CFloatPoint min, max;
  in.Region->Contour().BoundingBox(min, max);
  size_t bandIndex = 0;
  // clipBand takes BandTextures in the order it is called, so the top, middle and bottom calls
  // must keep that order. Each piece gets a copy of its band's texture, which keeps Textures
  // one-to-one with Pieces.
  const auto clipBand = [&](double low, double high) {
    const CPointArray band = MakeBand(min.X, max.X, low, high);
    CFloatPointArrayArray pieces = ClipIntoPieces(*in.Region, band, in.SeamPoints, true);
    const int texture = bandIndex < in.BandTextures.size() ? in.BandTextures[bandIndex] : -1;
    ++bandIndex;
    strips.Textures.insert(strips.Textures.end(), static_cast<size_t>(pieces.GetCount()), texture);
    return pieces;
  };

  // Without a seam the ceiling is one strip from its lowest point: the contour's
  // own may lie below it, cut away by a hole across a wall.
  const double lowest = in.Region->Heights().first;
  const double top = in.Heights.empty() ? lowest : in.Heights.front();
  CFloatPointArrayArray band = clipBand(top, top + in.HTop);
  strips.Pieces.AppendAll(band);
  // For example, with Heights {300, 250, 200} the bands are [250, 300] and then [200, 250], after
  // the top band [300, 300 + HTop].
  for (size_t i = 0; i + 1 < in.Heights.size(); ++i) {
    band = clipBand(in.Heights[i + 1], in.Heights[i]);
    strips.Pieces.AppendAll(band);
  }
  const double bottom = in.Heights.empty() ? lowest : in.Heights.back();
  band = clipBand(bottom - in.HBottom, bottom);
  // Bottom pieces are marked only when earlier bands gave pieces, and only when their height
  // differs from W by an exact comparison.
  if (in.TurnBottom && !strips.Pieces.IsEmpty())
    for (CFloatPointArray* piece : band)
      if (HeightOf(*piece) != in.W) strips.TurnLater.push_back(piece);
  strips.Pieces.AppendAll(band);
  return strips;
}

void RemoveFlatPieces(StripPieces& strips, bool ignoreNarrow, double minWidth) {
  CFloatPointArrayArray& pieces = strips.Pieces;
  // The loop walks backwards, so deleting index i leaves the indices still to visit unchanged.
  for (int i = pieces.GetCount() - 1; i >= 0; --i) {
    const double h = HeightOf(*pieces[i]);
    // With ignoreNarrow and a minWidth of 5, a piece 5 high is removed and a piece 5.1 high is
    // kept; a piece 0 high is always removed.
    if (h != 0 && !(ignoreNarrow && h <= minWidth)) continue;
    // The pointer is erased from TurnLater before the piece leaves the array, so TurnLater keeps
    // no pointer to a removed piece.
    std::erase(strips.TurnLater, pieces[i]);
    pieces.Delete(i);
    strips.Textures.erase(strips.Textures.begin() + i);
  }
}

}  // namespace quodrel
