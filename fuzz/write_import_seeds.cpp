// Writes the sample files of the import tests into folder/newmat, folder/sbp,
// folder/sd2 and folder/mobile, as the import fuzzers' seeds.

#include <QDir>
#include <QFile>
#include <cstdio>

#include "import_samples.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s folder\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const char* const kinds[] = {"newmat", "sbp", "sd2", "mobile"};
  const std::vector<QByteArray> samples = quodrel::test::ImportSamples();
  for (size_t i = 0; i < samples.size(); ++i) {
    const QString sub = QString::fromLatin1(kinds[i]);
    folder.mkpath(sub);
    QFile file(folder.filePath(sub + QStringLiteral("/sample")));
    if (!file.open(QIODevice::WriteOnly) || file.write(samples[i]) != samples[i].size()) return 1;
  }
  return 0;
}
