// The project file as a whole: a hand-built file read and written back, the
// round trip of full documents, the fixed lines of the blocks, the older 8-bit
// layouts, damaged files and the atomic save.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/project_file.h"
#include "project_samples.h"

namespace quodrel {
namespace {

using test::FileLines;
using test::HasRun;
using test::Utf16File;

// Reads the bytes as a project file with the test settings. The catalogue defaults to an empty
// one, so tests that only care about the file's own contents pass nothing else.
ProjectReadResult Read(const QByteArray& bytes, const ProjectCatalogue& catalogue = {}) {
  return ReadProjectBytes(bytes, catalogue, test::TestSettings());
}

// A hand-built file is read from disk, checked field by field, and then written back.
TEST(ProjectFile, MinimalRectangleIsWrittenBackIdenticalAndTheFileStaysUntouched) {
  const QByteArray file = Utf16File(test::MinimalRectangleLines());
  QTemporaryDir dir;
  const QString path = dir.filePath("rectangle.qdr");
  {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
  }
  // Reading by path is the variant that touches the disk, which is why the file is read again from
  // disk after the round trip.
  const ProjectReadResult result = ReadProjectPath(path, {}, test::TestSettings());
  ASSERT_TRUE(result.Ok()) << result.Failure.toStdString();
  const CeilingDocument& doc = *result.Document;
  EXPECT_TRUE(doc.IsBuilt);
  ASSERT_EQ(doc.Points->GetCount(), 4);
  EXPECT_EQ(doc.Points->GetItem(2)->X, 400);
  EXPECT_EQ(doc.Points->GetItem(2)->Y, 300);
  EXPECT_EQ(doc.Points->GetItem(3)->Name, "D");
  EXPECT_EQ(doc.Lines->GetCount(), 5);
  // The corners read back include (400, 300) for a rectangle starting at (0, 0), so the base area
  // checked here is 400 × 300 = 120000.
  EXPECT_DOUBLE_EQ(doc.BaseArea, 120000);
  EXPECT_EQ(doc.DocVersionMajor, "1");
  EXPECT_EQ(doc.DocVersionBuild, "25");
  EXPECT_FALSE(doc.Modified);

  // The writer must give exactly the bytes that were read. The written file has an odd byte count
  // and ends with the bytes 0A 00 0A, so both the odd size and that final lone byte have to
  // survive the round trip.
  const QByteArray written = WriteProjectFile(doc);
  EXPECT_EQ(written, file);
  EXPECT_EQ(written.size() % 2, 1);
  EXPECT_TRUE(written.endsWith(QByteArray("\x0A\x00\x0A", 3)));

  // Reading the file again proves that reading the project neither rewrote it nor changed its
  // length.
  QFile in(path);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  EXPECT_EQ(in.readAll(), file);  // not padded on disk
}

// Every one of the 16 combinations of the generated document's four switches is written, read back
// against the sample catalogue, and written again.
TEST(ProjectFile, WriteReadWriteIsByteIdenticalForDocumentsAsTheProgramKeepsThem) {
  test::SampleCatalogue catalogue;
  for (bool built : {true, false})
    for (bool odd : {false, true})
      for (bool inCatalogue : {true, false})
        for (bool typed : {false, true}) {
          // The trace names the combination, so a failure inside the nested loops says which
          // document broke.
          SCOPED_TRACE(testing::Message()
                       << "built " << built << " odd " << odd << " catalogue " << inCatalogue << " typed " << typed);
          const auto doc = test::GeneratedDocument({built, odd, inCatalogue, typed});
          const QByteArray first = WriteProjectFile(*doc);
          const ProjectReadResult result = Read(first, catalogue.View);
          ASSERT_TRUE(result.Ok()) << result.Failure.toStdString();
          // An empty first difference means the second write equals the first byte for byte.
          EXPECT_EQ(test::FirstDifference(WriteProjectFile(*result.Document), first), "");

          const CeilingDocument& back = *result.Document;
          // These counts are what the generated document holds: 18 extra shapes and two lamp
          // groups of 3 and 2 lamps.
          EXPECT_EQ(back.DopForms->GetCount(), 18);
          ASSERT_EQ(back.LampGroups->GetCount(), 2);
          EXPECT_EQ(back.LampGroups->GetItem(0)->GetCount(), 3);
          EXPECT_EQ(back.LampGroups->GetItem(1)->GetCount(), 2);
          // The second group's numbers continue after the first group's 3 lamps. Its lamp at
          // position 1 therefore carries number 5, which is offset 3 plus position 2.
          EXPECT_EQ(back.LampGroups->GetItem(1)->NumberOffset, 3);
          EXPECT_EQ(back.LampGroups->GetItem(1)->GetItem(1)->Number, 5);
          EXPECT_EQ(back.Executor.LogoBmp, doc->Executor.LogoBmp);
          EXPECT_EQ(back.Dealer.LogoBmp, doc->Dealer.LogoBmp);
          EXPECT_EQ(back.IsBuilt, built);
          EXPECT_EQ(back.Order.ClientFIO, "Иванов Иван");
          EXPECT_EQ(back.Order.Comment, doc->Order.Comment);
          EXPECT_EQ(back.CurrentColor->Color, doc->CurrentColor->Color);
          EXPECT_EQ(back.CurrentColor->Art, doc->CurrentColor->Art);
          // The project's coefficients live in the document's copy only.
          EXPECT_DOUBLE_EQ(back.CurrentMaterial->KoefX, doc->CurrentMaterial->KoefX);
          // The catalogue's material still has 0.07 after the read, so reading never wrote the
          // project's coefficient into the shared catalogue.
          EXPECT_DOUBLE_EQ(catalogue.Materials.GetItem(0)->KoefX, 0.07);
          // A material that the catalogue lacks comes back as exactly one catalogue addition; a
          // material it has adds none.
          EXPECT_EQ(result.CatalogueAdditions.size(), inCatalogue ? 0u : 1u);
          EXPECT_EQ(back.FigureAnchors->GetCount(), 1);  // the cut-out placed by hand
          ASSERT_EQ(back.MultiFactura->GetCount(), 2);
          EXPECT_EQ(back.MultiFactura->GetMaterial(1)->Width, 270.25);
          EXPECT_EQ(back.MultiFactura->GetItem(0)->Color->Name, "Белый");
        }
}

// Each logo is followed by a line break, and the bytes between them depend on the logo's size.
TEST(ProjectFile, LogoSizesKeepTheBlocksAligned) {
  for (bool odd : {false, true}) {
    const auto doc = test::GeneratedDocument({true, odd, true, false});
    const QByteArray file = WriteProjectFile(*doc);
    const QByteArray logo = doc->Executor.LogoBmp;
    const qsizetype at = file.indexOf(logo);
    ASSERT_GT(at, 0);
    // When the logo's size is odd, one extra 0A byte comes before the UTF-16 line break 0A 00.
    // This puts the text that follows back on an even offset.
    const QByteArray after = file.mid(at + logo.size(), odd ? 3 : 2);
    EXPECT_EQ(after, odd ? QByteArray("\x0A\x0A\x00", 3) : QByteArray("\x0A\x00", 2)) << "odd " << odd;
  }
}

// Even a document with nothing in it writes these fixed runs of lines, and the file ends with
// "draw=false".
TEST(ProjectFile, FixedLinesOfTheBlocks) {
  CeilingDocument fresh;
  const QStringList lines = FileLines(WriteProjectFile(fresh));
  EXPECT_TRUE(HasRun(lines, {"0", "30", "0", "0", "NoInvert"}));
  EXPECT_TRUE(HasRun(lines, {"<DopForms>", "0", "VerLamp", "0", "</DopForms>"}));
  EXPECT_TRUE(HasRun(
      lines, {"false", "0", "0", "</AutoMultiFact>", "<UserMultiFact>", "</UserMultiFact>", "MF0", "draw=false"}));
  EXPECT_EQ(lines.last(), "draw=false");

  // PlacementType 6 is written as the line "5" and read back as 6, so the stored value is one less
  // than the document's.
  fresh.KoefRasX = 0.08;
  fresh.KoefRasY = 0.07;
  fresh.PlacementType = 6;
  const QByteArray file = WriteProjectFile(fresh);
  EXPECT_TRUE(HasRun(FileLines(file), {"0.08", "0.07", "5"}));
  // With KoefType 1 the coefficients are shown as percents: 0.08 gives the text "8". The number
  // kept in the document stays 0.08.
  ProjectFileSettings percent;
  percent.KoefType = 1;
  const ProjectReadResult result = ReadProjectBytes(file, {}, percent);
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.Document->KoefRasXText, "8");
  EXPECT_EQ(result.Document->KoefRasYText, "7");
  EXPECT_DOUBLE_EQ(result.Document->KoefRasX, 0.08);
  EXPECT_EQ(result.Document->PlacementType, 6);
}

// The seam line after the user sheets block depends on three switches. When several-texture mode
// is off, or on with neither button, the line is MF0. Both buttons give MF1, and the user button
// alone gives MF2.
TEST(ProjectFile, SeamModeFollowsTheButtons) {
  struct Case {
    bool multi, autoSeams, userSeams;
    const char* line;
  } cases[] = {
      {false, true, true, "MF0"}, {true, false, false, "MF0"}, {true, true, true, "MF1"}, {true, false, true, "MF2"}};
  for (const Case& c : cases) {
    CeilingDocument doc;
    doc.MultiFacturaMode = c.multi;
    doc.AutoSeams = c.autoSeams;
    doc.UserSeams = c.userSeams;
    const QByteArray file = WriteProjectFile(doc);
    EXPECT_TRUE(HasRun(FileLines(file), {"</UserMultiFact>", c.line})) << c.line;
    const ProjectReadResult back = Read(file);
    ASSERT_TRUE(back.Ok());
    // Each of the four modes must also read back to a document that writes the same bytes.
    EXPECT_EQ(WriteProjectFile(*back.Document), file) << c.line;
  }
}

// Each case names the warning that the first entry of the reader's list must carry, with its
// message number and argument.
TEST(ProjectFile, TexturesAndColoursMissingFromTheCatalogueAreWarnedAbout) {
  struct Case {
    double catalogueWidth;
    CColorFactura color;
    int message;
    QString argument;
  } cases[] = {
      // MSD only at another width.
      {270, {"11", "White", 0xFFFFFF, false}, 91, "White, MSD(320, X=0.07, Y=0.07)"},
      // The colour is no longer among the texture's.
      {320, {"55", "Gone", 0x123456, false}, 110, "Gone"},
  };
  for (const Case& c : cases) {
    test::SampleCatalogue catalogue;
    // Only the catalogue's width changes between the cases. The document's texture always states a
    // width of 320.
    catalogue.Materials.GetItem(0)->Width = c.catalogueWidth;
    CeilingDocument doc;
    doc.CurrentMaterial = std::make_unique<CMaterial>(CMaterial{"7", "MSD", 320, 0.07, 0.07, 0});
    doc.CurrentColor = std::make_unique<CColorFactura>(c.color);
    const ProjectReadResult result = Read(WriteProjectFile(doc), catalogue.View);
    ASSERT_TRUE(result.Ok());
    ASSERT_GE(result.Warnings.size(), 1u);
    EXPECT_EQ(result.Warnings[0].Message, c.message);
    EXPECT_EQ(result.Warnings[0].Argument, c.argument);
  }
}

// A card value made of a single space counts as blank, so the holders read from the ribbon keep
// their own values.
TEST(ProjectFile, BlankCardValuesLeaveTheOrderHolders) {
  CeilingDocument doc;
  doc.Order.Ribbon.NumZakaz = "77";
  doc.Order.ReadClientLine("Петров");  // a line that names neither the firm nor the client
  doc.Order.Ribbon.Adress = "Садовая, 1";
  doc.Order.Ribbon.TelClient = "555";
  doc.Order.NumZakaz = " ";
  doc.Order.Company = " ";
  const ProjectReadResult result = Read(WriteProjectFile(doc));
  ASSERT_TRUE(result.Ok());
  const OrderHeader::Holders& holders = result.Document->Order.Ribbon;
  EXPECT_EQ(holders.NumZakaz, "77");
  EXPECT_EQ(result.Document->Order.ClientLineText(), "Петров");
  EXPECT_EQ(holders.Adress, "Садовая, 1");
  EXPECT_EQ(holders.TelClient, "555");

  // Filled card values do reach the holders.
  doc.Order.ClientStreet = "Ленина";
  doc.Order.ClientMobile = "+7";
  doc.Order.Company = "Фирма";
  const ProjectReadResult filled = Read(WriteProjectFile(doc));
  ASSERT_TRUE(filled.Ok());
  EXPECT_EQ(filled.Document->Order.Ribbon.Adress, "Ленина, , ");
  EXPECT_EQ(filled.Document->Order.Ribbon.TelClient, ", +7");
  EXPECT_EQ(filled.Document->Order.ClientLineText(), "Фирма");
}

// The executor has a picture but does not store it, and the dealer would store a logo but has
// none. Both are written as "No".
TEST(ProjectFile, StoreLogoSwitchStaysWithTheDocument) {
  CeilingDocument doc;
  doc.Executor.HasLogo = true;
  doc.Executor.StoreLogo = false;
  doc.Executor.LogoBmp = test::SampleBmp(2, 2, false);
  doc.Dealer.HasLogo = true;
  doc.Dealer.StoreLogo = true;  // but no picture
  const QStringList lines = FileLines(WriteProjectFile(doc));
  EXPECT_TRUE(HasRun(lines, {"Ver2", "NotEmptyLogo", "No", "", "", "", "", "Ver2", "NotEmptyLogo", "No"}));
  // These settings would save both logos, yet the switches read back come from the stored words
  // and not from the settings.
  ProjectFileSettings settings;
  settings.SaveLogoProiz = true;
  settings.SaveLogoDialer = true;
  const ProjectReadResult back = ReadProjectBytes(WriteProjectFile(doc), {}, settings);
  ASSERT_TRUE(back.Ok());
  EXPECT_TRUE(back.Document->Executor.HasLogo);
  EXPECT_FALSE(back.Document->Executor.StoreLogo);
  EXPECT_FALSE(back.Document->Dealer.HasLogo);  // the dealer's box follows the stored word
  EXPECT_FALSE(back.Document->Dealer.StoreLogo);
}

// Each overlong field is cut to its fixed length on writing: 600 characters become 510, a
// 60-character shape name becomes 48, and a 30-character lamp side becomes 18. A line break in a
// name becomes a space.
TEST(ProjectFile, LongTextsAreClampedAndShiftNothing) {
  CeilingDocument doc;
  doc.Executor.FullName = QString(600, QChar(u'Ж'));
  doc.Executor.PrintName = "две\nстроки";
  doc.EllipseR1Text = "7";
  auto lamps = std::make_unique<CLampArray>();
  auto lamp = std::make_unique<CLamp>();
  lamp->Number = 1;
  // These coordinates are repeating fractions, which checks that numbers are written with enough
  // digits to come back within 1e-15 of themselves.
  lamp->X = -0.0333333333333333;
  lamp->Y = 1e-123 / 3;
  lamp->Side1 = std::string(30, 'A');
  lamp->Side2 = "BC";
  lamps->Add(std::move(lamp));
  lamps->FigureIndex = 0;
  doc.LampGroups->Add(std::move(lamps));
  auto shape = std::make_unique<CFigure>();
  shape->Name = std::string(60, 'Z');
  shape->Type = 16;
  shape->CountPoint = 1;
  doc.DopForms->Add(std::move(shape));

  const QByteArray file = WriteProjectFile(doc);
  const ProjectReadResult back = Read(file);
  ASSERT_TRUE(back.Ok()) << back.Failure.toStdString();
  const CeilingDocument& read = *back.Document;
  EXPECT_EQ(read.Executor.FullName, QString(510, QChar(u'Ж')));
  EXPECT_EQ(read.Executor.PrintName, "две строки");
  EXPECT_EQ(read.EllipseR1Text, "7");
  EXPECT_EQ(read.DopForms->GetItem(0)->Name, std::string(48, 'Z'));
  const CLamp* readLamp = read.LampGroups->GetItem(0)->GetItem(0);
  EXPECT_NEAR(readLamp->X, -0.0333333333333333, 1e-15);
  EXPECT_NEAR(readLamp->Y, 1e-123 / 3, 1e-135);
  EXPECT_EQ(readLamp->Side1, std::string(18, 'A'));
  EXPECT_EQ(readLamp->Side2, "BC");
  // After clamping, writing the read document again must give the same file, so the cut fields
  // shift no later line.
  EXPECT_EQ(WriteProjectFile(read), file) << test::FirstDifference(WriteProjectFile(read), file);
}

// In a file the program did not write, a 700-character name keeps its first 510 characters. The
// rest of the file still reads, and the contour is built.
TEST(ProjectFile, OverlongLinesOfAForeignFileKeepTheirStartAndShiftNothing) {
  QStringList lines = test::MinimalRectangleLines();
  lines[4] = QString(700, QChar('x'));  // the executor's name
  const ProjectReadResult result = Read(Utf16File(lines));
  ASSERT_TRUE(result.Ok()) << result.Failure.toStdString();
  EXPECT_EQ(result.Document->Executor.FullName, QString(510, QChar('x')));
  EXPECT_TRUE(result.Document->IsBuilt);
}

// Version lines are not replaced by the program's own version. Build "17" is kept and written back
// unchanged.
TEST(ProjectFile, VersionLinesAreKeptAsRead) {
  QStringList lines = test::MinimalRectangleLines();
  lines[1] = "1";
  lines[2] = "17";
  const QByteArray file = Utf16File(lines);
  const ProjectReadResult result = Read(file);
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.Document->DocVersionBuild, "17");
  EXPECT_EQ(WriteProjectFile(*result.Document), file);
}

