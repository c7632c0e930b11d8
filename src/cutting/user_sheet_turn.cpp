#include "cutting/user_sheet_turn.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "cutting/user_polotno.h"
#include "geometry/ring_place.h"
#include "geometry/shared_functions.h"

namespace quodrel {

namespace {

// A vertex this close to the outline of another piece lies on it. The sheets are
// kept at 0.0001 and the pieces are their crossings with the ceiling; a crossing
// of nearly parallel edges may slide along them, but stays on both.
constexpr double kOnOutline = 0.01;

// The distance from the point to the nearest edge of any ring of the piece (a ring
// of one point is that point).
double DistanceToOutline(const CFloatPoint& p, const CFloatPointArray& piece) {
  double least = std::numeric_limits<double>::infinity();
  const int n = piece.GetCount();
  int start = 0;
  while (start < n) {
    int end = start + 1;
    while (end < n && !piece[end]->Flag) ++end;
    for (int i = start; i < end; ++i) {
      const int next = i + 1 < end ? i + 1 : start;
      least = std::fmin(least, DistanceToSegment(p.X, p.Y, piece[i]->X, piece[i]->Y, piece[next]->X, piece[next]->Y));
    }
    start = end;
  }
  return least;
}

bool EveryVertexOn(const CFloatPointArray& vertices, const CFloatPointArray& outline) {
  for (const CFloatPoint* p : vertices)
    if (!(DistanceToOutline(*p, outline) <= kOnOutline)) return false;
  return true;
}

// The two pieces have the same outline: every vertex of each lies on the other's.
bool SameOutline(const CFloatPointArray& a, const CFloatPointArray& b) {
  return !a.IsEmpty() && !b.IsEmpty() && EveryVertexOn(a, b) && EveryVertexOn(b, a);
}

// The area and the centre of the outer ring of a piece (up to its first flagged
// vertex after the first).
struct Footprint {
  double Area = 0;
  double X = 0;
  double Y = 0;
};

Footprint FootprintOf(const CFloatPointArray& piece) {
  int end = 1;
  while (end < piece.GetCount() && !piece[end]->Flag) ++end;
  Footprint f;
  double twice = 0;
  for (int i = 0; i < end; ++i) {
    const CFloatPoint& a = *piece[i];
    const CFloatPoint& b = *piece[i + 1 < end ? i + 1 : 0];
    const double cross = a.X * b.Y - b.X * a.Y;
    twice += cross;
    f.X += (a.X + b.X) * cross;
    f.Y += (a.Y + b.Y) * cross;
  }
  if (std::fabs(twice) < 1e-9) return f;
  f.Area = std::fabs(twice) / 2;
  f.X /= 3 * twice;
  f.Y /= 3 * twice;
  return f;
}

// The two pieces are one piece whose outline changed a little: a cut-out made
// anew on the turned ceiling puts its corners elsewhere along its curve. Their
// areas differ by at most a tenth and their centres lie within a tenth of the
// piece's size of each other.
bool NearlySameOutline(const CFloatPointArray& a, const CFloatPointArray& b) {
  const Footprint fa = FootprintOf(a);
  const Footprint fb = FootprintOf(b);
  const double larger = std::fmax(fa.Area, fb.Area);
  if (!(larger > 0) || std::fabs(fa.Area - fb.Area) > 0.1 * larger) return false;
  return std::hypot(fa.X - fb.X, fa.Y - fb.Y) <= 0.1 * std::sqrt(larger);
}

// The first vertex of the name, in ring order, as the layout looks a side's corner
// up; -1 when there is none.
int IndexNamed(const CFloatPointArray& piece, const std::string& name) {
  for (int i = 0; i < piece.GetCount(); ++i)
    if (piece[i]->Name == name) return i;
  return -1;
}

// The name of the piece's vertex nearest to the point.
std::string NameNearest(const CFloatPointArray& piece, const CFloatPoint& point) {
  const CFloatPoint* nearest = nullptr;
  double least = std::numeric_limits<double>::infinity();
  for (const CFloatPoint* p : piece) {
    const double d = std::hypot(p->X - point.X, p->Y - point.Y);
    if (d < least) {
      least = d;
      nearest = p;
    }
  }
  return nearest ? nearest->Name : std::string();
}

// The side of the earlier piece named after the same two corners of the piece it
// turned into (`turned` is the earlier piece turned, vertex for vertex); empty when
// the earlier piece lacks a corner of the side or the two fall on one vertex.
std::string TurnedSide(const std::string& side, const CFloatPointArray& before, const CFloatPointArray& turned,
                       const CFloatPointArray& now) {
  std::string first, second;
  SplitLineName(side, first, second);
  const int i1 = IndexNamed(before, first);
  const int i2 = IndexNamed(before, second);
  if (i1 < 0 || i2 < 0 || first.empty() || second.empty()) return {};
  const std::string name1 = NameNearest(now, *turned[i1]);
  const std::string name2 = NameNearest(now, *turned[i2]);
  if (name1.empty() || name2.empty() || name1 == name2) return {};
  return name1 + name2;
}

}  // namespace

PiecesBeforeTurn::PiecesBeforeTurn(const CUserPolotno& sheet) {
  if (sheet.Pieces) pieces_ = CFloatPointArrayArray(sheet.Pieces.get());
  if (sheet.Shovs)
    for (const CVectorShov* record : *sheet.Shovs) records_.push_back(*record);
}

void PiecesBeforeTurn::PutRecordsInPieceOrder(CUserPolotno& sheet, double turn) const {
  if (!sheet.Pieces || !sheet.Shovs) return;
  CFloatPointArrayArray turned(&pieces_);
  turned.Rotate(turn, false);
  const int count = sheet.Pieces->GetCount();
  std::vector<bool> taken(static_cast<size_t>(turned.GetCount()), false);
  // The earlier piece each piece turned from: the same outline first, then, for the
  // pieces left, one whose outline changed only a little.
  std::vector<int> from(static_cast<size_t>(count), -1);
  for (const bool exactly : {true, false})
    for (int j = 0; j < count; ++j) {
      if (from[static_cast<size_t>(j)] >= 0) continue;
      const CFloatPointArray& piece = *(*sheet.Pieces)[j];
      for (int k = 0; k < turned.GetCount(); ++k) {
        if (taken[static_cast<size_t>(k)]) continue;
        if (!(exactly ? SameOutline(*turned[k], piece) : NearlySameOutline(*turned[k], piece))) continue;
        taken[static_cast<size_t>(k)] = true;
        from[static_cast<size_t>(j)] = k;
        break;
      }
    }
  std::vector<std::unique_ptr<CVectorShov>> records;
  for (int j = 0; j < count; ++j) {
    const CFloatPointArray* piece = (*sheet.Pieces)[j];
    auto record = std::make_unique<CVectorShov>(*sheet.Shovs->Template);
    record->LineRaskroy.clear();
    const int k = from[static_cast<size_t>(j)];
    if (k >= 0 && static_cast<size_t>(k) < records_.size()) {
      *record = records_[static_cast<size_t>(k)];
      record->LineRaskroy = TurnedSide(record->LineRaskroy, *pieces_[k], *turned[k], *piece);
    }
    if (record->LineRaskroy.empty() && piece->GetCount() >= 2)
      record->LineRaskroy = (*piece)[0]->Name + (*piece)[1]->Name;
    records.push_back(std::move(record));
  }
  sheet.Shovs->FreeItems();
  for (std::unique_ptr<CVectorShov>& record : records) sheet.Shovs->Add(std::move(record));
}

}  // namespace quodrel
