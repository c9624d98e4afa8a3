#include "store/Asetukset.h"

#include <QStringList>
#include <algorithm>
#include <limits>

#include "base/Yleiset.h"
#include "store/Tallennus.h"

namespace {

struct Avain {
  const char16_t* nimi;
  qint16 Asetukset::*arvo;  // null for Merkkikoko
  int pienin = 0, suurin = 0;  // a row count's range; 0, 0 for the Booleans
};

// What the settings window offers. A file may hold anything: a font of
// 1e44 points overflows, 5000 points fills the screen, 0.001 cannot be read.
constexpr double kPieninKoko = 8, kSuurinKoko = 14;

// 0 (or less) keeps its meaning, "the drill's own"; any other size comes
// within the offered range.
double rajaaKoko(double koko) { return koko <= 0 ? 0 : std::clamp(koko, kPieninKoko, kSuurinKoko); }

const Avain kAvaimet[] = {
    {u"NäpHarjKirjoitusvirheestäMerkkiääni", &Asetukset::NäpHarjKirjoitusvirheestäMerkkiääni},
    {u"NäppäimistöNäkyvillä", &Asetukset::NäppäimistöNäkyvillä},
    {u"NäppäimistössäNäppäinrajat", &Asetukset::NäppäimistössäNäppäinrajat},
    {u"NäytetäänKäsKirjain", &Asetukset::NäytetäänKäsKirjain},
    {u"RivinLopetusVälilyönnillä", &Asetukset::RivinLopetusVälilyönnillä},
    {u"Merkkikoko", nullptr},
    {u"RivimääräRuudussa", &Asetukset::RivimääräRuudussa, 3, 6},
    {u"RivimääräRuudussaTeksteissä", &Asetukset::RivimääräRuudussaTeksteissä, 6, 10},
    {u"TekstiKirjoitusKorjausnäppäin", &Asetukset::TekstiKirjoitusKorjausnäppäin},
    {u"NopeustestissaKuluvaAika", &Asetukset::NopeustestissaKuluvaAika},
};

}  // namespace

Asetukset Asetukset::oletukset() {
  Asetukset a;
  a.NäpHarjKirjoitusvirheestäMerkkiääni = -1;
  a.NäppäimistöNäkyvillä = -1;
  a.NäppäimistössäNäppäinrajat = -1;
  a.NäytetäänKäsKirjain = 0;
  a.RivinLopetusVälilyönnillä = -1;
  a.Merkkikoko = 12;
  a.RivimääräRuudussa = 3;
  a.RivimääräRuudussaTeksteissä = 6;
  a.TekstiKirjoitusKorjausnäppäin = 0;
  a.NopeustestissaKuluvaAika = -1;
  return a;
}

Asetukset LueParametrit(const QString& polku) { return ParametritTavuista(LueTavut(polku)); }

Asetukset ParametritTavuista(const std::optional<QByteArray>& tavut) {
  if (!tavut) return Asetukset::oletukset();
  Asetukset a;
  JaaRiveiksi(*tavut, [&a](QByteArrayView raaka) {
    QString arvo = Trimmaa(MuunnaMerkit(raaka));
    QString avain;
    ErotaAlku(avain, arvo, QStringLiteral("="));
    for (const Avain& k : kAvaimet) {
      if (avain != QStringView(k.nimi)) continue;
      const double luku = LuvunAlku(arvo);
      if (!k.arvo) {
        a.Merkkikoko = static_cast<float>(rajaaKoko(luku));
      } else {
        double r = PyoristaParilliseen(luku);
        // A value too large for 16 bits leaves the setting as it was.
        if (!(r >= std::numeric_limits<qint16>::min() && r <= std::numeric_limits<qint16>::max())) break;
        // A row count of 0 or less means the drill's default; any other
        // comes within what the settings window offers.
        if (k.suurin) r = r <= 0 ? 0 : std::clamp(r, double(k.pienin), double(k.suurin));
        a.*(k.arvo) = static_cast<qint16>(r);
      }
      break;
    }
    return true;
  });
  return a;
}

QStringList ParametriRivit(const Asetukset& a) {
  QStringList rivit;
  for (const Avain& k : kAvaimet) {
    const QString nimi = QString::fromUtf16(k.nimi) + u'=';
    rivit << (k.arvo ? nimi + nLuku(a.*(k.arvo)) : nimi + nLukuF(a.Merkkikoko));
  }
  return rivit;
}

QByteArray ParametriTavut(const Asetukset& a) { return RivienTavut(ParametriRivit(a)); }

QString TallennaParametrit(const Asetukset& a, const QString& polku) {
  return KirjoitaTavut(polku, ParametriTavut(a));
}
