#include "games/ui/TopTen.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "help/Ohjeaiheet.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "games/Pistetulos.h"
#include "games/ui/Pelisaavutettavuus.h"

TopTen::TopTen(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Parhaat tulokset"));
  setProperty(OhjenumeroOminaisuus, Ohjenumero::TopTen);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The outer 5985 x 6165 less the frame and caption bar, with the button
  // clear of the right edge.
  setFixedSize(px(4920 + 975 + 120), px(6165 - 360));
  AsennaPelienSaavutettavuus();
  // The rows stand in one widget that a reader reads as a table; its corner
  // is the window's, so the labels keep their places.
  Taulukko = new QWidget(this);

  Ok = new QPushButton(QStringLiteral("&Ok"), this);
  sijoita(Ok, 4920, 120, 975, 375);
  Ok->setDefault(true);
  connect(Ok, &QPushButton::clicked, this, [this] { accept(); });

  const QFont otsikko = SansFontti(12, true);
  const QFont rivi = SansFontti(12, false);
  // The rows keep their places 355 twips apart; a label is at least as tall
  // as its font's line, so that no letter is cut.
  const double korkeus = std::max(255.0, twipseiksi(rivienKorkeus(otsikko, 1)));
  // A name is ten letters at most and a score ten characters: the score's
  // column takes what the names do not need, up to the same right edge.
  for (int k = 0; k <= 10; ++k) {
    const double ylä = 240 + 355 * k;
    // A name is shown as typed, even one that looks like markup.
    NimiLabel[k] = new QLabel(Taulukko);
    NimiLabel[k]->setTextFormat(Qt::PlainText);
    NimiLabel[k]->setFont(k == 0 ? otsikko : rivi);
    NimiLabel[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sijoita(NimiLabel[k], 120, ylä, 2475, korkeus);
    PisteLabel[k] = new QLabel(Taulukko);
    PisteLabel[k]->setTextFormat(Qt::PlainText);
    PisteLabel[k]->setFont(k == 0 ? otsikko : rivi);
    PisteLabel[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sijoita(PisteLabel[k], 2700, ylä, 1515, korkeus);
  }
  NimiLabel[0]->setText(QStringLiteral("Nimi"));
  PisteLabel[0]->setText(QStringLiteral("Pisteet"));
  Taulukko->setGeometry(0, 0, PisteLabel[10]->geometry().right() + px(120),
                        PisteLabel[10]->geometry().bottom() + px(120));
  Kuvaa();
}

void TopTen::Kuvaa() {
  // The table takes the focus after Ok, so that a reader can read it row by
  // row; its description says each row as a sentence.
  Taulukko->setFocusPolicy(Qt::StrongFocus);
  AsennaKohdistuskehys(Taulukko);
  setTabOrder(Ok, Taulukko);
  Ok->setFocus();
  QList<QList<QWidget*>> rivit;
  for (int k = 1; k <= 10; ++k) rivit.append(QList<QWidget*>{NimiLabel[k], PisteLabel[k]});
  KuvaaTaulukko(Taulukko, windowTitle(), {NimiLabel[0], PisteLabel[0]}, rivit,
                [](int r) { return QStringLiteral("%1.").arg(r + 1); }, [this] { return Rivit(); });
}

QString TopTen::Rivit() const {
  QStringList rivit;
  for (int k = 1; k <= 10; ++k) {
    const QString nimi = NimiLabel[k]->text().trimmed(), pisteet = PisteLabel[k]->text().trimmed();
    if (nimi.isEmpty() && pisteet.isEmpty()) continue;
    rivit << QStringLiteral("%1. %2, %3 pistettä").arg(k).arg(nimi, pisteet);
  }
  return rivit.isEmpty() ? QStringLiteral("Taulukossa ei ole vielä tuloksia.") : rivit.join(QStringLiteral(". ")) + u'.';
}

void TopTen::täytä(const QByteArray& Pistetulos) {
  for (int k = 1; k <= 10; ++k) {
    NimiLabel[k]->setText(SijanNimi(Pistetulos, k));
    PisteLabel[k]->setText(SijanPisteet(Pistetulos, k));
  }
}

void TopTen::NäytäPistetulos(const QByteArray& Pistetulos) {
  täytä(Pistetulos);
  exec();
}

void TallennaPistetulos(Käyttöliittymä& ui, qint16 PeliNro, double Tulos, bool PienempiParempi,
                        QWidget* parent) {
  KirjaaPelinHistoriaan(ui.app, PeliNro, Tulos);
  TallennaPistetulos(ui.app, PeliNro, Tulos, PienempiParempi, [parent](const QByteArray& tietue) {
    TopTen taulu(parent);
    taulu.NäytäPistetulos(tietue);
  });
}
