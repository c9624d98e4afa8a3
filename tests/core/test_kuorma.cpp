// Stress: several programs on one folder save their users' progress and
// their own settings in a loop for a few seconds, one of them killed in the
// middle. No record is lost and no reader ever sees a torn file.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "Apu.h"
#include "store/Asetukset.h"
#include "store/Edistyminen.h"

namespace {

constexpr int kOhjelmia = 4;
constexpr int kSekunteja = 4;

// A whole user file: every line ended, each of a kind the program writes,
// the teacher's user first and whole.
bool kokonainen(const QByteArray& t, QString& miksi) {
  if (!t.startsWith("Nimi=Opettaja\r\nHarjoitus 2= 1, 0, 5, 0, 0\r\n")) {
    miksi = "alku";
    return false;
  }
  if (!t.endsWith("\r\n")) {
    miksi = "loppu";
    return false;
  }
  for (const QByteArray& r : t.chopped(1).split('\n')) {
    if (!r.endsWith('\r') || r.count('\r') != 1 ||
        !(r.startsWith("Nimi=") || r.startsWith("Harjoitus ") || r.startsWith("Tekstiharjoitus '"))) {
      miksi = QString::fromLatin1(r);
      return false;
    }
  }
  return true;
}

// A program of the test; one left running when a check fails is killed.
struct Ohjelma : QProcess {
  ~Ohjelma() override {
    if (state() != NotRunning) {
      kill();
      waitForFinished(10000);
    }
  }
};

std::unique_ptr<QProcess> käynnistä(const QString& kansio, const QString& nimi, int asetus, int sekunteja) {
  std::unique_ptr<QProcess> p = std::make_unique<Ohjelma>();
  p->setProcessChannelMode(QProcess::SeparateChannels);
  p->start(QStringLiteral(SORMERI_KUORMA),
           {kansio, nimi, QString::number(asetus), QString::number(sekunteja)});
  return p;
}

}  // namespace

TEST(Kuorma, ProgramsSavingAtOnceLoseNoRecordAndTearNoFile) {
  QTemporaryDir tmp;
  const QDir kansio(tmp.path());
  kirjoitaTavut(kansio.filePath("Kayttaja.Dat"), "Nimi=Opettaja\r\nHarjoitus 2= 1, 0, 5, 0, 0\r\n");

  // The victim saves once, then goes on until it is killed.
  auto uhri = käynnistä(tmp.path(), "Uhri", -1, 0);
  ASSERT_TRUE(uhri->waitForReadyRead(30000)) << uhri->readAllStandardError().toStdString();
  ASSERT_EQ(uhri->readLine().trimmed(), "ALKU");
  std::vector<std::unique_ptr<QProcess>> ohjelmat;
  for (int k = 0; k < kOhjelmia; ++k)
    ohjelmat.push_back(käynnistä(tmp.path(), QStringLiteral("K%1").arg(k), k, kSekunteja));

  // Read as a starting program reads, all the while.
  int luettu = 0;
  QElapsedTimer aika;
  aika.start();
  auto käynnissä = [&] {
    for (const auto& p : ohjelmat)
      if (p->state() != QProcess::NotRunning) return true;
    return false;
  };
  while (käynnissä()) {
    for (const auto& p : ohjelmat) p->waitForFinished(0);
    if (uhri && aika.elapsed() > kSekunteja * 400) {
      uhri->kill();
      uhri->waitForFinished(10000);
      uhri.reset();
    }
    QString miksi;
    const QByteArray t = lueTavut(kansio.filePath("Kayttaja.Dat"));
    ASSERT_TRUE(kokonainen(t, miksi)) << miksi.toStdString() << "\n" << t.toStdString();
    ++luettu;
    ASSERT_LT(aika.elapsed(), 120000) << "the programs never ended";
  }
  EXPECT_GT(luettu, 0);

  Edistyminen e;
  QStringList nimet;
  LueKäyttäjätiedot(kansio.filePath("Kayttaja.Dat"), e, nimet);
  const Asetukset asetukset = LueParametrit(kansio.filePath("Paramet.Dat"));
  const int asetusarvot[kOhjelmia] = {int(asetukset.Merkkikoko), asetukset.RivimääräRuudussa,
                                      asetukset.RivimääräRuudussaTeksteissä, asetukset.NäytetäänKäsKirjain};
  EXPECT_EQ(nimet.count("Uhri"), 1);
  EXPECT_EQ(nimet.value(0), "Opettaja");
  const qint16 teksti = TekstiharjoitusIndeksi(e, "kuorma.Har");
  for (int k = 0; k < kOhjelmia; ++k) {
    QProcess& p = *ohjelmat[k];
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The round saved last, its setting's value, the questions asked.
    const QList<QByteArray> tulos = p.readAllStandardOutput().trimmed().split(' ');
    ASSERT_EQ(tulos.size(), 3);
    const int kierroksia = tulos[0].toInt();
    const QString nimi = QStringLiteral("K%1").arg(k);
    ASSERT_EQ(nimet.count(nimi), 1) << k;
    const int u = int(nimet.indexOf(nimi));
    EXPECT_GT(kierroksia, 0) << k;
    EXPECT_EQ(*e.harjoitus(u, 1), (Harjoitustulos{kierroksia, 0, 10 * kierroksia, kierroksia - 1, 0})) << k;
    EXPECT_EQ(e.teksti(u, teksti)->RiviNro, kierroksia) << k;
    EXPECT_EQ(asetusarvot[k], tulos[1].toInt()) << k;
    std::printf("K%d: %d saves, %d questions\n", k, kierroksia, tulos[2].toInt());
  }
  EXPECT_EQ(*e.harjoitus(0, 2), (Harjoitustulos{1, 0, 5, 0, 0}));
}
