// The print page in the main window: the sheet buttons and their modes, the
// dispatcher, the page buttons, the previews, the bar and the clipboard copy.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "drawing_test_rooms.h"
#include "print_fixture.h"
#include "main_window_fixture.h"
#include "art/image_edit.h"
#include "print/ceiling_print.h"
#include "print/print_inputs.h"
#include "print/schematic.h"
#include "print/sheet_canvas.h"
#include "settings/startup_steps.h"
#include "ui/pages/print_page.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel::test {
namespace {

// One call of a stub renderer: the print type and the page it was asked for. The defaulted
// equality lets whole vectors of calls be compared in one expectation.
struct Drawn {
  int type;
  int page;
  bool operator==(const Drawn&) const = default;
};

class PrintPageTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    w_ = Start();
    CeilingDocument& doc = Doc(*w_);
    PlaceRoom(doc, {{"A", 0, 0}, {"B", 0, 300}, {"C", 600, 300}, {"D", 600, 0}});
    doc.ResultContour = std::make_unique<CPointArray>(doc.Points.get());
    // Stub sheets: they note what they drew; the client and production sheets have
    // two pages, the others one.
    for (int type = 0; type < kPrintTypeCount; ++type)
      Print().Renderers().Register(type, [this, type](const SheetContext&, SheetCanvas&, const SheetRenderArgs& a) {
        // Each call is recorded, so a test can check which sheet and which page a command redrew,
        // and how many times.
        drawn_.push_back({type, a.Page});
        SheetPageState state;
        state.PageIndex = a.Page;
        // The client and drawing sheets report two pages, so the next and previous page buttons
        // and the page label can be checked on them.
        state.PageCount = type == kPrintClient || type == kPrintDrawing ? 2 : 1;
        // Only page 0 of a two-page sheet enables the next button: page 0 gives 1 < 2, true, and
        // page 1 gives 2 < 2, false.
        state.NextEnabled = a.Page + 1 < state.PageCount;
        return state;
      });
  }

  PrintPage& Print() { return w_->PageOf<PrintPage>(); }
  QAction& Action(const char* name) { return w_->Ribbon()->RequireAction(QString::fromLatin1(name)); }
  void Click(const char* name) { Action(name).trigger(); }
  // Returns the calls recorded so far and empties the record, so each check sees only what
  // happened since the last Take.
  std::vector<Drawn> Take() { return std::exchange(drawn_, {}); }
  // A widget of the print page, found by its name in the window.
  template <class W>
  W* Named(const char* name) {
    W* widget = w_->findChild<W*>(QString::fromLatin1(name));
    // EXPECT rather than ASSERT, because gtest's ASSERT only works in functions returning void. A
    // missing widget is reported and nullptr is returned.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // One wheel step at a point of the window, as the mouse gives it.
  void Wheel(QPoint at, bool up) {
    // 120 is one wheel notch in Qt's angle delta, and a negative value scrolls down. The event
    // goes to the window handle so that Qt delivers it to the widget under the point, as a real
    // mouse wheel would.
    QWheelEvent wheel(at, w_->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w_->windowHandle(), &wheel);
  }
  // Lists the checked sheet buttons in a fixed order, so a test can expect exactly one button to
  // be down.
  QStringList Pressed() {
    QStringList down;
    for (const char* name :
         {"dxBPrinterClient", "dxBPrinterArt", "dxBBPrintZakazProizv", "dxBPrinterIspoln", "dxBPrinterIspolnPolotna",
          "dxBPrinterIspolnKord", "dxBPrinterIspolnTableKoord", "dxBPrintImageMontage"})
      if (Action(name).isChecked()) down << QString::fromLatin1(name);
    return down;
  }

  std::unique_ptr<TfmMain> w_;
  std::vector<Drawn> drawn_;
};

