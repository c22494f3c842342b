// Re-reading the linked sources of a document, and the registration of the
// readers with a new document.

#include "document/Programmumgebung.h"
#include "data/clsDaten.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "import/Import.h"
#include "import/Tabellenmappe.h"

#include <QFileInfo>

bool IstDokumentquelle(const QString& datei)
{
    // Upper-casing makes the comparison ignore case, so "a.vkr" and "A.VKR" both count; a name
    // without an extension has an empty suffix and is no document source.
    const QString endung = QFileInfo(datei).suffix().toUpper();
    return endung == QLatin1String("VKR") || endung == QLatin1String("VKG");
}

ImportErgebnis DatenQuelleLesen(clsDokument& dok, Meldungen& meldungen, Importfortschritt* fortschritt)
{
    Importauftrag a = DatenauftragVon(dok);
    // Without a link, or with a document file as its source, nothing is read and the default
    // result comes back with Erfolg false.
    if (a.Dateiname.isEmpty() || IstDokumentquelle(a.Dateiname))
        return {};
    // A re-read replaces the previous values instead of adding to them.
    a.Ersetzen = true;
    a.Fortschritt = fortschritt;
    return IstTabellendatei(a.Dateiname) ? DatenEinlesenExcel(dok, a, meldungen) : DatenEinlesenText(dok, a, meldungen);
}

ImportErgebnis FahnenQuelleLesen(clsDokument& dok, Meldungen& meldungen, Importfortschritt* fortschritt)
{
    Importauftrag a = FahnenauftragVon(dok);
    if (a.Dateiname.isEmpty() || IstDokumentquelle(a.Dateiname))
        return {};
    a.Ersetzen = true;
    a.Fortschritt = fortschritt;
    return IstTabellendatei(a.Dateiname) ? FahnenEinlesenExcel(dok, a, meldungen)
                                         : FahnenEinlesenText(dok, a, meldungen);
}

ImportErgebnis GebieteQuelleLesen(clsDokument& dok, Meldungen& meldungen, Importfortschritt* fortschritt)
{
    Importauftrag a = GebieteauftragVon(dok);
    if (a.Dateiname.isEmpty() || IstDokumentquelle(a.Dateiname))
        return {};
    // Ersetzen stays as the stored task has it, since the territory import replaces every
    // territory anyway.
    a.Fortschritt = fortschritt;
    return IstTabellendatei(a.Dateiname) ? GebieteEinlesenExcel(dok, a, meldungen)
                                         : GebieteEinlesenText(dok, a, meldungen);
}

ImportErgebnis DatenQuelleLesen(clsDokument& dok, Meldungen& meldungen)
{
    // With nullptr the readers run without a caller's progress bar or cancel.
    return DatenQuelleLesen(dok, meldungen, nullptr);
}

ImportErgebnis FahnenQuelleLesen(clsDokument& dok, Meldungen& meldungen)
{
    return FahnenQuelleLesen(dok, meldungen, nullptr);
}

ImportErgebnis GebieteQuelleLesen(clsDokument& dok, Meldungen& meldungen)
{
    return GebieteQuelleLesen(dok, meldungen, nullptr);
}

void ImportLeserRegistrieren(clsDokument& dok)
{
    // The readers live in the document's own objects, so the document
    // outlives them.
    clsDokument* d = &dok;
    // The text reader checks the extension itself and sends workbooks to the spreadsheet reader,
    // using the sheet the data set keeps in IdxTabelle.
    Modellzugang(dok).Daten().SetTextLeser(
        [d](clsDaten& daten, const QString& datei, const QString& trennzeichen, int16_t spPLZ, int16_t spWert) {
            // The data set sends every file it does not know as a spreadsheet
            // here, ".ods" among them.
            if (IstTabellendatei(datei))
                return DatenEinlesenExcel(*d, datei, daten.IdxTabelle(), spPLZ, spWert, d->App().Meldung()).Erfolg;
            return DatenEinlesenText(*d, datei, trennzeichen, spPLZ, spWert, d->App().Meldung()).Erfolg;
        });
    Modellzugang(dok).Daten().SetTabellenLeser(
        [d](clsDaten&, const QString& datei, int16_t tabelle, int16_t spPLZ, int16_t spWert) {
            return DatenEinlesenExcel(*d, datei, tabelle, spPLZ, spWert, d->App().Meldung()).Erfolg;
        });
    // These two lambdas capture nothing and read the document they are called with; only Erfolg
    // reaches the caller, while messages go through the application's Meldung.
    dok.SetFahnenLeser([](clsDokument& x) { return FahnenQuelleLesen(x, x.App().Meldung()).Erfolg; });
    dok.SetGebieteLeser([](clsDokument& x) { return GebieteQuelleLesen(x, x.App().Meldung()).Erfolg; });
}
