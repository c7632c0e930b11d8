// The one-line description of a shape: its kind and placement in words from the
// form texts, its corners and its parameters. Numbers are rounded to one decimal
// (half to even), except the three lengths of the polygon shapes, which are
// written at full precision.
#include <initializer_list>
#include <utility>

#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/message_text.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

// Numbers of the form texts.
enum FormText {
  // The entry numbers that T looks up; changing a value changes which text every description
  // shows.
  kTriangle = 0,
  kInside = 1,
  kOutside = 2,
  kCut = 3,
  kFromCorner = 4,
  kRectangle = 5,
  kDeletedCorner = 6,
  kCutCorner = 7,
  kNewPoint = 8,
  kArc = 9,
  kArcInside = 10,
  kArcOutside = 11,
  kEllipse = 12,
  kCircle = 13,
  kRazrez = 14,
  kUroven = 15,
  kMoveWall = 16,
  kCurvedSection = 17,
  kPolygon = 18,
  kCornerCount = 19,
  kPolygonFile = 20,
  kRoundCorner = 21,
  kMinusCeiling = 22,
  kLampGroup = 23,
  kPointCount = 24,
  kPieces = 25,
  kManualCut = 26,
};

// RoundTo with -1 rounds to one decimal, so 12.34 becomes 12.3.
QString Rounded(double value) { return FloatToStr(RoundTo(value, -1)); }

// "(l1=100; l2=50)": the labelled values rounded to one decimal.
QString RoundedList(std::initializer_list<std::pair<const char*, double>> values) {
  QString text = QStringLiteral("(");
  bool first = true;
  // The first flag keeps the separator off the front, so the pieces are joined as "a; b; c" inside
  // the brackets.
  for (const auto& [label, value] : values) {
    if (!first) text += QStringLiteral("; ");
    first = false;
    // QLatin1String is enough here because the labels are plain ASCII literals.
    text += QLatin1String(label) + QLatin1Char('=') + Rounded(value);
  }
  return text + QLatin1Char(')');
}

}  // namespace

QString CFigure::Description(const CMessageTextArray& formTexts) const {
  const auto T = [&formTexts](int k) { return formTexts.GetText(k); };
  // Corner names are stored as single-byte text in the Windows-1251 code page and converted for
  // display.
  const QString name = FromCp1251(Name);
  const QString name2 = FromCp1251(Name2);
  const QString n = QString::number(CountPoint);
  // The structured binding names the six parameters in their stored order; each kind below reads
  // only those it uses, some under other labels, such as R for a circle's l3.
  const auto& [l1, l2, l3, a, b, c] = Params;
  // Any placement other than in or out, epNone included, reads as cut.
  const QString side = Placement == epIn ? T(kInside) : Placement == epOut ? T(kOutside) : T(kCut);
  const QString fromCorner = QLatin1Char(' ') + T(kFromCorner) + QStringLiteral(": ") + name;
  // twoCorners leaves its bracket open, so each kind that uses it can append values before closing
  // it.
  const QString twoCorners = QStringLiteral(" (P1=") + name + QStringLiteral("; P2=") + name2;

  switch (Type) {
    case tfTriangle:
      return T(kTriangle) + QLatin1Char('-') + side + fromCorner +
             RoundedList({{"l1", l1}, {"l2", l2}, {"l3", l3}, {"A", a}, {"B", b}, {"C", c}});
    case tfRect:
      return T(kRectangle) + QLatin1Char('-') + side + fromCorner +
             RoundedList({{"l1", l1}, {"l2", l2}, {"l3", l3}, {"A", a}, {"B", b}});
    case tfDelPoint: return T(kDeletedCorner) + QLatin1Char('-') + name;
    case tfCutPoint: return T(kCutCorner) + QLatin1Char('-') + name + RoundedList({{"l1", l1}, {"l2", l2}});
    case tfArc: {
      // An arc has words only for in and out; any other placement leaves its side text empty.
      const QString arcSide = Placement == epIn ? T(kArcInside) : Placement == epOut ? T(kArcOutside) : QString();
      return T(kArc) + QLatin1Char('-') + arcSide + fromCorner + QLatin1Char(' ') + T(kPointCount) +
             QStringLiteral(": ") + n + RoundedList({{"l1", l1}, {"l2", l2}, {"l3", l3}, {"A", a}});
    }
    case tfCircle: return T(kCircle) + QLatin1Char(' ') + name + RoundedList({{"l1", l1}, {"l2", l2}, {"R", l3}});
    case tfRazrez:
      // The corner names X1 and X2 are interleaved with their rounded offsets, so the text is
      // built by hand rather than with RoundedList.
      return T(kRazrez) + QStringLiteral(" (X1=") + name + QStringLiteral("; l1=") + Rounded(l1) +
             QStringLiteral("; X2=") + name2 + QStringLiteral("; l2=") + Rounded(l2) + QLatin1Char(')');
    case tfUroven: return T(kUroven) + twoCorners + QStringLiteral("; H=") + Rounded(l1) + QLatin1Char(')');
    case tfArcManual: return T(kCurvedSection) + twoCorners + QLatin1Char(')');
    case tfPolygon:
      // The polygon lengths go through FloatToStr without rounding, so 12.345 shows in full.
      return T(kPolygon) + QLatin1Char(' ') + name + QStringLiteral(" (") + T(kCornerCount) + QLatin1Char('=') + n +
             QStringLiteral("; L1=") + FloatToStr(l1) + QStringLiteral("; L2=") + FloatToStr(l2) +
             QStringLiteral("; L3=") + FloatToStr(l3) + QLatin1Char(')');
    case tfRoundAngle:
      return T(kRoundCorner) + QLatin1Char('-') + name + QStringLiteral(", ") + T(kPointCount) + QStringLiteral(": ") +
             n + RoundedList({{"l1", l1}, {"l2", l2}});
    case tfNewPoint: return T(kNewPoint) + QLatin1Char('-') + name + RoundedList({{"l1", l1}});
    case tfEllipse:
      return T(kEllipse) + QLatin1Char(' ') + name +
             RoundedList({{"l1", l1}, {"l2", l2}, {"l3", l3}, {"R1", a}, {"R2", b}});
    case tfMoveLine: return T(kMoveWall) + twoCorners + QStringLiteral("; H=") + Rounded(l1) + QLatin1Char(')');
    // The subtraction of another ceiling names its two corners with no brackets and no numbers.
    case tfRazPotolok: return T(kMinusCeiling) + QStringLiteral(" P1=") + name + QStringLiteral(", P2=") + name2;
    case tfPolygonFile:
      return T(kPolygonFile) + QLatin1Char(' ') + name + QStringLiteral(" ( ; L1=") + FloatToStr(l1) +
             QStringLiteral("; L2=") + FloatToStr(l2) + QStringLiteral("; L3=") + FloatToStr(l3) + QLatin1Char(')');
    // CountPoint is followed directly by the pieces text, with no space between them.
    case tfLamp: return T(kLampGroup) + QStringLiteral(" (") + n + T(kPieces) + QLatin1Char(')');
    case tfManualCut: return T(kManualCut);
    default: return {};
  }
}

}  // namespace quodrel
