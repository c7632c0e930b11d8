#pragma once
// Small ceilings for the sheet tests: a rectangle (optionally with a square hole)
// and its measured sides, and a place to save pictures for a look.

#include <QDir>
#include <QImage>
#include <QString>
#include <memory>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "print/ceiling_print.h"

namespace quodrel::test {

// The rectangle A(0,0) B(0,h) C(w,h) D(w,0), with a 40 × 40 hole at (x, y) when
// asked, and its four measured sides.
struct PrintRoom {
  CPointArray Contour;
  CLineArray Lines;

  PrintRoom(double w, double h, bool hole = false, double holeX = 0, double holeY = 0) {
    Contour.AddPoint("A", 0, 0);
    Contour.AddPoint("B", 0, h);
    Contour.AddPoint("C", w, h);
    Contour.AddPoint("D", w, 0);
    if (hole) {
      auto inner = std::make_unique<CPointArray>();
      inner->AddPoint("E", holeX, holeY);
      inner->AddPoint("F", holeX, holeY + 40);
      inner->AddPoint("G", holeX + 40, holeY + 40);
      inner->AddPoint("H", holeX + 40, holeY);
      Contour.InnerContours->Add(std::move(inner));
    }
    Lines.AddLine("AB", h, false);
    Lines.AddLine("BC", w, false);
    Lines.AddLine("CD", h, false);
    Lines.AddLine("AD", w, false);
  }

  CeilingPrintInput Input() const {
    CeilingPrintInput in;
    in.HasMeasurements = true;
    in.Contour = &Contour;
    return in;
  }
};

// Saves a picture under the folder the QUODREL_SHOTS variable names (nothing when
// it is not set).
inline void SaveShot(const QImage& image, const QString& name) {
  const QString folder = qEnvironmentVariable("QUODREL_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace quodrel::test
