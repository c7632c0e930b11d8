// A strip width the layout refuses, in the shown main window: the several-textures
// panel refuses it when a row is added or changed, with the layout's message; and
// a design that holds one (as a file may) prints the ceiling's area on the client
// sheet, whose preview shows that design before the layout's warning is told.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

#include "drawing_test_rooms.h"
#include "platform/registry.h"
#include "settings/language_texts.h"
#include "ui/dialogs/options_dialog.h"
#include "layout_room.h"
#include "print/recording_canvas.h"
#include "ui/pages/print_page.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel::test {
namespace {

// Answers as the scripted prompter does; first lets the test look at the window
// while the message is open.
class WatchingPrompter : public ScriptedPrompter {
 public:
  std::function<void(const PromptMessage&)> Look;
  PromptButton Ask(const PromptMessage& message) override {
    if (Look) Look(message);
    return ScriptedPrompter::Ask(message);
  }
};

class RefusedStripWidth : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    TfmMainOptions options;
    options.PromptWith = &watcher_;
    options.SystemLocale = QLocale(QLocale::Russian, QLocale::Russia);
    w_ = std::make_unique<TfmMain>(options);
    w_->MakePages();
    w_->resize(1400, 900);
    w_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  }

  void TearDown() override { Registry().WriteString("CurLanguage", QString()); }

  template <class W>
  W* Find(const char* name) {
    return w_->findChild<W*>(QString::fromLatin1(name));
  }
  QAction* Action(const char* name) { return w_->Ribbon()->Action(QString::fromLatin1(name)); }
  // The texture chosen in the panel, the width typed (none: the box emptied with
  // Delete, as the desktop gives it), then the button pressed.
  void SetWidth(const char* button, const char* width) {
    auto* textures = Find<QComboBox>("CBFacturaMF");
    textures->setCurrentIndex(0);
    emit textures->activated(0);
    auto* edit = Find<QLineEdit>("cxTEWidthFact");
    edit->setFocus();
    edit->selectAll();
    if (*width)
      QTest::keyClicks(edit, QString::fromLatin1(width));
    else
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
    Find<QToolButton>(button)->click();
  }
  QStringList Warnings() const {
    QStringList texts;
    for (const PromptMessage& m : watcher_.Messages()) texts << m.text;
    return texts;
  }

  // The texts of the client sheet's preview as it was last drawn.
  void RecordClientSheet() {
    PrintPage& print = w_->PageOf<PrintPage>();
    const SheetRenderer real = *print.Renderers().Find(kPrintClient);
    print.Renderers().Register(kPrintClient,
                               [this, real](const SheetContext& c, SheetCanvas& canvas, const SheetRenderArgs& args) {
                                 if (args.Preview) {
                                   RecordingCanvas recording(canvas.Target());
                                   real(c, recording, args);
                                   clientTexts_.clear();
                                   for (const CanvasOp& op : recording.OpsOf(CanvasOpKind::Text))
                                     clientTexts_ << op.Text;
                                 }
                                 return real(c, canvas, args);
                               });
  }
  // What the client sheet prints after "Площадь:".
  QString ClientArea() const {
    const qsizetype at = clientTexts_.indexOf(QStringLiteral("Площадь:"));
    return at >= 0 && at + 1 < clientTexts_.size() ? clientTexts_[at + 1] : QString();
  }

  WatchingPrompter watcher_;
  std::unique_ptr<TfmMain> w_;
  QStringList clientTexts_;
};

