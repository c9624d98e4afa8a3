#pragma once
// Room report (src/report): the statistics reports, their pages and paper,
// and the report window in ui/. It includes the rooms below it, texts the
// highest.
//
// The report writer behind the report window: texts placed on a grid of rows
// and columns, filled bars in twips, and the end of a report, going to the
// page on the screen or to the printer. Positions and sizes are 32-bit, so a
// report of any length fits.
#include <QString>
#include <QtGlobal>
#include <array>

class Piirtopinta;

class Raportti {
public:
  // sivu is the page on the screen; its font sets the grid.
  explicit Raportti(Piirtopinta& sivu) : sivu_(sivu) {}

  static constexpr qint32 SivunAlkukorkeus = 10000;  // the page once writing starts
  static constexpr qint32 NäkymänKorkeus = 6615;     // the viewport around the page
  static constexpr qint32 VierityspalkinKorkeus = 6255;

  // Column width and row height in twips: the width and height of "X" in the
  // page's font, measured on the first MePrint.
  double MerkinLeveys = 0;
  double RivinKorkeus = 0;
  // The next MePrint writes in bold; every MePrint clears it.
  bool Lihavoi = false;
  // 0: the page on the screen; 1: the printer.
  int Kirjoittimelle = 0;
  // After the last MePrint: the top of its row and the right end of its text.
  qint32 ViimeY = 0;
  qint32 ViimeX = 0;

  // The page on the screen: its height and its drawing position (the top of
  // the last row written, or the lower edge of the last bar).
  qint32 SivunKorkeus = VierityspalkinKorkeus;
  double SivunY = 0;
  // The scroll bar as the end of the report leaves it.
  bool VierityspalkkiNäkyy = false;
  qint32 VierityspalkinMaksimi = 0;

  // Help topic of the report written last: 12 typing statistics, 0 none.
  int OhjeNro = 0;
  // The character of each entry of the reaction table, in the order the
  // reaction report sorted them; printing reuses it.
  std::array<QString, 256> MerkkiNimet;

  // Where output goes while Kirjoittimelle is 1.
  void asetaKirjoitin(Piirtopinta* kirjoitin) { kirjoitin_ = kirjoitin; }

  // Writes Tieto with its top at row Y. X >= 0: it begins at column X.
  // X < 0: it ends at column -X, and X becomes -X.
  void MePrint(int Y, int& X, const QString& Tieto);
  void MePrint(int Y, int&& X, const QString& Tieto) { MePrint(Y, X, Tieto); }
  // A filled rectangle between the corners (x1, y1) and (x2, y2), twips, in
  // palette colour Väri.
  void MePrintLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2, int Väri);
  // Ends the report: on the screen the page takes its final height and the
  // scroll bar its range; on the printer the document ends.
  void MePrintLoppu();

private:
  Piirtopinta& kohde();

  Piirtopinta& sivu_;
  Piirtopinta* kirjoitin_ = nullptr;
};
