#pragma once
// Whether a window shows every caption whole: each label, button, option
// button, check box and frame title is measured in its own font (the
// application font unless the control sets one) against the room that the
// style gives it, and no command button stands on the window's edge.
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>

namespace kuvatekstit {

inline QString kuvaus(const QWidget* w, const QString& teksti) {
  return QStringLiteral("%1 \"%2\" in \"%3\"")
      .arg(QString::fromLatin1(w->metaObject()->className()), teksti, w->window()->windowTitle());
}

inline QString koko(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// The caption of one control against its room; empty when it fits.
inline QString kuvateksti(const QWidget* w) {
  const QFontMetrics fm(w->font());
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().isEmpty()) return {};
    const int m = l->margin() + std::max(l->indent(), 0);
    const QRect tila = l->contentsRect().adjusted(m, m, -m, -m);
    // A label with a buddy shows its mnemonic as an underline, not as "&".
    const int liput = Qt::TextExpandTabs | (l->wordWrap() ? Qt::TextWordWrap : 0) |
                      (l->buddy() ? Qt::TextShowMnemonic : 0);
    const QRect tarve = fm.boundingRect(QRect(0, 0, tila.width(), 100000), liput, l->text());
    if (tarve.width() <= tila.width() && tarve.height() <= tila.height()) return {};
    return kuvaus(w, l->text()) + ": needs " + koko(tarve.size()) + ", has " + koko(tila.size());
  }
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
    if (b->text().isEmpty()) return {};
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    QStyle::SubElement sisus = QStyle::SE_PushButtonContents;
    if (auto* p = qobject_cast<const QPushButton*>(b)) {
      if (p->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
      if (p->isDefault()) o.features |= QStyleOptionButton::DefaultButton;
    } else if (qobject_cast<const QRadioButton*>(b)) {
      sisus = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QCheckBox*>(b)) {
      sisus = QStyle::SE_CheckBoxContents;
    } else {
      return {};
    }
    const QRect tila = b->style()->subElementRect(sisus, &o, b);
    const QSize tarve = fm.size(Qt::TextShowMnemonic, b->text());
    if (tarve.width() <= tila.width() && tarve.height() <= tila.height()) return {};
    return kuvaus(w, b->text()) + ": needs " + koko(tarve) + ", has " + koko(tila.size());
  }
  if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    if (g->title().isEmpty()) return {};
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    o.lineWidth = 1;
    const QRect otsikko = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    const QSize tarve = fm.size(Qt::TextShowMnemonic, g->title());
    if (g->rect().contains(otsikko) && tarve.width() <= otsikko.width()) return {};
    return kuvaus(w, g->title()) + ": title " + koko(tarve) + " in a frame " + koko(g->size());
  }
  return {};
}

// A control that reaches out of its container is cut off there. Controls
// inside scrolling views and the parts of composite controls are left out:
// they lie where their owner puts them.
inline QString sijainti(const QWidget* w) {
  const QWidget* p = w->parentWidget();
  if (!p || w->isWindow()) return {};
  for (const QWidget* a = p; a && !a->isWindow(); a = a->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(a) || qobject_cast<const QMenuBar*>(a)) return {};
  if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QMenuBar*>(p)) return {};
  if (p->rect().contains(w->geometry())) return {};
  return QStringLiteral("%1 at %2,%3 %4 reaches out of its container %5")
      .arg(QString::fromLatin1(w->metaObject()->className()))
      .arg(w->x())
      .arg(w->y())
      .arg(koko(w->size()), koko(p->size()));
}

// One line for each caption that does not fit, each control cut off by its
// container and each command button closer than reunus pixels to the edge of
// the window. A page that scrolls inside a container of the window's own
// (vierivät) may reach out of it.
inline QStringList Ongelmat(const QWidget* ikkuna, QList<const QWidget*> vierivät = {}, int reunus = 4) {
  QStringList ongelmat;
  for (const QWidget* w : ikkuna->findChildren<const QWidget*>()) {
    if (!w->isVisibleTo(ikkuna) || w->window() != ikkuna) continue;
    for (const QString& o : {kuvateksti(w), vierivät.contains(w) ? QString() : sijainti(w)})
      if (!o.isEmpty()) ongelmat << o;
    if (qobject_cast<const QPushButton*>(w) && !qobject_cast<const QAbstractScrollArea*>(w->parentWidget())) {
      const QRect g(w->mapTo(ikkuna, QPoint(0, 0)), w->size());
      const QRect sisä = ikkuna->rect().adjusted(reunus, reunus, -reunus, -reunus);
      if (!sisä.contains(g))
        ongelmat << kuvaus(w, static_cast<const QPushButton*>(w)->text()) +
                        QStringLiteral(": stands within %1 pixels of the window's edge").arg(reunus);
    }
  }
  return ongelmat;
}

}  // namespace kuvatekstit
