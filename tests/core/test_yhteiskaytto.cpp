#include <gtest/gtest.h>

#include <QSysInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <chrono>
#include <deque>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <thread>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Apu.h"
#include "base/Hiljainen.h"
#include "Pelivaleet.h"
#include "store/Lukitus.h"
#include "store/Yhteiskaytto.h"

namespace {

// Questions recorded and answered from a script (No when it runs out).
struct Kysyjä : Hiljainen {
  QStringList kysymykset;
  std::deque<bool> vastaukset;
  std::function<void()> kysyttäessä;
  bool KysyKylläEi(const QString& k, int) override {
    kysymykset << k;
    if (kysyttäessä) kysyttäessä();
    if (vastaukset.empty()) return false;
    const bool v = vastaukset.front();
    vastaukset.pop_front();
    return v;
  }
};

// One running program on the folder: its own state, read at its start.
struct Ohjelma {
  Kysyjä v;
  Pelikello kello;
  Arvonta satunnainen;
  Sovellus app;
  explicit Ohjelma(const QString& kansio) : app(QDir(kansio), v, kello, satunnainen) {
    app.lukonOdotusMs = 20;
    LueAsetukset(app);
    LueKäyttäjät(app);
    if (!app.Käyttäjät.isEmpty()) app.KäyttäjäNro = 0;
  }
  void lisää(const QString& nimi) {
    app.Käyttäjät << nimi;
    app.KäyttäjäNro = qint16(app.Käyttäjät.size() - 1);
  }
  void poista(int d) {
    PoistaKäyttäjä(app, d);
    app.KäyttäjäNro = 0;
  }
  Harjoitustulos& harjoitus(int n) { return *app.edistyminen.harjoitus(app.KäyttäjäNro, n); }
};

class Yhteiskaytto : public ::testing::Test {
protected:
  QTemporaryDir tmp;
  QString polku(const char* nimi) const { return QDir(tmp.path()).filePath(nimi); }
  QByteArray käyttäjät() const { return lueTavut(polku("Kayttaja.Dat")); }
  std::unique_ptr<Ohjelma> käynnistä() { return std::make_unique<Ohjelma>(tmp.path()); }
  // A school folder that takes no new files, its Kayttaja.Dat ("Nimi=A")
  // writable: f runs there in a child as the user nobody, since root writes
  // anywhere. The child's exit status, f's value unless it could not start.
  int kouluKansiossa(const std::function<int()>& f) {
    kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\n");
    ::chmod(QFile::encodeName(polku("Kayttaja.Dat")).constData(), 0666);
    ::chmod(QFile::encodeName(tmp.path()).constData(), 0555);
    const pid_t lapsi = ::fork();
    if (lapsi == 0) {
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
      ::_exit(f());
    }
    int tila = 0;
    if (lapsi > 0) ::waitpid(lapsi, &tila, 0);
    ::chmod(QFile::encodeName(tmp.path()).constData(), 0755);
    return lapsi > 0 && WIFEXITED(tila) ? WEXITSTATUS(tila) : -1;
  }
};

TEST_F(Yhteiskaytto, AloneTheFileIsWhatTheProgramHolds) {
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\nHarjoitus 1= 2, 0, 10, 1, 0\r\nNimi=B\r\n");
  auto a = käynnistä();
  a->harjoitus(1) = {3, 0, 25, 1, 0};
  a->harjoitus(4) = {0, 5, 10, 1, 0};  // never written, yet kept in memory
  a->lisää("C");
  const Tallennus t = TallennaKäyttäjät(a->app);
  EXPECT_EQ(t.virhe, "");
  EXPECT_FALSE(t.muuttui);
  EXPECT_EQ(käyttäjät(), KäyttäjäTavut(a->app.edistyminen, a->app.Käyttäjät));
  EXPECT_EQ(käyttäjät(), "Nimi=A\r\nHarjoitus 1= 3, 0, 25, 1, 0\r\nNimi=B\r\nNimi=C\r\n");
  EXPECT_EQ(a->app.edistyminen.harjoitus(0, 4)->RivinPituus, 5);
  EXPECT_TRUE(a->v.kysymykset.isEmpty());
  EXPECT_FALSE(QFile::exists(polku("Sormeri.lock")));
}

TEST_F(Yhteiskaytto, TwoProgramsEachAddAUser) {
  auto a = käynnistä(), b = käynnistä();
  a->lisää("Aino");
  b->lisää("Eero");
  EXPECT_EQ(TallennaKäyttäjät(a->app).virhe, "");
  const Tallennus t = TallennaKäyttäjät(b->app);
  EXPECT_EQ(t.virhe, "");
  EXPECT_TRUE(t.muuttui);
  EXPECT_EQ(käyttäjät(), "Nimi=Aino\r\nNimi=Eero\r\n");
  EXPECT_EQ(b->app.Käyttäjät, QStringList({"Aino", "Eero"}));
  EXPECT_EQ(b->app.KäyttäjäNro, 1);  // Eero, still current
  // The first one sees the second's user when it looks again.
  EXPECT_TRUE(PäivitäKäyttäjät(a->app));
  EXPECT_EQ(a->app.Käyttäjät, QStringList({"Aino", "Eero"}));
  EXPECT_EQ(a->app.KäyttäjäNro, 0);
  EXPECT_FALSE(PäivitäKäyttäjät(a->app));
}

TEST_F(Yhteiskaytto, AFileChangedBetweenReadAndSave) {
  // Another program removed A and practised with B; the same file written by
  // hand says nothing of a removal, and A stays.
  for (const bool poistettiin : {true, false}) {
    kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\nNimi=B\r\nNimi=C\r\n");
    QFile::remove(polku("Sormeri.tila"));
    auto a = käynnistä();
    a->app.KäyttäjäNro = 2;
    a->harjoitus(3) = {2, 0, 30, 4, 0};
    if (poistettiin) {
      auto b = käynnistä();
      b->poista(0);
      b->harjoitus(1) = {5, 0, 50, 0, 0};
      ASSERT_EQ(TallennaKäyttäjät(b->app).virhe, "");
    } else {
      kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=B\r\nHarjoitus 1= 5, 0, 50, 0, 0\r\nNimi=C\r\n");
    }
    const Tallennus t = TallennaKäyttäjät(a->app);
    EXPECT_TRUE(t.muuttui);
    const QByteArray alku = "Nimi=B\r\nHarjoitus 1= 5, 0, 50, 0, 0\r\nNimi=C\r\nHarjoitus 3= 2, 0, 30, 4, 0\r\n";
    EXPECT_EQ(käyttäjät(), poistettiin ? alku : alku + "Nimi=A\r\n") << poistettiin;
    EXPECT_EQ(a->app.Käyttäjät, poistettiin ? QStringList({"B", "C"}) : QStringList({"B", "C", "A"}));
    EXPECT_EQ(a->app.KäyttäjäNro, 1);  // C moved down with its progress
    EXPECT_EQ(a->app.edistyminen.harjoitus(1, 3)->MerkkiLkm, 30);
    EXPECT_EQ(a->app.edistyminen.harjoitus(0, 1)->MerkkiLkm, 50);
  }
}

TEST_F(Yhteiskaytto, TheCurrentUserRemovedElsewhereGivesWayToTheFirst) {
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\nNimi=B\r\n");
  auto a = käynnistä(), b = käynnistä();
  a->app.KäyttäjäNro = 1;
  b->poista(1);
  ASSERT_EQ(TallennaKäyttäjät(b->app).virhe, "");
  EXPECT_TRUE(PäivitäKäyttäjät(a->app));
  EXPECT_EQ(a->app.Käyttäjät, QStringList({"A"}));
  EXPECT_EQ(a->app.KäyttäjäNro, 0);
}

// A removal is a fact that travels in the folder's bookkeeping: it removes
// the user from the programs that knew it and changed nothing of it, never a
// user that came back or was added after it.
TEST_F(Yhteiskaytto, ARemovalTravelsAsAFactAndAbsenceRemovesNobody) {
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\nNimi=B\r\nNimi=C\r\n");
  auto a = käynnistä(), b = käynnistä(), c = käynnistä();
  a->poista(1);
  ASSERT_EQ(TallennaKäyttäjät(a->app).virhe, "");
  EXPECT_EQ(käyttäjät(), "Nimi=A\r\nNimi=C\r\n");
  EXPECT_TRUE(lueTavut(polku("Sormeri.tila")).contains("\nPoistettu=2;B\n"));

  b->harjoitus(1) = {1, 0, 5, 0, 0};
  ASSERT_EQ(TallennaKäyttäjät(b->app).virhe, "");
  EXPECT_EQ(käyttäjät(), "Nimi=A\r\nHarjoitus 1= 1, 0, 5, 0, 0\r\nNimi=C\r\n");
  EXPECT_EQ(b->app.Käyttäjät, QStringList({"A", "C"}));

  // B practised in c meanwhile: the learner's work brings B back.
  c->app.KäyttäjäNro = 1;
  c->harjoitus(2) = {2, 0, 9, 1, 0};
  ASSERT_EQ(TallennaKäyttäjät(c->app).virhe, "");
  const QByteArray kaikki = "Nimi=A\r\nHarjoitus 1= 1, 0, 5, 0, 0\r\nNimi=C\r\nNimi=B\r\nHarjoitus 2= 2, 0, 9, 1, 0\r\n";
  EXPECT_EQ(käyttäjät(), kaikki);

  // Started after the removal: a read that lacks B (cut short) removes
  // nothing, and the old removal does not reach the B that came back.
  auto d = käynnistä();
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\nHarjoitus 1= 1, 0, 5, 0, 0\r\nNimi=C\r\n");
  d->harjoitus(3) = {1, 0, 1, 0, 0};
  ASSERT_EQ(TallennaKäyttäjät(d->app).virhe, "");
  EXPECT_EQ(d->app.Käyttäjät, QStringList({"A", "C", "B"}));
  EXPECT_TRUE(käyttäjät().contains("Nimi=B\r\nHarjoitus 2= 2, 0, 9, 1, 0\r\n"));
}

// A save with nothing of its own leaves the file as the others left it: a
// quit never writes back a picture of the folder that may be older.
TEST_F(Yhteiskaytto, ASaveWithNothingChangedHereWritesNothing) {
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\n");
  auto a = käynnistä(), b = käynnistä();
  b->lisää("B");
  ASSERT_EQ(TallennaKäyttäjät(b->app).virhe, "");
  // A stale or short picture of the folder, as a mount may show it.
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=Muu\r\n");
  EXPECT_EQ(TallennaKäyttäjät(a->app).virhe, "");
  EXPECT_EQ(käyttäjät(), "Nimi=Muu\r\n");
  // Taken in with nothing pending, then saved: still nothing to write.
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\nNimi=B\r\n");
  EXPECT_TRUE(PäivitäKäyttäjät(a->app));
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=Muu\r\n");
  EXPECT_EQ(TallennaKäyttäjät(a->app).virhe, "");
  EXPECT_EQ(käyttäjät(), "Nimi=Muu\r\n");
  // A change pending when another's came in is still saved.
  a->lisää("C");
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\nNimi=B\r\nNimi=D\r\n");
  EXPECT_TRUE(PäivitäKäyttäjät(a->app));
  ASSERT_EQ(TallennaKäyttäjät(a->app).virhe, "");
  EXPECT_EQ(käyttäjät(), "Nimi=A\r\nNimi=B\r\nNimi=D\r\nNimi=C\r\n");
}

// On a network share the bookkeeping tells a stale read: the save waits
// for the fresh file, and when it does not come, writes nothing and says so.
TEST_F(Yhteiskaytto, AStaleReadOfANetworkShareIsWaitedOutNeverWrittenOver) {
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\n");
  auto a = käynnistä(), b = käynnistä();
  for (Ohjelma* o : {a.get(), b.get()}) {
    o->app.verkkolevy = true;
    o->app.vanhentuneenOdotusMs = 300;
  }
  b->lisää("B");
  ASSERT_EQ(TallennaKäyttäjät(b->app).virhe, "");
  const QByteArray uusin = käyttäjät();
  EXPECT_EQ(uusin, "Nimi=A\r\nNimi=B\r\n");
  ASSERT_TRUE(lueTavut(polku("Sormeri.tila")).contains("Versio=Kayttaja.Dat;2;16;"));

  // a's mount goes on showing the file as it was before b's save.
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\n");
  a->lisää("C");
  EXPECT_FALSE(PäivitäKäyttäjät(a->app));
  const Tallennus t = TallennaKäyttäjät(a->app);
  EXPECT_TRUE(t.virhe.startsWith("verkkolevy näyttää tälle koneelle yhä tiedoston vanhemman version")) << t.virhe.toStdString();
  EXPECT_EQ(käyttäjät(), "Nimi=A\r\n");

  // The fresh file shows up while the save waits: it is taken in.
  a->app.vanhentuneenOdotusMs = 5000;
  std::thread tuore([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    kirjoitaTavut(polku("Kayttaja.Dat"), uusin);
  });
  const Tallennus u = TallennaKäyttäjät(a->app);
  tuore.join();
  EXPECT_EQ(u.virhe, "");
  EXPECT_EQ(käyttäjät(), "Nimi=A\r\nNimi=B\r\nNimi=C\r\n");
  // The links of the fresh reads go with the programs at the latest.
  a.reset();
  b.reset();
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({"Kayttaja.Dat", "Sormeri.tila"}));
}

