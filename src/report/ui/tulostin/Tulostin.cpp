// The separately loaded printer library (libsormeri_tulostin.so): the
// printer is chosen here and handed to the program to draw on.
#include <QPrintDialog>
#include <QPrinter>

#include "report/ui/Tulostinkirjasto.h"

namespace {

bool tulosta(const Tulostettava& t, QWidget* omistaja, const std::function<bool(QPrinter&, QWidget*)>& valitse,
             const std::function<void(const Kirjoitin&)>& käytä, bool* virhe) {
  QPrinter kirjoitin(QPrinter::HighResolution);
  kirjoitin.setDocName(t.nimi);
  kirjoitin.setCreator(QStringLiteral("Sormeri"));
  // Choosing PDF output proposes the document's own file; a printer, where
  // the machine has one, stays the first choice.
  kirjoitin.setOutputFileName(t.pdfTiedosto);
  kirjoitin.setOutputFormat(QPrinter::NativeFormat);
  kirjoitin.setPageOrientation(t.suunta);
  kirjoitin.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  bool valittu = false;
  if (valitse) {
    valittu = valitse(kirjoitin, omistaja);
  } else {
    QPrintDialog dialogi(&kirjoitin, omistaja);
    dialogi.setWindowTitle(QStringLiteral("Tulosta"));
    valittu = dialogi.exec() == QDialog::Accepted;
  }
  if (!valittu) return false;
  Kirjoitin k;
  k.laite = &kirjoitin;
  k.pdf = kirjoitin.outputFormat() == QPrinter::PdfFormat;
  k.nimi = kirjoitin.printerName();
  k.tiedosto = kirjoitin.outputFileName();
  k.asiakirja = kirjoitin.docName();
  k.tekijä = kirjoitin.creator();
  k.tarkkuus = kirjoitin.resolution();
  k.asettelu = kirjoitin.pageLayout();
  if (kirjoitin.printRange() == QPrinter::PageRange) k.sivut = kirjoitin.pageRanges();
  k.viimeinenEnsin = kirjoitin.pageOrder() == QPrinter::LastPageFirst;
  käytä(k);
  if (virhe) *virhe = !k.pdf && kirjoitin.printerState() == QPrinter::Error;
  return true;
}

const Tulostintoiminnot kToiminnot = {tulosta};

}  // namespace

extern "C" __attribute__((visibility("default"))) const Tulostintoiminnot* sormeri_tulostin() { return &kToiminnot; }
