#pragma once
// Lists of textures, colours and texture pairs.

#include "geometry/materials.h"
#include "geometry/object_array.h"

namespace quodrel {

class CMaterialArray : public CObectArray<CMaterial> {};

class CColorFacturaArray : public CObectArray<CColorFactura> {};

class CMultiFacturaArray : public CObectArray<CMultiFactura> {
 public:
  CMaterial* GetMaterial(int i) const { return GetItem(i)->Material.get(); }
};

}  // namespace quodrel
