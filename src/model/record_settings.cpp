/*
 * Records when each setting of a strip-laying record was set. One revision counter on the sheet
 * array numbers every change. MarkSettingsSet writes that number into the record's UserSet field
 * for each named bit, and SetAt reads it back. SettingsDiffering compares two records setting by
 * setting. CopySetting moves one setting's values together with its stamp.
 */
#include "model/record_settings.h"

#include "cutting/user_polotno.h"
#include "cutting/vector_shov.h"

namespace quodrel {

namespace {

// Where the record keeps when the setting was set (const or not, as the record).
template <class At>
auto* Stamp(At& at, RecordSetting setting) {
  using Field = decltype(&at.Film);
  // Each single bit maps to one UserSet field. Any other value, such as a mix of bits or kSetAll,
  // yields a typed null, which SetAt reads as 0.
  switch (setting) {
    case kSetFilm: return &at.Film;
    case kSetKoefX: return &at.KoefX;
    case kSetKoefY: return &at.KoefY;
    case kSetPlacement: return &at.Placement;
    case kSetSide: return &at.Side;
    case kSetOffsetP1: return &at.OffsetP1;
    case kSetOffsetP2: return &at.OffsetP2;
    case kSetSeamShift: return &at.SeamShift;
    default: return static_cast<Field>(nullptr);
  }
}

// Needs both records to have MultiFactura with its Material and Color set, since all three are
// dereferenced.
bool SameFilm(const CVectorShov& a, const CVectorShov& b) {
  const CMaterial& m = *a.MultiFactura->Material;
  const CMaterial& n = *b.MultiFactura->Material;
  const CColorFactura& c = *a.MultiFactura->Color;
  const CColorFactura& d = *b.MultiFactura->Color;
  return a.Width == b.Width && m.ID == n.ID && m.Name == n.Name && m.Width == n.Width && m.KoefX == n.KoefX &&
         m.KoefY == n.KoefY && m.Reserved == n.Reserved && c.ID == d.ID && c.Name == d.Name && c.Color == d.Color &&
         c.Art == d.Art;
}

}  // namespace

// Pre-increments, so the first change counted is 1 and a stamp of 0 can mean "never set".
int CountRecordChange(CUserPolotnoArray& sheets) { return ++sheets.Revision; }

// Uses the same counter as record changes, so both kinds lie on one scale: Revision 4 becomes 5,
// and SheetRevision becomes 5.
void CountSheetChange(CUserPolotnoArray& sheets) { sheets.SheetRevision = ++sheets.Revision; }

void MarkSettingsSet(CVectorShov& record, unsigned settings, int change) {
  // Walks bits 1, 2, 4, … 128 and stops once the bit leaves kSetAll, so bits outside kSetAll are
  // ignored.
  for (unsigned bit = 1; bit & kSetAll; bit <<= 1)
    if (settings & bit) *Stamp(record.UserSet, static_cast<RecordSetting>(bit)) = change;
}

unsigned SettingsDiffering(const CVectorShov& a, const CVectorShov& b) {
  unsigned differ = 0;
  if (!SameFilm(a, b)) differ |= kSetFilm;
  if (a.KoefX != b.KoefX) differ |= kSetKoefX;
  if (a.KoefY != b.KoefY) differ |= kSetKoefY;
  if (a.TypeRaskroy != b.TypeRaskroy) differ |= kSetPlacement;
  if (a.LineRaskroy != b.LineRaskroy || a.RememberedWall != b.RememberedWall) differ |= kSetSide;
  if (a.OtstupP1 != b.OtstupP1) differ |= kSetOffsetP1;
  if (a.OtstupP2 != b.OtstupP2) differ |= kSetOffsetP2;
  if (a.OtstupLine != b.OtstupLine || a.OtstupLineUp != b.OtstupLineUp) differ |= kSetSeamShift;
  return differ;
}

int SetAt(const CVectorShov& record, RecordSetting setting) {
  const int* stamp = Stamp(record.UserSet, setting);
  return stamp ? *stamp : 0;
}

void CopySetting(RecordSetting setting, const CVectorShov& from, CVectorShov& to) {
  switch (setting) {
    case kSetFilm:
      *to.MultiFactura = *from.MultiFactura;
      to.Width = from.Width;
      break;
    case kSetKoefX: to.KoefX = from.KoefX; break;
    case kSetKoefY: to.KoefY = from.KoefY; break;
    case kSetPlacement: to.TypeRaskroy = from.TypeRaskroy; break;
    case kSetOffsetP1: to.OtstupP1 = from.OtstupP1; break;
    case kSetOffsetP2: to.OtstupP2 = from.OtstupP2; break;
    case kSetSeamShift:
      to.OtstupLine = from.OtstupLine;
      to.OtstupLineUp = from.OtstupLineUp;
      break;
    // kSetSide and any unknown value copy nothing, not even the stamp.
    default: return;
  }
  *Stamp(to.UserSet, setting) = *Stamp(from.UserSet, setting);
}

}  // namespace quodrel
