/*
 * Gathers what the film sheets' coordinate tables read and formats their parts.
 * FilmSheetTableInputOf fills the settings and points the input at the document's layout lists,
 * FilmSheetPointList builds one sheet's printed point order, and FilmSheetTextureLine builds its
 * texture line. The input holds pointers it does not own, so it must not outlive the document or
 * the tables.
 */
#include "production/coord_table_film_points.h"

#include "cutting/index_multi_facture.h"
#include "geometry/float_point_array.h"
#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "production/production_input.h"
#include "settings/material_arrays.h"
#include "settings/program_settings.h"

namespace quodrel {

// Without a layout there are zero sheets.
int FilmSheetTableInput::SheetCount() const { return Polotna ? Polotna->GetCount() : 0; }

bool FilmSheetTableInput::IsTurned(int index) const {
  // Negative indices and indices past Turned both read as not turned.
  return index >= 0 && static_cast<size_t>(index) < Turned.size() && Turned[static_cast<size_t>(index)];
}

FilmSheetTableInput FilmSheetTableInputOf(const CeilingDocument& doc, const ProgramSettings& program,
                                          const LanguageTables& tables) {
  FilmSheetTableInput in;
  in.Polotna = doc.Cutting.Polotna.get();
  in.PositionXY = program.PositionXY;
  in.TypeSortXY = program.TypeSortXY;
  in.MultiFactura = doc.MultiFacturaMode;
  in.StripFactura = doc.Cutting.StripFactura.get();
  in.Textures = doc.StripTextures();
  // Turned stays empty here, so every sheet reads as not turned until the caller fills it.
  in.Tables = &tables;
  return in;
}

std::unique_ptr<CFloatPointArray> FilmSheetPointList(const CFloatPointArray& sheet, int positionXY, int typeSortXY) {
  auto list = std::make_unique<CFloatPointArray>();
  list->AddMissingPoints(sheet);
  list->Mirror(positionXY);
  if (typeSortXY == 1) list->SortByYThenX();
  // Any TypeSortXY other than 1 or 2 keeps the copy's own order.
  if (typeSortXY == 2) list->SortByX();
  return list;
}

QString FilmPointCoordsText(const CFloatPoint& point) {
  return QLatin1Char('(') + FloatToStr(RoundTo(point.X, -1)) + QLatin1Char(';') + FloatToStr(RoundTo(point.Y, -1)) +
         QLatin1Char(')');
}

std::optional<QString> FilmSheetTextureLine(const FilmSheetTableInput& in, int index) {
  if (!in.MultiFactura || !in.StripFactura || !in.Textures || !in.Tables) return std::nullopt;
  const CIndexMultiFacture* entry = in.StripFactura->FindByKey(index);
  // A missing entry, or a texture index outside the list, gives none.
  if (!entry || entry->Value < 0 || entry->Value >= in.Textures->GetCount()) return std::nullopt;
  const CMultiFactura* texture = in.Textures->GetItem(entry->Value);
  const LanguageTables& t = *in.Tables;
  QString line = LangText(t, "IDS_395") + QStringLiteral(": ");
  if (!texture->Color->Name.isEmpty()) line += texture->Color->Name + QStringLiteral(", ");
  line += texture->Material->WidthText(LangText(t, "IDS_401"));
  line += QStringLiteral(", ") + LangText(t, "IDS_399") + QStringLiteral(": ");
  // The roll area prints in m² and the length in metres, both to 0.01.
  line += FloatToStr(RoundTo(entry->RollArea * 0.0001, -2)) + QLatin1Char(' ') + LangText(t, "IDS_344");
  line +=
      QStringLiteral(";  ") + FloatToStr(RoundTo(entry->Length * 0.01, -2)) + QLatin1Char(' ') + LangText(t, "IDS_345");
  return line;
}

}  // namespace quodrel
