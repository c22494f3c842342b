/*
 * Builds the GeoJSON text of a document: one feature per territory, one per unit of every level
 * above the territories, and optionally one per postal code that belongs to a territory or has
 * data. Outlines arrive as boundary segments in map units; GeoUmrisse turns them into
 * multipolygons in longitude/latitude, first by chaining rings directly (UmrissPolygone) and only
 * checking them with GEOS, else by letting GEOS node the lines, build the faces and repair them.
 * Every coordinate is rounded to a 1e-7 degree grid, and rings are oriented with outer rings
 * counter-clockwise and holes clockwise. GeoJsonExport wraps the build in progress reports,
 * cancelling and the export-file writer.
 */
#include "output/GeoJsonExport.h"
#include "output/JsonText.h"

#include "core/Meldungen.h"
#include "document/Programmumgebung.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "import/Importfortschritt.h"
#include "map/Grundkarte.h"
#include "map/Kartenprojektion.h"
#include "map/clsKartenDef.h"
#include "output/Exportdatei.h"
#include "output/Textexport.h"
#include "output/Umrisspolygone.h"
#include "territories/Ebenen.h"
#include "territories/Ebenenauswertung.h"
#include "territories/clsGebiete.h"

#include <geos_c.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

void GeosMeldung(const char*, void*)
{
    // GEOS reports invalid input here; the caller checks every result itself.
}

constexpr double kRaster = 1e7; // seven decimals: about a centimetre

double Gerundet(double v)
{
    // Example: 8.123456789 becomes 81234567.89, rounds to 81234568 and comes back as 8.1234568.
    return std::nearbyint(v * kRaster) / kRaster;
}

// Twice the signed area (positive: counter-clockwise, x east, y north).
double DoppelteFlaeche(const GeoRing& ring)
{
    // The shoelace sum over consecutive points; the closing edge is only counted when the last
    // point repeats the first, as RingSchliessen ensures. Square (0,0),(1,0),(1,1),(0,1),(0,0): 0
    // + 1 + 1 + 0 = 2, positive because it runs counter-clockwise.
    double summe = 0;
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        summe += ring[i][0] * ring[i + 1][1] - ring[i + 1][0] * ring[i][1];
    return summe;
}

// Appends a point rounded to the grid, unless it repeats its predecessor.
void RingPunkt(GeoRing& ring, GeoPunkt p)
{
    p = {Gerundet(p[0]), Gerundet(p[1])};
    // Points that fall together on the grid collapse into one, but only when they follow each
    // other.
    if (ring.empty() || ring.back() != p)
        ring.push_back(p);
}

// Closes the ring; false when too little of it is left to enclose an area.
bool RingSchliessen(GeoRing& ring)
{
    if (!ring.empty() && ring.front() != ring.back())
        ring.push_back(ring.front());
    // A closed ring of fewer than four points goes out and back along a line at most; a zero sum
    // also catches rings whose points all lie on one line.
    return ring.size() >= 4 && DoppelteFlaeche(ring) != 0;
}

// One undirected edge, the smaller point first, packed for sorting.
uint64_t Kantenschluessel(KartenPunkt a, KartenPunkt b)
{
    // Ordering by x, then y, gives (a, b) and (b, a) the same key, so an edge shared by two areas
    // is found whatever direction each of them runs in.
    if (b.x < a.x || (b.x == a.x && b.y < a.y))
        std::swap(a, b);
    // The offset maps -32768..32767 onto 0..65535, so the unsigned order of keys follows the
    // signed order of coordinates: -1 becomes 32767, 0 becomes 32768.
    auto teil = [](int16_t v) { return static_cast<uint64_t>(static_cast<uint16_t>(static_cast<int32_t>(v) + 32768)); };
    return teil(a.x) << 48 | teil(a.y) << 32 | teil(b.x) << 16 | teil(b.y);
}

int16_t TeilKoordinate(uint64_t teil)
{
    // Undoes the offset of Kantenschluessel on the low 16 bits of its argument.
    return static_cast<int16_t>(static_cast<int32_t>(teil & 0xFFFF) - 32768);
}

// The outline of several base-map areas: every edge that two of them (or a
// bridge of one of them) share cancels, as in the territory outlines.
std::vector<Grenzsegment> Umriss(const clsGrundkarte& karte, const std::vector<int>& flaechen)
{
    std::vector<uint64_t> kanten;
    for (int i : flaechen) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        // AnzPunkte is held within 0..Punkte.size(), so a negative or too large count cannot read
        // past the points.
        const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(f.AnzPunkte, 0)), f.Punkte.size());
        for (size_t k = 0; k < n; ++k)
            kanten.push_back(Kantenschluessel(f.Punkte[k], f.Punkte[k + 1 < n ? k + 1 : 0]));
    }
    std::sort(kanten.begin(), kanten.end());
    std::vector<Grenzsegment> segmente;
    for (size_t i = 0; i < kanten.size();) {
        // Sorting puts equal edges side by side, and each pair cancels: an edge present twice
        // vanishes, three times leaves one, four times none.
        if (i + 1 < kanten.size() && kanten[i] == kanten[i + 1]) {
            i += 2;
            continue;
        }
        const uint64_t k = kanten[i++];
        segmente.push_back(
            {TeilKoordinate(k >> 48), TeilKoordinate(k >> 32), TeilKoordinate(k >> 16), TeilKoordinate(k)});
    }
    return segmente;
}

