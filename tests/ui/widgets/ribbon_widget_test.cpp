/*
 * Tests RibbonWidget. Tab changes go through a handler that may refuse or redirect them, and items
 * are found by name across every bar that shows them. The texts follow a lookup and fall back to
 * those given when each item was created. The widget also holds recent files and the document
 * name, and tabs can be built later with calls queued until they are built. SetUp makes three
 * tabs, each with one group and one button.
 */
#include "ui/widgets/ribbon_widget.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quodrel {
namespace {

class RibbonWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      const int tab = ribbon_.AddTab(QString("Tab%1").arg(i), QString("Вкладка %1").arg(i));
      QWidget* group = ribbon_.AddGroup(tab, QString("Group%1").arg(i), "Группа");
      ribbon_.AddButton(group, QString("Button%1").arg(i), "Кнопка");
    }
    // The handler records every tab it is asked about, refuses tab 2 and redirects to tab 1.
    ribbon_.SetTabChangingHandler([this](int tab, bool& allow) {
      asked_.push_back(tab);
      if (tab == 2) {  // refused, and sent to tab 1 instead
        // SetActiveTab does not pass through the handler: asked_ never records this switch to 1,
        // but ActiveTabChanged still fires.
        ribbon_.SetActiveTab(1);
        allow = false;
      }
    });
  }

  RibbonWidget ribbon_;
  std::vector<int> asked_;
};

