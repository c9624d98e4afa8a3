#pragma once
// Fakes for the seams: scripted answers, a clock the test moves, a fixed
// random sequence. Everything asked or shown is recorded.
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "base/Seams.h"
#include "store/Sovellus.h"
#include "store/ui/Kayttoliittyma.h"

inline QByteArray lue(const QString& polku) {
  QFile f(polku);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void kirjoita(const QString& polku, const QByteArray& data) {
  QFile f(polku);
  if (f.open(QIODevice::WriteOnly)) f.write(data);
}

// Runs f on the modal window once it is up (from inside its event loop).
inline void modaalissa(std::function<void(QWidget*)> f) {
  QTimer::singleShot(0, [f] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) {
      modaalissa(f);
      return;
    }
    f(w);
  });
}

struct ValeVuorovaikutus : Vuorovaikutus {
  QStringList tapahtumat;  // "Ilmoita: ...", "Varoita: ...", "Kysy: ...", "Piip"
  std::deque<bool> kyllä;                    // answers to yes/no questions (default No)
  std::deque<std::optional<QString>> vastaukset;  // prompt answers; nullopt cancels
  std::deque<bool> okPeruuta;
  std::deque<QString> kansiot;
  int piippaukset = 0;
  bool tiimalasi = false;
  // Runs when a message box would be shown, so a test can look at the state.
  std::function<void(const QString&)> viestissä;

  void Ilmoita(const QString& t) override { viesti("Ilmoita: " + t); }
  void Varoita(const QString& t) override { viesti("Varoita: " + t); }
  bool KysyKylläEi(const QString& k, int oletusEi) override {
    viesti(QString("Kysy%1: ").arg(oletusEi ? "(Ei)" : "") + k);
    return ota(kyllä, false);
  }
  bool KysyTeksti(const QString& k, QString& teksti, int) override {
    viesti("Teksti: " + k);
    if (vastaukset.empty() || !vastaukset.front().has_value()) {
      if (!vastaukset.empty()) vastaukset.pop_front();
      return true;
    }
    teksti = vastaukset.front().value().trimmed();
    vastaukset.pop_front();
    return false;
  }
  bool KysyOkPeruuta(const QString& t, const QString& otsikko) override {
    viesti("OkPeruuta(" + otsikko + "): " + t);
    return ota(okPeruuta, false);
  }
  QString ValitseKansio(const QString&, const QString& alku) override {
    tapahtumat << "Kansio: " + alku;
    return ota(kansiot, QString());
  }
  void Piippaa() override {
    ++piippaukset;
    tapahtumat << "Piip";
  }
  void TiimalasiPäälle() override { tiimalasi = true; }
  void TiimalasiPois() override { tiimalasi = false; }

private:
  void viesti(const QString& t) {
    tapahtumat << t;
    if (viestissä) viestissä(t);
  }
  template <typename T>
  static T ota(std::deque<T>& jono, T oletus) {
    if (jono.empty()) return oletus;
    T v = jono.front();
    jono.pop_front();
    return v;
  }
};

struct ValeKello : Kello {
  double kello = 36000;  // 10:00
  double mono = 1000;
  QDateTime päiväys{QDate(2026, 3, 14), QTime(10, 0)};
  double vuorokaudenSekunnit() override { return kello; }
  double monotoninen() override { return mono; }
  QDateTime nyt() override { return päiväys; }
  void nuku() override { siirrä(0.01); }
  void siirrä(double s) {
    mono += s;
    kello += s;
    if (kello >= 86400) kello -= 86400;
  }
};

struct ValeSatunnainen : Satunnainen {
  double arvo = 0.5;
  double seuraava() override { return arvo; }
  void siemenKellosta() override {}
};

// A whole program state in a temporary working folder.
struct Testiympäristö {
  QTemporaryDir tmp;
  ValeVuorovaikutus v;
  ValeKello kello;
  ValeSatunnainen satunnainen;
  std::unique_ptr<Sovellus> app;
  std::unique_ptr<Käyttöliittymä> ui;
  int lopetukset = 0;

  Testiympäristö() {
    app = std::make_unique<Sovellus>(QDir(tmp.path()), v, kello, satunnainen);
    app->asetukset = Asetukset::oletukset();
    ui = std::make_unique<Käyttöliittymä>(*app);
    ui->lopetaOhjelma = [this] { ++lopetukset; };
  }
  // The windows no one owns, as the program's end deletes them.
  ~Testiympäristö() {
    ui->PoistaNäppäimistö();
    ui->PoistaOhjeikkuna();
  }
  QString polku(const QString& nimi) const { return QDir(tmp.path()).filePath(nimi); }
};

// Texts and colours as the learner reads them in a failure message.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name().toStdString(); }
