// The installers' sheet: its header rows, texts, pages, and that every render
// leaves the document and its layout as they were.
#include <gtest/gtest.h>

#include <QPainter>

#include "drawing_test_rooms.h"
#include "editor_fixture.h"
#include "geometry/float_point_array.h"
#include "print/installer_sheet.h"
#include "print/installer_sheet_texts.h"
#include "print/recording_canvas.h"
#include "print_fixture.h"
#include "settings/materials.h"
#include "settings/startup_steps.h"

namespace quodrel::test {
namespace {

// A 400 by 300 room with zero corner C, a result contour built from the document's points, an area
// of 120000 shown as 12 square metres, and one lamp group with lamps 1 and 2 at (100, 100) and
// (200, 100).
struct InstallerSheetFixture : EditorFixture, ::testing::Test {
  InstallerSheetFixture() {
    PlaceRoom(doc, {{"A", 0, 0}, {"B", 0, 300}, {"C", 400, 300}, {"D", 400, 0}});
    doc.ResultContour = std::make_unique<CPointArray>(doc.Points.get());
    doc.TotalArea = 120000;
    controls.NumZakaz = "Z7";
    controls.Client = "Иванов";
    controls.DealerName = "Потолки";
    controls.Seams.Side = "AB";
    controls.Seams.P1Caption = "Отступ от точки A";
    controls.Seams.P2Caption = "Отступ от точки B";
    controls.Seams.PlacementCaption = "Полотна параллельны отрезку";
    controls.ZeroCorner = "C";
    controls.Template = QStringList{"Монтаж: 1", "Монтаж: 2", "Монтаж: 3"};
    auto group = std::make_unique<CLampArray>();
    for (int i = 1; i <= 2; ++i) {
      auto lamp = std::make_unique<CLamp>();
      lamp->X = 100 * i;
      lamp->Y = 100;
      lamp->Number = i;
      group->Add(std::move(lamp));
    }
    doc.LampGroups->Add(std::move(group));
  }

  // The text lookup captures this, so the fixture must outlive every context and render made from
  // it.
  SheetContext Context() const {
    return SheetContext{
        doc,   settings,
        texts, PrintSwitches{},
        {},    [this](const QString& key) {
                          return LanguageScope(language, kMainWindowScope).GetTextOrDefault(key); }};
  }
  SheetPageState Render(SheetCanvas& canvas, int page, bool preview = true) const {
    SheetRenderArgs args;
    args.Page = page;
    args.Preview = preview;
    return DrawInstallerSheet(Context(), controls, canvas, args);
  }
  // Draws the page on a preview-sized image through a QPainter canvas and, if asked, hands back
  // the page state the render returned.
  QImage Picture(int page, SheetPageState* state = nullptr) const {
    QImage image = PreviewSheetImage();
    QPainter painter(&image);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    const SheetPageState s = Render(canvas, page);
    if (state) *state = s;
    return image;
  }
  // A room of n corners round a circle, so that the coordinates need pages.
  void ManyCorners(int n) {
    // Places n corners one full turn round a circle of radius 300 centred at (300, 300), with A as
    // the zero corner.
    auto contour = std::make_unique<CPointArray>(n, 0);
    for (int i = 0; i < n; ++i)
      contour->SetCoords(i, 300 + 300 * std::cos(i * 6.283185307179586 / n),
                         300 + 300 * std::sin(-i * 6.283185307179586 / n));
    doc.ResultContour = std::move(contour);
    controls.ZeroCorner = "A";
  }

  SettingsSet settings;
  InstallerSheetControls controls;
};

QStringList TextsOf(const RecordingCanvas& canvas) {
  QStringList texts;
  for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Text)) texts << op.Text;
  return texts;
}

// Flattens every position a render could move (result corners, layout lamps, lamp groups, layout
// points and the shrink coefficients) in a fixed order, so two snapshots compare element by
// element.
std::vector<double> Coordinates(const CeilingDocument& doc) {
  std::vector<double> v;
  for (const CPoint* p : *doc.ResultContour) v.insert(v.end(), {p->X, p->Y});
  for (const CLampArray* g : *doc.Cutting.LampsLayout)
    for (const CLamp* l : *g) v.insert(v.end(), {l->X, l->Y});
  for (const CLampArray* g : *doc.LampGroups)
    for (const CLamp* l : *g) v.insert(v.end(), {l->X, l->Y});
  for (const CFloatPoint* p : *doc.RaskroyPoints) v.insert(v.end(), {p->X, p->Y});
  v.insert(v.end(), {doc.Cutting.ShrinkKoefX, doc.Cutting.ShrinkKoefY});
  return v;
}

