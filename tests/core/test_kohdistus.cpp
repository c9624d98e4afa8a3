#include <gtest/gtest.h>

#include "keyboard/Kohdistus.h"
#include "store/Nappaintilasto.h"

namespace {

// The steps as one line: a right character as itself, (a>e) for a typed in
// place of a, (a-) for a missing a, (+a) for an extra a.
QString kuvaa(const QList<Kohdistettu>& askeleet) {
  QString t;
  for (const Kohdistettu& k : askeleet) {
    const QString o = QString::fromUcs4(&k.odotettu, 1), m = QString::fromUcs4(&k.kirjoitettu, 1);
    switch (k.laji) {
      case Kohdistettu::Laji::Oikein: t += o; break;
      case Kohdistettu::Laji::Vaihdettu: t += u'(' + o + u'>' + m + u')'; break;
      case Kohdistettu::Laji::Puuttuu: t += u'(' + o + QStringLiteral("-)"); break;
      case Kohdistettu::Laji::Ylimääräinen: t += QStringLiteral("(+") + m + u')'; break;
    }
  }
  return t;
}

TEST(Kohdistus, AlignsAWrongWordWithWhatWasTyped) {
  struct Tapaus {
    const char* mitä;
    QString odotettu, kirjoitettu, tulos;
  } tapaukset[] = {
      {"identical", "sana", "sana", "sana"},
      {"substitution", "talo", "tulo", "t(a>u)lo"},
      {"missing in the middle", "kissa", "kisa", "ki(s-)sa"},
      {"missing at the end", "kissa", "kiss", "kiss(a-)"},
      {"missing at the start", "talo", "alo", "(t-)alo"},
      {"extra", "kala", "kaala", "k(+a)ala"},
      {"extra at the end", "talo", "taloo", "tal(+o)o"},
      {"transposed neighbours", "auto", "atuo", "a(u>t)(t>u)o"},
      {"transposed at the start", "ja", "aj", "(j>a)(a>j)"},
      {"wrong case", "Sana", "sana", "(S>s)ana"},
      {"wrong case of a Nordic letter", "äiti", "Äiti", "(ä>Ä)iti"},
      {"many errors", "näppäimistö", "nappaimstöö", "n(ä>a)pp(ä>a)im(i-)st(+ö)ö"},
      {"transposed, then one too many", "ohjelma", "ojhelmaa", "o(h>j)(j>h)elm(+a)a"},
      {"nothing typed", "kala", "", "(k-)(a-)(l-)(a-)"},
      {"nothing expected", "", "ab", "(+a)(+b)"},
      {"both empty", "", "", ""},
      {"all wrong", "abc", "xyz", "(a>x)(b>y)(c>z)"},
  };
  for (const Tapaus& t : tapaukset) {
    const QList<Kohdistettu> askeleet = Kohdista(t.odotettu, t.kirjoitettu);
    EXPECT_EQ(kuvaa(askeleet).toStdString(), t.tulos.toStdString()) << t.mitä;
    // One step for each expected character, in order.
    QString odotetut;
    for (const Kohdistettu& k : askeleet)
      if (k.laji != Kohdistettu::Laji::Ylimääräinen) odotetut += QString::fromUcs4(&k.odotettu, 1);
    EXPECT_EQ(odotetut, t.odotettu) << t.mitä;
  }
}

TEST(Kohdistus, AWordJudgedWholeIsRecordedKeyByKeyWithoutTimes) {
  Näppäintilasto n;
  KirjaaSana(n, "Aino", "kissa", "kiza");
  KirjaaSana(n, "Aino", "ja", "jaa");
  const Merkkitaulu t = n.luvut("Aino");
  struct Rivi {
    char32_t merkki;
    qint64 yritykset, virheet, ylimääräiset;
    QList<Sekaannus> sekaannukset;
  } odotetut[] = {
      {U'a', 2, 0, 1, {}},
      {U'i', 1, 0, 0, {}},
      {U'j', 1, 0, 0, {}},
      {U'k', 1, 0, 0, {}},
      {U's', 2, 2, 0, {{U'z', 1}}},  // one typed as z, one missing
  };
  ASSERT_EQ(t.size(), std::size(odotetut));
  for (const Rivi& r : odotetut) {
    const Merkkiluvut& m = t.at(r.merkki);
    EXPECT_EQ(m.yritykset, r.yritykset) << char(r.merkki);
    EXPECT_EQ(m.virheet, r.virheet) << char(r.merkki);
    EXPECT_EQ(m.ylimääräiset, r.ylimääräiset) << char(r.merkki);
    EXPECT_EQ(m.sekaannukset, r.sekaannukset) << char(r.merkki);
    EXPECT_EQ(m.ajastetut, 0) << char(r.merkki);
  }
}

}  // namespace
