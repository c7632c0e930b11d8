#pragma once
// The strips of a layout: the bands between the seam heights (and one strip width
// above the top seam and below the bottom one) clipped with the ceiling.

#include <vector>

#include "geometry/float_point_array.h"

namespace quodrel {

class CeilingRegion;
class CPointArray;

struct StripBandsInput {
  // The ceiling less its holes, in the layout frame, its crossings named.
  const CeilingRegion* Region = nullptr;
  const CPointArray* SeamPoints = nullptr;  // ordered seam points
  std::vector<double> Heights;              // seam heights, top first
  double HTop = 0;                          // height of the band above the top seam
  double HBottom = 0;                       // height of the band below the bottom seam
  double W = 0;                             // the strip width in the room
  // The texture of each band, top band first, then the bands between the seam
  // heights, then the bottom band; empty: none.
  std::vector<int> BandTextures;
  bool TurnBottom = false;  // the bottom strip is turned by 180 degrees
};

struct StripPieces {
  // The pieces, top band first, each band's pieces in the clipper's order.
  CFloatPointArrayArray Pieces;
  // The texture of each piece (its band's; -1 none), in piece order.
  std::vector<int> Textures;
  // Pieces of the bottom band to be turned by 180 degrees when the strips are put
  // into their own frames (not before: their labels and the layout-frame copy keep
  // the place the piece has in the ceiling).
  std::vector<CFloatPointArray*> TurnLater;
};

// The band pieces, in band order. A band at the top is [ys0, ys0 + HTop] (from the
// ceiling's lowest point when there is no seam), one band lies between each two seam
// heights, and the bottom band is [ysLast - HBottom, ysLast], each over the width
// of the contour. With TurnBottom, and
// pieces above the bottom band, its pieces whose height is not W are marked to be
// turned.
StripPieces MakeStripPieces(const StripBandsInput& in);

// Removes the pieces whose height is exactly 0 and, with ignoreNarrow, those not
// higher than minWidth, with their textures; turnLater loses the removed ones.
void RemoveFlatPieces(StripPieces& strips, bool ignoreNarrow, double minWidth);

}  // namespace quodrel
