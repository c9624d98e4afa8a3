/*
 * Picks the working folder from the gathered conditions, readies it on disk and finds the
 * installed lessons beside the program. Valitse only computes a clean path and its kind;
 * valmistele then creates the folder if needed and seeds it. Whether to seed hangs on the kind and
 * on whether the user file exists there yet.
 */
#include "store/Tyokansio.h"

#include <QDir>
#include <QFileInfo>

#include "store/Edistyminen.h"
#include "store/Siemennys.h"

namespace {

// A relative polku is taken from perusta, then cleaned: "../x" under "/home/a/b" gives
// "/home/a/x"; an absolute polku is only cleaned.
QString puhdas(const QString& polku, const QString& perusta) {
  return QDir::cleanPath(QDir(perusta).absoluteFilePath(polku));
}

bool onTiedosto(const QString& kansio, const char* nimi) {
  return QFileInfo::exists(QDir(kansio).filePath(QString::fromLatin1(nimi)));
}

}  // namespace

Työkansio Työkansio::Valitse(const Kansioehdot& e) {
  Työkansio k;
  if (!e.valitsin.isEmpty()) {
    k.polku = puhdas(e.valitsin, e.nykyinen);
    k.laji = Laji::Valitsin;
  } else if (!e.ympäristö.isEmpty()) {
    k.polku = puhdas(e.ympäristö, e.nykyinen);
    k.laji = Laji::Ympäristö;
  } else if (!e.nykyinen.isEmpty() && OnOhjelmanKansio(e.nykyinen)) {
    k.polku = QDir::cleanPath(e.nykyinen);
    k.laji = Laji::Nykyinen;
  } else {
    // A relative XDG_DATA_HOME is invalid and is ignored.
    const QString data = QDir::isAbsolutePath(e.xdgDataHome)
                             ? e.xdgDataHome
                             : QDir(e.koti).filePath(QStringLiteral(".local/share"));
    k.polku = QDir::cleanPath(QDir(data).filePath(QStringLiteral("sormeri")));
    k.laji = Laji::Oma;
  }
  return k;
}

bool Työkansio::siemennetäänkö() const {
  return laji != Laji::Nykyinen && !onTiedosto(polku, KayttajaTiedosto);
}

Työkansio::Valmistelu Työkansio::valmistele(const QString& asennettuData) const {
  Valmistelu v;
  const QFileInfo tieto(polku);
  // A path that exists but is not a folder is refused instead of being created over.
  if (tieto.exists() && !tieto.isDir()) {
    v.virhe = QStringLiteral("Työkansioksi annettu %1 ei ole kansio.").arg(polku);
    return v;
  }
  if (!tieto.exists() && !QDir().mkpath(polku)) {
    v.virhe = QStringLiteral("Työkansiota %1 ei voitu luoda.").arg(polku);
    return v;
  }
  // The current folder, or one already holding a learner, is used as it is, unseeded.
  if (!siemennetäänkö()) return v;
  if (asennettuData.isEmpty()) {
    v.varoitus = QStringLiteral("Harjoituksia ja tekstejä ei löytynyt, joten niitä ei voitu "
                                "kopioida kansioon %1.")
                     .arg(polku);
    return v;
  }
  const QStringList virheet = Siemennä(asennettuData, polku);
  // Only the first five copy errors are listed: eight give five lines and "(ja 3 muuta)".
  if (!virheet.isEmpty())
    v.varoitus = QStringLiteral("Kaikkia harjoituksia ja tekstejä ei voitu kopioida kansioon %1:\n")
                     .arg(polku) +
                 virheet.mid(0, 5).join(u'\n') +
                 (virheet.size() > 5 ? QStringLiteral("\n(ja %1 muuta)").arg(virheet.size() - 5) : QString());
  return v;
}

bool OnOhjelmanKansio(const QString& kansio) {
  return onTiedosto(kansio, KayttajaTiedosto) || onTiedosto(kansio, "Harj1.txt");
}

QString AsennettuData(const QString& ohjelmanKansio) {
  const QDir bin(ohjelmanKansio);
  // The share path beside bin is tried first, so it wins over a data folder when both hold
  // Harj1.txt.
  for (const QString& ehdokas : {bin.filePath(QStringLiteral("../share/sormeri")),
                                 bin.filePath(QStringLiteral("data"))}) {
    const QString polku = QDir::cleanPath(ehdokas);
    if (QFileInfo::exists(QDir(polku).filePath(QStringLiteral("Harj1.txt")))) return polku;
  }
  return {};
}