TEST_F(Yhteiskaytto, ALookAgainKeepsWhatIsNotSavedYet) {
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\nNimi=B\r\n");
  auto a = käynnistä(), b = käynnistä();
  a->lisää("Uusi");
  a->poista(1);  // B, not saved yet
  b->lisää("Toinen");
  ASSERT_EQ(TallennaKäyttäjät(b->app).virhe, "");
  EXPECT_TRUE(PäivitäKäyttäjät(a->app));
  EXPECT_EQ(a->app.Käyttäjät, QStringList({"A", "Toinen", "Uusi"}));
  ASSERT_EQ(TallennaKäyttäjät(a->app).virhe, "");
  EXPECT_EQ(käyttäjät(), "Nimi=A\r\nNimi=Toinen\r\nNimi=Uusi\r\n");
}

TEST_F(Yhteiskaytto, AFileThatHoldsNoUsersDeletesNobody) {
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\nNimi=B\r\n");
  struct Tapaus {
    const char* nimi;
    std::function<void()> tee;
  } tapaukset[] = {
      {"deleted", [&] { QFile::remove(polku("Kayttaja.Dat")); }},
      {"emptied", [&] { kirjoitaTavut(polku("Kayttaja.Dat"), ""); }},
      {"no names", [&] { kirjoitaTavut(polku("Kayttaja.Dat"), "Harjoitus 1= 1, 0, 1, 0, 0\r\n"); }},
  };
  for (const Tapaus& t : tapaukset) {
    kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\nNimi=B\r\n");
    auto a = käynnistä();
    t.tee();
    EXPECT_FALSE(PäivitäKäyttäjät(a->app)) << t.nimi;
    EXPECT_EQ(a->app.Käyttäjät, QStringList({"A", "B"})) << t.nimi;
    a->harjoitus(1) = {1, 0, 2, 0, 0};
    ASSERT_EQ(TallennaKäyttäjät(a->app).virhe, "") << t.nimi;
    EXPECT_EQ(käyttäjät(), "Nimi=A\r\nHarjoitus 1= 1, 0, 2, 0, 0\r\nNimi=B\r\n") << t.nimi;
  }
}

