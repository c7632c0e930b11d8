// A seeded random walk over the shown main window: it works whatever visible,
// enabled widget the window draws on the page shown, the ribbon and any dialog or
// menu it opens (window_walker.h), answers every question at random
// (walk_prompter.h), and after each step checks that the window is still there and
// every figure of the design is a finite number; every few steps, and at the end,
// the design written, read back and written again must give the same bytes, and at
// the end the window's own Save As, Open and Save must too.
//
// A walk starts from an empty window, from the rectangle 300 x 400 typed in with a
// film chosen, or from one of the tests' designs opened from the command line; the
// seed chooses. The seeds run here are a few; QUODREL_WALK_SEED sets the first one,
// QUODREL_WALK_SEEDS how many and QUODREL_WALK_STEPS the steps of each (for long
// runs by hand). A failure prints its seed, step and last steps; the seed and
// QUODREL_WALK_STEPS replay it (QUODREL_WALK_LOG=1 prints every step). What the
// walk leaves out for faults known is listed in one place, KnownFaults.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "built_room_fixture.h"
#include "cutting/user_polotno.h"
#include "files/project_file.h"
#include "ui/pages/measure_page_controls.h"
#include "ui/pages/order_page.h"
#include "ui/pages/print_page.h"
#include "ui/pages/print_page_outputs.h"
#include "ui/pages/print_page_printer.h"
#include "ui/shell/project_files.h"
#include "ui/views/cutting_view.h"
#include "walk_log.h"
#include "walk_prompter.h"
#include "window_walker.h"

namespace quodrel {
namespace {

// Faults known, which the walk steps around till they are mended: each says what
// it leaves out. Set one to false to walk there again.
struct KnownFaults {
  // "Развернуть" pressed twice overflows the stack: the walk does not press it.
  bool ExpandAllOverflows = false;
  // "Построить пошагово" may finish with a flat or crossed outline: not pressed.
  bool StepBuildMayCross = false;
  // A save right after an edit writes the user's film sheets as they lay before
  // it, until the cutting page lays them again: a design with user sheets is read
  // back only while that page shows them laid (SheetsMayLagBehind).
  bool SaveWritesStaleSheets = false;
  // A flat half ellipse of many corners takes long to build (800 corners with a
  // radius of 1 cm take 15 s, 3200 many minutes): corner counts are typed below
  // 300 (TypedCornerCount).
  bool ManyCornerEllipseIsSlow = true;
  // "Развернуть" on a room of thousands of corners (3200: some ten million lines in
  // the tree) takes longer than the walk waits for a step: not pressed past 300
  // corners (ExcludedNow).
  bool ExpandAllOfAHugeRoomIsSlow = true;
};
constexpr KnownFaults kKnownFaults;

// What the walk never presses, and why.
const std::map<QString, const char*>& NotPressed() {
  static const std::map<QString, const char*> names = [] {
    std::map<QString, const char*> never = {
        {"dxBExit", "\"Выход\" ends the program"},
        {"dxBarLargeButton11", "\"Справка\" opens the help file in another program"},
        {"dxBarLargeButton14", "\"Письмо разработчику\" opens the mail program"},
        {"dxBarLargeButton13", "\"Сайт программы\" opens the web browser"},
        {"dxBLBSite", "\"Сайт производителя\" opens the web browser"},
        // The about window's links (Label2, Label4) open the browser and the mail
        // program too: the walk clicks no labels.
    };
    if (kKnownFaults.ExpandAllOverflows) never["cxBFullExpand"] = "a known fault (KnownFaults)";
    if (kKnownFaults.StepBuildMayCross) never["dxBBShags"] = "a known fault (KnownFaults)";
    return never;
  }();
  return names;
}

// What the walk does not press now: what it never presses, and what a known fault
// keeps it from pressing on the design as it is.
bool ExcludedNow(const QString& name, const CeilingDocument& doc) {
  if (NotPressed().count(name) > 0) return true;
  return kKnownFaults.ExpandAllOfAHugeRoomIsSlow && name == QLatin1String("cxBFullExpand") && doc.PointCount > 300;
}

// The corner counts typed, below 300 while a flat ellipse of many corners is slow.
QString TypedCornerCount(const QWidget& field, const QString& text) {
  if (!kKnownFaults.ManyCornerEllipseIsSlow) return text;
  if (field.objectName() != QLatin1String(measure_controls::kEllipseCornerCount) &&
      field.objectName() != QLatin1String(measure_controls::kCornerCount))
    return text;
  QString digits;
  for (QChar c : text)
    if (c.isDigit()) digits += c;
  return digits.isEmpty() ? text : QString::number(digits.right(6).toInt() % 300);
}

std::vector<unsigned> WalkSeeds() {
  bool set = false;
  const int first = qEnvironmentVariableIntValue("QUODREL_WALK_SEED", &set);
  const int count = qEnvironmentVariableIntValue("QUODREL_WALK_SEEDS");
  std::vector<unsigned> seeds;
  const int n = count > 0 ? count : set ? 1 : 6;
  for (int i = 0; i < n; ++i) seeds.push_back(static_cast<unsigned>((set ? first : 1) + i));
  return seeds;
}

int WalkSteps() {
  const int steps = qEnvironmentVariableIntValue("QUODREL_WALK_STEPS");
  return steps > 0 ? steps : 60;
}

// Every this many steps the design must read back as written
// (QUODREL_WALK_READ_BACK sets another number: 1 finds the step that broke it).
int ReadBackEvery() {
  const int every = qEnvironmentVariableIntValue("QUODREL_WALK_READ_BACK");
  return every > 0 ? every : 10;
}

// The printer of the walk writes a PDF file into the walk's folder; its print
// dialog is confirmed or cancelled at random.
class WalkPrinter : public PrinterAccess {
 public:
  WalkPrinter(QString file, std::mt19937& random) : file_(std::move(file)), random_(random) {}
  std::unique_ptr<QPrinter> MakePrinter() override {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file_);
    printer->setResolution(96);
    return printer;
  }
  bool ShowPrintDialog(QPrinter&, QWidget*) override { return random_() % 4 != 0; }
  bool PrinterInstalled() const override { return true; }

