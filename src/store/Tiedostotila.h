#pragma once
// A shared data file as this program last read or wrote it.
#include <QByteArray>
#include <optional>

struct Tiedostotila {
  // False until the program reads the file at start: until then a save writes
  // what the program holds, as if it were alone.
  bool seurataan = false;
  // The content; nullopt for a file that was missing or could not be read.
  std::optional<QByteArray> tavut;
  // The file's generation in the folder's bookkeeping that tavut reflects:
  // removals recorded after it are news to this program.
  qint64 sukupolvi = 0;
};
