#pragma once
// The commands of the area-calculation page: the cutting layout made again, and a
// change of the layout choices, which marks the document modified and makes the
// layout again for the page shown.

#include <functional>

#include "cutting/calc_raskroy.h"
#include "model/document_editor.h"

namespace quodrel {

struct LayoutChoices;

// The layout for the page shown (3 area calculation, 4 art, 5 print).
struct LayoutOutcome {
  CalcRaskroyOutcome Layout;
  CommandResult Command;
};
LayoutOutcome MakeLayout(DocumentEditor& editor, int activePage);

// change alters the layout choices; then the layout is made again and the document
// marked modified.
CommandResult ChangeLayoutChoices(DocumentEditor& editor, int activePage,
                                  const std::function<void(LayoutChoices&)>& change);

// What follows every change of the layout choices within a command: the change
// noted, the layout made again for the page shown, the document marked modified.
void LayoutChoicesChanged(EditScope& scope, int activePage);

}  // namespace quodrel