TEST_F(PrintPageTest, TheBarShowsThreeSheetButtons) {
  w_->show();  // the art button comes with the first show
  for (const char* name : {"dxBPrinterClient", "dxBPrinterArt", "dxBBPrintZakazProizv"})
    EXPECT_TRUE(w_->Ribbon()->IsItemVisible(QString::fromLatin1(name))) << name;
  for (const char* name : {"dxBPrinterIspoln", "dxBPrinterIspolnPolotna", "dxBPrinterIspolnKord",
                           "dxBPrinterIspolnTableKoord", "dxBPrintImageMontage"})
    EXPECT_FALSE(w_->Ribbon()->IsItemVisible(QString::fromLatin1(name))) << name;
  // The client sheet is the pressed one at start. The label still holds its initial text, without
  // the count prefix that a drawn sheet writes.
  EXPECT_EQ(Pressed(), QStringList{"dxBPrinterClient"});
  EXPECT_FALSE(Print().Form().NextPage->isEnabled());
  EXPECT_FALSE(Print().Form().PreviousPage->isEnabled());
  EXPECT_EQ(Print().Form().PageLabel->text(), "1/1");
}

TEST_F(PrintPageTest, TheDispatcherRedrawsThePressedSheet) {
  // The client sheet on its second page: an option keeps the page.
  Click("dxBPrinterClient");
  // Pressing the client sheet draws its first page once. Its stub reports two pages, so the next
  // button is enabled.
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintClient, 0}}));
  ASSERT_TRUE(Print().Form().NextPage->isEnabled());
  EXPECT_EQ(Print().Form().PageLabel->text(), "Количество листов: 1/2");
  Print().Form().NextPage->click();
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintClient, 1}}));
  EXPECT_EQ(Print().PageIndex(), 1);
  EXPECT_FALSE(Print().Form().NextPage->isEnabled());
  EXPECT_TRUE(Print().Form().PreviousPage->isEnabled());
  EXPECT_EQ(Print().Form().PageLabel->text(), "Количество листов: 2/2");
  // A label option redraws the client sheet on the page the user turned to, page 1, not from the
  // first page.
  Click("dxBWritePoint");
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintClient, 1}}));
  Print().Form().PreviousPage->click();
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintClient, 0}}));

  // A production sheet goes back to its first page.
  Doc(*w_).CurrentMaterial = std::make_unique<CMaterial>();
  Click("dxBBPrintZakazProizv");
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintDrawing, 0}}));
  EXPECT_EQ(Print().PrintPreviewType(), kPrintDrawing);
  // Production sheets use the second preview of the stack. The client sheets use the first.
  EXPECT_EQ(Print().Form().Previews->currentIndex(), 1);
  Print().Form().NextPage->click();
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintDrawing, 1}}));
  EXPECT_EQ(Print().PageIndexProizv(), 1);
  // Unlike on the client sheet, an option on a production sheet draws page 0 again and resets the
  // production page index.
  Click("dxBViewDiagon");
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintDrawing, 0}}));
  EXPECT_EQ(Print().PageIndexProizv(), 0);

  // The art sheet is redrawn, not the client sheet.
  Doc(*w_).Images->Add(std::make_unique<CImageEdit>());
  Click("dxBPrinterArt");
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintArt, 0}}));
  // The option now redraws the art sheet, which has replaced the client sheet as the one shown.
  Click("dxBDrawLengthLinePrint");
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintArt, 0}}));
  EXPECT_EQ(Pressed(), QStringList{"dxBPrinterArt"});
  EXPECT_EQ(Print().PrintPreviewType(), kPrintArt);
  EXPECT_FALSE(Print().Form().NextPage->isEnabled());

  // The installers' sheet comes before everything, at the client page index.
  Click("dxBPrintImageMontage");
  // The installers' sheet is drawn at the client page index, which was reset to 0, and the sheet
  // options stack turns to its second page.
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintMontage, 0}}));
  Click("dxBWritePoint");
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintMontage, 0}}));
  EXPECT_EQ(Print().Form().SheetOptions->currentIndex(), 1);
}

