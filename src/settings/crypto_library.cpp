/*
 * Opens the shared libcrypto that the OpenSSL headers name and binds each function pointer of
 * CryptoLibrary by its symbol name; Crypto() does this once and hands every caller the same
 * result.
 */
#include "settings/crypto_library.h"

#include <dlfcn.h>
#include <openssl/opensslv.h>
#include <optional>
#include <type_traits>

namespace quodrel {

namespace {

// The library the headers belong to.
constexpr char kLibraryName[] = "libcrypto.so." OPENSSL_MSTR(OPENSSL_SHLIB_VERSION);

std::optional<CryptoLibrary> Load() {
  void* library = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  // Kept loaded for the rest of the program, as a linked library would be.
  CryptoLibrary c;
  bool found = true;
  // Every bind runs even after a miss, and found stays false once any symbol is absent, so a
  // partly filled table is never returned.
  const auto bind = [&](const char* name, auto& function) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(library, name));
    found = found && function;
  };
  bind("EVP_CIPHER_CTX_new", c.CipherCtxNew);
  bind("EVP_CIPHER_CTX_free", c.CipherCtxFree);
  bind("EVP_CIPHER_CTX_set_padding", c.CipherCtxSetPadding);
  bind("EVP_CipherInit_ex", c.CipherInit);
  bind("EVP_CipherUpdate", c.CipherUpdate);
  bind("EVP_EncryptUpdate", c.EncryptUpdate);
  bind("EVP_Digest", c.Digest);
  bind("EVP_sha1", c.Sha1);
  bind("EVP_aes_192_ecb", c.Aes192Ecb);
  bind("EVP_aes_192_cbc", c.Aes192Cbc);
  if (!found) return std::nullopt;
  return c;
}

}  // namespace

const CryptoLibrary* Crypto() {
  // A function-local static is initialised once even when threads call at the same time; a failed
  // load is not retried.
  static const std::optional<CryptoLibrary> library = Load();
  return library ? &*library : nullptr;
}

}  // namespace quodrel
