#include "model/regeneration.h"

#include <algorithm>
#include <optional>

#include "art/image_edit.h"
#include "cutting/curve_perimeter.h"
#include "cutting/layout_options.h"
#include "cutting/pay_area.h"
#include "cutting/strip_width.h"
#include "cutting/user_sheet_layout.h"
#include "geometry/point_array.h"
#include "measure/ellipse_contour.h"
#include "measure/status_bar_text.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"
#include "shapes/apply_figures.h"
#include "shapes/cut_area.h"

namespace quodrel {

namespace {

// What a turn of the drawing leaves in a coordinate (cm): corners that lie the
// tolerance apart lie so in every orientation of the drawing.
constexpr double kTurnNoise = 1e-9;

bool Near(const CPoint& a, const CPoint& b, double tolerance) {
  const double within = tolerance + kTurnNoise;
  return b.X >= a.X - within && b.X <= a.X + within && b.Y >= a.Y - within && b.Y <= a.Y + within;
}

// Takes corner k out of the ring unless the ring, which did not cross itself
// before the removals began, would then cross itself (the side that takes the
// corner's place running across another): that corner stays. Whether it was
// taken out.
bool RemoveCornerKeepingTheRingWhole(CPointArray& ring, int k, std::optional<bool>& crossedBefore) {
  if (!crossedBefore) crossedBefore = CrossesItself(ring);
  std::unique_ptr<CPoint> corner = ring.Take(k);
  if (!*crossedBefore && CrossesItself(ring)) {
    ring.Insert(k, std::move(corner));
    return false;
  }
  return true;
}

void RemoveNearDuplicatesOfRing(CPointArray& ring, double tolerance) {
  std::optional<bool> crossed;  // found with the first corner to go
  int i = 0;
  while (i + 1 < ring.GetCount()) {
    const int wall = ring.GetItem(i + 1)->Wall;
    if (Near(*ring.GetItem(i), *ring.GetItem(i + 1), tolerance) &&
        RemoveCornerKeepingTheRingWhole(ring, i + 1, crossed))
      // The wall from the corner is now the one from the corner that went.
      ring.GetItem(i)->Wall = wall;
    else
      ++i;
  }
  const int last = ring.GetCount() - 1;
  if (last > 0 && Near(*ring.GetItem(0), *ring.GetItem(last), tolerance))
    RemoveCornerKeepingTheRingWhole(ring, last, crossed);
}

bool AllPlaced(const CPointArray& contour) {
  if (contour.GetCount() == 0) return false;
  for (int i = 0; i < contour.GetCount(); ++i)
    if (contour.GetItem(i)->IsUnknown()) return false;
  return true;
}

// The steps after a complete build: the views follow the mirror switch (which
// marks the document modified), the areas, the perimeter of the corners, the
// result contour.
void FinishContourBuild(EditScope& s) {
  CeilingDocument& doc = s.Doc;
  s.Touch(DocumentChange::Mirror | DocumentChange::Corners | DocumentChange::NewContour);
  s.MarkModified();
  s.SetUnplaced({}, false);
  doc.BaseArea = doc.Points->Area();
  doc.TotalArea = doc.BaseArea;
  doc.Perimeter = doc.Points->Perimeter();
  s.SetMessage(QString());
  RegenerateResult(s);
}

}  // namespace

void RemoveNearDuplicatePoints(CPointArray& contour, double tolerance) {
  RemoveNearDuplicatesOfRing(contour, tolerance);
  for (CPointArray* inner : *contour.InnerContours) RemoveNearDuplicatesOfRing(*inner, tolerance);
  if (!contour.IsEmpty()) contour.RenameFrom(0);
}

BuildReport RegenerateBaseContour(EditScope& s) {
  CeilingDocument& doc = s.Doc;
  doc.BaseArea = 0;
  const bool wasInverted = doc.Inverted;
  BuildReport report = BuildContour(doc, s.Program(), s.Texts(), s.Progress());
  // The lines took their computed lengths; the views fit what the driver placed and
  // follow the mirror switch, which a driver that does not run leaves released.
  s.Touch(DocumentChange::Measurements);
  if (doc.Inverted != wasInverted) s.Touch(DocumentChange::Mirror);
  TellBuild(s, report);
  s.NoteBuild(report.Outcome);
  switch (report.Outcome) {
    case BuildOutcome::NotTriggered:
    case BuildOutcome::NoCorners: break;
    case BuildOutcome::Unplaced: s.Touch(DocumentChange::Corners); break;
    case BuildOutcome::NotClosed:
      s.Touch(DocumentChange::Corners);
      s.HideUnplaced();
      break;
    case BuildOutcome::Built: FinishContourBuild(s); break;
  }
  return report;
}

void TellBuild(EditScope& s, const BuildReport& report) {
  s.Report(report.Messages);
  if (report.Outcome != BuildOutcome::Unplaced) return;
  s.SetUnplaced(report.Unplaced, true);
  s.SetMessage([names = report.Unplaced](const LanguageTables& texts) { return UnplacedStatusText(names, texts); });
}

void RegenerateResult(EditScope& s) {
  CeilingDocument& doc = s.Doc;
  doc.DopFormsContour = std::make_unique<CPointArray>(doc.Points.get());
  const DesignVersion version{doc.DocVersionMajor, doc.DocVersionBuild};
  ApplyContext context{version, version, s.Chooser(), &doc.InertShapes, &doc.ArcPointCount};
  context.StoreChoices = doc.IsBuilt;
  doc.TotalArea = ApplyFigures(*doc.DopFormsContour, *doc.DopForms, doc.DopForms->GetCount(), doc.CurvePerimeter,
                               doc.CutoutCurvePerimeter, doc.CurvePointCount, *doc.InnerContours, context);
  if (s.Program().ErrorQDelPoint) RemoveNearDuplicatePoints(*doc.DopFormsContour, s.Program().ErrorVDelPoint);
  RebindLampSides(*doc.LampGroups, *doc.DopFormsContour);
  doc.ResultContour = std::make_unique<CPointArray>(doc.DopFormsContour.get());
  const UserSettings& user = s.User();
  if (user.ArcPerimUses)
    doc.CurvePerimeter = MeasureCurvePerimeter(*doc.ResultContour, user.ArcPerimMaxLine, user.ArcPerimMaxAngle,
                                               user.ArcPerimMinPoint, doc.CurvePointCount);
  s.Touch(DocumentChange::Result);
}

bool RegenerateUserSheets(EditScope& s, const CuttingParams& params, bool recompute) {
  CeilingDocument& doc = s.Doc;
  if (!doc.IsBuilt || !doc.DopFormsContour || doc.DopFormsContour->IsEmpty()) return false;
  const UserSheetSource source = UserSheetSourceOf(doc, params.TypeCalcUsadca, params.TypeRaskroy);
  UserSheetTarget target = UserSheetTargetOf(doc);
  const bool laid = CalcRaskroyUserSheets(source, target, recompute);
  s.Touch(DocumentChange::Layout | DocumentChange::Result);
  if (!laid) {
    // Nothing laid leaves no area to pay, not that of the ceiling before.
    doc.Cutting.PayArea = 0;
    s.SetMessage(QString());
    return false;
  }
  // The film is measured against the ceiling at film size with the document's
  // coefficients, as the automatic layouts measure it.
  const ShrinkKoefs k = ReadShrinkKoefs(doc.KoefRasXText, doc.KoefRasYText, params.KoefType);
  doc.Cutting.ShrinkKoefX = k.Kx;
  doc.Cutting.ShrinkKoefY = k.Ky;
  if (params.ActivePage >= 3) {
    doc.Cutting.PayArea = ComputePayArea({doc.ResultContour.get(), k.Kx, k.Ky, params.TypeCalcUsadca,
                                          doc.Cutting.PolotnaArea, doc.TotalArea, params.NotPayS, params.ProcPay});
    s.SetMessage([pay = doc.Cutting.PayArea](const LanguageTables& texts) { return PayAreaText(pay, texts); });
  }
  return true;
}

CalcRaskroyOutcome RegenerateLayout(EditScope& s, int activePage) {
  CeilingDocument& doc = s.Doc;
  CuttingParams params = CuttingParams::FromSettings(s.Program());
  params.ActivePage = activePage;
  params.SheetUnified = doc.SheetUnified;
  params.SheetCoordTable = doc.SheetCoordTable;
  params.SheetByStrips = doc.SheetByStrips;
  params.RotateStrips = doc.RotateStrips;

  if (doc.MultiFacturaMode && doc.UserSeams) {
    CalcRaskroyOutcome outcome;
    outcome.Laid = RegenerateUserSheets(s, params, false) && doc.Cutting.Polotna && !doc.Cutting.Polotna->IsEmpty();
    outcome.Done = outcome.Laid;
    return outcome;
  }
  const LayoutSource source = LayoutSourceOf(doc);
  LayoutTarget target = LayoutTargetOf(doc);
  CalcRaskroyOutcome outcome = CalcRaskroy(source, target, params, s.Texts());
  // The art rulers turn with the layout.
  if (outcome.Replaced && doc.Rulers) doc.Rulers->RotateAll(doc.Cutting.RaskroyUpVector);
  // So do the art images, which then measure their anchors again. An image placed
  // before any layout turned the drawing has no reference direction: it lies in the
  // drawing's own frame, whose direction is the drawing's up vector.
  if (outcome.Replaced && doc.Images) {
    for (CImageEdit* image : *doc.Images)
      if (image->Points[0].X == 0 && image->Points[0].Y == 0) image->Points[0] = doc.UpVector;
    doc.Images->RotateWithDirection(doc.Cutting.RaskroyUpVector);
    if (doc.ResultContour) doc.Images->CalcAnchorOffsets(*doc.ResultContour);
  }
  s.Report(outcome.Messages);
  if (outcome.SideReplaced) {
    s.Touch(DocumentChange::LayoutChoices);
    s.MarkModified();
  }
  if (outcome.PayAreaComputed)
    s.SetMessage([pay = doc.Cutting.PayArea](const LanguageTables& texts) { return PayAreaText(pay, texts); });
  // A refused layout leaves no area to pay to show.
  if (outcome.Emptied) s.SetMessage(QString());
  if (outcome.Replaced || outcome.SideReplaced || outcome.Emptied)
    s.Touch(DocumentChange::Layout | DocumentChange::Result);
  return outcome;
}

namespace {

// Of the quick build's curve, the part the shapes leave on the ceiling's boundary:
// the curve's length as the build gave it, in the share of its corners' polyline
// that still runs along the outline and no hole takes; never more than the perimeter.
double ExtraCurveInCeiling(const CeilingDocument& doc, const std::optional<ContourCurve>& curve,
                           const CutMeasures& cut) {
  if (!curve || !doc.ResultContour) return doc.ExtraCurvePerimeter;
  const CurveOnOutline on = MeasureCurveOnOutline(*doc.ResultContour, *curve);
  const double left = std::max(0.0, on.Along - cut.WallCurvesCut);
  constexpr double kWhole = 1e-6;  // a curve this near its whole length (cm) is whole
  const double kept = on.Whole - left <= kWhole ? doc.ExtraCurvePerimeter : doc.ExtraCurvePerimeter * left / on.Whole;
  return std::min(kept, doc.Perimeter);
}

}  // namespace

void UpdatePerimeters(CeilingDocument& doc, bool messagePanelFree) {
  const bool built = doc.IsBuilt && doc.Points && AllPlaced(*doc.Points);
  std::optional<ContourCurve> curve;
  if (built && doc.ExtraCurvePerimeter > 0) curve = QuickBuildCurve(*doc.Points, doc.ExtraCurvePerimeter);
  std::vector<ContourCurve> wallCurves;
  if (curve) wallCurves.push_back(*curve);
  const CutMeasures cut = doc.ResultContour ? MeasureCut(*doc.ResultContour, {}, wallCurves) : CutMeasures{};
  double perimeter = 0;
  if (doc.ResultContour && built)
    perimeter = cut.Perimeter;
  else if (messagePanelFree && built)
    perimeter = doc.Points->Perimeter();
  doc.Perimeter = perimeter < 0 ? 0 : perimeter;
  doc.CutoutPerimeter = cut.CutoutPerimeter;
  doc.ExtraCurveInCeiling = ExtraCurveInCeiling(doc, curve, cut);
}

StatusBarTexts StatusTextsOf(const CeilingDocument& doc, const QString& message, const LanguageTables& texts,
                             bool arcPerimUses) {
  StatusPerimeters p;
  if (doc.IsBuilt) {
    p.Perimeter = doc.Perimeter;
    p.CurvePerimeter = doc.CurvePerimeter;
    p.ExtraCurvePerimeter = doc.ExtraCurveInCeiling;
    p.CutoutPerimeter = doc.CutoutPerimeter;
  }
  return StatusBarTextsOf(p, texts.LangTexts, message, arcPerimUses);
}

}  // namespace quodrel
