/*
 * Builds the on-screen keyboard model: a table of key labels indexed by key number, a scale row
 * picked by font size, and every key's rectangle worked out in design units, row by row, each key
 * placed flush right of the one before. LuoNäppäimistö sets the sizes, positions and drawing order
 * only once, guarded by Luotu; siirrä moves keys afterwards. näppäinKohdassa uses the drawing
 * order to decide which key a point hits.
 */
#include "keyboard/Nappaimistomalli.h"

#include <cmath>

namespace {

const std::array<Mittakaavarivi, 4> Mittakaavat = {{
    {8, 0.6, 5, 3, 140},
    {10, 0.8, 7, 6, 160},
    {12, 1.0, 10, 8, 180},
    {14, 1.0, 12, 8, 200},
}};

// Design sizes of the cap pictures, width x height in twips.
struct Koko {
  double leveys, korkeus;
};
constexpr Koko NäppäinBak{675, 705};
constexpr Koko Näppäin2{1020, 600};
constexpr Koko Näppäin3{2500, 600};
constexpr Koko Näppäin4{1200, 600};
constexpr Koko Näppäin5{900, 1200};

constexpr double Vasen = 240;
constexpr double Ylä = 120;
constexpr double NumerorivinVäli = 50;
constexpr double Alareuna = 500;

// Built once on first use; the index is the key number, and each key of a printed row gets one
// character from its string.
const std::array<QString, NäppäinLkm>& Kirjaimet() {
  static const std::array<QString, NäppäinLkm> k = [] {
    std::array<QString, NäppäinLkm> t;
    auto rivi = [&t](int alku, const QString& merkit) {
      for (int i = 0; i < merkit.size(); ++i) t[alku + i] = merkit[i];
    };
    t[0] = QStringLiteral("§");
    rivi(1, QStringLiteral("1234567890+´"));
    t[13] = QStringLiteral("<--");
    t[14] = QStringLiteral("Enter");
    t[15] = QStringLiteral("-->|");
    rivi(16, QStringLiteral("QWERTYUIOPÅ^"));
    t[28] = QStringLiteral("Caps");
    rivi(29, QStringLiteral("ASDFGHJKLÖÄ'"));
    t[41] = QStringLiteral("Shift");
    rivi(42, QStringLiteral("ZXCVBNM,.-"));
    t[52] = QStringLiteral("Shift");
    t[53] = QStringLiteral("Ctrl");
    t[54] = QStringLiteral("Alt");
    t[55] = QStringLiteral(" ");
    t[56] = QStringLiteral("Alt gr");
    return t;
  }();
  return k;
}

}  // namespace

const Mittakaavarivi& MittakaavaRivi(float merkkikoko) {
  // The negated test also sends NaN to the default row.
  if (!(merkkikoko > 0)) return Mittakaavat[2];
  const Mittakaavarivi* paras = &Mittakaavat[0];
  for (const Mittakaavarivi& r : Mittakaavat)
    if (std::abs(r.Merkkikoko - merkkikoko) <= std::abs(paras->Merkkikoko - merkkikoko)) paras = &r;
  return *paras;
}

QString NäppäimenKirjain(int näppäinnro) {
  if (näppäinnro < 0 || näppäinnro >= NäppäinLkm) return {};
  return Kirjaimet()[näppäinnro];
}

// The first match wins, so "Shift" yields 41, never 52.
qint16 KirjaimenNäppäin(const QString& kirjain) {
  const auto& k = Kirjaimet();
  for (int i = 0; i < NäppäinLkm; ++i)
    if (k[i] == kirjain) return qint16(i);
  return -1;
}

// Colour codes by column: 1 for the four centre columns (5–8, R–U, F–J, V–M), 12 for the columns
// just outside them, and 13 for the next ones out plus the left Alt. The space bar and
// out-of-range numbers get 0, and every other key gets 9.
int NäppäimenVäri(int n) {
  if (n < 0 || n >= NäppäinLkm) return 0;
  if ((n >= 5 && n <= 8) || (n >= 19 && n <= 22) || (n >= 32 && n <= 35) || (n >= 45 && n <= 48)) return 1;
  switch (n) {
    case 4: case 9: case 18: case 23: case 31: case 36: case 44: case 49: return 12;
    case 3: case 10: case 17: case 24: case 30: case 37: case 43: case 50: case 54: return 13;
    case 55: return 0;
    default: return 9;
  }
}

