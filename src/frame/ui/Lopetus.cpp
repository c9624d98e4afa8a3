/*
 * Ends the session once: it closes every drill, writes the users, the key statistics and the
 * history, and then calls Lopeta.
 */
#include "frame/ui/Lopetus.h"

#include <QApplication>
#include <QPointer>

#include "keyboard/ui/Harjoitusikkuna.h"
#include "store/ui/Kayttoliittyma.h"

QString LopetaIstunto(Käyttöliittymä& ui) {
  if (ui.lopetetaan || ui.istuntoPäättyy) return {};
  ui.istuntoPäättyy = true;
  // Closing runs each drill's own closing step; the innermost first, should
  // drills ever stack.
  QList<QPointer<Harjoitusikkuna>> drillit;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* h = dynamic_cast<Harjoitusikkuna*>(w)) drillit.prepend(h);
  for (const QPointer<Harjoitusikkuna>& h : drillit)
    if (h) h->close();
  QString syy = ui.KirjoitaKäyttäjät();
  if (const QString s = ui.KirjoitaNäppäintilasto(); !s.isEmpty())
    syy += (syy.isEmpty() ? QString() : QStringLiteral("; ")) + QString::fromLatin1(NappaintilastoTiedosto) +
           QStringLiteral(": ") + s;
  if (const QString s = ui.KirjoitaHistoria(); !s.isEmpty())
    syy += (syy.isEmpty() ? QString() : QStringLiteral("; ")) + QString::fromLatin1(HistoriaTiedosto) +
           QStringLiteral(": ") + s;
  ui.Lopeta();
  return syy;
}
