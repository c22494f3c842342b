// Values per postal code from text files and spreadsheets.

#include "core/Meldungen.h"
#include "map/clsKartenDef.h"
#include "document/Programmumgebung.h"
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
    explicit Laendercodes(const clsGebiete& gebiete)
        : m_gebiete(gebiete)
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

// What the value field of a row held.
enum class Wertart : uint8_t {
    Ohne,     // no value column, or the line ends before it: the row counts 1
    Leer,     // an empty field: 0
    Zahl,     // a number
    KeineZahl // anything else: 0, and reported
};

// The value of a value field by the rules on text.
Wertart WertLesen(const QString& feld, double& wert)
{
    double w = 0;
    if (ImportWert(feld, w)) {
        wert = w;
        return Wertart::Zahl;
    }
    wert = 0;
    return feld.trimmed().isEmpty() ? Wertart::Leer : Wertart::KeineZahl;
}

// The rows of one source, summed per postal code in the order the codes
// first appear, so that taking them over gives the list of codes the same
// order as adding row by row. Codes are looked up in flat tables by country
// and number, and the autocorrection runs once per unknown code.
class DatenSammler
{
public:
    // schnell: fields in the common forms are read by the byte rules (the
    // same result, without building strings). trenn: the separator of a
    // text source, null for a worksheet.
    DatenSammler(clsDokument& dok, const Importauftrag& auftrag, QChar trenn, bool schnell = true)
        : m_dok(dok)
        , m_plzAusGebiet(auftrag.PLZAusGebiet)
        , m_korrektur(auftrag.Korrektur)
        , m_laendercodes(dok.Gebiete())
        , m_schnell(schnell && !auftrag.PLZAusGebiet)
        , m_karte(dok.App().Grundkarte())
        , m_spPLZ(auftrag.Spalten[0])
        , m_spWert(auftrag.Spalten[1])
        , m_trenn(trenn)
        , m_laender(dok.Laenderzahl())
        , m_summen(static_cast<size_t>(m_laender + 1) * clsDaten::kPLZSpalten)
    {
    }

    bool PLZAusGebiet() const { return m_plzAusGebiet; }
    int SpaltePLZ() const { return m_spPLZ; }
    int SpalteWert() const { return m_spWert; }

    // The heading line: it counts as a line of the source, and names the value column.
    void Kopf(const QStringList& felder)
    {
        m_kopf = 1;
        m_wertName = ImportOhneAnfuehrungszeichen(ImportFeld(felder, m_spWert).trimmed());
    }

    // Value fields that held a number.
    int Zahlen() const { return m_zahlen; }

    // The value column as the user knows it: its heading and number.
    QString WertSpalte() const
    {
        const QString nummer = ImportTr("Spalte %1").arg(m_spWert);
        return m_wertName.isEmpty() ? nummer : QStringLiteral("\"%1\" (%2)").arg(m_wertName, nummer);
    }

    // One row cut into fields (the rules on text).
    void Zeile(const QStringList& felder)
    {
        if (m_schnell && SchnellZeile(felder))
            return;
        const clsGebiete& gebiete = m_dok.Gebiete();
        const QString eingabe = ImportFeld(felder, m_spPLZ);
        QString plz;
        int land = 0;
        if (m_plzAusGebiet)
            gebiete.PLZAusGebiet(eingabe, plz, land);
        else
            gebiete.BildePLZ(eingabe, plz, land);
        const int32_t nr = PLZNummerAusText(plz);

        // Without a value column, or when the line ends before it, the row counts 1.
        double wert = 1;
        Wertart art = Wertart::Ohne;
        if (m_spWert > 0 && m_spWert <= felder.size())
            art = WertLesen(felder[m_spWert - 1], wert);
        Aufnehmen(land, nr, wert, art, [&] { return Zeilentext(felder); });
    }

