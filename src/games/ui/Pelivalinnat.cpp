#include "games/ui/Pelivalinnat.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>

#include "help/Ohjeaiheet.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "base/ui/Kuvake.h"
#include "help/ui/OhjeForm.h"
#include "games/ui/Pelinaloitukset.h"

namespace {
struct Kuvakepaikka {
  const char* kuva;
  double x, y, leveys, korkeus;
  const char* vihje;
  const char* nimi;  // what a screen reader calls the icon: the game's menu entry
};

const Kuvakepaikka kKuvakkeet[PelienLkm] = {
    {"game_row", 120, 120, 1455, 1335, "Rivitekstipeli", "Rivitekstipeli"},
    {"game_tank", 1800, 120, 1575, 1335, "Tankkipeli", "Kirjainammuntapeli"},
    {"game_box", 3600, 120, 1575, 1335, "Kirjainlaatikko", "Kirjainlaatikkopeli"},
    {"game_numbers", 120, 1920, 1455, 1335, "Numeroiden ohjaus", "Numeroiden ohjaus"},
    {"game_reaction", 1800, 1920, 1575, 1455, "Reaktionopeus", "Reaktionopeus"},
    {"game_rain", 3600, 1920, 1575, 1485, "", "Sadepisarat"},
};
}  // namespace

Pelivalinnat::Pelivalinnat(Käyttöliittymä& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setWindowTitle(QStringLiteral("Pelivalinnat"));
  setProperty(OhjenumeroOminaisuus, Ohjenumero::Pelivalinnat);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The outer 7065 x 3735 less the frame, widened and deepened so that the
  // close button and the lowest icon keep a margin from the edges.
  setFixedSize(px(5760 + 1215 + 120), px(1920 + 1485 + 120));
  for (int i = 0; i < PelienLkm; ++i) {
    const Kuvakepaikka& p = kKuvakkeet[i];
    auto* k = new Kuvake(QString::fromLatin1(p.kuva), this);
    sijoita(k, p.x, p.y, p.leveys, p.korkeus);
    AsetaOhjeteksti(k, QString::fromUtf8(p.vihje));
    k->setAccessibleName(QString::fromUtf8(p.nimi));
    k->setEnabled(Pelinaloitukset[i] != nullptr);
    k->klikattu = [this, i] { PelivalintaKuvake_Click(i); };
    PelivalintaKuvake[i] = k;
  }
  Sulje = new QPushButton(QStringLiteral("Sulje"), this);
  sijoita(Sulje, 5760, 120, 1215, 495);
  Sulje->setFont(SansFontti(12, true));
  connect(Sulje, &QPushButton::clicked, this, [this] { reject(); });
}

void Pelivalinnat::Avaa(Käyttöliittymä& ui, QWidget* parent) {
  Pelivalinnat valinnat(ui, parent ? parent : QApplication::activeWindow());
  valinnat.exec();
  ui.app.vuorovaikutus.TiimalasiPois();
}

void Pelivalinnat::PelivalintaKuvake_Click(int i) {
  if (i < 0 || i >= PelienLkm || !Pelinaloitukset[i]) return;
  Pelinaloitukset[i](ui_, this);
}

void Pelivalinnat::changeEvent(QEvent* e) {
  // The main window turns the busy pointer on before it opens the chooser.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) ui_.app.vuorovaikutus.TiimalasiPois();
  QDialog::changeEvent(e);
}

void Pelivalinnat::showEvent(QShowEvent* e) {
  // Also when the window manager is slow to activate the chooser.
  ui_.app.vuorovaikutus.TiimalasiPois();
  QDialog::showEvent(e);
}
