/*
 * Runs the number steering rules on a track made of text rows. PiirräRata turns the patterns into
 * rows, finds the crossings and numbers the targets on the last row. Aloita and KierrosAloita open
 * a level, LisääNumero puts a number at the start cell, and SiirräNumerot moves every number half
 * a cell per call and scores it when it reaches the last row. Crossing letters come from
 * arvoKirjain and are kept distinct where the draws allow; TarkastaRisteys flips a crossing when
 * its letter is typed. Numbers come from arvottavat, a pool held outside this object. PiirräRata
 * must run before Aloita, because every move reads RataRivit.
 */
#include "games/NumeroidenOhjaus.h"

#include <algorithm>
#include <cmath>

#include "base/Seams.h"
#include "base/Yleiset.h"

namespace {
// The track: "x" marks a track cell. A pattern with a horizontal stretch is
// one row, any other pattern three equal rows.
const char kRatamallit[] =
    "            x.            x.      xxxxxxxxxxxxx.      x           x."
    "   xxxxxxx     xxxxxxx.   x     x     x     x."
    " xxxxx xxxxx xxxxx xxxxx. x   x x   x x   x x   x.";

// A crossing's letter is drawn again while another crossing has it; a random
// source that keeps repeating itself must not hang the game.
constexpr int MaxArvonnat = 1000;

// Half-cell steps leave positions at whole or .5 values; turns are tested only at whole ones.
bool kokonainen(float v) { return v == std::floor(v); }
// One decimal, as the positions are kept.
float yksiDesimaali(float v) { return float(std::floor(10 * double(v) + 0.5) / 10); }
}  // namespace

NumeroidenOhjaus::NumeroidenOhjaus(Satunnainen& s, Vuorovaikutus& v,
                                   std::function<QChar()> arvoKirjain, const QString& kirjaimet,
                                   QString& arvottavat)
    : satunnainen_(s), vuorovaikutus_(v), arvoKirjain_(std::move(arvoKirjain)), kirjaimet_(kirjaimet),
      arvottavat_(arvottavat) {}

QChar NumeroidenOhjaus::merkki(int rivi, int sarake) const {
  // Anything outside the track reads as blank, including a column past a short row's end, so moves
  // treat it as no track.
  if (rivi < 1 || rivi > RataRivit.size() || sarake < 1) return u' ';
  const QString& r = RataRivit[rivi - 1];
  return sarake <= r.size() ? r[sarake - 1] : QChar(u' ');
}

void NumeroidenOhjaus::PiirräRata() {
  // Everything from a previous track and game is cleared here, so PiirräRata can run again.
  RataRivit.clear();
  Risteykset.clear();
  Kohteet.clear();
  Numerot = {};
  TasoNro = Lisätyt = Oikein = Väärin = 0;
  Pistemäärä = 0;
  käynnissä = false;

  QString mallit = QString::fromLatin1(kRatamallit);
  while (!mallit.isEmpty()) {
    QString malli;
    ErotaAlku(malli, mallit, QStringLiteral("."));
    const int kertaa = malli.contains(QStringLiteral("xxx")) ? 1 : 3;
    for (int i = 0; i < kertaa; ++i) RataRivit << malli;
  }
  RataRiviLkm = qint16(RataRivit.size());

  // A crossing is a cell c whose row holds "xxx" over columns c-1..c+1 while the row above holds a
  // blank at c-1 and track at c. Starting at row 2 and column 2 keeps r-2 and c-2 from going
  // negative.
  for (int r = 2; r <= RataRiviLkm; ++r) {
    const QString& rivi = RataRivit[r - 1];
    for (int c = 2; c <= rivi.size(); ++c) {
      if (rivi.mid(c - 2, 3) != QStringLiteral("xxx")) continue;
      if (RataRivit[r - 2].mid(c - 2, 2) != QStringLiteral(" x")) continue;
      Risteys x;
      x.rivi = qint16(r);
      x.sarake = qint16(c);
      // The start is 1 or 2 at random; RisteysAsetaKirjain below flips it once more.
      x.suunta = qint16(std::floor(2 * satunnainen_.seuraava()) + 1);
      Risteykset.push_back(x);
    }
  }

  AloitusRivi = 1;
  // indexOf counts from 0, while columns count from 1.
  AloitusSarake = qint16(RataRivit[0].indexOf(u'x') + 1);
  for (int k = 1; k <= int(Risteykset.size()); ++k) RisteysAsetaKirjain(k);

  // The last row's track cells become digits from left to right, the first '1' and the next '2'. A
  // number scores when it lands on its own digit.
  KohdeNumerot = RataRivit.last();
  qint16 t = 0;
  for (int c = 1; c <= KohdeNumerot.size(); ++c) {
    if (KohdeNumerot[c - 1] != u'x') continue;
    ++t;
    KohdeNumerot[c - 1] = QChar(u'0' + t);
    Kohteet.push_back({qint16(c), t});
  }
}