// Each material state renders three times and must give identical pictures and unchanged
// coordinates, so any turn or shrink has to work on copies; the layout point, layout lamp and
// nonzero shrink give the render values it could alter.
TEST_F(InstallerSheetFixture, RendersLeaveDocumentAndLayoutUntouched) {
  settings.Program.TypeLineVector = 1;
  doc.RaskroyPoints->AddPoint(50, 60, "P", false);
  doc.Cutting.ShrinkKoefX = 0.07;
  doc.Cutting.ShrinkKoefY = 0.05;
  auto group = std::make_unique<CLampArray>();
  auto lamp = std::make_unique<CLamp>();
  lamp->X = 30;
  lamp->Y = 40;
  group->Add(std::move(lamp));
  doc.Cutting.LampsLayout->Add(std::move(group));
  const std::vector<double> before = Coordinates(doc);
  for (bool film : {false, true}) {
    if (film) doc.CurrentMaterial = std::make_unique<CMaterial>();
    const QImage first = Picture(0);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Picture(0), first) << "film " << film;
    EXPECT_EQ(Coordinates(doc), before) << "film " << film;
    SaveShot(first, film ? QStringLiteral("installer_film") : QStringLiteral("installer_one_page"));
  }
}

TEST_F(InstallerSheetFixture, LogoPutsTheDealerLinesLevelWithItsBottom) {
  controls.DealerLogoShown = true;
  controls.DealerLogo = QImage(200, 120, QImage::Format_ARGB32);
  controls.DealerLogo.fill(Qt::blue);
  for (const QString& title : {QString(), QStringLiteral("Для монтажников")}) {
    controls.Title = title;
    RecordingCanvas canvas;
    Render(canvas, 0);
    // T is one centimetre in pixels; with the 120-pixel logo drawn from T, the phone line's bottom
    // meets the logo's bottom at T + 120, and the company line starts three 16-pixel lines above
    // that, at T + 72, with or without a title.
    const int T = canvas.CmToPixels(1.0);
    canvas.SetFont(kSheetFontPoints, false);
    const int h = canvas.Metrics().Height;
    ASSERT_EQ(h, 16);
    const auto name = canvas.TextsOf(QStringLiteral("Компания: Потолки"));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].Rect.Top, T + 72) << title.toStdString();
    const auto tel = canvas.TextsOf(QStringLiteral("Телефон: "));
    ASSERT_FALSE(tel.empty());
    EXPECT_EQ(tel[0].Rect.Top + h, T + 120);
  }
}

TEST_F(InstallerSheetFixture, SeamDirectionProfileAndSides) {
  controls.Seams.P1Text = "10";
  controls.Seams.UpText = "5";
  settings.Program.LenBaget = 2.5;
  doc.Lines->GetItem(1)->Length = 400.5;
  RecordingCanvas canvas;
  Render(canvas, 0);
  const QStringList texts = TextsOf(canvas);
  // With P1 at 10 and Up at 5, the shift ends the first line, so the placement caption is the next
  // text drawn.
  const qsizetype seams =
      texts.indexOf(QStringLiteral("Отрезок AB, Отступ от точки A=10 см, Отступ от отрезка 5 см Вверх"));
  ASSERT_GE(seams, 0);
  EXPECT_EQ(texts.at(seams + 1), QStringLiteral("Полотна параллельны отрезку"));
  // The sides are joined by single blanks and take their lengths from the document's lines, so BC
  // shows the edited 400.5.
  EXPECT_TRUE(texts.contains(QStringLiteral("AB=300 BC=400.5 CD=300 AD=400")));
  // With LenBaget 2.5, 14 running metres need 14 / 2.5 = 5.6 pieces, rounded up to 6.
  EXPECT_TRUE(texts.contains(QStringLiteral("14 п. м. (6 шт.)")));
  EXPECT_TRUE(texts.contains(QStringLiteral("12 кв. м")));
}

