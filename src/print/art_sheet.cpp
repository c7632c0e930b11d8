/*
 * Draws the one-page ART order sheet on a SheetCanvas. A private painter keeps the margins and a
 * text cursor: y for the current line, h for the line height and d for the descent. Draw runs
 * Header, Images, Seams, Totals and Drawing in that order; each step continues from the y the
 * previous one left. Drawing fills the remaining space with the ceiling and writes the template
 * lines up from the bottom margin. DrawArtSheet returns an empty state when there is no result
 * contour, and otherwise page 1 of 1.
 */
#include "print/art_sheet.h"

#include "cutting/pay_area.h"
#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "print/art_area.h"
#include "print/art_sheet_texts.h"
#include "print/print_inputs.h"
#include "print/sheet_canvas.h"
#include "print/sheet_title.h"
#include "print/sheet_totals.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"

namespace quodrel {

namespace {

const QColor kNoteColour(255, 0, 0);

class ArtSheetPainter {
 public:
  ArtSheetPainter(const SheetContext& sheet, const ArtSheetControls& controls, SheetCanvas& canvas,
                  const SheetRenderArgs& args)
      : sheet_(sheet), c_(controls), base_(controls.Base), canvas_(canvas), args_(args), doc_(sheet.Doc) {
    // L and T are 1 cm margins. R and B take off the margin and twice the print offsets. V is the
    // value column, which Totals later moves to 7.3 cm.
    L = cm(1);
    T = cm(1);
    R = cm(kSheetWidthCm) - L - 2 * args.OffsetX;
    B = cm(kSheetHeightCm) - T - 2 * args.OffsetY;
    V = cm(4.55);
  }

  SheetPageState Draw();

 private:
  int cm(double v) const { return canvas_.CmToPixels(v); }
  QString Text(const char* key) const { return LangText(sheet_.Tables, key); }
  // Without a KeyText callback these texts are empty.
  QString KeyText(const char* key) const {
    return sheet_.KeyText ? sheet_.KeyText(QString::fromLatin1(key)) : QString();
  }
  // Every text is written at the current cursor y.
  void Out(int x, const QString& text) { canvas_.TextOut(x, y, text); }
  void Bold(bool on) { canvas_.SetFont(kSheetFontPoints, on); }
  void Rule() { canvas_.Line(QPoint(L, y), QPoint(R, y)); }
  void ValueLine(const char* key, const QString& value) {
    Out(L, Text(key) + QLatin1Char(':'));
    Out(V, value);
  }

  void Header();
  void Images();
  void Seams();
  void Totals();
  void Drawing();

