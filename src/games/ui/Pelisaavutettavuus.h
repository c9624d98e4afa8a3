#pragma once
// What a screen reader learns of the games: a game's play field, its
// counters and the top-ten table are painted or plain labels, so each is
// described here by functions that read the game's state when the reader
// asks, and the window tells the reader when that state changes. The
// interfaces come from a factory of this room, installed once with the first
// game or table window (the program's own layer below knows no game).
#include <QAccessible>
#include <QList>
#include <QString>
#include <functional>

class QWidget;

struct Saavutettavakuvaus {
  QAccessible::Role rooli = QAccessible::StaticText;
  std::function<QString()> nimi;
  // The text a reader reads and walks; also the value of a counter.
  std::function<QString()> teksti;
  std::function<QString()> kuvaus;
  // A counter's figure, read as a value between minimi and maksimi.
  std::function<double()> arvo;
  double minimi = 0, maksimi = 0;
  // Where the reader's caret stands in the text; the end when not given.
  std::function<int()> kohta;
  // The press action, for a control that reacts to a click.
  std::function<void()> paina;
  // Text that typing changes but the reader cannot edit.
  bool vainLuku = false;
};

// Once; every game and table window calls it before its controls exist.
void AsennaPelienSaavutettavuus();

// Describes w to a screen reader; the functions live as long as w.
void KuvaaSaavutettavuus(QWidget* w, Saavutettavakuvaus kuvaus);

// A table of labels read as one: rows of cells under the column headings,
// each row headed by rivinOtsikko(row); the table's description reads the
// rows as sentences.
void KuvaaTaulukko(QWidget* taulukko, const QString& nimi, QList<QWidget*> otsikot,
                   QList<QList<QWidget*>> solut, std::function<QString(int)> rivinOtsikko,
                   std::function<QString()> kuvaus);

// Tells the reader what changed in w since it was last told: the letters
// taken out of its text and put in, where the caret now stands, and its new
// value. Nothing when nothing changed.
void IlmoitaMuutos(QWidget* w);
// Tells the reader that w's description changed.
void IlmoitaKuvausmuutos(QWidget* w);

// Every event the games send a reader also goes to kuuntelija (an empty one
// ends it): without a reader Qt passes no event on, so a test listens here.
void KuunteleSaavutettavuutta(std::function<void(QAccessibleEvent*)> kuuntelija);

// Paints a frame in the highlight colour around w's contents while w has
// the keyboard focus, over what w paints itself.
void AsennaKohdistuskehys(QWidget* w);
