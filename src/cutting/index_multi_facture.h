#pragma once
// An entry of the strip-to-texture list (or of the cutting layout's run list).

namespace quodrel {

class CIndexMultiFacture {
 public:
  int Key = 0;           // strip index, or the first strip of a run
  int Value = -1;        // index into the multi-texture list (-1 none), or a run's strip count
  double RollArea = 0;   // strip length times the roll width of its texture
  double RoomArea = 0;   // area the strip covers at room size, holes subtracted
  double PieceArea = 0;  // area the strip takes at film size, holes subtracted
  double Length = 0;     // the strip's length (extent along X) at film size

  CIndexMultiFacture() = default;
  CIndexMultiFacture(int key, int value) : Key(key), Value(value) {}
};

}  // namespace quodrel

#include "geometry/object_array.h"

namespace quodrel {

class CIndexMultiFactureArray : public CObectArray<CIndexMultiFacture> {
 public:
  int AddEntry(int key, int value) { return Add(new CIndexMultiFacture(key, value)); }
  // The first entry whose Key equals key; null when none.
  CIndexMultiFacture* FindByKey(int key) const {
    for (CIndexMultiFacture* e : *this)
      if (e->Key == key) return e;
    return nullptr;
  }
  // The sum of the Value members (0 for an empty list).
  int SumValues() const {
    int sum = 0;
    for (const CIndexMultiFacture* e : *this) sum += e->Value;
    return sum;
  }
};

}  // namespace quodrel
