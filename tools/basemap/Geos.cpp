/*
 * Wraps the reentrant GEOS C interface around one context that is created on first use, with Geo
 * owning each result. Point lists are copied into coordinate sequences, which the created
 * geometries then own; set operations return new owned geometries and leave their inputs
 * untouched, while Punkte and Teile read back without taking ownership. Sammlung is the one call
 * that takes geometries over from their Geo holders.
 */
#include "Geos.h"

#include "Protokoll.h"

#include <cmath>

namespace basemap {

namespace {

void GeosMeldung(const char* text, void*)
{
    Protokoll(QStringLiteral("GEOS: ") + QString::fromLocal8Bit(text));
}

} // namespace

GEOSContextHandle_t K()
{
    // A function-local static, so the context is created and its message handler installed only on
    // the first call.
    static GEOSContextHandle_t kontext = [] {
        GEOSContextHandle_t k = GEOS_init_r();
        GEOSContext_setErrorMessageHandler_r(k, GeosMeldung, nullptr);
        return k;
    }();
    return kontext;
}

GEOSCoordSequence* Folge(const std::vector<Punkt>& punkte, bool schliessen)
{
    // Closing repeats the first point at the end: 3 points become 4 coordinates, with i % size
    // wrapping back to the first.
    const unsigned n = static_cast<unsigned>(punkte.size() + (schliessen ? 1 : 0));
    GEOSCoordSequence* f = GEOSCoordSeq_create_r(K(), n, 2);
    for (unsigned i = 0; i < n; ++i) {
        const Punkt& p = punkte[i % punkte.size()];
        GEOSCoordSeq_setXY_r(K(), f, i, p.x, p.y);
    }
    return f;
}

Geo Linie(const std::vector<Punkt>& punkte)
{
    // The new line string takes over the coordinate sequence.
    return Geo(GEOSGeom_createLineString_r(K(), Folge(punkte, false)));
}

Geo Polygon(const std::vector<std::vector<Punkt>>& ringe)
{
    // A missing shell or one under three points gives an empty polygon rather than null.
    if (ringe.empty() || ringe[0].size() < 3)
        return Geo(GEOSGeom_createEmptyPolygon_r(K()));
    GEOSGeometry* huelle = GEOSGeom_createLinearRing_r(K(), Folge(ringe[0], true));
    std::vector<GEOSGeometry*> loecher;
    for (size_t i = 1; i < ringe.size(); ++i) {
        if (ringe[i].size() >= 3)
            loecher.push_back(GEOSGeom_createLinearRing_r(K(), Folge(ringe[i], true)));
    }
    // GEOS takes over the shell and hole rings; of the hole array it only reads the pointers.
    return Geo(GEOSGeom_createPolygon_r(K(), huelle, loecher.data(), static_cast<unsigned>(loecher.size())));
}

Geo Sammlung(std::vector<Geo>& teile, int typ)
{
    std::vector<GEOSGeometry*> roh;
    for (Geo& g : teile) {
        // Null holders are skipped, and release hands each geometry over to the collection;
        // clearing teile leaves the caller no emptied holders.
        if (g)
            roh.push_back(g.release());
    }
    teile.clear();
    return Geo(GEOSGeom_createCollection_r(K(), typ, roh.data(), static_cast<unsigned>(roh.size())));
}

Geo Vereinigung(std::vector<Geo>& teile)
{
    // Unites all parts in one step; the temporary collection is freed when s goes out of scope.
    Geo s = Sammlung(teile);
    return Geo(GEOSUnaryUnion_r(K(), s.get()));
}

Geo Vereinigung(const Geo& a, const Geo& b)
{
    return Geo(GEOSUnion_r(K(), a.get(), b.get()));
}

Geo Schnitt(const Geo& a, const Geo& b)
{
    return Geo(GEOSIntersection_r(K(), a.get(), b.get()));
}

Geo Differenz(const Geo& a, const Geo& b)
{
    return Geo(GEOSDifference_r(K(), a.get(), b.get()));
}

Geo Puffer(const Geo& a, double breite)
{
    // 8 segments per quarter circle at rounded corners.
    return Geo(GEOSBuffer_r(K(), a.get(), breite, 8));
}

Geo Huellrechteck(const Geo& a)
{
    return Geo(GEOSEnvelope_r(K(), a.get()));
}

Geo Gueltig(Geo g)
{
    // GEOSisValid_r returns 1 for valid, 0 for invalid and 2 on exception, so anything but 1 is
    // repaired.
    if (GEOSisValid_r(K(), g.get()) == 1)
        return g;
    GEOSMakeValidParams* p = GEOSMakeValidParams_create_r(K());
    GEOSMakeValidParams_setMethod_r(K(), p, GEOS_MAKE_VALID_STRUCTURE);
    // Parts that collapse to a lower dimension during repair are dropped.
    GEOSMakeValidParams_setKeepCollapsed_r(K(), p, 0);
    Geo v(GEOSMakeValidWithParams_r(K(), g.get(), p));
    GEOSMakeValidParams_destroy_r(K(), p);
    return v;
}

double GeoFlaeche(const Geo& g)
{
    double a = 0;
    GEOSArea_r(K(), g.get(), &a);
    return a;
}

// Copies the coordinates out; the geometry keeps its sequence.
std::vector<Punkt> Punkte(const GEOSGeometry* linie)
{
    const GEOSCoordSequence* f = GEOSGeom_getCoordSeq_r(K(), linie);
    unsigned n = 0;
    GEOSCoordSeq_getSize_r(K(), f, &n);
    std::vector<Punkt> p(n);
    for (unsigned i = 0; i < n; ++i)
        GEOSCoordSeq_getXY_r(K(), f, i, &p[i].x, &p[i].y);
    return p;
}

std::vector<const GEOSGeometry*> Teile(const GEOSGeometry* g)
{
    std::vector<const GEOSGeometry*> t;
    // Holds borrowed pointers that stay valid only as long as g does.
    const int n = GEOSGetNumGeometries_r(K(), g);
    for (int i = 0; i < n; ++i)
        t.push_back(GEOSGetGeometryN_r(K(), g, i));
    return t;
}

Punkt AlsPunkt(GPunkt g)
{
    return {static_cast<double>(g.x), static_cast<double>(g.y)};
}

GPunkt AufsRaster(Punkt p)
{
    // Rounds to the nearest grid point; halfway cases follow the current rounding mode, by default
    // to the even neighbour.
    return {static_cast<int32_t>(std::nearbyint(p.x)), static_cast<int32_t>(std::nearbyint(p.y))};
}

} // namespace basemap
