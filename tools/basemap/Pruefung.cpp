/*
 * Checks the built areas and logs what it finds. It reports the projection's largest distance
 * error over the sample, the overall extent and any label point outside its area. It then collects
 * every directed outline edge with the areas that use it, which lets it find overlaps and sum the
 * shared and outer border length per country. The result is false on an extent beyond ±30000
 * units, an outside label point in an area with an interior grid point, or an edge used in the
 * same direction by two areas.
 */
#include "Pruefung.h"

#include "Protokoll.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace basemap {

bool Pruefen(const std::vector<Gebiet>& gebiete, const Projektion& projektion, const std::vector<LonLat>& stichprobe)
{
    bool gut = true;
    Protokoll(QStringLiteral("Größter Streckenfehler der Projektion über %1 Punkte: %2 %")
                  .arg(stichprobe.size())
                  .arg(projektion.GroessterStreckenfehler(stichprobe) * 100, 0, 'f', 3));

    int32_t x1 = std::numeric_limits<int32_t>::max();
    int32_t y1 = x1;
    int32_t x2 = std::numeric_limits<int32_t>::min();
    int32_t y2 = x2;
    int aussen = 0;
    for (const Gebiet& g : gebiete) {
        for (const GPunkt& p : g.Umriss) {
            x1 = std::min(x1, p.x);
            y1 = std::min(y1, p.y);
            x2 = std::max(x2, p.x);
            y2 = std::max(y2, p.y);
        }
        if (!ImInnernUmriss(g.Umriss, {static_cast<double>(g.Bezug.x), static_cast<double>(g.Bezug.y)})) {
            // An area with no grid point inside can only carry its label point on the border, so
            // it is logged but does not fail the check.
            if (HatInnerenRasterpunkt(g.Umriss)) {
                ++aussen;
                Protokoll(QStringLiteral("  Bezugspunkt außerhalb: %1 %2").arg(g.Land).arg(g.PLZ));
            } else {
                Protokoll(QStringLiteral("  Fläche ohne Rasterpunkt im Innern, Bezugspunkt auf dem Rand: %1 %2")
                              .arg(g.Land)
                              .arg(g.PLZ));
            }
        }
    }
    Protokoll(QStringLiteral("Ausdehnung: x %1..%2, y %3..%4").arg(x1).arg(x2).arg(y1).arg(y2));
    // 30000 units are about 1685 km at 17.8 units per km.
    if (x1 < -30000 || y1 < -30000 || x2 > 30000 || y2 > 30000)
        gut = false;
    if (aussen > 0)
        gut = false;

    // Directed edges: a shared border appears once in each direction.
    std::map<std::pair<GPunkt, GPunkt>, std::vector<int>> gerichtet;
    for (size_t i = 0; i < gebiete.size(); ++i) {
        const auto& u = gebiete[i].Umriss;
        for (size_t k = 0; k < u.size(); ++k) {
            const GPunkt a = u[k];
            // The modulo adds the closing edge from the last point to the first; an empty outline
            // adds no edges.
            const GPunkt b = u[(k + 1) % u.size()];
            if (!(a == b))
                gerichtet[{a, b}].push_back(static_cast<int>(i));
        }
    }
    // An edge one area uses in both directions is a bridge (or a spike at an
    // arc joint) and overlaps nothing; two areas using the same edge in the
    // same direction only would mean they overlap.
    int gleichgerichtet = 0;
    std::map<std::pair<int, int>, double> gemeinsam; // km of border per pair of countries
    std::map<int, double> rest;                      // km of edges no neighbour shares, per country
    for (const auto& [k, liste] : gerichtet) {
        const auto gegen = gerichtet.find({k.second, k.first});
        std::map<int, int> einseitig;
        // An area counts as one-sided on this edge unless it also uses the reverse edge.
        for (int i : liste) {
            if (gegen == gerichtet.end()
                || std::find(gegen->second.begin(), gegen->second.end(), i) == gegen->second.end())
                ++einseitig[i];
        }
        // Two or more different one-sided areas on the same edge are an overlap. Example: areas 3
        // and 7 both use a→b and neither uses b→a. An area using both a→b and b→a is never
        // counted.
        if (einseitig.size() > 1) {
            // Only the first ten overlaps are logged; all are counted.
            if (gleichgerichtet < 10) {
                QString t;
                for (const auto& [i, n] : einseitig)
                    t += QStringLiteral(" %1-%2")
                             .arg(gebiete[static_cast<size_t>(i)].Land)
                             .arg(gebiete[static_cast<size_t>(i)].PLZ);
                Protokoll(QStringLiteral("  gleichgerichtet (%1,%2)->(%3,%4):%5")
                              .arg(k.first.x)
                              .arg(k.first.y)
                              .arg(k.second.x)
                              .arg(k.second.y)
                              .arg(t));
            }
            ++gleichgerichtet;
        }
        const double km = std::hypot(static_cast<double>(k.second.x) - k.first.x,
                                     static_cast<double>(k.second.y) - k.first.y)
                          / kEinheitenProKm;
        // The country is taken from the first area on the edge. An edge with no reverse is an
        // outer edge of that country.
        const int land = gebiete[static_cast<size_t>(liste.front())].Land;
        if (gegen == gerichtet.end()) {
            rest[land] += km;
            continue;
        }
        const int land2 = gebiete[static_cast<size_t>(gegen->second.front())].Land;
        // Each shared edge is seen once in each direction, and only the direction with the smaller
        // country first adds its length, so a border is summed once. Edges inside one country are
        // not summed.
        if (land < land2)
            gemeinsam[{land, land2}] += km;
    }
    Protokoll(QStringLiteral("Kanten in gleicher Richtung in mehreren Flächen: %1").arg(gleichgerichtet));
    for (const auto& [paar, km] : gemeinsam)
        Protokoll(QStringLiteral("  gemeinsame Grenze Land %1 / Land %2: %3 km")
                      .arg(paar.first)
                      .arg(paar.second)
                      .arg(km, 0, 'f', 0));
    for (const auto& [land, km] : rest)
        Protokoll(QStringLiteral("  Außenkanten Land %1: %2 km").arg(land).arg(km, 0, 'f', 0));
    if (gleichgerichtet > 0)
        gut = false;
    return gut;
}

} // namespace basemap
