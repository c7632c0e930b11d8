// libFuzzer target: the catalogue exchange file. A file the parser takes replaces
// the catalogue of a database of this process's own, which must keep every name
// exactly as the file holds it; the catalogue is then written out as an exchange
// file again, which the export must not refuse and which must parse to the same
// textures.

#include "fuzz_support.h"
#include "settings/factura_database.h"
#include "settings/factura_exchange.h"

namespace {

using namespace quodrel;

bool Same(const std::vector<ExchangeTexture>& a, const std::vector<ExchangeTexture>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].Name != b[i].Name || a[i].Colors.size() != b[i].Colors.size()) return false;
    for (size_t j = 0; j < a[i].Colors.size(); ++j)
      if (a[i].Colors[j].Name != b[i].Colors[j].Name || a[i].Colors[j].Art != b[i].Colors[j].Art) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TDMFactura db(fuzz::ScratchDir(), QStringLiteral(QUODREL_SOURCE_DIR "/data/catalogue"));
  QString error;
  const std::optional<std::vector<ExchangeTexture>> textures = ParseExchangeFile(fuzz::Bytes(data, size), &error);
  if (!textures) {
    if (error.isEmpty()) std::abort();  // a refusal names its reason
    return 0;
  }
  try {
    ReplaceCatalogue(db, *textures);
  } catch (const EFacturaDatabase&) {
    return 0;
  }
  const std::vector<ExchangeTexture> stored = ReadVisibleCatalogue(db);
  if (!Same(*textures, stored) || FindUnwritableEntry(stored)) std::abort();
  const std::optional<std::vector<ExchangeTexture>> again = ParseExchangeFile(ExchangeFileBytes(stored), &error);
  if (!again || !Same(stored, *again)) std::abort();
  return 0;
}
