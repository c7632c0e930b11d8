// The manufacturer's drawing sheet: its header and details for a laid-out room, the
// sides wrapping, the drawing moving to a second page, the page count on each
// device, pictures and a PDF, and a document left as it was.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "art/image_edit.h"
#include "production/sheet_frame.h"
#include "production/sheet_pictures.h"
#include "production_fixture.h"

namespace quodrel::test {
namespace {

// Tests draw through Record, Picture and Input from ProductionFixture onto a RecordingCanvas, then
// find the recorded text ops by exact string and check their rectangles, fonts and the returned
// page state; the helpers below lengthen the details with pictures or print every page into a PDF.
class DrawingSheet : public ::testing::Test, public ProductionFixture {
 protected:
  // The first text drawn that is text; null when none.
  static const CanvasOp* Find(const RecordingCanvas& canvas, const QString& text) {
    // Ops are walked in drawing order, so when a text is drawn twice the first one is returned;
    // the match is exact, so a label that carries a trailing space is a different text.
    for (const CanvasOp& op : canvas.Ops())
      if (op.Kind == CanvasOpKind::Text && op.Text == text) return &op;
    return nullptr;
  }
  // Pictures on the ceiling, forty unless said: the details no longer leave room
  // for the drawing of the fixed height.
  void ManyImages(int count = 40) {
    // The names run picture1 to pictureN, so with the default forty the last one is picture40, the
    // entry the two-page test looks for on the first page.
    for (int i = 0; i < count; ++i) {
      auto image = std::make_unique<CImageEdit>();
      image->FileName = QStringLiteral("picture%1").arg(i + 1);
      image->Width = 50;
      image->Height = 40;
      doc.Images->Add(std::move(image));
    }
  }
  // Every page the sheet has at 600 dots per inch, printed into a PDF file; the
  // number of pages.
  int WritePdf(const QString& file) {
    // The page count is taken once for the 600 ppi target before anything is drawn, and each drawn
    // page must report that same count, so counting and drawing have to agree for this device.
    PdfSheet sheet(file, 600);
    QPdfWriter& pdf = sheet.Pdf;
    PainterSheetCanvas& canvas = sheet.Canvas;
    SheetRenderArgs args;
    args.Preview = false;
    const int pages = DrawingSheetPageCount(Input(), CanvasTarget{600});
    for (args.Page = 0; args.Page < pages; ++args.Page) {
      // The writer already holds the first page, so a new page is only started between pages;
      // starting one before page 0 would leave a blank first page.
      if (args.Page > 0) pdf.newPage();
      EXPECT_EQ(DrawProductionDrawingSheet(Input(), canvas, args).PageCount, pages);
    }
    return pages;
  }
  // One line of the sheet font on a default recording canvas, used to place the footer one line
  // above the page foot.
  int LineHeight() const {
    RecordingCanvas canvas;
    canvas.SetFont(kSheetFontPoints);
    return canvas.Metrics().Height;
  }
};

TEST_F(DrawingSheet, TheHeaderAndDetailsOfALaidOutRoom) {
  LaidOutRoom();
  doc.Order.Ribbon.NumZakaz = "1024";
  doc.Order.Company = "Потолки Севера";
  RecordingCanvas canvas;
  const SheetPageState state = Record(canvas, 0);
  EXPECT_EQ(state.PageCount, 1);
  EXPECT_EQ(state.PageIndex, 0);
  EXPECT_FALSE(state.NextEnabled);
  EXPECT_EQ(state.Label, "Количество листов: 1/1");

  struct Expected {
    const char* text;
    int x;
  } expected[] = {{"Рисунок", 37 + kFirmLogoWidth + 37},
                  {"Заказ от:Потолки Севера", 37 + kFirmLogoWidth + 37},
                  {"Nr заказа:", 37},
                  {"1024", 171},
                  {"Материал:", 37},
                  {"MSD Premium / Белый матовый /", 171},
                  {"Гарпун:", 37},
                  {"Classic", 171},
                  {"Последний угол:", 37},
                  {"D", 171},
                  {"AB=300;  BC=400;  CD=300;  AD=400; ", 171},
                  {"Отрезок AB, Полотна параллельны отрезку", 171},
                  {"Площадь:", 37},
                  {"Периметр помещения:", 37},
                  {"14 м", 275},
                  {"Количество углов:", 37},
                  {"4", 275}};
  for (const Expected& e : expected) {
    const CanvasOp* op = Find(canvas, QString::fromUtf8(e.text));
    ASSERT_NE(op, nullptr) << e.text;
    EXPECT_EQ(op->Rect.Left, e.x) << e.text;
  }
  // The expected text is built from PayArea itself, so it follows whatever area the layout
  // computed; the value must also be drawn bold.
  const CanvasOp* area = Find(canvas, FloatToStr(doc.Cutting.PayArea) + " кв. м");
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->Bold);
  EXPECT_EQ(area->Rect.Left, 275);
  EXPECT_EQ(Find(canvas, "Выполнена центровка шва"), nullptr);
  // The header in bold at 22, 16 and 8 points, the details at 10.
  EXPECT_EQ(Find(canvas, "Рисунок")->FontPixels, SheetFontPixels(22, 96));
  EXPECT_EQ(Find(canvas, "3.1.25")->FontPixels, SheetFontPixels(8, 96));
  EXPECT_EQ(Find(canvas, "3.1.25")->Rect.Right, 37 + kFirmLogoWidth);
  EXPECT_EQ(Find(canvas, "Nr заказа:")->FontPixels, SheetFontPixels(10, 96));
  // The drawing below the details, and no footer on a sheet of one page.
  EXPECT_FALSE(canvas.OpsOf(CanvasOpKind::Polygon).empty());
  EXPECT_EQ(Find(canvas, "1 из 1"), nullptr);
  SaveShot(Picture(0), "drawing-sheet-room");

