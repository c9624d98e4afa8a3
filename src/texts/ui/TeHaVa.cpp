/*
 * List of text exercises (*.Har), built on the same text-list window as the speed tests with its
 * own window data. Each file's registry number selects the current user's record, which colours
 * its option and writes its status line. The start button runs the text drill, and drillinJälkeen
 * recolours the list when it returns.
 */
#include "texts/ui/TeHaVa.h"

#include <QApplication>
#include <QRadioButton>

#include "help/Ohjeaiheet.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "lessons/Harjoitusluettelo.h"
#include "lessons/ui/NapHaVa.h"
#include "texts/Tekstikirjasto.h"
#include "texts/ui/Tekstiharjoitukset.h"

namespace {
Listalaji teHaVanLaji() {
  return {QStringLiteral("Tekstiharjoitukset"),
          QStringLiteral("*.Har"),
          100,
          7440,
          6360,
          3615,
          QStringLiteral("&Aloita harjoitus"),
          QRect(1080, 5400, 3015, 495),
          QRect(4800, 5400, 1455, 495),
          QRect(120, 6000, 7215, 255),
          true};
}
}  // namespace

TeHaVa::TeHaVa(Käyttöliittymä& ui, QWidget* parent) : Tekstilistaikkuna(ui, teHaVanLaji(), parent) {
  setProperty(OhjenumeroOminaisuus, Ohjenumero::TeHaVa);
}

void TeHaVa::Aloitus(Käyttöliittymä& ui, QWidget* parent) {
  TeHaVa lista(ui, parent ? parent : QApplication::activeWindow());
  lista.valmistele();
  lista.exec();
}

qint16 TeHaVa::rekisterinNro(const QString& tiedosto) {
  return TekstiharjoitusIndeksi(app_.edistyminen, tiedosto);
}

// Tekstiharjoitus::tulos reads this number to find the record the drill resumes and stores.
void TeHaVa::asetaValittu(qint16 nro) { app_.TekstiNro = nro; }

void TeHaVa::MerkitseKäsitellytHarjoitukset() {
  // Every option is coloured, including those whose record is null, so the colours are refreshed
  // from scratch after each drill.
  for (int k = 0; k < TekstiLkm; ++k) {
    const Harjoitustulos* t = app_.edistyminen.teksti(app_.KäyttäjäNro, rekisterinNro(Tiedostonimet[k]));
    väritä(k, Taustaväri(EdistymisenVäri(t)));
  }
}

QString TeHaVa::tilateksti(int k) {
  const Harjoitustulos* t = app_.edistyminen.teksti(app_.KäyttäjäNro, rekisterinNro(Tiedostonimet[k]));
  // The file name and title are passed along, so the status line shows both next to the entry's
  // number from 1.
  return TekstiharjoituksenTila(k + 1, t, Tiedostonimet[k], Otsikot[k]);
}

void TeHaVa::aloitaDrilli() { Tekstiharjoitukset::AloitaTekstiharjoitus(ui_, this); }

void TeHaVa::drillinJälkeen() {
  // Pending events are handled before the records are read again, so the colours show the drill
  // just run.
  QCoreApplication::processEvents();
  MerkitseKäsitellytHarjoitukset();
}
