// Values per postal code from text files and spreadsheets.

#include "core/Meldungen.h"
#include "core/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "import/Feldregeln.h"
#include "import/Import.h"
#include "import/Importquelle.h"
#include "import/Importtexte.h"
#include "map/Grundkarte.h"
#include "territories/clsGebiete.h"

#include <unordered_map>

namespace {

// The rows of one source, summed per postal code in the order the codes
// first appear, so that taking them over gives the list of codes the same
// order as adding row by row.
class DatenSammler
{
public:
    DatenSammler(clsDokument& dok, int spPLZ, int spWert)
        : m_dok(dok)
        , m_karte(dok.App().Grundkarte())
        , m_spPLZ(spPLZ)
        , m_spWert(spWert)
    {
    }

    void Zeile(const QStringList& felder)
    {
        ++Ergebnis.Zeilen;
        const clsDaten& daten = m_dok.Daten();
        const clsGebiete& gebiete = m_dok.Gebiete();
        const QString eingabe = ImportFeld(felder, m_spPLZ);
        QString plz;
        int land = 0;
        if (daten.PLZAusGebiet)
            gebiete.PLZAusGebiet(eingabe, plz, land);
        else
            gebiete.BildePLZ(eingabe, plz, land);
        int32_t nr = PLZNummerAusText(plz);
        if (nr < 1 || land < 1 || land > m_dok.Laenderzahl()) {
            ++Ergebnis.Uebersprungen;
            return;
        }
        if (m_karte.PLZIndex(land, nr) == 0 && daten.Korrektur) {
            daten.FindePLZ(m_karte, land, plz);
            const int32_t neu = PLZNummerAusText(plz);
            if (neu >= 1 && neu != nr) {
                nr = neu;
                ++Ergebnis.Korrigiert;
            }
        }

        // Without a value column, or when the line ends before it, the row counts 1.
        double wert = 1;
        if (m_spWert > 0 && m_spWert <= felder.size()) {
            double w = 0;
            wert = ImportWert(felder[m_spWert - 1], w) ? w : 0;
        }

        const int64_t schluessel = static_cast<int64_t>(land) * 100000 + nr;
        auto [it, neu] = m_index.try_emplace(schluessel, m_summen.size());
        if (neu)
            m_summen.push_back({land, nr, 0, 0});
        Summe& s = m_summen[it->second];
        s.wert += wert;
        s.anzahl += 1;
        ++Ergebnis.Uebernommen;
    }

    void Uebernehmen(bool ersetzen)
    {
        clsDaten& daten = m_dok.Daten();
        clsGebiete& gebiete = m_dok.Gebiete();
        if (ersetzen)
            daten.Clear(&gebiete);
        for (const Summe& s : m_summen) {
            const Datenzelle z = daten.Zelle(s.land, s.plz);
            daten.SetzeZelle(s.land, s.plz, z.Wert + s.wert, z.Anzahl + s.anzahl);
            // Codes off the map go to the no-territory entry.
            clsGebiet* g = gebiete.ItemNr(gebiete.Gebgruppe(s.plz, s.land));
            g->Anzahl += s.anzahl;
            g->Wert += s.wert;
        }
    }

    ImportErgebnis Ergebnis;

private:
    struct Summe
    {
        int land;
        int32_t plz;
        double wert;
        int32_t anzahl;
    };

