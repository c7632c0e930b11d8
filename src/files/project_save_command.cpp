/*
 * Saves the design as one editor command; only a written file marks the name as changed, so a
 * failed save reports no change.
 */
#include "files/project_save_command.h"

#include "files/project_file.h"
#include "model/document_editor.h"

namespace quodrel {

bool SaveDesignToFile(DocumentEditor& editor, const QString& path, SaveFailure* failure, const ArtProgress& progress) {
  bool written = false;
  editor.Run([&](EditScope& s) {
    written = SaveProjectFile(s.Doc, path, failure, progress);
    if (written) s.Touch(DocumentChange::Name);
  });
  return written;
}

}  // namespace quodrel
