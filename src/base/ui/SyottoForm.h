#pragma once
// The one-line input prompt. It stays alive between questions, so that its
// maximum length carries over from one call to the next.
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// When a key was last pressed outside the prompt, and in which window, on a
// steady clock: a prompt that opens over a window in the middle of its
// typing (a game that ends on a key) knows that the keys still coming are
// not its answer. Watches the whole application while it lives.
class Näppäinvahti : public QObject {
public:
  Näppäinvahti();
  ~Näppäinvahti() override;
  // Milliseconds on the watch's clock; a test may give its own clock.
  qint64 nyt() const { return kello_ ? kello_() : ajastin_.elapsed(); }
  void asetaKello(std::function<qint64()> kello) { kello_ = std::move(kello); }
  // True when the last key went to ikkuna's window less than ms ago.
  bool kirjoitettiin(const QWidget* ikkuna, qint64 ms) const;

protected:
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  QElapsedTimer ajastin_;
  std::function<qint64()> kello_;
  std::optional<qint64> viimeisin_;
  QPointer<QWidget> ikkuna_;
};

class SyottoForm : public QDialog {
public:
  // The prompt takes the watch of its owner, or keeps its own.
  explicit SyottoForm(QWidget* parent = nullptr, Näppäinvahti* vahti = nullptr);

  // A pause in typing this long ends the typing that was going on when the
  // prompt opened; keys before it never reach the answer.
  static constexpr qint64 Tauko = 250;

  // The window that asks the next question: the prompt opens centred over
  // its frame (over the screen when there is none), inside the screen and
  // above it, and holds back the keys of its typing.
  void asetaOmistaja(QWidget* omistaja);
  Näppäinvahti& vahti() { return *vahti_; }

  // Asks kysymys with teksti proposed; maksimipituus 0 keeps the old limit.
  // Returns true when cancelled, teksti unchanged; otherwise teksti becomes
  // the answer without surrounding blanks.
  bool kysy(const QString& kysymys, QString& teksti, int maksimipituus);

  // True once the close box has ended a question: the prompt is then built
  // afresh for the next one.
  bool suljettuRuksista() const { return suljettu_; }

  QLabel* KysymysCaption;
  QLineEdit* SyöttöTeksti;
  QPushButton* Ok;
  QPushButton* Peruutus;

protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  // True when a key press or an input method's text belongs to the typing
  // that went on when the prompt opened.
  bool pidätetään();

  Näppäinvahti* vahti_;
  QPointer<QWidget> omistaja_;
  bool SyöttöPeruttu = false;
  bool suljettu_ = false;
  bool vartioi_ = false;
  qint64 edellinen_ = 0;  // when the prompt opened, then the last key held back
};
