#pragma once
// Small helpers around the GEOS C interface for the base-map builder: one
// context for the run, geometries owned by Geo, and the few operations the
// builder uses, on map coordinates.

#include "Geometrie.h"

#include <geos_c.h>

#include <utility>
#include <vector>

namespace basemap {

// The builder's GEOS context; GEOS messages go to the log.
GEOSContextHandle_t K();

// Owns one GEOS geometry.
class Geo
{
public:
    Geo() = default;
    explicit Geo(GEOSGeometry* g)
        : m_g(g)
    {
    }
    ~Geo()
    {
        if (m_g)
            GEOSGeom_destroy_r(K(), m_g);
    }
    Geo(Geo&& o) noexcept
        : m_g(o.m_g)
    {
        o.m_g = nullptr;
    }
    Geo& operator=(Geo&& o) noexcept
    {
        std::swap(m_g, o.m_g);
        return *this;
    }
    Geo(const Geo&) = delete;
    Geo& operator=(const Geo&) = delete;

    GEOSGeometry* get() const { return m_g; }
    GEOSGeometry* release()
    {
        GEOSGeometry* g = m_g;
        m_g = nullptr;
        return g;
    }
    explicit operator bool() const { return m_g != nullptr; }

private:
    GEOSGeometry* m_g = nullptr;
};

GEOSCoordSequence* Folge(const std::vector<Punkt>& punkte, bool schliessen);
Geo Linie(const std::vector<Punkt>& punkte);
// Outer ring first, then holes; rings under three points are left out.
Geo Polygon(const std::vector<std::vector<Punkt>>& ringe);
Geo Sammlung(std::vector<Geo>& teile, int typ = GEOS_GEOMETRYCOLLECTION);
Geo Vereinigung(std::vector<Geo>& teile);
Geo Vereinigung(const Geo& a, const Geo& b);
Geo Schnitt(const Geo& a, const Geo& b);
Geo Differenz(const Geo& a, const Geo& b);
Geo Puffer(const Geo& a, double breite);
Geo Huellrechteck(const Geo& a);
// The geometry itself when valid, otherwise repaired (structure method, no
// collapsed parts).
Geo Gueltig(Geo g);
double GeoFlaeche(const Geo& g);
// The points of a line string or ring.
std::vector<Punkt> Punkte(const GEOSGeometry* linie);
// The single parts of a (multi-)geometry.
std::vector<const GEOSGeometry*> Teile(const GEOSGeometry* g);

Punkt AlsPunkt(GPunkt g);
GPunkt AufsRaster(Punkt p);

} // namespace basemap
