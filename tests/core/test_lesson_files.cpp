// The nineteen key lessons data/Harj1.txt ... Harj19.txt: file format and
// the keys each lesson may and must use.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <string>

#include "base/Cp1252.h"
#include "keyboard/Nappaimistomalli.h"
#include "keyboard/Opastus.h"

namespace {

// Keys introduced by each lesson, in order. Lesson 4 brings no new key but
// Shift: from then on the capitals of every letter introduced so far.
const char* const kNewKeys[] = {
    "asdfjklö", "ur",   "x.",   "",       "ie",     "hgä",  "ty",
    "vm",       "bn",   "c,",   "wo",     "qp",     "zå-",  ":;_",
    "5678",     "3490", "12+?", "¤%&/()", "!\"#=",
};
constexpr int kLessonCount = int(std::size(kNewKeys));
constexpr int kShiftLesson = 4;
constexpr int kMinLines = 25;
constexpr int kMaxLines = 60;
constexpr int kMaxLineLength = 60;

QString newKeys(int lesson) { return QString::fromUtf8(kNewKeys[lesson - 1]); }

QStringList lessonLines(int lesson) {
  QFile file(QStringLiteral(SORMERI_DATA_DIR "/Harj%1.txt").arg(lesson));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = cp1252::decode(file.readAll()).split(QStringLiteral("\r\n"));
  lines.removeLast();
  return lines;
}

const QString kHomeKeys = QStringLiteral("ASDFJKLÖ");

// The key label under a character of the Finnish layout: a letter's capital,
// or the key whose shifted symbol the character is.
QString keyOf(QChar c) {
  static const QHash<QChar, QChar> shifted = {
      {u'!', u'1'}, {u'"', u'2'}, {u'#', u'3'}, {u'¤', u'4'}, {u'%', u'5'}, {u'&', u'6'},
      {u'/', u'7'}, {u'(', u'8'}, {u')', u'9'}, {u'=', u'0'}, {u'?', u'+'}, {u':', u'.'},
      {u';', u','}, {u'_', u'-'}, {u'*', u'\''}, {u'`', u'´'}, {u'½', u'§'}};
  return QString(shifted.value(c, c.toUpper()));
}

// The finger of each key of the four typing rows, from the keyboard model's
// zone borders: each border runs down the left edges of one key per row, and
// a key belongs to the zone right of every border of its row that stands at
// or left of it. 0 is the left little finger, 7 the right one.
QHash<QString, int> fingersOfKeys() {
  Näppäimistömalli model;
  model.LuoNäppäimistö(12);
  QHash<double, QList<double>> bordersByRow;  // row top -> the borders' left edges
  for (const char* border : Sormirajat())
    for (const QString& i : QString::fromLatin1(border).split(u',')) {
      const Näppäin& k = model.näppäin(i.toInt());
      bordersByRow[k.ylä] << k.vasen;
    }
  QHash<QString, int> fingers;
  for (int i = 0; i < NäppäinLkm; ++i) {
    const Näppäin& k = model.näppäin(i);
    if (k.kirjain.size() != 1 || !bordersByRow.contains(k.ylä)) continue;
    int finger = 0;
    for (double left : bordersByRow[k.ylä])
      if (left <= k.vasen + 0.01) ++finger;
    fingers.insert(k.kirjain, finger);
  }
  return fingers;
}

// The blank, every key of lessons 1..lesson, and from the Shift lesson on the
// capital of each letter among them (a letter's capital never comes before
// the letter itself).
QSet<QChar> allowedIn(int lesson) {
  QSet<QChar> allowed{u' '};
  for (int n = 1; n <= lesson; ++n) {
    for (const QChar c : newKeys(n)) {
      allowed.insert(c);
      if (lesson >= kShiftLesson && c.isLetter()) allowed.insert(c.toUpper());
    }
  }
  return allowed;
}

// A UTF-8 encoded Latin letter such as ä is 0xC3 followed by 0x80..0xBF.
bool looksLikeUtf8(const QByteArray& bytes) {
  for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
    if (uchar(bytes[i]) == 0xC3 && (uchar(bytes[i + 1]) & 0xC0) == 0x80) return true;
  }
  return false;
}

}  // namespace

