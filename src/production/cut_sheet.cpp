/*
 * Draws the cutting sheet through a CutSheetPage object that is built anew for each page request.
 * Draw draws the header, counts the table's pages with a walk that draws nothing, then runs the
 * details with drawing switched on only for page 0, so that every page learns where the details
 * end. From that y it sizes the drawing and decides whether a short table may join it on page 0.
 * Page 0 gets the drawing, the table if it joins, and the template lines at the bottom; pages from
 * 1 get the table below the header.
 */
#include "production/cut_sheet.h"

#include <algorithm>
#include <cmath>

#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "platform/picture_decoder.h"
#include "print/ceiling_print.h"
#include "print/print_inputs.h"
#include "print/sheet_canvas.h"
#include "production/art_list.h"
#include "production/ceiling_counts.h"
#include "production/coord_table_film_points.h"
#include "production/coord_table_variants.h"
#include "production/cut_sheet_texts.h"
#include "production/film_size.h"
#include "production/seam_direction.h"
#include "production/sheet_frame.h"
#include "settings/startup_steps.h"
#include "shapes/cut_area.h"

namespace quodrel {

namespace {

// Point size of the bold large font, used for the error label, the cutting side and the
// optimisation note.
constexpr int kLargePoints = 12;
constexpr double kSecondLabelCm = 8.26;
constexpr double kDateCm = 9.3;
constexpr double kQuantityCm = 7.3;
constexpr double kCommentCm = 15.5;
constexpr double kLeastDrawingCm = 9.31;

// Yields an empty image when the executor has no logo flag or no logo bytes; Header skips the logo
// when the image is null.
QImage ExecutorLogo(const CeilingDocument& doc) {
  if (!doc.Executor.HasLogo || doc.Executor.LogoBmp.isEmpty()) return {};
  return DecodePicture(doc.Executor.LogoBmp, PictureKind::Logo).Image;
}

class CutSheetPage {
 public:
  // The column positions, given in cm by the constants above, are converted to canvas pixels once
  // per page object.
  CutSheetPage(const ProductionSheetInput& in, int variant, SheetCanvas& canvas, const SheetRenderArgs& args)
      : in_(in),
        doc_(in.Sheet.Doc),
        program_(in.Sheet.Settings.Program),
        variant_(variant),
        c_(canvas),
        a_(args),
        f_(ProductionFrameOf(canvas, args.OffsetX, args.OffsetY)),
        table_(FilmSheetTableInputOf(doc_, program_, in.Sheet.Tables)) {
    secondLabel_ = c_.CmToPixels(kSecondLabelCm);
    dateColumn_ = c_.CmToPixels(kDateCm);
    quantityColumn_ = c_.CmToPixels(kQuantityCm);
    const int w = c_.CmToPixels(kCommentCm);
    // The comment lines get 90 percent of the 15.5 cm width; for example, 600 px gives 540 px.
    commentWidth_ = static_cast<int>(w - w * 0.1);
    leastDrawing_ = c_.CmToPixels(kLeastDrawingCm);
  }

