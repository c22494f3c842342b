#pragma once
// Sales territories of a document: the territory records, the PLZ ranges
// that assign areas to them and the dense assignment table that drawing,
// hit tests and sums read.

#include "territories/Ausgleichseinstellungen.h"
#include "territories/GebietsAnsicht.h"
#include "map/Grenzsegment.h"

#include <QHash>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class clsGrundkarte;
class clsKartenDef;
class Meldungen;

// One territory. Nr 0 is the no-territory entry at position 1.
class clsGebiet
{
public:
    int16_t Nr() const { return m_nr; }
    // Line breaks are CR LF; a part after the first "#" is a second name.
    const QString& Text() const { return m_text; }
    uint32_t Color() const { return m_color; }
    // Label point (0: not placed yet).
    int16_t X() const { return m_x; }
    int16_t Y() const { return m_y; }
    const QString& URL() const { return m_url; }
    // Sum of the values and records of its postal codes.
    double Wert() const { return m_wert; }
    int32_t Anzahl() const { return m_anzahl; }

    // Plain setters for the territory collection, the reader and the
    // model's operations (which report the edit).
    void SetNr(int16_t nr) { m_nr = nr; }
    void SetText(const QString& text) { m_text = text; }
    void SetColor(uint32_t color) { m_color = color; }
    void SetX(int16_t x) { m_x = x; }
    void SetY(int16_t y) { m_y = y; }
    void SetURL(const QString& url) { m_url = url; }
    void SetWert(double wert) { m_wert = wert; }
    void SetAnzahl(int32_t anzahl) { m_anzahl = anzahl; }

    // The text as shown on the map: up to the first "#", the default name
    // in the program's language.
    QString Bezeichnung() const;

    // The name a territory added in the territory editor gets ("Neuer
    // PLZ-Bereich") is kept in German in every document and shown in the
    // program's language: the shown form of a stored text, and the stored
    // form of a text as shown (any other text stays as it is).
    static const QString kNeuerPLZBereich;
    static QString TextAnzeigen(const QString& gespeichert);
    static QString TextSpeichern(const QString& angezeigt);

private:
    int16_t m_nr = 0;
    QString m_text;
    uint32_t m_color = 16777215;
    int16_t m_x = 0;
    int16_t m_y = 0;
    QString m_url;
    double m_wert = 0;
    int32_t m_anzahl = 0;
};

// One PLZ range of a territory.
class clsGebGruppe
{
public:
    int32_t Von = 0;
    int32_t Bis = 0;
    int16_t Gruppe = 0;
    int16_t karteidx = 0;
};

// What the territories need from the rest of the program.
struct GebietsUmgebung
{
    const clsGrundkarte* Karte = nullptr;
    const clsKartenDef* Laender = nullptr;
    int LandDefault = 1; // Landindex used for postal codes without a country
    // Progress of GrenzenBilden (message, percent); the application object's
    // GrenzenBilden event goes here.
    std::function<void(const QString& meldung, double fortschritt)> GrenzenFortschritt = {};
    // Asks the overlap questions of EintraegeUebernehmen; none asked when null.
    Meldungen* Meldung = nullptr;
    // Data value of a postal code (Landindex, PLZ number) for tooltips; 0 when unset.
    std::function<double(int land, int32_t plz)> DatenWert = {};
};

// A flag's postal code, as PLZFahnenErgaenzen needs it.
struct FahnenPLZ
{
    int32_t PLZ = 0;
    int16_t karteidx = 0;
};

// Bounding box of all assigned areas with margins, and its width and height.
struct GebietsKartengroesse
{
    int16_t x1 = 0;
    int16_t y1 = 0;
    int16_t x2 = 0;
    int16_t y2 = 0;
    int32_t dX = 0;
    int32_t dY = 0;
};

class clsGebiete
{
public:
    // The assignment table is sized for the store's countries 0..laender.
    clsGebiete(const GebietsUmgebung& umgebung, int laender);
    ~clsGebiete();

    const GebietsUmgebung& Umgebung() const { return m_umgebung; }
    void SetzeUmgebung(const GebietsUmgebung& umgebung) { m_umgebung = umgebung; }

