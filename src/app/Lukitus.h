#pragma once
// The lock of the working folder: while one program saves its users or its
// settings, another waits, so that each save starts from the file as the last
// save left it. Where no lock file can be made (a school folder that takes no
// new files, whose data files are writable and are saved in place), the data
// file itself is locked instead, and readers wait for it (LueTavut).
#include <QDir>
#include <QLockFile>
#include <QString>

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
  // Tries for up to odotusMs. A lock whose program has ended (a crash, a kill,
  // another boot) or that is older than any save takes is taken over.
  Tila yritä(int odotusMs);

  // Who holds the lock, in Finnish ("ohjelma sormeri, prosessi 1234, kone
  // luokka-3"); empty when that cannot be read or the data file is locked.
  QString haltija() const;

private:
  bool avaaTiedosto();

  QLockFile lukko_;
  QString tiedosto_;
  int fd_ = -1;  // the data file, once the folder has refused a lock file
};