  const SheetContext& sheet_;
  const ArtSheetControls& c_;
  const ClientSheetControls& base_;
  SheetCanvas& canvas_;
  const SheetRenderArgs& args_;
  const CeilingDocument& doc_;
  int L = 0, T = 0, R = 0, B = 0, V = 0;
  int y = 0, h = 0, d = 0;
};

void ArtSheetPainter::Header() {
  canvas_.SetPen(Qt::black, 1, Qt::SolidLine);
  SheetTitle title;
  title.Logo = base_.Logo;
  title.Version = base_.Version;
  title.Title = QStringLiteral("ART");
  title.OrderLine = Text("IDS_412") + base_.Company;
  const SheetTitleLayout layout = DrawSheetTitle(canvas_, title, L, T, args_);
  // The cursor starts below the title's version line.
  y = layout.VersionTop + layout.VersionHeight;
  Bold(false);
  // h and d are read after switching to the regular font, and every later step advances by them.
  h = canvas_.Metrics().Height;
  d = canvas_.Metrics().Descent;
  Rule();
  y += h;
  Out(L, Text("IDS_351") + QLatin1Char(':'));
  Out(cm(4.55), base_.NumZakaz);
  Out(cm(8.26), Text("IDS_352") + QLatin1Char(':'));
  Out(cm(9.3), base_.DateZakaz);
  y += h;
  ValueLine("IDS_353", c_.Client);
  y += h;
  ValueLine("IDS_349", c_.Adress);
  y += h;
  ValueLine("IDS_350", c_.TelClient);
  y += h;
  // The label is always written. The film's texture and colour follow only when a material is
  // chosen.
  Out(L, Text("IDS_356") + QLatin1Char(':'));
  if (doc_.CurrentMaterial) {
    Bold(true);
    Out(V, base_.FacturaName + QStringLiteral(" / ") + base_.ColorName + QStringLiteral(" /"));
    Bold(false);
  }
  y += h;
  ValueLine("IDS_1", base_.GarpunCaption);
  y += h;
  Rule();
}

void ArtSheetPainter::Images() {
  if (!doc_.Images || doc_.Images->IsEmpty()) return;
  y += h;
  const QString art = QStringLiteral("ART: ");
  Out(L, art);
  // Each image line starts after the width of the "ART: " prefix, so the lines form a column.
  const int x0 = L + canvas_.TextWidth(art);
  const QString angleCaption = KeyText("IDS_5");
  for (const CImageEdit* image : *doc_.Images) {
    Out(x0, ArtImageLine(*image, angleCaption));
    y += h;
  }
  // Adding the descent gives the rule clearance below the last line's descenders.
  y += d;
  Rule();
}

void ArtSheetPainter::Seams() {
  y += h;
  Out(L, Text("IDS_362") + QLatin1Char(':'));
  SeamDirectionInput in = base_.Seams;
  // The direction of the lines comes from the program settings, not from the controls.
  in.TypeLineVector = sheet_.Settings.Program.TypeLineVector;
  const SeamDirectionText seams = SeamDirection(in, sheet_.Tables);
  for (qsizetype i = 0; i < seams.Lines.size(); ++i) {
    // The first seam line shares the label's row; later lines move down.
    if (i > 0) y += h;
    Out(V, seams.Lines[i]);
  }
  y += h + d;
  if (seams.Centred) {
    Bold(true);
    Out(V, Text("IDS_380"));
    Bold(false);
    y += h + d;
  }
  if (base_.MultiFactura && doc_.MultiFactura && !doc_.MultiFactura->IsEmpty()) {
    Bold(true);
    Out(V, Text("IDS_381"));
    Bold(false);
    y += h + d;
  }
  Rule();
}

void ArtSheetPainter::Totals() {
  const ProgramSettings& program = sheet_.Settings.Program;
  // This relies on DrawArtSheet having checked that ResultContour is not null.
  const CPointArray& result = *doc_.ResultContour;
  // From here on the values start at 7.3 cm to leave room for the longer labels.
  V = cm(7.3);
  y += h;
  Bold(true);
  // The waste is measured on a copy at film size (the document stays at room size).
  const double pay =
      ComputePayArea({&result, doc_.Cutting.ShrinkKoefX, doc_.Cutting.ShrinkKoefY, program.TypeCalcUsadca,
                      doc_.Cutting.PolotnaArea, doc_.TotalArea, program.NotPayS, program.ProcPay});
  Out(L, Text("IDS_363") + QStringLiteral(": "));
  Out(V, ArtAreaText(doc_.TotalArea, pay, program.VisibleRealPlochad, sheet_.Tables));
  // The art area line appears only when there are images.
  if (doc_.Images && !doc_.Images->IsEmpty()) {
    y += h;
    Out(L, KeyText("IDS_6") + QStringLiteral(": "));
    Out(V, FloatToStr(CalcArtArea(result, ArtFootprintsOf(*doc_.Images))) + QLatin1Char(' ') + Text("IDS_344"));
  }
  Bold(false);
  const SheetPerimeters perimeters = PerimetersOf(result);
  const CurveLengths curves{doc_.CutoutCurvePerimeter, doc_.CurvePerimeter, doc_.ExtraCurveInCeiling};
  for (const SheetValueLine& line : PerimeterLines(perimeters, curves, true, sheet_.Tables)) {
    y += h;
    Out(L, line.Label);
    Out(V, line.Value);
  }
  Bold(true);
  y += h;
  // The profile length counts both the perimeter and the cutouts.
  ValueLine("IDS_369", ArtProfileText(perimeters.Perimeter + perimeters.Cutouts, program.LenBaget,
                                      program.RoundPerimetr, program.VisibleRealPerim, sheet_.Tables));
  Bold(false);
  y += h;
  ValueLine("IDS_304", QString::number(ClientCornerCount(doc_)));
  y += h;
  Bold(true);
  // Only the note is red; the colour goes back to black for everything after it.
  canvas_.TextColour = kNoteColour;
  Out(L, KeyText("IDS_478"));
  canvas_.TextColour = Qt::black;
  Bold(false);
  y += h + cm(0.6);
}

void ArtSheetPainter::Drawing() {
  const QStringList& lines = base_.Template;
  const int n = static_cast<int>(lines.size());
  const int width = R - 2 * L;
  // The height leaves n+2 line heights above the bottom margin for the template lines.
  const int height = B - y - (n + 2) * h;
  // Many images or a long list can leave no room: then there is no drawing.
  if (width > 0 && height > 0) {
    CeilingPrintInput input = CeilingInputOf(doc_, sheet_.Settings.Program, sheet_.Switches, sheet_.Art);
    // Without a film the lamps are drawn where their groups stand (the drawing
    // only reads them).
    if (!doc_.CurrentMaterial) input.LampsLayout = doc_.LampGroups.get();
    CeilingPrintFlags flags;
    flags.ToDevice = !args_.Preview;
    flags.FlipY = true;
    DrawCeilingForPrint(canvas_, input, L, y, width, height, flags);
  }
  Bold(false);
  canvas_.TextAlign = kAlignLeft | kAlignTop;
  // Non-opaque text keeps the template lines from blanking the drawing under them. Opaque text is
  // turned back on afterwards.
  canvas_.OpaqueText = false;
  // The lines are written bottom-up: the last line at B-h, the first at B-n*h.
  for (int i = n - 1; i >= 0; --i) canvas_.TextOut(L, B - (n - i) * h, lines[i]);
  canvas_.OpaqueText = true;
}

SheetPageState ArtSheetPainter::Draw() {
  // The order matters, because each step draws from the y left by the one before.
  Header();
  Images();
  Seams();
  Totals();
  Drawing();
  SheetPageState state;
  state.PageCount = 1;
  state.PageIndex = 0;
  state.Label = PageCountLabel(sheet_.Tables, 0, 1);
  state.PrevEnabled = false;
  return state;
}

}  // namespace

SheetPageState DrawArtSheet(const SheetContext& sheet, const ArtSheetControls& controls, SheetCanvas& canvas,
                            const SheetRenderArgs& args) {
  // Without a result contour nothing is drawn and the default page state is returned.
  if (!sheet.Doc.ResultContour) return {};
  return ArtSheetPainter(sheet, controls, canvas, args).Draw();
}

}  // namespace quodrel