    // One row by country, PLZ number and value; text() gives the line for the report.
    template <class Text>
    void Aufnehmen(int land, int32_t nr, double wert, Wertart art, const Text& text)
    {
        ++Ergebnis.Zeilen;
        const int zeile = Ergebnis.Zeilen + m_kopf;
        if (art == Wertart::Zahl)
            ++m_zahlen;
        else if (art == Wertart::KeineZahl)
            Ergebnis.Bericht.Melden(Importabweisung::KeineZahl, zeile, text());
        if (nr < 1 || nr >= clsDaten::kPLZSpalten || land < 1 || land > m_laender) {
            ++Ergebnis.Uebersprungen;
            const QString t = text();
            if (ImportOhneInhalt(t, m_trenn))
                ++Ergebnis.Bericht.Leerzeilen;
            else
                Ergebnis.Bericht.Melden(Importabweisung::KeinePLZ, zeile, t);
            return;
        }
        const size_t schluessel = static_cast<size_t>(land) * clsDaten::kPLZSpalten + static_cast<size_t>(nr);
        Summe* s = &m_summen[schluessel];
        if (s->ziel == 0) {
            // The first row of this code: where its rows go.
            int32_t ziel = nr;
            if (m_karte.PLZIndex(land, nr) == 0 && m_korrektur) {
                const int32_t neu = clsDaten::NachbarPLZNummer(m_karte, land, nr);
                if (neu >= 1)
                    ziel = neu;
            }
            s->ziel = ziel + 1;
            s->ohneFlaeche = m_karte.PLZIndex(land, ziel) == 0;
            if (ziel == nr)
                m_reihenfolge.push_back(schluessel);
        }
        if (s->ohneFlaeche)
            Ergebnis.Bericht.Melden(Importabweisung::NichtAufKarte, zeile, text());
        if (s->ziel != nr + 1) {
            // Moved by the correction: the code it moves to is on the map and
            // thus never moved itself.
            ++Ergebnis.Korrigiert;
            Ergebnis.Bericht.Melden(Importabweisung::Korrigiert, zeile,
                                    text() + QStringLiteral(" → ") + PLZMitLand(land, s->ziel - 1));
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
        if (m_spPLZ < 1 || m_spPLZ > felder.size() || !AlsBytes(felder[m_spPLZ - 1], puffer, sizeof puffer, plzFeld)
            || !BytePLZ(ByteTrimmen(plzFeld), code, nr))
            return false;
        double wert = 1;
        Wertart art = Wertart::Ohne;
        if (m_spWert > 0 && m_spWert <= felder.size()) {
            std::string_view wertFeld;
            const QString& text = felder[m_spWert - 1];
            if (AlsBytes(text, puffer, sizeof puffer, wertFeld) && ByteWert(ByteTrimmen(wertFeld), wert))
                art = ByteTrimmen(wertFeld).empty() ? Wertart::Leer : Wertart::Zahl;
            else
                art = WertLesen(text, wert);
        }
        Aufnehmen(m_laendercodes.Land(code), nr, wert, art, [&] { return Zeilentext(felder); });
        return true;
    }

    // A row for the report.
    QString Zeilentext(const QStringList& felder) const
    {
        return ImportZeilentext(felder, m_trenn, {m_spPLZ, m_spWert});
    }

    QString PLZMitLand(int land, int32_t nr) const
    {
        return m_dok.App().KartenDef().Kurzname(land) + QLatin1Char('-')
               + QStringLiteral("%1").arg(nr, 5, 10, QLatin1Char('0'));
    }

    // Per country and number, one place for the sum and where the code goes,
    // so that a row touches one entry (two for a corrected code).
    struct Summe
    {
        double wert = 0;
        int32_t anzahl = 0;
        int32_t ziel = 0;         // 0 before the first row, else the number it goes to + 1
        bool ohneFlaeche = false; // where it goes has no area on the map
    };

    clsDokument& m_dok;
    bool m_plzAusGebiet;
    bool m_korrektur;
    Laendercodes m_laendercodes;
    bool m_schnell;
    const clsGrundkarte& m_karte;
    int m_spPLZ;
    int m_spWert;
    QChar m_trenn;
    int m_kopf = 0;
    int m_zahlen = 0;
    QString m_wertName;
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
    if (!leser.Bytezugriff() || trennzeichen.unicode() >= 0x80 || trennzeichen == u'\r' || trennzeichen == u'\n'
        || trennzeichen == u'"')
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
            sammler.Kopf(FelderTeilen(leser.Dekodieren(zeile), trennzeichen));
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
        Wertart art = Wertart::Ohne;
        if (einfach && spWert > 0 && hatWert) {
            wertFeld = ByteTrimmen(wertFeld);
            if (ByteWert(wertFeld, wert))
                art = wertFeld.empty() ? Wertart::Leer : Wertart::Zahl;
            else
                art = WertLesen(leser.Dekodieren(wertFeld).trimmed(), wert);
        }
        if (einfach) {
            sammler.Aufnehmen(laender.Land(code), plz, wert, art, [&] { return leser.Dekodieren(zeile); });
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

QString DatenFolgeText()
{
    return ImportTr("Die Daten konnten nicht eingelesen werden.");
}

// After reading: a source without data or without any usable postal code
// is an error, not an empty import.
bool Pruefen(const DatenSammler& sammler, const QString& datei, QString& fehler)
{
    if (sammler.Ergebnis.Zeilen == 0) {
        fehler = ImportTr("Die Datei \"%1\" enthält keine Daten.").arg(ImportPfad(datei));
        return false;
    }
    if (sammler.Ergebnis.Uebernommen == 0) {
        fehler =
            sammler.PLZAusGebiet()
                ? ImportTr("In der Datei \"%1\" wurde kein Name eines vorhandenen PLZ-Bereichs gefunden.")
                      .arg(ImportPfad(datei))
                : ImportTr("In der Datei \"%1\" wurde keine gültige Postleitzahl gefunden.").arg(ImportPfad(datei));
        fehler += QStringLiteral("\r\n") + ImportTr("Bitte überprüfen Sie das Trennzeichen und die gewählten Spalten.");
        return false;
    }
    // A value column without a single number is the wrong column (or a form
    // of numbers not understood): summing zeros would hide that.
    if (sammler.SpalteWert() > 0 && sammler.Zahlen() == 0) {
        fehler = ImportTr("In der Wertespalte %1 der Datei \"%2\" steht in keiner Zeile eine Zahl.")
                     .arg(sammler.WertSpalte(), ImportPfad(datei))
                 + QStringLiteral("\r\n") + ImportTr("Bitte überprüfen Sie die gewählte Wertespalte.");
        return false;
    }
    return true;
}

// Reads every row of a text file or worksheet into the collector; false
// (with the message shown) when nothing usable came of it.
bool ZeilenLesen(clsDokument& dok, const Importauftrag& a, Importquelle& quelle, DatenSammler& sammler,
                 Importstatus& status, Meldungen& meldungen)
{
    if (a.PLZAusGebiet)
        dok.Gebiete().GebieteIndexErstellen();
    QStringList felder;
    if (a.Ueberschriften && quelle.Zeile(felder))
        sammler.Kopf(felder);
    while (quelle.Zeile(felder)) {
        sammler.Zeile(felder);
        status.Zeile(sammler.Ergebnis.Zeilen);
        // Cancelled: nothing is taken over.
        if (status.Abgebrochen())
            return false;
    }
    QString fehler;
    if (!Pruefen(sammler, a.Dateiname, fehler)) {
        ImportFehlerMelden(meldungen, fehler, DatenFolgeText());
        return false;
    }
    return true;
}

// Read: the values go in, the data set's link becomes `verknuepfung`, and
// the edit is reported.
void Abschliessen(clsDokument& dok, DatenSammler& sammler, const Importauftrag& a, const Importauftrag& verknuepfung,
                  Meldungen& meldungen)
{
    DatenverknuepfungSetzen(dok, verknuepfung);
    sammler.Uebernehmen(a.Ersetzen);
    dok.ColorIndexNeu();
    dok.Bearbeitet(ImportTr("PLZ-Daten einlesen"));
    sammler.Ergebnis.Erfolg = true;
    ImportBerichtMelden(meldungen, sammler.Ergebnis, QStringLiteral("Daten"), a.Dateiname);
}

ImportErgebnis KeineSpalte(Meldungen& meldungen)
{
    ImportFehlerMelden(meldungen, ImportTr("Es ist keine Spalte für die Postleitzahlen festgelegt."), DatenFolgeText());
    return {};
}

ImportErgebnis TextEinlesen(clsDokument& dok, const Importauftrag& a, const Importauftrag& verknuepfung,
                            Meldungen& meldungen, bool schnell)
{
    Importstatus status(dok.App(), a.Fortschritt, ImportTr("Daten übertragen..."), 1000);
    if (a.Spalten[0] < 1)
        return KeineSpalte(meldungen);
    Textleser leser;
    QString fehler;
    if (!TextquelleOeffnen(leser, a.Dateiname, fehler)) {
        ImportFehlerMelden(meldungen, fehler, DatenFolgeText());
        return {};
    }
    const QChar trenn = TrennzeichenAus(a.Trennzeichen);
    DatenSammler sammler(dok, a, trenn, schnell);
    if (!(schnell && !a.PLZAusGebiet && SchnellLesen(dok, leser, trenn, a.Ueberschriften, sammler, status))) {
        TextImportquelle quelle(leser, trenn);
        if (!ZeilenLesen(dok, a, quelle, sammler, status, meldungen))
            return sammler.Ergebnis;
    } else if (status.Abgebrochen()) {
        return sammler.Ergebnis;
    } else if (!Pruefen(sammler, a.Dateiname, fehler)) {
        ImportFehlerMelden(meldungen, fehler, DatenFolgeText());
        return sammler.Ergebnis;
    }
    Abschliessen(dok, sammler, a, verknuepfung, meldungen);
    return sammler.Ergebnis;
}

ImportErgebnis ExcelEinlesen(clsDokument& dok, const Importauftrag& a, const Importauftrag& verknuepfung,
                             Meldungen& meldungen)
{
    Importstatus status(dok.App(), a.Fortschritt, ImportTr("Daten übertragen..."), 1000);
    if (a.Spalten[0] < 1)
        return KeineSpalte(meldungen);
    QString fehler;
    int blatt = a.Tabelle;
    std::vector<int> spalten{a.Spalten[0]};
    if (a.Spalten[1] > 0)
        spalten.push_back(a.Spalten[1]);
    const std::unique_ptr<Tabellenmappe> mappe = TabellenquelleOeffnen(a.Dateiname, blatt, spalten, status, fehler);
    if (!mappe) {
        ImportFehlerMelden(meldungen, fehler, DatenFolgeText());
        return {};
    }
    TabellenImportquelle quelle(*mappe, blatt, spalten);
    status.Gesamt(mappe->Zeilenanzahl(blatt));
    DatenSammler sammler(dok, a, QChar());
    if (!ZeilenLesen(dok, a, quelle, sammler, status, meldungen))
        return sammler.Ergebnis;
    quelle.BerichtErgaenzen(sammler.Ergebnis.Bericht);
    Importauftrag link = verknuepfung;
    link.Tabelle = blatt;
    Abschliessen(dok, sammler, a, link, meldungen);
    return sammler.Ergebnis;
}

// A read by explicit file and columns (the data set's own readers, tests):
// the link keeps its other settings.
Importauftrag Datenauftrag(const clsDokument& dok, const QString& datei, const QString& trennzeichen, int tabelle,
                           int spPLZ, int spWert, bool ersetzen)
{
    Importauftrag a = DatenauftragVon(dok);
    a.Dateiname = datei;
    a.Trennzeichen = trennzeichen;
    a.Tabelle = tabelle;
    a.Spalten = {spPLZ, spWert, 0, 0, 0};
    a.Ersetzen = ersetzen;
    return a;
}

} // namespace

ImportErgebnis DatenEinlesenText(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen)
{
    return TextEinlesen(dok, a, a, meldungen, true);
}

ImportErgebnis DatenEinlesenTextFeldweise(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen)
{
    return TextEinlesen(dok, a, a, meldungen, false);
}

ImportErgebnis DatenEinlesenExcel(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen)
{
    return ExcelEinlesen(dok, a, a, meldungen);
}

ImportErgebnis DatenEinlesenText(clsDokument& dok, const QString& datei, const QString& trennzeichen, int spPLZ,
                                 int spWert, Meldungen& meldungen, bool ersetzen)
{
    const clsDaten& d = dok.Daten();
    const Importauftrag a = Datenauftrag(dok, datei, trennzeichen, d.IdxTabelle(), spPLZ, spWert, ersetzen);
    // The link takes the file and separator; its columns stay.
    Importauftrag link = Datenauftrag(dok, datei, trennzeichen, d.IdxTabelle(), d.IdxPLZ(), d.idxWert(), ersetzen);
    return TextEinlesen(dok, a, link, meldungen, true);
}

ImportErgebnis DatenEinlesenTextFeldweise(clsDokument& dok, const QString& datei, const QString& trennzeichen,
                                          int spPLZ, int spWert, Meldungen& meldungen, bool ersetzen)
{
    const clsDaten& d = dok.Daten();
    const Importauftrag a = Datenauftrag(dok, datei, trennzeichen, d.IdxTabelle(), spPLZ, spWert, ersetzen);
    Importauftrag link = Datenauftrag(dok, datei, trennzeichen, d.IdxTabelle(), d.IdxPLZ(), d.idxWert(), ersetzen);
    return TextEinlesen(dok, a, link, meldungen, false);
}

ImportErgebnis DatenEinlesenExcel(clsDokument& dok, const QString& datei, int tabelle, int spPLZ, int spWert,
                                  Meldungen& meldungen, bool ersetzen)
{
    const Importauftrag a = Datenauftrag(dok, datei, dok.Daten().Trennzeichen(), tabelle, spPLZ, spWert, ersetzen);
    return ExcelEinlesen(dok, a, a, meldungen);
}
