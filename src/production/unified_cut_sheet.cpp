/*
 * Lays out the unified cutting sheet page by page. UnifiedSheetPage builds film-size copies of the
 * document once, in its constructor. Draw writes the header, then, on the first page only, the
 * detail sections in a fixed order, each moving the cursor y_ down; the drawings come last.
 * Drawings decides whether the drawings fit under the details. When they do not, page 0 stops
 * there and reports two pages, and page 1 draws them under its header. The renderer builds a fresh
 * input from the context on each call.
 */
#include "production/unified_cut_sheet.h"

#include "art/image_edit.h"
#include "cutting/layout_choices.h"
#include "geometry/float_point_array.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "geometry/shared_functions.h"
#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/art_area.h"
#include "print/print_inputs.h"
#include "print/sheet_canvas.h"
#include "print/sheet_mapping.h"
#include "production/ceiling_counts.h"
#include "production/diagonal_list.h"
#include "production/diagonals_view.h"
#include "production/film_size.h"
#include "production/sheet_details.h"
#include "production/sheet_frame.h"
#include "production/sheet_header.h"
#include "production/unified_art_layer.h"
#include "production/unified_cut_ceiling.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"
#include "shapes/cut_area.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

constexpr int kTablePoints = 8;

// One page laid out from top to bottom; the cursor y is the top of the next line.
class UnifiedSheetPage : private SheetDetailLines {
 public:
  // The base class is built first, so in_, doc_, c_, f_ and a_ are ready. film_ reads formula_,
  // which is declared before it and so is set first.
  UnifiedSheetPage(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args)
      : SheetDetailLines(in, canvas, args, false),
        formula_(in.Sheet.Settings.Program.TypeCalcUsadca),
        film_(FilmSizeCopiesOf(doc_, formula_)) {
    // The coordinate column takes the last 3 cm of the text width, and tableX_ starts one line gap
    // right of the narrowed edge.
    if (in_.Unified.Coordinates) {
      f_.R -= px(3);
      tableX_ = f_.R + f_.LineGap;
    }
    DiagonalChoice choice;
    choice.Base = in_.Unified.BaseDiagonals;
    choice.TickedCorners = in_.Unified.TickedCorners;
    const int sides = doc_.Points ? doc_.Points->GetCount() : 0;
    // Diagonals are chosen from the film-size contour only when the sheet shows them. Otherwise
    // the list stays empty, for the diagonals view too.
    if (in_.Unified.Diagonals) diagonals_ = ChosenDiagonals(*film_.Contour, doc_.Lines.get(), sides, choice);
  }

  SheetPageState Draw() {
    c_.SetPen(Qt::black);
    const SheetHeaderLayout h = DrawProductionHeader(c_, in_, f_, a_, T("IDS_411"), true, true);
    y_ = h.Y;
    lh_ = h.LineHeight;
    descent_ = h.Descent;
    // The details go only on the first page, so a second page holds just the header and the
    // drawings.
    if (a_.Page == 0) Details();
    return Drawings(h.UnderLogo);
  }

 private:
  int px(double cm) const { return c_.CmToPixels(cm); }
  double Film(double v, double k) const { return ApplyShrink(v, k, formula_, false); }

  // A box for a value written in by hand and its unit.
  void WriteInBox(int top, const char* unit) {
    // The box sits at a fixed 12.3 cm and is 2.5 cm wide and one line high, with the unit 0.2 cm
    // right of it.
    const int x = px(12.3);
    c_.SetPen(Qt::black);
    c_.SetBrush(Qt::white);
    c_.Rectangle(x, top, x + px(2.5), top + lh_);
    Text(x + px(2.7), top, T(unit));
  }

