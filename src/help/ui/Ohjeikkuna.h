#pragma once
// The help window: the help pages in a browser with the contents beside
// them, back and forward, links between the pages and a search over all of
// them. F1 in any window opens it at that window's page; it stays open beside
// the program's windows until it is closed.
#include <QHash>
#include <QImage>
#include <QWidget>

#include "help/Ohjesivut.h"

struct Käyttöliittymä;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

class Ohjeikkuna : public QWidget {
public:
  explicit Ohjeikkuna(const QString& kansio, QWidget* parent = nullptr);

  // The help of a topic number (Ohjeaiheet), over the window that asked for
  // it, so that it can be read and used while that window is open.
  static Ohjeikkuna* Avaa(Käyttöliittymä& ui, int numero);
  // F1 in w: the topic of w or of the nearest of its parents in its window
  // that has one, else the contents.
  static int aiheNumero(const QWidget* w);

  void näytäSivu(const QString& tiedosto);
  // The file name of the page shown, "tilasto.html".
  QString sivu() const;
  void Hae_Click();
  void näytäSisällys();

  QPushButton* Takaisin;
  QPushButton* Eteenpäin;
  QPushButton* Sisällys;
  QLineEdit* Hakukenttä;
  QPushButton* Hae;
  QLabel* Luetteloteksti;
  QListWidget* Aiheet;
  QTextBrowser* Selain;

  const Ohjesivut& sivut() const { return sivut_; }

protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  // A modal window opened while the help is open would block it; the help
  // stands for that window instead, so it stays usable beside it.
  bool event(QEvent* e) override;

private:
  void seisoModaalinPuolesta();
  void sivuVaihtui(const QString& tiedosto);
  void sovitaKuvat();
  void Aiheet_Click();

  Ohjesivut sivut_;
  QString kansio_;
  QString haettu_;
  // The pictures as read, by file name, so that resizing the window only
  // scales them again.
  QHash<QString, QImage> lähdekuvat_;
};
