/*
 * Builds the client sheet's compound texts from the document's arrays and the language tables:
 * line items gathered into rows of bounded width, the seam direction in one or two lines, one area
 * line per texture with its waste charge, and a corner count. Each function depends only on its
 * arguments. The width measure is passed in, so the same wrapping works on any canvas.
 * TextureLines first sums the strips into one group per texture, then prices each group through
 * TextureGroup::ToPay and formats it with AreaText.
 */
#include "print/client_sheet_texts.h"

#include <algorithm>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/offset_rule.h"
#include "settings/language_tables.h"
#include "settings/material_arrays.h"
#include "shapes/curves_left.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

// Interface texts, by slot.
constexpr int kTextSquareMetres = 29;  // IDS_344 "кв. м"
constexpr int kTextCm = 32;            // IDS_347 "см"
constexpr int kTextArea = 56;          // IDS_363 "Площадь"
constexpr int kTextSegment = 75;       // IDS_382 "Отрезок"
constexpr int kTextSideOffset = 76;    // IDS_383 "Отступ от отрезка"
constexpr int kTextUp = 77;            // IDS_384 "Вверх"
constexpr int kTextDown = 78;          // IDS_385 "Вниз"
constexpr int kTextFilm = 88;          // IDS_395 "Фактура"
constexpr int kTextBaseFilmArea = 95;  // IDS_400 "Площадь базовой фактуры"
constexpr int kTextRollWidth = 96;     // IDS_401 "Ширина полотна"
constexpr int kTextLeft = 98;          // ID_Left "Влево"
constexpr int kTextRight = 99;         // ID_Right "Вправо"

// Every m² figure on the sheet passes through this before it is turned into text.
double Hundredths(double value) { return RoundTo(value, -2); }

// The area to show for a covered area and its amount to pay, m².
QString AreaText(double area, double toPay, bool visibleReal) {
  // Areas arrive in cm² and are multiplied by 0.0001 for m². When the amount to pay is larger, it
  // is shown first, with the real area in brackets if visibleReal is set. For example, area 120000
  // and toPay 130000 show 13 with 12 in brackets.
  if (area < toPay) {
    QString text = FloatToStr(Hundredths(toPay * 0.0001));
    if (visibleReal) text += QStringLiteral(" (") + FloatToStr(Hundredths(area * 0.0001)) + QLatin1Char(')');
    return text;
  }
  return FloatToStr(Hundredths(area * 0.0001));
}

// Running totals of the strips of one texture, in cm²; Texture -1 collects the base film.
struct TextureGroup {
  int Texture = -1;
  double Area = 0;
  double Film = 0;
  double Pieces = 0;

  // Waste is film less pieces. The first NotPayS m² of waste (×10000 for cm²) is free, and ProcPay
  // percent of the rest is added. Example: Film 150000, Pieces 120000, NotPayS 1, ProcPay 50 gives
  // waste 30000 and charged 10000, so Area 100000 becomes 110000. Waste below the free amount adds
  // nothing.
  double ToPay(const PayRule& pay) const {
    const double waste = Film - Pieces;
    const double free = pay.NotPayS * 10000;
    const double charged = waste >= free ? (waste - free) * pay.ProcPay * 0.01 : 0;
    return charged > 0 ? Area + charged : Area;
  }
};

}  // namespace

// A negative first is clamped to 0, and the loop stops at last or at the list's end, whichever
// comes first. A first at or past last gives an empty list.
QStringList LineItems(const CLineArray& lines, int first, int last, const QString& tail) {
  QStringList items;
  for (int i = std::max(first, 0); i < last && i < lines.GetCount(); ++i) {
    const CLine* line = lines[i];
    const QString length = line->IsLengthUnknown() ? QStringLiteral("0") : FloatToStr(line->Length);
    items << FromCp1251(line->Name) + QLatin1Char('=') + length + tail;
  }
  return items;
}

// The test measures the line without the joining blank, so a kept line can run past maxWidth by
// one blank's width. An empty items list still returns one empty line.
QStringList WrapItems(const QStringList& items, int maxWidth, const std::function<int(const QString&)>& width) {
  QStringList lines;
  QString line;
  for (const QString& item : items) {
    if (width(line) + width(item) > maxWidth) {
      lines << line;
      line = item;
    } else if (!line.isEmpty()) {
      line += QLatin1Char(' ') + item;
    } else {
      line = item;
    }
  }
  lines << line;
  return lines;
}

