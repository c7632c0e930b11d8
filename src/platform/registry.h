#pragma once
// The program's machine-wide values (settings folder, catalogue folder, language),
// kept in an INI file of the user's configuration folder under one section.

#include <QString>

namespace quodrel {

class Registry {
 public:
  static constexpr char kSection[] = "SOFTWARE\\QuodrelStudio";

  // The file defaults to registry.ini in ConfigDir().
  Registry();
  explicit Registry(const QString& fileName);

  QString FileName() const { return fileName_; }
  bool ValueExists(const QString& name) const;
  QString ReadString(const QString& name, const QString& fallback = QString()) const;
  // False when the file cannot be written.
  bool WriteString(const QString& name, const QString& value);

 private:
  QString fileName_;
};

}  // namespace quodrel