// A width of 0.001 cm was added, and the layout then refused the list ("Ширина
// полотна: 0.001 см"). It is refused now, with that message, on add and on apply:
// the list, the row and the layout stay as they were. A narrow width the layout
// takes (1 cm: 300 strips over the 300 cm) is added.
TEST_F(RefusedStripWidth, APanelRowTakesNoWidthTheLayoutRefuses) {
  ArrangeLayoutRoom(*w_);
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  Action("dxBLBMultiFactura")->trigger();
  const CeilingDocument& doc = Doc(*w_);
  ASSERT_TRUE(doc.Cutting.IsRaskroyDone);
  const int strips = doc.Cutting.Polotna->GetCount();
  const double pay = doc.Cutting.PayArea;
  auto* list = Find<QTreeWidget>("cxLVMultiFact");

  SetWidth("cxBAddMultFact", "0.001");
  ASSERT_EQ(Warnings().size(), 1);
  EXPECT_TRUE(Warnings()[0].endsWith(QStringLiteral("Ширина полотна: 0.001 см"))) << Warnings()[0].toStdString();
  EXPECT_EQ(list->topLevelItemCount(), 0);
  EXPECT_TRUE(doc.MultiFactura->IsEmpty());
  EXPECT_TRUE(doc.Cutting.IsRaskroyDone);
  EXPECT_EQ(doc.Cutting.Polotna->GetCount(), strips);
  EXPECT_EQ(doc.Cutting.PayArea, pay);

  SetWidth("cxBAddMultFact", "100");
  ASSERT_EQ(list->topLevelItemCount(), 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
  const double laidPay = doc.Cutting.PayArea;
  SetWidth("cxBEditWidthFact", "0.001");
  ASSERT_EQ(Warnings().size(), 2);
  EXPECT_TRUE(Warnings()[1].endsWith(QStringLiteral("Ширина полотна: 0.001 см")));
  EXPECT_EQ(doc.MultiFactura->GetMaterial(0)->Reserved, 100);
  EXPECT_EQ(list->topLevelItem(0)->text(2), "100");
  EXPECT_TRUE(doc.Cutting.IsRaskroyDone);
  EXPECT_EQ(doc.Cutting.PayArea, laidPay);

  SetWidth("cxBAddMultFact", "1");
  EXPECT_EQ(Warnings().size(), 2);
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(doc.MultiFactura->GetMaterial(1)->Reserved, 1);
  EXPECT_TRUE(doc.Cutting.IsRaskroyDone);
}

// A width of 0 typed: "+" added nothing and "✓" left the row at 342.4, with 0 still
// in the box; 400 was cut back to 342.4 with the generic film message; an emptied
// box set the roll's limit, told as a width of 10000000 cm. Each refusal or cut is
// told with what became of the width, and the box then shows the width in force:
// after "+" the width the texture proposes (its roll of 320 stretched by 0.07),
// after "✓" the row's, also when the layout refuses the width.
TEST_F(RefusedStripWidth, ARefusedWidthIsToldAndTheBoxShowsTheWidthInForce) {
  ArrangeLayoutRoom(*w_);
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  Action("dxBLBMultiFactura")->trigger();
  const CeilingDocument& doc = Doc(*w_);
  auto* list = Find<QTreeWidget>("cxLVMultiFact");
  auto* box = Find<QLineEdit>("cxTEWidthFact");

  SetWidth("cxBAddMultFact", "0");
  ASSERT_EQ(Warnings().size(), 1);
  EXPECT_EQ(Warnings()[0].toStdString(), "Ширина 0 см не задана: осталась 342.4 см");
  EXPECT_EQ(list->topLevelItemCount(), 0);
  EXPECT_EQ(box->text().toStdString(), "342.4");

  SetWidth("cxBAddMultFact", "250");
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(box->text().toStdString(), "250");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());

  const struct {
    const char* typed;
    const char* told;
    double kept;  // the row's width then
    const char* shown;
  } applied[] = {
      {"", "Ширина не задана: осталась 250 см", 250, "250"},
      {"0", "Ширина 0 см не задана: осталась 250 см", 250, "250"},
      {"0.001", "Выбранная фактура: Матовый\nШирина полотна: 0.001 см", 250, "250"},  // refused by the layout
      {"400", "Ширина 400 см больше предельной для рулона (342.4 см): задана 342.4 см", 342.4, "342.4"},
      {"0", "Ширина 0 см не задана: осталась 342.4 см", 342.4, "342.4"},
  };
  for (const auto& a : applied) {
    SCOPED_TRACE(a.typed);
    const qsizetype told = Warnings().size();
    SetWidth("cxBEditWidthFact", a.typed);
    ASSERT_EQ(Warnings().size(), told + 1);
    EXPECT_EQ(Warnings().back().toStdString(), a.told);
    EXPECT_EQ(watcher_.Messages().back().caption.toStdString(), "Предупреждение");
    EXPECT_EQ(doc.MultiFactura->GetMaterial(0)->Reserved, a.kept);
    EXPECT_EQ(list->topLevelItem(0)->text(2).toStdString(), a.shown);
    EXPECT_EQ(box->text().toStdString(), a.shown);
  }

  // Enter in the emptied box, and a pasted text that is no number, take no width
  // either.
  QApplication::clipboard()->setText(QStringLiteral("abc"));
  for (const bool paste : {false, true}) {
    SCOPED_TRACE(paste);
    const qsizetype told = Warnings().size();
    box->setFocus();
    box->selectAll();
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
    // Ctrl+V, with the text a desktop gives it.
    if (paste) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    ASSERT_EQ(box->text().toStdString(), paste ? "abc" : "");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(Warnings().size(), told + 1);
    EXPECT_EQ(Warnings().back().toStdString(), "Ширина не задана: осталась 342.4 см");
    EXPECT_EQ(doc.MultiFactura->GetMaterial(0)->Reserved, 342.4);
    EXPECT_EQ(box->text().toStdString(), "342.4");
  }
}

