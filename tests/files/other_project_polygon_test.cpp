// Another project file's ceiling taken as a contour.

#include "files/other_project_polygon.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "files/other_ceiling_tool.h"
#include "geometry/lamp.h"
#include "model/document_editor.h"
#include "geometry/point_array.h"
#include "platform/scripted_prompter.h"
#include "project_samples.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"
#include "shapes/apply_figures.h"
#include "shapes/figure.h"
#include "test_support.h"
#include "time_limit.h"

namespace quodrel {
namespace {

LanguageTables Russian() {
  const TDMLanguage dm(test::SourceDataDir() + "/texts");
  return LoadLanguageTexts(LanguageScope(dm, kMainWindowScope));
}

std::vector<std::pair<double, double>> CornersOf(const CPointArray& contour) {
  std::vector<std::pair<double, double>> corners;
  for (const CPoint* p : contour) corners.emplace_back(p->X, p->Y);
  return corners;
}

// The rectangle of the samples with its shapes written by the program itself.
QByteArray RectangleWith(const std::vector<CFigure*>& shapes, bool lamps) {
  test::SampleCatalogue catalogue;
  ProjectReadResult read =
      ReadProjectBytes(test::Utf16File(test::MinimalRectangleLines()), catalogue.View, test::TestSettings());
  EXPECT_TRUE(read.Ok());
  CeilingDocument& doc = *read.Document;
  for (CFigure* shape : shapes) doc.DopForms->Add(shape);
  if (lamps) {
    auto* lamp = new CFigure("A", tfLamp, epNone, 0);
    doc.DopForms->Add(lamp);
    auto* group = new CLampArray;
    group->FigureIndex = doc.DopForms->Count() - 1;
    auto* one = new CLamp;
    one->X = 50;
    one->Y = 50;
    one->Number = 1;
    group->Add(one);
    doc.LampGroups->Add(group);
  }
  return WriteProjectFile(doc);
}

// The 8-bit sample with its corner block cut to the given number of corners.
QByteArray OldRectangle(int corners) {
  QByteArray file = test::SampleFiles().back();
  const int xy = file.indexOf("<XY>\n");
  file.truncate(xy + 5);
  const char* pairs[] = {"0\n0\n", "0\n300\n", "400\n300\n", "400\n0\n"};
  for (int i = 0; i < corners; ++i) file += pairs[i];
  return file + "</XY>\n";
}

// A cut corner taking the whole of both its sides (300 each), as the current form
// writes it or in the oldest layout of the 8-bit form.
QStringList WholeCutCorner(const char* name, bool tagged) {
  if (tagged) return {name, "Ver4", "", "0", "", "0", "Ver3", "0", "300", "300", "0", "0", "0", "0", "0", "3"};
  return {name, "0", "300", "300", "0", "0", "0", "0", "0", "3"};
}

// The square 300 x 300 with the given cut corners: cutting B leaves the triangle
// A (0,0), B (300,300), C (300,0), and cutting its C then leaves two corners.
QStringList SquareShapes(int cuts, bool tagged) {
  QStringList lines{QString::number(cuts)};
  const char* names[] = {"B", "C"};
  for (int i = 0; i < cuts; ++i) lines += WholeCutCorner(names[i], tagged);
  return lines;
}
const QStringList kSquareCorners{"0", "0", "0", "300", "300", "300", "300", "0"};

QByteArray CurrentSquare(int cuts) {
  QStringList lines = test::MinimalRectangleLines();
  const qsizetype xy = lines.indexOf("<XY>");
  for (qsizetype i = 0; i < kSquareCorners.size(); ++i) lines[xy + 1 + i] = kSquareCorners[i];
  const qsizetype count = lines.indexOf("<DopForms>") + 1;  // "0": no shapes
  return test::Utf16File(lines.mid(0, count) + SquareShapes(cuts, true) + lines.mid(count + 1));
}

QByteArray OldSquare(int cuts) {
  QByteArray file = test::SampleFiles().back();
  const QByteArray lastLine = "\nAC\n500\n";
  file.truncate(file.indexOf(lastLine) + lastLine.size());
  return file + test::AnsiFile(SquareShapes(cuts, false)) +
         test::AnsiFile(QStringList{"MF0", "<XY>"} + kSquareCorners) + "</XY>\n";
}

class OtherProjectTest : public ::testing::Test {
 protected:
  OtherProjectPolygon Read(const QByteArray& bytes) { return ReadPolygonFromProjectFile(bytes, prompter, texts); }

