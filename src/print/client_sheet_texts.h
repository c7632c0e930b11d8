#pragma once
// The texts of the client sheet's details that need more than a label: the lists
// of sides and diagonals wrapped to the value column, the seam direction, the
// lines of the textures of a several-texture ceiling and the corner count.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace quodrel {

class CFigureArray;
class CLineArray;
class CMultiFacturaArray;
class CPointArray;
struct LanguageTables;

// "AB=350" + tail for each line from index first up to (not including) last; an
// unmeasured length prints as 0.
QStringList LineItems(const CLineArray& lines, int first, int last, const QString& tail = QStringLiteral("; "));

// Gathers the items into lines: an item that would take the line past maxWidth
// starts a new one (so an item wider than maxWidth alone follows an empty line);
// items on one line are joined by a blank. Always at least one line.
QStringList WrapItems(const QStringList& items, int maxWidth, const std::function<int(const QString&)>& width);

// What the seam direction is written from (the one text of every sheet that
// prints it).
struct SeamDirectionInput {
  QString Side;  // the reference side
  QString P1Caption;
  QString P1Text = QStringLiteral("0");
  QString P2Caption;
  QString P2Text = QStringLiteral("0");
  QString UpText = QStringLiteral("0");  // the shift up (or left), and down (or right)
  QString DownText = QStringLiteral("0");
  int TypeLineVector = 0;    // 1: the seams run along Y (left and right for up and down)
  QString PlacementCaption;  // the placement type that is down; empty when none is
  // How the sheets differ: the shift up printed as typed rather than as the
  // number it reads as, and whether the placement type counts as a centring.
  bool UpAsTyped = false;
  bool PlacementCentres = true;
};

struct SeamDirectionText {
  QStringList Lines;     // one or two
  bool Centred = false;  // a point offset, a side offset or a placement type was written
};

SeamDirectionText SeamDirection(const SeamDirectionInput& in, const LanguageTables& tables);

// The areas of one strip of a several-texture ceiling, cm².
struct TextureStrip {
  int Texture = -1;  // index into the ceiling's textures; -1 the base film
  double FilmArea = 0;
  double CeilingArea = 0;
  double PieceArea = 0;
};

struct PayRule {
  double NotPayS = 0;              // m² of waste not charged
  double ProcPay = 0;              // percent of the rest that is charged
  bool VisibleRealPlochad = true;  // the real area in brackets after a larger amount to pay
};

// One line per texture in the order of its first strip, then the base film's
// line when its strips cover anything.
QStringList TextureLines(const std::vector<TextureStrip>& strips, const CMultiFacturaArray& textures,
                         const PayRule& pay, const LanguageTables& tables);

// The corners of the ceiling and its cut-outs, less those that stand for curves:
// the corners of a quick-built (half) ellipse base still on the contour, the
// ellipses' points, the points of the arcs still on the contour (arcPointCount)
// and the points of the measured curves. Never below 0. The ceiling is the base
// contour with the shapes in the base's own frame, where the base's corners are
// looked for (a layout turns the result contour into the strips' frame).
int ClientCornerCount(const CPointArray& ceiling, const CPointArray& base, const CFigureArray& shapes,
                      double extraCurvePerimeter, int curvePointCount, int arcPointCount);

}  // namespace quodrel
