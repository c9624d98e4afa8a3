#pragma once
// A fresh working folder with a program on it, for the benchmarks that read
// and save the folder's files: the clock stands, the draws are zero and
// every message goes nowhere.
#include <QDir>
#include <QTemporaryDir>

#include "Pysahtynyt.h"
#include "base/Hiljainen.h"
#include "store/Sovellus.h"

struct Penkkikansio {
  QTemporaryDir tmp;
  Hiljainen v;
  Pysähtynyt kello;
  Nolla satunnainen;
  Sovellus app{QDir(tmp.path()), v, kello, satunnainen};
};