    // ---- territory collection (1-based, position 1 is the no-territory entry)
    // Creates or re-creates a territory; "<BR/>" in text becomes CR LF; an
    // existing territory with the same number is removed first, so the new
    // one goes to the end.
    clsGebiet* Add(int16_t x, int16_t y, int16_t nr, const QString& text, uint32_t color, const QString& url);
    int Count() const { return static_cast<int>(m_gebiete.size()); }
    // By position; the no-territory entry when outside 1..Count.
    clsGebiet* Item(int position);
    const clsGebiet* Item(int position) const;
    // By key (the decimal text of Nr, compared without regard to case); the
    // no-territory entry when there is none.
    clsGebiet* Item(const QString& key);
    const clsGebiet* Item(const QString& key) const;
    // By territory number (same as the key lookup, without the text).
    clsGebiet* ItemNr(int nr);
    const clsGebiet* ItemNr(int nr) const;
    // Position of the territory with this number, 0 when none.
    int Position(int nr) const;
    void Remove(int position);
    void Remove(const QString& key);
    // Removes every territory, the no-territory entry included (automatic
    // creation puts a fresh one in afterwards).
    void AlleEntfernen();
    // Removes positions 2..Count.
    void EchteEntfernen();

    // ---- the plan as a value (the variants of a document keep copies)
    // The real territories (positions 2..Count) in collection order, and
    // the range list.
    std::vector<clsGebiet> GebieteKopie() const;
    std::vector<clsGebGruppe> BereicheKopie() const { return m_gruppen; }
    // Replaces the real territories, the range list and the assignment
    // table at once (the no-territory entry stays); a table of another size
    // than LaenderZeilen() * 100000 leaves every area without territory.
    // Outlines, sums and labels are the caller's.
    void PlanSetzen(std::vector<clsGebiet> gebiete, std::vector<clsGebGruppe> bereiche, std::vector<int16_t> tabelle);
    // The outlines of every territory with the territory of each segment,
    // as a value: a plan put aside keeps them, so that it comes back
    // without building them. Empty when they were not built here (read
    // from a cache file).
    struct Grenzstand
    {
        std::vector<Grenzsegment> Grenzen;
        std::vector<int16_t> Gebiete;
        bool Leer() const { return Grenzen.size() <= 1 || Gebiete.size() != Grenzen.size(); }
    };
    Grenzstand GrenzenKopie() const;
    // Takes the outlines out (the collection is left without any) ...
    Grenzstand GrenzenAbgeben();
    // ... and puts outlines of this very assignment back; an empty value
    // leaves none, so that the next GrenzenBildenGebiete builds all.
    void GrenzenUebernehmen(Grenzstand stand);

    // ---- assignment table and ranges
    int LaenderZeilen() const { return m_laenderZeilen; }
    int16_t Gebgruppe(int32_t plz, int karteidx) const
    {
        if (karteidx < 0 || karteidx >= m_laenderZeilen || plz < 0 || plz > 99999)
            return 0;
        return m_tabelle[static_cast<size_t>(karteidx) * 100000 + static_cast<size_t>(plz)];
    }
    // Clears the table; the range list stays.
    void DelGebgruppen();
    // Writes gruppe into the table for von..bis; returns the old territory of
    // the last PLZ that had one, else 0.
    int16_t AddGebgruppen(int32_t von, int32_t bis, int16_t karteidx, int16_t gruppe);
    // Adds a range to list and table (clamping it); the all-zero range
    // resets list and table. Returns the overlapped territory or 0.
    int16_t AddGebietsGruppe(clsGebGruppe bereich);
    int GebGruppenCount() const { return static_cast<int>(m_gruppen.size()); }
    // 1-based; null outside.
    const clsGebGruppe* Gebgruppen(int i) const;

    // ---- text forms (lines end with CR LF, fields separated by ";")
    // Replaces all ranges by those of bereichsliste (applied in ascending
    // territory number) and, when gebietsliste is not empty, all territories.
    // Each overlap with a range applied before is counted and, while meldungen
    // is set, reported with a Yes/No question; No clears meldungen.
    // bereichsliste becomes the canonical list of the ranges now held.
    // Returns the overlap count.
    int EintraegeUebernehmen(QString& bereichsliste, const QString& gebietsliste, bool& meldungen);
    // Gebietsliste (positions 2..Count) and Bereichsliste (range list order).
    void GebietezuText(QString& gebietsliste, QString& bereichsliste) const;
    // A gap-free range list derived from the assignment table, one run of
    // equal territory per line, borders at round numbers.
    QString PLZGebieteNeuBerechnen() const;
    // The same for another assignment (territory of a country's PLZ), with
    // the territory numbers written with `stellen` digits.
    QString PLZGebieteNeuBerechnen(const std::function<int(int land, int32_t plz)>& gebietVon, int stellen) const;
    // Subdivides the territories of set 1 (text forms) by those of set 2:
    // one territory per pair of old and new territory that share an area,
    // named "old-new" (the old name alone outside every new territory) in
    // the old colour; areas outside every old territory end up unassigned.
    // gebiete1 and bereiche1 receive the result.
    void GebieteVerbinden(QString& gebiete1, QString& bereiche1, const QString& gebiete2,
                          const QString& bereiche2) const;
    // Rebuilds the lookup from territory text (and the second name after "#")
    // to one PLZ of the territory.
    void GebieteIndexErstellen();
    // One PLZ (as stored in the map) and its country for a territory text;
    // "0" and 0 when the text is unknown.
    void PLZAusGebiet(const QString& text, QString& plz, int& karteidx) const;
    // Normalises a postal code as written in files ("D-1067", "41516",
    // "AB45") to five digits and its country.
    void BildePLZ(const QString& eingabe, QString& plz, int& karteidx) const;

