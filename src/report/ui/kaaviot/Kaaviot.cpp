// The separately loaded chart library (libsormeri_kaaviot.so): a Kaavio as a
// Qt Charts chart, in a view or on a printer. It uses nothing of the program
// but the data it is handed, so that it links to Qt alone.
#include <QAbstractButton>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPaintDevice>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <QCursor>

#include "report/ui/Kaaviokirjasto.h"

namespace {

constexpr qint64 kPäivä = 24 * 3600 * 1000;

// Speed tests blue, text drills orange: apart for those who tell red from
// green poorly, and dark enough on white.
QColor sarjanVäri(qsizetype i) {
  static const QColor värit[] = {QColor(0x1f, 0x5f, 0xa8), QColor(0xc8, 0x5a, 0x00), QColor(0x2e, 0x7d, 0x32)};
  return värit[i % 3];
}

QValueAxis* arvoakseli(const Kaavio& k) {
  double suurin = 0;
  for (const Kaaviosarja& s : k.sarjat)
    for (const Kaaviopiste& p : s.pisteet) suurin = std::max(suurin, p.arvo);
  auto* y = new QValueAxis;
  y->setTitleText(k.yAkseli);
  y->setRange(0, suurin > 0 ? suurin * 1.08 : 1);
  y->applyNiceNumbers();
  // applyNiceNumbers may choose ticks between whole numbers: the labels get
  // a decimal only where a figure has one.
  const double väli = (y->max() - y->min()) / std::max(1, y->tickCount() - 1);
  const int desimaalit = std::max(k.desimaalit, väli < 1 ? 1 : 0);
  y->setLabelFormat(desimaalit ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
  return y;
}

QDateTimeAxis* aika_akseli(const Kaavio& k) {
  qint64 alku = std::numeric_limits<qint64>::max(), loppu = std::numeric_limits<qint64>::min();
  for (const Kaaviosarja& s : k.sarjat)
    for (const Kaaviopiste& p : s.pisteet) {
      alku = std::min(alku, p.aika.toMSecsSinceEpoch());
      loppu = std::max(loppu, p.aika.toMSecsSinceEpoch());
    }
  // A day's margin at each end keeps the first and the last point clear of
  // the axes, and one point gets a span to stand in.
  const qint64 reuna = std::max(kPäivä / 2, (loppu - alku) / 40);
  auto* x = new QDateTimeAxis;
  x->setFormat(QStringLiteral("d.M.yyyy"));
  x->setTitleText(QStringLiteral("Päivämäärä"));
  x->setRange(QDateTime::fromMSecsSinceEpoch(alku - reuna), QDateTime::fromMSecsSinceEpoch(loppu + reuna));
  x->setTickCount(6);
  return x;
}

QChart* rakenna(const Kaavio& k) {
  auto* kaavio = new QChart;
  kaavio->setAnimationOptions(QChart::NoAnimation);
  kaavio->setLocale(QLocale(QLocale::Finnish));
  kaavio->setLocalizeNumbers(true);
  kaavio->setTitle(k.otsikko);
  QFont otsikko = kaavio->titleFont();
  otsikko.setBold(true);
  kaavio->setTitleFont(otsikko);
  kaavio->legend()->setAlignment(Qt::AlignBottom);
  kaavio->setBackgroundRoundness(0);
  QValueAxis* y = arvoakseli(k);
  kaavio->addAxis(y, Qt::AlignLeft);

  if (k.laji == Kaavio::Laji::Pylväs) {
    auto* pylväät = new QBarSeries;
    for (qsizetype i = 0; i < k.sarjat.size(); ++i) {
      auto* joukko = new QBarSet(k.sarjat[i].nimi);
      joukko->setColor(sarjanVäri(i));
      joukko->setBorderColor(sarjanVäri(i));
      for (const Kaaviopiste& p : k.sarjat[i].pisteet) joukko->append(p.arvo);
      pylväät->append(joukko);
    }
    auto* x = new QBarCategoryAxis;
    x->setCategories(k.luokat);
    x->setTitleText(QStringLiteral("Viikko"));
    // A year of weeks fits only standing on end.
    if (k.luokat.size() > 12) x->setLabelsAngle(-90);
    kaavio->addAxis(x, Qt::AlignBottom);
    kaavio->addSeries(pylväät);
    pylväät->attachAxis(x);
    pylväät->attachAxis(y);
    return kaavio;
  }

  QDateTimeAxis* x = aika_akseli(k);
  kaavio->addAxis(x, Qt::AlignBottom);
  for (qsizetype i = 0; i < k.sarjat.size(); ++i) {
    auto* viiva = new QLineSeries;
    viiva->setName(k.sarjat[i].nimi);
    QPen kynä(sarjanVäri(i), 2.5);
    viiva->setPen(kynä);
    viiva->setPointsVisible(true);
    QList<QPointF> pisteet;
    pisteet.reserve(k.sarjat[i].pisteet.size());
    for (const Kaaviopiste& p : k.sarjat[i].pisteet) pisteet.append(QPointF(double(p.aika.toMSecsSinceEpoch()), p.arvo));
    viiva->append(pisteet);
    kaavio->addSeries(viiva);
    viiva->attachAxis(x);
    viiva->attachAxis(y);
  }
  return kaavio;
}

// The point of sarja nearest to where the pointer is, on the screen.
qsizetype lähin(QChart* kaavio, QLineSeries* viiva, const QPointF& kohta) {
  const QPointF paikka = kaavio->mapToPosition(kohta, viiva);
  qsizetype paras = -1;
  double etäisyys = 0;
  for (qsizetype i = 0; i < viiva->count(); ++i) {
    const QPointF d = kaavio->mapToPosition(viiva->at(int(i)), viiva) - paikka;
    const double e = QPointF::dotProduct(d, d);
    if (paras < 0 || e < etäisyys) {
      paras = i;
      etäisyys = e;
    }
  }
  return paras;
}

QWidget* näkymä(const Kaavio& k, QWidget* parent) {
  QChart* kaavio = rakenna(k);
  auto* n = new QChartView(kaavio, parent);
  n->setRenderHint(QPainter::Antialiasing);
  n->setFocusPolicy(Qt::StrongFocus);
  n->setAccessibleName(k.otsikko);
  n->setAccessibleDescription(k.kuvaus);
  n->setMinimumSize(420, 260);

  const QList<QAbstractSeries*> sarjat = kaavio->series();
  for (qsizetype i = 0; i < sarjat.size() && i < k.sarjat.size(); ++i) {
    QList<Kaaviopiste> pisteet = k.sarjat[i].pisteet;
    if (auto* viiva = qobject_cast<QLineSeries*>(sarjat[i])) {
      QObject::connect(viiva, &QLineSeries::hovered, n, [n, kaavio, viiva, pisteet](const QPointF& kohta, bool päällä) {
        if (!päällä) {
          QToolTip::hideText();
          return;
        }
        const qsizetype j = lähin(kaavio, viiva, kohta);
        if (j < 0 || j >= pisteet.size()) return;
        const QPoint paikka = n->mapFromScene(kaavio->mapToPosition(viiva->at(int(j)), viiva));
        QToolTip::showText(n->viewport()->mapToGlobal(paikka), pisteet[j].vihje, n);
      });
    }
  }
  if (auto* pylväät = sarjat.isEmpty() ? nullptr : qobject_cast<QBarSeries*>(sarjat.first())) {
    QList<Kaaviopiste> pisteet = k.sarjat.value(0).pisteet;
    QObject::connect(pylväät, &QBarSeries::hovered, n, [n, pisteet](bool päällä, int j, QBarSet*) {
      if (päällä && j >= 0 && j < pisteet.size())
        QToolTip::showText(QCursor::pos(), pisteet[j].vihje, n);
      else
        QToolTip::hideText();
    });
  }
  return n;
}

void piirrä(const Kaavio& k, QPainter& maalari, const QRectF& kohde) {
  // Laid out at the screen's 96 dots an inch and scaled onto the device, so
  // that the fonts and lines keep the sizes they have on the screen.
  const double suhde = maalari.device() ? maalari.device()->logicalDpiX() / 96.0 : 1.0;
  QGraphicsScene näyttämö;
  QChart* kaavio = rakenna(k);
  näyttämö.addItem(kaavio);
  const QRectF alue(QPointF(0, 0), kohde.size() / suhde);
  kaavio->setGeometry(alue);
  kaavio->layout()->activate();
  näyttämö.setSceneRect(alue);
  näyttämö.render(&maalari, kohde, alue, Qt::IgnoreAspectRatio);
}

const Kaaviotoiminnot kToiminnot{näkymä, piirrä};

}  // namespace

extern "C" __attribute__((visibility("default"))) const Kaaviotoiminnot* sormeri_kaaviot() { return &kToiminnot; }