 private:
  QString file_;
  std::mt19937& random_;
};

// The points a view shows of the design, in its own frame: where presses go.
std::vector<QPointF> FigurePointsOf(const CeilingDocument& doc, ChartWidget& view) {
  std::vector<QPointF> points;
  const auto add = [&points](const auto* list) {
    if (!list) return;
    for (int i = 0; i < list->GetCount(); ++i)
      if (std::abs((*list)[i]->X) < kUnset) points.emplace_back((*list)[i]->X, (*list)[i]->Y);
  };
  if (qobject_cast<CuttingView*>(&view)) {
    add(doc.RaskroyContour.get());
    add(doc.Cutting.PolotnoPoints.get());
    add(doc.UserPolotnoPoints.get());
  } else {
    add(doc.Points.get());
    add(doc.ResultContour.get());
    add(doc.FigurePoints.get());
  }
  return points;
}

// The names of the figures of the design that are not finite numbers.
QStringList NonFiniteFigures(const CeilingDocument& doc) {
  QStringList bad;
  const auto check = [&bad](const QString& name, double value) {
    if (!std::isfinite(value)) bad << QStringLiteral("%1 = %2").arg(name).arg(value);
  };
  const auto points = [&check](const QString& name, const auto* list) {
    if (!list) return;
    for (int i = 0; i < list->GetCount(); ++i) {
      check(QStringLiteral("%1[%2].X").arg(name).arg(i), (*list)[i]->X);
      check(QStringLiteral("%1[%2].Y").arg(name).arg(i), (*list)[i]->Y);
    }
  };
  const auto lists = [&points](const QString& name, const auto* lists) {
    if (!lists) return;
    for (int i = 0; i < lists->GetCount(); ++i) points(QStringLiteral("%1[%2]").arg(name).arg(i), (*lists)[i]);
  };
  check("BaseArea", doc.BaseArea);
  check("TotalArea", doc.TotalArea);
  check("Perimeter", doc.Perimeter);
  check("CutoutPerimeter", doc.CutoutPerimeter);
  check("CurvePerimeter", doc.CurvePerimeter);
  check("ExtraCurvePerimeter", doc.ExtraCurvePerimeter);
  check("ExtraCurveInCeiling", doc.ExtraCurveInCeiling);
  check("CutoutCurvePerimeter", doc.CutoutCurvePerimeter);
  check("KoefRasX", doc.KoefRasX);
  check("KoefRasY", doc.KoefRasY);
  check("PolotnaArea", doc.Cutting.PolotnaArea);
  check("FilmArea", doc.Cutting.FilmArea);
  check("FilmLength", doc.Cutting.FilmLength);
  check("PayArea", doc.Cutting.PayArea);
  check("ShovLength", doc.Cutting.ShovLength);
  points("Points", doc.Points.get());
  points("DopFormsContour", doc.DopFormsContour.get());
  points("ResultContour", doc.ResultContour.get());
  points("RaskroyContour", doc.RaskroyContour.get());
  points("RaskroyPoints", doc.RaskroyPoints.get());
  points("PolotnoPoints", doc.Cutting.PolotnoPoints.get());
  points("UserPolotnoPoints", doc.UserPolotnoPoints.get());
  lists("Polotna", doc.Cutting.Polotna.get());
  lists("PolotnoPieces", doc.Cutting.PolotnoPieces.get());
  if (doc.Lines)
    for (int i = 0; i < doc.Lines->GetCount(); ++i) {
      check(QStringLiteral("Lines[%1].Length").arg(i), (*doc.Lines)[i]->Length);
      check(QStringLiteral("Lines[%1].CalcLength").arg(i), (*doc.Lines)[i]->CalcLength);
    }
  return bad;
}

QStringList FileLines(const QByteArray& bytes) {
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
      .split(QLatin1Char('\n'));
}

// Two lines of project files that say the same: the same text, or numbers that
// differ only by the rounding dust of the last digits (the size of a turned art
// image is measured again from its turned corners when it is read).
bool SameLine(const QString& a, const QString& b) {
  if (a == b) return true;
  bool okA = false;
  bool okB = false;
  const double x = a.toDouble(&okA);
  const double y = b.toDouble(&okB);
  return okA && okB && std::abs(x - y) <= 1e-12 * std::max({1.0, std::abs(x), std::abs(y)});
}

// Whether a design read back gives the file it was read from. An unbuilt design
// ("draw=false", the file's last line) whose lengths make a room is built when it
// is opened: then the rest of the file must be the same.
bool ReadsBackTheSame(const QByteArray& written, const QByteArray& rewritten) {
  if (written == rewritten) return true;
  const QStringList left = FileLines(written);
  QStringList right = FileLines(rewritten);
  qsizetype end = left.size();
  if (left.size() != right.size()) {
    end = left.lastIndexOf(QStringLiteral("draw=false"));
    if (end < 0 || right.size() <= end || right[end] != QStringLiteral("draw=true")) return false;
  }
  for (qsizetype i = 0; i < end; ++i)
    if (!SameLine(left[i], right[i])) return false;
  return true;
}

// The first line where two project files differ, with the lines before it.
std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
  const QStringList left = FileLines(a);
  const QStringList right = FileLines(b);
  for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
    const QString l = i < left.size() ? left[i] : QStringLiteral("(end)");
    const QString r = i < right.size() ? right[i] : QStringLiteral("(end)");
    if (SameLine(l, r)) continue;
    QString context;
    for (qsizetype j = std::max<qsizetype>(0, i - 4); j < i; ++j) context += QStringLiteral("  | ") + left[j] + "\n";
    return QStringLiteral("line %1 of %2 / %3, after\n%4written \"%5\", read back and written \"%6\"")
        .arg(i + 1)
        .arg(left.size())
        .arg(right.size())
        .arg(context, l.left(200), r.left(200))
        .toStdString();
  }
  return "the same lines, other bytes";
}

