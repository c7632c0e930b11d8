#include "shapes/design_version.h"

#include <QString>

#include "platform/numbers.h"

namespace quodrel {

bool KeepsCutCornerOrder(const DesignVersion& version) {
  long long major = 0;
  long long minor = 0;
  if (!TextToInt(QString::fromLatin1(version.Major.data(), static_cast<qsizetype>(version.Major.size())), &major) ||
      !TextToInt(QString::fromLatin1(version.Minor.data(), static_cast<qsizetype>(version.Minor.size())), &minor))
    return true;
  return major == 1 && minor <= 24;
}

}  // namespace quodrel
