#pragma once
// The controls of the manual drawing editor "Ручное создание чертежа": each
// constant holds the object name of its widget (the language texts and the tests
// key on it).

namespace quodrel::user_edit_point_controls {

inline constexpr char kWindow[] = "fmUserEditPoint";
inline constexpr char kChart[] = "Chart1";  // the drawing over the picture
inline constexpr char kRibbonTab[] = "dxRibbon1Tab1";

inline constexpr char kImageGroup[] = "dxBMBarImage";   // "Изображение"
inline constexpr char kLoadImage[] = "dxBLBLoadImage";  // "Загрузить изображение"
inline constexpr char kSideName[] = "dxBCNameLine";     // "Сторона": the side the length is of
inline constexpr char kSideLength[] = "dxBELineLen";    // "равна": its real length
inline constexpr char kApplyDrawing[] = "dxBLBApply";   // "Применить построение"
inline constexpr char kCancel[] = "dxBLBClose";         // "Отмена"

inline constexpr char kPointsGroup[] = "dxBMBarPoints";             // "Работа с точками"
inline constexpr char kAddPoint[] = "dxBBAddPoint";                 // "Добавить после"
inline constexpr char kInsertAfter[] = "dxBENamePointAfterInsert";  // the corner a new one follows
inline constexpr char kDeletePoint[] = "dxBBDelPoint";              // "Удалить"
inline constexpr char kMovePoint[] = "dxBBEditPoint";               // "Изменить"
inline constexpr char kClearAll[] = "dxBBClearAll";                 // "Очистить"

inline constexpr char kZoomGroup[] = "dxBMBarZoom";  // "Масштаб"
inline constexpr char kZoomIn[] = "dxBBZoomIn";      // "Увеличить"
inline constexpr char kZoomOut[] = "dxBBZoomOut";    // "Уменьшить"
inline constexpr char kZoomAll[] = "dxBBZoomAll";    // "Весь чертеж"

}  // namespace quodrel::user_edit_point_controls
