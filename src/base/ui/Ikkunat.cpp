#include "base/ui/Ikkunat.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void ValitseKokoTeksti() {
  QWidget* aktiivinen = QApplication::activeWindow();
  QWidget* kohde = aktiivinen ? aktiivinen->focusWidget() : nullptr;
  if (auto* rivi = qobject_cast<QLineEdit*>(kohde))
    rivi->selectAll();
  else if (auto* laatikko = qobject_cast<QPlainTextEdit*>(kohde))
    laatikko->selectAll();
}

bool OnAktiivinenForm(const QWidget* ikkuna) {
  if (!ikkuna) return true;
  const QWidget* aktiivinen = QApplication::activeWindow();
  return !aktiivinen || aktiivinen == ikkuna->window();
}

void PoistaForm(QWidget* ikkuna) {
  if (!ikkuna) return;
  ikkuna->close();
  ikkuna->deleteLater();
}

QMargins Kehys(const QWidget* ikkuna) {
  // A title bar of 38 and borders of 4 logical pixels cover the common
  // desktops at scale 1 and 2.
  constexpr int Otsikko = 38, Reunus = 4;
  const QRect f = ikkuna->frameGeometry(), g = ikkuna->geometry();
  return QMargins(std::max(g.left() - f.left(), Reunus), std::max(g.top() - f.top(), Otsikko),
                  std::max(f.right() - g.right(), Reunus), std::max(f.bottom() - g.bottom(), Reunus));
}

QRect Näyttöalue(const QWidget* ikkuna) {
  const QScreen* näyttö = ikkuna->screen();
  if (!näyttö) näyttö = QGuiApplication::primaryScreen();
  return näyttö ? näyttö->availableGeometry() : QRect();
}

QPoint Alueelle(QPoint toive, QSize koko, const QRect& alue) {
  if (alue.isEmpty()) return toive;
  const int x = std::max(alue.left(), std::min(toive.x(), alue.left() + alue.width() - koko.width()));
  const int y = std::max(alue.top(), std::min(toive.y(), alue.top() + alue.height() - koko.height()));
  return QPoint(x, y);
}

namespace {
// The frame as it will stand, with the frame that a window not yet shown
// cannot report yet.
QRect kehyksellä(const QWidget* ikkuna) { return ikkuna->geometry().marginsAdded(Kehys(ikkuna)); }
}  // namespace

void SiirräKehys(QWidget* ikkuna, QPoint kulma) {
  // move() places the frame's corner of a window not yet made, and of one
  // whose frame is known; a window made but not yet framed by the window
  // manager would have its client area put there, and its title bar above.
  const bool kehysTiedossa = ikkuna->frameGeometry() != ikkuna->geometry();
  if (!ikkuna->testAttribute(Qt::WA_WState_Created) || kehysTiedossa) {
    ikkuna->move(kulma);
    return;
  }
  const QMargins m = Kehys(ikkuna);
  ikkuna->move(kulma + QPoint(m.left(), m.top()));
}

void SijoitaNäytölle(QWidget* ikkuna) {
  // Before the window is made, its place is its frame's corner.
  const QPoint kulma = ikkuna->pos();
  const QPoint p = Alueelle(kulma, kehyksellä(ikkuna).size(), Näyttöalue(ikkuna));
  if (p != kulma) SiirräKehys(ikkuna, p);
}

void KeskitäPäälle(QWidget* ikkuna, const QWidget* omistaja) {
  const QSize koko = kehyksellä(ikkuna).size();
  const QRect o = omistaja ? omistaja->window()->frameGeometry() : Näyttöalue(ikkuna);
  const QPoint toive = o.topLeft() + QPoint((o.width() - koko.width()) / 2, (o.height() - koko.height()) / 2);
  SiirräKehys(ikkuna, Alueelle(toive, koko, Näyttöalue(omistaja ? omistaja : ikkuna)));
}
