/*
 * Draws the drill page row by row and keeps a readable form of it for a screen reader: its
 * non-empty rows joined by line feeds, with "&&" as one "&". asetaTeksti and asetaKohta tell the
 * accessibility layer of each change, and kohtaTekstissä maps the learner's row and column onto an
 * offset in that text. Strike lines stay in viivat_ and go to a Viivakerros made on the parent at
 * the first line.
 */
#include "base/ui/Sivuruutu.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

#include "base/ui/Viivakerros.h"

namespace {
constexpr int kReunus = 4;  // the same inner margin as the input box
}

Sivuruutu::Sivuruutu(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
}

void Sivuruutu::asetaTeksti(const QString& teksti) {
  // Taken before the rows change, so that the event carries both the old and the new text.
  const QString vanha = luettavaTeksti();
  const bool muuttui = teksti != teksti_;
  teksti_ = teksti;
  rivit_ = teksti.split(QStringLiteral("\r\n"));
  update();
  // A screen reader reads the new page: the same text its interface gives,
  // so that the event's length and the page's agree.
  if (QAccessible::isActive() && muuttui) {
    QAccessibleTextUpdateEvent muutos(this, 0, vanha, luettavaTeksti());
    QAccessible::updateAccessibility(&muutos);
  }
}

void Sivuruutu::lisääViiva(const QLineF& viiva) {
  viivat_.append(viiva);
  if (!parentWidget()) return;
  if (!kerros_) kerros_ = new Viivakerros(parentWidget());
  // The layer lives on the parent, so the line is moved by the page's position from page pixels
  // into parent pixels.
  kerros_->lisää(viiva.translated(pos()));
}

void Sivuruutu::poistaViivat() {
  viivat_.clear();
  if (kerros_) kerros_->tyhjennä();
}

QString Sivuruutu::luettavaTeksti() const {
  QStringList rivit;
  for (const QString& r : rivit_)
    if (!r.trimmed().isEmpty()) rivit << QString(r).replace(QStringLiteral("&&"), QStringLiteral("&"));
  return rivit.join(u'\n');
}

int Sivuruutu::kohtaTekstissä() const {
  int kohta = 0;
  // Example: rows "ab", "", "c&&d" with row 2, column 1: row 0 adds 2 + 1 = 3, row 1 is skipped,
  // row 2 gives 3 + 1 = 4, the "&" of "c&d"; with row 1 the result is 3, the start of "c&d".
  for (int i = 0; i < rivit_.size(); ++i) {
    if (rivit_[i].trimmed().isEmpty()) continue;
    const QString rivi = QString(rivit_[i]).replace(QStringLiteral("&&"), QStringLiteral("&"));
    if (i >= kohtaRivi_) {
      if (i > kohtaRivi_) return kohta;  // an empty row: the next row's start
      // Columns count "&&" as one character, as the page shows it.
      return kohta + std::clamp(kohtaSarake_, 0, int(rivi.size()));
    }
    kohta += int(rivi.size()) + 1;
  }
  // A row past the last gives the text's end; the last row's added line feed is taken off.
  return std::max(0, kohta - 1);
}

void Sivuruutu::asetaKohta(int rivi, int sarake) {
  if (rivi == kohtaRivi_ && sarake == kohtaSarake_) return;
  kohtaRivi_ = rivi;
  kohtaSarake_ = sarake;
  if (QAccessible::isActive()) {
    QAccessibleTextCursorEvent siirto(this, kohtaTekstissä());
    QAccessible::updateAccessibility(&siirto);
  }
}

QPoint Sivuruutu::tekstinAlku() const { return {frameWidth() + kReunus, frameWidth() + kReunus}; }

void Sivuruutu::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  QPainter p(this);
  p.setFont(font());
  p.setPen(Qt::black);
  const QFontMetrics fm(font());
  const QPoint alku = tekstinAlku();
  const int leveys = width() - alku.x();
  for (int i = 0; i < rivit_.size(); ++i) {
    const QRect rivi(alku.x(), alku.y() + i * fm.lineSpacing(), leveys, fm.lineSpacing());
    p.drawText(rivi, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine,
               rivit_[i]);
  }
}
