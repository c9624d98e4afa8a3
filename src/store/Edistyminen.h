#pragma once
// The learners' progress: three tables indexed by user, the two name
// registries of the texts, and the file Kayttaja.Dat.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

struct Harjoitustulos {
  qint32 RiviNro = 0;      // line reached when the drill closed; 0 = not started
  qint32 RivinPituus = 0;  // characters typed on that line
  qint32 MerkkiLkm = 0;
  qint32 VirheLkm = 0;
  qint32 Valmis = 0;  // -1 when typed to the end
  bool onKirjattu() const { return Valmis != 0 || RiviNro != 0; }
  bool operator==(const Harjoitustulos&) const = default;
};

struct Nopeustulos {
  qint32 MerkkiLkm = 0;  // 0 = not taken
  qint32 VirheLkm = 0;
  bool operator==(const Nopeustulos&) const = default;
};

struct Edistyminen {
  static constexpr int Käyttäjiä = 11;        // users 0..10
  static constexpr int Harjoituksia = 51;     // lessons 0..50
  static constexpr int Rekisterinkoko = 100;  // registry numbers 1..100

  std::array<std::array<Harjoitustulos, Harjoituksia>, Käyttäjiä> HarjoitusTulokset{};
  std::array<std::array<Harjoitustulos, Rekisterinkoko + 1>, Käyttäjiä> TekstiTulokset{};
  std::array<std::array<Nopeustulos, Rekisterinkoko + 1>, Käyttäjiä> NopeustestiTulokset{};

  std::array<QString, Rekisterinkoko + 1> TekstiNimet;
  qint16 TekstiNimiLkm = 0;
  std::array<QString, Rekisterinkoko + 1> NopeustestiNimet;
  qint16 NopeustestiNimiLkm = 0;
  // The registered names in capitals, for a lookup that stays quick however
  // many lines a file has.
  QHash<QString, qint16> TekstiHaku, NopeustestiHaku;

  // The tables hold eleven users; the progress lines of the twelfth and later
  // users of a file are kept here as they were read (entry 0 is user 11), so
  // that they are written back unchanged.
  QList<QStringList> Ylimääräiset;

  // The record of a lesson, text or test; null when an index lies outside the
  // tables, so that no caller can write past them.
  Harjoitustulos* harjoitus(int käyttäjä, int nro);
  Harjoitustulos* teksti(int käyttäjä, int nro);
  Nopeustulos* nopeustesti(int käyttäjä, int nro);
  const Harjoitustulos* harjoitus(int käyttäjä, int nro) const;
  const Harjoitustulos* teksti(int käyttäjä, int nro) const;
  const Nopeustulos* nopeustesti(int käyttäjä, int nro) const;

  // Users after d move down one place with their progress; slot 10 empties,
  // or takes the kept lines of the twelfth user, who now has room.
  void poistaKäyttäjä(int d);
};

// True when a name can be stored in the user file: every character has a
// Windows-1252 byte and no line break splits the line.
bool NimiVoidaanTallentaa(const QString& nimi);
// The characters of a name that the user file cannot store, each once.
QStringList TallentumattomatMerkit(const QString& nimi);

// Registry number of a name, letter case ignored; a new name gets the next
// number. A 101st name, or one that the user file cannot store, is not
// registered: the answer is -1.
qint16 TekstiharjoitusIndeksi(Edistyminen& e, const QString& nimi);
qint16 NopeustestiIndeksi(Edistyminen& e, const QString& nimi);

inline constexpr const char* KayttajaTiedosto = "Kayttaja.Dat";

// Reads the user file into the tables; the names are appended to käyttäjät.
// A file that cannot be opened or read to its end reads as nothing.
void LueKäyttäjätiedot(const QString& polku, Edistyminen& e, QStringList& käyttäjät);
// The same from the file's content.
void LueKäyttäjätavut(const QByteArray& tavut, Edistyminen& e, QStringList& käyttäjät);
// The file's lines for the given users.
QStringList KäyttäjäRivit(const Edistyminen& e, const QStringList& käyttäjät);
// The file's content for the given users.
QByteArray KäyttäjäTavut(const Edistyminen& e, const QStringList& käyttäjät);
// Writes the file; an empty user list writes nothing. Returns an empty text on
// success, else the reason.
QString KirjoitaKäyttäjätiedot(const QString& polku, const Edistyminen& e,
                               const QStringList& käyttäjät);
