#pragma once
// The command-line modes that print a document, write its bitmap or export
// it and end, without any window: "/P file", "/B file [target.bmp|target.png]"
// "/E file target", "/A file target", "/V file [A] [B | other file] target"
// and "/W file folder".

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Einstellungen;
class Meldungen;
class clsApp;
class clsDokument;
struct Planbezug;
struct Variantenvergleich;

// Splits the file arguments of "/B", taken as the shell passed them, into the
// document (the first) and the target picture (the second; empty when none
// is given). False, with a German message in `fehler`, when there are more
// than two arguments or the target is neither ".bmp" nor ".png", the only
// pictures "/B" writes.
bool BitmapAuftragTrennen(const QStringList& dateien, QString& dokument, QString& ziel, QString* fehler = nullptr);

// The picture size of a document without a window: the printable area of the
// page at 100 % in the page layout, else the given size for the normal view.
QSize BildgroesseOhneFenster(const clsDokument& dok, QSize normal = QSize(1600, 1200));

// Reads the base map and opens the document of a mode as the window would
// (linked text and spreadsheet sources with autostart are read while it
// opens): a document file, or a plan of the shared store when `quelle` is
// a plan address ("postgresql://host/db?plan=Name", read once, no session).
// 0 on success, 2 without a whole base map, 1 (with a message) when the
// document cannot be read whole or the address holds a password. A damaged
// map file (reported while loading) would give a map with areas missing: a
// script learns it from the status. The document is active on success.
int BefehlszeilenDokumentOeffnen(clsApp& app, const QString& quelle, Meldungen& meldungen, clsDokument*& dok);

// Loads the base map and the document, then prints it (drucken) or writes
// its bitmap, drawn as the window draws it; returns the process exit status
// (0 success). dateien are the file arguments; the settings come from
// einstellungen (the user's store in the program, as in the window).
// Messages go to meldungen (standard error in the program).
int BefehlszeilenAusgabe(const QString& programmordner, bool drucken, const QStringList& dateien, Meldungen& meldungen,
                         std::unique_ptr<Einstellungen> einstellungen);

// The document of "/P", taken as the shell passed it. False, with a German
// message in `fehler`, when more than one argument follows: a name with
// blanks must be quoted.
bool DruckauftragTrennen(const QStringList& dateien, QString& dokument, QString* fehler = nullptr);

// Splits the file arguments of "/E" (or "/A", named by `schalter` in the
// message) into the document (the first) and the target (the second; empty
// when none is given), each as the shell passed it. False, with a German
// message in `fehler`, when more than two arguments follow.
bool ExportAuftragTrennen(const QStringList& dateien, QString& dokument, QString& ziel, QString* fehler = nullptr,
                          const QString& schalter = QStringLiteral("/E"));

// Loads the base map and the document and writes the export the target's
// extension chooses: ".pdf" the page as printing draws it, ".html" or ".htm"
// the picture with its image map (the picture next to it as ".bmp"),
// ".geojson" the territories as GeoJSON (".plz.geojson" with the postal-code
// areas as well), ".csv" or ".txt" the territory ranges with the territory list. Returns 0 on success;
// otherwise a German message goes to meldungen and the status is not 0.
int BefehlszeilenExport(const QString& programmordner, const QStringList& dateien, Meldungen& meldungen,
                        std::unique_ptr<Einstellungen> einstellungen);

// "/A file target": loads the base map and the document, evens out its
// territories with the settings the document keeps ("Gebiete ausgleichen")
// and saves the result to the target (written beside it, then renamed, as
// saving does). Prints one line per territory to `ausgabe` (number, name,
// measure before and after, deviation from the mean after in percent,
// separated by tabs) and a summary line. Returns 0 when every territory
// taking part is within the tolerance, 3 when the target was written but
// some are not, 2 without a whole base map, and 1 with a German message to
// meldungen otherwise (no document or target, no territories, no measure
// data, the target could not be written).
int BefehlszeilenAusgleich(const QString& programmordner, const QStringList& dateien, Meldungen& meldungen,
                           std::unique_ptr<Einstellungen> einstellungen,
                           const std::function<void(const QString& zeile)>& ausgabe);

// ---- "/V": the realignment report of two plans ------------------------------
// The file arguments of "/V" as the shell passed them: the document, up to
// two plans to compare and the target.
struct Vergleichsargumente
{
    QString Dokument;
    QStringList Plaene; // 0, 1 or 2 names of variants (or, second, a document file)
    QString Ziel;
};
// Splits them; false with a German message in `fehler` when fewer than two
// or more than four arguments follow, or the target is neither ".csv" nor ".pdf".
bool VergleichAuftragTrennen(const QStringList& dateien, Vergleichsargumente& auftrag, QString* fehler = nullptr);

// What the PDF report of "/V" gets: the document, the two plans (A before,
// B after) with their names, the comparison and the target file.
struct Vergleichsauftrag
{
    clsDokument& Dok;
    const Planbezug& A;
    const Planbezug& B;
    QString NameA;
    QString NameB;
    const Variantenvergleich& Vergleich;
    QString Ziel;
};
// The writer of the PDF report, which draws maps and so lives with the
// windows: the program registers it once at start. It returns false after
// telling meldungen what went wrong.
using VergleichsberichtPdf = std::function<bool(const Vergleichsauftrag& auftrag, Meldungen& meldungen)>;
void VergleichsberichtPdfAnmelden(VergleichsberichtPdf bericht);

// "/V file [A] [B | other file] target": loads the base map and the
// document and writes the comparison of two plans to the target, ".csv" as
// the realignment report (ExportVergleich in output/Textexport.h), ".pdf"
// through the registered PDF writer. The plans:
//   - none given: the last two variants of the document (the one before
//     the last is A); a document with one variant has nothing to compare;
//   - one: that variant of the document (A) against the current one (B),
//     or, when it is no variant's name but a document file (".vkr",
//     ".vkg"), the current variant (A) against that file's current plan (B);
//   - two: variant A against variant B, or against the current plan of the
//     document file B.
// Returns 0 when the report was written and the plans differ, 4 when it
// was written and they are equal, 2 without a whole base map, and 1 with a
// German message to meldungen otherwise (no document, unknown variant,
// nothing to compare, unreadable file, wrong target, writing failed).
int BefehlszeilenVergleich(const QString& programmordner, const QStringList& dateien, Meldungen& meldungen,
                           std::unique_ptr<Einstellungen> einstellungen);

// "/W file folder": loads the base map and the document and writes its web
// map folder with the choices the document keeps (output/Webkarte.h).
// Returns 0 on success, 2 without a whole base map, and 1 with a German
// message to meldungen otherwise (no document or folder, the folder could
// not be written; an old folder stays as it was).
int BefehlszeilenWebkarte(const QString& programmordner, const QStringList& dateien, Meldungen& meldungen,
                          std::unique_ptr<Einstellungen> einstellungen);
