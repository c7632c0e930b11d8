/*
 * Lays out the manufacturer's drawing sheet on one canvas. DrawingSheetPage writes the header, the
 * detail lines on the first page only, and then decides whether the ceiling drawing fits below
 * them. The same class both draws and counts: with countOnly set, the header's draw flag is off
 * and the ceiling is not drawn. DrawingSheetPageCount runs it on a RecordingCanvas for the target
 * device. The cursor y_ and line metrics lh_ and descent_ come from SheetDetailLines and are set
 * by Header before any other step reads them.
 */
#include "production/drawing_sheet.h"

#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/ceiling_print.h"
#include "print/print_inputs.h"
#include "print/recording_canvas.h"
#include "print/sheet_canvas.h"
#include "production/art_list.h"
#include "production/ceiling_counts.h"
#include "production/seam_direction.h"
#include "production/sheet_frame.h"
#include "production/sheet_details.h"
#include "production/sheet_header.h"
#include "production/texture_areas.h"
#include "settings/startup_steps.h"

namespace quodrel {

namespace {

// One page laid out from top to bottom; the cursor y is the top of the next line.
class DrawingSheetPage : private SheetDetailLines {
 public:
  DrawingSheetPage(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args, bool countOnly)
      : SheetDetailLines(in, canvas, args, countOnly) {}

  SheetPageState Draw() {
    c_.SetPen(Qt::black);
    Header();
    if (a_.Page == 0) Details();
    return Drawing();
  }

 private:
  void Header() {
    const SheetHeaderLayout h = DrawProductionHeader(c_, in_, f_, a_, T("IDS_149"), !countOnly_);
    y_ = h.Y;
    lh_ = h.LineHeight;
    descent_ = h.Descent;
  }

  // Each helper writes at y_ and moves it down, so the call order is the order on the page.
  void Details() {
    Text(f_.L, y_, Label("IDS_356"));
    // The label is always written; the texture and colour value appears only with a film chosen.
    if (doc_.CurrentMaterial)
      Text(f_.ValueColumn, y_,
           in_.Header.FacturaName + QStringLiteral(" / ") + in_.Header.ColorName + QStringLiteral(" /"));
    y_ += lh_;
    Text(f_.L, y_, Label("IDS_1"));
    Text(f_.ValueColumn, y_, in_.Header.GarpunCaption);
    y_ += lh_;
    LastCorner();
    BaseFigure();
    Sides();
    ArtList(doc_.Images.get());
    SeamDirection(doc_);
    Areas();
    Perimeters();
  }

  void Sides() {
    y_ += f_.LineGap;
    Text(f_.L, y_, Label("IDS_359"));
    QStringList pieces;
    // The sides are the first Points-count lines, also bounded by the Lines count. An unset length
    // prints as 0, e.g. "AB=0; ".
    const int sides = doc_.Points ? doc_.Points->GetCount() : 0;
    for (int i = 0; i < sides && doc_.Lines && i < doc_.Lines->GetCount(); ++i) {
      const CLine* side = doc_.Lines->GetItem(i);
      const double length = IsUnset(side->Length) ? 0 : side->Length;
      pieces << FromCp1251(side->Name) + QLatin1Char('=') + FloatToStr(length) + QStringLiteral("; ");
    }
    WrappedPieces(pieces);
    // Moves below the last wrapped line, including its descent, before the rule.
    y_ += lh_ + descent_;
    Rule();
  }

  void Areas() {
    y_ += lh_;
    TextureAreas();
    Bold();
    Text(f_.L, y_, Label("IDS_363"));
    Text(f_.AreaColumn, y_, FloatToStr(doc_.Cutting.PayArea) + QLatin1Char(' ') + T("IDS_344"));
    Regular();
    if (doc_.Images && !doc_.Images->IsEmpty()) {
      y_ += lh_;
      Text(f_.L, y_, in_.Texts.ArtArea + QStringLiteral(": "));
      Text(f_.AreaColumn, y_, FloatToStr(ProductionArtArea(doc_)) + QLatin1Char(' ') + T("IDS_344"));
    }
  }