TEST_F(Yhteiskaytto, SettingsChangedInTwoPrograms) {
  auto a = käynnistä(), b = käynnistä();
  EXPECT_EQ(a->app.asetukset, Asetukset::oletukset());
  Asetukset uudet = a->app.asetukset;
  uudet.Merkkikoko = 14;
  ASSERT_EQ(TallennaAsetukset(a->app, uudet).virhe, "");
  EXPECT_EQ(lueTavut(polku("Paramet.Dat")), ParametriTavut(uudet));  // alone: as always
  uudet = b->app.asetukset;
  uudet.NäytetäänKäsKirjain = -1;
  const Tallennus t = TallennaAsetukset(b->app, uudet);
  ASSERT_EQ(t.virhe, "");
  Asetukset molemmat = Asetukset::oletukset();
  molemmat.Merkkikoko = 14;
  molemmat.NäytetäänKäsKirjain = -1;
  EXPECT_EQ(b->app.asetukset, molemmat);
  EXPECT_EQ(LueParametrit(polku("Paramet.Dat")), molemmat);
  EXPECT_TRUE(PäivitäAsetukset(a->app));
  EXPECT_EQ(a->app.asetukset, molemmat);
  EXPECT_FALSE(PäivitäAsetukset(a->app));
}

TEST_F(Yhteiskaytto, NothingIsFollowedUntilTheFileIsRead) {
  // A program state that never read its files saves as it always did.
  Kysyjä v;
  Pelikello kello;
  Arvonta satunnainen;
  Sovellus app(QDir(tmp.path()), v, kello, satunnainen);
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=Muu\r\n");
  app.Käyttäjät = {"Oma"};
  EXPECT_FALSE(PäivitäKäyttäjät(app));
  ASSERT_EQ(TallennaKäyttäjät(app).virhe, "");
  EXPECT_EQ(käyttäjät(), "Nimi=Oma\r\n");
}

