/*
 * Paints the installers' sheet page by page. Each page gets the header; page 0 also gets the
 * details, the ceiling drawn in the installers' frame and, when everything fits, the coordinate
 * table. On later pages the table continues below the header. The painter keeps the cursor y and
 * the metrics h, d and a, which Header sets from the canvas, so Header must run before Details and
 * DrawingAndCount. The page count comes from laying out page 0. Later pages find it by repeating
 * that layout on a recording canvas that shows nothing.
 */
#include "print/installer_sheet.h"

#include <algorithm>
#include <memory>

#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "print/installer_frame.h"
#include "print/installer_sheet_texts.h"
#include "print/lamp_coords.h"
#include "print/print_inputs.h"
#include "print/recording_canvas.h"
#include "print/sheet_canvas.h"
#include "print/sheet_totals.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"

namespace quodrel {

namespace {

constexpr double kNoteWidthCm = 15.5;

class InstallerSheetPainter {
 public:
  InstallerSheetPainter(const SheetContext& sheet, const InstallerSheetControls& controls, SheetCanvas& canvas,
                        const SheetRenderArgs& args)
      : sheet_(sheet), c_(controls), canvas_(canvas), args_(args), doc_(sheet.Doc) {
    // 1 cm margins. R and B are the right and bottom edges, less twice the print offsets. V is the
    // x of the value column.
    L = cm(1.0);
    T = cm(1.0);
    R = cm(kSheetWidthCm) - L - 2 * args.OffsetX;
    B = cm(kSheetHeightCm) - T - 2 * args.OffsetY;
    V = cm(4.55);
    // Without a film the lamps are taken where their groups stand.
    InstallerFrameSource source;
    source.ResultContour = doc_.ResultContour.get();
    source.RaskroyContour = doc_.RaskroyContour.get();
    source.RaskroyPoints = doc_.RaskroyPoints.get();
    source.RaskroyInnerContours = doc_.Cutting.RaskroyInnerContours.get();
    source.Lamps = doc_.CurrentMaterial ? doc_.Cutting.LampsLayout.get() : doc_.LampGroups.get();
    source.PrintShovLines = doc_.Cutting.PrintShovLines.get();
    source.TypeLineVector = sheet.Settings.Program.TypeLineVector;
    // Each painter makes its own copies, so each render starts from the document as it stands.
    frame_ = MakeInstallerFrame(source, c_.ZeroCorner.toStdString());
    rows_.Contour = frame_.Contour.get();
    rows_.Lamps = frame_.Lamps.get();
    rows_.LevelContours = frame_.RaskroyInnerContours.get();
    rows_.Shapes = doc_.DopForms.get();
    rows_.Corners = c_.PrintCorners;
    rows_.TableForm = c_.TableForm;
    rows_.NameHeader = Text("IDS_379");
    rows_.LampWord = Text("IDS_391");
    // Stays empty when the context gives no key lookup.
    rows_.LevelWord = sheet.KeyText ? sheet.KeyText(QStringLiteral("IDS_14")) : QString();
  }

  SheetPageState Draw();
  // Page 0 laid out without showing anything: the page count.
  int CountPages();

 private:
  int cm(double v) const { return canvas_.CmToPixels(v); }
  QString Text(const char* key) const { return LangText(sheet_.Tables, key); }
  QString Label(const char* key) const { return Text(key) + QLatin1Char(':'); }
  void Out(int x, const QString& text) { canvas_.TextOut(x, y, text); }
  void Bold(bool on) { canvas_.SetFont(kSheetFontPoints, on); }
  void Rule() { canvas_.Line(QPoint(L, y), QPoint(R, y)); }
  // y advances between lines but not after the last one; callers add that step themselves.
  void OutLines(int x, const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) y += h;
      Out(x, lines[i]);
    }
  }

  void Header();
  void Details();
  // The drawing on page 0 and the page count; returns the count.
  int DrawingAndCount();
  void Footer(int page, int count);

  const SheetContext& sheet_;
  const InstallerSheetControls& c_;
  SheetCanvas& canvas_;
  const SheetRenderArgs& args_;
  const CeilingDocument& doc_;
  InstallerFrame frame_;
  CoordinateRows rows_;
  int L = 0, T = 0, R = 0, B = 0, V = 0;
  int y = 0, h = 0, d = 0, a = 0;
  int tableTop = 0;
};

