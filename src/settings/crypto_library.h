#pragma once
// libcrypto, loaded when a cipher or a digest is first needed rather than with the
// program: the loader's work on it (thousands of symbols bound at once, its data
// relocated page by page) is a good part of a start that never reads encrypted
// settings.

#include <openssl/evp.h>

namespace quodrel {

struct CryptoLibrary {
  decltype(&EVP_CIPHER_CTX_new) CipherCtxNew = nullptr;
  decltype(&EVP_CIPHER_CTX_free) CipherCtxFree = nullptr;
  decltype(&EVP_CIPHER_CTX_set_padding) CipherCtxSetPadding = nullptr;
  decltype(&EVP_CipherInit_ex) CipherInit = nullptr;
  decltype(&EVP_CipherUpdate) CipherUpdate = nullptr;
  decltype(&EVP_EncryptUpdate) EncryptUpdate = nullptr;
  decltype(&EVP_Digest) Digest = nullptr;
  decltype(&EVP_sha1) Sha1 = nullptr;
  decltype(&EVP_aes_192_ecb) Aes192Ecb = nullptr;
  decltype(&EVP_aes_192_cbc) Aes192Cbc = nullptr;
};

// The library's functions, loaded on the first call (from any thread); null when it
// cannot be loaded or lacks one of them, and the ciphers then fail as on bad input.
const CryptoLibrary* Crypto();

}  // namespace quodrel