// The file is UTF-16 up to "draw=true", with the "Unicode" line removed. The corner block after it
// is 8-bit text, and reading it must still give the corner (400, 300).
TEST(ProjectFile, WithoutTheUnicodeLineTheCornersAreReadAsEightBitLines) {
  QStringList lines = test::MinimalRectangleLines();
  lines.removeAt(3);  // "Unicode"
  const qsizetype draw = lines.indexOf("draw=true");
  QByteArray file = Utf16File(lines.mid(0, draw + 1), false);
  file += test::AnsiFile({"<XY>", "0", "0", "0", "300", "400", "300", "400", "0", "</XY>"});
  const ProjectReadResult result = Read(file);
  ASSERT_TRUE(result.Ok()) << result.Failure.toStdString();
  EXPECT_TRUE(result.Document->IsBuilt);
  EXPECT_EQ(result.Document->Points->GetItem(2)->X, 400);
}

// A block of fewer corners than the contour, closed by "</XY>", gives way to the
// measurements; one that the end of the file cuts short is damage.
TEST(ProjectFile, ShortCornerBlockConstructsFromTheMeasurements) {
  QStringList lines = test::MinimalRectangleLines();
  const qsizetype xy = lines.indexOf("<XY>");
  // Taking the lines up to five past "<XY>" keeps the tag and four values, which are the x and y
  // of two corners.
  lines = lines.mid(0, xy + 5);  // two corners only
  const ProjectReadResult cut = Read(Utf16File(lines));
  EXPECT_FALSE(cut.Ok());
  const ProjectReadResult result = Read(Utf16File(lines << "</XY>"));
  ASSERT_TRUE(result.Ok()) << result.Failure.toStdString();
  EXPECT_TRUE(result.Document->IsBuilt);
  EXPECT_NEAR(result.Document->BaseArea, 120000, 1e-6);
}

