#pragma once
// The seam walk: seam lines y = const one strip width apart, from beyond the
// ceiling across it; their crossings with the edges of the ceiling less its holes
// are the seam points.

#include <vector>

namespace quodrel {

class CeilingRegion;
class CPointArray;

// One step of the walk: from the line at From to the next line at To, one strip
// width apart; the strip between them is laid from texture Texture.
struct SeamStep {
  double From = 0;
  double To = 0;
  double Width = 0;
  int Texture = -1;  // entry of the texture list; -1 none
};

// The widths the walk steps by.
struct SeamWalkFilm {
  double W = 0;  // the strip width of the document's texture in the room
  // Several textures: the strip widths of the list's entries in binding order
  // (possibly none); null: one texture.
  const std::vector<double>* Widths = nullptr;
  bool Up = false;  // the walk runs upwards (the first texture at the bottom)
};

// The steps of a walk; not Complete when the walk stopped before the contour's end:
// its extent needs more lines than the strips of any room (2,000), or its lines did
// not get past it within the lines its extent needs. The seam points of such a walk
// cover part of the contour only.
struct SeamWalk {
  std::vector<SeamStep> Steps;
  bool Complete = true;
  // The lines within the ceiling's heights that cross nothing: they run between
  // parts of a ceiling that a cut-out across a corner splits off.
  std::vector<double> EmptyLines;
};

// Walks lines from yStart by the strip widths: downwards, or upwards with Up.
// Every crossing of a line with an edge of the ceiling less its holes, or with an
// open line or point of the contour (an edge along the line gives none, an edge's
// end counts; the part of a hole outside the walls has no edge) that seamPoints does not
// hold yet (kSamePlace) is added to seamPoints with its edge's name as label: unnamed
// when the outer ring has a corner there (kSamePlace), else with the next automatic
// name. Crossings told apart so closely keep the sides of a corner that lies just
// past a line apart, each a corner of the strips on either side. The
// walk tries two lines at least and stops at the first line after that which
// crosses nothing and lies past the far end of the ceiling (its outline as the
// holes on the walls leave it, which may fall into parts).
//
// With several textures the step takes the width of the entry the walk has come
// to, and the document's width once the entries are used up. A step's strip moves
// the walk on to the next entry unless it holds no film, or only one piece smaller
// than 100 cm².
SeamWalk WalkSeams(const CeilingRegion& region, double yStart, const SeamWalkFilm& film, CPointArray& seamPoints);

// Sorts the seam points top to bottom and left to right, and their names into
// reading order.
void OrderSeamPoints(CPointArray& seamPoints);

// The seam heights, top first: the Y of each ordered seam point whose Y differs from
// the point before it.
std::vector<double> SeamHeights(const CPointArray& seamPoints);

// The heights the strips are cut at, top first: the seam heights and the walk's
// lines that cross nothing, so that a part of the ceiling that lies between two
// such lines, crossed by none, is cut as the strip between them.
std::vector<double> BandHeights(const CPointArray& seamPoints, const SeamWalk& walk);

// The texture and the height of every band of a layout, top band first, then one
// band between each two seam heights from the top down, then the bottom band: each
// band takes the width and the texture of the step of the walk that laid its strip,
// so that a strip is labelled with the entry whose width it has. heights: the seam
// heights, top first (none: the top band and the bottom band only).
struct BandFilm {
  double Height = 0;
  int Texture = -1;
};
std::vector<BandFilm> BandFilms(const std::vector<SeamStep>& steps, const std::vector<double>& heights, bool up);

}  // namespace quodrel
