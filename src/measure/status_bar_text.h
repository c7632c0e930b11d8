#pragma once
// The texts of the status bar: panel 0 carries the building messages, panels 1 to
// 3 the perimeters of the ceiling, its curves and its cut-outs.

#include <QString>
#include <array>

#include "settings/language_tables.h"

namespace quodrel {

inline constexpr int kStatusPanelCount = 5;  // panel 4 holds the drawing tools

struct StatusBarTexts {
  QString Panel0;
  QString Panel1;  // perimeter
  QString Panel2;  // perimeter of the curves
  QString Panel3;  // perimeter of the cut-outs
};

// Panel 0 is free when empty or when it shows the area line (first letter "О").
bool IsMessagePanelFree(const QString& panel0);

// The perimeters the status bar shows (cm).
struct StatusPerimeters {
  double Perimeter = 0;
  double CurvePerimeter = 0;
  double ExtraCurvePerimeter = 0;
  double CutoutPerimeter = 0;
};

// Panel 0 as the refresh leaves it: emptied when free, kept otherwise.
QString RefreshedMessagePanel(const QString& panel0);

// The texts of panels 1 to 3: the perimeter, the curves (with arcPerimUses only the
// measured curves, else the quick build's curve as well) and the cut-outs, in metres
// rounded to 0.01.
StatusBarTexts StatusBarTextsOf(const StatusPerimeters& p, const std::array<QString, kLangTextCount>& langTexts,
                                const QString& panel0, bool arcPerimUses);

}  // namespace quodrel
