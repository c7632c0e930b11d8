#pragma once
// The records of the art block: the placed art images, each with its placement and
// its picture as JPEG bytes inside the text, and the rulers of the art page.

#include <QString>

#include "files/project_lines.h"

namespace quodrel {

class CImageArray;
class CRullerArray;
class ProgressSink;

// The progress display of the picture bytes, advanced every 3072 bytes.
struct ArtProgress {
  ProgressSink* Sink = nullptr;  // none: nothing is shown
  QString Caption;
  QString Comment;
};

// A picture left out while reading: the image's file name.
using SkippedPicture = QString;

// The count line and one record per image: 25 value lines, the byte count, the
// bytes, one byte 0x0A when the count is odd, a line feed.
void WriteImageRecords(const CImageArray& images, LineSink& out, const ArtProgress& progress);
// Reads the count and the records (the 8-bit form has no pad byte and makes no
// previews) and appends the images. A byte count beyond the rest of the file is
// damage, and so is a picture beyond the art images' budget; an image whose
// picture does not decode is left out and its name added to skipped.
void ReadImageRecords(CImageArray& images, LineSource& in, const ArtProgress& progress, QList<SkippedPicture>& skipped);

// The count line and six lines per ruler: the ends as drawn and the up vector of
// the layout it was drawn under.
void WriteRulerRecords(const CRullerArray& rulers, LineSink& out);
// Empties the list, then reads the count and the records.
void ReadRulerRecords(CRullerArray& rulers, LineSource& in);

}  // namespace quodrel