  void Perimeters() {
    for (const auto& [label, value] : PerimeterLines(doc_, in_.Sheet.Tables)) {
      y_ += lh_;
      Text(f_.L, y_, label);
      Text(f_.AreaColumn, y_, value);
    }
    y_ += lh_;
    Text(f_.L, y_, Label("IDS_304"));
    Text(f_.AreaColumn, y_, QString::number(ProductionCornerCount(doc_)));
  }

  SheetPageState Drawing() {
    y_ += lh_;
    y_ += f_.GapAboveDrawing;
    const bool fixed = in_.Sheet.Settings.Program.PrintClientBaseGraph;
    // Room kept at the foot for the client template lines plus two. For example, 3 lines with lh_
    // 50 keep 250.
    const int reserve = (in_.TemplateClientLines + 2) * lh_;
    // A fixed height ignores the room left; a height of 0 or less means no drawing.
    const int height = fixed ? f_.FixedDrawingHeight : f_.B - y_ - reserve;
    // A drawing that has no room below the details goes to the second page.
    const bool fits = height > 0 && y_ + height + reserve <= f_.B;

    SheetPageState state;
    state.PageIndex = a_.Page;
    // A first page that cannot fit the drawing stops here and reports 2 pages with Next enabled.
    // The drawing is left to page 1, which has no details.
    if (a_.Page == 0 && !fits) {
      state.PageCount = 2;
      state.NextEnabled = true;
      state.Label = PageCountLabel(in_.Sheet.Tables, 0, 2);
      c_.OpaqueText = true;
      return state;
    }
    // A first page that fits is the only page, while page n reports n + 1, so page 1 reports 2.
    state.PageCount = a_.Page == 0 ? 1 : a_.Page + 1;
    state.Label = PageCountLabel(in_.Sheet.Tables, a_.Page, state.PageCount);
    if (!countOnly_ && height > 0) {
      CeilingPrintInput input = CeilingInputOf(doc_, in_.Sheet.Settings.Program, in_.Sheet.Switches, in_.Sheet.Art);
      // Without a film the lamps stand where the shapes put them.
      if (!doc_.CurrentMaterial) input.LampsLayout = doc_.LampGroups.get();
      CeilingPrintFlags flags;
      flags.ToDevice = !a_.Preview;
      flags.Inset = true;
      // The drawing width is R − 2L: the left margin is kept on both sides.
      DrawCeilingForPrint(c_, input, f_.L, y_, f_.R - 2 * f_.L, height, flags);
    }
    c_.TextAlign = kAlignLeft | kAlignTop;
    // The page footer is written only when there is more than one page.
    if (state.PageCount > 1) {
      c_.TextAlign = kAlignRight | kAlignTop;
      Text(f_.R, f_.B - lh_, PageFooterText(in_.Sheet.Tables, a_.Page, state.PageCount));
      c_.TextAlign = kAlignLeft | kAlignTop;
    }
    c_.OpaqueText = true;
    return state;
  }
};

}  // namespace

SheetPageState DrawProductionDrawingSheet(const ProductionSheetInput& in, SheetCanvas& canvas,
                                          const SheetRenderArgs& args) {
  // Without a result contour, not even the header is drawn, and the count is 0.
  if (!in.Sheet.Doc.ResultContour) {
    SheetPageState none;
    none.PageCount = 0;
    none.PageIndex = args.Page;
    return none;
  }
  return DrawingSheetPage(in, canvas, args, false).Draw();
}

int DrawingSheetPageCount(const ProductionSheetInput& in, const CanvasTarget& target, int offsetX, int offsetY) {
  if (!in.Sheet.Doc.ResultContour) return 0;
  RecordingCanvas canvas(target);
  SheetRenderArgs args;
  args.OffsetX = offsetX;
  args.OffsetY = offsetY;
  // Counting uses default args, so Page is left at its default.
  return DrawingSheetPage(in, canvas, args, true).Draw().PageCount;
}

SheetRenderer DrawingSheetRenderer(ProductionSources sources) {
  // The sources are moved into the renderer. Each call builds the input afresh from the current
  // context.
  return [sources = std::move(sources)](const SheetContext& context, SheetCanvas& canvas, const SheetRenderArgs& args) {
    return DrawProductionDrawingSheet(ProductionInputOf(context, sources), canvas, args);
  };
}

}  // namespace quodrel
