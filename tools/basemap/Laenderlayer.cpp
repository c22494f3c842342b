/*
 * Turns state polygons into a layer file of border segments and name labels. Each feature's rings
 * are projected to map units; the rounded rings of its part with the largest outer ring give the
 * label pole, and every ring also becomes a closed line. All lines are noded together and merged
 * by GEOS, then each merged line is simplified with its ends kept, rounded, cut into
 * direction-normalised segments, sorted and deduplicated. A local Geos class gives this call its
 * own context, separate from the one in Geos.cpp.
 */
#include "Laenderlayer.h"

#include "Quellen.h"

#include "map/clsLayern.h"

#include <geos_c.h>

#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <tuple>

namespace basemap {

namespace {

// Dark grey, the same value in every channel.
constexpr uint32_t kDunkelgrau = 0x505050;

void GeosFehlerAusgeben(const char* text, void*)
{
    // Messages from this context go to stderr rather than to the log.
    std::fprintf(stderr, "GEOS: %s\n", text);
}

// A GEOS context for one run, and geometries owned by it.
class Geos
{
public:
    Geos()
        : m_k(GEOS_init_r())
    {
        GEOSContext_setErrorMessageHandler_r(m_k, GeosFehlerAusgeben, nullptr);
    }
    // Finishing the context at destruction means that every geometry created on it has to be
    // destroyed first.
    ~Geos() { GEOS_finish_r(m_k); }
    Geos(const Geos&) = delete;
    Geos& operator=(const Geos&) = delete;
    GEOSContextHandle_t K() const { return m_k; }

