#pragma once
// Small contours for the shape tests, and a text form of a contour that shows its
// corners in order, with their names and coordinates, so a failed comparison
// shows where the contours differ.

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "shapes/figure.h"

namespace quodrel::test {

using Corners = std::initializer_list<std::pair<double, double>>;

// A shape of the kind and placement at the corner, with its parameters and count
// of points; the caller's list takes it over.
inline CFigure* Shape(const char* name, int type, int placement, std::array<double, 6> params, int points = 0) {
  auto* shape = new CFigure(name, type, placement, 0);
  shape->Params = params;
  shape->CountPoint = points;
  return shape;
}

// A contour with the corners A, B, C, ... at the points.
inline CPointArray Contour(Corners corners) {
  CPointArray contour;
  for (const auto& [x, y] : corners) contour.AddPoint(CPointArray::NameOfIndex(contour.GetCount()), x, y);
  return contour;
}

// Adds an inner contour; its corners are named after those before it.
inline void AddHole(CPointArray& contour, Corners corners) {
  auto hole = std::make_unique<CPointArray>();
  for (const auto& [x, y] : corners) hole->AddPoint("?", x, y);
  contour.InnerContours->Add(std::move(hole));
  contour.RenameFrom(contour.GetCount() - 1);
}

// The room the tests share: A(0,0) B(0,300) C(400,300) D(400,0), clockwise.
inline CPointArray Room() { return Contour({{0, 0}, {0, 300}, {400, 300}, {400, 0}}); }

// A(0,0) B(0,400) C(300,400) D(300,0), clockwise: its inside lies to the right
// of each side.
inline CPointArray TallRoom() { return Contour({{0, 0}, {0, 400}, {300, 400}, {300, 0}}); }
inline const std::string kTallRoom = "A(0,0) B(0,400) C(300,400) D(300,0)";

// The offset variants of the cut-outs.
inline constexpr int kOneCorner = 0;
inline constexpr int kTwoCorners = 1;
inline constexpr int kByHand = 2;

// The room with one square hole E(100,100) F(100,200) G(200,200) H(200,100).
inline CPointArray RoomWithHole() {
  CPointArray room = Room();
  AddHole(room, {{100, 100}, {100, 200}, {200, 200}, {200, 100}});
  return room;
}

// "A(0,0) B(0,300) | E(100,100) ...": the outline, then each inner contour after
// " | "; coordinates at 0.0001.
inline std::string Dump(const CPointArray& contour) {
  const auto ring = [](const CPointArray& points) {
    std::string text;
    for (const CPoint* p : points) {
      if (!text.empty()) text += ' ';
      text += p->Name + '(' + FloatToStr8(RoundTo(p->X, -4)) + ',' + FloatToStr8(RoundTo(p->Y, -4)) + ')';
    }
    return text;
  };
  std::string text = ring(contour);
  for (const CPointArray* inner : *contour.InnerContours) text += " | " + ring(*inner);
  return text;
}

}  // namespace quodrel::test
