#pragma once
// The ten settings and their file Paramet.Dat.
#include <QByteArray>
#include <QString>
#include <optional>

struct Asetukset {
  // Every setting is 0 (false) until the file is read; the defaults apply only
  // when the file cannot be opened.
  qint16 NäpHarjKirjoitusvirheestäMerkkiääni = 0;
  qint16 NäppäimistöNäkyvillä = 0;
  qint16 NäppäimistössäNäppäinrajat = 0;
  qint16 NäytetäänKäsKirjain = 0;
  qint16 RivinLopetusVälilyönnillä = 0;
  float Merkkikoko = 0;
  qint16 RivimääräRuudussa = 0;
  qint16 RivimääräRuudussaTeksteissä = 0;
  qint16 TekstiKirjoitusKorjausnäppäin = 0;
  qint16 NopeustestissaKuluvaAika = 0;

  static Asetukset oletukset();

  // A file without the row counts leaves them 0, with which no page can be
  // laid out: the drills fall back to the defaults 3 and 6.
  int näppäinrivit() const { return RivimääräRuudussa > 0 ? RivimääräRuudussa : 3; }
  int tekstirivit() const { return RivimääräRuudussaTeksteissä > 0 ? RivimääräRuudussaTeksteissä : 6; }

  bool operator==(const Asetukset&) const = default;
};

inline constexpr const char* ParametriTiedosto = "Paramet.Dat";

// Reads the file; a file that cannot be opened gives the defaults.
Asetukset LueParametrit(const QString& polku);
// The same from the file's content; nullopt is a file that cannot be opened.
Asetukset ParametritTavuista(const std::optional<QByteArray>& tavut);
// The ten lines in their fixed order.
QStringList ParametriRivit(const Asetukset& a);
// The file's content.
QByteArray ParametriTavut(const Asetukset& a);
// Writes the file; returns an empty text on success, else the reason.
QString TallennaParametrit(const Asetukset& a, const QString& polku);
