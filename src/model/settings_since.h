#pragma once
// What the user set on the records of the sheets (the film, a coefficient, the
// placement type, a side, an offset: record_settings.h) after sheets were kept,
// taken over by those sheets when they are given back (kept_sheets.h): an edit
// taken back gives back the sheets as they lay, never a value the user set since.

#include <functional>
#include <optional>
#include <vector>

namespace quodrel {

class CUserPolotnoArray;

// Sheets the user set things on: the place in them of each sheet of those that take
// the settings over, and the quarter turn about the origin that lays them as those
// lie.
struct SettingsSource {
  const CUserPolotnoArray* Sheets = nullptr;
  std::function<int(int)> Place;
  double Turn = 0;
};

// The quarter turn (degrees) about the origin that lays the sheets the user drew in
// `from` (sheet place(i) for sheet i of `to`) on those in `to`, every corner within
// 0.01 cm; none when none does, or when they have no such sheet in common (a
// remainder is made anew around the ceiling).
std::optional<double> TurnOnto(const CUserPolotnoArray& from, const std::function<int(int)>& place,
                               const CUserPolotnoArray& to);

// The sheets `back` take what the user set on the records of the sources after the
// count `since` (CUserPolotnoArray::Revision): a sheet's film set on the whole sheet
// goes to each of its records; a setting of a piece's record goes to the piece of
// `back` that most of it lies on and to each piece of `back` that lies most on it
// (a piece an edit cut in two, or joined with another), the latest setting of
// those; a side chosen goes to the vertices where its ends lie, else to the
// piece's stretch of the wall or sheet edge it lay on (of two sources alike, the
// first's that can be placed so).
void TakeSettingsSetSince(CUserPolotnoArray& back, const std::vector<SettingsSource>& sources, int since);

}  // namespace quodrel
