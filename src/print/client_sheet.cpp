/*
 * Lays out the client sheet page. It prints the title and order line, then material, sides,
 * diagonals, shapes, seam direction, areas, perimeters and corner count, then the schematic and/or
 * ceiling drawing above the template lines. ClientSheetPainter keeps a running row y, advanced by
 * the line height h, descent d and gap g as each section prints, with pixel columns L, V and R.
 * Only Regular refreshes h and d. Details print on page 0 only. When they leave no room for the
 * drawing, LowerPart reports two pages and returns, and page 1 repeats the header before drawing.
 */
#include "print/client_sheet.h"

#include <algorithm>
#include <array>
#include <memory>

#include "cutting/layout_frame.h"
#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "print/art_area.h"
#include "print/client_sheet_texts.h"
#include "print/print_inputs.h"
#include "print/schematic.h"
#include "print/sheet_canvas.h"
#include "print/sheet_title.h"
#include "print/sheet_totals.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"

namespace quodrel {

namespace {

// Interface texts, by slot.
constexpr int kTextSquareMetres = 29;    // IDS_344 "кв. м"
constexpr int kTextOrderNumber = 44;     // IDS_351 "Nr заказа"
constexpr int kTextDate = 45;            // IDS_352 "Дата"
constexpr int kTextMaterial = 49;        // IDS_356 "Материал"
constexpr int kTextGarpun = 50;          // IDS_1 "Гарпун"
constexpr int kTextLastCorner = 51;      // IDS_358 "Последний угол"
constexpr int kTextSides = 52;           // IDS_359 "Стороны"
constexpr int kTextDiagonals = 53;       // IDS_360 "Диагонали"
constexpr int kTextShapes = 54;          // IDS_361 "Формы"
constexpr int kTextSeams = 55;           // IDS_362 "Направление швов"
constexpr int kTextArea = 56;            // IDS_363 "Площадь"
constexpr int kTextCorners = 63;         // IDS_304 "Количество углов"
constexpr int kTextCentred = 73;         // IDS_380 "Выполнена центровка шва"
constexpr int kTextCombined = 74;        // IDS_381 "Выполнена комбинация цветов"
constexpr int kTextOf = 81;              // IDS_388 "из"
constexpr int kTextBaseFigure = 85;      // IDS_392 "Базовая фигура"
constexpr int kTextCircle = 86;          // IDS_393 "Окружность"
constexpr int kTextEllipse = 87;         // IDS_394 "Эллипс"
constexpr int kTextMirrored = 97;        // IDS_402 "Чертеж отражен"
constexpr int kTextTitle = 102;          // IDS_409 "Факс"
constexpr int kTextOrderFrom = 105;      // IDS_412 "Заказ от:"
// This text is looked up by key through sheet.KeyText, not by slot. Without KeyText the label is
// empty.
constexpr char kKeyArtArea[] = "IDS_6";  // "Площадь фотопечати", looked up as drawn

// Side of the square schematic, in cm.
constexpr double kSchematicCm = 9.31;

// The sheet's pen, positions and text helpers on one canvas.
class ClientSheetPainter {
 public:
  // Margins are 1 cm. R is the 20 cm width less the margin and twice OffsetX, so offsets of 0 give
  // cm(19). V is the value column, moved to 7.3 cm before the areas.
  ClientSheetPainter(const SheetContext& sheet, const ClientSheetControls& controls, SheetCanvas& canvas,
                     const SheetRenderArgs& args)
      : sheet_(sheet), c_(controls), canvas_(canvas), args_(args), doc_(sheet.Doc), t_(sheet.Tables.LangTexts) {
    L = cm(1);
    T = cm(1);
    R = cm(20) - L - 2 * args.OffsetX;
    B = cm(kSheetHeightCm) - T - 2 * args.OffsetY;
    g = cm(0.1);
    V = cm(4.55);
  }

  SheetPageState Draw();

