#include "help/ui/Ohjeikkuna.h"

#include <QApplication>
#include <QTextDocument>
#include <QTextCursor>
#include <QKeyEvent>
#include <QAccessibleWidget>
#include <QAbstractButton>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "help/Ohjeaiheet.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"

namespace {
constexpr int kTiedosto = Qt::UserRole;
constexpr int kLuonnollinenLeveys = QTextFormat::UserProperty;
constexpr int kAlkuperäinen = QTextFormat::UserProperty + 1;

QUrl sivunOsoite(const QString& kansio, const QString& tiedosto) {
  // Resources open as qrc: addresses, so that relative links and pictures
  // resolve beside the page.
  if (kansio.startsWith(u':')) return QUrl(QStringLiteral("qrc") + kansio + u'/' + tiedosto);
  return QUrl::fromLocalFile(kansio + u'/' + tiedosto);
}
}  // namespace

namespace {

// The help page as a screen reader reads it: a document whose text is the
// page's, where a picture, a table's frame or a line break inside a paragraph
// read as a space or a line end instead of the characters that hold their
// place; the caret and the selection are the browser's (Tab selects a
// link), at the same offsets.
class OhjesivunSaavutettavuus : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit OhjesivunSaavutettavuus(QTextBrowser* s) : QAccessibleWidget(s, QAccessible::Document) {}
  QTextBrowser* selain() const { return static_cast<QTextBrowser*>(widget()); }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                           : QAccessibleWidget::interface_cast(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    return s;
  }
  QString kaikki() const {
    QString t = selain()->document()->toRawText();
    for (QChar& c : t) {
      switch (c.unicode()) {
        case 0xFFFC: c = u' '; break;                        // a picture
        case 0xFDD0: case 0xFDD1: case 0x2029: c = u'\n'; break;  // frames, paragraphs
        case 0x2028: c = u'\n'; break;                      // a line break
        case 0x00A0: c = u' '; break;
        default: break;
      }
    }
    return t;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return {};
    return QAccessibleWidget::text(t);
  }
  void selection(int i, int* alku, int* loppu) const override {
    const QTextCursor c = selain()->textCursor();
    *alku = *loppu = 0;
    if (i == 0 && c.hasSelection()) {
      *alku = c.selectionStart();
      *loppu = c.selectionEnd();
    }
  }
  int selectionCount() const override { return selain()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int alku, int loppu) override { setSelection(0, alku, loppu); }
  void removeSelection(int) override {
    QTextCursor c = selain()->textCursor();
    c.clearSelection();
    selain()->setTextCursor(c);
  }
  void setSelection(int, int alku, int loppu) override {
    QTextCursor c = selain()->textCursor();
    c.setPosition(std::clamp(alku, 0, characterCount()));
    c.setPosition(std::clamp(loppu, 0, characterCount()), QTextCursor::KeepAnchor);
    selain()->setTextCursor(c);
  }
  int cursorPosition() const override { return selain()->textCursor().position(); }
  void setCursorPosition(int kohta) override {
    QTextCursor c = selain()->textCursor();
    c.setPosition(std::clamp(kohta, 0, characterCount()));
    selain()->setTextCursor(c);
  }
  QString text(int alku, int loppu) const override { return kaikki().mid(alku, loppu - alku); }
  int characterCount() const override { return int(selain()->document()->characterCount()) - 1; }
  QRect characterRect(int kohta) const override {
    QTextCursor c(selain()->document());
    c.setPosition(std::clamp(kohta, 0, characterCount()));
    const QRect r = selain()->cursorRect(c);
    return QRect(selain()->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& p) const override {
    return selain()->cursorForPosition(selain()->viewport()->mapFromGlobal(p)).position();
  }
  void scrollToSubstring(int alku, int) override {
    QTextCursor c(selain()->document());
    c.setPosition(std::clamp(alku, 0, characterCount()));
    selain()->setTextCursor(c);
    selain()->ensureCursorVisible();
  }
  QString attributes(int, int* a, int* l) const override {
    *a = *l = 0;
    return {};
  }
};

}  // namespace

