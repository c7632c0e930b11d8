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
#include "production/texture_areas.h"
#include "settings/startup_steps.h"

namespace quodrel {

namespace {

constexpr int kSmallPoints = 8;
constexpr int kTitlePoints = 22;
constexpr int kOrderPoints = 16;

// One page laid out from top to bottom; the cursor y is the top of the next line.
class DrawingSheetPage {
 public:
  DrawingSheetPage(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args, bool countOnly)
      : in_(in), doc_(in.Sheet.Doc), c_(canvas), a_(args), countOnly_(countOnly),
        f_(ProductionFrameOf(canvas, args.OffsetX, args.OffsetY)) {}

  SheetPageState Draw() {
    c_.SetPen(Qt::black);
    Header();
    if (a_.Page == 0) Details();
    return Drawing();
  }

 private:
  QString T(const char* key) const { return LangText(in_.Sheet.Tables, key); }
  QString Label(const char* key) const { return T(key) + QLatin1Char(':'); }

  void Text(int x, int y, const QString& text) {
    if (!countOnly_) c_.TextOut(x, y, text);
  }
  void Rule() {
    if (!countOnly_) c_.Line(QPoint(f_.L, y_), QPoint(f_.R, y_));
  }
  void Font(int points, bool bold) { c_.SetFont(points, bold); }
  void Regular() { Font(kSheetFontPoints, false); }
  void Bold() { Font(kSheetFontPoints, true); }