// Builds the text in up to two lines: the segment and side, then any point offsets, then any
// shift, then the placement caption.
SeamDirectionText SeamDirection(const SeamDirectionInput& in, const LanguageTables& tables) {
  const auto& t = tables.LangTexts;
  SeamDirectionText out;
  QString text = t[kTextSegment] + QLatin1Char(' ') + in.Side;
  bool p1 = false, p2 = false, shifted = false;
  if (PointOffsetSet(in.P1Text)) {
    text += QStringLiteral(", ") + in.P1Caption + QLatin1Char('=') + in.P1Text + QLatin1Char(' ') + t[kTextCm];
    p1 = true;
  }
  if (PointOffsetSet(in.P2Text)) {
    text += QStringLiteral(", ") + in.P2Caption + QLatin1Char('=') + in.P2Text + QLatin1Char(' ') + t[kTextCm];
    p2 = true;
  }
  const bool up = SeamShiftSet(in.UpText);
  if (up || SeamShiftSet(in.DownText)) {
    // With both point offsets set, the first line is closed here and the shift starts the second.
    // Clearing p1 and p2 sends the caption onto the same second line.
    if (p1 && p2) {
      p1 = p2 = false;
      out.Lines << text;
      text = t[kTextSideOffset] + QLatin1Char(' ');
    } else {
      text += QStringLiteral(", ") + t[kTextSideOffset] + QLatin1Char(' ');
    }
    const bool across = in.TypeLineVector != 0;
    // When both shifts are set, up wins. Down is always printed as typed. Up is printed as typed
    // or read back as a number, according to UpAsTyped.
    const QString amount = !up ? in.DownText : in.UpAsTyped ? in.UpText : FloatToStr(TextToFloat(in.UpText));
    // Any nonzero TypeLineVector swaps up and down for left and right.
    const QString direction = up ? t[across ? kTextLeft : kTextUp] : t[across ? kTextRight : kTextDown];
    text += amount + QLatin1Char(' ') + t[kTextCm] + QLatin1Char(' ') + direction;
    shifted = true;
  }
  // When a shift follows a single point offset, the line so far is closed and the placement
  // caption forms the next line. In every other case the caption is appended after a comma.
  if (shifted && (p1 || p2)) {
    out.Lines << text;
    text.clear();
  } else {
    text += QStringLiteral(", ");
  }
  const bool placed = !in.PlacementCaption.isEmpty();
  text += in.PlacementCaption;
  out.Lines << text;
  out.Centred = p1 || p2 || shifted || (placed && in.PlacementCentres);
  return out;
}

QStringList TextureLines(const std::vector<TextureStrip>& strips, const CMultiFacturaArray& textures,
                         const PayRule& pay, const LanguageTables& tables) {
  const auto& t = tables.LangTexts;
  std::vector<TextureGroup> groups;
  // A linear search keeps the groups in the order of each texture's first strip.
  for (const TextureStrip& strip : strips) {
    auto it =
        std::find_if(groups.begin(), groups.end(), [&](const TextureGroup& g) { return g.Texture == strip.Texture; });
    if (it == groups.end()) it = groups.insert(groups.end(), TextureGroup{strip.Texture});
    it->Area += strip.CeilingArea;
    it->Film += strip.FilmArea;
    it->Pieces += strip.PieceArea;
  }
  QStringList lines;
  // The pointer is taken only after grouping is finished, so the vector no longer grows under it.
  const TextureGroup* base = nullptr;
  for (const TextureGroup& g : groups) {
    if (g.Texture == -1) {
      base = &g;
      continue;
    }
    QString line = t[kTextFilm] + QStringLiteral(": ");
    // A texture index outside the array still gets its line, without colour or roll width.
    if (g.Texture >= 0 && g.Texture < textures.GetCount()) {
      const CMultiFactura* film = textures[g.Texture];
      if (!film->Color->Name.isEmpty()) line += film->Color->Name + QStringLiteral(", ");
      line += film->Material->WidthText(t[kTextRollWidth]);
    }
    line += QStringLiteral(", ") + t[kTextArea] + QStringLiteral(": ") +
            AreaText(g.Area, g.ToPay(pay), pay.VisibleRealPlochad) + QLatin1Char(' ') + t[kTextSquareMetres];
    lines << line;
  }
  if (base && base->Area > 0)
    lines << t[kTextBaseFilmArea] + QStringLiteral(": ") +
                 AreaText(base->Area, base->ToPay(pay), pay.VisibleRealPlochad) + QLatin1Char(' ') +
                 t[kTextSquareMetres];
  return lines;
}

// Counts the points of the outer contour and of each inner contour, then subtracts those that
// stand for curves. Example: 6 outer and 4 inner points, an ellipse shape of 4 points and 2 arc
// points give 10 − 4 − 2 = 4.
int ClientCornerCount(const CPointArray& ceiling, const CPointArray& base, const CFigureArray& shapes,
                      double extraCurvePerimeter, int curvePointCount, int arcPointCount) {
  int count = ceiling.GetCount();
  for (const CPointArray* inner : *ceiling.InnerContours) count += inner->GetCount();
  // The base's corners stand for its curve where they are still corners of the
  // ceiling; a shape that took some of them off left corners of its own there.
  if (extraCurvePerimeter != 0) count -= PointsLeft(ceiling, base);
  for (const CFigure* shape : shapes)
    if (shape->Type == tfEllipse) count -= shape->CountPoint;
  count -= arcPointCount;
  count -= curvePointCount;
  return std::max(count, 0);
}

}  // namespace quodrel
