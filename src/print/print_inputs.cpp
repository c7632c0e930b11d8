/*
 * Gathers the print inputs from a ceiling document: its rulers as plain end points with length
 * labels, the drawing input built from the document's pointers and the program and print settings,
 * the corner count the sheets print, and the several-texture strips. The drawing input holds raw
 * pointers into the document, so the document must outlive it.
 */
#include "print/print_inputs.h"

#include "drawing/drawing_canvas.h"
#include "model/ceiling_document.h"
#include "settings/program_settings.h"

namespace quodrel {

PrintRulerSet PrintRulersOf(const CeilingDocument& doc) {
  return doc.Rulers ? PrintRulersOf(*doc.Rulers) : PrintRulerSet();
}

PrintRulerSet PrintRulersOf(const CRullerArray& rulers) {
  // Only Rulers is filled here, and Anchors stays empty.
  PrintRulerSet set;
  for (const CRuler* r : rulers) {
    PrintRuler ruler{CFloatPoint(r->CurX1, r->CurY1), CFloatPoint(r->CurX2, r->CurY2), QString()};
    // The label comes from the distance between the current ends, so a zero-length ruler gets an
    // empty label and draws no text.
    ruler.Label = RulerLabel(CPointArray::PointDistance(ruler.From, ruler.To));
    set.Rulers.push_back(ruler);
  }
  return set;
}

CeilingPrintInput CeilingInputOf(const CeilingDocument& doc, const ProgramSettings& program,
                                 const PrintSwitches& switches, const ArtLayerHook& art) {
  CeilingPrintInput in;
  // Measurements count only when the lines list and the points list both exist and are non-empty.
  in.HasMeasurements = doc.Lines && !doc.Lines->IsEmpty() && doc.Points && !doc.Points->IsEmpty();
  in.Contour = doc.ResultContour.get();
  if (doc.CurrentColor) in.FilmColour = ColourOf(static_cast<unsigned>(doc.CurrentColor->Color));
  in.HasImages = doc.Images && !doc.Images->IsEmpty();
  in.DrawArt = art;
  in.IsRaskroyDone = doc.Cutting.IsRaskroyDone;
  in.ShovLines = doc.ShovLines.get();
  in.PrintShovLines = doc.Cutting.PrintShovLines.get();
  in.UserPolotna = doc.UserPolotna.get();
  in.UserPolotnoOutlines = doc.UserPolotnoOutlines.get();
  in.RaskroyPoints = doc.RaskroyPoints.get();
  in.RaskroyInnerContours = doc.Cutting.RaskroyInnerContours.get();
  in.LampsLayout = doc.Cutting.LampsLayout.get();
  in.Rulers = PrintRulersOf(doc);
  // The mirror pairs the program's cutting type with the document's inverted flag.
  in.Mirror = {program.TypeRaskroy, doc.Inverted};
  in.NamePoint = switches.NamePoint;
  in.LengthLine = switches.LengthLine;
  in.UserSeams = doc.UserSeams;
  return in;
}

int ClientCornerCount(const CeilingDocument& doc) {
  if (!doc.ResultContour) return 0;
  static const CPointArray kNoCorners;
  static const CFigureArray kNoShapes;
  // The contour the shapes made stays in the base's frame; the result contour turns
  // with the layout. Both have the same corners.
  const CPointArray& ceiling =
      doc.DopFormsContour && !doc.DopFormsContour->IsEmpty() ? *doc.DopFormsContour : *doc.ResultContour;
  return ClientCornerCount(ceiling, doc.Points ? *doc.Points : kNoCorners, doc.DopForms ? *doc.DopForms : kNoShapes,
                           doc.ExtraCurvePerimeter, doc.CurvePointCount, doc.ArcPointCount);
}

std::vector<TextureStrip> TextureStripsOf(const CeilingDocument& doc) {
  std::vector<TextureStrip> strips;
  if (!doc.Cutting.StripFactura) return strips;
  for (const CIndexMultiFacture* e : *doc.Cutting.StripFactura)
    strips.push_back({e->Value, e->RollArea, e->RoomArea, e->PieceArea});
  return strips;
}

}  // namespace quodrel
