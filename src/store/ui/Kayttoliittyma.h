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
  // The same for the history of exercises (Historia.csv).
  QString KirjoitaHistoria() { return TallennaHistoria(app, !istuntoPäättyy).virhe; }

  // After a drill or a game: as TallennaEdistyminen, for the per-key figures
  // and the history. A failure of each is told once a run, in one message
  // when both fail together: they are extras beside the results, and a
  // folder that takes no new files would otherwise interrupt every drill
  // with the same words. What failed stays for the next save.
  void TallennaTilastotHarjoituksenJälkeen() {
    if (lopetetaan || istuntoPäättyy) return;
    KerroTilastojenVirheet(KirjoitaNäppäintilasto(), KirjoitaHistoria());
  }
  void TallennaHistoriaHarjoituksenJälkeen() {
    if (lopetetaan || istuntoPäättyy) return;
    KerroTilastojenVirheet({}, KirjoitaHistoria());
  }
  void KerroTilastojenVirheet(const QString& näppäintilasto, const QString& historia) {
    QStringList osat;
    auto kerro = [&osat](const QString& syy, bool& kerrottu, const QString& mitä, const char* tiedosto) {
      if (syy.isEmpty() || kerrottu) return;
      kerrottu = true;
      osat << mitä + QStringLiteral(" ei voitu tallentaa tiedostoon ") + QString::fromLatin1(tiedosto) +
                  QStringLiteral(":\n") + syy;
    };
    kerro(näppäintilasto, näppäintilastonVirheKerrottu, QStringLiteral("Näppäintilastoa"), NappaintilastoTiedosto);
    kerro(historia, historianVirheKerrottu, QStringLiteral("Harjoitushistoriaa"), HistoriaTiedosto);
    if (osat.isEmpty()) return;
    app.vuorovaikutus.Varoita(osat.join(QStringLiteral("\n\n")) +
                              QStringLiteral("\nHarjoitusten tulokset tallentuvat silti."));
  }
  bool näppäintilastonVirheKerrottu = false;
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
