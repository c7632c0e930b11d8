/*
 * Tests the manual editor model, which turns clicked corners into a named polygon, scales it by
 * the typed length of one side and splits it into result lines, together with the key filters,
 * picture squaring and picture loading. Most tests use the ManualEditorTest fixture's model_,
 * axes_, prompter_ and texts_. Draw and AddAt place corners in world units, and Apply scales by
 * the selected side. The scripted prompter records every message and plays back queued buttons and
 * file choices, so each test queues its answers before the call that asks. Corner names are
 * letters in drawing order, so inserting or deleting renames every later corner.
 */
#include "drawing/manual_editor_model.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/chart_axes.h"
#include "platform/scripted_prompter.h"
#include "quick_build_test_support.h"
#include "manual_editor_fixture.h"
#include "drawing/manual_editor_apply.h"
#include "drawing/manual_editor_image.h"
#include "drawing/manual_editor_model.h"
#include "drawing/view_fit.h"

namespace quodrel {
namespace {

using test::NamesOf;

// Before any corner InsertAfterName is W; after each click it names the new corner, so the next
// click goes in right after it and four clicks append A to D.
TEST_F(ManualEditorTest, ClicksAppendThenInsertAfterTheComboCorner) {
  EXPECT_EQ(model_.InsertAfterName, "W");
  AddAt(-50, -50);
  EXPECT_EQ(NamesOf(model_.DrawnPoints), (std::vector<std::string>{"A"}));
  EXPECT_EQ(model_.InsertAfterName, "A");
  AddAt(50, -50);
  EXPECT_EQ(model_.InsertAfterName, "B");
  AddAt(50, 50);
  EXPECT_EQ(model_.InsertAfterName, "C");
  AddAt(-50, 50);
  EXPECT_EQ(NamesOf(model_.DrawnPoints), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(model_.PointNames, (std::vector<std::string>{"A", "B", "C", "D"}));

  // A click within 3 pixels of a corner only picks it.
  const QPoint b = Pixel(50, -50);
  // An offset of 3 pixels on both axes still picks B: the count stays 4 and only the insert point
  // changes.
  model_.AddPointAt(b.x() + 3, b.y() - 3, axes_);
  EXPECT_EQ(model_.DrawnPoints.Count(), 4);
  EXPECT_EQ(model_.InsertAfterName, "B");

  // Inserting after B: the new corner is C, the later ones move on a letter.
  AddAt(70, 0);
  EXPECT_EQ(NamesOf(model_.DrawnPoints), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  // The new C sits at x = 70 and the former C, now D, keeps y = 50; the 0.5 tolerance allows for
  // the round trip through pixels.
  EXPECT_NEAR(model_.DrawnPoints[2]->X, 70, 0.5);
  EXPECT_NEAR(model_.DrawnPoints[3]->Y, 50, 0.5);
  EXPECT_EQ(model_.InsertAfterName, "C");
}

TEST_F(ManualEditorTest, DeletingRenamesTheLaterCorners) {
  // Five corners A to E; deleting the one at (0,60), clicked 2 pixels off, removes C, so D and E
  // become C and D and the insert point moves to B, the corner before it.
  Draw({{-60, 0}, {-30, 40}, {0, 60}, {30, 40}, {60, 0}});
  const QPoint c = Pixel(0, 60);
  model_.DeletePointAt(c.x() - 2, c.y() + 2, axes_);
  EXPECT_EQ(NamesOf(model_.DrawnPoints), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(model_.DrawnPoints[2]->X, 30);  // the former D
  EXPECT_EQ(model_.InsertAfterName, "B");
  EXPECT_EQ(model_.PointNames.size(), 4u);

  const QPoint a = Pixel(-60, 0);
  // Deleting A leaves the insert point on the last corner, C, since the corner before A wraps
  // round to the end.
  model_.DeletePointAt(a.x(), a.y(), axes_);
  EXPECT_EQ(NamesOf(model_.DrawnPoints), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(model_.DrawnPoints[0]->X, -30);
  EXPECT_EQ(model_.InsertAfterName, "C");

  model_.DeletePointAt(Pixel(90, -90).x(), Pixel(90, -90).y(), axes_);  // nothing there
  EXPECT_EQ(model_.DrawnPoints.Count(), 3);
}

TEST_F(ManualEditorTest, TheLongestSideIsSelectedFirstOnEqualLengths) {
  Draw({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  EXPECT_EQ(model_.SideName, "AB");
  // FreeAll empties the drawn corners so the next Draw starts again at A.
  model_.DrawnPoints.FreeAll();
  // Sides are about 11.18, 11.18, 10, 20 and 10, so DE, from (20,10) to (0,10), is the longest.
  Draw({{0, 0}, {10, -5}, {20, 0}, {20, 10}, {0, 10}});
  EXPECT_EQ(model_.SideName, "DE");
  model_.DrawnPoints.FreeAll();
  // Sides are 5, 5.83, 5.83, 20.6 and 30; the closing side EA is the longest.
  Draw({{0, 0}, {0, 5}, {5, 8}, {10, 5}, {30, 0}});
  EXPECT_EQ(model_.SideName, "EA");  // the closing side: last corner, then A
}

// AB has length 1 and is scaled to 300, so every coordinate is multiplied by 300: C goes to
// (300,300) and the diagonal BD is 300·√2 ≈ 424.264, stored as 424.26.
TEST_F(ManualEditorTest, ScalingTheUnitSquareGivesItsDiagonal) {
  Draw({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  ASSERT_EQ(model_.SideName, "AB");  // all sides equally long: the first wins
  const ManualApplyOutcome outcome = Apply("300");
  EXPECT_EQ(outcome.Result, ManualApplyResult::Ok);
  EXPECT_TRUE(prompter_.Asked().empty());
  const CLineArray& lines = *model_.ResultLines;
  // Sides come first in corner order, the closing one named AD rather than DA, then the diagonals.
  EXPECT_EQ(NamesOf(lines), (std::vector<std::string>{"AB", "BC", "CD", "AD", "BD"}));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i]->Length, 300);
    EXPECT_FALSE(lines[i]->Flag);
  }
  EXPECT_EQ(lines[4]->Length, 424.26);  // the ear at A goes first: D to B
  // Sides carry Flag false and the diagonal carries true.
  EXPECT_TRUE(lines[4]->Flag);
  EXPECT_EQ(model_.DrawnPoints[2]->X, 300);
  EXPECT_EQ(model_.DrawnPoints[2]->Y, 300);
}

// A triangle gets its three sides and no diagonal, since 2·3 − 3 = 3 lines.
TEST_F(ManualEditorTest, EarsGiveTwoNMinusThreeLinesInsideTheDrawing) {
  Draw({{0, 0}, {10, 0}, {5, 8}});
  ASSERT_EQ(Apply("100").Result, ManualApplyResult::Ok);
  EXPECT_EQ(NamesOf(*model_.ResultLines), (std::vector<std::string>{"AB", "BC", "AC"}));

  // An L-shaped room: the reflex corner D is never cut off.
  model_.DrawnPoints.FreeAll();
  Draw({{0, 0}, {0, 5}, {2, 5}, {2, 3}, {4, 3}, {4, 0}});
  ASSERT_EQ(model_.SideName, "AB");
  // AB is 5 long, so scaling it to 500 multiplies by 100 and the cut-away corner lies at x > 200,
  // y > 300.
  ASSERT_EQ(Apply("500").Result, ManualApplyResult::Ok);
  const CLineArray& lines = *model_.ResultLines;
  // 2·6 − 3 = 9 lines: the six sides, then three diagonals at indices 6 to 8.
  ASSERT_EQ(lines.Count(), 9);
  for (int i = 6; i < 9; ++i) {
    const CLine& diagonal = *lines[i];
    const CPoint* a = model_.DrawnPoints.FindByName(diagonal.P1);
    const CPoint* b = model_.DrawnPoints.FindByName(diagonal.P2);
    const CFloatPoint middle((a->X + b->X) / 2, (a->Y + b->Y) / 2);
    // Inside the L: not in the cut-away corner above y = 300 right of x = 200.
    EXPECT_FALSE(middle.X > 200 && middle.Y > 300) << diagonal.Name;
    // An empty intersection list with these flags means the diagonal crosses none of the drawn
    // sides.
    EXPECT_TRUE(
        model_.DrawnPoints.SegmentIntersections(CFloatPoint(a), CFloatPoint(b), true, true, false, false).IsEmpty())
        << diagonal.Name;
  }
}

// The sides cross as a bow tie, so no ear can be cut; apply cancels with a single warning message.
TEST_F(ManualEditorTest, ABowTieFindsNoEarAfterFivePasses) {
  Draw({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
  const ManualApplyOutcome outcome = Apply("100");
  EXPECT_EQ(outcome.Result, ManualApplyResult::Cancel);
  EXPECT_EQ(MessageTexts(), (std::vector<QString>{"Не удалось расчитать диагонали для чертежа!"}));
  EXPECT_EQ(prompter_.Messages()[0].caption, "Предупреждение");
}

// Each bad length keeps the dialog open with focus on the length, shows exactly one message and
// leaves the corners unscaled.
TEST_F(ManualEditorTest, ApplyRefusesBadLengthsAndZeroSides) {
  Draw({{0, 0}, {10, 0}, {5, 8}});
  const struct {
    const char* length;
    const char* message;
  } cases[] = {
      {"", "Необходимо указать сторону и ее длину для масштабирования чертежа!"},
      {".", "Длина стороны AB задана не верно!"},
      {"0", "Длина стороны не может быть меньше нуля!"},
      // Beyond the reach of any room: the design could not be built, nor opened once saved.
      {"1000001", "Длина стороны AB задана не верно!"},
      {"1e300", "Длина стороны AB задана не верно!"},
  };
  for (const auto& c : cases) {
    // Records are cleared per case so MessageTexts holds only that case's message.
    prompter_.ClearRecords();
    const ManualApplyOutcome outcome = Apply(c.length);
    EXPECT_EQ(outcome.Result, ManualApplyResult::StayOpen) << c.length;
    EXPECT_TRUE(outcome.FocusLength);
    EXPECT_EQ(MessageTexts(), (std::vector<QString>{QString::fromUtf8(c.message)})) << c.length;
    EXPECT_EQ(model_.DrawnPoints[1]->X, 10);  // nothing scaled
  }

  // A short side scaled within reach that puts a longer one beyond it.
  prompter_.ClearRecords();
  // BC is √89 ≈ 9.43 long, so scaling it to 1,000,000 multiplies by about 106,000 and puts B near
  // x = 1,060,000, past the limit that refused 1000001; AB is 10 long and puts B at exactly
  // 1,000,000.
  model_.SideName = "BC";
  EXPECT_EQ(Apply("1000000").Result, ManualApplyResult::StayOpen);
  EXPECT_EQ(MessageTexts(), (std::vector<QString>{"Длина стороны BC задана не верно!"}));
  EXPECT_EQ(model_.DrawnPoints[1]->X, 10);
  model_.SideName = "AB";
  EXPECT_EQ(Apply("1000000").Result, ManualApplyResult::Ok);  // B lies just at the reach
  // Result lines are dropped and the corners redrawn at their first size for the cases that
  // follow.
  model_.ResultLines.reset();
  model_.DrawnPoints.FreeAll();
  Draw({{0, 0}, {10, 0}, {5, 8}});

  // A side name whose corners are gone: nothing, without a message.
  prompter_.ClearRecords();
  model_.SideName = "DE";
  EXPECT_EQ(Apply("100").Result, ManualApplyResult::StayOpen);
  EXPECT_TRUE(prompter_.Asked().empty());

  // One corner: the side AA has no length to scale by.
  model_.DrawnPoints.FreeAll();
  // One corner makes the selected side AA, from A back to itself, of zero length, so no result
  // lines are built.
  Draw({{5, 5}});
  EXPECT_EQ(model_.SideName, "AA");
  EXPECT_EQ(Apply("100").Result, ManualApplyResult::StayOpen);
  EXPECT_EQ(MessageTexts(), (std::vector<QString>{"Длина стороны AA задана не верно!"}));
  EXPECT_EQ(model_.ResultLines, nullptr);
}

// TakeShowBox is false with no corners and with three on one line; the latter also clears them and
// leaves the default box, whose maximum x is 100.
TEST_F(ManualEditorTest, ShowingAndFittingTheView) {
  EXPECT_FALSE(model_.TakeShowBox());  // no corners
  Draw({{0, 0}, {10, 0}, {20, 0}});
  EXPECT_FALSE(model_.TakeShowBox());  // on one line: the corners go
  EXPECT_TRUE(model_.DrawnPoints.IsEmpty());
  EXPECT_EQ(model_.BoxMax.X, 100);

  // With a base contour the box spans the corners, −20 to 30 by 10 to 60, and FitView adds 0.75 at
  // each end of the bottom axis.
  Draw({{-20, 10}, {30, 10}, {30, 60}});
  model_.HasBaseContour = true;
  ASSERT_TRUE(model_.TakeShowBox());
  EXPECT_EQ(model_.BoxMin.X, -20);
  EXPECT_EQ(model_.BoxMax.Y, 60);
  model_.FitView(axes_);
  EXPECT_DOUBLE_EQ(axes_.Bottom.Minimum(), -20 - 0.75);
  EXPECT_DOUBLE_EQ(axes_.Bottom.Maximum(), 30 + 0.75);

  // Without the base contour the picture's square is shown.
  model_.HasBaseContour = false;
  // TakeImage(50) makes a 50-unit picture square, so the left axis spans 0 to 50 plus the same
  // 0.75 margins.
  model_.TakeImage(50);
  model_.FitView(axes_);
  EXPECT_DOUBLE_EQ(axes_.Left.Minimum(), -0.75);
  EXPECT_DOUBLE_EQ(axes_.Left.Maximum(), 50.75);
  // ClearAll keeps the picture's size as the box: 50, not the default 100.
  model_.ClearAll();
  EXPECT_EQ(model_.BoxMax.X, 50);
}

// Digits are accepted, a comma is turned into a point and accepted, and a point into empty text or
// a second point, a minus and letters are refused; the key is passed by reference. Combo keys are
// upper-cased, digits kept.
TEST(ManualEditorKeys, LengthAndNameFilters) {
  const struct {
    char16_t key;
    const char* text;
    bool accepted;
    char16_t becomes;
  } cases[] = {{u'7', "", true, u'7'},     {u',', "12", true, u'.'}, {u'.', "", false, u'.'},
               {u'.', "1.5", false, u'.'}, {u'-', "1", false, u'-'}, {u'a', "1", false, u'a'}};
  for (const auto& c : cases) {
    QChar key(c.key);
    EXPECT_EQ(FilterLengthKey(key, QString::fromUtf8(c.text)), c.accepted) << char(c.key) << c.text;
    EXPECT_EQ(key, QChar(c.becomes));
  }
  EXPECT_EQ(NameComboKey(u'c'), QChar(u'C'));
  EXPECT_EQ(NameComboKey(u'1'), QChar(u'1'));
}

// A picture is centred in a square of its longer side: 300 by 100 is placed at y = (300 − 100) / 2
// = 100, and a square picture stays at the origin.
TEST(ManualEditorImage, PicturesAreSquaredAboutTheirMiddle) {
  EXPECT_EQ(SquaredPlacement(300, 100), QRect(0, 100, 300, 100));
  EXPECT_EQ(SquaredPlacement(100, 301), QRect(100, 0, 101, 301));
  EXPECT_EQ(SquaredPlacement(50, 50), QRect(0, 0, 50, 50));

  QImage wide(40, 20, QImage::Format_RGB32);
  wide.fill(Qt::red);
  // The 40 by 20 red picture becomes 40 by 40 on grey, with the red band centred in rows 10 to 29,
  // so (20,20) is red and the corners are grey.
  const QImage square = SquarePicture(wide, Qt::gray);
  EXPECT_EQ(square.size(), QSize(40, 40));
  EXPECT_EQ(square.pixelColor(0, 0), QColor(Qt::gray));
  EXPECT_EQ(square.pixelColor(20, 20), QColor(Qt::red));
  EXPECT_EQ(square.pixelColor(39, 39), QColor(Qt::gray));
  // 96 pixels at 96 per inch is one inch, 2.54 cm.
  EXPECT_DOUBLE_EQ(PixelsToCentimetres(96, 96), 2.54);
}

// Each load takes queued answers in turn: No to the warning declines, Yes with no file cancels, an
// unreadable file fails with an error and keeps the corners and picture, and a readable one clears
// the corners and the base contour.
TEST_F(ManualEditorTest, LoadingAPictureAsksBeforeDroppingTheCorners) {
  QTemporaryDir dir;
  const QString png = dir.filePath("room.png");
  QImage room(200, 100, QImage::Format_RGB32);
  room.fill(Qt::blue);
  ASSERT_TRUE(room.save(png));
  const QString junk = dir.filePath("junk.png");
  {
    // The junk file is closed at the end of this block, before any load reads it.
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
  }
  Draw({{0, 0}, {10, 0}, {5, 8}});
  model_.HasBaseContour = true;
  QImage picture;

  prompter_.QueueButton(PromptButton::No);
  EXPECT_EQ(LoadEditorImage(model_, picture, prompter_, texts_, Qt::gray, 96), EditorImageOutcome::Declined);
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "После загрузки изображения построенные точки будут утеряны!\nПродолжить?");
  EXPECT_EQ(prompter_.Messages()[0].buttons, PromptButton::Yes | PromptButton::No);

  prompter_.QueueButton(PromptButton::Yes);
  prompter_.QueueFile(std::nullopt);
  EXPECT_EQ(LoadEditorImage(model_, picture, prompter_, texts_, Qt::gray, 96), EditorImageOutcome::Cancelled);

  prompter_.QueueButton(PromptButton::Yes);
  prompter_.QueueFile(junk);
  EXPECT_EQ(LoadEditorImage(model_, picture, prompter_, texts_, Qt::gray, 96), EditorImageOutcome::Failed);
  EXPECT_EQ(prompter_.Messages().back().icon, PromptIcon::Error);
  EXPECT_EQ(model_.DrawnPoints.Count(), 3);
  EXPECT_TRUE(picture.isNull());

  prompter_.QueueButton(PromptButton::Yes);
  prompter_.QueueFile(png);
  EXPECT_EQ(LoadEditorImage(model_, picture, prompter_, texts_, Qt::gray, 96), EditorImageOutcome::Loaded);
  EXPECT_TRUE(model_.DrawnPoints.IsEmpty());
  EXPECT_FALSE(model_.HasBaseContour);
  // The 200 by 100 picture is squared to 200 by 200.
  EXPECT_EQ(picture.size(), QSize(200, 200));
  // 200 pixels at 96 per inch is 200 / 96 · 2.54 ≈ 5.29 cm, and the square is as tall as it is
  // wide.
  EXPECT_DOUBLE_EQ(model_.ImageWidth, 200 / 96.0 * 2.54);
  EXPECT_DOUBLE_EQ(model_.ImageHeight, model_.ImageWidth);
  EXPECT_EQ(prompter_.Asked()[prompter_.Asked().size() - 1].file.filter, kEditorPictureFilter);
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

// Both files are refused: one by the 30,000 by 30,000 size its header states, the other because
// squaring 15000 by 2 gives 15000² = 225 million pixels.
TEST_F(ManualEditorTest, APictureOrItsSquareBeyondTheBudgetIsRefused) {
  QTemporaryDir dir;
  const QString stated = dir.filePath("stated.pbm");  // a header stating 30,000 x 30,000 pixels
  {
    QFile f(stated);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("P4\n30000 30000\nno pixels");
  }
  const QString strip = dir.filePath("strip.png");  // its square would have 225 million pixels
  QImage wide(15000, 2, QImage::Format_RGB32);
  wide.fill(Qt::blue);
  ASSERT_TRUE(wide.save(strip));
  for (const QString& path : {stated, strip}) {
    // The picture starts non-null so the test can see it cleared on failure.
    QImage picture(4, 4, QImage::Format_RGB32);
    // Only a file answer is queued; the model has no drawn corners in this test.
    prompter_.QueueFile(path);
    EXPECT_EQ(LoadEditorImage(model_, picture, prompter_, texts_, Qt::gray, 96), EditorImageOutcome::Failed);
    EXPECT_TRUE(picture.isNull());
    EXPECT_EQ(prompter_.Messages().back().icon, PromptIcon::Error);
    EXPECT_EQ(prompter_.Messages().back().text, texts_.Messages.FormatText(kMessagePictureUnreadable, path));
    EXPECT_TRUE(prompter_.Messages().back().text.contains(path));
  }
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

}  // namespace
}  // namespace quodrel
