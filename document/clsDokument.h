#pragma once
// One postal-code map as the user edits, saves and prints it: its map
// views, texts, page setup, view state, display settings and the
// per-postal-code tables sized from the country count of the base map.
//
// Reads are const, writes are operations: the document hands out its parts
// read-only; mutable access needs the write key Modellzugang
// (document/Modellzugang.h), which the window library cannot include. An
// operation (a non-const member of the document, or a model function that
// holds the key) does one whole change, refreshes the derived data and
// reports it once through Bearbeitet() as an Aenderung: the one place that
// sets the changed flag and tells the listeners (the undo history, the
// window's title and highlighted outline, the balance table). The parts
// themselves (map views, texts, view) do not report; the operation does.

#include "document/Aenderung.h"
#include "document/Kartenumfeld.h"
#include "document/clsKarte.h"
#include "document/clsKarten.h"
#include "document/clsText.h"
#include "document/clsView.h"
#include "document/clsPageSetup.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Programmumgebung;
class clsDaten;
class clsFahnen;
struct Fahne;
class clsEbenen;
class clsVarianten;
struct Gebietsplan;
class clsFarbtabelle;
class clsGebiete;
class clsKarte;
class Meldungen;
class clsLayern;
class clsOrte;
class clsOrte2;
struct GebietsAnsicht;
enum class Klasseneinteilung : int16_t;

// What a higher layer keeps for each document (the undo history); it is
// destroyed with the document, before the document's parts.
class Dokumentbeigabe
{
public:
    virtual ~Dokumentbeigabe() = default;
};

class clsDokument final : public Kartenumfeld
{
    friend class Modellzugang;

public:
    static constexpr int32_t kPLZSpalten = 100000;

    explicit clsDokument(Programmumgebung& app);
    ~clsDokument();

    clsDokument(const clsDokument&) = delete;
    clsDokument& operator=(const clsDokument&) = delete;

    Programmumgebung& App() const { return m_app; }

    // The name in the window list, the file it is saved in (the name
    // while it has none) and the format version it was read from.
    const QString& Name() const { return m_name; }
    const QString& Filename() const { return m_filename; }
    const QString& Version() const { return m_version; }
    // For the document list, the reader and saving: no edit of the content.
    void NameSetzen(const QString& name) { m_name = name; }
    void FilenameSetzen(const QString& datei) { m_filename = datei; }
    void VersionSetzen(const QString& version) { m_version = version; }

    // ---- owned objects (in the order they are created) ----------------
    const clsKarten& Karten() const { return m_karten; }
    const clsFahnen& Fahnen() const { return *m_fahnen; }
    // The territories with their ranges, assignment table and borders.
    const clsGebiete& Gebiete() const { return *m_gebiete; }
    const clsPageSetup& PageSetup() const { return m_pageSetup; }
    const clsOrte& Orte() const { return *m_orte; }
    const clsOrte2& Orte2() const { return *m_orte2; }
    const clsView& View() const { return m_view; }
    const clsDaten& Daten() const { return *m_daten; }
    // Colour scale, colour classes, the colour of every area and the individual legend.
    const clsFarbtabelle& Farben() const { return *m_farben; }
    const clsTexte& Texte() const { return m_texte; }
    const clsLayern& Layern() const { return *m_layern; }
    // The levels above the territories (areas, regions, ...) and which unit
    // every territory belongs to; empty in a document without levels.
    const clsEbenen& Ebenen() const { return *m_ebenen; }
    // The variants of the territory plan (territories/Varianten.h): the
    // current one is the live plan above (Gebiete() and Ebenen()), the
    // others are kept there as values.
    const clsVarianten& Varianten() const { return *m_varianten; }

    // ---- changes ------------------------------------------------------
    bool Geaendert() const { return m_geaendert; }
    // true reports an edit (as Bearbeitet()); false clears the flag (saving, loading).
    void SetGeaendert(bool geaendert);
    // Marks the document changed and tells every listener what was done
    // and what it touched (a bare name: anything may have changed).
    void Bearbeitet(const Aenderung& was = Aenderung());
    using Aenderungsmeldung = std::function<void(const Aenderung& was)>;
    // Returns a number for AenderungAbmelden.
    int BeiAenderung(Aenderungsmeldung meldung);
    void AenderungAbmelden(int nummer);

    // While one of these lives, edits are not reported: for building the
    // document (creation, reading a file) rather than editing it.
    class AenderungenAussetzen
    {
    public:
        explicit AenderungenAussetzen(clsDokument& dokument)
            : m_dokument(dokument)
        {
            ++m_dokument.m_ausgesetzt;
        }
        ~AenderungenAussetzen() { --m_dokument.m_ausgesetzt; }
        AenderungenAussetzen(const AenderungenAussetzen&) = delete;
        AenderungenAussetzen& operator=(const AenderungenAussetzen&) = delete;

    private:
        clsDokument& m_dokument;
    };