TEST(InstallerSheetTexts, NoteInEqualLinesAndProfile) {
  const QString note(101, QLatin1Char('x'));
  // 101 characters at 6 px make 606 px, over the 400 px limit, so the note splits into two lines
  // as equal as possible, with the odd character going to the last.
  const QStringList lines = SplitNote(note, 6, 400);  // 606 px: two lines
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0].size(), 50);
  EXPECT_EQ(lines[1].size(), 51);
  EXPECT_EQ(SplitNote(QStringLiteral("short"), 6, 400), QStringList{"short"});

  TDMLanguage language{SourceDataDir() + "/texts"};
  const LanguageTables texts = LoadLanguageTexts(LanguageScope(language, kMainWindowScope));
  // 12.34 / 2.5 = 4.936 is rounded up to 5 pieces.
  EXPECT_EQ(InstallerProfileText(1234, 2.5, texts), QStringLiteral("12.34 п. м. (5 шт.)"));
  // Pieces of no length: the length alone, no division.
  EXPECT_EQ(InstallerProfileText(1234, 0, texts), QStringLiteral("12.34 п. м."));
  EXPECT_EQ(InstallerProfileText(1234, -1, texts), QStringLiteral("12.34 п. м."));
}

TEST_F(InstallerSheetFixture, FewerLinesThanCornersListsTheLinesThereAre) {
  // Deleting index 3 before index 2 keeps the lower index pointing at the same line, leaving only
  // AB and BC.
  doc.Lines->Delete(3);
  doc.Lines->Delete(2);
  RecordingCanvas canvas;
  Render(canvas, 0);
  EXPECT_TRUE(TextsOf(canvas).contains(QStringLiteral("AB=300 BC=400")));
}

TEST_F(InstallerSheetFixture, CoordinatesUnderTheDrawingOrOnFurtherPages) {
  RecordingCanvas one;
  const SheetPageState single = Render(one, 0);
  EXPECT_EQ(single.PageCount, 1);
  EXPECT_FALSE(single.NextEnabled);
  // Zero corner C turns the room half round, so lamp 1 at (100, 100) is listed at (400 - 100, 300
  // - 100), that is (300; 200).
  EXPECT_TRUE(TextsOf(one).contains(QStringLiteral("Светильник N1 (300; 200)")));

  ManyCorners(200);
  RecordingCanvas first;
  const SheetPageState state = Render(first, 0);
  ASSERT_GE(state.PageCount, 3);
  EXPECT_TRUE(state.NextEnabled);
  EXPECT_FALSE(*state.PrevEnabled);
  EXPECT_EQ(state.Label, QStringLiteral("Количество листов: 1/%1").arg(state.PageCount));
  // Page 0 holds the details and the drawing only; the table header "Полотно" first appears on
  // page 1.
  EXPECT_FALSE(TextsOf(first).contains(QStringLiteral("Полотно")));
  EXPECT_TRUE(TextsOf(first).contains(QStringLiteral("1 из %1").arg(state.PageCount)));
  // Every corner and lamp row is on one of the counted pages.
  QStringList rows;
  // The coordinate rows are on pages 1 to PageCount - 1, and only the last of these disables Next.
  for (int p = 1; p < state.PageCount; ++p) {
    RecordingCanvas page;
    const SheetPageState s = Render(page, p);
    EXPECT_EQ(s.PageCount, state.PageCount);
    EXPECT_EQ(s.NextEnabled, p != state.PageCount - 1);
    rows << TextsOf(page);
  }
  // Each page repeats the header of the table ("X" and "Y" are also corner names).
  for (int i = 0; i < 200; ++i) {
    const QString name = QString::fromStdString(CPointArray::NameOfIndex(i));
    // Each coordinate page's header adds one "X" and one "Y", so those two names appear PageCount
    // - 1 more times than the others.
    const int headers = name == QStringLiteral("X") || name == QStringLiteral("Y") ? state.PageCount - 1 : 0;
    EXPECT_EQ(rows.count(name), 1 + headers) << i;
  }
  // Both lamps are listed exactly once across the coordinate pages.
  EXPECT_EQ(rows.filter(QStringLiteral("Светильник N")).size(), 2);

  SheetPageState shown;
  SaveShot(Picture(0, &shown), QStringLiteral("installer_three_pages_0"));
  SaveShot(Picture(1), QStringLiteral("installer_three_pages_1"));
  SaveShot(Picture(state.PageCount - 1), QStringLiteral("installer_three_pages_last"));
}

TEST_F(InstallerSheetFixture, LongNoteLeavesNoDrawingAndTheRowsUnderTheDetails) {
  controls.CommentClient = QString(6000, QLatin1Char('w'));
  RecordingCanvas canvas;
  const SheetPageState state = Render(canvas, 0);
  // The details fill the page: no drawing, and the rows go to the next page.
  EXPECT_TRUE(canvas.OpsOf(CanvasOpKind::Polygon).empty());
  EXPECT_TRUE(canvas.TextsOf(QStringLiteral("Полотно")).empty());
  EXPECT_GE(state.PageCount, 2);
}

}  // namespace
}  // namespace quodrel::test
