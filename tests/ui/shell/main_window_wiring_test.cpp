// The main window with the pieces plugged in: the textures catalogue and the order
// page, where the film and its colour are chosen (the ribbon's texture and colour
// holders are on no bar), and the base view with its switches.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "ui/widgets/ribbon_widget.h"
#include "settings/factura_database.h"
#include "ui/pages/order_info_page.h"
#include "ui/views/base_drawing_view.h"
#include "ui/pages/page_rules.h"
#include "ui/shell/project_files.h"

namespace quodrel {
namespace {

class MainWindowWiringTest : public test::MainWindowFixture {
 protected:
  static QComboBox* Combo(QWidget* root, const char* name) {
    auto* combo = root->findChild<QComboBox*>(name);
    EXPECT_NE(combo, nullptr) << name;
    return combo;
  }
  // Picks item i as the user does.
  static void Pick(QComboBox* combo, int i) {
    combo->setCurrentIndex(i);
    emit combo->activated(i);
  }
  static QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }
};

TEST_F(MainWindowWiringTest, TextureAndColourFromTheDefaultCatalogueOpenTheAreaCalculation) {
  auto w = Start();
  ASSERT_NE(w->PageOf<OrderPage>().FacturaDatabase(), nullptr);
  OrderInfoPage* page = w->PageOf<OrderPage>().OrderInfo();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->parentWidget(), OrderPageHost(*w));

  QComboBox* textures = Combo(page, "CBFactura");
  QComboBox* colours = Combo(page, "CBColorFactura");
  const QStringList names = Items(textures);
  ASSERT_GE(names.size(), 2);
  EXPECT_EQ(names[0], "Матовый");
  EXPECT_EQ(textures->currentIndex(), -1);
  EXPECT_EQ(colours->count(), 0);
  // The ribbon's texture holder lists the same textures behind a blank item.
  const FacturaState& holders = w->PageOf<OrderPage>().Factura();
  EXPECT_EQ(holders.dxMaterial.Items.size(), names.size() + 1);
  EXPECT_EQ(holders.dxMaterial.Items.value(1), "Матовый (320, X=0.07, Y=0.07)");

  Pick(textures, 0);
  EXPECT_EQ(Doc(*w).CurrentMaterial->Name, "Матовый");
  EXPECT_EQ(Doc(*w).KoefRasXText, "0.07");
  EXPECT_EQ(Items(colours), QStringList({"Белый", "Слоновая кость", "Бежевый"}));
  Pick(colours, 1);
  EXPECT_EQ(Doc(*w).CurrentColor->Name, "Слоновая кость");
  // The ribbon's holders hold the same choice.
  EXPECT_EQ(holders.dxBEColorFactura.Text, "Слоновая кость");
  EXPECT_EQ(holders.dxMaterial.Text, "Матовый (320, X=0.07, Y=0.07)");

  RibbonWidget* r = w->Ribbon();
  EXPECT_TRUE(r->SelectTab(kPageCutting));
  EXPECT_EQ(w->Pages()->currentIndex(), kPageCutting);
  EXPECT_TRUE(prompter_.Messages().empty());

  // New empties the choice again, on the page and on the ribbon.
  prompter_.QueueButton(PromptButton::No);
  w->findChild<QAction*>("dxBarLargeButton1")->trigger();
  EXPECT_EQ(Doc(*w).CurrentMaterial, nullptr);
  EXPECT_EQ(textures->currentIndex(), -1);
  EXPECT_EQ(colours->count(), 0);
  EXPECT_TRUE(holders.dxBEColorFactura.Items.isEmpty());
  EXPECT_FALSE(r->SelectTab(kPageCutting));
  ASSERT_EQ(prompter_.Messages().size(), 2u);
  EXPECT_EQ(prompter_.Messages()[1].text, "Фактура для расскроя не выбрана!");
}

