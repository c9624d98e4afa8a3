// The shipped text exercises (*.Har) and speed-test texts (*.Nop): every one
// must load as Windows-1252 with CR LF line ends, show a short title in the
// list, and contain only what a learner can type on a Finnish keyboard
// without dead keys. The prose exercises the shifted keys too, and a speed
// text lasts a fast typist the whole ten minutes.
#include "base/Cp1252.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kMaxTitle = 39;      // longer first lines are typed, not listed
constexpr int kMaxLine = 70;       // the drill rewraps anything longer
constexpr int kMinHarLines = 15;
constexpr int kMaxHarLines = 60;
// Ten minutes at 600 characters a minute, without starting the text again.
constexpr int kMinNopChars = 6000;
// Shifted keys that prose gives practice in: every speed text has each of
// them, and each occurs among the exercises.
const QString kShiftedInProse = QStringLiteral("?!;()\u00D6");

bool typable(QChar c) {
  const char16_t u = c.unicode();
  if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
    return true;
  // å ä ö Å Ä Ö, then blank and the punctuation on the Finnish keyboard.
  static const QString others =
      QString::fromUtf16(u"\u00E5\u00E4\u00F6\u00C5\u00C4\u00D6 .,;:!?-()\"'/%");
  return others.contains(c);
}

// The first broken rule of one line after the title, or an empty string.
QString lineProblem(const QString& line) {
  if (line.isEmpty()) return QStringLiteral("empty line");
  if (line.size() > kMaxLine)
    return QStringLiteral("%1 characters, more than %2").arg(line.size()).arg(kMaxLine);
  if (line.front() == u' ' || line.back() == u' ')
    return QStringLiteral("leading or trailing blank");
  if (line.contains(QStringLiteral("  "))) return QStringLiteral("double blank");
  for (QChar c : line)
    if (!typable(c))
      return QStringLiteral("untypable character U+%1")
          .arg(uint(c.unicode()), 4, 16, QChar(u'0'));
  return {};
}

// True when the bytes hold a UTF-8 encoded Latin letter (å, ä, ö, ... are
// 0xC3 followed by a continuation byte), the usual sign of a file saved in
// the wrong encoding.
bool looksLikeUtf8(const QByteArray& bytes) {
  for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const auto next = static_cast<unsigned char>(bytes[i + 1]);
    if (lead == 0xC3 && next >= 0x80 && next <= 0xBF) return true;
  }
  return false;
}

}  // namespace

TEST(TextFiles, ShippedExercisesAndSpeedTextsFollowTheFileRules) {
  const QDir dir(QStringLiteral(SORMERI_DATA_DIR));
  ASSERT_TRUE(dir.exists()) << SORMERI_DATA_DIR;

  // Listed without regard to case so that a wrongly cased extension, which
  // the program would not find, is reported instead of skipped.
  const QFileInfoList files =
      dir.entryInfoList({QStringLiteral("*.har"), QStringLiteral("*.nop")},
                        QDir::Files, QDir::Name | QDir::IgnoreCase);

  int harCount = 0;
  int nopCount = 0;
  QHash<QString, QString> fileByTitle;
  QSet<QChar> shiftedInExercises;
  // A day's number at the end of a line while the sentence goes on below:
  // "30." here and "marraskuuta" on the next line.
  const QRegularExpression dayAtLineEnd(QStringLiteral("(^|\\s)\\d{1,2}\\.$"));

  for (const QFileInfo& info : files) {
    SCOPED_TRACE(info.fileName().toStdString());
    const QString suffix = info.suffix();
    if (suffix != u"Har" && suffix != u"Nop") {
      ADD_FAILURE() << "extension must be exactly .Har or .Nop";
      continue;
    }
    const bool isHar = suffix == u"Har";
    if (isHar)
      ++harCount;
    else
      ++nopCount;

    QFile file(info.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // A file in the wrong encoding or with the wrong line ends is reported
    // once rather than line by line.
    if (looksLikeUtf8(bytes)) {
      ADD_FAILURE() << "saved as UTF-8, not Windows-1252";
      continue;
    }
    if (!bytes.endsWith("\r\n")) {
      ADD_FAILURE() << "the last line must end with CR LF";
      continue;
    }
    QStringList lines = cp1252::decode(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();  // the empty piece after the final CR LF
    const auto bare = std::find_if(lines.cbegin(), lines.cend(), [](const QString& l) {
      return l.contains(u'\r') || l.contains(u'\n');
    });
    if (bare != lines.cend()) {
      ADD_FAILURE() << "line " << (bare - lines.cbegin()) + 1
                    << ": bare CR or LF, every line must end with CR LF";
      continue;
    }

    const QString title = lines.takeFirst();
    EXPECT_GE(title.size(), 1) << "empty title";
    EXPECT_LE(title.size(), kMaxTitle) << "title too long: " << title.toStdString();
    EXPECT_EQ(title, title.trimmed()) << "title has surrounding blanks";
    const auto seen = fileByTitle.constFind(title);
    EXPECT_TRUE(seen == fileByTitle.constEnd())
        << "title \"" << title.toStdString() << "\" is also used by "
        << seen->toStdString();
    fileByTitle.insert(title, info.fileName());

    qsizetype bodyChars = 0;
    for (int i = 0; i < lines.size(); ++i) {
      bodyChars += lines[i].size();
      const QString problem = lineProblem(lines[i]);
      EXPECT_TRUE(problem.isEmpty())
          << "line " << i + 2 << ": " << problem.toStdString() << ": \""
          << lines[i].toStdString() << '"';
    }

    const QString body = lines.join(u' ');
    int depth = 0;
    for (QChar c : body) {
      depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
      if (depth < 0 || depth > 1) break;
    }
    EXPECT_EQ(depth, 0) << "parentheses do not pair up";
    for (int i = 0; i + 1 < lines.size(); ++i)
      EXPECT_FALSE(dayAtLineEnd.match(lines[i]).hasMatch() && lines[i + 1].front().isLower())
          << "line " << i + 2 << ": a date split across lines: \"" << lines[i].toStdString() << '"';

    if (isHar) {
      EXPECT_GE(lines.size(), kMinHarLines) << "too few lines after the title";
      EXPECT_LE(lines.size(), kMaxHarLines) << "too many lines after the title";
      for (QChar c : kShiftedInProse)
        if (body.contains(c)) shiftedInExercises.insert(c);
    } else {
      EXPECT_GE(bodyChars, kMinNopChars) << "speed-test text too short";
      for (QChar c : kShiftedInProse)
        EXPECT_TRUE(body.contains(c)) << "no '" << QString(c).toStdString() << "' in the speed text";
    }
  }
  for (QChar c : kShiftedInProse)
    EXPECT_TRUE(shiftedInExercises.contains(c)) << "no '" << QString(c).toStdString() << "' in any exercise";

  EXPECT_GE(harCount, 12) << "text exercises in " << SORMERI_DATA_DIR;
  EXPECT_GE(nopCount, 6) << "speed-test texts in " << SORMERI_DATA_DIR;
}
