#include "help/ui/OhjeForm.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWindow>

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
  Timer1.start();
  päivitä();
  raise();
}

void OhjeForm::OhjetietoPoisRuudusta() {
  vihje_.OhjetietoPoisRuudusta();
  päivitä();
}

void OhjeForm::Timer1_Timer() {
  vihje_.Timer1_Timer();
  if (!vihje_.ajastinKäy()) Timer1.stop();
  päivitä();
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
