#pragma once
// Planning by air-line distance from flags: the radius territory around one
// flag, catchment zones of all flags as data values, and sales territories
// cut around every flag. Distances are planar between the flag position and
// an area's label anchor, 17.8 map units to the kilometre.

#include "map/Kartenprojektion.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class Fahnensitzung;
class clsDokument;
class clsGrundkarte;
class Flaechenraster;

// The label anchors of all areas of a base map in a coarse grid, so that the
// areas near a flag are found without visiting the whole map. Built once
// and kept while the map store is unchanged.
class Flaechenraster
{
public:
    explicit Flaechenraster(const clsGrundkarte& karte);
    ~Flaechenraster();
    Flaechenraster(const Flaechenraster&) = delete;
    Flaechenraster& operator=(const Flaechenraster&) = delete;

    // Calls besuch(area index) for every area whose anchor may lie within the
    // square x - r .. x + r, y - r .. y + r (a superset; the caller measures).
    void Umgebung(double x, double y, double r, const std::function<void(int)>& besuch) const;

private:
    struct Daten;
    std::unique_ptr<Daten> m_d;
};

// Puts every assigned area whose anchor lies within km of the flag into one
// territory: a new one (the smallest free number, named bezeichnung, in
// farbe, with url) or, with neuesGebiet false, the territory of the flag's
// own postal code, which takes farbe. km counts from 1 to 9999. With abstand,
// an area goes to the flag only when no other flag within twice the radius
// is nearer to it (ties go to this flag). Unassigned areas stay unassigned.
// Changes the assignment table and the territories only: the caller rebuilds
// the range list and the derived data. Returns the territory number used,
// 0 when the flag has no territory to extend (nothing is changed then).
int UmkreisBerechnen(clsDokument& dok, int fahne, int km, const QString& bezeichnung, uint32_t farbe,
                     const QString& url, bool neuesGebiet, bool abstand, const Flaechenraster* raster = nullptr);

// After a radius computation: the range list from the assignment table, then
// sums, outlines, map extent, colours and label positions.
void UmkreisUebernehmen(clsDokument& dok);

// "Gebiet im Umkreis" of the flag editor: the radius territory of the flag
// of an open flag session. Applying it shows it at once but is no edit of
// its own; it ends with the session: kept within the flag's edit, or taken
// back so that the territories are exactly as the session found them.
class Umkreisgebiet
{
public:
    explicit Umkreisgebiet(Fahnensitzung& sitzung);
    // A session nobody ended takes the territory back.
    ~Umkreisgebiet();
    Umkreisgebiet(const Umkreisgebiet&) = delete;
    Umkreisgebiet& operator=(const Umkreisgebiet&) = delete;

    // The radius territory as UmkreisBerechnen makes it, from the
    // territories as the session found them (an earlier one goes first).
    void Anwenden(int km, const QString& bezeichnung, uint32_t farbe, bool neuesGebiet, bool abstand);
    // The territories as the session found them.
    void Zuruecknehmen();
    bool Angewendet() const { return m_angewendet; }

    // ---- ends of the session
    // "OK": the flag's edit, with the territory when one is applied.
    void Uebernehmen(const QString& symbol);
    // "Abbrechen": the territory taken back, the flag as it was.
    void Verwerfen();
    // "Fahne löschen": the territory taken back, the flag deleted.
    void Loeschen();

private:
    Fahnensitzung& m_sitzung;
    // Outlives the session (the dialog's pages may go after it).
    clsDokument& m_dok;
    QString m_gebiete, m_bereiche;
    bool m_angewendet = false;
};

// Replaces territories and ranges by a state saved with GebietezuText and
// recomputes the derived data. A saved state without territories removes
// the territories made since.
void GebieteWiederherstellen(clsDokument& dok, const QString& gebietsliste, const QString& bereichsliste);
// The same as the user's "Änderungen zurücknehmen" of a computation: an edit.
void BerechnungZuruecknehmen(clsDokument& dok, const QString& gebietsliste, const QString& bereichsliste);

// Replaces the data set by zone values of the flags: the number of colour
// classes within EZone1 km, falling values over the next EZone2 km, summed
// (capped) or the larger one where flags overlap. The zones are values of
// single postal codes: a document that sums its data per territory, or
// shows no data, is switched to area colours of single postal codes (true
// returned then). The classes become the zones: class 0 (outside) is
// shown white whatever the territories' colours, the legend names the zones
// "Zone 1 (bis 50 km)", "Zone 2 (bis 100 km)" by their radii. Marks the
// document changed, all as one edit.
bool EinzugsbereicheBerechnen(clsDokument& dok);

// Whether the zones would not show as the document displays its data now
// (summed per territory, or no data shown): computing them switches that.
bool EinzugsbereicheBrauchenFlaechen(const clsDokument& dok);

struct Vertriebsgebietsvorgaben
{
    int Km = 50;                // maximum radius, 1..30000 (the radius computation stops at 9999)
    bool Zusammenfassen = true; // flags with one text form one territory
    bool Einfarbig = true;      // all new territories in Farbe, else in their flag's colour
    uint32_t Farbe = 0xFFFFFF;
};

// Cuts a territory around every flag (in flag order, each keeping distance
// to the others), named after the flag's text; flags of one text join one
// territory with Zusammenfassen, and a flag whose postal code already lies
// in a territory of its text extends it. Then the range list and the
// derived data; the settings are kept in the document (EZone,
// FahnenZusammenfassen, FahnenEinfarbig). fortschritt hears each flag's
// number before it is computed. Marks the document changed. abbrechen is
// asked after each report: when it says so, the territories are put back as
// they were, nothing is marked and false is returned.
bool VertriebsgebieteBerechnen(clsDokument& dok, const Vertriebsgebietsvorgaben& vorgaben,
                               const std::function<void(int fahne)>& fortschritt = {},
                               const std::function<bool()>& abbrechen = {});

// "Jetzt berechnen..." once more: the territories start again from those
// given in text form (as GebietezuText wrote them before the first
// computation; an empty territory list: no real territory) and are cut
// anew as VertriebsgebieteBerechnen does, as one edit. Cancelled, the
// territories are put back as they were when this was called and nothing
// is marked.
bool VertriebsgebieteNeuBerechnen(clsDokument& dok, const Vertriebsgebietsvorgaben& vorgaben,
                                  const QString& ausgangGebiete, const QString& ausgangBereiche,
                                  const std::function<void(int fahne)>& fortschritt = {},
                                  const std::function<bool()>& abbrechen = {});

// Writes the postal codes of territory `gebiet` (each once, in map order) with
// their place names as a text file "PLZ;Ort". False with a German reason in
// fehler when the file cannot be written.
bool PLZListeSchreiben(const clsDokument& dok, int gebiet, const QString& datei, QString* fehler = nullptr);
