#include "lessons/ui/NapHarj.h"

#include "store/Nappaintilasto.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <cmath>

#include "help/Ohjeaiheet.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "base/ui/Sivuruutu.h"
#include "base/ui/Syottoruutu.h"
#include "keyboard/ui/NappaimistoForm.h"

namespace {

const Drillimitat kMitat{1080, 1680, 1215, 1335, 375, 1215, 495};
const QColor kTummanpunainen(192, 0, 0);
constexpr float kMerkinKoko = 14.25f;
constexpr int kVilkutusväli = 10;  // ms

// nimi: what a screen reader says instead of the bare mark.
QLabel* merkkilappu(QWidget* parent, const QString& teksti, bool lihava, const QString& nimi) {
  auto* l = new QLabel(teksti, parent);
  l->setAccessibleName(nimi);
  QFont f = KiinteäFontti(kMerkinKoko);
  f.setBold(lihava);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, kTummanpunainen);
  l->setPalette(p);
  l->setAutoFillBackground(false);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->adjustSize();
  return l;
}

// Where a label must stand for the ink of its one character to be centred
// on x and to have its middle (or its top) at y: the glyph sits anywhere in
// its box, and the marks' font is not the page's.
QPoint musteenPaikka(const QLabel* l, double x, double y, bool ylälaita) {
  const QFontMetricsF fm(l->font());
  const QRectF muste = fm.tightBoundingRect(l->text()).translated(0, fm.ascent());
  const double kohta = ylälaita ? muste.top() : muste.center().y();
  return QPoint(int(std::lround(x - muste.center().x())), int(std::lround(y - kohta)));
}

}  // namespace

NapHarj::NapHarj(Käyttöliittymä& ui, QWidget* parent)
    : Harjoitusikkuna(ui, QStringLiteral("Näppäinharjoitukset"), kMitat, parent) {
  move(px(120), px(810));
  setProperty(OhjenumeroOminaisuus, Ohjenumero::NapHarj);
  OsoitinCaption = merkkilappu(this, QStringLiteral("^"), true, QStringLiteral("Seuraavan merkin osoitin"));
  VirheenMerkintä << merkkilappu(this, QStringLiteral("/"), false, QStringLiteral("Virhemerkki"));
  VirheenMerkintä[0]->hide();
  Timer1 = new QTimer(this);
  Timer1->setInterval(kVilkutusväli);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Syöttöruutu->näppäinAlas = [this](const Näppäily& n) { Syöttöruutu_KeyDown(n); };
}

NapHarj::~NapHarj() = default;

void NapHarj::AloitaNäppäilyharjoitus(Käyttöliittymä& ui, QWidget* parent, const QString& kirjaimet) {
  NapHarj ikkuna(ui, parent ? parent : QApplication::activeWindow());
  ikkuna.asetaKirjaimet(kirjaimet);
  if (ikkuna.valmistele()) ikkuna.exec();
}

Harjoitustulos* NapHarj::tulos() const {
  return app_.edistyminen.harjoitus(app_.KäyttäjäNro, app_.HarjoitusNro);
}

bool NapHarj::valmistele() {
  Vuorovaikutus& v = app_.vuorovaikutus;
  const Asetukset& a = app_.asetukset;
  v.TiimalasiPäälle();
  asetaFontti(a.Merkkikoko);
  const int n = a.näppäinrivit();
  asettele(Näppäinharjoitus::NäytettäväLeveys, 2 * n);

  Näppäinharjoitus::Asetukset ha;
  ha.rivejäSivulla = n;
  ha.virheestäPiippaus = a.NäpHarjKirjoitusvirheestäMerkkiääni != 0;
  ha.välilyöntiLopettaa = a.RivinLopetusVälilyönnillä != 0;
  ha.leveysMerkkeinä = syötönLeveysMerkkeinä();
  harjoitus_ = std::make_unique<Näppäinharjoitus>(app_.puskuri, ha);
  if (const Harjoitustulos* t = tulos()) alkutulos_ = *t;

  harjoitus_->aloita();
  for (const QString& ilmoitus : harjoitus_->pituusilmoitukset()) v.Ilmoita(ilmoitus);
  AsetaTekstirivi();
  Syöttöruutu->tyhjennä();
  KirjoitettuTekstiLkmAseta();
  OsoitinAseta();

  const bool jatketaan = harjoitus_->jatkaTallenteesta(tulos(), app_.HarjoitusNro, [&v] {
    v.TiimalasiPois();
    const bool kyllä = v.KysyKylläEi(
        QStringLiteral("Harjoituksesta on osa suoritettu aikaisemmin, jatketaanko siitä?"), 1);
    v.TiimalasiPäälle();
    return kyllä;
  });
  if (harjoitus_->valmis()) {
    // Resumed after the last line: the lesson is complete as it stands.
    v.TiimalasiPois();
    if (app_.puskuri.RiviLkm > 0) v.Ilmoita(QStringLiteral("Harjoitus suoritettu loppuun"));
    done(QDialog::Accepted);
    return false;
  }
  alkuMerkit_ = harjoitus_->MerkkiLkm;
  alkuVirheet_ = harjoitus_->VirheLkm;
  if (jatketaan) {
    AsetaTekstirivi();
    AsetaSyöttöruutu();
    KirjoitettuTekstiLkmAseta();
    OsoitinAseta();
  }

  // Shown before the keyboard is placed, so that the keyboard can take this
  // window's frame as it really is.
  setWindowModality(Qt::ApplicationModal);
  show();
  NäppäimistöForm::hae(ui_)->Näppäimistöruutuun(this);
  QCoreApplication::processEvents();
  // The learner may have closed the drill while events were handled.
  if (suljettu_) return false;
  // The blink is the only thing that needs a running timer; without it the
  // drill does nothing while the learner pauses.
  if (a.NäytetäänKäsKirjain && a.NäppäimistöNäkyvillä) Timer1->start();
  Syöttöruutu->setFocus();
  v.TiimalasiPois();
  return true;
}

