/*
 * Runs the raindrops game: UusiPeli resets the score and starts round one, UusiKierros sets the
 * round's drop and fireball counts and speeds, and Tick redraws the moving pictures, steers, moves
 * and scores the drops, launches new ones, and moves the fireballs and the grass. TulostaTilanne
 * follows each counter change; it ends the game at the tenth destroyed drop, or adds the bonus and
 * starts the next round, from inside the tick, when every drop of the round has landed or burned.
 * Slot 0 of both vectors stays unused, so indices run from 1.
 */
#include "games/Sadepisarat.h"

#include <cmath>
#include <cstdlib>

#include "base/Seams.h"
#include "store/Sovellus.h"
#include "base/Yleiset.h"

namespace {
qint32 pyöristä(double x) { return qint32(PyoristaParilliseen(x)); }

// A uniform index into a text of n characters.
int indeksi(double r, qsizetype n) { return std::min(int(std::floor(r * double(n))), int(n) - 1); }
}  // namespace

Sadepisarat::Sadepisarat(Satunnainen& s, Vuorovaikutus& v, const Merkkivarastot& merkit,
                         Sadepinta& pinta, qint32& nurmikkoX, const Sademitat& mitat)
    : NurmikkoX(nurmikkoX), satunnainen_(s), vuorovaikutus_(v), merkit_(merkit), pinta_(pinta),
      mitat_(mitat) {
  // Slot 0 exists from the start, so index 1 is the first drop and the first fireball.
  Pisarat.resize(1);
  Tulipallot.resize(1);
}

void Sadepisarat::UusiPeli() {
  ohi = false;
  NollaaAikaisemmatMuuttujat();
  KierrosNro = 0;
  AjastinVäli = 50;
  NurmikkoNopeus = 2;
  PisaroitaKierroksessa = 0;
  UusiKierros();
}

void Sadepisarat::NollaaAikaisemmatMuuttujat() {
  NollaaKierroksenMuuttujat();
  TulipalloLkm = 2;
  // The score text is taken before Pistemäärä is zeroed; UusiKierros shows the zeroed score at its
  // end.
  pinta_.NäytäTilanne(QString(), pisteteksti());
  Pistemäärä = 0;
}

void Sadepisarat::NollaaKierroksenMuuttujat() {
  Tuhoutuneet = BonusalueelleOsuneet = Saapuneet = 0;
  for (Pisara& p : Pisarat) p.nopeus = p.sivuNopeus = 0;
  LähteneetPisarat = 0;
  for (Tulipallo& t : Tulipallot) t.dx = 0;
  // Called from inside TulostaTilanne (through UusiKierros), this returns at once because
  // tilanneKäynnissä_ is still set.
  TulostaTilanne();
}

void Sadepisarat::UusiKierros() {
  NollaaKierroksenMuuttujat();
  // Rounds 1-3 and 4-6 share their counts: round 2 and round 5 both give 15 drops, 5 fireballs and
  // a speed range of 3; from round 7 the drops start at 10 and the range at 1, so round 8 gives 15
  // drops, 5 fireballs and 1.3. From round 4 on, fireballs also move vertically.
  const int a = ++KierrosNro;
  double o;
  if (a <= 3) {
    PisaroitaKierroksessa = qint16(5 * a + 5);
    TulipalloLkm = qint16(a + 3);
    o = 0.5 * a + 2;
  } else if (a <= 6) {
    PisaroitaKierroksessa = qint16(5 * (a - 3) + 5);
    TulipalloLkm = qint16(a);
    o = 0.5 * (a - 3) + 2;
  } else {
    PisaroitaKierroksessa = qint16(5 * (a - 7) + 10);
    TulipalloLkm = qint16(a - 3);
    o = 0.3 * (a - 7) + 1;
  }
  LähteneetPisarat = 0;
  Saapuneet = 0;
  pinta_.Tyhjennä();

  const double W = mitat_.leveys, H = mitat_.korkeus;
  // One slot more than fireballs, since slot 0 is unused; the old fireballs are dropped.
  Tulipallot.assign(TulipalloLkm + 1, Tulipallo{});
  for (int i = 1; i <= TulipalloLkm; ++i) {
    Tulipallo& t = Tulipallot[i];
    // y lies from 30 % to 80 % of the height: with H = 693 and a draw of 0.5, y = 207.9 + 173.25,
    // rounded to 381.
    t.y = pyöristä(0.3 * H + 0.5 * H * satunnainen_.seuraava());
    t.x = pyöristä(0.1 * W + 0.8 * W * satunnainen_.seuraava());
    // o times a draw minus o is negative, and any value between -1 and 1 becomes 1: with o = 2.5
    // and a draw of 0.8, dx is -0.5, so it is set to 1 and the fireball never stands still
    // sideways.
    t.dx = float(o * satunnainen_.seuraava() - o);
    if (t.dx > -1 && t.dx < 1) t.dx = 1;
    t.dy = 0;
    // dy gets no such correction, so a fireball may move vertically by less than a pixel per tick.
    if (a >= 4) t.dy = float(o * satunnainen_.seuraava() - o);
    t.kuva = float(std::floor(4 * satunnainen_.seuraava()));
  }
  pinta_.SpritePiirrä({Sadekuva::Multamaa}, {Sadekuva::MultamaaMaski}, 1, mitat_.multamaaYlä);
  // The strip is saved after the soil is drawn; each tick restores it from this copy, and flowers
  // are added to the copy directly.
  pinta_.SpritenAllaolevaTietoTalteen({Sadekuva::AlaosanTausta}, mitat_.alaosa.left(),
                                      mitat_.alaosa.top());
  // The counters were shown before the round number moved on; show the new
  // round at once rather than at its first drop.
  näytäTilanne();
}

