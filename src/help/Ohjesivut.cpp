/*
 * Reads the help pages of a folder into titles, plain text, links and sources, puts them in the
 * contents page's order, and searches them by word. The constructor parses each file with jäsennä,
 * sorts the pages by title, then moves the contents page and the pages it links to the front. sivu
 * and hae only read the list that results.
 */
#include "help/Ohjesivut.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "help/Ohjeaiheet.h"

namespace {

// Numeric references are decoded first, one per loop pass. The named entities follow, with &amp;
// last, so that "&amp;lt;" ends as "&lt;" and not "<".
QString puraMerkit(QString t) {
  static const QRegularExpression numero(QStringLiteral("&#(\\d+);"));
  QRegularExpressionMatch m;
  while ((m = numero.match(t)).hasMatch())
    t.replace(m.capturedStart(), m.capturedLength(), QChar(char16_t(m.captured(1).toUInt())));
  t.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
  t.replace(QLatin1String("&lt;"), QLatin1String("<"));
  t.replace(QLatin1String("&gt;"), QLatin1String(">"));
  t.replace(QLatin1String("&quot;"), QLatin1String("\""));
  t.replace(QLatin1String("&amp;"), QLatin1String("&"));
  return t;
}

QStringList kaikki(const QRegularExpression& r, const QString& html) {
  QStringList tulos;
  for (auto it = r.globalMatch(html); it.hasNext();) tulos << puraMerkit(it.next().captured(1));
  return tulos;
}

}  // namespace

// Regular expressions, not a parser: attribute values must be in double quotes. The text is what
// is left once the head is cut out and each tag is replaced by a space. A page without a title
// gets an empty one.
Ohjesivu Ohjesivut::jäsennä(const QString& tiedosto, const QString& html) {
  using R = QRegularExpression;
  static const R otsikko(QStringLiteral("<title>(.*?)</title>"), R::DotMatchesEverythingOption | R::CaseInsensitiveOption);
  static const R linkki(QStringLiteral("<a\\s[^>]*href=\"([^\"]*)\""), R::CaseInsensitiveOption);
  static const R kuva(QStringLiteral("<img\\s[^>]*src=\"([^\"]*)\""), R::CaseInsensitiveOption);
  static const R tyyli(QStringLiteral("<link\\s[^>]*href=\"([^\"]*)\""), R::CaseInsensitiveOption);
  static const R pää(QStringLiteral("<head>.*?</head>"), R::DotMatchesEverythingOption | R::CaseInsensitiveOption);
  static const R merkintä(QStringLiteral("<[^>]*>"));
  static const R välit(QStringLiteral("\\s+"));

  Ohjesivu s;
  s.tiedosto = tiedosto;
  s.otsikko = puraMerkit(otsikko.match(html).captured(1)).simplified();
  s.linkit = kaikki(linkki, html);
  s.lähteet = kaikki(kuva, html) + kaikki(tyyli, html);
  QString teksti = html;
  teksti.remove(pää);
  teksti.replace(merkintä, QStringLiteral(" "));
  s.teksti = puraMerkit(teksti).replace(välit, QStringLiteral(" ")).trimmed();
  return s;
}

Ohjesivut::Ohjesivut(const QString& kansio) {
  const QDir d(kansio);
  QList<Ohjesivu> luetut;
  for (const QString& nimi : d.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    QFile f(d.filePath(nimi));
    // A file that fails to open is left out without notice.
    if (f.open(QIODevice::ReadOnly)) luetut << jäsennä(nimi, QString::fromUtf8(f.readAll()));
  }
  // One collator of the learner's locale for the whole sort: the shared one
  // behind localeAwareCompare stays allocated for as long as the thread.
  const QCollator järjestys;
  std::sort(luetut.begin(), luetut.end(), [&järjestys](const Ohjesivu& a, const Ohjesivu& b) {
    return järjestys.compare(a.otsikko, b.otsikko) < 0;
  });
  // The contents page sets the order.
  auto ota = [&luetut, this](const QString& nimi) {
    for (qsizetype i = 0; i < luetut.size(); ++i)
      if (luetut[i].tiedosto == nimi) {
        sivut_ << luetut.takeAt(i);
        return;
      }
  };
  ota(QString::fromLatin1(Sisällyssivu));
  if (!sivut_.isEmpty())
    for (const QString& linkki : QStringList(sivut_.first().linkit)) ota(linkki.section(u'#', 0, 0));
  sivut_ << luetut;
}

const Ohjesivu* Ohjesivut::sivu(const QString& tiedosto) const {
  for (const Ohjesivu& s : sivut_)
    if (s.tiedosto == tiedosto) return &s;
  return nullptr;
}

// Example for "tilasto näppäin": a page with "tilasto" once in its title and twice in its text,
// and "näppäin" once in its text, scores 10+2+1 = 13. A page lacking either word is dropped.
// Counts are substring matches, and stable_sort keeps equal scores in contents order.
QList<const Ohjesivu*> Ohjesivut::hae(const QString& haku) const {
  const QStringList sanat = haku.simplified().split(u' ', Qt::SkipEmptyParts);
  QList<std::pair<int, const Ohjesivu*>> osumat;
  if (sanat.isEmpty()) return {};
  for (const Ohjesivu& s : sivut_) {
    int pisteet = 0;
    bool kaikissa = true;
    for (const QString& sana : sanat) {
      const int otsikossa = int(s.otsikko.count(sana, Qt::CaseInsensitive));
      const int tekstissä = int(s.teksti.count(sana, Qt::CaseInsensitive));
      if (otsikossa + tekstissä == 0) kaikissa = false;
      pisteet += 10 * otsikossa + tekstissä;
    }
    if (kaikissa) osumat << std::pair(pisteet, &s);
  }
  std::stable_sort(osumat.begin(), osumat.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  QList<const Ohjesivu*> tulos;
  for (const auto& o : osumat) tulos << o.second;
  return tulos;
}
