#pragma once
// Positions of the texts the measurement work shows: interface texts
// (LanguageTables::LangTexts), messages and captions of the message boxes.

namespace quodrel {

// Interface texts.
inline constexpr int kSlotUnplacedPoints = 0;  // IDS_311 "Не рассчитанные точки:"
inline constexpr int kSlotTreeBuilding = 3;  // IDS_314 "Идет построение дерева диагоналей..."
inline constexpr int kSlotBuildingDrawing = 6;    // IDS_317 "Идет построение чертежа..."
inline constexpr int kSlotGridNumber = 7;         // IDS_318 "№"
inline constexpr int kSlotGridSide = 8;           // IDS_319 "Сторона"
inline constexpr int kSlotGridLength = 9;         // IDS_320 "Длина"
inline constexpr int kSlotNoUnplacedPoints = 10;  // IDS_321 "Не рассчитанных точек нет"
inline constexpr int kSlotAccuracy = 19;          // IDS_330 "Погрешность:"

// Messages.
inline constexpr int kMessageTooFewCorners = 3;  // IDS_179
inline constexpr int kMessageKeepLengths = 4;    // IDS_180
inline constexpr int kMessageBadLength = 20;     // IDS_196 "Длина стороны %s задана не верно!"
inline constexpr int kMessageTriangleErrors = 89;  // IDS_265
inline constexpr int kMessageCornerNotFound = 93;  // IDS_269
inline constexpr int kMessageSameCorners = 108;    // IDS_284
inline constexpr int kMessageNotClosed = 116;      // IDS_Quodrel6, the measurements do not close
inline constexpr int kMessageLineNotFound = 137;   // IDS_QuodrelLineNotFound "Отрезок «%s» не найден!"

// Captions.
inline constexpr int kCaptionWarning = 0;  // IDS_3 "Предупреждение"
inline constexpr int kCaptionMessage = 1;  // IDS_168 "Сообщение"
inline constexpr int kCaptionError = 4;    // IDS_171 "Ошибка"
inline constexpr int kCaptionWait = 8;     // IDS_175 "Подождите"

}  // namespace quodrel