  // The tool of the panel run over the 400 x 300 rectangle, taking the other file
  // (written to path first); nothingTaken tells whether the document was left
  // without another ceiling.
  OtherCeilingOutcome TakeFromFile(const QString& path, const QByteArray& other, ShapePanelValues panel,
                                   bool& nothingTaken) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(other);
    file.close();
    test::SampleCatalogue catalogue;
    ProjectReadResult room =
        ReadProjectBytes(test::Utf16File(test::MinimalRectangleLines()), catalogue.View, test::TestSettings());
    EXPECT_TRUE(room.Ok());
    ProgramSettings program;
    UserSettings user;
    DocumentEditor editor{EditorEnvironment{program, user, texts}};
    editor.OpenDocument(std::move(room.Document));
    panel.Raznost1 = panel.Raznost2 = panel.Raznost3 = "0";
    prompter.QueueFile(path);
    const OtherCeilingOutcome taken = TakeOtherCeiling(editor, prompter, panel, kMinusCeilingFilter);
    nothingTaken = editor.Document().FigurePoints == nullptr;
    return taken;
  }

  LanguageTables texts = Russian();
  ScriptedPrompter prompter;
};

TEST_F(OtherProjectTest, TheCornersOfTheCurrentFormAreTakenInFileOrder) {
  const OtherProjectPolygon read = Read(test::Utf16File(test::MinimalRectangleLines()));
  ASSERT_EQ(read.Outcome, OtherProjectOutcome::Taken);
  EXPECT_EQ(CornersOf(*read.Contour), (std::vector<std::pair<double, double>>{{0, 0}, {0, 300}, {400, 300}, {400, 0}}));
  EXPECT_EQ((*read.Contour)[3]->Name, "D");
  EXPECT_TRUE(OtherProjectRefusal(read.Outcome, texts).empty());
  EXPECT_TRUE(prompter.Asked().empty());
}

TEST_F(OtherProjectTest, AFileWithoutItsDrawingOrWithDamageIsRefused) {
  QStringList lines = test::MinimalRectangleLines();
  lines = lines.mid(0, lines.indexOf("draw=true"));
  lines << "draw=false";
  const OtherProjectPolygon notBuilt = Read(test::Utf16File(lines));
  EXPECT_EQ(notBuilt.Outcome, OtherProjectOutcome::NoDrawing);
  EXPECT_EQ(notBuilt.Contour, nullptr);
  const auto refusal = OtherProjectRefusal(notBuilt.Outcome, texts);
  ASSERT_EQ(refusal.size(), 1u);
  EXPECT_EQ(refusal[0].text, "В указанном файле чертеж не построен!\nОткрыть можно только построенные чертежи!");
  EXPECT_EQ(refusal[0].caption, "Ошибка");
  EXPECT_EQ(refusal[0].icon, PromptIcon::Error);

  // Shape counts that are no number, or more than the rest of the file can hold.
  for (const char* count : {"x", "99999999", "2147483648"}) {
    QStringList damaged = test::MinimalRectangleLines();
    damaged[damaged.indexOf("<DopForms>") + 1] = count;
    const OtherProjectPolygon read = Read(test::Utf16File(damaged));
    EXPECT_EQ(read.Outcome, OtherProjectOutcome::Damaged) << count;
    const auto shown = OtherProjectRefusal(read.Outcome, texts);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Файл поврежден! Открыть не возможно!");
    EXPECT_EQ(shown[1].text, refusal[0].text);
  }
  EXPECT_EQ(ReadPolygonFromProjectPath("/nonexistent/none.qdr", prompter, texts).Outcome,
            OtherProjectOutcome::NotOpened);
}

// The current form with fewer than three corners is refused as the 8-bit form is:
// "Из файла..." says the file holds no drawing instead of failing on the first
// corner, at once.
TEST_F(OtherProjectTest, FewerThanThreeCornersAreNoCeiling) {
  const QStringList whole = test::MinimalRectangleLines();
  const qsizetype xy = whole.indexOf("<XY>");
  const qsizetype end = whole.indexOf("</XY>");
  ASSERT_GT(end, xy);
  QTemporaryDir dir;
  for (int corners = 0; corners < 3; ++corners) {
    SCOPED_TRACE(corners);
    const QStringList lines = whole.mid(0, xy + 1 + 2 * corners) + whole.mid(end);
    EXPECT_EQ(Read(test::Utf16File(lines)).Outcome, OtherProjectOutcome::NoDrawing);

    ShapePanelValues panel;
    panel.Tool = ShapeTool::PolygonFile;
    panel.NameP1 = "A";
    panel.NameP2 = "B";
    bool nothingTaken = false;
    QElapsedTimer clock;
    clock.start();
    const OtherCeilingOutcome taken =
        TakeFromFile(dir.filePath(QString("corners%1.qdr").arg(corners)), test::Utf16File(lines), panel, nothingTaken);
    EXPECT_LT(clock.elapsed(), test::HangBudget().count());
    EXPECT_FALSE(taken.Taken);
    ASSERT_EQ(taken.Messages.size(), 1u);
    EXPECT_EQ(taken.Messages[0].text,
              "В указанном файле чертеж не построен!\nОткрыть можно только построенные чертежи!");
    EXPECT_TRUE(nothingTaken);
  }
}

// A damaged file whose own shapes leave fewer than three corners holds no ceiling
// either, in both forms: it is refused as a file of two corners is, by the reader
// and by the tool.
TEST_F(OtherProjectTest, ShapesThatLeaveFewerThanThreeCornersAreNoCeiling) {
  QStringList twoCorners = test::MinimalRectangleLines();
  twoCorners.remove(twoCorners.indexOf("<XY>") + 1, 4);
  const std::vector<PromptMessage> refused = OtherProjectRefusal(Read(test::Utf16File(twoCorners)).Outcome, texts);
  ASSERT_EQ(refused.size(), 1u);

  const struct {
    const char* form;
    QByteArray (*file)(int cuts);
  } forms[] = {{"current", CurrentSquare}, {"8-bit", OldSquare}};
  QTemporaryDir dir;
  for (const auto& form : forms) {
    SCOPED_TRACE(form.form);
    // One cut: the shapes are read and applied, and three corners remain.
    const OtherProjectPolygon triangle = Read(form.file(1));
    ASSERT_EQ(triangle.Outcome, OtherProjectOutcome::Taken);
    EXPECT_EQ(CornersOf(*triangle.Contour), (std::vector<std::pair<double, double>>{{0, 0}, {300, 300}, {300, 0}}));

    const OtherProjectPolygon two = Read(form.file(2));
    EXPECT_EQ(two.Outcome, OtherProjectOutcome::NoDrawing);
    EXPECT_EQ(two.Contour, nullptr);
    const std::vector<PromptMessage> shown = OtherProjectRefusal(two.Outcome, texts);
    ASSERT_EQ(shown.size(), refused.size());
    EXPECT_EQ(shown[0].text, refused[0].text);

    // The tool shows the same refusal and takes nothing.
    ShapePanelValues panel;
    panel.Tool = ShapeTool::RazPotolok;
    panel.NameP1 = panel.NameP2 = "A";
    bool nothingTaken = false;
    const OtherCeilingOutcome taken =
        TakeFromFile(dir.filePath(QString::fromLatin1(form.form) + ".qdr"), form.file(2), panel, nothingTaken);
    EXPECT_FALSE(taken.Taken);
    ASSERT_EQ(taken.Messages.size(), 1u);
    EXPECT_EQ(taken.Messages[0].text, refused[0].text);
    EXPECT_TRUE(nothingTaken);
  }
  EXPECT_TRUE(prompter.Messages().empty());  // no question about levels
}

TEST_F(OtherProjectTest, ALevelInsideAsksWhetherToApplyTheShapesFromIt) {
  auto shapes = [] {
    auto* cut = new CFigure("D", tfDelPoint, epNone, 0);
    auto* level = new CFigure("A", tfUroven, epNone, 50);
    level->Name2 = "C";
    return std::vector<CFigure*>{cut, level};
  };
  const QByteArray file = RectangleWith(shapes(), true);
  // What the program's own application gives for the first shape, and for both.
  auto applied = [&](int count) {
    CPointArray rectangle;
    for (auto [x, y] : CornersOf(*Read(test::Utf16File(test::MinimalRectangleLines())).Contour))
      rectangle.AddAutoNamedXY(x, y, false);
    CFigureArray list;
    for (CFigure* s : shapes()) list.Add(s);
    double a = 0, b = 0;
    int c = 0;
    COptionPointArray extras;
    ApplyContext context;
    context.Subtraction = LegacyDesignVersion();
    ApplyFigures(rectangle, list, count, a, b, c, extras, context);
    return CornersOf(rectangle);
  };

  prompter.QueueButton(PromptButton::No);
  OtherProjectPolygon read = Read(file);
  ASSERT_EQ(read.Outcome, OtherProjectOutcome::Taken);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].caption, "Внимание");
  EXPECT_EQ(prompter.Messages()[0].buttons, PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
  EXPECT_EQ(CornersOf(*read.Contour), applied(1));
  EXPECT_EQ(read.Contour->Count(), 3);

  prompter.QueueButton(PromptButton::Yes);
  read = Read(file);
  ASSERT_EQ(read.Outcome, OtherProjectOutcome::Taken);
  EXPECT_EQ(CornersOf(*read.Contour), applied(2));

  prompter.QueueButton(PromptButton::Cancel);
  read = Read(file);
  EXPECT_EQ(read.Outcome, OtherProjectOutcome::Cancelled);
  EXPECT_EQ(OtherProjectRefusal(read.Outcome, texts).size(), 1u);
}

