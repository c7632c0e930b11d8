/*
 * Tests the texture catalogue exchange file. ExchangeFileBytes writes the visible catalogue as
 * UTF-16LE text, one value per line. ParseExchangeFile reads the file back into ExchangeTexture
 * records, or refuses it whole with an error text. ReplaceCatalogue then puts those records into
 * the database in place of both tables. Most cases build their bytes with Utf16Lines from
 * kSatinLines with one line swapped, so each expected file is known byte for byte.
 * FindUnwritableEntry is checked to flag, before export, each entry whose written file the parser
 * would refuse.
 */
#include "settings/factura_exchange.h"

#include <gtest/gtest.h>

#include <functional>

#include "catalogue_fixture.h"
#include "platform/progress.h"
#include "settings/factura_catalogue.h"

namespace quodrel {
namespace {

using test::CatalogueFixture;

// UTF-16LE code units of the lines, each followed by a line feed, written out
// unit by unit.
QByteArray Utf16Lines(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) {
    // Appending a line feed to every line, the last included, makes each built file end in one;
    // the tolerant-reading test chops those two bytes off to check the other case.
    for (QChar c : line + u'\n') {
      // The low byte goes first, then the high byte, which is UTF-16LE order; a file of odd length
      // cannot be whole code units and is refused.
      bytes.append(static_cast<char>(c.unicode() & 0xFF));
      bytes.append(static_cast<char>(c.unicode() >> 8));
    }
  }
  return bytes;
}

// By index: 0 is the texture count, 1 the identifier, 2 the name, 3 the width, 4 and 5 KoefX and
// KoefY, and 6 the colour count. Then come three lines per colour (name, value, art flag): 7 to 9
// for the white colour with an empty value and art True, and 10 to 12 for Red with 255 and art
// False.
const QStringList kSatinLines = {"1",     "7", "Satin", "320", "0.07", "0.07", "2",
                                 "Белый", "",  "True",  "Red", "255",  "False"};

class ExchangeFile : public CatalogueFixture {
 public:
  // Texture 7 "Satin" with a white art colour without a value and a red one, and
  // a hidden texture and colour that the file never shows.
  void FillSatin() {
    Query(
        "INSERT INTO Factura (IDFactura,Name,Width,KoefX,KoefY,Visible,NumberPP) VALUES "
        "(7,'Satin',320,0.07,0.07,1,1);");
    // Texture 8 is stored with Visible 0, so it never appears in kSatinLines and the export must
    // leave it out.
    Query("INSERT INTO Factura (IDFactura,Name,Width,KoefX,KoefY,Visible,NumberPP) VALUES (8,'Gone',100,0.1,0.1,0,2);");
    db->AddColor("7", "Белый", std::nullopt, true, 1);
    db->AddColor("7", "Hidden", 1, false, 2);
    // The colour is hidden by a direct update rather than through AddColor; leaving it out is why
    // the colour count line reads 2, not 3.
    Query("UPDATE FacturaColor SET Visible=0 WHERE Name='Hidden';");
    db->AddColor("7", "Red", 255, false, 3);
  }
  // Export goes through ReadVisibleCatalogue, so hidden rows never reach ExchangeFileBytes.
  QByteArray Export() { return ExchangeFileBytes(ReadVisibleCatalogue(*db)); }
};

TEST_F(ExchangeFile, AnEmptyCatalogueIsOneLineAndImportingItEmptiesBothTables) {
  // The empty catalogue's export is checked before FillSatin, and those same bytes are then parsed
  // below.
  EXPECT_EQ(Export(), QByteArray::fromHex("30000a00"));
  FillSatin();
  QString error;
  const auto parsed = ParseExchangeFile(QByteArray::fromHex("30000a00"), &error);
  ASSERT_TRUE(parsed) << error.toStdString();
  // An empty parsed list removes every row from both tables, visible or not.
  ReplaceCatalogue(*db, *parsed);
  EXPECT_EQ(Dump(), "");  // hidden rows are gone too
}

TEST_F(ExchangeFile, ExportWritesTheVisibleCatalogueAndImportGivesItBack) {
  FillSatin();
  const QByteArray first = Export();
  // The match is byte for byte: both hidden rows are absent, and the white colour's missing value
  // is written as an empty line.
  EXPECT_EQ(first, Utf16Lines(kSatinLines));

  QString error;
  const auto parsed = ParseExchangeFile(first, &error);
  ASSERT_TRUE(parsed) << error.toStdString();
  ReplaceCatalogue(*db, *parsed);
  const auto textures = db->VisibleTextures();
  ASSERT_EQ(textures.size(), 1u);
  // The import gives the texture a new identifier instead of reusing the file's 7.
  EXPECT_NE(textures[0].ID, "7");
  // Positions are renumbered from 1 in file order, so the colours stored at positions 1 and 3 come
  // back as 1 and 2.
  EXPECT_EQ(TexturePosition(textures[0].ID), 1);
  const auto colours = db->VisibleColors(textures[0].ID);
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(ColorPosition(colours[0].ID), 1);
  EXPECT_EQ(ColorPosition(colours[1].ID), 2);
  // The empty value line comes back as a null colour, not as zero.
  EXPECT_TRUE(colours[0].Color.isNull());

  QStringList again = kSatinLines;
  // Only the identifier differs on re-export, so the round trip keeps every other visible value.
  again[1] = textures[0].ID;  // the same bytes but the identifier
  EXPECT_EQ(Export(), Utf16Lines(again));
}

TEST_F(ExchangeFile, AFileThatIsNotAnExchangeFileIsRefusedWhole) {
  FillSatin();
  QByteArray crlf;
  // Each line ends in a carriage return before its line feed; only a bare line feed ends a line
  // for the parser, so the whole file is refused.
  for (QString line : kSatinLines) crlf += Utf16Lines({line + u'\r'});
  auto with = [](int line, const QString& text) {
    QStringList lines = kSatinLines;
    lines[line] = text;
    return Utf16Lines(lines);
  };
  struct Case {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"CR LF line ends", crlf},
      {"a count that is no number", with(0, "x")},
      {"a width that is no number", with(3, "abc")},
      {"an art line that is no flag", with(9, "Maybe")},
      {"cut after Red", Utf16Lines(kSatinLines.mid(0, 11))},
      {"a colour count beyond the file", with(6, "3")},
      {"a colour value that is no whole number", with(11, "25.5")},
      {"a line over 510 characters", with(2, QString(511, u'x'))},
      {"more after the last colour", Utf16Lines(kSatinLines + QStringList{"extra"})},
      {"an odd number of bytes", Utf16Lines(kSatinLines) + 'x'},
  };
  // Every case must fail and also leave a non-empty error text, so no refusal is silent.
  for (const Case& c : cases) {
    QString error;
    EXPECT_FALSE(ParseExchangeFile(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.isEmpty()) << c.what;
  }
}

// Names come back from the catalogue exactly as the file holds them, code unit for
// code unit; a name the catalogue's name rule refuses refuses the file, which names
// the first such name, its texture and its line.
TEST_F(ExchangeFile, NamesAreKeptExactlyOrTheFileIsRefused) {
  const auto with = [](int line, const QString& name) {
    QStringList lines = kSatinLines;
    lines[line] = name;
    return Utf16Lines(lines);
  };
  const QString x = QStringLiteral("x");
  const QString unusual[] = {
      QString::fromUtf16(u"Сатин \U0001F600"),          // a surrogate pair
      QChar(0xFDD0) + x,                                // a non-character the catalogue keeps
      QString::fromUtf16(u"\uFFFD\u00A0\u2028\u200B"),  // no control characters (Cc)
      QString(kCatalogueNameLimit, u'n'),
  };
  // Each name reaches the texture through the file and Red through the parsed record, so both
  // tables are checked with the same text.
  for (const QString& name : unusual) {
    FillSatin();
    // A null error pointer is passed when no error text is wanted.
    auto parsed = ParseExchangeFile(with(2, name), nullptr);
    ASSERT_TRUE(parsed);
    (*parsed)[0].Colors[1].Name = name;
    ReplaceCatalogue(*db, *parsed);
    const auto textures = db->VisibleTextures();
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0].Name, name);
    EXPECT_EQ(db->VisibleColors(textures[0].ID)[1].Name, name);
  }

  // Control characters give ControlCharacter wherever they stand, including tab, carriage return,
  // NUL and the C1 code U+0098. A byte-order mark, U+FFFE, U+FFFF, or an unpaired or reversed
  // surrogate gives NotKept. One code unit past kCatalogueNameLimit gives TooLong, while U+FDD0
  // above is kept.
  const struct {
    QString name;
    CatalogueNameFault fault;
  } refused[] = {
      {QString::fromUtf16(u"Мат\tовый"), CatalogueNameFault::ControlCharacter},
      {QString::fromUtf16(u"Слоновая\rкость"), CatalogueNameFault::ControlCharacter},
      {x + QChar(0x0098), CatalogueNameFault::ControlCharacter},  // a control character beyond ASCII
      {QString(QChar(0)), CatalogueNameFault::ControlCharacter},
      {QChar(0xFEFF) + QString::fromUtf16(u"Матовый"), CatalogueNameFault::NotKept},
      {QString::fromUtf16(u"Мат\uFEFFовый"), CatalogueNameFault::NotKept},
      {QString(QChar(0xFFFE)), CatalogueNameFault::NotKept},
      {QChar(0xFFFF) + x, CatalogueNameFault::NotKept},
      {QChar(0xD800) + x, CatalogueNameFault::NotKept},
      {x + QChar(0xDC00), CatalogueNameFault::NotKept},
      {QString(QChar(0xDC00)) + QChar(0xD800), CatalogueNameFault::NotKept},
      {QString(kCatalogueNameLimit + 1, u'n'), CatalogueNameFault::TooLong},
  };
  for (const auto& c : refused) {
    for (const int line : {2, 10}) {  // a texture's name, a colour's name
      SCOPED_TRACE(testing::Message() << c.name.left(20).toStdString() << " on line " << line + 1);
      QString error;
      std::optional<RefusedExchangeName> named;
      EXPECT_FALSE(ParseExchangeFile(with(line, c.name), &error, &named));
      EXPECT_TRUE(error.contains(line == 2 ? "texture name" : "colour name")) << error.toStdString();
      ASSERT_TRUE(named);
      EXPECT_EQ(named->Line, line + 1);
      EXPECT_EQ(named->Fault, c.fault);
      // For a refused colour name, the texture is given by the name it has in the file, Satin.
      EXPECT_EQ(named->Texture, line == 2 ? c.name : QString("Satin"));
      EXPECT_EQ(named->Colour, line == 2 ? std::nullopt : std::optional<QString>(c.name));
    }
  }
  // Only the first refused name is given.
  QStringList two = kSatinLines;
  // Index 7 is the white colour's name, the eighth line of the file. The Red name below is refused
  // too, but the report must name only this earlier line.
  two[7] = "Мат\tовый";
  two[10] = "Red\r";
  std::optional<RefusedExchangeName> named;
  EXPECT_FALSE(ParseExchangeFile(Utf16Lines(two), nullptr, &named));
  ASSERT_TRUE(named);
  EXPECT_EQ(named->Line, 8);
  // A byte-order mark before the file is no name: its count line holds no number.
  named.reset();
  QString error;
  EXPECT_FALSE(ParseExchangeFile(QByteArray("\xFF\xFE", 2) + Utf16Lines(kSatinLines), &error, &named));
  EXPECT_FALSE(named);
  EXPECT_TRUE(error.startsWith("Line 1 (number of textures) is not valid")) << error.toStdString();
}

