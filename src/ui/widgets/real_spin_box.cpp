#include "ui/widgets/real_spin_box.h"

#include "platform/numbers.h"

namespace quodrel {

namespace {

// Decimals enough that the box rounds no value a size takes.
constexpr int kKeptDecimals = 15;

}  // namespace

RealSpinBox::RealSpinBox(QWidget* parent) : QDoubleSpinBox(parent) { setDecimals(kKeptDecimals); }

QString RealSpinBox::textFromValue(double value) const { return FloatToStr(value); }

}  // namespace quodrel
