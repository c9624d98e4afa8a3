#pragma once
// Messages and questions that go nowhere, for the command line and the
// tests: nobody answers, so every question is declined.
#include "base/Seams.h"

struct Hiljainen : Vuorovaikutus {
  void Ilmoita(const QString&) override {}
  void Varoita(const QString&) override {}
  bool KysyKylläEi(const QString&, int) override { return false; }
  bool KysyTeksti(const QString&, QString&, int) override { return true; }
  bool KysyOkPeruuta(const QString&, const QString&) override { return false; }
  QString ValitseKansio(const QString&, const QString&) override { return {}; }
  void Piippaa() override {}
  void TiimalasiPäälle() override {}
  void TiimalasiPois() override {}
};
