// The user film sheets in the project file: the exact bytes of a sheet, the 8-bit
// record count that leaves later lines at odd offsets, the texture names of the
// pieces and how damaged counts are refused; a design in that mode saved and
// reopened keeps its sheets and the textures of its pieces.

#include <gtest/gtest.h>

#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "files/project_file.h"
#include "files/user_sheet_records.h"
#include "model/ceiling_document.h"
#include "project_samples.h"
#include "settings/materials.h"

namespace quodrel {
namespace {

CVectorShov Record(const char* side, const QString& texture, const QString& color, double width) {
  CVectorShov r;
  r.LineRaskroy = side;
  CMaterial m;
  m.Name = texture;
  CColorFactura c;
  c.Name = color;
  r.MultiFactura = std::make_unique<CMultiFactura>(m, c);
  r.Width = width;
  r.TypeRaskroy = 2;
  r.OtstupP1 = 1.5;
  r.OtstupLine = 20;
  r.OtstupLineUp = true;
  return r;
}

// One sheet with a four-corner polygon and the given number of records.
std::unique_ptr<CUserPolotnoArray> OneSheet(int records) {
  CPointArray polygon;
  polygon.AddAutoNamedXY(-10, -10, false);
  polygon.AddAutoNamedXY(-10, 310, false);
  polygon.AddAutoNamedXY(200.25, 310, false);
  polygon.AddAutoNamedXY(200.25, -10, false);
  auto sheets = std::make_unique<CUserPolotnoArray>();
  sheets->AppendFromContour(polygon);
  for (int i = 0; i < records; ++i)
    sheets->Last()->Shovs->AddCopy(Record("AB", QStringLiteral("MSD"), QStringLiteral("White"), 320 + i));
  return sheets;
}

// Runs WriteRecords into an in-memory byte writer and returns everything it wrote, so tests can
// compare exact bytes.
QByteArray Written(const CUserPolotnoArray& sheets) {
  ByteWriter bytes;
  LineSink out(bytes);
  WriteRecords(sheets, out);
  return bytes.Data();
}

// Owns everything ReadContext refers to: catalogue, settings, result and document. It must outlive
// each ReadRecords call, and each test builds a fresh one.
struct Reading {
  test::SampleCatalogue catalogue;
  ProjectFileSettings settings = test::TestSettings();
  ProjectReadResult result;
  CeilingDocument doc;
};

// Reads the bytes (then the closing marker) into a new list; false when refused.
bool ReadBack(const QByteArray& bytes, CUserPolotnoArray& sheets, Reading& r) {
  ByteWriter tail;
  tail.WriteBytes(bytes);
  tail.WriteUtf16Line(QStringLiteral("</UserMultiFact>"));
  ByteReader reader(tail.Data());
  LineSource in(reader, LineForm::Utf16);
  // The context holds references into r, so a temporary Reading would leave it dangling.
  ReadContext ctx{in, r.doc, r.catalogue.View, r.settings, r.result};
  try {
    ReadRecords(sheets, ctx);
  } catch (const EDamagedProject&) {
    return false;
  }
  return in.Text(kLineLimit) == QLatin1String("</UserMultiFact>") && in.AtEnd();
}

TEST(UserSheetRecords, TwoPiecesWriteTheirLinesAndAnEightBitCount) {
  ByteWriter expected;
  // The sheet part: one sheet, four corners, the eight coordinates of OneSheet's polygon, then an
  // empty line.
  for (const char* line : {"1", "4", "-10", "-10", "-10", "310", "200.25", "310", "200.25", "-10", ""})
    expected.WriteUtf16Line(QString::fromLatin1(line));
  // The record count is written as single bytes between UTF-16 lines, as the file's header
  // describes.
  expected.WriteBytes(QByteArray("\x32\x0A"));
  const QStringList record{"AB", "", "320", "0.07", "0.07", "2", "MSD", "White", "1.5", "0", "20", "yes"};
  // The two records differ only in width, 320 and 321, as OneSheet numbers them. The twelve lines
  // after them are an empty record with defaults.
  for (int r = 0; r < 2; ++r) {
    QStringList lines = record;
    lines[2] = QString::number(320 + r);
    for (const QString& line : lines) expected.WriteUtf16Line(line);
  }
  for (const char* line : {"", "", "0", "0.07", "0.07", "0", "", "", "0", "0", "0", "no"})
    expected.WriteUtf16Line(QString::fromLatin1(line));
  EXPECT_EQ(test::FirstDifference(Written(*OneSheet(2)), expected.Data()), "");

  // An empty list writes nothing, and nothing reads back as an empty list.
  EXPECT_TRUE(Written(CUserPolotnoArray()).isEmpty());
  CUserPolotnoArray none;
  Reading r;
  ASSERT_TRUE(ReadBack(QByteArray(), none, r));
  EXPECT_TRUE(none.IsEmpty());
}

TEST(UserSheetRecords, TwelveRecordsLeaveTheNextLinesAtOddOffsetsAndReadBack) {
  const auto sheets = OneSheet(12);
  // The second sheet reuses the first sheet's contour and gets a single record with a non-Latin
  // texture name.
  sheets->AppendFromContour(*sheets->Last()->Contour);
  (*sheets)[1]->Shovs->AddCopy(Record("BC", QStringLiteral("Сатин"), QStringLiteral("Blue"), 270));
  const QByteArray bytes = Written(*sheets);
  const int count = bytes.indexOf(QByteArray("\x31\x32\x0A"));
  ASSERT_GT(count, 0);
  // The count line is three bytes. If it starts at an even offset, say 400, the next line starts
  // at 403, so every later UTF-16 line sits at an odd offset.
  EXPECT_EQ((count + 3) % 2, 1);

  CUserPolotnoArray read;
  Reading r;
  ASSERT_TRUE(ReadBack(bytes, read, r));
  ASSERT_EQ(read.GetCount(), 2);
  EXPECT_EQ(read[0]->Outline->GetCount(), 4);
  EXPECT_DOUBLE_EQ((*read[0]->Outline)[2]->X, 200.25);
  ASSERT_EQ(read[0]->Shovs->GetCount(), 12);
  const CVectorShov& last = *(*read[0]->Shovs)[11];
  EXPECT_EQ(last.LineRaskroy, "AB");
  // Record 11 has width 320 + 11 = 331.
  EXPECT_EQ(last.Width, 331);
  EXPECT_EQ(last.TypeRaskroy, 2);
  EXPECT_EQ(last.OtstupP1, 1.5);
  EXPECT_EQ(last.OtstupLine, 20);
  EXPECT_TRUE(last.OtstupLineUp);
  // Writing what was read gives the same bytes, so the round trip loses nothing.
  EXPECT_EQ(Written(read), bytes);
}

TEST(UserSheetRecords, PieceTexturesAreLookedUpByName) {
  const struct {
    QString texture, color;
    QString textureId, colorId;
  } cases[] = {
      {QStringLiteral("MSD"), QStringLiteral("White"), QStringLiteral("7"), QStringLiteral("11")},
      {QStringLiteral("MSD"), QStringLiteral("Pink"), QStringLiteral("7"), QStringLiteral("-1")},
      {QStringLiteral("Velvet"), QStringLiteral("Red"), QStringLiteral("-1"), QStringLiteral("-1")},
  };
  // Each case reads back a record whose texture and color are given by name only. A name found in
  // the sample catalogue gets its ID, and an unknown name gets "-1". The name and the record's
  // width of 250 are kept either way.
  for (const auto& c : cases) {
    CUserPolotnoArray sheets;
    // Borrows the contour of a sheet built with no records, so the only record is the one added
    // next.
    sheets.AppendFromContour(*OneSheet(0)->First()->Contour);
    sheets.Last()->Shovs->AddCopy(Record("AB", c.texture, c.color, 250));
    CUserPolotnoArray read;
    Reading r;
    ASSERT_TRUE(ReadBack(Written(sheets), read, r));
    const CMultiFactura& film = *(*read[0]->Shovs)[0]->MultiFactura;
    EXPECT_EQ(film.Material->ID, c.textureId) << c.texture.toStdString();
    EXPECT_EQ(film.Material->Name, c.texture);
    EXPECT_EQ(film.Material->Width, 250);
    EXPECT_EQ(film.Color->ID, c.colorId) << c.color.toStdString();
    EXPECT_EQ(film.Color->Name, c.color);
  }
}

TEST(UserSheetRecords, CountsTheFileCannotHoldAreDamage) {
  const QByteArray good = Written(*OneSheet(2));
  // Searches only the tail of the bytes, which holds the count and everything after it. The match
  // is therefore the record count, not a byte pair inside the UTF-16 sheet lines.
  const int count = good.indexOf(QByteArray("\x32\x0A"), good.size() - 3 * 12 * 8);
  ASSERT_GT(count, 0);
  // Each case must be refused. The cases are a sheet count that is not a number and one too large.
  // The corner count is rewritten from 4 to 9 at byte 4, and the record count from 2 to 9. The
  // last case drops the final 40 bytes. Every one of them claims more lines than follow or cannot
  // be parsed.
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"sheet count", test::Utf16File({"x"}, false)},
      {"many sheets", test::Utf16File({"3000"}, false)},
      {"corner count", QByteArray(good).replace(2 * 2, 2, QByteArray("9\0", 2))},
      {"record count", QByteArray(good).replace(count, 2, QByteArray("9\n"))},
      {"cut short", good.left(good.size() - 40)},
  };
  for (const auto& c : cases) {
    CUserPolotnoArray read;
    Reading r;
    EXPECT_FALSE(ReadBack(c.bytes, read, r)) << c.what;
  }
}

