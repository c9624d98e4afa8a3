#pragma once
// Everything a test must control comes in through these interfaces; the real
// implementations live in the platform layer, fakes in the tests.
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>

// Uniform numbers in [0, 1) from one reseedable sequence.
class Satunnainen {
public:
  virtual ~Satunnainen() = default;
  virtual double seuraava() = 0;
  virtual void siemenKellosta() = 0;
};

class Kello {
public:
  virtual ~Kello() = default;
  // Time of day in seconds since midnight, with fractions.
  virtual double vuorokaudenSekunnit() = 0;
  // Seconds on a clock that never jumps, for measuring spans.
  virtual double monotoninen() = 0;
  // The date and local time, for what is dated (the history's entries).
  virtual QDateTime nyt() { return QDateTime::currentDateTime(); }
  // A short pause inside a busy wait, so that waiting does not spin a core.
  virtual void nuku() {}
};

// Messages, questions, the beep and the busy pointer.
class Vuorovaikutus {
public:
  virtual ~Vuorovaikutus() = default;
  virtual void Ilmoita(const QString& teksti) = 0;
  virtual void Varoita(const QString& teksti) = 0;
  // Yes is the default button, No when oletusEi is not 0. True for Yes.
  virtual bool KysyKylläEi(const QString& kysymys, int oletusEi) = 0;
  // The one-line prompt. Returns true when cancelled (teksti unchanged);
  // otherwise teksti becomes the answer without surrounding blanks.
  virtual bool KysyTeksti(const QString& kysymys, QString& teksti, int maksimipituus) = 0;
  // OK/Cancel box with its own title; true for OK.
  virtual bool KysyOkPeruuta(const QString& teksti, const QString& otsikko) = 0;
  // A folder chosen by the user, the dialog opening in alku; empty when
  // cancelled.
  virtual QString ValitseKansio(const QString& otsikko, const QString& alku) = 0;
  virtual void Piippaa() = 0;
  virtual void TiimalasiPäälle() = 0;
  virtual void TiimalasiPois() = 0;
};

// The pointer and the screen as the hover tips see them, in twips.
class Osoitin {
public:
  virtual ~Osoitin() = default;
  // The pointer's position on the screen.
  virtual QPoint sijainti() = 0;
  // The screen that holds the point; tips are kept inside it.
  virtual QRect näyttö(QPoint kohta) = 0;
  // True when ikkuna is the active window. The window may be gone already:
  // it is compared, never used.
  virtual bool onAktiivinen(const void* ikkuna) = 0;
};
