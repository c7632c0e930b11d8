#pragma once
// The sheet font: Tahoma from Wine's font set, registered with the application at
// start (the system's font configuration does not list it). Sizes are given in
// points and become pixels of the target canvas; the metrics are those a Windows
// canvas reports for the font (ascent and descent from the font's own Windows
// metrics), so the sheets lay out the same everywhere.

#include <QFont>
#include <QString>

namespace quodrel {

inline constexpr int kSheetFontPoints = 10;  // the size the sheets return to
inline constexpr int kSheetLabelPoints = 8;  // side lengths, lamp numbers, rulers

// Registers the regular and bold Tahoma files once (later calls do nothing); true
// when the family is available. fontsFolder defaults to Wine's font folder.
bool RegisterSheetFonts(const QString& fontsFolder = QString());
// The family the sheets draw with.
QString SheetFontFamily();

// The pixel size of a sheet font of points at pixelsPerInch: MulDiv(trunc(points ×
// factor), pixelsPerInch, 72), the factor applying while a sheet is drawn for a file.
int SheetFontPixels(int points, int pixelsPerInch, double factor = 1.0);

// What a canvas reports for the font at a pixel size: text height h, descent d,
// ascent (h - d) and the average character width a.
struct SheetTextMetrics {
  int Height = 0;
  int Ascent = 0;
  int Descent = 0;
  int AveCharWidth = 0;
};
SheetTextMetrics SheetFontMetrics(int pixelSize);

// The font to draw with at a pixel size (fixed hinting, no font merging).
QFont SheetFont(int pixelSize, bool bold);

}  // namespace quodrel
