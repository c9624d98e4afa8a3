#!/usr/bin/python3
# Prints what a screen reader can read of the window titled argv[1], one
# object a line: its name, then its description, separated by "|".
import sys

from atspi_apu import ikkuna, lapset

w = ikkuna(sys.argv[1])
for o in lapset(w):
    print("%s|%s" % (o.name or "", (o.description or "").replace("\n", " ")))
