#include "output/Druckausgabe.h"

#include "core/Meldungen.h"
#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsText.h"
#include "flags/FahnenZeichnen.h"
#include "output/Exportdatei.h"
#include "document/clsPageSetup.h"
#include "render/QtZeichenflaeche.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

void DruckerEinrichten(const clsDokument& dok, QPrinter& drucker, const Druckauftrag& auftrag)
{
    const clsPageSetup& seite = dok.PageSetup();
    if (!auftrag.PdfDatei.isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(auftrag.PdfDatei);
    } else if (!seite.PrinterDevice().isEmpty()) {
        drucker.setPrinterName(seite.PrinterDevice());
    }
    drucker.setDocName(auftrag.Titel.isEmpty() ? dok.Name() : auftrag.Titel);
    seite.AufDruckerAnwenden(drucker);
}

namespace {

// All sheets of all copies on a printer or PDF writer, a page each: a poster
// then arrives as one PDF or one queue entry instead of one job per sheet.
// False when the device refuses a page or the painting.
bool SeitenZeichnen(clsDokument& dok, QPagedPaintDevice& geraet, double aufloesung, const Druckauftrag& auftrag)
{
    Programmumgebung& app = dok.App();
    const ZeichenHaken& haken = FahnenHaken(app);
    const int n = std::clamp(auftrag.PaperNum, 1, 4);
    const int kopien = std::max(auftrag.Copies, 0);

    Zielgeraet ziel;
    ziel.Drucker = true;
    // Printer pixels per screen pixel, from the resolution the page was set up with.
    ziel.Druckerfaktor = aufloesung / clsPageSetup::kBildschirmDpi;
    ziel.Seitenbreite = geraet.width();
    ziel.Seitenhoehe = geraet.height();

    QtZeichenflaeche z(geraet, true, ziel.Druckerfaktor);
    if (!z.Painter().isActive())
        return false;
    bool ok = true;
    bool erste = true;
    for (int copie = 1; copie <= kopien && ok; ++copie) {
        for (int x = 1; x <= n && ok; ++x) {
            for (int y = 1; y <= n; ++y) {
                if (!erste && !geraet.newPage()) {
                    ok = false;
                    break;
                }
                erste = false;
                Zeichenergebnis blatt;
                for (int k = 2; k <= dok.Karten().Count(); ++k) {
                    app.EventPrintKarte(y + n * (x - 1), copie);
                    KarteZeichnen(z, ziel, dok, *dok.Karten().Item(k), auftrag.Zoom, blatt, x, y, n, haken);
                }
                for (int t = 1; t <= dok.Texte().Count(); ++t)
                    blatt.Anfuegen(TextZeichnen(z, ziel, *dok.Texte().Item(t), auftrag.Zoom, x, y, n));
                // What a sheet placed is there for the next, as after the window's drawing.
                ZeichnungUebernehmen(dok, blatt);
            }
        }
    }
    return z.Painter().end() && ok;
}

// A PDF file is written like every export file: beside the target, every
// write checked, renamed at the end (see Exportdatei.h).
bool PdfAusgeben(clsDokument& dok, const Druckauftrag& auftrag)
{
    const bool ok = ExportdateiSchreiben(dok.App(), auftrag.PdfDatei, [&](QIODevice& datei) {
        QPdfWriter pdf(&datei);
        pdf.setTitle(auftrag.Titel.isEmpty() ? dok.Name() : auftrag.Titel);
        pdf.setCreator(QCoreApplication::applicationName());
        dok.PageSetup().AufPdfAnwenden(pdf);
        return SeitenZeichnen(dok, pdf, pdf.resolution(), auftrag);
    });
    dok.App().EventPrintKarte(0, 0);
    return ok;
}

} // namespace

bool PrintOut(clsDokument& dok, const Druckauftrag& auftrag)
{
    if (auftrag.Copies <= 0)
        return true;
    if (!auftrag.PdfDatei.isEmpty())
        return PdfAusgeben(dok, auftrag);
    QPrinter drucker(QPrinter::HighResolution);
    DruckerEinrichten(dok, drucker, auftrag);
    return PrintOut(dok, drucker, auftrag);
}

bool PrintOut(clsDokument& dok, QPrinter& drucker, const Druckauftrag& auftrag)
{
    Programmumgebung& app = dok.App();
    if (auftrag.Copies <= 0)
        return true;
    const bool ok = SeitenZeichnen(dok, drucker, drucker.resolution(), auftrag);
    if (!ok) {
        app.Meldung().Zeigen(QCoreApplication::translate("Drucken", "Das Dokument wurde nicht korrekt gedruckt."),
                             QCoreApplication::translate("Drucken", "Druckerfehler:"), MeldungKnoepfe::Ok,
                             MeldungSymbol::Fehler);
    }
    app.EventPrintKarte(0, 0);
    return ok;
}
