#include "production/art_list.h"

#include "art/image_edit.h"
#include "geometry/clip_polygon.h"
#include "geometry/clipper.h"
#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace quodrel {

namespace {

QString Rounded(double v, int digit) { return FloatToStr(RoundTo(v, digit)); }

double ContourArea(const ClipContour& c) {
  double twice = 0;
  for (int i = 0; i < c.VertexCount; ++i) {
    const ClipVertex& a = c.Vertices[static_cast<size_t>(i)];
    const ClipVertex& b = c.Vertices[static_cast<size_t>((i + 1) % c.VertexCount)];
    twice += a.X * b.Y - b.X * a.Y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

QStringList ArtListTexts(const CImageArray& images, const QString& angleText) {
  QStringList texts;
  for (const CImageEdit* image : images) {
    const CFloatPoint size = image->GetSize();
    QString text = image->FileName + QStringLiteral(" (W=") + Rounded(size.X, -2) + QStringLiteral("; H=") +
                   Rounded(size.Y, -2) + QLatin1Char(')');
    if (image->Angle != 0) text += angleText + Rounded(image->Angle, -2);
    if (!image->AnchorSide1.empty() || !image->AnchorSide2.empty()) {
      text += QStringLiteral(", ");
      if (!image->AnchorSide1.empty() && image->Offset1 > 0)
        text += FromCp1251(image->AnchorSide1) + QLatin1Char('=') + Rounded(image->Offset1, -1) + QStringLiteral("  ");
      if (!image->AnchorSide2.empty() && image->Offset2 > 0)
        text += FromCp1251(image->AnchorSide2) + QLatin1Char('=') + Rounded(image->Offset2, -1);
    }
    texts << text;
  }
  return texts;
}

// Stands in for the print page's art area until the client sheet's is shared.
double ProductionArtArea(const CeilingDocument& doc) {
  if (!doc.Images || doc.Images->IsEmpty() || !doc.ResultContour) return 0;
  ClipPolygon images;
  ClipPolygon ceiling;
  ClipPolygon inside;
  if (!doc.Images->GetFootprintUnion(images)) return 0;
  doc.ResultContour->ToClipPolygon(ceiling, true, true);
  double area = 0;
  if (ClipPolygons(ClipIntersection, images, ceiling, inside))
    for (int i = 0; i < inside.ContourCount; ++i) {
      const double a = ContourArea(inside.Contours[static_cast<size_t>(i)]);
      area += inside.HoleFlags[static_cast<size_t>(i)] ? -a : a;
    }
  FreeClipPolygon(images);
  FreeClipPolygon(ceiling);
  FreeClipPolygon(inside);
  return RoundTo(area * 0.0001, -2);
}

}  // namespace quodrel