// The folder's lock held by another holder in this process, which Qt
// cannot tell from another program: the pid is alive.
TEST_F(Yhteiskaytto, AHeldLockIsWaitedForThenTheLearnerChooses) {
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\n");
  auto a = käynnistä();
  a->lisää("B");
  auto toinen = std::make_unique<QLockFile>(polku("Sormeri.lock"));
  ASSERT_TRUE(toinen->tryLock(0));
  // Yes waits once more; meanwhile the other's save ends.
  a->v.vastaukset = {true};
  a->v.kysyttäessä = [&] { toinen.reset(); };
  ASSERT_EQ(TallennaKäyttäjät(a->app).virhe, "");
  ASSERT_EQ(a->v.kysymykset.size(), 1);
  const QString k = a->v.kysymykset[0];
  EXPECT_TRUE(k.startsWith("Tiedostoa Kayttaja.Dat ei voi vielä tallentaa: toinen Sormeri-ohjelma "
                           "tallentaa parhaillaan tähän kansioon (ohjelma "))
      << k.toStdString();
  EXPECT_TRUE(k.contains(QStringLiteral("prosessi %1, kone %2").arg(::getpid()).arg(QSysInfo::machineHostName())))
      << k.toStdString();
  EXPECT_TRUE(k.endsWith("Odotetaanko? Jos vastaat Ei, tiedostoa ei tallenneta.")) << k.toStdString();
  EXPECT_EQ(käyttäjät(), "Nimi=A\r\nNimi=B\r\n");
}

