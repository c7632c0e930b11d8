#pragma once
// The commands on the document as a whole that the window runs: a new document,
// the contour with the shapes made again, and the accuracy measured again.

#include <QString>
#include <functional>

#include "model/document_editor.h"

namespace quodrel {

// A new document named newDocumentName (DocumentEditor::ResetDocument); then, in
// the same command, after(scope) shows what the window keeps of it.
void StartNewDocument(DocumentEditor& editor, const QString& newDocumentName,
                      const std::function<void(EditScope&)>& after);
// A design that has no file yet and still carries the default name oldDefault takes
// newDefault instead (the language changed); its modified mark stays.
void RenameUntitledDocument(DocumentEditor& editor, const QString& oldDefault, const QString& newDefault);
// The contour with the shapes is made again (a design opened at start-up, once the
// window is shown).
void RebuildResultContour(DocumentEditor& editor);
// The measurements count as changed, so the accuracy is measured again by the rule
// now in force and its label follows.
void RefreshAccuracy(DocumentEditor& editor);

}  // namespace quodrel
