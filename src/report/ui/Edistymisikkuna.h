#pragma once
// The window "Edistyminen": the current learner's history as charts over
// time (speed, errors, key lessons completed, reaction times, practice
// minutes per week), for the period chosen. The charts come from the chart
// library (Kaaviokirjasto.h), loaded when the window first opens.
#include <QDateTime>
#include <QDialog>
#include <QList>

#include "report/Edistymiskaaviot.h"

struct Käyttöliittymä;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;

class Edistymisikkuna : public QDialog {
public:
  // Reads the history file (LueHistoria) and shows the current learner's
  // charts of all time.
  explicit Edistymisikkuna(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // Opens the window modally over parent (the active window when none).
  static void Avaa(Käyttöliittymä& ui, QWidget* parent = nullptr);

  void valitseJakso(Kaaviojakso jakso);
  // The charts as shown now, in the order of the tabs.
  const QList<Kaavio>& kaaviot() const { return kaaviot_; }
  // The chart view of tab i, or its text when the chart has nothing to show;
  // made when asked for.
  QWidget* kaavionäkymä(int i);

  // The moment the periods count back from; tests set it, then näytä().
  QDateTime nyt;
  void näytä();

  QLabel* Otsikko;
  QLabel* JaksoOtsikko;
  QComboBox* Jakso;
  QStackedWidget* Sisältö;
  QTabWidget* Välilehdet;
  QLabel* EiHarjoituksia;
  QLabel* Huomautus;
  QPushButton* Sulje;

protected:
  bool focusNextPrevChild(bool seuraava) override;

private:
  // A tab's chart is made when the tab is first shown: most learners look at
  // one or two of the five, and each costs a few milliseconds.
  QWidget* rakenna(int i);

  Käyttöliittymä& ui_;
  QString oppilas_;
  QString lukuvirhe_;  // what went wrong reading the history file, in Finnish
  QList<Kaavio> kaaviot_;
};
