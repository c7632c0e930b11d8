#pragma once
// Lists of textures, colours and texture pairs.

#include "settings/materials.h"
#include "geometry/object_array.h"

namespace quodrel {

// Searches run from index 0 up and stop at the first match. "Upper-cased" compares
// with only the ASCII letters a..z turned into capitals on both sides.
class CMaterialArray : public CObectArray<CMaterial> {
 public:
  // The first texture whose Name equals name exactly; null when none.
  CMaterial* FindByName(const QString& name) const;
  // The first texture any of whose five descriptions (with width and coefficients,
  // full, coefficients only, width only, bare name) equals text exactly; -1 when none.
  int IndexOfDescription(const QString& text) const;
  // The first texture whose Name equals name upper-cased and whose Width equals
  // width exactly; -1 when none.
  int IndexOfNameWidth(const QString& name, double width) const;
  // The first texture whose ID equals id exactly; -1 when none.
  int IndexOfId(const QString& id) const;
};

class CColorFacturaArray : public CObectArray<CColorFactura> {
 public:
  // The first colour whose Name equals name exactly; null when none.
  CColorFactura* FindByName(const QString& name) const;
  // The first colour whose ID equals id exactly; -1 when none.
  int IndexOfId(const QString& id) const;
  // The first colour whose Name equals name upper-cased; -1 when none.
  int IndexOfName(const QString& name) const;
};

class CMultiFacturaArray : public CObectArray<CMultiFactura> {
 public:
  CMaterial* GetMaterial(int i) const { return GetItem(i)->Material.get(); }
};

}  // namespace quodrel