// ---------------------------------------------------------------- JSON text

void JsonKoordinate(QByteArray& aus, double wert)
{
    JsonZahl(aus, wert);
}

void JsonGeometrie(QByteArray& aus, const std::vector<GeoPolygon>& polygone)
{
    // GeoJSON allows a feature without geometry as null; an outline that could not be built is
    // written that way.
    if (polygone.empty()) {
        aus += "null";
        return;
    }
    // Nesting is polygons, then rings (outer ring first), then positions [longitude, latitude].
    aus += "{\"type\":\"MultiPolygon\",\"coordinates\":[";
    for (size_t p = 0; p < polygone.size(); ++p) {
        aus += p ? ",[" : "[";
        for (size_t r = 0; r < polygone[p].size(); ++r) {
            aus += r ? ",[" : "[";
            const GeoRing& ring = polygone[p][r];
            for (size_t i = 0; i < ring.size(); ++i) {
                aus += i ? ",[" : "[";
                JsonKoordinate(aus, ring[i][0]);
                aus += ',';
                JsonKoordinate(aus, ring[i][1]);
                aus += ']';
            }
            aus += ']';
        }
        aus += ']';
    }
    aus += "]}";
}

// The postal codes of a territory as one text, joined by commas
// ("D-80331,D-80333"): a JSON list would become a list field in GIS
// programs, which most of their formats (Shapefile, GeoPackage) cannot hold.
template <typename Codetext>
QString PLZListe(const std::vector<int32_t>& schluessel, const Codetext& codetext)
{
    QStringList codes;
    codes.reserve(static_cast<qsizetype>(schluessel.size()));
    for (const int32_t s : schluessel)
        codes << codetext(s);
    return codes.join(QLatin1Char(','));
}

