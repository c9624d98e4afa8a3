#pragma once
// Room texts (src/texts): the prose texts, the text drill, the speed test,
// word judging and line breaking, and their windows in ui/. It includes the
// rooms below it, lessons the highest.
//
// The text drill: a prose text copied line by line, each line judged word by
// word when it ends, the missed words struck through on the page, progress
// stored so that a long text can be resumed.
#include "store/Edistyminen.h"
#include "texts/Tekstikirjoitus.h"

// The strike line over the word at position P (from 1) of the expected line E
// on page row r, in twips from the top left of the page's text: from the
// middle of the word's first character to the middle of the blank after it,
// korkeus down the row, two thirds of it when not given. A position past the
// end of E gets a stroke of five characters. cw and lh are the width and
// height of "X" in the page's fixed-pitch font.
QLineF ViivanPaikka(const QString& E, int P, int r, double cw, double lh, double korkeus = -1);

class Tekstiharjoitus : public Tekstikirjoitus {
public:
  explicit Tekstiharjoitus(Sovellus& app);

  // Rewraps and counts the characters to type; returns the lines left out.
  int valmistele();
  // korkeus: how far down its row a strike line runs, twips; by default two
  // thirds of the row.
  void asetaMitat(double cw, double lh, double korkeus = -1) {
    cw_ = cw;
    lh_ = lh;
    viivanKorkeus_ = korkeus;
  }

  // The record of the chosen text for the current user; null when there is
  // none to keep (no user, or a text the registry has no room for).
  Harjoitustulos* tulos() const;
  // True when an earlier session can be resumed.
  bool voiJatkaa() const;
  // Yes: go on at the stored line, earlier lines counted as typed. No: the
  // record is cleared. Without anything stored the text is marked unfinished.
  void jatka(bool kyllä);

  // Stores the progress from the second completed line on. Returns true when
  // the record differs from what it was when the drill began.
  bool sulje();

  qint16 MerkkejäYhteensä = 0;

protected:
  void rivinLoppu(Tekstiaskel& askel) override;

private:
  double cw_ = 120, lh_ = 240, viivanKorkeus_ = -1;
  Harjoitustulos alussa_;  // the record as it was when the drill began
};
