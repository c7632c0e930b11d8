/*
 * Each command works inside one editor run. MakeLayout hands back the layout made for the shown
 * page together with the command's result, and choice changes end in LayoutChoicesChanged.
 */
#include "model/layout_commands.h"

#include "cutting/layout_choices.h"
#include "model/ceiling_document.h"
#include "model/regeneration.h"

namespace quodrel {

LayoutOutcome MakeLayout(DocumentEditor& editor, int activePage) {
  LayoutOutcome out;
  out.Command = editor.Run([&](EditScope& s) { out.Layout = RegenerateLayout(s, activePage); });
  return out;
}

CommandResult ChangeLayoutChoices(DocumentEditor& editor, int activePage,
                                  const std::function<void(LayoutChoices&)>& change) {
  return editor.Run([&](EditScope& s) {
    change(s.Doc);
    LayoutChoicesChanged(s, activePage);
  });
}

void LayoutChoicesChanged(EditScope& s, int activePage) {
  // The change is noted before the layout is rebuilt for the given page.
  s.Touch(DocumentChange::LayoutChoices);
  s.RebuildLayout(activePage);
  s.MarkModified();
}

}  // namespace quodrel