  void Details() {
    Bold();
    Text(f_.L, y_, Label("IDS_356"));
    if (doc_.CurrentMaterial)
      Text(f_.ValueColumn, y_,
           in_.Header.FacturaName + QStringLiteral(" / ") + in_.Header.ColorName + QStringLiteral(" /"));
    Regular();
    WriteInBox(y_, "IDS_344");
    y_ += lh_;
    Bold();
    Text(f_.L, y_, Label("IDS_1"));
    Text(f_.ValueColumn, y_, in_.Header.GarpunCaption);
    Regular();
    // The harpoon's box is moved down three line gaps from its row.
    WriteInBox(y_ + 3 * f_.LineGap, "IDS_345");
    y_ += lh_;
    // The section order fixes the vertical layout, since each section starts at y_ and leaves it
    // below its own text.
    LastCorner();
    BaseFigure();
    Sides();
    Diagonals();
    Shapes();
    FilmSeamDirection();
    ArtList(film_.Images.get());
    Areas();
  }

  // The sides of the film-size contour, wrapped at 85 % of the room right of the
  // value column.
  void Sides() {
    y_ += f_.LineGap;
    Text(f_.L, y_, Label("IDS_359"));
    const CPointArray& contour = *film_.Contour;
    const int n = contour.GetCount();
    QStringList pieces;
    for (int i = 0; i < n; ++i) {
      // The modulo closes the contour: with 4 corners the last side runs from corner 3 back to
      // corner 0.
      const int j = (i + 1) % n;
      pieces << FromCp1251(contour[i]->Name + contour[j]->Name) + QLatin1Char('=') +
                    CutLengthText(contour.DistanceByIndex(i, j)) + QStringLiteral("; ");
    }
    WrappedPieces(pieces);
    y_ += 2 * lh_;
  }

  void Diagonals() {
    Text(f_.L, y_, Label("IDS_360"));
    if (in_.Unified.Diagonals) y_ = DrawDiagonalList(c_, diagonals_, y_, f_.ValueColumn, f_.R, true);
    // An error label is written two lines under the diagonals.
    if (!in_.ErrorLabel.isEmpty()) {
      y_ += 2 * lh_;
      Text(f_.L, y_, in_.ErrorLabel);
    }
    y_ += lh_ + descent_;
    Rule();
  }

  // The shapes at film size; a shrink that differs between X and Y has no single
  // film size for a shape, so the list is left out then.
  void Shapes() {
    const double kx = doc_.Cutting.ShrinkKoefX;
    // Nothing is written when there are no shapes or when the two shrink factors differ.
    if (!doc_.DopForms || doc_.DopForms->IsEmpty() || kx != doc_.Cutting.ShrinkKoefY) return;
    y_ += lh_;
    Text(f_.L, y_, Label("IDS_361"));
    // The shapes are shrunk on a copy, so the document's shapes stay at room size.
    CFigureArray shapes(doc_.DopForms.get());
    shapes.ApplyShrink(kx, formula_, false);
    for (const CFigure* shape : shapes) {
      Text(f_.ValueColumn, y_, shape->Description(in_.Sheet.Tables.FormTexts));
      y_ += lh_;
    }
    y_ += descent_;
    Rule();
  }

  // The seam's shift from its side is told at film size.
  QString FilmShift(const QString& typed, double k) const {
    double v = 0;
    // Text that is not a number is printed as typed. A number is converted to film size and
    // rounded to 0.1.
    if (!TryTextToFloat(typed, &v)) return typed;
    return FloatToStr(RoundTo(Film(v, k), -1));
  }

  void FilmSeamDirection() {
    // The seam offsets take the shrink of the axis TypeLineVector picks: X when it is 1, Y
    // otherwise.
    const double k =
        in_.Sheet.Settings.Program.TypeLineVector == 1 ? doc_.Cutting.ShrinkKoefX : doc_.Cutting.ShrinkKoefY;
    // A copy of the document's layout choices gets the film-size offsets, so the document keeps
    // the typed texts.
    LayoutChoices choices = doc_;
    choices.OtstupUpText = FilmShift(doc_.OtstupUpText, k);
    choices.OtstupDownText = FilmShift(doc_.OtstupDownText, k);
    SeamDirection(choices);
  }