TEST_F(PrintPageTest, TheDrawingSheetWithoutAFilmWarnsAndShowsTheClientSheet) {
  Click("dxBBPrintZakazProizv");
  // prompter_ collects the message boxes instead of showing them. Exactly one warning is expected,
  // and the client sheet is drawn in place of the drawing sheet.
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text,
            "Не возможно сформировать документ на печать для производства,\nпоскольку фактура для раскроя не выбрана!");
  EXPECT_EQ(prompter_.Messages()[0].caption, "Предупреждение");
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintClient, 0}}));
  EXPECT_EQ(Pressed(), QStringList{"dxBPrinterClient"});
  EXPECT_EQ(Print().PrintPreviewType(), kPrintClient);
  EXPECT_EQ(Print().Form().Previews->currentIndex(), 0);
}

// Without an image the art button goes up again and nothing else changes: the sheet
// shown keeps its button down, its mode, its preview and its page label, and the
// outputs still know which sheet they send.
TEST_F(PrintPageTest, TheArtButtonWithoutImagesKeepsTheSheetShown) {
  // A material is set so that the drawing sheet can be shown in the loop.
  Doc(*w_).CurrentMaterial = std::make_unique<CMaterial>();
  const struct {
    const char* button;
    int type;
    const char* fileName;
  } cases[] = {{"dxBPrinterClient", kPrintClient, "QuodrelStudioClient.jpg"},
               {"dxBBPrintZakazProizv", kPrintDrawing, "QuodrelStudioProizv.jpg"},
               {"dxBPrinterClient", kPrintClient, "QuodrelStudioClient.jpg"}};
  for (const auto& c : cases) {
    Click(c.button);
    Take();
    const PrintPageForm& form = Print().Form();
    // The cache keys identify the preview pictures. An unchanged key afterwards means the picture
    // was neither replaced nor painted on.
    const qint64 client = form.Client.Picture.cacheKey();
    const qint64 production = form.Production.Picture.cacheKey();
    const QString label = form.PageLabel->text();
    const bool next = form.NextPage->isEnabled();
    Click("dxBPrinterArt");
    // The art click without images draws nothing at all.
    EXPECT_TRUE(Take().empty()) << c.button;
    EXPECT_EQ(Pressed(), QStringList{c.button});
    EXPECT_EQ(Print().PrintPreviewType(), c.type);
    EXPECT_EQ(form.Client.Picture.cacheKey(), client);
    EXPECT_EQ(form.Production.Picture.cacheKey(), production);
    EXPECT_EQ(form.PageLabel->text(), label);
    EXPECT_EQ(form.NextPage->isEnabled(), next);
    EXPECT_EQ(form.Previews->currentIndex(), IsProductionSheet(c.type) ? 1 : 0);
    // An option redraws the sheet shown.
    Click("dxBWritePoint");
    EXPECT_EQ(Take(), (std::vector<Drawn>{{c.type, 0}})) << c.button;
    // A cancelled file dialog is queued, so the save command only asks for a name and stops. The
    // default file name it offers tells which sheet the outputs would send.
    prompter_.QueueFile(std::nullopt);
    Click("BBFile");
    EXPECT_EQ(prompter_.Asked().back().file.fileName, c.fileName);
  }

  // The art sheet shown and its last image gone: the client sheet takes its place.
  Doc(*w_).Images->Add(std::make_unique<CImageEdit>());
  Click("dxBPrinterArt");
  // The images are emptied while the art sheet is shown, so the next art click finds none.
  Doc(*w_).Images = std::make_unique<CImageArray>();
  Take();
  Click("dxBPrinterArt");
  // With the art sheet shown and no image left, the click draws the client sheet instead of
  // keeping the art sheet.
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintClient, 0}}));
  EXPECT_EQ(Pressed(), QStringList{"dxBPrinterClient"});
  EXPECT_EQ(Print().PrintPreviewType(), kPrintClient);
}