  void Header() {
    const QImage& logo = in_.Logo;
    const int logoRight = static_cast<int>(logo.width() * a_.ScaleX + f_.L);
    const int logoBottom = static_cast<int>(logo.height() * a_.ScaleY + f_.T);
    if (!logo.isNull() && !countOnly_ && logoRight > f_.L && logoBottom > f_.T)
      c_.DrawImage(f_.L, f_.T,
                   logo.scaled(logoRight - f_.L, logoBottom - f_.T, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    c_.TextAlign = kAlignLeft | kAlignTop;
    c_.OpaqueText = false;
    y_ = logo.height() > 0 ? static_cast<int>(a_.ScaleY * logo.height() + f_.T) : f_.T;

    Font(kSmallPoints, true);
    Text(f_.L, y_, in_.WebAddress);
    c_.TextAlign = kAlignRight | kAlignTop;
    Text(logoRight, y_, in_.VersionText);
    c_.TextAlign = kAlignLeft | kAlignTop;
    y_ += c_.Metrics().Height + f_.LineGap;

    Font(kTitlePoints, true);
    const int titleX = logoRight + f_.TitleGap;
    Text(titleX, f_.T, T("IDS_149"));
    const int titleHeight = c_.Metrics().Height;
    Font(kOrderPoints, true);
    Text(titleX, f_.T + titleHeight, T("IDS_412") + in_.Header.Company);

    Regular();
    lh_ = c_.Metrics().Height;
    descent_ = c_.Metrics().Descent;
    Rule();
    y_ += f_.LineGap;
    Text(f_.L, y_, Label("IDS_351"));
    Text(f_.ValueColumn, y_, in_.Header.NumZakaz);
    Text(f_.DateLabelColumn, y_, Label("IDS_352"));
    Text(f_.DateColumn, y_, in_.Header.DateZakaz);
    y_ += lh_;
  }

  void Details() {
    Text(f_.L, y_, Label("IDS_356"));
    if (doc_.CurrentMaterial)
      Text(f_.ValueColumn, y_,
           in_.Header.FacturaName + QStringLiteral(" / ") + in_.Header.ColorName + QStringLiteral(" /"));
    y_ += lh_;
    Text(f_.L, y_, Label("IDS_1"));
    Text(f_.ValueColumn, y_, in_.Header.GarpunCaption);
    y_ += lh_;
    Text(f_.L, y_, Label("IDS_358"));
    Text(f_.ValueColumn, y_, doc_.LastCornerName);
    y_ += lh_ + descent_;
    Rule();

    if (doc_.ExtraCurvePerimeter > 0) {
      Bold();
      y_ += f_.LineGap;
      Text(f_.L, y_, Label("IDS_392"));
      const QString& r1 = doc_.EllipseR1Text;
      const QString& r2 = doc_.EllipseR2Text;
      Text(f_.ValueColumn, y_,
           r1 == r2 ? T("IDS_393") + QStringLiteral(" (R=") + r1 + QLatin1Char(')')
                    : T("IDS_394") + QStringLiteral(" (R1=") + r1 + QStringLiteral("; R2=") + r2 + QLatin1Char(')'));
      Regular();
      y_ += lh_;
    }
    if (doc_.Inverted) {
      y_ += f_.LineGap;
      Bold();
      Text(f_.L, y_, T("IDS_402"));
      Regular();
      y_ += lh_;
    }
    Sides();
    ArtList();
    SeamDirection();
    Areas();
    Perimeters();
  }

  void Sides() {
    y_ += f_.LineGap;
    Text(f_.L, y_, Label("IDS_359"));
    const int limit = f_.WrapLimit();
    QString line;
    const int sides = doc_.Points ? doc_.Points->GetCount() : 0;
    for (int i = 0; i < sides && doc_.Lines && i < doc_.Lines->GetCount(); ++i) {
      const CLine* side = doc_.Lines->GetItem(i);
      const double length = IsUnset(side->Length) ? 0 : side->Length;
      const QString piece = FromCp1251(side->Name) + QLatin1Char('=') + FloatToStr(length) + QStringLiteral("; ");
      if (c_.TextWidth(line) + c_.TextWidth(piece) > limit) {
        Text(f_.ValueColumn, y_, line);
        y_ += lh_;
        line = piece;
      } else {
        line = line.isEmpty() ? piece : line + QLatin1Char(' ') + piece;
      }
    }
    Text(f_.ValueColumn, y_, line);
    y_ += lh_ + descent_;
    Rule();
  }

  void ArtList() {
    if (!doc_.Images || doc_.Images->IsEmpty()) return;
    y_ = WriteArtList(c_, ArtListTexts(*doc_.Images, in_.Texts.ArtAngle), f_.L, y_ + lh_, lh_, !countOnly_);
    y_ += descent_;
    Rule();
  }

  bool MultiTexture() const { return doc_.MultiFacturaMode && doc_.MultiFactura && !doc_.MultiFactura->IsEmpty(); }

  void SeamDirection() {
    y_ += f_.LineGap;
    Text(f_.L, y_, Label("IDS_362"));
    const SeamDirectionText seams =
        SeamDirectionOf(doc_, in_.Sheet.Settings.Program.TypeLineVector, in_.Sheet.Tables, in_.PlacementCaptions);
    for (int i = 0; i < seams.Lines.size(); ++i) {
      Text(f_.ValueColumn, y_, seams.Lines[i]);
      y_ += lh_;
    }
    y_ += descent_;
    for (const auto& [shown, key] : {std::pair{seams.Centred, "IDS_380"}, std::pair{MultiTexture(), "IDS_381"}}) {
      if (!shown) continue;
      Bold();
      Text(f_.ValueColumn, y_, T(key));
      Regular();
      y_ += lh_ + descent_;
    }
    Rule();
  }

  void Areas() {
    y_ += lh_;
    if (MultiTexture()) {
      const ProgramSettings& p = in_.Sheet.Settings.Program;
      static const CIndexMultiFactureArray kNone;
      const CIndexMultiFactureArray& strips = doc_.Cutting.StripFactura ? *doc_.Cutting.StripFactura : kNone;
      for (const QString& line : TextureAreaLines(SumTextureAreas(strips, p.NotPayS, p.ProcPay),
                                                  doc_.MultiFactura.get(), p.VisibleRealPlochad, in_.Sheet.Tables)) {
        Text(f_.L, y_, line);
        y_ += lh_;
      }
      Rule();
      y_ += lh_;
    }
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
    const int reserve = (in_.TemplateClientLines + 2) * lh_;
    const int height = fixed ? f_.FixedDrawingHeight : f_.B - y_ - reserve;
    // A drawing that has no room below the details goes to the second page.
    const bool fits = height > 0 && y_ + height + reserve <= f_.B;

    SheetPageState state;
    state.PageIndex = a_.Page;
    if (a_.Page == 0 && !fits) {
      state.PageCount = 2;
      state.NextEnabled = true;
      state.Label = PageCountLabel(in_.Sheet.Tables, 0, 2);
      c_.OpaqueText = true;
      return state;
    }
    state.PageCount = a_.Page == 0 ? 1 : a_.Page + 1;
    state.Label = PageCountLabel(in_.Sheet.Tables, a_.Page, state.PageCount);
    if (!countOnly_ && height > 0) {
      CeilingPrintInput input = CeilingInputOf(doc_, in_.Sheet.Settings.Program, in_.Sheet.Switches, in_.Sheet.Art);
      // Without a film the lamps stand where the shapes put them.
      if (!doc_.CurrentMaterial) input.LampsLayout = doc_.LampGroups.get();
      CeilingPrintFlags flags;
      flags.ToDevice = !a_.Preview;
      flags.Inset = true;
      DrawCeilingForPrint(c_, input, f_.L, y_, f_.R - 2 * f_.L, height, flags);
    }
    c_.TextAlign = kAlignLeft | kAlignTop;
    if (state.PageCount > 1) {
      c_.TextAlign = kAlignRight | kAlignTop;
      Text(f_.R, f_.B - lh_, PageFooterText(in_.Sheet.Tables, a_.Page, state.PageCount));
      c_.TextAlign = kAlignLeft | kAlignTop;
    }
    c_.OpaqueText = true;
    return state;
  }

  const ProductionSheetInput& in_;
  const CeilingDocument& doc_;
  SheetCanvas& c_;
  const SheetRenderArgs& a_;
  bool countOnly_;
  ProductionFrame f_;
  int y_ = 0;
  int lh_ = 0;
  int descent_ = 0;
};

}  // namespace

SheetPageState DrawProductionDrawingSheet(const ProductionSheetInput& in, SheetCanvas& canvas,
                                          const SheetRenderArgs& args) {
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
  return DrawingSheetPage(in, canvas, args, true).Draw().PageCount;
}

SheetRenderer DrawingSheetRenderer(ProductionSources sources) {
  return [sources = std::move(sources)](const SheetContext& context, SheetCanvas& canvas,
                                        const SheetRenderArgs& args) {
    return DrawProductionDrawingSheet(ProductionInputOf(context, sources), canvas, args);
  };
}

}  // namespace quodrel