TEST_F(RibbonWidgetTest, TabChangesGoThroughTheHandler) {
  EXPECT_EQ(ribbon_.TabCount(), 3);
  EXPECT_EQ(ribbon_.ActiveTab(), 0);
  std::vector<int> changed;
  QObject::connect(&ribbon_, &RibbonWidget::ActiveTabChanged, [&](int tab) { changed.push_back(tab); });

  QTest::mouseClick(ribbon_.TabButton(1), Qt::LeftButton);
  EXPECT_EQ(ribbon_.ActiveTab(), 1);
  QTest::mouseClick(ribbon_.TabButton(0), Qt::LeftButton);
  EXPECT_FALSE(ribbon_.SelectTab(2));
  EXPECT_EQ(ribbon_.ActiveTab(), 1);
  EXPECT_TRUE(ribbon_.TabButton(1)->isChecked());
  EXPECT_FALSE(ribbon_.TabButton(2)->isChecked());
  EXPECT_FALSE(ribbon_.TabButton(0)->isChecked());
  // Clicking 1 asks and changes to 1, clicking 0 asks and changes to 0, and SelectTab(2) asks
  // about 2, is refused and changes to 1 through the redirect.
  EXPECT_EQ(asked_, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(changed, (std::vector<int>{1, 0, 1}));

  // Clicking the active tab asks nothing; a hidden tab cannot be chosen.
  QTest::mouseClick(ribbon_.TabButton(1), Qt::LeftButton);
  EXPECT_TRUE(ribbon_.TabButton(1)->isChecked());
  ribbon_.SetTabVisible(0, false);
  // A hidden tab is refused before the handler is asked, so asked_ stays at three.
  EXPECT_FALSE(ribbon_.SelectTab(0));
  EXPECT_EQ(asked_.size(), 3u);
}

TEST_F(RibbonWidgetTest, ItemsAreFoundByNameAndHiddenOnEveryBar) {
  QAction* action = ribbon_.Action("Button1");
  ASSERT_NE(action, nullptr);
  // The link adds a second tool button named Button1 in Group2 that shares the action, so
  // findChildren finds two.
  ribbon_.AddLink(ribbon_.findChild<QWidget*>("Group2"), action, RibbonItemSize::Small);
  const QList<QToolButton*> links = ribbon_.findChildren<QToolButton*>("Button1");
  ASSERT_EQ(links.size(), 2);
  // Hiding by name reaches every button linked to the action.
  ribbon_.SetItemVisible("Button1", false);
  for (QToolButton* link : links) EXPECT_TRUE(link->isHidden());
  EXPECT_FALSE(ribbon_.IsItemVisible("Button1"));
  ribbon_.SetItemVisible("Button1", true);
  for (QToolButton* link : links) EXPECT_FALSE(link->isHidden());

  QWidget* group = ribbon_.findChild<QWidget*>("Group0");
  QLineEdit* edit = ribbon_.AddEdit(group, "dxBEWord", "Последний угол");
  QComboBox* combo = ribbon_.AddCombo(group, "dxMaterial", "Материал", false);
  EXPECT_EQ(ribbon_.Editor("dxBEWord"), edit);
  EXPECT_EQ(ribbon_.findChild<QComboBox*>("dxMaterial"), combo);
  // The combo and the edit are also found by name, and hiding the combo leaves the edit shown.
  ribbon_.SetItemVisible("dxMaterial", false);
  EXPECT_FALSE(ribbon_.IsItemVisible("dxMaterial"));
  EXPECT_TRUE(ribbon_.IsItemVisible("dxBEWord"));

  // The variant's action belongs to a menu on the main action, and every linked button switches to
  // MenuButtonPopup.
  QAction* variant = ribbon_.AddVariant(action, "Variant", "Вариант", true);
  EXPECT_EQ(action->menu(), variant->parent());
  for (QToolButton* link : links) EXPECT_EQ(link->popupMode(), QToolButton::MenuButtonPopup);
}

TEST_F(RibbonWidgetTest, TextsFollowTheLookupAndFallBackToTheirOwn) {
  QWidget* group = ribbon_.findChild<QWidget*>("Group0");
  ribbon_.AddEdit(group, "dxBEWord", "Последний угол");
  // The lookup returns an empty string for unknown keys, and ApplyTexts keeps the creation text
  // for those, as Tab1 shows.
  const auto english = [](const QString& key) -> QString {
    if (key == "Tab0") return "First";
    if (key == "dxBEWord") return "Last corner";
    if (key == "Button0") return "Press";
    return {};
  };
  ApplyTexts(&ribbon_, english);
  EXPECT_EQ(ribbon_.TabButton(0)->text(), "First");
  EXPECT_EQ(ribbon_.TabButton(1)->text(), "Вкладка 1");
  EXPECT_EQ(ribbon_.Action("Button0")->text(), "Press");
  EXPECT_EQ(ribbon_.findChild<QToolButton*>("Button0")->text(), "Press");
  // An edit's caption is the QLabel inside the edit's parent widget.
  EXPECT_EQ(qobject_cast<QLabel*>(ribbon_.Editor("dxBEWord")->parentWidget()->findChild<QLabel*>())->text(),
            "Last corner");
  // SetTextByKey returns true only when some item has that key.
  EXPECT_TRUE(SetTextByKey(&ribbon_, "Tab1", "Second"));
  EXPECT_EQ(ribbon_.TabButton(1)->text(), "Second");
  EXPECT_FALSE(SetTextByKey(&ribbon_, "Nothing", "x"));
  // An all-empty lookup brings back the creation texts even where a text had been replaced, so the
  // originals are kept apart from the lookup's texts.
  ApplyTexts(&ribbon_, [](const QString&) { return QString(); });
  EXPECT_EQ(ribbon_.TabButton(0)->text(), "Вкладка 0");
  EXPECT_EQ(ribbon_.TabButton(1)->text(), "Вкладка 1");
}

TEST_F(RibbonWidgetTest, RecentFilesAndDocumentName) {
  std::vector<int> triggered;
  QObject::connect(&ribbon_, &RibbonWidget::RecentFileTriggered, [&](int i) { triggered.push_back(i); });
  ribbon_.SetRecentFiles({"/a.qdr", "/b.qdr"});
  EXPECT_EQ(ribbon_.RecentFiles(), (QStringList{"/a.qdr", "/b.qdr"}));
  // The action for entry 1 sends RecentFileTriggered with that index.
  ribbon_.ApplicationMenu()->findChild<QAction*>("RecentFile1")->trigger();
  EXPECT_EQ(triggered, std::vector<int>{1});
  ribbon_.SetRecentFiles({});
  EXPECT_TRUE(ribbon_.RecentFiles().isEmpty());
  ribbon_.SetDocumentName("* Новый.qdr");
  EXPECT_EQ(ribbon_.DocumentName(), "* Новый.qdr");
}

// A tab built later: what is asked of its items before it is built, a handler, a
// visibility, a step for when it is built, reaches them once they are there; asking
// for an item builds it, and a handler for an item no tab makes fails loudly.
TEST(RibbonLateTabs, ItemsAskedForBeforeTheBuildGetWhatWasAsked) {
  // Makes a ribbon whose second tab is built only later, by a callback that adds the Late button
  // and the LateEdit field and records the build in built.
  const auto ribbonWithLateTab = [](std::vector<std::string>* built) {
    auto ribbon = std::make_unique<RibbonWidget>();
    ribbon->AddTab("Tab0", "Первая");
    const int late = ribbon->AddTab("Tab1", "Вторая");
    ribbon->BuildLater({late}, [late, built](RibbonWidget& r) {
      built->push_back("built");
      QWidget* group = r.AddGroup(late, "Group1", "Группа");
      r.AddButton(group, "Late", "Кнопка");
      r.AddEdit(group, "LateEdit", "Поле");
    });
    return ribbon;
  };

  std::vector<std::string> built;
  auto ribbon = ribbonWithLateTab(&built);
  int pressed = 0;
  bool whenBuilt = false;
  // A handler, a visibility and a build step are all set before Late and LateEdit exist.
  ribbon->OnTriggered("Late", ribbon.get(), [&] { ++pressed; });
  ribbon->SetItemVisible("LateEdit", false);
  ribbon->WhenBuilt(ribbon.get(), [&] { whenBuilt = ribbon->BuiltAction("Late") != nullptr; });
  EXPECT_TRUE(ribbon->HasLateTabs());
  EXPECT_EQ(ribbon->BuiltAction("Late"), nullptr);
  // BuiltAction and BuiltEditor return null and do not build the tab, unlike Action.
  EXPECT_EQ(ribbon->BuiltEditor("LateEdit"), nullptr);
  EXPECT_TRUE(built.empty());

  // The queued build step runs once the tab is built, so it already finds Late.
  QAction* late = ribbon->Action("Late");  // builds the tab
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(built.size(), 1u);
  EXPECT_TRUE(whenBuilt);
  EXPECT_FALSE(ribbon->HasLateTabs());
  late->trigger();
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(ribbon->IsItemVisible("LateEdit"));
  EXPECT_NE(ribbon->Editor("LateEdit"), nullptr);
  // A second build returns false and does not run the callback again.
  EXPECT_FALSE(ribbon->BuildLateTabs());  // once only
  EXPECT_EQ(built.size(), 1u);
  // Even with every tab built, an unknown name gives null.
  EXPECT_EQ(ribbon->Action("Nothing"), nullptr);

  // Without late tabs a step runs at once; choosing the late tab builds it.
  bool atOnce = false;
  ribbon->WhenBuilt(ribbon.get(), [&] { atOnce = true; });
  EXPECT_TRUE(atOnce);
  std::vector<std::string> builtByTab;
  auto chosen = ribbonWithLateTab(&builtByTab);
  // Choosing the late tab builds it.
  chosen->SetActiveTab(1);
  EXPECT_EQ(builtByTab.size(), 1u);
  EXPECT_NE(chosen->BuiltAction("Late"), nullptr);

  std::vector<std::string> builtMisspelt;
  auto misspelt = ribbonWithLateTab(&builtMisspelt);
  // Lat is a name no tab makes, so the build throws a logic_error.
  misspelt->OnTriggered("Lat", misspelt.get(), [] {});
  EXPECT_THROW(misspelt->BuildLateTabs(), std::logic_error);
}

}  // namespace
}  // namespace quodrel
