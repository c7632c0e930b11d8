#pragma once
// The films of a several-texture ceiling in the project file: one ten-line record
// per texture and colour pair after a count line; the 8-bit files kept textures
// without colours in blocks tagged "Ver3MF".

#include "files/project_lines.h"
#include "settings/material_arrays.h"

namespace quodrel {

// The 8-bit texture blocks use this line limit (48 characters).
inline constexpr int kOldTextureLimit = 50;

// What an 8-bit texture block gives besides its textures: its switch and its index.
struct OldTextureBlock {
  bool On = false;
  int Index = 0;
};

// Texture ID, name, width, reserved value, the two coefficients, colour ID, name,
// value and the art flag.
void WriteMultiFacturaRecord(const CMultiFactura& entry, LineSink& out);
// Reads one record into an entry that owns its texture and colour. A colour line
// left empty is white; any other that is no integer is damage.
void ReadMultiFacturaRecord(CMultiFactura& entry, LineSource& in);

// The count line, then every record; a missing list writes "0".
void WriteMultiFacturaRecords(const CMultiFacturaArray* list, LineSink& out);
// Appends the entries of the count line's records (none for a negative count); a
// count the rest of the file cannot hold is damage.
void ReadMultiFacturaRecords(CMultiFacturaArray& list, LineSource& in);

// The first 8-bit block: its textures become entries with a typed white colour
// named by the texture's ID. No block (no tag) reads nothing and goes back.
OldTextureBlock ReadMultiFacturaRecordsOld(CMultiFacturaArray& list, LineSource& in);
// The second 8-bit block, of the same layout, into bare textures.
OldTextureBlock ReadMaterialRecordsOld(CMaterialArray& materials, LineSource& in);

}  // namespace quodrel