// What the log says of the design after each step.
QString DesignSummary(const CeilingDocument& doc) {
  return QStringLiteral("  design: %1, %2 corners, %3 lines, %4 shapes, %5 sheets%7, perimeter %6")
      .arg(doc.IsBuilt ? "built" : "not built")
      .arg(doc.Points ? doc.Points->GetCount() : 0)
      .arg(doc.Lines ? doc.Lines->GetCount() : 0)
      .arg(doc.DopForms ? doc.DopForms->GetCount() : 0)
      .arg(doc.UserPolotna ? QString::number(doc.UserPolotna->GetCount()) +
                                 (doc.UserPolotna->HasRemainderSheet() ? " (the last the remainder)" : "")
                           : QStringLiteral("0"))
      .arg(doc.Perimeter)
      .arg(doc.MultiFacturaMode && doc.UserSeams ? " laid by the user" : "");
}

// Whether the user's film sheets may not be what a save and an open give
// (KnownFaults::SaveWritesStaleSheets): they are till the cutting page shows them laid.
bool SheetsMayLagBehind(TfmMain& w) {
  if (!kKnownFaults.SaveWritesStaleSheets) return false;
  const CeilingDocument& doc = w.Document();
  if (!doc.UserPolotna || doc.UserPolotna->IsEmpty()) return false;
  return w.Ribbon()->ActiveTab() != kPageCutting || !doc.MultiFacturaMode || !doc.UserSeams;
}

