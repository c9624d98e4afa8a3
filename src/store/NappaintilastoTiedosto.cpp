/*
 * Connects the per-key figures in app.näppäintilasto to the shared table-file routines for
 * reading, saving and the command line's export. A read parses the file and replaces the program's
 * copy only when the whole file could be taken. A save parses the file as it stands, merges it
 * with this program's own changes through yhdistä, and writes the result with the damaged lines
 * kept; tallennettu runs afterwards in a separate callback. The export works from the file alone,
 * without app, and sums one learner's sessions.
 */
#include "store/NappaintilastoTiedosto.h"

#include "store/Taulukkotiedosto.h"

namespace {

// The file name and wordings handed to every shared table routine; built once, on first use.
const Taulukonsanat& sanat() {
  static const Taulukonsanat s{NappaintilastoTiedosto,        QStringLiteral("Näppäintilastoa"),
                               QStringLiteral("näppäintilasto"), QStringLiteral("näppäintilastoon"),
                               QStringLiteral("Uusia lukuja"),   QStringLiteral("tilasto")};
  return s;
}

}  // namespace

QString LueNäppäintilasto(Sovellus& app) {
  Näppäintilasto& n = app.näppäintilasto;
  return LueTaulukko(app, sanat(), n.tiedosto, n.poistojenSukupolvi, [&](const QByteArray* tavut) {
    // A null pointer (no file) becomes an empty Luettu, so a missing file reads as empty. When
    // virhe is set, luettu is not called and the earlier read stays.
    Näppäintilasto::Luettu l = tavut ? Näppäintilasto::jäsennä(*tavut) : Näppäintilasto::Luettu();
    if (l.virhe.isEmpty()) n.luettu(std::move(l.oppilaat));
    return Taulukonjäsennys{l.virhe, l.vioittuneet};
  });
}

Tallennus TallennaNäppäintilasto(Sovellus& app, bool kysy, const QDateTime& nyt) {
  Näppäintilasto& n = app.näppäintilasto;
  // With nothing of its own, the save returns a default Tallennus before TallennaTaulukko is
  // called.
  if (!n.onTallennettavaa()) return {};
  // Filled by the merge callback and moved out by the second one, so it must outlive both lambdas.
  Oppilaat uusi;
  return TallennaTaulukko(
      app, sanat(), n.tiedosto, n.poistojenSukupolvi, kysy,
      [&](const QByteArray* levyllä, const QStringList& poistetutMuualla, QByteArray& tavut) {
        Näppäintilasto::Luettu l = levyllä ? Näppäintilasto::jäsennä(*levyllä) : Näppäintilasto::Luettu();
        // A file that is not ours stops here, before yhdistä, so the deltas remain for a later
        // save.
        if (!l.virhe.isEmpty()) return Taulukonjäsennys{l.virhe, {}};
        uusi = n.yhdistä(std::move(l.oppilaat), poistetutMuualla, nyt);
        tavut = Näppäintilasto::tavut(uusi, l.vioittuneet);
        return Taulukonjäsennys{{}, l.vioittuneet};
      },
      [&] { n.tallennettu(std::move(uusi)); });
}

Näppäintilastovienti VieNäppäintilasto(const QString& kansio, const QString& oppilas) {
  Näppäintilastovienti v;
  // Starts as failure; only the last step sets 0.
  v.tila = 1;
  v.virhe = TarkistaVientioppilas(kansio, oppilas);
  if (!v.virhe.isEmpty()) return v;
  std::optional<QByteArray> tavut;
  Näppäintilasto::Luettu l;
  v.virhe = LueVientiin(kansio, sanat(), tavut, [&](const QByteArray& t) {
    l = Näppäintilasto::jäsennä(t);
    return Taulukonjäsennys{l.virhe, l.vioittuneet};
  });
  if (!v.virhe.isEmpty()) return v;
  Merkkitaulu taulu;
  // A learner without rows yields a header-only CSV; the summary key "" is summed like any
  // session.
  if (const auto it = l.oppilaat.find(oppilas); it != l.oppilaat.end())
    for (const auto& [istunto, t] : it->second)
      for (const auto& [merkki, m] : t) taulu[merkki].lisää(m);
  v.tila = 0;
  v.tuloste = NäppäintilastoCsv(taulu);
  return v;
}