 private:
  int cm(double v) const { return canvas_.CmToPixels(v); }
  // Slots index t_ directly. Label adds the colon after the text.
  QString Label(int slot) const { return t_[static_cast<size_t>(slot)] + QLatin1Char(':'); }
  const QString& Text(int slot) const { return t_[static_cast<size_t>(slot)]; }
  void Out(int x, const QString& text) { canvas_.TextOut(x, y, text); }
  // Bold leaves h and d unchanged, so rows advanced while bold use the regular metrics.
  void Regular() {
    canvas_.SetFont(kSheetFontPoints, false);
    h = canvas_.Metrics().Height;
    d = canvas_.Metrics().Descent;
  }
  void Bold() { canvas_.SetFont(kSheetFontPoints, true); }
  void Rule() { canvas_.Line(QPoint(L, y), QPoint(R, y)); }
  // Lines from the current height on, one line height apart.
  void OutLines(int x, const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) y += h;
      Out(x, lines[i]);
    }
  }
  void ValueLine(int slot, const QString& value) {
    Out(L, Label(slot));
    Out(V, value);
  }

  void Header();
  void Details();
  void LinesOf(int labelSlot, int first, int last);
  void SeamDirection();
  void Areas();
  void LowerPart(SheetPageState& state);

  const SheetContext& sheet_;
  const ClientSheetControls& c_;
  SheetCanvas& canvas_;
  const SheetRenderArgs& args_;
  const CeilingDocument& doc_;
  const std::array<QString, kLangTextCount>& t_;
  int L = 0, T = 0, R = 0, B = 0, g = 0, V = 0;
  int y = 0, h = 0, d = 0;
};

void ClientSheetPainter::Header() {
  SheetTitle title;
  title.Logo = c_.Logo;
  title.Version = c_.Version;
  title.Title = Text(kTextTitle);
  title.OrderLine = Text(kTextOrderFrom) + c_.Company;
  const SheetTitleLayout layout = DrawSheetTitle(canvas_, title, L, T, args_);
  // The first rule sits a gap below the title's version line.
  y = layout.VersionTop + layout.VersionHeight + g;
  Regular();
  Rule();
  y += g;
  Out(L, Label(kTextOrderNumber));
  Out(cm(4.55), c_.NumZakaz);
  Out(cm(8.26), Label(kTextDate));
  Out(cm(9.3), c_.DateZakaz);
  y += h;
}

void ClientSheetPainter::LinesOf(int labelSlot, int first, int last) {
  Out(L, Label(labelSlot));
  // Items wrap at 85% of the value column's width, so R − V = 1000 px wraps at 850.
  const int w = R - V;
  const int widest = static_cast<int>(w - w * 0.15);
  OutLines(V, WrapItems(LineItems(*doc_.Lines, first, last), widest,
                        [this](const QString& text) { return canvas_.TextWidth(text); }));
}

void ClientSheetPainter::SeamDirection() {
  y += g;
  Out(L, Label(kTextSeams));
  SeamDirectionInput in = c_.Seams;
  // The program's line-type setting replaces whatever the controls carried.
  in.TypeLineVector = sheet_.Settings.Program.TypeLineVector;
  const SeamDirectionText seams = quodrel::SeamDirection(in, sheet_.Tables);
  OutLines(V, seams.Lines);
  y += h + d;
  if (seams.Centred) {
    Bold();
    Out(V, Text(kTextCentred));
    Regular();
    y += h + d;
  }
  // The combined-colour note needs both the switch and a non-empty document list.
  if (c_.MultiFactura && doc_.MultiFactura && !doc_.MultiFactura->IsEmpty()) {
    Bold();
    Out(V, Text(kTextCombined));
    Regular();
    y += h + d;
  }
  Rule();
}

