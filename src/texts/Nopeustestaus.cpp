/*
 * Runs the timed speed test on top of Tekstikirjoitus: käynnistä stamps the start on the monotonic
 * clock, tikitä is polled to size the time bar and report the end, rivinLoppu adds each finished
 * line's word errors and moves on, and lopeta stops the clock and stores the result or warns.
 */
#include "texts/Nopeustestaus.h"

#include <cmath>

#include "store/Sovellus.h"
#include "base/Yleiset.h"
#include "texts/Sanavirheet.h"
#include "texts/Virheprosentti.h"

QString Virheosuus(qint32 merkkiLkm, qint32 virheLkm, const QLocale& kieli) {
  if (virheLkm == 0) return QStringLiteral("yhtään virhettä ei ollut");
  return QStringLiteral("virheitä oli") + nLuku(qint64(virheLkm)) + QStringLiteral(", eli virheprosentti ") +
         Virheprosentti(virheLkm, merkkiLkm, kieli) + QStringLiteral(" %");
}

QString NopeustestinTulos(qint32 merkkiLkm, qint32 virheLkm, const QLocale& kieli) {
  return QStringLiteral("Kirjoitit nopeustestissä") + nLuku(qint64(merkkiLkm)) +
         QStringLiteral(" merkkiä,\r\n") + Virheosuus(merkkiLkm, virheLkm, kieli) +
         QStringLiteral("\r\n");
}

int AikapalkinKorkeus(int täysi, double kulunut) {
  // With täysi 1200, 300 seconds gives 600 and 580 seconds gives 40, which the next line hides as
  // 0; past ten minutes the value goes negative and is hidden too.
  const long h = std::lround(täysi - täysi * kulunut / NopeustestinKesto);
  return h > 50 ? int(h) : 0;
}

Nopeustestaus::Nopeustestaus(Sovellus& app) : Tekstikirjoitus(app, Drilli::Nopeustesti) {}

void Nopeustestaus::käynnistä() {
  AlkuAika = app_.kello.monotoninen();
  käynnissä_ = true;
}

double Nopeustestaus::kulunut() const { return app_.kello.monotoninen() - AlkuAika; }

Nopeustestaus::Tikitys Nopeustestaus::tikitä(int täysi) const {
  // Before käynnistä or after lopeta the bar stays full and the end is never reported.
  if (!käynnissä_) return {täysi, false};
  const double t = kulunut();
  return {AikapalkinKorkeus(täysi, t), t >= NopeustestinKesto};
}

void Nopeustestaus::rivinLoppu(Tekstiaskel& a) {
  VirheLkm += LaskeSanavirheet(rivi(K_), kirjoitettu_, app_.VirheKohdat);
  const int k = K_ + 1;
  if (rivi(k).isEmpty()) {
    // The text is used up: it starts again from its first line.
    for (int i = 0; i <= k; ++i) asetaSyötetty(i, QString());
    siirry(1);
    a.uusiSivu = true;
    return;
  }
  siirry(k);
  if (aloittaaSivun(k, R_))
    a.uusiSivu = true;
  else
    a.uusiRivi = true;
}

Nopeustestaus::Loppu Nopeustestaus::lopeta(const QLocale& kieli) {
  käynnissä_ = false;
  Loppu l;
  if (MerkkiLkm == 0) {
    l.varoitus = true;
    l.viesti = QStringLiteral("Nopeustestin aika loppui, yhtään kirjainta ei kirjoitettu");
    return l;
  }
  // Stored only for a chosen user and a numbered text whose slot the progress tables return; the
  // message is built either way.
  if (app_.KäyttäjäNro >= 0 && app_.NopeustestiNro >= 1)
    if (Nopeustulos* t = app_.edistyminen.nopeustesti(app_.KäyttäjäNro, app_.NopeustestiNro)) {
      *t = {MerkkiLkm, VirheLkm};
      l.tallennettu = true;
    }
  l.viesti = NopeustestinTulos(MerkkiLkm, VirheLkm, kieli);
  return l;
}
