// Values per postal code from text files and spreadsheets.

#include "core/Meldungen.h"
#include "core/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "import/Bytefelder.h"
#include "import/Feldregeln.h"
#include "import/Import.h"
#include "import/Importquelle.h"
#include "import/Importtexte.h"
#include "map/Grundkarte.h"
#include "territories/clsGebiete.h"

#include <algorithm>
#include <cstring>

namespace {

// Country numbers of the country codes in front of postal codes, asked once
// per code from the territories' own rule.
class Laendercodes
{
public:
    explicit Laendercodes(const clsGebiete& gebiete) : m_gebiete(gebiete)
    {
        QString plz;
        m_gebiete.BildePLZ(QStringLiteral("1"), plz, m_ohne);
    }

    int Land(uint32_t code)
    {
        if (code == 0)
            return m_ohne;
        for (const auto& [c, land] : m_bekannt) {
            if (c == code)
                return land;
        }
        QString text;
        for (int shift = 24; shift >= 0; shift -= 8) {
            const auto b = static_cast<char>((code >> shift) & 0xFF);
            if (b != 0)
                text += QLatin1Char(b);
        }
        QString plz;
        int land = 0;
        m_gebiete.BildePLZ(text + QStringLiteral("-1"), plz, land);
        m_bekannt.emplace_back(code, land);
        return land;
    }

private:
    const clsGebiete& m_gebiete;
    int m_ohne = 0;
    std::vector<std::pair<uint32_t, int>> m_bekannt;
};

// ASCII text as bytes in a small buffer; false for longer text or other characters.
bool AlsBytes(const QString& text, char* puffer, size_t groesse, std::string_view& bytes)
{
    if (static_cast<size_t>(text.size()) > groesse)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80)
            return false;
        puffer[i] = static_cast<char>(c);
    }
    bytes = std::string_view(puffer, static_cast<size_t>(text.size()));
    return true;
}

// The rows of one source, summed per postal code in the order the codes
// first appear, so that taking them over gives the list of codes the same
// order as adding row by row. Codes are looked up in flat tables by country
// and number, and the autocorrection runs once per unknown code.
class DatenSammler
{
public:
    // schnell: fields in the common forms are read by the byte rules (the
    // same result, without building strings).
    DatenSammler(clsDokument& dok, int spPLZ, int spWert, bool schnell = true)
        : m_dok(dok)
        , m_laendercodes(dok.Gebiete())
        , m_schnell(schnell && !dok.Daten().PLZAusGebiet)
        , m_karte(dok.App().Grundkarte())
        , m_spPLZ(spPLZ)
        , m_spWert(spWert)
        , m_laender(dok.Laenderzahl())
        , m_summen(static_cast<size_t>(m_laender + 1) * clsDaten::kPLZSpalten)
    {
    }

    int SpaltePLZ() const { return m_spPLZ; }
    int SpalteWert() const { return m_spWert; }

    // One row cut into fields (the rules on text).
    void Zeile(const QStringList& felder)
    {
        if (m_schnell && SchnellZeile(felder))
            return;
        const clsDaten& daten = m_dok.Daten();
        const clsGebiete& gebiete = m_dok.Gebiete();
        const QString eingabe = ImportFeld(felder, m_spPLZ);
        QString plz;
        int land = 0;
        if (daten.PLZAusGebiet)
            gebiete.PLZAusGebiet(eingabe, plz, land);
        else
            gebiete.BildePLZ(eingabe, plz, land);
        const int32_t nr = PLZNummerAusText(plz);

        // Without a value column, or when the line ends before it, the row counts 1.
        double wert = 1;
        if (m_spWert > 0 && m_spWert <= felder.size()) {
            double w = 0;
            wert = ImportWert(felder[m_spWert - 1], w) ? w : 0;
        }
        Aufnehmen(land, nr, wert);
    }

    // One row by country, PLZ number and value.
    void Aufnehmen(int land, int32_t nr, double wert)
    {
        ++Ergebnis.Zeilen;
        if (nr < 1 || nr >= clsDaten::kPLZSpalten || land < 1 || land > m_laender) {
            ++Ergebnis.Uebersprungen;
            return;
        }
        const size_t schluessel = static_cast<size_t>(land) * clsDaten::kPLZSpalten + static_cast<size_t>(nr);
        Summe* s = &m_summen[schluessel];
        if (s->ziel == 0) {
            // The first row of this code: where its rows go.
            int32_t ziel = nr;
            if (m_karte.PLZIndex(land, nr) == 0 && m_dok.Daten().Korrektur) {
                const int32_t neu = m_dok.Daten().FindePLZNummer(m_karte, land, nr);
                if (neu >= 1)
                    ziel = neu;
            }
            s->ziel = ziel + 1;
            if (ziel == nr)
                m_reihenfolge.push_back(schluessel);
        }
        if (s->ziel != nr + 1) {
            // Moved by the correction: the code it moves to is on the map and
            // thus never moved itself.
            ++Ergebnis.Korrigiert;
            const size_t ziel = static_cast<size_t>(land) * clsDaten::kPLZSpalten + static_cast<size_t>(s->ziel - 1);
            s = &m_summen[ziel];
            if (s->ziel == 0) {
                s->ziel = static_cast<int32_t>(ziel % clsDaten::kPLZSpalten) + 1;
                m_reihenfolge.push_back(ziel);
            }
        }
        s->wert += wert;
        s->anzahl += 1;
        ++Ergebnis.Uebernommen;
    }

