#pragma once
// The window "Luokan yhteenveto": one row per learner of the working folder
// (report/Luokkayhteenveto.h), sortable by every column, printed on paper or
// into a PDF, and exported as CSV files for a spreadsheet. It follows the
// folder: when another program saves the users, the per-key figures or the
// history, the table is made anew.
#include <QDialog>
#include <QLocale>

#include "report/Luokkayhteenveto.h"

struct Käyttöliittymä;
class QCheckBox;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

class Luokkaikkuna : public QDialog {
public:
  explicit Luokkaikkuna(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // Opens the window modally over parent (the active window when none).
  static void Avaa(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // Reads the folder's files again and shows what they hold.
  void päivitä();
  // By a column (Luokkasarake); käänteinen turns the order round.
  void järjestä(int sarake, bool käänteinen);
  // A click on a column's header: by that column, or the other way round
  // when the table is in its order already.
  void otsakettaNapsautettu(int sarake);
  // Asks for a printer or a PDF file and prints the overview there.
  void Tulosta_Click();
  // Prints on a printer that is already set up; the reason of a failure, or
  // empty.
  // Asks for a folder and writes the three files there, each existing one
  // only after the question.
  void Vie_Click();

  // The rows in the order shown.
  const QList<Luokkarivi>& rivit() const { return näkyvät_; }
  // How often the folder is looked at for another program's save, for a
  // network share that tells nothing.
  static constexpr int TarkistusvaliMs = 5000;

  QLabel* Otsikko;
  QLabel* JärjestysOtsikko;
  QComboBox* Järjestys;
  QCheckBox* Käänteinen;
  QLabel* TaulukkoOtsikko;
  QTableWidget* Taulukko;
  QLabel* Huomautus;
  QPushButton* Tulosta;
  QPushButton* Vie;
  QPushButton* Sulje;

private:
  void näytä();
  // Size and time of the folder's data files: a change means another save.
  QString tiedostojenLeima() const;
  void seuraa();

  Käyttöliittymä& ui_;
  QList<Luokkarivi> rivit_, näkyvät_;
  int sarake_ = 0;
  bool käänteinen_ = false;
  QString leima_;
  QFileSystemWatcher* vahti_;
  QTimer* viive_;
  QTimer* tarkistus_;
  QLocale kieli_{QLocale::Finnish};
};
