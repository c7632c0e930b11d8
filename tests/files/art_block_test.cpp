// The art block: texts, image records with their JPEG bytes, ruler records, the
// 8-bit form, damaged and undecodable pictures, and save-open-save identity.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <cmath>

#include "art/art_renderer.h"
#include "art_fixture.h"
#include "files/art_block.h"
#include "platform/progress.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "test_support.h"
#include "project_samples.h"

namespace quodrel {
namespace {

using test::FileLines;

// A JPEG of w x h pixels, padded after its end marker to size bytes when asked
// (the decoder stops at the marker).
QByteArray Jpeg(int w, int h, qsizetype size = 0) {
  QImage picture(w, h, QImage::Format_RGB888);
  picture.fill(QColor(200, 40, 10));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "jpeg").write(picture);
  // Zero bytes are appended only when the requested size exceeds the encoded length, so a size of
  // 0 leaves the JPEG as encoded.
  if (size > bytes.size()) bytes.append(QByteArray(size - bytes.size(), '\0'));
  return bytes;
}

// Places an unturned 200 x 100 image starting at (10, 300), which puts its centre at (110, 250),
// the values that ValueLines records.
CImageEdit* AddImage(CImageArray& images, const QByteArray& jpeg) {
  auto* image = new CImageEdit;
  EXPECT_TRUE(image->SetupFromBytes(jpeg, true));
  image->FileName = QStringLiteral("foto");
  image->Width = 200;
  image->Height = 100;
  image->MoveTo(10, 300, false, true);
  image->SetAngle(0, true);
  images.Add(image);
  return image;
}

// Writes only the art block of a document into memory and returns its bytes.
QByteArray Block(const CeilingDocument& doc) {
  ByteWriter bytes;
  LineSink out(bytes);
  WriteArtBlock(doc, out);
  return bytes.Data();
}

// Keeps everything a block read needs alive together, because the ReadContext holds references to
// all of it, and lets tests inspect the document and warnings afterwards.
struct Reading {
  CeilingDocument Doc;
  ProjectCatalogue Catalogue;
  ProjectFileSettings Settings = test::TestSettings();
  ProjectReadResult Result;