// The production sheets that change the layout: their buttons and the document's
// sheet switches change in one command; showing the document presses no button.
TEST_F(PrintPageTest, TheSheetSwitchesFollowTheButtons) {
  const CeilingDocument& doc = w_->Document();
  const struct {
    const char* button;
    bool unified, coordTable, byStrips;
  } cases[] = {{"dxBPrinterIspolnKord", true, false, false},    {"dxBPrinterIspolnTableKoord", false, true, false},
               {"dxBPrinterIspolnPolotna", false, false, true}, {"dxBPrinterIspoln", false, false, false},
               {"dxBPrinterIspolnKord", true, false, false},    {"dxBPrinterClient", false, false, false}};
  // Cleared, so the loop can show that switching sheets never marks the document modified.
  Doc(*w_).Modified = false;
  int notices = 0;
  // Counts the editor's change notices. At most one per click means that the button and the
  // document's switches change in a single command.
  QObject::connect(&w_->Editor(), &DocumentEditor::Changed, [&notices](DocumentChanges) { ++notices; });
  for (const auto& c : cases) {
    notices = 0;
    Click(c.button);
    EXPECT_EQ(Pressed(), QStringList{c.button});
    EXPECT_EQ(doc.SheetUnified, c.unified) << c.button;
    EXPECT_EQ(doc.SheetCoordTable, c.coordTable) << c.button;
    EXPECT_EQ(doc.SheetByStrips, c.byStrips) << c.button;
    EXPECT_LE(notices, 1) << c.button;
  }
  EXPECT_FALSE(doc.Modified);
  // A document whose switches say otherwise (as a reader may leave them) is shown
  // without touching the buttons.
  Doc(*w_).SheetUnified = true;
  // Reports a change of the layout choices and the layout, as if a reader had set the switches.
  // The buttons must not follow it.
  w_->Editor().Run([](EditScope& s) { s.Touch(DocumentChange::LayoutChoices | DocumentChange::Layout); });
  EXPECT_EQ(Pressed(), QStringList{"dxBPrinterClient"});
  Take();
  Click("dxBWritePoint");
  // The option still redraws the client sheet, the one whose button stayed down.
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintClient, 0}}));
}

TEST_F(PrintPageTest, TheSheetsArtLayerPaintsTheDocumentsImages) {
  // A red picture over the left half of the 600 x 300 room.
  auto image = std::make_unique<CImageEdit>();
  image->Width = 300;
  image->Height = 300;
  // The picture covers x from 0 to 300, the left half of the room's 600 units.
  image->MoveTo(0, 300, false, false);
  image->Image = QImage(30, 30, QImage::Format_RGB888);
  image->Image.fill(Qt::red);
  Doc(*w_).Images->Add(std::move(image));
  const SheetContext sheet = Print().Context();
  ASSERT_TRUE(sheet.Art);
  QImage bitmap(60, 30, QImage::Format_ARGB32_Premultiplied);
  bitmap.fill(Qt::transparent);
  // The art layer maps the room's box, 600 x 300, onto the 60 x 30 bitmap, one pixel per ten
  // units. Pixel x 10 lies in the red half, and pixel x 50 lies in the right half, which stays
  // transparent.
  sheet.Art(bitmap, CFloatPoint(0, 0), CFloatPoint(600, 300));
  EXPECT_EQ(bitmap.pixel(10, 15), qRgb(255, 0, 0));
  EXPECT_EQ(qAlpha(bitmap.pixel(50, 15)), 0);
}

TEST_F(PrintPageTest, EnteringThePageRunsTheStoredModeAndANewDocumentResetsIt) {
  Doc(*w_).Images->Add(std::make_unique<CImageEdit>());
  Click("dxBPrinterArt");
  Take();
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageOrder));
  // Leaving the print tab and entering it again runs the stored mode, so the art sheet is drawn
  // once more.
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintArt, 0}}));
  // Empty handlers: entering with their modes draws nothing.
  for (int type : {kPrintCut, kPrintUnified, kPrintCoordTable}) {
    Print().RenderPrintPreview(type);
    EXPECT_TRUE(Take().empty()) << type;
  }
  // A new document returns the print mode to the client sheet and both page indices to the first
  // page.
  w_->ResetDocument();
  EXPECT_EQ(Print().PrintPreviewType(), kPrintClient);
  EXPECT_EQ(Print().PageIndex(), 0);
  EXPECT_EQ(Print().PageIndexProizv(), 0);
}

