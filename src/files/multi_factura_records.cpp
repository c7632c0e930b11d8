/*
 * Writes and reads ten-line film records: six texture lines through ReadTextureLines, then four
 * colour lines. ReadMultiFacturaRecords checks the count against the remaining lines and again
 * before each record. The two 8-bit readers share ReadOldBlock, which reads the "Ver3MF" tag, the
 * count and six-line entries, then a yes/no switch and an index; the lambda each passes decides
 * whether an entry becomes a film with a typed colour or a bare texture.
 */
#include "files/multi_factura_records.h"

namespace quodrel {

namespace {

constexpr int kRecordLines = 10;
constexpr int kOldEntryLines = 6;

// The reader takes only the exact text "true" as set.
QString FlagText(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

// ID, name, width, reserved value and the two coefficients, in the files' order.
void ReadTextureLines(CMaterial& texture, LineSource& in, int n) {
  texture.ID = in.Text(n);
  texture.Name = in.Text(n);
  texture.Width = in.Real(n);
  texture.Reserved = in.Real(n);
  texture.KoefX = in.Real(n);
  texture.KoefY = in.Real(n);
}

// The tag, the count and the entries (each read by readEntry), then the switch and
// the index.
template <typename ReadEntry>
OldTextureBlock ReadOldBlock(LineSource& in, ReadEntry readEntry) {
  OldTextureBlock block;
  if (!in.Probe(QStringLiteral("Ver3MF"), kOldTextureLimit)) return block;
  // The count is checked against the lines left at six per entry.
  const int n = in.Count(kOldTextureLimit, kOldEntryLines, false);
  for (int i = 0; i < n; ++i) {
    // Each entry re-checks that six lines remain before it is read.
    in.RequireLines(1, kOldEntryLines);
    readEntry();
  }
  // Only the exact text "yes" turns the switch on.
  block.On = in.Text(kOldTextureLimit) == QLatin1String("yes");
  block.Index = in.Int(kOldTextureLimit);
  return block;
}

}  // namespace

void WriteMultiFacturaRecord(const CMultiFactura& entry, LineSink& out) {
  // Material and Color are dereferenced directly, so an entry must own both.
  const CMaterial& texture = *entry.Material;
  const CColorFactura& color = *entry.Color;
  out.Text(texture.ID);
  out.Text(texture.Name);
  out.Real(texture.Width);
  out.Real(texture.Reserved);
  out.Real(texture.KoefX);
  out.Real(texture.KoefY);
  out.Text(color.ID);
  out.Text(color.Name);
  out.Int(color.Color);
  // The written order matches ReadMultiFacturaRecord line for line.
  out.Text(FlagText(color.Art));
}

void ReadMultiFacturaRecord(CMultiFactura& entry, LineSource& in) {
  ReadTextureLines(*entry.Material, in, kLineLimit);
  CColorFactura& color = *entry.Color;
  color.ID = in.Text(kLineLimit);
  color.Name = in.Text(kLineLimit);
  color.Color = in.Color(kLineLimit);
  color.Art = in.Text(kLineLimit) == QLatin1String("true");
}

void WriteMultiFacturaRecords(const CMultiFacturaArray* list, LineSink& out) {
  // A null list writes a count of 0, which reads back as an empty list.
  const int n = list ? list->GetCount() : 0;
  out.Int(n);
  for (int i = 0; i < n; ++i) WriteMultiFacturaRecord(*list->GetItem(i), out);
}

void ReadMultiFacturaRecords(CMultiFacturaArray& list, LineSource& in) {
  const int n = in.Count(kLineLimit, kRecordLines, false);
  for (int i = 0; i < n; ++i) {
    // Each record re-checks that ten lines remain before it is read.
    in.RequireLines(1, kRecordLines);
    auto entry = std::make_unique<CMultiFactura>();
    ReadMultiFacturaRecord(*entry, in);
    list.Add(std::move(entry));
  }
}

OldTextureBlock ReadMultiFacturaRecordsOld(CMultiFacturaArray& list, LineSource& in) {
  return ReadOldBlock(in, [&list, &in] {
    auto entry = std::make_unique<CMultiFactura>();
    ReadTextureLines(*entry->Material, in, kOldTextureLimit);
    // The ID "-1" marks a colour typed by hand, as ChooseOrderColor treats it.
    entry->Color->ID = QStringLiteral("-1");
    entry->Color->Name = entry->Material->ID;
    list.Add(std::move(entry));
  });
}

OldTextureBlock ReadMaterialRecordsOld(CMaterialArray& materials, LineSource& in) {
  return ReadOldBlock(in, [&materials, &in] {
    auto texture = std::make_unique<CMaterial>();
    ReadTextureLines(*texture, in, kOldTextureLimit);
    materials.Add(std::move(texture));
  });
}

}  // namespace quodrel
