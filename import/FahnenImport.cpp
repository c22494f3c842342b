// Flags from text files and spreadsheets, by an import task (the wizard's
// choices or the document's flag link).

#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "document/Programmumgebung.h"
#include "data/Farben.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "import/Feldregeln.h"
#include "import/Import.h"
#include "import/Importquelle.h"
#include "import/Importtexte.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "territories/clsGebiete.h"

#include <algorithm>

namespace {

// Column names kept by index; higher columns are named on the fly by Spaltenname.
constexpr int kSpaltennamen = 500;

// Collects the flags of one import: Ueberschriften at most once before the rows, Zeile for each
// row, then Uebernehmen writes the collected flags into the document. Zeile only checks and stores
// rows, so collected flags reach the document's flag list only in Uebernehmen.
class FahnenSammler
{
public:
    // trenn: the separator of a text source, null for a worksheet.
    FahnenSammler(clsDokument& dok, const Importauftrag& auftrag, bool ausTabelle, QChar trenn)
        : m_dok(dok)
        , m_a(auftrag)
        , m_karte(dok.App().Grundkarte())
        , m_ausTabelle(ausTabelle)
        , m_trenn(trenn)
        , m_mitSteuerdatei(!dok.Fahnen().Steuerdatei().isEmpty())
        , m_textspalten(FahnenTextspalten(auftrag))
    {
        // Defaults "Spalte1" to "Spalte500", overwritten by a heading line.
        for (int n = 1; n <= kSpaltennamen; ++n)
            m_spaltennamen << QStringLiteral("Spalte%1").arg(n);
    }

    // The fields of a heading line name the columns from the first on.
    void Ueberschriften(const QStringList& felder)
    {
        // From now on reported row numbers add one, so they count the file's heading line.
        m_kopf = 1;
        // Headings past kSpaltennamen are dropped; the list keeps its 500 entries, since it is
        // only ever indexed.
        for (int n = 0; n < felder.size() && n < kSpaltennamen; ++n)
            m_spaltennamen[n] = ImportOhneAnfuehrungszeichen(felder[n]);
    }

