// The main window with the pieces plugged in: the textures catalogue and the order
// page, the ribbon's texture and colour holders, and the base view with its
// switches.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "ui/widgets/ribbon_widget.h"
#include "settings/factura_database.h"
#include "ui/pages/order_info_page.h"
#include "ui/views/base_drawing_view.h"
#include "ui/pages/page_rules.h"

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
  // The ribbon holder lists the same textures behind a blank item.
  QComboBox* holder = Combo(w.get(), "dxMaterial");
  EXPECT_EQ(holder->count(), names.size() + 1);
  EXPECT_EQ(holder->itemText(1), "Матовый (320, X=0.07, Y=0.07)");

  Pick(textures, 0);
  EXPECT_EQ(Doc(*w).CurrentMaterial->Name, "Матовый");
  EXPECT_EQ(Doc(*w).KoefRasXText, "0.07");
  EXPECT_EQ(Items(colours), QStringList({"Белый", "Слоновая кость", "Бежевый"}));
  Pick(colours, 1);
  EXPECT_EQ(Doc(*w).CurrentColor->Name, "Слоновая кость");
  // The ribbon's holders show the same choice.
  EXPECT_EQ(Combo(w.get(), "dxBEColorFactura")->currentText(), "Слоновая кость");
  EXPECT_EQ(Combo(w.get(), "dxMaterial")->currentText(), "Матовый (320, X=0.07, Y=0.07)");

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
  EXPECT_EQ(Combo(w.get(), "dxBEColorFactura")->count(), 0);
  EXPECT_FALSE(r->SelectTab(kPageCutting));
  ASSERT_EQ(prompter_.Messages().size(), 2u);
  EXPECT_EQ(prompter_.Messages()[1].text, "Фактура для расскроя не выбрана!");
}

TEST_F(MainWindowWiringTest, RibbonHoldersChooseTextureAndColour) {
  auto w = Start();
  QComboBox* holder = Combo(w.get(), "dxMaterial");
  Pick(holder, 2);
  ASSERT_NE(Doc(*w).CurrentMaterial, nullptr);
  EXPECT_EQ(holder->currentIndex(), 2);
  EXPECT_EQ(Doc(*w).CurrentMaterial->Description(true, true), holder->itemText(2));
  QComboBox* colours = Combo(w.get(), "dxBEColorFactura");
  ASSERT_GE(colours->count(), 2);
  EXPECT_EQ(colours->itemText(0), "");
  EXPECT_EQ(colours->currentIndex(), 1);  // the first colour is taken
  EXPECT_EQ(Doc(*w).CurrentColor->Name, colours->itemText(1));

  if (colours->count() > 2) {
    Pick(colours, 2);
    EXPECT_EQ(Doc(*w).CurrentColor->Name, colours->itemText(2));
    EXPECT_EQ(colours->currentIndex(), 2);
  }
  // A colour typed by hand is kept as such.
  colours->setEditText("Свой цвет");
  emit colours->lineEdit()->returnPressed();
  EXPECT_EQ(Doc(*w).CurrentColor->ID, "-1");
  EXPECT_EQ(Doc(*w).CurrentColor->Name, "Свой цвет");

  EXPECT_TRUE(w->Ribbon()->SelectTab(kPageCutting));
  EXPECT_TRUE(prompter_.Messages().empty());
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
