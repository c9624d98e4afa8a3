# What the screen reader tests share: the program on the accessibility bus,
# its objects depth first, their states, and a window by its title.
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402


def sovellus():
    for _ in range(100):
        for a in pyatspi.Registry.getDesktop(0):
            if a and a.name and "sormeri" in a.name.lower():
                # Every state read from the program itself, not from what
                # earlier events left in this client's cache.
                a.set_cache_mask(Atspi.Cache.NONE)
                return a
        time.sleep(0.1)
    raise SystemExit("FAIL: the program is not on the accessibility bus")


def tilat(o):
    try:
        return set(o.getState().getStates())
    except Exception:
        return set()


def lapset(o, syvyys=0):
    if syvyys > 14:
        return
    try:
        kaikki = list(o)
    except Exception:
        return
    for c in kaikki:
        if c is None:
            continue
        yield c
        yield from lapset(c, syvyys + 1)


def ikkuna(otsikko, odota=8.0):
    loppu = time.time() + odota
    while time.time() < loppu:
        for w in sovellus():
            if w and w.name == otsikko and pyatspi.STATE_SHOWING in tilat(w):
                return w
        time.sleep(0.1)
    raise AssertionError("no window '%s' (windows: %s)" % (otsikko, [w.name for w in sovellus() if w]))
