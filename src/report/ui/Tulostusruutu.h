#pragma once
// The report window: a tall page that scrolls inside a fixed viewport, with
// the buttons that close it and print the report again on paper or into a PDF
// file. A report routine writes onto it through the report writer; the window
// then shows itself modally until it is closed.
#include <QDialog>
#include <memory>

#include "report/Raportti.h"

struct Käyttöliittymä;
class QPushButton;
class QScrollBar;
class Raporttisivu;

class Tulostusruutu : public QDialog {
public:
  explicit Tulostusruutu(Käyttöliittymä& ui, QWidget* parent = nullptr);
  ~Tulostusruutu() override;

  // The typing statistics of the current learner, shown until the window is
  // closed.
  static void AvaaTilasto(Käyttöliittymä& ui, QWidget* parent = nullptr);
  // The report of the last reaction game (the shared reaction tables), shown
  // until the window is closed.
  static void AvaaReaktionopeustilasto(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // Write the report to the page (or, while printing, to the printer); on the
  // screen the window then shows itself modally unless it is already shown.
  void Tilasto();
  void Reaktionopeustilasto();

  // Asks for a printer or a PDF file and prints the last report there. A
  // failure is told in a message; the window stays open.
  void Tulosta_Click();
  void Sulje_Click();
  void VScroll1_Change();

  // Prints the last report on a printer that is already set up; returns an
  // empty text or the reason of a failure.

  Raportti& raportti() { return *raportti_; }

  QWidget* Picture1;
  Raporttisivu* Picture2;
  QScrollBar* VScroll1;
  QPushButton* Sulje;
  QPushButton* Tulosta;
  // Opens the window "Näppäintilasto" of the same learner; shown beside the
  // typing statistics only.
  QPushButton* NäppäintilastoNappi;
  // Opens the window "Edistyminen" of the same learner; shown beside the
  // typing statistics only.
  QPushButton* EdistyminenNappi;

protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  // Places the controls around a page of the given width (twips).
  void asettele(double sivunLeveys);
  // Runs the report routine that RaporttiLaji names.
  void kirjoita();
  // The end of a report on the screen: page height, scroll bar, and the
  // window shown when it is not yet.
  void näytä();

  Käyttöliittymä& ui_;
  std::unique_ptr<Raportti> raportti_;
};
