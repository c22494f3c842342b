#pragma once
// Importing values, flags and territories from delimited text files and
// spreadsheets, and re-reading the linked sources of a document.
//
// Every reader reads the whole source first and changes the document only
// when the source could be read: a missing, unreadable or unsuitable file
// gives a German message through Meldungen and leaves the document as it
// was. Rows that cannot be used (no valid postal code, a code off the map)
// are skipped; after a successful import the reader tells the user once
// how many rows it read and took, and every kind of row it rejected or
// changed, with examples (ImportBericht, Meldungen::Bericht).
//
// Progress goes to the application object's Wait event: the status texts
// while reading, the row count every few hundred rows, an empty text at the
// end; the progress bar and the cancel through the task's Importfortschritt.

#include "import/Importauftrag.h"

#include <QString>
#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

class Meldungen;
class clsDokument;

// What an import did not take as it stood, by kind.
enum class Importabweisung {
    KeinePLZ,       // no usable postal code (skipped)
    LandUnbekannt,  // the country field names no country of the map (skipped)
    OhneLandFremd,  // a code without country that the default country lacks and another has (skipped, never moved)
    NichtAufKarte,  // a code without area on the map: values are kept but not shown, flags skipped
    Korrigiert,     // moved to a neighbouring area by the autocorrection
    KeineZahl,      // a value field that is no number (counts as 0)
    ZuVieleGebiete, // a territory beyond the highest number (skipped)
    FarbeUnlesbar,  // a colour field that names no colour (the default colour is used)
    ZelleUnlesbar,  // a workbook cell whose content could not be read (taken as empty)
    FeldOffen,      // a quoted field that runs on to the end of the file (the line read as it stands)
    // territories: a level column that gives a territory or unit a second,
    // other parent than an earlier row (the first one is kept)
    EbeneWiderspruch,
};
inline constexpr int kImportabweisungen = 11;

// The rows an import rejected or changed: per kind the count and the rows
// themselves (line number in the source, counting a heading, and the line's
// text), up to kBeispieleHoechstens of them.
struct ImportBericht
{
    struct Beispiel
    {
        int Zeile = 0;
        QString Text;
    };
    struct Art
    {
        int Anzahl = 0;
        std::vector<Beispiel> Beispiele;
    };
    static constexpr int kBeispieleHoechstens = 10000;

    std::array<Art, kImportabweisungen> Arten;
    int Leerzeilen = 0; // rows without any content (not reported)

    void Melden(Importabweisung art, int zeile, const QString& text);
    // The same with the text made only when the row is kept as an example:
    // a large import may reject hundreds of thousands of rows alike.
    template <class Text>
    requires std::is_invocable_r_v<QString, const Text&>
    void Melden(Importabweisung art, int zeile, const Text& text)
    {
        Art& a = Arten[static_cast<size_t>(art)];
        ++a.Anzahl;
        if (a.Beispiele.size() < static_cast<size_t>(kBeispieleHoechstens))
            a.Beispiele.push_back({zeile, text()});
    }
    const Art& operator[](Importabweisung art) const { return Arten[static_cast<size_t>(art)]; }
    bool Ohne() const;
};

struct ImportErgebnis
{
    bool Erfolg = false;
    int Zeilen = 0;        // data rows read (without the heading)
    int Uebernommen = 0;   // rows that became values, flags or ranges
    int Uebersprungen = 0; // rows without a usable postal code or off the map
    int Korrigiert = 0;    // postal codes moved to a neighbour by the autocorrection
    ImportBericht Bericht;
};

// The summary of an import for the user: lines read (without empty ones),
// what was taken, and each kind of rejection with its count and the first
// examples; details lists every example. was: "Daten", "Fahnen" or
// "Gebiete".
struct ImportZusammenfassung
{
    QString Text;
    QString Details;
    bool MitAbweisungen = false;
};
ImportZusammenfassung ImportZusammenfassen(const ImportErgebnis& ergebnis, const QString& was, const QString& datei);
// Tells the user the summary through the message interface.
void ImportBerichtMelden(Meldungen& meldungen, const ImportErgebnis& ergebnis, const QString& was,
                         const QString& datei);