  // A side never measured is listed as 0.
  doc.Lines->GetItem(1)->Length = kUnset;
  RecordingCanvas unmeasured;
  Record(unmeasured, 0);
  EXPECT_NE(Find(unmeasured, "AB=300;  BC=0;  CD=300;  AD=400; "), nullptr);
}

// Twenty-four corners on a circle of radius 1000; the side lengths run from 1000.5 to 1023.5, and
// the last side, back to the first corner, is named AX.
TEST_F(DrawingSheet, TheSidesWrapAtTheLimit) {
  // A room of 24 sides of four-digit lengths: the list takes several lines.
  doc.Points = std::make_unique<CPointArray>();
  for (int i = 0; i < 24; ++i) {
    const double a = i * 2 * M_PI / 24;
    doc.Points->AddPoint(PointNameByNumber(i), 1000 * std::cos(a), 1000 * std::sin(a));
  }
  QStringList pieces;
  for (int i = 0; i < 24; ++i) {
    const std::string name = i + 1 < 24 ? PointNameByNumber(i) + PointNameByNumber(i + 1) : "AX";
    doc.Lines->AddLine(name, 1000 + i + 0.5, false);
    pieces << QString::fromStdString(name) + "=" + FloatToStr(1000 + i + 0.5) + ";";
  }
  doc.ResultContour = std::make_unique<CPointArray>(doc.Points.get());
  RecordingCanvas canvas;
  Record(canvas, 0);
  QStringList lines;
  for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Text))
    if (op.Rect.Left == 171 && op.Text.contains(";")) lines << op.Text;
  ASSERT_GT(lines.size(), 2);
  // chopped(1) drops the trailing space each line ends with, so only the printed pieces are
  // measured against the 497-pixel limit.
  for (const QString& line : lines) EXPECT_LE(canvas.TextWidth(line.chopped(1)), 497) << line.toStdString();
  // One more piece would have passed the limit.
  for (int i = 0; i + 1 < lines.size(); ++i) {
    // The first piece of the following line, with its space; adding it to the current line must
    // pass 497, which shows each line was filled as far as it could go.
    const QString next = lines[i + 1].section(' ', 0, 0) + " ";
    EXPECT_GT(canvas.TextWidth(lines[i]) + canvas.TextWidth(next), 497);
  }
  // Joining the lines and collapsing the double spaces between pieces must give back every piece
  // once and in order, so the wrap neither loses nor repeats a side.
  EXPECT_EQ(lines.join(" ").split("  ").join(" ").trimmed(), pieces.join(" "));
}

TEST_F(DrawingSheet, LongDetailsMoveTheDrawingToASecondPage) {
  LaidOutRoom();
  ManyImages();
  RecordingCanvas first;
  const SheetPageState one = Record(first, 0);
  EXPECT_EQ(one.PageCount, 2);
  EXPECT_EQ(one.PageIndex, 0);
  EXPECT_TRUE(one.NextEnabled);
  EXPECT_EQ(one.Label, "Количество листов: 1/2");
  EXPECT_TRUE(first.OpsOf(CanvasOpKind::Polygon).empty());
  EXPECT_NE(Find(first, "picture40 (W=50; H=40)"), nullptr);
  EXPECT_EQ(Find(first, "1 из 2"), nullptr);

  RecordingCanvas second;
  const SheetPageState two = Record(second, 1);
  EXPECT_EQ(two.PageCount, 2);
  EXPECT_EQ(two.PageIndex, 1);
  EXPECT_FALSE(two.NextEnabled);
  EXPECT_EQ(two.Label, "Количество листов: 2/2");
  EXPECT_NE(Find(second, "Рисунок"), nullptr);
  EXPECT_NE(Find(second, "Nr заказа:"), nullptr);
  EXPECT_EQ(Find(second, "Стороны:"), nullptr);
  EXPECT_FALSE(second.OpsOf(CanvasOpKind::Polygon).empty());
  const CanvasOp* footer = Find(second, "2 из 2");
  ASSERT_NE(footer, nullptr);
  // The footer is right-aligned at 756 and its bottom rests at 1085 on this 96 ppi page.
  EXPECT_EQ(footer->Rect.Right, 756);
  EXPECT_EQ(footer->Rect.Top, 1085 - LineHeight());
  SaveShot(Picture(0), "drawing-sheet-page1of2");
  SaveShot(Picture(1), "drawing-sheet-page2of2");
}