void NumeroidenOhjaus::RisteysAsetaKirjain(int k) {
  // A letter counts as used when any crossing holds it, this one included, so the new letter also
  // differs from this crossing's old one.
  const auto onKäytössä = [this](QChar ch) {
    return std::any_of(Risteykset.begin(), Risteykset.end(),
                       [ch](const Risteys& r) { return r.kirjain == ch; });
  };
  QChar ch = arvoKirjain_();
  // Up to MaxArvonnat draws are tried; after that the letters of kirjaimet_ are tried in order. If
  // every one of them is taken, ch keeps the last letter tried even though it is in use.
  for (int i = 1; onKäytössä(ch) && i < MaxArvonnat; ++i) ch = arvoKirjain_();
  for (int i = 0; onKäytössä(ch) && i < kirjaimet_.size(); ++i) ch = kirjaimet_[i];
  Risteys& r = Risteykset[k - 1];
  r.kirjain = ch;
  // Each new letter also flips the crossing, so typing its letter changes both the letter and the
  // way it sends numbers.
  r.suunta = r.suunta == 1 ? 2 : 1;
}

qint16 NumeroidenOhjaus::RisteyksenEste(double rivi, double sarake) const {
  for (const Risteys& r : Risteykset)
    if (r.rivi == rivi && r.sarake == sarake) return r.suunta;
  return 0;
}

// Nothing turns before Aloita. Only the first crossing holding the letter is turned.
bool NumeroidenOhjaus::TarkastaRisteys(QChar Mrk) {
  if (!käynnissä) return false;
  for (int k = 1; k <= int(Risteykset.size()); ++k) {
    if (Risteykset[k - 1].kirjain != Mrk) continue;
    RisteysAsetaKirjain(k);
    return true;
  }
  return false;
}

qint16 NumeroidenOhjaus::Satunnaisluku() {
  // An empty pool refills with 1..8, and each draw removes its digit, so a full pass gives each
  // digit once. min keeps a draw of exactly 1 inside the string.
  if (arvottavat_.isEmpty()) arvottavat_ = QStringLiteral("12345678");
  const int i = std::min(int(std::floor(satunnainen_.seuraava() * arvottavat_.size())),
                         int(arvottavat_.size()) - 1);
  const qint16 n = qint16(arvottavat_[i].digitValue());
  arvottavat_.remove(i, 1);
  return n;
}

void NumeroidenOhjaus::Aloita() {
  käynnissä = true;
  KierrosAloita();
}

// Intervals shrink each level down to a floor: level 1 gives 210 ms and 4500 ms; Timer1 stays at
// 150 from level 3 and Timer2 at 1000 from level 8.
int NumeroidenOhjaus::Timer1Väli() const { return std::max(250 - 40 * TasoNro, 150); }
int NumeroidenOhjaus::Timer2Väli() const { return std::max(5000 - 500 * TasoNro, 1000); }

