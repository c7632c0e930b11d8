#pragma once
// The controls of the art-print tab ("Арт-печать"): the object name of each, the
// builder of the tab, and (in the .cpp) the binding of each button to the art
// page's handler.

#include <array>

namespace quodrel {

class RibbonWidget;

namespace art_controls {

inline constexpr char kTab[] = "dxRibbon1Tab6";

// "Картинка": the images of the art print.
inline constexpr char kImageBar[] = "dxBMBarArtImage";
inline constexpr char kLoadImage[] = "BLBLoadImage";         // "Загрузить": a picture file placed
inline constexpr char kDeleteImage[] = "BLBDelImage";        // "Удалить": the selected image
inline constexpr char kLayerUp[] = "BLBLayerUp";             // "На уровень выше"
inline constexpr char kLayerDown[] = "BLBLayerDown";         // "На уровень ниже"
inline constexpr char kSaveRaster[] = "BLBSaveartInFile";    // "Сохранить": the drawing as a raster file
inline constexpr char kSaveWhole[] = "BLBSaveARTNoStreach";  // the whole drawing at film size
inline constexpr char kSaveWholeStretched[] = "BLBSaveARTStreach";
inline constexpr char kSavePerSheet[] = "BLBSaveARTPolotnaNoStreach";  // each film sheet at film size
inline constexpr char kSavePerSheetStretched[] = "BLBSaveARTPolotnaStreach";

// "Операции с картинкой": the selected image's turn, size, tools and anchors.
inline constexpr char kOperationsBar[] = "dxBMBarArtOperations";
inline constexpr char kRotation[] = "BSERotate";  // the turn in degrees
inline constexpr char kWidth[] = "BSEWidth";
inline constexpr char kHeight[] = "BSEHeight";
inline constexpr char kProportions[] = "dxBBProp";           // "Пропорционально": sizes keep their ratio
inline constexpr char kRotateTool[] = "BLBArtRotate";        // "Повернуть": turning by dragging
inline constexpr char kCropTool[] = "BLBArtCrop";            // "Обрезать"
inline constexpr char kTransparent[] = "BLBArtTransperent";  // "Прозрачность"
inline constexpr std::array<const char*, 2> kAnchorSides = {"CBArtLine1", "CBArtLine2"};    // "Сторона 1/2"
inline constexpr std::array<const char*, 2> kAnchorOffsets = {"BSEArtVal1", "BSEArtVal2"};  // "Отступ 1/2"
inline constexpr char kCentre[] = "LBArtCentr";               // "По центру": the image centred in the ceiling
inline constexpr char kMirrorImage[] = "BLBInvertImage";      // "Отразить картинку"
inline constexpr char kMirrorView[] = "BLBInvertArtPotolok";  // "Отразить чертеж": the view from the back

// "Комментарий для фотопечати".
inline constexpr char kCommentBar[] = "dxBMBarArtComment";
inline constexpr char kClientComment[] = "BLBCommentArtClinet";      // "Для клиента"
inline constexpr char kProductionComment[] = "BLBCommentArtProizv";  // "Для производителя"

// "Масштаб": shared with the drawing views' tool bar.
inline constexpr char kZoomBar[] = "dxBMBarArtZoom";
inline constexpr char kZoomIn[] = "dxBBZoomIn";
inline constexpr char kZoomOut[] = "dxBBZoomOut";
inline constexpr char kZoomAll[] = "dxBBZoomAll";

// The window's switch that shows the rulers (made with the window's other rulers
// commands).
inline constexpr char kRulersVisible[] = "BBRulerVisible";

}  // namespace art_controls

// The tab and its bars.
// The tab (its button) and, built later, its groups.
int AddArtTab(RibbonWidget& ribbon);
void BuildArtTab(RibbonWidget& ribbon, int tab);

}  // namespace quodrel
