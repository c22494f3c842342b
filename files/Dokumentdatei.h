#pragma once
// Document files (".vkr") and templates (".vkg"): writing a document, reading
// one, opening a file as a new document and applying a template. The format
// is described in docs/dateiformat.md.
//
// These are the functions the window calls; their names stay stable.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class Meldungen;
class Programmumgebung;
class clsDokument;
class clsXML;
struct Gebietsplan;
struct Zuordnungsaenderung;

// ---- writing -----------------------------------------------------------------
// The complete file content of the document (Windows-1252, CR LF).
QByteArray DokumentText(const clsDokument& dok);

// The same text in its parts, in file order; joined they give DokumentText.
enum class Textteil {
    Kopf,         // declaration, version, view, page
    Orte,         // Ort, Ort2
    Fahnen,       // Fahne
    Datenanzeige, // DatenAnzeigen, Individuell
    Karten,       // Karte0, Karte
    Layer,
    Texte,   // Textobjekt
    Gebiete, // Gebiet, Eintrag, Ebenen, Varianten
    Quellen, // Datenquelle, Fahnenquelle, Gebietequelle
    Werte,   // Wert, and the end of the document
    Anzahl
};
inline constexpr int kTextteile = static_cast<int>(Textteil::Anzahl);

struct DokumentTextteile
{
    std::array<QByteArray, kTextteile> Teile;
    QByteArray Ganz() const;
};

// The large parts (places, flags, territories, values) as last written,
// with a fingerprint of what they were written from: a part whose state is
// unchanged is taken from here instead of being written again.
struct Textteilspeicher
{
    std::array<uint64_t, kTextteile> Stand{};
    std::array<QByteArray, kTextteile> Text;
    std::array<bool, kTextteile> Gueltig{};
};
DokumentTextteile DokumentTextInTeilen(const clsDokument& dok, Textteilspeicher* speicher = nullptr);

// Saves the document: the file is written beside the target and then put in
// its place, so a failure never destroys the previous file. On success the
// document's Filename becomes datei, it is no longer marked changed, and
// with the option TempFileSpeichern the cache file (".vkx") is written too.
// False with a message on failure; the document is left as it was.
bool DokumentSpeichern(clsDokument& dok, const QString& datei, Meldungen& meldungen);

// ---- reading -----------------------------------------------------------------
// Which part of a file the reader takes over.
enum class Dateiabschnitt {
    Alles,
    Daten,   // DatenAnzeigen, Wert, Individuell
    Fahnen,  // Fahne
    Gebiete, // Gebiet, Eintrag
};

// Maps a read node table onto the document (XMLEinlesen). Full reads leave
// the document unchanged-flagged; section reads leave the flag to the caller.
// False (with the message "Fehler beim Einlesen der Datei. Vorgang wurde
// abgebrochen.") when the mapping had to stop; what was read so far stays.
bool XMLEinlesen(clsDokument& dok, const clsXML& xml, Dateiabschnitt auswahl, Meldungen& meldungen);

// What becomes of a file that can be read only in part (it ends too early,
// or its reading had to stop).
enum class Teilweise {
    // The part read opens as a new, unnamed document (with a message), so
    // that saving asks for a name and never shortens the file.
    AlsNeuesDokument,
    // Nothing is opened (with a message): for output that must show the
    // whole document.
    Ablehnen,
};

// Opens a document file as a new document of the application and returns
// it; the documents already open are not touched. The file is checked
// first: one that cannot be read or is no document file gives a message and
// null, and nothing is created. A file read only in part is handled as
// teilweise says. The caller activates the new document.
clsDokument* DokumentOeffnen(Programmumgebung& app, const QString& datei, Meldungen& meldungen,
                             Teilweise teilweise = Teilweise::AlsNeuesDokument);

// Checks a file before anything is made for it: it must exist, be readable
// and be a document file (with leerErlaubt an empty file passes too: an
// empty template). False with the German message otherwise. vollstaendig
// (when given) tells whether the file ends as a document file ends.
bool DokumentdateiPruefen(const QString& datei, Meldungen& meldungen, bool leerErlaubt = false,
                          bool* vollstaendig = nullptr);

