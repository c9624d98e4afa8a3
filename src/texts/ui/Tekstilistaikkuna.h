#pragma once
// What the two text lists share: the texts of one kind in the working
// folder, one option button per text in columns, coloured by the learner's
// progress, a status line, and the start and close buttons. TeHaVa lists the
// text exercises, NopTekstivalinta the speed-test texts.
#include <QDialog>
#include <QList>
#include <QRect>
#include <QStringList>

struct Käyttöliittymä;
struct Sovellus;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

struct Listalaji {
  QString otsikko;        // window caption
  QString kuvio;          // file pattern
  int kapasiteetti;       // texts the list holds
  int leveys, korkeus;    // window, twips
  int valinnanLeveys;     // option button width, twips
  QString aloitaTeksti;
  QRect aloita, sulje, huomautus;  // twips
  bool aloitaOletuksena;  // Enter starts
};

class Tekstilistaikkuna : public QDialog {
public:
  Tekstilistaikkuna(Käyttöliittymä& ui, const Listalaji& laji, QWidget* parent);

  // Lists, titles, sorts, lays out and colours the texts, under the busy
  // pointer. Tells when more texts were found than the list holds.
  void valmistele();
  void LueTekstitiedostojenNimet();
  virtual void MerkitseKäsitellytHarjoitukset() = 0;
  // Loads the chosen text and runs its drill; the list stays open.
  void Aloita_Click();

  // Status line texts.
  void Tekstivalinta_MouseMove(int indeksi);
  void Aloita_MouseMove();
  void Sulje_MouseMove();
  void Form_MouseMove();

  // The chosen entry's button index, -1 when none is chosen.
  int valittu() const;

  QList<QRadioButton*> Tekstivalinta;
  QPushButton* Aloita;
  QPushButton* Sulje;
  QLabel* Huomautusteksti;

  QStringList Tiedostonimet;
  QStringList Otsikot;
  int TekstiLkm = 0;
  bool ListaLuettu = false;

  // Each button's progress as its accessible description.
  void kerroTilat();

protected:
  // The registry number of a listed file name, registering it when new.
  virtual qint16 rekisterinNro(const QString& tiedosto) = 0;
  virtual void asetaValittu(qint16 nro) = 0;
  virtual QString tilateksti(int k) = 0;
  virtual QString aloitaOhje() const { return {}; }
  virtual void aloitaDrilli() = 0;
  virtual void drillinJälkeen() { MerkitseKäsitellytHarjoitukset(); }

  void väritä(int k, const QColor& väri);

  bool eventFilter(QObject* o, QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

  Käyttöliittymä& ui_;
  Sovellus& app_;
  Listalaji laji_;

private:
  // The window leveys pixels wide, the status line along its bottom.
  void asetteleLeveyteen(int leveys);
  bool osoitinPainikkeella(QEvent* e) const;

  QScrollArea* alue_;
  QWidget* sisältö_;
};
