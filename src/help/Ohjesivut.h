#pragma once
// The help pages as the help window needs them: their titles in the order of
// the contents page, their plain text for searching, and the links and
// pictures each page refers to.
#include <QList>
#include <QString>
#include <QStringList>

struct Ohjesivu {
  QString tiedosto;      // "tilasto.html"
  QString otsikko;       // the page's <title>
  QString teksti;        // what the page says, without markup
  QStringList linkit;    // href of every link, as written
  QStringList lähteet;   // src of every picture and href of every style sheet
};

class Ohjesivut {
public:
  // Reads every .html page of the folder (a resource folder too).
  explicit Ohjesivut(const QString& kansio);

  // The contents page first, then the pages in the order it links them, then
  // any others by title.
  const QList<Ohjesivu>& sivut() const { return sivut_; }
  const Ohjesivu* sivu(const QString& tiedosto) const;

  // Pages that hold every word of haku, letter case ignored; the most hits
  // first, a hit in the title counting for more. No words, no pages.
  QList<const Ohjesivu*> hae(const QString& haku) const;

  // The parts of an HTML page (exposed for the tests of the pages).
  static Ohjesivu jäsennä(const QString& tiedosto, const QString& html);

private:
  QList<Ohjesivu> sivut_;
};
