#include "production/firm_logo.h"

#include <QPainter>

#include "print/sheet_font.h"

namespace quodrel {

namespace {

QImage DrawFirmLogo() {
  QImage logo(kFirmLogoWidth, kFirmLogoHeight, QImage::Format_RGB888);
  logo.fill(Qt::white);
  QPainter p(&logo);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor blue(0x1f, 0x4e, 0x8c);
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  p.drawRoundedRect(QRectF(4, 14, 92, 92), 14, 14);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(22, 50, 56, 6));  // the film under the ceiling
  p.drawRect(QRectF(22, 64, 56, 20));
  RegisterSheetFonts();
  p.setPen(blue);
  p.setFont(SheetFont(40, true));
  p.drawText(QRect(108, 10, 215, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quodrel"));
  p.setFont(SheetFont(30, false));
  p.drawText(QRect(108, 62, 215, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Studio"));
  return logo;
}

}  // namespace

QImage FirmLogo() {
  // Drawn when a sheet first needs it, not while the window comes up.
  static const QImage logo = DrawFirmLogo();
  return logo;
}

QString FirmWebAddress() { return QStringLiteral("www.quodrel.example"); }

}  // namespace quodrel