// Anything after the corner block, whether unknown lines or stray bytes, is skipped. Writing back
// gives the plain minimal file.
TEST(ProjectFile, BytesAfterTheCornerBlockAreIgnored) {
  QByteArray file = Utf16File(test::MinimalRectangleLines(), false);
  file += Utf16File({"<Unknown>", "whatever"}, false) + QByteArray("\x01\x02\x03", 3);
  const ProjectReadResult result = Read(file);
  ASSERT_TRUE(result.Ok()) << result.Failure.toStdString();
  EXPECT_EQ(WriteProjectFile(*result.Document), Utf16File(test::MinimalRectangleLines()));
}

TEST(ProjectFile, DamagedFilesFailAsOneResult) {
  const QStringList base = test::MinimalRectangleLines();
  // The corner count sits 12 lines before "<DopForms>". The line count follows one line later, and
  // the shape count 13 lines later.
  const qsizetype corners = base.indexOf("<DopForms>") - 12;  // the corner count line
  ASSERT_EQ(base[corners], "4");
  struct Case {
    const char* what;
    qsizetype at;
    QStringList replacement;
  } cases[] = {
      {"corner count is no number", corners, {"vier"}},
      {"negative corner count", corners, {"-1"}},
      {"too many corners", corners, {"3201"}},
      {"negative line count", corners + 1, {"-5"}},
      {"line count beyond the file", corners + 1, {"99999"}},
      {"shape count beyond the file", corners + 13, {"5000"}},
      {"art picture beyond the file",
       corners,
       {"VerArt",         "0", "0", "1", "f", "0", "0", "0", "0", "0", "0", "0", "0", "0",       "0", "NotInvert",
        "NotTransparent", "0", "0", "0", "0", "",  "",  "0", "0", "0", "0", "0", "0", "99999999"}},
      {"several-texture count beyond the file", base.indexOf("</AutoMultiFact>") - 1, {"99999"}},
      {"several-texture colour is no number",
       base.indexOf("</AutoMultiFact>") - 1,
       {"1", "7", "Satin", "320", "0", "0.07", "0.07", "3", "White", "weiss", "true"}},
      {"user sheets", base.indexOf("</UserMultiFact>"), {"1", "</UserMultiFact>"}},
      {"note count is no number", base.indexOf("NoInvert") - 5, {"много"}},
      {"logo beyond the file", 10, {"Yes", "123456"}},
      {"logo that is no bitmap", 10, {"Yes", "4", "abcd"}},
  };
  // Each case removes one line and inserts its replacement lines in its place. Every case must
  // fail as a whole and give a non-empty failure text.
  for (const Case& c : cases) {
    QStringList lines = base;
    lines.removeAt(c.at);
    for (qsizetype i = 0; i < c.replacement.size(); ++i) lines.insert(c.at + i, c.replacement[i]);
    const ProjectReadResult result = Read(Utf16File(lines));
    EXPECT_FALSE(result.Ok()) << c.what;
    EXPECT_FALSE(result.Failure.isEmpty()) << c.what;
  }
}

// Saving to a folder that does not exist fails with WriteFailed and leaves the document's modified
// flag and file name as they were.
TEST(ProjectFile, SaveIsAtomicAndChangesNothingOnFailure) {
  QTemporaryDir dir;
  CeilingDocument doc;
  doc.MarkModified();
  SaveFailure failure = SaveFailure::None;
  const QString bad = dir.filePath("missing/folder/x.qdr");
  EXPECT_FALSE(SaveProjectFile(doc, bad, &failure));
  EXPECT_EQ(failure, SaveFailure::WriteFailed);
  EXPECT_TRUE(doc.Modified);
  EXPECT_TRUE(doc.FileName.isEmpty());
  EXPECT_FALSE(doc.HasFileName);

  // A successful save clears the modified flag and takes on the new name. The file on disk equals
  // a fresh write of the document.
  const QString good = dir.filePath("x.qdr");
  ASSERT_TRUE(SaveProjectFile(doc, good, &failure));
  EXPECT_FALSE(doc.Modified);
  EXPECT_EQ(doc.FileName, good);
  EXPECT_TRUE(doc.HasFileName);
  QFile file(good);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), WriteProjectFile(doc));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary left
}

}  // namespace
}  // namespace quodrel
