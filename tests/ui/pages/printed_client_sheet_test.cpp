// The client sheet printed from the print page into a PDF file, through the print
// dialog that comes where no printer is installed, is the sheet the preview shows:
// the sides and the diagonals on the lines the preview puts them on, every text
// where the preview writes it, the schematic's diagonals dotted. The design
// arc_then_subtracted_ceiling.qdr is an eight-corner room with an arc and a
// subtracted ceiling; its line of sides and its line of diagonals just fit the
// width of the sheet.
#include <QAction>
#include <QLineF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "main_window_fixture.h"
#include "pdf_printer.h"
#include "print/recording_canvas.h"
#include "ui/pages/print_page.h"
#include "ui/shell/project_files.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel::test {
namespace {

constexpr char kDesign[] = QUODREL_SOURCE_DIR "/tests/ui/pages/designs/arc_then_subtracted_ceiling.qdr";
// The picture of the printed page is looked at with twice the preview's pixels.
constexpr int kPictureDpi = 2 * kPreviewPixelsPerInch;

// What the client sheet drew on a page.
struct Drawn {
  std::vector<CanvasOp> Texts;
  std::vector<CanvasOp> Lines;

  // Each text with its box and font, each line with its corners and pen.
  QStringList Described() const {
    QStringList out;
    for (const CanvasOp& op : Texts)
      out << QStringLiteral("%1 at %2,%3 %4x%5 font %6%7")
                 .arg(op.Text)
                 .arg(op.Rect.Left)
                 .arg(op.Rect.Top)
                 .arg(op.Rect.Width())
                 .arg(op.Rect.Height())
                 .arg(op.FontPixels)
                 .arg(op.Bold ? " bold" : "");
    for (const CanvasOp& op : Lines) {
      QString line = QStringLiteral("pen %1 %2 %3:").arg(op.Pen.Width).arg(op.Pen.Style).arg(op.Pen.Colour.name());
      for (const QPoint& p : op.Points) line += QStringLiteral(" %1,%2").arg(p.x()).arg(p.y());
      out << line;
    }
    return out;
  }
};

// A word of the printed page and its box, in the preview's pixels.
struct PrintedWord {
  QString Text;
  QPointF TopLeft;
};

// The words of a page of a PDF file, each with the top left of its box.
std::vector<PrintedWord> PdfWords(const QString& file, int page) {
  const QString boxes =
      Poppler("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-bbox", file, "-"});
  static const QRegularExpression word(
      QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re"));
  constexpr double kPixelsPerPoint = kPreviewPixelsPerInch / 72.0;
  std::vector<PrintedWord> words;
  for (auto match = word.globalMatch(boxes); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    words.push_back({m.captured(3), QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * kPixelsPerPoint});
  }
  return words;
}

// The printed page as a grey picture at kPictureDpi.
QImage PdfPicture(const QString& file, const QString& folder) {
  const QString base = folder + QStringLiteral("/page");
  Poppler("pdftoppm",
          {"-f", "1", "-l", "1", "-r", QString::number(kPictureDpi), "-gray", "-png", "-singlefile", file, base});
  return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The share of the middle of the line from a to b (preview pixels; a fifth at
// either end left out, where corners and other lines meet) that is inked on the
// picture: a pixel on the line or on either side of it darker than mid-grey.
double InkedShare(const QImage& picture, QPoint a, QPoint b) {
  const double k = static_cast<double>(kPictureDpi) / kPreviewPixelsPerInch;
  const QLineF line(QPointF(a) * k, QPointF(b) * k);
  const QPointF across = line.normalVector().unitVector().p2() - line.p1();
  const auto dark = [&](QPointF p) {
    const QPoint pixel = p.toPoint();
    return picture.rect().contains(pixel) && qGray(picture.pixel(pixel)) < 128;
  };
  int samples = 0, inked = 0;
  for (double t = 0.2; t <= 0.8; t += 0.5 / line.length()) {
    const QPointF p = line.pointAt(t);
    ++samples;
    inked += dark(p) || dark(p + across) || dark(p - across);
  }
  return samples > 0 ? static_cast<double>(inked) / samples : 0;
}

class PrintedClientSheet : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    for (const char* tool : {"pdftotext", "pdftoppm"})
      ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << "poppler-utils: run scripts/setup.sh";
    w_ = Start();
    w_->show();
    ASSERT_TRUE(w_->Files().OpenProjectFile(QString::fromUtf8(kDesign), false));
    RecordPages();
  }

  PrintPage& Print() { return w_->PageOf<PrintPage>(); }
  QAction& Action(const char* name) { return w_->Ribbon()->RequireAction(QString::fromLatin1(name)); }

  // The client sheet also draws its preview and its printed page on a recording
  // canvas of the same target, so that what they show can be read.
  void RecordPages() {
    const SheetRenderer* sheet = Print().Renderers().Find(kPrintClient);
    ASSERT_NE(sheet, nullptr);
    Print().Renderers().Register(kPrintClient, [this, real = *sheet](const SheetContext& context, SheetCanvas& canvas,
                                                                     const SheetRenderArgs& args) {
      RecordingCanvas recording(canvas.Target());
      real(context, recording, args);
      (args.Preview ? preview_ : printed_) = {recording.OpsOf(CanvasOpKind::Text),
                                              recording.OpsOf(CanvasOpKind::Polyline)};
      return real(context, canvas, args);
    });
  }

  // Enters the print tab, shows the client sheet and prints it at the resolution
  // (0: the printer's high resolution) into a PDF file, which the print dialog
  // chooses as no printer is installed.
  QString PrintAt(int resolution) {
    const QString file = dir_.filePath(QStringLiteral("sheet%1.pdf").arg(resolution));
    auto printer = std::make_unique<PdfPrinter>(file);
    printer->Installed = false;
    printer->Resolution = resolution;
    PdfPrinter* access = printer.get();
    Print().Outputs().SetPrinterAccess(std::move(printer));
    EXPECT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
    Action("dxBPrinterClient").trigger();
    Action("BBInPrinter").trigger();
    EXPECT_EQ(access->Dialogs, 1);
    EXPECT_TRUE(prompter_.Messages().empty());
    EXPECT_EQ(PdfPageCount(file), 1);
    return file;
  }

  QTemporaryDir dir_;
  std::unique_ptr<TfmMain> w_;
  Drawn preview_;
  Drawn printed_;
};

// The printer's high resolution (0) and two a printer may have.
constexpr int kResolutions[] = {0, 600, 300};

// The printed page is laid out as the preview: the same texts in the same boxes
// and the same lines with the same pens. Every line of sides and diagonals of the
// preview (the items "AB=600; " one after another) is one printed line, and every
// word the preview writes once is printed at the same place: nothing is wrapped
// and nothing below moves down.
TEST_F(PrintedClientSheet, IsLaidOutAsThePreview) {
  for (int resolution : kResolutions) {
    SCOPED_TRACE(resolution);
    const QString file = PrintAt(resolution);
    EXPECT_EQ(printed_.Described(), preview_.Described());
    const QStringList printed = PdfPageText(file, 1).split(QLatin1Char('\n'));

    static const QRegularExpression items(QStringLiteral(R"(^([A-Z]+=[0-9.]+; +)+$)"));
    int itemLines = 0;
    for (const CanvasOp& op : preview_.Texts) {
      if (!items.match(op.Text).hasMatch()) continue;
      ++itemLines;
      const QStringList shown = op.Text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      const auto line =
          std::find_if(printed.begin(), printed.end(), [&](const QString& l) { return l.contains(shown.first()); });
      ASSERT_NE(line, printed.end()) << op.Text.toStdString();
      EXPECT_EQ(line->split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(1), shown) << line->toStdString();
    }
    EXPECT_EQ(itemLines, 2);  // the sides, the diagonals

    std::map<QString, std::vector<QPointF>> words;
    for (const PrintedWord& word : PdfWords(file, 1)) words[word.Text].push_back(word.TopLeft);
    std::map<QString, int> shownTimes;
    for (const CanvasOp& op : preview_.Texts) ++shownTimes[op.Text];
    // The reader boxes a word by the font's own ascent, not by the height the
    // sheet gives the line, so the tops of the words of one font lie alike below
    // the preview's.
    std::map<std::pair<int, bool>, std::vector<double>> lowered;
    int compared = 0;
    for (const CanvasOp& op : preview_.Texts) {
      const auto found = words.find(op.Text);
      if (op.Angle != 0 || shownTimes[op.Text] != 1 || found == words.end() || found->second.size() != 1) continue;
      ++compared;
      const QPointF at = found->second.front();
      EXPECT_NEAR(at.x(), op.Rect.Left, 1.5) << op.Text.toStdString();
      lowered[{op.FontPixels, op.Bold}].push_back(at.y() - op.Rect.Top);
    }
    EXPECT_GE(compared, 15);
    for (const auto& [font, by] : lowered) {
      const auto [least, most] = std::minmax_element(by.begin(), by.end());
      EXPECT_LT(*most - *least, 1.5) << font.first << (font.second ? " bold" : "");
      EXPECT_LT(std::abs(*most), font.first * 0.6) << font.first;
    }
  }
}

// The schematic's diagonals, dotted on the preview, are printed dotted: along each
// of them ink and paper take turns, about one part ink to two of paper.
TEST_F(PrintedClientSheet, PrintsTheSchematicDiagonalsDotted) {
  for (int resolution : kResolutions) {
    SCOPED_TRACE(resolution);
    const QImage picture = PdfPicture(PrintAt(resolution), dir_.path());
    ASSERT_FALSE(picture.isNull());
    int diagonals = 0;
    for (const CanvasOp& op : preview_.Lines) {
      if (op.Pen.Style != Qt::DotLine || op.Pen.Colour != QColor(Qt::black) || op.Points.size() != 2) continue;
      ++diagonals;
      const double inked = InkedShare(picture, op.Points[0], op.Points[1]);
      EXPECT_GT(inked, 0.2) << "not printed: " << op.Points[0].x() << "," << op.Points[0].y();
      EXPECT_LT(inked, 0.55) << "printed solid: " << op.Points[0].x() << "," << op.Points[0].y();
    }
    EXPECT_EQ(diagonals, 6);
  }
}

}  // namespace
}  // namespace quodrel::test
