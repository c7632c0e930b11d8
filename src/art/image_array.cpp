// The document's list of art images.

#include "art/image_edit.h"
#include "art/up_vector.h"
#include "geometry/clipper.h"
#include "geometry/shared_functions.h"

namespace quodrel {

void CImageArray::RemoveImage(CImageEdit* image) {
  // An image not in the list is ignored. An image in the list has its pictures freed before it is
  // taken out.
  if (IndexOf(image) < 0) return;
  image->FreeImages();
  Remove(image);
}

void CImageArray::DeleteAll() {
  // Walks from the end, so each removal leaves the indexes still to visit unchanged.
  for (int i = GetCount() - 1; i >= 0; --i) RemoveImage(GetItem(i));
}

CImageEdit* CImageArray::FindImageAt(int x, int y) const {
  // Searches from the last image, the one painted on top, so where images overlap the topmost one
  // is found.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetItem(i)->ContainsPoint(x, y)) return GetItem(i);
  return nullptr;
}

void CImageArray::RotateWithDirection(const CFloatPoint& v) {
  for (CImageEdit* image : *this) {
    const double turn = UpVectorTurn(image->Points[0], v);
    // The anchor points stand where the last turn left them: they turn by the change.
    const double change = turn - image->BaseAngle;
    image->BaseAngle = turn;
    image->PlaceFromBaseCentre(turn);
    if (change != 0) {
      image->AnchorPoint1.Rotate(change, false);
      image->AnchorPoint2.Rotate(change, false);
    }
    // Reapplies the image's own angle over the newly placed base.
    image->SetAngle(image->Angle, true);
  }
}

void CImageArray::CalcAnchorOffsets(const CPointArray& contour) {
  for (CImageEdit* image : *this) image->CalcAnchorOffsets(contour);
}

void CImageArray::ApplyShrink(double kx, double ky, int formula, bool reverse) {
  for (CImageEdit* image : *this) {
    for (int i = 2; i <= 11; ++i) image->Points[i].ApplyShrink(kx, ky, formula, reverse);
    // Size and centre are taken again from the shrunk points, and the anchor offsets below are
    // measured from that new centre.
    image->CalcSize(false);
    const CFloatPoint c = image->GetCentre();
    const auto shrink = [&](const std::string& side, CFloatPoint& point, double& offset) {
      if (side.empty()) return;
      point.ApplyShrink(kx, ky, formula, reverse);
      offset = Distance(point.X, point.Y, c.X, c.Y);
    };
    shrink(image->AnchorSide1, image->AnchorPoint1, image->Offset1);
    shrink(image->AnchorSide2, image->AnchorPoint2, image->Offset2);
  }
}

int CImageArray::FindLargestImage(int& pixelWidth, int& pixelHeight) const {
  int chosen = -1, m = 0;
  pixelWidth = pixelHeight = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const QImage& picture = GetItem(i)->Image;
    const int w = picture.width(), h = picture.height();
    // Width and height are both compared with one running maximum, so the image with the longest
    // single side wins, the earliest on ties. Of 300x100 and 200x250, the first is chosen. An
    // empty list, or only empty pictures, gives -1 and 0 x 0.
    if (w > m) m = w, chosen = i;
    if (h > m) m = h, chosen = i;
  }
  if (chosen >= 0) pixelWidth = GetItem(chosen)->Image.width(), pixelHeight = GetItem(chosen)->Image.height();
  return chosen;
}

int CImageArray::FindSmallestImage(int& pixelWidth, int& pixelHeight) const {
  int chosen = -1, m = 0;
  bool set = false;
  pixelWidth = pixelHeight = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const QImage& picture = GetItem(i)->Image;
    const int w = picture.width(), h = picture.height();
    // The first image seeds the minimum with its width. After that, the image with the shortest
    // single side wins, the earliest on ties.
    if (!set || w < m) m = w, chosen = i, set = true;
    if (h < m) m = h, chosen = i;
  }
  if (chosen >= 0) pixelWidth = GetItem(chosen)->Image.width(), pixelHeight = GetItem(chosen)->Image.height();
  return chosen;
}

void CImageArray::GetFootprint(int index, ClipPolygon& polygon) const {
  const CImageEdit& image = *GetItem(index);
  ClipContour ring;
  for (int i = 2; i <= 5; ++i) ring.Vertices.push_back({image.Points[i].X, image.Points[i].Y});
  ring.VertexCount = 4;
  polygon.Contours.assign(1, ring);
  polygon.HoleFlags.assign(1, 0);
  polygon.ContourCount = 1;
}

bool CImageArray::GetFootprintUnion(ClipPolygon& polygon) const {
  FreeClipPolygon(polygon);
  // An empty list gives an empty polygon and success.
  if (IsEmpty()) return true;
  GetFootprint(0, polygon);
  for (int i = 1; i < GetCount(); ++i) {
    ClipPolygon footprint;
    GetFootprint(i, footprint);
    // The union is built up one footprint at a time in the same polygon. A failed step returns
    // false and leaves the union made so far.
    if (!ClipPolygons(ClipUnion, polygon, footprint, polygon)) return false;
  }
  return true;
}

}  // namespace quodrel