void NapHarj::AsetaTekstirivi() {
  Tekstiruutu->asetaTeksti(harjoitus_->sivunTeksti());
  poistaVirhemerkit();
}

void NapHarj::AsetaSyöttöruutu() { Syöttöruutu->asetaTeksti(harjoitus_->syötönTeksti()); }

void NapHarj::KirjoitettuTekstiLkmAseta() {
  KirjoitettulkmTeksti->setText(harjoitus_->kirjoitettuTeksti());
  VirhelkmTeksti->setText(harjoitus_->virheTeksti());
}

void NapHarj::OsoitinAseta() {
  const Ruutukohta k = harjoitus_->osoittimenKohta();
  const QPoint a = sivunKohta(k.rivi, k.sarake);
  const QPoint b = sivunKohta(k.rivi, k.sarake + 1);
  // Under the middle of the character, its tip just below the text row.
  OsoitinCaption->move(musteenPaikka(OsoitinCaption, (a.x() + b.x()) / 2.0, a.y() + 1, true));
  OsoitinCaption->raise();
  const QString seuraava = harjoitus_->seuraavaMerkki();
  OsoitinCaption->setAccessibleName(QStringLiteral("Seuraavan merkin osoitin: rivi %1, merkki %2, %3")
                                        .arg(k.rivi / 2 + 1)
                                        .arg(int(k.sarake) + 1)
                                        .arg(merkinNimi(seuraava)));
  kerroKohta(k.rivi - 1, int(k.sarake), seuraava, edellinen_);  // the pointer stands a row below
  edellinen_.clear();
}

void NapHarj::MerkitseVirhemerkki() {
  const Ruutukohta k = harjoitus_->virhemerkinKohta();
  const QPoint a = syötönKohta(k.rivi, k.sarake);
  const QPoint b = syötönKohta(k.rivi + 1, k.sarake + 1);
  QLabel* merkki = merkkilappu(this, VirheenMerkintä[0]->text(), false,
                               QStringLiteral("Virhemerkki: rivi %1, merkki %2").arg(k.rivi / 2 + 1).arg(int(k.sarake) + 1));
  // Over the middle of the wrong character.
  merkki->move(musteenPaikka(merkki, (a.x() + b.x()) / 2.0, (a.y() + b.y()) / 2.0, false));
  merkki->show();
  merkki->raise();
  VirheenMerkintä << merkki;
}

void NapHarj::poistaVirhemerkit() {
  // Marks belong to their page.
  while (VirheenMerkintä.size() > 1) delete VirheenMerkintä.takeLast();
}

