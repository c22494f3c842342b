#pragma once
// What the import wizard computes without a window: the format of a source
// by its name, the column lists of a text file or worksheet, the automatic
// assignment of columns by their names, and the preview text.

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class Tabellenmappe;
class clsDokument;

// "Diagramm" (document or template file), "Steuerdatei" (flag control
// file), "Excel" (workbook) or "Text", by the end of the file name.
QString ImportDateiformat(const QString& datei);

// The first rows of a source, cut into fields, as the readers will see them:
// text files through the import's own text reader (same encoding, same
// quotes), workbooks through the workbook readers.
class Importvorschau
{
public:
    Importvorschau();
    ~Importvorschau();

    // Reads the first rows of a text file (records cut at trennzeichen).
    // False with a German reason in fehler.
    bool TextLaden(const QString& datei, QChar trennzeichen, QString& fehler);
    // Opens a workbook for its sheet names and first rows. False with a
    // German reason in fehler.
    bool MappeLaden(const QString& datei, QString& fehler);
    void Leeren();

    bool IstMappe() const { return m_mappe != nullptr; }
    QStringList Blattnamen() const;
    // The rows read of a text file (at most kZeilen).
    const QList<QStringList>& Textzeilen() const { return m_zeilen; }

    // Column names (1-based as list position + 1): for a text file the
    // fields of its first line, for a sheet (1-based) the columns of its
    // heading row; with ueberschriften the names in the file, otherwise
    // "Spalte n".
    QStringList Spaltennamen(int blatt, bool ueberschriften) const;

    // The preview text: a title line, a rule and the rows. seite is the
    // wizard page (before 3 the columns 1..5, from 3 on the chosen columns
    // spalten[0..4], 0 = none); with ueberschriften from page 2 on the first
    // row holds the headings and is left out. titel3 is the title from page
    // 3 on.
    QString Text(int seite, int blatt, bool ueberschriften, const std::array<int, 5>& spalten, const QStringList& namen,
                 const QString& titel3) const;

    static constexpr int kZeilen = 30;

private:
    QList<QStringList> m_zeilen;
    std::unique_ptr<Tabellenmappe> m_mappe;
};

// A cell of the preview: cut or padded with blanks to 10 characters, "|" after it.
QString VorschauZelle(const QString& text);

// The automatic assignment after the column lists are rebuilt: for "Daten",
// "Fahnen" or "Gebiete" the column numbers (0 = none) of Spalte1..Spalte5
// by the names (compared in upper case). Spalte1 is at least 1.
std::array<int, 5> SpaltenZuordnen(const QString& was, const QStringList& namen);

// Territories: the level columns of a source with headings, found
// automatically: the columns right after the territory column (spalten[0])
// up to the first one that holds another field, has no heading or is
// headed "Land" ("PLZ;Gebiet;Bezirk;Region" gives 3 and 4).
std::vector<int> EbenenspaltenZuordnen(const QStringList& namen, const std::array<int, 5>& spalten);

// Flags: the country column by its name ("LAND", any case); 0 = none.
int LandSpalteZuordnen(const QStringList& namen);

// The preview title from page 3 on for the kind of import.
QString VorschauTitel(const QString& was);

// Minutes of a refresh period as typed: a number, clamped to 1..60.
int AutoMinutenAus(const QString& text);

class clsDokument;

// After values were imported: the first map view shows their class legend,
// headed by the value column's name (`spaltenname`, empty when the source
// has no headings) unless the user gave the legend a heading of his own;
// the individual legend a template brings along (the colours of its
// territories, which the class colours now replace) gives way, unless it is
// the legend of the flags' control file. Part of the import's edit: the
// caller reports it with the import.
void DatenlegendeEinrichten(clsDokument& dok, const QString& spaltenname);