QString Sadepisarat::tilanneteksti() const {
  const QString rv = QStringLiteral("\r\n");
  return QStringLiteral("Pisaroita lähtenyt:") + nLuku(int(LähteneetPisarat)) + QStringLiteral(" (") +
         QString::number(PisaroitaKierroksessa) + QStringLiteral(")") + rv +
         QStringLiteral("Tuhoutunut:") + nLuku(int(Tuhoutuneet)) + rv + QStringLiteral("Perillä:") +
         nLuku(int(Saapuneet)) + rv + QStringLiteral("Bonusalueelle:") +
         nLuku(int(BonusalueelleOsuneet));
}

QString Sadepisarat::pisteteksti() const {
  return QStringLiteral("Kierros") + nLuku(int(KierrosNro)) + QStringLiteral(": ") +
         nLuku(qint64(std::llround(Pistemäärä))) + QStringLiteral(" pistettä");
}

void Sadepisarat::näytäTilanne() { pinta_.NäytäTilanne(tilanneteksti(), pisteteksti()); }

bool Sadepisarat::TulostaTilanne() {
  // Guards against re-entry: ending a round calls UusiKierros, which calls back into
  // TulostaTilanne.
  if (tilanneKäynnissä_) return false;
  tilanneKäynnissä_ = true;
  näytäTilanne();
  bool loppui = false;
  // The tenth destroyed drop ends the game; ohi stops every later tick.
  if (Tuhoutuneet > 9) {
    ohi = true;
    loppui = true;
  } else if (Tuhoutuneet + Saapuneet == PisaroitaKierroksessa && PisaroitaKierroksessa > 0) {
    const int b = (10 - Tuhoutuneet) * KierrosNro;
    vuorovaikutus_.Ilmoita(QStringLiteral("Kierros") + nLuku(int(KierrosNro)) +
                           QStringLiteral(" päättynyt, pisaroita tuhoutui") + nLuku(int(Tuhoutuneet)) +
                           QStringLiteral(", joten BONUKSIA tulee (10-") +
                           QString::number(Tuhoutuneet) + QStringLiteral(")*") +
                           QString::number(KierrosNro) + QStringLiteral(", eli yhteensä") + nLuku(b));
    Pistemäärä += b;
    UusiKierros();
  }
  tilanneKäynnissä_ = false;
  return loppui;
}

void Sadepisarat::NäppäinAlas(int vk) {
  // Codes up to 32, space included, leave the held letter as it was.
  if (vk <= 32) return;
  if (vk >= 65 && vk <= 90)
    PainettuKirjain = QString(QChar(vk));
  else if (vk == 192)
    PainettuKirjain = QStringLiteral("Ö");
  else if (vk == 221)
    PainettuKirjain = QStringLiteral("Å");
  else if (vk == 222)
    PainettuKirjain = QStringLiteral("Ä");
  else
    // Any other key holds a character no drop carries. (The key codes of the
    // numeric pad and the F keys are those of small letters; taken as
    // characters they would steer drops.)
    PainettuKirjain = QStringLiteral("#");
}

