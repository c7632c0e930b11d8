// The settings cipher against independent references: libcrypto's low-level AES
// and CBC routines and the openssl command-line tool.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "settings/settings_cipher.h"

namespace quodrel {
namespace {

// The program's default pass phrase, read as Latin-1. Each test derives its key from it through
// SettingsKeyFromPassPhrase, so the expected bytes follow this constant.
const QString kPhrase = QString::fromLatin1(kDefaultSettingsPassPhrase);

// Fixed, uneven bytes, so each run compares the same input. For i = 8 the value is (1048 + 7) ^ 1
// = 1054, and the char cast keeps 1054 mod 256 = 30.
QByteArray Pattern(qsizetype n) {
  QByteArray b(n, '\0');
  for (qsizetype i = 0; i < n; ++i) b[i] = static_cast<char>((i * 131 + 7) ^ (i >> 3));
  return b;
}

// A RijndaelKey is compared as 24 bytes, the 192-bit key size that AES_set_encrypt_key is given
// below.
QByteArray KeyBytes(const RijndaelKey& k) { return QByteArray(reinterpret_cast<const char*>(k.data()), 24); }

// The same format built from the low-level AES routines: CBC over the whole
// blocks from E(0), the tail combined with E(last ciphertext block).
QByteArray ReferenceEncrypt(const QByteArray& plain, const RijndaelKey& key) {
  AES_KEY aes;
  AES_set_encrypt_key(key.data(), 192, &aes);
  unsigned char iv[16] = {}, zero[16] = {};
  // The chain's start value is E(0), the encryption of an all-zero block under the key.
  // SettingsStartBlock must equal it, which the test at 229 checks.
  AES_encrypt(zero, iv, &aes);
  // Size rounded down to whole 16-byte blocks. For 8193 this gives 8192 and a one-byte tail; for
  // 15 it gives 0, so every byte is tail.
  const qsizetype whole = plain.size() / 16 * 16;
  // The output is exactly as long as the input: no padding is added, and the tail is not rounded
  // up to a block.
  QByteArray out(plain.size(), '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  AES_cbc_encrypt(reinterpret_cast<const unsigned char*>(plain.constData()), o, static_cast<size_t>(whole), &aes, iv,
                  AES_ENCRYPT);  // iv now holds the last ciphertext block
  unsigned char stream[16];
  // The tail's key stream is E(last ciphertext block). When there is no whole block, iv is still
  // E(0), so the stream becomes E(E(0)).
  AES_encrypt(iv, stream, &aes);
  for (qsizetype i = whole; i < plain.size(); ++i) o[i] = static_cast<unsigned char>(plain[i]) ^ stream[i - whole];
  return out;
}

// A 25-character pass phrase gives 50 UTF-16LE bytes. Its 20-byte SHA-1, followed by four zero
// bytes, fills the 24-byte key.
TEST(SettingsCipher, KeyIsSha1OfUtf16PassPhrasePlusFourZeroBytes) {
  const RijndaelKey key = SettingsKeyFromPassPhrase(kPhrase);
  const QByteArray units = ToUtf16Le(kPhrase);
  ASSERT_EQ(units.size(), 50);
  const QByteArray sha = QCryptographicHash::hash(units, QCryptographicHash::Sha1);
  EXPECT_EQ(KeyBytes(key), sha + QByteArray(4, '\0'));
}

TEST(SettingsCipher, RoundTripsKeepLengthAndMatchTheReference) {
  const RijndaelKey key = SettingsKeyFromPassPhrase(kPhrase);
  // Lengths cover each path: empty, tail only (1, 15), exactly one block (16), one block plus one
  // byte (17), two blocks (32), and many blocks with a one-byte tail (8193).
  for (qsizetype n : {0, 1, 15, 16, 17, 32, 8193}) {
    SCOPED_TRACE(n);
    const QByteArray plain = Pattern(n);
    const QByteArray cipher = EncryptRijndael(plain, kPhrase).value();
    EXPECT_EQ(cipher.size(), n);
    EXPECT_EQ(cipher, ReferenceEncrypt(plain, key));
    // An empty input gives an empty output, so the two can only differ when n > 0.
    if (n > 0) {
      EXPECT_NE(cipher, plain);
    }
    EXPECT_EQ(DecryptRijndael(cipher, kPhrase).value(), plain);
  }
}

TEST(SettingsCipher, ShortFileIsCombinedWithTheEncryptedStartBlock) {
  const RijndaelKey key = SettingsKeyFromPassPhrase(kPhrase);
  const RijndaelBlock start = SettingsStartBlock(key);
  AES_KEY aes;
  AES_set_encrypt_key(key.data(), 192, &aes);
  unsigned char zero[16] = {}, e0[16], stream[16];
  AES_encrypt(zero, e0, &aes);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(start.data()), 16), QByteArray(reinterpret_cast<char*>(e0), 16));
  AES_encrypt(e0, stream, &aes);
  // 14 bytes, less than one block: the whole message is combined with E(E(0)), with no CBC step.
  const QByteArray plain("[Error]\r\nMax=3", 14);
  const QByteArray cipher = EncryptRijndael(plain, kPhrase).value();
  for (int i = 0; i < plain.size(); ++i) EXPECT_EQ(static_cast<unsigned char>(cipher[i] ^ plain[i]), stream[i]) << i;
}