// The film and its colour are chosen on the order page only: no bar of the shown
// window holds the ribbon's texture and colour holders, and a pick in either list of
// the order page marks the design, so that closing the window asks about it.
TEST_F(MainWindowWiringTest, FilmIsChosenOnTheOrderPageAndAPickAsksAtClose) {
  auto w = Start();
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  for (const char* name : {"dxMaterial", "dxBEColorFactura", "dxBMBarFactura"})
    EXPECT_EQ(w->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;

  QTemporaryDir dir;
  OrderInfoPage* page = w->PageOf<OrderPage>().OrderInfo();
  struct Case {
    const char* list;
    int item;
  };
  for (const Case& c : {Case{"CBFactura", 1}, Case{"CBColorFactura", 1}}) {
    SCOPED_TRACE(c.list);
    // Saved: nothing to ask about.
    const QString path = dir.filePath(QString::fromLatin1(c.list) + ".qdr");
    prompter_.QueueFile(path);
    ASSERT_TRUE(w->Files().SaveProjectAs());
    ASSERT_FALSE(w->Document().Modified);
    QComboBox* list = Combo(page, c.list);
    ASSERT_GT(list->count(), c.item);
    Pick(list, c.item);
    EXPECT_TRUE(w->Document().Modified);
    prompter_.ClearRecords();
    prompter_.QueueButton(PromptButton::Cancel);
    EXPECT_FALSE(w->close());
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].text, "Сохранить текущие изменения в файле " + path + "?");
  }
}

TEST_F(MainWindowWiringTest, BaseViewAndItsSwitches) {
  auto w = Start();
  BaseDrawingView* chart = Chart1(*w);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->objectName(), "Chart1");
  EXPECT_TRUE(w->Pages()->widget(kPageBaseDrawing)->isAncestorOf(chart));
  EXPECT_EQ(&chart->Options(), &w->ViewOptions());

  DrawingOptions& opts = w->ViewOptions();
  EXPECT_TRUE(opts.NamePoint);
  EXPECT_FALSE(opts.LengthLine);
  w->findChild<QAction*>("cxBETextLineLen")->trigger();
  EXPECT_TRUE(opts.LengthLine);
  w->findChild<QAction*>("dxBBShowSetka")->trigger();
  EXPECT_TRUE(opts.GridVisible);
  auto* step = w->findChild<QLineEdit*>("dxBEShagSetki");
  step->clear();
  QTest::keyClicks(step, "5a0");
  EXPECT_EQ(step->text(), "50");  // digits only
  EXPECT_EQ(opts.GridStep, "50");

  // The ruler tool shows the rulers and makes the page's list; hiding them ends the tool.
  w->Ribbon()->SelectTab(kPageOrder);
  Doc(*w).WasBuilt = true;  // no corner count on entry
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageBaseDrawing));
  Doc(*w).Chart1Rulers.reset();
  w->findChild<QAction*>("dxBRuler")->trigger();
  EXPECT_TRUE(opts.RulerTool);
  EXPECT_TRUE(opts.RulersVisible);
  EXPECT_TRUE(w->findChild<QAction*>("BBRulerVisible")->isChecked());
  ASSERT_NE(Doc(*w).Chart1Rulers, nullptr);
  Doc(*w).Chart1Rulers->AddLine("AB", 100, false);
  w->findChild<QAction*>("BBRulerVisible")->trigger();
  EXPECT_FALSE(opts.RulersVisible);
  EXPECT_FALSE(opts.RulerTool);
  EXPECT_FALSE(w->findChild<QAction*>("dxBRuler")->isChecked());
  w->findChild<QAction*>("BBRulerClear")->trigger();
  EXPECT_EQ(Doc(*w).Chart1Rulers->GetCount(), 0);

  // Closing keeps the switches for the next start.
  prompter_.QueueButton(PromptButton::No);
  ASSERT_TRUE(w->close());
  auto again = Start();
  EXPECT_TRUE(again->ViewOptions().LengthLine);
  EXPECT_TRUE(again->ViewOptions().GridVisible);
  EXPECT_EQ(again->ViewOptions().GridStep, "50");
}

}  // namespace
}  // namespace quodrel
