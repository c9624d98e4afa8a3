// Every window the program opens, in the application font: each caption fits
// its control, the status texts and the counters at their longest included,
// and no command button stands on the window's edge. ctest runs this suite
// at scale 1 and again with QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "Kuvatekstit.h"
#include "Valeet.h"
#include "help/ui/About.h"
#include "keyboard/ui/Harjoitusikkuna.h"
#include "frame/ui/Nappaimisto.h"
#include "help/ui/OhjeForm.h"
#include "help/ui/Ohjeikkuna.h"
#include "frame/ui/ParametriForm.h"
#include "base/ui/SyottoForm.h"
#include "games/Pistetulos.h"
#include "games/ui/Peli3Kirjainlaatikko.h"
#include "games/ui/Pelivalinnat.h"
#include "games/ui/Reaktionopeus.h"
#include "games/ui/Testipeli2.h"
#include "games/ui/TopTen.h"
#include "keyboard/ui/NappaimistoForm.h"
#include "lessons/Harjoitusluettelo.h"
#include "lessons/Kirjainvalinta.h"
#include "lessons/ui/NapHaVa.h"
#include "lessons/ui/NapHalKi.h"
#include "lessons/ui/NapHarj.h"
#include "report/ui/Raporttisivu.h"
#include "report/ui/Tulostusruutu.h"
#include "texts/Nopeustestaus.h"
#include "texts/Tekstiharjoitus.h"
#include "texts/ui/NopTekstivalinta.h"
#include "texts/ui/Nopeustesti.h"
#include "texts/ui/TeHaVa.h"
#include "texts/ui/Tekstiharjoitukset.h"

namespace {

// Font sizes tried by the drill and keyboard tests; each size gets a fresh environment so no
// setting carries over.
const float kKoot[] = {8, 10, 12, 14};

// Shows the window and tells every caption that does not fit.
void näytäKokonaan(QWidget* w, const char* tilanne = "", QList<const QWidget*> vierivät = {}) {
  w->show();
  // Runs the pending show and layout events so the geometry is final before Ongelmat measures; the
  // widgets in vierivät are handed on to it, and callers pass those whose content scrolls.
  QCoreApplication::processEvents();
  const QStringList ongelmat = kuvatekstit::Ongelmat(w, vierivät);
  EXPECT_TRUE(ongelmat.isEmpty()) << tilanne << "\n" << ongelmat.join(u'\n').toStdString();
}

// Moves the pointer onto every control in turn and checks the window with
// the status text that each one shows.
void jokaisenTilateksti(QWidget* w) {
  QStringList ongelmat;
  // Every descendant is visited; hidden ones are skipped because the pointer cannot reach them.
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (!c->isVisible()) continue;
    // A synthetic Enter event stands in for the pointer arriving, and the window is checked after
    // each control so that control's status text is the one measured; a problem already listed is
    // not added again.
    QEvent tulo(QEvent::Enter);
    QApplication::sendEvent(c, &tulo);
    for (const QString& o : kuvatekstit::Ongelmat(w))
      if (!ongelmat.contains(o)) ongelmat << o;
  }
  EXPECT_TRUE(ongelmat.isEmpty()) << ongelmat.join(u'\n').toStdString();
}

// A counter stays on one line at its widest, so that it neither wraps nor
// jumps as the count grows.
// The live figures likewise at their widest. The window still fits the
// smallest screen.
void laskuritYhdelläRivillä(Harjoitusikkuna& d) {
  // Widest readings the labels are expected to carry: a four-digit speed and an accuracy of 100,0
  // %.
  d.Nopeusnäyttö->setText(QStringLiteral("Nopeus: 9999 mrk/min"));
  d.Tarkkuusnäyttö->setText(QStringLiteral("Tarkkuus: 100,0 %"));
  // The text's horizontal advance in the label's own font must not exceed the label's content
  // width, or the text would wrap or be cut.
  for (const QLabel* l : {d.KirjoitettulkmTeksti, d.VirhelkmTeksti, d.Nopeusnäyttö, d.Tarkkuusnäyttö})
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width())
        << l->text().toStdString();
  EXPECT_LE(d.frameGeometry().width(), 1366) << d.windowTitle().toStdString();
}

