// Writes the sample project files of the tests into a folder, as the fuzzer's seeds,
// with a few of them cut short where a file may end and where it may not.

#include <QDir>
#include <QFile>
#include <cstdio>

#include "cut_files.h"
#include "project_samples.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s folder\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  int i = 0;
  for (const QByteArray& bytes : quodrel::test::SampleFiles()) {
    QFile file(QDir(folder).filePath(QStringLiteral("sample%1.qdr").arg(++i)));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return 1;
  }
  for (const auto& [name, bytes] : quodrel::test::SampleCutFiles()) {
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return 1;
  }
  return 0;
}
