/*
 * Reads and writes print templates in their line-based UTF-16LE format, and loads the set of seven
 * from the user's or the shipped folder. Loading parses the whole file through FromBytes, which
 * resets the template first. Saving serialises with ToBytes and hands the bytes to an atomic file
 * write.
 */
#include "print/print_template.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "platform/byte_stream.h"
#include "platform/folders.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace quodrel {

CTempletPrint::CTempletPrint(const QString& folder, const QString& fileName) : FileName(JoinPath(folder, fileName)) {
  Load();
}

void CTempletPrint::Load() {
  ByteReader reader;
  // A failed read empties both the lines and the title, so the template never keeps stale
  // contents.
  if (!reader.LoadFile(FileName)) {
    clear();
    Title.clear();
    return;
  }
  FromBytes(reader.Data());
}

bool CTempletPrint::Save(QString* error) const {
  QString reason;
  if (SaveFileAtomically(FileName, ToBytes(), &reason)) return true;
  if (error) *error = FileName + QStringLiteral(": ") + reason;
  return false;
}

QByteArray CTempletPrint::ToBytes() const {
  ByteWriter writer;
  writer.WriteUtf16Line(Title);
  writer.WriteUtf16Line(QString::number(size()));
  for (const QString& line : *this) writer.WriteUtf16Line(line);
  return writer.Data();
}

void CTempletPrint::FromBytes(const QByteArray& bytes) {
  clear();
  Title.clear();
  QStringList lines = FromUtf16Le(bytes).split(QLatin1Char('\n'));
  if (lines.last().isEmpty()) lines.removeLast();  // the text after the last line feed
  for (QString& line : lines)
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  if (lines.isEmpty()) return;
  Title = lines[0];
  long long count = 0;
  // A missing, non-numeric or non-positive count leaves only the title.
  if (lines.size() < 2 || !TextToInt(lines[1], &count) || count <= 0) return;
  const qsizetype available = lines.size() - 2;
  // Only as many lines as the file holds are taken, so a count of 5 with 3 lines after it gives 3.
  const qsizetype taken = static_cast<qsizetype>(std::min<long long>(count, available));
  reserve(taken);
  for (qsizetype i = 0; i < taken; ++i) append(lines[2 + i]);
}

void LoadPrintTemplates(const QString& userDir, const QString& exeDir, PrintTemplates& templates) {
  const QString folder = JoinPath(userDir, QString::fromLatin1(kTemplateFolderName));
  const QString shipped = JoinPath(exeDir, QString::fromLatin1(kTemplateFolderName));
  QDir().mkpath(folder);
  const std::array<CTempletPrint*, 7> all = templates.All();
  for (size_t i = 0; i < all.size(); ++i) {
    const QString name = QString::fromLatin1(kTemplateFileNames[i]);
    // FileName is set twice: first to the file actually read, then to the user's path that Save
    // will use.
    all[i]->FileName = JoinPath(QFileInfo::exists(JoinPath(folder, name)) ? folder : shipped, name);
    all[i]->Load();
    all[i]->FileName = JoinPath(folder, name);
  }
}

}  // namespace quodrel