void Näppäimistömalli::LuoNäppäimistö(float merkkikoko) {
  if (Luotu) return;
  Luotu = true;
  Piirretään = true;

  mittakaava_ = &MittakaavaRivi(merkkikoko);
  // Sizes are worked out in tenths: 2.2 · 675 in binary floating point lands
  // a hair above 1485, and the arrows round key centres halves to even, so a
  // centre at 982.5 must stay exactly that.
  const int s10 = int(std::lround(mittakaava_->Mittakaava * 10));
  // Example: at Mittakaava 2.2, s10 = 22, so Wx(15) = 675 · 22 · 15 / 100 = 2227.5 exactly, a half
  // that a float product could miss.
  auto mitta = [s10](double suunniteltu, int kerroin10 = 10) { return suunniteltu * s10 * kerroin10 / 100; };
  const double W = mitta(NäppäinBak.leveys);
  const double H = mitta(NäppäinBak.korkeus);
  const auto& kirjaimet = Kirjaimet();
  for (int i = 0; i < NäppäinLkm; ++i) {
    // Every key starts at the normal size at the origin; the rows below then set its place and,
    // for wider keys, its picture and size.
    näppäimet_[i] = Näppäin{kirjaimet[i], 0, 0, W, H, Näppäinkuva::Normaali, NäppäimenVäri(i)};
  }

  auto& n = näppäimet_;
  auto vieree = [&n](int i, int edellinen) {
    n[i].vasen = n[edellinen].vasen + n[edellinen].leveys;
    n[i].ylä = n[edellinen].ylä;
  };
  auto rivi = [&](int ensimmäinen, int viimeinen, int edellinen) {
    for (int i = ensimmäinen; i <= viimeinen; ++i) vieree(i, i == ensimmäinen ? edellinen : i - 1);
  };
  // Another cap picture: its height, and the width given.
  auto kuva = [&n, &mitta](int i, Näppäinkuva k, const Koko& koko, double leveys) {
    n[i].kuva = k;
    n[i].leveys = leveys;
    n[i].korkeus = mitta(koko.korkeus);
  };
  // Tenths of the normal key width.
  auto Wx = [&mitta](int kymmenesosat) { return mitta(NäppäinBak.leveys, kymmenesosat); };

  n[0].vasen = Vasen;
  n[0].ylä = Ylä;
  rivi(1, 12, 0);
  // Backspace closes the number row at twice the normal width.
  vieree(13, 12);
  kuva(13, Näppäinkuva::Näppäin4, Näppäin4, Wx(20));

  n[15].vasen = Vasen;
  n[15].ylä = n[0].ylä + H + NumerorivinVäli;
  kuva(15, Näppäinkuva::Näppäin2, Näppäin2, Wx(15));
  rivi(16, 27, 15);
  // Enter follows Å and ^ on the Q row's top edge and takes the tall cap picture.
  vieree(14, 27);
  kuva(14, Näppäinkuva::Näppäin5, Näppäin5, mitta(Näppäin5.leveys));

  n[28].vasen = Vasen;
  // The row starts below the tab key's own picture height, not below H.
  n[28].ylä = n[15].ylä + n[15].korkeus;
  kuva(28, Näppäinkuva::Näppäin2, Näppäin2, mitta(Näppäin2.leveys, 12));
  rivi(29, 40, 28);

  n[41].vasen = Vasen;
  n[41].ylä = n[28].ylä + n[28].korkeus;
  kuva(41, Näppäinkuva::Näppäin4, Näppäin4, Wx(22));
  rivi(42, 51, 41);
  vieree(52, 51);
  kuva(52, Näppäinkuva::Näppäin4, Näppäin4, Wx(28));

  n[53].vasen = Vasen;
  n[53].ylä = n[41].ylä + n[41].korkeus;
  kuva(53, Näppäinkuva::Näppäin2, Näppäin2, Wx(15));
  // One normal key width is left empty between Ctrl and Alt.
  n[54].vasen = n[53].vasen + n[53].leveys + W;
  n[54].ylä = n[53].ylä;
  kuva(54, Näppäinkuva::Näppäin2, Näppäin2, Wx(15));
  vieree(55, 54);
  kuva(55, Näppäinkuva::Näppäin3, Näppäin3, Wx(70));
  vieree(56, 55);
  kuva(56, Näppäinkuva::Näppäin2, Näppäin2, Wx(15));

  // Each key was put behind the ones before it, and Enter behind them all.
  int j = 0;
  järjestys_[j++] = Näppäinnro::Enter;
  for (int i = NäppäinLkm - 1; i >= 0; --i)
    if (i != Näppäinnro::Enter) järjestys_[j++] = qint8(i);

  // The window reaches a fixed margin below the bottom row, measured from key 56.
  ikkunanKorkeus_ = n[56].ylä + n[56].korkeus + Alareuna;
  Piirretään = false;
}

// Takes any moves made by siirrä into account.
double Näppäimistömalli::oikeaReuna() const {
  double reuna = 0;
  for (const Näppäin& k : näppäimet_) reuna = std::max(reuna, k.vasen + k.leveys);
  return reuna;
}

void Näppäimistömalli::siirrä(int i, double dx, double dy) {
  if (i < 0 || i >= NäppäinLkm) return;
  näppäimet_[i].vasen += dx;
  näppäimet_[i].ylä += dy;
}

int Näppäimistömalli::näppäinKohdassa(QPointF piste) const {
  // Reads järjestys_ from its end, so key 0 is tried first and Enter last. Where rectangles
  // overlap, the lower-numbered key wins, and Enter takes only points no other key covers.
  for (int j = NäppäinLkm - 1; j >= 0; --j) {
    const int i = järjestys_[j];
    if (näppäimet_[i].alue().contains(piste)) return i;
  }
  return -1;
}
