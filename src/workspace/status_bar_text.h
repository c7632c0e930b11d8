#pragma once
// The texts of the status bar: panel 0 carries the building messages, panels 1 to
// 3 the perimeters of the ceiling, its curves and its cut-outs.

#include <QString>
#include <array>

#include "settings/language_tables.h"

namespace quodrel {

class CeilingDocument;
struct MeasureContext;

inline constexpr int kStatusPanelCount = 5;  // panel 4 holds the drawing tools

struct StatusBarTexts {
  QString Panel0;
  QString Panel1;  // perimeter
  QString Panel2;  // perimeter of the curves
  QString Panel3;  // perimeter of the cut-outs
};

// Panel 0 is free when empty or when it shows the area line (first letter "О").
bool IsMessagePanelFree(const QString& panel0);

// Recomputes doc.Perimeter and doc.CutoutPerimeter and gives the panel texts.
// Panel 0 is emptied when free and kept otherwise. The perimeter is that of the
// result contour once the contour is built; of the corners when the contour is
// built, has no result yet and panel 0 is free; 0 in every other case, so a
// contour whose corners are not all placed never shows a perimeter.
StatusBarTexts UpdateStatusBarTexts(CeilingDocument& doc, const std::array<QString, kLangTextCount>& langTexts,
                                    const QString& panel0, bool arcPerimUses);

// The status-bar refresh (UpdateStatusBar) on the page's texts.
void UpdateStatusBar(MeasureContext& ctx);
// Panels 1 to 3 as the refresh shows them for perimeters of 0; panel 0 is left.
void ShowZeroPerimeters(MeasureContext& ctx);

}  // namespace quodrel