    void Uebernehmen(bool ersetzen)
    {
        clsDaten& daten = m_dok.Daten();
        clsGebiete& gebiete = m_dok.Gebiete();
        if (ersetzen)
            daten.Clear(&gebiete);
        for (const size_t schluessel : m_reihenfolge) {
            const Summe& s = m_summen[schluessel];
            const int land = static_cast<int>(schluessel / clsDaten::kPLZSpalten);
            const auto plz = static_cast<int32_t>(schluessel % clsDaten::kPLZSpalten);
            const Datenzelle z = daten.Zelle(land, plz);
            daten.SetzeZelle(land, plz, z.Wert + s.wert, z.Anzahl + s.anzahl);
            // Codes off the map go to the no-territory entry.
            clsGebiet* g = gebiete.ItemNr(gebiete.Gebgruppe(plz, land));
            g->Anzahl += s.anzahl;
            g->Wert += s.wert;
        }
    }

    ImportErgebnis Ergebnis;

private:
    // The row when its postal code and value are in the forms the byte
    // rules take; false (nothing done) otherwise.
    bool SchnellZeile(const QStringList& felder)
    {
        char puffer[64];
        std::string_view plzFeld;
        uint32_t code = 0;
        int32_t nr = 0;
        if (m_spPLZ < 1 || m_spPLZ > felder.size()
            || !AlsBytes(felder[m_spPLZ - 1], puffer, sizeof puffer, plzFeld)
            || !BytePLZ(ByteTrimmen(plzFeld), code, nr))
            return false;
        double wert = 1;
        if (m_spWert > 0 && m_spWert <= felder.size()) {
            std::string_view wertFeld;
            const QString& text = felder[m_spWert - 1];
            if (!AlsBytes(text, puffer, sizeof puffer, wertFeld) || !ByteWert(ByteTrimmen(wertFeld), wert)) {
                double w = 0;
                wert = ImportWert(text, w) ? w : 0;
            }
        }
        Aufnehmen(m_laendercodes.Land(code), nr, wert);
        return true;
    }

    // Per country and number, one place for the sum and where the code goes,
    // so that a row touches one entry (two for a corrected code).
    struct Summe
    {
        double wert = 0;
        int32_t anzahl = 0;
        int32_t ziel = 0; // 0 before the first row, else the number it goes to + 1
    };

    clsDokument& m_dok;
    Laendercodes m_laendercodes;
    bool m_schnell;
    const clsGrundkarte& m_karte;
    int m_spPLZ;
    int m_spWert;
    int m_laender;
    std::vector<Summe> m_summen;
    std::vector<size_t> m_reihenfolge; // codes with rows, in the order they first appear
};

