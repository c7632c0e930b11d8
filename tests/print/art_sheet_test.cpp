// The art sheet: the image lines, areas and profile, the red note, the page label
// and the sizes of a picture-file page; the document stays as it was.
#include <gtest/gtest.h>

#include <QPainter>

#include "drawing_test_rooms.h"
#include "editor_fixture.h"
#include "art/image_edit.h"
#include "print/art_sheet.h"
#include "print/art_sheet_texts.h"
#include "print/recording_canvas.h"
#include "print_fixture.h"
#include "settings/startup_steps.h"

namespace quodrel::test {
namespace {

// Sets only the file name and the size; the angle, the anchor sides and the corner points keep
// their defaults, so each case sets what it checks.
std::unique_ptr<CImageEdit> Image(const char* name, double w, double h) {
  auto image = std::make_unique<CImageEdit>();
  image->FileName = QString::fromUtf8(name);
  image->Width = w;
  image->Height = h;
  return image;
}

// Width and height print in their shortest form (120.5, 80); the angle follows the given text
// rounded to two decimals (30.456 gives 30.46); offsets round to one decimal (15.27 gives 15.3)
// with two spaces between the sides; a side left at offset zero prints nothing after the ", "
// separator.
TEST(ArtSheetTexts, ImageLines) {
  const QString angle = QStringLiteral(", Угол поворота=");
  auto plain = Image("sky", 120.5, 80);
  EXPECT_EQ(ArtImageLine(*plain, angle), QStringLiteral("sky (W=120.5; H=80)"));
  auto turned = Image("sky", 100, 50);
  turned->Angle = 30.456;
  EXPECT_EQ(ArtImageLine(*turned, angle), QStringLiteral("sky (W=100; H=50), Угол поворота=30.46"));
  auto both = Image("sky", 100, 50);
  both->AnchorSide1 = "AB";
  both->Offset1 = 15.27;
  both->AnchorSide2 = "BC";
  both->Offset2 = 30;
  EXPECT_EQ(ArtImageLine(*both, angle), QStringLiteral("sky (W=100; H=50), AB=15.3  BC=30"));
  auto atZero = Image("sky", 100, 50);
  atZero->AnchorSide1 = "AB";
  EXPECT_EQ(ArtImageLine(*atZero, angle), QStringLiteral("sky (W=100; H=50), "));
}

// The room is 400 × 300 with a result contour copied from its points, and one 100 × 50 image whose
// corners, in Points 2 to 5, span (10, 10) to (110, 60).
struct ArtSheetFixture : EditorFixture, ::testing::Test {
  ArtSheetFixture() {
    PlaceRoom(doc, {{"A", 0, 0}, {"B", 0, 300}, {"C", 400, 300}, {"D", 400, 0}});
    doc.ResultContour = std::make_unique<CPointArray>(doc.Points.get());
    // 400 × 300 = 120000, which the sheet prints as "12 кв. м".
    doc.TotalArea = 120000;
    auto image = Image("sky", 100, 50);
    image->Points[2] = {10, 60};
    image->Points[3] = {110, 60};
    image->Points[4] = {110, 10};
    image->Points[5] = {10, 10};
    doc.Images->Add(std::move(image));
    controls.Base.NumZakaz = "N5";
    controls.Base.Company = "Потолки";
    controls.Base.Seams.Side = "AB";
    controls.Base.Template = QStringList{"Подпись клиента"};
    controls.Client = "Иванов";
    controls.Base.Version = "3.1.25";
    controls.Base.Logo = QImage(325, 120, QImage::Format_ARGB32);
    controls.Base.Logo.fill(Qt::blue);
  }
  // The lambda looks up main-window texts by key; the print switches stay at their defaults.
  SheetContext Context() const {
    return SheetContext{
        doc,   settings,
        texts, PrintSwitches{},
        {},    [this](const QString& key) {
                          return LanguageScope(language, kMainWindowScope).GetTextOrDefault(key); }};
  }
  // Preview is the default; the picture-file test passes false so that the file target's factor
  // applies.
  SheetPageState Render(SheetCanvas& canvas, bool preview = true) const {
    SheetRenderArgs args;
    args.Preview = preview;
    return DrawArtSheet(Context(), controls, canvas, args);
  }