Ohjeikkuna::Ohjeikkuna(const QString& kansio, QWidget* parent)
    : QWidget(parent, Qt::Window), sivut_(kansio), kansio_(kansio) {
  setWindowTitle(QStringLiteral("Sormerin ohje"));
  setProperty(OhjenumeroOminaisuus, Ohjenumero::Ohjeikkuna);

  Takaisin = new QPushButton(QStringLiteral("< &Takaisin"), this);
  Eteenpäin = new QPushButton(QStringLiteral("&Eteenpäin >"), this);
  Sisällys = new QPushButton(QStringLiteral("&Sisällys"), this);
  Hakukenttä = new QLineEdit(this);
  Hakukenttä->setPlaceholderText(QStringLiteral("Hakusana"));
  Hakukenttä->setClearButtonEnabled(true);
  for (auto* tyhjennä : Hakukenttä->findChildren<QAbstractButton*>())
    tyhjennä->setAccessibleName(QStringLiteral("Tyhjennä haku"));
  Hae = new QPushButton(QStringLiteral("&Hae"), this);
  for (QPushButton* b : {Takaisin, Eteenpäin, Sisällys, Hae}) b->setAutoDefault(false);
  Takaisin->setEnabled(false);
  Eteenpäin->setEnabled(false);

  Luetteloteksti = new QLabel(this);
  Aiheet = new QListWidget(this);
  Selain = new QTextBrowser(this);
  Aiheet->setAccessibleName(QStringLiteral("Ohjeen aiheet"));
  Selain->setAccessibleName(QStringLiteral("Ohjesivu"));
  // Registered before anyone asks, so that it stands in for the toolkit's
  // own view of a text browser; it goes with the browser.
  QAccessible::registerAccessibleInterface(new OhjesivunSaavutettavuus(Selain));
  // Ctrl+Tab leaves the page as in any window; Tab goes from link to link
  // and on past the last.
  Selain->installEventFilter(this);
  Selain->setOpenExternalLinks(false);
  Selain->setFont(SansFontti(10));
  QFile tyyli(kansio + QStringLiteral("/ohje.css"));
  if (tyyli.open(QIODevice::ReadOnly)) Selain->document()->setDefaultStyleSheet(QString::fromUtf8(tyyli.readAll()));

  auto* ylärivi = new QHBoxLayout;
  ylärivi->addWidget(Takaisin);
  ylärivi->addWidget(Eteenpäin);
  ylärivi->addWidget(Sisällys);
  ylärivi->addStretch(1);
  auto* hakuteksti = new QLabel(QStringLiteral("Hae &ohjeesta:"), this);
  hakuteksti->setBuddy(Hakukenttä);
  ylärivi->addWidget(hakuteksti);
  ylärivi->addWidget(Hakukenttä, 1);
  ylärivi->addWidget(Hae);
  auto* vasen = new QWidget(this);
  auto* luettelo = new QVBoxLayout(vasen);
  luettelo->setContentsMargins(0, 0, 0, 0);
  luettelo->addWidget(Luetteloteksti);
  luettelo->addWidget(Aiheet);
  auto* jako = new QSplitter(this);
  jako->addWidget(vasen);
  jako->addWidget(Selain);
  jako->setStretchFactor(1, 1);
  jako->setSizes({px(3300), px(10800)});
  jako->setChildrenCollapsible(false);
  auto* koko = new QVBoxLayout(this);
  koko->addLayout(ylärivi);
  koko->addWidget(jako, 1);
  // Wide enough for the pictures of the windows beside the contents.
  resize(px(14400), px(10200));

  connect(Takaisin, &QPushButton::clicked, Selain, &QTextBrowser::backward);
  connect(Eteenpäin, &QPushButton::clicked, Selain, &QTextBrowser::forward);
  connect(Selain, &QTextBrowser::backwardAvailable, Takaisin, &QWidget::setEnabled);
  connect(Selain, &QTextBrowser::forwardAvailable, Eteenpäin, &QWidget::setEnabled);
  connect(Selain, &QTextBrowser::sourceChanged, this, [this](const QUrl& u) {
    sivuVaihtui(u.fileName());
    sovitaKuvat();
  });
  Selain->viewport()->installEventFilter(this);
  connect(Sisällys, &QPushButton::clicked, this, [this] {
    Hakukenttä->clear();
    näytäSisällys();
    näytäSivu(QString::fromLatin1(Sisällyssivu));
  });
  connect(Hae, &QPushButton::clicked, this, [this] { Hae_Click(); });
  connect(Hakukenttä, &QLineEdit::returnPressed, this, [this] { Hae_Click(); });
  connect(Hakukenttä, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (t.trimmed().isEmpty() && !haettu_.isEmpty()) näytäSisällys();
  });
  auto* sulje = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(sulje, &QShortcut::activated, this, &QWidget::close);
  connect(Aiheet, &QListWidget::itemActivated, this, [this] { Aiheet_Click(); });
  connect(Aiheet, &QListWidget::itemClicked, this, [this] { Aiheet_Click(); });
  näytäSisällys();
}

