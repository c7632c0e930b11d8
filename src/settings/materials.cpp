/*
 * Builds the text forms of a texture from its fields, with numbers written through FloatToStr.
 * CMaterialArray::IndexOfDescription matches texts against Description and FullDescription, so
 * changing a form changes which texts it finds.
 */
#include "settings/materials.h"

#include "platform/numbers.h"

namespace quodrel {

QString CMaterial::Description(bool withWidth, bool withKoef) const {
  QString text = Name;
  // The bracket is opened and closed under the same test, so the two always pair.
  if (withWidth || withKoef) text += QStringLiteral(" (");
  if (withWidth) text += FloatToStr(Width);
  if (withKoef) text += QStringLiteral(", X=") + FloatToStr(KoefX) + QStringLiteral(", Y=") + FloatToStr(KoefY);
  if (withWidth || withKoef) text += QLatin1Char(')');
  return text;
}

QString CMaterial::FullDescription() const {
  return QLatin1Char('(') + ID + QStringLiteral(") ") + Name + QLatin1Char('(') + FloatToStr(Width) +
         QStringLiteral(", X=") + FloatToStr(KoefX) + QStringLiteral(", Y=") + FloatToStr(KoefY) + QLatin1Char(')');
}

QString CMaterial::WidthText(const QString& caption) const {
  return Name + QStringLiteral(", ") + caption + QLatin1Char('=') + FloatToStr(Width);
}

}  // namespace quodrel
