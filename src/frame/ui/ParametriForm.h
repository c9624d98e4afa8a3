/*
 * Declares the dialog: its controls are public members built in the constructor, and a private
 * hash maps each explained control to its status-line text.
 */
#pragma once
// The settings window: shows the ten settings, saves them on OK, and carries
// the program update.
#include <QDialog>
#include <QHash>

struct Käyttöliittymä;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class ParametriForm : public QDialog {
public:
  ParametriForm(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // Reads the controls into the settings, saves them and warns on failure; it does not close the
  // dialog.
  void TallennaParametrit();
  // Ends the program after copying, whether the copy succeeded or not.
  void OhjelmanPäivitysToiminto();

  QGroupBox* Frame1;
  QCheckBox* NäppäimistöNäkyvilläCheckBox;
  QCheckBox* NäppäimistössäNäppäinrajatCheckBox;
  QCheckBox* NäytetäänKäsKirjainCheckBox;
  QGroupBox* Näppäinharjoitukset;
  QCheckBox* KirjoitusvirheestäMerkkiääni;
  // Index i matches entry i of the value tables in the .cpp, as do the other two button arrays.
  QRadioButton* NäpHarRivimääräOptionButton[4];
  QGroupBox* Tekstiharjoitukset;
  QCheckBox* TekstiKirjoitusKorjausnäppäinCheckBox;
  QRadioButton* TekstiharjRivimääräOptionButton[4];
  QCheckBox* NopeustestissaKuluvaAikaCheckBox;
  QGroupBox* YleisetFrame;
  QCheckBox* RivinLopetusVälilyönnilläCheckBox;
  QRadioButton* MerkkikokoOptionButton[4];
  QPushButton* Peruutus;
  QPushButton* Ok;
  QPushButton* OhjelmanPäivitys;
  QLabel* Huomautusteksti;

protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

private:
  void lataa();
  void Ok_Click();

  Käyttöliittymä& ui_;
  // Keys are the widgets that show a text on hover or focus; anything else gets no status text.
  QHash<QObject*, QString> tilateksti_;
};