QString Farbtext(uint32_t farbe)
{
    // The colour keeps red in its lowest byte, blue in the third; 0x0000FF gives "#ff0000", in
    // lower-case hex digits.
    return QStringLiteral("#%1%2%3")
        .arg(farbe & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((farbe >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((farbe >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

} // namespace

// ---------------------------------------------------------------- geometry

struct GeoUmrisse::Intern
{
    // Null when GEOS_init_r failed; every public method checks it, directly or through Gueltig.
    GEOSContextHandle_t h = nullptr;
    Kartenprojektion projektion;

    // Owns one GEOS geometry.
    struct Geom
    {
        GEOSContextHandle_t h = nullptr;
        GEOSGeometry* g = nullptr;
        Geom(GEOSContextHandle_t kontext, GEOSGeometry* geometrie)
            : h(kontext)
            , g(geometrie)
        {
        }
        Geom(const Geom&) = delete;
        Geom& operator=(const Geom&) = delete;
        Geom(Geom&& o) noexcept
            : h(o.h)
            , g(o.g)
        {
            o.g = nullptr;
        }
        Geom& operator=(Geom&& o) noexcept
        {
            // Swapping hands the previous geometry to o, whose destructor frees it.
            std::swap(g, o.g);
            h = o.h;
            return *this;
        }
        ~Geom()
        {
            if (g)
                GEOSGeom_destroy_r(h, g);
        }
        explicit operator bool() const { return g != nullptr; }
    };

    // A null geometry gives an empty owner, which converts to false.
    Geom Halten(GEOSGeometry* g) const { return Geom(h, g); }

    GEOSGeometry* Ring(const GeoRing& ring) const
    {
        // The sequence has as many points as the ring, which must already be closed; the new ring
        // takes ownership of the sequence.
        GEOSCoordSequence* folge = GEOSCoordSeq_create_r(h, static_cast<unsigned>(ring.size()), 2);
        if (!folge)
            return nullptr;
        for (size_t i = 0; i < ring.size(); ++i)
            GEOSCoordSeq_setXY_r(h, folge, static_cast<unsigned>(i), ring[i][0], ring[i][1]);
        return GEOSGeom_createLinearRing_r(h, folge);
    }

    Geom MultiPolygon(const std::vector<GeoPolygon>& polygone) const
    {
        std::vector<GEOSGeometry*> teile;
        for (const GeoPolygon& p : polygone) {
            if (p.empty())
                continue;
            GEOSGeometry* schale = Ring(p[0]);
            std::vector<GEOSGeometry*> loecher;
            for (size_t i = 1; i < p.size(); ++i) {
                // A hole that cannot be built is left out; the polygon keeps its other holes.
                if (GEOSGeometry* l = Ring(p[i]))
                    loecher.push_back(l);
            }
            // Without a shell the whole polygon is dropped, and its holes, still owned here, are
            // freed.
            if (!schale) {
                for (GEOSGeometry* l : loecher)
                    GEOSGeom_destroy_r(h, l);
                continue;
            }
            // The polygon takes ownership of its shell and holes.
            if (GEOSGeometry* poly = GEOSGeom_createPolygon_r(h, schale, loecher.data(),
                                                              static_cast<unsigned>(loecher.size())))
                teile.push_back(poly);
        }
        // The collection takes ownership of the polygons; an empty list gives an empty
        // multipolygon.
        return Halten(
            GEOSGeom_createCollection_r(h, GEOS_MULTIPOLYGON, teile.data(), static_cast<unsigned>(teile.size())));
    }

    // The points of a GEOS ring, through `umrechnen` (map units to degrees or as they are).
    template <typename F>
    GeoRing Punkte(const GEOSGeometry* ring, F&& umrechnen) const
    {
        GeoRing aus;
        const GEOSCoordSequence* folge = GEOSGeom_getCoordSeq_r(h, ring);
        unsigned n = 0;
        if (!folge || !GEOSCoordSeq_getSize_r(h, folge, &n))
            return aus;
        aus.reserve(n);
        for (unsigned i = 0; i < n; ++i) {
            double x = 0, y = 0;
            GEOSCoordSeq_getXY_r(h, folge, i, &x, &y);
            GeoPunkt p{};
            // One point that cannot be converted discards the whole ring.
            if (!umrechnen(x, y, p))
                return {};
            RingPunkt(aus, p);
        }
        // Rounding can collapse a small ring; it then comes back empty and is dropped by the
        // caller.
        if (!RingSchliessen(aus))
            return {};
        return aus;
    }

    // Polygons in map units in longitude/latitude, rounded and closed; empty
    // when a point cannot be converted or a ring collapses.
    std::vector<GeoPolygon> Projiziert(const std::vector<Kartenpolygon>& polygone) const
    {
        // Keeps the polygon and ring structure of the input; a single point that cannot be
        // converted, or a single collapsed ring, empties the whole result.
        std::vector<GeoPolygon> aus(polygone.size());
        for (size_t i = 0; i < polygone.size(); ++i) {
            aus[i].resize(polygone[i].size());
            for (size_t r = 0; r < polygone[i].size(); ++r) {
                GeoRing& ring = aus[i][r];
                // One more for the closing point RingSchliessen appends.
                ring.reserve(polygone[i][r].size() + 1);
                for (const KartenPunkt& k : polygone[i][r]) {
                    GeoPunkt p{};
                    if (!projektion.Geografisch(k.x, k.y, p[0], p[1]))
                        return {};
                    RingPunkt(ring, p);
                }
                if (!RingSchliessen(ring))
                    return {};
            }
        }
        return aus;
    }

    // The polygons of a geometry (collections are walked), rings converted.
    template <typename F>
    void PolygoneSammeln(const GEOSGeometry* g, F&& umrechnen, std::vector<GeoPolygon>& aus) const
    {
        const int typ = GEOSGeomTypeId_r(h, g);
        // Nested collections are flattened by recursion; points, lines and empty polygons are
        // skipped.
        if (typ == GEOS_MULTIPOLYGON || typ == GEOS_GEOMETRYCOLLECTION) {
            const int n = GEOSGetNumGeometries_r(h, g);
            for (int i = 0; i < n; ++i)
                PolygoneSammeln(GEOSGetGeometryN_r(h, g, i), umrechnen, aus);
            return;
        }
        if (typ != GEOS_POLYGON || GEOSisEmpty_r(h, g) == 1)
            return;
        GeoPolygon p;
        GeoRing schale = Punkte(GEOSGetExteriorRing_r(h, g), umrechnen);
        // A polygon whose outer ring was lost is dropped with its holes; a lost hole is just left
        // out.
        if (schale.empty())
            return;
        p.push_back(std::move(schale));
        const int loecher = GEOSGetNumInteriorRings_r(h, g);
        for (int i = 0; i < loecher; ++i) {
            GeoRing l = Punkte(GEOSGetInteriorRingN_r(h, g, i), umrechnen);
            if (!l.empty())
                p.push_back(std::move(l));
        }
        aus.push_back(std::move(p));
    }

    // A valid polygonal geometry: as it is when valid, else repaired, with
    // only its polygonal parts kept and merged.
    Geom Gueltige(Geom g) const
    {
        // A null geometry passes through unchanged, and the caller's check catches it.
        if (!g || GEOSisValid_r(h, g.g) == 1)
            return g;
        // GEOSMakeValid_r may return a collection mixing polygons with lines and points.
        Geom repariert = Halten(GEOSMakeValid_r(h, g.g));
        if (!repariert)
            return repariert;
        if (GEOSGeomTypeId_r(h, repariert.g) != GEOS_GEOMETRYCOLLECTION)
            return repariert;
        // Lines and points left from collapsed parts are dropped.
        std::vector<GEOSGeometry*> flaechig;
        const int n = GEOSGetNumGeometries_r(h, repariert.g);
        for (int i = 0; i < n; ++i) {
            const GEOSGeometry* teil = GEOSGetGeometryN_r(h, repariert.g, i);
            const int typ = GEOSGeomTypeId_r(h, teil);
            if (typ == GEOS_POLYGON || typ == GEOS_MULTIPOLYGON)
                flaechig.push_back(GEOSGeom_clone_r(h, teil));
        }
        Geom sammlung = Halten(GEOSGeom_createCollection_r(h, GEOS_GEOMETRYCOLLECTION, flaechig.data(),
                                                           static_cast<unsigned>(flaechig.size())));
        if (!sammlung)
            return sammlung;
        // The union merges the polygonal parts, so parts that overlap become one valid geometry.
        return Halten(GEOSUnaryUnion_r(h, sammlung.g));
    }

    // The polygons of a valid geometry in map units as valid polygons in
    // longitude/latitude, rounded and oriented.
    std::vector<GeoPolygon> Geografisch(const GEOSGeometry* flaeche) const;

    static void Ausrichten(std::vector<GeoPolygon>& polygone)
    {
        for (GeoPolygon& p : polygone) {
            for (size_t r = 0; r < p.size(); ++r) {
                const bool aussen = r == 0;
                // Outer rings counter-clockwise and holes clockwise, the orientation GeoJSON asks
                // for.
                if ((DoppelteFlaeche(p[r]) > 0) != aussen)
                    std::reverse(p[r].begin(), p[r].end());
            }
        }
    }
};

GeoUmrisse::GeoUmrisse()
    : d(std::make_unique<Intern>())
{
    // A null handle makes Gueltig false, so every conversion returns an empty result.
    d->h = GEOS_init_r();
    if (d->h) {
        GEOSContext_setErrorMessageHandler_r(d->h, GeosMeldung, nullptr);
        GEOSContext_setNoticeMessageHandler_r(d->h, GeosMeldung, nullptr);
    }
}

GeoUmrisse::~GeoUmrisse()
{
    if (d->h)
        GEOS_finish_r(d->h);
}

bool GeoUmrisse::Gueltig() const
{
    // Both GEOS and the projection into degrees are needed.
    return d->h && d->projektion.Gueltig();
}

std::vector<GeoPolygon> GeoUmrisse::Polygone(const std::vector<Grenzsegment>& segmente) const
{
    std::vector<GeoPolygon> ergebnis;
    // No segments give an empty list, which JsonGeometrie writes as null.
    if (segmente.empty() || !Gueltig())
        return ergebnis;

    // Outlines whose rings meet only in common corners (the usual case) are
    // chained and nested directly; GEOS only confirms the result.
    std::vector<Kartenpolygon> ringe;
    // When chaining fails, whatever rings it did produce still go to GEOS below; only without any
    // ring are the raw segments used.
    if (UmrissPolygone(segmente, ringe)) {
        ergebnis = d->Projiziert(ringe);
        // Checked after conversion, because rounding in degrees can make rings touch or cross.
        if (!ergebnis.empty() && IstGueltig(ergebnis)) {
            Intern::Ausrichten(ergebnis);
            return ergebnis;
        }
        // Emptied so that the fallback's result comes from GEOS alone.
        ergebnis.clear();
    }

    GEOSContextHandle_t h = d->h;

    // The segments as lines in map units; GEOS nodes them (shared points,
    // crossings), drops doubles and builds the faces with their holes. Rings
    // chained above go in whole: far fewer lines to node.
    std::vector<GEOSGeometry*> linien;
    for (const Kartenpolygon& p : ringe) {
        for (const Kartenring& r : p) {
            // One point more than the ring: the index wraps with the modulo, so the last point
            // repeats the first and the line closes.
            GEOSCoordSequence* folge = GEOSCoordSeq_create_r(h, static_cast<unsigned>(r.size() + 1), 2);
            for (size_t i = 0; i <= r.size(); ++i)
                GEOSCoordSeq_setXY_r(h, folge, static_cast<unsigned>(i), r[i % r.size()].x, r[i % r.size()].y);
            if (GEOSGeometry* l = GEOSGeom_createLineString_r(h, folge))
                linien.push_back(l);
        }
    }
    // Iterates over an empty temporary when rings exist, so segments and rings never go in
    // together.
    for (const Grenzsegment& s : ringe.empty() ? segmente : std::vector<Grenzsegment>{}) {
        // Zero-length segments are skipped; they would make degenerate lines.
        if (s.x1 == s.x2 && s.y1 == s.y2)
            continue;
        GEOSCoordSequence* folge = GEOSCoordSeq_create_r(h, 2, 2);
        GEOSCoordSeq_setXY_r(h, folge, 0, s.x1, s.y1);
        GEOSCoordSeq_setXY_r(h, folge, 1, s.x2, s.y2);
        if (GEOSGeometry* l = GEOSGeom_createLineString_r(h, folge))
            linien.push_back(l);
    }
    // The multilinestring takes ownership of every line.
    Intern::Geom netz = d->Halten(
        GEOSGeom_createCollection_r(h, GEOS_MULTILINESTRING, linien.data(), static_cast<unsigned>(linien.size())));
    if (!netz)
        return ergebnis;
    // The union of lines splits them at their crossings and shared points and drops duplicate
    // pieces, which GEOSBuildArea_r needs.
    Intern::Geom geknotet = d->Halten(GEOSUnaryUnion_r(h, netz.g));
    if (!geknotet)
        return ergebnis;
    // GEOSBuildArea_r forms the faces with their holes; Gueltige repairs whatever comes out
    // invalid.
    Intern::Geom flaeche = d->Gueltige(d->Halten(GEOSBuildArea_r(h, geknotet.g)));
    if (!flaeche)
        return ergebnis;
    return d->Geografisch(flaeche.g);
}

std::vector<GeoPolygon> GeoUmrisse::EinfachesPolygon(const std::vector<KartenPunkt>& punkte) const
{
    if (!Gueltig())
        return {};
    Kartenring ring;
    ring.reserve(punkte.size());
    // Consecutive duplicate points are dropped, then trailing copies of the first point
    // (Projiziert closes the ring again): A, A, B, C, A becomes A, B, C.
    for (const KartenPunkt& p : punkte) {
        if (ring.empty() || ring.back() != p)
            ring.push_back(p);
    }
    while (ring.size() > 1 && ring.front() == ring.back())
        ring.pop_back();
    // Fewer than three distinct points cannot enclose an area.
    if (ring.size() < 3)
        return {};
    // Checked once, in degrees: the rounding there is far finer than the map's grid.
    std::vector<GeoPolygon> polygon = d->Projiziert({Kartenpolygon{std::move(ring)}});
    // An invalid ring, such as one that crosses itself, gives an empty result; PLZPolygone then
    // falls back to Polygone.
    if (polygon.empty() || !IstGueltig(polygon))
        return {};
    Intern::Ausrichten(polygon);
    return polygon;
}

std::vector<GeoPolygon> GeoUmrisse::Intern::Geografisch(const GEOSGeometry* flaeche) const
{
    std::vector<GeoPolygon> ergebnis;
    const Kartenprojektion& pr = projektion;
    // The first pass converts map units to degrees; the rounding happens in RingPunkt.
    auto geografisch = [&pr](double x, double y, GeoPunkt& p) { return pr.Geografisch(x, y, p[0], p[1]); };
    PolygoneSammeln(flaeche, geografisch, ergebnis);

    // Rounding to the centimetre grid could in theory make two rings touch
    // where they did not: check again in degrees and repair there.
    auto unveraendert = [](double x, double y, GeoPunkt& p) {
        p = {x, y};
        return true;
    };
    // At most three rounds: each repairs in degrees and collects again unchanged, rounding again
    // through RingPunkt. After the third round the result is kept as it is.
    for (int runde = 0; runde < 3 && !ergebnis.empty(); ++runde) {
        Geom geprueft = MultiPolygon(ergebnis);
        if (geprueft && GEOSisValid_r(h, geprueft.g) == 1)
            break;
        Geom repariert = Gueltige(std::move(geprueft));
        ergebnis.clear();
        // A failed repair leaves the result empty, which ends the loop.
        if (repariert)
            PolygoneSammeln(repariert.g, unveraendert, ergebnis);
    }
    Ausrichten(ergebnis);
    return ergebnis;
}

bool GeoUmrisse::IstGueltig(const std::vector<GeoPolygon>& polygone) const
{
    if (!d->h)
        return false;
    Intern::Geom g = d->MultiPolygon(polygone);
    return g && GEOSisValid_r(d->h, g.g) == 1;
}

std::map<int32_t, std::vector<int>> FlaechenJeCode(const clsGrundkarte& karte)
{
    std::map<int32_t, std::vector<int>> codes;
    // Areas are counted from 1; an area without a country (Landindex <= 0) or with a code outside
    // 0..99999 is left out.
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        const int32_t plz = f.PLZNummer();
        if (f.Landindex <= 0 || plz < 0 || plz > 99999)
            continue;
        // The rest of this file reads the key as country = key / 100000 and code = key % 100000;
        // the map keeps codes sorted by key, which fixes the order of the postal-code features.
        codes[clsGrundkarte::Schluessel(f.Landindex, plz)].push_back(i);
    }
    return codes;
}

std::vector<GeoPolygon> PLZPolygone(const clsGrundkarte& karte, const std::vector<int>& flaechen,
                                    const GeoUmrisse& umrisse)
{
    // Most codes are one simple ring: taken as it is when GEOS finds it valid.
    std::vector<GeoPolygon> polygone;
    // A code drawn as one area first tries that area's own point list, clamped like in Umriss;
    // several areas, or a ring that is not valid, go through the merged outline.
    if (flaechen.size() == 1) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(flaechen.front())];
        const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(f.AnzPunkte, 0)), f.Punkte.size());
        polygone = umrisse.EinfachesPolygon(std::vector<KartenPunkt>(f.Punkte.begin(), f.Punkte.begin() + n));
    }
    if (polygone.empty())
        polygone = umrisse.Polygone(Umriss(karte, flaechen));
    return polygone;
}

