#pragma once
// A built rectangular room of 400 x 300 with the film MSD of 300 cm in white and stretch
// coefficients of 0.07, put straight into the document as a project reader would:
// what the cutting page needs to lay strips.

#include "cutting_fixture.h"
#include "main_window_fixture.h"

namespace quodrel::test {

inline void ArrangeLayoutRoom(TfmMain& w) {
  CeilingDocument& doc = Doc(w);
  doc.DopFormsContour = MakeContour(kRectangle);
  doc.ResultContour = std::make_unique<CPointArray>(doc.DopFormsContour.get());
  doc.IsBuilt = doc.WasBuilt = true;
  doc.CurrentMaterial = std::make_unique<CMaterial>();
  doc.CurrentMaterial->Name = QStringLiteral("MSD");
  doc.CurrentMaterial->Width = 300;
  doc.CurrentColor = std::make_unique<CColorFactura>();
  doc.CurrentColor->Name = QStringLiteral("Белый");
  doc.KoefRasX = doc.KoefRasY = 0.07;
  doc.KoefRasXText = doc.KoefRasYText = QStringLiteral("0.07");
}

}  // namespace quodrel::test