    void Zeile(const QStringList& felder)
    {
        // Counts every row read, taken or not; a reported row number is Zeilen plus m_kopf.
        ++Ergebnis.Zeilen;
        const Importauftrag& a = m_a;
        // The report text of the row, built from the code column, the country column and
        // Spalten[1], and only when something is reported.
        const auto zeilentext = [&] {
            return ImportZeilentext(felder, m_trenn, {a.Spalten[0], a.LandSpalte, a.Spalten[1]});
        };
        const auto abweisen = [&](Importabweisung art, const QString& zusatz = QString()) {
            ++Ergebnis.Uebersprungen;
            const QString text = zeilentext();
            // A row without code whose fields are all empty is counted as a blank line instead of
            // being reported.
            if (art == Importabweisung::KeinePLZ && ImportOhneInhalt(text, m_trenn))
                ++Ergebnis.Bericht.Leerzeilen;
            else
                Ergebnis.Bericht.Melden(art, Ergebnis.Zeilen + m_kopf, text + zusatz);
        };
        // Each flag starts from the task's colour, alignment and symbol; the columns below
        // override them per row.
        Neu f;
        f.farbe = a.Farbe;
        f.ausrichtung = static_cast<int16_t>(a.Ausrichtung);
        f.symbol = a.Symbol;

        // With a control file every field becomes a memo line "name: value".
        if (m_mitSteuerdatei && !m_ausTabelle) {
            // Fields are named by their 1-based column number, matching Spaltenname.
            for (int n = 1; n <= felder.size(); ++n) {
                f.memo += Spaltenname(n) + QStringLiteral(": ") + felder[n - 1] + QStringLiteral("\r\n");
            }
        }
        const QString eingabe = ImportFeld(felder, a.Spalten[0]);
        // Several columns make up the text, one line each; fields that are
        // empty in this row leave no empty line.
        QString text;
        // A single text column is taken unchanged here; trimming and unquoting for worksheets
        // follow after the country checks.
        if (m_textspalten.size() == 1) {
            text = ImportFeld(felder, m_textspalten.front());
        } else {
            QStringList zeilen;
            for (const int s : m_textspalten) {
                QString feld = ImportFeld(felder, s).trimmed();
                if (m_ausTabelle)
                    feld = ImportOhneAnfuehrungszeichen(feld);
                if (!feld.isEmpty())
                    zeilen << feld;
            }
            // ImportZeilenumbrueche later turns each "<BR/>" into CR LF.
            text = zeilen.join(QStringLiteral("<BR/>"));
        }
        // The columns chosen for the memo ("Weitere Infos"), one line
        // "name: value" each; a control file reads every field anyway.
        if (!m_mitSteuerdatei || m_ausTabelle) {
            // Runs exactly when the control-file loop above did not, so no field enters the memo
            // twice.
            for (const int s : a.Infospalten) {
                QString feld = ImportFeld(felder, s).trimmed();
                if (m_ausTabelle)
                    feld = ImportOhneAnfuehrungszeichen(feld);
                if (feld.isEmpty())
                    continue;
                // Line breaks inside a field are flattened so each memo entry stays on one line.
                feld.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
                f.memo += Spaltenname(s) + QStringLiteral(": ") + feld + QStringLiteral("\r\n");
            }
        }
        // A colour that names no colour keeps the default and is reported
        // once the flag is taken.
        QString farbeUnlesbar;
        // A column number below 1 means the column is not used.
        if (a.Spalten[2] > 0) {
            const QString farbe = ImportFeld(felder, a.Spalten[2]).trimmed();
            // ImportFarbe leaves f.farbe unchanged on failure, so the task's colour stays.
            if (!farbe.isEmpty() && !ImportFarbe(farbe, f.farbe))
                farbeUnlesbar = farbe;
        }
        // An unknown alignment word keeps the current alignment.
        if (a.Spalten[4] > 0)
            f.ausrichtung = ImportAusrichtung(ImportFeld(felder, a.Spalten[4]), f.ausrichtung);
        if (a.Spalten[3] > 0) {
            const QString symbol = ImportFeld(felder, a.Spalten[3]).trimmed();
            if (!symbol.isEmpty())
                f.symbol = symbol;
        }

        // The country: a prefix of the code ("CH-8001"), else the country
        // column (short name, ISO code or name, as for territory ranges),
        // else the default country.
        QString plzText = eingabe.trimmed();
        // A hyphen in the code is taken as its own country prefix, which the country column then
        // does not replace.
        bool mitLand = plzText.contains(u'-');
        if (a.LandSpalte > 0) {
            const QString landText = ImportFeld(felder, a.LandSpalte).trimmed();
            if (!landText.isEmpty()) {
                // Zero means no country matched; the row is rejected rather than given the default
                // country.
                const int l = ImportLand(m_laender, landText);
                if (l == 0) {
                    abweisen(Importabweisung::LandUnbekannt);
                    return;
                }
                // Example: country column "CH" with code "8001" becomes "CH-8001" (the country's
                // short name, "-", the code).
                if (!mitLand && !plzText.isEmpty())
                    plzText = m_laender.Kurzname(l) + QLatin1Char('-') + plzText;
                mitLand = true;
            }
        }
        QString plz;
        int land = 0;
        // BildePLZ yields the code text and the country number.
        m_dok.Gebiete().BildePLZ(plzText, plz, land);
        int32_t nr = PLZNummerAusText(plz);
        // Codes below 1 and countries outside 1..Laenderzahl are no codes of this document.
        if (nr < 1 || land < 1 || land > m_dok.Laenderzahl()) {
            abweisen(Importabweisung::KeinePLZ);
            return;
        }
        // Counts every readable code, including rows rejected later; FahnenPruefen uses it to tell
        // a wrong separator or column choice from a file of unplaceable codes.
        ++m_gueltig;
        // PLZIndex 0: the map has no area for this code in this country.
        if (m_karte.PLZIndex(land, nr) == 0) {
            // A code without country that the default country lacks but
            // another country has ("8001" for Zurich, "1010" for Vienna) is
            // that country's, not a typo: it is reported, never moved to a
            // neighbour in the default country.
            if (!mitLand) {
                QStringList andere;
                // Every other country is searched for an area with the same number.
                for (int l = 1; l <= m_dok.Laenderzahl(); ++l) {
                    if (l != land && m_karte.PLZIndex(l, nr) != 0)
                        andere << m_laender.Kurzname(l);
                }
                if (!andere.isEmpty()) {
                    abweisen(Importabweisung::OhneLandFremd,
                             QStringLiteral(" (")
                                 + QCoreApplication::translate("Import", "vorhanden in: %1")
                                       .arg(andere.join(QStringLiteral(", ")))
                                 + QLatin1Char(')'));
                    return;
                }
            }
            // Reached only by codes that carried a country, or that no other country has.
            if (a.Korrektur) {
                // plz is read back after FindePLZ; a result below 1 or equal to nr leaves the
                // row's code as it was.
                m_dok.Fahnen().FindePLZ(land, plz);
                const int32_t neu = PLZNummerAusText(plz);
                if (neu >= 1 && neu != nr) {
                    nr = neu;
                    ++Ergebnis.Korrigiert;
                    Ergebnis.Bericht.Melden(Importabweisung::Korrigiert, Ergebnis.Zeilen + m_kopf,
                                            zeilentext() + QStringLiteral(" → ") + m_laender.Kurzname(land)
                                                + QLatin1Char('-') + plz);
                }
            }
        }

        // With several text columns each field was already trimmed and unquoted.
        if (m_ausTabelle && m_textspalten.size() == 1)
            text = ImportOhneAnfuehrungszeichen(text.trimmed());
        // Breaks become CR LF first, so ImportMemoTrennen finds the break around the marker in one
        // form.
        const ImportFahnentext teile = ImportMemoTrennen(ImportZeilenumbrueche(text));
        f.text = teile.Text;
        // The remark after the marker goes to the memo: from a spreadsheet
        // always, from a text file when a control file reads the memo.
        if (teile.HatMemo && (m_ausTabelle || m_mitSteuerdatei))
            f.memo += teile.Memo;

        // Only codes on the document's map whose area has a label point get a flag.
        const int16_t flaeche = m_karte.PLZIndex(land, nr);
        // A label point at (0,0) counts as none.
        const bool mitBezugspunkt = flaeche > 0
                                    && (m_karte.Flaechen[static_cast<size_t>(flaeche)].BezX != 0
                                        || m_karte.Flaechen[static_cast<size_t>(flaeche)].BezY != 0);
        // A code with Gebgruppe at or below 0 is rejected as well.
        if (m_dok.Gebiete().Gebgruppe(nr, land) <= 0 || !mitBezugspunkt) {
            abweisen(Importabweisung::NichtAufKarte);
            return;
        }
        f.plz = nr;
        f.land = static_cast<int16_t>(land);
        m_neu.push_back(std::move(f));
        ++Ergebnis.Uebernommen;
        // farbeUnlesbar is only ever given a non-empty text, so a null string means the colour was
        // read or absent.
        if (!farbeUnlesbar.isNull())
            Ergebnis.Bericht.Melden(Importabweisung::FarbeUnlesbar, Ergebnis.Zeilen + m_kopf,
                                    zeilentext() + FarbeImBericht(farbeUnlesbar));
    }