  void Areas() {
    const int xv = f_.AreaColumn;
    y_ += lh_;
    TextureAreas();
    const CPointArray& contour = *film_.Contour;
    const double area = MeasureCut(contour).Area;
    const QString m2 = QLatin1Char(' ') + T("IDS_344");
    Text(f_.L, y_, Label("IDS_363"));
    // The contour's area is in cm², and × 0.0001 gives m² rounded to 0.01.
    Text(xv, y_, FloatToStr(RoundTo(area * 0.0001, -2)) + m2);
    // The art area line is written only when the film has pictures.
    if (film_.Images && !film_.Images->IsEmpty()) {
      y_ += lh_;
      Text(f_.L, y_, in_.Texts.ArtArea + QStringLiteral(": "));
      Text(xv, y_, FloatToStr(CalcArtArea(contour, ArtFootprintsOf(*film_.Images))) + m2);
    }
    for (const auto& [label, value] : PerimeterLines(doc_, contour, in_.Sheet.Tables)) {
      y_ += lh_;
      Text(f_.L, y_, label);
      Text(xv, y_, value);
    }
    y_ += lh_;
    Text(f_.L, y_, Label("IDS_304"));
    Text(xv, y_, QString::number(ProductionCornerCount(doc_)));
  }

  SheetPageState Drawings(int tableTop) {
    y_ += lh_ + px(0.6);
    // Each drawing takes a 9.31 cm square. The footer reserves room for its template lines plus
    // two more.
    const int side = px(9.31);
    const int footer = (static_cast<int>(in_.UnifiedFooter.size()) + 2) * lh_;
    SheetPageState state;
    state.PageIndex = a_.Page;
    // On page 0, when the drawings and footer would pass the bottom margin, nothing more is drawn.
    // The state reports two pages with the next one enabled, and the call for page 1 draws the
    // drawings.
    if (a_.Page == 0 && y_ + side + footer > f_.B) {
      state.PageCount = 2;
      state.NextEnabled = true;
      state.Label = PageCountLabel(in_.Sheet.Tables, 0, 2);
      c_.OpaqueText = true;
      return state;
    }
    // Otherwise this page is the last: page 0 gives a count of 1 and page 1 a count of 2.
    state.PageCount = a_.Page + 1;
    state.Label = PageCountLabel(in_.Sheet.Tables, a_.Page, state.PageCount);
    if (in_.Unified.Coordinates) CoordinateTable(tableTop);

    CeilingPrintInput ceiling = CeilingInputOf(doc_, in_.Sheet.Settings.Program, in_.Sheet.Switches, in_.Sheet.Art);
    ceiling.Contour = film_.Contour.get();
    ceiling.ShovLines = film_.ShovLines.get();
    // The art is painted at room size into the room's box; the box then stands
    // for the film's.
    if (ceiling.DrawArt && doc_.ResultContour) {
      CFloatPoint min, max;
      doc_.ResultContour->BoundingBox(min, max);
      const int largest = doc_.Images ? LargestPictureSide(*doc_.Images) : 0;
      ceiling.DrawArt = CappedArtLayer(std::move(ceiling.DrawArt), largest, min, max);
    }
    ceiling.UserPolotna = film_.UserPolotna.get();
    ceiling.UserPolotnoOutlines = film_.UserPolotnoOutlines.get();
    const bool output = !a_.Preview;
    // The diagonals view takes the left square. The cutting drawing takes a square 1 cm smaller
    // placed 10.31 cm to the right, which leaves a 1 cm gap between them.
    DrawDiagonalsView(c_, ceiling, diagonals_, f_.L, y_, side, output);
    UnifiedCeilingLayers layers;
    layers.PieceLabels = film_.PolotnoPoints.get();
    std::unique_ptr<CFloatPointArrayArray> strips;
    // The pieces as laid on the ceiling, turned to film size on a copy.
    if (doc_.Cutting.IsRaskroyDone && doc_.Cutting.PolotnoSheets) {
      strips = std::make_unique<CFloatPointArrayArray>(doc_.Cutting.PolotnoSheets.get());
      strips->ApplyShrink(doc_.Cutting.ShrinkKoefX, doc_.Cutting.ShrinkKoefY, formula_, false);
      layers.Strips = strips.get();
    }
    if (film_.Rulers) layers.Rulers = PrintRulersOf(*film_.Rulers);
    DrawUnifiedCutCeiling(c_, ceiling, layers, f_.L + px(10.31), y_, side - px(1), output);

    c_.SetBrush(Qt::white);
    c_.SetFont(kTablePoints);
    c_.TextAlign = kAlignLeft | kAlignTop;
    int bottom = f_.B;
    // The footer is written upward from the bottom margin in reverse order, so the last template
    // line lands lowest.
    for (auto line = in_.UnifiedFooter.crbegin(); line != in_.UnifiedFooter.crend(); ++line) {
      bottom -= lh_;
      Text(f_.L, bottom, *line);
    }
    // The page number goes one line above the footer, right-aligned, and only on a sheet of two
    // pages.
    if (state.PageCount > 1) {
      c_.TextAlign = kAlignRight | kAlignTop;
      Text(f_.R, bottom - lh_, PageFooterText(in_.Sheet.Tables, a_.Page, state.PageCount));
      c_.TextAlign = kAlignLeft | kAlignTop;
    }
    c_.OpaqueText = true;
    return state;
  }