// ---- an import task (the wizard's choices): one function per kind
// Each reads the task's source by its format ("Diagramm": a document or
// template file, "Excel": a workbook, otherwise text; empty: by the file
// name) and, only when it could be read, takes over the content, makes the
// document's link equal to the task, brings what depends on it up to date
// and reports the edit. A source that cannot be read leaves content and link
// as they were.
// Values: with PLZAusGebiet and territories to show, the map shows the
// values by territory; the classes are bounded as the task's Klassen says
// (in the same edit); the first map view's legend is headed `wertname`
// (DatenlegendeEinrichten).
ImportErgebnis DatenImportieren(clsDokument& dok, const Importauftrag& auftrag, Meldungen& meldungen,
                                const QString& wertname = QString());
ImportErgebnis FahnenImportieren(clsDokument& dok, const Importauftrag& auftrag, Meldungen& meldungen);
ImportErgebnis GebieteImportieren(clsDokument& dok, const Importauftrag& auftrag, Meldungen& meldungen);

// The document's stored links as tasks (what the wizard starts from and the
// refresh reads).
Importauftrag DatenauftragVon(const clsDokument& dok);
Importauftrag FahnenauftragVon(const clsDokument& dok);
Importauftrag GebieteauftragVon(const clsDokument& dok);

// The readers of text files and workbooks by task (the format is not
// looked at). Read, the link of that kind becomes the task (no edit of its
// own beyond the readers' report).
ImportErgebnis DatenEinlesenText(clsDokument& dok, const Importauftrag& auftrag, Meldungen& meldungen);
ImportErgebnis DatenEinlesenTextFeldweise(clsDokument& dok, const Importauftrag& auftrag, Meldungen& meldungen);
ImportErgebnis DatenEinlesenExcel(clsDokument& dok, const Importauftrag& auftrag, Meldungen& meldungen);
ImportErgebnis FahnenEinlesenText(clsDokument& dok, const Importauftrag& auftrag, Meldungen& meldungen);
ImportErgebnis FahnenEinlesenExcel(clsDokument& dok, const Importauftrag& auftrag, Meldungen& meldungen);
ImportErgebnis GebieteEinlesenText(clsDokument& dok, const Importauftrag& auftrag, Meldungen& meldungen);
ImportErgebnis GebieteEinlesenExcel(clsDokument& dok, const Importauftrag& auftrag, Meldungen& meldungen);

// The links set from a task, for the readers above once a source was read.
void DatenverknuepfungSetzen(clsDokument& dok, const Importauftrag& auftrag);
void FahnenverknuepfungSetzen(clsDokument& dok, const Importauftrag& auftrag);
void GebieteverknuepfungSetzen(clsDokument& dok, const Importauftrag& auftrag);
// The flag link points to datei (empty: none) and is neither refreshed
// nor read at the start; its columns stay. No edit of its own.
void FahnenquelleSetzen(clsDokument& dok, const QString& datei);

// ---- values (the document's data set)
// Adds the values of a text file to the data set: column spPLZ holds the
// postal code (or, with the data set's PLZAusGebiet, a territory name),
// column spWert the value (0 = none, every row counts 1). With ersetzen the
// previous values are dropped, but only when the file could be read. The
// data set's file name and separator take the given values.
ImportErgebnis DatenEinlesenText(clsDokument& dok, const QString& datei, const QString& trennzeichen, int spPLZ,
                                 int spWert, Meldungen& meldungen, bool ersetzen = false);
// The same, every line decoded and cut into fields as text, without the
// fast pass over the bytes that DatenEinlesenText takes where it can; both
// give the same result (for comparisons).
ImportErgebnis DatenEinlesenTextFeldweise(clsDokument& dok, const QString& datei, const QString& trennzeichen,
                                          int spPLZ, int spWert, Meldungen& meldungen, bool ersetzen = false);
