#pragma once
// The cipher of the program settings file: AES-192 with a key made from a pass
// phrase by SHA-1, whole 16-byte blocks chained in CBC mode from the encryption of
// a zero block, and a short tail combined with the encryption of the last
// ciphertext block. The output is exactly as long as the input: no header, no
// padding, no check value, so a wrong key or a damaged file cannot be told apart
// from a good one.

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>

namespace quodrel {

// The pass phrase the program has always used for its settings file.
inline constexpr char kDefaultSettingsPassPhrase[] = "Rq3$Lm9!Tz7#Wx5%Kp2^Nc8=H";

using RijndaelKey = std::array<unsigned char, 24>;
using RijndaelBlock = std::array<unsigned char, 16>;

// SHA-1 of the pass phrase as UTF-16LE units (no byte-order mark, no terminator),
// followed by four zero bytes.
RijndaelKey SettingsKeyFromPassPhrase(const QString& passPhrase);
// The first chaining value: the encryption of a block of zero bytes under key.
RijndaelBlock SettingsStartBlock(const RijndaelKey& key);

// Enciphers or deciphers a stream given in pieces of any length. Whole blocks are
// chained across pieces; the 1 to 15 bytes left at the end are handled by Finish.
class SettingsCipher {
 public:
  enum class Direction { Encrypt, Decrypt };
  SettingsCipher(const QString& passPhrase, Direction direction);
  ~SettingsCipher();
  SettingsCipher(const SettingsCipher&) = delete;
  SettingsCipher& operator=(const SettingsCipher&) = delete;

  // Transforms the whole blocks available so far and appends them to out.
  // False when the cipher library fails.
  bool Update(const QByteArray& piece, QByteArray* out);
  // Transforms the held tail and appends it to out. The cipher is then spent.
  bool Finish(QByteArray* out);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The whole transfer in memory; nothing on failure of the cipher library.
std::optional<QByteArray> EncryptRijndael(const QByteArray& plain, const QString& passPhrase);
std::optional<QByteArray> DecryptRijndael(const QByteArray& cipher, const QString& passPhrase);

// File to file; the target is replaced atomically. False when the source cannot be
// read or the target cannot be written; the previous target then stays as it was.
bool EncryptFileRijndael(const QString& source, const QString& target, const QString& passPhrase);
bool DecryptFileRijndael(const QString& source, const QString& target, const QString& passPhrase);

// Lower-case hexadecimal text of bytes, two characters per byte, in byte order.
std::string DigestToHex(const unsigned char* bytes, size_t count);
// SHA-1 of bytes as 40 lower-case hexadecimal characters (none when the
// cryptography library cannot be loaded).
std::string Sha1Hex(const QByteArray& bytes);
// SHA-1 of a file's whole content; nothing when the file cannot be read.
std::optional<std::string> FileSha1Hex(const QString& path);

}  // namespace quodrel
