// The shapes tools whose drop-down was used look up again once they are released
// (a shape deleted, New, a new corner count, an ellipse base): not checked, not
// down, not drawn as under the pointer, and painted as before any use.

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "shapes_page_fixture.h"
#include "ui/pages/measure_page_controls.h"
#include "ui/pages/shapes_page_controls.h"
#include "ui/shell/shell_controls.h"

namespace quodrel {
namespace {

using namespace shapes_controls;

// The style option a tool button paints itself with.
struct StyleOf : QToolButton {
  // initStyleOption is protected in QToolButton, but a derived class may name it through its own
  // scope. The member pointer that results has type QToolButton::*, so it can be called on any
  // button. That yields the exact option the button would paint with.
  static QStyleOptionToolButton Option(const QToolButton& button) {
    void (QToolButton::*init)(QStyleOptionToolButton*) const = &StyleOf::initStyleOption;
    QStyleOptionToolButton option;
    (button.*init)(&option);
    return option;
  }
};

// While a drop-down holds the pointer, an X11 desktop tells the window of no leave.
struct NoWindowLeave : QObject {
  // Returning true swallows each Leave event while the filter is installed. Every other event
  // passes on.
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Leave; }
};

// Drives the ribbon with mouse events sent to the window handle, in window coordinates, the way a
// user would.
class ShapesToolsLookUp : public test::ShapesPageFixture {
 protected:
  // A missing button records a failed expectation naming it, but the null pointer is still
  // returned.
  static QToolButton* Button(TfmMain& w, const char* name) {
    auto* button = w.Ribbon()->findChild<QToolButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
  // Widget centre mapped into the window's coordinates, since every QTest event goes to
  // w.windowHandle().
  static QPoint Centre(TfmMain& w, QWidget* widget) { return widget->mapTo(&w, widget->rect().center()); }
  static void Click(TfmMain& w, QWidget* widget) {
    // Moving first gives the button the hover it would have under a real pointer before it is
    // clicked.
    QTest::mouseMove(w.windowHandle(), Centre(w, widget));
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, Centre(w, widget));
  }
  // A press at `at` opens a drop-down; the item `item` is clicked in it, and the
  // pointer stays where that item was.
  static void ChooseFromMenu(TfmMain& w, QPoint at, const char* item) {
    // Lives for the whole call. It also serves as the timer's context, so the callback cannot
    // outlive it.
    NoWindowLeave noLeave;
    QTest::mouseMove(w.windowHandle(), at);
    QPoint itemAt;
    // A zero timer fires only once an event loop runs. Here that is the drop-down's own loop,
    // which the press below starts.
    QTimer::singleShot(0, &noLeave, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // ASSERT inside the lambda only leaves the lambda. The outer press still waits for the menu
      // to close.
      ASSERT_NE(menu, nullptr) << item;
      for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String(item)) itemAt = menu->actionGeometry(action).center();
      // No action has that object name. Closing the menu lets the press return before the failure
      // is reported.
      if (itemAt.isNull()) {
        menu->close();
        FAIL() << item;
      }
      // The item's position in window coordinates, taken while the menu is still open and mapped.
      const QPoint inWindow = w.mapFromGlobal(menu->mapToGlobal(itemAt));
      QTest::mouseMove(menu->windowHandle(), itemAt);
      QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, itemAt);
      // itemAt now carries the window position out to the release and move below.
      itemAt = inWindow;
    });
    // Installed only around the press, which is the span during which the drop-down holds the
    // pointer.
    w.windowHandle()->installEventFilter(&noLeave);
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, at);  // returns once the drop-down closed
    w.windowHandle()->removeEventFilter(&noLeave);
    // Ends the window's press where the pointer now rests, on the spot of the chosen item.
    QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, itemAt);
    QTest::mouseMove(w.windowHandle(), itemAt);
  }
  static void ChooseVariant(TfmMain& w, const char* tool, const char* variant) {
    QToolButton* button = Button(w, tool);
    // A point 4 pixels in from the right edge, at half the height. A press there opens the
    // button's drop-down.
    ChooseFromMenu(w, button->mapTo(&w, QPoint(button->width() - 4, button->height() / 2)), variant);
  }
  // The tab is switched with a mouse click, like the other steps.
  static void ShowTab(TfmMain& w, int tab) { Click(w, w.Ribbon()->TabButton(tab)); }
};

