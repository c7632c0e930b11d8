#pragma once
// The art images: CImageEdit, a picture placed on the ceiling for the art print,
// and CImageArray, the document's list of them in layer order.
//
// An image has its place and size in model centimetres (X right, Y up), its turn,
// the owned pictures and its anchoring to two contour sides. Turning a point p by a
// about c is c + R(p - c, a), R being the clockwise turn of CFloatPoint::Rotate.
//
// The control points: 0 the layout's up vector when the image was placed; 2..5 the
// corners top-left, top-right, bottom-right, bottom-left in the image's own frame
// (handles 0..3); 6..9 the middles of the top, bottom, left and right sides (handles
// 4..7); 10 and 11 the axis-parallel box of the corners, (min X, max Y) and
// (max X, min Y); 12 and 13 are only kept and copied.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <string>

#include "geometry/float_point.h"
#include "geometry/object_array.h"
#include "platform/picture_decoder.h"

namespace quodrel {

class CPointArray;
struct ClipPolygon;

class CImageEdit {
 public:
  CFloatPoint Center;      // the corners turn about it
  double Width = 0;        // |Points[2] Points[3]|
  double Height = 0;       // |Points[2] Points[5]|
  double PosX = 0;         // top-left of the unturned rectangle
  double PosY = 0;         // its top edge; the bottom edge is at PosY - Height
  CFloatPoint BaseCenter;  // Center turned back by -BaseAngle: the centre as placed
  QString FileName;        // the picture file's name without folder and extension
  QImage Image;            // the picture at full size, 24-bit RGB; null = none
  QImage WorkImage;        // a reduced copy for drawing; null = none
  // The JPEG bytes the picture was decoded from (a project file or a JPEG file
  // taken as it is) and the picture's cache key then: they stand for the picture
  // while Image keeps that key, so an unchanged picture is stored without another
  // pass through the encoder.
  QByteArray SourceJpeg;
  qint64 SourceJpegKey = 0;
  double Angle = 0;      // the user's turn, degrees, in (-360, 360) with its sign
  double BaseAngle = 0;  // the layout's turn of the drawing since placing, degrees
  std::array<CFloatPoint, 14> Points;
  bool Mirrored = false;     // the user mirrored the picture
  bool Transparent = false;  // near-white pixels are keyed out when drawn
  std::string AnchorSide1;   // side names ("AB"); empty = none
  std::string AnchorSide2;
  CFloatPoint AnchorPoint1;  // foot on the side; (0, 0) = none
  CFloatPoint AnchorPoint2;
  double Offset1 = 0;  // distance from Center to the foot; 0 = none
  double Offset2 = 0;

  CImageEdit() = default;
  // A copy of the placement, the pictures (shared until either side changes them),
  // the anchors and every control point; the centre is the middle of the copied box
  // and the base centre starts at (0, 0) until the copy is moved.
  CImageEdit(const CImageEdit& source);
  CImageEdit& operator=(const CImageEdit&) = delete;

  // ---- pictures
  // Decodes the file and takes the size (cm) and the name. The picture is kept at
  // pixelWidth x pixelHeight (its own size needs no stretch); one larger than
  // 640 x 480 in both directions also gets a working copy decoded at the reduced
  // size. A file that does not decode, a picture or pixel size beyond the art
  // images' budget, or a pixel size of 0, gives false and changes nothing.
  bool SetupFromFile(const QString& path, double width, double height, int pixelWidth, int pixelHeight);
  void FreeImages();
  // Decodes a picture kept as bytes (any format the reader knows) and keeps the
  // bytes as the picture's JPEG; with preview, a picture larger than 640 x 480 in
  // both directions gets a working copy of the largest size inside that. A
  // picture that does not decode or is beyond the art images' budget gives false
  // and changes nothing; fault, when given, tells which.
  bool SetupFromBytes(const QByteArray& bytes, bool preview, PictureFault* fault = nullptr);
  // The picture as JPEG: the kept bytes while the picture is the one they were
  // decoded to, else encoded anew at the encoder's default quality. Empty without
  // a picture or when the encoder fails.
  QByteArray JpegBytes() const;
  // Flips both pictures top to bottom; the geometry stays.
  void Mirror();
  // The index of the first image writer format with that MIME type (exact match)
  // and, through format, the format's name; -1 when none.
  static int FindImageEncoder(const QString& mime, QByteArray* format);

