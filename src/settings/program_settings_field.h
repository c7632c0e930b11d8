#pragma once
// One key of a settings file bound to the member of a settings struct that holds
// it, so a reader and a writer share one list of keys. A missing or unreadable
// value leaves the member as it is, so members hold their defaults before reading.

#include <QString>

#include "platform/ini_file.h"

namespace quodrel {

template <class S>
struct SettingsField {
  const char* section;
  const char* key;
  bool S::*b = nullptr;
  int S::*i = nullptr;
  double S::*d = nullptr;
  QString S::*t = nullptr;

  constexpr SettingsField(const char* s, const char* k, bool S::*m) : section(s), key(k), b(m) {}
  constexpr SettingsField(const char* s, const char* k, int S::*m) : section(s), key(k), i(m) {}
  constexpr SettingsField(const char* s, const char* k, double S::*m) : section(s), key(k), d(m) {}
  constexpr SettingsField(const char* s, const char* k, QString S::*m) : section(s), key(k), t(m) {}

  void Read(const IniFile& ini, S& into) const {
    const QString s = QString::fromLatin1(section), k = QString::fromLatin1(key);
    if (b) into.*b = ini.ReadBool(s, k, into.*b);
    if (i) into.*i = ini.ReadInteger(s, k, into.*i);
    if (d) into.*d = ini.ReadFloat(s, k, into.*d);
    if (t) into.*t = ini.ReadString(s, k, into.*t);
  }
  void Write(IniFile& ini, const S& from) const {
    const QString s = QString::fromLatin1(section), k = QString::fromLatin1(key);
    if (b) ini.WriteBool(s, k, from.*b);
    if (i) ini.WriteInteger(s, k, from.*i);
    if (d) ini.WriteFloat(s, k, from.*d);
    if (t) ini.WriteString(s, k, from.*t);
  }
};

template <class S, size_t N>
void ReadFields(const SettingsField<S> (&fields)[N], const IniFile& ini, S& into) {
  for (const SettingsField<S>& f : fields) f.Read(ini, into);
}

template <class S, size_t N>
void WriteFields(const SettingsField<S> (&fields)[N], IniFile& ini, const S& from) {
  for (const SettingsField<S>& f : fields) f.Write(ini, from);
}

}  // namespace quodrel
