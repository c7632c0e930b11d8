/*
 * Fills the document's shared shape preview: FigureLines, FigurePoints and FigureWorkContour,
 * which shape_commands.cpp later reads and resets. Each command changes them inside editor.Run,
 * for a polygon from the list, a file polygon, a new polygon or one length typed in.
 */
#include "model/shape_preview_commands.h"

#include "shapes/figure.h"
#include "shapes/polygon_builders.h"

namespace quodrel {

// The loaded contour, FigureWorkContour, is left as it is.
void ClearShapePreview(DocumentEditor& editor) {
  editor.Run([](EditScope& s) {
    s.Doc.FigureLines.reset();
    s.Doc.FigurePoints.reset();
  });
}

void PreviewListedPolygon(DocumentEditor& editor, const CFigure& polygon) {
  editor.Run([&polygon](EditScope& s) {
    CeilingDocument& doc = s.Doc;
    CFigure copy(polygon);
    // The lines are moved out of a copy, so the listed shape keeps its own; a shape without lines
    // gives an empty list.
    doc.FigureLines = copy.Lines ? std::move(copy.Lines) : std::make_unique<CLineArray>();
    // Without a contour the lines are shown but no points are placed.
    if (!doc.Points) return;
    const PolygonPlacement placement{polygon.Name,      polygon.Name2,     polygon.Params[0],
                                     polygon.Params[1], polygon.Params[2], polygon.TypeOtstup};
    doc.FigurePoints = PolygonPreview(*doc.Points, polygon.CountPoint, *doc.FigureLines, placement);
  });
}

void PreviewListedFilePolygon(DocumentEditor& editor, const CFigure& polygon) {
  editor.Run([&polygon](EditScope& s) {
    CeilingDocument& doc = s.Doc;
    if (!polygon.Points) return;
    doc.FigurePoints = std::make_unique<CPointArray>(polygon.Points.get());
    // The loaded contour is set too, so adding or writing a file polygon takes these points.
    doc.FigureWorkContour = std::make_unique<CPointArray>(doc.FigurePoints.get());
    // The placement runs on a copy, so the document's own contour is not changed.
    CPointArray placed(doc.DopFormsContour.get());
    ApplyPolygonFile(placed, polygon.Name, polygon.Name2, polygon.Params[0], polygon.Params[1], polygon.Params[2],
                     *doc.FigurePoints, true, true);
  });
}

bool StartPolygonLists(DocumentEditor& editor, int n) {
  auto made = NewPolygonLists(n);
  // When the lists cannot be made, the document is not touched.
  if (!made) return false;
  editor.Run([&made](EditScope& s) {
    s.Doc.FigurePoints = std::move(made->Points);
    s.Doc.FigureLines = std::move(made->Lines);
  });
  return true;
}

PolygonEntryOutcome EnterPolygonLength(DocumentEditor& editor, int n, const std::string& name, const QString& length,
                                       const PolygonPlacement& placement, const LanguageTables& texts) {
  PolygonEntryOutcome out;
  editor.Run([&](EditScope& s) {
    CeilingDocument& doc = s.Doc;
    out = ApplyPolygonLength(doc.Points.get(), *doc.FigureLines, n, name, length, texts);
    // The placed points are rebuilt only when a length was set or removed.
    if (out.Entry == PolygonEntry::Set || out.Entry == PolygonEntry::Removed)
      doc.FigurePoints = PolygonPreview(*doc.Points, n, *doc.FigureLines, placement);
  });
  return out;
}

}  // namespace quodrel
