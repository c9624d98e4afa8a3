#include "keyboard/ui/NappaimistoForm.h"

#include "app/ui/Kayttoliittyma.h"

NäppäimistöForm::NäppäimistöForm(Käyttöliittymä& ui) : QWidget(nullptr), ui_(ui) {
  setWindowTitle(QStringLiteral("Näppäimistö"));
}

NäppäimistöForm::~NäppäimistöForm() = default;

NäppäimistöForm* NäppäimistöForm::hae(Käyttöliittymä& ui) {
  if (!ui.NäppäimistöForm) ui.NäppäimistöForm = new NäppäimistöForm(ui);
  return static_cast<NäppäimistöForm*>(ui.NäppäimistöForm.data());
}

void NäppäimistöForm::Näppäimistöruutuun(QWidget* formi) {
  if (!ui_.app.asetukset.NäppäimistöNäkyvillä) return;
  setGeometry(formi->x(), formi->frameGeometry().bottom() + 1, formi->frameGeometry().width(), 250);
  show();
}

void NäppäimistöForm::VilkutaNäppäintä(const QString&) {}
