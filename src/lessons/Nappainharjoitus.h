#pragma once
// Room lessons (src/lessons): the key lessons, their material and list, the
// chosen-letters drill, and their windows in ui/. It includes the rooms below
// it, keyboard the highest.
//
// The key drill's rules without a display: which keys are taken, how a typed
// character is judged and counted, how lines and pages follow each other,
// where the learner resumes, and what is stored when the drill closes.
#include <QString>
#include <QStringList>
#include <functional>

struct Harjoituspuskuri;
struct Harjoitustulos;

// A place in the fixed-pitch text grid: row and column from 0.
struct Ruutukohta {
  int rivi = 0;
  int sarake = 0;
  bool operator==(const Ruutukohta&) const = default;
};

// One key press as the input box reports it.
struct Näppäinpainallus {
  int vk = 0;  // Windows virtual-key code
  bool shift = false, ctrl = false, alt = false;
  QString merkki;  // the character the key gives; empty for Shift, F keys ...
};

struct Askeltulos {
  enum Laji {
    Hylätty,      // refused: nothing reaches the line
    EiMerkkiä,    // allowed key without a character (Shift, Caps Lock ...)
    Merkki,       // a character was added to the line
    Rivinvaihto,  // the next line starts on the same page
    UusiSivu,     // the next line starts a new page
    Valmis        // the last line was ended: the exercise is finished
  };
  Laji laji = Hylätty;
  bool piippaa = false;  // a refusal that beeps, or a wrong character with error beeps on
  bool virhe = false;    // the character was wrong
};

class Näppäinharjoitus {
public:
  struct Asetukset {
    int rivejäSivulla = 3;
    bool virheestäPiippaus = true;
    bool välilyöntiLopettaa = true;
    int leveysMerkkeinä = 60;  // characters across the input box
  };

  // Lines longer than this do not fit the page.
  static constexpr int NäytettäväLeveys = 60;
  // At most this much of a line is quoted in its message or laid out on
  // the page.
  static constexpr int NäytettäväPituus = 200;

  Näppäinharjoitus(Harjoituspuskuri& puskuri, const Asetukset& asetukset);

  // Lines of the material that are too long for the page.
  QStringList liianPitkätRivit() const;
  // The learner's messages about them, one a line.
  QStringList pituusilmoitukset() const;

  // From the first line with nothing counted.
  void aloita();

  // The resume step on the record of (lesson, user); null when there is no
  // user. A record holding a place asks through kysy: yes continues from it,
  // no clears it. Returns true when the drill continues from the record. The
  // drill from chosen letters (lesson 0) never resumes; its completed flag is
  // cleared.
  bool jatkaTallenteesta(Harjoitustulos* tulos, int harjoitusNro, const std::function<bool()>& kysy);

  // The key-down filter and then the character step.
  Askeltulos näppäin(const Näppäinpainallus& n);

  // The closing step: the completed flag, and the place and counts of a lesson
  // with at least two lines typed.
  void suljettaessa(Harjoitustulos* tulos, int harjoitusNro) const;

  int K() const;
  bool valmis() const { return valmis_; }
  qint32 MerkkiLkm = 0;
  qint32 VirheLkm = 0;
  qint32 MerkkejäYhteensä = 0;

  // The page that holds line K: each expected line (its first 200
  // characters, "&" doubled for the label) followed by CR LF CR LF, N lines.
  QString sivunTeksti() const;
  // The typed lines of K's page up to K, a blank row between them.
  QString syötönTeksti() const;
  QString kirjoitettuTeksti() const;  // "Kirjoitettu: 15/342"
  QString virheTeksti() const;        // "Virheitä: 1"

  // The pointer: in the blank row under line K's row, under the next character.
  Ruutukohta osoittimenKohta() const;
  // The mark of the character typed last: over it in the input box.
  Ruutukohta virhemerkinKohta() const;
  // The character to type next; empty at or past the end of the line.
  QString seuraavaMerkki() const;

  const Asetukset& asetukset() const { return asetukset_; }

private:
  int sivunRivi() const;
  Harjoituspuskuri& p_;
  Asetukset asetukset_;
  bool valmis_ = false;
};