    clsDokument& m_dok;
    const clsGrundkarte& m_karte;
    int m_spPLZ;
    int m_spWert;
    std::vector<Summe> m_summen;
    std::unordered_map<int64_t, size_t> m_index;
};

QString FolgeText()
{
    return ImportTr("Die Daten konnten nicht eingelesen werden.");
}

// After reading: a source without data or without any usable postal code
// is an error, not an empty import.
bool Pruefen(const DatenSammler& sammler, const clsDaten& daten, const QString& datei, QString& fehler)
{
    if (sammler.Ergebnis.Zeilen == 0) {
        fehler = ImportTr("Die Datei \"%1\" enthält keine Daten.").arg(ImportPfad(datei));
        return false;
    }
    if (sammler.Ergebnis.Uebernommen == 0) {
        fehler = daten.PLZAusGebiet
                     ? ImportTr("In der Datei \"%1\" wurde kein Name eines vorhandenen PLZ-Bereichs gefunden.")
                           .arg(ImportPfad(datei))
                     : ImportTr("In der Datei \"%1\" wurde keine gültige Postleitzahl gefunden.").arg(ImportPfad(datei));
        fehler += QStringLiteral("\r\n") + ImportTr("Bitte überprüfen Sie das Trennzeichen und die gewählten Spalten.");
        return false;
    }
    return true;
}

// Reads every row of a text file or worksheet into the collector; false
// (with the message shown) when nothing usable came of it.
bool ZeilenLesen(clsDokument& dok, Importquelle& quelle, DatenSammler& sammler, Importstatus& status,
                 const QString& datei, Meldungen& meldungen)
{
    const clsDaten& daten = dok.Daten();
    if (daten.PLZAusGebiet)
        dok.Gebiete().GebieteIndexErstellen();
    QStringList felder;
    if (daten.Spaltenueberschriften)
        quelle.Zeile(felder);
    while (quelle.Zeile(felder)) {
        sammler.Zeile(felder);
        status.Zeile(sammler.Ergebnis.Zeilen);
    }
    QString fehler;
    if (!Pruefen(sammler, daten, datei, fehler)) {
        ImportFehlerMelden(meldungen, fehler, FolgeText());
        return false;
    }
    return true;
}

void Abschliessen(clsDokument& dok, DatenSammler& sammler, bool ersetzen)
{
    sammler.Uebernehmen(ersetzen);
    dok.ColorIndexNeu();
    dok.Bearbeitet(ImportTr("PLZ-Daten einlesen"));
    sammler.Ergebnis.Erfolg = true;
}

} // namespace

ImportErgebnis DatenEinlesenText(clsDokument& dok, const QString& datei, const QString& trennzeichen, int spPLZ,
                                 int spWert, Meldungen& meldungen, bool ersetzen)
{
    Importstatus status(dok.App(), ImportTr("Daten übertragen..."), 1000);
    clsDaten& daten = dok.Daten();
    if (spPLZ < 1) {
        ImportFehlerMelden(meldungen, ImportTr("Es ist keine Spalte für die Postleitzahlen festgelegt."), FolgeText());
        return {};
    }
    Textleser leser;
    QString fehler;
    if (!TextquelleOeffnen(leser, datei, fehler)) {
        ImportFehlerMelden(meldungen, fehler, FolgeText());
        return {};
    }
    TextImportquelle quelle(leser, TrennzeichenAus(trennzeichen));
    DatenSammler sammler(dok, spPLZ, spWert);
    if (!ZeilenLesen(dok, quelle, sammler, status, datei, meldungen))
        return sammler.Ergebnis;
    daten.SchreibQuelle(datei, trennzeichen, daten.IdxTabelle(), daten.IdxPLZ(), daten.idxWert());
    Abschliessen(dok, sammler, ersetzen);
    return sammler.Ergebnis;
}

ImportErgebnis DatenEinlesenExcel(clsDokument& dok, const QString& datei, int tabelle, int spPLZ, int spWert,
                                  Meldungen& meldungen, bool ersetzen)
{
    Importstatus status(dok.App(), ImportTr("Daten übertragen..."), 1000);
    clsDaten& daten = dok.Daten();
    if (spPLZ < 1) {
        ImportFehlerMelden(meldungen, ImportTr("Es ist keine Spalte für die Postleitzahlen festgelegt."), FolgeText());
        return {};
    }
    QString fehler;
    int blatt = tabelle;
    std::vector<int> spalten{spPLZ};
    if (spWert > 0)
        spalten.push_back(spWert);
    const std::unique_ptr<Tabellenmappe> mappe = TabellenquelleOeffnen(datei, blatt, spalten, status, fehler);
    if (!mappe) {
        ImportFehlerMelden(meldungen, fehler, FolgeText());
        return {};
    }
    TabellenImportquelle quelle(*mappe, blatt, spalten);
    DatenSammler sammler(dok, spPLZ, spWert);
    if (!ZeilenLesen(dok, quelle, sammler, status, datei, meldungen))
        return sammler.Ergebnis;
    const auto kurz = [](int v) { return static_cast<int16_t>(std::clamp(v, 0, 32767)); };
    daten.SchreibQuelle(datei, daten.Trennzeichen(), kurz(blatt), kurz(spPLZ), kurz(spWert));
    Abschliessen(dok, sammler, ersetzen);
    return sammler.Ergebnis;
}
