// Entry point of the widget test executables (offscreen platform).
#include <QApplication>
#include <gtest/gtest.h>

#include "test_env.inc"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  PrepareTestEnvironment();
  QApplication app(argc, argv);
  quodrel::InitApplicationIdentity();
  const int rc = RUN_ALL_TESTS();
  delete g_home;
  return rc;
}
