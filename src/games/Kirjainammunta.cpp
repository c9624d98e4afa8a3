/*
 * Runs the letter-shooting game: bombs carrying letters fly from the screen edges towards the
 * target's centre, and typing a bomb's letter destroys it. The caller calls Aloita and then ticks
 * Timer2 to move bombs and run down time, Timer3 to add bombs and Timer4 to animate explosions.
 * When Timer2 reports TasoSuoritettu, the caller calls KierrosSuoritettu. Bomb arrays are indexed
 * from 1, and the letter at position p of PommiKirjaimet belongs to bomb p+1.
 */
#include "games/Kirjainammunta.h"

#include <algorithm>
#include <cmath>

#include "base/Seams.h"
#include "base/Yleiset.h"

namespace {
// A start point is drawn again while an earlier bomb of the level sits in its
// 100-pixel block. From level 7 on a level starts with more bombs than the
// edges have free blocks, so the search gives up after this many draws and
// lets the bomb share a block rather than hang the program.
constexpr int MaxAlkupisteet = 1000;

// Halves round to the even neighbour.
qint32 pyöristä(double x) { return qint32(PyoristaParilliseen(x)); }
}  // namespace

Kirjainammunta::Kirjainammunta(Satunnainen& s, Kello& k, Vuorovaikutus& v,
                               std::function<QChar()> arvoKirjain, const Ammuntamitat& mitat)
    : satunnainen_(s), kello_(k), vuorovaikutus_(v), arvoKirjain_(std::move(arvoKirjain)),
      mitat_(mitat) {
  KäännäPiippu(0, 0);
}

void Kirjainammunta::Aloita() {
  TasoNro = 0;
  PommiKirjaimet.clear();
  käynnissä = true;
  ohi = false;
  LadatutPommit = 0;
  Pistemäärä = 0;
  LisäVaikeus = 0;
  LentävätKirjaimet = 0;
  PoistaRäjähdykset();
  KohdeY = qint16(pyöristä(mitat_.kohde.top() + mitat_.kohde.height() / 2.0));
  KohdeX = qint16(pyöristä(mitat_.kohde.left() + mitat_.kohde.width() / 2.0));
  KierroksenAloitus();
}

void Kirjainammunta::KierroksenAloitus() {
  PommiLkm = 0;
  PommiKirjaimet.clear();
  LentävätKirjaimet = 0;
  ++TasoNro;
  // Level n starts with n+5 bombs: six on level 1.
  for (int i = 0; i < TasoNro + 5; ++i) LisääKirjain();
  AikaLeveys = AikapalkinLeveys;
}

// 1000 less 70 per level, never below 300: 930 on level 1 and 300 from level 10 on.
int Kirjainammunta::Timer3Väli() const { return std::max(1000 - 70 * TasoNro, 300); }

bool Kirjainammunta::vapaaLohko(int k, qint32 y, qint32 x) const {
  // Int() of the old rules: towards minus infinity.
  const auto lohko = [](qint32 v) { return int(std::floor(v / 100.0)); };
  for (int j = 1; j < k; ++j)
    if (lohko(PommiY[j]) == lohko(y) && lohko(PommiX[j]) == lohko(x)) return false;
  return true;
}

void Kirjainammunta::LisääKirjain() {
  if (PommiLkm >= PommiPaikat) return;
  // Once more than 40 letters are in flight, each new bomb raises LisäVaikeus, which speeds up
  // every bomb through Nopeuskerroin.
  if (LentävätKirjaimet > 40) ++LisäVaikeus;
  const double a = pyöristä(mitat_.kohde.left() + mitat_.kohde.width() / 2.0);
  const double b = pyöristä(mitat_.kohde.top() + mitat_.kohde.height() / 2.0);
  // The level's first bomb fills slots 1 to 3 with placeholder letters, so it becomes bomb 4 and
  // takes position 3 of the string.
  if (PommiLkm == 0) {
    PommiLkm = 3;
    PommiKirjaimet = QString(3, Paikanpitäjä);
  }
  const int k = PommiLkm + 1;
  PommiLkm = qint16(k);
  if (k > LadatutPommit) LadatutPommit = qint16(k);

  const QChar ch = arvoKirjain_();
  PommiKirjaimet += ch;
  ++LentävätKirjaimet;

  const int W = mitat_.leveys, H = mitat_.korkeus;
  qint32 x = 0, y = 0;
  for (int yritys = 1;; ++yritys) {
    // g runs from 0 to 4: 0 is the top edge, 1 the bottom, 3 the right, and 2 or 4 the left.
    const int g = pyöristä(4 * satunnainen_.seuraava());
    if (g == 0 || g == 1) {
      x = 50 + pyöristä(satunnainen_.seuraava() * (W - 150));
      y = g == 0 ? 50 : H - 50 - mitat_.pommi.height();
    } else {
      y = 50 + pyöristä(satunnainen_.seuraava() * (H - 150));
      x = g == 3 ? W - 50 - mitat_.pommi.width() : 50;
    }
    if (vapaaLohko(k, y, x) || yritys >= MaxAlkupisteet) break;
  }
  PommiY[k] = y;
  PommiX[k] = x;
  // Each tick covers a 200th of the distance, rounded: 400 pixels away gives a step of 2, and
  // under 100 pixels the step on that axis is 0.
  PommiDY[k] = pyöristä((b - y) / 200.0);
  PommiDX[k] = pyöristä((a - x) / 200.0);
}

Kirjainammunta::Tila Kirjainammunta::Timer2() {
  if (ohi) return Tila::PeliOhi;
  AikaLeveys -= 1;
  // The level is done when the time bar drops below 2.
  if (AikaLeveys >= 2) return LaskeSiirtymä();
  AikaLeveys = 0;
  return Tila::TasoSuoritettu;
}

