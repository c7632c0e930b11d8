// Designs that once could not be opened in any time, and designs whose corners
// lie beyond any room: opening, laying out and taking them as another file's
// ceiling ends within the budget of a hang's reproducer, or the file is refused.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "editor_fixture.h"
#include "files/open_project.h"
#include "files/other_ceiling_tool.h"
#include "files/other_project_polygon.h"
#include "geometry/contour_reach.h"
#include "hostile_designs.h"
#include "model/layout_commands.h"
#include "model/shape_commands.h"
#include "project_samples.h"
#include "time_limit.h"

namespace quodrel {
namespace {

QString Put(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile out(path);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
  return path;
}

// Opens the file as the window does and lays it out for the area-calculation, art
// and print pages.
void OpenAndLayOut(const QString& path) {
  test::SampleCatalogue catalogue;
  OpenOutcome outcome = OpenProjectFile(path, catalogue.View, test::TestSettings());
  if (!outcome.Read.Ok()) return;
  test::EditorFixture f;
  f.editor.OpenDocument(std::move(outcome.Read.Document), {});
  for (int page : {3, 4, 5}) MakeLayout(f.editor, page);
}

TEST(HostileDesigns, TheReproducersOfHangsOpenAndLayOutInTime) {
  QTemporaryDir dir;
  for (const auto& [name, bytes] : {std::pair{"ellipse.qdr", test::EllipseOfFarRadiusFile()},
                                    std::pair{"moved_wall.qdr", test::MovedWallToAFarCornerFile()}}) {
    const QString path = Put(dir, name, bytes);
    EXPECT_TRUE(test::EndsWithin(test::HangBudget(), [&] { OpenAndLayOut(path); })) << name;
  }
}

TEST(HostileDesigns, AnEllipseOfFarRadiusFromItsToolAndFromAnotherFileEnds) {
  // The tool's own reader, then the shape added.
  for (const char* b : {"1e160", "1e200"}) {
    test::EditorFixture f;
    f.doc.Points = std::make_unique<CPointArray>(4, 0);
    const double xy[4][2] = {{0, 0}, {0, 300}, {400, 300}, {400, 0}};
    for (int i = 0; i < 4; ++i) f.doc.Points->SetCoords(i, xy[i][0], xy[i][1]);
    f.doc.IsBuilt = true;
    f.editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); });
    ShapePanelValues panel;
    panel.Tool = ShapeTool::Ellipse;
    panel.VariantBoxVisible = true;
    panel.Variant = 1;
    panel.NamePoint = "A";
    panel.NamePoint2 = "B";
    panel.CountPoint = 45;
    panel.L1 = panel.L2 = panel.L3 = "100";
    panel.A = "58";
    panel.B = b;
    EXPECT_TRUE(test::EndsWithin(test::HangBudget(), [&] { AddFigure(f.editor, panel); })) << b;
  }
  // "Минус потолок" and "Из файла..." apply the other file's ellipse to its ceiling.
  QTemporaryDir dir;
  const QString path = Put(dir, "other.qdr", test::EllipseOfFarRadiusFile());
  for (ShapeTool tool : {ShapeTool::RazPotolok, ShapeTool::PolygonFile}) {
    EXPECT_TRUE(test::EndsWithin(test::HangBudget(), [&] {
      test::EditorFixture f;
      f.prompter.QueueFile(path);
      ShapePanelValues panel;
      panel.Tool = tool;
      panel.NameP1 = "A";
      panel.NameP2 = "B";
      TakeOtherCeiling(f.editor, f.prompter, panel, kMinusCeilingFilter);
    }));
  }
}

TEST(HostileDesigns, APointCountBeyondThePanelsRangeBuildsNothing) {
  // An ellipse, a circle and an arc on side AB: 1,000 points are built, a million
  // (a damaged count) leave the shape inert at once.
  const char* records[] = {"A,Ver4,B,0,B,%1,Ver3,0,100,20,0,58,60,0,0,12", "A,Ver4,B,0,B,%1,Ver3,0,100,20,30,0,0,0,0,5",
                           "A,Ver4,,0,,%1,Ver3,0,50,200,0,40,0,0,1,4"};
  for (const char* record : records) {
    for (int count : {1000, 1000000}) {
      QTemporaryDir dir;
      const QString path =
          Put(dir, "points.qdr", test::RectangleWithShapeRecord(QString::fromLatin1(record).arg(count)));
      ASSERT_TRUE(test::EndsWithin(test::HangBudget(), [&] { OpenAndLayOut(path); })) << record << " " << count;
      test::SampleCatalogue catalogue;
      OpenOutcome outcome = OpenProjectFile(path, catalogue.View, test::TestSettings());
      ASSERT_TRUE(outcome.Read.Ok());
      test::EditorFixture f;
      f.editor.OpenDocument(std::move(outcome.Read.Document), {});
      int corners = f.doc.ResultContour->GetCount();
      for (const CPointArray* hole : *f.doc.ResultContour->InnerContours) corners += hole->GetCount();
      EXPECT_EQ(corners > 100, count == 1000) << record << " " << count << ": " << corners;
    }
  }
}

