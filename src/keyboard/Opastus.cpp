/*
 * Computes the guidance geometry from the keyboard model: finger-zone border segments from fixed
 * key lists, lesson arrows from a table of label pairs, arrows moved clear of the labels, and the
 * key that blinks. Every coordinate is read from Näppäimistömalli at call time, so no line is
 * cached here. Opastus keeps only the state of what has been drawn. A redraw therefore reuses
 * NäytetytNuolet instead of appending the lesson's pairs again.
 */
#include "keyboard/Opastus.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Yleiset.h"

const std::array<const char*, 7>& Sormirajat() {
  static const std::array<const char*, 7> listat = {
      "3,17,30,43", "4,18,31,44", "5,19,32,45", "7,21,34,47", "9,23,36,49", "10,24,37,50", "11,25,38,51"};
  return listat;
}

QList<QLineF> Rajaviivat(const Näppäimistömalli& malli, const QString& lista) {
  QList<QLineF> viivat;
  const QStringList osat = lista.split(QLatin1Char(','));
  // Key 3's bottom edge gives the height where every border's first segment ends.
  const Näppäin& numerorivi = malli.näppäin(3);
  QPointF loppu;
  for (qsizetype k = 0; k < osat.size(); ++k) {
    const int i = osat[k].trimmed().toInt();
    // An entry outside 0..56 is skipped; an entry that is not a number reads as 0.
    if (i < 0 || i >= NäppäinLkm) continue;
    const Näppäin& n = malli.näppäin(i);
    const QPointF kulma(n.vasen, n.ylä);
    if (k == 0) {
      // Example: "3,17" gives key 3's left edge, then a step from its bottom-left to key 17's
      // top-left, then key 17's left edge, so four keys make seven segments.
      loppu = QPointF(n.vasen, numerorivi.ylä + numerorivi.korkeus);
    } else {
      viivat << QLineF(loppu, kulma);
      loppu = QPointF(n.vasen, n.ylä + n.korkeus);
    }
    viivat << QLineF(kulma, loppu);
  }
  return viivat;
}

QList<QLineF> Näppäimistörajat(const Näppäimistömalli& malli) {
  QList<QLineF> viivat;
  for (const char* lista : Sormirajat()) viivat << Rajaviivat(malli, QString::fromLatin1(lista));
  return viivat;
}

QString HarjoituksenNuolet(int harjoitusnro) {
  // Indexed by lesson number; Nuolet reads each string two characters at a time.
  static const char16_t* const taulu[20] = {
      nullptr,          nullptr,       u"JUFR",         u"SXL.",
      u"A\x01Ö\x02",    u"KIDE",       u"JHFGÖÄ",       u"FTJY",
      u"FVJM",          u"FBJN",       u"DCK,",         u"SWLO",
      u"AQÖP",          u"AZÖÅÖ-",     u"K,L.Ö-",       u"F5F6J7J8",
      u"S3D4K9L0",      u"A1A2Ö+",     u"D4F5F6J7J8K9", u"A1A2D3Ö0",
  };
  if (harjoitusnro < 0 || harjoitusnro >= 20 || !taulu[harjoitusnro]) return {};
  return QString::fromUtf16(taulu[harjoitusnro]);
}

Nuoli PiirräNuoli(const Näppäimistömalli& malli, const QString& mistä, const QString& mihin) {
  Nuoli n;
  // The Shift target is set before the loop, which overrides it only if some label matches.
  if (mihin == QChar(2)) n.mihin = Näppäinnro::OikeaShift;
  else if (mihin == QChar(1)) n.mihin = Näppäinnro::VasenShift;
  for (int i = 0; i < NäppäinLkm; ++i) {
    const QString& kirjain = malli.näppäin(i).kirjain;
    if (kirjain == mistä) n.mistä = qint16(i);
    if (kirjain == mihin) n.mihin = qint16(i);
  }

  // A label that matched no key leaves index 0 here.
  const QPointF a = malli.näppäin(n.mistä).keskipiste();
  const QPointF b = malli.näppäin(n.mihin).keskipiste();
  const double x1 = PyoristaParilliseen(a.x()), y1 = PyoristaParilliseen(a.y());
  double x2 = PyoristaParilliseen(b.x()), y2 = PyoristaParilliseen(b.y());
  // A vertical or horizontal shaft would divide by zero below.
  if (x2 == x1) x2 += 1;
  if (y2 == y1) y2 += 1;
  n.varsi = QLineF(x1, y1, x2, y2);

  constexpr double pii = 3.1415926535;
  constexpr double kärjenPituus = 250;
  // Example: a shaft from (0,0) to (1000,1) puts the stroke ends at about (783,−124) and
  // (783,126).
  const double theta = std::atan((y2 - y1) / (x2 - x1));
  // atan folds leftward shafts onto the right half, so the head flips there.
  const double suunta = x2 - x1 >= 0 ? -1 : 1;
  auto sivu = [&](double kulma) {
    const double fii = theta + kulma * pii / 180;
    return QLineF(x2, y2, x2 + suunta * kärjenPituus * std::cos(fii), y2 + suunta * kärjenPituus * std::sin(fii));
  };
  n.kärki1 = sivu(30);
  n.kärki2 = sivu(-30);
  return n;
}

QList<Nuoli> Nuolet(const Näppäimistömalli& malli, const QString& parit) {
  QList<Nuoli> nuolet;
  for (qsizetype i = 0; i + 1 < parit.size(); i += 2)
    nuolet << PiirräNuoli(malli, parit.mid(i, 1), parit.mid(i + 1, 1));
  return nuolet;
}