TEST_F(DrawingSheet, WithoutTheFixedHeightTheDrawingTakesTheRestOrMoves) {
  LaidOutRoom();
  // Without the fixed drawing height, the drawing takes whatever height the details leave.
  program.PrintClientBaseGraph = false;
  RecordingCanvas short_;
  EXPECT_EQ(Record(short_, 0).PageCount, 1);
  EXPECT_FALSE(short_.OpsOf(CanvasOpKind::Polygon).empty());
  // Details that reach the foot room leave the drawing no height: it moves on.
  ManyImages(60);
  RecordingCanvas first;
  const SheetPageState one = Record(first, 0);
  EXPECT_EQ(one.PageCount, 2);
  EXPECT_TRUE(first.OpsOf(CanvasOpKind::Polygon).empty());
  RecordingCanvas second;
  EXPECT_EQ(Record(second, 1).PageCount, 2);
  EXPECT_FALSE(second.OpsOf(CanvasOpKind::Polygon).empty());
}

TEST_F(DrawingSheet, EachDeviceCountsItsOwnPages) {
  LaidOutRoom();
  struct Case {
    int ppi;
    int images;
  } cases[] = {{96, 0}, {600, 0}, {300, 40}, {96, 40}, {600, 22}, {96, 22}};
  for (const Case& c : cases) {
    // The pictures are cleared for each case, so every case starts with only its own count.
    doc.Images->DeleteAll();
    for (int i = 0; i < c.images; ++i) {
      auto image = std::make_unique<CImageEdit>();
      image->FileName = QStringLiteral("p%1").arg(i);
      doc.Images->Add(std::move(image));
    }
    const CanvasTarget target{c.ppi};
    RecordingCanvas canvas(target);
    const SheetPageState state = Record(canvas, 0, false);
    // The stand-alone count must match the one the drawing reports for the same device, since
    // printing relies on it to know how many pages to ask for.
    EXPECT_EQ(DrawingSheetPageCount(Input(), target), state.PageCount) << c.ppi << " " << c.images;
    // The page holds the drawing exactly when the device counts one page.
    EXPECT_EQ(canvas.OpsOf(CanvasOpKind::Polygon).empty(), state.PageCount == 2) << c.ppi << " " << c.images;
  }
  // Without a result contour there is nothing to draw: no pages, no ops and a count of zero.
  doc.ResultContour.reset();
  RecordingCanvas none;
  EXPECT_EQ(Record(none, 0).PageCount, 0);
  EXPECT_TRUE(none.Ops().empty());
  EXPECT_EQ(DrawingSheetPageCount(Input(), CanvasTarget{}), 0);
}

// What the sheet's drawing could change: the layout, the lamps and the perimeters.
struct DocumentState {
  // Lamps holds the layout's address, so a lamp layout replaced by an equal copy still counts as a
  // change; the defaulted == compares every field.
  std::vector<std::pair<double, double>> Corners;
  double Perimeter, CutoutPerimeter, PayArea;
  const void* Lamps;
  int LampGroups, Strips;
  bool operator==(const DocumentState&) const = default;
};

