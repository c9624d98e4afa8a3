#pragma once
// What the text drill and the speed test share: the rewrapped text shown in
// pages of R lines, the line being typed, the counters, and the step that
// each key takes through the shared key-down filter.
#include <QLineF>
#include <QList>
#include <QString>

#include "keyboard/Nappainsaannot.h"

struct Sovellus;

// What one key did, for the window to show.
struct Tekstiaskel {
  enum Laji {
    Ohitettu,       // nothing to do: a key that types nothing (Shift, a dead key)
    Hylätty,        // refused; beeps when piippaa
    Merkki,         // merkki reaches the input box
    Askelpalautin,  // the last character of the line is taken off
    Rivinvaihto     // the line was ended and judged
  };
  Laji laji = Ohitettu;
  bool piippaa = false;
  QString merkki;
  // Line ends: strike lines over the missed words, in twips from the top left
  // of the page's text.
  QList<QLineF> viivat;
  bool uusiRivi = false;  // the input box starts a new row
  bool uusiSivu = false;  // a new page is shown, its strike lines gone, the box emptied
  bool loppu = false;     // the exercise is over
};

class Tekstikirjoitus {
public:
  Tekstikirjoitus(Sovellus& app, Drilli laji);
  virtual ~Tekstikirjoitus() = default;

  // Rewraps the buffer to 70 characters a line and starts at line 1 with
  // empty counters. Returns the number of lines that did not fit.
  int valmistele();

  // One key: the filter decides, then the line is changed. t carries the key
  // and the width of the input box; merkki is the character the key types.
  Tekstiaskel näppäin(Näppäintilanne t, const QString& merkki);

  int K() const { return K_; }
  int R() const { return R_; }
  const QString& kirjoitettu() const { return kirjoitettu_; }
  // Line k of the text; empty past its end.
  const QString& rivi(int k) const;
  // The page that holds line K: R lines, each followed by CR LF.
  QString sivu() const;
  // The typed lines of K's page up to K, joined by line feeds.
  QString sivunSyötetyt() const;

  qint32 MerkkiLkm = 0;
  qint32 VirheLkm = 0;

protected:
  // Enter on a typed line: judge it and move on. K is still the ended line.
  virtual void rivinLoppu(Tekstiaskel& askel) = 0;
  // Line k becomes the current line, with nothing typed on it.
  void siirry(int k);
  void asetaSyötetty(int k, const QString& s);

  Sovellus& app_;
  Drilli laji_;
  int K_ = 1;
  int R_ = 6;
  QString kirjoitettu_;
};
