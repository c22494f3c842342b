// Re-reading the linked sources of a document, and the registration of the
// readers with a new document.

#include "document/Programmumgebung.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "import/Import.h"
#include "import/Tabellenmappe.h"

#include <QFileInfo>

bool IstDokumentquelle(const QString& datei)
{
    const QString endung = QFileInfo(datei).suffix().toUpper();
    return endung == QLatin1String("VKR") || endung == QLatin1String("VKG");
}

ImportErgebnis DatenQuelleLesen(clsDokument& dok, Meldungen& meldungen)
{
    const clsDaten& daten = dok.Daten();
    const QString datei = daten.Dateiname();
    if (datei.isEmpty() || IstDokumentquelle(datei))
        return {};
    if (IstTabellendatei(datei))
        return DatenEinlesenExcel(dok, datei, daten.IdxTabelle(), daten.IdxPLZ(), daten.idxWert(), meldungen, true);
    const QString trennzeichen = daten.Trennzeichen();
    return DatenEinlesenText(dok, datei, trennzeichen, daten.IdxPLZ(), daten.idxWert(), meldungen, true);
}

ImportErgebnis FahnenQuelleLesen(clsDokument& dok, Meldungen& meldungen)
{
    const QString datei = dok.FahnenAktDateiname;
    if (datei.isEmpty() || IstDokumentquelle(datei))
        return {};
    return IstTabellendatei(datei) ? FahnenEinlesenExcel(dok, meldungen, true) : FahnenEinlesenText(dok, meldungen, true);
}

ImportErgebnis GebieteQuelleLesen(clsDokument& dok, Meldungen& meldungen)
{
    const QString datei = dok.GebieteAktDateiname;
    if (datei.isEmpty() || IstDokumentquelle(datei))
        return {};
    return IstTabellendatei(datei) ? GebieteEinlesenExcel(dok, meldungen) : GebieteEinlesenText(dok, meldungen);
}

void ImportLeserRegistrieren(clsDokument& dok)
{
    // The readers live in the document's own objects, so the document
    // outlives them.
    clsDokument* d = &dok;
    dok.Daten().TextLeser = [d](clsDaten& daten, const QString& datei, const QString& trennzeichen, int16_t spPLZ,
                                int16_t spWert) {
        // The data set sends every file it does not know as a spreadsheet
        // here, ".ods" among them.
        if (IstTabellendatei(datei))
            return DatenEinlesenExcel(*d, datei, daten.IdxTabelle(), spPLZ, spWert, d->App().Meldung()).Erfolg;
        return DatenEinlesenText(*d, datei, trennzeichen, spPLZ, spWert, d->App().Meldung()).Erfolg;
    };
    dok.Daten().TabellenLeser = [d](clsDaten&, const QString& datei, int16_t tabelle, int16_t spPLZ, int16_t spWert) {
        return DatenEinlesenExcel(*d, datei, tabelle, spPLZ, spWert, d->App().Meldung()).Erfolg;
    };
    dok.FahnenLeser = [](clsDokument& x) { return FahnenQuelleLesen(x, x.App().Meldung()).Erfolg; };
    dok.GebieteLeser = [](clsDokument& x) { return GebieteQuelleLesen(x, x.App().Meldung()).Erfolg; };
}
