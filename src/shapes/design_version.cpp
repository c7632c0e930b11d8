#include "shapes/design_version.h"

#include <QString>

#include "platform/numbers.h"

namespace quodrel {

namespace {

// The two version lines as whole numbers; false for lines that are not.
bool Numbers(const DesignVersion& version, long long& major, long long& minor) {
  const auto parse = [](const std::string& text, long long& value) {
    return TextToInt(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), &value);
  };
  return parse(version.Major, major) && parse(version.Minor, minor);
}

// Version 1.0 to 1.last.
bool UpTo(const DesignVersion& version, long long last) {
  long long major = 0;
  long long minor = 0;
  if (!Numbers(version, major, minor)) return true;
  return major == 1 && minor <= last;
}

}  // namespace

bool KeepsCutCornerOrder(const DesignVersion& version) { return UpTo(version, 24); }

bool NamesEveryCorner(const DesignVersion& version) { return !UpTo(version, 25); }

bool LaysCirclesFromTheirSide(const DesignVersion& version) { return !UpTo(version, 26); }

}  // namespace quodrel
