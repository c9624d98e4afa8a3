/*
 * Builds practice material from a chosen set of letters: Perusrivi's letters always, plus those
 * the learner toggles. The chosen text holds Perusrivi, a line break, then the extra letters;
 * Harjoiteltavat joins Perusrivi to whatever follows the line feed. TeeAineisto fills the buffer
 * first with letter pairs for each extra letter, then with words from the lesson files that use
 * only allowed letters, packed into lines shorter than 58 characters.
 */
#include "lessons/Kirjainvalinta.h"

#include "store/Sovellus.h"
#include "base/Yleiset.h"
#include "lessons/Harjoitusaineisto.h"

namespace {
constexpr qsizetype kRivinRaja = 58;  // a line stays below this length
constexpr int kViimeinenHarjoitus = 19;
}  // namespace

QString AlkuperäinenValinta() { return Perusrivi + QStringLiteral("\r\n"); }

Valintatulos ValitseMerkki(const QString& valitut, QChar merkki) {
  // Letters are kept upper-case; a new one is appended, a chosen one is removed unless it belongs
  // to Perusrivi, which stays with an explanation.
  const QChar c = merkki.toUpper();
  const qsizetype kohta = valitut.indexOf(c);
  if (kohta < 0) return {valitut + c, {}};
  if (Perusrivi.contains(c))
    return {valitut, QStringLiteral("Kirjain '") + c +
                         QStringLiteral("' on perusrivillä, joten se tulee aina automaattisesti mukaan")};
  QString uusi = valitut;
  uusi.remove(kohta, 1);
  return {uusi, {}};
}

QString Harjoiteltavat(const QString& valitut) {
  const qsizetype lf = valitut.indexOf(u'\n');
  return Perusrivi + (lf < 0 ? QString() : valitut.mid(lf + 1));
}

QStringList TeeKirjainparit(const QString& harjoiteltavat) {
  QStringList ryhmät;
  const QString perus = Perusrivi.toLower();
  // Starts past Perusrivi's length, so the text must begin with Perusrivi as Harjoiteltavat builds
  // it. Each home letter is followed by the extra letter and a blank follows every second pair:
  // were Perusrivi ASDF, the letter U would give "ausu dufu".
  for (qsizetype i = Perusrivi.size(); i < harjoiteltavat.size(); ++i) {
    const QString c = harjoiteltavat.mid(i, 1).toLower();
    QString ryhmä;
    for (qsizetype j = 0; j < perus.size(); ++j) {
      ryhmä += perus[j] + c;
      if (j % 2 == 1) ryhmä += u' ';
    }
    ryhmät << TrimmaaLoppu(ryhmä);
  }
  return ryhmät;
}

int EnsimmäinenLuettava(const QString& harjoiteltavat) {
  // Reading starts at the first lesson that uses any chosen letter among U, R, X and the full
  // stop; otherwise at lesson 5.
  if (harjoiteltavat.contains(u'U') || harjoiteltavat.contains(u'R')) return 2;
  if (harjoiteltavat.contains(u'X') || harjoiteltavat.contains(u'.')) return 3;
  return 5;
}

bool LisääAineistoon(Harjoituspuskuri& p, const QString& sana) {
  const QString& nykyinen = p.rivi(p.RiviLkm);
  // A word joins the current line only while the result stays under 58 characters: a 50-character
  // line and a 7-character word make 58, so p.lisää starts a new line instead.
  if (nykyinen.isEmpty() || nykyinen.size() + 1 + sana.size() >= kRivinRaja) return p.lisää(sana);
  p.HarjoitusRivit[p.RiviLkm] += u' ' + sana;
  return true;
}

void PoimiSanat(const QString& rivi, const QString& harjoiteltavat, Harjoituspuskuri& p) {
  // The words between blanks, found by position: a long line costs its length.
  for (qsizetype alku = 0; alku < rivi.size();) {
    qsizetype loppu = rivi.indexOf(u' ', alku);
    if (loppu < 0) loppu = rivi.size();
    const QStringView näkymä = QStringView(rivi).sliced(alku, loppu - alku);
    alku = loppu + 1;
    if (näkymä.isEmpty()) continue;
    // Once the buffer is full, a word that does not fit its last line has no
    // place at all: skipped before any copy is made.
    if (p.RiviLkm >= Harjoituspuskuri::Koko && p.rivi(p.RiviLkm).size() + 1 + näkymä.size() >= kRivinRaja)
      continue;
    const QString sana = näkymä.toString();
    const QString iso = sana.toUpper();
    // These two words are left out whatever letters are allowed.
    if (iso == u"ON" || iso == u"JA") continue;
    bool sallittu = true;
    for (QChar c : iso)
      if (!harjoiteltavat.contains(c)) {
        sallittu = false;
        break;
      }
    if (sallittu) LisääAineistoon(p, sana);
  }
}

void TeeAineisto(const QDir& kansio, const QString& harjoiteltavat, Harjoituspuskuri& p,
                 const std::function<void(int, int)>& edistyminen) {
  p.tyhjennä();
  for (const QString& ryhmä : TeeKirjainparit(harjoiteltavat)) LisääAineistoon(p, ryhmä);
  for (int l = EnsimmäinenLuettava(harjoiteltavat); l <= kViimeinenHarjoitus; ++l) {
    // The callback hears each lesson number and the line count before that lesson is read; reading
    // stops inside a file, and across the lessons, once RiviLkm reaches AineistonRivit.
    if (edistyminen) edistyminen(l, p.RiviLkm);
    LueRivit(kansio.filePath(HarjoituksenTiedosto(l)), [&](QByteArrayView raaka) {
      PoimiSanat(MuunnaMerkit(raaka), harjoiteltavat, p);
      return p.RiviLkm < AineistonRivit;
    });
    if (p.RiviLkm >= AineistonRivit) return;
  }
}

// The lesson being read and the lines made so far, as TeeAineisto's callback reports them.
QString AineistonTilateksti(int harjoitus, int rivejä) {
  return QStringLiteral("Tehdään aineistoa harjoituksesta") + nLuku(harjoitus) + nLuku(rivejä);
}