// The export writes a name as one line, so a line feed in a name (from an old or
// foreign database) would shift every later value: such an entry, and every name
// the import refuses, is found before the file is written. What the import takes
// (a name of 510 characters) is written.
TEST_F(ExchangeFile, WhatTheImportWouldRefuseIsFoundBeforeTheFileIsWritten) {
  FillSatin();
  // satin holds the one visible texture with its two visible colours; each case changes a copy of
  // it.
  const std::vector<ExchangeTexture> satin = ReadVisibleCatalogue(*db);
  ASSERT_EQ(satin.size(), 1u);
  ASSERT_EQ(satin[0].Colors.size(), 2u);
  // kExchangeLineLimit code units is the longest name that is still written; adding one more code
  // unit passes the limit.
  const QString longest(kExchangeLineLimit, u'n');
  struct Case {
    const char* what;
    std::function<void(ExchangeTexture&)> change;
    // The expected entry is given as texture index, colour index (none for the texture's own
    // name), whether the identifier is at fault, and the fault kind.
    std::optional<UnwritableEntry> found;
  } cases[] = {
      {"a line feed in a texture name", [](ExchangeTexture& t) { t.Name = "Sat\nin"; },
       UnwritableEntry{0, std::nullopt, false, CatalogueNameFault::ControlCharacter}},
      {"a line feed in a colour name", [](ExchangeTexture& t) { t.Colors[1].Name = "Red\n"; },
       UnwritableEntry{0, 1, false, CatalogueNameFault::ControlCharacter}},
      {"a texture name too long", [&](ExchangeTexture& t) { t.Name = longest + u'n'; },
       UnwritableEntry{0, std::nullopt, false, CatalogueNameFault::TooLong}},
      {"a colour name too long", [&](ExchangeTexture& t) { t.Colors[0].Name = longest + u'n'; },
       UnwritableEntry{0, 0, false, CatalogueNameFault::TooLong}},
      {"a colour name the catalogue cannot keep", [](ExchangeTexture& t) { t.Colors[0].Name = QChar(0xFFFF); },
       UnwritableEntry{0, 0, false, CatalogueNameFault::NotKept}},
      {"a line feed in an identifier", [](ExchangeTexture& t) { t.ID = "7\n8"; },
       UnwritableEntry{0, std::nullopt, true, CatalogueNameFault::ControlCharacter}},
      {"names of the longest length",
       [&](ExchangeTexture& t) {
         t.Name = longest;
         t.Colors[1].Name = longest;
       },
       std::nullopt},
      {"a tab in a texture name", [](ExchangeTexture& t) { t.Name = "Sat\tin"; },
       UnwritableEntry{0, std::nullopt, false, CatalogueNameFault::ControlCharacter}},
      {"a carriage return in a colour name", [](ExchangeTexture& t) { t.Colors[1].Name = "Red\r"; },
       UnwritableEntry{0, 1, false, CatalogueNameFault::ControlCharacter}},
      {"a byte-order mark before a texture name", [](ExchangeTexture& t) { t.Name = QChar(0xFEFF) + t.Name; },
       UnwritableEntry{0, std::nullopt, false, CatalogueNameFault::NotKept}},
  };
  for (const Case& c : cases) {
    std::vector<ExchangeTexture> textures = satin;
    c.change(textures[0]);
    const std::optional<UnwritableEntry> found = FindUnwritableEntry(textures);
    ASSERT_EQ(found.has_value(), c.found.has_value()) << c.what;
    // The file is also written and parsed anyway. So each flagged case must give bytes the import
    // refuses, and each unflagged case bytes it reads back with the names unchanged.
    const auto parsed = ParseExchangeFile(ExchangeFileBytes(textures), nullptr);
    if (found) {
      EXPECT_EQ(found->Texture, c.found->Texture) << c.what;
      EXPECT_EQ(found->Colour, c.found->Colour) << c.what;
      EXPECT_EQ(found->Identifier, c.found->Identifier) << c.what;
      EXPECT_EQ(found->Fault, c.found->Fault) << c.what;
      EXPECT_FALSE(parsed) << c.what << ": the file written anyway is refused";
      continue;
    }
    ASSERT_TRUE(parsed) << c.what;
    ASSERT_EQ(parsed->size(), 1u);
    EXPECT_EQ((*parsed)[0].Name, textures[0].Name) << c.what;
    EXPECT_EQ((*parsed)[0].Colors[1].Name, textures[0].Colors[1].Name) << c.what;
  }

  // A second texture after a good one is named by its place.
  std::vector<ExchangeTexture> two = satin;
  two.push_back(satin[0]);
  // The first texture passes, so the search reaches the copy and reports texture 1 and colour 0,
  // both counted from 0.
  two[1].Colors[0].Name = "\n";
  const auto found = FindUnwritableEntry(two);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Texture, 1u);
  EXPECT_EQ(found->Colour, 0u);
}