void Sadepisarat::SiirtääköKäyttäjäLaatikoita() {
  if (PainettuKirjain.isEmpty()) return;
  const QChar k = PainettuKirjain[0];
  // A drop whose left letter is held moves 6 pixels left and drifts left; its right letter moves
  // it right. The move is skipped near an edge: x must exceed 6, or the drop's right edge must
  // stay 6 pixels inside, so with W = 717 and a 34-pixel drop, x must be below 677.
  for (int i = 1; i <= LähteneetPisarat; ++i) {
    Pisara& p = Pisarat[i];
    if (p.nopeus <= 0) continue;
    if (p.kirjaimet.size() < 2) continue;
    if (p.kirjaimet[0] == k) {
      p.sivuNopeus = -2;
      if (p.x > 6) p.x -= 6;
    } else if (p.kirjaimet[1] == k) {
      p.sivuNopeus = 2;
      if (mitat_.pisara.width() + p.x < mitat_.leveys - 6) p.x += 6;
    }
  }
}

int Sadepisarat::tulipallonKuva(int k) const {
  return std::clamp(int(PyoristaParilliseen(Tulipallot[k].kuva)), 0, 3);
}

void Sadepisarat::kukka(qint32 x) {
  // The flower stands on the bottom edge: 693 - 77 = 616.
  const int y = mitat_.korkeus - mitat_.kukka.height();
  pinta_.SpritePiirrä({Sadekuva::Kukka}, {Sadekuva::KukkaMaski}, x, y);
  // Into the saved strip directly: a copy of the area would also keep the
  // drops drawn over the strip earlier in this tick, for good.
  pinta_.PiirräAlaosaan({Sadekuva::Kukka}, {Sadekuva::KukkaMaski}, x, y);
}

