// libFuzzer target: both project-file readers on arbitrary bytes, and the writer on
// whatever they accept. Every input must end as a document or as a failure. The
// picture readers are held to 32 MB per input, as in the other targets: a logo's
// cost is the picture decoders' own matter.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QImageReader>

#include "files/project_file.h"
#include "project_samples.h"

namespace {

const quodrel::ProjectCatalogue& Catalogue() {
  static const quodrel::test::SampleCatalogue catalogue;
  return catalogue.View;
}

void Check(const quodrel::ProjectReadResult& result) {
  if (result.Ok() == !result.Failure.isEmpty()) std::abort();
  if (result.Ok()) (void)quodrel::WriteProjectFile(*result.Document);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QImageReader::setAllocationLimit(32);
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const quodrel::ProjectFileSettings settings;
  Check(quodrel::ReadProjectBytes(bytes, Catalogue(), settings));
  Check(quodrel::ReadProjectFile(bytes, Catalogue(), settings));
  Check(quodrel::ReadProjectFileOld(bytes, Catalogue(), settings));
  return 0;
}