// A save never writes past another's lock: "Ei" saves nothing and says
// why; at a session's end, where nobody answers, a live holder on this
// machine is waited for a while, then the save gives up and says so.
TEST_F(Yhteiskaytto, AHeldLockIsNeverWrittenPast) {
  struct Tapaus {
    const char* nimi;
    std::function<Tallennus(Ohjelma&)> tallenna;
    int kysymyksiä;
    bool tallentuu;
    const char* tiedosto;
    QByteArray sisältö;
  } tapaukset[] = {
      {"No saves nothing", [](Ohjelma& o) { return TallennaKäyttäjät(o.app); }, 1, false, "Kayttaja.Dat",
       "Nimi=A\r\n"},
      {"a session's end asks nothing and gives up on a live holder here",
       [](Ohjelma& o) { return TallennaKäyttäjät(o.app, false); }, 0, false, "Kayttaja.Dat", "Nimi=A\r\n"},
      {"settings", [](Ohjelma& o) {
         Asetukset a = o.app.asetukset;
         a.Merkkikoko = 8;
         return TallennaAsetukset(o.app, a);
       }, 1, false, "Paramet.Dat", {}},
  };
  for (const Tapaus& t : tapaukset) {
    QFile::remove(polku("Paramet.Dat"));
    kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\n");
    auto a = käynnistä();
    a->app.lukonVanhenemisMs = 400;
    a->lisää("B");
    QLockFile toinen(polku("Sormeri.lock"));
    ASSERT_TRUE(toinen.tryLock(0));
    const Tallennus tulos = t.tallenna(*a);
    EXPECT_EQ(tulos.virhe.isEmpty(), t.tallentuu) << t.nimi << ": " << tulos.virhe.toStdString();
    EXPECT_EQ(a->v.kysymykset.size(), t.kysymyksiä) << t.nimi;
    if (t.kysymyksiä) {
      EXPECT_TRUE(a->v.kysymykset[0].startsWith(QStringLiteral("Tiedostoa ") + t.tiedosto)) << t.nimi;
    }
    EXPECT_EQ(lueTavut(polku(t.tiedosto)), t.sisältö) << t.nimi;
  }
}