// Each of the three tools with a drop-down: "Внутрь" chosen from it with the mouse,
// then the step that releases every tool.
TEST_F(ShapesToolsLookUp, ReleasedToolsLookAsBeforeUse) {
  // Each entry names a release step for the trace and the action that performs it.
  const struct {
    const char* what;
    void (*release)(ScriptedPrompter& prompter, TfmMain& w);
  } steps[] = {
      {"a shape deleted",
       [](ScriptedPrompter&, TfmMain& w) {
         for (const auto& [editor, text] :
              {std::pair("dxEL1", "50"), {"dxEL2", "40"}, {"dxEL3", "60"}, {"dxEA", "60"}, {"dxEB", "40"}})
           if (auto* edit = w.findChild<QLineEdit*>(QString::fromLatin1(editor)); edit->isEnabled())
             edit->setText(QString::fromLatin1(text));
         Click(w, Panel(w).AddButton());
         ASSERT_EQ(w.Document().DopForms->GetCount(), 1);
         Click(w, Panel(w).DeleteButton());
         ASSERT_EQ(w.Document().DopForms->GetCount(), 0);
       }},
      {"New",
       [](ScriptedPrompter& prompter, TfmMain& w) {
         // A modified document makes New ask whether to save first. The queued No answers that
         // prompt.
         Doc(w).Modified = true;
         prompter.QueueButton(PromptButton::No);
         QToolButton* app = Button(w, kApplicationButtonName);
         ChooseFromMenu(w, Centre(w, app), shell_controls::kNewProject);
         // The checks below require the shapes tab to be active again.
         ShowTab(w, kPageShapes);
       }},
      {"a new corner count",
       [](ScriptedPrompter& prompter, TfmMain& w) {
         ShowTab(w, kPageBaseDrawing);
         prompter.QueueCornerCount(QStringLiteral("E"));
         Click(w, Button(w, measure_controls::kApplyCornerCount));
         ShowTab(w, kPageShapes);
       }},
      {"an ellipse base",
       [](ScriptedPrompter&, TfmMain& w) {
         ShowTab(w, kPageBaseDrawing);
         w.findChild<QLineEdit*>(measure_controls::kEllipseRadius1)->setText(QStringLiteral("200"));
         w.findChild<QLineEdit*>(measure_controls::kEllipseRadius2)->setText(QStringLiteral("150"));
         Click(w, Button(w, measure_controls::kBuildEllipse));
         ASSERT_TRUE(w.Document().IsBuilt);
         ShowTab(w, kPageShapes);
       }},
  };
  const std::pair<const char*, const char*> tools[] = {
      {kRectTool, kRectIn}, {kArcTool, kArcIn}, {kRoundCornerTool, kRoundIn}};
  for (const auto& step : steps) {
    // A fresh window for each step, so the reference images show tools that no one has touched.
    auto w = StartShapes();
    QImage unused[std::size(tools)];
    for (size_t i = 0; i < std::size(tools); ++i) unused[i] = Button(*w, tools[i].first)->grab().toImage();
    // All three tools run in turn in the same window. Each is chosen only after the one before it
    // has been released.
    for (const auto& [tool, variant] : tools) {
      SCOPED_TRACE(std::string(tool) + ", then " + step.what);
      ChooseVariant(*w, tool, variant);
      ASSERT_TRUE(Button(*w, tool)->isChecked());
      step.release(prompter_, *w);
      ASSERT_TRUE(prompter_.AllAnswersUsed());
      ASSERT_EQ(w->Ribbon()->ActiveTab(), kPageShapes);
      // With no tool left active, adding a shape is not offered.
      ASSERT_FALSE(Panel(*w).AddButton()->isEnabled());
      for (size_t i = 0; i < std::size(tools); ++i) {
        QToolButton* button = Button(*w, tools[i].first);
        const QStyleOptionToolButton option = StyleOf::Option(*button);
        EXPECT_FALSE(button->isChecked()) << tools[i].first;
        EXPECT_FALSE(button->isDown()) << tools[i].first;
        // The painted state is checked as well: a button can be unchecked yet still carry On,
        // Sunken or MouseOver.
        EXPECT_FALSE(option.state & (QStyle::State_On | QStyle::State_Sunken | QStyle::State_MouseOver))
            << tools[i].first << " " << std::hex << int(option.state);
        // Pixel-for-pixel comparison with the image grabbed before any use.
        EXPECT_TRUE(button->grab().toImage() == unused[i]) << tools[i].first << " is painted otherwise";
      }
    }
  }
}

}  // namespace
}  // namespace quodrel
