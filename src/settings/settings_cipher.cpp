/*
 * The settings cipher runs over the loaded cryptography library. The key is SHA-1 of the pass
 * phrase, an ECB context makes the start block and the keystream for the tail, and a CBC context
 * chains the whole blocks. SettingsCipher keeps both contexts and its chaining value across Update
 * calls, and Finish must come last. Transfer and TransferFile wrap one cipher run for a buffer or
 * a file, and the hashing helpers use the same library.
 */
#include "settings/settings_cipher.h"

#include <QFile>
#include <cstring>

#include "platform/byte_stream.h"
#include "platform/text_codec.h"
#include "settings/crypto_library.h"

namespace quodrel {

namespace {

// Contexts exist only once the library has been loaded.
struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { Crypto()->CipherCtxFree(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// A context of AES-192 without padding, ready for whole blocks.
CipherCtx NewContext(const CryptoLibrary& c, const EVP_CIPHER* cipher, const RijndaelKey& key, const unsigned char* iv,
                     bool encrypt) {
  CipherCtx ctx(c.CipherCtxNew());
  if (!ctx) return nullptr;
  if (c.CipherInit(ctx.get(), cipher, nullptr, key.data(), iv, encrypt ? 1 : 0) != 1) return nullptr;
  // Padding is off because the caller hands in only whole blocks and the output must be exactly as
  // long as the input.
  c.CipherCtxSetPadding(ctx.get(), 0);
  return ctx;
}

// Encrypts one block with an electronic-codebook context.
bool EncryptBlock(EVP_CIPHER_CTX* ecb, const unsigned char* in, unsigned char* out) {
  int len = 0;
  // A short or failed write counts as failure, so callers never use a partly filled block.
  return Crypto()->EncryptUpdate(ecb, out, &len, in, 16) == 1 && len == 16;
}

}  // namespace

RijndaelKey SettingsKeyFromPassPhrase(const QString& passPhrase) {
  const QByteArray units = ToUtf16Le(passPhrase);
  RijndaelKey key{};
  unsigned int len = 0;
  if (const CryptoLibrary* c = Crypto())
    c->Digest(units.constData(), static_cast<size_t>(units.size()), key.data(), &len, c->Sha1(), nullptr);
  return key;  // bytes 20..23 stay zero
}

RijndaelBlock SettingsStartBlock(const RijndaelKey& key) {
  RijndaelBlock zero{};
  RijndaelBlock out{};
  const CryptoLibrary* c = Crypto();
  if (!c) return out;
  CipherCtx ecb = NewContext(*c, c->Aes192Ecb(), key, nullptr, true);
  if (ecb) EncryptBlock(ecb.get(), zero.data(), out.data());
  return out;
}

struct SettingsCipher::State {
  RijndaelKey key{};
  RijndaelBlock chain{};  // the last ciphertext block, or the start block
  CipherCtx cbc;
  CipherCtx ecb;
  QByteArray pending;  // fewer than 16 bytes waiting for more input
  bool encrypt = true;
  // Set on any library failure and after Finish; every later Update or Finish then returns false.
  bool failed = false;

  // Wipes the key and the chaining value before the memory is released; the contexts are freed by
  // their deleters after this body runs.
  ~State() {
    ::explicit_bzero(key.data(), key.size());
    ::explicit_bzero(chain.data(), chain.size());
  }
};

SettingsCipher::SettingsCipher(const QString& passPhrase, Direction direction) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.encrypt = direction == Direction::Encrypt;
  const CryptoLibrary* c = Crypto();
  if (!c) {
    s.failed = true;
    return;
  }
  s.key = SettingsKeyFromPassPhrase(passPhrase);
  s.ecb = NewContext(*c, c->Aes192Ecb(), s.key, nullptr, true);
  RijndaelBlock zero{};
  // The start block is the encryption of a zero block; it becomes both the first chaining value
  // and the IV of the CBC context.
  s.failed = !s.ecb || !EncryptBlock(s.ecb.get(), zero.data(), s.chain.data());
  if (!s.failed) s.cbc = NewContext(*c, c->Aes192Cbc(), s.key, s.chain.data(), s.encrypt);
  // Also catches the case where the start block failed and cbc was never made.
  if (!s.cbc) s.failed = true;
}

SettingsCipher::~SettingsCipher() = default;

bool SettingsCipher::Update(const QByteArray& piece, QByteArray* out) {
  State& s = *state_;
  if (s.failed) return false;
  s.pending.append(piece);
  // Only whole blocks go through CBC: e.g. 37 pending bytes give whole = 32 and leave 5 in pending
  // for the next piece or for Finish.
  const qsizetype whole = s.pending.size() / 16 * 16;
  if (whole == 0) return true;
  const qsizetype start = out->size();
  out->resize(start + whole);
  auto* dst = reinterpret_cast<unsigned char*>(out->data() + start);
  const auto* src = reinterpret_cast<const unsigned char*>(s.pending.constData());
  int len = 0;
  if (Crypto()->CipherUpdate(s.cbc.get(), dst, &len, src, static_cast<int>(whole)) != 1 || len != whole) {
    s.failed = true;
    // Drops the partly written output so out holds only what was transformed before this call.
    out->resize(start);
    return false;
  }
  // The chaining value is the last ciphertext block: output when enciphering, input when deciphering.
  const unsigned char* lastCipher = (s.encrypt ? dst : src) + whole - 16;
  // Taken before pending is trimmed below, because when deciphering the block lives in pending.
  std::copy(lastCipher, lastCipher + 16, s.chain.begin());
  s.pending.remove(0, whole);
  return true;
}

bool SettingsCipher::Finish(QByteArray* out) {
  State& s = *state_;
  if (s.failed) return false;
  s.failed = true;  // spent
  // Input whose length is a multiple of 16, empty input included, has no tail.
  if (s.pending.isEmpty()) return true;
  RijndaelBlock stream{};
  // The tail is XORed with the encryption of the last ciphertext block, or of the start block when
  // the input was under 16 bytes. Because XOR undoes itself, enciphering and deciphering take the
  // same path. E.g. for 37 bytes, the 5 tail bytes meet the first 5 bytes of E(second ciphertext
  // block).
  if (!EncryptBlock(s.ecb.get(), s.chain.data(), stream.data())) return false;
  for (qsizetype i = 0; i < s.pending.size(); ++i)
    out->append(static_cast<char>(s.pending[i] ^ static_cast<char>(stream[i])));
  ::explicit_bzero(stream.data(), stream.size());
  ::explicit_bzero(s.pending.data(), static_cast<size_t>(s.pending.size()));
  s.pending.clear();
  return true;
}

namespace {

std::optional<QByteArray> Transfer(const QByteArray& in, const QString& passPhrase, SettingsCipher::Direction d) {
  SettingsCipher cipher(passPhrase, d);
  QByteArray out;
  out.reserve(in.size());
  // One Update with the whole input, then Finish, so the result is exactly as long as in.
  if (!cipher.Update(in, &out) || !cipher.Finish(&out)) return std::nullopt;
  return out;
}

bool TransferFile(const QString& source, const QString& target, const QString& passPhrase,
                  SettingsCipher::Direction d) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = in.readAll();
  // A read error is reported rather than ciphering part of the content.
  if (in.error() != QFileDevice::NoError) return false;
  const std::optional<QByteArray> out = Transfer(bytes, passPhrase, d);
  // Nothing is written unless the whole transfer succeeded.
  return out && SaveFileAtomically(target, *out);
}

}  // namespace

std::optional<QByteArray> EncryptRijndael(const QByteArray& plain, const QString& passPhrase) {
  return Transfer(plain, passPhrase, SettingsCipher::Direction::Encrypt);
}

std::optional<QByteArray> DecryptRijndael(const QByteArray& cipher, const QString& passPhrase) {
  return Transfer(cipher, passPhrase, SettingsCipher::Direction::Decrypt);
}

bool EncryptFileRijndael(const QString& source, const QString& target, const QString& passPhrase) {
  return TransferFile(source, target, passPhrase, SettingsCipher::Direction::Encrypt);
}

bool DecryptFileRijndael(const QString& source, const QString& target, const QString& passPhrase) {
  return TransferFile(source, target, passPhrase, SettingsCipher::Direction::Decrypt);
}

std::string DigestToHex(const unsigned char* bytes, size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    // High nibble first: the byte 0xA7 gives "a7".
    out.push_back(kDigits[bytes[i] >> 4]);
    out.push_back(kDigits[bytes[i] & 0x0F]);
  }
  return out;
}

std::string Sha1Hex(const QByteArray& bytes) {
  const CryptoLibrary* c = Crypto();
  if (!c) return {};
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  c->Digest(bytes.constData(), static_cast<size_t>(bytes.size()), md, &len, c->Sha1(), nullptr);
  // len is what the digest wrote, 20 bytes for SHA-1, hence 40 characters.
  return DigestToHex(md, len);
}

std::optional<std::string> FileSha1Hex(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  // A read error gives nothing rather than a hash of part of the file.
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return Sha1Hex(bytes);
}

}  // namespace quodrel
