/*
 * Turns the drawing a quarter turn about the origin by swapping the coordinates and negating one,
 * never through a sine or cosine, so four turns give back every value exactly. TurnBaseContour
 * turns the corners, each lamp with both its feet, and the up vector. QuarterTurnsOf reads that
 * vector back to count the turns made, and TurnedPosition replays the difference between two
 * counts.
 */
#include "measure/contour_turn.h"

#include <cmath>

#include "geometry/float_point_array.h"
#include "geometry/lamp.h"
#include "geometry/point_array.h"
#include "measure/measure_texts.h"
#include "measure/measurements.h"
#include "settings/language_tables.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

constexpr int kMessageShapesDropped = 114;  // "Дополнительные формы будут сброшены! ..."

// (x, y) to (y, -x); no zero comes out negative.
void TurnQuarter(double& x, double& y) {
  const double was = x;
  // Adding to or subtracting from +0.0 gives +0.0 for either sign of zero, so (-0.0, 5) becomes
  // (5, 0.0), not (5, -0.0).
  x = y + 0.0;
  y = 0.0 - was;
}

void TurnQuarter(CFloatPoint& point) { TurnQuarter(point.X, point.Y); }

bool HasSubtraction(const CFigureArray& shapes) {
  for (const CFigure* shape : shapes)
    if (shape->Type == kFigureSubtractCeiling) return true;
  return false;
}

}  // namespace

std::optional<PromptMessage> TurnQuestion(const CFigureArray* shapes, const LanguageTables& texts) {
  if (!shapes || !HasSubtraction(*shapes)) return std::nullopt;
  PromptMessage message;
  message.text = texts.Messages.GetText(kMessageShapesDropped);
  message.caption = texts.Captions.GetText(kCaptionWarning);
  message.icon = PromptIcon::Warning;
  message.buttons = PromptButton::Yes | PromptButton::No;
  return message;
}

void TurnBaseContour(Measurements& m, CLampArrayArray* lamps) {
  TurnQuarter(*m.Points);
  if (lamps)
    for (CLampArray* group : *lamps)
      for (CLamp* lamp : *group) {
        TurnQuarter(*lamp);
        TurnQuarter(lamp->Foot1);
        TurnQuarter(lamp->Foot2);
      }
  TurnQuarter(m.UpVector);
}

void TurnQuarter(CPointArray& corners) {
  const auto turn = [](CPointArray& ring) {
    for (CPoint* corner : ring) {
      TurnQuarter(corner->X, corner->Y);
      if (corner->HasAlt) TurnQuarter(corner->X2, corner->Y2);
    }
  };
  turn(corners);
  for (CPointArray* inner : *corners.InnerContours) turn(*inner);
}

void TurnQuarter(CFloatPointArray& points) {
  for (CFloatPoint* point : points) TurnQuarter(*point);
}

int QuarterTurnsOf(const CFloatPoint& up) {
  // A turn takes (0, 50) to (50, 0): the bearing of the up direction, clockwise.
  const long turns = std::lround(std::atan2(up.X, up.Y) / (M_PI / 2));
  // Up (0, 50) gives 0, (50, 0) gives 1, (0, -50) gives 2, and (-50, 0) gives -1, which the double
  // modulo maps to 3.
  return static_cast<int>(((turns % 4) + 4) % 4);
}

CFloatPoint TurnedPosition(const CFloatPoint& position, int from, int to) {
  CFloatPoint turned = position;
  // The step count is brought into 0..3 the same way: from 3 to 1 gives -2, so two turns.
  for (int k = (((to - from) % 4) + 4) % 4; k > 0; --k) TurnQuarter(turned);
  return turned;
}

void TurnHandPlacedCutouts(CFigureArray& shapes) {
  for (CFigure* shape : shapes)
    if (shape->Type == tfManualCut && shape->Points) TurnQuarter(*shape->Points);
}

}  // namespace quodrel
