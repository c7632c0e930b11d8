#pragma once
// What one cutting layout leaves for the cutting view, the art page and the sheets
// (besides the document's ResultContour, RaskroyContour, RaskroyPoints and
// ShovLines). Every layout replaces all of it.

#include <memory>

#include "geometry/float_point.h"
#include "geometry/float_point_array.h"
#include "cutting/index_multi_facture.h"
#include "geometry/point_array.h"
#include "geometry/lamp.h"
#include "settings/material_arrays.h"

namespace quodrel {

struct CuttingResults {
  // A layout was made (set by every run that passes the preconditions); building
  // the contour clears it. The views and sheets draw the layout only while it is set.
  bool IsRaskroyDone = false;
  // The stretch coefficients of the layout (exchanged when seams run along Y).
  double ShrinkKoefX = 0;
  double ShrinkKoefY = 0;

  std::unique_ptr<COptionPointArray> RaskroyInnerContours;  // extra contours, layout frame
  std::unique_ptr<CLampArrayArray> LampsLayout;             // lamps, layout frame
  CFloatPoint RaskroyUpVector;                              // the drawing's up vector, turned

  // The strips: one list per piece, top band first (reversed by the naming
  // setting), each in its own strip frame at film size.
  std::unique_ptr<CFloatPointArrayArray> Polotna;
  // The pieces in the layout frame at room size, taken before the strip frames.
  std::unique_ptr<CFloatPointArrayArray> PolotnoSheets;
  // Several textures: one entry per piece; empty otherwise.
  std::unique_ptr<CIndexMultiFactureArray> StripFactura;
  // The textures the entries name in the user-seams mode, the pieces' own (the
  // automatic layouts name the document's texture list).
  std::unique_ptr<CMultiFacturaArray> StripTextures;
  // One label per piece side: its midpoint (layout frame) named with the side's
  // length at film size, rounded to 0.1.
  std::unique_ptr<CFloatPointArray> PolotnoPoints;
  // One dimension line per piece: left end, right end, centre named with the
  // piece's film length rounded to 0.1.
  std::unique_ptr<CFloatPointArrayArray> PolotnoPieces;
  // The seam lines for the installers' sheet.
  std::unique_ptr<CFloatPointArrayArray> PrintShovLines;

  double PolotnaArea = 0;  // cm², the strips' boxes at film size
  double FilmArea = 0;     // cm², strip lengths times the roll width
  double FilmLength = 0;   // cm
  double PayArea = 0;      // m², the area to be paid
  double ShovLength = 0;   // cm, the seams inside the ceiling at film size

  CuttingResults();
  ~CuttingResults();
  CuttingResults(CuttingResults&&) noexcept;
  CuttingResults& operator=(CuttingResults&&) noexcept;

  // Empty lists, zero values, no layout; the pay area is kept (it changes only
  // with a layout made on the area-calculation pages).
  void ClearLayout();
};

}  // namespace quodrel
