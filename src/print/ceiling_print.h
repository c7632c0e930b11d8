#pragma once
// The ceiling drawn on a sheet: fitted into a rectangle of any sheet canvas, in
// thirteen layers (backdrop, film, art, outline, cut-outs, seams, side lengths,
// corner names, the layout's contours, lamps, axis arrows, rulers). Every input is
// given explicitly, so a sheet may pass turned or shrunk copies of the document's
// lists.

#include <QColor>
#include <QImage>
#include <functional>
#include <optional>

#include "print/print_rulers.h"
#include "print/sheet_mapping.h"

namespace quodrel {

class CFloatPointArray;
class CFloatPointArrayArray;
class CLampArrayArray;
class COptionPointArray;
class CPointArray;
class CUserPolotnoArray;
class SheetCanvas;

// Draws the art images into a bitmap whose left edge is min.X and top edge max.Y
// of the box, at the drawing's scale.
using ArtLayerHook = std::function<void(QImage& bitmap, const CFloatPoint& min, const CFloatPoint& max)>;

struct CeilingPrintInput {
  bool HasMeasurements = false;          // measured lines and corners exist
  const CPointArray* Contour = nullptr;  // the result contour with its inner contours
  std::optional<QColor> FilmColour;      // the chosen colour; none: white
  bool HasImages = false;                // art images are placed
  ArtLayerHook DrawArt;                  // the art layer; nothing drawn when empty
  bool IsRaskroyDone = false;            // a cutting layout exists
  const CFloatPointArrayArray* ShovLines = nullptr;
  const CFloatPointArrayArray* PrintShovLines = nullptr;
  const CUserPolotnoArray* UserPolotna = nullptr;
  const CFloatPointArrayArray* UserPolotnoOutlines = nullptr;
  const CFloatPointArray* RaskroyPoints = nullptr;
  const COptionPointArray* RaskroyInnerContours = nullptr;
  const CLampArrayArray* LampsLayout = nullptr;
  PrintRulerSet Rulers;
  SheetMirror Mirror;
  bool NamePoint = true;   // "Подписывать углы"
  bool LengthLine = true;  // "Подписывать длины сторон"
  bool UserSeams = false;  // "Пользовательские швы"
};

struct CeilingPrintFlags {
  bool ToDevice = false;         // a printer page or a file bitmap, not the preview
  bool SideView = false;         // mirror by the cutting side; no layout contours or lamps
  bool ForMontage = false;       // the installers' variant
  bool LabelSeamPoints = false;  // mark and name seam points and user-sheet vertices
  bool Inset = false;            // shrink the rectangle by 15 px on every side
  bool FlipY = false;            // vertical mirror
  bool ForceMirror = false;      // mirror whatever the rules say
};

// The inset of the drawing rectangle, pixels.
inline constexpr int kPrintInset = 15;

// The fit of a contour's bounding box into the rectangle: the scale from the full
// width and height (also with the inset), the smaller of the two (a flat box takes
// the other axis), centred horizontally in the inset rectangle. None for a box of
// no extent.
std::optional<SheetFit> FitCeiling(const CFloatPoint& min, const CFloatPoint& max, int left, int top, int width,
                                   int height, bool inset);

// Draws the ceiling into (left, top, width, height), nothing outside it, and
// returns the largest pixel row of the outline's corners (0 when nothing was
// drawn).
int DrawCeilingForPrint(SheetCanvas& canvas, const CeilingPrintInput& input, int left, int top, int width, int height,
                        const CeilingPrintFlags& flags);

}  // namespace quodrel