  // Reads the block from bytes; true when it was read to the end.
  bool Read(const QByteArray& bytes, LineForm form) {
    ByteReader reader(bytes);
    LineSource in(reader, form);
    ReadContext ctx{in, Doc, Catalogue, Settings, Result};
    // UTF-16 files go to ReadArtBlock and 8-bit files to ReadArtBlockOld.
    if (form == LineForm::Utf16)
      ReadArtBlock(ctx);
    else
      ReadArtBlockOld(ctx);
    return in.AtEnd();
  }
};

// The 25 value lines of an image as AddImage places it (unturned, no anchors).
QStringList ValueLines(const QString& name, const QString& mirrored, const QString& transparent) {
  return {name, "10", "300", "200", "100", "0", "0", "0", "0", "110", "250", mirrored, transparent,
          "0",  "0",  "0",   "0",   "",    "",  "0", "0", "0", "0",   "0",   "0"};
}

TEST(ArtBlock, PictureBytesArePaddedToKeepTheTextAligned) {
  // One odd and one even byte count: after an odd count one extra byte is needed so that the
  // UTF-16 text that follows starts on a 2-byte boundary.
  for (qsizetype size : {12345, 12344}) {
    CeilingDocument doc;
    AddImage(*doc.Images, Jpeg(40, 30, size));
    const QByteArray block = Block(doc);

    QByteArray expected =
        test::Utf16File(QStringList{"VerArt", "0", "0", "1"} + ValueLines("foto", "NotInvert", "NotTransparent") +
                            QStringList{QString::number(size)},
                        false);
    expected += doc.Images->GetItem(0)->SourceJpeg;
    if (size % 2) expected += '\n';
    // The empty line ends the line on which the picture bytes sit, and the "0" is the ruler count.
    expected += test::Utf16File({"", "0"}, false);
    EXPECT_EQ(block, expected) << size;

    // The text after the picture reads, and the picture comes back as it was.
    Reading reading;
    EXPECT_TRUE(reading.Read(block, LineForm::Utf16)) << size;
    ASSERT_EQ(reading.Doc.Images->GetCount(), 1);
    // The read image hands back the bytes that were written, and decoding them gives the 40 x 30
    // picture.
    EXPECT_EQ(reading.Doc.Images->GetItem(0)->JpegBytes(), doc.Images->GetItem(0)->SourceJpeg);
    EXPECT_EQ(reading.Doc.Images->GetItem(0)->Image.size(), QSize(40, 30));
  }
}

TEST(ArtBlock, FlagsAreWordsAndOnlyTheExactWordsSetThem) {
  CeilingDocument doc;
  CImageEdit* image = AddImage(*doc.Images, Jpeg(40, 30));
  image->Mirrored = true;
  image->Transparent = true;
  const QStringList lines = FileLines(Block(doc));
  // mid(4, 25) skips the four header lines; the flags are written as the words Invert and
  // Transparent.
  EXPECT_EQ(lines.mid(4, 25), ValueLines("foto", "Invert", "Transparent"));

  // Reading accepts only the exact words: the lowercase forms leave both flags off.
  struct Case {
    const char *mirrored, *transparent;
    bool expectMirrored, expectTransparent;
  } cases[] = {{"Invert", "Transparent", true, true},
               {"invert", "transparent", false, false},
               {"NotInvert", "NotTransparent", false, false}};
  const QByteArray jpeg = Jpeg(40, 30);
  for (const Case& c : cases) {
    QByteArray file =
        test::Utf16File(QStringList{"VerArt", "0", "0", "1"} + ValueLines("foto", c.mirrored, c.transparent) +
                            QStringList{QString::number(jpeg.size())},
                        false);
    file += jpeg;
    if (jpeg.size() % 2) file += '\n';
    file += test::Utf16File({"", "0"}, false);
    Reading reading;
    ASSERT_TRUE(reading.Read(file, LineForm::Utf16)) << c.mirrored;
    ASSERT_EQ(reading.Doc.Images->GetCount(), 1);
    EXPECT_EQ(reading.Doc.Images->GetItem(0)->Mirrored, c.expectMirrored) << c.mirrored;
    EXPECT_EQ(reading.Doc.Images->GetItem(0)->Transparent, c.expectTransparent) << c.transparent;
  }
}

TEST(ArtBlock, PreviewsOfReadPicturesFitInsideTheWorkingSize) {
  struct Case {
    int w, h;
    QSize preview;  // empty: none
  } cases[] = {{800, 600, {640, 480}}, {1280, 600, {1024, 480}}, {1000, 400, {}}};
  for (const Case& c : cases) {
    for (LineForm form : {LineForm::Utf16, LineForm::Ansi}) {
      CeilingDocument doc;
      AddImage(*doc.Images, Jpeg(c.w, c.h));
      QByteArray file = Block(doc);
      if (form == LineForm::Ansi) {
        const QByteArray jpeg = doc.Images->GetItem(0)->SourceJpeg;
        // The 8-bit block is built by hand: ANSI header and values, the raw JPEG, a line feed,
        // then the ruler count, with no padding to an even offset.
        file = test::AnsiFile(QStringList{"VerArt", "0", "0", "1"} + ValueLines("foto", "NotInvert", "NotTransparent") +
                              QStringList{QString::number(jpeg.size())}) +
               jpeg + QByteArray("\n") + test::AnsiFile({"0"});
      }
      Reading reading;
      ASSERT_TRUE(reading.Read(file, form)) << c.w;
      ASSERT_EQ(reading.Doc.Images->GetCount(), 1);
      const CImageEdit* image = reading.Doc.Images->GetItem(0);
      EXPECT_EQ(image->Image.size(), QSize(c.w, c.h));
      // The 8-bit reader is expected to make no working copy at all.
      const QSize expected = form == LineForm::Utf16 ? c.preview : QSize();
      EXPECT_EQ(image->WorkImage.isNull() ? QSize() : image->WorkImage.size(), expected) << c.w << "x" << c.h;
      // The image is laid out about its stored centre, as a turn lays it out.
      EXPECT_DOUBLE_EQ(image->Center.X, 110);
      EXPECT_DOUBLE_EQ(image->Center.Y, 250);
      // The corners are rebuilt from the centre: the left edge is 110 - 100 = 10 and the lower
      // edge is 250 - 50 = 200.
      EXPECT_DOUBLE_EQ(image->Points[2].X, 10);
      EXPECT_DOUBLE_EQ(image->Points[4].Y, 200);
    }
  }
}

TEST(ArtBlock, RulersAreSixLinesAndReadingReplacesThem) {
  CeilingDocument doc;
  CRuler* ruler = new CRuler(0, 0, 250, 0);
  ruler->BaseUpVector = CFloatPoint(125, 10);
  doc.Rulers->Add(ruler);
  // Three zero counts for the two text lists and the images, a ruler count of 1, then the ruler's
  // six values: its two end points and the up vector.
  EXPECT_EQ(FileLines(Block(doc)), (QStringList{"VerArt", "0", "0", "0", "1", "0", "0", "250", "0", "125", "10"}));

  Reading reading;
  ASSERT_TRUE(reading.Read(Block(doc), LineForm::Utf16));
  ASSERT_EQ(reading.Doc.Rulers->GetCount(), 1);
  const CRuler* back = reading.Doc.Rulers->GetItem(0);
  EXPECT_EQ(back->X2, 250);
  // CurX2 is filled from the same stored end point as X2.
  EXPECT_EQ(back->CurX2, 250);
  EXPECT_EQ(back->BaseUpVector.X, 125);
  EXPECT_EQ(back->BaseUpVector.Y, 10);

  // A stored list of none empties the list, whatever it held.
  CRullerArray rulers;
  rulers.Add(new CRuler(1, 2, 3, 4));
  const QByteArray none = test::Utf16File({"0"}, false);
  ByteReader reader(none);
  LineSource in(reader, LineForm::Utf16);
  // The record reader is called directly on a stream holding only the count.
  ReadRulerRecords(rulers, in);
  EXPECT_TRUE(rulers.IsEmpty());
}

TEST(ArtBlock, WrittenWhenAnyOfItsPartsIsThereAndTextsAreReplacedOnReading) {
  CeilingDocument empty;
  // A document with no texts, images or rulers writes no bytes at all.
  EXPECT_TRUE(Block(empty).isEmpty());

  CeilingDocument withImage;
  AddImage(*withImage.Images, Jpeg(40, 30));
  EXPECT_EQ(FileLines(Block(withImage)).mid(0, 4), (QStringList{"VerArt", "0", "0", "1"}));

  CeilingDocument withTexts;
  withTexts.CommentClient = QStringList{"Монтаж 12 мая", "второй"};
  withTexts.CommentProizv = QStringList{"срочно"};
  const QByteArray block = Block(withTexts);
  // Each text list is its line count followed by its lines; the two trailing zeros are the image
  // and ruler counts.
  EXPECT_EQ(FileLines(block), (QStringList{"VerArt", "2", "Монтаж 12 мая", "второй", "1", "срочно", "0", "0"}));

  Reading reading;
  reading.Doc.CommentClient = QStringList{"old"};
  reading.Doc.Rulers->Add(new CRuler(1, 2, 3, 4));
  ASSERT_TRUE(reading.Read(block, LineForm::Utf16));
  EXPECT_EQ(reading.Doc.CommentClient, withTexts.CommentClient);
  EXPECT_EQ(reading.Doc.CommentProizv, withTexts.CommentProizv);
  // The earlier ruler is gone because the block stores a ruler count of 0.
  EXPECT_TRUE(reading.Doc.Rulers->IsEmpty());

  // Without the tag nothing is read and nothing changes.
  Reading absent;
  absent.Doc.CommentClient = QStringList{"kept"};
  // A stream whose first line is not the tag; Read's result is ignored and only the unchanged
  // texts are checked.
  const QByteArray other = test::Utf16File({"4"}, false);
  absent.Read(other, LineForm::Utf16);
  EXPECT_EQ(absent.Doc.CommentClient, QStringList{"kept"});
}

TEST(ArtBlock, UndecodablePictureIsLeftOutAndTheRestReads) {
  const QByteArray junk("not a picture at all");
  // The header declares two images, and the first one's bytes are plain text.
  QByteArray file =
      test::Utf16File(QStringList{"VerArt", "0", "0", "2"} + ValueLines("broken", "NotInvert", "NotTransparent") +
                          QStringList{QString::number(junk.size())},
                      false);
  // The junk is 20 bytes, an even count, so no padding byte follows it; the empty line ends the
  // picture's line.
  file += junk + test::Utf16File({""}, false);
  const QByteArray jpeg = Jpeg(40, 30);
  file += test::Utf16File(ValueLines("foto", "NotInvert", "NotTransparent") + QStringList{QString::number(jpeg.size())},
                          false);
  file += jpeg;
  if (jpeg.size() % 2) file += '\n';
  // After the second picture come the line end, a ruler count of 1 and that ruler's six values.
  file += test::Utf16File({"", "1", "0", "0", "5", "0", "0", "1"}, false);

  Reading reading;
  // The warning text comes from the main window's language tables loaded from the sources' texts
  // folder.
  const TDMLanguage language(test::SourceDataDir() + "/texts");
  const LanguageTables texts = LoadLanguageTexts(LanguageScope(language, kMainWindowScope));
  reading.Settings.Texts = &texts;
  ASSERT_TRUE(reading.Read(file, LineForm::Utf16));
  ASSERT_EQ(reading.Doc.Images->GetCount(), 1);
  EXPECT_EQ(reading.Doc.Images->GetItem(0)->FileName, "foto");
  ASSERT_EQ(reading.Result.Warnings.size(), 1u);
  // Exactly one warning, naming the image that was left out, and the ruler after both pictures is
  // still read.
  EXPECT_EQ(reading.Result.Warnings[0].Argument, "broken");
  EXPECT_TRUE(reading.Result.Warnings[0].Text.contains("broken"));
  EXPECT_EQ(reading.Doc.Rulers->GetCount(), 1);
}

TEST(ArtBlock, ByteCountBeyondTheFileIsDamage) {
  // The picture is the last thing in the file: its count may reach the end, not beyond.
  const QByteArray jpeg = Jpeg(40, 30);
  // With no extra byte the count ends exactly at the file's end; with one extra byte it runs
  // beyond it.
  for (qsizetype extra : {0, 1}) {
    QByteArray file =
        test::Utf16File(QStringList{"VerArt", "0", "0", "1"} + ValueLines("foto", "NotInvert", "NotTransparent") +
                            QStringList{QString::number(jpeg.size() + extra)},
                        false);
    file += jpeg;
    Reading reading;
    reading.Doc.Rulers->Add(new CRuler(1, 2, 3, 4));
    if (extra == 0) {
      // Only the ruler count is missing: the picture itself was taken.
      EXPECT_THROW(reading.Read(file, LineForm::Utf16), EDamagedProject);
      EXPECT_EQ(reading.Doc.Images->GetCount(), 1);
    } else {
      EXPECT_THROW(reading.Read(file, LineForm::Utf16), EDamagedProject);
    }
  }
}

TEST(ArtBlock, SaveOpenSaveIsIdenticalForALaidOutImage) {
  // The image is turned, anchored to side AB with offsets worked out against a 400 x 300 room, and
  // turned again with the whole list; writing, reading and writing again must give the same bytes,
  // and FirstDifference is empty when they match.
  std::unique_ptr<CeilingDocument> doc = test::GeneratedDocument({});
  CImageEdit* image = AddImage(*doc->Images, Jpeg(800, 600));
  image->Points[0] = CFloatPoint(0, 1);
  image->SetAngle(12.346, true);
  image->AnchorSide1 = "AB";
  CPointArray room;
  room.AddPoint("A", 0, 0);
  room.AddPoint("B", 0, 300);
  room.AddPoint("C", 400, 300);
  room.AddPoint("D", 400, 0);
  image->CalcAnchorOffsets(room);
  doc->Images->RotateWithDirection(CFloatPoint(1, 1));
  doc->Rulers->Add(new CRuler(0, 0, 250, 0));
  doc->CommentClient = QStringList{"для клиента"};

  const QByteArray first = WriteProjectFile(*doc);
  ProjectReadResult read = ReadProjectBytes(first, {}, test::TestSettings());
  ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
  ASSERT_EQ(read.Document->Images->GetCount(), 1);
  EXPECT_EQ(test::FirstDifference(WriteProjectFile(*read.Document), first), "");
}

// A picture with transparency is laid onto white once, when it is taken in: the
// design stores what was shown, and draws it the same after a reopen.
TEST(ArtBlock, APictureWithTransparencyIsTakenInOnWhiteAndStoredAsShown) {
  // Three columns of 400 x 800 pixels: opaque red; transparent, black beneath in the
  // upper half and red in the lower; blue at half opacity. Large enough for a
  // working copy of its own.
  constexpr int kW = 1200, kH = 800;
  QImage png(kW, kH, QImage::Format_ARGB32);
  png.fill(Qt::transparent);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      if (x < kW / 3)
        png.setPixel(x, y, qRgba(200, 30, 30, 255));
      else if (x >= 2 * kW / 3)
        png.setPixel(x, y, qRgba(0, 0, 255, 128));
      else if (y >= kH / 2)
        png.setPixel(x, y, qRgba(255, 0, 0, 0));
    }
  test::PictureFiles files;
  const QString path = files.Write(QStringLiteral("logo.png"), png, "png");

