/*
 * Writes the detail blocks that the production sheets share, moving a cursor y_ down the page as
 * each block is written. Every block reads the ceiling document and the sheet input, writes
 * through Text and Rule, and advances y_ by lh_, descent_ or the frame's line gap. When countOnly_
 * is set the same walk runs without painting, so the final y_ measures the blocks' height. Font
 * changes still apply in that mode because text widths depend on them. lh_ and descent_ stay zero
 * until they are set, and until then the cursor does not advance.
 */
#include "production/sheet_details.h"

#include "art/image_edit.h"
#include "model/ceiling_document.h"
#include "print/sheet_canvas.h"
#include "print/sheet_renderer.h"
#include "production/art_list.h"
#include "production/seam_direction.h"
#include "production/texture_areas.h"
#include "settings/startup_steps.h"

namespace quodrel {

// The object keeps references to the input, the canvas and the args, so all three must outlive it.
// The frame is built once from the canvas and the device offsets.
SheetDetailLines::SheetDetailLines(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args,
                                   bool countOnly)
    : in_(in),
      doc_(in.Sheet.Doc),
      c_(canvas),
      a_(args),
      countOnly_(countOnly),
      f_(ProductionFrameOf(canvas, args.OffsetX, args.OffsetY)) {}

// Only the painting is skipped when counting; callers move the cursor the same way in both modes,
// so the measured height matches the drawn height.
void SheetDetailLines::Text(int x, int y, const QString& text) {
  if (!countOnly_) c_.TextOut(x, y, text);
}

void SheetDetailLines::Rule() {
  if (!countOnly_) c_.Line(QPoint(f_.L, y_), QPoint(f_.R, y_));
}

// The font is set even when counting, because WrappedPieces measures widths in the current font.
void SheetDetailLines::Font(int points, bool bold) { c_.SetFont(points, bold); }
void SheetDetailLines::Regular() { Font(kSheetFontPoints, false); }
void SheetDetailLines::Bold() { Font(kSheetFontPoints, true); }

// True only when the mode flag is on and the texture array is present and not empty.
bool SheetDetailLines::MultiTexture() const {
  return doc_.MultiFacturaMode && doc_.MultiFactura && !doc_.MultiFactura->IsEmpty();
}

void SheetDetailLines::BaseFigure() {
  if (doc_.ExtraCurvePerimeter > 0) {
    Bold();
    y_ += f_.LineGap;
    Text(f_.L, y_, Label("IDS_392"));
    const QString& r1 = doc_.EllipseR1Text;
    const QString& r2 = doc_.EllipseR2Text;
    // A single radius is shown when both texts are equal: r1 "500" and r2 "500" give "(R=500)";
    // "500" and "700" give "(R1=500; R2=700)".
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
}

// Pieces are joined with single spaces until the next one would pass the limit. Example: with
// limit 100, line "aa" 40 px wide and a piece 70 px wide, 110 > 100, so "aa" is written, the
// cursor moves down and the piece starts the new line.
void SheetDetailLines::WrappedPieces(const QStringList& pieces) {
  const int limit = f_.WrapLimit();
  QString line;
  for (const QString& piece : pieces) {
    if (c_.TextWidth(line) + c_.TextWidth(piece) > limit) {
      Text(f_.ValueColumn, y_, line);
      y_ += lh_;
      line = piece;
    } else {
      line = line.isEmpty() ? piece : line + QLatin1Char(' ') + piece;
    }
  }
  Text(f_.ValueColumn, y_, line);
}

void SheetDetailLines::LastCorner() {
  Text(f_.L, y_, Label("IDS_358"));
  Text(f_.ValueColumn, y_, doc_.LastCornerName);
  // The step adds the descent so that the rule clears the descenders of the line above it.
  y_ += lh_ + descent_;
  Rule();
}

void SheetDetailLines::ArtList(const CImageArray* images) {
  if (!images || images->IsEmpty()) return;
  // WriteArtList starts one line below the cursor, paints only when not counting, and returns the
  // y after its last line.
  y_ = WriteArtList(c_, ArtListTexts(*images, in_.Texts.ArtAngle), f_.L, y_ + lh_, lh_, !countOnly_);
  y_ += descent_;
  Rule();
}

void SheetDetailLines::SeamDirection(const LayoutChoices& choices) {
  y_ += f_.LineGap;
  Text(f_.L, y_, Label("IDS_362"));
  const SeamDirectionText seams =
      SeamDirectionOf(choices, in_.Sheet.Settings.Program.TypeLineVector, in_.Sheet.Tables, in_.PlacementCaptions);
  // Each seam direction line goes at the value column, one line height below the previous one.
  for (int i = 0; i < seams.Lines.size(); ++i) {
    Text(f_.ValueColumn, y_, seams.Lines[i]);
    y_ += lh_;
  }
  y_ += descent_;
  // The two notes come in a fixed order, centred seams first and multi-texture second. Each note
  // is written in bold only when its flag holds, and each one adds a descent after its line.
  for (const auto& [shown, key] : {std::pair{seams.Centred, "IDS_380"}, std::pair{MultiTexture(), "IDS_381"}}) {
    if (!shown) continue;
    Bold();
    Text(f_.ValueColumn, y_, T(key));
    Regular();
    y_ += lh_ + descent_;
  }
  Rule();
}

void SheetDetailLines::TextureAreas() {
  const CMultiFacturaArray* textures = doc_.StripTextures();
  // Nothing is written outside multi-texture mode, or without strip textures.
  if (!doc_.MultiFacturaMode || !textures || textures->IsEmpty()) return;
  const ProgramSettings& p = in_.Sheet.Settings.Program;
  static const CIndexMultiFactureArray kNone;
  // When the cutting has no strip texture index, the empty static kNone is summed instead, so the
  // sum always has an array to read.
  const CIndexMultiFactureArray& strips = doc_.Cutting.StripFactura ? *doc_.Cutting.StripFactura : kNone;
  for (const QString& line : TextureAreaLines(SumTextureAreas(strips, p.NotPayS, p.ProcPay), textures,
                                              p.VisibleRealPlochad, in_.Sheet.Tables)) {
    Text(f_.L, y_, line);
    y_ += lh_;
  }
  Rule();
  // A blank line after the rule separates this block from whatever follows.
  y_ += lh_;
}

}  // namespace quodrel
