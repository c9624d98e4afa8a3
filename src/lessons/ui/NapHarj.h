#pragma once
// The key drill window: a page of expected lines, the pointer under the next
// character, the input box with "/" marks over wrong characters, and the two
// counters. The keyboard window sits under it.
#include <QList>
#include <memory>

#include "store/Edistyminen.h"
#include "keyboard/ui/Harjoitusikkuna.h"
#include "lessons/Nappainharjoitus.h"

class QLabel;
class QTimer;

class NapHarj : public Harjoitusikkuna {
public:
  explicit NapHarj(Käyttöliittymä& ui, QWidget* parent = nullptr);
  ~NapHarj() override;

  // Prepares the drill from the exercise buffer and shows it modally; returns
  // when the drill window has closed. kirjaimet: the letters a drill of
  // chosen letters was built from, for its history entry.
  static void AloitaNäppäilyharjoitus(Käyttöliittymä& ui, QWidget* parent = nullptr, const QString& kirjaimet = {});

  // Every step before the modal loop: layout, the long-line messages, the
  // resume question, the window shown modal with the keyboard under it.
  // False when nothing is left to type (the drill has then closed).
  bool valmistele();
  // The letters a drill of chosen letters was built from, for its history.
  void asetaKirjaimet(const QString& kirjaimet) { kirjaimet_ = kirjaimet; }

  void AsetaTekstirivi();
  void AsetaSyöttöruutu();
  void KirjoitettuTekstiLkmAseta();
  void OsoitinAseta();
  void MerkitseVirhemerkki();
  void Timer1_Timer();

  QLabel* OsoitinCaption;
  // Element 0 is the hidden template; each error adds one.
  QList<QLabel*> VirheenMerkintä;
  QTimer* Timer1;

  const Näppäinharjoitus& harjoitus() const { return *harjoitus_; }

protected:
  void suljettaessa() override;
  Luvut elävätLuvut() const override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

private:
  void Syöttöruutu_KeyDown(const Näppäily& n);
  // One keystroke into the per-key figures of the current learner.
  void kirjaaLyönti(const QString& odotettu, const QString& kirjoitettu, bool oikein, bool rivinAlku);
  void poistaVirhemerkit();
  Harjoitustulos* tulos() const;
  QWidget* näppäimistö() const;
  void sijoitaNäppäimistö();

  std::unique_ptr<Näppäinharjoitus> harjoitus_;
  Harjoitustulos alkutulos_;  // the record as the drill found it
  // The counts when this window's typing began (after a resumed record).
  qint32 alkuMerkit_ = 0, alkuVirheet_ = 0;
  QString edellinen_;         // how the last key went, for a screen reader
  double edellinenLyönti_ = -1;  // when the last keystroke came, monotonic seconds
  bool suljettu_ = false;
  QString kirjaimet_;
};
