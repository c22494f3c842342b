#pragma once
// The one plane projection of the base map: Lambert azimuthal equal-area,
// centred on the middle of Germany, Austria and Switzerland, scaled to
// 17.8 map units per kilometre with x to the east and y to the north.

#include "Geometrie.h"

#include <QString>
#include <utility>
#include <vector>

struct PJconsts;
struct pj_ctx;

namespace basemap {

inline constexpr double kEinheitenProKm = 17.8;

class Projektion
{
public:
    Projektion();
    ~Projektion();
    Projektion(const Projektion&) = delete;
    Projektion& operator=(const Projektion&) = delete;

    bool Gueltig() const { return m_pj != nullptr; }
    QString Definition() const;

    // WGS84 longitude/latitude in degrees to map units (not rounded).
    Punkt Karte(double lon, double lat) const;

    // Largest relative error of straight-line map distances against the
    // ellipsoidal distance over all pairs of the given points (lon, lat).
    double GroessterStreckenfehler(const std::vector<std::pair<double, double>>& punkte) const;

private:
    pj_ctx* m_ctx = nullptr;
    PJconsts* m_pj = nullptr;
};

} // namespace basemap
