#include "help/Ohjevihje.h"

#include <algorithm>

#include "base/Yleiset.h"

Ohjevihje::Ohjevihje(Kello& kello, Osoitin& osoitin, std::function<QSize(const QString&)> mittaa)
    : kello_(kello), osoitin_(osoitin), mittaa_(std::move(mittaa)) {}

bool Ohjevihje::NäytäOhje(const Ohjekohde& k, const QString& OhjetekstiTieto) {
  if (tila_ != u'0' || !osoitin_.onAktiivinen(k.ikkuna) || OhjetekstiTieto.isEmpty()) return false;
  const QRect& f = k.ulkoreunat;
  // The frame above the client area (caption bar, menu bar, border), less a
  // little, so that the target starts just above the control.
  OhjeKohdeYlä = f.top() + k.kontrolli.top() + (f.height() - k.asiakasalue.height() - 60);
  OhjeKohdeVasen = f.left() + k.kontrolli.left() + (f.width() - k.asiakasalue.width());
  OhjeKohdeKorkeus = k.kontrolli.height();
  OhjeKohdeLeveys = k.kontrolli.width();
  // Just under the control, starting a little before its right edge.
  ikkuna_.moveTo(f.left() + k.kontrolli.left() + OhjeKohdeLeveys - 200, OhjeKohdeYlä + OhjeKohdeKorkeus);
  teksti_ = Trimmaa(OhjetekstiTieto);
  tekstinKoko_ = mittaa_ ? mittaa_(teksti_) : QSize();
  // The label widens the window whenever its text changes; a window without
  // height stays unseen.
  ikkuna_.setWidth(tekstinKoko_.width() + 10);
  ajastinKäy_ = true;
  OhjeKohdeIkkuna = k.ikkuna;
  return true;
}

void Ohjevihje::Timer1_Timer() {
  const QPoint p = osoitin_.sijainti();
  const double nyt = kello_.monotoninen();
  const bool kohteessa = OhjeKohdeIkkuna && p.y() >= OhjeKohdeYlä &&
                         p.y() <= OhjeKohdeYlä + OhjeKohdeKorkeus && p.x() >= OhjeKohdeVasen - 80 &&
                         p.x() <= OhjeKohdeVasen + OhjeKohdeLeveys;
  if (!kohteessa) {
    ajastinKäy_ = false;
    if (tila_ == u'1') PiilotusAika = nyt;
    tila_ = u'0';
    pienennä();
    SaapumisAika = EiKoskaan;
    return;
  }
  if (!osoitin_.onAktiivinen(OhjeKohdeIkkuna)) {
    // Another window came in front of the control: its tip goes, and comes
    // back only after the pointer has left the control.
    if (tila_ == u'1') pienennä();
    return;
  }
  if (SaapumisAika == EiKoskaan) {
    SaapumisAika = nyt;
    // Straight on from a tip just taken away: no second wait.
    if (nyt - PiilotusAika <= Siirtymä) näytä(nyt);
    return;
  }
  if (tila_ == u'0') {
    if (nyt - SaapumisAika >= Odotus) näytä(nyt);
  } else if (nyt - NäyttöAika >= Näyttöaika) {
    // Shrunk away; the marker stays, so the tip does not come back until the
    // pointer has left the control.
    pienennä();
  }
}

double Ohjevihje::seuraavaHetki() const {
  constexpr double ei = std::numeric_limits<double>::infinity();
  if (!ajastinKäy_ || SaapumisAika == EiKoskaan) return ei;
  if (tila_ == u'0') return SaapumisAika + Odotus;
  return näkyy() ? NäyttöAika + Näyttöaika : ei;
}

void Ohjevihje::näytä(double nyt) {
  tila_ = u'1';
  const int leveys = tekstinKoko_.width() + 10;
  // Never lower than the label, whatever the font's size on this screen.
  const int korkeus = std::max(Korkeus, tekstinKoko_.height());
  ikkuna_.setSize(QSize(leveys, korkeus));
  const QRect r = osoitin_.näyttö(QPoint(OhjeKohdeVasen, OhjeKohdeYlä));
  int vasen = ikkuna_.left();
  int ylä = ikkuna_.top();
  if (vasen + leveys > r.left() + r.width())
    vasen = r.left() + r.width() - leveys;
  else if (vasen < r.left() + 1)
    vasen = r.left() + 1;
  if (ylä + korkeus > r.top() + r.height())
    ylä = r.top() + r.height() - korkeus;
  else if (ylä < r.top() + 1)
    ylä = r.top() + 1;
  ikkuna_.moveTo(vasen, ylä);
  NäyttöAika = nyt;
}

void Ohjevihje::OhjetietoPoisRuudusta() {
  OhjeKohdeYlä = 0;
  OhjeKohdeVasen = 0;
  NäyttöAika = EiKoskaan;
  ikkuna_.moveTop(AlkuYlä);
}
