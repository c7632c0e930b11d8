#pragma once
// The lamps on a drawing view: each a red circle of radius 4.25 cm with an inner
// circle of 1.25 cm (so they grow with the zoom), its number beside it while the
// corner names are on; the selected lamp once more in green on top.

class QPainter;

namespace quodrel {

class ChartAxes;
class CLamp;
class CLampArrayArray;

inline constexpr unsigned kColourLamp = 0x0000FF;          // red
inline constexpr unsigned kColourSelectedLamp = 0x008000;  // green

// Nothing when the list is missing. selected: the lamp to show as selected, or none.
void DrawLamps(QPainter& painter, const ChartAxes& axes, const CLampArrayArray* groups, bool numbers,
               const CLamp* selected = nullptr);

}  // namespace quodrel