void NumeroidenOhjaus::KierrosAloita() {
  // TasoNro is raised here, so the first level is 1. The level's first number enters at once,
  // without waiting for Timer2.
  Lisätyt = 0;
  ++TasoNro;
  Oikein = Väärin = 0;
  LisääNumero();
}

bool NumeroidenOhjaus::LisääNumero() {
  // The lowest free slot takes the number. When all 20 are busy nothing enters and Lisätyt stays
  // the same, so the next tick tries again.
  for (int j = 1; j <= NumeroPaikat; ++j) {
    Numero& n = Numerot[j];
    if (n.arvo != 0) continue;
    n.arvo = Satunnaisluku();
    n.y = AloitusRivi;
    n.x = AloitusSarake;
    n.suunta = 1;
    ++Lisätyt;
    break;
  }
  return Lisätyt >= NumeroitaTasossa;
}

NumeroidenOhjaus::Tila NumeroidenOhjaus::SiirräNumerot() {
  bool aktiivisia = false;
  for (int j = 1; j <= NumeroPaikat; ++j) {
    Numero& n = Numerot[j];
    if (n.arvo == 0) continue;
    aktiivisia = true;
    // The moves work on copies, so the rounding at the end covers every branch; a number that is
    // scored skips it through continue.
    float y = n.y, x = n.x;
    switch (n.suunta) {
      case 1:
        // On the last row the digit under the number's column decides: a match gives +10, and
        // anything else, including a column with no target, gives -1. The slot is then freed.
        if (y == RataRiviLkm) {
          const int c = int(x);
          if (c >= 1 && c <= KohdeNumerot.size() && KohdeNumerot[c - 1].digitValue() == n.arvo) {
            Pistemäärä += 10;
            ++Oikein;
          } else {
            Pistemäärä -= 1;
            ++Väärin;
          }
          n = Numero{};
          continue;
        }
        // On a whole row with no track below, the number turns left when a crossing here says 2,
        // and right otherwise, including cells with no crossing, where RisteyksenEste gives 0. The
        // first half-step is taken at once.
        if (kokonainen(y) && merkki(int(y) + 1, int(x)) != u'x') {
          if (RisteyksenEste(y, x) == 2) {
            n.suunta = 2;
            x -= 0.5f;
          } else {
            n.suunta = 3;
            x += 0.5f;
          }
        } else {
          y += 0.5f;
        }
        break;
      case 2:
        // A number keeps moving sideways while it is between cells or the next cell is track; at a
        // whole cell with no track beside it, it drops down again.
        if (!kokonainen(x) || merkki(int(y), int(x) - 1) == u'x') {
          x -= 0.5f;
        } else {
          n.suunta = 1;
          y += 0.5f;
        }
        break;
      case 3:
        if (!kokonainen(x) || merkki(int(y), int(x) + 1) == u'x') {
          x += 0.5f;
        } else {
          n.suunta = 1;
          y += 0.5f;
        }
        break;
      default:
        break;
    }
    n.y = yksiDesimaali(y);
    n.x = yksiDesimaali(x);
  }
  // A level ends only when all ten numbers have entered and every slot is free again.
  if (aktiivisia || Lisätyt < NumeroitaTasossa) return Tila::Jatkuu;
  // More wrong than right ends the game; a tie passes.
  if (Oikein < Väärin) {
    vuorovaikutus_.Ilmoita(QStringLiteral("Enemmän meni väärin kuin oikein, peli loppu"));
    käynnissä = false;
    return Tila::PeliLoppu;
  }
  vuorovaikutus_.Ilmoita(QStringLiteral("Taso") + nLuku(int(TasoNro)) + QStringLiteral(" loppu"));
  // The next level begins here, before TasoLoppu is returned.
  KierrosAloita();
  return Tila::TasoLoppu;
}
