/*
 * Runs the text drill on top of the shared line typing. When a line ends, it judges the line word
 * by word, turns each missed word position into a strike line on the page, and moves on to the
 * next line, a new page or the end. Progress lives in the current user's record, found by tulos.
 * valmistele keeps a copy of that record, jatka restores the line and counters from it or clears
 * it, and sulje writes them back and reports whether anything changed.
 */
#include "texts/Tekstiharjoitus.h"

#include <algorithm>
#include <cmath>

#include "store/Sovellus.h"
#include "base/Yleiset.h"
#include "texts/Sanavirheet.h"

// Character P (from 1) starts at (P-1)·cw, so its middle is P·cw - cw/2. Example: E "Hyvä päivä",
// P 1, r 0, cw 120, lh 240 gives y = 240 - 80 = 160 and x1 = 60. The blank is found at index 4, so
// Q is 5 and x2 = 60 + 4·120 = 540, the middle of that blank.
QLineF ViivanPaikka(const QString& E, int P, int r, double cw, double lh, double korkeus) {
  // The page font is fixed-pitch: n characters are n times as wide as "X".
  const double y = std::round(korkeus < 0 ? (r + 1) * lh - lh / 3 : r * lh + korkeus);
  const double x1 = std::round(P * cw - cw / 2);
  int Q;
  // Past the end of the line there is no word to measure, so a fixed five characters are struck.
  if (P > E.size()) {
    Q = P + 5;
  } else {
    // The search starts at the 0-based index P, which is the character after the word's first one.
    const qsizetype väli = E.indexOf(u' ', P);  // first blank after position P
    // With no blank after the word, the stroke ends at the middle of the position just past the
    // line's last character.
    Q = väli >= 0 ? int(väli) + 1 : int(E.size()) + 1;
  }
  const double x2 = x1 + std::round((Q - P) * cw);
  return QLineF(x1, y, x2, y);
}

Tekstiharjoitus::Tekstiharjoitus(Sovellus& app) : Tekstikirjoitus(app, Drilli::Teksti) {}

int Tekstiharjoitus::valmistele() {
  const int pois = Tekstikirjoitus::valmistele();
  int yhteensä = 0;
  // This counts the lines after the rewrap, so the total matches what is shown. Lines past RiviLkm
  // are not counted.
  for (int j = 1; j <= app_.puskuri.RiviLkm; ++j) yhteensä += int(rivi(j).size());
  // The value is capped so that it fits the 16-bit field.
  MerkkejäYhteensä = qint16(std::min(yhteensä, 32767));
  // This copy is what sulje compares the record against when it decides whether anything changed.
  if (const Harjoitustulos* t = tulos()) alussa_ = *t;
  return pois;
}

Harjoitustulos* Tekstiharjoitus::tulos() const {
  // A negative user number or a text number below 1 means there is no record to read or write.
  if (app_.KäyttäjäNro < 0 || app_.TekstiNro < 1) return nullptr;
  return app_.edistyminen.teksti(app_.KäyttäjäNro, app_.TekstiNro);
}

bool Tekstiharjoitus::voiJatkaa() const {
  const Harjoitustulos* t = tulos();
  return t && t->RiviNro != 0;
}

void Tekstiharjoitus::jatka(bool kyllä) {
  Harjoitustulos* t = tulos();
  if (!t) return;
  // RiviNro 0 means no session is stored, so only the finished mark is cleared.
  if (t->RiviNro == 0) {
    t->Valmis = 0;
    return;
  }
  if (!kyllä) {
    *t = Harjoitustulos{};
    return;
  }
  // A record from a longer version of the file resumes just past the end.
  const int k = std::clamp<qint32>(t->RiviNro, 1, app_.puskuri.RiviLkm + 1);
  // The earlier lines are filled in with their expected text, so sivunSyötetyt shows them as
  // typed.
  for (int i = 1; i < k; ++i) asetaSyötetty(i, rivi(i));
  siirry(k);
  // The counters are restored after siirry. siirry only resets the typed line, not these counts.
  MerkkiLkm = t->MerkkiLkm;
  VirheLkm = t->VirheLkm;
}

void Tekstiharjoitus::rivinLoppu(Tekstiaskel& a) {
  const QString& E = rivi(K_);
  // Positions come back as "7 13 "; each one is split off in turn and becomes one strike line.
  VirheLkm += LaskeSanavirheet(E, kirjoitettu_, app_.VirheKohdat);
  QString kohdat = app_.VirheKohdat;
  while (!kohdat.isEmpty()) {
    QString kohta;
    ErotaAlku(kohta, kohdat, QStringLiteral(" "));
    a.viivat << ViivanPaikka(E, kohta.toInt(), sivunRivi(K_, R_), cw_, lh_, viivanKorkeus_);
  }
  // After the move, K_ is the next line. rivi returns empty past the text's end, and that is read
  // as the exercise being over.
  siirry(K_ + 1);
  if (rivi(K_).isEmpty()) {
    a.loppu = true;
  } else if (aloittaaSivun(K_, R_)) {
    a.uusiSivu = true;
  } else {
    a.uusiRivi = true;
  }
}

bool Tekstiharjoitus::sulje() {
  Harjoitustulos* t = tulos();
  if (!t) return false;
  // K_ is the line being typed, so 3 or more means at least two lines were ended.
  if (K_ > 2) {
    // When the line after the current one is empty, the current line is the last one and the text
    // is marked finished.
    if (rivi(K_ + 1).isEmpty()) t->Valmis = -1;
    t->RiviNro = K_;
    t->RivinPituus = qint32(kirjoitettu_.size());
    t->MerkkiLkm = MerkkiLkm;
    t->VirheLkm = VirheLkm;
  }
  return !(*t == alussa_);
}
