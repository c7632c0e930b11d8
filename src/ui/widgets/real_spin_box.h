#pragma once
// A spin box of real numbers that keeps its value to the last digit and shows it as
// the program writes numbers: the shortest form of up to 15 significant digits
// ("66.67", "100", "66.6666666666667").

#include <QDoubleSpinBox>

namespace quodrel {

class RealSpinBox : public QDoubleSpinBox {
 public:
  explicit RealSpinBox(QWidget* parent = nullptr);

  QString textFromValue(double value) const override;
};

}  // namespace quodrel
