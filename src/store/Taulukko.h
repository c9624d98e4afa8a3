#pragma once
// The text of our own semicolon-separated files (Nappaintilasto.csv,
// Historia.csv): quoting a field, splitting a line into fields, and walking
// the lines of a file under its header.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>
#include <functional>

// Lines that could not be read, with their line numbers (1 is the header),
// kept word for word so that a save writes them back.
using Vioittuneet = QList<QPair<int, QByteArray>>;

// Appends kenttä in UTF-8. A field holding the separator, a quote or a blank
// at either end is quoted and its quotes doubled, as spreadsheets do.
void LisääKenttä(QByteArray& ulos, const QString& kenttä);

// The fields of a line; false when a quote is not closed or stray text
// follows a closing quote. A quoted field's text is kept in lainatut, which
// the views of ulos point into.
bool Kentät(QStringView rivi, QList<QStringView>& ulos, QList<QString>& lainatut);

// A count: digits only, no sign; false for anything else or too large.
bool Lukukenttä(QStringView s, qint64& arvo);

// Walks the lines after the header of a file's content (UTF-8, with or
// without a byte-order mark, CR LF or LF), empty lines skipped. Returns why
// the whole content cannot be taken: not UTF-8, or a first line other than
// otsikko (then vieras is the reason); empty content has no lines.
QString TaulukonRivit(const QByteArray& tavut, const char* otsikko, const QString& vieras,
                      const std::function<void(int numero, QStringView rivi)>& rivi);

// The content written: a byte-order mark, the header, CR LF line ends; the
// lines that could not be read go last, unchanged.
inline constexpr char Tavujärjestysmerkki[] = "\xEF\xBB\xBF";
void LisääVioittuneet(QByteArray& ulos, const Vioittuneet& vioittuneet);
