/*
 * Paints the cutting view and the sheet drawings the art view reuses. DrawCuttingLayout first lays
 * the user sheets' film under the walls, then draws the outline, the hatched cut-outs and the side
 * lengths. Next come either the automatic seams, or the user sheets' seams and corner names, the
 * sheet being drawn and its strips. It ends with lamps, grid and rulers. Pieces are drawn as paths
 * of their rings, so holes inside a piece stay unfilled.
 */
#include "drawing/cutting_drawing.h"

#include "drawing/view_interaction.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "cutting/known_corner.h"
#include "geometry/point_array.h"
#include "cutting/user_polotno.h"
#include "platform/chart_axes.h"
#include "platform/text_codec.h"
#include "model/ceiling_document.h"
#include "drawing/contour_drawing.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_options.h"
#include "drawing/lamp_drawing.h"
#include "drawing/piece_seams.h"
#include "drawing/side_length_labels.h"
#include "drawing/view_grid.h"
#include "drawing/view_rulers.h"

namespace quodrel {

namespace {

// A grey cross-hatch laid over the selected piece, on top of its film colour.
constexpr unsigned kColourSelectedHatch = 0x808080;

// A vertex kept with the pixel it lands on, so points that round to the same pixel are named once.
struct SheetVertex {
  QPoint Pixel;
  CFloatPoint Model;
};

// The piece as its rings, each closed on its own; what its inner rings enclose is
// not filled.
QPainterPath RingsOf(const ChartAxes& axes, const CFloatPointArray& piece) {
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  for (const RingSpan& ring : piece.Rings()) {
    // A ring of fewer than two points is skipped.
    if (ring.Count() < 2) continue;
    QPolygon polygon;
    // Ring spans index into the piece's one flat point list, First inclusive and End exclusive.
    for (int i = ring.First; i < ring.End; ++i) polygon << axes.ToPixel(piece[i]->X, piece[i]->Y);
    path.addPolygon(polygon);
    path.closeSubpath();
  }
  return path;
}

}  // namespace

void DrawSeams(QPainter& painter, const ChartAxes& axes, const CFloatPointArrayArray* runs, bool seamNames) {
  if (!runs) return;
  painter.setPen(Pen(kColourBlue, 1, Qt::DotLine));
  for (const CFloatPointArray* run : *runs) {
    painter.setBrush(ColourOf(kColourBlue));
    for (const CFloatPoint* p : *run) {
      const QPoint at = axes.ToPixel(p->X, p->Y);
      if (seamNames) TextOutAt(painter, at.x(), at.y(), FromCp1251(p->Name), TextAlignH::Center, TextAlignV::Top);
      DrawPointMark(painter, at.x(), at.y());
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(PixelsOf(axes, *run));
  }
}

void FillUserSheets(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc,
                    const CuttingViewState& state) {
  const CUserPolotnoArray& sheets = *doc.UserPolotna;
  painter.setPen(Qt::NoPen);
  // Sheets are filled from the last to the first, so the first sheet's pieces lie on top where
  // sheets overlap.
  for (int s = sheets.GetCount() - 1; s >= 0; --s) {
    const CUserPolotno& sheet = *sheets[s];
    if (!sheet.Pieces) continue;
    for (int p = 0; p < sheet.Pieces->GetCount(); ++p) {
      // A piece without a record, because the record list is missing or too short, is filled
      // white.
      const CVectorShov* shov = sheet.Shovs && p < sheet.Shovs->GetCount() ? (*sheet.Shovs)[p] : nullptr;
      // The record's texture pair and its Color are dereferenced, so each record must hold both.
      const unsigned colour = shov ? static_cast<unsigned>(shov->MultiFactura->Color->Color) : kColourWhite;
      const QPainterPath rings = RingsOf(axes, *(*sheet.Pieces)[p]);
      painter.setBrush(QBrush(ColourOf(colour), Qt::SolidPattern));
      painter.drawPath(rings);
      // The selected piece is painted twice: its solid film first, then the grey hatch over it.
      if (s == state.SelectedPolotnoIndex && p == state.SelectedPieceIndex) {
        painter.setBrush(QBrush(ColourOf(kColourSelectedHatch), Qt::DiagCrossPattern));
        painter.drawPath(rings);
      }
    }
  }
}

void DrawUserSheets(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc, bool names) {
  const CUserPolotnoArray& sheets = *doc.UserPolotna;
  painter.setPen(Pen(kColourBlue, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // The seams between pieces come from PieceSeams, computed for all sheets against the result
  // contour.
  for (const PieceSeam& seam : PieceSeams(sheets, doc.ResultContour.get()))
    painter.drawLine(axes.ToPixel(seam.X1, seam.Y1), axes.ToPixel(seam.X2, seam.Y2));
  if (!names) return;
  // The points of each sheet's pieces, each pixel once.
  std::vector<std::vector<SheetVertex>> vertices(static_cast<size_t>(sheets.GetCount()));
  // Each sheet collects into its own list, so a vertex shared by two sheets is kept once in each.
  for (int s = sheets.GetCount() - 1; s >= 0; --s) {
    const CUserPolotno& sheet = *sheets[s];
    if (!sheet.Pieces) continue;
    std::vector<SheetVertex>& collected = vertices[static_cast<size_t>(s)];
    for (const CFloatPointArray* piece : *sheet.Pieces)
      for (const CFloatPoint* v : *piece) {
        const QPoint at = axes.ToPixel(v->X, v->Y);
        // A linear search for each point, so the cost grows with the square of a sheet's point
        // count.
        const bool seen =
            std::any_of(collected.begin(), collected.end(), [&](const SheetVertex& c) { return c.Pixel == at; });
        if (!seen) collected.push_back({at, *v});
      }
  }
  painter.setBrush(ColourOf(kColourWhite));
  // Names are drawn in sheet order, so the later sheets' names come out on top where they overlap.
  for (int s = 0; s < sheets.GetCount(); ++s)
    for (const SheetVertex& v : vertices[static_cast<size_t>(s)]) {
      // Vertices that IsKnownCorner accepts for this sheet are left unnamed here.
      if (IsKnownCorner(doc.ResultContour.get(), doc.UserPolotna.get(), s, v.Model.X, v.Model.Y)) continue;
      DrawPointMark(painter, v.Pixel.x(), v.Pixel.y());
      TextOutAt(painter, v.Pixel.x() + 3, v.Pixel.y() + 3, FromCp1251(v.Model.Name), TextAlignH::Center,
                TextAlignV::Top, true);
    }
}

void DrawSheetBeingDrawn(QPainter& painter, const ChartAxes& axes, const CPointArray& outline, bool names) {
  painter.setPen(Pen(kColourHatch, 2));
  // The blue point squares show only with names on; the hatched outline is always drawn.
  if (names) {
    painter.setBrush(ColourOf(kColourBlue));
    for (const CPoint* p : outline) {
      const QPoint at = axes.ToPixel(p->X, p->Y);
      DrawPointMark(painter, at.x(), at.y());
    }
  }
  painter.setBrush(QBrush(ColourOf(kColourHatch), Qt::BDiagPattern));
  painter.drawPolygon(PixelsOf(axes, outline));
}

void DrawSheetStrips(QPainter& painter, const ChartAxes& axes, const CFloatPointArrayArray& strips, bool seamNames) {
  painter.setPen(Pen(kColourBlue, 1, Qt::DotLine));
  // The caller's brush is kept and put back after each blue square.
  const QBrush brush = painter.brush();
  for (const CFloatPointArray* strip : strips) {
    // Strips are drawn as open polylines, not closed polygons.
    painter.drawPolyline(PixelsOf(axes, *strip));
    for (const CFloatPoint* p : *strip) {
      const QPoint at = axes.ToPixel(p->X, p->Y);
      if (seamNames) TextOutAt(painter, at.x(), at.y(), FromCp1251(p->Name), TextAlignH::Left, TextAlignV::Top);
      painter.setBrush(ColourOf(kColourBlue));
      DrawPointMark(painter, at.x(), at.y());
      painter.setBrush(brush);
    }
  }
}

void DrawCuttingLayout(QPainter& painter, const ChartAxes& axes, const CeilingDocument& doc,
                       const DrawingOptions& options, const ViewInteraction& interaction,
                       const CuttingViewState& state) {
  if (!doc.IsBuilt || !doc.ResultContour || doc.ResultContour->IsEmpty()) return;
  const CPointArray& contour = *doc.ResultContour;
  const bool names = options.NamePoint || options.NamePointRask;
  const bool automatic = doc.Cutting.IsRaskroyDone && !doc.UserSeams;
  // Since user seams rule out the automatic case, this equals multi-texture mode with user seams
  // on.
  const bool userSheets = !automatic && doc.MultiFacturaMode && doc.UserSeams;
  painter.save();
  // The film of the user sheets lies under the walls.
  if (userSheets && doc.UserPolotna) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColourOf(kColourWhite));
    // The contour is first filled white, so parts of the ceiling without film show white under the
    // pieces.
    painter.drawPolygon(PixelsOf(axes, contour));
    FillUserSheets(painter, axes, doc, state);
  }
  // The outline is filled only when no sheets were filled, so it does not paint over the film.
  DrawOutline(painter, axes, contour, names, !userSheets || !doc.UserPolotna);
  // Cut-out names always get an opaque background in this view.
  DrawCutOuts(painter, axes, contour, names, true);
  if (options.LengthLine) DrawSideLengths(painter, axes, contour);

  if (automatic) {
    DrawSeams(painter, axes, doc.ShovLines.get(), options.NamePointRask);
  } else if (userSheets) {
    if (doc.UserPolotna) DrawUserSheets(painter, axes, doc, names);
    if (doc.UserPolotnoPoints) DrawSheetBeingDrawn(painter, axes, *doc.UserPolotnoPoints, names);
    // The strips come from the view state here, whereas the art view takes them from the document.
    if (state.UserPolotnoOutlines && !state.UserPolotnoOutlines->IsEmpty())
      DrawSheetStrips(painter, axes, *state.UserPolotnoOutlines, options.NamePointRask);
  }

  DrawLamps(painter, axes, doc.Cutting.LampsLayout.get(), options.NamePoint);
  DrawGrid(painter, axes, &contour, options, interaction.StepBuildRunning);
  // The layout view's rulers and ruler places.
  DrawChartRulers(painter, axes, doc.Chart3Rulers.get(), RulerPlacesOfView(doc, kLayoutView), kLayoutView, options,
                  interaction);
  painter.restore();
}

}  // namespace quodrel
