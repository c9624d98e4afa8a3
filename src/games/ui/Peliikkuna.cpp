#include "games/ui/Peliikkuna.h"

#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QShortcut>

#include "base/ui/Ikkunat.h"
#include "store/ui/Kayttoliittyma.h"
#include "games/ui/Pelisaavutettavuus.h"

const QString Peliikkuna::Lopetusohje = QStringLiteral("Alt+L lopettaa pelin.");

Peliikkuna::Peliikkuna(Käyttöliittymä& ui, const QString& otsikko, QWidget* parent)
    : QDialog(parent), ui_(ui), app_(ui.app) {
  setWindowTitle(otsikko);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_InputMethodEnabled, true);
  AsennaPelienSaavutettavuus();
  setAccessibleDescription(Lopetusohje);
  // Alt with a letter types nothing in any game, and AltGr is not Alt; Esc
  // and the Ctrl letters are keys of the games.
  auto* lopetus = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_L), this);
  connect(lopetus, &QShortcut::activated, this, [this] { close(); });
}

void Peliikkuna::pelikentäksi(QWidget* kenttä) {
  kenttä_ = kenttä;
  kenttä->setFocusPolicy(Qt::StrongFocus);
  kenttä->setAttribute(Qt::WA_InputMethodEnabled, true);
  kenttä->installEventFilter(this);
  AsennaKohdistuskehys(kenttä);
}

QString Peliikkuna::näppäimenMerkki(const QKeyEvent& e) {
  // AltGr is not Alt: it only picks the third character of a key.
  if ((e.modifiers() & Qt::AltModifier) && e.key() != Qt::Key_AltGr) return {};
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    default: break;
  }
  return e.text().left(1);
}

void Peliikkuna::näppäin(QKeyEvent* k) {
  KeyDown(*k);
  const QString m = näppäimenMerkki(*k);
  if (!m.isEmpty() && !suljettu_) KeyPress(m[0]);
  k->accept();
}

bool Peliikkuna::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    näppäin(static_cast<QKeyEvent*>(e));
    return true;
  }
  return QDialog::event(e);
}

bool Peliikkuna::eventFilter(QObject* o, QEvent* e) {
  // The play field's keys, before the field would take Tab for moving on.
  if (o != this && o->isWidgetType() && static_cast<QWidget*>(o)->window() == this) {
    if (e->type() == QEvent::KeyPress && static_cast<QWidget*>(o)->focusPolicy() == Qt::StrongFocus &&
        static_cast<QWidget*>(o)->hasFocus()) {
      näppäin(static_cast<QKeyEvent*>(e));
      return true;
    }
    if (e->type() == QEvent::InputMethod) {
      inputMethodEvent(static_cast<QInputMethodEvent*>(e));
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void Peliikkuna::setVisible(bool näkyvä) {
  if (näkyvä && !testAttribute(Qt::WA_WState_Created) && !testAttribute(Qt::WA_Moved)) {
    // Centred over the chooser as a dialog is, then whole on the screen
    // with the title bar that the window manager will add.
    adjustPosition(parentWidget());
    SijoitaNäytölle(this);
  }
  QDialog::setVisible(näkyvä);
}

void Peliikkuna::inputMethodEvent(QInputMethodEvent* e) {
  const QString t = e->commitString();
  e->accept();
  for (QChar c : t)
    if (!suljettu_) KeyPress(c);
}

void Peliikkuna::closeEvent(QCloseEvent* e) {
  e->accept();
  done(QDialog::Rejected);
}

void Peliikkuna::reject() {
  // Esc is a key of the game; only the close box and the game's end close.
}

void Peliikkuna::done(int r) {
  if (!suljettu_) {
    suljettu_ = true;
    suljettaessa();
  }
  QDialog::done(r);
}