    // ---- derived data
    // Gives every flagged PLZ without territory to the territory at position
    // 2 (as a one-PLZ range), as long as there is a real territory.
    void PLZFahnenErgaenzen(const std::vector<FahnenPLZ>& fahnen);
    // Bounding box of all assigned areas with margins of 1/50.
    GebietsKartengroesse KartengroesseGebieteErmitteln() const;
    // When only the no-territory entry exists: creates territory 1 named
    // after the default country in the given colour and gives it all postal
    // codes of that country. Returns whether it did.
    bool StandardGebietAnlegen(uint32_t farbe);

    // ---- outlines
    // Border segments of all territories (1-based, slot 0 unused): a border
    // between two territories stands twice, an outer border once.
    const std::vector<Grenzsegment>& Gebietsgrenzen() const { return m_gebietsgrenzen; }
    // Puts a list built elsewhere (a cache file) in place.
    void SetGebietsgrenzen(std::vector<Grenzsegment> grenzen) { m_gebietsgrenzen = std::move(grenzen); }
    // Outline of the territory last asked for with GrenzenBildenGebiet.
    const std::vector<Grenzsegment>& Gebietsumriss() const { return m_gebietsumriss; }
    int GebietsgrenzenCount() const { return static_cast<int>(m_gebietsgrenzen.size()) - 1; }
    int GebietsumrissCount() const { return static_cast<int>(m_gebietsumriss.size()) - 1; }
    // Rebuilds Gebietsgrenzen, reporting progress through the environment.
    void GrenzenBilden();
    // Rebuilds Gebietsumriss for the territory at this position.
    void GrenzenBildenGebiet(int position);
    // The outline of the territory at this position as a value, without the
    // unused slot 0 (the segments GrenzenBildenGebiet gives from slot 1 on);
    // empty for the no-territory entry, a territory without areas or a
    // position outside 1..Count. Nothing of the territories changes.
    std::vector<Grenzsegment> UmrissVon(int position) const;
    // The outline of every territory at once, by territory number: for each
    // the segments GrenzenBildenGebiet gives (territories without areas are
    // missing). Exports that need all outlines sort the edges only once.
    std::map<int, std::vector<Grenzsegment>> Gebietsumrisse() const;
    // Rebuilds the outlines of these territories only, after their areas
    // changed; the segments of all others stay. When Gebietsgrenzen was not
    // built here (read from a cache file) everything is rebuilt.
    void GrenzenBildenGebiete(const std::vector<int>& nummern);
    // A copy of the assignment table, and the territories (old and new
    // numbers, 0 excluded) of every area whose entry differs from it.
    std::vector<int16_t> Zuordnungsstand() const { return m_tabelle; }
    const std::vector<int16_t>& Zuordnungstabelle() const { return m_tabelle; }
    std::vector<int> GeaenderteGebiete(const std::vector<int16_t>& vorher) const;
    // The territory sharing the longest border with territory nr (summed
    // edge lengths between their areas); 0 when none touches it.
    int LaengsterNachbar(int nr) const;

    // ---- labels and hit tests (pixels of the view's transform)
    // Places every label that has no position yet: a territory's at the
    // point of its largest piece farthest from the piece's border
    // (territories/Bezeichnungspunkte.h), the no-territory entry's in the
    // centre of the box of its areas.
    void GebietsbezeichnungenAusrichten();
    // Moves the label at this position by a pixel offset; returns whether
    // the label moved, so the caller marks the document changed.
    bool GebietAusrichten(int position, double dx, double dy, const GebietsAnsicht& ansicht);
    // Area under the pixel (x, y): its index, 0 for none. text becomes the
    // tooltip on a hit. Unassigned areas count only with alleGebiete and
    // only in the default country.
    int GebietFinden(const GebietsAnsicht& ansicht, double x, double y, QString& text, bool alleGebiete) const;
    // Assigns areas to territory gebiet: the one clicked (press equals
    // release) or all lying wholly inside the dragged rectangle. Changes only
    // the table; returns the number of areas assigned.
    int Gebietfinden2(const GebietsAnsicht& ansicht, double x, double y, double xx, double yy, int16_t gebiet);
    // Position of the territory whose label lies under (x, y), or 0; on a
    // hit x, y become the label's centre, and `versatz` (when given) how far
    // that centre lies from the label's point (a label that gave way to
    // another stands beside it).
    int GebietsbezeichnungFinden(const GebietsAnsicht& ansicht, double& x, double& y, QPointF* versatz = nullptr) const;
    // Road segment under (x, y), or 0 (map maintenance).
    int StrasseFinden(const GebietsAnsicht& ansicht, double x, double y) const;
    // Road label under (x, y), or 0 (map maintenance).
    int LabelFinden(const GebietsAnsicht& ansicht, double x, double y) const;