  // Taken in as the art page does, 240 x 160 cm over the middle of the room.
  std::unique_ptr<CeilingDocument> doc = test::GeneratedDocument({});
  auto image = std::make_unique<CImageEdit>();
  // SetupFromFile is given the size in centimetres, 240 x 160, and in pixels, so one centimetre
  // spans five picture pixels.
  ASSERT_TRUE(image->SetupFromFile(path, 240, 160, kW, kH));
  ASSERT_FALSE(image->WorkImage.isNull());
  image->Points[0] = test::UpVector();
  image->MoveTo(80, 230, false, true);
  doc->Images->Add(std::move(image));

  const std::unique_ptr<CPointArray> room = test::RectangleRoom();
  // Draws the images onto a grey 400 x 300 sheet that covers cm (0, 0) to (400, 300), one
  // centimetre to a sheet pixel.
  const auto drawn = [&room](const CImageArray& images) {
    QImage sheet(400, 300, QImage::Format_RGB32);
    sheet.fill(Qt::gray);
    QPainter painter(&sheet);
    ArtScene scene;
    scene.Contour = room.get();
    scene.Images = &images;
    scene.UpVector = test::UpVector();
    DrawArtImages(painter, CFloatPoint(0, 0), CFloatPoint(400, 300), scene);
    return sheet;
  };
  const ProjectReadResult read = ReadProjectBytes(WriteProjectFile(*doc), {}, test::TestSettings());
  ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
  ASSERT_EQ(read.Document->Images->GetCount(), 1);
  const CImageEdit& before = *doc->Images->GetItem(0);
  const CImageEdit& after = *read.Document->Images->GetItem(0);
  const QImage shown = drawn(*doc->Images);
  const QImage reopened = drawn(*read.Document->Images);
  // When QUODREL_SHOTS names a folder, both drawings are saved there for viewing; the checks do
  // not depend on it.
  if (const QString folder = qEnvironmentVariable("QUODREL_SHOTS"); !folder.isEmpty()) {
    shown.save(folder + QStringLiteral("/transparent_picture_taken_in.png"));
    reopened.save(folder + QStringLiteral("/transparent_picture_reopened.png"));
  }

