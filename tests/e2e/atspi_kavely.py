#!/usr/bin/python3
# The screen reader's walk: each window of the table is opened with the
# keyboard alone, then read through AT-SPI as Orca reads it. In every window
# no control that takes the focus may be without a name; each row then says
# what must be read there. Prints what it read, as a screen reader would say
# it, and exits 1 on the first window that falls short.
import subprocess
import re
import sys
import time

import pyatspi

from atspi_apu import ikkuna, lapset, sovellus, tilat

VIRHEET = []


def näppäin(*näppäimet):
    subprocess.run(["xdotool", "key", "--delay", "80", *näppäimet], check=True)
    time.sleep(0.35)


def kirjoita(teksti):
    subprocess.run(["xdotool", "type", "--delay", "80", "--", teksti], check=True)
    time.sleep(0.35)


def kohdistukset(w):
    """The objects of w that say they have the keyboard. A list, table or tab
    bar and its current item say so together."""
    return [o for o in lapset(w) if pyatspi.STATE_FOCUSED in tilat(o)]


def kohdistettu(w):
    """The object that has the keyboard; more than one is a fault."""
    aidot = kohdistukset(w)
    säiliöt = [o for o in aidot if o.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_PAGE_TAB_LIST)
               and any(x.parent == o for x in aidot)]
    muut = [o for o in aidot if o not in säiliöt]
    tarkista(len(muut) <= 1, "%s: more than one object says it has the keyboard: %s"
             % (w.name, [sanoisi(o)[:40] for o in muut]))
    return muut[-1] if muut else None


def teksti(o):
    try:
        t = o.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None


def sanoisi(o):
    """What a screen reader says of an object: role, name, description, text or value."""
    if o is None:
        return "(ei mitään)"
    osat = [o.getRoleName(), repr(o.name)]
    if o.description:
        osat.append("[" + o.description + "]")
    t = teksti(o)
    if t:
        osat.append("= " + repr(t[:120]))
    try:
        osat.append("arvo %s" % o.queryValue().currentValue)
    except NotImplementedError:
        pass
    if pyatspi.STATE_CHECKED in tilat(o):
        osat.append("valittu")
    return " ".join(osat)


def nimettömät(w):
    pois = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_SCROLL_PANE, pyatspi.ROLE_VIEWPORT,
            pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SPLIT_PANE, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_SEPARATOR}
    tulos = []
    for o in lapset(w):
        s = tilat(o)
        if pyatspi.STATE_FOCUSABLE in s and pyatspi.STATE_SHOWING in s and o.getRole() not in pois:
            if not (o.name or "").strip():
                tulos.append(sanoisi(o))
    return tulos


def odota(ehto, aika=5.0):
    loppu = time.time() + aika
    while time.time() < loppu:
        try:
            if ehto():
                return True
        except Exception:
            pass
        time.sleep(0.1)
    return False


def tabilla(w, ehto, kertaa):
    """Tab until the focused object of w meets ehto; that object, or None."""
    for _ in range(kertaa):
        f = kohdistettu(w)
        if f is not None and ehto(f):
            return f
        näppäin("Tab")
    f = kohdistettu(w)
    return f if f is not None and ehto(f) else None


def tarkista(ehto, viesti):
    if not ehto:
        VIRHEET.append(viesti)
        print("  VIRHE: " + viesti)


PÄÄ = "Sormeri-kymmensormiharjoitusohjelma (versio 1.4) - Sormeri-työryhmä"