TEST_F(OtherProjectTest, TheOtherFilesCutCornersFollowItsOwnVersion) {
  // A cut corner of two different lengths: versions before 1.25 keep them the other way round.
  auto* cut = new CFigure("C", tfCutPoint, epNone, 30);
  cut->Params[1] = 80;
  QStringList lines = test::FileLines(RectangleWith({cut}, false));
  ASSERT_EQ(lines.mid(0, 3), (QStringList{"VerFile", "1", "25"}));
  auto applied = [](const DesignVersion& version) {
    CPointArray rectangle;
    for (auto [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {0, 300}, {400, 300}, {400, 0}})
      rectangle.AddAutoNamedXY(x, y, false);
    CFigureArray list;
    auto* again = new CFigure("C", tfCutPoint, epNone, 30);
    again->Params[1] = 80;
    list.Add(again);
    double a = 0, b = 0;
    int c = 0;
    COptionPointArray extras;
    ApplyContext context;
    context.Subtraction = LegacyDesignVersion();
    context.Design = version;
    ApplyFigures(rectangle, list, 1, a, b, c, extras, context);
    return CornersOf(rectangle);
  };
  ASSERT_NE(applied({"1", "20"}), applied({"1", "25"}));
  for (const char* minor : {"20", "25"}) {
    lines[2] = QString::fromLatin1(minor);
    const OtherProjectPolygon read = Read(test::Utf16File(lines));
    ASSERT_EQ(read.Outcome, OtherProjectOutcome::Taken) << minor;
    EXPECT_EQ(CornersOf(*read.Contour), applied({"1", minor})) << minor;
  }
}