TEST_F(ExchangeFile, TolerantReadingsThatStillMeanOneThing) {
  struct Case {
    const char* what;
    QByteArray bytes;
    double koefX;
    bool redArt;
  } cases[] = {
      // Only a final line feed may be missing; the last value is kept whole.
      {"no final line feed", Utf16Lines(kSatinLines).chopped(2), 0.07, false},
      {"a comma as decimal separator",
       [] {
         QStringList l = kSatinLines;
         // A comma is taken as the decimal separator, giving KoefX 0.05.
         l[4] = "0,05";
         return Utf16Lines(l);
       }(),
       0.05, false},
      {"art in another case",
       [] {
         QStringList l = kSatinLines;
         // The art flag is compared without regard to case.
         l[12] = "yEs";
         return Utf16Lines(l);
       }(),
       0.07, true},
      {"art as a number",
       [] {
         QStringList l = kSatinLines;
         // A number is taken as an art flag; -1 reads as true.
         l[12] = "-1";
         return Utf16Lines(l);
       }(),
       0.07, true},
      {"a name of 510 characters",
       [] {
         QStringList l = kSatinLines;
         // Exactly 510 characters are accepted as a name line.
         l[2] = QString(510, u'n');
         return Utf16Lines(l);
       }(),
       0.07, false},
  };
  for (const Case& c : cases) {
    QString error;
    const auto parsed = ParseExchangeFile(c.bytes, &error);
    ASSERT_TRUE(parsed) << c.what << ": " << error.toStdString();
    ASSERT_EQ(parsed->size(), 1u);
    // EXPECT_DOUBLE_EQ is used because 0.07 and 0.05 have no exact binary form.
    EXPECT_DOUBLE_EQ((*parsed)[0].KoefX, c.koefX) << c.what;
    ASSERT_EQ((*parsed)[0].Colors.size(), 2u);
    EXPECT_EQ((*parsed)[0].Colors[1].Art, c.redArt) << c.what;
    // Red's value stays 255 in every case, so a tolerant reading never shifts the values after it.
    EXPECT_EQ((*parsed)[0].Colors[1].Color, 255) << c.what;
  }
}

