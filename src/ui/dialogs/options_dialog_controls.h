#pragma once
// The controls of the settings dialog that its code refers to by name: each
// constant holds the object name of its widget (the language texts and the tests
// key on it).

#include <array>

namespace quodrel::options_dialog_controls {

inline constexpr char kWindow[] = "fmOptions";  // also the scope of the dialog's texts

// The tab pages: base settings, accuracy, calculations, art, printing, data, then
// the printing page's own: settings, templates.
inline constexpr std::array<const char*, 8> kPages = {"cxTabSheet1", "cxTabSheet2", "cxTabSheet3", "cxTabSheet4",
                                                      "cxTabSheet5", "cxTabSheet6", "cxTabSheet7", "cxTabSheet8"};

inline constexpr char kMaxError[] = "cxTEMaxError";  // "Максимальная погрешность"
inline constexpr char kMaxErrorLabel[] = "cxLabel1";
inline constexpr char kMouldingLength[] = "cxTELenProfil";  // "Длина багета"
inline constexpr char kMouldingLengthLabel[] = "cxLabel7";
inline constexpr char kRealPerimeter[] = "CBVisibleRealPerim";  // "Отображать реальный периметр"
inline constexpr char kClientCopies[] = "dxSECountPrintClient";  // "Бланк для клиента"
inline constexpr char kClientCopiesLabel[] = "Label3";
inline constexpr char kProductionCopies[] = "dxSECountPrintProizv";  // "Бланк для производства"
inline constexpr char kProductionCopiesLabel[] = "Label4";

inline constexpr char kSavingGroup[] = "cxGroupBox1";       // "Сохранения"
inline constexpr char kOtherGroup[] = "cxGroupBox2";        // "Прочее"
inline constexpr char kSamePointsGroup[] = "cxGroupBox3";   // "Удаление одинаковых точек"
inline constexpr char kArcMaxSegmentLabel[] = "cxLabel2";   // "Максимальная длина отрезка"
inline constexpr char kArcMaxAngleLabel[] = "cxLabel3";     // "Максимальный угол в градусах"
inline constexpr char kArcMinSegmentsLabel[] = "cxLabel4";  // "Минимальное кол-во отрезков"
inline constexpr char kUnpaidAreaLabel[] = "cxLabel5";  // "Не оплачиваемая площадь обрезков до"
inline constexpr char kPaidOffcutsLabel[] = "cxLabel6";  // "Процент оплачиваемых обрезков"

}  // namespace quodrel::options_dialog_controls
