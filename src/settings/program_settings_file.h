#pragma once
// Reading the program settings at start-up and writing them from the settings
// dialog, both through the enciphered Settings.ini.

#include <QString>
#include <functional>

#include "platform/ini_file.h"

namespace quodrel {

struct IdentitySettings;
struct ProgramSettings;
struct SettingsDamage;
struct UserSettings;
class SettingsIniStore;

// The start-up loader: deciphers Settings.ini (falling back to the one beside the
// program), reads every option into settings and the executor and dealer into
// identity (logos through the cache in cacheDir). Without any settings file every
// value keeps its default and the program goes on. A damaged settings file gives
// what can be read of it, and *damage (when given) says what that was.
//
// Returns the deciphered profile, which lives in memory only and is never written
// back: the caller hands it on to the price list (CCalcPriceProizvArray::LoadFromIni)
// and then drops it.
IniFile LoadSettings(SettingsIniStore& store, const QString& cacheDir, ProgramSettings& settings,
                     IdentitySettings& identity, SettingsDamage* damage = nullptr);

// The settings dialog's save: deciphers a fresh copy, writes the options (with the
// curved-perimeter rule of user), lets writePrices add the price list
// (CCalcPriceProizvArray::SaveToIni), and enciphers the copy back over Settings.ini
// atomically. Sections it does not write keep their content. False with a reason
// when the file cannot be written; the previous file then stays whole.
bool SaveSettings(SettingsIniStore& store, const ProgramSettings& settings, const UserSettings& user,
                  const std::function<void(IniFile&)>& writePrices, QString* error = nullptr);

}  // namespace quodrel
