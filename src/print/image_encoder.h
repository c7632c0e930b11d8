#pragma once
// The picture writers the program can use, looked up by MIME type.

#include <QString>

namespace quodrel {

// The index of the first picture writer whose MIME type equals mimeType exactly
// (case-sensitive), among the types the image library writes; -1 when none does.
int FindImageEncoder(const QString& mimeType);

}  // namespace quodrel
