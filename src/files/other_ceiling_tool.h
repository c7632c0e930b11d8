#pragma once
// The two shape tools that take their geometry from another project file ("Минус
// потолок" and "Из файла..."): the file is asked for and read, and its ceiling
// becomes the preview of the shape being placed. The document keeps the ceiling
// as read (FigureWorkContour) and the copy placed against this ceiling's contour
// with its shapes (FigurePoints); nothing else of the other file is taken.

#include <QString>
#include <vector>

#include "platform/prompter.h"
#include "shapes/shape_panel.h"

namespace quodrel {

class DocumentEditor;

struct OtherCeilingOutcome {
  bool Taken = false;                   // the preview holds the other ceiling
  std::vector<PromptMessage> Messages;  // why not (none when the dialog was cancelled)
};

// The tool is ShapeTool::RazPotolok or ShapeTool::PolygonFile; the panel gives the
// corner names and offsets the preview is placed by; filter is the open dialog's.
OtherCeilingOutcome TakeOtherCeiling(DocumentEditor& editor, Prompter& prompter, const ShapePanelValues& panel,
                                     const QString& filter);

}  // namespace quodrel