    // What a higher layer keeps for this document (the undo history): null
    // until it sets one; setting another destroys the one before.
    Dokumentbeigabe* Verlauf() { return m_verlauf.get(); }
    const Dokumentbeigabe* Verlauf() const { return m_verlauf.get(); }
    void SetVerlauf(std::unique_ptr<Dokumentbeigabe> verlauf) { m_verlauf = std::move(verlauf); }

    // ---- lifecycle ----------------------------------------------------
    // Makes this document the active one.
    void Activate();
    // Empties the document, clears it as the active one and removes it from
    // the collection, which destroys it: nothing may use it afterwards.
    void CClose();


    // Copies the display settings of map view 1 into the given view (not
    // its frame, section, legend and scale-bar positions).
    void AutoEinstellungenUebernehmen(const clsKarte& karte);

    // ---- legends and layers made from the document ----------------------
    // The individual legend from the flag control file: its heading becomes
    // that of map view 1, which shows the legend; one entry per colour entry,
    // then one per symbol entry (light grey). Nothing without a control file.
    void LegAutoErstellen();
    // Writes the territory outlines and labels (text up to the first "#") as
    // a layer file in the given font. False, after the message, when the
    // file could not be written; an existing file stays then as it was.
    bool LayerDateiSpeichern(const QString& fname, const clsFont& schrift);

    // ---- edits of the window's map tools and the city-name dialog; each
    // reports itself
    // Moves flag number fahne to the map point; a distance marker that
    // stood on the flag moves along; the flags are sorted again.
    void FahneVerschieben(int fahne, int x, int y);
    // A new flag of the postal code at the map point, in the default
    // colour and symbol; returns its number. With bestaetigt false it is
    // not yet an edit: the flag editor reports it when the user confirms.
    int FahneStecken(int32_t plz, int land, int x, int y, const QString& text, bool bestaetigt);
    // A new text object with its left top corner at (x, y) (page pixels at
    // zoom 100 %): the first in font size 28, each further one with the
    // font and transparency of the one added before it; the text is empty.
    const clsText* TextEinfuegen(int x, int y);
    void TextVerschieben(const clsText& text, int dx, int dy);
    // The distance marker at the map point, shown.
    void EntfernungsmarkerSetzen(int x, int y);
    // The place label the map shows for a postal code.
    void OrtsbezeichnungSetzen(int32_t plz, int land, const QString& bezeichnung);
    // Adds delta to the value of a postal code; the first value switches
    // the given map view's legend on. Reports "PLZ-Wert +1" / "PLZ-Wert -1".
    void PLZWertAendern(int land, int32_t plz, double delta, const clsKarte* karte);
    // Moves the label of the territory at this list position by (dx, dy)
    // surface pixels of the view; false when it stayed.
    bool GebietsbezeichnungVerschieben(int position, double dx, double dy, const GebietsAnsicht& ansicht);
    // The cities of the document (reported as "Städtenamen"): one taken
    // from the dialog's fields in place of the one named ersetzt, a new
    // "Neuer Ort", one removed, all removed, or the program's list again.
    void OrtUebernehmen(const QString& ersetzt, const QString& name, int32_t einwohner, int x, int y,
                        const QString& land, const QString& plz);
    void OrtNeu(const QString& land);
    void OrtLoeschen(const QString& name);
    void OrteLoeschen();
    // The program's list again, reported as was (empty: "Städtenamen").
    void OrteZuruecksetzen(const QString& was = QString());

    // ---- edits of one map view of this document (the window's zoom and
    // map tools, "Karteneinstellungen", "Städtenamen"); each changes the view
    // as the clsKarte function of the same name and reports the edit.
    // Nothing for a view of another document.
    // "Zoom"; false when nothing changed.
    bool KarteZoomen(const clsKarte& karte, double px, double py, double faktor);
    // "Verschieben"; false when the section stayed where it was.
    bool KarteVerschieben(const clsKarte& karte, double dx, double dy, double zoom);
    // The frame's edges or the whole frame: "Verschieben", an edit of that view.
    void KartenrahmenVerschieben(const clsKarte& karte, int dx, int dy, int griff);
    // "Legende verschieben" / "Maßstab verschieben".
    void LegendeVerschieben(const clsKarte& karte, double x, double y, double zoom);
    void MassstabVerschieben(const clsKarte& karte, double x, double y, double zoom);
    // "Fahnen anzeigen" when they were hidden.
    void FahnenEinblenden(const clsKarte& karte);
    // "Städtenamen" when anything changed.
    void StaedteEinstellen(const clsKarte& karte, bool anzeigen, int ab, bool punkte);
    // All display settings of the view; new decimal places recolour the
    // areas. One edit named was ("Karteneinstellungen" when empty);
    // nothing when nothing changed.
    void AnzeigeeinstellungenSetzen(const clsKarte& karte, const clsKarte::Anzeige& anzeige,
                                    const QString& was = QString());
    // Removes a page map view (map view 1 stays): "Kartenausschnitte".
    void KarteLoeschen(const clsKarte& karte);