  // The middle of each column and half, in the picture, its working copy and the
  // room drawn (the picture's pixel (x, y) lies at cm (80 + x / 5, 230 - y / 5)).
  const struct {
    const char* where;
    QPoint pixel;
    QRgb colour;
  } cases[] = {
      {"opaque", {200, 400}, qRgb(200, 30, 30)},
      {"transparent over black", {600, 200}, qRgb(255, 255, 255)},
      {"transparent over red", {600, 600}, qRgb(255, 255, 255)},
      {"half transparent", {1000, 400}, qRgb(127, 127, 255)},
  };
  // A JPEG keeps a colour to a few steps.
  const auto near = [](QRgb a, QRgb b, int steps) {
    return std::abs(qRed(a) - qRed(b)) <= steps && std::abs(qGreen(a) - qGreen(b)) <= steps &&
           std::abs(qBlue(a) - qBlue(b)) <= steps;
  };
  const auto text = [](QRgb c) { return QColor(c).name().toStdString(); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    // The taken-in picture must match within 1 step, while the reopened one and the working copies
    // get 6 steps for JPEG loss.
    const QRgb taken = before.Image.pixel(c.pixel);
    EXPECT_TRUE(near(taken, c.colour, 1)) << text(taken);
    EXPECT_TRUE(near(after.Image.pixel(c.pixel), taken, 6)) << text(after.Image.pixel(c.pixel));
    for (const CImageEdit* image : {&before, &after}) {
      const QImage& work = image->WorkImage;
      // Maps the pixel proportionally into the working copy, whatever size that copy has.
      const QPoint at(c.pixel.x() * work.width() / kW, c.pixel.y() * work.height() / kH);
      EXPECT_TRUE(near(work.pixel(at), taken, 6)) << text(work.pixel(at));
    }
    // Worked: picture pixel (200, 400) lies at cm (120, 150), and since sheet rows count downward
    // it is sheet pixel (120, 300 - 150) = (120, 150).
    const QPoint onSheet(80 + c.pixel.x() / 5, 300 - (230 - c.pixel.y() / 5));
    EXPECT_TRUE(near(shown.pixel(onSheet), reopened.pixel(onSheet), 6))
        << text(shown.pixel(onSheet)) << " " << text(reopened.pixel(onSheet));
  }
}

