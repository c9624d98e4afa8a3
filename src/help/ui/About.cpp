#include "help/ui/About.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "help/Ohjeaiheet.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "base/ui/Kuvat.h"

namespace {
constexpr double kSivunLeveys = 4095;
constexpr double kSivunKorkeus = 10000;

// One printed line: at the left edge or at the indent, bold or not.
struct Rivi {
  const char* teksti;
  bool sisennys;
  bool lihava;
};

const Rivi kAlku[] = {
    {"", false, false},
    {"Sormeri on Suomessa", true, false},
    {"tehty opetusohjelma", true, false},
    {"10-sormijärjestelmän", true, false},
    {"opettelemiseen.", true, false},
    {"", false, false},
    {"", false, false},
    {"© 2026 Sormeri-työryhmä", true, false},
};

const Rivi kTekijät[] = {
    {"Ohjelman suunnittelu ja ohjelmointi:", false, true},
    {"Sormerin ohjelmointitiimi", false, false},
    {"", false, false},
    {"Tekstiharjoitukset ja nopeustekstit:", false, true},
    {"Sormerin tekstitiimi", false, false},
    {"Sormerin kielentarkastajat", false, false},
    {"", false, false},
    {"Ohjelman testaus:", false, true},
    {"Sormerin testaustiimi", false, false},
};

const Rivi kKiitos[] = {
    {"    Kiitos, että olet ostanut", false, false},
    {"    Sormeri-harjoitusohjelman", false, false},
};

// The printed lines as a screen reader reads them: the words without the
// empty lines and indents.
QString sivunTeksti() {
  QStringList rivit;
  auto lisää = [&](const auto& taulu) {
    for (const Rivi& r : taulu)
      if (*r.teksti) rivit << QString::fromUtf8(r.teksti).trimmed();
  };
  lisää(kAlku);
  lisää(kTekijät);
  lisää(kKiitos);
  return rivit.join(u'\n');
}
}  // namespace

