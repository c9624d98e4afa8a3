/*
 * Unit tests for the shared helpers: text splitting and replacing, DOS and Windows-1252 byte
 * conversion, number parsing, rounding and printing, trimming, listing, reading and writing files,
 * numbered file slots, and waiting. Most tests run a table of cases and add the input to each
 * failure message. File tests use the Kansio fixture, which gives each test its own temporary
 * folder and writes files through kirjoitaTavut. rivitTiedostosta gathers what LueRivit hands to
 * its callback. AskelKello is a fake clock whose time moves only when the waiting code sleeps.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <csignal>
#include <sys/resource.h>

#include <cmath>
#include <optional>
#include <sys/stat.h>

#include "Apu.h"
#include "base/Cp1252.h"
#include "base/Seams.h"
#include "base/Yleiset.h"
#include "store/Tallennus.h"

// ErotaAlku moves the text before the first delimiter into alku and keeps the rest in teksti,
// dropping the delimiter itself. With no delimiter, the whole text becomes the head and the rest
// is empty.
TEST(ErotaAlku, SplitsAtTheFirstDelimiter) {
  struct Tapaus {
    QString teksti, erotin, alku, loput;
  } tapaukset[] = {
      {"avain=arvo", "=", "avain", "arvo"},
      {"ei erotinta", "=", "ei erotinta", ""},
      {"a,,b", ",", "a", ",b"},
      {",b", ",", "", "b"},
      {"Merkkikoko= 10", "=", "Merkkikoko", " 10"},
      {"a\r\nb\r\nc", "\r\n", "a", "b\r\nc"},
      {"loppuu=", "=", "loppuu", ""},
  };
  for (const auto& t : tapaukset) {
    QString alku, teksti = t.teksti;
    ErotaAlku(alku, teksti, t.erotin);
    EXPECT_EQ(alku, t.alku) << t.teksti.toStdString();
    EXPECT_EQ(teksti, t.loput) << t.teksti.toStdString();
  }
}

// Trace of "a==b": the first call gives alku "a" and teksti "=b". The second call finds the
// delimiter at position 0, so it gives alku "" and teksti "b".
TEST(ErotaAlku, TwoDelimitersInARowGiveAnEmptyHeadOnTheSecondCall) {
  QString alku, teksti = "a==b";
  ErotaAlku(alku, teksti, "=");
  ErotaAlku(alku, teksti, "=");
  EXPECT_EQ(alku, "");
  EXPECT_EQ(teksti, "b");
}

TEST(KorvaaKaikki, DoublesEveryAmpersand) {
  EXPECT_EQ(KorvaaKaikki("Tom & Jerry", "&", "&&"), "Tom && Jerry");
  EXPECT_EQ(KorvaaKaikki("a&&b", "&", "&&"), "a&&&&b");
  EXPECT_EQ(KorvaaKaikki("&", "&", "&&"), "&&");
  EXPECT_EQ(KorvaaKaikki("ei mitään", "&", "&&"), "ei mitään");
  // Longer search strings and an empty one must still end.
  EXPECT_EQ(KorvaaKaikki("aaaa", "aa", "aaa"), "aaaaaa");
  EXPECT_EQ(KorvaaKaikki("abc", "", "x"), "abc");
}

TEST(MuunnaMerkit, ReplacesTheSevenDosBytesOnly) {
  // The seven bytes map one to one, in order, onto the seven characters expected.
  const QByteArray dos("\x99\x8e\x8f\x94\x84\x86\x15", 7);
  EXPECT_EQ(MuunnaMerkit(dos), QString::fromUtf8("ÖÄÅöäå§"));
  // Windows letters and every other byte keep their meaning.
  EXPECT_EQ(MuunnaMerkit("k\xe4si \x80 5"), QString::fromUtf8("käsi € 5"));
  EXPECT_EQ(MuunnaMerkit("p\x84iv\x84"), QString::fromUtf8("päivä"));
  EXPECT_EQ(MuunnaMerkit("plain line"), "plain line");
}

// All 256 bytes survive decode followed by encode, so no two bytes decode to the same character. A
// character outside the code page encodes as '?', and encodable reports false for text holding
// one.
TEST(Cp1252, RoundTripsEveryByte) {
  QByteArray kaikki;
  for (int i = 0; i < 256; ++i) kaikki += char(i);
  EXPECT_EQ(cp1252::encode(cp1252::decode(kaikki)), kaikki);
  EXPECT_EQ(cp1252::decode("\x80\x8a\x9a\x8e\x9e"), QString::fromUtf8("€ŠšŽž"));
  EXPECT_EQ(cp1252::encode(QString::fromUtf8("€ŠšŽžäÖ")), QByteArray("\x80\x8a\x9a\x8e\x9e\xe4\xd6"));
  EXPECT_EQ(cp1252::encode(QString::fromUtf8("ł")), "?");
  EXPECT_FALSE(cp1252::encodable(QString::fromUtf8("Łódź")));
}

// Leading whitespace is skipped and blanks inside the number are ignored ("1 2" gives 12, "- 5"
// gives -5). Reading stops at the first other character. A comma is not a decimal point, so "12,5"
// gives 12. No digit, or a second sign as in "+-3", gives 0.
TEST(LuvunAlku, TakesTheLeadingNumber) {
  struct Tapaus {
    const char* teksti;
    double arvo;
  } tapaukset[] = {
      {" 12", 12},   {"-1", -1},     {"1 2", 12},   {"\t7", 7},      {" 3.5x", 3.5},
      {"abc", 0},    {"", 0},        {"+4", 4},     {"1.2.3", 1.2},  {"- 5", -5},
      {"12,5", 12},  {".5", 0.5},    {"\n 9", 9},   {"-", 0},        {"7=8", 7},
      {"-.5", -0.5}, {"5.", 5},      {"+-3", 0},
  };
  for (const auto& t : tapaukset) EXPECT_DOUBLE_EQ(LuvunAlku(QString::fromUtf8(t.teksti)), t.arvo) << t.teksti;
  // Too many digits for a double: infinite, never undefined.
  EXPECT_EQ(LuvunAlku(QString(400, u'9')), HUGE_VAL);
  EXPECT_EQ(LuvunAlku(u'-' + QString(400, u'9')), -HUGE_VAL);
}

// Only exact halves go to the even neighbour: 1.5 and 2.5 both give 2, and -0.5 gives 0. Other
// values round to the nearest whole number.
TEST(PyoristaParilliseen, RoundsHalvesToEven) {
  const std::pair<double, double> tapaukset[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3}};
  for (auto [x, odotettu] : tapaukset) EXPECT_DOUBLE_EQ(PyoristaParilliseen(x), odotettu) << x;
}

TEST(NLuku, PutsABlankBeforeNonNegativeNumbers) {
  EXPECT_EQ(nLuku(0), " 0");
  EXPECT_EQ(nLuku(42), " 42");
  EXPECT_EQ(nLuku(-1), "-1");
  // A whole value prints without a fraction, so 12.0f gives " 12".
  EXPECT_EQ(nLukuF(12.0f), " 12");
  EXPECT_EQ(nLukuF(9.5f), " 9.5");
  EXPECT_EQ(nLukuF(-0.25f), "-0.25");
  // The single-precision value's own shortest form, not the double's.
  EXPECT_EQ(nLukuF(10.1f), " 10.1");
  EXPECT_EQ(nLukuF(8.7f), " 8.7");
  EXPECT_EQ(nLukuF(0.001f), " 0.001");
}

// Only spaces are removed; tabs count as content. TrimmaaLoppu trims the end only.
TEST(Trimmaa, RemovesBlanksOnly) {
  EXPECT_EQ(Trimmaa("   Talvi   "), "Talvi");
  EXPECT_EQ(Trimmaa("\tx\t"), "\tx\t");
  EXPECT_EQ(TrimmaaLoppu("  a b  "), "  a b");
}

// QTemporaryDir deletes the folder when the fixture is destroyed. tee writes "x\r\n" unless told
// otherwise.
class Kansio : public ::testing::Test {
protected:
  QTemporaryDir tmp;
  QDir dir() const { return QDir(tmp.path()); }
  void tee(const QString& nimi, const QByteArray& sisalto = "x\r\n") {
    kirjoitaTavut(dir().filePath(nimi), sisalto);
  }
};

// Names are joined with CRLF and patterns are separated by commas. Letter case is ignored, so
// "*.Har" also matches "B.HAR". The order is not fixed, so the list is sorted before comparing.
// Two patterns give three names here: a.Har, B.HAR and c.Nop.
TEST_F(Kansio, TiedostoListaMatchesPatternsWithoutLetterCase) {
  EXPECT_EQ(TiedostoLista("*.Har", dir()), "");
  tee("a.Har");
  tee("B.HAR");
  tee("c.Nop");
  tee("d.txt");
  QStringList nimet = TiedostoLista("*.Har", dir()).split("\r\n");
  nimet.sort();
  EXPECT_EQ(nimet, QStringList({"B.HAR", "a.Har"}));
  const QString kaksi = TiedostoLista("*.Har,*.nop", dir());
  EXPECT_FALSE(kaksi.startsWith("\r\n"));
  EXPECT_FALSE(kaksi.endsWith("\r\n"));
  EXPECT_EQ(kaksi.split("\r\n").size(), 3);
  // A file matching two patterns is listed twice.
  EXPECT_EQ(TiedostoLista("c.*,*.Nop", dir()).split("\r\n"), QStringList({"c.Nop", "c.Nop"}));
  // Folders do not count as files.
  dir().mkdir("e.Har");
  EXPECT_EQ(TiedostoLista("e.*", dir()), "");
}

// The first line is the title only when it is shorter than 50 characters: 49 is kept, 50 falls
// back to the file name. The title is trimmed of blanks and its DOS bytes are converted. An empty
// first line gives an empty title.
TEST_F(Kansio, LueTekstinOtsikkoTakesShortFirstLines) {
  const QByteArray rivi49(49, 'a'), rivi50(50, 'b');
  struct Tapaus {
    const char* nimi;
    QByteArray sisalto;
    QString otsikko;
  } tapaukset[] = {
      {"49.Har", rivi49 + "\r\nloput\r\n", QString(rivi49)},
      {"50.Har", rivi50 + "\r\n", "50.Har"},
      {"tyhja.Har", "\r\nteksti\r\n", ""},
      {"talvi.Har", "   Talvi   \r\n", "Talvi"},
      {"dos.Har", "Kev\x84t\r\n", QString::fromUtf8("Kevät")},
      {"yksi.Har", "Ilman rivinvaihtoa", "Ilman rivinvaihtoa"},
      {"ei_rivia.Har", "", ""},
  };
  for (const auto& t : tapaukset) {
    tee(t.nimi, t.sisalto);
    EXPECT_EQ(LueTekstinOtsikko(dir(), t.nimi), t.otsikko) << t.nimi;
  }
  // A missing file, or a name with a path, comes back unchanged as the title.
  EXPECT_EQ(LueTekstinOtsikko(dir(), "puuttuu.Har"), "puuttuu.Har");
  EXPECT_EQ(LueTekstinOtsikko(dir(), "../etc/passwd"), "../etc/passwd");
}

namespace {
// Every line of a file, or nullopt when it cannot be read.
std::optional<QList<QByteArray>> rivitTiedostosta(const QString& polku) {
  QList<QByteArray> rivit;
  // The callback returns true so every line is read. A false return from LueRivit becomes nullopt.
  if (!LueRivit(polku, [&](QByteArrayView r) {
        rivit << r.toByteArray();
        return true;
      }))
    return std::nullopt;
  return rivit;
}
}  // namespace

TEST_F(Kansio, LinesEndAtCrLfLfOrCrAlsoAcrossTheReadPieces) {
  const QByteArray pitkä(70000, 'x');        // longer than one piece read
  const QByteArray täysi((1 << 16) - 1, 'y');  // its CR ends the first piece, its LF starts the next
  // CR, LF and CRLF each end one line, so "\r\r\n\n" holds three empty lines. A final terminator
  // adds no empty line, and an empty file gives no lines at all. Pieces are 65536 bytes: the
  // 70000-byte line spans two pieces, and täysi puts its CR as the last byte of the first piece.
  const struct {
    QByteArray sisältö;
    QList<QByteArray> rivit;
  } tapaukset[] = {
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"\r\r\n\n", {"", "", ""}},
      {"", {}},
      {pitkä + "\r\n" + pitkä, {pitkä, pitkä}},
      {täysi + "\r\nz", {täysi, "z"}},
      {täysi + "\r\r\nz", {täysi, "", "z"}},
  };
  for (const auto& t : tapaukset) {
    tee("r.txt", t.sisältö);
    const auto rivit = rivitTiedostosta(dir().filePath("r.txt"));
    ASSERT_TRUE(rivit);
    EXPECT_EQ(*rivit, t.rivit) << t.sisältö.left(20).toStdString();
  }
  EXPECT_FALSE(rivitTiedostosta(dir().filePath("puuttuu")));
}

TEST_F(Kansio, ReadingStopsWhenAsked) {
  tee("r.txt", "a\nb\nc\n");
  QList<QByteArray> nähdyt;
  // The callback returns false after the second line. LueRivit still reports success, so asking to
  // stop is not a read failure.
  EXPECT_TRUE(LueRivit(dir().filePath("r.txt"), [&](QByteArrayView r) {
    nähdyt << r.toByteArray();
    return nähdyt.size() < 2;
  }));
  EXPECT_EQ(nähdyt, QList<QByteArray>({"a", "b"}));
}

// A FIFO or a device named like a data file would block the reader (and the
// start-up) forever; only regular files are opened.
TEST_F(Kansio, OnlyRegularFilesAreOpened) {
  // Three non-regular entries are tried: a FIFO, a link to /dev/zero and a folder. Every reader
  // refuses them, and the title falls back to the name.
  const QString fifo = dir().filePath("Harj1.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", dir().filePath("Harj2.txt")));
  ASSERT_TRUE(QDir(dir()).mkdir("Harj3.txt"));
  for (const char* nimi : {"Harj1.txt", "Harj2.txt", "Harj3.txt"}) {
    EXPECT_FALSE(rivitTiedostosta(dir().filePath(nimi))) << nimi;
    QFile f(dir().filePath(nimi));
    EXPECT_FALSE(AvaaTavallinen(f, QIODevice::ReadWrite)) << nimi;
    EXPECT_EQ(LueTekstinOtsikko(dir(), nimi), nimi);
  }
  Tiedostopaikat p;
  EXPECT_EQ(p.AvaaTiedosto(fifo, 1, 0), -1);
  EXPECT_EQ(p.AvaaTiedosto(fifo, 0, 1024), -1);
}

TEST_F(Kansio, KirjoitaRivitWritesWindows1252WithCrLf) {
  const QString polku = dir().filePath("k.txt");
  // Every line, the last included, gets CRLF. An empty return means success; a failure returns a
  // non-empty reason.
  EXPECT_EQ(KirjoitaRivit(polku, {QString::fromUtf8("äö€"), ""}), "");
  EXPECT_EQ(lueTavut(polku), QByteArray("\xe4\xf6\x80\r\n\r\n"));
  EXPECT_NE(KirjoitaRivit(dir().filePath("ei/ole/kansiota.txt"), {"x"}), "");
}

TEST_F(Kansio, KirjoitaTavutKeepsTheOldFileOnAFullDisk) {
  // Small files wait in the write buffer until the end; large ones are
  // written at once. Neither may replace the old file when the disk is full.
  const QString polku = dir().filePath("k.pdf");
  for (const int koko : {1000, 40000}) {
    kirjoitaTavut(polku, "vanha");
    // The size limit is set to half the data so the write fails with EFBIG. SIGXFSZ is ignored
    // because it would otherwise end the test process. Both the limit and the handler are restored
    // before any check, so a failed expectation cannot leave them changed.
    struct rlimit ennen;
    getrlimit(RLIMIT_FSIZE, &ennen);
    const auto signaali = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit raja = ennen;
    raja.rlim_cur = rlim_t(koko / 2);
    setrlimit(RLIMIT_FSIZE, &raja);
    const QString syy = KirjoitaTavut(polku, QByteArray(koko, 'x'));
    setrlimit(RLIMIT_FSIZE, &ennen);
    std::signal(SIGXFSZ, signaali);
    EXPECT_EQ(syy, Kirjoitusvirhe(EFBIG)) << koko;
    EXPECT_EQ(lueTavut(polku), "vanha") << koko;
    // Only k.pdf remains, so a failed write leaves no extra file behind.
    EXPECT_EQ(dir().entryList(QDir::Files), QStringList({"k.pdf"})) << koko;
  }
  // A full disk is told by name.
  EXPECT_EQ(Kirjoitusvirhe(ENOSPC), QString::fromUtf8("levy on täynnä"));
}

TEST(OnPelkkaTiedostonimi, RefusesPaths) {
  EXPECT_TRUE(OnPelkkaTiedostonimi("kevat.Har"));
  // Empty names, dot names and either slash are refused.
  for (const char* huono : {"", ".", "..", "../x.Har", "/etc/passwd", "a/b", "a\\b"})
    EXPECT_FALSE(OnPelkkaTiedostonimi(huono)) << huono;
}

// Each open takes the lowest free number, and a closed number is reused. A second argument of 2,
// or a missing file, gives -1. After 30 numbers are taken, the next open also gives -1.
TEST_F(Kansio, TiedostopaikatHandOutTheLowestFreeNumber) {
  tee("f.txt");
  Tiedostopaikat p;
  const QString polku = dir().filePath("f.txt");
  EXPECT_EQ(p.AvaaTiedosto(polku, 1, 0), 1);
  EXPECT_EQ(p.AvaaTiedosto(polku, 0, 1024), 2);
  EXPECT_EQ(p.tietueenPituus(2), 1024);
  p.SuljeTiedosto(1);
  EXPECT_EQ(p.AvaaTiedosto(polku, 1, 0), 1);
  EXPECT_EQ(p.AvaaTiedosto(polku, 2, 0), -1);
  EXPECT_EQ(p.AvaaTiedosto(dir().filePath("puuttuu"), 1, 0), -1);
  for (int i = 3; i <= 30; ++i) EXPECT_EQ(p.AvaaTiedosto(polku, 1, 0), i);
  EXPECT_EQ(p.AvaaTiedosto(polku, 1, 0), -1);
}

namespace {
// vuorokaudenSekunnit wraps to 0 at 86400, so a wait based on it would see time go backwards at
// midnight. monotoninen counts its calls, and each nuku adds 0.25 s.
struct AskelKello : Kello {
  double t = 86399.5;  // just before midnight
  int kutsut = 0;
  double vuorokaudenSekunnit() override { return t >= 86400 ? t - 86400 : t; }
  double monotoninen() override {
    ++kutsut;
    return t;
  }
  void nuku() override { t += 0.25; }
};
}  // namespace

// Odota(0) returns without reading the clock. Odota(1), starting at 86399.5, must sleep at least
// four times (1.0 s) and stop before six (1.5 s), crossing midnight on the way.
TEST(Odota, WaitsOnTheMonotonicClockAcrossMidnight) {
  AskelKello k;
  Odota(0, k);
  EXPECT_EQ(k.kutsut, 0);
  Odota(1, k);
  EXPECT_GE(k.t - 86399.5, 1.0);
  EXPECT_LT(k.t - 86399.5, 1.5);
}
