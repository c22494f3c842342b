#include "output/Druckausgabe.h"

#include "core/Meldungen.h"
#include "core/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsText.h"
#include "flags/FahnenZeichnen.h"
#include "output/clsPageSetup.h"
#include "render/QtZeichenflaeche.h"

#include <QCoreApplication>
#include <QPrinter>
#include <algorithm>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("Drucken", text);
}
}

void DruckerEinrichten(const clsDokument& dok, QPrinter& drucker, const Druckauftrag& auftrag)
{
    const clsPageSetup& seite = dok.PageSetup();
    if (!auftrag.PdfDatei.isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(auftrag.PdfDatei);
    } else if (!seite.PrinterDevice().isEmpty()) {
        drucker.setPrinterName(seite.PrinterDevice());
    }
    drucker.setDocName(auftrag.Titel.isEmpty() ? dok.Name : auftrag.Titel);
    seite.AufDruckerAnwenden(drucker);
}

bool PrintOut(clsDokument& dok, const Druckauftrag& auftrag)
{
    QPrinter drucker(QPrinter::HighResolution);
    DruckerEinrichten(dok, drucker, auftrag);
    return PrintOut(dok, drucker, auftrag);
}

bool PrintOut(clsDokument& dok, QPrinter& drucker, const Druckauftrag& auftrag)
{
    clsApp& app = dok.App();
    const ZeichenHaken& haken = FahnenHaken(app);
    const clsPageSetup& seite = dok.PageSetup();
    const int n = std::clamp(auftrag.PaperNum, 1, 4);
    const int kopien = std::max(auftrag.Copies, 0);
    if (kopien == 0)
        return true;

    Zielgeraet geraet;
    geraet.Drucker = true;
    // Printer pixels per screen pixel, from the resolution the page was set up with.
    geraet.Druckerfaktor = drucker.resolution() / clsPageSetup::kBildschirmDpi;
    geraet.Seitenbreite = drucker.width();
    geraet.Seitenhoehe = drucker.height();
    (void)seite;

    bool fehler = false;
    // All sheets of all copies go into one job, a page each: a poster then
    // arrives as one PDF or one queue entry instead of one job per sheet.
    QtZeichenflaeche z(drucker, true, geraet.Druckerfaktor);
    if (!z.Painter().isActive()) {
        fehler = true;
    } else {
        bool erste = true;
        for (int copie = 1; copie <= kopien; ++copie) {
            for (int x = 1; x <= n; ++x) {
                for (int y = 1; y <= n; ++y) {
                    if (!erste && !drucker.newPage()) {
                        fehler = true;
                        break;
                    }
                    erste = false;
                    for (int k = 2; k <= dok.Karten().Count(); ++k) {
                        app.EventPrintKarte(y + n * (x - 1), copie);
                        KarteZeichnen(z, geraet, dok, *dok.Karten().Item(k), auftrag.Zoom, x, y, n, haken);
                    }
                    for (int t = 1; t <= dok.Texte().Count(); ++t)
                        TextZeichnen(z, geraet, *dok.Texte().Item(t), auftrag.Zoom, x, y, n);
                }
            }
        }
        if (!z.Painter().end())
            fehler = true;
    }
    if (fehler) {
        app.Meldung().Zeigen(tr("Das Dokument wurde nicht korrekt gedruckt."), tr("Druckerfehler:"),
                             MeldungKnoepfe::Ok, MeldungSymbol::Fehler);
    }
    app.EventPrintKarte(0, 0);
    return !fehler;
}