    // Rows whose code and country were readable, whether taken or not.
    int Gueltig() const { return m_gueltig; }

    QString Spaltenname(int n) const
    {
        // n counts from 1; past the stored names the default form is built.
        return n <= kSpaltennamen ? m_spaltennamen[n - 1] : QStringLiteral("Spalte%1").arg(n);
    }

    // Adds the collected flags in row order, then sorts once; with ersetzen the old flags are
    // removed first.
    void Uebernehmen(bool ersetzen, Importstatus& status)
    {
        clsFahnen& fahnen = Modellzugang(m_dok).Fahnen();
        if (ersetzen)
            fahnen.Clear();
        for (const Neu& f : m_neu)
            fahnen.Add(f.plz, f.land, 0, 0, f.text, f.farbe, f.ausrichtung, false, QString(), f.symbol, f.memo);
        status.Text(QCoreApplication::translate("Import", "Sortieren..."));
        fahnen.Sortieren();
    }

    // Counters and report of the import, read by the caller after the rows.
    ImportErgebnis Ergebnis;

private:
    // One flag as read from a row; the two position arguments Add receives are 0 for every flag.
    struct Neu
    {
        int32_t plz = 0;
        int16_t land = 0;
        QString text;
        uint32_t farbe = 0;
        int16_t ausrichtung = 0;
        QString symbol;
        QString memo;
    };

