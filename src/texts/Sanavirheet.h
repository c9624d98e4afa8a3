#pragma once
// Judging a typed line word by word: one wrong or missing word costs one
// error, and the comparison picks up again at the next word that matches.
#include <QString>

// Word errors of the typed line against the expected line. virheKohdat gets
// the 1-based positions of the expected words that were missed, each followed
// by one blank ("7 13 "); empty when nothing was missed. Only the blank
// separates words; words compare exactly, letter case and punctuation
// included. The typed line is read up to its 50th word.
qint16 LaskeSanavirheet(const QString& oikea, const QString& kirjoitettu, QString& virheKohdat);
