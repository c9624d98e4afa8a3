#pragma once
// The top-ten table of one game: ten rows of name and score under their
// headings, shown modally over the game that offered a score.
#include <QDialog>

struct Käyttöliittymä;
class QLabel;
class QPushButton;

class TopTen : public QDialog {
public:
  explicit TopTen(QWidget* parent = nullptr);

  // Fills the rows from a record of PeliTulo.Dat and shows the window
  // modally; returns when it is closed.
  void NäytäPistetulos(const QByteArray& Pistetulos);
  // Fills the rows only.
  void täytä(const QByteArray& Pistetulos);

  QPushButton* Ok;
  QLabel* NimiLabel[11];
  QLabel* PisteLabel[11];
  // The rows and their headings, read as one table.
  QWidget* Taulukko;
  // The filled rows as a reader says them: "1. Liisa, 120 pistettä. ..."
  QString Rivit() const;

private:
  void Kuvaa();
};

// The top-ten routine with its table window over parent: offers Tulos to game
// PeliNro's table, asks the name when it reaches the table, shows the table.
void TallennaPistetulos(Käyttöliittymä& ui, qint16 PeliNro, double Tulos, bool PienempiParempi,
                        QWidget* parent);
