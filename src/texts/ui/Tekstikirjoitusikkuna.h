#pragma once
// What the text drill and the speed test windows share: the page in the
// fixed-pitch font, the input box that takes whole lines, and the way each
// key's outcome is shown.
#include <memory>

#include "keyboard/ui/Harjoitusikkuna.h"
#include "texts/Tekstikirjoitus.h"

class Tekstikirjoitusikkuna : public Harjoitusikkuna {
public:
  Tekstikirjoitusikkuna(Käyttöliittymä& ui, const QString& otsikko, const Drillimitat& mitat,
                        std::unique_ptr<Tekstikirjoitus> kirjoitus, QWidget* parent);

  // Shows the page that holds the current line; its strike lines go.
  void AsetaTekstirivi();
  virtual void KirjoitettuTekstiLkmAseta() = 0;

protected:
  // Fonts and layout from the settings, then the text rewrapped to the
  // page; tells when lines had to be left out.
  void valmisteleIkkuna();
  void näppäinAlas(const Näppäily& n);
  // The line ended and was judged; the page and the input box follow.
  virtual void rivinVaihto(const Tekstiaskel& a);
  // The exercise is over.
  virtual void loppu() {}
  // A screen reader learns the place on the page and the next character,
  // and after a line how many of its words were struck.
  void kerroKohta();
  QString edellinen_;
  // An ended line into the per-key figures of the current learner.
  void kirjaaRivi(const QString& odotettu, const QString& kirjoitettu);
  // The counts from where this window's typing began (a resumed drill
  // starts from its record); set once the drill is ready.
  void merkitseAlku();
  Luvut elävätLuvut() const override;
  qint32 alkuMerkit_ = 0, alkuVirheet_ = 0;

  std::unique_ptr<Tekstikirjoitus> kirjoitus_;
};
