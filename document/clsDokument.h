#pragma once
// One postal-code map as the user edits, saves and prints it: its map
// views, texts, page setup, view state, display settings and the
// per-postal-code tables sized from the country count of the base map.
//
// Every edit of the document reports itself through Bearbeitet(), the one
// place that sets the changed flag and tells the listeners (the window's
// title, later the undo history). Setters of the document classes that are
// edits call it; commands that set plain members call it themselves.

#include "document/clsKarten.h"
#include "document/clsText.h"
#include "document/clsView.h"
#include "output/clsPageSetup.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class clsApp;
class clsKarte;

class clsDokument
{
public:
    static constexpr int32_t kPLZSpalten = 100000;

    explicit clsDokument(clsApp& app);
    ~clsDokument();

    clsDokument(const clsDokument&) = delete;
    clsDokument& operator=(const clsDokument&) = delete;

    clsApp& App() const { return m_app; }

    QString Name;
    QString Filename;
    QString Version;

    // ---- owned objects (in the order they are created) ----------------
    clsKarten& Karten() { return m_karten; }
    const clsKarten& Karten() const { return m_karten; }
    // Fahnen (clsFahnen, flags/): the flag set goes here.
    // Gebiete (clsGebiete, territories/): the territories with their ranges go here.
    clsPageSetup& PageSetup() { return m_pageSetup; }
    const clsPageSetup& PageSetup() const { return m_pageSetup; }
    // Orte, Orte2 (clsOrte, clsOrte2, map/): places and place-name labels go here.
    clsView& View() { return m_view; }
    const clsView& View() const { return m_view; }
    // The document reader (files/) goes here.
    // Daten (clsDaten, data/): the PLZ data set with Colortable and LegTable goes here.
    clsTexte& Texte() { return m_texte; }
    const clsTexte& Texte() const { return m_texte; }
    // Layern (clsLayern, map/): the outline layers go here.

    // ---- changes ------------------------------------------------------
    bool Geaendert() const { return m_geaendert; }
    // true reports an edit (as Bearbeitet()); false clears the flag (saving, loading).
    void SetGeaendert(bool geaendert);
    // Marks the document changed and tells every listener what was done.
    void Bearbeitet(const QString& was = QString());
    using Aenderungsmeldung = std::function<void(const QString& was)>;
    // Returns a number for AenderungAbmelden.
    int BeiAenderung(Aenderungsmeldung meldung);
    void AenderungAbmelden(int nummer);

    // While one of these lives, edits are not reported: for building the
    // document (creation, reading a file) rather than editing it.
    class AenderungenAussetzen
    {
    public:
        explicit AenderungenAussetzen(clsDokument& dokument) : m_dokument(dokument) { ++m_dokument.m_ausgesetzt; }
        ~AenderungenAussetzen() { --m_dokument.m_ausgesetzt; }
        AenderungenAussetzen(const AenderungenAussetzen&) = delete;
        AenderungenAussetzen& operator=(const AenderungenAussetzen&) = delete;

    private:
        clsDokument& m_dokument;
    };

    // ---- lifecycle ----------------------------------------------------
    // Makes this document the active one.
    void Activate();
    // Loads the content of a document or template file; the standard
    // template when dateiname is empty.
    void AddTemplate(const QString& dateiname);
    // Empties the document, clears it as the active one and removes it from
    // the collection, which destroys it: nothing may use it afterwards.
    void CClose();

    // Copies the display settings of map view 1 into the given view (not
    // its frame, section, legend and scale-bar positions).
    void AutoEinstellungenUebernehmen(clsKarte& karte);

    // ---- display settings ---------------------------------------------
    bool EditModus = false; // the map maintenance tool is open
    // Map extent of the document in map units.
    int16_t x1 = 0;
    int16_t y1 = 0;
    int16_t x2 = 0;
    int16_t y2 = 0;
    int16_t p1x() const { return x1; }
    int16_t p1y() const { return y1; }
    int16_t p2x() const { return x2; }
    int16_t p2y() const { return y2; }
    // Distance marker in map units.
    int16_t EntfPx = 0;
    int16_t EntfPy = 0;
    bool EntfAnzeigen = false;
    int16_t DatenAnzeigen = 1; // 1 area colours, 2 circles
    bool Gebietsweise = true;
    bool NullwerteAnzeigen = false;
    double DatenPunktGroesse = 1.0;
    double DatenPunktGroesseBis = 0.0;

    // The automatic colour scale: number of classes and the two end colours.
    int16_t Abstufungen() const { return m_abstufungen; }
    uint32_t prFarbe1() const { return m_prFarbe1; }
    uint32_t prFarbe2() const { return m_prFarbe2; }
    // Classes are limited to 0..32767, colours to 24 bits.
    void Skala(int abstufung, uint32_t farbe1, uint32_t farbe2);