// The layout of the user sheets of a design, on its corners as they stand.
void LaySheets(CeilingDocument& doc) {
  // Rebuilds the outer contour from the corners as they stand before laying out.
  doc.DopFormsContour = std::make_unique<CPointArray>(doc.Points.get());
  UserSheetTarget target = UserSheetTargetOf(doc);
  ASSERT_TRUE(CalcRaskroyUserSheets(UserSheetSourceOf(doc, 0, 0), target, false));
}

// Gives one "texture/color" entry per record, sheet by sheet, in record order.
std::vector<QString> PieceTextures(const CUserPolotnoArray& sheets) {
  std::vector<QString> names;
  for (const CUserPolotno* sheet : sheets)
    for (const CVectorShov* r : *sheet->Shovs)
      names.push_back(r->MultiFactura->Material->Name + "/" + r->MultiFactura->Color->Name);
  return names;
}

TEST(UserSheetRecords, AReopenedDesignKeepsItsSheetsTheRemainderAndThePiecesTextures) {
  test::SampleCatalogue catalogue;
  auto doc = test::GeneratedDocument({});
  doc->MultiFacturaMode = true;
  doc->UserSeams = true;
  LaySheets(*doc);
  ASSERT_EQ(doc->UserPolotna->GetCount(), 1);
  // A sheet of another texture over the left part, as the add command lays it.
  CUserPolotnoArray& sheets = *doc->UserPolotna;
  // Removes the single laid sheet and draws one over the left half, 5 cm past the walls. For a
  // bounding box from (0,0) to (400,300) its corners would be (-5,-5), (-5,305), (200,305) and
  // (200,-5).
  sheets.DeleteSheet(0);
  CFloatPoint min, max;
  doc->Points->BoundingBox(min, max);
  CPointArray drawn;
  drawn.AddAutoNamedXY(min.X - 5, min.Y - 5, false);
  drawn.AddAutoNamedXY(min.X - 5, max.Y + 5, false);
  drawn.AddAutoNamedXY((min.X + max.X) / 2, max.Y + 5, false);
  drawn.AddAutoNamedXY((min.X + max.X) / 2, min.Y - 5, false);
  auto sheet = std::make_unique<CUserPolotno>(drawn);
  const CMaterial& satin = *catalogue.Materials[1];
  sheet->Shovs->Template->MultiFactura = std::make_unique<CMultiFactura>(satin, CColorFactura());
  sheet->Shovs->Template->Width = satin.Width;
  ASSERT_TRUE(sheets.AddSheet(std::move(sheet)));
  // The remainder sheet covers what the drawn sheet leaves. Its first record's cut type is set to
  // 4 so that the reopen can show the record was kept and not rebuilt.
  ASSERT_TRUE(AddRemainderSheet(UserSheetSourceOf(*doc, 0, 0), sheets, *doc->ResultContour, nullptr));
  (*sheets.Last()->Shovs)[0]->TypeRaskroy = 4;
  LaySheets(*doc);
  const std::vector<QString> textures = PieceTextures(sheets);
  ASSERT_EQ(textures.size(), 2u);
  // The strip count after layout, to be matched after the reopen.
  const int strips = doc->Cutting.Polotna->GetCount();

  const ProjectReadResult read = ReadProjectBytes(WriteProjectFile(*doc), catalogue.View, test::TestSettings());
  ASSERT_TRUE(read.Failure.isEmpty()) << read.Failure.toStdString();
  CeilingDocument& again = *read.Document;
  ASSERT_TRUE(again.UserPolotna);
  ASSERT_EQ(again.UserPolotna->GetCount(), 2);
  // Pieces are not stored in the file; they stay empty until a layout computes them.
  EXPECT_TRUE(again.UserPolotna->First()->Pieces->IsEmpty());
  // The first layout computes the pieces; the stored remainder is known again and
  // keeps its records.
  LaySheets(again);
  ASSERT_EQ(again.UserPolotna->GetCount(), 2);
  EXPECT_TRUE(again.UserPolotna->HasRemainderSheet());
  EXPECT_EQ(PieceTextures(*again.UserPolotna), textures);
  EXPECT_EQ((*again.UserPolotna->Last()->Shovs)[0]->TypeRaskroy, 4);
  // Same sheets and records give the same number of strips as before the save.
  EXPECT_EQ(again.Cutting.Polotna->GetCount(), strips);
}

}  // namespace
}  // namespace quodrel