// The rectangle of the samples with its corner B at (0, y), the lines as measured.
QByteArray RectangleWithCornerB(const QString& x, const QString& y) {
  QStringList lines = test::MinimalRectangleLines();
  const qsizetype xy = lines.indexOf(QStringLiteral("<XY>"));
  lines[xy + 3] = x;
  lines[xy + 4] = y;
  return test::Utf16File(lines);
}

TEST(HostileDesigns, AFileWithACornerBeyondAnyRoomIsRefused) {
  QTemporaryDir dir;
  const struct {
    const char* x;
    const char* y;
    bool opens;
  } cases[] = {
      {"0", "1000000", true},     {"-1000000", "300", true},  // the farthest a corner may lie
      {"0", "1000000.01", false}, {"-1000000.01", "300", false}, {"0", "8.6E16", false}, {"1E300", "300", false},
  };
  for (const auto& c : cases) {
    const QString path = Put(dir, "far.qdr", RectangleWithCornerB(c.x, c.y));
    test::SampleCatalogue catalogue;
    const OpenOutcome outcome = OpenProjectFile(path, catalogue.View, test::TestSettings());
    EXPECT_EQ(outcome.Read.Ok(), c.opens) << c.x << ", " << c.y;
    EXPECT_EQ(outcome.Failed(), !c.opens) << c.x << ", " << c.y;
  }

  // Corners constructed from measurements that far out are refused as well.
  QStringList lines = test::MinimalRectangleLines();
  for (QString& line : lines)
    if (line == "300" || line == "400" || line == "500") line += "0000";
  lines = lines.mid(0, lines.indexOf(QStringLiteral("draw=true")));
  lines << "draw=false";
  test::SampleCatalogue catalogue;
  const QString constructed = Put(dir, "constructed.qdr", test::Utf16File(lines));
  EXPECT_TRUE(OpenProjectFile(constructed, catalogue.View, test::TestSettings()).Failed());

  // And so are the imports of other programs' files.
  ForeignImporters importers;
  importers.NewMat = [](const QString&, const QByteArray&) {
    ProjectReadResult result;
    result.Document = std::make_unique<CeilingDocument>();
    result.Document->Points = std::make_unique<CPointArray>(3, 0);
    result.Document->Points->SetCoords(2, 0, 2e6);
    return result;
  };
  EXPECT_TRUE(OpenProjectFile(Put(dir, "room.new", "measures"), {}, test::TestSettings(), importers).Failed());
}

TEST(HostileDesigns, AnotherFileWithACornerBeyondAnyRoomIsDamaged) {
  test::EditorFixture f;
  const OtherProjectPolygon near =
      ReadPolygonFromProjectFile(RectangleWithCornerB("0", "1000000"), f.prompter, f.texts);
  EXPECT_EQ(near.Outcome, OtherProjectOutcome::Taken);
  const OtherProjectPolygon far = ReadPolygonFromProjectFile(RectangleWithCornerB("0", "8.6E16"), f.prompter, f.texts);
  EXPECT_EQ(far.Outcome, OtherProjectOutcome::Damaged);
  const std::vector<PromptMessage> shown = OtherProjectRefusal(far.Outcome, f.texts);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, f.texts.Messages.GetText(6));  // "Файл поврежден! Открыть не возможно!"
}

TEST(HostileDesigns, CornersBeyondReach) {
  CPointArray contour(3, 0);  // unplaced corners lie at the unset value and do not count
  EXPECT_FALSE(HasCornerBeyondReach(contour));
  contour.SetCoords(0, kFarthestCorner, -kFarthestCorner);
  EXPECT_FALSE(HasCornerBeyondReach(contour));
  for (const auto& [x, y] : {std::pair{0.0, 1000000.01}, {-1000000.01, 0.0}, {std::nan(""), 0.0}, {0.0, HUGE_VAL}}) {
    contour.SetCoords(1, x, y);
    EXPECT_TRUE(HasCornerBeyondReach(contour)) << x << ", " << y;
  }
}

}  // namespace
}  // namespace quodrel
