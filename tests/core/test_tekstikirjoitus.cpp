// What the text drill and the speed test do with one key, side by side.
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "Pysahtynyt.h"
#include "base/Hiljainen.h"
#include "store/Sovellus.h"
#include "texts/Nopeustestaus.h"
#include "texts/Tekstiharjoitus.h"

TEST(Tekstikirjoitus, AltWithAKeyTypesNothingInEitherDrill) {
  for (const bool nopeustesti : {false, true}) {
    SCOPED_TRACE(nopeustesti ? "speed test" : "text drill");
    Hiljainen v;
    Pysähtynyt kello;
    Nolla s;
    Sovellus app(QDir::temp(), v, kello, s);
    app.asetukset = Asetukset::oletukset();
    app.puskuri.lisää(QStringLiteral("Kissa istuu puussa"));
    std::unique_ptr<Tekstikirjoitus> d;
    if (nopeustesti)
      d = std::make_unique<Nopeustestaus>(app);
    else
      d = std::make_unique<Tekstiharjoitus>(app);
    d->valmistele();

    Näppäintilanne t;
    t.vk = 75;  // K
    t.alt = true;
    const Tekstiaskel a = d->näppäin(t, QStringLiteral("k"));
    EXPECT_EQ(a.laji, Tekstiaskel::Ohitettu);
    EXPECT_FALSE(a.piippaa);
    EXPECT_EQ(d->kirjoitettu(), "");
    EXPECT_EQ(d->MerkkiLkm, 0);

    // Without Alt the same key types its letter.
    t.alt = false;
    EXPECT_EQ(d->näppäin(t, QStringLiteral("K")).laji, Tekstiaskel::Merkki);
    EXPECT_EQ(d->kirjoitettu(), "K");
    EXPECT_EQ(d->MerkkiLkm, 1);
  }
}