  SettingsSet settings;
  ArtSheetControls controls;
};

TEST_F(ArtSheetFixture, OnePageWithItsLinesAndARedNote) {
  // Perimeter 2 × (400 + 300) = 1400, that is 14 m, rounded up to a multiple of the 2.5 profile
  // length gives 15; the real value stays in brackets because VisibleRealPerim is on.
  settings.Program.RoundPerimetr = true;
  settings.Program.VisibleRealPerim = true;
  settings.Program.LenBaget = 2.5;
  RecordingCanvas recording;
  const SheetPageState state = Render(recording);
  EXPECT_EQ(state.PageCount, 1);
  EXPECT_FALSE(state.NextEnabled);
  EXPECT_EQ(state.Label, QStringLiteral("Количество листов: 1/1"));
  EXPECT_EQ(recording.TextsOf(QStringLiteral("sky (W=100; H=50)")).size(), 1u);
  EXPECT_EQ(recording.TextsOf(QStringLiteral("12 кв. м")).size(), 1u);
  // 100 × 50 = 5000, that is 0.5 of a square metre.
  EXPECT_EQ(recording.TextsOf(QStringLiteral("0.5 кв. м")).size(), 1u);  // the art area
  EXPECT_EQ(recording.TextsOf(QStringLiteral("15 ( 14 ) п. м.")).size(), 1u);
  const auto note = recording.TextsOf(QStringLiteral("Внимание: это вид картинки с лицевой стороны потолка"));
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0].TextColour, QColor(255, 0, 0));
  EXPECT_TRUE(note[0].Bold);
  // The client name stays black, so the note's red does not carry over to later texts.
  EXPECT_EQ(recording.TextsOf(QStringLiteral("Иванов"))[0].TextColour, QColor(Qt::black));

  // On the page the note's row is red.
  QImage page = PreviewSheetImage();
  {
    // The painter lives in its own scope so that it has finished before the pixels are read.
    QPainter painter(&page);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    Render(canvas);
  }
  // The rectangle comes from the recording canvas; the same layout on a real painter must put
  // clearly red pixels inside it, and more than 20 of them counts as a red row.
  int red = 0;
  for (int y = note[0].Rect.Top; y < note[0].Rect.Bottom; ++y)
    for (int x = note[0].Rect.Left; x < note[0].Rect.Right; ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
    }
  EXPECT_GT(red, 20);
  SaveShot(page, QStringLiteral("art_sheet"));
}

TEST_F(ArtSheetFixture, PictureFilePageTriplesTheFontSizes) {
  // The target is preview resolution, printing to a file, with a factor of 3.
  RecordingCanvas canvas(CanvasTarget{kPreviewPixelsPerInch, true, 3.0});
  Render(canvas, false);
  const struct {
    QString text;
    int points;
  } cases[] = {{QStringLiteral("ART"), 22}, {QStringLiteral("Заказ от:Потолки"), 16}, {QStringLiteral("Иванов"), 10}};
  for (const auto& c : cases) {
    const auto ops = canvas.TextsOf(c.text);
    ASSERT_FALSE(ops.empty()) << c.text.toStdString();
    // Each text's pixel size must equal its point size tripled, for example 22 for ART gives 66.
    EXPECT_EQ(ops[0].FontPixels, SheetFontPixels(c.points * 3, kPreviewPixelsPerInch)) << c.text.toStdString();
  }
  const auto version = canvas.TextsOf(QStringLiteral("3.1.25"));
  ASSERT_FALSE(version.empty());
  // 24 = 8 × 3, so the version line is drawn at 8 points tripled.
  EXPECT_EQ(version[0].FontPixels, SheetFontPixels(24, kPreviewPixelsPerInch));
}

TEST_F(ArtSheetFixture, DocumentStaysAsItWas) {
  // Shrink coefficients and a cutting area are set and the sheet is drawn three times; corner C
  // must still be at (400, 300), so drawing changes nothing in the result contour, even when
  // repeated.
  doc.Cutting.ShrinkKoefX = 0.07;
  doc.Cutting.ShrinkKoefY = 0.07;
  doc.Cutting.PolotnaArea = 150000;
  for (int i = 0; i < 3; ++i) {
    RecordingCanvas canvas;
    Render(canvas);
  }
  const CPoint* c = doc.ResultContour->FindByName("C");
  EXPECT_EQ(c->X, 400);
  EXPECT_EQ(c->Y, 300);
}

TEST(ArtSheetTextsProfile, RoundedToPieces) {
  // The texts are loaded from the source data directory, so the units come from the real language
  // tables.
  TDMLanguage language{SourceDataDir() + "/texts"};
  const LanguageTables texts = LoadLanguageTexts(LanguageScope(language, kMainWindowScope));
  // 1234 is 12.34 m, rounded up to a multiple of 2.5 gives 12.5; without rounding only 12.34
  // prints, and a profile length of 0 also leaves 12.34.
  EXPECT_EQ(ArtProfileText(1234, 2.5, true, true, texts), QStringLiteral("12.5 ( 12.34 ) п. м."));
  EXPECT_EQ(ArtProfileText(1234, 2.5, true, false, texts), QStringLiteral("12.5 п. м."));
  EXPECT_EQ(ArtProfileText(1234, 2.5, false, true, texts), QStringLiteral("12.34 п. м."));
  EXPECT_EQ(ArtProfileText(1234, 0, true, true, texts), QStringLiteral("12.34 п. м."));
  // With a second value of 12.5 against the area's 12, both print; when they are equal, one number
  // is left.
  EXPECT_EQ(ArtAreaText(120000, 12.5, true, texts), QStringLiteral("12.5 (12) кв. м"));
  EXPECT_EQ(ArtAreaText(120000, 12, true, texts), QStringLiteral("12 кв. м"));
}

}  // namespace
}  // namespace quodrel::test
