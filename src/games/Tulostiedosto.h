#pragma once
// PeliTulo.Dat: the top-ten tables of the games, ten records of 1024 bytes,
// the record of game N at byte 1024 x (N - 1). Each record holds ten ranks of
// a 10-byte name and a 10-byte score field, then 824 bytes that are kept as
// read. The file is read whole and written whole, so that a crash never
// leaves a torn record.
#include <QByteArray>
#include <QString>
#include <optional>

inline constexpr char TulosTiedosto[] = "PeliTulo.Dat";

class Tulostiedosto {
public:
  static constexpr int TietueenPituus = 1024;
  static constexpr int Tietueita = 10;
  // A shorter file is taken as damaged or new and set to ten zero records.
  static constexpr int VähimmäisPituus = 2000;

  // The file as opened from these bytes: below 2000 bytes, ten zero records.
  static Tulostiedosto tavuista(const QByteArray& tavut);

  // Reads the file at polku; a missing or short file is created or
  // re-initialised on disk at once. nullopt when the file cannot be read or
  // written, with the reason in virhe (in Finnish, naming the file).
  static std::optional<Tulostiedosto> AvaaTulostiedosto(const QString& polku, QString& virhe);
  // Reads the regular file at polku whole into tavut. Returns 0, or the
  // errno of the open or read that failed.
  static int lue(const QString& polku, QByteArray& tavut);
  // Why the file at polku cannot be read, in Finnish, naming the file.
  static QString lukuvirhe(int virhe);

  // The record of game peliNro (1..10), always 1024 bytes: bytes beyond the
  // end of a shorter file read as zero bytes.
  QByteArray LueTulostietue(int peliNro) const;
  // Puts the record in place and writes the whole file through a temporary
  // file. Returns an empty text on success, else the reason in Finnish.
  QString KirjoitaTulostietue(int peliNro, const QByteArray& tietue);
  // The record replaced in memory only; a shorter file grows to hold it.
  void asetaTietue(int peliNro, const QByteArray& tietue);

  const QByteArray& tavut() const { return tavut_; }
  // True when the bytes read were short and have been replaced by zeros.
  bool alustettu() const { return alustettu_; }

private:
  QByteArray tavut_;
  QString polku_;
  bool alustettu_ = false;
};