  // The corners' coordinates in the column at the right, from under the version
  // line down as far as they go.
  void CoordinateTable(int top) {
    const CPointArray& contour = *film_.Contour;
    CFloatPoint min, max;
    contour.BoundingBox(min, max);
    const ProgramSettings& p = in_.Sheet.Settings.Program;
    // The mirror follows the program's cutting type and the document's inverted flag.
    const SheetMirror mirror{p.TypeRaskroy, doc_.Inverted};
    c_.SetFont(kTablePoints);
    c_.TextAlign = kAlignLeft | kAlignTop;
    const int xX = tableX_ + px(1), xY = tableX_ + px(2.5);
    Text(xX, top, QStringLiteral("X"));
    Text(xY, top, QStringLiteral("Y"));
    int y = top;
    const auto row = [&](const CPoint& corner) {
      y += lh_;
      double x = 0, yy = 0;
      // Coordinates are taken relative to the contour's bounding box, using the program's origin
      // setting and the mirror.
      CalcTableCoords(corner.X, corner.Y, min, max, x, yy, false, p.PositionXY, mirror);
      c_.TextAlign = kAlignLeft | kAlignTop;
      Text(tableX_, y, FromCp1251(corner.Name));
      c_.TextAlign = kAlignCenter | kAlignTop;
      Text(xX, y, FloatToStr(RoundTo(x, -1)));
      Text(xY, y, FloatToStr(RoundTo(yy, -1)));
    };
    // Outer corners come first, then each inner contour's corners in order; the rows run down with
    // no limit.
    for (const CPoint* corner : contour) row(*corner);
    for (const CPointArray* inner : *contour.InnerContours)
      for (const CPoint* corner : *inner) row(*corner);
    c_.TextAlign = kAlignLeft | kAlignTop;
    // The column leaves the table font set, so Regular puts back the regular sheet font for the
    // drawings.
    Regular();
  }

  int formula_;
  FilmSizeCopies film_;
  std::vector<DiagonalPair> diagonals_;
  int tableX_ = 0;
};

}  // namespace

SheetPageState DrawUnifiedCutSheet(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args) {
  // Without a result contour the sheet reports no pages and draws nothing.
  if (!in.Sheet.Doc.ResultContour) {
    SheetPageState none;
    none.PageCount = 0;
    none.PageIndex = args.Page;
    return none;
  }
  return UnifiedSheetPage(in, canvas, args).Draw();
}

SheetPageState DrawUnifiedCutSheetDealer(const ProductionSheetInput& in, SheetCanvas& canvas,
                                         const SheetRenderArgs& args) {
  return DrawUnifiedCutSheet(in, canvas, args);
}

SheetRenderer UnifiedCutSheetRenderer(ProductionSources sources) {
  // The sources are moved into the renderer, and each call builds its input from the current
  // context.
  return [sources = std::move(sources)](const SheetContext& context, SheetCanvas& canvas, const SheetRenderArgs& args) {
    return DrawUnifiedCutSheetDealer(ProductionInputOf(context, sources), canvas, args);
  };
}

}  // namespace quodrel
