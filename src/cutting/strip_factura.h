#pragma once
// The strips of a ceiling of several textures: the strip width each entry of the
// texture list gives, the roll each strip is cut from, and the strip-to-texture
// index with its areas.

#include <vector>

#include "cutting/strip_frames.h"

namespace quodrel {

class CFloatPointArrayArray;
class CIndexMultiFactureArray;
class CMaterial;
class CMultiFacturaArray;

// The strip width of every entry in list order: its working width in the room,
// brought back to the widest strip its roll gives with the Y coefficient k and the
// formula (LimitedStripWidth) when it is wider, so that a stored width the roll
// does not give still lays strips the roll gives.
std::vector<double> EntryStripWidths(const CMultiFacturaArray& list, double k, int formula);

// The texture of entry t; null when t names no entry or the entry has none.
const CMaterial* EntryTexture(const CMultiFacturaArray* list, int t);

// The roll a strip of texture t is cut from: the entry's roll width, or rollWidth
// (the document's texture) for no entry or an entry without a texture.
double StripRollWidth(const CMultiFacturaArray* list, int t, double rollWidth);

// One index entry per strip, keyed by the strip's index, with its texture (-1
// none); the areas stay 0. The entries follow the strips, or go from the last strip
// back to the first when lastFirst is set: the sheets list the textures in the order
// of their first entries.
void IndexStripTextures(const std::vector<int>& textures, CIndexMultiFactureArray& index, bool lastFirst);

// The film totals of strips in their frames at film size, and the length and areas
// of each strip's index entry (one is added for a strip that has none). A strip of a listed texture counts its length
// times that texture's roll width, any other strip its length times its own height; the film area counts every strip's
// length times rollWidth. k: the coefficients and formula the strips were brought to film size with.
FilmTotals ComputeTexturedTotals(const CFloatPointArrayArray& strips, const std::vector<int>& textures,
                                 const CMultiFacturaArray* list, double rollWidth, const StripFrameInput& k,
                                 CIndexMultiFactureArray& index);

}  // namespace quodrel
