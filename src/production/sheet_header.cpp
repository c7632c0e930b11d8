/*
 * Draws or measures the head of a production sheet and returns where the body may begin. The
 * scaled logo sets the layout: its right edge places the title column and the version text, and
 * its bottom places the web address line. Without a logo, the text starts at the top margin. When
 * draw is false nothing is painted, but the fonts, alignment and metrics change just as they do
 * when drawing, so the returned layout matches the drawn one.
 */
#include "production/sheet_header.h"

#include "print/sheet_canvas.h"
#include "print/sheet_renderer.h"
#include "production/production_input.h"
#include "production/sheet_frame.h"
#include "settings/startup_steps.h"

namespace quodrel {

namespace {
constexpr int kSmallPoints = 8;
constexpr int kTitlePoints = 22;
constexpr int kOrderPoints = 16;
}  // namespace

SheetHeaderLayout DrawProductionHeader(SheetCanvas& c, const ProductionSheetInput& in, const ProductionFrame& f,
                                       const SheetRenderArgs& a, const QString& title, bool draw,
                                       bool boldOrderNumber) {
  const auto text = [&](int x, int y, const QString& s) {
    if (draw) c.TextOut(x, y, s);
  };
  const auto label = [&](const char* key) { return LangText(in.Sheet.Tables, key) + QLatin1Char(':'); };
  const QImage& logo = in.Logo;
  // A null QImage has zero width and height, so both edges then fall on the margins and the title
  // starts at L plus TitleGap.
  const int logoRight = static_cast<int>(logo.width() * a.ScaleX + f.L);
  const int logoBottom = static_cast<int>(logo.height() * a.ScaleY + f.T);
  // The logo is drawn only when its scaled box has a positive size, and it is stretched to exactly
  // that box without keeping its aspect ratio.
  if (!logo.isNull() && draw && logoRight > f.L && logoBottom > f.T)
    c.DrawImage(f.L, f.T,
                logo.scaled(logoRight - f.L, logoBottom - f.T, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  c.TextAlign = kAlignLeft | kAlignTop;
  c.OpaqueText = false;
  SheetHeaderLayout h;
  int y = logo.height() > 0 ? static_cast<int>(a.ScaleY * logo.height() + f.T) : f.T;

  c.SetFont(kSmallPoints, true);
  text(f.L, y, in.WebAddress);
  // Right alignment makes the version text end at the logo's right edge, on the same line as the
  // web address.
  c.TextAlign = kAlignRight | kAlignTop;
  text(logoRight, y, in.VersionText);
  c.TextAlign = kAlignLeft | kAlignTop;
  y += c.Metrics().Height + f.LineGap;
  h.UnderLogo = y;

  c.SetFont(kTitlePoints, true);
  const int titleX = logoRight + f.TitleGap;
  // The title sits at the top margin beside the logo, and the ordering firm's line goes directly
  // below it at the title font's height.
  text(titleX, f.T, title);
  const int titleHeight = c.Metrics().Height;
  c.SetFont(kOrderPoints, true);
  text(titleX, f.T + titleHeight, LangText(in.Sheet.Tables, "IDS_412") + in.Header.Company);

  c.SetFont(kSheetFontPoints, false);
  // The metrics are taken in the regular sheet font, the font the callers step their lines in.
  h.LineHeight = c.Metrics().Height;
  h.Descent = c.Metrics().Descent;
  // The rule runs under the web address line, and the order line starts one line gap below it.
  if (draw) c.Line(QPoint(f.L, y), QPoint(f.R, y));
  y += f.LineGap;
  c.SetFont(kSheetFontPoints, boldOrderNumber);
  text(f.L, y, label("IDS_351"));
  text(f.ValueColumn, y, in.Header.NumZakaz);
  c.SetFont(kSheetFontPoints, false);
  text(f.DateLabelColumn, y, label("IDS_352"));
  text(f.DateColumn, y, in.Header.DateZakaz);
  // Y lies one sheet-font line below the order line.
  h.Y = y + h.LineHeight;
  return h;
}

}  // namespace quodrel
