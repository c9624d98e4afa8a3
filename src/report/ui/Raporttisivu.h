#pragma once
// The page of the report window: white paper that keeps what a report wrote
// on it, so repaints and scrolling never run the report again. It measures
// text in its own font, which is the viewport's.
#include <QList>
#include <QWidget>

#include "base/ui/Saavutettavuus.h"
#include "report/Piirtopinta.h"

class Raporttisivu : public QWidget, public Piirtopinta, public Luettava {
public:
  explicit Raporttisivu(QWidget* parent = nullptr);

  QSizeF mittaa(const QString& teksti, bool lihava) override;
  void piirrä(const Piirto& p) override;

  const QList<Piirto>& piirrot() const { return piirrot_; }
  // The texts row by row, left to right, as a screen reader reads the page.
  QString luettavaTeksti() const override;
  // The right edge of the rightmost drawing, twips.
  double oikeaReuna() const { return oikeaReuna_; }

protected:
  void paintEvent(QPaintEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

private:
  QFont fontti(bool lihava) const;

  QList<Piirto> piirrot_;
  double oikeaReuna_ = 0;
};
