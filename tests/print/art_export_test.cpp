// The raster exports of the art layout: picture sizes, captions, file names, the
// whole picture and the sheet pictures as files, and the design left untouched.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "model/ceiling_document.h"
#include "platform/scripted_prompter.h"
#include "print/art_export.h"
#include "print/art_export_render.h"
#include "print_fixture.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "test_support.h"

namespace quodrel {
namespace {

// The image is filled with a strong red so the tests can find it in the exported picture; its
// pixel size sets its own resolution, such as 2000 pixels over 200 cm giving 10 pixels per cm.
CImageEdit* AddImage(CImageArray& images, int pw, int ph, double w, double h, double x, double y) {
  auto* image = new CImageEdit;
  image->Image = QImage(pw, ph, QImage::Format_RGB888);
  image->Image.fill(QColor(200, 30, 30));
  image->FileName = QStringLiteral("foto");
  image->Width = w;
  image->Height = h;
  image->MoveTo(x, y, false, true);
  image->SetAngle(0, true);
  images.Add(image);
  return image;
}

// A w x h room, measured, with one image and the film in bands of the given count.
std::unique_ptr<CeilingDocument> ArtRoom(double w, double h, int bands, bool seamsAlongY = false) {
  // The room gets a cut-out at its middle, the same outline as result contour and as points,
  // copies of its lines, and one image half its size near its top-left corner.
  auto doc = std::make_unique<CeilingDocument>();
  test::PrintRoom room(w, h, true, w / 2, h / 2);
  doc->ResultContour = std::make_unique<CPointArray>(&room.Contour);
  doc->Points = std::make_unique<CPointArray>(&room.Contour);
  doc->Lines = std::make_unique<CLineArray>();
  for (const CLine* line : room.Lines) doc->Lines->AddLineCopy(*line);
  AddImage(*doc->Images, 200, 100, w / 2, h / 2, 10, h - 10);
  // The sheets lie in the frame of a layout with seams along X: a turned room
  // covers [0, h] x [-w, 0].
  const double across = seamsAlongY ? h : w;
  const double from = seamsAlongY ? -w : 0;
  // Worked case: for 300 × 400 with seams along Y and two bands, across is 400, from is -300 and
  // depth is 150, so the bands cover -300 to -150 and -150 to 0.
  const double depth = (seamsAlongY ? w : h) / bands;
  doc->Cutting.PolotnoSheets = std::make_unique<CFloatPointArrayArray>();
  for (int i = 0; i < bands; ++i) {
    auto* band = new CFloatPointArray;
    band->AddPoint(0, from + depth * i, std::string(), false);
    band->AddPoint(across, from + depth * i, std::string(), false);
    band->AddPoint(across, from + depth * (i + 1), std::string(), false);
    band->AddPoint(0, from + depth * (i + 1), std::string(), false);
    doc->Cutting.PolotnoSheets->Add(band);
  }
  return doc;
}

// The exact bits of everything an export reads of the design.
QByteArray Fingerprint(const CeilingDocument& doc) {
  // Doubles are appended as raw bytes, so even a change in the last bit of any coordinate, angle
  // or pixel alters the result.
  QByteArray bits;
  const auto add = [&](double v) { bits.append(reinterpret_cast<const char*>(&v), sizeof v); };
  const auto point = [&](const CFloatPoint& p) { add(p.X), add(p.Y); };
  for (const CPoint* p : *doc.ResultContour) add(p->X), add(p->Y);
  for (const CPointArray* hole : *doc.ResultContour->InnerContours)
    for (const CPoint* p : *hole) add(p->X), add(p->Y);
  for (const CFloatPointArray* sheet : *doc.Cutting.PolotnoSheets)
    for (const CFloatPoint* p : *sheet) point(*p);
  point(doc.Cutting.RaskroyUpVector);
  for (const CImageEdit* image : *doc.Images) {
    for (double v : {image->PosX, image->PosY, image->Width, image->Height, image->Angle, image->BaseAngle,
                     image->Offset1, image->Offset2})
      add(v);
    for (const CFloatPoint& p : image->Points) point(p);
    for (const CFloatPoint& p : {image->Center, image->BaseCenter, image->AnchorPoint1, image->AnchorPoint2}) point(p);
    // The pixel data is part of the fingerprint as well, so an export that changes the image in
    // place is caught.
    bits.append(reinterpret_cast<const char*>(image->Image.constBits()), image->Image.sizeInBytes());
  }
  return bits;
}

// bmp switches the export format from JPEG to BMP.
ProgramSettings Settings(bool bmp = false) {
  ProgramSettings program;
  program.OregResolution = false;
  program.FormatBMP = bmp;
  return program;
}

QSize PictureSize(const QString& file) { return QImageReader(file).size(); }

// Without own resolution the long side gets 1575 pixels and the other is scaled and cut down:
// 350/700 × 1575 = 787.5 gives 787; at own resolution 10 pixels per cm turn 400 × 300 cm into 4000
// × 3000.
TEST(ArtExportSize, FixedSideOwnResolutionAndTheLargestPicture) {
  CImageArray none;
  CImageArray one;
  AddImage(one, 2000, 1000, 200, 100, 0, 100);
  struct Case {
    double w, h;
    const CImageArray* images;
    bool own, perSheet;
    QSize expected;
  } cases[] = {
      {700, 350, &none, false, false, {1575, 787}},
      {350, 700, &none, false, false, {787, 1575}},
      {400, 300, &one, true, false, {4000, 3000}},
      {400, 300, &none, true, false, {1575, 1181}},  // no image: the fixed side
      {400, 300, &one, false, false, {1575, 1181}},
      {400, 200, &one, true, true, {4000, 2000}},
  };
  for (const Case& c : cases) {
    const ArtPictureSize size = ArtPictureSizeOf(c.w, c.h, *c.images, c.own, c.perSheet);
    EXPECT_EQ(size.Size, c.expected) << c.w << "x" << c.h;
    EXPECT_FALSE(size.Reduced);
  }

  // A small picture on a big ceiling at its own resolution is scaled down.
  CImageArray tiny;
  // 2000 pixels over 1 cm would make the ceiling 800000 × 600000 pixels, so the size is reduced to
  // just under the pixel limit, keeping the 4:3 shape and marking the result as reduced.
  AddImage(tiny, 2000, 2000, 1, 1, 0, 1);
  const ArtPictureSize big = ArtPictureSizeOf(400, 300, tiny, true, false);
  EXPECT_TRUE(big.Reduced);
  EXPECT_LE(static_cast<long long>(big.Size.width()) * big.Size.height(), kArtPictureMaxPixels);
  EXPECT_GT(static_cast<long long>(big.Size.width()) * big.Size.height(), kArtPictureMaxPixels * 99 / 100);
  EXPECT_NEAR(static_cast<double>(big.Size.width()) / big.Size.height(), 4.0 / 3.0, 1e-3);
}

TEST(ArtExportCaption, SizesAnglesAndFlip) {
  CImageArray images;
  CImageEdit* turned = AddImage(images, 20, 10, 100, 50, 0, 50);
  turned->Angle = 12.346;
  turned->Mirrored = true;
  AddImage(images, 20, 10, 100, 50, 0, 50);
  // Sizes have at most one decimal and no trailing zero, the angle has two decimals, and Flip
  // marks a mirrored image; an image neither turned nor mirrored gets only its name and size.
  EXPECT_EQ(ArtCaptionLines(350.25, 420, images),
            (QStringList{"W=350.2cm H=420cm\n", "foto (W=100;H=50),Angle=12.35,Flip\n", "foto (W=100;H=50)\n"}));
  EXPECT_EQ(ArtSheetCaption(400.04, 150.05), "W=400cm H=150cm");
  EXPECT_EQ(ArtSheetCaptionPoints(1575), 20);
  EXPECT_EQ(ArtSheetCaptionPoints(600), 10);  // never below the whole picture's size
}

TEST(ArtExportNames, SuffixFollowsTheFormatAndOnlyATrailingExtensionGoes) {
  struct Case {
    const char *chosen, *base;
  } cases[] = {
      {"a.jpg", "a"},          {"a.JPG", "a"},    {"room.", "room"}, {"x.bmp", "x"}, {"b.jpg.d/c", "b.jpg.d/c"},
      {"photo.jpeg", "photo"}, {"plain", "plain"}};
  // Only an extension after the last path separator goes: in "b.jpg.d/c" the dot is in a folder
  // name and nothing is removed.
  for (const Case& c : cases) EXPECT_EQ(ArtExportBaseName(c.chosen), c.base) << c.chosen;
  // The sheet index counts from zero but is written from one, with the sheet count after it and
  // the suffix chosen by the BMP flag.
  EXPECT_EQ(ArtSheetFileName("a", 0, 2, false), "a_1_2.jpg");
  EXPECT_EQ(ArtSheetFileName("a", 1, 2, true), "a_2_2.bmp");
  EXPECT_EQ(ArtExportProposedName("/p/room.qdr", false), "/p/room.jpg");
  // Without a document path the proposed name falls back to "Image".
  EXPECT_EQ(ArtExportProposedName("", true), "Image.bmp");
}

TEST(ArtExport, WholeDrawingAtFilmSizeLeavesTheDesignAsItWas) {
  QTemporaryDir dir;
  auto doc = ArtRoom(428, 300, 2);
  doc->Cutting.ShrinkKoefX = 0.07;
  doc->Cutting.ShrinkKoefY = 0.07;
  const QByteArray before = Fingerprint(*doc);
  ProgramSettings program = Settings();
  program.DrawInfoART = true;

  // The drawing exported is the film: 428 cm become 400.
  const ArtExportDrawing film = ArtExportDrawingOf(*doc, program, false, false);
  CFloatPoint min, max;
  ASSERT_TRUE(film.Box(min, max));
  // With a shrink of 0.07 each length is divided by 1.07: 428 becomes 400 and 300 becomes 280.37,
  // captioned as 280.4.
  EXPECT_EQ(ArtCaptionLines(max.X - min.X, max.Y - min.Y, *film.Images).first(), "W=400cm H=280.4cm\n");

  ScriptedPrompter prompter;
  prompter.QueueFile(dir.filePath("a.jpg"));
  const ArtExportOutcome outcome = SaveArtRaster(*doc, program, prompter, false);
  ASSERT_EQ(outcome.Written, QStringList{dir.filePath("a.jpg")});
  EXPECT_TRUE(outcome.Failed.isEmpty());
  const QImage picture(dir.filePath("a.jpg"));
  EXPECT_NEAR(picture.width(), 1575, 2);
  EXPECT_NEAR(picture.height(), 1103, 2);  // 280.37 / (400 / 1575)
  test::SaveShot(picture, "art_export_whole");
  // The caption's box; the image, mirrored with the outline as the film is cut
  // from its face side, and the white beside it.
  const QColor box = picture.pixelColor(2, 1);
  // The caption box is bluish, the red image shows on the right three quarters because the drawing
  // is mirrored, and the left quarter stays nearly white.
  EXPECT_GT(box.blue(), box.red() + 30);
  const QColor image = picture.pixelColor(picture.width() * 3 / 4, picture.height() / 2);
  EXPECT_GT(image.red(), image.blue() + 80);
  const QColor beside = picture.pixelColor(picture.width() / 4, picture.height() / 2);
  EXPECT_GT(beside.blue(), 230);
  // The export works on copies: after it every bit the fingerprint reads is unchanged.
  EXPECT_EQ(Fingerprint(*doc), before);
}

TEST(ArtExport, SheetsAreCutOneToOneWithGripOrMargin) {
  QTemporaryDir dir;
  auto doc = ArtRoom(400, 300, 2);
  QSize grip, margin;
  for (bool zahvat : {true, false}) {
    ProgramSettings program = Settings();
    program.Zahvat2cm = zahvat;
    program.DrawInfoART = true;
    ScriptedPrompter prompter;
    prompter.QueueFile(dir.filePath("a.jpg"));
    // The second pass finds the files of the first and is asked to replace them; the first pass
    // leaves this answer unused.
    prompter.QueueButton(PromptButton::Yes);  // the second run replaces the files
    const ArtExportOutcome outcome = SaveArtRasterPerSheet(*doc, program, prompter, true);
    ASSERT_EQ(outcome.Written, (QStringList{dir.filePath("a_1_2.jpg"), dir.filePath("a_2_2.jpg")}));
    (zahvat ? grip : margin) = PictureSize(dir.filePath("a_1_2.jpg"));
    EXPECT_NEAR(PictureSize(dir.filePath("a_2_2.jpg")).height(), (zahvat ? grip : margin).height(), 1);
  }
  // 1575 pixels for 400 cm: 2 cm are 7 pixels; the band is half of 1181.
  EXPECT_NEAR(margin.width(), 1575, 1);
  EXPECT_NEAR(margin.height(), 590, 1);
  EXPECT_EQ(grip.width(), margin.width());
  // The grip adds 14 pixels, two 2 cm strips of 7 pixels each, to the 590 of the 150 cm band,
  // while the width stays at 1575.
  EXPECT_EQ(grip.height(), margin.height() + 14);
  test::SaveShot(QImage(dir.filePath("a_1_2.jpg")), "art_export_sheet");

  // BMP: the suffix follows the format whatever the name says.
  ScriptedPrompter prompter;
  prompter.QueueFile(dir.filePath("b.jpg"));
  // The chosen name ends in .jpg, yet BMP settings give .bmp files holding real BMP data.
  const ArtExportOutcome bmp = SaveArtRasterPerSheet(*doc, Settings(true), prompter, true);
  EXPECT_EQ(bmp.Written, (QStringList{dir.filePath("b_1_2.bmp"), dir.filePath("b_2_2.bmp")}));
  EXPECT_EQ(QImageReader(dir.filePath("b_1_2.bmp")).format(), "bmp");
}

TEST(ArtExport, SeamsAlongYGiveHorizontalBandsOfTheTurnedCeiling) {
  QTemporaryDir dir;
  auto doc = ArtRoom(300, 400, 2, true);
  const QByteArray before = Fingerprint(*doc);
  ProgramSettings program = Settings();
  // TypeLineVector 1 lays the seams along Y, so the bands are cut across the turned ceiling.
  program.TypeLineVector = 1;
  ScriptedPrompter prompter;
  prompter.QueueFile(dir.filePath("t.jpg"));
  const ArtExportOutcome outcome = SaveArtRasterPerSheet(*doc, program, prompter, true);
  ASSERT_EQ(outcome.Written.size(), 2);
  // Turned, the ceiling is 400 wide: each band spans it and half its 300.
  const QSize band = PictureSize(outcome.Written[0]);
  EXPECT_NEAR(band.width(), 1575, 1);
  EXPECT_NEAR(band.height(), 590, 1);
  // Turning the ceiling for the export leaves the design unchanged.
  EXPECT_EQ(Fingerprint(*doc), before);
}

TEST(ArtExport, NothingWrittenWithoutNameSheetsOrConsentAndFailuresAreReported) {
  QTemporaryDir dir;
  auto doc = ArtRoom(400, 300, 2);

  ScriptedPrompter cancel;
  cancel.QueueFile(std::nullopt);
  // Cancelling the file dialog writes nothing and reports the outcome as cancelled.
  EXPECT_TRUE(SaveArtRaster(*doc, Settings(), cancel, true).Cancelled);

  auto bare = ArtRoom(400, 300, 0);
  ScriptedPrompter noSheets;
  noSheets.QueueFile(dir.filePath("n.jpg"));
  const ArtExportOutcome none = SaveArtRasterPerSheet(*bare, Settings(), noSheets, true);
  EXPECT_TRUE(none.Written.isEmpty());
  // With zero bands the file dialog is still shown, but no file is written.
  EXPECT_EQ(noSheets.Asked().size(), 1u);  // the dialog all the same
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

  const QString kept = dir.filePath("k.jpg");
  QFile file(kept);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("keep");
  file.close();
  ScriptedPrompter refuse;
  refuse.QueueFile(kept);
  refuse.QueueButton(PromptButton::No);
  // Answering No to replacing the existing file cancels the export and keeps its contents.
  EXPECT_TRUE(SaveArtRaster(*doc, Settings(), refuse, true).Cancelled);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "keep");

  ScriptedPrompter failing;
  const QString missing = dir.filePath("no/such/folder/f.jpg");
  failing.QueueFile(missing);
  const TDMLanguage language(test::SourceDataDir() + "/texts");
  const LanguageTables texts = LoadLanguageTexts(LanguageScope(language, kMainWindowScope));
  // A path under missing folders ends up in Failed, and the language texts are used for a second
  // prompt, a message naming that path.
  const ArtExportOutcome failed = SaveArtRaster(*doc, Settings(), failing, true, &texts);
  EXPECT_EQ(failed.Failed, QStringList{missing});
  ASSERT_EQ(failing.Asked().size(), 2u);
  EXPECT_TRUE(failing.Asked().back().message.text.contains(missing));
}

}  // namespace
}  // namespace quodrel
