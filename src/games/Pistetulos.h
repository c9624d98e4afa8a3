#pragma once
// The top-ten routine shared by every game: a score is offered to its game's
// table in PeliTulo.Dat, the name is asked when it reaches the table, and the
// table is always shown.
#include <QByteArray>
#include <QString>
#include <functional>

struct Sovellus;

// The score text of a record: the decimal form with a leading blank when not
// negative, right-aligned in 10 bytes (a longer text keeps its first 10).
QByteArray Pistekenttä(double tulos);

// The rank 1..10 where a score field goes, 0 when it reaches no rank. Fields
// compare as bytes (zero < blank < digits); an equal score goes below.
int Sijoitus(const QByteArray& tietue, const QByteArray& kenttä, bool PienempiParempi);

// The record with nimi and kenttä at rank k: ranks k..9 move down, rank 10
// drops out, bytes 200..1023 stay as they were. The name is padded with
// blanks and cut to 10 characters.
QByteArray LisääSijoitukseen(const QByteArray& tietue, int k, const QString& nimi,
                             const QByteArray& kenttä);

// Rank k's name and score field as shown: zero bytes show as nothing.
QString SijanNimi(const QByteArray& tietue, int k);
QString SijanPisteet(const QByteArray& tietue, int k);

// Shows a record in the table window; returns when the window is closed.
using PistetulosNäyttö = std::function<void(const QByteArray& Tulostietue)>;

// The game's name as its history entries give it: "Rivitekstipeli",
// "Kirjainammunta", "Kirjainlaatikko", "Numeroiden ohjaus", "Reaktionopeus",
// "Sadepisarat"; empty for a number that is no game.
QString Pelinimi(int PeliNro);

// Every game that ends with a score goes into the current learner's history,
// whether or not it reaches the table; the score rounded to a whole number.
void KirjaaPelinHistoriaan(Sovellus& app, int PeliNro, double Tulos);

// Offers Tulos to game PeliNro's table and shows the table. Does nothing while
// another offer runs. A file that cannot be read or written is reported with
// Varoita; the table is still shown when it could be read.
void TallennaPistetulos(Sovellus& app, qint16 PeliNro, double Tulos, bool PienempiParempi,
                        const PistetulosNäyttö& NäytäPistetulos);