// Nothing of a status text within a few pixels of the window's left and
// bottom edges: the band there shows the window's own background alone.
void tilatekstiIrtiReunoista(QWidget* w, QLabel* tila, const QString& teksti) {
  tila->setText(teksti);
  w->show();
  QCoreApplication::processEvents();
  const QImage kuva = w->grab().toImage();
  // The grab is in device pixels, so logical offsets are scaled by the ratio: at QT_SCALE_FACTOR=2
  // the 6-pixel left band becomes 12 image pixels and the 5-pixel bottom band 10.
  const qreal dpr = kuva.devicePixelRatio();
  const QRgb tausta = w->palette().color(QPalette::Window).rgb();
  int osumia = 0;
  const int vasen = int(6 * dpr), ala = int(5 * dpr);
  // Left band: the first columns across the label's rows, clamped to the image height; bottom
  // band: the last rows across the full width. Every pixel differing from the palette's Window
  // colour counts as a hit.
  for (int y = int(tila->y() * dpr); y < int((tila->y() + tila->height()) * dpr) && y < kuva.height(); ++y)
    for (int x = 0; x < vasen; ++x) osumia += kuva.pixel(x, y) != tausta;
  for (int y = kuva.height() - ala; y < kuva.height(); ++y)
    for (int x = 0; x < kuva.width(); ++x) osumia += kuva.pixel(x, y) != tausta;
  EXPECT_EQ(osumia, 0) << w->windowTitle().toStdString();
}

struct Ympäristö : Testiympäristö {
  // One user, selected as number 0, so windows that read the current user find one.
  Ympäristö() {
    app->Käyttäjät = {QStringLiteral("Testi")};
    app->KäyttäjäNro = 0;
  }
  void kopioiAineisto(const QString& kuvio) {
    const QDir data(SORMERI_DATA_DIR);
    // Copies every data file matching the pattern into the test folder under the same name;
    // QFile::copy does not replace a file already there.
    for (const QString& n : data.entryList({kuvio}, QDir::Files)) QFile::copy(data.filePath(n), polku(n));
  }
  // 200 lines of 60 characters: 12 000 characters to type.
  void pisinAineisto() {
    // Emptied first so the buffer holds exactly Harjoituspuskuri::Koko lines, whatever the
    // environment had loaded.
    app->puskuri.tyhjennä();
    for (int i = 1; i <= Harjoituspuskuri::Koko; ++i) app->puskuri.lisää(QString(60, u'k'));
  }
};

}  // namespace

TEST(Kuvatekstit, MainWindowAndNamePrompt) {
  Ympäristö t;
  // A user file with one name gives the main window's user list an entry to show.
  kirjoita(t.polku("Kayttaja.Dat"), "Nimi=Testi\r\n");
  Näppäimistö pää(*t.ui, Komennot{});
  pää.Käynnistä();
  näytäKokonaan(&pää);

  SyottoForm kehote;
  // The prompt's question set before showing, so its caption is measured with real text.
  kehote.KysymysCaption->setText(QStringLiteral("Anna uuden käyttäjän nimi"));
  näytäKokonaan(&kehote);
}

TEST(Kuvatekstit, SettingsWithEveryStatusText) {
  Ympäristö t;
  ParametriForm p(*t.ui);
  näytäKokonaan(&p);
  // After the plain check, each control's status text is checked in turn.
  jokaisenTilateksti(&p);
}

TEST(Kuvatekstit, LessonListWithEveryStatusText) {
  Ympäristö t;
  for (int n = 1; n <= HarjoituksiaLuettelossa; ++n) {
    Harjoitustulos* r = t.app->edistyminen.harjoitus(0, n);
    r->RiviNro = 201;  // "200 riviä syötetty", the longest under way
    // Odd lessons get Valmis -1 and even ones 0, so the list shows both values at once.
    r->Valmis = n % 2 ? -1 : 0;
  }
  NapHaVa lista(*t.ui);
  // The marks are applied before showing so their texts are the ones measured.
  lista.MerkitseKäsitellytHarjoitukset();
  näytäKokonaan(&lista);
  jokaisenTilateksti(&lista);
}

TEST(Kuvatekstit, ChosenLettersWithEveryCharacterChosen) {
  Ympäristö t;
  NapHalKi ikkuna(*t.ui);
  // Typing each character of the string once into the chooser leaves a large chosen set for its
  // caption to hold.
  for (QChar c : QStringLiteral("qwertyuiopåzxcvbnmghä,.-1234567890+!\"#¤%&/()=?:;_"))
    ikkuna.KirjainSyötetty(c);
  ikkuna.Huomautusteksti->setText(AineistonTilateksti(19, 200));
  näytäKokonaan(&ikkuna);
}