    clsDokument& m_dok;
    // Held by reference: the task must outlive the collector.
    const Importauftrag& m_a;
    const clsGrundkarte& m_karte;
    // Initialised from m_dok, which is declared earlier and so set first.
    const clsKartenDef& m_laender = m_dok.App().KartenDef();
    bool m_ausTabelle;
    QChar m_trenn;
    // 1 when a heading line came before the rows, else 0.
    int m_kopf = 0;
    bool m_mitSteuerdatei;
    std::vector<int> m_textspalten;
    QStringList m_spaltennamen;
    std::vector<Neu> m_neu;
    int m_gueltig = 0;
};

QString FahnenFolgeText()
{
    return QCoreApplication::translate("Import", "Die Fahnen konnten nicht eingelesen werden.");
}

// Two failures are told apart: no rows at all, and rows without one readable code, which points to
// the separator or the chosen columns.
bool FahnenPruefen(const FahnenSammler& sammler, const QString& datei, QString& fehler)
{
    if (sammler.Ergebnis.Zeilen == 0) {
        fehler = QCoreApplication::translate("Import", "Die Datei \"%1\" enthält keine Daten.").arg(ImportPfad(datei));
        return false;
    }
    if (sammler.Gueltig() == 0) {
        fehler = QCoreApplication::translate("Import", "In der Datei \"%1\" wurde keine gültige Postleitzahl gefunden.")
                     .arg(ImportPfad(datei))
                 + QStringLiteral("\r\n")
                 + QCoreApplication::translate("Import",
                                               "Bitte überprüfen Sie das Trennzeichen und die gewählten Spalten.");
        return false;
    }
    return true;
}

// Common path of both sources: heading, rows, checks, then taking over; only a run that passes the
// checks changes the flags and sets Erfolg.
ImportErgebnis FahnenAusQuelle(clsDokument& dok, const Importauftrag& a, Importquelle& quelle, QChar trenn,
                               Importstatus& status, Meldungen& meldungen)
{
    FahnenSammler sammler(dok, a, quelle.AusTabelle(), trenn);
    QStringList felder;
    // With headings the first row names the columns and is not read as data.
    if (a.Ueberschriften && quelle.Zeile(felder))
        sammler.Ueberschriften(felder);
    while (quelle.Zeile(felder)) {
        sammler.Zeile(felder);
        status.Zeile(sammler.Ergebnis.Zeilen);
        // Cancelled: nothing is taken over.
        if (status.Abgebrochen())
            return sammler.Ergebnis;
    }
    QString fehler;
    // A failed check is reported and returns before anything is taken over.
    if (!FahnenPruefen(sammler, a.Dateiname, fehler)) {
        ImportFehlerMelden(meldungen, fehler, FahnenFolgeText());
        return sammler.Ergebnis;
    }
    sammler.Uebernehmen(a.Ersetzen, status);
    // Runs before Bearbeitet records the edit "Fahnen einlesen".
    FahnenverknuepfungSetzen(dok, a);
    dok.Bearbeitet(QCoreApplication::translate("Import", "Fahnen einlesen"));
    sammler.Ergebnis.Erfolg = true;
    // The source adds its own notes to the report before it is shown.
    quelle.BerichtErgaenzen(sammler.Ergebnis.Bericht);
    ImportBerichtMelden(meldungen, sammler.Ergebnis, QStringLiteral("Fahnen"), a.Dateiname);
    return sammler.Ergebnis;
}

} // namespace

