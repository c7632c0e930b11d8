#include "files/user_sheet_records.h"

#include <climits>

#include "cutting/piece_walls.h"
#include "cutting/user_polotno.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/material_arrays.h"

namespace quodrel {

namespace {

constexpr int kN = kUserSheetLineLimit;
constexpr int kRecordLines = 12;
const QString kTypedColorId = QStringLiteral("-1");

int ReadCount(LineSource& in, int linesEach) { return in.Count(kN, linesEach, true); }

// The piece's texture and colour from the names the record stored: the catalogue's
// texture of that name with the record's width and coefficients, its colour of
// that name, else a typed colour; a texture the catalogue lacks keeps the stored
// name and width.
void MatchTexture(CVectorShov& record, const QString& textureName, const QString& colorName, const ReadContext& ctx) {
  if (textureName.isEmpty()) return;
  CMaterial texture;
  CColorFactura color;
  color.ID = kTypedColorId;
  color.Name = colorName;
  if (const CMaterial* found = ctx.FindTextureByName(textureName)) {
    texture = *found;
    const CColorFacturaArray colors = ctx.ColorsOf(found->ID);
    if (const CColorFactura* known = colors.FindByName(colorName)) color = *known;
  } else {
    texture.ID = kTypedColorId;
    texture.Name = textureName;
  }
  texture.Width = record.Width;
  texture.KoefX = record.KoefX;
  texture.KoefY = record.KoefY;
  record.MultiFactura = std::make_unique<CMultiFactura>(texture, color);
}

}  // namespace

void WriteRecord(const CVectorShov& record, LineSink& out) {
  out.Name(record.LineRaskroy, kN);
  // The wall a piece laid from another side goes back to (ASCII, well within the
  // line's limit); empty for every other record.
  out.Name(record.RememberedWall, kN);
  out.Real(record.Width, kN);
  out.Real(record.KoefX, kN);
  out.Real(record.KoefY, kN);
  out.Int(record.TypeRaskroy);
  // The third and fourth names carry the piece's texture and colour.
  out.Text(record.MultiFactura ? record.MultiFactura->Material->Name : QString(), kN);
  out.Text(record.MultiFactura ? record.MultiFactura->Color->Name : QString(), kN);
  out.Real(record.OtstupP1, kN);
  out.Real(record.OtstupP2, kN);
  out.Real(record.OtstupLine, kN);
  out.Text(record.OtstupLineUp ? QStringLiteral("yes") : QStringLiteral("no"), kN);
}

void ReadRecord(CVectorShov& record, ReadContext& ctx) {
  LineSource& in = ctx.In;
  record.LineRaskroy = in.Name(kN);
  // Another program's text there is none of ours.
  record.RememberedWall = in.Name(kN);
  if (!PieceWalls::IsRemembered(record.RememberedWall)) record.RememberedWall.clear();
  record.Width = in.Real(kN);
  record.KoefX = in.Real(kN);
  record.KoefY = in.Real(kN);
  record.TypeRaskroy = in.Int(kN);
  const QString texture = in.Text(kN);
  const QString color = in.Text(kN);
  record.Name3 = ToCp1251(texture);
  record.Name4 = ToCp1251(color);
  record.OtstupP1 = in.Real(kN);
  record.OtstupP2 = in.Real(kN);
  record.OtstupLine = in.Real(kN);
  record.OtstupLineUp = in.Text(kN) == QLatin1String("yes");
  MatchTexture(record, texture, color, ctx);
}

void WriteRecords(const CVectorShovArray& list, LineSink& out) {
  // The spare records after those of the pieces: a design read back has them.
  out.Bytes(QByteArray::number(list.GetCount() + static_cast<qsizetype>(list.Spares.size())) + '\n');
  for (const CVectorShov* record : list) WriteRecord(*record, out);
  for (const std::unique_ptr<CVectorShov>& record : list.Spares) WriteRecord(*record, out);
  WriteRecord(*list.Template, out);
}

void ReadRecords(CVectorShovArray& list, ReadContext& ctx) {
  // The count is an 8-bit line wherever it falls; the UTF-16 lines go on after it.
  LineSource bytes = ctx.In.InForm(LineForm::Ansi);
  const int count = bytes.Int(kN);
  if (count < 0) throw EDamagedProject("a negative record count");
  ctx.In.RequireLines(static_cast<long long>(count) + 1, kRecordLines);
  for (int i = 0; i < count; ++i) {
    auto record = std::make_unique<CVectorShov>();
    ReadRecord(*record, ctx);
    list.Add(std::move(record));
  }
  ReadRecord(*list.Template, ctx);
}

void WriteRecords(const CUserPolotnoArray& sheets, LineSink& out) {
  if (sheets.IsEmpty()) return;
  out.Int(sheets.GetCount());
  for (const CUserPolotno* sheet : sheets) {
    // The polygon as it lies now: the file keeps no base points to turn it by.
    const CPointArray* polygon = sheet->Contour ? sheet->Contour.get() : sheet->Outline.get();
    out.Int(polygon ? polygon->GetCount() : 0);
    if (polygon)
      for (const CPoint* corner : *polygon) {
        out.Real(corner->X, kN);
        out.Real(corner->Y, kN);
      }
    out.Empty();
    static const CVectorShovArray kNoRecords;
    WriteRecords(sheet->Shovs ? *sheet->Shovs : kNoRecords, out);
  }
}

void ReadRecords(CUserPolotnoArray& sheets, ReadContext& ctx) {
  LineSource& in = ctx.In;
  const qsizetype start = in.Position();
  const QString line = in.Text(kN);
  if (line == QLatin1String("</UserMultiFact>")) {
    in.Seek(start);
    return;
  }
  long long count = 0;
  if (!TextToInt(line, &count) || count < 0 || count > INT_MAX) throw EDamagedProject("the sheet count is not a count");
  // Each sheet takes its corner count, its empty line and its records.
  in.RequireLines(count, 2 + kRecordLines);
  for (long long s = 0; s < count; ++s) {
    const int corners = ReadCount(in, 2);
    CPointArray polygon;
    for (int i = 0; i < corners; ++i) {
      const double x = in.Real(kN);
      const double y = in.Real(kN);
      polygon.AddAutoNamedXY(x, y, false);
    }
    in.Text(kN);
    sheets.AppendFromContour(polygon);
    ReadRecords(*sheets.Last()->Shovs, ctx);
  }
}

void WriteUserSheetRecords(const CeilingDocument& doc, LineSink& out) {
  if (doc.UserPolotna) WriteRecords(*doc.UserPolotna, out);
}

void ReadUserSheetRecords(ReadContext& ctx) {
  if (!ctx.Doc.UserPolotna) ctx.Doc.UserPolotna = std::make_unique<CUserPolotnoArray>();
  ReadRecords(*ctx.Doc.UserPolotna, ctx);
}

}  // namespace quodrel