TEST(Kuvatekstit, KeyDrillAtEverySizeWithFiveDigitCounters) {
  for (const float koko : kKoot) {
    for (const int rivit : {3, 6}) {
      // Every failure below is tagged with the font size and the row count.
      SCOPED_TRACE(testing::Message() << "font size " << koko << ", " << rivit << " rows");
      Ympäristö t;
      t.app->asetukset.Merkkikoko = koko;
      t.app->asetukset.RivimääräRuudussa = qint16(rivit);
      t.app->HarjoitusNro = 5;
      t.pisinAineisto();
      *t.app->edistyminen.harjoitus(0, 5) = {150, 0, 99999, 99999, 0};
      t.v.kyllä = {true};  // resume
      NapHarj d(*t.ui);
      // valmistele returns false when the drill does not open; the rest would then measure
      // nothing.
      ASSERT_TRUE(d.valmistele());
      näytäKokonaan(&d);
      laskuritYhdelläRivillä(d);
      // Closed before the next round builds a new environment.
      d.close();
    }
  }
}

TEST(Kuvatekstit, TextListsWithTheShippedTextsAndEveryStatusText) {
  // The default locale is saved and set to Finnish; the two blocks destroy their windows before it
  // is restored at the end.
  const QLocale ennen;
  QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
  {
    Ympäristö t;
    t.kopioiAineisto(QStringLiteral("*.Har"));
    TeHaVa lista(*t.ui);
    lista.valmistele();
    for (int k = 0; k < lista.TekstiLkm; ++k) {
      // Each shipped text's progress is found by its file name; every third text gets -1 in its
      // last field and the rest 0, all with row 201.
      Harjoitustulos* r = t.app->edistyminen.teksti(0, TekstiharjoitusIndeksi(t.app->edistyminen, lista.Tiedostonimet[k]));
      *r = {201, 0, 0, 0, k % 3 == 0 ? -1 : 0};
    }
    lista.MerkitseKäsitellytHarjoitukset();
    näytäKokonaan(&lista);
    jokaisenTilateksti(&lista);
  }
  {
    Ympäristö t;
    t.kopioiAineisto(QStringLiteral("*.Nop"));
    NopTekstivalinta lista(*t.ui);
    lista.valmistele();
    for (int k = 0; k < lista.TekstiLkm; ++k)
      *t.app->edistyminen.nopeustesti(0, NopeustestiIndeksi(t.app->edistyminen, lista.Tiedostonimet[k])) = {
          99999, 9999};
    lista.MerkitseKäsitellytHarjoitukset();
    näytäKokonaan(&lista);
    jokaisenTilateksti(&lista);
  }
  QLocale::setDefault(ennen);
}

TEST(Kuvatekstit, TextDrillAndSpeedTestAtEverySizeWithFiveDigitCounters) {
  for (const float koko : kKoot) {
    SCOPED_TRACE(testing::Message() << "font size " << koko);
    {
      Ympäristö t;
      t.app->asetukset.Merkkikoko = koko;
      t.app->asetukset.RivimääräRuudussaTeksteissä = 10;
      // The drill runs on the text looked up by the file name pitka.Har.
      t.app->TekstiNro = TekstiharjoitusIndeksi(t.app->edistyminen, QStringLiteral("pitka.Har"));
      t.pisinAineisto();
      *t.app->edistyminen.teksti(0, t.app->TekstiNro) = {150, 0, 32767, 9999, 0};
      t.v.kyllä = {true};
      Tekstiharjoitukset d(*t.ui);
      d.valmistele();
      näytäKokonaan(&d, "text drill");
      laskuritYhdelläRivillä(d);
      d.close();
    }
    {
      Ympäristö t;
      t.app->asetukset.Merkkikoko = koko;
      t.pisinAineisto();
      Nopeustesti d(*t.ui);
      d.valmistele();
      // The counts are set on the running test after valmistele, and KirjoitettuTekstiLkmAseta
      // rewrites the counter labels so the five-digit texts are the ones measured.
      d.testi().MerkkiLkm = 99999;
      d.testi().VirheLkm = 99999;
      d.KirjoitettuTekstiLkmAseta();
      näytäKokonaan(&d, "speed test");
      laskuritYhdelläRivillä(d);
      d.close();
    }
  }
}

TEST(Kuvatekstit, StatusTextsKeepOffTheWindowsEdges) {
  // A long result text with its figures, used for both text lists.
  const QString pitkä = QStringLiteral("Nopeustestissä 1 kirjoitit 1520 merkkiä, virheitä oli 12, eli virheprosentti 0,8 %");
  Ympäristö t;
  {
    ParametriForm p(*t.ui);
    // The settings window checked with a status text of its own.
    tilatekstiIrtiReunoista(&p, p.Huomautusteksti, QStringLiteral("Jos rivinsiirto halutaan ENTERin tilasta tehdä välilyönnillä"));
  }
  {
    TeHaVa lista(*t.ui);
    lista.valmistele();
    tilatekstiIrtiReunoista(&lista, lista.Huomautusteksti, pitkä);
  }
  {
    NopTekstivalinta lista(*t.ui);
    lista.valmistele();
    tilatekstiIrtiReunoista(&lista, lista.Huomautusteksti, pitkä);
  }
}

