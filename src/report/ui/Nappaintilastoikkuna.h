#pragma once
// The window "Näppäintilasto": which keys of the current learner are weak.
// The keyboard as a heat map by errors or by speed, the table of the
// characters (weakest first, sortable by each column), the characters typed
// in place of others, the period the figures cover, and the drill of the
// weakest letters.
#include <QDialog>
#include <QLocale>

#include "store/Nappaintilasto.h"

struct Käyttöliittymä;
class Näppäinkartta;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

class Näppäintilastoikkuna : public QDialog {
public:
  // Reads the statistics file (LueNäppäintilasto) and shows the current
  // learner's figures of all time.
  explicit Näppäintilastoikkuna(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // Opens the window modally over parent (the active window when none).
  static void Avaa(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // The columns of the table.
  enum Sarake { Merkki, Yritykset, Virheet, Virheprosentti, Keskiaika, SenSijaan, Sarakkeita };
  // The orders of the table: weakest first, then by each column.
  static constexpr int HeikoimmatEnsin = 0;

  void valitseJakso(Näppäintilasto::Jakso jakso);
  void valitseNäkymä(bool nopeus);
  // 0 weakest first, 1 + column: by that column (numbers largest first,
  // texts in alphabetical order).
  void järjestä(int järjestys);
  // A click on a column's header: by that column, or the other way round
  // when the table is in its order already.
  void otsakettaNapsautettu(int sarake);
  // Opens the drill from chosen letters with the weakest letters chosen.
  void HarjoitteleHeikoimpia_Click();

  // The letters that HarjoitteleHeikoimpia chooses.
  QString heikoimmatKirjaimet() const { return heikoimmat_; }
  // The moment "the last 7 days" count back from; tests set it.
  QDateTime nyt;

  QLabel* Otsikko;
  QLabel* JaksoOtsikko;
  QComboBox* Jakso;
  QRadioButton* Virhevärit;
  QRadioButton* Nopeusvärit;
  Näppäinkartta* Kartta;
  QLabel* TaulukkoOtsikko;
  QLabel* JärjestysOtsikko;
  QComboBox* Järjestys;
  QTableWidget* Taulukko;
  QLabel* EiLukuja;
  QLabel* SekaannusOtsikko;
  QListWidget* Sekaannukset;
  QLabel* Huomautus;
  QPushButton* HarjoitteleHeikoimpia;
  QPushButton* Sulje;

private:
  void näytä();
  void kuvaileKartta(const Merkkitaulu& taulu);

  Käyttöliittymä& ui_;
  QString oppilas_;
  Merkkitaulu taulu_;
  int järjestys_ = HeikoimmatEnsin;
  bool käänteinen_ = false;
  QString heikoimmat_;
  QLocale kieli_{QLocale::Finnish};
};