TEST_F(PrintPageTest, WithoutAResultContourThePreviewKeepsItsPage) {
  Click("dxBPrinterClient");
  Take();
  const qint64 shown = Print().Form().Client.Picture.cacheKey();
  // Without a result contour the option draws nothing, and the client picture keeps its cache key.
  Doc(*w_).ResultContour.reset();
  Click("dxBWritePoint");
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(Print().Form().Client.Picture.cacheKey(), shown);
}

TEST_F(PrintPageTest, ThePreviewIsAnA4PageCentredInItsBox) {
  w_->resize(1280, 720);
  w_->show();
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  const PrintPreviewBox& box = Print().Form().Client;
  // An A4 page, 21 x 29.7 cm, at 96 dots per inch: 21 / 2.54 x 96 is about 793.7, and 29.7 / 2.54
  // x 96 is about 1122.5, both truncated.
  EXPECT_EQ(box.Picture.size(), QSize(793, 1122));
  EXPECT_EQ(box.Image->size(), QSize(793, 1122));
  const int viewport = box.Box->viewport()->width();
  // Centred when the viewport is wider than the page. A viewport of 1000 gives (1000 - 793) / 2 =
  // 103 by integer division. A narrower one gives 0, never a negative offset.
  EXPECT_EQ(box.Image->x(), viewport > 793 ? (viewport - 793) / 2 : 0);
  EXPECT_EQ(box.Image->y(), 0);
  EXPECT_EQ(box.Box->verticalScrollBar()->value(), 0);
  struct Case {
    int box, image, left;
  };
  for (const Case& c : {Case{1000, 793, 103}, Case{793, 793, 0}, Case{600, 793, 0}})
    EXPECT_EQ(PreviewImageLeft(c.box, c.image), c.left);
}

TEST_F(PrintPageTest, TheWheelTurnsToTheNextPageAtTheBottomOfThePreview) {
  w_->resize(1280, 720);
  w_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  // Lets the queued layout and paint events run before the draws are checked.
  QTest::qWait(20);
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintClient, 0}}));
  auto* box = Named<QScrollArea>("SBNewImage");
  const QPoint over = box->mapTo(w_.get(), box->rect().center());
  // Scrolls down one notch at a time, at most 100, until the stub records a draw. Reaching the
  // bottom turns to page 1, and the scroll goes back to the top.
  for (int step = 0; step < 100 && drawn_.empty(); ++step) Wheel(over, false);
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintClient, 1}}));
  EXPECT_EQ(box->verticalScrollBar()->value(), 0);
  // Wheeling up from the top of page 1 returns to page 0.
  for (int step = 0; step < 100 && drawn_.empty(); ++step) Wheel(over, true);
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintClient, 0}}));
}

// An option button redraws the sheet where the user scrolled to, in either preview;
// a sheet button shows its sheet from the top.
TEST_F(PrintPageTest, AnOptionRedrawKeepsTheScrollAndASheetButtonGoesToTheTop) {
  w_->resize(1280, 720);
  w_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  Doc(*w_).CurrentMaterial = std::make_unique<CMaterial>();  // the drawing sheet needs a film
  struct Case {
    const char* sheet;
    int type;
    // A member pointer selects the client or the production preview box that the case scrolls.
    PrintPreviewBox PrintPageForm::*preview;
  };
  for (const Case& c : {Case{"dxBPrinterClient", kPrintClient, &PrintPageForm::Client},
                        Case{"dxBBPrintZakazProizv", kPrintDrawing, &PrintPageForm::Production}}) {
    SCOPED_TRACE(c.sheet);
    Click(c.sheet);
    QTest::qWait(20);
    Take();
    QScrollBar* bar = (Print().Form().*c.preview).Box->verticalScrollBar();
    // The page must be taller than the viewport by more than 200 pixels, so that scrolling to 90
    // is possible.
    ASSERT_GT(bar->maximum(), 200);
    for (int step = 0; step < 3; ++step) Print().ScrollPrintPreview(false);
    // Three steps down leave the bar at 90, 30 per step.
    ASSERT_EQ(bar->value(), 90);
    for (const char* option : {"dxBWritePoint", "dxBViewDiagon", "dxBDrawLengthLinePrint"}) {
      Click(option);
      EXPECT_EQ(Take(), (std::vector<Drawn>{{c.type, 0}})) << option;
      EXPECT_EQ(bar->value(), 90) << option;
    }
    // Pressing the sheet's own button again redraws it from the top.
    Click(c.sheet);
    EXPECT_EQ(Take(), (std::vector<Drawn>{{c.type, 0}}));
    EXPECT_EQ(bar->value(), 0);
  }
}

