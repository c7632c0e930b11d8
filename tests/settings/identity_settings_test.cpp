/*
 * Tests how a logo picture is kept in the enciphered settings file and cached on disk.
 * WriteLogoChunks splits BMP bytes into upper-case hex chunks under Count and PicN keys, and
 * ReadLogoChunks joins them again. LoadSettings and LogoCache decode the chunks into a QImage and
 * write those bytes to a cache file in the user folder. They store that file's SHA-1 under
 * HashLogo in the settings file, so a later start can take the cache instead of the chunks while
 * the fingerprint still matches.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "settings/identity_logo.h"
#include "settings/identity_logo_cache.h"
#include "settings/identity_settings.h"
#include "settings/program_settings.h"
#include "settings/program_settings_file.h"
#include "settings/settings_cipher.h"
#include "settings/settings_cipher_store.h"
#include "settings_cipher_test_util.h"

namespace quodrel {
namespace {

using test::ReadAllBytes;
using test::ReadEnciphered;
using test::WriteEnciphered;

TEST(LogoChunks, SizesAtTheChunkBoundaries) {
  struct Case {
    qsizetype length;
    std::vector<int> chunks;
  };
  // Chunks hold at most 1023 bytes, and a length that fills its last chunk exactly still gets an
  // empty chunk after it. So 1023 bytes give 1023 and 0, 2500 give 1023, 1023 and 454, and 0 bytes
  // give one empty chunk.
  for (const Case& c : {Case{0, {0}}, Case{1022, {1022}}, Case{1023, {1023, 0}}, Case{2500, {1023, 1023, 454}}}) {
    SCOPED_TRACE(c.length);
    QByteArray bmp(c.length, '\0');
    // Each byte is i*7, so a chunk that was reordered or dropped would change the joined result.
    for (qsizetype i = 0; i < bmp.size(); ++i) bmp[i] = static_cast<char>(i * 7);
    IniFile ini;
    WriteLogoChunks(ini, "DialerLogo", bmp);
    EXPECT_EQ(LogoChunkCount(c.length), static_cast<int>(c.chunks.size()));
    EXPECT_EQ(ini.ReadInteger("DialerLogo", "Count", 0), static_cast<int>(c.chunks.size()));
    // One key per chunk plus Count, and no others.
    ASSERT_EQ(ini.Keys("DialerLogo").size(), static_cast<qsizetype>(c.chunks.size() + 1));
    for (size_t i = 0; i < c.chunks.size(); ++i) {
      const QString hex = ini.ReadString("DialerLogo", QStringLiteral("Pic%1").arg(i), "x");
      // Two hex digits per byte, all in upper case.
      EXPECT_EQ(hex.size(), c.chunks[i] * 2);
      EXPECT_EQ(hex, hex.toUpper());
    }
    EXPECT_EQ(ReadLogoChunks(ini, "DialerLogo"), bmp);
  }
}

TEST(LogoChunks, ReadingJoinsWhatIsThere) {
  // In L a huge Count is given, yet only the chunks present are joined. PIC3 is found though
  // written in another case, and the missing Pic2 is passed over. Pic01 and PicX are not chunk
  // keys, and of the two Pic1 entries the first, 0A0B, is the one read.
  const IniFile ini = IniFile::FromBytes(
      "[L]\r\nCount=2147483647\r\nPic1=0A0B\r\nPic0=01\r\nPIC3=FF\r\nPic01=EE\r\nPicX=DD\r\nPic1=99\r\n"
      "[M]\r\nCount=2\r\nPic0=01\r\nPic2=02\r\n[N]\r\nPic0=01\r\n");
  EXPECT_EQ(ReadLogoChunks(ini, "L"), QByteArray("\x01\x0a\x0b\xff", 4));
  EXPECT_EQ(ReadLogoChunks(ini, "M"), QByteArray("\x01", 1));  // Pic2 is past Count
  EXPECT_TRUE(ReadLogoChunks(ini, "N").isEmpty());             // no Count
}

// Solid-colour pictures, so one decoded pixel shows which of the two was used.
QByteArray BmpOf(QColor color, int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

struct LogoFiles : ::testing::Test {
  QTemporaryDir root;
  QString settingsDir = root.filePath("settings");
  QString cacheDir = root.filePath("user");
  QString settingsPath = settingsDir + "/Settings.ini";
  QByteArray red = BmpOf(Qt::red, 40, 30);
  QByteArray blue = BmpOf(Qt::blue, 40, 30);

  void SetUp() override {
    QDir().mkpath(settingsDir);
    QDir().mkpath(cacheDir);
    // The red picture must span at least three chunks so that joining is exercised.
    ASSERT_GT(red.size(), 2 * kLogoChunkBytes);  // three chunks or more
  }
  void WriteSettings(const QByteArray& dealerBmp) {
    IniFile ini;
    ini.WriteString("Dialer", "FullName", QStringLiteral("ООО Потолки"));
    ini.WriteBool("Dialer", "EmtyLogo", true);
    ini.WriteBool("Ispolnitel", "EmptyLogo", false);
    // The stored fingerprint is carried over from the file already there. Rewriting the chunks
    // therefore keeps it, which lets the second start find the cache matched though the chunks now
    // hold another picture.
    const IniFile old = ReadEnciphered(settingsPath);
    const QString hash = old.ReadString("HashLogo", "DialerHash", "");
    if (!hash.isEmpty()) ini.WriteString("HashLogo", "DialerHash", hash);
    WriteLogoChunks(ini, "DialerLogo", dealerBmp);
    WriteEnciphered(settingsPath, ini.ToBytes());
  }
  IdentitySettings Start() {
    SettingsIniStore store(settingsDir, settingsDir);
    ProgramSettings s;
    IdentitySettings id;
    LoadSettings(store, cacheDir, s, id);
    return id;
  }
  std::string StoredHash() {
    return ReadEnciphered(settingsPath).ReadString("HashLogo", "DialerHash", "").toStdString();
  }
  // The alpha byte is masked off, leaving 0xRRGGBB.
  QRgb DealerPixel(const IdentitySettings& id) { return id.DialerLogo.pixel(0, 0) & 0xFFFFFF; }
};

TEST_F(LogoFiles, CacheIsBuiltUsedAndRebuiltWhenDeletedOrAltered) {
  WriteSettings(red);
  const QString cache = cacheDir + "/ImgDia.bmp";

  // First start: decoded from the chunks, the cache written, its fingerprint stored
  // in the settings file but not in the member.
  IdentitySettings id = Start();
  EXPECT_EQ(id.DialerTexts.FullName, QStringLiteral("ООО Потолки"));
  EXPECT_EQ(DealerPixel(id), 0xFF0000u);
  EXPECT_EQ(id.DialerHash, "");
  ASSERT_TRUE(QFile::exists(cache));
  EXPECT_EQ(StoredHash(), FileSha1Hex(cache).value());
  EXPECT_FALSE(QFile::exists(cacheDir + "/ImgIsp.bmp"));  // the executor has no logo
  EXPECT_TRUE(id.IspolnitelLogo.isNull());

  // Next start: the cache matches its fingerprint and is used (the chunks now hold
  // another picture, which is not decoded).
  WriteSettings(blue);
  id = Start();
  // The member is set only when the cache is used, not on the start that wrote it.
  EXPECT_EQ(id.DialerHash, FileSha1Hex(cache).value());
  EXPECT_EQ(DealerPixel(id), 0xFF0000u);

  // Deleted cache: decoded again from the chunks, with a new fingerprint.
  QFile::remove(cache);
  id = Start();
  EXPECT_EQ(DealerPixel(id), 0x0000FFu);
  EXPECT_EQ(StoredHash(), FileSha1Hex(cache).value());
  // The fingerprint equals the SHA-1 of the blue BMP bytes, so the cache file holds exactly those
  // bytes.
  EXPECT_EQ(StoredHash(), Sha1Hex(blue));

  // One byte changed in the cache: ignored and rebuilt.
  WriteSettings(red);
  QFile f(cache);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.seek(f.size() - 1);
  f.write("\x01");
  f.close();
  id = Start();
  EXPECT_EQ(DealerPixel(id), 0xFF0000u);
  EXPECT_EQ(ReadAllBytes(cache), red);
  EXPECT_EQ(StoredHash(), Sha1Hex(red));
}

// A damaged settings file shows its logo, but no fingerprint is written into it:
// the file stays as it is until the settings dialog replaces it and keeps it aside.
TEST_F(LogoFiles, ADamagedSettingsFileIsNotWrittenForTheFingerprint) {
  WriteSettings(red);
  // The appended line has control bytes in its key, which damages the settings file while its logo
  // chunks stay readable.
  WriteEnciphered(settingsPath, ReadEnciphered(settingsPath).ToBytes() + "Tel\x0c\x01=1\r\n");
  const QByteArray before = ReadAllBytes(settingsPath);
  EXPECT_EQ(DealerPixel(Start()), 0xFF0000u);
  EXPECT_EQ(ReadAllBytes(settingsPath), before);
}

TEST_F(LogoFiles, NoChunksOrNoPictureLeaveTheCacheAlone) {
  IniFile ini;
  ini.WriteInteger("DialerLogo", "Count", 0);
  ini.WriteInteger("IspolnitelLogo", "Count", 1);
  ini.WriteString("IspolnitelLogo", "Pic0", "00112233");  // not a picture
  WriteEnciphered(settingsPath, ini.ToBytes());
  const QByteArray before = ReadAllBytes(settingsPath);

  SettingsIniStore store(settingsDir, settingsDir);
  const LogoCache cache{&store, cacheDir};
  const IniFile loaded = store.DecryptSettingsIni();
  QImage target(4, 4, QImage::Format_RGB32);
  cache.LoadLogoFromIni(loaded, kDialerLogo, "", &target);
  // A Count of 0 leaves the target as it was, a 4 by 4 image.
  EXPECT_FALSE(target.isNull());  // Count 0: left as it was
  // One chunk of bytes that is no picture makes the target null and writes no cache file.
  cache.LoadLogoFromIni(loaded, kIspolnLogo, "", &target);
  EXPECT_TRUE(target.isNull());
  EXPECT_TRUE(QDir(cacheDir).isEmpty());
  EXPECT_EQ(ReadAllBytes(settingsPath), before);
}

TEST_F(LogoFiles, FingerprintWriteFailsSilently) {
  WriteSettings(red);
  SettingsIniStore store(settingsDir, settingsDir);
  const IniFile loaded = store.DecryptSettingsIni();
  // The store is pointed at a missing folder after the settings were read, so only writing back
  // the fingerprint can fail.
  store.SetSettingsDir(root.filePath("no/such"));  // the settings file cannot be written back
  const LogoCache cache{&store, cacheDir};
  QImage target;
  cache.LoadLogoFromIni(loaded, kDialerLogo, "", &target);
  // The logo is still loaded and cached, and nothing is thrown.
  EXPECT_EQ(target.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
  EXPECT_TRUE(QFile::exists(cacheDir + "/ImgDia.bmp"));
}

}  // namespace
}  // namespace quodrel
