#include "base/ui/SyottoForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "base/Yleiset.h"
#include "base/ui/Alusta.h"
#include "base/ui/Ikkunat.h"

SyottoForm::SyottoForm(QWidget* parent) : QDialog(parent) {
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
}

bool SyottoForm::kysy(const QString& kysymys, QString& teksti, int maksimipituus) {
  KysymysCaption->setText(kysymys);
  SyöttöTeksti->setText(teksti);
  if (maksimipituus != 0) SyöttöTeksti->setMaxLength(maksimipituus);
  SyöttöPeruttu = false;
  suljettu_ = false;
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

bool SyottoForm::eventFilter(QObject* o, QEvent* e) {
  if (o == SyöttöTeksti && e->type() == QEvent::FocusIn) {
    // A proposed answer is selected whole, so typing replaces it.
    QTimer::singleShot(0, SyöttöTeksti, [] { ValitseKokoTeksti(); });
  }
  return QDialog::eventFilter(o, e);
}
