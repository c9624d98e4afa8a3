#include "base/ui/QtVuorovaikutus.h"

#include <QApplication>
#include <QClipboard>
#include <QShortcut>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "base/ui/SyottoForm.h"
#include "base/ui/Tyyli.h"

namespace {
const QString kOtsikko = QStringLiteral("Sormeri");

// Ctrl+C copies the box's title and text, as message boxes do on Windows, so
// that a learner can pass an error on to the teacher word for word.
void kopioitava(QMessageBox& box) {
  auto* kopio = new QShortcut(QKeySequence::Copy, &box);
  QObject::connect(kopio, &QShortcut::activated, &box, [&box] {
    QGuiApplication::clipboard()->setText(box.windowTitle() + u'\n' + box.text());
  });
}

void viesti(QMessageBox::Icon kuvake, const QString& teksti) {
  AsennaKäännös();
  QMessageBox box(kuvake, kOtsikko, teksti, QMessageBox::Ok, viestinOmistaja());
  kopioitava(box);
  box.exec();
}
}  // namespace

QWidget* viestinOmistaja() {
  QWidget* w = QApplication::activeModalWidget();
  if (!w) w = QApplication::activeWindow();
  return w && w->isVisible() ? w : nullptr;
}

QtVuorovaikutus::QtVuorovaikutus() = default;
SyottoForm* QtVuorovaikutus::syottoForm() const { return syotto_.data(); }
QtVuorovaikutus::~QtVuorovaikutus() { delete syotto_; }

void QtVuorovaikutus::Ilmoita(const QString& teksti) { viesti(QMessageBox::NoIcon, teksti); }
void QtVuorovaikutus::Varoita(const QString& teksti) { viesti(QMessageBox::Warning, teksti); }

bool QtVuorovaikutus::KysyKylläEi(const QString& kysymys, int oletusEi) {
  AsennaKäännös();
  QMessageBox box(QMessageBox::NoIcon, kOtsikko, kysymys, QMessageBox::Yes | QMessageBox::No,
                  viestinOmistaja());
  box.setDefaultButton(oletusEi ? QMessageBox::No : QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  kopioitava(box);
  return box.exec() == QMessageBox::Yes;
}

bool QtVuorovaikutus::KysyTeksti(const QString& kysymys, QString& teksti, int maksimipituus) {
  AsennaKäännös();
  // Without a parent: the prompt outlives the window that first asked. It
  // opens over the window that asks.
  if (!syotto_) syotto_ = new SyottoForm(nullptr, &vahti_);
  syotto_->asetaOmistaja(viestinOmistaja());
  const bool peruttu = syotto_->kysy(kysymys, teksti, maksimipituus);
  if (syotto_->suljettuRuksista()) {
    // Closed by its close box: the next question gets a fresh prompt.
    syotto_->deleteLater();
    syotto_ = nullptr;
  }
  return peruttu;
}

bool QtVuorovaikutus::KysyOkPeruuta(const QString& teksti, const QString& otsikko) {
  AsennaKäännös();
  QMessageBox box(QMessageBox::NoIcon, otsikko, teksti, QMessageBox::Ok | QMessageBox::Cancel,
                  viestinOmistaja());
  box.setDefaultButton(QMessageBox::Ok);
  kopioitava(box);
  return box.exec() == QMessageBox::Ok;
}

QString QtVuorovaikutus::ValitseKansio(const QString& otsikko, const QString& alku) {
  AsennaKäännös();
  return QFileDialog::getExistingDirectory(viestinOmistaja(), otsikko, alku);
}

void QtVuorovaikutus::Piippaa() { äänimerkki_.soita(); }

void QtVuorovaikutus::TiimalasiPäälle() {
  if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtVuorovaikutus::TiimalasiPois() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}
