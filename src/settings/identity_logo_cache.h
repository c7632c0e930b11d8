#pragma once
// The logo cache: each logo is also kept as a BMP file in the per-user data folder,
// and a SHA-1 fingerprint of that file in the settings file tells whether the file
// may be loaded instead of decoding the chunks.

#include <QImage>
#include <QString>
#include <string>

namespace quodrel {

class IniFile;
class SettingsIniStore;

inline constexpr char kHashLogoSection[] = "HashLogo";

// Where one party's logo lives: its chunk section, cache file and fingerprint key.
struct LogoSlot {
  const char* section;
  const char* cacheFile;
  const char* hashKey;
};
inline constexpr LogoSlot kIspolnLogo{"IspolnitelLogo", "ImgIsp.bmp", "IspolnHash"};
inline constexpr LogoSlot kDialerLogo{"DialerLogo", "ImgDia.bmp", "DialerHash"};

struct LogoCache {
  SettingsIniStore* store;  // receives the new fingerprint after a rebuild
  QString dir;              // the folder of the cache files

  QString CachePath(const LogoSlot& slot) const;

  // Loads the slot's logo into target: from the cache file when storedHash is not
  // empty and equals the file's SHA-1; otherwise from the chunks, after which the
  // cache file is rewritten and its fingerprint written into the settings file
  // (silently skipped when that fails). Without chunks target stays as it was;
  // chunks that are no picture, or one beyond a logo's budget, leave it empty and
  // touch no file. A cache file that is no such picture counts as no cache file.
  void LoadLogoFromIni(const IniFile& ini, const LogoSlot& slot, const std::string& storedHash, QImage* target) const;
};

}  // namespace quodrel