About::About(Käyttöliittymä& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setWindowTitle(QStringLiteral("Sormeri"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setProperty(OhjenumeroOminaisuus, Ohjenumero::About);
  // The frame and the button with the same margin all round.
  setFixedSize(px(4800 + 1095 + 120), px(120 + 2415 + 120));
  move(px(1005), px(1275));

  // A plain one-pixel box: the style's panel line straddles the frame's last
  // pixel, and at scale 2 the page covered half of it, a step along the
  // bottom where the page ends.
  auto* kehys = new QFrame(this);
  kehys->setFrameStyle(QFrame::Box | QFrame::Plain);
  kehys->setLineWidth(1);
  kehys->setAutoFillBackground(true);
  QPalette p = kehys->palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, palette().color(QPalette::Mid));
  kehys->setPalette(p);
  Picture1 = kehys;
  sijoita(Picture1, 120, 120, 4575, 2415);
  // The page moves inside the border, never over it.
  auto* sisus = new QWidget(Picture1);
  auto* reunat = new QVBoxLayout(kehys);
  reunat->setContentsMargins(0, 0, 0, 0);
  reunat->addWidget(sisus);
  Picture2 = new QLabel(sisus);
  sijoita(Picture2, 360, ylä_, kSivunLeveys, 2175);
  Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture3 = new QLabel(Picture2);
  sijoita(Picture3, 0, 120, 1815, 1695);
  Picture3->setPixmap(Kuva(QStringLiteral("about_small")));
  Picture3->setScaledContents(true);
  Image1 = new QLabel(Picture2);
  Image1->setPixmap(Kuva(QStringLiteral("about_large")));
  Image1->setScaledContents(true);
  Image1->hide();

  Sulje = new QPushButton(QStringLiteral("&Sulje"), this);
  sijoita(Sulje, 4800, 120, 1095, 375);
  Sulje->setDefault(true);
  Sulje->setFocus();

  // The page and its pictures are drawn, so a screen reader gets their words
  // from here. The page comes after Sulje in the Tab order; Space starts the
  // scrolling there as a click does, and the frame shows where the focus is.
  Picture2->setAccessibleName(QStringLiteral("Tietoja Sormerista"));
  Picture2->setAccessibleDescription(sivunTeksti());
  Picture2->setFocusPolicy(Qt::StrongFocus);
  setTabOrder(Sulje, Picture2);
  Picture3->setAccessibleName(QStringLiteral("Etusormet F- ja J-näppäimillä"));
  Picture3->setAccessibleDescription(
      QStringLiteral("Kuva: vasen etusormi F-näppäimellä ja oikea J-näppäimellä, perusrivin tuntomerkeillä."));
  Image1->setAccessibleName(QStringLiteral("Kiitos!"));
  Image1->setAccessibleDescription(QStringLiteral(
      "Kuva: näppäimistö, jonka perusrivin kirjaimet A S D F ja J K L Ö on väritetty sormien mukaan, ja "
      "sen yllä puhekupla, jossa lukee Kiitos!"));
  connect(Sulje, &QPushButton::clicked, this, [this] { accept(); });

  Timer1.setInterval(30);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Picture2->installEventFilter(this);
  Picture3->installEventFilter(this);
  Form_Load();
}

void About::Avaa(Käyttöliittymä& ui, QWidget* parent) {
  About ikkuna(ui, parent ? parent : QApplication::activeWindow());
  ikkuna.exec();
}

void About::Form_Load() {
  Vuorovaikutus& v = ui_.app.vuorovaikutus;
  v.TiimalasiPäälle();
  // The indent of the first lines: right of the small picture.
  const double x = 1815 + 0 + 200;
  sijoita(Picture2, 360, ylä_, kSivunLeveys, kSivunKorkeus);

  const qreal dpr = devicePixelRatioF();
  QPixmap sivu(Picture2->size() * dpr);
  sivu.setDevicePixelRatio(dpr);
  sivu.fill(Qt::white);
  QPainter maalari(&sivu);
  maalari.setPen(Qt::black);
  const QFont perus = SansFontti(8.25);
  const int rivinKorkeus = QFontMetrics(perus).height();
  int y = 0;
  auto tulosta = [&](const Rivi& r) {
    QFont f = perus;
    f.setBold(r.lihava);
    maalari.setFont(f);
    const int vasen = r.sisennys ? px(x) : 0;
    if (*r.teksti)
      maalari.drawText(QRect(vasen, y, Picture2->width() - vasen, rivinKorkeus), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromUtf8(r.teksti));
    y += rivinKorkeus;
  };
  auto tyhjiä = [&](int n) { y += n * rivinKorkeus; };
  for (const Rivi& r : kAlku) tulosta(r);
  tyhjiä(8);
  for (const Rivi& r : kTekijät) tulosta(r);
  tyhjiä(8);
  for (const Rivi& r : kKiitos) tulosta(r);
  maalari.end();
  Picture2->setPixmap(sivu);

  // The picture 200 twips under the last line, a square as wide as the page
  // less 1500 twips.
  const int kuvanYlä = int(std::lround(twipseiksi(y) + 200));
  const double leveys = kSivunLeveys - 1500;
  sijoita(Image1, 100, kuvanYlä, leveys, leveys);
  Image1->show();
  PysähdysKohta = kuvanYlä;
  v.TiimalasiPois();
}

void About::Picture2_Click() {
  if (!Timer1.isActive()) Timer1.start();
}

void About::Timer1_Timer() {
  if (ylä_ > -PysähdysKohta) {
    ylä_ -= 10;
    Picture2->move(Picture2->x(), px(ylä_));
  }
}

bool About::eventFilter(QObject* o, QEvent* e) {
  if ((o == Picture2 || o == Picture3) && e->type() == QEvent::MouseButtonPress) Picture2_Click();
  if (o == Picture2 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    Picture2_Click();
    return true;
  }
  if (o == Picture2 && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
    // The frame round the page in the highlight colour while it has the focus.
    auto* kehys = static_cast<QFrame*>(Picture1);
    const bool kohdistettu = e->type() == QEvent::FocusIn;
    QPalette p = kehys->palette();
    p.setColor(QPalette::WindowText, palette().color(kohdistettu ? QPalette::Highlight : QPalette::Mid));
    kehys->setPalette(p);
  }
  return QDialog::eventFilter(o, e);
}