// A lock left on the share by a program of another machine that stopped:
// after the learner chose to wait, one question that names the machine. At
// a session's end, where nobody answers, it is taken over.
TEST_F(Yhteiskaytto, ALockLeftOnAnotherMachineIsTakenOverAfterOneQuestion) {
  const struct {
    const char* nimi;
    bool kysy;
    std::deque<bool> vastaukset;
    int kysymyksiä;
    bool tallentuu;
  } tapaukset[] = {
      {"taken over", true, {true, true}, 2, true},
      {"left alone", true, {true, false}, 2, false},
      {"a session's end", false, {}, 0, true},
  };
  for (const auto& t : tapaukset) {
    kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\n");
    // As QLockFile writes it: pid, program, host, machine id, boot id.
    kirjoitaTavut(polku("Sormeri.lock"), "4242\nsormeri\nluokka-7\n0123456789abcdef\nboot\n");
    auto a = käynnistä();
    a->app.lukonVanhenemisMs = 300;
    a->lisää("B");
    a->v.vastaukset = t.vastaukset;
    const Tallennus tulos = TallennaKäyttäjät(a->app, t.kysy);
    ASSERT_EQ(a->v.kysymykset.size(), t.kysymyksiä) << t.nimi << a->v.kysymykset.join("\n").toStdString();
    if (t.kysymyksiä) {
      EXPECT_TRUE(a->v.kysymykset[0].contains("luokka-7")) << t.nimi;
      EXPECT_TRUE(a->v.kysymykset[1].startsWith("Kansiossa on koneen luokka-7 Sormeri-ohjelman lukko, joka on "
                                                "ollut paikallaan yli 0 sekuntia."))
          << a->v.kysymykset[1].toStdString();
    }
    if (t.tallentuu) {
      EXPECT_EQ(tulos.virhe, "") << t.nimi;
      EXPECT_EQ(käyttäjät(), "Nimi=A\r\nNimi=B\r\n") << t.nimi;
      EXPECT_FALSE(QFile::exists(polku("Sormeri.lock"))) << t.nimi;
    } else {
      EXPECT_EQ(tulos.virhe, "koneen luokka-7 jättämä lukko on yhä kansiossa, joten tiedostoa ei tallennettu");
      EXPECT_EQ(käyttäjät(), "Nimi=A\r\n");
      EXPECT_TRUE(QFile::exists(polku("Sormeri.lock")));
    }
  }
}

// A lock file made but never written (its program killed in between) names
// nobody: once it is older than a moment it is taken over without a word.
TEST_F(Yhteiskaytto, ALockFileKilledBeforeItWasWrittenIsTakenOver) {
  for (const bool vanha : {true, false}) {
    kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\n");
    kirjoitaTavut(polku("Sormeri.lock"), "");
    if (vanha) {
      const timespec ajat[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 10, 0}};
      ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(polku("Sormeri.lock")).constData(), ajat, 0), 0);
    }
    Lukitus l(QDir(tmp.path()));
    EXPECT_EQ(l.yritä(50), vanha ? Lukitus::Tila::Lukittu : Lukitus::Tila::Varattu) << vanha;
  }
}

// Only a folder that takes no new files, with no lock file in it, falls
// back to the data file's own lock: another machine's lock file there means
// busy, as does every failure to make one in a folder that takes files.
TEST_F(Yhteiskaytto, ALockFileThatCannotBeMadeIsBusyUnlessTheFolderTakesNoFiles) {
  kirjoitaTavut(polku("Sormeri.lock"), "4242\nsormeri\nluokka-7\n0123456789abcdef\nboot\n");
  EXPECT_EQ(kouluKansiossa([&] {
              Lukitus l(QDir(tmp.path()), polku("Kayttaja.Dat"));
              return l.yritä(30) == Lukitus::Tila::Varattu ? 0 : 4;
            }),
            0);
  Lukitus l(QDir(tmp.path()), polku("Kayttaja.Dat"));
  EXPECT_EQ(l.yritä(30), Lukitus::Tila::Varattu);
  EXPECT_EQ(l.hylätty(60000), std::nullopt);
  EXPECT_EQ(l.hylätty(0), QStringLiteral("luokka-7"));
  QFile::remove(polku("Sormeri.lock"));
  EXPECT_EQ(l.yritä(30), Lukitus::Tila::Lukittu);
}

