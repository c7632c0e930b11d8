// Sheets sent to an output: the page loop over a target, the JPEG page files and
// their names.
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "client_sheet_fixture.h"
#include "print/sheet_canvas.h"
#include "print/sheet_output.h"
#include "print_fixture.h"

namespace quodrel::test {
namespace {

// A single page keeps the chosen path; with several pages a ".jpg" ending, in any case, is dropped
// and the one-based page number, an underscore and the count are appended before a new ".jpg",
// e.g. page index 1 of 2 from N5.jpg gives N52_2.jpg.
TEST(SheetOutput, PageFileNames) {
  struct Case {
    const char* chosen;
    int page, count;
    const char* name;
  };
  for (const Case& c : {Case{"/x/N5.jpg", 0, 1, "/x/N5.jpg"}, Case{"/x/N5.jpg", 0, 2, "/x/N51_2.jpg"},
                        Case{"/x/N5.jpg", 1, 2, "/x/N52_2.jpg"}, Case{"/x/N5.JPG", 1, 2, "/x/N52_2.jpg"},
                        // Only a ".jpg" ending is dropped.
                        Case{"/x/order", 0, 2, "/x/order1_2.jpg"}, Case{"/x/order.jpeg", 0, 2, "/x/order.jpeg1_2.jpg"}})
    EXPECT_EQ(PageFileName(c.chosen, c.page, c.count), c.name) << c.chosen << " " << c.page;
}

TEST(SheetOutput, TheProposedName) {
  // With a document name its last extension becomes ".jpg" (order.2.qdr keeps order.2) and a name
  // without one just gains it; without a document a fixed name per sheet kind is proposed, the
  // drawing and cut sheets sharing one and an unknown kind taking the coordinate table's.
  EXPECT_EQ(DefaultPictureName(true, "/home/u/order.tvr", kPrintClient), "/home/u/order.jpg");
  EXPECT_EQ(DefaultPictureName(true, "/home/u/order.2.qdr", kPrintArt), "/home/u/order.2.jpg");
  EXPECT_EQ(DefaultPictureName(true, "/home/u/order", kPrintArt), "/home/u/order.jpg");
  struct Case {
    int type;
    const char* name;
  };
  for (const Case& c : {Case{kPrintClient, "QuodrelStudioClient.jpg"}, Case{kPrintArt, "QuodrelStudioArt.jpg"},
                        Case{kPrintMontage, "QuodrelStudioMontage.jpg"}, Case{kPrintDrawing, "QuodrelStudioProizv.jpg"},
                        Case{kPrintCut, "QuodrelStudioProizv.jpg"}, Case{kPrintCoordTable, "QuodrelStudioTableXY.jpg"},
                        Case{-1, "QuodrelStudioTableXY.jpg"}})
    EXPECT_EQ(DefaultPictureName(false, "", c.type), c.name) << c.type;
  // The client-kind sheets are drawn at three times the preview's pixels for files, the drawing
  // sheet at the preview's own.
  EXPECT_EQ(FileResolutionOf(kPrintClient), 3.0);
  EXPECT_EQ(FileResolutionOf(kPrintArt), 3.0);
  EXPECT_EQ(FileResolutionOf(kPrintMontage), 3.0);
  EXPECT_EQ(FileResolutionOf(kPrintDrawing), 1.0);
}

// A target that notes the pages and the counts it is told.
class NotingTarget : public PageTarget {
 public:
  // Default arguments: the renderer below must still see Preview false.
  SheetRenderArgs Args() const override { return {}; }
  SheetCanvas& BeginPage(int page) override {
    begun.push_back(page);
    return canvas;
  }
  bool EndPage(int page, int count) override {
    ended.push_back({page, count});
    // Fails the page whose one-based number equals failAt; the default 0 never matches, so every
    // page succeeds.
    return page + 1 != failAt;
  }
  RecordingCanvas canvas;
  std::vector<int> begun;
  std::vector<std::pair<int, int>> ended;
  int failAt = 0;
};

TEST(SheetOutput, ThePageCountIsDecidedOnTheTarget) {
  // A sheet of three pages, which it knows only once page 0 is drawn.
  std::vector<SheetRenderArgs> seen;
  // The renderer reports three pages whatever it draws, so the count is known only from the state
  // returned after page 0.
  const SheetRenderer three = [&](const SheetContext&, SheetCanvas&, const SheetRenderArgs& a) {
    seen.push_back(a);
    SheetPageState s;
    s.PageIndex = a.Page;
    s.PageCount = 3;
    return s;
  };
  EditorFixture f;
  SettingsSet settings;
  const SheetContext context{f.doc, settings, f.texts, {}, {}};
  NotingTarget target;
  // OutputSheet returns the number of pages kept and ends each page with the count learned from
  // drawing.
  EXPECT_EQ(OutputSheet(three, context, target), 3);
  EXPECT_EQ(target.begun, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(target.ended, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FALSE(seen[0].Preview);

  // A page that cannot be kept ends the output there.
  NotingTarget failing;
  failing.failAt = 2;
  // With failAt 2 the page of index 1 fails, so one page is counted and page 2 is never begun.
  EXPECT_EQ(OutputSheet(three, context, failing), 1);
  EXPECT_EQ(failing.begun, (std::vector<int>{0, 1}));
}

class JpegOutputTest : public ::testing::Test, public ClientSheetFixture {
 protected:
  SheetRenderer Client() {
    return [this](const SheetContext& s, SheetCanvas& c, const SheetRenderArgs& a) {
      return DrawClientSheet(s, controls, c, a);
    };
  }
  QStringList Files() { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
  QTemporaryDir dir;
};

TEST_F(JpegOutputTest, OnePageKeepsTheChosenName) {
  // The factor 3.0 turns the 21 by 29.7 cm sheet into 2381 by 3367 pixels.
  JpegPageTarget target(dir.filePath("N5.jpg"), 3.0);
  EXPECT_EQ(OutputSheet(Client(), Context(), target), 1);
  EXPECT_EQ(Files(), QStringList{"N5.jpg"});
  QImageReader reader(dir.filePath("N5.jpg"));
  EXPECT_EQ(reader.format(), "jpeg");
  EXPECT_EQ(reader.size(), QSize(2381, 3367));
}

TEST_F(JpegOutputTest, TwoPagesAreNumbered) {
  AddShapes(25);
  JpegPageTarget target(dir.filePath("N5.jpg"), 3.0);
  EXPECT_EQ(OutputSheet(Client(), Context(), target), 2);
  EXPECT_EQ(Files(), (QStringList{"N51_2.jpg", "N52_2.jpg"}));
  for (const QString& name : Files()) {
    const QImage page(dir.filePath(name));
    EXPECT_EQ(page.size(), QSize(2381, 3367)) << name.toStdString();
    // White paper under the drawing.
    EXPECT_EQ(page.pixelColor(5, 5), QColor(Qt::white));
  }
  // The second page is scaled to the preview page size, 793 by 1122, and passed to SaveShot under
  // a fixed name.
  SaveShot(QImage(dir.filePath("N52_2.jpg")).scaled(793, 1122, Qt::KeepAspectRatio, Qt::SmoothTransformation),
           "client-sheet-jpeg-page-2");
}

TEST_F(JpegOutputTest, APageThatCannotBeWrittenIsNamed) {
  AddShapes(25);
  const QString chosen = dir.filePath("missing/N5.jpg");
  JpegPageTarget target(chosen, 3.0);
  // The folder is missing, so the first page cannot be written: nothing is counted, the target
  // records that page's numbered name and the write failure, and no file is listed as written.
  EXPECT_EQ(OutputSheet(Client(), Context(), target), 0);
  EXPECT_EQ(target.FailedName(), dir.filePath("missing/N51_2.jpg"));
  EXPECT_EQ(target.Failure(), SaveFailure::WriteFailed);
  EXPECT_TRUE(target.Written().isEmpty());
}

TEST(SheetOutput, AProductionPageIsThePreviewsSize) {
  // Factor 1.0 gives the preview's pixel size; the file name is never written, since the page is
  // only begun.
  JpegPageTarget target("unused.jpg", 1.0);
  EXPECT_EQ(target.Target().Factor(), 1.0);
  SheetCanvas& canvas = target.BeginPage(0);
  EXPECT_EQ(canvas.CmToPixels(kSheetWidthCm), 793);
  EXPECT_EQ(canvas.CmToPixels(kSheetHeightCm), 1122);
}

}  // namespace
}  // namespace quodrel::test
