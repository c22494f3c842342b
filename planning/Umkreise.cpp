/*
 * Assigns postal-code areas to territories by their distance from flags, turns flag distances into
 * catchment-zone data values, builds sales territories from all flags, and writes a territory's
 * postal codes as a list. A uniform grid of area anchor points (BezX, BezY) limits every radius
 * query to the cells near the flag; callers must still check the exact distance. UmkreisBerechnen
 * only changes territory assignments, so UmkreisUebernehmen or GebieteWiederherstellen has to
 * follow to rebuild borders, sizes, colours and labels. Umkreisgebiet keeps a text snapshot of the
 * territories from its construction and restores it before every new application and on
 * destruction, unless the result was taken over.
 */
#include "planning/Umkreise.h"

#include "flags/Fahnenbearbeitung.h"

#include "core/Binaerdaten.h"

#include "core/Textcodec.h"
#include "core/Zahlen.h"
#include "document/Programmumgebung.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "document/Modellzugang.h"
#include "document/clsKarte.h"
#include "document/clsKarten.h"
#include "flags/clsFahnen.h"
#include "map/PLZSchreibweise.h"
#include "map/Grundkarte.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <vector>

// ---------------------------------------------------------------- grid of anchors

namespace {

// About 14 km: a radius of 50 km covers some 8 x 8 cells.
constexpr int kZelle = 256;

// Anchors in cells of kZelle map units; each cell lists its areas in table order.
struct Raster
{
    // Grid origin: the smallest anchor x and y, so every anchor falls in a cell with non-negative
    // column and row.
    int X0 = 0;
    int Y0 = 0;
    int Spalten = 0;
    int Zeilen = 0;
    std::vector<int> Anfang; // per cell, into Eintraege; one more than cells
    std::vector<int> Eintraege;

    // Sorts the given indices into cells by counting: first the entries per cell, then prefix sums
    // as start offsets, then a stable fill. For example, points falling in cells 0, 2, 0 of a
    // 3-cell grid give counts [0,2,0,1], starts [0,2,2,3], and cell 0 lists the first and third
    // point in their given order. An empty list leaves a grid of zero columns, which Umgebung
    // treats as empty.
    template <class Anker>
    void Bauen(const std::vector<int>& punkte, Anker anker)
    {
        Anfang.clear();
        Eintraege.clear();
        Spalten = Zeilen = 0;
        if (punkte.empty())
            return;
        int xmin = INT32_MAX, ymin = INT32_MAX, xmax = INT32_MIN, ymax = INT32_MIN;
        for (int i : punkte) {
            const auto [x, y] = anker(i);
            xmin = std::min(xmin, x);
            ymin = std::min(ymin, y);
            xmax = std::max(xmax, x);
            ymax = std::max(ymax, y);
        }
        X0 = xmin;
        Y0 = ymin;
        // A span of 0 still gives one column; a span of 600 units gives 600 / 256 + 1 = 3 columns.
        Spalten = (xmax - xmin) / kZelle + 1;
        Zeilen = (ymax - ymin) / kZelle + 1;
        std::vector<int> zelle(punkte.size());
        Anfang.assign(static_cast<size_t>(Spalten) * Zeilen + 1, 0);
        for (size_t k = 0; k < punkte.size(); ++k) {
            const auto [x, y] = anker(punkte[k]);
            // Row-major cell index; the count goes one slot higher so that after the prefix sum
            // Anfang[c] is the first entry of cell c.
            zelle[k] = (y - Y0) / kZelle * Spalten + (x - X0) / kZelle;
            ++Anfang[static_cast<size_t>(zelle[k]) + 1];
        }
        for (size_t c = 1; c < Anfang.size(); ++c)
            Anfang[c] += Anfang[c - 1];
        // Next free slot per cell, advanced as entries are placed, which keeps each cell in input
        // order.
        std::vector<int> frei(Anfang.begin(), Anfang.end() - 1);
        Eintraege.resize(punkte.size());
        for (size_t k = 0; k < punkte.size(); ++k)
            Eintraege[static_cast<size_t>(frei[static_cast<size_t>(zelle[k])]++)] = punkte[k];
    }

