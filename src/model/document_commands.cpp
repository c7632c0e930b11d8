/*
 * Whole-document commands, each wrapped in the editor's Run so that regeneration and the change
 * notice happen once per command.
 */
#include "model/document_commands.h"

namespace quodrel {

void StartNewDocument(DocumentEditor& editor, const QString& newDocumentName,
                      const std::function<void(EditScope&)>& after) {
  editor.Run([&](EditScope& s) {
    // ResetDocument runs its own command, which nests into this one, so the reset and after(s) end
    // in a single notice.
    editor.ResetDocument(newDocumentName);
    after(s);
  });
}

void RenameUntitledDocument(DocumentEditor& editor, const QString& oldDefault, const QString& newDefault) {
  const CeilingDocument& doc = editor.Document();
  const QString mark = doc.Modified ? QStringLiteral("* ") : QString();
  // A document with a file, an empty old default, an unchanged default, or a name other than the
  // old default with the same "* " prefix is left alone.
  if (doc.HasFileName || oldDefault.isEmpty() || oldDefault == newDefault || doc.DocumentName != mark + oldDefault)
    return;
  editor.Run([&](EditScope& s) {
    s.Doc.DocumentName = mark + newDefault;
    s.Touch(DocumentChange::Name);
  });
}

void RebuildResultContour(DocumentEditor& editor) {
  editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); });
}

void RefreshAccuracy(DocumentEditor& editor) {
  editor.Run([](EditScope& s) { s.Touch(DocumentChange::Measurements); });
}

}  // namespace quodrel
