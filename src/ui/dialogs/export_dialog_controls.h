#pragma once
// The controls of the window "Экспорт чертежа": each constant holds the object
// name of its widget (the language texts and the tests key on it).

namespace quodrel::export_dialog_controls {

inline constexpr char kDrawingChoice[] = "RGTypePolygon";  // "Чертеж для экспорта": which drawing to export
inline constexpr char kExport[] = "cxButton1";             // "Экспорт"
inline constexpr char kCancel[] = "cxButton2";             // "Отмена"

}  // namespace quodrel::export_dialog_controls