TEST(SettingsCipher, WholeBlocksEqualOpensslCommandLineCbc) {
  const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
  // The tool's CBC mode with -nopad takes only whole blocks, so only the first 8192 bytes are
  // compared.
  if (openssl.isEmpty()) GTEST_SKIP() << "no openssl tool";
  const RijndaelKey key = SettingsKeyFromPassPhrase(kPhrase);
  const RijndaelBlock iv = SettingsStartBlock(key);
  const QByteArray plain = Pattern(8193);
  const QByteArray whole = plain.left(8192);
  QProcess p;
  p.start(openssl, {"enc", "-aes-192-cbc", "-nopad", "-K", QString::fromLatin1(KeyBytes(key).toHex()), "-iv",
                    QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(iv.data()), 16).toHex())});
  ASSERT_TRUE(p.waitForStarted());
  p.write(whole);
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished());
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QByteArray expected = p.readAllStandardOutput();
  const QByteArray cipher = EncryptRijndael(plain, kPhrase).value();
  EXPECT_EQ(cipher.left(8192), expected);
}

TEST(SettingsCipher, ChainContinuesAcrossPieces) {
  const QByteArray plain = Pattern(8193);
  const QByteArray once = EncryptRijndael(plain, kPhrase).value();
  // A piece of 7 does not divide 16, so blocks straddle Update calls. The 1-byte pieces are
  // buffered byte by byte. With 8192 the last byte is left for Finish.
  for (qsizetype piece : {8192, 7, 16, 1}) {
    SCOPED_TRACE(piece);
    for (auto dir : {SettingsCipher::Direction::Encrypt, SettingsCipher::Direction::Decrypt}) {
      const QByteArray& in = dir == SettingsCipher::Direction::Encrypt ? plain : once;
      SettingsCipher c(kPhrase, dir);
      QByteArray out;
      // mid() gives a shorter last piece when the length is not a multiple of the piece size.
      // Update must keep it until Finish.
      for (qsizetype at = 0; at < in.size(); at += piece) ASSERT_TRUE(c.Update(in.mid(at, piece), &out));
      ASSERT_TRUE(c.Finish(&out));
      EXPECT_EQ(out, dir == SettingsCipher::Direction::Encrypt ? once : plain);
    }
  }
}

TEST(SettingsCipher, AnotherPassPhraseGivesBytesWithoutKeys) {
  const QByteArray plain("[Error]\r\nMax=5\r\nPrint=1\r\n[CountPrint]\r\nClient=4\r\n");
  const QByteArray cipher = EncryptRijndael(plain, kPhrase).value();
  // No check can show that the phrase is wrong. Decryption still succeeds and gives bytes of the
  // plain text's length. None of them parse as the keys, so both reads fall back to their
  // defaults.
  const QByteArray wrong = DecryptRijndael(cipher, QStringLiteral("another phrase")).value();
  EXPECT_EQ(wrong.size(), plain.size());
  const IniFile ini = IniFile::FromBytes(wrong);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Error", "Max", 3.0), 3.0);
  EXPECT_EQ(ini.ReadInteger("CountPrint", "Client", 1), 1);
}

TEST(SettingsCipher, FilesAndDigests) {
  QTemporaryDir dir;
  const QString plain = dir.filePath("plain.ini"), cipher = dir.filePath("Settings.ini"),
                back = dir.filePath("back.ini");
  {
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // An empty file stays empty both ways; its digest is SHA-1 of no bytes.
  ASSERT_TRUE(EncryptFileRijndael(plain, cipher, kPhrase));
  EXPECT_EQ(QFileInfo(cipher).size(), 0);
  EXPECT_EQ(FileSha1Hex(plain).value(), "da39a3ee5e6b4b0d3255bfef95601890afd80709");

  const QByteArray text = Pattern(1000);
  {
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  ASSERT_TRUE(EncryptFileRijndael(plain, cipher, kPhrase));
  ASSERT_TRUE(DecryptFileRijndael(cipher, back, kPhrase));
  QFile b(back);
  ASSERT_TRUE(b.open(QIODevice::ReadOnly));
  EXPECT_EQ(b.readAll(), text);
  EXPECT_EQ(FileSha1Hex(back).value(), QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().toStdString());

  // Each failure is reported, not thrown: a missing source, a target folder that does not exist,
  // and a digest of a missing file.
  EXPECT_FALSE(EncryptFileRijndael(dir.filePath("missing"), cipher, kPhrase));
  EXPECT_FALSE(DecryptFileRijndael(cipher, dir.filePath("no/such/folder/x.ini"), kPhrase));
  EXPECT_FALSE(FileSha1Hex(dir.filePath("missing")).has_value());
  const unsigned char bytes[] = {0x00, 0x0f, 0xa0, 0xff};
  // Two lower-case hex digits per byte, leading zeros kept: 0x00 gives "00" and 0x0f gives "0f".
  EXPECT_EQ(DigestToHex(bytes, 4), "000fa0ff");
}

}  // namespace
}  // namespace quodrel
