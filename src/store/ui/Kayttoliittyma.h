#pragma once
// What the windows share beyond the application record: the record itself,
// the windows that outlive the one that opened them, and the program's end.
#include <QPointer>
#include <QWidget>
#include <functional>

#include "store/HistoriaTiedosto.h"
#include "store/NappaintilastoTiedosto.h"
#include "store/Sovellus.h"
#include "store/Yhteiskaytto.h"

class OhjeForm;
class QPrinter;

struct Käyttöliittymä {
  explicit Käyttöliittymä(Sovellus& s) : app(s) {}
  Sovellus& app;

  // The keyboard window under the key drill; built on first use and destroyed
  // when a setting that shapes it may have changed.
  QPointer<QWidget> NäppäimistöForm;
  void PoistaNäppäimistö() {
    if (NäppäimistöForm) delete NäppäimistöForm.data();
  }

  // The hover tip, made at start-up; and the help window, made when help is
  // first asked for and kept open beside the other windows.
  QPointer<OhjeForm> Ohje;
  QPointer<QWidget> Ohjeikkuna;
  void PoistaOhjeikkuna() {
    if (Ohjeikkuna) delete Ohjeikkuna.data();
  }

  // Writes the user file; returns an empty text or the reason of a failure.
  std::function<QString()> TallennaKäyttäjätiedot;
  QString KirjoitaKäyttäjät() {
    return TallennaKäyttäjätiedot ? TallennaKäyttäjätiedot() : TallennaKäyttäjät(app, !istuntoPäättyy).virhe;
  }

  // Writes the progress when a drill closes, so that a crash or a power cut
  // loses at most the drill in progress. A failure is told to the learner.
  // Once the program is ending, the one final save writes everything.
  void TallennaEdistyminen() {
    if (lopetetaan || istuntoPäättyy) return;
    const QString syy = KirjoitaKäyttäjät();
    if (!syy.isEmpty())
      app.vuorovaikutus.Varoita(QStringLiteral("Käyttäjätietoja ei voitu tallentaa tiedostoon ") +
                                QString::fromLatin1(KayttajaTiedosto) + QStringLiteral(":\n") + syy);
  }

  // Adds the per-key figures recorded since the last save to their file;
  // returns an empty text or the reason of a failure (the figures stay for
  // the next save).
  QString KirjoitaNäppäintilasto() { return TallennaNäppäintilasto(app, !istuntoPäättyy).virhe; }
  // After a drill: as TallennaEdistyminen, for the per-key figures. A
  // failure is told once a run: the figures are an extra beside the results,
  // and a folder that takes no new files would otherwise interrupt every
  // drill with the same message. They stay for the next save.
  void TallennaNäppäintilastoDrillinJälkeen() {
    if (lopetetaan || istuntoPäättyy) return;
    KerroNäppäintilastonVirhe(KirjoitaNäppäintilasto());
  }
  void KerroNäppäintilastonVirhe(const QString& syy) {
    if (syy.isEmpty() || näppäintilastonVirheKerrottu) return;
    näppäintilastonVirheKerrottu = true;
    app.vuorovaikutus.Varoita(QStringLiteral("Näppäintilastoa ei voitu tallentaa tiedostoon ") +
                              QString::fromLatin1(NappaintilastoTiedosto) + QStringLiteral(":\n") + syy +
                              QStringLiteral("\nHarjoitusten tulokset tallentuvat silti."));
  }
  bool näppäintilastonVirheKerrottu = false;

  // The same for the history of exercises (Historia.csv): saved after each
  // exercise that added to it, a failure told once a run, the entries kept
  // for the next save.
  QString KirjoitaHistoria() { return TallennaHistoria(app, !istuntoPäättyy).virhe; }
  void TallennaHistoriaHarjoituksenJälkeen() {
    if (lopetetaan || istuntoPäättyy) return;
    KerroHistorianVirhe(KirjoitaHistoria());
  }
  void KerroHistorianVirhe(const QString& syy) {
    if (syy.isEmpty() || historianVirheKerrottu) return;
    historianVirheKerrottu = true;
    app.vuorovaikutus.Varoita(QStringLiteral("Harjoitushistoriaa ei voitu tallentaa tiedostoon ") +
                              QString::fromLatin1(HistoriaTiedosto) + QStringLiteral(":\n") + syy +
                              QStringLiteral("\nHarjoitusten tulokset tallentuvat silti."));
  }
  bool historianVirheKerrottu = false;

  // Another window took in a save of the user file by another program: the
  // main window shows the list anew (it would find nothing new itself).
  std::function<void()> KäyttäjätMuuttuivat;

  // The print dialog: sets up the printer (or a PDF file) and answers true
  // when the learner confirmed. Empty: the system's print dialog.
  std::function<bool(QPrinter&, QWidget*)> Tulostusdialogi;

  // The reaction statistics report in the report window, shown over parent;
  // returns when the window is closed. The reaction game ends with it.
  std::function<void(QWidget* parent)> Reaktionopeustilasto;

  // The session is ending (logout, shutdown): windows close without asking
  // anything, and the users are written once, at the end, without waiting to
  // ask about another program's save.
  bool istuntoPäättyy = false;

  // Ends the program at once, without the main window's closing step.
  bool lopetetaan = false;
  std::function<void()> lopetaOhjelma;
  void Lopeta() {
    lopetetaan = true;
    if (lopetaOhjelma) lopetaOhjelma();
  }
};
