#pragma once
// Units of the print sheets: every layout is in centimetres on an A4 page and is
// turned into pixels of the target canvas when it is drawn.

namespace quodrel {

// The page: A4 portrait, centimetres.
inline constexpr double kSheetWidthCm = 21.0;
inline constexpr double kSheetHeightCm = 29.7;
// The preview, the clipboard copy and the tests draw at this resolution.
inline constexpr int kPreviewPixelsPerInch = 96;

// What a canvas draws for: its pixels per inch and, while a sheet is drawn for a
// picture file, the file's resolution factor (every centimetre length and every
// font size is multiplied by it).
struct CanvasTarget {
  int PixelsPerInch = kPreviewPixelsPerInch;
  bool PrintToFile = false;
  double FileResolution = 1.0;
  // A printer's page: the sheet is laid out at the preview's pixels per inch and
  // the painter scales it to the printer's resolution.
  bool ScaledToPrinter = false;
  // The printer's pixels per layout pixel there: pictures are made that much finer,
  // so that the printer prints them at its own resolution.
  double DeviceScale = 1.0;

  // The factor in effect: the file's resolution while printing to a file, else 1.
  double Factor() const { return PrintToFile ? FileResolution : 1.0; }
};

// trunc(cm / 2.54 × pixelsPerInch × factor): the whole product truncated once
// toward zero.
int CmToPixels(double cm, int pixelsPerInch, double factor = 1.0);
inline int CmToPixels(double cm, const CanvasTarget& target) {
  return CmToPixels(cm, target.PixelsPerInch, target.Factor());
}
// pixels / pixelsPerInch × 2.54, the exact quotient (95 px at 96 ppi is 2.5135 cm).
double PixelsToCm(int pixels, int pixelsPerInch);

// A rectangle of device pixels as the sheets give it: the right and bottom edges
// are excluded.
struct SheetRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const SheetRect&) const = default;
};

// Sets the rectangle's four fields to 0 and returns it.
SheetRect ClearRect(SheetRect& rect);

}  // namespace quodrel