Ohjeikkuna* Ohjeikkuna::Avaa(Käyttöliittymä& ui, int numero) {
  auto* ikkuna = static_cast<Ohjeikkuna*>(ui.Ohjeikkuna.data());
  const bool uusi = !ikkuna;
  if (uusi) {
    const QString kansio = ui.app.HelpTiedosto.isEmpty() ? QString::fromLatin1(Ohjekansio) : ui.app.HelpTiedosto;
    ikkuna = new Ohjeikkuna(kansio);
    ui.Ohjeikkuna = ikkuna;
  }
  ikkuna->näytäSivu(OhjesivuAiheelle(numero));
  // Over the window that asked: a modal window blocks every other window but
  // those that stand for it.
  QWidget* modaali = QApplication::activeModalWidget();
  if (uusi) {
    // At the right of the screen, within it however small it is.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
      const QRect alue = s->availableGeometry();
      ikkuna->resize(std::min(ikkuna->width(), alue.width() - 40), std::min(ikkuna->height(), alue.height() - 80));
      ikkuna->move(std::max(alue.left(), alue.right() - ikkuna->width() - 40), alue.top() + 40);
    }
  }
  ikkuna->show();
  if (QWindow* w = ikkuna->windowHandle())
    w->setTransientParent(modaali && modaali != ikkuna ? modaali->window()->windowHandle() : nullptr);
  ikkuna->seisoModaalinPuolesta();
  ikkuna->raise();
  ikkuna->activateWindow();
  return ikkuna;
}

int Ohjeikkuna::aiheNumero(const QWidget* w) {
  for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    const int n = w->property(OhjenumeroOminaisuus).toInt();
    if (n > 0) return n;
  }
  return 0;
}

void Ohjeikkuna::näytäSivu(const QString& tiedosto) {
  const QUrl osoite = sivunOsoite(kansio_, tiedosto);
  if (Selain->source() != osoite) Selain->setSource(osoite);
}

QString Ohjeikkuna::sivu() const { return Selain->source().fileName(); }

void Ohjeikkuna::näytäSisällys() {
  haettu_.clear();
  Luetteloteksti->setText(QStringLiteral("Sisällys"));
  Aiheet->clear();
  for (const Ohjesivu& s : sivut_.sivut()) {
    auto* rivi = new QListWidgetItem(s.otsikko, Aiheet);
    rivi->setData(kTiedosto, s.tiedosto);
  }
  sivuVaihtui(sivu());
}

void Ohjeikkuna::Hae_Click() {
  const QString haku = Hakukenttä->text().simplified();
  if (haku.isEmpty()) {
    näytäSisällys();
    return;
  }
  haettu_ = haku;
  const QList<const Ohjesivu*> osumat = sivut_.hae(haku);
  Aiheet->clear();
  if (osumat.isEmpty()) {
    Luetteloteksti->setText(QStringLiteral("Ei osumia"));
    return;
  }
  Luetteloteksti->setText(QStringLiteral("Hakutulokset (%1)").arg(osumat.size()));
  for (const Ohjesivu* s : osumat) {
    auto* rivi = new QListWidgetItem(s->otsikko, Aiheet);
    rivi->setData(kTiedosto, s->tiedosto);
  }
  Aiheet->setCurrentRow(0);
  Aiheet_Click();
}

void Ohjeikkuna::Aiheet_Click() {
  const QListWidgetItem* rivi = Aiheet->currentItem();
  if (!rivi) return;
  näytäSivu(rivi->data(kTiedosto).toString());
  if (!haettu_.isEmpty()) {
    // The first place of the first word, marked.
    Selain->moveCursor(QTextCursor::Start);
    Selain->find(haettu_.section(u' ', 0, 0));
  }
}

bool Ohjeikkuna::event(QEvent* e) {
  if (e->type() == QEvent::WindowBlocked) seisoModaalinPuolesta();
  return QWidget::event(e);
}

void Ohjeikkuna::seisoModaalinPuolesta() {
  QWindow* oma = windowHandle();
  QWidget* modaali = QApplication::activeModalWidget();
  if (!oma || !modaali || modaali->window() == this) return;
  QWindow* sen = modaali->window()->windowHandle();
  if (!sen || oma->transientParent() == sen) return;
  if (!sen->isVisible()) {
    // Not up yet, or being shown again (a window is hidden and shown to
    // move it): stand for it once it shows.
    connect(
        sen, &QWindow::visibleChanged, this,
        [this](bool näkyy) {
          if (näkyy) seisoModaalinPuolesta();
        },
        Qt::SingleShotConnection);
    return;
  }
  // Qt lets a modal window's transients through; the window manager keeps
  // the help above it, where it can be seen.
  oma->setTransientParent(sen);
  // Once that window is hidden the help belongs to no window again; if it
  // was only hidden for a moment, or another modal window is still open, the
  // help stands for that one once the toolkit has settled.
  connect(sen, &QWindow::visibleChanged, this, [this, sen](bool näkyy) {
    if (näkyy) return;
    disconnect(sen, &QWindow::visibleChanged, this, nullptr);
    if (QWindow* w = windowHandle(); w && w->transientParent() == sen) w->setTransientParent(nullptr);
    QTimer::singleShot(0, this, [this] { seisoModaalinPuolesta(); });
  });
}

