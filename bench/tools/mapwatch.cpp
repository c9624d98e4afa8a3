// Starts a program and reports how long it takes until a top-level window
// with the given title is mapped, the processor time it had used by then (all
// its threads: unlike the wall time, hardly moved by other loads of a shared
// machine), and the program's resident memory once it has painted.
// Usage: mapwatch TITLE-PREFIX WORKDIR PROGRAM [ARGS...]
// Prints: <milliseconds> <resident KiB> <processor milliseconds> <page faults>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>

namespace {

double nyt() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::string otsikko(Display* d, Window w) {
  Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom nimi = XInternAtom(d, "_NET_WM_NAME", False);
  Atom tyyppi;
  int muoto;
  unsigned long n, loput;
  unsigned char* data = nullptr;
  std::string s;
  if (XGetWindowProperty(d, w, nimi, 0, 1024, False, utf8, &tyyppi, &muoto, &n, &loput, &data) ==
          Success &&
      data) {
    s.assign(reinterpret_cast<char*>(data), n);
    XFree(data);
  }
  return s;
}

long rssKiB(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string rivi;
  while (std::getline(f, rivi))
    if (rivi.rfind("VmRSS:", 0) == 0) return std::atol(rivi.c_str() + 6);
  return -1;
}

// Time on a processor of every thread, from the scheduler's counters (ns).
double prosessoriMs(pid_t pid) {
  const std::string kansio = "/proc/" + std::to_string(pid) + "/task";
  double ns = 0;
  if (DIR* d = opendir(kansio.c_str())) {
    while (const dirent* e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      std::ifstream f(kansio + "/" + e->d_name + "/schedstat");
      double t = 0;
      if (f >> t) ns += t;
    }
    closedir(d);
  }
  return ns / 1e6;
}

// Minor and major page faults of the process so far (its threads included):
// a bigger program touches more pages of its file before its first window.
long sivuvirheet(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const size_t loppu = s.rfind(')');
  if (loppu == std::string::npos) return -1;
  // After the name: state ppid pgrp session tty tpgid flags minflt cminflt majflt.
  long kentät[8] = {};
  std::sscanf(s.c_str() + loppu + 2, "%*c %*d %*d %*d %*d %*d %*u %lu %*u %lu", &kentät[0], &kentät[1]);
  return kentät[0] + kentät[1];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: mapwatch TITLE-PREFIX WORKDIR PROGRAM [ARGS...]\n");
    return 2;
  }
  const std::string haettu = argv[1];
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 2;
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  const double alku = nyt();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(argv[2]) != 0) _exit(127);
    if (FILE* null = std::fopen("/dev/null", "w")) {
      dup2(fileno(null), 1);
      dup2(fileno(null), 2);
    }
    execv(argv[3], argv + 3);
    _exit(127);
  }
  double ms = -1;
  double prosessori = -1;
  long virheet = -1;
  while (ms < 0) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type != MapNotify) continue;
    // Read as the event arrives: the title is asked of the X server after
    // that, and the answer waits behind whatever the program has sent it
    // since (its first paint), so timing after the question added the
    // program's first moments of drawing to its start.
    const double kartalla = nyt() - alku;
    const double käytetty = prosessoriMs(pid);
    const long sivuja = sivuvirheet(pid);
    // Qt sets the title before mapping; a window without one is not ours.
    if (otsikko(d, e.xmap.window).rfind(haettu, 0) == 0) {
      ms = kartalla;
      prosessori = käytetty;
      virheet = sivuja;
    }
    if (nyt() - alku > 20000) break;
  }
  usleep(300000);  // let the first paint settle before reading memory
  const long rss = rssKiB(pid);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  std::printf("%.1f %ld %.2f %ld\n", ms, rss, prosessori, virheet);
  return ms < 0 ? 1 : 0;
}
