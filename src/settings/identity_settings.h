#pragma once
// The executor (manufacturer) and the dealer named on the printed sheets: four
// texts each, an optional logo, and the fingerprints of the cached logo files.
// Nothing in the program writes these sections; they come with the settings file.

#include <QImage>
#include <QString>
#include <string>

namespace quodrel {

class IniFile;
class SettingsIniStore;

struct IdentityTexts {
  QString FullName;
  QString PrintName;
  QString Adress;
  QString Tel;
};

struct IdentitySettings {
  IdentityTexts IspolnitelTexts;    // [Ispolnitel] FullName, PrintName, Adress, Tel
  IdentityTexts DialerTexts;        // [Dialer] the same four
  bool IspolnitelEmptyLogo = true;  // [Ispolnitel] EmptyLogo: true when the executor has a logo
  bool DialerEmptyLogo = true;      // [Dialer] EmtyLogo: true when the dealer has a logo
  QImage IspolnitelLogo;            // empty when there is none
  QImage DialerLogo;
  std::string IspolnHash;  // [HashLogo] IspolnHash, as read at start-up
  std::string DialerHash;  // [HashLogo] DialerHash

  // Reads the fingerprints, the texts and the logo flags (not the pictures).
  void ReadFrom(const IniFile& ini);
};

// The identity part of the start-up loader: reads the sections, then loads each
// logo that its flag asks for from the cache folder or from its chunks (which may
// write a new fingerprint into the settings file through store) and empties the
// other. cacheDir is the per-user data folder.
void LoadIdentity(const IniFile& ini, IdentitySettings& identity, SettingsIniStore& store, const QString& cacheDir);

}  // namespace quodrel