TEST(Kuvatekstit, ReportWindow) {
  Ympäristö t;
  for (int n = 1; n <= HarjoituksiaLuettelossa; ++n)
    *t.app->edistyminen.harjoitus(0, n) = {0, 0, 99999, 9999, -1};
  Tulostusruutu w(*t.ui);
  w.show();  // already shown: the report does not wait in a modal loop
  w.Tilasto();
  // Picture2 is passed as a widget whose content scrolls.
  näytäKokonaan(&w, "", {w.Picture2});
}

TEST(Kuvatekstit, GameWindows) {
  Ympäristö t;
  Pelivalinnat valinnat(*t.ui);
  näytäKokonaan(&valinnat, "game chooser");
  Testipeli2 rivit(*t.ui);
  näytäKokonaan(&rivit, "row text game");
  Peli3Kirjainlaatikko laatikko(*t.ui);
  näytäKokonaan(&laatikko, "letter box game");
  Reaktionopeus reaktio(*t.ui);
  näytäKokonaan(&reaktio, "reaction game");
  // The top ten with names of ten wide letters and scores as wide as the
  // file's field holds: nine digits after the blank.
  QByteArray tietue(1024, '\0');
  // Entry k takes bytes k*20 to k*20+19: ten W's and then the score field, so the ten entries fill
  // the first 200 bytes and the rest stay zero.
  for (int k = 0; k < 10; ++k)
    tietue.replace(k * 20, 20, QByteArray("WWWWWWWWWW") + Pistekenttä(999999999.0));
  TopTen parhaat;
  parhaat.täytä(tietue);
  näytäKokonaan(&parhaat, "top ten");
}

TEST(Kuvatekstit, AboutHelpAndTheLongestTip) {
  Ympäristö t;
  About tietoja(*t.ui);
  // The page is taller than its frame: it scrolls there.
  näytäKokonaan(&tietoja, "about", {tietoja.Picture2});
  // The help window opened on its contents page from the resources.
  Ohjeikkuna ohje(QStringLiteral(":/ohje"));
  ohje.näytäSivu(QStringLiteral("sisallys.html"));
  näytäKokonaan(&ohje, "help");

  // The tip with the longest text any control gives, over a button.
  struct Paikallaan : Osoitin {
    QPoint p;
    QPoint sijainti() override { return p; }
    QRect näyttö(QPoint) override { return QRect(0, 0, 20000, 20000); }
    bool onAktiivinen(const void*) override { return true; }
  } osoitin;
  QWidget ikkuna;
  ikkuna.setWindowTitle(QStringLiteral("Testi"));
  ikkuna.resize(300, 100);
  auto* nappi = new QPushButton(QStringLiteral("Tulosta"), &ikkuna);
  nappi->setGeometry(20, 20, 100, 30);
  ikkuna.show();
  OhjeForm vihje(t.kello, nullptr, &osoitin);
  vihje.NäytäOhje(&ikkuna, nappi, QStringLiteral("Tulostaa tilaston kirjoittimelle"));
  // The pointer is put 10 pixels inside the target's top-left corner, so the tip finds it over the
  // button.
  osoitin.p = QPoint(vihje.vihje().OhjeKohdeVasen + 10, vihje.vihje().OhjeKohdeYlä + 10);
  // Two timer ticks with the test clock moved on between them bring the tip up.
  vihje.Timer1_Timer();
  t.kello.siirrä(1);
  vihje.Timer1_Timer();
  ASSERT_TRUE(vihje.isVisible());
  const QStringList ongelmat = kuvatekstit::Ongelmat(&vihje, {}, 0);
  EXPECT_TRUE(ongelmat.isEmpty()) << ongelmat.join(u'\n').toStdString();
  // The text field must lie wholly inside the tip.
  EXPECT_TRUE(vihje.rect().contains(vihje.Ohjetekstikentta->geometry()));
}

TEST(Kuvatekstit, KeyboardLabelsStayOnTheirKeys) {
  for (const float koko : kKoot) {
    SCOPED_TRACE(testing::Message() << "font size " << koko);
    Ympäristö t;
    t.app->asetukset.Merkkikoko = koko;
    // At each size every key's letter must lie within its key's rectangle.
    NäppäimistöForm* k = NäppäimistöForm::hae(*t.ui);
    for (int i = 0; i < NäppäinLkm; ++i)
      EXPECT_TRUE(k->näppäimenRuutu(i).contains(k->kirjaimenRuutu(i)))
          << i << " " << k->malli().näppäin(i).kirjain.toStdString();
  }
}