bool Ohjeikkuna::eventFilter(QObject* o, QEvent* e) {
  if (o == Selain && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && (k->modifiers() & Qt::ControlModifier)) {
      focusNextPrevChild(k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  if (o == Selain->viewport() && e->type() == QEvent::Resize) sovitaKuvat();
  return QWidget::eventFilter(o, e);
}

void Ohjeikkuna::sovitaKuvat() {
  // A picture wider than the page shrinks to its width, keeping its shape.
  // The browser would draw it smaller by dropping pixels ("K rjoitettu",
  // thin frame lines gone): it gets a copy scaled smoothly to the size shown,
  // from the sharper picture where the screen is dense.
  QTextDocument* d = Selain->document();
  const qreal tilaa = std::floor(Selain->viewport()->width() - 2 * d->documentMargin() - 16);
  if (tilaa <= 0) return;
  const qreal dpr = Selain->devicePixelRatioF();
  QList<std::pair<QTextFragment, QTextImageFormat>> muutokset;
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.charFormat().isImageFormat()) continue;
      QTextImageFormat kuva = f.charFormat().toImageFormat();
      QString alkuperäinen = kuva.property(kAlkuperäinen).toString();
      if (alkuperäinen.isEmpty()) {
        alkuperäinen = kuva.name();
        kuva.setProperty(kAlkuperäinen, alkuperäinen);
      }
      const QString polku = kansio_ + u'/' + alkuperäinen;
      qreal leveys = kuva.property(kLuonnollinenLeveys).toReal();
      if (leveys <= 0) {
        leveys = kuva.width() > 0 ? kuva.width() : QImageReader(polku).size().width();
        if (leveys <= 0) continue;
        kuva.setProperty(kLuonnollinenLeveys, leveys);
      }
      const qreal uusi = std::min(leveys, tilaa);
      QString nimi = alkuperäinen;
      if (uusi < leveys) {
        nimi = QStringLiteral("sormeri-kuva:") + alkuperäinen;
        const int pikseleinä = qRound(uusi * dpr);
        const QImage vanha = d->resource(QTextDocument::ImageResource, QUrl(nimi)).value<QImage>();
        if (vanha.width() != pikseleinä) {
          QString tiheä = polku;
          if (dpr > 1) tiheä.insert(tiheä.lastIndexOf(u'.'), QStringLiteral("@2x"));
          auto löydetty = lähdekuvat_.constFind(tiheä);
          if (löydetty == lähdekuvat_.cend()) {
            QImage luettu(tiheä);
            if (luettu.isNull()) luettu.load(polku);
            löydetty = lähdekuvat_.insert(tiheä, luettu);
          }
          const QImage& lähde = *löydetty;
          if (lähde.isNull()) continue;
          QImage pieni = lähde.scaledToWidth(pikseleinä, Qt::SmoothTransformation);
          pieni.setDevicePixelRatio(dpr);
          d->addResource(QTextDocument::ImageResource, QUrl(nimi), pieni);
        }
      }
      if (qFuzzyCompare(kuva.width(), uusi) && kuva.name() == nimi) continue;
      kuva.setName(nimi);
      kuva.setWidth(uusi);
      kuva.clearProperty(QTextFormat::ImageHeight);
      muutokset << std::pair(f, kuva);
    }
  for (const auto& [f, kuva] : muutokset) {
    QTextCursor c(d);
    c.setPosition(f.position());
    c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
    c.setCharFormat(kuva);
  }
}

void Ohjeikkuna::sivuVaihtui(const QString& tiedosto) {
  const Ohjesivu* s = sivut_.sivu(tiedosto);
  setWindowTitle(s && !s->otsikko.isEmpty() ? QStringLiteral("Sormerin ohje - ") + s->otsikko
                                            : QStringLiteral("Sormerin ohje"));
  if (!haettu_.isEmpty()) return;
  for (int i = 0; i < Aiheet->count(); ++i)
    if (Aiheet->item(i)->data(kTiedosto).toString() == tiedosto) {
      const QSignalBlocker esto(Aiheet);
      Aiheet->setCurrentRow(i);
      return;
    }
  Aiheet->clearSelection();
}
