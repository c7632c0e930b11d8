#include "ui/widgets/ribbon_widget.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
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
    ribbon_.SetTabChangingHandler([this](int tab, bool& allow) {
      asked_.push_back(tab);
      if (tab == 2) {  // refused, and sent to tab 1 instead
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
  EXPECT_EQ(asked_, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(changed, (std::vector<int>{1, 0, 1}));

  // Clicking the active tab asks nothing; a hidden tab cannot be chosen.
  QTest::mouseClick(ribbon_.TabButton(1), Qt::LeftButton);
  EXPECT_TRUE(ribbon_.TabButton(1)->isChecked());
  ribbon_.SetTabVisible(0, false);
  EXPECT_FALSE(ribbon_.SelectTab(0));
  EXPECT_EQ(asked_.size(), 3u);
}

TEST_F(RibbonWidgetTest, ItemsAreFoundByNameAndHiddenOnEveryBar) {
  QAction* action = ribbon_.Action("Button1");
  ASSERT_NE(action, nullptr);
  ribbon_.AddLink(ribbon_.findChild<QWidget*>("Group2"), action, RibbonItemSize::Small);
  const QList<QToolButton*> links = ribbon_.findChildren<QToolButton*>("Button1");
  ASSERT_EQ(links.size(), 2);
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
  ribbon_.SetItemVisible("dxMaterial", false);
  EXPECT_FALSE(ribbon_.IsItemVisible("dxMaterial"));
  EXPECT_TRUE(ribbon_.IsItemVisible("dxBEWord"));

  QAction* variant = ribbon_.AddVariant(action, "Variant", "Вариант", true);
  EXPECT_EQ(action->menu(), variant->parent());
  for (QToolButton* link : links) EXPECT_EQ(link->popupMode(), QToolButton::MenuButtonPopup);
}

TEST_F(RibbonWidgetTest, TextsFollowTheLookupAndFallBackToTheirOwn) {
  QWidget* group = ribbon_.findChild<QWidget*>("Group0");
  ribbon_.AddEdit(group, "dxBEWord", "Последний угол");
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
  EXPECT_EQ(qobject_cast<QLabel*>(ribbon_.Editor("dxBEWord")->parentWidget()->findChild<QLabel*>())->text(),
            "Last corner");
  EXPECT_TRUE(SetTextByKey(&ribbon_, "Tab1", "Second"));
  EXPECT_EQ(ribbon_.TabButton(1)->text(), "Second");
  EXPECT_FALSE(SetTextByKey(&ribbon_, "Nothing", "x"));
  ApplyTexts(&ribbon_, [](const QString&) { return QString(); });
  EXPECT_EQ(ribbon_.TabButton(0)->text(), "Вкладка 0");
  EXPECT_EQ(ribbon_.TabButton(1)->text(), "Вкладка 1");
}

TEST_F(RibbonWidgetTest, RecentFilesAndDocumentName) {
  std::vector<int> triggered;
  QObject::connect(&ribbon_, &RibbonWidget::RecentFileTriggered, [&](int i) { triggered.push_back(i); });
  ribbon_.SetRecentFiles({"/a.qdr", "/b.qdr"});
  EXPECT_EQ(ribbon_.RecentFiles(), (QStringList{"/a.qdr", "/b.qdr"}));
  ribbon_.ApplicationMenu()->findChild<QAction*>("RecentFile1")->trigger();
  EXPECT_EQ(triggered, std::vector<int>{1});
  ribbon_.SetRecentFiles({});
  EXPECT_TRUE(ribbon_.RecentFiles().isEmpty());
  ribbon_.SetDocumentName("* Новый.qdr");
  EXPECT_EQ(ribbon_.DocumentName(), "* Новый.qdr");
}

}  // namespace
}  // namespace quodrel