// The two messages in the other languages: English has its own, the languages
// without texts of their own show the Russian ones.
TEST_F(RefusedStripWidth, TheWidthMessagesFollowTheLanguage) {
  ArrangeLayoutRoom(*w_);
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  Action("dxBLBMultiFactura")->trigger();
  SetWidth("cxBAddMultFact", "250");
  auto* list = Find<QTreeWidget>("cxLVMultiFact");
  ASSERT_EQ(list->topLevelItemCount(), 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
  const struct {
    int language;
    const char* over;
    const char* none;
    const char* empty;
  } languages[] = {
      {kLangEnglish, "The width 400 cm is over the roll's limit of 342.4 cm: 342.4 cm is set",
       "A width of 0 cm is not set: the width stays 342.4 cm", "No width is set: the width stays 342.4 cm"},
      {kLangGerman, "Ширина 400 см больше предельной для рулона (342.4 см): задана 342.4 см",
       "Ширина 0 см не задана: осталась 342.4 см", "Ширина не задана: осталась 342.4 см"},
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(l.language);
    ChooseLanguageInSettings(*w_, l.language);
    watcher_.ClearRecords();
    SetWidth("cxBEditWidthFact", "400");
    SetWidth("cxBEditWidthFact", "0");
    SetWidth("cxBEditWidthFact", "");
    EXPECT_EQ(Warnings(),
              QStringList({QString::fromUtf8(l.over), QString::fromUtf8(l.none), QString::fromUtf8(l.empty)}));
  }
}

// A design read with such a width in its list (400 x 300, 12 m²) opened after a
// 600 x 300 design whose client sheet was shown: "Печать" printed "Площадь: 0 кв.
// м", and while the layout's warning was open the preview still showed the
// 600 x 300 design's sheet. Now the sheet shows the design opened before the
// warning is told, and prints the ceiling's area.
TEST_F(RefusedStripWidth, TheClientSheetOfARefusedLayoutShowsItsDesignAndItsArea) {
  RecordClientSheet();
  ArrangeLayoutRoom(*w_);
  PlaceRoom(Doc(*w_), {{"A", 0, 0}, {"B", 0, 300}, {"C", 600, 300}, {"D", 600, 0}});
  w_->Editor().Run([](EditScope& s) { s.Rebuild(Stage::Result); });
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  ASSERT_EQ(ClientArea().toStdString(), "18 кв. м") << clientTexts_.join('|').toStdString();
  ASSERT_TRUE(Warnings().isEmpty());

  auto opened = std::make_unique<CeilingDocument>();
  PlaceRoom(*opened, {{"A", 0, 0}, {"B", 0, 300}, {"C", 400, 300}, {"D", 400, 0}});
  opened->CurrentMaterial = std::make_unique<CMaterial>(*Doc(*w_).CurrentMaterial);
  opened->CurrentColor = std::make_unique<CColorFactura>();
  opened->KoefRasX = opened->KoefRasY = 0.07;
  opened->KoefRasXText = opened->KoefRasYText = QStringLiteral("0.07");
  opened->MultiFacturaMode = opened->AutoSeams = true;
  CMaterial narrow = *opened->CurrentMaterial;
  narrow.Reserved = 0.001;
  opened->MultiFactura->Add(std::make_unique<CMultiFactura>(narrow, CColorFactura()));
  w_->Editor().OpenDocument(std::move(opened));

  QImage shownWhileTold;
  QStringList printedWhileTold;
  watcher_.Look = [&](const PromptMessage&) {
    shownWhileTold = w_->PageOf<PrintPage>().Form().Client.Picture;
    printedWhileTold = clientTexts_;
  };
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageOrder));
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  ASSERT_EQ(Warnings().size(), 1);
  EXPECT_TRUE(Warnings()[0].endsWith(QStringLiteral("Ширина полотна: 0.001 см"))) << Warnings()[0].toStdString();
  EXPECT_FALSE(Doc(*w_).Cutting.IsRaskroyDone);
  EXPECT_EQ(ClientArea().toStdString(), "12 кв. м");
  EXPECT_EQ(printedWhileTold.join(QLatin1Char('|')).toStdString(), clientTexts_.join(QLatin1Char('|')).toStdString());
  EXPECT_TRUE(shownWhileTold == w_->PageOf<PrintPage>().Form().Client.Picture);
}

}  // namespace
}  // namespace quodrel::test