// ---------------------------------------------------------------- export

QByteArray GeoJsonText(clsDokument& dok, bool mitPostleitzahlen, const GeoUmrisse& umrisse,
                       const GeoJsonFortschritt& fortschritt, const std::function<bool()>& abbrechen)
{
    const clsGrundkarte& karte = dok.App().Grundkarte();
    const clsKartenDef& laender = dok.App().KartenDef();
    const clsGebiete& gebiete = dok.Gebiete();
    const clsDaten& daten = dok.Daten();

    // Postal codes: the areas of every code (a code may be drawn as several).
    const std::map<int32_t, std::vector<int>> codes = FlaechenJeCode(karte);
    auto codetext = [&](int32_t schluessel) {
        // Splits the key as described at FlaechenJeCode and joins the country's short name and the
        // code's notation with a hyphen.
        const int land = schluessel / 100000;
        return laender.BezeichnungKurz(land) + QLatin1Char('-') + PLZNotation(dok, land, schluessel % 100000);
    };
    std::map<int, std::vector<int32_t>> codesJeGebiet;
    for (const auto& [schluessel, flaechen] : codes) {
        // A territory number of 0 or below means the code belongs to no territory.
        const int nr = gebiete.Gebgruppe(schluessel % 100000, schluessel / 100000);
        if (nr > 0)
            codesJeGebiet[nr].push_back(schluessel);
    }

    std::vector<int32_t> plzFeatures;
    if (mitPostleitzahlen) {
        for (const auto& [schluessel, flaechen] : codes) {
            const int land = schluessel / 100000;
            const int32_t plz = schluessel % 100000;
            // A code is only exported when it lies in a territory or has data (Anzahl > 0).
            if (gebiete.Gebgruppe(plz, land) > 0 || daten.Zelle(land, plz).Anzahl > 0)
                plzFeatures.push_back(schluessel);
        }
    }

    // The levels above the territories: their outlines all at once, and the
    // postal codes of every unit.
    const clsEbenen& ebenen = dok.Ebenen();
    std::vector<Ebenenumriss> ebenenumrisse;
    int einheiten = 0;
    if (!ebenen.Leer()) {
        ebenenumrisse = EbenenUmrisse(karte, gebiete, ebenen, false);
        // Levels above the territories are numbered 2..Anzahl() + 1; the territories themselves
        // are written as level 1.
        for (int k = 2; k <= ebenen.Anzahl() + 1; ++k)
            einheiten += static_cast<int>(ebenen.EbeneVon(k)->Einheiten.size());
    }
    // Territories 2..Count(), every unit and every exported code; at least 1 so that the division
    // below cannot be by zero.
    const int gesamt = std::max(1, gebiete.Count() - 1 + einheiten + static_cast<int>(plzFeatures.size()));
    int erledigt = 0;
    auto weiter = [&](int schritte) {
        erledigt += schritte;
        // Per mille of the work done; the 64-bit product cannot overflow for large counts.
        if (fortschritt)
            fortschritt(static_cast<int>(static_cast<int64_t>(erledigt) * 1000 / gesamt));
        // False asks the caller to stop; every loop then returns an empty array instead of a
        // partial text.
        return !(abbrechen && abbrechen());
    };

    QByteArray aus;
    aus += "{\"type\":\"FeatureCollection\",\"name\":";
    // The collection is named after the document file's base name, or the document's name when it
    // has no file.
    JsonText(aus, QFileInfo(dok.Filename()).completeBaseName().isEmpty()
                      ? dok.Name()
                      : QFileInfo(dok.Filename()).completeBaseName());
    aus += ",\"features\":[";
    // "Obergebiet": the parent's number, null without one; absent on the top level.
    auto obergebiet = [&](int ebene, int obereinheit) {
        // Units of the highest level (Anzahl() + 1) get no "Obergebiet" property.
        if (ebene > ebenen.Anzahl())
            return;
        aus += ",\"Obergebiet\":";
        aus += obereinheit > 0 ? QByteArray::number(obereinheit) : QByteArray("null");
    };
    bool erstes = true;
    auto featureAnfang = [&] {
        // Every feature after the first is preceded by a comma; each starts on its own line.
        aus += erstes ? "\n" : ",\n";
        erstes = false;
        aus += "{\"type\":\"Feature\",\"properties\":{";
    };

    const std::map<int, std::vector<Grenzsegment>> gebietsumrisse = gebiete.Gebietsumrisse();
    // Positions start at 2; position 1 is not exported.
    for (int p = 2; p <= gebiete.Count(); ++p) {
        const clsGebiet& g = *gebiete.Item(p);
        // A territory numbered 0 or below still counts as a step, so the progress reaches its end.
        if (g.Nr() <= 0) {
            if (!weiter(1))
                return {};
            continue;
        }
        featureAnfang();
        aus += "\"Art\":\"Gebiet\",\"Nr\":" + QByteArray::number(g.Nr()) + ",\"Name\":";
        JsonText(aus, g.Bezeichnung());
        aus += ",\"Text\":";
        JsonText(aus, g.Text());
        aus += ",\"Farbe\":";
        JsonText(aus, Farbtext(g.Color()));
        aus += ",\"Wert\":";
        JsonZahl(aus, g.Wert());
        aus += ",\"Anzahl\":" + QByteArray::number(g.Anzahl()) + ",\"PLZ\":";
        const auto eigene = codesJeGebiet.find(g.Nr());
        JsonText(aus, eigene == codesJeGebiet.end() ? QString() : PLZListe(eigene->second, codetext));
        // "Ebene" and "Ebenenname" are only written when levels exist.
        if (!ebenen.Leer()) {
            aus += ",\"Ebene\":1,\"Ebenenname\":";
            JsonText(aus, QStringLiteral("Gebiet"));
            obergebiet(clsEbenen::kGebietsebene, ebenen.ObereinheitVonGebiet(g.Nr()));
        }
        aus += "},\"geometry\":";
        // The outline as the map draws it: edges shared within the territory cancel.
        const auto umriss = gebietsumrisse.find(g.Nr());
        JsonGeometrie(aus,
                      umriss == gebietsumrisse.end() ? std::vector<GeoPolygon>{} : umrisse.Polygone(umriss->second));
        aus += '}';
        if (!weiter(1))
            return {};
    }

    // One feature per unit of every level, its outline the union of its parts.
    for (int k = 2; k <= ebenen.Anzahl() + 1; ++k) {
        const Ebene& ebene = *ebenen.EbeneVon(k);
        std::map<int, std::vector<int32_t>> codesJeEinheit;
        // A unit collects the codes of all its territories; those lists interleave, hence the sort
        // below.
        for (const auto& [nr, eigene] : codesJeGebiet) {
            const int einheit = ebenen.EinheitVonGebiet(nr, k);
            if (einheit > 0)
                codesJeEinheit[einheit].insert(codesJeEinheit[einheit].end(), eigene.begin(), eigene.end());
        }
        for (const Ebeneneinheit& e : ebene.Einheiten) {
            featureAnfang();
            aus += "\"Art\":\"Einheit\",\"Ebene\":" + QByteArray::number(k) + ",\"Ebenenname\":";
            JsonText(aus, ebene.Name);
            aus += ",\"Nr\":" + QByteArray::number(e.Nr) + ",\"Name\":";
            JsonText(aus, e.Name);
            aus += ",\"Farbe\":";
            JsonText(aus, Farbtext(e.Farbe));
            aus += ",\"Leiter\":";
            JsonText(aus, e.Leiter);
            obergebiet(k, e.Obereinheit);
            aus += ",\"PLZ\":";
            // operator[] gives a unit without codes an empty list, written as an empty text.
            std::vector<int32_t>& eigene = codesJeEinheit[e.Nr];
            std::sort(eigene.begin(), eigene.end());
            JsonText(aus, PLZListe(eigene, codetext));
            aus += "},\"geometry\":";
            // The outlines are indexed by the level number k itself.
            const Ebenenumriss& umrisseDerEbene = ebenenumrisse[static_cast<size_t>(k)];
            const auto umriss = umrisseDerEbene.find(e.Nr);
            JsonGeometrie(aus, umriss == umrisseDerEbene.end() ? std::vector<GeoPolygon>{}
                                                               : umrisse.Polygone(umriss->second.Segmente));
            aus += '}';
            if (!weiter(1))
                return {};
        }
    }

    for (size_t i = 0; i < plzFeatures.size(); ++i) {
        const int32_t schluessel = plzFeatures[i];
        const int land = schluessel / 100000;
        const int32_t plz = schluessel % 100000;
        // The key came from codes, so at() finds it.
        const std::vector<int>& flaechen = codes.at(schluessel);
        // g may be null; null and numbers of 0 or below both give null territory fields.
        const clsGebiet* g = gebiete.ItemNr(gebiete.Gebgruppe(plz, land));
        featureAnfang();
        aus += "\"Art\":\"PLZ\",\"PLZ\":";
        JsonText(aus, codetext(schluessel));
        aus += ",\"Ort\":";
        // The place name comes from the first area of the code.
        JsonText(aus, karte.Flaechen[static_cast<size_t>(flaechen.front())].Name.trimmed());
        aus += ",\"Gebiet\":";
        if (g && g->Nr() > 0) {
            aus += QByteArray::number(g->Nr()) + ",\"Gebietsname\":";
            JsonText(aus, g->Bezeichnung());
        } else {
            aus += "null,\"Gebietsname\":null";
        }
        // The unit of every level: "Ebene2", "Ebene3", ... (null for none).
        for (int k = 2; k <= ebenen.Anzahl() + 1; ++k) {
            const int einheit = g && g->Nr() > 0 ? ebenen.EinheitVonGebiet(g->Nr(), k) : 0;
            aus += ",\"Ebene" + QByteArray::number(k) + "\":";
            aus += einheit > 0 ? QByteArray::number(einheit) : QByteArray("null");
        }
        aus += ",\"Wert\":";
        JsonZahl(aus, daten.Zelle(land, plz).Wert);
        aus += "},\"geometry\":";
        JsonGeometrie(aus, PLZPolygone(karte, flaechen, umrisse));
        aus += '}';
        // Progress every 25 codes and after the last one: i = 24 adds 25 steps; with 61 codes the
        // last, i = 60, adds 60 % 25 + 1 = 11, so 50 + 11 = 61 in all.
        if ((i % 25 == 24 || i + 1 == plzFeatures.size()) && !weiter(static_cast<int>(i % 25) + 1))
            return {};
    }
    aus += "\n]}\n";
    return aus;
}

