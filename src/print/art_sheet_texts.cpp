/*
 * Builds the art sheet's composite texts: the line for one placed image, the area with any charged
 * waste, and the profile length. Values are rounded to two decimals, anchors to one, and the area
 * and profile texts end with a unit looked up in the language tables.
 */
#include "print/art_sheet_texts.h"

#include "art/image_edit.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/sheet_totals.h"
#include "settings/language_tables.h"

namespace quodrel {

namespace {

// Rounds before formatting, so 120.456 prints as 120.46.
QString Hundredths(double value) { return FloatToStr(RoundTo(value, -2)); }

}  // namespace

QString ArtImageLine(const CImageEdit& image, const QString& angleCaption) {
  const CFloatPoint size = image.GetSize();
  QString line = image.FileName + QStringLiteral(" (W=") + Hundredths(size.X) + QStringLiteral("; H=") +
                 Hundredths(size.Y) + QLatin1Char(')');
  // A turn of exactly 0 adds nothing. The caption goes straight before the value, so it must carry
  // its own separator.
  if (image.Angle != 0) line += angleCaption + Hundredths(image.Angle);
  const bool side1 = !image.AnchorSide1.empty();
  const bool side2 = !image.AnchorSide2.empty();
  if (side1 || side2) {
    line += QStringLiteral(", ");
    // A named side whose offset is 0 or less prints nothing, yet the ", " above is still written.
    if (side1 && image.Offset1 > 0)
      line += FromCp1251(image.AnchorSide1) + QLatin1Char('=') + FloatToStr(RoundTo(image.Offset1, -1)) +
              QStringLiteral("  ");
    if (side2 && image.Offset2 > 0)
      line += FromCp1251(image.AnchorSide2) + QLatin1Char('=') + FloatToStr(RoundTo(image.Offset2, -1));
  }
  return line;
}

QString ArtAreaText(double totalArea, double payArea, bool visibleReal, const LanguageTables& tables) {
  // cm² times 0.0001 gives m², so 123456 cm² gives 12.35. payArea is compared with this rounded
  // value.
  const double area = RoundTo(totalArea * 0.0001, -2);
  QString text = FloatToStr(area);
  if (payArea > area) {
    text = FloatToStr(payArea);
    if (visibleReal) text += QStringLiteral(" (") + FloatToStr(area) + QLatin1Char(')');
  }
  return text + QLatin1Char(' ') + LangText(tables, "IDS_344");
}

QString ArtProfileText(double cm, double lenBaget, bool roundPerimetr, bool visibleReal, const LanguageTables& tables) {
  const QString length = Hundredths(cm * 0.01);
  QString text = length;
  const std::optional<int> pieces = ProfilePieces(cm, lenBaget);
  if (roundPerimetr && pieces) {
    // pieces × lenBaget × 100 × 0.01 is simply pieces × lenBaget metres. For example, 5 pieces of
    // 2.5 m with 1050 cm real give "12.5 ( 10.5 )" when visibleReal.
    text = Hundredths(*pieces * lenBaget * 100 * 0.01);
    if (visibleReal) text += QStringLiteral(" ( ") + length + QStringLiteral(" )");
  }
  return text + QLatin1Char(' ') + LangText(tables, "IDS_345");
}

}  // namespace quodrel