    // ---- settings kept with the document
    // The choices of "Länder und PLZ-Bereiche berechnen" as in a new
    // document: the first country, no subdivision, one colour.
    void BerechnungsvorgabenSetzen();
    // Those choices; they change through the operations of
    // territories/GebieteErstellen.h, which report the edit, and the reader.
    bool Farbig() const { return m_farbig; }
    void SetFarbig(bool farbig) { m_farbig = farbig; }
    int16_t Details() const { return m_details; } // subdivision 0..3
    void SetDetails(int details);
    // Per Landindex 1..C (slot 0 unused): -1 chosen, 0 not.
    const std::vector<int16_t>& LaenderAuswahl() const { return m_laenderAuswahl; }
    // Countries outside 1..C are ignored.
    void SetLandGewaehlt(int land, bool gewaehlt);
    void LaenderAuswahlLeeren();
    // The settings of "Gebiete ausgleichen"; they change through
    // AusgleichseinstellungenSetzen (territories/Ausgleich.h), which reports
    // the edit, and the reader.
    const Ausgleichseinstellungen& Ausgleich() const { return m_ausgleich; }
    void SetAusgleich(const Ausgleichseinstellungen& einstellungen) { m_ausgleich = einstellungen; }
    // The columns of the territory import.
    const QString& Trennzeichen() const { return m_trennzeichen; }
    int16_t Tabelle() const { return m_tabelleNr; }
    int16_t PLZFeld() const { return m_plzFeld; }
    int16_t PLZFeld2() const { return m_plzFeld2; }
    int16_t GebietFeld() const { return m_gebietFeld; }
    int16_t LandFeld() const { return m_landFeld; }
    bool Spaltenueberschriften() const { return m_spaltenueberschriften; }
    // Plain setters for the reader and the import, which reports the edit.
    void SetTrennzeichen(const QString& trennzeichen) { m_trennzeichen = trennzeichen; }
    void SetTabelle(int16_t tabelle) { m_tabelleNr = tabelle; }
    void SetPLZFeld(int16_t feld) { m_plzFeld = feld; }
    void SetPLZFeld2(int16_t feld) { m_plzFeld2 = feld; }
    void SetGebietFeld(int16_t feld) { m_gebietFeld = feld; }
    void SetLandFeld(int16_t feld) { m_landFeld = feld; }
    void SetSpaltenueberschriften(bool an) { m_spaltenueberschriften = an; }

private:
    void NullEintragSicherstellen();
    // Outline of the territories auswahl lets through (all when null);
    // fills ziel and, when given, the territory of every segment.
    void GrenzenBerechnen(const std::function<bool(int)>& auswahl, std::vector<Grenzsegment>& ziel,
                          std::vector<int16_t>* gebiete, bool fortschritt) const;
    // The label as drawn: text up to "#", with the value when shown.
    QString Beschriftung(const clsGebiet& g, const GebietsAnsicht& ansicht) const;

    GebietsUmgebung m_umgebung;
    std::vector<Grenzsegment> m_gebietsgrenzen{1};
    std::vector<Grenzsegment> m_gebietsumriss{1};
    QString m_trennzeichen = QStringLiteral(";");
    int16_t m_tabelleNr = 0;
    int16_t m_plzFeld = 0;
    int16_t m_plzFeld2 = 0;
    int16_t m_gebietFeld = 0;
    int16_t m_landFeld = 0;
    bool m_spaltenueberschriften = false;
    Ausgleichseinstellungen m_ausgleich;
    bool m_farbig = false;
    int16_t m_details = 0;
    std::vector<int16_t> m_laenderAuswahl;
    std::vector<std::unique_ptr<clsGebiet>> m_gebiete;
    int m_laenderZeilen = 0;
    std::vector<int16_t> m_tabelle;
    std::vector<clsGebGruppe> m_gruppen;
    // Territory of every segment of Gebietsgrenzen, and which list that was
    // (its storage and size), so that a list replaced from outside is noticed.
    std::vector<int16_t> m_grenzenGebiet;
    const Grenzsegment* m_grenzenDaten = nullptr;
    size_t m_grenzenAnzahl = 0;
    QHash<QString, QString> m_gebieteIndex; // case-folded text -> "PLZ;Landindex"
    clsGebiet m_ersatz;                     // handed out when even the no-territory entry is missing
};
