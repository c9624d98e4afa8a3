#include "keyboard/Opastus.h"

#include <QStringList>
#include <cmath>

#include "base/Yleiset.h"

const std::array<const char*, 7>& Sormirajat() {
  static const std::array<const char*, 7> listat = {
      "3,17,30,43", "4,18,31,44", "5,19,32,45", "7,21,34,47", "9,23,36,49", "10,24,37,50", "11,25,38,51"};
  return listat;
}

QList<QLineF> Rajaviivat(const Näppäimistömalli& malli, const QString& lista) {
  QList<QLineF> viivat;
  const QStringList osat = lista.split(QLatin1Char(','));
  const Näppäin& numerorivi = malli.näppäin(3);
  QPointF loppu;
  for (qsizetype k = 0; k < osat.size(); ++k) {
    const int i = osat[k].trimmed().toInt();
    if (i < 0 || i >= NäppäinLkm) continue;
    const Näppäin& n = malli.näppäin(i);
    const QPointF kulma(n.vasen, n.ylä);
    if (k == 0) {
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
  if (mihin == QChar(2)) n.mihin = Näppäinnro::OikeaShift;
  else if (mihin == QChar(1)) n.mihin = Näppäinnro::VasenShift;
  for (int i = 0; i < NäppäinLkm; ++i) {
    const QString& kirjain = malli.näppäin(i).kirjain;
    if (kirjain == mistä) n.mistä = qint16(i);
    if (kirjain == mihin) n.mihin = qint16(i);
  }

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

qint16 VilkutettavaNäppäin(const QString& kirjain) {
  if (kirjain.isEmpty()) return Näppäinnro::Enter;
  return KirjaimenNäppäin(kirjain.toUpper());
}

bool Opastus::PiirräViivatHarjoituksesta(int harjoitusnro) {
  bool muuttui = false;
  if (!PiirräUudelleen) {
    const QString parit = HarjoituksenNuolet(harjoitusnro);
    NäytetytNuolet += parit;
    muuttui = !parit.isEmpty();
  }
  PiirräUudelleen = false;
  return muuttui;
}

bool Opastus::PiirräNäppäimistörajat(bool rajatPäällä) {
  if (!rajatPäällä || Rajat) return false;
  Rajat = true;
  return true;
}
