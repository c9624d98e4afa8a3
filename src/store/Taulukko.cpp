/*
 * Writes and reads the semicolon-separated text. LisääKenttä quotes a field on the way out and
 * LisääVioittuneet appends unreadable lines back unchanged. TaulukonRivit decodes a file's bytes
 * and hands each non-empty line after the header to a callback. Kentät splits one line into
 * fields, and Lukukenttä reads a count.
 */
#include "store/Taulukko.h"

#include <QStringDecoder>

void LisääKenttä(QByteArray& ulos, const QString& kenttä) {
  // Blanks at either end are quoted too, so that a reader keeps them; say "x" is written as "say
  // ""x""".
  const bool lainataan = kenttä.contains(u';') || kenttä.contains(u'"') || kenttä.startsWith(u' ') ||
                         kenttä.endsWith(u' ');
  if (!lainataan) {
    ulos += kenttä.toUtf8();
    return;
  }
  ulos += '"';
  ulos += QString(kenttä).replace(QStringLiteral("\""), QStringLiteral("\"\"")).toUtf8();
  ulos += '"';
}

bool Kentät(QStringView rivi, QList<QStringView>& ulos, QList<QString>& lainatut) {
  ulos.clear();
  lainatut.clear();
  qsizetype i = 0;
  const qsizetype n = rivi.size();
  for (;;) {
    if (i < n && rivi[i] == u'"') {
      QString arvo;
      ++i;
      for (;;) {
        if (i >= n) return false;
        if (rivi[i] == u'"') {
          if (i + 1 < n && rivi[i + 1] == u'"') {
            arvo += u'"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        arvo += rivi[i++];
      }
      // The view is of the string's own buffer, which stays where it is
      // when the list grows.
      lainatut.append(arvo);
      ulos.append(QStringView(lainatut.last()));
      // After the closing quote only a separator or the line's end may follow: "a"b fails.
      if (i < n && rivi[i] != u';') return false;
    } else {
      qsizetype loppu = rivi.indexOf(u';', i);
      if (loppu < 0) loppu = n;
      ulos.append(rivi.mid(i, loppu - i));
      i = loppu;
    }
    // A trailing separator loops once more and yields an empty last field: "a;" gives "a" and "".
    if (i >= n) return true;
    ++i;  // the separator
  }
}

bool Lukukenttä(QStringView s, qint64& arvo) {
  if (s.isEmpty()) return false;
  // The digit check rejects a sign, which toLongLong would accept.
  for (const QChar c : s)
    if (c < u'0' || c > u'9') return false;
  bool ok = false;
  arvo = s.toLongLong(&ok);
  return ok;
}

QString TaulukonRivit(const QByteArray& tavut, const char* otsikko, const QString& vieras,
                      const std::function<void(int numero, QStringView rivi)>& rivi) {
  if (tavut.isEmpty()) return {};
  // Stateless decoding plus hasError rejects the whole file on any invalid byte rather than
  // replacing it.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  QString teksti = utf8.decode(tavut);
  if (utf8.hasError()) return QStringLiteral("tiedosto ei ole UTF-8-tekstiä (se on ehkä tallennettu toisella merkistöllä)");
  if (teksti.startsWith(QChar(0xFEFF))) teksti.remove(0, 1);
  int numero = 0;
  qsizetype i = 0;
  const qsizetype n = teksti.size();
  while (i < n) {
    qsizetype loppu = i;
    while (loppu < n && teksti[loppu] != u'\r' && teksti[loppu] != u'\n') ++loppu;
    const QStringView r = QStringView(teksti).mid(i, loppu - i);
    // A CR LF pair counts as one line end; a lone CR or LF also ends a line.
    i = loppu + (loppu + 1 < n && teksti[loppu] == u'\r' && teksti[loppu + 1] == u'\n' ? 2 : 1);
    ++numero;
    if (numero == 1) {
      // The header must match exactly, after the byte-order mark is removed; data lines are
      // numbered from 2.
      if (r != QLatin1StringView(otsikko)) return vieras;
      continue;
    }
    if (!r.isEmpty()) rivi(numero, r);
  }
  return {};
}

void LisääVioittuneet(QByteArray& ulos, const Vioittuneet& vioittuneet) {
  for (const auto& [numero, rivi] : vioittuneet) {
    ulos += rivi;
    ulos += "\r\n";
  }
}
