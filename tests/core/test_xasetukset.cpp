/*
 * Builds XSETTINGS property blobs byte by byte and checks that XAsetukset::Jäsennä reads them.
 * Rakentaja appends settings to t and counts them, and valmis puts the 12-byte header in front:
 * byte-order flag, three padding bytes, serial and count. The tests read integers and strings in
 * both byte orders while skipping a colour, and refuse every truncation, an unknown kind and a
 * string length that runs past the end.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "base/XAsetukset.h"

namespace {

// An XSETTINGS property in either byte order.
struct Rakentaja {
  explicit Rakentaja(bool i) : iso(i) {}
  bool iso;
  QByteArray t;
  int määrä = 0;
  void u16(quint16 v) {
    char b[2];
    iso ? qToBigEndian(v, b) : qToLittleEndian(v, b);
    t.append(b, 2);
  }
  void u32(quint32 v) {
    char b[4];
    iso ? qToBigEndian(v, b) : qToLittleEndian(v, b);
    t.append(b, 4);
  }
  // Padding is reckoned from t alone, which matches the whole blob because valmis prefixes exactly
  // 12 bytes.
  void tasaa() {
    while (t.size() % 4) t.append('\0');
  }
  void pää(int laji, const QByteArray& nimi) {
    t.append(char(laji));
    t.append('\0');
    u16(quint16(nimi.size()));
    t.append(nimi);
    tasaa();
    u32(7);
    ++määrä;
  }
  Rakentaja& luku(const QByteArray& nimi, qint32 v) {
    pää(0, nimi);
    u32(quint32(v));
    return *this;
  }
  Rakentaja& teksti(const QByteArray& nimi, const QByteArray& v) {
    pää(1, nimi);
    u32(quint32(v.size()));
    t.append(v);
    tasaa();
    return *this;
  }
  Rakentaja& väri(const QByteArray& nimi) {
    pää(2, nimi);
    for (int i = 0; i < 4; ++i) u16(0xffff);
    return *this;
  }
  QByteArray valmis() const {
    // A fresh builder writes the header so that its count is määrä, the number of pää calls made
    // so far.
    Rakentaja r{iso};
    r.t.append(char(iso ? 1 : 0));
    r.t.append(3, '\0');
    r.u32(42);
    r.u32(quint32(määrä));
    return r.t + t;
  }
};

}  // namespace

TEST(XAsetukset, ReadsIntegersAndStringsInBothByteOrders) {
  for (bool iso : {false, true}) {
    const QByteArray tavut = Rakentaja(iso)
                                 .luku("Net/EnableEventSounds", 0)
                                 .väri("Gtk/Color")
                                 .teksti("Net/SoundThemeName", "freedesktop")
                                 .luku("Xft/DPI", -1)
                                 .valmis();
    const auto a = XAsetukset::Jäsennä(tavut);
    ASSERT_TRUE(a) << iso;
    EXPECT_EQ(a->luvut.value("Net/EnableEventSounds", 1), 0);
    EXPECT_EQ(a->luvut.value("Xft/DPI"), -1);
    EXPECT_EQ(a->tekstit.value("Net/SoundThemeName"), "freedesktop");
    // The colour is skipped, so two integers and one string make 3.
    EXPECT_EQ(a->luvut.size() + a->tekstit.size(), 3);
  }
}

TEST(XAsetukset, RefusesTornOrForeignBytes) {
  const QByteArray hyvä = Rakentaja(false).teksti("Net/SoundThemeName", "freedesktop").valmis();
  for (qsizetype n = 0; n < hyvä.size(); ++n)
    EXPECT_FALSE(XAsetukset::Jäsennä(hyvä.left(n))) << "cut at " << n;
  QByteArray outo = hyvä;
  outo[12] = 9;  // a kind of setting that does not exist
  EXPECT_FALSE(XAsetukset::Jäsennä(outo));
  QByteArray liianPitkä = hyvä;
  // The offset is 12 header bytes, then kind, pad and length (4), the 18-byte name padded to 20,
  // and the serial (4), which lands on the string's length field.
  qToLittleEndian<quint32>(0xfffffff0u, liianPitkä.data() + 12 + 4 + 20 + 4);
  EXPECT_FALSE(XAsetukset::Jäsennä(liianPitkä));
}
