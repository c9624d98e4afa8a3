// Window tests run on the offscreen platform with a real QApplication.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/ui/Tyyli.h"

int main(int argc, char** argv) {
  // A test run may name its own offscreen screen (a dense one for scale 2).
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The program's own style and font, so that what is measured is what the
  // learner sees.
  AsetaUlkoasu();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
