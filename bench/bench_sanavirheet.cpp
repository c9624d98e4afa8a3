// The work done once per typed line in the text drill: the word comparison
// and the strike lines over the missed words, on a full 70-character line.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QString>

#include "Pysahtynyt.h"
#include "base/Hiljainen.h"
#include "keyboard/Nappainsaannot.h"
#include "base/Seams.h"
#include "store/Sovellus.h"
#include "base/Yleiset.h"
#include "texts/Sanavirheet.h"
#include "texts/Tekstiharjoitus.h"

namespace {

// 70 characters, 9 words.
const QString kOikea = QStringLiteral("Kesäaamuna järven rannalla istui kalastaja, joka odotti saalista kauan");

// Every word typed wrong and one more: one resynchronisation scans all
// 10 x 9 pairs.
const QString kKaikkiVäärin = QStringLiteral("kesäaamuna Järven ranalla istu Kalastaja joka, odoti saalsta kaaun x");
// Every other word wrong: four resynchronisations, each finding its match.
const QString kJokaToinen = QStringLiteral("Kesäaamuna jarven rannalla istu kalastaja, jka odotti saalsta kauan");
// Short words make the most words a line can hold: 35 of one letter. All
// typed wrong: 35 x 35 comparisons and 35 strike lines; every other one
// wrong: 18 missed words, each found again at the next one.
const QString kLyhytOikea = QStringLiteral("a b c d e f g h i j k l m n o p q r s t u v w x y z å ä ö a b c d e f");
const QString kLyhytVäärin = kLyhytOikea.toUpper();
const QString kLyhytJokaToinen = QStringLiteral("A b C d E f G h I j K l M n O p Q r S t U v W x Y z Å ä Ö a B c D e F");

void vertaa(benchmark::State& s, const QString& oikea, const QString& kirjoitettu) {
  QString kohdat;
  for (auto _ : s) {
    benchmark::DoNotOptimize(LaskeSanavirheet(oikea, kirjoitettu, kohdat));
    benchmark::DoNotOptimize(kohdat.constData());
  }
}

void BM_Sanavirheet_Oikein(benchmark::State& s) { vertaa(s, kOikea, kOikea); }
void BM_Sanavirheet_KaikkiVäärin(benchmark::State& s) { vertaa(s, kOikea, kKaikkiVäärin); }
void BM_Sanavirheet_JokaToinenVäärin(benchmark::State& s) { vertaa(s, kOikea, kJokaToinen); }
void BM_Sanavirheet_35SanaaVäärin(benchmark::State& s) { vertaa(s, kLyhytOikea, kLyhytVäärin); }
void BM_Sanavirheet_35SanaaJokaToinen(benchmark::State& s) { vertaa(s, kLyhytOikea, kLyhytJokaToinen); }

// The whole line end as the drill does it: the comparison, then one strike
// line for each position taken off the list of missed words.
void rivinLoppu(benchmark::State& s, const QString& oikea, const QString& kirjoitettu) {
  QString kohdat;
  int viivoja = 0;
  for (auto _ : s) {
    benchmark::DoNotOptimize(LaskeSanavirheet(oikea, kirjoitettu, kohdat));
    QString loput = kohdat;
    viivoja = 0;
    while (!loput.isEmpty()) {
      QString kohta;
      ErotaAlku(kohta, loput, QStringLiteral(" "));
      const QLineF v = ViivanPaikka(oikea, kohta.toInt(), 3, 143.90625, 272.109375);
      benchmark::DoNotOptimize(v);
      ++viivoja;
    }
  }
  s.counters["viivoja"] = viivoja;
}

void BM_Rivinloppu_KaikkiVäärin(benchmark::State& s) { rivinLoppu(s, kOikea, kKaikkiVäärin); }
void BM_Rivinloppu_35SanaaVäärin(benchmark::State& s) { rivinLoppu(s, kLyhytOikea, kLyhytVäärin); }
void BM_Rivinloppu_35SanaaJokaToinen(benchmark::State& s) { rivinLoppu(s, kLyhytOikea, kLyhytJokaToinen); }

// One typed character through the drill, for scale: the key filter and the
// append to the line, nothing else.
void BM_Merkki(benchmark::State& s) {
  Hiljainen v;
  Pysähtynyt k;
  Nolla n;
  Sovellus app(QDir::temp(), v, k, n);
  app.asetukset = Asetukset::oletukset();
  for (int i = 0; i < 200; ++i) app.puskuri.lisää(kOikea);
  Tekstiharjoitus h(app);
  h.valmistele();
  Näppäintilanne t;
  t.vk = 65;
  t.leveysMerkkeinä = 72;
  const QString a = QStringLiteral("a");
  Näppäintilanne bs = t;
  bs.vk = 8;
  app.asetukset.TekstiKirjoitusKorjausnäppäin = -1;
  for (auto _ : s) {
    // A character and its Backspace, so the line stays 35 characters long.
    benchmark::DoNotOptimize(h.näppäin(t, a));
    benchmark::DoNotOptimize(h.näppäin(bs, {}));
  }
}

}  // namespace

BENCHMARK(BM_Sanavirheet_Oikein);
BENCHMARK(BM_Sanavirheet_KaikkiVäärin);
BENCHMARK(BM_Sanavirheet_JokaToinenVäärin);
BENCHMARK(BM_Sanavirheet_35SanaaVäärin);
BENCHMARK(BM_Sanavirheet_35SanaaJokaToinen);
BENCHMARK(BM_Rivinloppu_KaikkiVäärin);
BENCHMARK(BM_Rivinloppu_35SanaaVäärin);
BENCHMARK(BM_Rivinloppu_35SanaaJokaToinen);
BENCHMARK(BM_Merkki);

BENCHMARK_MAIN();
