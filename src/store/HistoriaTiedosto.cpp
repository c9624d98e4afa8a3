/*
 * Ties the learners' history to the shared-table routines. Reading and saving go through
 * LueTaulukko and TallennaTaulukko with this file's words, and the callbacks here parse the bytes
 * with Historia::jäsennä and give the result back to app.historia. A save's merge callback builds
 * the new content from the file as it stands and keeps it in a local. Only the second callback
 * passes that content to Historia::tallennettu. HistoriaCsv and VieHistoria serve the command-line
 * export and read the folder without a Historia object.
 */
#include "store/HistoriaTiedosto.h"

#include "store/Taulukkotiedosto.h"

namespace {

const Taulukonsanat& sanat() {
  static const Taulukonsanat s{HistoriaTiedosto,           QStringLiteral("Historiaa"),
                               QStringLiteral("historia"),    QStringLiteral("historiaan"),
                               QStringLiteral("Uusia harjoituksia"), QStringLiteral("historia")};
  return s;
}

// One decimal with a comma for a Finnish spreadsheet: 98.5 gives "98,5" and 251.04 gives "251,0".
QByteArray desimaali(double x) { return QByteArray::number(x, 'f', 1).replace('.', ','); }

}  // namespace

QString LueHistoria(Sovellus& app) {
  Historia& h = app.historia;
  return LueTaulukko(app, sanat(), h.tiedosto, h.poistojenSukupolvi, [&](const QByteArray* tavut) {
    // A null pointer means there is no file, so an empty Luettu makes a missing file read as an
    // empty history.
    Historia::Luettu l = tavut ? Historia::jäsennä(*tavut) : Historia::Luettu();
    // A whole-file error (a foreign header, not UTF-8) leaves the learners' state as it was.
    // Damaged lines alone still let the parsed entries in.
    if (l.virhe.isEmpty()) h.luettu(std::move(l.historiat));
    return Taulukonjäsennys{l.virhe, l.vioittuneet};
  });
}

Tallennus TallennaHistoria(Sovellus& app, bool kysy, const QDateTime& nyt) {
  Historia& h = app.historia;
  // With nothing added, renamed or removed, this returns an empty Tallennus without calling
  // TallennaTaulukko at all.
  if (!h.onTallennettavaa()) return {};
  Historiat uusi;
  return TallennaTaulukko(
      app, sanat(), h.tiedosto, h.poistojenSukupolvi, kysy,
      [&](const QByteArray* levyllä, const QStringList& poistetutMuualla, QByteArray& tavut) {
        Historia::Luettu l = levyllä ? Historia::jäsennä(*levyllä) : Historia::Luettu();
        // A file that cannot be taken as a whole stops the save with its reason, so nothing is
        // written over it.
        if (!l.virhe.isEmpty()) return Taulukonjäsennys{l.virhe, {}};
        // uusi is declared outside the lambda because the second callback hands it to tallennettu
        // after the write.
        uusi = h.yhdistä(std::move(l.historiat), poistetutMuualla, nyt);
        tavut = Historia::tavut(uusi, l.vioittuneet);
        return Taulukonjäsennys{{}, l.vioittuneet};
      },
      [&] { h.tallennettu(std::move(uusi)); });
}

QByteArray HistoriaCsv(const Historiamerkinnät& merkinnät) {
  QByteArray t = "aika;laji;harjoitus;merkit;virheet;kesto_s;nopeus_mrk_min;virheprosentti;pisteet\n";
  // One Paikallisajat for all lines, so the time zone is looked at once per day rather than once
  // per entry.
  Paikallisajat ajat;
  for (const Historiamerkintä& m : merkinnät) {
    // false: no UTC offset even in a repeated hour, so two moments of that hour can print alike.
    ajat.lisää(t, m.aika, false);
    t += ';' + Lajisana(m.laji).toLatin1() + ';';
    LisääKenttä(t, m.harjoitus);
    // kesto_s comes from kestoMs in seconds: 98500 ms gives "98,5".
    t += ';' + QByteArray::number(m.merkit) + ';' + QByteArray::number(m.virheet) + ';' +
         desimaali(double(m.kestoMs) / 1000.0) + ';' + desimaali(m.nopeus()) + ';' + desimaali(m.virheprosentti()) +
         ';';
    if (m.pisteet) t += QByteArray::number(*m.pisteet);
    t += '\n';
  }
  return t;
}

Historiavienti VieHistoria(const QString& kansio, const QString& oppilas) {
  Historiavienti v;
  // tila starts at the failure value 1 and becomes 0 only once the file has been read.
  v.tila = 1;
  v.virhe = TarkistaVientioppilas(kansio, oppilas);
  if (!v.virhe.isEmpty()) return v;
  std::optional<QByteArray> tavut;
  Historia::Luettu l;
  v.virhe = LueVientiin(kansio, sanat(), tavut, [&](const QByteArray& t) {
    l = Historia::jäsennä(t);
    return Taulukonjäsennys{l.virhe, l.vioittuneet};
  });
  if (!v.virhe.isEmpty()) return v;
  const auto it = l.historiat.find(oppilas);
  v.tila = 0;
  // A learner with no entries in the file gets only the header line.
  v.tuloste = HistoriaCsv(it != l.historiat.end() ? it->second : Historiamerkinnät());
  return v;
}
