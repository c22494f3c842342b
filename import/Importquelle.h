#pragma once
// The rows of an import source, the same for text files and spreadsheets,
// so that each kind of import has one set of row rules for both.

#include "import/Tabellenmappe.h"
#include "import/Textquelle.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

class Programmumgebung;
struct ImportBericht;
struct Importfortschritt;

// Reports every cell of sheet `blatt` that could not be read (it counted as
// empty) with its row, sheet and column, so that no unreadable cell becomes a
// silent gap or 0.
void UnlesbareZellenMelden(const Tabellenmappe& mappe, int blatt, ImportBericht& bericht);

// Rows as fields by column number: field n of a row is felder[n - 1].
class Importquelle
{
public:
    virtual ~Importquelle() = default;
    // The next row; false at the end.
    virtual bool Zeile(QStringList& felder) = 0;
    // Whether a row that is shorter than a column number lacks that field
    // (text lines) or has it empty (spreadsheet columns).
    virtual bool AusTabelle() const = 0;
    // Adds what the source itself has to report (cells it could not read).
    virtual void BerichtErgaenzen(ImportBericht& bericht) const { (void)bericht; }
};

// The records of a text file.
class TextImportquelle : public Importquelle
{
public:
    TextImportquelle(Textleser& leser, QChar trennzeichen)
        : m_leser(leser)
        , m_trennzeichen(trennzeichen)
    {
    }
    bool Zeile(QStringList& felder) override { return m_leser.Datensatz(m_trennzeichen, felder); }
    bool AusTabelle() const override { return false; }
    // A quoted field that ran on to the end of the file, with its line.
    void BerichtErgaenzen(ImportBericht& bericht) const override;

private:
    Textleser& m_leser;
    QChar m_trennzeichen;
};

// Rows 1..last of some columns of a sheet; columns that were not asked for
// are empty.
class TabellenImportquelle : public Importquelle
{
public:
    TabellenImportquelle(const Tabellenmappe& mappe, int blatt, std::vector<int> spalten);
    bool Zeile(QStringList& felder) override;
    bool AusTabelle() const override { return true; }
    void BerichtErgaenzen(ImportBericht& bericht) const override { UnlesbareZellenMelden(m_mappe, m_blatt, bericht); }

private:
    const Tabellenmappe& m_mappe;
    int m_blatt;
    std::vector<int> m_spalten;
    int m_breite = 0;
    int m_zeile = 0;
};

// Field n (1-based) of a row; empty outside.
inline QString ImportFeld(const QStringList& felder, int n)
{
    return n >= 1 && n <= felder.size() ? felder[n - 1] : QString();
}

// A row as the import's report quotes it: a text line (trenn its
// separator) as it stood, a worksheet row (trenn null) by the cells of the
// given columns (0 = none), separated by "; ".
QString ImportZeilentext(const QStringList& felder, QChar trenn, std::initializer_list<int> spalten);
// What the report adds to a row whose colour field names no colour:
// ' (Farbe "4E+41")'.
QString FarbeImBericht(const QString& farbe);
// Whether a row so quoted holds nothing but blanks and separators.
bool ImportOhneInhalt(const QString& text, QChar trenn);

// The country a country field names: its short name, ISO code or long name
// (any case); 0 for any other word.
class clsKartenDef;
int ImportLand(const clsKartenDef& laender, const QString& text);

// Status texts of a reader through the application's Wait event: the text
// when it starts, the count every `intervall` rows, an empty text when done;
// the progress and the cancel through `fortschritt` (may be null).
class Importstatus
{
public:
    // zahlVorn: the count stands before the text ("500 Fahnen einlesen...").
    Importstatus(Programmumgebung& app, Importfortschritt* fortschritt, const QString& text, int intervall,
                 bool zahlVorn = false);
    ~Importstatus();
    Importstatus(const Importstatus&) = delete;
    Importstatus& operator=(const Importstatus&) = delete;

    // Row n read; every intervall rows the count, the progress (position of
    // the total set by Gesamt) and whether the user cancelled.
    void Zeile(int n, qint64 position = -1);
    void Text(const QString& text);
    // The total that positions are measured against (rows or bytes).
    void Gesamt(qint64 gesamt) { m_gesamt = gesamt; }
    // Whether the user asked to stop; the reader then leaves the document as it was.
    bool Abgebrochen() const { return m_abgebrochen; }

private:
    Programmumgebung& m_app;
    Importfortschritt* m_fortschritt;
    qint64 m_gesamt = 0;
    bool m_abgebrochen = false;
    QString m_text;
    int m_intervall;
    bool m_zahlVorn;
};

// Opens a text source and checks that it holds anything; false with the
// reason in fehler.
bool TextquelleOeffnen(Textleser& leser, const QString& datei, QString& fehler);

// Reads the given columns of sheet `blatt` (1-based; 0 counts as 1) of a
// workbook, reporting progress through the status; null with the reason in
// fehler when the workbook cannot be read or has no such sheet.
std::unique_ptr<Tabellenmappe> TabellenquelleOeffnen(const QString& datei, int& blatt, const std::vector<int>& spalten,
                                                     Importstatus& status, QString& fehler);

// "Fehler: " + the reason, an empty line and what could not be done, as a
// file error message.
class Meldungen;
void ImportFehlerMelden(Meldungen& meldungen, const QString& fehler, const QString& folge);
