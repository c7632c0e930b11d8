#pragma once
// What the coordinate tables of the film sheets share: the settings and layout
// lists they read, the point list of one film sheet as the tables print it (each
// point once, measured from the chosen zero corner, in the chosen order), the
// "(X;Y)" text of a point and the texture line of a sheet of a multi-texture
// ceiling.

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace quodrel {

class CeilingDocument;
class CFloatPoint;
class CFloatPointArray;
class CFloatPointArrayArray;
class CIndexMultiFactureArray;
class CMultiFacturaArray;
struct LanguageTables;
struct ProgramSettings;

struct FilmSheetTableInput {
  const CFloatPointArrayArray* Polotna = nullptr;  // the film sheets; none: no sheet
  int PositionXY = 0;                              // zero corner 0..3
  int TypeSortXY = 0;                              // 0 own order, 1 by rows from the top, 2 by X
  bool MultiFactura = false;                       // "Многофактурность" down
  const CIndexMultiFactureArray* StripFactura = nullptr;
  const CMultiFacturaArray* Textures = nullptr;
  const LanguageTables* Tables = nullptr;
  // The film sheets ticked as turned by half a revolution, by index; a sheet
  // beyond the list is not turned.
  std::vector<bool> Turned;

  int SheetCount() const;
  bool IsTurned(int index) const;
};

FilmSheetTableInput FilmSheetTableInputOf(const CeilingDocument& doc, const ProgramSettings& program,
                                          const LanguageTables& tables);

// A copy of the film sheet's points, a point at the coordinates (to 0.01) of an
// earlier one left out, mirrored inside its own box by the zero corner and sorted
// as the settings say.
std::unique_ptr<CFloatPointArray> FilmSheetPointList(const CFloatPointArray& sheet, int positionXY, int typeSortXY);

// "(X;Y)" with both values rounded to 0.1.
QString FilmPointCoordsText(const CFloatPoint& point);

// The texture line of film sheet index: texture, colour, film and roll width, and
// the film it takes. None unless multi-texture mode is on and the layout gives the
// sheet a texture of the list.
std::optional<QString> FilmSheetTextureLine(const FilmSheetTableInput& in, int index);

}  // namespace quodrel
