#pragma once
// A measured side or diagonal.

#include <string>

#include "platform/numbers.h"

namespace quodrel {

class CLine {
 public:
  std::string Name;  // the two corner names joined, lower-numbered corner first
  std::string P1;
  std::string P2;
  double Length = kUnset;      // measured; kUnset = not measured
  double CalcLength = kUnset;  // from the placed corners
  double Error = 0;            // deviation of CalcLength from Length, percent
  bool Flag = false;

  CLine() = default;
  // Splits the name into its corner names and orders them by corner number
  // (BA becomes AB); CalcLength = Length, Error 0, Flag false.
  CLine(const std::string& name, double length);

  bool IsNameEmpty() const { return Name.empty(); }
  bool IsLengthUnknown() const { return Length == kUnset; }
  // The end that is not the given corner: P1 unless P1 is that corner, else P2.
  const std::string& OtherEnd(const std::string& corner) const { return P1 != corner ? P1 : P2; }
};

}  // namespace quodrel
