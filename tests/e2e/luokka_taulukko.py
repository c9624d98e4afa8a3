#!/usr/bin/python3
# Reads the table "Oppilaat" of the window "Luokan yhteenveto" as a screen
# reader does and prints its rows, one line a row, the cells separated by
# "|". Exits 1 when the window or the table cannot be found.
import time

import pyatspi

from atspi_apu import lapset, sovellus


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
