#pragma once
// What the user sets on the strip-laying record of a piece of a user film sheet
// (the film, a coefficient, the placement type, the side, an offset), and when: each
// such write is a change of the sheets the user made, and the record remembers at
// which change each of its settings was set (CVectorShov::UserSet), so that sheets
// given back as they lay before (kept_sheets.h) take what the user set since.

namespace quodrel {

class CUserPolotnoArray;
class CVectorShov;

// The settings of a record, each remembered apart.
enum RecordSetting : unsigned {
  kSetFilm = 1u << 0,  // texture, colour and the roll's width
  kSetKoefX = 1u << 1,
  kSetKoefY = 1u << 2,
  kSetPlacement = 1u << 3,
  kSetSide = 1u << 4,  // the reference side, with the sides it remembers
  kSetOffsetP1 = 1u << 5,
  kSetOffsetP2 = 1u << 6,
  kSetSeamShift = 1u << 7,
  kSetAll = (1u << 8) - 1,
};

// One change of the user's to the records of the sheets: counted, and its count
// given for the records it sets (MarkSettingsSet).
int CountRecordChange(CUserPolotnoArray& sheets);
// One change of the sheets themselves (a sheet added, deleted, moved, given another
// outline; the sheets cleared): counted, and its count marks the sheets as they
// lie from now on (CUserPolotnoArray::SheetRevision).
void CountSheetChange(CUserPolotnoArray& sheets);

// The record's settings named were set by the user at the change counted.
void MarkSettingsSet(CVectorShov& record, unsigned settings, int change);
// The settings the two records hold otherwise.
unsigned SettingsDiffering(const CVectorShov& a, const CVectorShov& b);
// When the user last set the setting on the record (0: not in this session).
int SetAt(const CVectorShov& record, RecordSetting setting);
// The setting as the other record holds it, and when it was set (not the side: it
// names vertices of its own piece).
void CopySetting(RecordSetting setting, const CVectorShov& from, CVectorShov& to);

}  // namespace quodrel