void InstallerSheetPainter::Header() {
  y = T;
  canvas_.SetPen(Qt::black, 1, Qt::SolidLine);
  canvas_.SetFont(kSheetFontPoints, false);
  const QImage& logo = c_.DealerLogo;
  // The logo keeps its proportion to the page on every target.
  const double factor = canvas_.Target().Factor();
  // The logo's pixel size is scaled by the render scale and the target's factor.
  const int logoH = static_cast<int>(logo.height() * args_.ScaleY * factor);
  const bool logoShown = c_.DealerLogoShown && logo.height() > 0;
  if (logoShown) {
    const int right = static_cast<int>(logo.width() * args_.ScaleX * factor + L);
    if (right > L && logoH > 0)
      canvas_.DrawImage(L, T, logo.scaled(right - L, logoH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  const SheetTextMetrics m = canvas_.Metrics();
  h = m.Height;
  d = m.Descent;
  a = m.AveCharWidth;
  canvas_.TextAlign = kAlignRight | kAlignTop;
  canvas_.OpaqueText = false;
  if (!c_.Title.isEmpty()) {
    Bold(true);
    Out(R, c_.Title);
    Bold(false);
    if (!logoShown || y + h > logoH + y - 3 * h) y += h;
  }
  if (logoShown) y = logoH - 3 * h + y;
  Out(R, Label("IDS_348") + QLatin1Char(' ') + c_.DealerName);
  y += h;
  Out(R, Label("IDS_349") + QLatin1Char(' ') + c_.DealerAdress);
  y += h;
  Out(R, Label("IDS_350") + QLatin1Char(' ') + c_.DealerTel);
  // Steps past the descent so the rule does not cross the text.
  y += h + d;
  Rule();
  canvas_.TextAlign = kAlignLeft | kAlignTop;
  Bold(true);
  y += h;
  Out(L, Label("IDS_351"));
  Out(cm(4.55), c_.NumZakaz);
  Out(cm(8.26), Label("IDS_352"));
  Out(cm(9.3), c_.DateZakaz);
  Bold(false);
  y += h;
  Out(L, Label("IDS_353"));
  Out(V, c_.Client);
  // The coordinate table starts here on pages after the first.
  tableTop = y + h;
}

void InstallerSheetPainter::Details() {
  y += h;
  Out(L, Label("IDS_349"));
  Out(V, c_.Adress);
  y += h;
  Out(L, Label("IDS_350"));
  Out(V, c_.TelClient);
  y += h;
  Out(L, Label("IDS_356"));
  if (doc_.CurrentMaterial) {
    Bold(true);
    Out(V, InstallerFilmText(c_.ColorFactura, *doc_.CurrentMaterial, c_.KoefRasXText, c_.KoefRasYText, sheet_.Tables));
    Bold(false);
  }
  y += h + d;
  Rule();
  if (doc_.ExtraCurvePerimeter > 0) {
    Bold(true);
    y += h;
    Out(L, Label("IDS_392"));
    Out(V, c_.R1Text == c_.R2Text ? Text("IDS_393") + QStringLiteral(" (R=") + c_.R1Text + QLatin1Char(')')
                                  : Text("IDS_394") + QStringLiteral(" (R1=") + c_.R1Text + QStringLiteral("; R2=") +
                                        c_.R2Text + QLatin1Char(')'));
    Bold(false);
  }
  if (c_.Inverted) {
    y += h;
    Bold(true);
    Out(L, Text("IDS_402"));
    Bold(false);
  }
  y += h;
  Out(L, Label("IDS_359"));
  // The sides are the first lines, one per corner; a shorter list gives what it has.
  const int corners = doc_.Points ? doc_.Points->GetCount() : 0;
  // One item per corner. WrapItems fits them to the space from V to R.
  OutLines(V, WrapItems(LineItems(*doc_.Lines, 0, corners, QString()), R - V,
                        [this](const QString& text) { return canvas_.TextWidth(text); }));
  y += h + d;
  Rule();

  y += h;
  Out(L, Label("IDS_362"));
  SeamDirectionInput seams = c_.Seams;
  // The settings' seam axis overrides whatever the controls carried.
  seams.TypeLineVector = sheet_.Settings.Program.TypeLineVector;
  OutLines(V, SeamDirection(seams, sheet_.Tables).Lines);
  y += h + d;

  if (!c_.CommentClient.isEmpty()) {
    y += h;
    Out(L, Text("IDS_386") + QStringLiteral(": "));
    const int c = cm(kNoteWidthCm);
    // The note is wrapped to 90% of 15.5 cm, using the average character width.
    for (const QString& line : SplitNote(c_.CommentClient, a, static_cast<int>(c - 0.1 * c))) {
      Out(V, line);
      y += h;
    }
    Rule();
  }
  Rule();

  // The totals use a wider label column. A new painter starts again from 4.55 cm.
  V = cm(7.3);
  const QString m2 = QLatin1Char(' ') + Text("IDS_344");
  y += h;
  Out(L, Label("IDS_363"));
  // The area in cm² is shown in m² with one decimal.
  Out(V, FloatToStr(RoundTo(doc_.TotalArea * 0.0001, -1)) + m2);
  const SheetPerimeters perimeters = PerimetersOf(*doc_.ResultContour);
  const CurveLengths curves{doc_.CutoutCurvePerimeter, doc_.CurvePerimeter, doc_.ExtraCurveInCeiling};
  for (const SheetValueLine& line : PerimeterLines(perimeters, curves, false, sheet_.Tables)) {
    y += h;
    Out(L, line.Label);
    Out(V, line.Value);
  }
  Bold(true);
  y += h;
  Out(L, Label("IDS_371"));
  // Profile is counted for the outer perimeter plus the cut-outs.
  Out(V,
      InstallerProfileText(perimeters.Perimeter + perimeters.Cutouts, sheet_.Settings.Program.LenBaget, sheet_.Tables));
  Bold(false);
  y += h;
  y += cm(0.6);
}

int InstallerSheetPainter::DrawingAndCount() {
  const int n = static_cast<int>(c_.Template.size());
  // The drawing is a square of side D. Its side is the smaller of the width between the margins
  // and the height left above the template lines plus two more lines. Example: R−2L 1600, B−y
  // 1200, 4 template lines, h 40 gives min(1600, 960) = 960.
  const int D = std::min(R - 2 * L, B - y - (n + 2) * h);
  if (D > 0) {
    CeilingPrintInput input = CeilingInputOf(doc_, sheet_.Settings.Program, sheet_.Switches, sheet_.Art);
    input.Contour = frame_.Contour.get();
    input.RaskroyPoints = frame_.RaskroyPoints.get();
    input.RaskroyInnerContours = frame_.RaskroyInnerContours.get();
    input.LampsLayout = frame_.Lamps.get();
    input.PrintShovLines = frame_.PrintShovLines.get();
    CeilingPrintFlags flags;
    // Only a real output, not the preview, draws to the device.
    flags.ToDevice = !args_.Preview;
    flags.ForMontage = true;
    flags.Inset = true;
    // A drawing that shows nothing leaves the coordinates under the details.
    if (const int bottom = DrawCeilingForPrint(canvas_, input, L, y, D, D, flags); bottom > 0) y = bottom;
  }
  // The count depends on where the drawing ended, so it must follow the drawing.
  return CountInstallerPages(canvas_, rows_, y, CoordinateArea{L, R, B, tableTop});
}

void InstallerSheetPainter::Footer(int page, int count) {
  canvas_.SetFont(kSheetFontPoints, false);
  canvas_.TextAlign = kAlignLeft | kAlignTop;
  int row = B;
  // The template is written from the bottom up, so that its last line ends at B.
  for (qsizetype i = c_.Template.size() - 1; i >= 0; --i) {
    row -= h;
    canvas_.TextOut(L, row, c_.Template[i]);
  }
  // The page label sits over the last template row, right-aligned, on a white brush.
  if (count > 1) {
    canvas_.SetBrush(Qt::white);
    canvas_.TextAlign = kAlignRight | kAlignTop;
    canvas_.TextOut(
        R, B - h,
        QString::number(page + 1) + QLatin1Char(' ') + Text("IDS_388") + QLatin1Char(' ') + QString::number(count));
    canvas_.TextAlign = kAlignLeft | kAlignTop;
  }
  // Restores the opaque text that Header turned off.
  canvas_.OpaqueText = true;
}

// Repeats page 0's layout step by step, so the count matches the one page 0 finds.
int InstallerSheetPainter::CountPages() {
  Header();
  Details();
  return DrawingAndCount();
}

SheetPageState InstallerSheetPainter::Draw() {
  const int page = args_.Page;
  SheetPageState state;
  Header();
  int count = 1;
  if (page == 0) {
    Details();
    count = DrawingAndCount();
  } else {
    RecordingCanvas scratch(canvas_.Target());
    // A fresh painter on a recording canvas gives page 0's count without showing anything.
    count = InstallerSheetPainter(sheet_, c_, scratch, args_).CountPages();
  }
  const CoordinateArea area{L, R, B, tableTop};
  // On a single page the table follows the drawing. With several pages page 0 has no table, and
  // page k shows table page k−1 from tableTop.
  if (count == 1)
    y = DrawPointLampCoords(canvas_, rows_, y, area, page);
  else if (page >= 1)
    y = DrawPointLampCoords(canvas_, rows_, tableTop, area, page - 1);
  Footer(page, count);
  state.PageCount = count;
  state.PageIndex = page;
  state.Label = PageCountLabel(sheet_.Tables, page, count);
  // Forward is enabled on every page but the last.
  state.NextEnabled = page != count - 1;
  state.PrevEnabled = page > 0;
  return state;
}

}  // namespace

SheetPageState DrawInstallerSheet(const SheetContext& sheet, const InstallerSheetControls& controls,
                                  SheetCanvas& canvas, const SheetRenderArgs& args) {
  // Without a result contour nothing is drawn and a default state is returned.
  if (!sheet.Doc.ResultContour) return {};
  return InstallerSheetPainter(sheet, controls, canvas, args).Draw();
}

}  // namespace quodrel