void ClientSheetPainter::Details() {
  Out(L, Label(kTextMaterial));
  if (doc_.CurrentMaterial) Out(V, c_.FacturaName + QStringLiteral(" / ") + c_.ColorName + QStringLiteral(" /"));
  y += h;
  ValueLine(kTextGarpun, c_.GarpunCaption);
  y += h;
  ValueLine(kTextLastCorner, c_.LastCorner);
  y += h + d;
  Rule();

  if (doc_.ExtraCurvePerimeter > 0) {
    Bold();
    y += g;
    // Compares the radius texts. Two radii that print the same give a circle with one R.
    const QString figure = c_.R1Text == c_.R2Text
                               ? Text(kTextCircle) + QStringLiteral(" (R=") + c_.R1Text + QLatin1Char(')')
                               : Text(kTextEllipse) + QStringLiteral(" (R1=") + c_.R1Text + QStringLiteral("; R2=") +
                                     c_.R2Text + QLatin1Char(')');
    ValueLine(kTextBaseFigure, figure);
    Regular();
    y += h;
  }
  if (c_.Inverted) {
    y += g;
    Bold();
    Out(L, Text(kTextMirrored));
    Regular();
    y += h;
  }

  y += g;
  // The first `corners` lines are sides and the rest are diagonals. With no points, every line is
  // listed as a diagonal.
  const int corners = doc_.Points ? doc_.Points->GetCount() : 0;
  LinesOf(kTextSides, 0, corners);
  y += 2 * h;
  LinesOf(kTextDiagonals, corners, doc_.Lines->GetCount());
  if (!c_.CalcError.isEmpty() && c_.CalcErrorVisible) {
    y += 2 * h;
    Out(L, c_.CalcError);
  }
  y += h + d;
  Rule();

  if (doc_.DopForms && !doc_.DopForms->IsEmpty()) {
    y += h;
    Out(L, Label(kTextShapes));
    for (const CFigure* shape : *doc_.DopForms) {
      Out(V, shape->Description(sheet_.Tables.FormTexts));
      y += h;
    }
    y += d;
    Rule();
  }

  SeamDirection();
  // V moves right for the areas' longer labels and stays there for the rest of the page.
  V = cm(7.3);
  y += h;
  Areas();
}

void ClientSheetPainter::Areas() {
  const CPointArray& result = *doc_.ResultContour;
  const QString m2 = QLatin1Char(' ') + Text(kTextSquareMetres);
  const CMultiFacturaArray* textures = doc_.StripTextures();
  // Per-texture lines need the switch and a non-empty list, and are followed by a rule.
  if (c_.MultiFactura && textures && !textures->IsEmpty()) {
    const PayRule pay{sheet_.Settings.Program.NotPayS, sheet_.Settings.Program.ProcPay,
                      sheet_.Settings.Program.VisibleRealPlochad};
    for (const QString& line : TextureLines(TextureStripsOf(doc_), *textures, pay, sheet_.Tables)) {
      Out(L, line);
      y += h;
    }
    Rule();
    y += h;
  }
  Bold();
  // Without a layout (none could be made) there is no waste to charge: the ceiling's
  // own area, never the 0 a refused layout leaves.
  const double area = doc_.Cutting.IsRaskroyDone ? doc_.Cutting.PayArea : RoundTo(doc_.TotalArea * 0.0001, -2);
  ValueLine(kTextArea, FloatToStr(area) + m2);
  Regular();
  if (doc_.Images && !doc_.Images->IsEmpty()) {
    y += h;
    // Without KeyText the line starts with ": ".
    const QString label = sheet_.KeyText ? sheet_.KeyText(QString::fromLatin1(kKeyArtArea)) : QString();
    Out(L, label + QStringLiteral(": "));
    Out(V, FloatToStr(CalcArtArea(result, ArtFootprintsOf(*doc_.Images))) + m2);
  }

  // The perimeters are the sheet's own: the document keeps those of its editor.
  const CurveLengths curves{doc_.CutoutCurvePerimeter, doc_.CurvePerimeter, doc_.ExtraCurveInCeiling};
  for (const SheetValueLine& line : PerimeterLines(PerimetersOf(result), curves, true, sheet_.Tables)) {
    y += h;
    Out(L, line.Label);
    Out(V, line.Value);
  }
  y += h;
  ValueLine(kTextCorners, QString::number(ClientCornerCount(doc_)));
}