// The file a template name stands for (see VorlageAnwenden); nothing is
// created. An empty name is "Standard.vkg" in the template folder.
QString VorlagenPfad(const Programmumgebung& app, const QString& datei);

// Reads a document or template file into the document (the steps of
// opening: the document's map views, territories, flags and places are
// replaced, outlines come from the cache file when it is current, a second
// map view for the page layout is added when there is only one). False with
// a message when the file cannot be read.
bool DokumentLaden(clsDokument& dok, const QString& datei, Meldungen& meldungen);

// Puts the document back into the state a text of DokumentText describes
// (for undo): the parts are emptied and read from the text, outlines, sums,
// colours and labels rebuilt; name and file name stay. False with a message
// when the text cannot be read. Not reported as an edit; the changed flag
// is left cleared.
bool DokumentTextLesen(clsDokument& dok, const QByteArray& text, Meldungen& meldungen);

// Reads a text of DokumentText (Windows-1252) into a node table; false with
// the reader's message when it is no complete document text.
bool DokumentTextParsen(clsXML& xml, const QByteArray& text, Meldungen& meldungen);

// The same for a text whose parts marked in geaendert differ from the
// document's present text: territories, flags, values and the data display
// are read on their own, and only the outlines of territories whose areas
// changed are built again; any other part reads the whole text. When only
// the territories changed and the map extent stayed, aenderung (when given)
// tells which part of the map to draw again; otherwise its Alles is set.
bool DokumentTextteileLesen(clsDokument& dok, const DokumentTextteile& text,
                            const std::array<bool, kTextteile>& geaendert, Meldungen& meldungen,
                            Zuordnungsaenderung* aenderung = nullptr);

// Applies a template (a new document gets one): an empty name means "Standard.vkg" in
// the template folder; a name that does not exist as given is looked up in
// the template folder, and created there empty when it is missing (an empty
// template gives the default territory over the default country). Linked
// sources with autostart are read again afterwards. False when the file
// could be read only in part (it ends inside an element, or the reading had
// to stop); a missing or empty template counts as read.
bool VorlageAnwenden(clsDokument& dok, const QString& datei, Meldungen& meldungen);

// ---- section reads for linked sources that are themselves document files ----
// Each empties its part of the document first and reads that part of the
// file. False with a message when the file cannot be read (the document is
// then unchanged). The caller recomputes and marks the document changed.
bool DatenAusDokumentLesen(clsDokument& dok, const QString& datei, Meldungen& meldungen);
bool FahnenAusDokumentLesen(clsDokument& dok, const QString& datei, Meldungen& meldungen);
bool GebieteAusDokumentLesen(clsDokument& dok, const QString& datei, Meldungen& meldungen);

// The current territory plan of a document file (territories/Varianten.h),
// for comparing it with a plan of an open document: read headless into a
// throwaway document on the application's base map, nothing of the
// application changes. With `variante` the plan of that variant of the
// file instead. False with a German message when the file is no readable
// document file, or has no variant of that name.
bool PlanAusDatei(Programmumgebung& app, const QString& datei, Meldungen& meldungen, Gebietsplan& plan,
                  const QString& variante = QString());

// Registers the readers of linked sources that are document files: the data
// set's (clsDaten::DokumentLeser) and, in front of whatever readers the
// document has already, its flag and territory readers (clsDokument::
// FahnenLeser, GebieteLeser: a ".vkr"/".vkg" source is read here, any other
// goes on to the reader registered before). VorlageAnwenden does this for
// every document it fills, after the preparations below.
void DateiLeserRegistrieren(clsDokument& dok);

// Functions that prepare every document before a template or file is read
// into it, for example the import layer's readers of linked text and
// spreadsheet files (they must be in place before links with autostart are
// read). Registered once per application, at start.
using Dokumentvorbereitung = std::function<void(clsDokument&)>;
void DokumentvorbereitungAnmelden(Programmumgebung& app, Dokumentvorbereitung vorbereitung);