// What a progress display was told.
class RecordingProgress : public ProgressSink {
 public:
  void Start(double maximum, const QString& caption, const QString& comment) override {
    // Each start is recorded as one line of text holding maximum, caption and comment, so the
    // tests can compare it with a string.
    Log << QStringLiteral("start %1 %2 %3").arg(maximum).arg(caption, comment);
  }
  void SetPosition(double position) override { Positions << position; }
  void Finish() override { Log << QStringLiteral("finish"); }

  QStringList Log;
  QList<double> Positions;
};

// Saving and opening a project show the art images' bytes on the display the
// caller gives, every 3072 bytes.
TEST(ArtBlock, ProjectFilesShowThePictureBytesProgress) {
  auto doc = std::make_unique<CeilingDocument>();
  // The picture is padded to 10000 bytes so that the progress maximum is a known round number.
  AddImage(*doc->Images, Jpeg(40, 20, 10000));
  RecordingProgress saving;
  const QByteArray file = WriteProjectFile(*doc, {&saving, "Wait", "Saving images..."});
  EXPECT_EQ(saving.Log, (QStringList{"start 10000 Wait Saving images...", "finish"}));
  // 9216 is 3 x 3072, the last whole step of 3072 bytes below 10000.
  EXPECT_EQ(saving.Positions.last(), 9216);
  EXPECT_EQ(file, WriteProjectFile(*doc));  // the display changes nothing in the file

  RecordingProgress opening;
  ProjectFileSettings settings = test::TestSettings();
  settings.ImageProgress = {&opening, "Wait", "Loading images..."};
  const ProjectReadResult result = ReadProjectBytes(file, {}, settings);
  ASSERT_TRUE(result.Ok()) << result.Failure.toStdString();
  EXPECT_EQ(result.Document->Images->GetCount(), 1);
  EXPECT_EQ(opening.Log, (QStringList{"start 10000 Wait Loading images...", "finish"}));
  // Every reported position is a whole multiple of 3072.
  for (double position : opening.Positions) EXPECT_EQ(std::fmod(position, 3072), 0);
}

}  // namespace
}  // namespace quodrel