// The footer holds the template lines plus two rows. Without the schematic, the drawing takes what
// is left above the footer. For example, with y = 1500, h = 40, n = 3 and B = 2700, the footer is
// 200 and the height is 1000. With a schematic of 1100 px, E = 2800 > B, so page 0 stops there.
void ClientSheetPainter::LowerPart(SheetPageState& state) {
  const int page = args_.Page;
  y += h;
  y += cm(0.6);
  const int S = cm(kSchematicCm);
  const QStringList& lines = c_.Template;
  const int n = static_cast<int>(lines.size());
  const int footer = (n + 2) * h;
  const bool schematic = sheet_.Settings.Program.PrintClientBaseGraph;
  const int DH = schematic ? S : B - y - footer;
  int DW = R - 2 * L;
  const int E = y + DH + footer;

  state.PageIndex = page;
  // A single page is the default. A second is set only when page 0 overflows.
  state.PageCount = page + 1;
  if (E > B && page == 0) {
    // Page 0 of two: the header and the details only.
    state.PageCount = 2;
    state.NextEnabled = true;
    return;
  }

  const bool toDevice = !args_.Preview;
  int x = L;
  if (schematic) {
    SchematicOptions options;
    options.Inverted = doc_.Inverted;
    options.LengthLine = sheet_.Switches.LengthLine;
    options.ViewDiagon = sheet_.Switches.ViewDiagon;
    options.NamePoint = sheet_.Switches.NamePoint;
    DrawSchematic(canvas_, *doc_.Points, *doc_.Lines, L, y, S, S, toDevice, options);
    Regular();
    // The drawing moves right of the schematic by the width of "RQ" and shares its width S.
    x = cm(kSchematicCm) + L + canvas_.TextWidth(QStringLiteral("RQ"));
    DW = S;
  }
  // Without the schematic, DH can be 0 or negative when the details fill the page. The drawing is
  // then skipped.
  if (DH > 0) {
    CeilingPrintInput input = CeilingInputOf(doc_, sheet_.Settings.Program, sheet_.Switches, sheet_.Art);
    // Without a film the lamps are drawn where their groups stand.
    std::unique_ptr<CLampArrayArray> lamps;
    // The copy lives in lamps until the drawing below has finished with it.
    if (!doc_.CurrentMaterial) {
      lamps = CopyLampGroups(doc_.LampGroups.get());
      input.LampsLayout = lamps.get();
    }
    CeilingPrintFlags flags;
    flags.ToDevice = toDevice;
    flags.Inset = true;
    DrawCeilingForPrint(canvas_, input, x, y, DW, DH, flags);
  }

  Regular();
  canvas_.TextAlign = kAlignLeft | kAlignTop;
  canvas_.OpaqueText = false;
  // The template is written bottom-up: the last line at B − h, the first at B − n·h. The page
  // number shares the bottom row, right-aligned.
  for (int i = n - 1; i >= 0; --i) canvas_.TextOut(L, B - (n - i) * h, lines[i]);
  if (state.PageCount > 1) {
    canvas_.TextAlign = kAlignRight | kAlignTop;
    canvas_.TextOut(R, B - h,
                    QString::number(page + 1) + QLatin1Char(' ') + Text(kTextOf) + QLatin1Char(' ') +
                        QString::number(state.PageCount));
    canvas_.TextAlign = kAlignLeft | kAlignTop;
  }
}

// PageCountLabel is built after LowerPart has set the page index and count.
SheetPageState ClientSheetPainter::Draw() {
  SheetPageState state;
  canvas_.SetPen(Qt::black, 1, Qt::SolidLine);
  Header();
  if (args_.Page == 0) Details();
  LowerPart(state);
  state.Label = PageCountLabel(sheet_.Tables, state.PageIndex, state.PageCount);
  Regular();
  canvas_.OpaqueText = true;
  return state;
}

}  // namespace

SheetPageState DrawClientSheet(const SheetContext& sheet, const ClientSheetControls& controls, SheetCanvas& canvas,
                               const SheetRenderArgs& args) {
  // Areas dereferences the result contour, so without one nothing is drawn and a default state is
  // returned.
  if (!sheet.Doc.ResultContour) return {};
  return ClientSheetPainter(sheet, controls, canvas, args).Draw();
}

}  // namespace quodrel