void NapHarj::Syöttöruutu_KeyDown(const Näppäily& n) {
  if (suljettu_ || !harjoitus_) return;
  const QString odotettu = harjoitus_->seuraavaMerkki();
  const int sarake = harjoitus_->osoittimenKohta().sarake;
  const Askeltulos t = harjoitus_->näppäin({n.vk, n.shift, n.ctrl, n.alt, n.merkki});
  if (t.laji == Askeltulos::Merkki) kirjaaLyönti(odotettu, n.merkki, !t.virhe, sarake == 0);
  // The line's end is typing too: its time counts toward the speed.
  if (t.laji != Askeltulos::Hylätty && t.laji != Askeltulos::EiMerkkiä) lyöntiMitattu();
  if (t.laji == Askeltulos::Merkki)
    edellinen_ = t.virhe ? QStringLiteral("Väärin: kirjoitettu %1, pitäisi olla %2")
                               .arg(merkinNimi(n.merkki), merkinNimi(odotettu))
                         : QStringLiteral("Oikein");
  if (t.piippaa) app_.vuorovaikutus.Piippaa();
  switch (t.laji) {
    case Askeltulos::Hylätty:
    case Askeltulos::EiMerkkiä:
      return;
    case Askeltulos::Merkki:
      if (t.virhe) MerkitseVirhemerkki();
      KirjoitettuTekstiLkmAseta();
      Syöttöruutu->lisää(n.merkki);
      OsoitinAseta();
      return;
    case Askeltulos::Rivinvaihto:
      Syöttöruutu->lisää(QStringLiteral("\n\n"));
      KirjoitettuTekstiLkmAseta();
      OsoitinAseta();
      return;
    case Askeltulos::UusiSivu:
      AsetaTekstirivi();
      Syöttöruutu->tyhjennä();
      KirjoitettuTekstiLkmAseta();
      OsoitinAseta();
      return;
    case Askeltulos::Valmis:
      KirjoitettuTekstiLkmAseta();
      päivitäNopeus();
      app_.vuorovaikutus.Ilmoita(QStringLiteral("Harjoitus suoritettu loppuun"));
      done(QDialog::Accepted);
      return;
  }
}

void NapHarj::kirjaaLyönti(const QString& odotettu, const QString& kirjoitettu, bool oikein, bool rivinAlku) {
  // Every keystroke is judged against the character expected as it is now;
  // its time is the span since the keystroke before (the rule of which
  // spans count lives with the figures).
  const double nyt = app_.kello.monotoninen();
  const double edellinen = edellinenLyönti_;
  edellinenLyönti_ = nyt;
  if (app_.KäyttäjäNro < 0 || app_.KäyttäjäNro >= app_.Käyttäjät.size() || odotettu.isEmpty()) return;
  Näppäinlyönti l;
  l.odotettu = odotettu.toUcs4().value(0);
  if (!kirjoitettu.isEmpty()) l.kirjoitettu = kirjoitettu.toUcs4().value(0);
  l.oikein = oikein;
  l.rivinEnsimmäinen = rivinAlku;
  if (edellinen >= 0) l.väliMs = qint64(std::llround((nyt - edellinen) * 1000.0));
  app_.näppäintilasto.kirjaa(app_.Käyttäjät[app_.KäyttäjäNro], l);
}

Harjoitusikkuna::Luvut NapHarj::elävätLuvut() const {
  if (!harjoitus_) return {};
  return {harjoitus_->MerkkiLkm - alkuMerkit_, harjoitus_->VirheLkm - alkuVirheet_};
}

QWidget* NapHarj::näppäimistö() const { return ui_.NäppäimistöForm.data(); }

void NapHarj::Timer1_Timer() {
  QPointer<QWidget> kb = näppäimistö();
  if (!harjoitus_ || !isVisible() || !kb || !kb->isVisible()) return;
  const int väli = Timer1->interval();
  Timer1->stop();
  // The blink waits while handling events, so typing goes on meanwhile.
  static_cast<NäppäimistöForm*>(kb.data())->VilkutaNäppäintä(harjoitus_->seuraavaMerkki());
  if (!suljettu_) Timer1->start(väli);
}

void NapHarj::suljettaessa() {
  suljettu_ = true;
  Timer1->stop();
  if (harjoitus_) {
    Harjoitustulos* t = tulos();
    harjoitus_->suljettaessa(t, app_.HarjoitusNro);
    const bool kirjaimet = app_.HarjoitusNro == 0;
    kirjaaHistoriaan(kirjaimet ? Harjoituslaji::Kirjainharjoitus : Harjoituslaji::Näppäinharjoitus,
                     kirjaimet ? kirjaimet_ : QString::number(app_.HarjoitusNro), !harjoitus_->valmis());
    if (t && !(*t == alkutulos_)) ui_.TallennaEdistyminen();
    ui_.TallennaNäppäintilastoDrillinJälkeen();
  }
  if (app_.asetukset.NäppäimistöNäkyvillä) hide();
  // The keyboard is kept for the next drill, not destroyed with this window.
  if (QWidget* kb = näppäimistö(); kb && kb->parentWidget() == this)
    static_cast<NäppäimistöForm*>(kb)->Irrota();
  else if (kb && app_.asetukset.NäppäimistöNäkyvillä)
    kb->hide();
}

void NapHarj::sijoitaNäppäimistö() {
  QWidget* kb = näppäimistö();
  if (!app_.asetukset.NäppäimistöNäkyvillä || !kb || !kb->isVisible()) return;
  static_cast<NäppäimistöForm*>(kb)->SijoitaAlle(this);
}

void NapHarj::resizeEvent(QResizeEvent* e) {
  Harjoitusikkuna::resizeEvent(e);
  sijoitaNäppäimistö();
}

void NapHarj::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) app_.vuorovaikutus.TiimalasiPois();
  Harjoitusikkuna::changeEvent(e);
}
