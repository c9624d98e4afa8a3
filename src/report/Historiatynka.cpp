// Stand-ins for the history file's reading and its CSV until that storage
// is merged here; weak, so the real functions win wherever they are linked.
// Remove this file with that merge.
#include "store/HistoriaTiedosto.h"

__attribute__((weak)) QString LueHistoria(Sovellus&) { return {}; }

__attribute__((weak)) QByteArray HistoriaCsv(const Historiamerkinnät& merkinnät) {
  auto d = [](double x) { return QByteArray::number(x, 'f', 1).replace('.', ','); };
  QByteArray t = "aika;laji;harjoitus;merkit;virheet;kesto_s;nopeus_mrk_min;virheprosentti;pisteet\n";
  for (const Historiamerkintä& m : merkinnät) {
    t += m.aika.toString(Qt::ISODate).toUtf8() + ';' + Lajisana(m.laji).toUtf8() + ';' + m.harjoitus.toUtf8() + ';' +
         QByteArray::number(m.merkit) + ';' + QByteArray::number(m.virheet) + ';' +
         QByteArray::number(m.kestoMs / 1000) + ';' + d(m.nopeus()) + ';' + d(m.virheprosentti()) + ';' +
         (m.pisteet ? QByteArray::number(*m.pisteet) : QByteArray()) + '\n';
  }
  return t;
}