TEST_F(OtherProjectTest, AnEightBitCornerCountBeyondTheFileIsDamage) {
  QByteArray file = OldRectangle(4);
  // The corner count: the line before the count of the measured lines and the first of them.
  const int at = file.indexOf("\n4\n5\nAB\n");
  ASSERT_GE(at, 0);
  for (const char* count : {"3000", "99999", "x"}) {
    QByteArray damaged = file;
    damaged.replace(at + 1, 1, count);
    EXPECT_EQ(Read(damaged).Outcome, OtherProjectOutcome::Damaged) << count;
  }
}

TEST_F(OtherProjectTest, TheEightBitFormToleratesOneMissingCorner) {
  const struct {
    int corners;
    OtherProjectOutcome outcome;
  } cases[] = {{4, OtherProjectOutcome::Taken}, {3, OtherProjectOutcome::Taken}, {2, OtherProjectOutcome::NoDrawing}};
  for (const auto& c : cases) {
    const OtherProjectPolygon read = Read(OldRectangle(c.corners));
    EXPECT_EQ(read.Outcome, c.outcome) << c.corners;
    if (read.Contour) {
      EXPECT_EQ(read.Contour->Count(), c.corners);
    }
  }
  EXPECT_TRUE(prompter.Asked().empty());
}

TEST_F(OtherProjectTest, TheMinusCeilingDialogOffersOnlyProjectFiles) {
  QTemporaryDir dir;
  const QString path = dir.filePath("other.qdr");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(test::Utf16File(test::MinimalRectangleLines()));
  file.close();

  prompter.QueueFile(path);
  EXPECT_EQ(AskOtherProjectPolygon(prompter, texts, kMinusCeilingFilter).Outcome, OtherProjectOutcome::Taken);
  prompter.QueueFile(std::nullopt);
  const QString all = QStringLiteral("Projects (*.qdr *.tvr)");
  EXPECT_EQ(AskOtherProjectPolygon(prompter, texts, all).Outcome, OtherProjectOutcome::NotChosen);
  ASSERT_EQ(prompter.Asked().size(), 2u);
  EXPECT_EQ(prompter.Asked()[0].file.filter, "QuodrelStudio (*.qdr)");
  EXPECT_EQ(prompter.Asked()[1].file.filter, all);  // the next dialog has its own filter again
  EXPECT_TRUE(OtherProjectRefusal(OtherProjectOutcome::NotChosen, texts).empty());
}

}  // namespace
}  // namespace quodrel
