/*
 * Computes the installers' sheet texts: the note cut into slices by its estimated printed width,
 * the film line with colour, width and both coefficients, and the profile in metres with its piece
 * count.
 */
#include "print/installer_sheet_texts.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "print/sheet_totals.h"
#include "settings/language_tables.h"
#include "settings/materials.h"

namespace quodrel {

QStringList SplitNote(const QString& note, int aveCharWidth, int lineWidth) {
  const int chars = static_cast<int>(note.size());
  if (chars == 0) return {};
  // For example, 50 characters at width 8 over 200 pixels need ceil(2.0) = 2 lines. A line width
  // of 0 or less keeps one line, and the clamp allows no more lines than characters.
  int n = lineWidth > 0 ? static_cast<int>(std::ceil(static_cast<double>(chars) * aveCharWidth / lineWidth)) : 1;
  n = std::clamp(n, 1, chars);
  const int each = chars / n;
  QStringList lines;
  // Each slice has chars / n characters and the last takes the rest, so 7 characters in 2 lines
  // give 3 and 4.
  for (int i = 0; i < n; ++i) lines << (i + 1 < n ? note.mid(i * each, each) : note.mid(i * each));
  return lines;
}

QString InstallerFilmText(const QString& colour, const CMaterial& film, const QString& koefX, const QString& koefY,
                          const LanguageTables& tables) {
  const QString by = LangText(tables, "IDS_398");
  QString text = colour.isEmpty() ? QString() : colour + QStringLiteral(", ");
  text += film.WidthText(LangText(tables, "IDS_401"));
  text += QStringLiteral(", ") + by + QStringLiteral(" X=") + koefX + QStringLiteral(", ") + by +
          QStringLiteral(" Y=") + koefY;
  return text;
}

QString InstallerProfileText(double cm, double lenBaget, const LanguageTables& tables) {
  QString text = FloatToStr(RoundTo(cm * 0.01, -2)) + QLatin1Char(' ') + LangText(tables, "IDS_345");
  if (const std::optional<int> pieces = ProfilePieces(cm, lenBaget))
    text += QStringLiteral(" (") + QString::number(*pieces) + QLatin1Char(' ') + LangText(tables, "IDS_346") +
            QLatin1Char(')');
  return text;
}

}  // namespace quodrel