// The fast pass over a Windows-1252 or UTF-8 text without double quotes:
// lines are cut in place, the postal code and value fields are read from
// the bytes, and only lines in other forms are decoded and cut into fields
// as text. Gives the same rows as the reader of records. False (nothing
// read) when the text does not qualify.
bool SchnellLesen(const clsDokument& dok, const Textleser& leser, QChar trennzeichen, bool ueberschrift,
                  DatenSammler& sammler, Importstatus& status)
{
    if (!leser.Bytezugriff() || trennzeichen.unicode() >= 0x80 || trennzeichen == u'\r' ||
        trennzeichen == u'\n' || trennzeichen == u'"')
        return false;
    const std::string_view daten = leser.Bytes();
    if (std::memchr(daten.data(), '"', daten.size()))
        return false;

    const char trenn = static_cast<char>(trennzeichen.unicode());
    const int spPLZ = sammler.SpaltePLZ();
    const int spWert = sammler.SpalteWert();
    const int letzte = std::max(spPLZ, spWert);
    Laendercodes laender(dok.Gebiete());
    const char* p = daten.data();
    const char* const ende = p + daten.size();
    status.Gesamt(static_cast<qint64>(daten.size()));
    bool kopf = ueberschrift;
    QStringList felder;
    while (p < ende) {
        // The line: up to LF; a CR alone ends it too; CR LF counts as one end.
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(ende - p)));
        const char* zeilenende = lf ? lf : ende;
        const char* weiter = lf ? lf + 1 : ende;
        if (const auto* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(zeilenende - p)))) {
            if (cr + 1 < zeilenende)
                weiter = cr + 1;
            zeilenende = cr;
        }
        const std::string_view zeile(p, static_cast<size_t>(zeilenende - p));
        p = weiter;
        if (kopf) {
            kopf = false;
            continue;
        }

        // The two fields, found in one walk over the line.
        std::string_view plzFeld;
        std::string_view wertFeld;
        bool hatWert = false;
        int nr = 1;
        size_t f = 0;
        for (size_t i = 0;; ++i) {
            if (i == zeile.size() || zeile[i] == trenn) {
                if (nr == spPLZ)
                    plzFeld = zeile.substr(f, i - f);
                if (nr == spWert) {
                    wertFeld = zeile.substr(f, i - f);
                    hatWert = true;
                }
                if (i == zeile.size() || nr == letzte)
                    break;
                ++nr;
                f = i + 1;
            }
        }

        uint32_t code = 0;
        int32_t plz = 0;
        plzFeld = ByteTrimmen(plzFeld);
        // Both byte rules take nothing but ASCII letters, digits and marks:
        // other bytes (umlauts, no-break spaces) go to the rules on text.
        bool einfach = BytePLZ(plzFeld, code, plz);
        double wert = 1;
        if (einfach && spWert > 0 && hatWert) {
            wertFeld = ByteTrimmen(wertFeld);
            if (!ByteWert(wertFeld, wert)) {
                double w = 0;
                wert = ImportWert(leser.Dekodieren(wertFeld).trimmed(), w) ? w : 0;
            }
        }
        if (einfach) {
            sammler.Aufnehmen(laender.Land(code), plz, wert);
        } else {
            felder = FelderTeilen(leser.Dekodieren(zeile), trennzeichen);
            sammler.Zeile(felder);
        }
        status.Zeile(sammler.Ergebnis.Zeilen, p - daten.data());
        if (status.Abgebrochen())
            break;
    }
    return true;
}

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
        // Cancelled: nothing is taken over.
        if (status.Abgebrochen())
            return false;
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

namespace {

ImportErgebnis TextEinlesen(clsDokument& dok, const QString& datei, const QString& trennzeichen, int spPLZ,
                            int spWert, Meldungen& meldungen, bool ersetzen, bool schnell)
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
    DatenSammler sammler(dok, spPLZ, spWert, schnell);
    const QChar trenn = TrennzeichenAus(trennzeichen);
    if (!(schnell && !daten.PLZAusGebiet &&
          SchnellLesen(dok, leser, trenn, daten.Spaltenueberschriften, sammler, status))) {
        TextImportquelle quelle(leser, trenn);
        if (!ZeilenLesen(dok, quelle, sammler, status, datei, meldungen))
            return sammler.Ergebnis;
    } else if (status.Abgebrochen()) {
        return sammler.Ergebnis;
    } else if (!Pruefen(sammler, daten, datei, fehler)) {
        ImportFehlerMelden(meldungen, fehler, FolgeText());
        return sammler.Ergebnis;
    }
    daten.SchreibQuelle(datei, trennzeichen, daten.IdxTabelle(), daten.IdxPLZ(), daten.idxWert());
    Abschliessen(dok, sammler, ersetzen);
    return sammler.Ergebnis;
}

} // namespace

ImportErgebnis DatenEinlesenText(clsDokument& dok, const QString& datei, const QString& trennzeichen, int spPLZ,
                                 int spWert, Meldungen& meldungen, bool ersetzen)
{
    return TextEinlesen(dok, datei, trennzeichen, spPLZ, spWert, meldungen, ersetzen, true);
}

ImportErgebnis DatenEinlesenTextFeldweise(clsDokument& dok, const QString& datei, const QString& trennzeichen,
                                          int spPLZ, int spWert, Meldungen& meldungen, bool ersetzen)
{
    return TextEinlesen(dok, datei, trennzeichen, spPLZ, spWert, meldungen, ersetzen, false);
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
    status.Gesamt(mappe->Zeilenanzahl(blatt));
    DatenSammler sammler(dok, spPLZ, spWert);
    if (!ZeilenLesen(dok, quelle, sammler, status, datei, meldungen))
        return sammler.Ergebnis;
    const auto kurz = [](int v) { return static_cast<int16_t>(std::clamp(v, 0, 32767)); };
    daten.SchreibQuelle(datei, daten.Trennzeichen(), kurz(blatt), kurz(spPLZ), kurz(spWert));
    Abschliessen(dok, sammler, ersetzen);
    return sammler.Ergebnis;
}
