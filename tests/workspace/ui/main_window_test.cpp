/*
 * Checks that the main window, once shown and exposed, carries its expected title and accepts
 * closing.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "workspace/main_window.h"

namespace quodrel {
namespace {

TEST(MainWindow, StartsWithItsTitleAndCloses) {
  TfmMain window;
  window.show();
  // ASSERT stops the test if the window never gets exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Quodrel Studio"));
  EXPECT_TRUE(window.close());
}

}  // namespace
}  // namespace quodrel