    // Visits every entry of the cells that overlap the square from x - r to x + r and y - r to y +
    // r, clipped to the grid; entries can lie outside the circle. A negative or NaN radius visits
    // nothing, and a square wholly beside the grid gives an empty column or row range.
    template <class Besuch>
    void Umgebung(double x, double y, double r, Besuch besuch) const
    {
        if (Spalten == 0 || !(r >= 0))
            return;
        const auto spalte = [this](double v) { return static_cast<int>(std::floor((v - X0) / kZelle)); };
        const auto zeile = [this](double v) { return static_cast<int>(std::floor((v - Y0) / kZelle)); };
        const int c0 = std::max(spalte(x - r), 0);
        const int c1 = std::min(spalte(x + r), Spalten - 1);
        const int z0 = std::max(zeile(y - r), 0);
        const int z1 = std::min(zeile(y + r), Zeilen - 1);
        for (int z = z0; z <= z1; ++z) {
            for (int c = c0; c <= c1; ++c) {
                const size_t zelle = static_cast<size_t>(z) * Spalten + c;
                for (int k = Anfang[zelle]; k < Anfang[zelle + 1]; ++k)
                    besuch(Eintraege[static_cast<size_t>(k)]);
            }
        }
    }
};

// Straight-line distance in map units.
double Abstand(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

// Only a pointer to the map is kept, so the map must outlive the raster.
struct Flaechenraster::Daten
{
    const clsGrundkarte* Karte = nullptr;
    Raster Gitter;
};

Flaechenraster::Flaechenraster(const clsGrundkarte& karte)
    : m_d(std::make_unique<Daten>())
{
    m_d->Karte = &karte;
    // Areas are numbered from 1, matching the loops over Flaechen; a negative area count gives an
    // empty grid.
    std::vector<int> alle(static_cast<size_t>(std::max(karte.AnzahlFlaechen(), 0)));
    for (size_t i = 0; i < alle.size(); ++i)
        alle[i] = static_cast<int>(i) + 1;
    m_d->Gitter.Bauen(alle, [&karte](int i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        return std::pair<int, int>(f.BezX, f.BezY);
    });
}

Flaechenraster::~Flaechenraster() = default;

void Flaechenraster::Umgebung(double x, double y, double r, const std::function<void(int)>& besuch) const
{
    m_d->Gitter.Umgebung(x, y, r, besuch);
}

// ---------------------------------------------------------------- radius territory

int UmkreisBerechnen(clsDokument& dok, int fahne, int km, const QString& bezeichnung, uint32_t farbe,
                     const QString& url, bool neuesGebiet, bool abstand, const Flaechenraster* raster)
{
    // Returns the number of the territory that received the areas, or 0 when nothing was done.
    clsFahnen& fahnen = Modellzugang(dok).Fahnen();
    clsGebiete& gebiete = Modellzugang(dok).Gebiete();
    const clsGrundkarte& karte = dok.App().Grundkarte();
    if (fahne < 1 || fahne > fahnen.Count())
        return 0;
    const Fahne& f = fahnen.Item(fahne);
    // The radius is clamped to 1 to 9999 km and converted to whole map units.
    const double r = Runden(kKartenEinheitenProKm * std::clamp(km, 1, 9999));

    struct Nachbar
    {
        double X, Y;
    };
    std::vector<Nachbar> nachbarn;
    // Only flags closer than twice the radius can compete for an area; an area nearer to one of
    // them than to this flag is left out below.
    if (abstand) {
        for (int i = 1; i <= fahnen.Count(); ++i) {
            const Fahne& n = fahnen.Item(i);
            if (n.Kennung != f.Kennung && Abstand(f.X, f.Y, n.X, n.Y) < 2 * r)
                nachbarn.push_back({static_cast<double>(n.X), static_cast<double>(n.Y)});
        }
    }

    int16_t ziel = 0;
    if (neuesGebiet) {
        // Two extra slots so that even when every position holds a distinct number, the loop below
        // finds a free number at most one above the count. For example, numbers 1, 2 and 4 in use
        // give 3.
        std::vector<bool> belegt(static_cast<size_t>(gebiete.Count()) + 2, false);
        for (int p = 2; p <= gebiete.Count(); ++p) {
            const int nr = gebiete.Item(p)->Nr();
            if (nr >= 1 && nr < static_cast<int>(belegt.size()))
                belegt[static_cast<size_t>(nr)] = true;
        }
        int nr = 1;
        while (nr < static_cast<int>(belegt.size()) && belegt[static_cast<size_t>(nr)])
            ++nr;
        // Territory numbers must fit int16_t.
        if (nr > 32767)
            return 0;
        ziel = static_cast<int16_t>(nr);
        gebiete.Add(0, 0, ziel, bezeichnung, farbe, url);
    } else {
        // A flag off every territory has nothing to extend: assigning its
        // surroundings to "no territory" would take them off the map.
        ziel = gebiete.Gebgruppe(f.PLZ, f.karteidx);
        if (ziel < 1)
            return 0;
        // ItemNr may give a territory with another number; only an exact match is recoloured.
        if (clsGebiet* g = gebiete.ItemNr(ziel); g && g->Nr() == ziel)
            g->SetColor(farbe);
    }

    // Areas whose postal code Gebgruppe rates below 1 are skipped, as are areas beyond the radius.
    // A competing flag must be strictly nearer to take an area, so a tie stays with this flag.
    const auto pruefen = [&](int i) {
        const Flaeche& a = karte.Flaechen[static_cast<size_t>(i)];
        const int32_t plz = a.PLZNummer();
        if (gebiete.Gebgruppe(plz, a.Landindex) < 1)
            return;
        const double d = Abstand(f.X, f.Y, a.BezX, a.BezY);
        if (d > r)
            return;
        for (const Nachbar& n : nachbarn) {
            if (Abstand(a.BezX, a.BezY, n.X, n.Y) < d)
                return;
        }
        // A one-code range puts just this postal code into the target territory.
        gebiete.AddGebgruppen(plz, plz, a.Landindex, ziel);
    };
    // Without a shared raster one is built for this call alone; loops over many flags pass one in
    // to avoid rebuilding it.
    if (raster) {
        raster->Umgebung(f.X, f.Y, r, pruefen);
    } else {
        const Flaechenraster eigenes(karte);
        eigenes.Umgebung(f.X, f.Y, r, pruefen);
    }
    return ziel;
}

void UmkreisUebernehmen(clsDokument& dok)
{
    clsGebiete& gebiete = Modellzugang(dok).Gebiete();
    // The ranges are recomputed from the per-code assignments and read back in. The derived state
    // is then rebuilt in this order: borders, sizes, territory values, colour indices, labels.
    QString bereiche = gebiete.PLZGebieteNeuBerechnen();
    bool meldungen = false;
    gebiete.EintraegeUebernehmen(bereiche, QString(), meldungen);
    Modellzugang(dok).GrenzenBilden();
    Modellzugang(dok).KartengroesseGebieteErmitteln();
    Modellzugang(dok).GebieteNeuBerechnen();
    Modellzugang(dok).ColorIndexNeu();
    Modellzugang(dok).GebietsbezeichnungenAusrichten();
}

void GebieteWiederherstellen(clsDokument& dok, const QString& gebietsliste, const QString& bereichsliste)
{
    clsGebiete& gebiete = Modellzugang(dok).Gebiete();
    // An empty territory list means none existed, so the real territories are removed before the
    // ranges are read back.
    if (gebietsliste.isEmpty())
        gebiete.EchteEntfernen();
    QString bereiche = bereichsliste;
    bool meldungen = false;
    gebiete.EintraegeUebernehmen(bereiche, gebietsliste, meldungen);
    Modellzugang(dok).GrenzenBilden();
    Modellzugang(dok).KartengroesseGebieteErmitteln();
    Modellzugang(dok).GebieteNeuBerechnen();
    Modellzugang(dok).ColorIndexNeu();
    Modellzugang(dok).GebietsbezeichnungenAusrichten();
}

Umkreisgebiet::Umkreisgebiet(Fahnensitzung& sitzung)
    : m_sitzung(sitzung)
    , m_dok(sitzung.Dokument())
{
    // Snapshot of territories and ranges that every later undo restores.
    m_dok.Gebiete().GebietezuText(m_gebiete, m_bereiche);
}

Umkreisgebiet::~Umkreisgebiet()
{
    // A computation still applied when the object goes away is undone.
    Zuruecknehmen();
}

void Umkreisgebiet::Anwenden(int km, const QString& bezeichnung, uint32_t farbe, bool neuesGebiet, bool abstand)
{
    // Each application starts from the snapshot, so repeated tries with other distances do not
    // stack.
    Zuruecknehmen();
    if (!m_sitzung.Offen())
        return;
    UmkreisBerechnen(m_dok, m_sitzung.Fahne(), km, bezeichnung, farbe, QString(), neuesGebiet, abstand);
    m_angewendet = true;
    UmkreisUebernehmen(m_dok);
}

void Umkreisgebiet::Zuruecknehmen()
{
    if (!m_angewendet)
        return;
    GebieteWiederherstellen(m_dok, m_gebiete, m_bereiche);
    m_angewendet = false;
}

void Umkreisgebiet::Uebernehmen(const QString& symbol)
{
    // Tells the session whether territories were changed.
    const bool gebiete = m_angewendet;
    // Kept: nothing to take back any more.
    m_angewendet = false;
    m_sitzung.Uebernehmen(symbol, gebiete);
}

void Umkreisgebiet::Verwerfen()
{
    // Territories are restored before the session's own discard.
    Zuruecknehmen();
    m_sitzung.Verwerfen();
}

void Umkreisgebiet::Loeschen()
{
    Zuruecknehmen();
    m_sitzung.Loeschen();
}

void BerechnungZuruecknehmen(clsDokument& dok, const QString& gebietsliste, const QString& bereichsliste)
{
    GebieteWiederherstellen(dok, gebietsliste, bereichsliste);
    // Restores the given state and records it as one history step.
    dok.Bearbeitet(QCoreApplication::translate("Umkreise", "Änderungen zurücknehmen"));
}

// ---------------------------------------------------------------- catchment zones

bool EinzugsbereicheBrauchenFlaechen(const clsDokument& dok)
{
    // True when data is summed per territory or no data is shown; zone values need per-area
    // display.
    return dok.Gebietsweise() || dok.DatenAnzeigen() <= 0;
}

namespace {

// "50" or "62,5": a distance as the legend shows it.
QString KmText(double km)
{
    // Rounds to one decimal and drops the decimal when it is zero: 62.49 gives "62,5" and 50.04
    // gives "50".
    const double gerundet = std::round(km * 10) / 10;
    return QLocale(QLocale::German).toString(gerundet, 'f', gerundet == std::round(gerundet) ? 0 : 1);
}

// The classes as zones: class h (zone 1) and below it the rings of zone 2,
// each named by its outer distance, bounded by the zone values; class 0
// holds the postal codes outside the zones and is drawn neutral (white),
// whatever colours the territories or a template gave them.
void ZonenklassenSetzen(clsDokument& dok, double zone1, double zone2)
{
    clsFarbtabelle& tabelle = Modellzugang(dok).Farben();
    // At least one class, so zone 1 always has its own class.
    const int h = std::max<int>(dok.Abstufungen(), 1);
    tabelle.ColortableGroesse(h);
    std::vector<uint32_t> farben;
    std::vector<QString> farbe, legende, wertBis;
    tabelle.ColortableGet(farben, farbe, legende, wertBis);
    // Colour as a decimal string of 0xFFFFFF.
    farbe[0] = QString::number(0xFFFFFF);
    legende[0] = QCoreApplication::translate("Umkreise", "außerhalb der Zonen");
    wertBis[0] = AutoText();
    for (int k = 1; k <= h; ++k) {
        const size_t i = static_cast<size_t>(k);
        if (k == h) {
            legende[i] = QCoreApplication::translate("Umkreise", "Zone 1 (bis %1 km)").arg(KmText(zone1));
            wertBis[i] = AutoText();
        } else {
            // Value k lies up to zone1 + (h - k) / (h - 1) of zone 2 away.
            const double bis = zone1 + std::max(zone2, 0.0) * (h - k) / (h - 1);
            legende[i] = QCoreApplication::translate("Umkreise", "Zone 2 (bis %1 km)").arg(KmText(bis));
            wertBis[i] = QString::number(k);
        }
    }
    tabelle.ColortableTexteSetzen(farbe, legende, wertBis);
    Modellzugang(dok).SetNullwerteAnzeigen(true);
    Modellzugang(dok).DatenNeuBerechnen();
}

} // namespace

bool EinzugsbereicheBerechnen(clsDokument& dok)
{
    const clsGrundkarte& karte = dok.App().Grundkarte();
    const clsFahnen& fahnen = Modellzugang(dok).Fahnen();
    clsDaten& daten = Modellzugang(dok).Daten();
    // Previous data values are cleared; only zone values remain afterwards.
    daten.Clear(&Modellzugang(dok).Gebiete());

    const double zone1 = dok.Umkreise().EZone1;
    const double zone2 = dok.Umkreise().EZone2;
    const double h = dok.Abstufungen();
    const bool summe = dok.Umkreise().EMitUeberschneidung;

    // Each postal code counts once, at its first area.
    const int n = std::max(karte.AnzahlFlaechen(), 0);
    std::vector<int> erste;
    erste.reserve(static_cast<size_t>(n));
    {
        // Seen-flags per country row and postal-code column; areas with a country or code outside
        // the table are skipped.
        const int zeilen = std::max(dok.Laenderzahl() + 1, 1);
        std::vector<bool> gesehen(static_cast<size_t>(zeilen) * clsDaten::kPLZSpalten, false);
        for (int i = 1; i <= n; ++i) {
            const Flaeche& a = karte.Flaechen[static_cast<size_t>(i)];
            const int32_t plz = a.PLZNummer();
            if (a.Landindex < 0 || a.Landindex >= zeilen || plz < 0 || plz >= clsDaten::kPLZSpalten)
                continue;
            const size_t k = static_cast<size_t>(a.Landindex) * clsDaten::kPLZSpalten + static_cast<size_t>(plz);
            if (gesehen[k])
                continue;
            gesehen[k] = true;
            erste.push_back(i);
        }
    }

    // Flags farther than both zones add nothing, so only the areas near each
    // flag are visited; summing (capped) and the maximum do not depend on
    // the order of the flags, so the result is that of visiting all pairs.
    std::vector<double> wert(static_cast<size_t>(n) + 1, 0.0);
    // The largest zone bound in map units plus one unit of slack; negative zone values leave just
    // that unit.
    const double reichweite = std::max({0.0, zone1, zone1 + zone2}) * kKartenEinheitenProKm + 1.0;
    // Zero classes or no flags leave every value at 0.
    if (h > 0 && fahnen.Count() > 0) {
        Raster gitter;
        gitter.Bauen(erste, [&karte](int i) {
            const Flaeche& a = karte.Flaechen[static_cast<size_t>(i)];
            return std::pair<int, int>(a.BezX, a.BezY);
        });
        for (int j = 1; j <= fahnen.Count(); ++j) {
            const Fahne& f = fahnen.Item(j);
            gitter.Umgebung(f.X, f.Y, reichweite, [&](int i) {
                const Flaeche& a = karte.Flaechen[static_cast<size_t>(i)];
                const double e = Abstand(f.X, f.Y, a.BezX, a.BezY) / kKartenEinheitenProKm;
                double g = 0;
                // Within zone 1 an area gets the top class h; within zone 2 the class falls with
                // distance. For example, h = 5, zone1 = 50, zone2 = 40 and 70 km give (20 / 40) *
                // 4 = 2, so class 5 - 2 - 1 = 2. Zone 2 is only reached beyond zone 1, so a zone 2
                // of 0 is never divided by.
                if (e <= zone1)
                    g = h;
                else if (e <= zone1 + zone2)
                    g = Runden(h - Ganzzahl((e - zone1) / zone2 * (h - 1)) - 1);
                if (g <= 0)
                    return;
                double& v = wert[static_cast<size_t>(i)];
                // With overlap the classes of all flags add up but never pass h; otherwise the
                // nearest flag's class counts.
                v = summe ? std::min(v + g, h) : std::max(v, g);
            });
        }
    }
    for (int i : erste) {
        const double v = wert[static_cast<size_t>(i)];
        if (v > 0) {
            const Flaeche& a = karte.Flaechen[static_cast<size_t>(i)];
            // Only postal codes with a value are set, each with one record.
            daten.SetzeZelle(a.Landindex, a.PLZNummer(), v, 1);
        }
    }

    // Summed per territory the zones would vanish in the territory totals.
    const bool umstellen = EinzugsbereicheBrauchenFlaechen(dok);
    // The display is switched to per-area values, with data shown at least at setting 1; the
    // return value tells the caller it was switched.
    if (umstellen) {
        Modellzugang(dok).SetGebietsweise(false);
        Modellzugang(dok).SetDatenAnzeigen(std::max<int16_t>(dok.DatenAnzeigen(), 1));
    }
    ZonenklassenSetzen(dok, zone1, zone2);
    for (int k = 1; k <= dok.Karten().Count(); ++k) {
        // Value labels are turned off on every map view.
        if (clsKarte* ansicht = Modellzugang(dok).Karten().Item(k))
            ansicht->SetDatenbeschriftung(false);
    }
    // The classes are zones now: the legend says so, unless its heading is the user's.
    Modellzugang(dok).LegendenueberschriftenVorschlagen(QCoreApplication::translate("Umkreise", "Einzugsgebiete"),
                                                        QString());
    dok.Bearbeitet(QCoreApplication::translate("clsVerlauf", "Einzugsgebiete einzeichnen"));
    return umstellen;
}

// ---------------------------------------------------------------- sales territories

bool VertriebsgebieteBerechnen(clsDokument& dok, const Vertriebsgebietsvorgaben& vorgaben,
                               const std::function<void(int fahne)>& fortschritt,
                               const std::function<bool()>& abbrechen)
{
    clsFahnen& fahnen = Modellzugang(dok).Fahnen();
    clsGebiete& gebiete = Modellzugang(dok).Gebiete();
    const int km = std::clamp(vorgaben.Km, 1, 30000);
    // One raster serves every flag of the run.
    const Flaechenraster raster(dok.App().Grundkarte());
    // What a cancel puts back.
    QString vorherGebiete;
    QString vorherBereiche;
    // The snapshot is taken only when a cancel callback exists, since only a cancel needs it.
    if (abbrechen)
        gebiete.GebietezuText(vorherGebiete, vorherBereiche);

    // Progress and cancel are checked before each flag; a cancel restores the snapshot and returns
    // false without a history entry.
    for (int i = 1; i <= fahnen.Count(); ++i) {
        if (fortschritt)
            fortschritt(i);
        if (abbrechen && abbrechen()) {
            GebieteWiederherstellen(dok, vorherGebiete, vorherBereiche);
            return false;
        }
        const Fahne& f = fahnen.Item(i);
        const uint32_t farbe = vorgaben.Einfarbig ? vorgaben.Farbe : f.Farbe;
        bool neu = true;
        int frueher = 0;
        // When combining, the first earlier flag with the same label is looked up; if its postal
        // code lies in a territory, this flag's code joins that territory and its surroundings
        // extend it.
        if (vorgaben.Zusammenfassen) {
            for (int j = 1; j < i; ++j) {
                if (fahnen.Item(j).Bezeichnung == f.Bezeichnung) {
                    frueher = j;
                    break;
                }
            }
        }
        const int16_t dessen = frueher > 0 ? gebiete.Gebgruppe(fahnen.Item(frueher).PLZ, fahnen.Item(frueher).karteidx)
                                           : 0;
        if (dessen >= 1) {
            gebiete.AddGebgruppen(f.PLZ, f.PLZ, f.karteidx, dessen);
            neu = false;
        } else if (const int16_t eigenes = gebiete.Gebgruppe(f.PLZ, f.karteidx); eigenes >= 1) {
            const clsGebiet* g = gebiete.ItemNr(eigenes);
            neu = !(g && g->Nr() == eigenes && g->Text() == f.Bezeichnung);
        }
        // Competing flags are always honoured here, so each area goes to the nearest flag within
        // reach.
        UmkreisBerechnen(dok, i, km, f.Bezeichnung, farbe, QString(), neu, true, &raster);
    }

    // Derived state is rebuilt once, after all flags.
    UmkreisUebernehmen(dok);
    clsDokument::Umkreiseinstellungen e = dok.Umkreise();
    // The distance and choices are saved in the document for the next run.
    e.EZone = static_cast<int16_t>(km);
    e.FahnenZusammenfassen = vorgaben.Zusammenfassen;
    e.FahnenEinfarbig = vorgaben.Einfarbig;
    dok.UmkreiseSetzen(e);
    dok.Bearbeitet(QCoreApplication::translate("clsVerlauf", "Vertriebsgebiete berechnen"));
    return true;
}

bool VertriebsgebieteNeuBerechnen(clsDokument& dok, const Vertriebsgebietsvorgaben& vorgaben,
                                  const QString& ausgangGebiete, const QString& ausgangBereiche,
                                  const std::function<void(int fahne)>& fortschritt,
                                  const std::function<bool()>& abbrechen)
{
    // The current state, put back when the run is cancelled.
    QString standGebiete;
    QString standBereiche;
    Modellzugang(dok).Gebiete().GebietezuText(standGebiete, standBereiche);
    {
        // The start of the computation is no edit of its own.
        clsGebiete& gebiete = Modellzugang(dok).Gebiete();
        // The given starting state is loaded without rebuilding or a history entry;
        // VertriebsgebieteBerechnen rebuilds on success.
        if (ausgangGebiete.isEmpty())
            gebiete.EchteEntfernen();
        QString bereiche = ausgangBereiche;
        bool meldungen = false;
        gebiete.EintraegeUebernehmen(bereiche, ausgangGebiete, meldungen);
    }
    if (VertriebsgebieteBerechnen(dok, vorgaben, fortschritt, abbrechen))
        return true;
    // A cancelled run has restored the starting state; the state from before the call replaces it
    // here.
    GebieteWiederherstellen(dok, standGebiete, standBereiche);
    return false;
}

// ---------------------------------------------------------------- postal-code list

bool PLZListeSchreiben(const clsDokument& dok, int gebiet, const QString& datei, QString* fehler)
{
    const clsGrundkarte& karte = dok.App().Grundkarte();
    // Semicolon-separated with CRLF line ends and a header row.
    QString text = QStringLiteral("PLZ;Ort\r\n");
    std::vector<bool> gesehen(static_cast<size_t>(std::max(dok.Laenderzahl() + 1, 1)) * clsDaten::kPLZSpalten);
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& a = karte.Flaechen[static_cast<size_t>(i)];
        const int32_t plz = a.PLZNummer();
        // Only codes the document assigns to the given territory; each code is written once, with
        // the name of its first area.
        if (plz < 0 || plz >= clsDaten::kPLZSpalten || a.Landindex < 0 || a.Landindex > dok.Laenderzahl()
            || dok.Gebgruppe(a.Landindex, plz) != gebiet)
            continue;
        const size_t k = static_cast<size_t>(a.Landindex) * clsDaten::kPLZSpalten + static_cast<size_t>(plz);
        if (gesehen[k])
            continue;
        gesehen[k] = true;
        text += PLZSichtbar(karte, a.Landindex, plz) + QLatin1Char(';') + a.Name.trimmed() + QStringLiteral("\r\n");
    }
    // The text is encoded as Windows-1252; the result and any message come from
    // DateiSicherErsetzen.
    return DateiSicherErsetzen(datei, NachWindows1252(text), fehler);
}
