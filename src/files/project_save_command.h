#pragma once
// Saving the design as a project file, as one command of the document's editor.

#include <QString>

#include "platform/safe_save.h"

namespace quodrel {

class DocumentEditor;
struct ArtProgress;

// Writes the document to path (the art images' progress shown on progress). On
// success the document takes the file's name and is no longer modified, and the
// change notice names it; on failure nothing changes and *failure tells why.
bool SaveDesignToFile(DocumentEditor& editor, const QString& path, SaveFailure* failure, const ArtProgress& progress);

}  // namespace quodrel
