#pragma once
// Room help (src/help): the hover tips' rules, the help's topics and pages,
// and in ui/ the tip window, the help window, F1 and About. It includes base
// and store; every subsystem above names its topics from here.
//
// The help's topics. Every window carries its topic number in the window
// property "ohjenumero"; F1 opens the page of that number, and a window
// without one opens the contents.
#include <QList>
#include <QString>

// Where the help pages lie: built into the program, so that every copy of it
// finds pages that match its own windows.
constexpr char Ohjekansio[] = ":/ohje";
constexpr char Sisällyssivu[] = "sisallys.html";
constexpr char OhjenumeroOminaisuus[] = "ohjenumero";

namespace Ohjenumero {
constexpr int Näppäimistö = 1;
constexpr int ParametriForm = 2;
constexpr int NapHaVa = 3;
constexpr int NapHarj = 4;
constexpr int NäppäimistöForm = 5;
constexpr int NapHalKi = 6;
constexpr int TeHaVa = 7;
constexpr int Tekstiharjoitukset = 8;
constexpr int NopTekstivalinta = 9;
constexpr int Nopeustesti = 10;
constexpr int About = 11;
constexpr int Tilasto = 12;
constexpr int Pelivalinnat = 13;
constexpr int TopTen = 14;
constexpr int Testipeli2 = 15;
constexpr int Testipeli = 16;
constexpr int Peli3Kirjainlaatikko = 17;
constexpr int NumeroidenOhjausPeli = 18;
constexpr int Reaktionopeus = 19;
constexpr int Peli_PutoavatLaatikot = 20;
constexpr int Ohjeikkuna = 21;
constexpr int Näppäintilasto = 22;
constexpr int Edistyminen = 23;
constexpr int Luokkayhteenveto = 24;
}  // namespace Ohjenumero

struct Ohjeaihe {
  int numero;
  const char* sivu;
};

// Every topic with its page.
const QList<Ohjeaihe>& Ohjeaiheet();
// The page of a topic number; the contents for 0 and for a number without a
// page.
QString OhjesivuAiheelle(int numero);
