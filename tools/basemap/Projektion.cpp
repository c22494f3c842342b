#include "Projektion.h"

#include <geodesic.h>
#include <proj.h>

#include <cmath>

namespace basemap {

namespace {
// Centre of the D-A-CH bounding box (5.87..17.16 E, 45.82..55.06 N); GRS80
// is the ellipsoid of ETRS89, which the WGS84 inputs match to the metre.
constexpr const char* kDefinition = "+proj=laea +lat_0=50.5 +lon_0=11.5 +x_0=0 +y_0=0 +ellps=GRS80 +units=m";
} // namespace

Projektion::Projektion()
{
    m_ctx = proj_context_create();
    m_pj = proj_create(m_ctx, kDefinition);
}

Projektion::~Projektion()
{
    if (m_pj)
        proj_destroy(m_pj);
    if (m_ctx)
        proj_context_destroy(m_ctx);
}

QString Projektion::Definition() const
{
    return QString::fromLatin1(kDefinition);
}

Punkt Projektion::Karte(double lon, double lat) const
{
    PJ_COORD c = proj_coord(proj_torad(lon), proj_torad(lat), 0, 0);
    c = proj_trans(m_pj, PJ_FWD, c);
    return {c.xy.x * kEinheitenProKm / 1000.0, c.xy.y * kEinheitenProKm / 1000.0};
}

double Projektion::GroessterStreckenfehler(const std::vector<std::pair<double, double>>& punkte) const
{
    geod_geodesic g;
    geod_init(&g, 6378137.0, 1 / 298.257222101); // GRS80
    std::vector<Punkt> karte;
    karte.reserve(punkte.size());
    for (const auto& [lon, lat] : punkte)
        karte.push_back(Karte(lon, lat));
    double fehler = 0;
    for (size_t i = 0; i < punkte.size(); ++i) {
        for (size_t j = i + 1; j < punkte.size(); ++j) {
            double s12 = 0;
            geod_inverse(&g, punkte[i].second, punkte[i].first, punkte[j].second, punkte[j].first, &s12, nullptr,
                         nullptr);
            if (s12 < 1000)
                continue; // too short to measure against whole metres of input
            const double eben = std::hypot(karte[j].x - karte[i].x, karte[j].y - karte[i].y) / kEinheitenProKm * 1000;
            fehler = std::max(fehler, std::abs(eben / s12 - 1));
        }
    }
    return fehler;
}

} // namespace basemap