// The file is opened before the code column is checked, so an unreadable file is reported first.
ImportErgebnis FahnenEinlesenText(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen)
{
    Textleser leser;
    QString fehler;
    if (!TextquelleOeffnen(leser, a.Dateiname, fehler)) {
        ImportFehlerMelden(meldungen, fehler, FahnenFolgeText());
        return {};
    }
    // Spalten[0] is the code column; without it no row could give a flag.
    if (a.Spalten[0] < 1) {
        ImportFehlerMelden(
            meldungen, QCoreApplication::translate("Import", "Es ist keine Spalte für die Postleitzahlen festgelegt."),
            FahnenFolgeText());
        return {};
    }
    Importstatus status(dok.App(), a.Fortschritt, QCoreApplication::translate("Import", "Fahnen einlesen..."), 500,
                        true);
    // The task's separator goes both to the source and to the collector for its report texts.
    const QChar trenn = TrennzeichenAus(a.Trennzeichen);
    TextImportquelle quelle(leser, trenn);
    return FahnenAusQuelle(dok, a, quelle, trenn, status, meldungen);
}

ImportErgebnis FahnenEinlesenExcel(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen)
{
    Importstatus status(dok.App(), a.Fortschritt, QCoreApplication::translate("Import", "Daten übertragen..."), 500);
    if (a.Spalten[0] < 1) {
        ImportFehlerMelden(
            meldungen, QCoreApplication::translate("Import", "Es ist keine Spalte für die Postleitzahlen festgelegt."),
            FahnenFolgeText());
        return {};
    }
    // Only the columns the task uses are read from the worksheet: the code column first, then
    // colour, alignment, symbol and country when set.
    std::vector<int> spalten{a.Spalten[0]};
    for (const int s : {a.Spalten[2], a.Spalten[4], a.Spalten[3], a.LandSpalte}) {
        if (s >= 1)
            spalten.push_back(s);
    }
    // Text and info columns are added only when not listed yet; the fixed columns above are not
    // checked against each other.
    for (const std::vector<int>& liste : {FahnenTextspalten(a), a.Infospalten}) {
        for (const int s : liste) {
            if (s >= 1 && std::find(spalten.begin(), spalten.end(), s) == spalten.end())
                spalten.push_back(s);
        }
    }
    QString fehler;
    int blatt = a.Tabelle;
    // A copy of a.Tabelle is passed, and the same variable then picks the sheet for the source.
    const std::unique_ptr<Tabellenmappe> mappe = TabellenquelleOeffnen(a.Dateiname, blatt, spalten, status, fehler);
    if (!mappe) {
        ImportFehlerMelden(meldungen, fehler, FahnenFolgeText());
        return {};
    }
    TabellenImportquelle quelle(*mappe, blatt, spalten);
    // A null separator marks the worksheet source for the collector.
    return FahnenAusQuelle(dok, a, quelle, QChar(), status, meldungen);
}

ImportErgebnis FahnenEinlesenText(clsDokument& dok, Meldungen& meldungen, bool ersetzen)
{
    // The document's own flag task is used; the caller chooses only between replacing and adding.
    Importauftrag a = FahnenauftragVon(dok);
    a.Ersetzen = ersetzen;
    return FahnenEinlesenText(dok, a, meldungen);
}

ImportErgebnis FahnenEinlesenExcel(clsDokument& dok, Meldungen& meldungen, bool ersetzen)
{
    Importauftrag a = FahnenauftragVon(dok);
    a.Ersetzen = ersetzen;
    return FahnenEinlesenExcel(dok, a, meldungen);
}
