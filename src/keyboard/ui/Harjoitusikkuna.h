#pragma once
// What the drill windows share: the page of expected lines, the input box
// under it, the stop button and the two counters to the right with the live
// speed and accuracy beside them, laid out from the fixed-pitch font at the
// font-size setting.
#include <QDialog>

#include "keyboard/Nappainsaannot.h"
#include "keyboard/Nopeusmittari.h"
#include "store/Historia.h"

struct Käyttöliittymä;
struct Sovellus;
class QLabel;
class QPushButton;
class QTimer;
class Sivuruutu;
class Syottoruutu;
struct Näppäily;

struct Drillimitat {
  double laskuri1Ylä, laskuri2Ylä;           // tops of the counters, twips
  double laskuri1Leveys, laskuri2Leveys, laskurinKorkeus;
  double lopetaLeveys, lopetaKorkeus;
};

class Harjoitusikkuna : public QDialog {
public:
  Harjoitusikkuna(Käyttöliittymä& ui, const QString& otsikko, const Drillimitat& mitat,
                  QWidget* parent = nullptr);

  Sivuruutu* Tekstiruutu;
  Syottoruutu* Syöttöruutu;
  QLabel* KirjoitettulkmTeksti;
  QLabel* VirhelkmTeksti;
  // "Nopeus: 182 mrk/min" and "Tarkkuus: 97,5 %", beside the counters.
  QLabel* Nopeusnäyttö;
  QLabel* Tarkkuusnäyttö;
  QPushButton* Lopeta;

  // Width and height of "X" in the measuring font, in twips.
  double cw() const { return cw_; }
  double lh() const { return lh_; }

  // Gives the page and the input box the fixed-pitch font at koko points and
  // measures it.
  void asetaFontti(float koko);
  // The page is sarakkeet characters wide and korkeusRiveinä rows high; the
  // input box is the same under it; the button and counters stand to the
  // right; the window takes its size from them.
  void asettele(double sarakkeet, double korkeusRiveinä);
  // How many characters fit across the input box.
  int syötönLeveysMerkkeinä() const { return sarakkeet_; }

  // Pixel position of text row r, character c on the page and in the input
  // box, in this window's coordinates.
  QPoint sivunKohta(int rivi, double merkki) const;
  QPoint syötönKohta(int rivi, double merkki) const;

  // The key-down filter's view of this drill for one key press.
  Näppäintilanne tilanne(const Näppäily& n, const QString& kirjoitettu, const QString& odotettu,
                         bool virheestäPiippaus, bool korjausSallittu) const;

  // Tells a screen reader where the learner is: the page's caret moves to
  // row rivi, column sarake; the input box's description says the next
  // character and, when given, how the last key went.
  void kerroKohta(int rivi, int sarake, const QString& seuraava, const QString& edellinen = {});
  // A character as it is read out: "välilyönti", "rivinvaihto" for none.
  static QString merkinNimi(const QString& merkki);

  // Milliseconds typed in this window so far, pauses left out.
  qint64 kirjoitusaikaMs() const { return mittari_.aikaMs(); }
  // The live figures as they stand now; the drill's keys update them a few
  // times a second at most.
  void päivitäNopeus();

protected:
  // A keystroke that typed or judged a character: its time counts toward
  // the speed, and the live figures follow shortly.
  void lyöntiMitattu();
  // The characters and errors of this window's typing so far, as its own
  // counters and its history entry count them.
  struct Luvut {
    qint64 merkit = 0, virheet = 0;
  };
  virtual Luvut elävätLuvut() const { return {}; }
  // This window's typing as one entry of the current learner's history,
  // dated now; nothing when nothing was typed.
  void kirjaaHistoriaan(Harjoituslaji laji, const QString& harjoitus, bool kesken);

  Käyttöliittymä& ui_;
  Sovellus& app_;
  // Runs once whichever way the window closes: the stop button, the close box
  // or the end of the exercise.
  virtual void suljettaessa() {}
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  void done(int r) override;

private:
  void sulje();
  Nopeusmittari mittari_;
  QTimer* nopeudenPäivitys_;
  Drillimitat mitat_;
  QString syötönKuvaus_;
  double cw_ = 120, lh_ = 240;
  int sarakkeet_ = 60;
  bool suljettu_ = false;
};
