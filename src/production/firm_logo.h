#pragma once
// The firm's logo and web address at the head of the manufacturer's sheets.

#include <QImage>
#include <QString>

namespace quodrel {

inline constexpr int kFirmLogoWidth = 325;
inline constexpr int kFirmLogoHeight = 120;

// The logo picture, 325 × 120 pixels, drawn at the first call.
QImage FirmLogo();
// The address printed under the logo.
QString FirmWebAddress();

}  // namespace quodrel
