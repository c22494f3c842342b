#pragma once
// Spreadsheet workbooks read directly from their files, without an office
// program: ".xlsx", ".xlsm" and ".ods" through liborcus, legacy ".xls"
// through libfreexl. Every cell is delivered as the text a spreadsheet shows
// for it: numbers without thousands separators and with a decimal comma,
// dates as dd.mm.yyyy, empty cells as empty texts.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// Whether the file name asks for the spreadsheet reader (".xls", ".xlsx",
// ".xlsm", ".ods", any case).
bool IstTabellendatei(const QString& datei);

// What to keep while reading a workbook: one sheet or all, some columns or
// all, the first rows or all. Reading keeps only what is asked for, so a
// large workbook costs little memory when a few columns are imported.
struct TabellenAuswahl
{
    int Blatt = 0;            // 1-based; 0 = every sheet
    std::vector<int> Spalten; // 1-based; empty = every column
    int Zeilen = 0;           // rows 1..Zeilen; 0 = all
};

class Tabellenmappe
{
public:
    using Auswahl = TabellenAuswahl;
    // Called while reading with the number of rows read so far.
    using Fortschritt = std::function<void(int zeilen)>;

    ~Tabellenmappe();

    // Reads the workbook. Null with a German description in fehler when the
    // file is missing, not a workbook, protected by a password or damaged.
    static std::unique_ptr<Tabellenmappe> Oeffnen(const QString& datei, QString& fehler,
                                                  const Auswahl& auswahl = Auswahl(),
                                                  const Fortschritt& fortschritt = Fortschritt());

    int Blattanzahl() const { return static_cast<int>(m_blaetter.size()); }
    // Name of sheet 1..Blattanzahl; empty outside.
    QString Blattname(int blatt) const;
    QStringList Blattnamen() const;

    // Last row and last column holding a kept cell (1-based; 0 when none).
    int Zeilenanzahl(int blatt) const;
    int Spaltenanzahl(int blatt) const;

    // The text of a cell (1-based); empty for an empty cell or one that was
    // not kept.
    QString Zelle(int blatt, int zeile, int spalte) const;
    // Rows 1..Zeilenanzahl(blatt) of a column, one text per row.
    QStringList Spalte(int blatt, int spalte) const;

    // A kept cell whose content could not be read (a formula whose result
    // the file does not hold or that is an error value, a damaged record); it
    // reads as empty. In the order read, 1-based.
    struct UnlesbareZelle
    {
        int Blatt = 0;
        int Zeile = 0;
        int Spalte = 0;
        QString Grund; // German, for the import report
    };
    const std::vector<UnlesbareZelle>& UnlesbareZellen() const { return m_unlesbar; }

    // ---- used while reading
    struct Rohzelle;
    struct Blatt;
    struct Formate;

private:
    Tabellenmappe();
    QString Text(const Rohzelle& z) const;

    std::vector<std::unique_ptr<Blatt>> m_blaetter;
    std::unique_ptr<Formate> m_formate;
    std::vector<QString> m_texte; // shared strings
    std::vector<UnlesbareZelle> m_unlesbar;

    friend class TabellenmappeLeser;
};

// Preview lines for the import wizard: rows 1..dmax + 20 of sheet
// `tabelle`; per row the cells of column w1 and of w2..w5 where they are > 0
// (else empty), each cut or padded to 10 characters and followed by "|".
// Rows whose five cells are all empty are skipped; at most dmax - 1 lines,
// joined with CR LF.
QString VorschauExcel(const Tabellenmappe& mappe, int dmax, int tabelle, int w1, int w2, int w3, int w4, int w5);
