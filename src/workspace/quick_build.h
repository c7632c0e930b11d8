#pragma once
// What the quick ways of starting a ceiling have in common (the ellipse and circle
// command, the manual drawing editor): they hand a new set of measured lines to
// the document and let the building driver construct the corners from them, as
// if the user had typed every length.

#include <functional>
#include <memory>

namespace quodrel {

class CeilingDocument;
class CLineArray;

// The main window's parts these commands call out to; an empty hook is skipped.
struct QuickBuildHooks {
  std::function<void()> ShowLinesPage;    // the lines panel page of the current view (table or tree)
  std::function<void()> RefillLines;      // the lines grid and the lines tree filled again
  std::function<void()> BuildContour;     // the building driver
  std::function<void()> UpdateStatusBar;  // the status bar refreshed
  std::function<void()> ShapesCleared;    // the shapes list emptied (the shapes are gone)
};

// Calls the hook when it is set.
inline void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

// The document takes the lines for a ceiling of count corners: Lines := lines,
// PointCount and the corner-count holder := count.
void TakeMeasuredLines(CeilingDocument& doc, std::unique_ptr<CLineArray> lines, int count);

// Replaces the corners by count unplaced corners A, B, ... (naming offset 0), so
// that the contour is constructed from the lines alone.
void UnplaceCorners(CeilingDocument& doc, int count);

// OK of the manual drawing editor: the document takes the editor's lines for its
// count corners, the lines panel and the status bar are refreshed, the driver
// constructs the contour from the lines, the document is marked modified and the
// undo and redo stacks are emptied (their records name lines that are gone).
void AdoptManualDrawing(CeilingDocument& doc, std::unique_ptr<CLineArray> lines, int count,
                        const QuickBuildHooks& hooks);

}  // namespace quodrel
