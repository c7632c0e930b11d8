/*
 * Holds the output of one cutting layout; the constructor and ClearLayout put it in the empty
 * state, with every list freshly allocated so none is null.
 */
#include "cutting/cutting_results.h"

namespace quodrel {

CuttingResults::CuttingResults() { ClearLayout(); }
CuttingResults::~CuttingResults() = default;
CuttingResults::CuttingResults(CuttingResults&&) noexcept = default;
CuttingResults& CuttingResults::operator=(CuttingResults&&) noexcept = default;

// PayArea is left as it is; every other value goes back to zero and every list is replaced by a
// new empty one.
void CuttingResults::ClearLayout() {
  IsRaskroyDone = false;
  ShrinkKoefX = ShrinkKoefY = 0;
  RaskroyInnerContours = std::make_unique<COptionPointArray>();
  LampsLayout = std::make_unique<CLampArrayArray>();
  RaskroyUpVector = CFloatPoint();
  Polotna = std::make_unique<CFloatPointArrayArray>();
  PolotnoSheets = std::make_unique<CFloatPointArrayArray>();
  StripFactura = std::make_unique<CIndexMultiFactureArray>();
  StripTextures = std::make_unique<CMultiFacturaArray>();
  PolotnoPoints = std::make_unique<CFloatPointArray>();
  PolotnoPieces = std::make_unique<CFloatPointArrayArray>();
  PrintShovLines = std::make_unique<CFloatPointArrayArray>();
  PolotnaArea = FilmArea = FilmLength = 0;
  ShovLength = 0;
}

}  // namespace quodrel
