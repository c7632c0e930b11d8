#include "measure/contour_turn.h"

#include <cmath>

#include "geometry/lamp.h"
#include "geometry/point_array.h"
#include "measure/measure_texts.h"
#include "measure/measurements.h"
#include "settings/language_tables.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

constexpr int kMessageShapesDropped = 114;  // "Дополнительные формы будут сброшены! ..."
constexpr double kTurnAngle = 90;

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
  m.Points->Rotate(kTurnAngle, false);
  if (lamps) lamps->Rotate(kTurnAngle, false);
  m.UpVector.Rotate(kTurnAngle, false);
}

int QuarterTurnsOf(const CFloatPoint& up) {
  // A turn takes (0, 50) to (50, 0): the bearing of the up direction, clockwise.
  const long turns = std::lround(std::atan2(up.X, up.Y) / (M_PI / 2));
  return static_cast<int>(((turns % 4) + 4) % 4);
}

CFloatPoint TurnedPosition(const CFloatPoint& position, int from, int to) {
  CFloatPoint turned = position;
  for (int k = (((to - from) % 4) + 4) % 4; k > 0; --k) turned.Rotate(kTurnAngle, false);
  return turned;
}

void TurnHandPlacedCutouts(CFigureArray& shapes) {
  for (CFigure* shape : shapes)
    if (shape->Type == tfManualCut && shape->Points) shape->Points->Rotate(kTurnAngle, false);
}

}  // namespace quodrel
