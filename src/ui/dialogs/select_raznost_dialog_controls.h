#pragma once
// The controls of the window "Выбор варианта потолка": each constant holds the
// object name of its widget (the tests key on it).

namespace quodrel::select_raznost_dialog_controls {

inline constexpr char kWindow[] = "fmSelectRaznostPotolok";  // also the scope of its texts

inline constexpr char kVariantsGroup[] = "cxGroupBox1";  // "Варианты потолков"
inline constexpr char kVariantList[] = "cxLBPolygon";    // one item per ceiling variant
inline constexpr char kSelect[] = "cxBSelect";           // "Выбрать"
inline constexpr char kPreview[] = "Chart2";             // the chosen variant's drawing

}  // namespace quodrel::select_raznost_dialog_controls
