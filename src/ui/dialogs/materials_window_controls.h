#pragma once
// The controls of the materials catalogue window that its code refers to by name
// more than once: each constant holds the object name of its widget.

namespace quodrel::materials_window_controls {

// The captions of the coefficients X and Y, which follow the coefficient's name.
inline constexpr char kCoefficientXLabel[] = "cxLabel4";
inline constexpr char kCoefficientYLabel[] = "cxLabel5";

}  // namespace quodrel::materials_window_controls
