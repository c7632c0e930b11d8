/*
 * Asks for another project file through AskOtherProjectPolygon and, inside one editor run, puts
 * its ceiling into FigurePoints, builds FigureWorkContour from it, then places FigurePoints
 * against this document's DopFormsContour with the panel's corners and offsets. A refused read
 * returns the refusal messages and leaves the document as it was.
 */
#include "files/other_ceiling_tool.h"

#include "files/other_project_polygon.h"
#include "geometry/point_array.h"
#include "model/document_editor.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "shapes/design_version.h"
#include "shapes/polygon_builders.h"
#include "shapes/subtract_ceiling.h"

namespace quodrel {

namespace {

// Places the document's FigurePoints against the contour with the shapes, in
// check-only mode: the contour itself stays as it is.
void PlacePreview(CeilingDocument& doc, const ShapePanelValues& panel) {
  CPointArray contour(doc.DopFormsContour.get());
  // The shape builders take the corner names as 8-bit text.
  const std::string name1 = ToCp1251(panel.NameP1);
  const std::string name2 = ToCp1251(panel.NameP2);
  // Minus-ceiling uses one offset through SubtractCeiling; every other tool goes through
  // ApplyPolygonFile with all three offsets.
  if (panel.Tool == ShapeTool::RazPotolok) {
    int variant = -1;
    SubtractCeiling(contour, name1, name2, TextToFloat(panel.Raznost1), *doc.FigurePoints, variant, true, nullptr,
                    LegacyDesignVersion());
    return;
  }
  ApplyPolygonFile(contour, name1, name2, TextToFloat(panel.Raznost1), TextToFloat(panel.Raznost2),
                   TextToFloat(panel.Raznost3), *doc.FigurePoints, true, true);
}

}  // namespace

OtherCeilingOutcome TakeOtherCeiling(DocumentEditor& editor, Prompter& prompter, const ShapePanelValues& panel,
                                     const QString& filter) {
  OtherCeilingOutcome out;
  OtherProjectPolygon read = AskOtherProjectPolygon(prompter, editor.Environment().Texts, filter);
  // A cancelled dialog (NotChosen) returns no messages, with Taken still false.
  if (read.Outcome != OtherProjectOutcome::Taken) {
    out.Messages = OtherProjectRefusal(read.Outcome, editor.Environment().Texts);
    return out;
  }
  editor.Run([&](EditScope& s) {
    CeilingDocument& doc = s.Doc;
    doc.FigurePoints = std::move(read.Contour);
    // Built before PlacePreview runs, so the work contour keeps the ceiling as read rather than as
    // placed.
    doc.FigureWorkContour = std::make_unique<CPointArray>(doc.FigurePoints.get());
    PlacePreview(doc, panel);
  });
  out.Taken = true;
  return out;
}

}  // namespace quodrel