// The same from sheet `tabelle` (1-based) of a workbook; the data set's file
// name, sheet and columns take the given values.
ImportErgebnis DatenEinlesenExcel(clsDokument& dok, const QString& datei, int tabelle, int spPLZ, int spWert,
                                  Meldungen& meldungen, bool ersetzen = false);

// ---- flags (the document's flag link: FahnenAkt())
// Adds the flags of the flag link's text file; with ersetzen the previous
// flags are dropped, but only when the file could be read.
ImportErgebnis FahnenEinlesenText(clsDokument& dok, Meldungen& meldungen, bool ersetzen = false);
ImportErgebnis FahnenEinlesenExcel(clsDokument& dok, Meldungen& meldungen, bool ersetzen = false);

// ---- territories (the document's territory link: GebieteAkt() and
// the settings of clsGebiete)
// Replaces every territory but the no-territory entry by those of the file,
// then rebuilds ranges, outlines, extent, sums, colours and label positions.
ImportErgebnis GebieteEinlesenText(clsDokument& dok, Meldungen& meldungen);
ImportErgebnis GebieteEinlesenExcel(clsDokument& dok, Meldungen& meldungen);

// ---- re-reading the links (refresh commands and timers)
// Each picks the reader by the source's extension (spreadsheets: ".xls",
// ".xlsx", ".xlsm", ".ods"; anything else is text) and replaces the linked
// content only when the source could be read. Document files (".vkr",
// ".vkg") as sources belong to the file layer: these return false for them
// without reading.
ImportErgebnis DatenQuelleLesen(clsDokument& dok, Meldungen& meldungen);
ImportErgebnis FahnenQuelleLesen(clsDokument& dok, Meldungen& meldungen);
ImportErgebnis GebieteQuelleLesen(clsDokument& dok, Meldungen& meldungen);

// The same with the progress and cancel of the caller.
ImportErgebnis DatenQuelleLesen(clsDokument& dok, Meldungen& meldungen, Importfortschritt* fortschritt);
ImportErgebnis FahnenQuelleLesen(clsDokument& dok, Meldungen& meldungen, Importfortschritt* fortschritt);
ImportErgebnis GebieteQuelleLesen(clsDokument& dok, Meldungen& meldungen, Importfortschritt* fortschritt);

// The kinds of link.
enum class Importart { Daten = 0, Fahnen = 1, Gebiete = 2 };

// Reads the link of that kind again, document files (".vkr", ".vkg")
// among them, and brings what depends on it up to date; true when it was
// read. Nothing happens without a link.
bool VerknuepfungLesen(clsDokument& dok, Importart art, Meldungen& meldungen, Importfortschritt* fortschritt = nullptr);
// The same, for a refresh timer: a successful read is reported as the edit
// "Verknüpfung aktualisiert".
bool VerknuepfungAktualisieren(clsDokument& dok, Importart art, Meldungen& meldungen,
                               Importfortschritt* fortschritt = nullptr);
// Every link again, territories first (values and flags are summed and
// placed on them); one edit "Alle Verknüpfungen aktualisieren" when any
// was read.
bool AlleVerknuepfungenAktualisieren(clsDokument& dok, Meldungen& meldungen, Importfortschritt* fortschritt = nullptr);
// Drops the link of that kind with its refresh settings: "Verknüpfung löschen".
void VerknuepfungLoeschen(clsDokument& dok, Importart art);
// The stored link of that kind as a task.
Importauftrag AuftragVon(const clsDokument& dok, Importart art);

// Whether a link's file is a document or template file (".vkr", ".vkg").
bool IstDokumentquelle(const QString& datei);

// Registers the readers of this layer with a new document: the text and
// spreadsheet readers of its data set (used by clsDaten::Aktualisieren) and
// the document's flag and territory readers (FahnenLeser, GebieteLeser).
// Whoever creates a document calls it once.
void ImportLeserRegistrieren(clsDokument& dok);