Kirjainammunta::Tila Kirjainammunta::LaskeSiirtymä() {
  if (Nopeuskerroin == 0) Nopeuskerroin = 1;
  for (int k = 1; k <= PommiLkm; ++k) {
    // A zero Y marks a destroyed bomb or a placeholder slot, which never moves.
    if (PommiY[k] == 0) continue;
    PommiY[k] = pyöristä(double(Nopeuskerroin) * PommiDY[k] + PommiY[k]);
    PommiX[k] = pyöristä(double(Nopeuskerroin) * PommiDX[k] + PommiX[k]);
    // A bomb within 40 pixels of the target on both axes ends the game.
    if (std::abs(KohdeX - PommiX[k]) < 40 && std::abs(KohdeY - PommiY[k]) < 40) {
      ohi = true;
      return Tila::PeliOhi;
    }
  }
  // The factor for the next tick: level 1 with no extra difficulty gives 0.54, and level 5 gives
  // 0.7.
  Nopeuskerroin = float((LisäVaikeus + TasoNro) / 10.0 * 0.4 + 0.5);
  return Tila::Jatkuu;
}

void Kirjainammunta::Timer3() {
  if (PommiLkm < PommiPaikat) LisääKirjain();
}

bool Kirjainammunta::Näppäin(QChar c) {
  // Once a bomb has reached the tank the score is final.
  if (!käynnissä || ohi) return false;
  const QChar ch = c.toUpper();
  // Upper-casing makes the match case-blind. A space is never looked up, since destroyed bombs
  // leave spaces in the string.
  const qsizetype p = c == u' ' ? -1 : PommiKirjaimet.indexOf(ch);
  if (p >= 0) {
    const int k = int(p) + 1;
    KäännäPiippu(PommiY[k], PommiX[k]);
    // indexOf finds the first match, so with duplicate letters the lowest-numbered bomb goes
    // first; blanking the letter keeps it from being hit again.
    PommiKirjaimet[p] = u' ';
    RäjähdysUusi(PommiY[k], PommiX[k]);
    PommiY[k] = PommiX[k] = PommiDY[k] = PommiDX[k] = 0;
    Pistemäärä += TasoNro;
    --LentävätKirjaimet;
    return true;
  }
  // A miss costs 10 points, and the score may go below zero.
  Pistemäärä -= 10;
  vuorovaikutus_.Piippaa();
  return false;
}

void Kirjainammunta::KäännäPiippu(double y, double x) {
  PiippuX = x / 10;
  PiippuY = y / 10;
}

void Kirjainammunta::RäjähdysUusi(qint32 y, qint32 x) {
  // Takes the first idle slot; when all are busy, the hit shows no explosion.
  for (int k = 1; k <= RäjähdysPaikat; ++k) {
    Räjähdys& r = Räjähdykset[k];
    if (r.vaihe != 0) continue;
    r.y = y;
    r.x = x;
    r.paikka = QRectF(250, 250, mitat_.ammus.width(), mitat_.ammus.height());
    r.alku = kello_.monotoninen();
    r.vaihe = 1;
    return;
  }
}

void Kirjainammunta::Timer4() {
  const double nyt = kello_.monotoninen();
  const double h0 = mitat_.räjähdys.height(), w0 = mitat_.räjähdys.width();
  for (int k = 1; k <= RäjähdysPaikat; ++k) {
    Räjähdys& r = Räjähdykset[k];
    if (r.vaihe == 0) continue;
    // Tenths of a second; the small margin keeps 0.3 s from reading as 2.999.
    const int t = int(std::floor((nyt - r.alku) / 0.1 + 1e-6));
    if (t <= r.vaihe) continue;
    // Stages 1 to 5 move the shell from (250, 250) a fifth of the way to the bomb each time.
    // Stages 6 to 15 grow the blast to twice its size and shrink it back, and stage 16 frees the
    // slot.
    r.vaihe = qint16(std::min(t, 16));
    if (r.vaihe >= 16) {
      r = Räjähdys{};
    } else if (r.vaihe >= 6) {
      const int n = r.vaihe - 5;
      const int s = n <= 5 ? n : 11 - n;
      r.paikka = QRectF(r.x, r.y, w0 * (1 + 0.2 * s), h0 * (1 + 0.2 * s));
    } else {
      r.paikka = QRectF(250 + 0.2 * ((r.x - 250) * r.vaihe), 250 + 0.2 * ((r.y - 250) * r.vaihe),
                        mitat_.ammus.width(), mitat_.ammus.height());
    }
  }
}

void Kirjainammunta::PoistaRäjähdykset() {
  for (Räjähdys& r : Räjähdykset) r = Räjähdys{};
}

void Kirjainammunta::KierrosSuoritettu() {
  PoistaRäjähdykset();
  vuorovaikutus_.Ilmoita(QStringLiteral("Taso") + nLuku(int(TasoNro)) + QStringLiteral(" suoritettu"));
  PommiKirjaimet.clear();
  PommiLkm = 0;
  // Clears every slot used so far, from 0 through LadatutPommit.
  for (int k = 0; k <= LadatutPommit; ++k) PommiY[k] = PommiX[k] = PommiDY[k] = PommiDX[k] = 0;
  KierroksenAloitus();
}

QRectF Kirjainammunta::TankinRäjähdys(int i) const {
  const QRectF r0(mitat_.räjähdys);
  // i = 5 gives an explosion 1.5 times the base size, centred on the same point.
  const double kerroin = 1 + i / 10.0;
  QRectF r(0, 0, r0.width() * kerroin, r0.height() * kerroin);
  r.moveCenter(r0.center());
  return r;
}
