// One keystroke of the key drill through its display-free rules: the key-down
// filter and the character step, and what the window asks after each key
// (the counters' texts and the pointer's place).
#include <benchmark/benchmark.h>

#include <QString>

#include "store/Sovellus.h"
#include "lessons/Nappainharjoitus.h"

namespace {

constexpr int kEnter = 13, kAskel = 8;

// A full buffer of lesson-like lines, so that the drill seldom starts over.
void täytä(Harjoituspuskuri& p) {
  const QString rivit[] = {
      QStringLiteral("kala sala lasi aasi kassa lakki jalka ja sakset ja kalat"),
      QStringLiteral("Äiti ja isä, Ölli ja Åke: sekä \"lainaus\" että 5 % + 12 ?"),
      QStringLiteral("fff jjj fff jjj fjf jfj fjf jfj dkd kdk slsl aöaö"),
  };
  p.tyhjennä();
  for (int i = 0; i < Harjoituspuskuri::Koko; ++i) p.lisää(rivit[i % 3]);
}

Näppäinpainallus merkki(QChar c) {
  Näppäinpainallus n;
  n.vk = c == u' ' ? 32 : 65;
  n.shift = c.isUpper();
  n.merkki = QString(c);
  return n;
}

// Types with the given mistake pattern: every character right, or every one
// wrong; Enter at the end of each line.
void kirjoita(benchmark::State& s, bool väärin, bool näyttö) {
  Harjoituspuskuri p;
  täytä(p);
  Näppäinharjoitus h(p, {});
  h.aloita();
  Näppäinpainallus enter;
  enter.vk = kEnter;
  const Näppäinpainallus x = merkki(u'x');
  for (auto _ : s) {
    if (h.valmis()) h.aloita();
    const QString& rivi = p.rivi(h.K());
    const qsizetype kohta = p.syötetty(h.K()).size();
    const Askeltulos t =
        kohta >= rivi.size() ? h.näppäin(enter) : h.näppäin(väärin ? x : merkki(rivi[kohta]));
    benchmark::DoNotOptimize(t);
    if (näyttö) {
      benchmark::DoNotOptimize(h.kirjoitettuTeksti());
      benchmark::DoNotOptimize(h.virheTeksti());
      benchmark::DoNotOptimize(h.osoittimenKohta());
      if (t.virhe) benchmark::DoNotOptimize(h.virhemerkinKohta());
    }
  }
}

void BM_Nappainaskel_Oikein(benchmark::State& s) { kirjoita(s, false, false); }
void BM_Nappainaskel_Vaarin(benchmark::State& s) { kirjoita(s, true, false); }
void BM_Nappainaskel_OikeinJaNaytto(benchmark::State& s) { kirjoita(s, false, true); }
void BM_Nappainaskel_VaarinJaNaytto(benchmark::State& s) { kirjoita(s, true, true); }

// A refused key (Backspace) in the middle of a line.
void BM_Nappainaskel_Hylatty(benchmark::State& s) {
  Harjoituspuskuri p;
  täytä(p);
  Näppäinharjoitus h(p, {});
  h.aloita();
  for (QChar c : QStringLiteral("kala sa")) h.näppäin(merkki(c));
  Näppäinpainallus askel;
  askel.vk = kAskel;
  for (auto _ : s) benchmark::DoNotOptimize(h.näppäin(askel));
}

// A page change: the page text is rebuilt only here.
void BM_Nappainaskel_SivunTeksti(benchmark::State& s) {
  Harjoituspuskuri p;
  täytä(p);
  Näppäinharjoitus h(p, {});
  h.aloita();
  for (auto _ : s) benchmark::DoNotOptimize(h.sivunTeksti());
}

}  // namespace

BENCHMARK(BM_Nappainaskel_Oikein);
BENCHMARK(BM_Nappainaskel_Vaarin);
BENCHMARK(BM_Nappainaskel_OikeinJaNaytto);
BENCHMARK(BM_Nappainaskel_VaarinJaNaytto);
BENCHMARK(BM_Nappainaskel_Hylatty);
BENCHMARK(BM_Nappainaskel_SivunTeksti);
BENCHMARK_MAIN();
