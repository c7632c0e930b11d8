/*
 * Keeps the manual drawing editor's state as corners are added, deleted, dragged or taken from a
 * contour. After an add or a delete, the corners after the change are renamed, PointNames is
 * refilled and SideName is moved to the longest side. InsertAfterName steers where the next click
 * inserts a corner. DraggedPoint points into DrawnPoints, so each removal clears it first. ViewBox
 * and FitView frame either the base contour's box or the picture's square.
 */
#include "drawing/manual_editor_model.h"

#include <algorithm>

#include "platform/chart_axes.h"
#include "platform/key_filters.h"
#include "drawing/view_fit.h"
#include "drawing/view_hit_tests.h"

namespace quodrel {

namespace {

// The corner of the list whose pixel lies within 3 pixels of (x, y), first in order.
CPoint* CornerNear(const CPointArray& points, int x, int y, const ChartAxes& axes) {
  const std::optional<CFloatPoint> near = FindPointNearMouse(x, y, &points, axes);
  // The search gives only coordinates, so the corner itself is looked up again by them.
  return near ? points.FindByCoords(near->X, near->Y) : nullptr;
}

}  // namespace

void ManualEditorModel::TakeContour(const CPointArray& points, bool selectLongestSide) {
  RemoveAllPoints();
  DrawnPoints = CPointArray(&points);
  // The length text is cleared so that a length typed for the previous contour is not applied to
  // this one.
  LengthText.clear();
  FillPointNames();
  if (selectLongestSide) SelectLongestSide();
}

// Choosing the active mode again turns it off: with Mode Add, ToggleMode(Add) gives None.
void ManualEditorModel::ToggleMode(ManualEditMode mode) { Mode = Mode == mode ? ManualEditMode::None : mode; }

void ManualEditorModel::FillPointNames() {
  PointNames.clear();
  for (const CPoint* corner : DrawnPoints) PointNames.push_back(corner->Name);
}

void ManualEditorModel::SelectLongestSide() {
  const int n = DrawnPoints.Count();
  if (n == 0) return;
  int best = -1;
  double bestLength = -1;
  for (int i = 0; i < n; ++i) {
    // Side i runs from corner i to the next corner, and the last side closes back to corner 0. The
    // strict > keeps the first of several equal sides, so a square picks side 0.
    const double length = DrawnPoints.DistanceByIndex(i, i + 1 == n ? 0 : i + 1);
    if (length > bestLength) {
      best = i;
      bestLength = length;
    }
  }
  // With one corner, best is 0 and the side joins that corner to itself.
  SideName = DrawnPoints[best]->Name + DrawnPoints[best + 1 == n ? 0 : best + 1]->Name;
}

void ManualEditorModel::AddPointAt(int x, int y, const ChartAxes& axes) {
  // A click within 3 pixels of a corner adds nothing; it only makes that corner the insertion
  // point.
  if (const CPoint* near = CornerNear(DrawnPoints, x, y, axes)) {
    InsertAfterName = near->Name;
    return;
  }
  // An unknown or empty InsertAfterName gives -1, and the new corner is then appended at the end.
  const int after = DrawnPoints.IndexOfName(InsertAfterName);
  const QPointF at = axes.ToModel(x, y);
  if (after < 0)
    DrawnPoints.AddAutoNamedXY(at.x(), at.y(), false);
  else
    DrawnPoints.InsertNewPoint(after + 1, at.x(), at.y());
  // The corners after the insertion point are renamed so that the names stay in order along the
  // ring.
  DrawnPoints.RenameFrom(after);
  FillPointNames();
  // After an insert past the first corner, the next click goes after the new corner, whose name
  // follows the old one.
  if (after > 0)
    InsertAfterName = CPointArray::NextName(InsertAfterName);
  else if (!DrawnPoints.IsEmpty())
    InsertAfterName = DrawnPoints.Last()->Name;
  SelectLongestSide();
}

void ManualEditorModel::DeletePointAt(int x, int y, const ChartAxes& axes) {
  CPoint* corner = CornerNear(DrawnPoints, x, y, axes);
  if (!corner) return;
  const int removed = DrawnPoints.IndexOf(corner);
  // The dragged pointer would be left pointing at a deleted corner, so the drag is stopped first.
  if (DraggedPoint == corner) {
    DraggedPoint = nullptr;
    Dragging = false;
  }
  DrawnPoints.Delete(removed);
  // Renaming starts at the corner before the removed one; removing the first corner passes -1.
  DrawnPoints.RenameFrom(removed - 1);
  FillPointNames();
  // The insertion point moves to the corner before the removed one, or to the last corner when the
  // first one was removed.
  if (removed > 0)
    InsertAfterName = DrawnPoints[removed - 1]->Name;
  else if (!DrawnPoints.IsEmpty())
    InsertAfterName = DrawnPoints.Last()->Name;
  SelectLongestSide();
}

void ManualEditorModel::DragTo(double x, double y) {
  // Coordinates are in model units; nothing moves unless a drag is active on a corner.
  if (!Dragging || !DraggedPoint) return;
  DraggedPoint->X = x;
  DraggedPoint->Y = y;
  SelectLongestSide();
}

void ManualEditorModel::RemoveAllPoints() {
  Dragging = false;
  DraggedPoint = nullptr;
  DrawnPoints.FreeAll();
}

void ManualEditorModel::ClearAll() {
  RemoveAllPoints();
  BoxMin = CFloatPoint(0, 0);
  // The view box goes back to the picture's rectangle.
  BoxMax = CFloatPoint(ImageWidth, ImageHeight);
}

bool ManualEditorModel::TakeShowBox() {
  CFloatPoint min, max;
  DrawnPoints.BoundingBox(min, max);
  // An empty drawing, or one with no width or no height (for example, all corners on one
  // horizontal line), resets the box to the default area, removes the corners and returns false.
  if (DrawnPoints.IsEmpty() || !(max.X - min.X > 0) || !(max.Y - min.Y > 0)) {
    BoxMin = CFloatPoint(0, 0);
    BoxMax = CFloatPoint(kDefaultEditorArea, kDefaultEditorArea);
    RemoveAllPoints();
    return false;
  }
  BoxMin = CFloatPoint(min.X, min.Y);
  BoxMax = CFloatPoint(max.X, max.Y);
  return true;
}

void ManualEditorModel::TakeImage(double sideCm) {
  RemoveAllPoints();
  HasBaseContour = false;
  ImageWidth = sideCm;
  ImageHeight = sideCm;
}

FitBox ManualEditorModel::ViewBox() const {
  FitBox box;
  // With a base contour the view frames its stored box; otherwise it frames the square from the
  // origin that covers the picture.
  if (HasBaseContour) {
    box.Add(BoxMin.X, BoxMin.Y);
    box.Add(BoxMax.X, BoxMax.Y);
  } else {
    const double side = std::max(ImageWidth, ImageHeight);
    box.Add(0, 0);
    box.Add(side, side);
  }
  return box;
}

void ManualEditorModel::FitView(ChartAxes& axes) const { FitAxesToBox(axes, ViewBox()); }

bool FilterLengthKey(QChar& key, const QString& text) {
  const FilteredKey filtered = NumberKey(key, text);
  key = filtered.Key;
  // A Swallow verdict drops the key; any other verdict lets the key through, possibly replaced.
  return filtered.Verdict != KeyVerdict::Swallow;
}

// Only ASCII a to z are raised to upper case; every other character passes unchanged.
QChar NameComboKey(QChar key) { return key >= u'a' && key <= u'z' ? key.toUpper() : key; }

}  // namespace quodrel