def pääikkuna():
    w = ikkuna(PÄÄ)
    # The user list has the focus at start and tells who is chosen.
    f = kohdistettu(w)
    print("  alussa: " + sanoisi(f))
    tarkista(f is not None and f.name == "Testi", "the user list does not start with the learner")
    # Tab reaches every launch icon, each named.
    kuvakkeet = []
    for _ in range(16):
        näppäin("Tab")
        f = kohdistettu(w)
        if f is not None and f.getRole() == pyatspi.ROLE_PUSH_BUTTON and f.name not in kuvakkeet:
            kuvakkeet.append(f.name)
    print("  Tab: " + ", ".join(kuvakkeet))
    for nimi in ("Näppäinharjoitukset", "Tekstiharjoitukset", "Nopeustekstit", "Parametrit", "Tilasto",
                 "Peliharjoitukset", "Lopetus", "Lisää käyttäjä"):
        tarkista(nimi in kuvakkeet, "Tab does not reach '%s'" % nimi)
    # A press through the bus answers at once and opens the window after.
    nappi = next(o for o in lapset(w) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Näppäinharjoitukset")
    toiminta = nappi.queryAction()
    alku = time.time()
    toiminta.doAction(0)
    kesto = time.time() - alku
    print("  painallus väylän kautta vastasi %.2f s:ssa" % kesto)
    tarkista(kesto < 2.0, "the press of a launch icon took %.1f s" % kesto)
    ikkuna("Näppäimistöharjoitukset")
    näppäin("Escape")
    ikkuna(PÄÄ)


def viestiruutu():
    # A message box: its text is read, and only its button has the keyboard.
    w = ikkuna(PÄÄ)
    poista = tabilla(w, lambda f: f.name == "Poista käyttäjä", 16)
    tarkista(poista is not None, "Tab does not reach 'Poista käyttäjä'")
    näppäin("space")
    r = ikkuna("Sormeri")
    f = kohdistettu(r)
    print("  kohdistus: " + sanoisi(f))
    tarkista(f is not None and f.getRole() == pyatspi.ROLE_PUSH_BUTTON, "the message box starts on no button")
    viesti = [o.name for o in lapset(r) if o.getRole() == pyatspi.ROLE_LABEL and o.name]
    print("  teksti: " + " / ".join(viesti))
    tarkista(any("Vähintään yksi käyttäjä" in t for t in viesti), "the message is not read")
    näppäin("Escape")
    ikkuna(PÄÄ)
    # Back in the main window, Tab to the list: its item has the keyboard
    # again, and it alone.
    f = tabilla(w, lambda f: f.getRole() == pyatspi.ROLE_LIST_ITEM, 16)
    print("  lista: " + sanoisi(f))
    tarkista(f is not None and f.name == "Testi", "Tab does not bring the learner list back")


def oppituntilista():
    näppäin("alt+h")
    näppäin("Return")
    w = ikkuna("Näppäimistöharjoitukset")
    f = kohdistettu(w)
    print("  kohdistus: " + sanoisi(f))
    tarkista(f is not None and f.getRole() == pyatspi.ROLE_RADIO_BUTTON, "the lesson list starts on no lesson")
    tarkista(f is not None and "Harjoitus" in (f.description or ""), "the lesson's state is not read")
    näppäin("Down")
    f = kohdistettu(w)
    print("  alas: " + sanoisi(f))
    tarkista(f is not None and f.name.strip().startswith("2:") and pyatspi.STATE_CHECKED in tilat(f),
             "the arrow does not choose lesson 2")
    tarkista("Harjoitus" in (f.description or "") if f else False, "lesson 2's state is not read")
    näppäin("Up")
    return w


def drilli():
    näppäin("Return")
    w = ikkuna("Näppäinharjoitukset")
    sivu = next(o for o in lapset(w) if o.name == "Harjoitusteksti")
    sivuteksti = sivu.queryText()
    kirjoitus = next(o for o in lapset(w) if o.name == "Kirjoitusruutu")
    koko = teksti(sivu)
    print("  sivu: " + repr(koko[:60]))
    eka = koko[0]
    väärä = "x" if eka != "x" else "q"
    kirjoita(eka)
    odota(lambda: sivuteksti.caretOffset == 1)
    print("  oikein: kohta %d, %s" % (sivuteksti.caretOffset, kirjoitus.description))
    tarkista(sivuteksti.caretOffset == 1, "the page's caret did not follow the typing")
    tarkista(kirjoitus.description.startswith("Oikein. Seuraava merkki: " + (koko[1] if koko[1] != " " else "välilyönti")),
             "the next character is not told: %r" % kirjoitus.description)
    kirjoita(väärä)
    odota(lambda: sivuteksti.caretOffset == 2)
    print("  väärin: kohta %d, %s" % (sivuteksti.caretOffset, kirjoitus.description))
    odotettu = koko[1] if koko[1] != " " else "välilyönti"
    tarkista(("Väärin: kirjoitettu %s, pitäisi olla %s" % (väärä, odotettu)) in kirjoitus.description,
             "the wrong key is not told: %r" % kirjoitus.description)
    laskurit = [o for o in lapset(w) if o.name in ("Kirjoitettu", "Virheitä")]
    for o in laskurit:
        print("  " + sanoisi(o))
    tarkista(any("Virheitä: 1" in (teksti(o) or "") for o in laskurit), "the error counter is not read as text")
    # The live figures follow the keys within a moment, read as text.
    luvut = lambda: {o.name: teksti(o) or "" for o in lapset(w) if o.name in ("Nopeus", "Tarkkuus")}
    # In the locale's own decimal separator, as every figure of the program.
    tarkkuus = re.compile(r"Tarkkuus: 50[,.]0 %$")
    odota(lambda: "mrk/min" in luvut().get("Nopeus", "") and tarkkuus.match(luvut().get("Tarkkuus", "")))
    print("  elävät luvut: %s" % luvut())
    tarkista("mrk/min" in luvut().get("Nopeus", ""), "the live speed is not read: %r" % luvut())
    tarkista(tarkkuus.match(luvut().get("Tarkkuus", "")), "the live accuracy is not read: %r" % luvut())
    # One focused object: the input box, not its viewport beside it.
    kohdistetut = [sanoisi(o)[:40] for o in lapset(w) if pyatspi.STATE_FOCUSED in tilat(o)]
    tarkista(len(kohdistetut) == 1, "focused in the drill: %s" % kohdistetut)
    lopeta = next(o for o in lapset(w) if o.name == "Lopeta")
    print("  " + sanoisi(lopeta))
    tarkista("Alt+L" in lopeta.description, "Lopeta does not tell its key")
    tarkista(not nimettömät(w), "unnamed in the drill: %s" % nimettömät(w))
    näppäin("alt+l")
    tarkista(odota(lambda: ikkuna("Näppäimistöharjoitukset", 2) is not None), "Alt+L did not end the drill")
    näppäin("Escape")
    ikkuna(PÄÄ)


def tilasto():
    näppäin("alt+t")
    näppäin("Down")
    näppäin("Return")
    w = ikkuna("Tulostusruutu")
    sivu = tabilla(w, lambda f: f.getRole() == pyatspi.ROLE_DOCUMENT_FRAME, 6)
    tarkista(sivu is not None, "Tab does not reach the statistics page")
    if sivu is not None:
        t = teksti(sivu) or ""
        print("  sivu: " + repr(t[:160]))
        tarkista("Testi" in t, "the report's text is not read")
    näppäin("alt+F4")
    ikkuna(PÄÄ)


def asetukset():
    näppäin("alt+t")
    näppäin("Return")
    w = ikkuna("Parametrit")
    nähdyt = []
    for _ in range(14):
        f = kohdistettu(w)
        if f is not None:
            nähdyt.append(sanoisi(f))
        näppäin("Tab")
    for n in nähdyt:
        print("  " + n)
    valinnat = [n for n in nähdyt if n.startswith("radio button")]
    tarkista(any("'Merkkikoko " in n and "valittu" in n for n in valinnat), "the font size's choice is not reached")
    tarkista(all("valittu" in n for n in valinnat), "Tab lands on a choice that is not chosen: %s" % valinnat)
    näppäin("Escape")
    ikkuna(PÄÄ)


def ohje():
    näppäin("F1")
    w = ikkuna("Sormerin ohje - Pääikkuna")
    sivu = next(o for o in lapset(w) if o.name == "Ohjesivu")
    t = teksti(sivu) or ""
    print("  " + sanoisi(sivu)[:200])
    tarkista(sivu.getRole() == pyatspi.ROLE_DOCUMENT_FRAME, "the help page is not a document")
    tarkista("Pääikkuna" in t and "\ufffc" not in t and "\ufdd0" not in t, "the help page's text is not clean")
    näppäin("Escape")
    ikkuna(PÄÄ)


def tekstilista():
    näppäin("alt+h")
    näppäin("Down")
    näppäin("Return")
    w = ikkuna("Tekstiharjoitukset")
    f = kohdistettu(w)
    print("  kohdistus: " + sanoisi(f))
    tarkista(f is not None and f.getRole() == pyatspi.ROLE_RADIO_BUTTON, "the text list starts on no text")
    tarkista(f is not None and "suoritettu" in (f.description or ""), "the text's state is not read")
    näppäin("Down")
    f = kohdistettu(w)
    print("  alas: " + sanoisi(f))
    tarkista(f is not None and pyatspi.STATE_CHECKED in tilat(f), "the arrow does not choose a text")
    näppäin("Escape")
    ikkuna(PÄÄ)


def rivipeli():
    # From the main window's games icon, reached with Tab, to the chooser,
    # whose icons Tab reaches too; the row game starts with Enter and
    # Alt+L ends it.
    w = ikkuna(PÄÄ)
    tabilla(w, lambda f: f.name == "Peliharjoitukset", 12)
    näppäin("space")
    valinnat = ikkuna("Pelivalinnat")
    f = tabilla(valinnat, lambda f: f.name == "Rivitekstipeli", 8)
    print("  valinta: " + sanoisi(f))
    tarkista(f is not None and f.name == "Rivitekstipeli", "Tab does not reach the row game's icon")
    näppäin("Return")
    peli = ikkuna("Rivitekstipeli")
    näppäin("Return")  # Aloita peli
    kenttä = None
    odota(lambda: any(o.name == "Kirjainrivi" for o in lapset(peli)))
    for o in lapset(peli):
        if o.name == "Kirjainrivi":
            kenttä = o
    print("  " + sanoisi(kenttä)[:200])
    tarkista(kenttä is not None and "Alt+L" in (kenttä.description or ""), "the row game's field is not read")
    näppäin("alt+l")
    ikkuna("Pelivalinnat")
    näppäin("Escape")
    ikkuna(PÄÄ)


def edistyminen():
    # The last entry of the Harjoitukset menu. The drill walked above is the
    # learner's history: its minutes are a bar of the last chart, which the
    # arrows on the tabs bring and Tab reaches, read as a sentence.
    näppäin("alt+h")
    näppäin("Up")
    näppäin("Return")
    w = ikkuna("Edistyminen")
    f = kohdistettu(w)
    print("  kohdistus: " + sanoisi(f))
    tarkista(f is not None and f.getRole() == pyatspi.ROLE_COMBO_BOX and "Miltä ajalta" in (f.description or ""),
             "the window does not start on the period")
    välilehti = tabilla(w, lambda f: f.getRole() == pyatspi.ROLE_PAGE_TAB, 3)
    tarkista(välilehti is not None, "Tab does not reach the charts' tabs")
    for _ in range(4):
        näppäin("Right")
    f = kohdistettu(w)
    print("  välilehti: " + sanoisi(f))
    tarkista(f is not None and f.name == "Harjoitusaika", "the arrows do not bring the last chart")
    näppäin("Tab")
    kaavio = kohdistettu(w)
    print("  kaavio: " + sanoisi(kaavio)[:200])
    tarkista(kaavio is not None and (kaavio.description or "").startswith("Harjoitusaika: 1 viikko, "),
             "the chart is not read as a sentence")
    näppäin("Escape")
    ikkuna(PÄÄ)


IKKUNAT = [
    ("Pääikkuna", pääikkuna),
    ("Viestiruutu", viestiruutu),
    ("Näppäinharjoitusten valinta", oppituntilista),
    ("Näppäinharjoitus", drilli),
    ("Tilasto", tilasto),
    ("Parametrit", asetukset),
    ("Ohje", ohje),
    ("Tekstiharjoitusten valinta", tekstilista),
    ("Rivitekstipeli", rivipeli),
    ("Edistyminen", edistyminen),
]

for nimi, kävely in IKKUNAT:
    print(nimi + ":")
    try:
        w = kävely()
    except Exception as e:  # a window that did not open, a control not found
        VIRHEET.append("%s: %s" % (nimi, e))
        print("  VIRHE: %s" % e)
        break
    for w in sovellus():
        if w and pyatspi.STATE_ACTIVE in tilat(w):
            puuttuvat = nimettömät(w)
            tarkista(not puuttuvat, "%s: unnamed controls: %s" % (w.name, puuttuvat))

if VIRHEET:
    print("FAIL: " + "; ".join(VIRHEET))
    sys.exit(1)
