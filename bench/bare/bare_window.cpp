// A bare Qt Widgets window, the yardstick of the start-up benchmark.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication a(argc, argv);
  QMainWindow w;
  w.setWindowTitle(QStringLiteral("bare"));
  w.setCentralWidget(new QLabel(QStringLiteral("bare")));
  w.resize(577, 390);
  w.show();
  return a.exec();
}