TEST_F(DrawingSheet, PreviewPdfAndPicturesLeaveTheDocumentAsItWas) {
  LaidOutRoom();
  ManyImages();
  doc.Perimeter = 1;  // not what the contour says: the sheet must not write it
  doc.CutoutPerimeter = 2;
  const auto state = [&] {
    DocumentState s{{},
                    doc.Perimeter,
                    doc.CutoutPerimeter,
                    doc.Cutting.PayArea,
                    doc.Cutting.LampsLayout.get(),
                    doc.LampGroups->GetCount(),
                    doc.Cutting.Polotna ? doc.Cutting.Polotna->GetCount() : 0};
    for (const CPoint* p : *doc.ResultContour) s.Corners.emplace_back(p->X, p->Y);
    return s;
  };
  const DocumentState before = state();
  // Drawing must not raise notices either, so their count must stay the same.
  const size_t notices0 = notices.size();

  Picture(0);
  Picture(1);
  QTemporaryDir dir;
  EXPECT_EQ(WritePdf(dir.filePath("sheet.pdf")), 2);
  settings.Program = program;
  const SheetPicturesOutcome pictures = SaveSheetPictures(
      DrawingSheetRenderer(sources), SheetContext{doc, settings, texts, {}, {}}, dir.filePath("sheet.jpg"));
  EXPECT_EQ(pictures.Saved.size(), 2);
  EXPECT_TRUE(pictures.FailedName.isEmpty());
  EXPECT_EQ(state(), before);
  EXPECT_EQ(notices.size(), notices0);
}

// The workshop reads the sides off a printed page.
TEST_F(DrawingSheet, APdfAt600DpiCarriesTheSides) {
  // The check needs the external pdftotext tool, so the test is skipped where that tool is
  // missing.
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  LaidOutRoom();
  QTemporaryDir dir;
  const QString file = dir.filePath("sheet.pdf");
  EXPECT_EQ(WritePdf(file), 1);
  QProcess text;
  // The final "-" sends the text to standard output, and -layout keeps the printed lines in order.
  text.start("pdftotext", {"-layout", file, "-"});
  // Waits up to 30 seconds for the tool to finish.
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString out = QString::fromUtf8(text.readAllStandardOutput());
  for (const char* piece : {"AB=300;", "BC=400;", "CD=300;", "AD=400;", "Рисунок", "Количество углов:", "14 м"})
    EXPECT_TRUE(out.contains(QString::fromUtf8(piece))) << piece << "\n" << out.toStdString();
}

TEST_F(DrawingSheet, PicturesOfEveryPageTheirDeviceNeeds) {
  struct Name {
    const char* path;
    int page, count;
    const char* name;
  } names[] = {{"/tmp/a/pic.jpg", 0, 1, "/tmp/a/pic.jpg"},
               {"/tmp/a/pic.jpg", 0, 2, "/tmp/a/pic1_2.jpg"},
               {"/tmp/a/pic.jpeg", 1, 2, "/tmp/a/pic2_2.jpg"},
               {"/tmp/a.b/pic", 1, 2, "/tmp/a.b/pic2_2.jpg"},
               {"/tmp/a/.jpg", 0, 2, "/tmp/a/.jpg1_2.jpg"}};
  for (const Name& n : names) EXPECT_EQ(PagePictureName(n.path, n.page, n.count), n.name) << n.path;

  LaidOutRoom();
  settings.Program = program;
  const SheetRenderer renderer = DrawingSheetRenderer(sources);
  const SheetContext context{doc, settings, texts, {}, {}};
  QTemporaryDir dir;
  SheetPicturesOutcome one = SaveSheetPictures(renderer, context, dir.filePath("room.jpg"));
  EXPECT_EQ(one.Saved, QStringList{dir.filePath("room.jpg")});
  ManyImages();
  SheetPicturesOutcome two = SaveSheetPictures(renderer, context, dir.filePath("name.jpg"));
  EXPECT_EQ(two.Saved, (QStringList{dir.filePath("name1_2.jpg"), dir.filePath("name2_2.jpg")}));
  for (const QString& file : two.Saved) {
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), "jpeg");
    // Each saved page is a JPEG of the same pixel size.
    EXPECT_EQ(reader.size(), QSize(793, 1122));
  }
  // A folder that does not exist, and a name that is a folder's: the failure is told,
  // not hidden.
  const SheetPicturesOutcome failed = SaveSheetPictures(renderer, context, dir.filePath("none/x.jpg"));
  EXPECT_TRUE(failed.Saved.isEmpty());
  EXPECT_EQ(failed.FailedName, dir.filePath("none/x1_2.jpg"));
  EXPECT_EQ(failed.Failure, SaveFailure::WriteFailed);
  // A folder with the first page's name makes the target exist but not as a regular file, which is
  // reported as NotRegularFile rather than a write failure.
  ASSERT_TRUE(QDir(dir.path()).mkdir("taken1_2.jpg"));
  const SheetPicturesOutcome taken = SaveSheetPictures(renderer, context, dir.filePath("taken.jpg"));
  EXPECT_TRUE(taken.Saved.isEmpty());
  EXPECT_EQ(taken.FailedName, dir.filePath("taken1_2.jpg"));
  EXPECT_EQ(taken.Failure, SaveFailure::NotRegularFile);
}

}  // namespace
}  // namespace quodrel::test
