#pragma once
// Reading a PDF back with poppler's pdftotext: the text as laid out, and the
// place of every word on its page.
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

inline QString pdfTeksti(const QString& polku) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), polku, QStringLiteral("-")});
  if (!p.waitForFinished(60000)) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of a PDF as laid-out text, one entry a page.
inline QStringList pdfSivut(const QString& polku) {
  QStringList sivut = pdfTeksti(polku).split(QChar(u'\f'));
  if (!sivut.isEmpty() && sivut.last().trimmed().isEmpty()) sivut.removeLast();
  return sivut;
}

// Non-empty lines with their runs of blanks squeezed to one.
inline QStringList pdfRivit(const QString& teksti) {
  QStringList rivit;
  for (const QString& r : teksti.split(QChar(u'\n'))) {
    const QString s = r.simplified();
    if (!s.isEmpty()) rivit << s;
  }
  return rivit;
}

struct PdfSana {
  int sivu;
  double sivunKorkeus, yMin, yMax;
  QString teksti;
};

// Every word with its box, in points from the top of its page.
inline QList<PdfSana> pdfSanat(const QString& polku) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), polku, QStringLiteral("-")});
  p.waitForFinished(60000);
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression sivuRe(QStringLiteral(R"x(<page width="([\d.]+)" height="([\d.]+)">)x"));
  static const QRegularExpression sanaRe(QStringLiteral(
      R"x(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x"));
  QList<PdfSana> sanat;
  int sivu = 0;
  double korkeus = 0;
  for (const QString& rivi : html.split(QChar(u'\n'))) {
    if (const auto m = sivuRe.match(rivi); m.hasMatch()) {
      ++sivu;
      korkeus = m.captured(2).toDouble();
    } else if (const auto s = sanaRe.match(rivi); s.hasMatch()) {
      sanat.append(PdfSana{sivu, korkeus, s.captured(2).toDouble(), s.captured(4).toDouble(),
                           s.captured(5)});
    }
  }
  return sanat;
}