namespace {

double pisteenEtäisyys(QPointF p, const QRectF& r) {
  // dx and dy are zero within the rectangle's span, so a point inside has distance 0.
  const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
  const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
  return std::hypot(dx, dy);
}

double pisteestäViivaan(QPointF p, const QLineF& l) {
  const QPointF d = l.p2() - l.p1();
  const double pituus2 = QPointF::dotProduct(d, d);
  // t projects p onto the line, clamped to the segment; a zero-length line is measured from p1.
  const double t = pituus2 > 0 ? std::clamp(QPointF::dotProduct(p - l.p1(), d) / pituus2, 0.0, 1.0) : 0.0;
  const QPointF lähin = l.p1() + t * d;
  return std::hypot(p.x() - lähin.x(), p.y() - lähin.y());
}

// The head at the tip of varsi: two 250-twip strokes back at ±30°.
void asetaKärki(Nuoli& n) {
  const QPointF d = n.varsi.p2() - n.varsi.p1();
  // atan2 keeps the full direction, so unlike PiirräNuoli no sign flip is needed: subtracting the
  // rotated unit vector points both strokes back.
  const double suunta = std::atan2(d.y(), d.x());
  auto sivu = [&](double kulma) {
    const double fii = suunta + kulma;
    return QLineF(n.varsi.p2(), n.varsi.p2() - 250 * QPointF(std::cos(fii), std::sin(fii)));
  };
  n.kärki1 = sivu(std::numbers::pi / 6);
  n.kärki2 = sivu(-std::numbers::pi / 6);
}

bool vapaa(const QList<QLineF>& viivat, const QRectF& kirjain, double säde) {
  for (const QLineF& l : viivat)
    if (Etäisyys(l, kirjain) < säde) return false;
  return true;
}

}  // namespace

double Etäisyys(const QLineF& l, const QRectF& r) {
  // Two segments that do not cross come nearest at an endpoint of one of them. So the line's ends
  // against the rectangle and the corners against the line cover every case.
  if (r.contains(l.p1()) || r.contains(l.p2())) return 0;
  const QLineF reunat[4] = {{r.topLeft(), r.topRight()},
                            {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()},
                            {r.bottomLeft(), r.topLeft()}};
  double lähin = std::min(pisteenEtäisyys(l.p1(), r), pisteenEtäisyys(l.p2(), r));
  for (const QLineF& reuna : reunat) {
    if (l.intersects(reuna, nullptr) == QLineF::BoundedIntersection) return 0;
    lähin = std::min(lähin, pisteestäViivaan(reuna.p1(), l));
  }
  return lähin;
}

Nuoli KirjaimetVäistävä(const Näppäimistömalli& malli, const Nuoli& nuoli, const Kirjainalueet& kirjaimet,
                        double säde) {
  auto pää = [&](int i) {
    const QPointF c = malli.näppäin(i).keskipiste();
    // Example: centre x 400, label right 350, säde 30 keeps 400; label right 420 moves it to 450.
    return QPointF(std::max(c.x(), kirjaimet[i].right() + säde), c.y());
  };
  const QPointF a = pää(nuoli.mistä), b = pää(nuoli.mihin);
  // Both ends at one point would give a zero-length shaft, so the arrow is returned unchanged.
  if (a == b) return nuoli;
  const QRectF& lähtö = kirjaimet[nuoli.mistä];
  const QRectF& kohde = kirjaimet[nuoli.mihin];

  constexpr int Askeleet = 64;
  Nuoli n = nuoli;
  bool löytyi = false;
  // The tip is shortened in 1/64 steps from full length. k = 0 is never accepted, so löytyi stays
  // false when no length clears the target label.
  for (int k = Askeleet; k >= 0 && !löytyi; --k) {
    n.varsi = QLineF(a, a + (b - a) * k / Askeleet);
    asetaKärki(n);
    löytyi = k > 0 && vapaa({n.varsi, n.kärki1, n.kärki2}, kohde, säde);
  }
  if (!löytyi) return nuoli;
  const QPointF kärki = n.varsi.p2();
  // The start then slides toward the tip, also in 1/64 steps; when no position clears the source
  // label, it stays at a.
  for (int k = 0; k < Askeleet; ++k) {
    const QLineF varsi(a + (kärki - a) * k / Askeleet, kärki);
    if (vapaa({varsi}, lähtö, säde)) {
      n.varsi = varsi;
      break;
    }
  }
  return n;
}

qint16 VilkutettavaNäppäin(const QString& kirjain) {
  if (kirjain.isEmpty()) return Näppäinnro::Enter;
  return KirjaimenNäppäin(kirjain.toUpper());
}

bool Opastus::PiirräViivatHarjoituksesta(int harjoitusnro) {
  bool muuttui = false;
  // During a redraw nothing is appended, since NäytetytNuolet already holds what is shown. The
  // flag is cleared either way, so the next call appends again.
  if (!PiirräUudelleen) {
    const QString parit = HarjoituksenNuolet(harjoitusnro);
    NäytetytNuolet += parit;
    muuttui = !parit.isEmpty();
  }
  PiirräUudelleen = false;
  return muuttui;
}

bool Opastus::PiirräNäppäimistörajat(bool rajatPäällä) {
  // True only on the first call with the setting on; later calls, or calls with it off, change
  // nothing.
  if (!rajatPäällä || Rajat) return false;
  Rajat = true;
  return true;
}
