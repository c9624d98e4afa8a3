// Asks every visible top-level window of a process whether its event loop is
// alive: sends each the window manager's _NET_WM_PING and waits for the
// answer, which a Qt program gives from its event loop.
// Usage: xping PID TIMEOUT-MS
// Exit status: 0 all answered (or the process has no window), 1 a window did
// not answer in time, 2 no display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

double nyt() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long prosessi(Display* d, Window w) {
  Atom pid = XInternAtom(d, "_NET_WM_PID", True);
  if (pid == None) return -1;
  Atom tyyppi;
  int muoto;
  unsigned long lkm, jäljellä;
  unsigned char* arvo = nullptr;
  long tulos = -1;
  if (XGetWindowProperty(d, w, pid, 0, 1, False, XA_CARDINAL, &tyyppi, &muoto, &lkm, &jäljellä, &arvo) ==
          Success &&
      arvo && lkm == 1)
    tulos = long(*reinterpret_cast<unsigned long*>(arvo));
  if (arvo) XFree(arvo);
  return tulos;
}

// The visible top-level windows of the process, wherever the window
// manager reparented them.
void kerää(Display* d, Window w, long pid, std::vector<Window>& ikkunat) {
  Window juuri, vanhempi, *lapset = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, w, &juuri, &vanhempi, &lapset, &n)) return;
  for (unsigned int i = 0; i < n; ++i) {
    XWindowAttributes a;
    if (prosessi(d, lapset[i]) == pid && XGetWindowAttributes(d, lapset[i], &a) && a.map_state == IsViewable)
      ikkunat.push_back(lapset[i]);
    else
      kerää(d, lapset[i], pid, ikkunat);
  }
  if (lapset) XFree(lapset);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: xping PID TIMEOUT-MS\n");
    return 2;
  }
  const long pid = std::atol(argv[1]);
  const double aikaraja = std::atof(argv[2]);
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 2;
  // A window may go away between the listing and the ping: no error stops us.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const Window juuri = DefaultRootWindow(d);
  XSelectInput(d, juuri, SubstructureNotifyMask | StructureNotifyMask);
  std::vector<Window> ikkunat;
  kerää(d, juuri, pid, ikkunat);
  const Atom protokollat = XInternAtom(d, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(d, "_NET_WM_PING", False);
  std::set<Window> odotetaan;
  for (Window w : ikkunat) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = protokollat;
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(ping);
    e.xclient.data.l[1] = CurrentTime;
    e.xclient.data.l[2] = long(w);
    XSendEvent(d, w, False, NoEventMask, &e);
    odotetaan.insert(w);
  }
  XFlush(d);
  const double loppu = nyt() + aikaraja;
  while (!odotetaan.empty() && nyt() < loppu) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == ClientMessage && e.xclient.message_type == protokollat &&
          Atom(e.xclient.data.l[0]) == ping)
        odotetaan.erase(Window(e.xclient.data.l[2]));
    }
    timespec t{0, 5 * 1000 * 1000};
    nanosleep(&t, nullptr);
  }
  XCloseDisplay(d);
  if (!odotetaan.empty()) {
    std::fprintf(stderr, "xping: %zu of %zu windows did not answer in %.0f ms\n", odotetaan.size(),
                 ikkunat.size(), aikaraja);
    return 1;
  }
  return 0;
}
