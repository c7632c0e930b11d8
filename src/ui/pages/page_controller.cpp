/*
 * Shared base of the main window's pages: each controller belongs to its page widget, refreshes
 * itself on every change notice of the editor, and hands its command list to the ribbon.
 */
#include "ui/pages/page_controller.h"

#include "model/document_editor.h"

namespace quodrel {

// Messages are asked through the host's prompter one after another, in the vector's order.
void ShowMessages(PageHost& host, const std::vector<PromptMessage>& messages) {
  for (const PromptMessage& m : messages) host.Prompt().Ask(m);
}

PageController::PageController(PageContext& context, int index, QWidget* page)
    : QObject(page), ctx_(context), index_(index), page_(page) {
  connect(&context.Editor, &DocumentEditor::Changed, this, [this](DocumentChanges changes) { Refresh(changes); });
}

PageController::~PageController() = default;

void PageController::ConnectCommands() { ctx_.Ribbon.Connect(this, Commands()); }

PageEntryPlan PageController::EntryPlan(const CeilingDocument& doc) const { return PlanPageEntry(index_, doc, 0); }

}  // namespace quodrel