TEST_F(ExchangeFile, AFailingInsertLeavesBothTablesAsTheyWere) {
  FillSatin();
  const QString before = Dump();
  // The trigger aborts only the insert of Red, so the failure comes partway through the import,
  // after other rows were written.
  Query(
      "CREATE TRIGGER Injected BEFORE INSERT ON FacturaColor WHEN NEW.Name='Red' "
      "BEGIN SELECT RAISE(ABORT, 'injected'); END;");
  const auto parsed = ParseExchangeFile(Utf16Lines(kSatinLines), nullptr);
  ASSERT_TRUE(parsed);
  EXPECT_THROW(ReplaceCatalogue(*db, *parsed), EFacturaDatabase);
  // The old rows deleted and the rows inserted before the failure are all undone.
  EXPECT_EQ(Dump(), before);
}

TEST_F(ExchangeFile, ProgressAdvancesOncePerTexture) {
  struct Recorder : ProgressSink {
    std::vector<double> positions;
    void SetPosition(double p) override { positions.push_back(p); }
  } progress;
  // Two textures with no colours each, 13 lines in all.
  const auto parsed =
      ParseExchangeFile(Utf16Lines({"2", "1", "A", "1", "0.1", "0.1", "0", "2", "B", "2", "0.1", "0.1", "0"}), nullptr);
  ASSERT_TRUE(parsed);
  ReplaceCatalogue(*db, *parsed, &progress);
  // Positions count the textures done, 1 then 2, rather than giving fractions of the total.
  EXPECT_EQ(progress.positions, (std::vector<double>{1, 2}));
  EXPECT_EQ(db->VisibleTextures().size(), 2u);
}

}  // namespace
}  // namespace quodrel
