#pragma once
// The controls of the texture and colour editor "Редактор" that its code names:
// each constant holds the object name of its widget (the language texts and the
// tests key on it).

namespace quodrel::edit_factura_dialog_controls {

// The colour page.
inline constexpr char kColourNameLabel[] = "cxLabel6";  // "Название цвета:"
inline constexpr char kColourLabel[] = "cxLabel7";      // "Цвет RGB:"
inline constexpr char kSaveColour[] = "cxButton2";      // "Сохранить"
inline constexpr char kCancelColour[] = "cxButton3";    // "Отмена"

// The texture page.
inline constexpr char kTextureNameLabel[] = "cxLabel1";   // "Фактура:"
inline constexpr char kFilmWidthLabel[] = "cxLabel2";     // "Ширина полотна:"
inline constexpr char kCoefficientXLabel[] = "cxLabel3";  // the coefficient's name, then " X"
inline constexpr char kCoefficientYLabel[] = "cxLabel4";  // the coefficient's name, then " Y"
inline constexpr char kSaveTexture[] = "BSaveFactura";    // "Сохранить"
inline constexpr char kCancelTexture[] = "cxButton1";     // "Отмена"

}  // namespace quodrel::edit_factura_dialog_controls
