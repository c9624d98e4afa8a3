#include "help/ui/OhjeForm.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "base/ui/Alusta.h"
#include "base/ui/QtOsoitin.h"

namespace {
const char kTekstiOminaisuus[] = "ohjeteksti";

QRect twipseinä(const QRect& r) {
  return QRect(r.topLeft() * TwipsPerPikseli, r.size() * TwipsPerPikseli);
}
}  // namespace

OhjeForm::OhjeForm(Kello& kello, QWidget* parent, Osoitin* osoitin)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput),
      kello_(kello),
      omaOsoitin_(osoitin ? nullptr : std::make_unique<QtOsoitin>()),
      vihje_(kello, osoitin ? *osoitin : *omaOsoitin_, [this](const QString& t) {
        Ohjetekstikentta->setText(t);
        Ohjetekstikentta->adjustSize();
        return Ohjetekstikentta->size() * TwipsPerPikseli;
      }) {
  setObjectName(QStringLiteral("OhjeForm"));
  // Never the focus, never a click, never in the task bar.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_X11DoNotAcceptFocus);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(255, 255, 128));
  setPalette(p);

  Ohjetekstikentta = new QLabel(this);
  Ohjetekstikentta->move(0, 0);
  Ohjetekstikentta->setFont(SansFontti(8.25, true));
  Ohjetekstikentta->setFrameShape(QFrame::Box);
  Ohjetekstikentta->setLineWidth(1);
  Ohjetekstikentta->setMargin(1);
  QPalette lp = Ohjetekstikentta->palette();
  lp.setColor(QPalette::Window, QColor(255, 255, 128));
  lp.setColor(QPalette::WindowText, Qt::black);
  Ohjetekstikentta->setPalette(lp);
  Ohjetekstikentta->setAutoFillBackground(true);

  Timer1.setSingleShot(true);
  Timer1.setInterval(Ohjevihje::Aikaväli);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  qApp->installEventFilter(this);
  OhjetietoPoisRuudusta();
}

OhjeForm::~OhjeForm() = default;

void OhjeForm::NäytäOhje(QWidget* Formi, QWidget* Kontrolli, const QString& OhjetekstiTieto) {
  if (!Formi || !Kontrolli) return;
  const Ohjekohde k{Formi, twipseinä(Formi->frameGeometry()), Formi->size() * TwipsPerPikseli,
                    twipseinä(QRect(Kontrolli->mapTo(Formi, QPoint(0, 0)), Kontrolli->size()))};
  if (!vihje_.NäytäOhje(k, OhjetekstiTieto)) return;
  kontrolli_ = Kontrolli;
  Timer1.start(Ohjevihje::Aikaväli);
  päivitä();
  raise();
}

void OhjeForm::OhjetietoPoisRuudusta() {
  vihje_.OhjetietoPoisRuudusta();
  päivitä();
}

void OhjeForm::Timer1_Timer() {
  vihje_.Timer1_Timer();
  ajasta();
  päivitä();
}

void OhjeForm::ajasta() {
  if (!vihje_.ajastinKäy()) {
    Timer1.stop();
    return;
  }
  // Off the control but still within the tip's target (its margin above and
  // to the left), or on a pointer the tests move: no event tells when the
  // pointer leaves, so look as before, every Aikaväli.
  if (!kontrolli_ || !kontrolli_->underMouse()) {
    Timer1.start(Ohjevihje::Aikaväli);
    return;
  }
  const double jäljellä = vihje_.seuraavaHetki() - kello_.monotoninen();
  // Nothing is due by time (a tip has shrunk away, or the window is not
  // active and only its activation can change anything): the next event
  // looks.
  if (std::isinf(jäljellä) || jäljellä <= 0) {
    Timer1.stop();
    return;
  }
  Timer1.start(std::max(1, int(std::ceil(jäljellä * 1000))));
}

void OhjeForm::päivitä() {
  const QRect r = vihje_.ikkuna();
  if (!vihje_.näkyy()) {
    hide();
    return;
  }
  setGeometry(px(r.left()), px(r.top()), px(r.width()), px(r.height()));
  if (!isVisible()) {
    show();
    raise();
    // The window system forgets on each showing that clicks pass through
    // the tip; telling it again after the showing keeps them passing.
    if (QWindow* w = windowHandle()) {
      w->setFlag(Qt::WindowTransparentForInput, false);
      w->setFlag(Qt::WindowTransparentForInput, true);
    }
  }
}

bool OhjeForm::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
      // The pointer crossed a control's edge or another window came in
      // front: look now rather than at the next tick that no longer runs.
      if (vihje_.ajastinKäy() && o->isWidgetType()) Timer1.start(0);
      break;
    default:
      break;
  }
  if (e->type() == QEvent::MouseMove && o->isWidgetType()) {
    auto* w = static_cast<QWidget*>(o);
    // A list's moves arrive at its viewport.
    if (!w->property(kTekstiOminaisuus).isValid() && qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
      w = w->parentWidget();
    const QVariant teksti = w->property(kTekstiOminaisuus);
    if (teksti.isValid() && w->isEnabled()) NäytäOhje(w->window(), w, teksti.toString());
  }
  return QWidget::eventFilter(o, e);
}

void AsetaOhjeteksti(QWidget* kontrolli, const QString& teksti) {
  kontrolli->setProperty(kTekstiOminaisuus, teksti);
  kontrolli->setMouseTracking(true);
  if (auto* alue = qobject_cast<QAbstractScrollArea*>(kontrolli)) alue->viewport()->setMouseTracking(true);
}

QString Ohjeteksti(const QWidget* kontrolli) { return kontrolli->property(kTekstiOminaisuus).toString(); }