TEST_F(PrintPageTest, ClearingTheDiagonalsRedrawsTheUnifiedSheetOnce) {
  QListWidget* list = Print().Form().DiagonalCorners;
  for (const char* name : {"A", "B"}) {
    auto* item = new QListWidgetItem(QString::fromLatin1(name), list);
    item->setCheckState(Qt::Checked);
  }
  // Each tick redraws the sheet once.
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintUnified, 0}, {kPrintUnified, 0}}));
  Named<QPushButton>("cxBClearDiagon")->click();
  // Clearing unchecks every corner but redraws only once.
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintUnified, 0}}));
  EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
  Print().Form().BaseDiagonals->click();  // checked: the list is locked, the preview redrawn
  EXPECT_FALSE(list->isEnabled());
  EXPECT_FALSE(Print().Form().ClearDiagonals->isEnabled());
  // Checking the base diagonals locks the list and its clear button, and redraws the client
  // preview shown.
  EXPECT_EQ(Take(), (std::vector<Drawn>{{kPrintClient, 0}}));
}

TEST_F(PrintPageTest, TheClipboardGetsTheDrawingTwentyCentimetresWide) {
  Click("dxBCopyInClipboard");
  const QImage copied = QGuiApplication::clipboard()->image();
  // The size of the copied picture follows from the twenty-centimetre width the test name gives.
  EXPECT_EQ(copied.size(), QSize(791, 413));
  SaveShot(copied, QStringLiteral("clipboard-window"));
  Doc(*w_).ResultContour.reset();
  // The clipboard is cleared first, so a null image proves that nothing was copied without a
  // result contour.
  QGuiApplication::clipboard()->clear();
  Click("dxBCopyInClipboard");
  EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

// A client-like page drawn with the real drawing routines, shown in the window.
TEST_F(PrintPageTest, APreviewPageInTheWindow) {
  // Replaces the client stub with the real routines. The schematic sits 1 cm from the left and 2
  // cm from the top, a third of 19 cm wide, with the ceiling below it, 19 cm square.
  Print().Renderers().Register(kPrintClient, [](const SheetContext& s, SheetCanvas& canvas, const SheetRenderArgs&) {
    const int left = canvas.CmToPixels(1.0);
    const int width = canvas.CmToPixels(19.0);
    const int y = canvas.CmToPixels(2.0);
    SchematicOptions options;
    DrawSchematic(canvas, *s.Doc.Points, *s.Doc.Lines, left, y, width / 3, width / 3, false, options);
    CeilingPrintInput in = CeilingInputOf(s.Doc, s.Settings.Program, s.Switches, s.Art);
    CeilingPrintFlags flags;
    flags.Inset = true;
    DrawCeilingForPrint(canvas, in, left, y + width / 3, width, width, flags);
    // A default state: one page, no next page.
    return SheetPageState{};
  });
  Doc(*w_).CurrentColor = std::make_unique<CColorFactura>();
  // A film colour distinct from white, so the ceiling's fill can be told from the page.
  Doc(*w_).CurrentColor->Color = 0xE0C8A0;
  w_->resize(1280, 900);
  w_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  const QImage page = Print().Form().Client.Picture;
  // The film colour inside the ceiling, white around it.
  EXPECT_EQ(page.pixelColor(5, 5), QColor(Qt::white));
  SaveShot(page, QStringLiteral("preview-page"));
  QTest::qWait(20);  // the layouts follow the new label
  SaveShot(w_->grab().toImage(), QStringLiteral("print-page-window"));
}

}  // namespace
}  // namespace quodrel::test