// Whether the drawing is left unbuilt by the unticked "Строить при вводе значения":
// the box is the window's, not the design's, and a design opened is built from its
// lines (with its sheets laid on the ceiling built): such a design is not read back.
bool LeftUnbuiltByTheBox(const TfmMain& w) { return !w.Document().AutoBuild && !w.Document().IsBuilt; }

class WindowWalkTest : public test::BuiltRoomFixture, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // Per-user folders of the walk's own: what the settings dialog saves stays here.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      kept_.emplace_back(name, qgetenv(name));
      qputenv(name, (folder_.path() + "/home/" + name).toLocal8Bit());
    }
    MainWindowFixture::SetUp();
    // The files the open dialogs offer: the tests' designs, and pictures.
    files_ = folder_.path() + "/files";
    QDirIterator designs(QStringLiteral(QUODREL_SOURCE_DIR "/tests"), QDir::Files, QDirIterator::Subdirectories);
    while (designs.hasNext()) {
      const QString path = designs.next();
      if (!QFileInfo(path).path().endsWith(QStringLiteral("designs")) || path.endsWith(QStringLiteral(".cpp")) ||
          path.endsWith(QStringLiteral(".h")))
        continue;
      const QString copy =
          files_ + "/" + QFileInfo(QFileInfo(path).path()).fileName() + "/" + QFileInfo(path).fileName();
      QDir().mkpath(QFileInfo(copy).path());
      QFile::copy(path, copy);
      designs_ << copy;
    }
    designs_.sort();
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    for (const char* name : {"/picture.jpg", "/picture.bmp", "/picture.png"})
      ASSERT_TRUE(picture.save(files_ + QString::fromLatin1(name)));
  }

  void TearDown() override {
    for (const auto& [name, value] : kept_) qputenv(name, value);
  }

  // The window the seed starts from: empty, the rectangle with a film, or a design
  // opened from the command line.
  std::unique_ptr<TfmMain> StartFor(unsigned seed, test::WalkPrompter& prompter) {
    promptWith_ = &prompter;
    switch (seed % 3) {
      case 0: {
        auto w = StartActive();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
      }
      case 1: {
        auto w = StartRectangle();
        auto* films = w->findChild<QComboBox*>("CBFactura");
        EXPECT_NE(films, nullptr);
        const int matte = films ? films->findText("Матовый") : -1;
        EXPECT_GE(matte, 0);
        films->setCurrentIndex(matte);
        emit films->activated(matte);
        EXPECT_NE(w->Document().CurrentMaterial, nullptr);
        return w;
      }
      default: {
        const QString design = designs_[static_cast<qsizetype>((seed / 3) % designs_.size())];
        log_->Add(QStringLiteral("opened from the command line: ") + design.mid(files_.size() + 1));
        auto w = Start(QLocale(QLocale::Russian, QLocale::Russia), {design});
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
      }
    }
  }

  void ExpectWhole(TfmMain& w) {
    ASSERT_TRUE(w.isVisible()) << "the main window is gone" << log_->Replay().toStdString();
    const QStringList bad = NonFiniteFigures(w.Document());
    ASSERT_TRUE(bad.isEmpty()) << bad.join(", ").toStdString() << log_->Replay().toStdString();
  }

  // The design written, read back as an opened file is, and written again.
  void ExpectReadsBack(TfmMain& w) {
    if (SheetsMayLagBehind(w) || LeftUnbuiltByTheBox(w)) return;
    const QByteArray written = WriteProjectFile(w.Document());
    ProjectReadResult read =
        ReadProjectBytes(written, w.PageOf<OrderPage>().ReadingCatalogue(), w.Files().ReadingSettings());
    ASSERT_TRUE(read.Ok()) << "the design written is refused: " << read.Failure.toStdString()
                           << log_->Replay().toStdString();
    DocumentEditor again(w.Editor().Environment());
    again.OpenDocument(std::move(read.Document));
    const QByteArray rewritten = WriteProjectFile(again.Document());
    if (written != rewritten) Keep({written, rewritten});
    ASSERT_TRUE(ReadsBackTheSame(written, rewritten))
        << FirstDifference(written, rewritten) << log_->Replay().toStdString();
  }

  // The window's own Save As, Open of that file and Save: the same bytes.
  void ExpectWindowSaveReopens(TfmMain& w) {
    if (SheetsMayLagBehind(w)) w.Ribbon()->SelectTab(kPageCutting);
    QApplication::processEvents();
    if (SheetsMayLagBehind(w)) {
      log_->Add(QStringLiteral("the last save is not read back: the user's sheets may lag behind"));
      return;
    }
    if (LeftUnbuiltByTheBox(w)) {
      log_->Add(QStringLiteral("the last save is not read back: the drawing is left unbuilt by the auto-build box"));
      return;
    }
    const QString file = folder_.path() + "/final.qdr";
    ASSERT_TRUE(w.Files().WriteProject(file)) << log_->Replay().toStdString();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray first = saved.readAll();
    saved.close();
    ASSERT_TRUE(w.Files().OpenProjectFile(file, false)) << log_->Replay().toStdString();
    ASSERT_TRUE(w.Files().SaveProject()) << log_->Replay().toStdString();
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray second = saved.readAll();
    if (first != second) Keep({first, second});
    ASSERT_TRUE(ReadsBackTheSame(first, second)) << FirstDifference(first, second) << log_->Replay().toStdString();
  }

  // Files that should have been the same, for a look: into the folder
  // QUODREL_WALK_KEEP names.
  static void Keep(const std::vector<QByteArray>& files) {
    const QString folder = qEnvironmentVariable("QUODREL_WALK_KEEP");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    for (size_t i = 0; i < files.size(); ++i) {
      QFile file(QStringLiteral("%1/%2.qdr").arg(folder).arg(i + 1));
      if (file.open(QIODevice::WriteOnly)) file.write(files[i]);
    }
  }

  QTemporaryDir folder_;
  QString files_;
  QStringList designs_;
  std::vector<std::pair<const char*, QByteArray>> kept_;
  std::unique_ptr<test::WalkLog> log_;
};

