#include "model/document_commands.h"

namespace quodrel {

void StartNewDocument(DocumentEditor& editor, const QString& newDocumentName,
                      const std::function<void(EditScope&)>& after) {
  editor.Run([&](EditScope& s) {
    editor.ResetDocument(newDocumentName);
    after(s);
  });
}

void RebuildResultContour(DocumentEditor& editor) {
  editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); });
}

void RefreshAccuracy(DocumentEditor& editor) {
  editor.Run([](EditScope& s) { s.Touch(DocumentChange::Measurements); });
}

}  // namespace quodrel
