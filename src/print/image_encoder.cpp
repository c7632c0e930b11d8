/*
 * Looks up a MIME type among the formats QImageWriter can write and returns its position in that
 * list.
 */
#include "print/image_encoder.h"

#include <QImageWriter>

namespace quodrel {

int FindImageEncoder(const QString& mimeType) {
  const QList<QByteArray> types = QImageWriter::supportedMimeTypes();
  for (qsizetype i = 0; i < types.size(); ++i)
    if (QString::fromLatin1(types[i]) == mimeType) return static_cast<int>(i);
  return -1;
}

}  // namespace quodrel
