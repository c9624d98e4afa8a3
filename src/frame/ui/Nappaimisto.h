#pragma once
// The main window: the user list, the menus and the launch icons. Its
// construction is the program's start-up; closing it saves the users and ends
// the program.
#include <QMainWindow>
#include <map>

#include "frame/ui/Komennot.h"

struct Käyttöliittymä;
class Kuvake;
class QLabel;
class QListWidget;
class QPushButton;
class QAction;
class QFileSystemWatcher;
class QTimer;

class Näppäimistö : public QMainWindow {
public:
  Näppäimistö(Käyttöliittymä& ui, Komennot komennot);

  // The start-up steps: settings, users, at least one user, the first one
  // selected.
  void Käynnistä();

  void LisääKäyttäjä_Click();
  void PoistaKäyttäjä_Click();
  void AvaaParametrit();
  // Writes Kayttaja.Dat; returns an empty text or the reason of a failure.
  QString TallennaKäyttäjätiedot();
  // Takes in what another program on the folder saved: the user list and the
  // settings shown anew.
  void PäivitäTiedostoista();

  QListWidget* Käyttäjälista;
  QPushButton* LisääKäyttäjä;
  QPushButton* PoistaKäyttäjä;
  QLabel* Label1;
  QLabel* Label2;
  std::map<int, Kuvake*> Käynnistyskuvake;
  QAction* Tiedostovalikko[3];
  // "Luokan yhteenveto", between the statistics and the end.
  QAction* LuokanYhteenvetoValikko;
  QAction* Harjoitusvalikko[6];
  QAction* Pelit[6];
  QAction* Nopeustestivalikko[1];
  QAction* Ohjevalikko[3];

protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

private:
  void luoValikot();
  void luoKuvakkeet();
  void valitse(int rivi);
  void Käyttäjälista_Click();
  void lopeta();
  void näytäKäyttäjät();
  void kansioMuuttui();

  Käyttöliittymä& ui_;
  Komennot komennot_;
  bool suljettu_ = false;
  // Another program's saves show at once while this window is idle, and at
  // the latest when it is activated again.
  QFileSystemWatcher* vahti_ = nullptr;
  QTimer* vahdinViive_ = nullptr;
  int ilmoitettuRivi_ = -1;  // the user last chosen
};