bool GeoJsonExport(clsDokument& dok, const QString& dateiname, bool mitPostleitzahlen, Importfortschritt* lauf)
{
    Programmumgebung& app = dok.App();
    const QString status = QCoreApplication::translate("GeoJsonExport", "Als GeoJSON exportieren...");
    // Clears the status and shows the message with the file's name; returns false for the caller
    // to return.
    auto fehler = [&](const QString& text) {
        app.EventWait(QString());
        app.Meldung().Dateifehler(text + QStringLiteral("\r\n\r\n") + dateiname);
        return false;
    };
    app.EventWait(status);
    // One GeoUmrisse, and thus one GEOS context, serves every feature of the export.
    const GeoUmrisse umrisse;
    if (!umrisse.Gueltig())
        return fehler(QCoreApplication::translate(
            "GeoJsonExport", "Die Koordinaten können nicht in Längen- und Breitengrade umgerechnet werden "
                             "(PROJ oder GEOS fehlt). Die Datei wurde nicht geschrieben."));

    // The status window repaints with every report; the bar at most ten
    // times a second, because it also hands the event loop a moment.
    Importfortschritt ohne;
    // Without a caller's progress object a local one is used; the cancel flag is reset so an
    // earlier cancel does not end this export.
    Importfortschritt& f = lauf ? *lauf : ohne;
    f.Abbruch = false;
    QElapsedTimer uhr;
    uhr.start();
    // Starts a second back so that the first report goes through at once.
    qint64 zuletzt = -1000;
    auto fortschritt = [&](int promille) {
        // At most one report every 100 ms.
        if (uhr.elapsed() - zuletzt < 100)
            return;
        zuletzt = uhr.elapsed();
        app.EventWait(status);
        if (f.Melden)
            f.Melden(promille, 1000);
    };
    const QByteArray text = GeoJsonText(dok, mitPostleitzahlen, umrisse, fortschritt, [&f] { return f.Abbruch; });
    // A cancelled export writes nothing and shows no message; the flag is reset for the next run.
    if (f.Abbruch) {
        f.Abbruch = false;
        app.EventWait(QString());
        return false;
    }

    // The export-file writer shows its own messages on failure.
    const bool ok = ExportdateiSchreiben(app, dateiname, text);
    app.EventWait(QString());
    return ok;
}
