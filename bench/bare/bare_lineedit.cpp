// A bare QLineEdit, the yardstick of the per-keystroke benchmark.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char* argv[]) {
  QApplication a(argc, argv);
  QLineEdit e;
  e.setWindowTitle(QStringLiteral("bare-lineedit"));
  e.resize(600, 40);
  e.show();
  return a.exec();
}
