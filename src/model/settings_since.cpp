#include "model/settings_since.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "cutting/piece_overlap.h"
#include "cutting/piece_walls.h"
#include "cutting/user_polotno.h"
#include "geometry/shared_functions.h"
#include "model/record_settings.h"

namespace quodrel {

namespace {

// A vertex of a piece this close to the end of a side is that end (the pieces are
// crossings of sheets kept at 0.0001 with the ceiling).
constexpr double kSamePlace = 0.01;

// The settings taken over as they are; the side names vertices of its own piece.
constexpr RecordSetting kPlainSettings[] = {kSetFilm,     kSetKoefX,    kSetKoefY,    kSetPlacement,
                                            kSetOffsetP1, kSetOffsetP2, kSetSeamShift};

bool SetSince(const CVectorShov& record, int since) {
  for (const RecordSetting setting : kPlainSettings)
    if (SetAt(record, setting) > since) return true;
  return SetAt(record, kSetSide) > since;
}

// The user set something on the sheet's records since: on its template (the whole
// sheet's film) or on a piece's record.
bool SetSince(const CUserPolotno& sheet, int since) {
  if (!sheet.Shovs) return false;
  if (SetSince(*sheet.Shovs->Template, since)) return true;
  for (const CVectorShov* record : *sheet.Shovs)
    if (SetSince(*record, since)) return true;
  return false;
}

// For each piece given back, the pieces of the sheet now whose records it takes what
// the user set from: the piece now that overlaps it most, and each piece now that
// overlaps it more than any other piece given back (a piece the edit had cut in two,
// or joined with another).
std::vector<std::vector<int>> Counterparts(const CFloatPointArrayArray& back, const CFloatPointArrayArray& now) {
  const int m = back.GetCount();
  const int n = now.GetCount();
  std::vector<std::vector<double>> shared(static_cast<size_t>(m), std::vector<double>(static_cast<size_t>(n), 0));
  std::vector<ClipPolygon> regions;
  for (int j = 0; j < n; ++j) regions.push_back(RegionOf(*now[j]));
  for (int k = 0; k < m; ++k) {
    const ClipPolygon region = RegionOf(*back[k]);
    for (int j = 0; j < n; ++j) {
      if (BoxesMeet(*back[k], *now[j]))
        shared[static_cast<size_t>(k)][static_cast<size_t>(j)] = OverlapArea(region, regions[static_cast<size_t>(j)]);
    }
  }
  std::vector<std::vector<int>> counterparts(static_cast<size_t>(m));
  const auto link = [&](int k, int j) {
    std::vector<int>& list = counterparts[static_cast<size_t>(k)];
    for (const int known : list)
      if (known == j) return;
    list.push_back(j);
  };
  const auto area = [&](int k, int j) { return shared[static_cast<size_t>(k)][static_cast<size_t>(j)]; };
  for (int k = 0; k < m; ++k) {
    int most = -1;
    for (int j = 0; j < n; ++j)
      if (area(k, j) > 0 && (most < 0 || area(k, j) > area(k, most))) most = j;
    if (most >= 0) link(k, most);
  }
  for (int j = 0; j < n; ++j) {
    int most = -1;
    for (int k = 0; k < m; ++k)
      if (area(k, j) > 0 && (most < 0 || area(k, j) > area(most, j))) most = k;
    if (most >= 0) link(most, j);
  }
  return counterparts;
}

// The vertex of the piece at the place, the nearest of those within kSamePlace.
int VertexAt(const CFloatPointArray& piece, const CFloatPoint& place) {
  int found = -1;
  double nearest = kSamePlace;
  for (int i = 0; i < piece.GetCount(); ++i) {
    const double d = std::hypot(piece[i]->X - place.X, piece[i]->Y - place.Y);
    if (d <= nearest) {
      nearest = d;
      found = i;
    }
  }
  return found;
}

// A source with the walls its pieces' sides lie on, found when first needed.
struct Source {
  const SettingsSource* Of = nullptr;
  std::optional<PieceWalls> Walls;
  const PieceWalls& WallsOf() {
    if (!Walls) Walls.emplace(Of->Sheets->WallsAsCut());
    return *Walls;
  }
};

// A piece of a source whose record the user set a side on: as it lies there, and
// turned as the sheets given back lie.
struct ChosenSide {
  const CVectorShov* Record = nullptr;
  const CFloatPointArray* Piece = nullptr;
  const CFloatPointArray* Turned = nullptr;
  const CUserPolotno* Sheet = nullptr;
  Source* From = nullptr;
};

// The side chosen (on a piece of a source) as a side of the piece given back: its
// vertices where the side's ends lie; else its stretch along the wall or sheet edge
// the side lies on. Nothing when it has neither (false).
bool PlaceChosenSide(CVectorShov& to, const CFloatPointArray& piece, const PieceWalls& walls,
                     const ChosenSide& chosen) {
  const CFloatPointArray& there = *chosen.Piece;
  std::string first, second;
  SplitLineName(chosen.Record->LineRaskroy, first, second);
  const int i1 = first.empty() ? -1 : there.IndexOfName(first);
  const int i2 = second.empty() ? -1 : there.IndexOfName(second);
  if (i1 < 0 || i2 < 0 || i1 == i2) return false;
  std::optional<std::pair<int, int>> side;
  const int a = VertexAt(piece, *(*chosen.Turned)[i1]);
  const int b = VertexAt(piece, *(*chosen.Turned)[i2]);
  if (a >= 0 && b >= 0 && a != b) side = std::make_pair(a, b);
  if (!side) {
    const PieceWalls& wallsThere = chosen.From->WallsOf();
    for (const SideLine& line : wallsThere.LinesOfSide(there, i1, i2, chosen.Sheet)) {
      const SideLine here = walls.Recalled(wallsThere.Remembered(line));
      if (here.On == SideLine::None) continue;
      if (const std::optional<PieceWalls::OnLine> on = walls.SideOn(piece, here)) {
        side = on->Side;
        break;
      }
    }
  }
  if (!side) return false;
  const std::string& from1 = piece[side->first]->Name;
  const std::string& from2 = piece[side->second]->Name;
  if (from1.empty() || from2.empty() || from1 == from2) return false;
  to.LineRaskroy = from1 + from2;
  to.RememberedWall = chosen.Record->RememberedWall;
  to.UserSet.Side = chosen.Record->UserSet.Side;
  return true;
}

// A record of the sheets given back takes each setting the user set after `since`
// on the records it stands for, the latest of them.
void TakeLatest(CVectorShov& to, const std::vector<const CVectorShov*>& from, int since) {
  for (const RecordSetting setting : kPlainSettings) {
    const CVectorShov* latest = nullptr;
    for (const CVectorShov* record : from)
      if (SetAt(*record, setting) > since && (!latest || SetAt(*record, setting) > SetAt(*latest, setting)))
        latest = record;
    if (latest && SetAt(*latest, setting) > SetAt(to, setting)) CopySetting(setting, *latest, to);
  }
}

}  // namespace

std::optional<double> TurnOnto(const CUserPolotnoArray& from, const std::function<int(int)>& place,
                               const CUserPolotnoArray& to) {
  for (const double turn : {0.0, 90.0, 180.0, 270.0}) {
    int compared = 0;
    bool alike = true;
    for (int i = 0; i < to.GetCount() && alike; ++i) {
      const CUserPolotno& sheet = *to.GetItem(i);
      const int k = place(i);
      if (k < 0 || k >= from.GetCount()) continue;
      const CUserPolotno& other = *from.GetItem(k);
      if (sheet.IsRemainder || other.IsRemainder || !sheet.Contour || !other.Contour) continue;
      CPointArray turned(other.Contour.get());
      if (turn != 0) turned.Rotate(turn, false);
      alike = turned.GetCount() == sheet.Contour->GetCount();
      for (int c = 0; c < turned.GetCount() && alike; ++c)
        alike = std::hypot(turned[c]->X - (*sheet.Contour)[c]->X, turned[c]->Y - (*sheet.Contour)[c]->Y) <= kSamePlace;
      ++compared;
    }
    if (compared == 0) return std::nullopt;
    if (alike) return turn;
  }
  return std::nullopt;
}

void TakeSettingsSetSince(CUserPolotnoArray& back, const std::vector<SettingsSource>& of, int since) {
  std::vector<Source> sources;
  for (const SettingsSource& source : of) sources.push_back({&source, std::nullopt});
  std::optional<PieceWalls> walls;
  // The sheet of a source, its pieces turned as those given back lie.
  struct Part {
    Source* From;
    const CUserPolotno* Sheet;
    CFloatPointArrayArray Turned;
    std::vector<std::vector<int>> Counterparts;
  };
  for (int i = 0; i < back.GetCount(); ++i) {
    CUserPolotno& sheet = *back.GetItem(i);
    if (!sheet.Shovs) continue;
    std::vector<Part> parts;
    std::vector<const CVectorShov*> wholes;
    for (Source& source : sources) {
      const int k = source.Of->Place(i);
      if (k < 0 || k >= source.Of->Sheets->GetCount()) continue;
      const CUserPolotno& there = *source.Of->Sheets->GetItem(k);
      if (!SetSince(there, since)) continue;
      wholes.push_back(there.Shovs->Template.get());
      if (!sheet.Pieces || !there.Pieces) continue;
      Part part{&source, &there, CFloatPointArrayArray(there.Pieces.get()), {}};
      if (source.Of->Turn != 0) part.Turned.Rotate(source.Of->Turn, false);
      part.Counterparts = Counterparts(*sheet.Pieces, part.Turned);
      parts.push_back(std::move(part));
    }
    if (wholes.empty()) continue;
    TakeLatest(*sheet.Shovs->Template, wholes, since);
    for (std::unique_ptr<CVectorShov>& spare : sheet.Shovs->Spares) TakeLatest(*spare, wholes, since);
    for (int k = 0; sheet.Pieces && k < sheet.Pieces->GetCount() && k < sheet.Shovs->GetCount(); ++k) {
      CVectorShov& record = *(*sheet.Shovs)[k];
      std::vector<const CVectorShov*> from = wholes;
      std::vector<ChosenSide> chosen;
      for (const Part& part : parts)
        for (const int j : part.Counterparts[static_cast<size_t>(k)]) {
          if (j >= part.Sheet->Shovs->GetCount()) continue;
          const CVectorShov& other = *(*part.Sheet->Shovs)[j];
          from.push_back(&other);
          if (SetAt(other, kSetSide) > std::max(since, SetAt(record, kSetSide)))
            chosen.push_back({&other, (*part.Sheet->Pieces)[j], part.Turned[j], part.Sheet, part.From});
        }
      TakeLatest(record, from, since);
      // The side chosen last, from the first source that can place it.
      std::stable_sort(chosen.begin(), chosen.end(), [](const ChosenSide& a, const ChosenSide& b) {
        return SetAt(*a.Record, kSetSide) > SetAt(*b.Record, kSetSide);
      });
      if (!chosen.empty() && !walls) walls.emplace(back.WallsAsCut());
      for (const ChosenSide& side : chosen)
        if (PlaceChosenSide(record, *(*sheet.Pieces)[k], *walls, side)) break;
    }
  }
}

}  // namespace quodrel
