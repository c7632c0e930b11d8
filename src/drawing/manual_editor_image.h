#pragma once
// The picture under the manual drawing editor: loaded from a file and made square
// (the shorter side padded with a plain colour), so that one model unit is one
// centimetre of the picture at the screen's resolution.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace quodrel {

class ManualEditorModel;
class Prompter;
struct LanguageTables;

// The picture types the open dialog offers.
inline constexpr char kEditorPictureFilter[] =
    "Pictures (*.gif *.png *.jpg *.jpeg *.bmp *.tif *.tiff *.ico *.emf *.wmf)";

// Where a width x height picture goes inside its square of side max(width,
// height): centred across the shorter side (the offset is the difference halved,
// rounded down, and the far edge mirrors it).
QRect SquaredPlacement(int width, int height);
// The square picture: filled with fill, the picture stretched into its placement.
QImage SquarePicture(const QImage& picture, const QColor& fill);
// pixels / pixels per inch * 2.54.
double PixelsToCentimetres(int pixels, double pixelsPerInch);

enum class EditorImageOutcome { Declined, Cancelled, Failed, Loaded };

// "Загрузить изображение": with corners drawn, asks first (message 83, Yes goes
// on); asks for the file; reads it. A file that cannot be read is reported with
// the reader's own error, a picture that is, or whose square is, beyond the art
// images' budget with message IDS_QuodrelPictureUnreadable; the editor then keeps
// its corners and has no picture.
// Otherwise every corner is removed, the base contour forgotten, picture becomes
// the squared picture and the editor's area its side in centimetres.
EditorImageOutcome LoadEditorImage(ManualEditorModel& model, QImage& picture, Prompter& prompter,
                                   const LanguageTables& texts, const QColor& fill, double pixelsPerInch);

}  // namespace quodrel