  SheetPageState Draw() {
    c_.SetFont(kSheetFontPoints, false);
    c_.SetPen(Qt::black);
    Header();
    const int tableTop = y_;

    // Pages: the first, then those the table walk fills.
    int q = 0;
    int pages = 1;
    if (HasTable()) {
      const CoordTableExtent extent = variant_ == kCutTableRows
                                          ? CountCoordTablePagesVariant1(table_, c_, tableTop, f_.B)
                                          : CountCoordTablePagesVariant2(table_, c_, tableTop, f_.L, f_.R, f_.B);
      q = extent.FinalY;
      // Page 0 holds the drawing, and every page the walk filled follows it; without a table the
      // sheet has one page.
      pages = 1 + extent.Pages;
    }
    // The first page's details decide the drawing's room (measured only on a table page).
    draw_ = a_.Page == 0;
    Details();
    const int detailsBottom = y_;
    const int n = static_cast<int>(in_.CutTemplateLines.size());
    // full is the room between the details and the template lines plus two spare lines, but never
    // less than leastDrawing_. For example, with B=3000, n=2, lh=40 and detailsBottom=2000, full
    // is 840.
    const int full = std::max(f_.B - (n + 2) * lh_ - detailsBottom, leastDrawing_);
    // The table's height from the measuring walk is taken from the drawing. For example, a table
    // from 500 to 800 leaves 840-300=540.
    const int shortened = full - (q - tableTop);
    // The table under the shortened drawing must end above the bottom edge.
    const bool boxEnabled = pages == 2 && shortened > 0 && detailsBottom + full <= f_.B;
    const bool onePage = boxEnabled && in_.OnePageChecked;

    SheetPageState state;
    state.PageIndex = a_.Page;
    state.OnePageEnabled = boxEnabled;
    // When the one-page box is both allowed and checked, the separate table page disappears from
    // the count.
    state.PageCount = onePage ? 1 : pages;
    state.PrevEnabled = a_.Page > 0;
    state.NextEnabled = a_.Page < state.PageCount - 1;
    state.Label = PageCountLabel(in_.Sheet.Tables, a_.Page, state.PageCount);
    if (a_.Page >= 1) {
      // A table page draws the table at the header's bottom, and draws the footer only when more
      // than one page exists.
      Table(tableTop, a_.Page);
      if (state.PageCount > 1) Footer(a_.Page, state.PageCount);
    } else {
      // Drawing returns the lowest row of the outline, so a joined table starts just below the
      // drawing, as table page 1 because page 0 of a walk draws nothing.
      const int bottom = Drawing(onePage ? shortened : full);
      if (onePage) Table(bottom, 1);
      c_.TextAlign = kAlignLeft | kAlignTop;
      // The template lines are stacked upward from the bottom edge: line i sits n-i line heights
      // above it, so the last line starts at B-lh.
      for (int i = 0; i < n; ++i) c_.TextOut(f_.L, f_.B - (n - i) * lh_, in_.CutTemplateLines[i]);
      if (state.PageCount >= 2) Footer(0, state.PageCount);
    }
    c_.TextAlign = kAlignLeft | kAlignTop;
    // Restores left-top alignment and the opaque text that Header switched off.
    c_.OpaqueText = true;
    return state;
  }

 private:
  QString T(const char* key) const { return LangText(in_.Sheet.Tables, key); }
  QString Label(const char* key) const { return T(key) + QLatin1Char(':'); }
  // Only layouts 1 and 2 have a table; any other variant leaves the sheet at one page.
  bool HasTable() const { return variant_ == kCutTableRows || variant_ == kCutTableLines; }

  // These two helpers honour draw_; Header calls the canvas directly, so the header is drawn on
  // every page.
  void Text(int x, int y, const QString& text) {
    if (draw_) c_.TextOut(x, y, text);
  }
  void Rule() {
    if (draw_) c_.Line(QPoint(f_.L, y_), QPoint(f_.R, y_));
  }
  void Regular() { c_.SetFont(kSheetFontPoints, false); }
  void Large() { c_.SetFont(kLargePoints, true); }
  // A label at the left margin and its value at a column, the next line first.
  void Line(const QString& label, int column, const QString& value) {
    y_ += lh_;
    Text(f_.L, y_, label);
    Text(column, y_, value);
  }

