#pragma once
// The controls of the window "Определение количества углов": each constant holds
// the object name of its widget (the tests key on it).

namespace quodrel::set_count_point_dialog_controls {

inline constexpr char kWindow[] = "fmSetCountPoint";    // also the scope of its texts
inline constexpr char kHeading[] = "cxLabel1";          // "Определние количества углов"
inline constexpr char kLastCornerLabel[] = "cxLabel2";  // "Последний угол:"
inline constexpr char kCornerCountLabel[] = "Label1";   // "Количеcтво углов:"
inline constexpr char kAccept[] = "cxButton1";          // "Принять"

}  // namespace quodrel::set_count_point_dialog_controls
