#pragma once
// The lock of the working folder: while one program saves its users or its
// settings, another waits, so that each save starts from the file as the last
// save left it.
#include <QDir>
#include <QLockFile>
#include <QString>

inline constexpr const char* LukkoTiedosto = "Sormeri.lock";

class Lukitus {
public:
  explicit Lukitus(const QDir& kansio);
  Lukitus(const Lukitus&) = delete;
  Lukitus& operator=(const Lukitus&) = delete;

  enum class Tila {
    Lukittu,  // ours until this object goes
    Varattu,  // another program holds it
    EiVoida,  // no lock can be made here: a folder that takes no new files, a full disk
  };
  // Tries for up to odotusMs. A lock whose program has ended (a crash, a kill,
  // another boot) or that is older than any save takes is taken over.
  Tila yritä(int odotusMs);

  // Who holds the lock, in Finnish ("ohjelma sormeri, prosessi 1234, kone
  // luokka-3"); empty when that cannot be read.
  QString haltija() const;

private:
  QLockFile lukko_;
};
