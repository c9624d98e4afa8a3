#pragma once
// Room base (src/base), the lowest: the routines every part shares (text,
// numbers, reading files, Windows-1252), the seams tests replace (Seams.h),
// the command line and the desktop's settings; in ui/ the platform layer
// (style, pictures, sound, message boxes, accessibility) and the widgets of
// the drill page. It includes no other room.
//
// The common text, number and file routines shared by every window.
#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class Kello;

// Splits the head of teksti off at the first erotin (case-sensitive). Without
// erotin the whole text becomes the head and teksti becomes empty.
void ErotaAlku(QString& alku, QString& teksti, const QString& erotin);

// Replaces every occurrence of haettava; the search goes on after the inserted
// replacement, so a replacement containing haettava is not replaced again.
QString KorvaaKaikki(QString teksti, const QString& haettava, const QString& korvaava);

// The seven DOS code-page bytes of Ö Ä Å ö ä å § and their letters.
struct Merkkitaulut {
  unsigned char DosMerkit[7];
  QChar KorvaavatMerkit[7];
};
const Merkkitaulut& AlustaMerkkitaulut();

// One raw line of a data file: the DOS letters are replaced at the byte level,
// every other byte keeps its Windows-1252 meaning.
QString MuunnaMerkit(QByteArrayView rivi);

template <typename T>
void Vaihda(T& a, T& b) {
  using std::swap;
  swap(a, b);
}

// True when a raw line holds more than blanks: it is not empty once trimmed.
// Cheap enough to count the lines past a full buffer without converting them.
bool EiTyhjä(QByteArrayView raaka);

// Leading and trailing blanks (space characters only) removed.
QString Trimmaa(const QString& s);
QString TrimmaaLoppu(const QString& s);

// The leading number of a text: blanks, tabs and line feeds are skipped
// wherever they stand; a sign, digits and one decimal point are taken; the
// number ends at the first other character. No number reads as 0.
double LuvunAlku(QStringView teksti);

// Nearest integer, halves to the even one.
double PyoristaParilliseen(double x);

// x with one leading blank when it is 0 or more: " 5", "-1".
QString nLuku(qint64 x);
inline QString nLuku(int x) { return nLuku(qint64(x)); }
// A single-precision value in its shortest form with the same blank rule.
QString nLukuF(float x);

// The whole of a regular file; nullopt when it cannot be opened or read to
// its end. With kirjoittajanOdotusMs the read first waits up to that long for
// a save that holds the file's own lock (see Lukitus): where saves write in
// place, a read meanwhile could meet a file half old and half new.
std::optional<QByteArray> LueTavut(const QString& polku, int kirjoittajanOdotusMs = 0);
// Hands the lines of a file's content to rivi as views into it (CR LF, LF or
// CR end a line, as LueRivit splits them); rivi returns false to stop early.
void JaaRiveiksi(QByteArrayView kaikki, const std::function<bool(QByteArrayView)>& rivi);
// The lines in Windows-1252, each followed by CR LF: a data file's content.
QByteArray RivienTavut(const QStringList& rivit);

class QFile;

// Opens f's file for reading (tapa ReadOnly) or for reading and writing
// (ReadWrite, the file made when missing), but only a regular file: a FIFO or
// a device named like a data file is refused at once instead of blocking.
bool AvaaTavallinen(QFile& f, QIODevice::OpenMode tapa = QIODevice::ReadOnly);

// Hands the lines of a regular file to rivi as raw bytes, one by one (CR LF,
// LF or CR end a line), without holding the whole file; rivi returns false to
// stop early. False when the file cannot be opened or a read fails.
bool LueRivit(const QString& polku, const std::function<bool(QByteArrayView)>& rivi);

// Names of regular files in kansio matching the comma-separated wildcard
// patterns, letter case ignored, joined by CR LF in directory order.
QString TiedostoLista(const QString& kuviot, const QDir& kansio);

// The title of a text: its first line (trimmed, converted) when shorter than
// 50 characters, otherwise the file name; the file name too when the file
// cannot be read.
QString LueTekstinOtsikko(const QDir& kansio, const QString& tiedosto);

// True when nimi is a plain file name inside the working folder: no path
// separator, not "." or "..".
bool OnPelkkaTiedostonimi(const QString& nimi);

// Waits while processing events; measured on the monotonic clock, so midnight
// cannot stretch a wait. 0 returns at once without processing anything.
void Odota(float sekunnit, Kello& kello);

// Numbered file slots 1..30, the lowest free number first.
class Tiedostopaikat {
public:
  Tiedostopaikat();
  ~Tiedostopaikat();
  Tiedostopaikat(const Tiedostopaikat&) = delete;
  Tiedostopaikat& operator=(const Tiedostopaikat&) = delete;
  // tapa 1: text for reading lines; tapa 0: bytes for reading and writing.
  // Returns the file number, or -1 when nothing could be opened.
  int AvaaTiedosto(const QString& polku, int tapa, int tietueenPituus);
  void SuljeTiedosto(int numero);
  QFile* tiedosto(int numero) const;
  int tietueenPituus(int numero) const;

private:
  QFile* paikat_[31];
  int pituudet_[31];
};
