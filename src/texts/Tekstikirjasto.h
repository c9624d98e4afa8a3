#pragma once
// The library of texts in the working folder: listing by title, the columns
// of the selection windows, loading a text into the exercise buffer and the
// status-line texts.
#include <QDir>
#include <QList>
#include <QLocale>
#include <QPoint>
#include <QString>
#include <QStringList>

struct Harjoituspuskuri;
struct Harjoitustulos;
struct Nopeustulos;

struct Tekstilista {
  QStringList Tiedostonimet;  // in display order
  QStringList Otsikot;        // parallel to Tiedostonimet
  int poisjätetyt = 0;        // texts beyond the capacity, not listed
  int TekstiLkm() const { return int(Tiedostonimet.size()); }
};

// The title under which a file is listed: its first line (trimmed, converted)
// when shorter than 50 characters, else the file name; the file name also
// when the file cannot be read or holds nothing.
QString TekstinOtsikko(const QDir& kansio, const QString& tiedosto);

// Exchange sort by title in Windows-1252 character codes (upper case before
// lower case; “ ” – € Š and the rest of 0x80..0x9F after z; Ä, Å, Ö after
// those); equal titles are never exchanged with each other.
void JärjestäOtsikoittain(QStringList& otsikot, QStringList& tiedostonimet);

// Files of kansio matching kuvio (letter case ignored), titled and sorted;
// when more than kapasiteetti match, the first ones by title are kept.
Tekstilista LueTekstitiedostojenNimet(const QDir& kansio, const QString& kuvio, int kapasiteetti);

// The option buttons in columns, all lengths in twips. The first button
// stands at ensimmäinen; a button whose bottom would come within 200 of
// aloitaYlä starts a new column at the top, 100 right of the last column; the
// window widens to keep every column inside with a margin of 200.
struct Valintapaikat {
  QList<QPoint> paikat;
  int ikkunanLeveys = 0;
};
Valintapaikat AsetteleValinnat(int lkm, QPoint ensimmäinen, int leveys, int korkeus, int aloitaYlä,
                               int ikkunanLeveys);

// The caption of entry j (from 1): "3: Kevät".
QString ValinnanTeksti(int j, const QString& otsikko);

// Reads a text into the buffer: lines trimmed and converted, empty lines
// skipped, the first line skipped when shorter than 40 characters. The
// buffer is emptied first; lines past its 200 slots are counted, not stored.
// A file that cannot be read leaves the buffer as it was.
struct Lataus {
  bool luettu = false;
  int poisjätetyt = 0;
};
Lataus LataaTeksti(const QString& polku, Harjoituspuskuri& puskuri);

// The message shown when a text has more lines than the buffer holds.
QString PoisjätetytRivit(int lkm);

// Status line of text exercise n; a missing record reads as untouched.
QString TekstiharjoituksenTila(int n, const Harjoitustulos* tulos, const QString& tiedosto,
                               const QString& otsikko);
// Status line of speed-test text n.
QString NopeustekstinTila(int n, const Nopeustulos* tulos, const QLocale& kieli = QLocale());
