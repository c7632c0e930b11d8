// Entry point of the core test executables: a GUI application object on the
// offscreen platform (images and fonts need one), no widgets.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "test_env.inc"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  PrepareTestEnvironment();
  QGuiApplication app(argc, argv);
  quodrel::InitApplicationIdentity();
  const int rc = RUN_ALL_TESTS();
  delete g_home;
  return rc;
}
