#pragma once
// Built rooms for the drawing tests: corners placed directly, sides (and any
// diagonals) measured to their exact lengths.

#include <initializer_list>
#include <string>
#include <utility>

#include "geometry/float_point_array.h"
#include "model/ceiling_document.h"

namespace quodrel::test {

struct NamedCorner {
  const char* name;
  double x, y;
};

// Puts the corners into the document, adds the sides AB, BC, ..., the closing side
// from A and the given diagonals, each measured and computed at its exact length,
// and marks the contour built.
inline void PlaceRoom(CeilingDocument& doc, std::initializer_list<NamedCorner> corners,
                      std::initializer_list<const char*> diagonals = {}) {
  doc.Points->Clear();
  doc.Lines->Clear();
  for (const NamedCorner& c : corners) doc.Points->AddPoint(c.name, c.x, c.y);
  const int n = doc.Points->Count();
  auto add = [&](const std::string& a, const std::string& b) {
    const CFloatPoint pa(doc.Points->FindByName(a));
    const CFloatPoint pb(doc.Points->FindByName(b));
    const double length = SegmentLength(pa, pb);
    doc.Lines->AddLine(a + b, length, false);
    doc.Lines->Last()->CalcLength = length;
  };
  for (int i = 0; i + 1 < n; ++i) add((*doc.Points)[i]->Name, (*doc.Points)[i + 1]->Name);
  add((*doc.Points)[0]->Name, (*doc.Points)[n - 1]->Name);
  for (const char* d : diagonals) add(std::string(1, d[0]), std::string(d + 1));
  doc.PointCount = n;
  doc.CountPoints = n;
  doc.IsBuilt = true;
  doc.WasBuilt = true;
}

// The L-shaped room A(0,0) B(0,500) C(200,500) D(200,300) E(400,300) F(400,0).
inline void PlaceLRoom(CeilingDocument& doc) {
  PlaceRoom(doc, {{"A", 0, 0}, {"B", 0, 500}, {"C", 200, 500}, {"D", 200, 300}, {"E", 400, 300}, {"F", 400, 0}});
}

}  // namespace quodrel::test
