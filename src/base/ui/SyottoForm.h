#pragma once
// The one-line input prompt. It stays alive between questions, so that its
// maximum length carries over from one call to the next.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class SyottoForm : public QDialog {
public:
  explicit SyottoForm(QWidget* parent = nullptr);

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
  bool SyöttöPeruttu = false;
  bool suljettu_ = false;
};
