#pragma once
// The live figures of a drill: speed in characters per minute over the time
// typed so far, and accuracy in per cent. The time is the sum of the spans
// between keystrokes, a span of more than 5 s left out (a pause, not slow
// typing), so the figure neither sinks while the learner reads a message nor
// counts the moment before the first key. The characters and errors are the
// drill's own counts, so that the figures at its end are the ones its
// history entry keeps.
#include <QLocale>
#include <QString>
#include <QtGlobal>

class Nopeusmittari {
public:
  // A keystroke at nytS, monotonic seconds.
  void lyönti(double nytS);
  // Milliseconds typed so far.
  qint64 aikaMs() const { return aikaMs_; }

private:
  double edellinen_ = -1;
  qint64 aikaMs_ = 0;
};

// "Nopeus: 182 mrk/min", rounded to whole characters; "Nopeus: –" before
// any time was measured.
QString NopeusTeksti(qint64 merkit, qint64 aikaMs);
// "Tarkkuus: 97,5 %" with one decimal in the locale's separator, the share of
// characters without an error; "Tarkkuus: –" before any character.
QString TarkkuusTeksti(qint64 merkit, qint64 virheet, const QLocale& kieli = QLocale());
