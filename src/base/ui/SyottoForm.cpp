#include "base/ui/SyottoForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "base/Yleiset.h"
#include "base/ui/Alusta.h"
#include "base/ui/Ikkunat.h"

Näppäinvahti::Näppäinvahti() {
  ajastin_.start();
  qApp->installEventFilter(this);
}

Näppäinvahti::~Näppäinvahti() { qApp->removeEventFilter(this); }

bool Näppäinvahti::kirjoitettiin(const QWidget* ikkuna, qint64 ms) const {
  return ikkuna && viimeisin_ && ikkuna_ == ikkuna->window() && nyt() - *viimeisin_ < ms;
}

bool Näppäinvahti::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && o->isWidgetType()) {
    QWidget* ikkuna = static_cast<QWidget*>(o)->window();
    if (!dynamic_cast<SyottoForm*>(ikkuna)) {
      viimeisin_ = nyt();
      ikkuna_ = ikkuna;
    }
  }
  return false;
}

SyottoForm::SyottoForm(QWidget* parent, Näppäinvahti* vahti)
    : QDialog(parent), vahti_(vahti ? vahti : new Näppäinvahti) {
  if (!vahti) vahti_->setParent(this);
  setWindowTitle(QStringLiteral("Syöttöruutu"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The buttons keep the same margin from the right edge as from the top.
  setFixedSize(px(5775), px(1455));
  KysymysCaption = new QLabel(this);
  KysymysCaption->setWordWrap(true);
  KysymysCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  sijoita(KysymysCaption, 240, 240, 4335, 495);
  SyöttöTeksti = new QLineEdit(this);
  sijoita(SyöttöTeksti, 120, 960, 4575, 375);
  SyöttöTeksti->installEventFilter(this);
  KysymysCaption->setBuddy(SyöttöTeksti);  // the question names the answer box
  Ok = new QPushButton(QStringLiteral("&Ok"), this);
  sijoita(Ok, 4800, 240, 855, 375);
  Ok->setDefault(true);
  Peruutus = new QPushButton(QStringLiteral("&Peruutus"), this);
  sijoita(Peruutus, 4800, 840, 855, 375);
  connect(Ok, &QPushButton::clicked, this, [this] {
    SyöttöTeksti->setFocus();
    accept();
  });
  connect(Peruutus, &QPushButton::clicked, this, [this] { reject(); });
  for (QWidget* w : {static_cast<QWidget*>(Ok), static_cast<QWidget*>(Peruutus), static_cast<QWidget*>(this)})
    w->installEventFilter(this);
}

void SyottoForm::asetaOmistaja(QWidget* omistaja) {
  omistaja_ = omistaja;
  // Without an owner the dialog centres itself over the screen.
  setAttribute(Qt::WA_Moved, false);
  if (omistaja) KeskitäPäälle(this, omistaja);
  // The window manager keeps a transient window over its owner.
  winId();
  if (QWindow* oma = windowHandle())
    oma->setTransientParent(omistaja ? omistaja->window()->windowHandle() : nullptr);
}

bool SyottoForm::kysy(const QString& kysymys, QString& teksti, int maksimipituus) {
  KysymysCaption->setText(kysymys);
  SyöttöTeksti->setText(teksti);
  if (maksimipituus != 0) SyöttöTeksti->setMaxLength(maksimipituus);
  SyöttöPeruttu = false;
  suljettu_ = false;
  // Opened in the middle of the asking window's typing: the keys of that
  // typing still coming are held back until it pauses.
  edellinen_ = vahti_->nyt();
  vartioi_ = vahti_->kirjoitettiin(omistaja_, Tauko);
  SyöttöTeksti->setFocus();
  SyöttöTeksti->selectAll();
  exec();
  if (SyöttöPeruttu) return true;
  teksti = suljettu_ ? QString() : Trimmaa(SyöttöTeksti->text());
  return false;
}

void SyottoForm::reject() {
  // Esc and the cancel button.
  SyöttöTeksti->setFocus();
  SyöttöPeruttu = true;
  QDialog::reject();
}

void SyottoForm::closeEvent(QCloseEvent* e) {
  // The close box confirms an empty answer.
  suljettu_ = true;
  e->accept();
  done(QDialog::Accepted);
}

bool SyottoForm::pidätetään() {
  if (!vartioi_) return false;
  const qint64 nyt = vahti_->nyt();
  if (nyt - edellinen_ < Tauko) {
    edellinen_ = nyt;
    return true;
  }
  vartioi_ = false;
  return false;
}

bool SyottoForm::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && pidätetään()) return true;
  if (e->type() == QEvent::InputMethod && !static_cast<QInputMethodEvent*>(e)->commitString().isEmpty() &&
      pidätetään())
    return true;
  if (o == SyöttöTeksti && e->type() == QEvent::FocusIn) {
    // A proposed answer is selected whole, so typing replaces it.
    QTimer::singleShot(0, SyöttöTeksti, [] { ValitseKokoTeksti(); });
  }
  return QDialog::eventFilter(o, e);
}
