#pragma once
// The lesson list: nineteen lessons coloured by the learner's progress, the
// start and close buttons and a status line. A started lesson runs its drill
// while the list is hidden; the list then comes back recoloured.
#include <QDialog>
#include <QHash>

#include "lessons/Harjoitusluettelo.h"

struct Käyttöliittymä;
class QLabel;
class QPushButton;
class QRadioButton;

// The background of a list entry in each state of progress.
QColor Taustaväri(Harjoitusväri v);

class NapHaVa : public QDialog {
public:
  explicit NapHaVa(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // Opens the list modally and returns when it is closed.
  static void Aloitus(Käyttöliittymä& ui, QWidget* parent = nullptr);
  // The list's own loop: shown modally; each started lesson runs its drill.
  void suorita();

  void MerkitseKäsitellytHarjoitukset();
  // Reads the selected lesson into the exercise buffer; when it can be typed
  // the list closes for the drill.
  void Aloita_Click();

  // The lesson selected now, 0 when none.
  int valittu() const;
  Harjoitusväri väri(int nro) const { return merkintä_.väri[nro]; }

  QRadioButton* Harjoitusvalinta[HarjoituksiaLuettelossa + 1] = {};
  QPushButton* Aloita;
  QPushButton* Sulje;
  QLabel* Huomautusteksti;

protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

private:
  void näytäTila(QObject* o);

  Käyttöliittymä& ui_;
  Luettelomerkintä merkintä_;
};
