// The nineteen key lessons data/Harj1.txt ... Harj19.txt: file format and
// the keys each lesson may and must use.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <string>

#include "app/Cp1252.h"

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
