#pragma once
// What a layout is laid from and into, with a room placed directly (corners and
// inner contours), a texture, and the text tables, for the cutting layout tests.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "quick_build_test_support.h"
#include "cutting/calc_raskroy.h"
#include "cutting/cutting_results.h"
#include "cutting/layout_choices.h"
#include "cutting/layout_options.h"
#include "cutting/user_polotno.h"
#include "geometry/float_point_array.h"
#include "geometry/lamp.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/scripted_prompter.h"
#include "settings/material_arrays.h"
#include "settings/materials.h"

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

// The parts of a design the layout reads and writes, as a new design has them.
struct LayoutDocument : LayoutChoices {
  bool IsBuilt = false;
  std::unique_ptr<CPointArray> DopFormsContour = std::make_unique<CPointArray>();
  std::unique_ptr<CPointArray> ResultContour;
  std::unique_ptr<CPointArray> RaskroyContour;
  std::unique_ptr<COptionPointArray> InnerContours = std::make_unique<COptionPointArray>();
  std::unique_ptr<CLampArrayArray> LampGroups = std::make_unique<CLampArrayArray>();
  CFloatPoint UpVector{0, 50};
  bool Inverted = false;
  std::unique_ptr<CMaterial> CurrentMaterial;
  std::unique_ptr<CMultiFacturaArray> MultiFactura = std::make_unique<CMultiFacturaArray>();
  double KoefRasX = 0;
  double KoefRasY = 0;
  QString KoefRasXText = QStringLiteral("0");
  QString KoefRasYText = QStringLiteral("0");
  double TotalArea = 0;
  std::unique_ptr<CFloatPointArray> RaskroyPoints = std::make_unique<CFloatPointArray>();
  std::unique_ptr<CFloatPointArrayArray> ShovLines;
  std::unique_ptr<CUserPolotnoArray> UserPolotna;
  CuttingResults Cutting;
};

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
  // The layout, its messages shown to the prompter.
  CalcRaskroyOutcome Lay(Prompter& prompter) {
    const LayoutSource source = LayoutSourceOf(doc_);
    LayoutTarget target = LayoutTargetOf(doc_);
    CalcRaskroyOutcome outcome = CalcRaskroy(source, target, params_, texts_);
    for (const PromptMessage& m : outcome.Messages) prompter.Ask(m);
    return outcome;
  }
  CalcRaskroyOutcome Lay() { return Lay(prompter_); }

  // Width and height of every piece's box, rounded to 10^-6.
  static Ring SizesOf(const CFloatPointArrayArray& pieces) {
    Ring sizes;
    for (const CFloatPointArray* piece : pieces) {
      CFloatPoint min, max;
      piece->BoundingBox(min, max);
      sizes.push_back({RoundTo(max.X - min.X, -6), RoundTo(max.Y - min.Y, -6)});
    }
    return sizes;
  }

  static CFloatPoint BoxSize(const CFloatPointArray& piece) {
    CFloatPoint min, max;
    piece.BoundingBox(min, max);
    return CFloatPoint(max.X - min.X, max.Y - min.Y);
  }

  LayoutDocument doc_;
  ScriptedPrompter prompter_;
  LanguageTables texts_ = RussianMainTables();
  CuttingParams params_;
};

// The rectangle of the worked examples: A(0, 0), B(0, 300), C(400, 300), D(400, 0).
inline const Ring kRectangle = {{0, 0}, {0, 300}, {400, 300}, {400, 0}};

// A design (the document) whose room is placed directly as the contour with its
// shapes and built, with a satin texture 300 cm wide chosen.
template <class Design>
void PlaceBuiltRoom(Design& doc, const Ring& outer, const std::vector<Ring>& inner = {}) {
  doc.Points = MakeContour(outer, inner);
  doc.DopFormsContour = MakeContour(outer, inner);
  doc.ResultContour = std::make_unique<CPointArray>(doc.DopFormsContour.get());
  doc.IsBuilt = true;
  doc.CurrentMaterial = std::make_unique<CMaterial>();
  doc.CurrentMaterial->Name = QStringLiteral("Satin");
  doc.CurrentMaterial->Width = 300;
  doc.KoefRasXText = doc.KoefRasYText = QStringLiteral("0.07");
  doc.KoefRasX = doc.KoefRasY = 0.07;
}

}  // namespace quodrel::test
