#pragma once
// The part of a design that the measurement work reads and writes: the corners of
// the base contour, the measured sides and diagonals they are built from, the
// ribbon values that start a measurement (the corner count, the ellipse of the
// quick build) and the switches that decide how the contour is built and shown.
// The document is made of this part and others; the measurement functions take
// only this part.

#include <QString>
#include <memory>

#include "geometry/float_point.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"

namespace quodrel {

struct Measurements {
  Measurements();
  ~Measurements();
  Measurements(const Measurements&) = delete;
  Measurements& operator=(const Measurements&) = delete;
  Measurements& operator=(Measurements&&) = default;

  // Every value as a new design has it.
  void ResetMeasurements();

  std::unique_ptr<CPointArray> Points;  // corners as built from the measurements
  int PointCount = 0;
  std::unique_ptr<CLineArray> Lines;         // the sides in contour order, then the diagonals
  bool WasBuilt = false;                     // a corner count was confirmed or a project opened
  bool IsBuilt = false;                      // Points holds a built contour
  std::unique_ptr<CPointArray> AnglePoints;  // corners whose inner angle was entered
  CFloatPoint UpVector{0, 50};               // the direction of the drawing that is up

  // Value holders of the base-drawing ribbon.
  QString LastCornerName = QStringLiteral("C");  // "Последний угол"
  int CountPoints = 3;                           // "Количество углов"
  int EllipseCountPoints = 30;
  QString EllipseR1Text = QStringLiteral("0");
  QString EllipseR2Text = QStringLiteral("0");
  bool Inverted = false;  // the mirror toggle "Отразить"
  bool AutoBuild = true;  // "Строить при вводе значения": the contour is built at every entry
};

}  // namespace quodrel