  void Header() {
    const QImage logo = ExecutorLogo(doc_);
    // This is the logo's height at print scale; it is 0 when the logo is null.
    const int logoHeight = static_cast<int>(logo.height() * a_.ScaleY);
    if (!logo.isNull()) {
      const int right = static_cast<int>(logo.width() * a_.ScaleX + f_.L);
      const int bottom = static_cast<int>(logo.height() * a_.ScaleY + f_.T);
      if (right > f_.L && bottom > f_.T)
        c_.DrawImage(f_.L, f_.T,
                     logo.scaled(right - f_.L, bottom - f_.T, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    const SheetTextMetrics m = c_.Metrics();
    lh_ = m.Height;
    descent_ = m.Descent;
    aveChar_ = m.AveCharWidth;
    // Header text is right-aligned, so x = f_.R is the end of each line.
    c_.TextAlign = kAlignRight | kAlignTop;
    c_.OpaqueText = false;
    y_ = f_.T;
    if (!in_.CutTemplateTitle.isEmpty()) {
      c_.SetFont(kSheetFontPoints, true);
      c_.TextOut(f_.R, y_, in_.CutTemplateTitle);
      Regular();
      // The condition reduces to logoHeight < 4 lines: the title takes its own line only when
      // there is no logo or the scaled logo is shorter than four lines.
      if (logo.height() == 0 || y_ + lh_ > static_cast<int>(logo.height() * a_.ScaleY + y_ - 3 * lh_)) y_ += lh_;
    }
    // With a logo, y moves so the three executor lines end level with the logo's bottom. For
    // example, with T=100, logoHeight=200 and lh=40, the lines start at 180, 220 and 260 and end
    // at 300.
    if (logo.height() > 0) y_ = static_cast<int>(logoHeight - 3 * lh_ + y_);
    c_.TextOut(f_.R, y_, T("IDS_348") + QStringLiteral(": ") + doc_.Executor.PrintName);
    y_ += lh_;
    c_.TextOut(f_.R, y_, T("IDS_349") + QStringLiteral(": ") + doc_.Executor.Adress);
    y_ += lh_;
    c_.TextOut(f_.R, y_, T("IDS_350") + QStringLiteral(": ") + doc_.Executor.Tel);
    y_ += lh_ + descent_;
    c_.Line(QPoint(f_.L, y_), QPoint(f_.R, y_));
    c_.TextAlign = kAlignLeft | kAlignTop;

    y_ += lh_;
    c_.TextOut(f_.L, y_, Label("IDS_351"));
    c_.TextOut(f_.ValueColumn, y_, in_.Header.NumZakaz);
    c_.TextOut(secondLabel_, y_, Label("IDS_352"));
    c_.TextOut(dateColumn_, y_, in_.Header.DateZakaz);
    if (program_.ErrorPrint && !in_.ErrorLabel.isEmpty()) {
      // The error label's x is measured with the regular font's average width and then pulled in
      // by 10 percent. For example, R=2000 with 10 chars of width 20 gives w=1800 and x=1620.
      const double w = f_.R - double(in_.ErrorLabel.size()) * aveChar_;
      Large();
      c_.TextOut(static_cast<int>(w - w * 0.1), y_, in_.ErrorLabel);
      Regular();
    }
    y_ += lh_;
    c_.TextOut(f_.L, y_, Label("IDS_355"));
    c_.TextOut(f_.ValueColumn, y_, doc_.Dealer.FullName);
  }

  void Details() {
    const ProductionHeader& h = in_.Header;
    Line(Label("IDS_349"), f_.ValueColumn, doc_.Dealer.Adress);
    Line(Label("IDS_350"), f_.ValueColumn, doc_.Dealer.Tel);
    Line(Label("IDS_353"), f_.ValueColumn, doc_.Order.ClientLineText());
    // The ribbon address shares the client's line at the second label's column, with its label and
    // value joined into one text.
    Text(secondLabel_, y_, Label("IDS_354") + doc_.Order.Ribbon.Adress);
    y_ += lh_;
    Text(f_.L, y_, Label("IDS_356"));
    c_.SetFont(kSheetFontPoints, true);
    Text(f_.ValueColumn, y_, ProductionMaterialText(doc_, h.ColorName, in_.Sheet.Tables));
    Regular();
    Line(Label("IDS_1"), f_.ValueColumn, h.GarpunCaption);
    Line(Label("IDS_358"), f_.ValueColumn, doc_.LastCornerName);
    // The descent is added so the rule clears the descenders of the last detail line.
    y_ += lh_ + descent_;
    Rule();
    Art();
    Seams();
    Comment();
    Figures();
  }

  void Art() {
    if (!doc_.Images || doc_.Images->IsEmpty()) return;
    // WriteArtList gets draw_ so that on table pages it only measures, and it returns the y below
    // the list.
    y_ = WriteArtList(c_, ArtListTexts(*doc_.Images, in_.Texts.ArtAngle), f_.L, y_ + lh_, lh_, draw_);
    y_ += descent_;
    Rule();
  }

  void Seams() {
    y_ += lh_;
    Text(f_.L, y_, Label("IDS_362"));
    const SeamDirectionText seams =
        SeamDirectionOf(doc_, program_.TypeLineVector, in_.Sheet.Tables, in_.PlacementCaptions);
    // Each seam-direction line takes its own row, starting on the label's row.
    for (const QString& line : seams.Lines) {
      Text(f_.ValueColumn, y_, line);
      y_ += lh_;
    }
    y_ += descent_;
    const bool multi = doc_.MultiFacturaMode && doc_.MultiFactura && !doc_.MultiFactura->IsEmpty();
    // The centred-seam note and the multi-facture note are each drawn in bold only when their
    // condition holds, one line plus a descent apiece; the multi-facture note needs the mode flag
    // and a non-empty list.
    for (const auto& [shown, key] : {std::pair{seams.Centred, "IDS_380"}, std::pair{multi, "IDS_381"}}) {
      if (!shown) continue;
      c_.SetFont(kSheetFontPoints, true);
      Text(f_.ValueColumn, y_, T(key));
      Regular();
      y_ += lh_ + descent_;
    }
    Rule();
  }

  void Comment() {
    const QString& comment = doc_.Order.Ribbon.Comment;
    if (comment.isEmpty()) return;
    y_ += lh_;
    Text(f_.L, y_, T("IDS_386") + QStringLiteral(": "));
    // CommentLines splits the comment into pieces of about equal length that fit commentWidth_,
    // each on its own row.
    for (const QString& line : CommentLines(comment, aveChar_, commentWidth_)) {
      Text(f_.ValueColumn, y_, line);
      y_ += lh_;
    }
    Rule();
  }

  void Bold(bool bold) { c_.SetFont(kSheetFontPoints, bold); }

  void Figures() {
    const LanguageTables& tables = in_.Sheet.Tables;
    const QString squareMetres = QLatin1Char(' ') + T("IDS_344");
    y_ += lh_;
    Text(f_.L, y_, T("IDS_372"));
    Line(Label("IDS_373"), quantityColumn_, FilmConsumptionText(doc_, tables));
    if (doc_.Images && !doc_.Images->IsEmpty())
      Line(in_.Texts.ArtArea + QStringLiteral(": "), quantityColumn_,
           FloatToStr(ProductionArtArea(doc_)) + squareMetres);
    const CPointArray& contour = *doc_.ResultContour;
    // The corner count includes the outline's points and those of every inner contour.
    int corners = contour.GetCount();
    for (const CPointArray* inner : *contour.InnerContours) corners += inner->GetCount();
    const CutMeasures cut = MeasureCut(contour);
    const double holes = cut.CutArea;
    // Areas are scaled by 0.0001 and rounded to two decimals; for example, 123456 gives 12.35.
    Line(Label("IDS_374"), quantityColumn_, FloatToStr(RoundTo(cut.Area * 0.0001, -2)) + squareMetres);
    if (holes > 0) Line(Label("IDS_375"), quantityColumn_, FloatToStr(RoundTo(holes * 0.0001, -2)) + squareMetres);
    const double perimeter = cut.Perimeter;
    const double holesPerimeter = cut.CutoutPerimeter;
    const double curve = FilmCurvePerimeter(doc_, program_.TypeCalcUsadca);
    Line(Label("IDS_364"), quantityColumn_, MetresText(perimeter, tables));
    if (holesPerimeter > 0) {
      Bold(true);
      Line(Label("IDS_367"), quantityColumn_, MetresText(holesPerimeter, tables));
      Bold(false);
    }
    if (curve > 0) Line(Label("IDS_368"), quantityColumn_, MetresText(curve, tables));
    Bold(true);
    // The total is the outer perimeter plus the cutouts' perimeter; the curved length is not
    // added.
    Line(Label("IDS_376"), quantityColumn_, MetresText(perimeter + holesPerimeter, tables));
    Bold(false);
    Line(in_.Texts.SeamLength + QLatin1Char(':'), quantityColumn_, MetresText(doc_.Cutting.ShovLength, tables));
    Line(Label("IDS_304"), quantityColumn_, QString::number(corners));
    y_ += lh_;
    Large();
    // Only TypeRaskroy 0 or 1 writes a cutting-side text; any other value leaves that line empty.
    if (program_.TypeRaskroy == 0) Text(f_.L, y_, T("IDS_377"));
    if (program_.TypeRaskroy == 1) Text(f_.L, y_, T("IDS_378"));
    Regular();
    y_ += lh_;
    if (doc_.Optimize) {
      Large();
      Text(f_.L, y_, T("IDS_389"));
      Regular();
      y_ += lh_;
    }
    // A trailing empty line separates the figures from the drawing below.
    y_ += lh_;
  }

  // The ceiling at film size into the room below the details; returns the lowest
  // row of its outline.
  int Drawing(int height) {
    // The film-size copies replace the document's contour, seams, cutting points, inner contours
    // and user sheets in the print input; without rulers an empty set is used.
    const FilmSizeCopies film = FilmSizeCopiesOf(doc_, program_.TypeCalcUsadca);
    CeilingPrintInput input = CeilingInputOf(doc_, program_, in_.Sheet.Switches, in_.Sheet.Art);
    input.Contour = film.Contour.get();
    input.ShovLines = film.ShovLines.get();
    input.RaskroyPoints = film.RaskroyPoints.get();
    input.RaskroyInnerContours = film.RaskroyInnerContours.get();
    input.UserPolotna = film.UserPolotna.get();
    input.UserPolotnoOutlines = film.UserPolotnoOutlines.get();
    input.Rulers = film.Rulers ? PrintRulersOf(*film.Rulers) : PrintRulerSet();
    input.NamePoint = true;
    CeilingPrintFlags flags;
    // The drawing is sent to the device unless this is a preview.
    flags.ToDevice = !a_.Preview;
    flags.SideView = true;
    flags.Inset = true;
    // The drawing is given the width f_.R - 2*f_.L and the height chosen by Draw, and starts at
    // the current y below the details.
    return DrawCeilingForPrint(c_, input, f_.L, y_, f_.R - 2 * f_.L, height, flags);
  }

  void Table(int top, int page) {
    if (variant_ == kCutTableRows) DrawCoordTableVariant1(table_, c_, top, f_.L, f_.R, f_.B, page);
    if (variant_ == kCutTableLines) DrawCoordTableVariant2(table_, c_, top, f_.L, f_.R, f_.B, page);
    // The regular font is reset because the table walks leave the font in their own state.
    Regular();
  }

  void Footer(int page, int count) {
    // The footer is right-aligned on the last line above the bottom edge, and the alignment is
    // restored afterwards.
    c_.TextAlign = kAlignRight | kAlignTop;
    c_.TextOut(f_.R, f_.B - lh_, PageFooterText(in_.Sheet.Tables, page, count));
    c_.TextAlign = kAlignLeft | kAlignTop;
  }

  const ProductionSheetInput& in_;
  const CeilingDocument& doc_;
  const ProgramSettings& program_;
  int variant_;
  SheetCanvas& c_;
  const SheetRenderArgs& a_;
  ProductionFrame f_;
  FilmSheetTableInput table_;
  bool draw_ = true;
  int y_ = 0;
  int lh_ = 0;
  int descent_ = 0;
  int aveChar_ = 0;
  int secondLabel_ = 0;
  int dateColumn_ = 0;
  int quantityColumn_ = 0;
  int commentWidth_ = 0;
  int leastDrawing_ = 0;
};

}  // namespace

SheetPageState DrawCutSheet(const ProductionSheetInput& in, int tableVariant, SheetCanvas& canvas,
                            const SheetRenderArgs& args) {
  // The state from UndrawableSheet is returned without constructing the page object.
  if (const std::optional<SheetPageState> none = UndrawableSheet(in.Sheet.Doc, args.Page)) return *none;
  return CutSheetPage(in, tableVariant, canvas, args).Draw();
}

SheetRenderer CutSheetRenderer(ProductionSources sources) {
  return [sources = std::move(sources)](const SheetContext& context, SheetCanvas& canvas, const SheetRenderArgs& args) {
    // The table layout comes from the user's PrintXYVariant setting on every render.
    return DrawCutSheet(ProductionInputOf(context, sources), context.Settings.User.PrintXYVariant, canvas, args);
  };
}

}  // namespace quodrel
