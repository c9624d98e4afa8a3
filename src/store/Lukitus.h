#pragma once
// The lock of the working folder: while one program saves its users, its
// settings or a top-ten record, another waits, so that each save starts from
// the file as the last save left it. Only where the folder takes no new
// files at all (a school folder whose data files are writable and are saved
// in place) is the data file itself locked instead, and readers wait for it
// (LueTavut). On a network share every other failure to make the lock file
// means that another machine made it first.
#include <QDir>
#include <QLockFile>
#include <QString>
#include <optional>

inline constexpr const char* LukkoTiedosto = "Sormeri.lock";

class Lukitus {
public:
  // tiedosto: the data file the save writes, locked where the folder cannot be.
  explicit Lukitus(const QDir& kansio, const QString& tiedosto = {});
  ~Lukitus();
  Lukitus(const Lukitus&) = delete;
  Lukitus& operator=(const Lukitus&) = delete;

  enum class Tila {
    Lukittu,  // ours until this object goes
    Varattu,  // another program holds it
    EiVoida,  // no lock can be made: neither a lock file nor the data file's own
  };
  // Tries for up to odotusMs. A lock of a program of this machine that has
  // ended is taken over at once; one of another machine never silently.
  Tila yritä(int odotusMs);

  // A lock older than any save takes (its program stopped on another
  // machine, or hangs): who left it, in Finnish; nullopt for a lock in use.
  // A save holds the lock for milliseconds, a slow share a second or two.
  std::optional<QString> hylätty(int vanhenemisMs) const;
  // Removes such a lock, after the learner agreed; yritä then takes it.
  bool poistaHylätty();

  // Who holds the lock, in Finnish ("ohjelma sormeri, prosessi 1234, kone
  // luokka-3"); empty when that cannot be read or the data file is locked.
  QString haltija() const;

private:
  enum class Syy { Varattu, EiTiedostoja, EiVoida };
  // Why the lock file could not be made: another holds it, the folder takes
  // no new files, or nothing can be written at all.
  Syy syy() const;
  bool avaaTiedosto();

  QLockFile lukko_;
  QDir kansio_;
  QString tiedosto_;
  int fd_ = -1;  // the data file, once the folder has refused a lock file
};
