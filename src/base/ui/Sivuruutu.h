#pragma once
// The page of expected lines in a drill: fixed-pitch text on white paper, one
// text row per line, with red strike lines drawn over it by bitwise AND, so
// black letters stay black and only the paper turns red. The strike lines
// survive repaints and leave with the page. They are drawn on the window's
// surface, above the page, so that a stroke past the end of a long line runs
// on over the page's frame as far as it reaches.
#include <QFrame>
#include <QLineF>
#include <QList>
#include <QPointer>

class Viivakerros;

class Sivuruutu : public QFrame {
public:
  explicit Sivuruutu(QWidget* parent = nullptr);

  // The page text; rows are separated by CR LF. "&&" shows one ampersand.
  void asetaTeksti(const QString& teksti);
  QString teksti() const { return teksti_; }
  QStringList rivit() const { return rivit_; }

  // Strike lines in this widget's pixels, drawn 3 pixels wide in light red.
  void lisääViiva(const QLineF& viiva);
  void poistaViivat();
  const QList<QLineF>& viivat() const { return viivat_; }

  // Where the text starts inside the frame.
  QPoint tekstinAlku() const;

  // The learner's place on the page, row and column of the next character:
  // a screen reader follows it as the caret of the page's text.
  void asetaKohta(int rivi, int sarake);
  // That place as an offset into the page's readable text (its non-empty
  // rows joined by line feeds, "&&" read as one "&").
  int kohtaTekstissä() const;
  // The readable text itself.
  QString luettavaTeksti() const;

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  QString teksti_;
  QStringList rivit_;
  QList<QLineF> viivat_;
  QPointer<Viivakerros> kerros_;
  int kohtaRivi_ = 0, kohtaSarake_ = 0;
};
