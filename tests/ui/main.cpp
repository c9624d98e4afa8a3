// Window tests run on the offscreen platform with a real QApplication.
#include <gtest/gtest.h>

#include <QApplication>

#include "Saavutettavuus.h"
#include "base/ui/Saavutettavuus.h"
#include "base/ui/Tyyli.h"

namespace {

// Every window that any test shows is looked at as a screen reader would,
// when it appears and when it goes: a control without an accessible name
// fails the test that showed it.
class Saavutettavuusvahti : public QObject {
protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (w->isWindow() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
        for (const QString& n : Nimettömät(w)) ADD_FAILURE() << "no accessible name: " << n.toStdString();
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  // A test run may name its own offscreen screen (a dense one for scale 2).
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The program's own style and font, so that what is measured is what the
  // learner sees.
  AsetaUlkoasu();
  // The watch goes first: the filter installed last runs first, and the
  // program's own layer must have named the controls before they are looked at.
  Saavutettavuusvahti vahti;
  app.installEventFilter(&vahti);
  AsennaSaavutettavuus();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
