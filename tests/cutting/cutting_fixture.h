#pragma once
// A document with a room placed directly (corners and inner contours), a texture,
// and the text tables, for the cutting layout tests.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "../workspace/quick_build_test_support.h"
#include "cutting/calc_raskroy.h"
#include "cutting/layout_options.h"
#include "geometry/point_array.h"
#include "platform/scripted_prompter.h"
#include "model/ceiling_document.h"

namespace quodrel::test {

using Ring = std::vector<std::pair<double, double>>;

// Corners named A, B, C, ... along the outline, the inner contours' corners after them.
inline std::unique_ptr<CPointArray> MakeContour(const Ring& outer, const std::vector<Ring>& inner = {}) {
  auto contour = std::make_unique<CPointArray>();
  int n = 0;
  for (const auto& [x, y] : outer) contour->AddPoint(CPointArray::NameOfIndex(n++), x, y);
  for (const Ring& ring : inner) {
    auto hole = std::make_unique<CPointArray>();
    for (const auto& [x, y] : ring) hole->AddPoint(CPointArray::NameOfIndex(n++), x, y);
    contour->InnerContours->Add(std::move(hole));
  }
  return contour;
}

class CuttingTest : public ::testing::Test {
 protected:
  void SetRoom(const Ring& outer, const std::vector<Ring>& inner = {}) {
    doc_.DopFormsContour = MakeContour(outer, inner);
    doc_.ResultContour = std::make_unique<CPointArray>(doc_.DopFormsContour.get());
    doc_.IsBuilt = true;
    if (!doc_.CurrentMaterial) SetTexture(300, "0.07");
  }
  void SetTexture(double rollWidth, const char* koef) {
    doc_.CurrentMaterial = std::make_unique<CMaterial>();
    doc_.CurrentMaterial->Name = QStringLiteral("Satin");
    doc_.CurrentMaterial->Width = rollWidth;
    doc_.KoefRasXText = doc_.KoefRasYText = QString::fromLatin1(koef);
    doc_.KoefRasX = doc_.KoefRasY = TextToFloat(QString::fromLatin1(koef));
  }
  CalcRaskroyOutcome Lay() { return CalcRaskroy(doc_, params_, prompter_, texts_); }

  static CFloatPoint BoxSize(const CFloatPointArray& piece) {
    CFloatPoint min, max;
    piece.BoundingBox(min, max);
    return CFloatPoint(max.X - min.X, max.Y - min.Y);
  }

  CeilingDocument doc_;
  ScriptedPrompter prompter_;
  LanguageTables texts_ = RussianMainTables();
  CuttingParams params_;
};

// The rectangle of the worked examples: A(0, 0), B(0, 300), C(400, 300), D(400, 0).
inline const Ring kRectangle = {{0, 0}, {0, 300}, {400, 300}, {400, 0}};

}  // namespace quodrel::test
