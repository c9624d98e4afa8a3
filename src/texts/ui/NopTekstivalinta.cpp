/*
 * Speed-test list built on the shared text-list window, with nopLaji as its window data. The
 * overrides map each file to its speed-test registry number, mark texts already tested, write the
 * status lines and start the speed test. The chosen registry number goes to app_.NopeustestiNro,
 * where the test reads which text to run.
 */
#include "texts/ui/NopTekstivalinta.h"

#include <QApplication>
#include <QRadioButton>

#include "help/Ohjeaiheet.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "texts/Tekstikirjasto.h"
#include "texts/ui/Nopeustesti.h"

namespace {
Listalaji nopLaji() {
  return {QStringLiteral("Nopeustekstit"),
          QStringLiteral("*.Nop"),
          30,
          7470,
          6120,
          3495,
          QStringLiteral("&Aloita nopeustesti"),
          QRect(1560, 4920, 3015, 495),
          QRect(5160, 4920, 1455, 495),
          QRect(0, 5640, 7335, 375),
          false};
}
}  // namespace

NopTekstivalinta::NopTekstivalinta(Käyttöliittymä& ui, QWidget* parent)
    : Tekstilistaikkuna(ui, nopLaji(), parent) {
  setProperty(OhjenumeroOminaisuus, Ohjenumero::NopTekstivalinta);
}

void NopTekstivalinta::Aloitus(Käyttöliittymä& ui, QWidget* parent) {
  // The list lives on the stack and exec returns only when it closes. Without a parent, the active
  // window is used.
  NopTekstivalinta lista(ui, parent ? parent : QApplication::activeWindow());
  lista.valmistele();
  lista.exec();
}

qint16 NopTekstivalinta::rekisterinNro(const QString& tiedosto) {
  return NopeustestiIndeksi(app_.edistyminen, tiedosto);
}

void NopTekstivalinta::asetaValittu(qint16 nro) { app_.NopeustestiNro = nro; }

void NopTekstivalinta::MerkitseKäsitellytHarjoitukset() {
  bool valittu = false;
  // A text counts as tested once its record holds any typed characters; tested texts are coloured.
  for (int k = 0; k < TekstiLkm; ++k) {
    const Nopeustulos* t = app_.edistyminen.nopeustesti(app_.KäyttäjäNro, rekisterinNro(Tiedostonimet[k]));
    if (t && t->MerkkiLkm != 0) {
      väritä(k, Paletti(10));
    } else if (!valittu) {
      Tekstivalinta[k]->setChecked(true);
      valittu = true;
    }
  }
}

QString NopTekstivalinta::tilateksti(int k) {
  // k counts from 0, while the status line numbers texts from 1.
  return NopeustekstinTila(
      k + 1, app_.edistyminen.nopeustesti(app_.KäyttäjäNro, rekisterinNro(Tiedostonimet[k])));
}

QString NopTekstivalinta::aloitaOhje() const {
  return QStringLiteral("Aloittaa nopeustestin, kirjoitusaika 10 minuuttia");
}

void NopTekstivalinta::aloitaDrilli() { Nopeustesti::AloitaNopeustesti(ui_, this); }
