/*
 * Draws the strip sheet's head and the order lines under it, then returns the line height and the
 * top of the area where film sheets begin. It always paints and has no measuring mode. Each row
 * steps one line of the regular sheet font, and the canvas is left in that font.
 */
#include "production/strip_sheet_header.h"

#include "model/ceiling_document.h"
#include "print/sheet_canvas.h"
#include "production/cut_sheet_texts.h"
#include "production/production_input.h"
#include "production/sheet_frame.h"
#include "settings/startup_steps.h"

namespace quodrel {

namespace {

constexpr int kVersionPoints = 8;
constexpr int kTitlePoints = 22;
constexpr int kCompanyPoints = 16;
constexpr int kLargePoints = 12;

}  // namespace

StripSheetHeader DrawStripSheetHeader(const ProductionSheetInput& in, SheetCanvas& c, const SheetRenderArgs& args,
                                      const ProductionFrame& f) {
  const CeilingDocument& doc = in.Sheet.Doc;
  const LanguageTables& tables = in.Sheet.Tables;
  const auto label = [&](const char* key) { return LangText(tables, key) + QLatin1Char(':'); };
  c.TextAlign = kAlignLeft | kAlignTop;
  c.OpaqueText = false;
  const QImage& logo = in.Logo;
  // The logo box is scaled by the render args; a null logo collapses it onto the margins.
  const int logoRight = static_cast<int>(f.L + logo.width() * args.ScaleX);
  const int logoBottom = static_cast<int>(f.T + logo.height() * args.ScaleY);
  if (!logo.isNull() && logoRight > f.L && logoBottom > f.T)
    c.DrawImage(f.L, f.T,
                logo.scaled(logoRight - f.L, logoBottom - f.T, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  // The version line starts at the logo's bottom when the logo has height, otherwise at the top
  // margin.
  int y = logo.height() > 0 ? logoBottom : f.T;

  c.SetFont(kVersionPoints, true);
  c.TextAlign = kAlignRight | kAlignTop;
  // Right alignment ends the version text at the logo's right edge.
  c.TextOut(logoRight, y, in.VersionText);
  c.TextAlign = kAlignLeft | kAlignTop;
  y += c.Metrics().Height;

  c.SetFont(kTitlePoints, true);
  const int titleX = logoRight + f.TitleGap;
  c.TextOut(titleX, f.T, in.Texts.StripTitle);
  const int titleHeight = c.Metrics().Height;
  c.SetFont(kCompanyPoints, true);
  c.TextOut(titleX, f.T + titleHeight, LangText(tables, "IDS_412") + in.Header.Company);

  c.SetFont(kSheetFontPoints, false);
  const SheetTextMetrics m = c.Metrics();
  const int h = m.Height;
  c.SetPen(Qt::black);
  // The rule runs under the version line, and the order line starts one full line below it.
  c.Line(QPoint(f.L, y), QPoint(f.R, y));

  y += h;
  c.TextOut(f.L, y, label("IDS_351"));
  c.TextOut(f.ValueColumn, y, in.Header.NumZakaz);
  c.TextOut(f.DateLabelColumn, y, label("IDS_352"));
  c.TextOut(f.DateColumn, y, in.Header.DateZakaz);
  // The error label is shown only when the setting is on and the label is not empty. Example: R
  // 2000, a 10-character label and an average width of 20 give x = 0.9 × 1800 = 1620.
  if (in.Sheet.Settings.Program.ErrorPrint && !in.ErrorLabel.isEmpty()) {
    c.SetFont(kLargePoints, true);
    c.TextOut(static_cast<int>(0.9 * (f.R - double(in.ErrorLabel.size()) * m.AveCharWidth)), y, in.ErrorLabel);
    c.SetFont(kSheetFontPoints, false);
  }
  // Each row first moves y down one line, then writes its label and value.
  const auto row = [&](const QString& text, const QString& value) {
    y += h;
    c.TextOut(f.L, y, text);
    c.TextOut(f.ValueColumn, y, value);
  };
  row(label("IDS_355"), doc.Dealer.FullName);
  row(label("IDS_353"), doc.Order.ClientLineText());
  row(label("IDS_354"), doc.Order.Ribbon.Adress);
  y += h;
  c.TextOut(f.L, y, label("IDS_356"));
  // Only the material value is bold; its label stays regular.
  c.SetFont(kSheetFontPoints, true);
  c.TextOut(f.ValueColumn, y, ProductionMaterialText(doc, in.Header.ColorName, tables));
  c.SetFont(kSheetFontPoints, false);
  row(label("IDS_1"), in.Header.GarpunCaption);
  y += h;
  const int side = in.Sheet.Settings.Program.TypeRaskroy;
  c.SetFont(kLargePoints, true);
  // A cutting side note is written only for TypeRaskroy 0 or 1, in large bold type. For any other
  // value the line stays blank, though y has already moved.
  if (side == 0 || side == 1) c.TextOut(f.L, y, LangText(tables, side == 0 ? "IDS_377" : "IDS_378"));
  if (doc.Optimize) {
    y += h;
    c.TextOut(f.L, y, LangText(tables, "IDS_389"));
  }
  c.SetFont(kSheetFontPoints, false);
  // The film sheet area starts two lines below the last line written.
  return {h, y + 2 * h};
}

}  // namespace quodrel
