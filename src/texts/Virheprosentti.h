#pragma once
// The error percentage that the speed test, its list and the statistics
// report show: errors · 100 / characters with one decimal.
#include <QLocale>
#include <QString>

// Worked out in whole tenths, never through a binary fraction, so that 3 in
// 2000 is 0,15 and shows 0,2 everywhere; halves go away from zero. No group
// separator, the locale's decimal separator; 0 characters give 0,0.
QString Virheprosentti(qint32 virheLkm, qint32 merkkiLkm, const QLocale& kieli = QLocale());