TEST(LessonFiles, EveryKeyLessonIsWellFormedAndUsesItsKeys) {
  for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
    const QString path = QStringLiteral(SORMERI_DATA_DIR "/Harj%1.txt").arg(lesson);
    SCOPED_TRACE(path.toStdString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    EXPECT_FALSE(looksLikeUtf8(bytes)) << "must be Windows-1252, not UTF-8";
    ASSERT_TRUE(bytes.endsWith("\r\n")) << "the last line must end with CR LF";

    const QString text = cp1252::decode(bytes);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();  // the empty remainder after the final CR LF
    EXPECT_GE(lines.size(), kMinLines);
    EXPECT_LE(lines.size(), kMaxLines);

    const QSet<QChar> allowed = allowedIn(lesson);
    QSet<QString> seen;
    for (int i = 0; i < lines.size(); ++i) {
      const QString& line = lines[i];
      SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line.toStdString());
      // A bare CR or LF would survive the split inside a line.
      EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n')) << "line end is not CR LF";
      EXPECT_FALSE(line.isEmpty());
      EXPECT_FALSE(line.startsWith(u' ') || line.endsWith(u' ')) << "leading or trailing blank";
      EXPECT_LE(line.size(), kMaxLineLength);
      EXPECT_FALSE(seen.contains(line)) << "duplicate line";
      seen.insert(line);
      for (const QChar c : line) {
        EXPECT_TRUE(allowed.contains(c))
            << "character '" << QString(c).toStdString() << "' (U+" << std::hex << int(c.unicode())
            << ") is not yet taught";
      }
    }

    for (const QChar c : newKeys(lesson)) {
      EXPECT_TRUE(text.contains(c)) << "new key '" << QString(c).toStdString() << "' never drilled";
    }
    if (lesson == kShiftLesson) {
      EXPECT_TRUE(std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isUpper(); }))
          << "the Shift lesson has no capital";
    }
  }
}

// A drill such as "f5f" pairs a home key with a key to reach from it: the
// reached key (or the key whose shifted symbol it is) must belong to the
// home key's finger, by the zones drawn on the keyboard, or be one of the
// lesson's own arrows where the lesson shows another reach.
TEST(LessonFiles, EveryPairingDrillReachesWithTheHomeKeysFinger) {
  const QHash<QString, int> fingers = fingersOfKeys();
  for (int f = 0; f < kHomeKeys.size(); ++f) EXPECT_EQ(fingers.value(kHomeKeys.mid(f, 1), -1), f);

  for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
    SCOPED_TRACE("lesson " + std::to_string(lesson));
    const QString arrows = HarjoituksenNuolet(lesson);
    bool drilled = false;
    for (const QString& line : lessonLines(lesson)) {
      for (const QString& t : line.split(u' ', Qt::SkipEmptyParts)) {
        if (t.size() != 3 || t[0] != t[2] || t[0] == t[1]) continue;
        const QString home = keyOf(t[0]), reached = keyOf(t[1]);
        if (!kHomeKeys.contains(home) || kHomeKeys.contains(reached)) continue;
        drilled = true;
        bool alongAnArrow = false;
        for (qsizetype a = 0; a + 1 < arrows.size(); a += 2)
          alongAnArrow |= arrows.mid(a, 2) == home + reached;
        EXPECT_TRUE(alongAnArrow || fingers.value(home, -1) == fingers.value(reached, -2))
            << t.toStdString() << ": " << home.toStdString() << " is finger " << fingers.value(home)
            << ", " << reached.toStdString() << " finger " << fingers.value(reached, -1);
      }
    }
    // Every lesson that brings keys off the home row drills reaching them.
    if (lesson != 1 && lesson != kShiftLesson) {
      EXPECT_TRUE(drilled);
    }
  }
}
