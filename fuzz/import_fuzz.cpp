// libFuzzer target: one importer of another program's file on arbitrary bytes
// (QUODREL_IMPORTER names it). Every input must end as a document or as a failure,
// and a document must save.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "files/import_mobile.h"
#include "files/import_newmat.h"
#include "files/import_sbp.h"
#include "files/import_sd2.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const quodrel::ProjectFileSettings settings;
  const quodrel::ProjectReadResult result = quodrel::QUODREL_IMPORTER(bytes, settings);
  if (result.Ok() == !result.Failure.isEmpty()) std::abort();
  if (result.Ok()) (void)quodrel::WriteProjectFile(*result.Document);
  return 0;
}