TEST_P(WindowWalkTest, EveryStepLeavesTheDesignWhole) {
  const unsigned seed = GetParam();
  const int steps = WalkSteps();
  std::mt19937 random(seed);
  log_ = std::make_unique<test::WalkLog>(seed, steps);
  test::WalkPrompter prompter(prompter_, random, files_, [this](const QString& line) { log_->Add(line); });
  std::unique_ptr<TfmMain> w = StartFor(seed, prompter);
  ASSERT_NE(w, nullptr);
  w->PageOf<PrintPage>().Outputs().SetPrinterAccess(
      std::make_unique<WalkPrinter>(folder_.path() + "/printed.pdf", random));
  ASSERT_NO_FATAL_FAILURE(ExpectWhole(*w));
  prompter.StartWalk();

  test::WindowWalker::Options options;
  options.Excluded = [&w](const QString& name) { return ExcludedNow(name, w->Document()); };
  options.FigurePoints = [&w](ChartWidget& view) { return FigurePointsOf(w->Document(), view); };
  options.Typed = TypedCornerCount;
  test::WindowWalker walker(*w, random, *log_, options);
  for (int step = 1; step <= steps; ++step) {
    log_->BeginStep(step);
    walker.Step();
    QApplication::processEvents();
    log_->Add(DesignSummary(w->Document()));
    ASSERT_NO_FATAL_FAILURE(ExpectWhole(*w));
    if (step % ReadBackEvery() == 0 || step == steps) {
      ASSERT_NO_FATAL_FAILURE(ExpectReadsBack(*w));
    }
  }
  ASSERT_NO_FATAL_FAILURE(ExpectWindowSaveReopens(*w));
  std::printf("[ walk %u: %d steps, %d dialogs, %d questions answered ]\n", seed, steps, walker.Dialogs(),
              prompter.Questions());
}

INSTANTIATE_TEST_SUITE_P(Seeds, WindowWalkTest, ::testing::ValuesIn(WalkSeeds()));

}  // namespace
}  // namespace quodrel