  // ---- placement
  CFloatPoint GetPosition() const { return {PosX, PosY}; }
  CFloatPoint GetSize() const { return {Width, Height}; }
  // The middle of the box Points[10], Points[11].
  CFloatPoint GetCentre() const;
  // Placing (shift false): the unturned rectangle with its top-left at (x, y) and
  // the base centre rebuilt. Shifting: every point moves by the whole centimetres
  // of the step (a step within 1e-9 of a whole number counts as it) while PosX and
  // PosY take x and y exactly; the base centre is rebuilt only with updateBase.
  void MoveTo(double x, double y, bool shift, bool updateBase);
  // Centres the image on the box plus (dx, dy).
  void MoveCentreTo(double dx, double dy, const CFloatPoint& boxMin, const CFloatPoint& boxMax);
  // The corners of the unturned rectangle turned by angle about Center; middles
  // follow; box and size stay.
  void RotateCorners(double angle);
  // Keeps the angle's sign and brings its size below 360 (725 -> 5, -725 -> -5);
  // with replace the corners are laid out again turned by Angle + BaseAngle. Size
  // and box follow the corners.
  void SetAngle(double angle, bool replace);
  void ApplyAngle() { SetAngle(Angle, false); }
  // Width and Height from the corners, and with updateBox the box.
  void CalcSize(bool updateBox);
  void CalcBoundingCorners(CFloatPoint& min, CFloatPoint& max) const;
  void CalcMidPoints();
  // Turns the four corners about Center.
  void TurnCorners(double angle);
  // Centre := BaseCenter turned by angle about the origin, with the unturned
  // rectangle laid out about it.
  void PlaceFromBaseCentre(double angle);
  // The turn the image is shown with under the layout's up vector v: the layout's
  // turn since placing plus the user's angle.
  double WorkingAngle(const CFloatPoint& v) const;

  // ---- edits
  // Resizes by handle 0..7 to the model point (x, y), in the image's own frame;
  // keep scales the corner handles in proportion. Always true.
  bool DragHandle(int handle, int x, int y, const CFloatPoint& v, bool keep);
  // The opposite side stays; the moved one lands on a whole centimetre of the
  // image's frame.
  void SetWidth(double width, const CFloatPoint& v, bool keep);
  void SetHeight(double height, const CFloatPoint& v, bool keep);
  // Inside or on the outline (an area test with 0.01 cm² tolerance).
  bool ContainsPoint(double x, double y) const;
  // Turns by the angle swept about the centre from (px, py) to (x, y); the new angle.
  double RotateByDrag(double x, double y, double px, double py);

  // ---- anchoring to the sides of the contour's outline
  // The foot of the perpendicular from Center onto the side that passes within 6 of
  // (sx, sy); (0, 0) when no side does or the foot falls outside it.
  CFloatPoint FootPointOnSide(double sx, double sy, const CPointArray& contour) const;
  // Anchor points and offsets of both named sides; true when either anchor holds.
  // A side whose corner is missing, or whose foot falls outside it, gets the point
  // (0, 0) and offset 0.
  bool CalcAnchorOffsets(const CPointArray& contour);
  // Moves the image along the perpendicular through the anchor's point so that its
  // centre lies offset away from the side; false when the anchor does not hold.
  bool SetAnchorOffset(double offset, bool first, const CPointArray& contour, const CFloatPoint& v);

  // ---- drawing
  // The picture turned by the working angle for v, drawn at width x height pixels
  // into a transparent 32-bit bitmap the size of the turned rectangle's box. A null
  // image when there is nothing to draw.
  QImage MakeRotatedBitmap(int width, int height, const CFloatPoint& v) const;

 private:
  void LayOutUnturned();
  void UpdateBaseCenter();
  void UpdateBox();
};

// The list order is the layer order: the first image is drawn first, the last lies
// on top. The list owns its images.
class CImageArray : public CObectArray<CImageEdit> {
 public:
  // Frees the pictures and destroys the image; an image not in the list is left alone.
  void RemoveImage(CImageEdit* image);
  // Removes every image, the last first.
  void DeleteAll();
  // The top-most image containing the point; null when none.
  CImageEdit* FindImageAt(int x, int y) const;
  // -1 for none or an image not in the list.
  int IndexOfImage(const CImageEdit* image) const { return image ? IndexOf(image) : -1; }
  // Follows the layout's turn of the drawing: every image's centre and corners are
  // laid out again for the turn from its own up vector to v, and its anchor points
  // turn by the change of that turn.
  void RotateWithDirection(const CFloatPoint& v);
  // Every image's anchors against the contour, in list order.
  void CalcAnchorOffsets(const CPointArray& contour);
  // The film stretch on the corners, handles and box; sizes and the offsets of named
  // anchors follow. Centre, position and base centre stay.
  void ApplyShrink(double kx, double ky, int formula, bool reverse);
  // Over the full pictures' pixel sides in list order, the earlier image winning a
  // tie: the one with the largest side, and the one with the smallest side. The
  // index and that image's pixel size; -1 and 0 x 0 for an empty list.
  int FindLargestImage(int& pixelWidth, int& pixelHeight) const;
  int FindSmallestImage(int& pixelWidth, int& pixelHeight) const;
  // Image index's four corners as one contour, in their stored order.
  void GetFootprint(int index, ClipPolygon& polygon) const;
  // The union of all footprints (empty for an empty list); false when the clipper
  // runs out of memory (the union so far is kept).
  bool GetFootprintUnion(ClipPolygon& polygon) const;
};

}  // namespace quodrel
