#!/usr/bin/python3
# Reads the table "Oppilaat" of the window "Luokan yhteenveto" as a screen
# reader does and prints its rows, one line a row, the cells separated by
# "|". Exits 1 when the window or the table cannot be found.
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402


def sovellus():
    for _ in range(100):
        for a in pyatspi.Registry.getDesktop(0):
            if a and a.name and "sormeri" in a.name.lower():
                a.set_cache_mask(Atspi.Cache.NONE)
                return a
        time.sleep(0.1)
    raise SystemExit("FAIL: the program is not on the accessibility bus")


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


def taulukko():
    for _ in range(80):
        for w in sovellus():
            if w and w.name == "Luokan yhteenveto":
                for o in lapset(w):
                    if o.getRole() == pyatspi.ROLE_TABLE and o.name == "Oppilaat":
                        return o
        time.sleep(0.1)
    raise SystemExit("FAIL: no table 'Oppilaat' in the window 'Luokan yhteenveto'")


t = taulukko().queryTable()
for r in range(t.nRows):
    solut = []
    for c in range(t.nColumns):
        solu = t.getAccessibleAt(r, c)
        solut.append(solu.name if solu is not None else "")
    print("|".join(solut))