    // ---- view state of one map view of this document: the section and
    // frame follow the window (scrolling, resizing, the overview) as the
    // clsKarte function of the same name does. They are not edits: nothing
    // is reported and no undo step made; what they change is saved with the
    // next edit. Nothing for a view of another document.
    void KarteZentrieren(const clsKarte& karte, double fx, double fy);
    void KartenrahmenSetzen(const clsKarte& karte, int32_t links, int32_t oben, int32_t rechts, int32_t unten);
    void KartenausschnittSetzen(const clsKarte& karte, double x, double y);
    void KartenausschnittBegrenzen(const clsKarte& karte);
    // False when nothing was scrolled (see clsKarte::Rollen).
    bool KarteRollen(const clsKarte& karte, bool waagrecht, int wert);
    void KarteUebersicht(const clsKarte& karte);
    void KartenrahmenAnpassen(const clsKarte& karte, int32_t x2, int32_t y2, double breite, double hoehe);
    // What a drawing of the view placed (clsKarte::PlatzierungUebernehmen):
    // derived data for the hit tests, not an edit.
    void PlatzierungUebernehmen(const clsKarte& karte, const clsKarte::Platzierung& platzierung);

    // ---- the text dialog's edits of one text of this document; each
    // reports itself as an edit of that text ("Text", "Schrift" (name,
    // size, bold and italic; the colour stays), "Textfarbe", "Hintergrund
    // transparent")
    void TextSetzen(const clsText& text, const QString& inhalt);
    void TextSchriftSetzen(const clsText& text, const clsFont& schrift);
    void TextFarbeSetzen(const clsText& text, uint32_t farbe);
    void TextTransparentSetzen(const clsText& text, bool transparent);
    // The dialog's changes, made while reports were held back, as one edit
    // "Text bearbeiten".
    void TextBearbeitet(const clsText& text);
    // A text placed with TextEinfuegen while reports were held back counts
    // once the user confirms it: "Text einfügen".
    void TextEingefuegt(const clsText& text);
    // The frame the drawing gave a text (it follows the text's content):
    // derived from the text, so no edit.
    void TextrahmenGezeichnet(const clsText& text, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // What else a drawing measured for the hit tests, none of it an edit:
    // the text of a legend class as drawn, a flag's hit rectangle in map
    // units (a flag number out of range is ignored), and the mark drawn last
    // through the scratch flag.
    void KlassentextGezeichnet(int klasse, const QString& text);
    void FahnenkastenGezeichnet(int fahne, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void HilfsfahneGezeichnet(const Fahne& fahne);
    // Removes the text (an active one stops being active); reported as
    // "Texte" unless reports are held back. Nothing for a text of another document.
    void TextLoeschen(const clsText& text);

    // ---- display settings ---------------------------------------------
    // The map maintenance tool is open: the drawing shows its marks and
    // the background picture. Not saved, so switching it is no edit.
    bool EditModus() const { return m_editModus; }
    void SetEditModus(bool an) { m_editModus = an; }
    // Map extent of the document in map units.
    // Set by KartengroesseGebieteErmitteln (and by the file reader).
    int16_t x1() const { return m_x1; }
    int16_t y1() const { return m_y1; }
    int16_t x2() const { return m_x2; }
    int16_t y2() const { return m_y2; }
    int16_t p1x() const { return m_x1; }
    int16_t p1y() const { return m_y1; }
    int16_t p2x() const { return m_x2; }
    int16_t p2y() const { return m_y2; }
    // Width and height of the map extent in map units, by which the map
    // views and the drawing scale the map; 0 before the extent is known.
    // Set by KartengroesseGebieteErmitteln (and by the file reader).
    int32_t dX() const { return m_dX; }
    int32_t dY() const { return m_dY; }
    // Distance marker in map units (set by EntfernungsmarkerSetzen).
    int16_t EntfPx() const { return m_entfPx; }
    int16_t EntfPy() const { return m_entfPy; }
    bool EntfAnzeigen() const { return m_entfAnzeigen; }
    // Moves the marker without showing it (kept in memory only, so no edit).
    void EntfernungsmarkerVerlegen(int x, int y);
    int16_t DatenAnzeigen() const { return m_datenAnzeigen; } // 1 area colours, 2 circles
    // Whether the areas take the sums of their territories: the setting,
    // in force while the data are shown as coloured areas (circles stand
    // for single codes). The setting itself stays when the user switches
    // to circles and back.
    bool Gebietsweise() const { return m_gebietsweise && m_datenAnzeigen != 2; }
    bool GebietsweiseEingestellt() const { return m_gebietsweise; }
    bool NullwerteAnzeigen() const { return m_nullwerteAnzeigen; }
    double DatenPunktGroesse() const { return m_datenPunktGroesse; }
    double DatenPunktGroesseBis() const { return m_datenPunktGroesseBis; }

    // How the values are shown ("PLZ-Daten" of "Karteneinstellungen") as one value.
    struct Datenanzeige
    {
        int16_t Modus; // 0 hidden, 1 coloured areas, 2 circles
        bool Gebietsweise;
        bool NullwerteAnzeigen;
        double PunktGroesse;
        double PunktGroesseBis;
        friend bool operator==(const Datenanzeige&, const Datenanzeige&) = default;
    };
    Datenanzeige Datendarstellung() const;
    // Sets them, recolours the areas and reports one edit; nothing when unchanged.
    void SetDatendarstellung(const Datenanzeige& d);

    // The automatic colour scale: number of classes and the two end colours.
    int16_t Abstufungen() const;
    uint32_t prFarbe1() const;
    uint32_t prFarbe2() const;
    // Classes are limited to 0..32767, colours to 24 bits.
    void Skala(int abstufung, uint32_t farbe1, uint32_t farbe2);
    // The user's overrides of the colour classes (0..ColortableMax) and the
    // individual legend (entries 1..n of the arrays); both recompute what
    // depends on them and count as an edit. Computed class bounds are
    // rounded to the decimal places of `ansicht`, the map view whose
    // settings the user edits (null: not rounded).
    void ColortableSet(const std::vector<QString>& farbe, const std::vector<QString>& legende,
                       const std::vector<QString>& wertBis, const clsKarte* ansicht);
    void LegTableSet(const std::vector<uint32_t>& farben, const std::vector<QString>& texte,
                     const std::vector<QString>& symbole);
    // The individual legend made of one entry per territory.
    void LegAutoBereiche();
    // How the classes are bounded (equal widths, quantiles, natural breaks,
    // rounded bounds); setting it recomputes the classes and colours and
    // reports "Klasseneinteilung", nothing when it is unchanged.
    Klasseneinteilung Einteilung() const;
    void KlasseneinteilungSetzen(Klasseneinteilung einteilung);

    // "Färben nach": the level whose unit colours fill the areas. 1 (the
    // default) colours by territory as a document without levels does; 2 and
    // up fill every area in the colour of its territory's unit on that level
    // (white where the territory has none there). A number that names no
    // level of the document reads as 1. Saved with the display settings.
    int Faerbeebene() const;
    // Sets it and reports "Färben nach", an edit of kind Darstellung; false
    // (nothing reported) when unchanged or no level of the document.
    bool FaerbeebeneSetzen(int ebene);

    // The flag link: the source the flags are read again from, with the
    // columns and defaults of its import and how it is refreshed.
    struct Fahnenverknuepfung
    {
        QString Dateiname;
        QString Trennzeichen = QStringLiteral(";");
        bool Ueberschriften = false;
        bool Korrektur = true;
        uint32_t Farbe = 16711680; // blue
        QString Symbol;
        int16_t Ausrichtung = 0;
        int16_t Tabelle = 0;
        int16_t PLZFeld = 0;
        int16_t BezeichnungFeld = 0;
        int16_t FarbeFeld = 0;
        int16_t SymbolFeld = 0;
        int16_t AusrichtungFeld = 0;
        int16_t LandFeld = 0; // country of the postal code (short name or ISO code); 0 = none
        // The columns of the flag text, one line each in this order (empty:
        // BezeichnungFeld alone), and those that go into the memo.
        QList<int16_t> BezeichnungFelder;
        QList<int16_t> InfoFelder;
        bool Autostart = false;
        bool Aktualisieren = false;
        int32_t Intervall = 60; // minutes
    };
    // The territory link (its columns are those of the territories).
    struct Gebieteverknuepfung
    {
        QString Dateiname;
        bool Autostart = false;
        bool Aktualisieren = false;
        int32_t Intervall = 60; // minutes
        // The level columns of the territory import (Importauftrag::Ebenenspalten).
        std::vector<int> Ebenenfelder;
    };
    const Fahnenverknuepfung& FahnenAkt() const { return m_fahnenAkt; }
    const Gebieteverknuepfung& GebieteAkt() const { return m_gebieteAkt; }

    // Re-reading the flag link and the territory link, registered by the
    // import layer (ImportLeserRegistrieren). Each replaces the flags or the
    // territories only when the source could be read and says whether it did.
    using Quellenleser = std::function<bool(clsDokument&)>;
    const Quellenleser& FahnenLeser() const { return m_fahnenLeser; }
    const Quellenleser& GebieteLeser() const { return m_gebieteLeser; }
    void SetFahnenLeser(Quellenleser leser) { m_fahnenLeser = std::move(leser); }
    void SetGebieteLeser(Quellenleser leser) { m_gebieteLeser = std::move(leser); }

    // Scanned background map for the map maintenance tool, with its
    // placement (map units) and scale.
    const QImage& Hintergrundbild() const { return m_hintergrundbild; }
    void SetHintergrundbild(const QImage& bild, double x = 0.0, double y = 0.0, double f = 1.0,
                            bool transparent = false);
    double HintergrundX() const { return m_hintergrundX; }
    double HintergrundY() const { return m_hintergrundY; }
    double HintergrundF() const { return m_hintergrundF; }
    bool HintergrundTransparent() const { return m_hintergrundTransparent; }

    // ---- operations of the windows --------------------------------------
    // Each does one whole change of the document, refreshes what depends on
    // it and reports the edit, so that the windows never write fields.

    // The settings of "Daten bearbeiten" (Gebietsweise taken only with mode
    // 1, mode 2 switches it off; sizes taken only when positive) and, when a
    // view is given, its data legend switch; recomputes the colours and
    // always reports "Anzeigeoptionen".
    void DatenanzeigeSetzen(const Datenanzeige& anzeige, const clsKarte* karte, bool legende);
    // A view of a document without values shows the data legend, so that
    // the first values typed appear in it. True when the switch changed; an
    // edit of its own, so that undoing the next change keeps it.
    bool DatenlegendeVorschlagen(const clsKarte& karte);
    // The data editor's values were changed by hand.
    void DatenBearbeitet();

    // Settings of the catchment and of the territories from flags; they
    // are not saved with the document, so changing them is no edit.
    struct Umkreiseinstellungen
    {
        int16_t EZone = 50;  // radius of the territories from flags, km
        int16_t EZone1 = 50; // catchment: full value within, km
        int16_t EZone2 = 50; // catchment: falling value over the next, km
        bool EMitUeberschneidung = true;
        bool FahnenEinfarbig = true;
        bool FahnenZusammenfassen = true;
    };
    const Umkreiseinstellungen& Umkreise() const { return m_umkreise; }
    void UmkreiseSetzen(const Umkreiseinstellungen& einstellungen) { m_umkreise = einstellungen; }

    // What "Als Webkarte veröffentlichen..." publishes (saved with the
    // document, so that "/W" writes the same folder again). Beyond the
    // territory of every postal code nothing is published unless chosen:
    // values and record counts, the units of the levels, contact texts and
    // flags are each switched on here.
    struct Webkarteneinstellungen
    {
        QString Titel;           // empty: the document's name
        std::vector<int> Ebenen; // levels (2 and up) whose units and borders are shown
        bool Werte = false;      // the value per postal code and territory, with the class colours
        bool Anzahl = false;     // the record count per postal code and territory
        bool Kontakt = false;    // the territory's notes (after "#") and its link
        bool Fahnen = false;     // the flags with their texts
        friend bool operator==(const Webkarteneinstellungen&, const Webkarteneinstellungen&) = default;
    };
    const Webkarteneinstellungen& Webkarte() const { return m_webkarte; }
    // The choices of the web-map dialog: "Webkarte einrichten" (an edit of
    // kind Darstellung that changes nothing on the map). Levels that do not
    // exist are dropped, the rest sorted; false when nothing changed.
    bool WebkarteEinrichten(const Webkarteneinstellungen& einstellungen);

    // The active search (kept in memory only, so no edit): the search word
    // (empty: no search) and the options of "Suchen".
    struct Suchoptionen
    {
        QString Wort;
        QString Fahne; // symbol of the marks
        bool GanzesWort = false;
        bool Entfernung = false; // a hit places the distance marker
        bool FaehnchenText = false;
        bool Textanzeige = false;
    };
    const Suchoptionen& Suche() const { return m_suche; }
    void SucheSetzen(const Suchoptionen& suche) { m_suche = suche; }
    // Ends the search (the word only; the options stay for the next one).
    void SucheBeenden() { m_suche.Wort.clear(); }
    // Centres the view on the first hit of the search word, at the given
    // magnification (0 keeps it), and shows the distance marker there when
    // the search asks for it. False, with the view as it was, without a hit.
    bool SuchtrefferZeigen(const clsKarte& karte, double vergroesserung);

    // Hides the marker (kept in memory only, so no edit).
    void EntfernungsmarkerAusblenden() { m_entfAnzeigen = false; }

    // A new page map view after the active one (vorher, may be null), framed,
    // with the display settings of map view 1 and the flag switch of the one
    // before. With `freierPlatz` it goes where the page is free (smaller when
    // needed); on a full page it is offset from the last page map so that it
    // covers no frame exactly, and always on the page. Without, it keeps the
    // default frame. Returns the view.
    const clsKarte* KarteEinfuegen(const clsKarte* vorher, bool freierPlatz = true);
    // Moves a page map frame or, without one, a text by (dx, dy) frame units,
    // only as far as the page lets it (a frame already over an edge is not
    // pushed further out). False when nothing moved (no edit then).
    bool SeitenobjektVerschieben(const clsKarte* karte, const clsText* text, int dx, int dy);
    // The page order of a map view or, without one, of a text: to the top
    // or to the bottom. Only in the page layout.
    void ReihenfolgeAendern(const clsKarte* karte, const clsText* text, bool vordergrund);
    void StrassenUmschalten(const clsKarte& karte);
    // Adds a layer file over the map ("Layer hinzufügen"); false with a
    // message when it cannot be read, and nothing changes.
    bool LayerHinzufuegen(const QString& datei, Meldungen& meldungen);
    // The normal view or the page layout (see clsView::SetTyp).
    void AnsichtSetzen(int32_t typ);
    // The zoom of the page layout ("Seite" or a percentage, see
    // clsView::SetZoom). Saved with the document but, like scrolling, no
    // edit of its own.
    void SeitenzoomSetzen(const QString& zoom);
    // The overlap of the poster sheets in mm (0..50), an edit of the page
    // ("Seite einrichten"); false when it stayed.
    bool UeberlappungSetzen(double mm);
    // The automatic colour scale (see Skala) with the areas recoloured:
    // one edit "Farbskala".
    void SkalaSetzen(int abstufung, uint32_t farbe1, uint32_t farbe2);
    // The base map was edited (map maintenance tool): the territory
    // borders are built from it again. Derived data only, no edit.
    void GrundkarteBearbeitet();
    // A new document made without a template: when it has no territory
    // yet, the territory of the default country with everything derived
    // from it, and a page map when it has none. Building it is no edit:
    // the document stays unchanged.
    void NeuAusstatten();
    void AlleFahnenLoeschen();
    void FahneLoeschen(int fahne);
    // After the page-setup and printing dialogs, whatever they changed.
    void SeiteEingerichtet();
    // "Seite einrichten": takes printer, paper, orientation, margins and
    // poster overlap of the dialog's page and, with layoutAnpassen, scales
    // the page layout (frames, fonts of texts, legends and scale bars) by
    // the same factor to the new printable area, centred on the axis with
    // room to spare. One edit; false when nothing changed.
    bool SeiteEinrichten(const clsPageSetup& neu, bool layoutAnpassen);
    void DruckdialogBeendet();
    // The territory editor's edits. New text, colour and link of territory
    // nr (its label point stays), with sums and colours: "PLZ-Bereich
    // ändern". A "Neuer PLZ-Bereich" under the lowest free number in the
    // palette colour of that number: "PLZ-Bereich hinzufügen"; returns the
    // number, 0 when none is free. The ranges and territories the editor
    // kept when it opened, with everything derived: "Änderungen zurücknehmen".
    void GebietEigenschaftenSetzen(int nr, const QString& text, uint32_t farbe, const QString& url);
    int GebietHinzufuegen();
    void GebieteZuruecksetzen(QString bereiche, const QString& gebiete);

    // ---- levels above the territories (territories/Ebenen.h; level 1 is
    // the territories, 2 the first level above them). Each operation checks
    // its input and, when it is valid and changes anything, changes the
    // levels and reports one edit of kind Ebenen (undo step, changed flag)
    // that names the levels (Aenderung::Ebenen), the units (Einheiten, of
    // the level named first) and the territories (Gebiete) whose own record
    // or parent changed. Invalid input (an unknown level, unit or territory,
    // an empty name) changes nothing, reports nothing and gives false or 0.
    // The territories themselves, their areas and sums stay as they are.
    // A new level on top of the others ("Ebene hinzufügen"); returns its
    // number (Anzahl() + 1 afterwards), 0 for an empty name.
    int EbeneHinzufuegen(const QString& name);
    // "Ebene umbenennen".
    bool EbeneUmbenennen(int ebene, const QString& name);
    // Removes a level and its units; the parts of its units move up to the
    // units' parents, or lose their parent when it was the top level. The
    // report names the level and every one above it (their numbers moved
    // down by one): "Ebene löschen".
    bool EbeneLoeschen(int ebene);
    // A new unit of a level with the next free number, under obereinheit
    // (a unit of the level above, 0 = none): "Einheit hinzufügen". Returns
    // its number, 0 when refused.
    int EinheitHinzufuegen(int ebene, const QString& name, uint32_t farbe, const QString& leiter = QString(),
                           int obereinheit = 0);
    // Name, colour and leader of a unit at once: "Einheit ändern"; false
    // when refused or nothing changed.
    bool EinheitSetzen(int ebene, int nr, const QString& name, uint32_t farbe, const QString& leiter);
    // Removes a unit; its parts lose their parent: "Einheit löschen".
    bool EinheitLoeschen(int ebene, int nr);
    // A unit under another parent of the level above (0 = none): "Einheit verschieben".
    bool EinheitVerschieben(int ebene, int nr, int obereinheit);
    // Several units of one level at once, one edit ("Einheiten
    // verschieben"); refused as a whole when a number is no unit of the
    // level or the parent is unknown; false when every unit already stood
    // there.
    bool EinheitenVerschieben(int ebene, const std::vector<int>& nrn, int obereinheit);
    // Territories under a unit of level 2 (0 = none), one or several at
    // once (a dragged selection is one edit): "Gebiet verschieben" /
    // "Gebiete verschieben". Refused as a whole when a number is no
    // territory of the document or the unit is unknown; false when every
    // territory already stood there.
    bool GebietVerschieben(int gebietNr, int einheitNr);
    bool GebieteVerschieben(const std::vector<int>& gebietNr, int einheitNr);

    // ---- variants of the territory plan (territories/Varianten.h). Each
    // operation is one edit (one undo step). Invalid input (an unknown
    // number, an empty name or one another variant has) changes nothing,
    // reports nothing and gives false or 0. Operations that replace the
    // live plan (switching, taking over, deleting the current variant)
    // report an edit of kind Alles: territories, areas, outlines, sums,
    // levels and the map extent may all have changed. The others leave the
    // live plan as it was and report kind Varianten.
    // A new variant named `name` after the others: a copy of the current
    // plan, or with `leer` a plan without territories, areas and levels.
    // The current variant stays the one being edited. When the document
    // had one variant only, that one is named "Aktuell" from now on.
    // "Variante anlegen"; returns the new variant's number, 0 when refused.
    int VarianteAnlegen(const QString& name, bool leer = false);
    // A new variant named `name` after the others with the given plan (a
    // past state of the plan, a plan read from elsewhere), which must be
    // one for this document's base map (its table has the document's rows).
    // The current variant stays the one being edited. "Variante anlegen";
    // returns the new variant's number, 0 when refused.
    int VarianteAusPlanAnlegen(const QString& name, Gebietsplan plan);
    // Makes variant nr the one being edited: the live plan is kept with the
    // variant that was current, nr's plan becomes live with everything
    // derived from it. "Variante wechseln"; false for the current one.
    bool VarianteWechseln(int nr);
    // "Variante umbenennen"; false when the name is not free or unchanged.
    bool VarianteUmbenennen(int nr, const QString& name);
    // Removes variant nr. The only variant cannot be removed. Removing the
    // current one first makes the variant before it current (the next one
    // when it is the first). When one variant is left, the document is
    // saved without variants again and that one is named "Aktuell".
    // "Variante löschen".
    bool VarianteLoeschen(int nr);
    // Takes over a compared variant: the current variant's plan becomes a
    // copy of variant nr's plan; nr stays as it is. "Variante übernehmen";
    // false for the current one, an unknown number, or when both plans are
    // already equal.
    bool VarianteUebernehmen(int nr);

    // ---- per-postal-code tables -----------------------------------------
    // Countries C of the base map when the document was created; the
    // tables hold the rows 0..C.
    int Laenderzahl() const { return m_laender; }

    // Territory number of (country, PLZ number); 0 = not on this map, and
    // for any pair outside the table.
    int16_t Gebgruppe(int land, int32_t plz) const;

    // Class colours: art 1 fill colour, art 2 class number; 0 before the first colouring.
    int32_t ColorIndex(int art, int land, int32_t plz) const;

    // Bytes held by the per-postal-code tables.
    size_t Tabellenspeicher() const;

private:
    // ---- reached through the write key (Modellzugang) only: the file
    // reader, the import, the model's algorithms and the undo history.
    // None of them reports; the operation that uses them does.

    // ---- derived data, refreshed by the command that changed their inputs,
    // always in this order
    // Gives every flagged postal code a territory when there is one.
    void PLZFahnenErgaenzen();
    void GrenzenBilden();
    // Bounding box of all assigned areas: the document extent x1..y2 and the
    // application's dX, dY.
    void KartengroesseGebieteErmitteln();
    void GebieteNeuBerechnen();
    // Class bounds and the colour of every area (class widths rounded to
    // the decimal places of the first map view, whatever view is active).
    void ColorIndexNeu();
    void GebietsbezeichnungenAusrichten();
    // All of the above: after the territory assignment changed.
    void ZuordnungNeuBerechnen();
    // After values changed: sums and colours.
    void DatenNeuBerechnen();
    // When only the no-territory entry exists: territory 1 with the default
    // country's name and the first colour of the palette, holding all its codes.
    bool StandardGebietAnlegen();

    // Gives every map view whose heading is free (not typed by the user,
    // clsKarte::LegendeTextFrei) the heading that names what its legend now
    // shows: `klassen` for the class legend, `eigene` for the own entries;
    // an empty text leaves that heading as it is. Reports nothing: the
    // operation that changed what the map shows reports it, in one edit.
    void LegendenueberschriftenVorschlagen(const QString& klassen, const QString& eigene);

    void AusdehnungSetzen(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
    {
        m_x1 = x1;
        m_y1 = y1;
        m_x2 = x2;
        m_y2 = y2;
    }
    void KartengroesseSetzen(int32_t dX, int32_t dY)
    {
        m_dX = dX;
        m_dY = dY;
    }

    // Plain setters for reading a file and for the model's own operations:
    // no report and no recolouring (the caller does both).
    void SetDatenAnzeigen(int16_t modus) { m_datenAnzeigen = modus; }
    void SetGebietsweise(bool an) { m_gebietsweise = an; }
    void SetNullwerteAnzeigen(bool an) { m_nullwerteAnzeigen = an; }
    void SetDatenPunktGroesse(double groesse) { m_datenPunktGroesse = groesse; }
    void SetDatenPunktGroesseBis(double groesse) { m_datenPunktGroesseBis = groesse; }
    void SetFaerbeebene(int ebene) { m_faerbeebene = ebene; }
    void SetWebkarte(const Webkarteneinstellungen& einstellungen) { m_webkarte = einstellungen; }

    // Plain setters for reading a file and for the import, which reports
    // the edit it belongs to.
    void FahnenAktSetzen(const Fahnenverknuepfung& link) { m_fahnenAkt = link; }
    void GebieteAktSetzen(const Gebieteverknuepfung& link) { m_gebieteAkt = link; }

    // Scales the frames and fonts of the page layout by faktor and moves
    // them by (dx, dy) screen pixels (no report of its own).
    void LayoutSkalieren(double faktor, double dx, double dy);

    void SetGebgruppe(int land, int32_t plz, int16_t gebiet);
    void GebgruppeLeeren();

    // The normal view or the page layout without a report. Entering the
    // page layout takes over the settings of map view 1 into every page map
    // view with AutoEinstellungen and clears the active map view; the normal
    // view makes map view 1 active (both only while this document is the
    // active one, so that reading another document leaves them alone).
    void AnsichtstypSetzen(int32_t typ);
    // Removes a map view or a text by position, without a report; the
    // application's active view or text stops pointing at it.
    void KarteEntfernen(int nr);
    void TextEntfernen(int nr);

    // What the map views read of the document.
    Kartenausdehnung Kartenbezug() const override;

    // The document's own view (text) of that name when it is this very object; null otherwise.
    clsKarte* EigeneKarte(const clsKarte& karte);
    // Reports an edit of that view as was, of kind Kartenansicht.
    void KarteBerichten(const clsKarte& karte, const QString& was);
    // The same for a change of the section only (zoom, scrolling): NurAnsicht.
    void AnsichtBerichten(const clsKarte& karte, const QString& was);
    clsText* EigenerText(const clsText& text);
    // Reports an edit of that text as was.
    void TextBerichten(const clsText& text, const QString& was);
    // Reports an edit of the levels.
    void EbenenBerichten(const QString& was, std::vector<int> ebenen, std::vector<int> einheiten,
                         std::vector<int> gebiete);
    // Makes a plan (territories/Varianten.h) the live one with everything
    // derived from it, without a report. The outlines of the plan that was
    // live are kept with variant `bisher` (0: with none), so that switching
    // back needs not build them.
    void PlanEinsetzen(Gebietsplan plan, int bisher);

    Programmumgebung& m_app;
    bool m_geaendert = false;
    int m_ausgesetzt = 0;
    int m_naechsteMeldung = 1;
    std::vector<std::pair<int, Aenderungsmeldung>> m_meldungen;

    // Before the owned objects: they reach the document while being built.
    int m_laender = 0;

    clsKarten m_karten;
    std::unique_ptr<clsFahnen> m_fahnen;
    std::unique_ptr<clsGebiete> m_gebiete;
    clsPageSetup m_pageSetup;
    std::unique_ptr<clsOrte> m_orte;
    std::unique_ptr<clsOrte2> m_orte2;
    clsView m_view;
    std::unique_ptr<clsDaten> m_daten;
    std::unique_ptr<clsFarbtabelle> m_farben;
    clsTexte m_texte;
    std::unique_ptr<clsLayern> m_layern;
    std::unique_ptr<clsEbenen> m_ebenen;
    std::unique_ptr<clsVarianten> m_varianten;

    Umkreiseinstellungen m_umkreise;
    Suchoptionen m_suche;
    Webkarteneinstellungen m_webkarte;
    Fahnenverknuepfung m_fahnenAkt;
    Gebieteverknuepfung m_gebieteAkt;
    QString m_name;
    QString m_filename;
    QString m_version;
    int16_t m_x1 = 0;
    int16_t m_y1 = 0;
    int16_t m_x2 = 0;
    int16_t m_y2 = 0;
    int32_t m_dX = 0;
    int32_t m_dY = 0;

    QImage m_hintergrundbild;
    double m_hintergrundX = 0.0;
    double m_hintergrundY = 0.0;
    double m_hintergrundF = 1.0;
    bool m_hintergrundTransparent = false;

    bool m_editModus = false;
    int16_t m_entfPx = 0;
    int16_t m_entfPy = 0;
    bool m_entfAnzeigen = false;

    int16_t m_datenAnzeigen = 1;
    bool m_gebietsweise = true;
    bool m_nullwerteAnzeigen = false;
    double m_datenPunktGroesse = 1.0;
    double m_datenPunktGroesseBis = 0.0;
    int m_faerbeebene = 1;

    Quellenleser m_fahnenLeser;
    Quellenleser m_gebieteLeser;

    // Last member: destroyed first, while the document is still whole.
    std::unique_ptr<Dokumentbeigabe> m_verlauf;
};
