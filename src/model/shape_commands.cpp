/*
 * Adds, edits and deletes the additional shapes of a ceiling document and previews the shape the
 * panel describes. Each public command runs inside editor.Run. The shape is built from
 * ShapePanelValues by NewFigure or written into a copy by WritePanel. It is checked with the
 * tool's reader and with InertRefusal, and only then stored in doc.DopForms, with Changed run
 * last. Manual cut-outs take their own path: BuildHole makes a hole on a work contour, MadeHole
 * takes it out, and its anchor goes into doc.FigureAnchors at the cut-out's ordinal, so anchors
 * and manual cut-outs must stay in the same order. The document's FigurePoints, FigureLines and
 * FigureWorkContour are shared preview state that placing a polygon resets.
 */
#include "model/shape_commands.h"

#include <limits>

#include "geometry/contour_reach.h"
#include "geometry/float_point.h"
#include "geometry/line_array.h"
#include "model/kept_sheets.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "shapes/apply_figures.h"
#include "shapes/cutout_builders.h"
#include "shapes/inert_shape_texts.h"
#include "shapes/manual_cut_hit_test.h"
#include "shapes/polygon_builders.h"
#include "shapes/round_cutouts.h"
#include "shapes/shape_readers.h"

namespace quodrel {

namespace {

// Shape names are kept as narrow strings in the Windows-1251 code page.
std::string Name8(const QString& text) { return ToCp1251(text); }
// A shape's value as the project file keeps it (to two decimals): the design
// reopened is the one made.
double V(const QString& text) { return RoundTo(TextToFloat(text), -2); }

// The panel's sides are copied into a shape: the panel goes on editing its own.
std::unique_ptr<CLineArray> LinesCopy(const CLineArray* source) {
  // With no source lines the shape gets no Lines at all, not an empty list.
  if (!source) return nullptr;
  auto lines = std::make_unique<CLineArray>();
  for (const CLine* line : *source) lines->AddLineCopy(*line);
  return lines;
}

// The pair the builders and the inert check use to lay a design as its version does.
DesignVersion VersionOf(const CeilingDocument& doc) { return {doc.DocVersionMajor, doc.DocVersionBuild}; }

// Every command that changes the list ends here: the shapes are marked touched, the design is
// rebuilt from the result stage, and the document is marked modified.
void Changed(EditScope& s) {
  s.Touch(DocumentChange::Shapes);
  s.Rebuild(Stage::Result);
  s.MarkModified();
}

// The anchor of a manual cut-out: the middle of its outline's bounding box.
CFloatPoint AnchorOf(const CPointArray& points) {
  // For example, a box from (10, 20) to (30, 60) gives the anchor (20, 40).
  CFloatPoint min, max;
  points.BoundingBox(min, max);
  return CFloatPoint(min.X + (max.X - min.X) * 0.5, min.Y + (max.Y - min.Y) * 0.5);
}

// What a builder's code means for a hole that was made: no code of its failures, so
// the message of a failure is the tool's own "could not build".
constexpr double kHoleMadeCode = std::numeric_limits<double>::quiet_NaN();

// The hole a builder made on the work contour; none when it made none.
std::unique_ptr<CPointArray> MadeHole(const CPointArray& work) {
  // Only the first inner contour counts as the hole; an empty list or an empty first contour means
  // the builder made nothing.
  if (work.InnerContours->IsEmpty() || work.InnerContours->First()->IsEmpty()) return nullptr;
  return std::make_unique<CPointArray>(work.InnerContours->First());
}

// Builds the hole of the tool on the work contour from the shape's fields, at
// the corner "A" (or the shape's own corners when editing), as a design of the
// version lays it.
double BuildHole(ShapeTool tool, CPointArray& work, const CFigure& f, int typeOtstup, const DesignVersion& version) {
  // The Params slots are read as NewFigure, AddManualCut and WritePanel fill them for each tool.
  const auto& p = f.Params;
  // The ellipse and circle builders are handed this; it is not read afterwards here.
  double length = 0;
  switch (tool) {
    case ShapeTool::TriangleCut:
      return CutTriangle(work, f.Name, f.Name2, p[0], p[1], p[2], p[3], p[4], p[5], typeOtstup, false);
    case ShapeTool::RectCut: return CutRect(work, f.Name, f.Name2, p[0], p[1], p[2], p[3], p[4], typeOtstup, false);
    case ShapeTool::Ellipse:
      return CutEllipse(work, f.Name, f.Name2, p[0], p[1], p[2], p[3], p[4], f.CountPoint, length, typeOtstup, false);
    case ShapeTool::Circle:
      return CutCircle(work, f.Name, f.Name2, p[0], p[1], p[2], f.CountPoint, length, typeOtstup, false, version);
    case ShapeTool::PolygonUser:
      return ApplyPolygonFigure(work, f.Name, f.Name2, p[0], p[1], p[2], f.CountPoint, f.Lines.get(), typeOtstup,
                                nullptr, false, false);
    case ShapeTool::PolygonFile:
      // A file polygon with no points builds nothing and gives -1 as its code.
      if (!f.Points) return -1;
      {
        CPointArray points(f.Points.get());
        return ApplyPolygonFile(work, f.Name, f.Name2, p[0], p[1], p[2], points, false, false);
      }
    // Other tools leave the work contour untouched and give 0.
    default: return 0;
  }
}

// The warning given when the file polygon tool has no loaded contour to take as the hole.
PromptMessage NoOtherCeiling(const LanguageTables& texts) {
  PromptMessage m;
  m.text = texts.Messages.GetText(kMessageNoOtherCeiling);
  m.caption = texts.Captions.GetText(kCaptionWarning);
  m.icon = PromptIcon::Warning;
  return m;
}

// A new manual cut-out of the tool, made on a scratch contour at the corner "A";
// the builder's message when it makes no hole.
std::optional<PromptMessage> AddManualCut(EditScope& s, const ShapePanelValues& panel) {
  CeilingDocument& doc = s.Doc;
  const bool fromFile = panel.Tool == ShapeTool::PolygonFile;
  // A file polygon must have been loaded into FigureWorkContour first; without it nothing is
  // added.
  if (fromFile && !doc.FigureWorkContour) return NoOtherCeiling(s.Texts());
  auto figure = std::make_unique<CFigure>("A", tfManualCut, epNone, 0);
  std::unique_ptr<CPointArray> hole;
  if (fromFile) {
    // The loaded contour is taken as the hole as it stands, without a builder and without the
    // reach check of the other branch.
    hole = std::make_unique<CPointArray>(doc.FigureWorkContour.get());
  } else {
    // The scratch contour replaces any earlier work contour; its two points sit 500 apart on the Y
    // axis.
    doc.FigureWorkContour = std::make_unique<CPointArray>();
    doc.FigureWorkContour->AddPoint("A", 0, 0);
    doc.FigureWorkContour->AddPoint("A", 0, 500);
    CFigure& f = *figure;
    switch (panel.Tool) {
      // Only the size slots (3 to 5) are filled; slots 0 to 2 stay 0, so the hole sits at the
      // corner.
      case ShapeTool::TriangleCut: f.Params[3] = V(panel.A), f.Params[4] = V(panel.B), f.Params[5] = V(panel.C); break;
      case ShapeTool::RectCut: f.Params[3] = V(panel.A), f.Params[4] = V(panel.B); break;
      case ShapeTool::Ellipse:
        f.CountPoint = panel.CountPoint, f.Params[3] = V(panel.A), f.Params[4] = V(panel.B);
        // Slot 0 repeats the value just read: B for the ellipse, L3 for the circle below. For
        // example, B = 40 gives Params[0] = Params[4] = 40.
        f.Params[0] = f.Params[4];
        break;
      case ShapeTool::Circle:
        f.CountPoint = panel.CountPoint, f.Params[2] = V(panel.L3);
        f.Params[0] = f.Params[2];
        break;
      case ShapeTool::PolygonUser:
        f.CountPoint = panel.PolyCount;
        // The polygon takes its own copy of the panel's sides.
        f.Lines = LinesCopy(doc.FigureLines.get());
        break;
      default: break;
    }
    // The hole is made at the scratch corner "A", one point away: names "A" and "".
    const CFigure build(f);
    const double code = BuildHole(panel.Tool, *doc.FigureWorkContour, build, kManualCutOffset, VersionOf(doc));
    hole = MadeHole(*doc.FigureWorkContour);
    // With no hole, the builder's code chooses the failure message.
    if (!hole) return ManualCutFailure(panel.Tool, code, s.Texts());
    // A hole reaching beyond any room could not be opened again once saved.
    if (HasCornerBeyondReach(*hole)) return ManualCutFailure(panel.Tool, kHoleMadeCode, s.Texts());
  }
  // This offset type marks a manual cut-out; ManualCutOrdinal counts shapes by it to pair them
  // with anchors.
  figure->TypeOtstup = kManualCutOffset;
  const CFloatPoint anchor = AnchorOf(*hole);
  // The preview copy is made before the move, which leaves hole empty.
  doc.FigurePoints = std::make_unique<CPointArray>(hole.get());
  figure->Points = std::move(hole);
  doc.DopForms->Add(std::move(figure));
  // A placed polygon's preview lists are done with; other tools keep the scratch hole as the
  // preview.
  if (panel.Tool == ShapeTool::PolygonUser || fromFile) {
    doc.FigurePoints.reset();
    doc.FigureLines.reset();
  }
  // The new cut-out is last in DopForms, so appending puts its anchor at its ordinal while the
  // anchors are in step.
  doc.FigureAnchors->AddPointCopy(anchor, false);
  return std::nullopt;
}

// Maps the tool to out, cut or in; every other tool gets epNone.
int PlacementOf(ShapeTool tool) {
  switch (tool) {
    case ShapeTool::TriangleOut:
    case ShapeTool::RectOut:
    case ShapeTool::ArcOut:
    case ShapeTool::RoundOut: return epOut;
    case ShapeTool::TriangleCut:
    case ShapeTool::RectCut:
    case ShapeTool::Ellipse:
    case ShapeTool::Circle: return epCut;
    case ShapeTool::Razrez:
    case ShapeTool::TriangleIn:
    case ShapeTool::RectIn:
    case ShapeTool::ArcIn:
    case ShapeTool::RoundIn: return epIn;
    default: return epNone;
  }
}

// The shape the panel describes for the tool, as adding records it; the panel's
// own lists stay as they are.
std::unique_ptr<CFigure> NewFigure(const CeilingDocument& doc, const ShapePanelValues& p) {
  using T = ShapeTool;
  // The value passed to make is the one WritePanel writes into Params[0] for the same tool.
  const int type = ShapeTypeOfTool(p.Tool);
  const int placement = PlacementOf(p.Tool);
  const auto make = [&](const QString& name, double value) {
    return std::make_unique<CFigure>(Name8(name), type, placement, value);
  };
  // The second corner name is kept only with variant 1; otherwise it is empty.
  const std::string holeName2 = p.Variant == 1 ? Name8(p.NamePoint2) : std::string();
  std::unique_ptr<CFigure> f;
  switch (p.Tool) {
    case T::TriangleCut:
    case T::RectCut:
    case T::Ellipse:
    case T::Circle:
      f = make(p.NamePoint, V(p.L1));
      f->Name2 = holeName2;
      f->Params[1] = V(p.L2), f->Params[2] = V(p.L3);
      if (p.Tool != T::Circle) f->Params[3] = V(p.A), f->Params[4] = V(p.B);
      if (p.Tool == T::TriangleCut) f->Params[5] = V(p.C);
      if (p.Tool == T::Ellipse || p.Tool == T::Circle) f->CountPoint = p.CountPoint;
      f->TypeOtstup = p.Variant;
      break;
    case T::TriangleOut:
    case T::TriangleIn:
      f = make(p.NamePoint, V(p.L1));
      f->Params[3] = V(p.A), f->Params[4] = V(p.B), f->Params[5] = V(p.C);
      break;
    case T::RectOut:
    case T::RectIn:
      f = make(p.NamePoint, V(p.L1));
      f->Params[3] = V(p.A), f->Params[4] = V(p.B);
      break;
    // Deleting a point carries no value.
    case T::DelPoint: f = make(p.NamePoint, 0); break;
    case T::CutPoint:
      f = make(p.NamePoint, V(p.L1));
      f->Params[1] = V(p.L2);
      break;
    case T::NewPoint: f = make(p.NamePoint, V(p.L1)); break;
    case T::ArcOut:
    case T::ArcIn:
      f = make(p.NamePoint, V(p.L1));
      f->CountPoint = p.CountPoint;
      f->Params[1] = V(p.L2), f->Params[2] = V(p.L3), f->Params[3] = V(p.A);
      break;
    case T::RoundOut:
    case T::RoundIn:
      f = make(p.NamePoint, V(p.L1));
      f->CountPoint = p.CountPoint;
      f->Params[1] = V(p.L2);
      break;
    case T::Razrez:
      // A razrez takes its corners and distances from the P and EL fields, not the point fields.
      f = make(p.P1, V(p.EL1));
      f->Name2 = Name8(p.P2);
      f->Params[1] = V(p.EL2);
      break;
    case T::Uroven:
    case T::MoveLine:
      // For these tools the value comes from EL2, as WritePanel also reads it.
      f = make(p.P1, V(p.EL2));
      f->Name2 = Name8(p.P2);
      break;
    case T::ArcManual:
      f = make(p.P1, 0);
      f->Name2 = Name8(p.P2);
      break;
    case T::PolygonUser:
      f = make(p.PolyName, V(p.PolyL1));
      f->Name2 = p.Variant == 1 ? Name8(p.PolyName2) : std::string();
      f->CountPoint = p.PolyCount;
      f->Params[1] = V(p.PolyL2), f->Params[2] = V(p.PolyL3);
      f->Lines = LinesCopy(doc.FigureLines.get());
      f->TypeOtstup = p.Variant;
      break;
    case T::PolygonFile:
      f = make(p.NameP1, V(p.Raznost1));
      f->Name2 = Name8(p.NameP2);
      f->Params[1] = V(p.Raznost2), f->Params[2] = V(p.Raznost3);
      // Without a loaded contour the shape has no Points, and BuildHole then gives -1 for it.
      if (doc.FigureWorkContour) f->Points = std::make_unique<CPointArray>(doc.FigureWorkContour.get());
      break;
    case T::RazPotolok:
      f = make(p.NameP1, V(p.Raznost1));
      f->Name2 = Name8(p.NameP2);
      if (doc.FigureWorkContour) f->Points = std::make_unique<CPointArray>(doc.FigureWorkContour.get());
      break;
    // No shape is made; AddFigure returns before this for ShapeTool::None.
    case T::None: break;
  }
  return f;
}

// The reader judges against the contour given: DopFormsContour when adding, the shapes-before
// contour when editing. Preview lets it leave its placed polygon in doc.FigurePoints.
ReaderContext ContextOf(EditScope& s, const CPointArray* contour, const ShapePanelValues& panel) {
  CeilingDocument& doc = s.Doc;
  ReaderContext c{contour, panel, s.Texts()};
  c.FigureLines = doc.FigureLines.get();
  c.FigureWorkContour = doc.FigureWorkContour.get();
  c.Version = VersionOf(doc);
  c.Preview = &doc.FigurePoints;
  return c;
}

// The refusal of a shape that the contour would leave without effect.
std::optional<PromptMessage> InertRefusal(EditScope& s, const CPointArray* contour, const CFigure& f) {
  // Without a contour nothing can be judged, so nothing is refused.
  if (!contour) return std::nullopt;
  const std::optional<InertReason> reason = InertReasonOf(*contour, f, VersionOf(s.Doc));
  if (!reason) return std::nullopt;
  return InertShapeMessage(f, *reason, s.Texts());
}

// The polygon being placed and its sides are done with once the shape holds them.
void ForgetPlacedPolygon(CeilingDocument& doc) {
  doc.FigurePoints.reset();
  doc.FigureLines.reset();
}

// Writes the panel into the shape, as editing does; the panel's own lists stay as
// they are.
void WritePanel(const CeilingDocument& doc, const ShapePanelValues& p, CFigure& f) {
  using T = ShapeTool;
  // Only these tools set a placement; ellipse, circle and polygon shapes keep theirs.
  switch (p.Tool) {
    case T::TriangleOut:
    case T::RectOut:
    case T::ArcOut:
    case T::RoundOut: f.Placement = epOut; break;
    case T::TriangleIn:
    case T::RectIn:
    case T::ArcIn:
    case T::RoundIn: f.Placement = epIn; break;
    case T::TriangleCut:
    case T::RectCut: f.Placement = epCut; break;
    default: break;
  }
  switch (p.Tool) {
    // Each special tool writes only its own fields and returns, so the point fields below never
    // overwrite them.
    case T::Razrez: f.Name = Name8(p.P1), f.Params[0] = V(p.EL1), f.Name2 = Name8(p.P2), f.Params[1] = V(p.EL2); return;
    case T::Uroven:
    case T::MoveLine: f.Name = Name8(p.P1), f.Name2 = Name8(p.P2), f.Params[0] = V(p.EL2); return;
    case T::ArcManual: f.Name = Name8(p.P1), f.Name2 = Name8(p.P2); return;
    case T::PolygonUser:
      f.Name = Name8(p.PolyName), f.Name2 = Name8(p.PolyName2), f.CountPoint = p.PolyCount;
      f.Params[0] = V(p.PolyL1), f.Params[1] = V(p.PolyL2), f.Params[2] = V(p.PolyL3);
      f.Lines = LinesCopy(doc.FigureLines.get());
      f.TypeOtstup = p.Variant;
      return;
    case T::PolygonFile: {
      f.Name = Name8(p.NameP1), f.Name2 = Name8(p.NameP2);
      f.Params[0] = V(p.Raznost1), f.Params[1] = V(p.Raznost2), f.Params[2] = V(p.Raznost3);
      // The loaded contour is preferred to the preview points; with neither, the shape loses its
      // Points.
      const CPointArray* points = doc.FigureWorkContour ? doc.FigureWorkContour.get() : doc.FigurePoints.get();
      f.Points = points ? std::make_unique<CPointArray>(points) : nullptr;
      return;
    }
    case T::RazPotolok: f.Name = Name8(p.NameP1), f.Name2 = Name8(p.NameP2), f.Params[0] = V(p.Raznost1); return;
    default: break;
  }
  f.Name = Name8(p.NamePoint), f.Name2 = Name8(p.NamePoint2), f.CountPoint = p.CountPoint;
  const QString* numbers[] = {&p.L1, &p.L2, &p.L3, &p.A, &p.B, &p.C};
  // All six slots are rewritten from L1 to C in order. For example, "12.346" in L2 gives Params[1]
  // = 12.35.
  for (size_t i = 0; i < 6; ++i) f.Params[i] = V(*numbers[i]);
  f.TypeOtstup = p.Variant;
}

// Turns the shape into a manual cut-out made where it lies on the contour.
std::optional<PromptMessage> TurnIntoManualCut(EditScope& s, int index, const ShapePanelValues& panel,
                                               const CPointArray& before) {
  CeilingDocument& doc = s.Doc;
  CFigure& f = *doc.DopForms->GetItem(index);
  // A copy of the contour with the shapes before this one; its inner contours are dropped so
  // MadeHole finds only the new hole.
  CPointArray work(&before);
  work.FreeInnerContours();
  // The shape's own names, params and offset type lay the hole where the shape lay.
  const double code = BuildHole(panel.Tool, work, f, f.TypeOtstup, VersionOf(doc));
  std::unique_ptr<CPointArray> hole = MadeHole(work);
  if (!hole) return ManualCutFailure(panel.Tool, code, s.Texts());
  if (HasCornerBeyondReach(*hole)) return ManualCutFailure(panel.Tool, kHoleMadeCode, s.Texts());
  // Read before TypeOtstup is overwritten below.
  const bool wasManual = f.TypeOtstup == kManualCutOffset;
  const CFloatPoint anchor = AnchorOf(*hole);
  f.Points = std::move(hole);
  f.Type = tfManualCut;
  f.Placement = epNone;
  f.TypeOtstup = kManualCutOffset;
  // The preview and the loaded contour are done with once the shape holds its hole.
  doc.FigurePoints.reset();
  doc.FigureLines.reset();
  doc.FigureWorkContour.reset();
  // Only shapes before index are counted, so changing this shape does not move its ordinal.
  const int k = ManualCutOrdinal(*doc.DopForms, index);
  // A shape that was already a manual cut-out had an anchor at k; it is replaced, not duplicated.
  if (wasManual && k < doc.FigureAnchors->GetCount()) doc.FigureAnchors->Delete(k);
  // InsertAt appends for index 0; the anchor goes to its ordinal whatever it is.
  doc.FigureAnchors->Insert(k, std::make_unique<CFloatPoint>(anchor));
  return std::nullopt;
}

}  // namespace

// Counts shapes before index whose offset type marks a manual cut-out, stopping at the list's end.
// For example, [cut, other, cut, X] with index 3 gives 2; index 0 gives 0.
int ManualCutOrdinal(const CFigureArray& shapes, int index) {
  int k = 0;
  for (int j = 0; j < index && j < shapes.GetCount(); ++j)
    if (shapes.GetItem(j)->TypeOtstup == kManualCutOffset) ++k;
  return k;
}

ShapeCommandOutcome AddFigure(DocumentEditor& editor, const ShapePanelValues& panel) {
  ShapeCommandOutcome outcome;
  // With no tool down nothing runs: Done stays false and Result stays default.
  if (panel.Tool == ShapeTool::None) return outcome;
  outcome.Result = editor.Run([&](EditScope& s) {
    CeilingDocument& doc = s.Doc;
    if (MakesManualCut(panel)) {
      // A refusal reports its message and returns before Done and Changed, so the list stays as it
      // was.
      if (auto refusal = AddManualCut(s, panel)) return s.Report(*refusal);
    } else {
      // A new shape is judged against the contour with every existing shape applied.
      const ReadResult read = ReadFigureParams(ContextOf(s, doc.DopFormsContour.get(), panel));
      if (!read.Ok) {
        if (read.Message) s.Report(*read.Message);
        return;
      }
      std::unique_ptr<CFigure> figure = NewFigure(doc, panel);
      // The inert check comes before the preview lists are cleared, so a refused polygon keeps its
      // preview.
      if (auto refusal = InertRefusal(s, doc.DopFormsContour.get(), *figure)) return s.Report(*refusal);
      if (panel.Tool == ShapeTool::PolygonUser || panel.Tool == ShapeTool::PolygonFile) ForgetPlacedPolygon(doc);
      // The user's sheets as they lay before this shape; DeleteFigure gives them back through
      // this.
      figure->SheetsBefore = KeepUserSheets(doc);
      doc.DopForms->Add(std::move(figure));
    }
    outcome.Done = true;
    Changed(s);
  });
  return outcome;
}

// The reader runs only for its preview; its result and messages are dropped.
void PreviewFigure(DocumentEditor& editor, const ShapePanelValues& panel) {
  if (panel.Tool == ShapeTool::None) return;
  editor.Run([&](EditScope& s) { ReadFigureParams(ContextOf(s, s.Doc.DopFormsContour.get(), panel)); });
}

ShapeCommandOutcome EditFigure(DocumentEditor& editor, int index, const ShapePanelValues& panel) {
  ShapeCommandOutcome outcome;
  // An index out of range changes nothing.
  if (index < 0 || index >= editor.Document().DopForms->GetCount()) return outcome;
  outcome.Result = editor.Run([&](EditScope& s) {
    CeilingDocument& doc = s.Doc;
    // The shapes before the edited one, applied to a scratch copy: the document
    // changes only when the edit goes through.
    CPointArray before(doc.Points.get());
    CFigureArray shapes(doc.DopForms.get());
    double curve = 0, cutoutCurve = 0;
    int added = 0;
    COptionPointArray extra;
    ApplyFigures(before, shapes, index, curve, cutoutCurve, added, extra,
                 ApplyContext{LegacyDesignVersion(), VersionOf(doc), nullptr});
    if (MakesManualCut(panel)) {
      if (auto refusal = TurnIntoManualCut(s, index, panel, before)) return s.Report(*refusal);
    } else {
      CFigure& f = *doc.DopForms->GetItem(index);
      // With no tool down, the reader is skipped and WritePanel writes the generic point fields.
      if (panel.Tool != ShapeTool::None) {
        // A tool whose shape type differs from the shape's ends the edit silently, with no
        // message.
        if (f.Type != ShapeTypeOfTool(panel.Tool)) return;
        const ReadResult read = ReadFigureParams(ContextOf(s, &before, panel));
        if (!read.Ok) {
          if (read.Message) s.Report(*read.Message);
          return;
        }
      }
      // The panel is written into a copy, so a refusal leaves the stored shape unchanged.
      CFigure edited(f);
      WritePanel(doc, panel, edited);
      if (auto refusal = InertRefusal(s, &before, edited)) return s.Report(*refusal);
      if (panel.Tool == ShapeTool::PolygonFile || panel.Tool == ShapeTool::RazPotolok) ForgetPlacedPolygon(doc);
      f = std::move(edited);
    }
    outcome.Done = true;
    Changed(s);
  });
  return outcome;
}

ShapeCommandOutcome DeleteFigure(DocumentEditor& editor, int index) {
  ShapeCommandOutcome outcome;
  if (index < 0 || index >= editor.Document().DopForms->GetCount()) return outcome;
  outcome.Result = editor.Run([&](EditScope& s) {
    CeilingDocument& doc = s.Doc;
    const CFigure& f = *doc.DopForms->GetItem(index);
    // Held in a copy, since f dangles once the shape is deleted.
    const std::shared_ptr<const void> sheetsBefore = f.SheetsBefore;
    // The current sheets are kept before the delete, and only for a shape added with kept sheets.
    const std::shared_ptr<const void> leaving = sheetsBefore ? KeepUserSheets(doc) : nullptr;
    if (f.TypeOtstup == kManualCutOffset) {
      const int k = ManualCutOrdinal(*doc.DopForms, index);
      // The cut-out's anchor sits at its ordinal among the manual cut-outs.
      if (k < doc.FigureAnchors->GetCount()) doc.FigureAnchors->Delete(k);
    }
    // Only the first group pointing at this shape is removed.
    if (f.Type == tfLamp) {
      for (int g = 0; g < doc.LampGroups->GetCount(); ++g)
        if (doc.LampGroups->GetItem(g)->FigureIndex == index) {
          doc.LampGroups->Delete(g);
          break;
        }
    }
    doc.DopForms->Delete(index);
    // Later groups shift down by one. For example, groups for 2 and 5 become 2 and 4 when shape 3
    // is deleted.
    for (CLampArray* group : *doc.LampGroups)
      if (group->FigureIndex > index) --group->FigureIndex;
    outcome.Done = true;
    Changed(s);
    // The ceiling the shape was added to, with the sheets as they lay on it.
    if (!sheetsBefore) return;
    // The ceiling without the shape is rebuilt first, so the sheets are given back onto it.
    s.RegenerateNow();
    if (GiveBackUserSheets(s, sheetsBefore, leaving)) s.Touch(DocumentChange::Layout | DocumentChange::LayoutChoices);
  });
  return outcome;
}

}  // namespace quodrel