TEST_F(Yhteiskaytto, AFolderThatTakesNoLockFileLocksTheDataFileItself) {
  EXPECT_EQ(kouluKansiossa([&] {
              Ohjelma a(tmp.path());
              // Another program in the middle of its save in place.
              auto toinen = std::make_unique<Lukitus>(QDir(tmp.path()), polku("Kayttaja.Dat"));
              if (toinen->yritä(0) != Lukitus::Tila::Lukittu) return 4;
              a.lisää("B");
              a.v.vastaukset = {true};
              a.v.kysyttäessä = [&] { toinen.reset(); };
              if (!TallennaKäyttäjät(a.app).virhe.isEmpty()) return 5;
              if (a.v.kysymykset.size() != 1) return 6;
              // Who holds a file's lock cannot be told.
              return a.v.kysymykset[0].contains(QStringLiteral("tähän kansioon.\n\nOdotetaanko")) ? 0 : 7;
            }),
            0);
  EXPECT_EQ(käyttäjät(), "Nimi=A\r\nNimi=B\r\n");
}

TEST_F(Yhteiskaytto, ALookAgainWaitsForASaveInPlace) {
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\n");
  auto a = käynnistä();
  // Another program writes the file in place under the file's own lock, and
  // is half-way through when the look again comes.
  const int fd = ::open(QFile::encodeName(polku("Kayttaja.Dat")).constData(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  ASSERT_EQ(::pwrite(fd, "Nimi=X\r", 7, 0), 7);
  auto katsotaan = std::async(std::launch::async, [&] { return PäivitäKäyttäjät(a->app); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const QByteArray loppu = "Nimi=A\r\nNimi=D\r\n";
  ASSERT_EQ(::pwrite(fd, loppu.constData(), size_t(loppu.size()), 0), loppu.size());
  ::close(fd);
  EXPECT_TRUE(katsotaan.get());
  EXPECT_EQ(a->app.Käyttäjät, QStringList({"A", "D"}));
  // A holder that never lets go only delays a read.
  const int pitää = ::open(QFile::encodeName(polku("Kayttaja.Dat")).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(pitää, LOCK_EX), 0);
  EXPECT_EQ(LueTavut(polku("Kayttaja.Dat"), 50), loppu);
  ::close(pitää);
}

TEST_F(Yhteiskaytto, ADiskThatTakesNoMoreNeitherWaitsNorAsks) {
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=A\r\n");
  // Like a full disk, a file-size limit lets no byte be written: not the
  // lock's, not the file's.
  const pid_t lapsi = ::fork();
  ASSERT_GE(lapsi, 0);
  if (lapsi == 0) {
    Ohjelma a(tmp.path());
    a.app.lukonOdotusMs = 60000;
    a.lisää("B");
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit raja{0, 0};
    if (::setrlimit(RLIMIT_FSIZE, &raja) != 0) ::_exit(3);
    if (Lukitus(QDir(tmp.path())).yritä(0) != Lukitus::Tila::EiVoida) ::_exit(4);
    const Tallennus t = TallennaKäyttäjät(a.app);
    ::_exit(t.virhe.isEmpty() ? 5 : !a.v.kysymykset.isEmpty() ? 6 : 0);
  }
  int tila = 0;
  ::waitpid(lapsi, &tila, 0);
  EXPECT_TRUE(WIFEXITED(tila) && WEXITSTATUS(tila) == 0) << "child status " << tila;
  EXPECT_EQ(käyttäjät(), "Nimi=A\r\n");
  EXPECT_FALSE(QFile::exists(polku("Sormeri.lock")));
}

}  // namespace
