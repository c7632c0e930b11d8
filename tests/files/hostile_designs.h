#pragma once
// Project files that once could not be opened in any time: the reproducers of the
// hangs, kept for the tests and as the fuzzers' seeds.

#include <QByteArray>
#include <QString>

namespace quodrel::test {

// The built rectangle 400 x 300 of the samples with one shape record, its lines
// given joined by commas.
QByteArray RectangleWithShapeRecord(const QString& record);

// The built rectangle 400 x 300 with one ellipse cut-out from two corners whose
// semi-axis B is 1e200: its polygon has sides beyond the range of doubles.
QByteArray EllipseOfFarRadiusFile();

// The tests' generated design reduced to its rectangle, a level and a moved wall on
// side BC: the moved wall meets a nearly parallel side and puts corner B some
// 10^16 cm away, so the seams of the layout are without number.
QByteArray MovedWallToAFarCornerFile();

}  // namespace quodrel::test
