#pragma once
// Small helpers shared by the core tests.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

inline QByteArray lueTavut(const QString& polku) {
  QFile f(polku);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

inline void kirjoitaTavut(const QString& polku, const QByteArray& data) {
  QFile f(polku);
  if (f.open(QIODevice::WriteOnly)) f.write(data);
}

inline QString fixture(const char* nimi) {
  return QStringLiteral(SORMERI_FIXTURE_DIR "/") + QString::fromLatin1(nimi);
}

// Runs f where file permissions apply: as the user nobody in a child process
// when the tests run as root, else here. f's text comes back.
inline QString etuoikeudettomana(const std::function<QString()>& f) {
  if (::geteuid() != 0) return f();
  int putki[2];
  if (::pipe(putki) != 0) return QStringLiteral("pipe");
  const pid_t lapsi = ::fork();
  if (lapsi == 0) {
    ::close(putki[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const QByteArray tulos = f().toUtf8();
    [[maybe_unused]] const auto n = ::write(putki[1], tulos.constData(), size_t(tulos.size()));
    ::_exit(0);
  }
  ::close(putki[1]);
  QByteArray tulos;
  char pala[4096];
  for (ssize_t n; (n = ::read(putki[0], pala, sizeof pala)) > 0;) tulos.append(pala, n);
  ::close(putki[0]);
  int tila = 0;
  ::waitpid(lapsi, &tila, 0);
  return WIFEXITED(tila) && WEXITSTATUS(tila) == 0 ? QString::fromUtf8(tulos) : QStringLiteral("lapsi kaatui");
}