    bool FahnenEinfarbig = true;
    bool FahnenZusammenfassen = true;
    // Catchment radii in km.
    int16_t EZone = 50;
    int16_t EZone1 = 50;
    int16_t EZone2 = 50;
    bool EMitUeberschneidung = true;

    // Flag link (re-read from a file).
    QString FahnenAktDateiname;
    QString FahnenAktTrennzeichen = QStringLiteral(";");
    bool FahnenAktUeberschriften = false;
    bool FahnenAktKorrektur = true;
    uint32_t FahnenAktFarbe = 16711680; // blue
    QString FahnenAktSymbol;
    int16_t FahnenAktAusrichtung = 0;
    int16_t FahnenAktTabelle = 0;
    int16_t FahnenAktPLZFeld = 0;
    int16_t FahnenAktBezeichnungFeld = 0;
    int16_t FahnenAktFarbeFeld = 0;
    int16_t FahnenAktSymbolFeld = 0;
    int16_t FahnenAktAusrichtungFeld = 0;
    bool FahnenAutostart = false;
    bool FahnenAktualisieren = false;
    int32_t FahnenAktIntervall = 60; // minutes

    // Territory link.
    QString GebieteAktDateiname;
    bool GebieteAutostart = false;
    bool GebieteAktualisieren = false;
    int32_t GebieteAktIntervall = 60; // minutes

    // Search state (kept in memory only).
    QString Suchwort;
    QString SuchenFahne;
    bool SuchenGanzesWort = false;
    bool SuchenEntfernung = false;
    bool SuchenFaehnchenText = false;
    bool SuchenTextanzeige = false;

    // Scanned background map for the map maintenance tool, with its
    // placement (map units) and scale.
    const QImage& Hintergrundbild() const { return m_hintergrundbild; }
    void SetHintergrundbild(const QImage& bild, double x = 0.0, double y = 0.0, double f = 1.0,
                            bool transparent = false);
    double HintergrundX() const { return m_hintergrundX; }
    double HintergrundY() const { return m_hintergrundY; }
    double HintergrundF() const { return m_hintergrundF; }
    bool HintergrundTransparent() const { return m_hintergrundTransparent; }

    // ---- per-postal-code tables -----------------------------------------
    // Countries C of the base map when the document was created; the
    // tables hold the rows 0..C.
    int Laenderzahl() const { return m_laender; }

    // Territory number of (country, PLZ number); 0 = not on this map, and
    // for any pair outside the table.
    int16_t Gebgruppe(int land, int32_t plz) const
    {
        return Im(land, plz) ? m_gebgruppe[Zelle(land, plz)] : int16_t(0);
    }
    void SetGebgruppe(int land, int32_t plz, int16_t gebiet);
    void GebgruppeLeeren();
    // The row of one country (empty outside 0..C), for loops over all codes.
    std::span<int16_t> GebgruppeZeile(int land);
    std::span<const int16_t> GebgruppeZeile(int land) const;

    // Class colours, made by the first colouring: art 1 fill colour, art 2
    // class number. Reads give 0 until then.
    bool ColorIndexAngelegt() const { return !m_colorIndex.empty(); }
    int32_t ColorIndex(int art, int land, int32_t plz) const;
    // Creates the table on first use.
    void SetColorIndex(int art, int land, int32_t plz, int32_t wert);
    // (Re)creates the table with every entry 0.
    void ColorIndexNeuAnlegen();

    // Bytes held by the per-postal-code tables.
    size_t Tabellenspeicher() const;

private:
    bool Im(int land, int32_t plz) const { return land >= 0 && land <= m_laender && plz >= 0 && plz < kPLZSpalten; }
    static size_t Zelle(int land, int32_t plz)
    {
        return static_cast<size_t>(land) * kPLZSpalten + static_cast<size_t>(plz);
    }
    size_t Tabellenzellen() const { return static_cast<size_t>(m_laender + 1) * kPLZSpalten; }

    clsApp& m_app;
    bool m_geaendert = false;
    int m_ausgesetzt = 0;
    int m_naechsteMeldung = 1;
    std::vector<std::pair<int, Aenderungsmeldung>> m_meldungen;

    // Before the owned objects: they reach the document while being built.
    int m_laender = 0;
    int16_t m_abstufungen = 5;
    uint32_t m_prFarbe1 = 0xFFFFFF;
    uint32_t m_prFarbe2 = 0x0000FF;

    clsKarten m_karten;
    clsPageSetup m_pageSetup;
    clsView m_view;
    clsTexte m_texte;

    std::vector<int16_t> m_gebgruppe;
    std::vector<int32_t> m_colorIndex; // [art 1..2][land 0..C][plz], empty until the first colouring

    QImage m_hintergrundbild;
    double m_hintergrundX = 0.0;
    double m_hintergrundY = 0.0;
    double m_hintergrundF = 1.0;
    bool m_hintergrundTransparent = false;
};
