// The history of exercises is saved where the per-key figures are: after an
// exercise, at the main window's close and at a session's end; a failure
// after an exercise is told once a run, and the entries wait for a save
// that works.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "Valeet.h"
#include "frame/ui/Lopetus.h"
#include "frame/ui/Nappaimisto.h"
#include "store/HistoriaTiedosto.h"

namespace {

// Builds one text-exercise entry whose character count is merkit; the time is shifted by merkit
// seconds, so entries made with different counts get distinct times that ascend with the count,
// while the fixed 60 000 ms duration keeps the other fields alike.
Historiamerkintä harjoitus(int merkit) {
  Historiamerkintä m;
  m.aika = QDateTime(QDate(2026, 3, 14), QTime(9, 0)).addSecs(merkit);
  m.laji = Harjoituslaji::Tekstiharjoitus;
  m.harjoitus = QStringLiteral("kissa.Har");
  m.merkit = merkit;
  m.kestoMs = 60000;
  return m;
}

// Parses Historia.csv as it stands on disk and returns the learner's character counts in file
// order, or an empty list when the learner has no entries, so a test can tell what was saved by
// the counts alone.
QList<qint64> levyllä(const Testiympäristö& t, const QString& oppilas) {
  QList<qint64> m;
  const Historia::Luettu l = Historia::jäsennä(lue(t.polku("Historia.csv")));
  if (const auto it = l.historiat.find(oppilas); it != l.historiat.end())
    for (const Historiamerkintä& e : it->second) m << e.merkit;
  return m;
}

}  // namespace

TEST(HistorianTallennus, TheMainWindowsCloseAndTheSessionsEndSaveIt) {
  struct Tapaus {
    const char* mitä;
    std::function<void(Näppäimistö&, Käyttöliittymä&)> lopeta;
  } tapaukset[] = {
      {"the main window's close", [](Näppäimistö& w, Käyttöliittymä&) { w.close(); }},
      {"a session's end", [](Näppäimistö&, Käyttöliittymä& ui) { LopetaIstunto(ui); }},
  };
  // Each case builds its own environment, so the stop count and the history file start empty for
  // both ways of ending.
  for (const Tapaus& tapaus : tapaukset) {
    Testiympäristö t;
    t.v.vastaukset = {QStringLiteral("Sää")};
    Näppäimistö ikkuna(*t.ui, Komennot{});
    ikkuna.Käynnistä();
    ikkuna.show();
    t.app->historia.lisää(QStringLiteral("Sää"), harjoitus(40));
    tapaus.lopeta(ikkuna, *t.ui);
    EXPECT_EQ(t.lopetukset, 1) << tapaus.mitä;
    EXPECT_EQ(levyllä(t, QStringLiteral("Sää")), QList<qint64>{40}) << tapaus.mitä;
    EXPECT_TRUE(t.v.tapahtumat.filter("Varoita").isEmpty()) << tapaus.mitä;
  }
}

TEST(HistorianTallennus, AFailureAfterAnExerciseIsToldOnceAndTheEntriesWait) {
  Testiympäristö t;
  // A first line that is not the history header, so the save must refuse to write over the file.
  const QByteArray vieras = "aika;laji\r\n";
  kirjoita(t.polku("Historia.csv"), vieras);
  // Two failed saves after exercises, yet the expectation below holds one warning only: the second
  // failure stays silent.
  for (int i = 1; i <= 2; ++i) {
    t.app->historia.lisää(QStringLiteral("Aino"), harjoitus(i));
    t.ui->TallennaHistoriaHarjoituksenJälkeen();
  }
  EXPECT_EQ(t.v.tapahtumat,
            QStringList{"Varoita: Harjoitushistoriaa ei voitu tallentaa tiedostoon Historia.csv:\ntiedoston "
                        "ensimmäinen rivi ei ole Sormerin historian otsikkorivi, eikä sen päälle tallennettu mitään. "
                        "Korjaa tiedosto tai siirrä se pois kansiosta, niin historia tallentuu seuraavalla kerralla\n"
                        "Harjoitusten tulokset tallentuvat silti."});
  EXPECT_EQ(lue(t.polku("Historia.csv")), vieras);
  ASSERT_TRUE(QFile::remove(t.polku("Historia.csv")));
  t.app->historia.lisää(QStringLiteral("Aino"), harjoitus(3));
  t.ui->TallennaHistoriaHarjoituksenJälkeen();
  // With the foreign file gone, the next save writes the two entries that waited and the new one,
  // in the order they were added.
  EXPECT_EQ(levyllä(t, QStringLiteral("Aino")), (QList<qint64>{1, 2, 3}));
  // A working save adds no further event to the single warning.
  EXPECT_EQ(t.v.tapahtumat.size(), 1);
}
