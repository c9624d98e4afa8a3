#pragma once
// Messages, prompts, the beep and the busy pointer on the real desktop.
#include <QPointer>

#include "base/Seams.h"
#include "base/ui/Aanimerkki.h"
#include "base/ui/SyottoForm.h"

class QWidget;

class QtVuorovaikutus : public Vuorovaikutus {
public:
  QtVuorovaikutus();
  ~QtVuorovaikutus() override;
  void Ilmoita(const QString& teksti) override;
  void Varoita(const QString& teksti) override;
  bool KysyKylläEi(const QString& kysymys, int oletusEi) override;
  bool KysyTeksti(const QString& kysymys, QString& teksti, int maksimipituus) override;
  bool KysyOkPeruuta(const QString& teksti, const QString& otsikko) override;
  QString ValitseKansio(const QString& otsikko, const QString& alku) override;
  void Piippaa() override;
  void TiimalasiPäälle() override;
  void TiimalasiPois() override;

  SyottoForm* syottoForm() const;
  // Watches the typing from the start, so that a prompt opened in the middle
  // of it (the name at a game's end) knows.
  Näppäinvahti& näppäinvahti() { return vahti_; }

private:
  Näppäinvahti vahti_;
  QPointer<SyottoForm> syotto_;
  Äänimerkki äänimerkki_;
};

// The window that message boxes belong to: the active modal window, else the
// active window.
QWidget* viestinOmistaja();
