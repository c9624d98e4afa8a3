#pragma once
// The main of a benchmark of windows: offscreen unless a platform is asked
// for (to watch one on a display), with the application the windows need.
#include <QApplication>
#include <benchmark/benchmark.h>

inline int AjaIkkunapenkit(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication sovellus(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
