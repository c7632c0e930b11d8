/*
 * Serves layouts with several textures. It derives each list entry's strip width, maps a texture
 * index to its material and roll width, and fills the strip-to-texture index with lengths and
 * areas. The index is keyed by strip position. IndexStripTextures can create its entries up front,
 * and ComputeTexturedTotals finds or adds the entry for each strip before writing its areas.
 */
#include "cutting/strip_factura.h"

#include "cutting/index_multi_facture.h"
#include "cutting/piece_rings.h"
#include "cutting/multi_factura_widths.h"
#include "cutting/strip_width.h"
#include "geometry/float_point_array.h"
#include "settings/material_arrays.h"

namespace quodrel {

std::vector<double> EntryStripWidths(const CMultiFacturaArray& list, double k, int formula) {
  std::vector<double> widths;
  for (int i = 0; i < list.GetCount(); ++i) {
    const CMaterial* m = list.GetMaterial(i);
    // An entry without a material gets width 0, so the widths stay aligned with the list
    // positions.
    widths.push_back(m ? LimitedStripWidth(m->Reserved, m->Width, k, formula) : 0);
  }
  return widths;
}

const CMaterial* EntryTexture(const CMultiFacturaArray* list, int t) {
  // A t of -1 (no texture) or any index outside the list gives null.
  if (!list || t < 0 || t >= list->GetCount()) return nullptr;
  return list->GetMaterial(t);
}

double StripRollWidth(const CMultiFacturaArray* list, int t, double rollWidth) {
  const CMaterial* m = EntryTexture(list, t);
  return m ? m->Width : rollWidth;
}

void IndexStripTextures(const std::vector<int>& textures, CIndexMultiFactureArray& index, bool lastFirst) {
  const int n = static_cast<int>(textures.size());
  for (int k = 0; k < n; ++k) {
    // With lastFirst and n = 3, the keys are added in the order 2, 1, 0, and each entry keeps its
    // own strip's index as key.
    const int i = lastFirst ? n - 1 - k : k;
    index.AddEntry(i, textures[static_cast<size_t>(i)]);
  }
}

FilmTotals ComputeTexturedTotals(const CFloatPointArrayArray& strips, const std::vector<int>& textures,
                                 const CMultiFacturaArray* list, double rollWidth, const StripFrameInput& k,
                                 CIndexMultiFactureArray& index) {
  FilmTotals totals;
  for (int i = 0; i < strips.GetCount(); ++i) {
    const CFloatPointArray& strip = *strips[i];
    // A strip beyond the textures vector counts as -1, so it is measured by its own height.
    const int texture = static_cast<size_t>(i) < textures.size() ? textures[static_cast<size_t>(i)] : -1;
    CFloatPoint min, max;
    strip.BoundingBox(min, max);
    const double length = max.X - min.X;
    const CMaterial* m = EntryTexture(list, texture);
    // The roll width of a listed texture replaces the strip's height in the roll area.
    const double h = m ? m->Width : max.Y - min.Y;
    totals.PolotnaArea += length * h;
    // FilmArea always uses the rollWidth passed in, even for strips of a listed texture.
    totals.FilmArea += length * rollWidth;
    totals.FilmLength += length;

    CIndexMultiFacture* e = index.FindByKey(i);
    // A strip whose entry was not created by IndexStripTextures gets one here, keyed by i.
    if (!e) e = index[index.AddEntry(i, texture)];
    e->Length = length;
    e->RollArea = length * h;
    e->PieceArea = FilmAreaOf(strip);
    // The room area is taken from a shrunk copy, so the strip given stays unchanged.
    CFloatPointArray room;
    for (const CFloatPoint* p : strip) room.AddPointCopy(*p, false);
    room.ApplyShrink(k.Kx, k.Ky, k.Formula, true);
    e->RoomArea = FilmAreaOf(room);
  }
  return totals;
}

}  // namespace quodrel
