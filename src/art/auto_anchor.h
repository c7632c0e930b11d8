#pragma once
// The automatic choice of an art image's anchor sides.

#include <string>

namespace quodrel {

class CImageEdit;
class CPointArray;

// Walks the contour's sides from the layout's reference side (once round and two
// sides further) and gives each anchor that does not hold the first side whose
// perpendicular foot falls on it: anchor 1 normally the reference side, anchor 2
// the next one after it. An anchor that holds when the walk starts keeps its side,
// and the other anchor is never given that side. A reference side naming no corner
// of the contour tries nothing.
void AutoAnchorArtImage(CImageEdit& image, const CPointArray& contour, const std::string& referenceSide);

}  // namespace quodrel