void Sadepisarat::Tick() {
  // A tick that comes while one runs, or after the game ended, does nothing.
  if (tickKäynnissä_ || ohi) return;
  tickKäynnissä_ = true;
  const qint32 g = NurmikkoX;
  // g and s are the grass's left and right edges, taken before the grass moves this tick.
  const qint32 s = pyöristä(mitat_.nurmikko.width() + g);
  const int h = mitat_.pisara.height(), w = mitat_.pisara.width();
  const int W = mitat_.leveys;

  // 1. Erase what moves; restore the strip.
  for (int i = 1; i <= LähteneetPisarat; ++i)
    if (Pisarat[i].nopeus > 0)
      pinta_.SpritePiirrä({Sadekuva::PisaraTyhjennys}, {Sadekuva::PisaraMaski}, Pisarat[i].x,
                          Pisarat[i].y);
  for (int k = 1; k <= TulipalloLkm; ++k) {
    const int f = tulipallonKuva(k);
    pinta_.SpritePiirrä({Sadekuva::TulipalloTyhjennys, f}, {Sadekuva::TulipalloMaski, f},
                        Tulipallot[k].x, Tulipallot[k].y);
  }
  pinta_.SpritePiirrä({Sadekuva::NurmikkoTyhjennys}, {Sadekuva::NurmikkoMaski}, NurmikkoX,
                      mitat_.nurmikkoYlä);
  // Restoring the strip clears whatever passed over the soil and flowers since the last tick.
  pinta_.SpritePiirräIlmanMaskia({Sadekuva::AlaosanTausta}, mitat_.alaosa.left(), mitat_.alaosa.top());

  // 2. The held key pushes its drops.
  SiirtääköKäyttäjäLaatikoita();

  // 3. Drops fall, land, burn, or are drawn.
  const int lähteneet = LähteneetPisarat;
  for (int i = 1; i <= lähteneet; ++i) {
    Pisara& p = Pisarat[i];
    if (p.nopeus <= 0) continue;
    p.y = pyöristä(p.y + double(p.nopeus));
    if (KierrosNro >= 7) {
      // Only from round 7 does the sideways speed move the drop each tick, bouncing off the right
      // edge or at x ≤ 5; before that the held key moves it only by the 6-pixel steps.
      if ((p.sivuNopeus > 0 && p.sivuNopeus + p.x + w > W) || (p.sivuNopeus < 0 && p.x <= 5))
        p.sivuNopeus = -p.sivuNopeus;
      p.x = pyöristä(p.x + double(p.sivuNopeus));
    }
    // Soil is reached when the drop's bottom is at y + 44 ≥ 648, that is y ≥ 604; a landing scores
    // the round number.
    if (h + p.y >= mitat_.multamaaYlä) {
      ++Saapuneet;
      Pistemäärä += KierrosNro;
      p.nopeus = 0;
      kukka(p.x);
      if (TulostaTilanne()) break;
      continue;
    }
    bool osui = false;
    // A hit needs the drop's and the fireball's top-left corners within 29 pixels on both axes.
    for (int k = 1; k <= TulipalloLkm && !osui; ++k)
      osui = std::abs(p.y - Tulipallot[k].y) <= 29 && std::abs(p.x - Tulipallot[k].x) <= 29;
    if (osui) {
      p.nopeus = 0;
      ++Tuhoutuneet;
      if (TulostaTilanne()) break;
      continue;
    }
    // The grass is reached when the drop's bottom is at or below 616 and the drop overlaps g..s
    // horizontally; it scores three times the round number. The fireball test comes first, so a
    // drop touching both burns.
    if (h + p.y >= mitat_.nurmikkoYlä && w + p.x > g && p.x < s) {
      p.nopeus = 0;
      ++Saapuneet;
      Pistemäärä += 3 * KierrosNro;
      ++BonusalueelleOsuneet;
      kukka(p.x);
      if (TulostaTilanne()) break;
      continue;
    }
    // Each drop has its own picture, written with its letters at launch.
    pinta_.SpritePiirrä({Sadekuva::Pisara, i}, {Sadekuva::PisaraMaski}, p.x, p.y);
  }
  // A game ended inside the loop leaves the picture unshown and the later steps undone.
  if (ohi) {
    tickKäynnissä_ = false;
    return;
  }

  // 4. Now and then a new drop, one in 60 ticks on average.
  if (LähteneetPisarat < PisaroitaKierroksessa && std::floor(300 * satunnainen_.seuraava()) < 5) {
    const int n = ++LähteneetPisarat;
    if (int(Pisarat.size()) <= n) Pisarat.resize(n + 1);
    Pisara& p = Pisarat[n];
    p.y = 1;
    p.x = pyöristä(0.1 * W + 0.8 * W * satunnainen_.seuraava());
    // The speed runs from 1 up to 0.5 × round + 3 pixels per tick: from 1 to 4 in round 2.
    p.nopeus = float((0.5 * KierrosNro + 2) * satunnainen_.seuraava() + 1);
    // One drop in five takes its letters from all letters, the rest from the common ones.
    QString joukko = 100 * satunnainen_.seuraava() < 20 ? merkit_.KaikkiKirjaimet : merkit_.YleisetKirjaimet;
    const int v = indeksi(satunnainen_.seuraava(), joukko.size());
    const QChar vasen = joukko[v];
    // The right letter is drawn from the rest, so it cannot come from the left letter's place in
    // the set.
    joukko.remove(v, 1);
    const QChar oikea = joukko[indeksi(satunnainen_.seuraava(), joukko.size())];
    p.kirjaimet = QString(vasen) + oikea;
    pinta_.KirjoitaPisara(n, p.kirjaimet);
    if (TulostaTilanne()) {
      tickKäynnissä_ = false;
      return;
    }
  }

  // 5. Fireballs move, flicker and bounce between 30 % of the height and the strip.
  const double H = mitat_.korkeus;
  for (int i = 1; i <= TulipalloLkm; ++i) {
    Tulipallo& t = Tulipallot[i];
    t.x = pyöristä(t.x + double(t.dx));
    t.y = pyöristä(t.y + double(t.dy));
    // The frame advances by up to half a step each tick and wraps to 0 once past 3.
    t.kuva += float(satunnainen_.seuraava() / 2);
    if (t.kuva > 3) t.kuva = 0;
    if ((t.dx <= 0 && t.x <= 1) || (t.dx > 0 && mitat_.tulipallo.width() + t.x >= W)) t.dx = -t.dx;
    // Vertically the fireball turns at 30 % of the height (207.9) and when its bottom comes within
    // 5 pixels of the strip: with a 66-pixel fireball and the strip at 616, at y ≥ 545.
    if ((t.dy <= 0 && t.y <= 0.3 * H) ||
        (t.dy > 0 && mitat_.tulipallo.height() + t.y + 5 >= mitat_.alaosa.top()))
      t.dy = -t.dy;
    const int f = tulipallonKuva(i);
    pinta_.SpritePiirrä({Sadekuva::Tulipallo, f}, {Sadekuva::TulipalloMaski, f}, t.x, t.y);
  }

  // 6. The grass goes to and fro.
  NurmikkoX += NurmikkoNopeus;
  // The grass turns back at the left edge or when its right edge would pass the area's width.
  if ((NurmikkoNopeus < 0 && NurmikkoX < 1) ||
      (NurmikkoNopeus >= 0 && mitat_.nurmikko.width() + NurmikkoX > W))
    NurmikkoNopeus = qint16(-NurmikkoNopeus);
  pinta_.SpritePiirrä({Sadekuva::Nurmikko}, {Sadekuva::NurmikkoMaski}, NurmikkoX, mitat_.nurmikkoYlä);

  // 7. Shown once.
  pinta_.Päivitä();
  tickKäynnissä_ = false;
}
