/*
 * Writes and reads two fixed blocks of the project file: the ellipse block (perimeter, point
 * count, two radius texts, the invert switch) and the cutting block (reference side, four offset
 * texts, two coefficients, placement type). The Old readers take the earlier layouts, whose tag
 * lines "Ver2" and "Ver3" decide which lines follow. Both cutting readers fill the coefficient
 * texts through the current settings.
 */
#include "files/view_blocks.h"

#include "platform/numbers.h"

namespace quodrel {

namespace {

void ReadEllipseRest(ReadContext& ctx) {
  LineSource& in = ctx.In;
  ctx.Doc.EllipseCountPoints = in.Int(kLineLimit);
  ctx.Doc.EllipseR1Text = in.Text(kLineLimit);
  ctx.Doc.EllipseR2Text = in.Text(kLineLimit);
  // Any text other than "Invert" reads as not inverted.
  ctx.Doc.Inverted = in.Text(kLineLimit) == QLatin1String("Invert");
}

// The coefficient edits show fractions, or percent with KoefType 1.
void SetCoefficients(ReadContext& ctx, double x, double y) {
  // Only the texts are scaled. With KoefType 1, x = 1.05 shows as 105, while KoefRasX keeps 1.05.
  const double shown = ctx.Settings.KoefType == 1 ? 100 : 1;
  ctx.Doc.KoefRasXText = FloatToStr(x * shown);
  ctx.Doc.KoefRasYText = FloatToStr(y * shown);
  ctx.Doc.KoefRasX = x;
  ctx.Doc.KoefRasY = y;
}

void ReadPlacementType(ReadContext& ctx) {
  const QString line = ctx.In.Text(kLineLimit);
  // The lines "1" to "5" give types 2 to 6, and anything else gives 1. Types 1 to 5 survive a
  // write and read. Any other type is written as 5 and reads back as 6.
  int type = 1;
  for (int n = 1; n <= 5; ++n)
    if (line == QString::number(n)) type = n + 1;
  ctx.Doc.PlacementType = type;
}

}  // namespace

void WriteEllipseBlock(const CeilingDocument& doc, LineSink& out) {
  out.Real(doc.ExtraCurvePerimeter);
  out.Int(doc.EllipseCountPoints);
  out.Text(doc.EllipseR1Text);
  out.Text(doc.EllipseR2Text);
  out.Text(doc.Inverted ? QStringLiteral("Invert") : QStringLiteral("NoInvert"));
}

void ReadEllipseBlock(ReadContext& ctx) {
  ctx.Doc.ExtraCurvePerimeter = ctx.In.Real(kLineLimit);
  ReadEllipseRest(ctx);
}

void ReadEllipseBlockOld(ReadContext& ctx) {
  // Only blocks that start with a "Ver2" line carry the perimeter; otherwise ExtraCurvePerimeter
  // is left as it was.
  if (ctx.In.Probe(QStringLiteral("Ver2"), kLineLimit)) ctx.Doc.ExtraCurvePerimeter = ctx.In.Real(kLineLimit);
  ReadEllipseRest(ctx);
}

void WriteCuttingBlock(const CeilingDocument& doc, LineSink& out) {
  out.Name(doc.LineRaskroy);
  out.Text(doc.OtstupP1Text);
  out.Text(doc.OtstupP2Text);
  out.Text(doc.OtstupUpText);
  out.Text(doc.OtstupDownText);
  out.Real(doc.KoefRasX);
  out.Real(doc.KoefRasY);
  out.Int(doc.PlacementType >= 1 && doc.PlacementType <= 5 ? doc.PlacementType - 1 : 5);
}

void ReadCuttingBlock(ReadContext& ctx) {
  LineSource& in = ctx.In;
  ctx.Doc.LineRaskroy = in.Name(kLineLimit);
  ctx.Doc.OtstupP1Text = in.Text(kLineLimit);
  ctx.Doc.OtstupP2Text = in.Text(kLineLimit);
  ctx.Doc.OtstupUpText = in.Text(kLineLimit);
  ctx.Doc.OtstupDownText = in.Text(kLineLimit);
  const double x = in.Real(kLineLimit);
  const double y = in.Real(kLineLimit);
  SetCoefficients(ctx, x, y);
  ReadPlacementType(ctx);
}

void ReadCuttingBlockOld(ReadContext& ctx) {
  LineSource& in = ctx.In;
  CeilingDocument& doc = ctx.Doc;
  doc.LineRaskroy = in.Name(kLineLimit);
  const QString second = in.Text(kLineLimit);
  // Untagged blocks keep one offset and its direction. "Down" puts the value into the lower
  // offset, any other line puts it into the upper one, and the P1 and P2 texts are left as they
  // were.
  if (second == QLatin1String("Ver3")) {
    doc.OtstupP1Text = in.Text(kLineLimit);
    doc.OtstupP2Text = in.Text(kLineLimit);
    doc.OtstupUpText = in.Text(kLineLimit);
    doc.OtstupDownText = in.Text(kLineLimit);
  } else {
    const QString value = in.Text(kLineLimit);
    const bool down = second == QLatin1String("Down");
    doc.OtstupUpText = down ? QStringLiteral("0") : value;
    doc.OtstupDownText = down ? value : QStringLiteral("0");
  }
  const QString tag = in.Text(kLineLimit);
  // "Ver3" has one extra line before the coefficients, which is dropped. In the untagged layout
  // the line in the tag's place is dropped, and a single text fills both coefficient edits while
  // KoefRasX and KoefRasY keep their values.
  if (tag == QLatin1String("Ver3") || tag == QLatin1String("Ver2")) {
    if (tag == QLatin1String("Ver3")) in.Text(kLineLimit);
    const double x = in.Real(kLineLimit);
    const double y = in.Real(kLineLimit);
    SetCoefficients(ctx, x, y);
  } else {
    const QString both = in.Text(kLineLimit);
    doc.KoefRasXText = both;
    doc.KoefRasYText = both;
  }
  ReadPlacementType(ctx);
}

}  // namespace quodrel
