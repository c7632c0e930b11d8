#pragma once
// The controls of the materials catalogue window that its code refers to by name:
// each constant holds the object name of its widget (the language texts and the
// tests key on it).

namespace quodrel::materials_window_controls {

inline constexpr char kDetailsGroup[] = "cxGroupBox1";  // "Подробная информация": the chosen texture
inline constexpr char kTextureNameLabel[] = "cxLabel1";     // "Фактура:"
inline constexpr char kFilmWidthLabel[] = "cxLabel2";       // "Ширина полотна:"
inline constexpr char kTextureListGroup[] = "cxGroupBox2";  // "Список фактур"
inline constexpr char kColourListGroup[] = "cxGroupBox3";   // "Список цветов"

// The file dialog of the catalogue's export and import; its text is the file filter.
inline constexpr char kExchangeFileDialog[] = "SDExportFactura";

// The captions of the coefficients X and Y, which follow the coefficient's name.
inline constexpr char kCoefficientXLabel[] = "cxLabel4";
inline constexpr char kCoefficientYLabel[] = "cxLabel5";

}  // namespace quodrel::materials_window_controls
