// Sormeri: a ten-finger touch-typing tutor. The program works in one folder,
// chosen at start, where its lessons, texts and the learners' files lie.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QDir>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Komentorivi.h"
#include "store/Sovellus.h"
#include "base/Todelliset.h"
#include "report/Luokkayhteenveto.h"
#include "store/HistoriaTiedosto.h"
#include "store/NappaintilastoTiedosto.h"
#include "store/Tallennus.h"
#include "store/Tyokansio.h"
#include "help/ui/F1Ohje.h"
#include "store/ui/Kayttoliittyma.h"
#include "frame/ui/Komennot.h"
#include "base/ui/Kuvat.h"
#include "frame/ui/Lopetus.h"
#include "frame/ui/Nappaimisto.h"
#include "base/ui/QtVuorovaikutus.h"
#include "base/ui/Saavutettavuus.h"
#include "base/ui/Tyyli.h"

namespace {

int signaaliPari[2] = {-1, -1};

void signaaliin(int) {
  // The handler may interrupt a save between a failed call and its errno.
  const int virhe = errno;
  const char c = 1;
  [[maybe_unused]] auto n = ::write(signaaliPari[0], &c, 1);
  errno = virhe;
}

// The signals that end a program by default and that someone sends on
// purpose: a logout or shutdown (SIGTERM, SIGHUP, SIGPWR from a UPS), Ctrl+C
// or Ctrl+\ in a terminal, a CPU-time limit, and the spare ones a script
// may send. Each stores the open drill as closing it would and saves the
// users before the end. Crash signals keep their default, as do the
// profiling timers and the real-time signals, which belong to the tools and
// libraries that use them.
constexpr int kLopetussignaalit[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPWR,
                                     SIGXCPU, SIGUSR1, SIGUSR2, SIGALRM};

void kuunteleLopetussignaalit(Käyttöliittymä& ui) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signaaliPari) != 0) return;
  auto* ilmoitin = new QSocketNotifier(signaaliPari[1], QSocketNotifier::Read, qApp);
  QObject::connect(ilmoitin, &QSocketNotifier::activated, qApp, [&ui, ilmoitin] {
    ilmoitin->setEnabled(false);
    char c;
    [[maybe_unused]] auto n = ::read(signaaliPari[1], &c, 1);
    const QString syy = LopetaIstunto(ui);
    // No one is there to answer a message box while the session ends.
    if (!syy.isEmpty())
      std::fputs((QStringLiteral("sormeri: Käyttäjätietoja ei voitu tallentaa tiedostoon ") +
                  QString::fromLatin1(KayttajaTiedosto) + QStringLiteral(": ") + syy + u'\n')
                     .toUtf8()
                     .constData(),
                 stderr);
  });
  struct sigaction sa = {};
  sa.sa_handler = signaaliin;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (const int s : kLopetussignaalit) {
    // One ignored by whoever started us (nohup's SIGHUP, SIGINT and SIGQUIT
    // of a program started in the background) stays ignored: it would not
    // have ended us either.
    struct sigaction ennen = {};
    if (sigaction(s, nullptr, &ennen) == 0 && ennen.sa_handler == SIG_IGN) continue;
    sigaction(s, &sa, nullptr);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // A write past a file-size limit, or into a pipe whose reader is gone
  // (stderr), fails and is told; by default either would end the program
  // with the learner's work unsaved.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);

  // Before the application: --help and --version need no display.
  QStringList argumentit;
  for (int i = 0; i < argc; ++i) argumentit << QString::fromLocal8Bit(argv[i]);
  const Komentorivi komentorivi = Komentorivi::Jäsennä(argumentit);
  if (komentorivi.toiminto == Komentorivi::Toiminto::Näppäintilasto ||
      komentorivi.toiminto == Komentorivi::Toiminto::Historia) {
    // The folder the program would work in, neither made nor seeded.
    const QString kansio = Työkansio::Valitse({komentorivi.kansio, qEnvironmentVariable("SORMERI_HOME"),
                                               QDir::currentPath(), qEnvironmentVariable("XDG_DATA_HOME"),
                                               QDir::homePath()})
                               .polku;
    const bool historia = komentorivi.toiminto == Komentorivi::Toiminto::Historia;
    const Näppäintilastovienti v = [&] {
      if (!historia) return VieNäppäintilasto(kansio, komentorivi.oppilas);
      const Historiavienti h = VieHistoria(kansio, komentorivi.oppilas);
      return Näppäintilastovienti{h.tila, h.tuloste, h.virhe};
    }();
    if (v.tila != 0) {
      std::fputs((QStringLiteral("sormeri: ") + v.virhe + u'\n').toUtf8().constData(), stderr);
      return v.tila;
    }
    if (std::fwrite(v.tuloste.constData(), 1, size_t(v.tuloste.size()), stdout) != size_t(v.tuloste.size()) ||
        std::fflush(stdout) != 0) {
      std::fputs((QStringLiteral("sormeri: %1 ei voitu tulostaa: ")
                      .arg(historia ? QStringLiteral("Historiaa") : QStringLiteral("Näppäintilastoa")) +
                  Kirjoitusvirhe(errno) + u'\n')
                     .toUtf8()
                     .constData(),
                 stderr);
      return 1;
    }
    return 0;
  }
  if (komentorivi.toiminto == Komentorivi::Toiminto::Vie) {
    const QString kansio = Työkansio::Valitse({komentorivi.kansio, qEnvironmentVariable("SORMERI_HOME"),
                                               QDir::currentPath(), qEnvironmentVariable("XDG_DATA_HOME"),
                                               QDir::homePath()})
                               .polku;
    const Luokkavienti v = VieLuokka(kansio, komentorivi.vientikansio);
    if (v.tila != 0) std::fputs((QStringLiteral("sormeri: ") + v.virhe + u'\n').toUtf8().constData(), stderr);
    return v.tila;
  }
  if (komentorivi.toiminto != Komentorivi::Toiminto::Käynnistä) {
    const bool virhe = komentorivi.toiminto == Komentorivi::Toiminto::Virhe;
    std::fputs(komentorivi.teksti.toUtf8().constData(), virhe ? stderr : stdout);
    return virhe ? 2 : 0;
  }

  QApplication sovellus(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Sormeri"));
  AsetaUlkoasu();
  QGuiApplication::setDesktopFileName(QStringLiteral("fi.sormeri.Sormeri"));
  AsennaSaavutettavuus();
  // The icon goes to the windows on the first turn of the event loop, when the
  // first window (the main window, a name prompt or a warning) is already up:
  // set before it, it was converted and copied twice on the way to the first
  // window: some 80 page faults that a bare window does not take.
  QTimer::singleShot(0, &sovellus, [] {
    QIcon kuvake;
    kuvake.addPixmap(Kuva(QStringLiteral("sormeri")));
    kuvake.addPixmap(Kuva(QStringLiteral("sormeri32")));
    QApplication::setWindowIcon(kuvake);
  });

  QtVuorovaikutus vuorovaikutus;
  const Työkansio kansio = Työkansio::Valitse(
      {komentorivi.kansio, qEnvironmentVariable("SORMERI_HOME"), QDir::currentPath(),
       qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath()});
  const Työkansio::Valmistelu valmistelu =
      kansio.valmistele(AsennettuData(QCoreApplication::applicationDirPath()));
  if (!valmistelu.virhe.isEmpty() || !QDir::setCurrent(kansio.polku)) {
    const QString syy = valmistelu.virhe.isEmpty()
                            ? QStringLiteral("Työkansioon %1 ei päästä.").arg(kansio.polku)
                            : valmistelu.virhe;
    std::fputs((QStringLiteral("sormeri: ") + syy + u'\n').toUtf8().constData(), stderr);
    vuorovaikutus.Varoita(syy);
    return 1;
  }
  if (!valmistelu.varoitus.isEmpty()) {
    std::fputs((QStringLiteral("sormeri: ") + valmistelu.varoitus + u'\n').toUtf8().constData(), stderr);
    vuorovaikutus.Varoita(valmistelu.varoitus);
  }

  TodellinenKello kello;
  TodellinenSatunnainen satunnainen;
  Sovellus app(QDir(kansio.polku), vuorovaikutus, kello, satunnainen);
  Käyttöliittymä ui(app);
  ui.lopetaOhjelma = [] { QCoreApplication::exit(0); };
  kuunteleLopetussignaalit(ui);
  F1Ohje f1(ui);

  Näppäimistö ikkuna(ui, OhjelmanKomennot(ui));
  QObject::connect(&sovellus, &QGuiApplication::commitDataRequest, &ikkuna, [&ui] {
    const QScopedValueRollback eiKysymyksiä(ui.istuntoPäättyy, true);
    if (!ui.lopetetaan && ui.TallennaKäyttäjätiedot) ui.TallennaKäyttäjätiedot();
  });
  ikkuna.Käynnistä();
  if (ui.lopetetaan) return 0;
  ikkuna.show();
  QTimer::singleShot(0, &ikkuna, [] { AsennaKäännös(); });
  const int tulos = sovellus.exec();
  // Top-level windows of their own, owned by no one.
  ui.PoistaNäppäimistö();
  ui.PoistaOhjeikkuna();
  return tulos;
}
