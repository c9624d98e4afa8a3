#pragma once
// Sormeri.tila: what the saves on a shared folder tell each other. Every
// save under the folder's lock can leave here the generation and checksum of
// the file it wrote, so that a program on another machine can tell a stale
// read (a network mount's cache) from the latest file, and the users removed
// in a main window, so that a removal travels as a fact instead of being
// guessed from a user missing in one read.
//
// A text file, UTF-8 with LF ends, one fact a line:
//   Versio=Kayttaja.Dat;12;845;1a2b3c4d     (file; generation; length; CRC-32)
//   Poistettu=12;Aino                       (generation of Kayttaja.Dat; name)
// The newest few versions of each file and the newest removals are kept.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

inline constexpr char KirjanpitoTiedosto[] = "Sormeri.tila";

// A file's length and CRC-32: tells one version of it from another.
struct Tarkiste {
  qint64 pituus = -1;
  quint32 crc = 0;
  static Tarkiste laske(const QByteArray& tavut);
  bool operator==(const Tarkiste&) const = default;
};

struct Kirjanpito {
  struct Versio {
    QString tiedosto;
    qint64 sukupolvi = 0;
    Tarkiste tarkiste;
    bool operator==(const Versio&) const = default;
  };
  struct Poisto {
    qint64 sukupolvi = 0;
    QString nimi;
    bool operator==(const Poisto&) const = default;
  };
  static constexpr int VersioitaTiedostolle = 8;
  static constexpr int Poistoja = 200;

  QList<Versio> versiot;  // oldest first
  QList<Poisto> poistot;  // oldest first
  // Lines that were not facts of ours: the file was damaged or cut.
  int vioittuneetRivit = 0;

  static Kirjanpito tavuista(const QByteArray& tavut);
  QByteArray tavut() const;

  // The newest version of tiedosto; nullopt when none is recorded.
  std::optional<Versio> viimeisin(const QString& tiedosto) const;
  // True when t is an older version of tiedosto and not its newest: what a
  // stale read gives.
  bool onVanhentunut(const QString& tiedosto, const Tarkiste& t) const;
  // Records sisältö as the next version of tiedosto, at least one past
  // vähintään; returns its generation.
  qint64 lisääVersio(const QString& tiedosto, const QByteArray& sisältö, qint64 vähintään = 0);
  void lisääPoisto(qint64 sukupolvi, const QString& nimi);
  // The users removed after generation sukupolvi of Kayttaja.Dat, by name
  // and how many of that name.
  QHash<QString, int> poistetutJälkeen(qint64 sukupolvi) const;
};