    struct Loeschen
    {
        // The deleter carries the context, so each unique_ptr frees its geometry through the
        // handle that made it.
        GEOSContextHandle_t k;
        void operator()(GEOSGeometry* g) const { GEOSGeom_destroy_r(k, g); }
    };
    using Geo = std::unique_ptr<GEOSGeometry, Loeschen>;
    // A null pointer gives an empty holder, which lets the chain below pass failures on.
    Geo Halten(GEOSGeometry* g) const { return Geo(g, Loeschen{m_k}); }

private:
    GEOSContextHandle_t m_k;
};

GPunkt Gerundet(Punkt p)
{
    return {static_cast<int32_t>(std::nearbyint(p.x)), static_cast<int32_t>(std::nearbyint(p.y))};
}

// Absolute area by the shoelace formula; the ring must not be empty, because size()-1 would wrap.
double RingFlaeche(const std::vector<Punkt>& ring)
{
    double a = 0;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        a += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
    return std::abs(a) / 2;
}

} // namespace

bool LaenderlayerSchreiben(const QString& geojson, const Projektion& projektion, const QString& ziel, double toleranz,
                           LaenderlayerStatistik& statistik, QString& fehler)
{
    std::vector<GeoJsonObjekt> objekte;
    if (!GeoJsonLesen(geojson, objekte, fehler))
        return false;

    // Declared before the holders below, so it is destroyed after them, as finishing the context
    // requires.
    Geos geos;
    const GEOSContextHandle_t k = geos.K();
    // The raw lines are not freed here; the collection made below takes them over.
    std::vector<GEOSGeometry*> linien; // owned by the collection made below
    std::vector<LayerBezeichnung> bezeichnungen;
    QSet<QString> gesehen;
    statistik = {};

    for (const GeoJsonObjekt& o : objekte) {
        const QString name = o.Eigenschaften.value(QLatin1String("GEN")).toString().trimmed();
        // Skips nameless features, the Lake Constance shares and any later feature with a name
        // already seen.
        if (name.isEmpty() || name.endsWith(QStringLiteral("(Bodensee)")) || gesehen.contains(name))
            continue;
        gesehen.insert(name);

        // Label: pole of inaccessibility of the largest part, holes included.
        double groesste = -1;
        std::vector<Ring> labelringe;
        for (const LonLatPolygon& teil : o.Teile) {
            std::vector<Ring> ringe;
            double flaeche = 0;
            // Ring 0 is the outer ring of the part; only its area, with holes not subtracted,
            // decides which part carries the label.
            for (size_t r = 0; r < teil.size(); ++r) {
                std::vector<Punkt> punkte;
                for (const auto& [lon, lat] : teil[r])
                    punkte.push_back(projektion.Karte(lon, lat));
                // GeoJSON rings repeat their first point at the end, which is dropped here.
                if (punkte.size() > 1 && punkte.front().x == punkte.back().x && punkte.front().y == punkte.back().y)
                    punkte.pop_back();
                // Rings under three points take part neither in the label nor in the border
                // network.
                if (punkte.size() < 3)
                    continue;
                if (r == 0)
                    flaeche = RingFlaeche(punkte);
                Ring g;
                for (const Punkt& p : punkte)
                    g.push_back(Gerundet(p));
                DoppelteEntfernen(g);
                // A ring that collapses once rounded is left out of the label rings, but its line
                // below still enters the border network.
                if (g.size() >= 3)
                    ringe.push_back(std::move(g));

                // The ring as closed line for the border network.
                GEOSCoordSequence* folge = GEOSCoordSeq_create_r(k, static_cast<unsigned>(punkte.size() + 1), 2);
                // Runs one step past the end so that the line closes on its first point.
                for (size_t i = 0; i <= punkte.size(); ++i) {
                    const Punkt& p = punkte[i % punkte.size()];
                    GEOSCoordSeq_setXY_r(k, folge, static_cast<unsigned>(i), p.x, p.y);
                }
                linien.push_back(GEOSGeom_createLineString_r(k, folge));
                // Counts the points without the closing repeat.
                statistik.PunkteVorher += static_cast<int>(punkte.size());
            }
            // A part whose rings all collapsed cannot win; groesste starting at -1 lets the first
            // real part win even with an area of 0.
            if (!ringe.empty() && flaeche > groesste) {
                groesste = flaeche;
                labelringe = std::move(ringe);
            }
        }
        if (labelringe.empty())
            continue;
        // Ring 0 of the chosen part is its outer ring; its holes count through the even-odd rule,
        // searched to within half a map unit.
        const GPunkt pol = Gerundet(Unerreichbarkeitspol(labelringe, 0, 0.5));
        LayerBezeichnung b;
        // Clamped to ±32000 so that the cast to int16 keeps the value.
        b.x = static_cast<int16_t>(std::clamp(pol.x, -32000, 32000));
        b.y = static_cast<int16_t>(std::clamp(pol.y, -32000, 32000));
        b.Text = name;
        bezeichnungen.push_back(b);
        ++statistik.Laender;
    }
    // A file without a single label counts as a failure, even when border lines were read.
    if (bezeichnungen.empty()) {
        fehler = QStringLiteral("%1: keine Länder gefunden.").arg(geojson);
        return false;
    }

    // Nodes all rings together: a border two states share comes out once.
    // Merging then gives lines from junction to junction, and simplifying each
    // keeps the junctions, so the simplified borders still meet.
    Geos::Geo sammlung = geos.Halten(
        GEOSGeom_createCollection_r(k, GEOS_MULTILINESTRING, linien.data(), static_cast<unsigned>(linien.size())));
    // Each step runs only if the one before gave a geometry, so any failure ends with verbunden
    // null.
    Geos::Geo vereinigt = geos.Halten(sammlung ? GEOSUnaryUnion_r(k, sammlung.get()) : nullptr);
    Geos::Geo verbunden = geos.Halten(vereinigt ? GEOSLineMerge_r(k, vereinigt.get()) : nullptr);
    if (!verbunden) {
        fehler = QStringLiteral("Die Ländergrenzen lassen sich nicht verknüpfen.");
        return false;
    }

    std::vector<Grenzsegment> segmente;
    const int n = GEOSGetNumGeometries_r(k, verbunden.get());
    for (int i = 0; i < n; ++i) {
        const GEOSGeometry* linie = GEOSGetGeometryN_r(k, verbunden.get(), i);
        const GEOSCoordSequence* folge = GEOSGeom_getCoordSeq_r(k, linie);
        unsigned anzahl = 0;
        // Skips parts without a sequence, a size that cannot be read, or fewer than two points.
        if (!folge || !GEOSCoordSeq_getSize_r(k, folge, &anzahl) || anzahl < 2)
            continue;
        std::vector<Punkt> punkte(anzahl);
        for (unsigned j = 0; j < anzahl; ++j)
            GEOSCoordSeq_getXY_r(k, folge, j, &punkte[j].x, &punkte[j].y);
        std::vector<bool> behalten(anzahl, false);
        // Marking both ends keeps the junctions where merged lines meet.
        behalten.front() = behalten.back() = true;
        Vereinfachen(punkte, 0, anzahl - 1, toleranz, behalten);
        std::vector<GPunkt> rest;
        for (unsigned j = 0; j < anzahl; ++j) {
            // Points that round onto the previous kept grid point are skipped.
            if (behalten[j] && (rest.empty() || Gerundet(punkte[j]) != rest.back()))
                rest.push_back(Gerundet(punkte[j]));
        }
        // A small island simplified to a there-and-back line is dropped.
        if (rest.size() < 4 && rest.front() == rest.back())
            continue;
        for (size_t j = 0; j + 1 < rest.size(); ++j) {
            GPunkt a = rest[j];
            GPunkt b = rest[j + 1];
            // Storing each segment with its smaller end first makes the same segment from two
            // lines compare equal, so the dedup below catches it.
            if (b < a)
                std::swap(a, b);
            segmente.push_back({static_cast<int16_t>(a.x), static_cast<int16_t>(a.y), static_cast<int16_t>(b.x),
                                static_cast<int16_t>(b.y)});
        }
    }
    // A fixed order, independent of how GEOS hands out the lines.
    auto kleiner = [](const Grenzsegment& a, const Grenzsegment& b) {
        return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
    };
    std::sort(segmente.begin(), segmente.end(), kleiner);
    // After the sort, equal segments are adjacent, so unique removes every duplicate.
    segmente.erase(std::unique(segmente.begin(), segmente.end()), segmente.end());
    statistik.Segmente = static_cast<int>(segmente.size());

    clsFont schrift;
    schrift.Name = QStringLiteral("Arial");
    schrift.Size = 10;
    schrift.Color = kDunkelgrau;
    // The labels are written in 10-point Arial in dark grey.
    return LayerDateiSchreiben(ziel, segmente, bezeichnungen, schrift, &fehler);
}

} // namespace basemap
