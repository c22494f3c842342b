#pragma once
// The plane projection of the base map, for exports that leave the program
// in geographic coordinates: Lambert azimuthal equal-area on GRS80, centred
// at 50.5° N 11.5° E, 17.8 map units per kilometre, x to the east, y to the
// north, no false origin. The base-map builder projects with the same
// definition, so going back gives the source coordinates to the rounding of
// the grid (half a map unit, 28 m).
//
// GRS80 (ETRS89) and WGS84 differ by far less than a map unit, so the
// geographic coordinates count as WGS84 longitude and latitude.

#include <QString>

struct PJconsts;
struct pj_ctx;

// Map units per kilometre of the base map.
inline constexpr double kKartenEinheitenProKm = 17.8;

class Kartenprojektion
{
public:
    Kartenprojektion();
    ~Kartenprojektion();
    Kartenprojektion(const Kartenprojektion&) = delete;
    Kartenprojektion& operator=(const Kartenprojektion&) = delete;

    // False when the projection library could not set it up.
    bool Gueltig() const { return m_pj != nullptr; }
    static QString Definition();

    // Map units to longitude and latitude in degrees; false when it fails.
    bool Geografisch(double x, double y, double& laenge, double& breite) const;
    // Longitude and latitude in degrees to map units (not rounded).
    bool Karte(double laenge, double breite, double& x, double& y) const;

private:
    pj_ctx* m_ctx = nullptr;
    PJconsts* m_pj = nullptr;
};
