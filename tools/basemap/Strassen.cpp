/*
 * Turns the road lines of a GeoJSON source into map segments, each carrying a road class, a postal
 * code and a country index. StrassenBauen projects every line, lets Vereinfachen mark the points
 * worth keeping, rounds them to the integer grid and cuts the rest into two-point segments. Each
 * segment gets an area through one GebietsSuche built from gebiete. All segments are gathered in a
 * local list, sorted and deduplicated before they are copied out, so the output order depends only
 * on the segment values.
 */
#include "Strassen.h"

#include "Orte.h"
#include "Quellen.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace basemap {

namespace {

// A segment whose middle lies this far outside every German area is left
// out: the source overshoots the border by a little here and there.
constexpr double kRandAbstand = 2.0 * kEinheitenProKm;

} // namespace

bool StrassenBauen(const QString& datei, const Projektion& projektion, const std::vector<Gebiet>& gebiete,
                   double toleranz, std::vector<Strassenabschnitt>& abschnitte, StrassenStatistik& statistik,
                   QString& fehler)
{
    std::vector<GeoJsonObjekt> objekte;
    if (!GeoJsonLesen(datei, objekte, fehler))
        return false;
    const GebietsSuche suche(gebiete);

    struct Abschnitt
    {
        int16_t Klasse;
        int Gebiet;
        GPunkt a;
        GPunkt b;
        auto Schluessel() const { return std::tie(Klasse, Gebiet, a, b); }
    };
    std::vector<Abschnitt> liste;
    for (const GeoJsonObjekt& o : objekte) {
        if (o.Linien.empty())
            continue;
        // Non-road features are counted once per feature, not per line, and skipped whole.
        if (o.Eigenschaften.value(QLatin1String("F_CODE_DES")).toString() != QLatin1String("Road")) {
            ++statistik.Wege;
            continue;
        }
        // Only the exact text "With Median" gives class 1; any other text or a missing property
        // gives class 2.
        const int16_t klasse = o.Eigenschaften.value(QLatin1String("MED_DESCRI")).toString()
                                       == QLatin1String("With Median")
                                   ? 1
                                   : 2;
        ++statistik.Linien;
        for (const LonLatRing& linie : o.Linien) {
            if (linie.size() < 2)
                continue;
            statistik.PunkteVorher += static_cast<int>(linie.size());
            std::vector<Punkt> p;
            p.reserve(linie.size());
            for (const auto& [lon, lat] : linie)
                p.push_back(projektion.Karte(lon, lat));
            std::vector<bool> behalten(p.size(), false);
            // The two ends are marked before Vereinfachen fills in the points between them, so
            // every line keeps its start and end.
            behalten.front() = behalten.back() = true;
            Vereinfachen(p, 0, p.size() - 1, toleranz, behalten);
            std::vector<GPunkt> rest;
            for (size_t i = 0; i < p.size(); ++i) {
                const GPunkt g{static_cast<int32_t>(std::nearbyint(p[i].x)),
                               static_cast<int32_t>(std::nearbyint(p[i].y))};
                // Rounding can merge neighbouring kept points, e.g. 10.4 and 9.6 both become 10;
                // such repeats are dropped so no zero-length segment is made, and a line that
                // collapses to one point yields no segment at all.
                if (behalten[i] && (rest.empty() || g != rest.back()))
                    rest.push_back(g);
            }
            for (size_t i = 0; i + 1 < rest.size(); ++i) {
                // Ordering the ends by GPunkt's comparison gives a segment the same key whichever
                // way its line runs, which the deduplication below relies on.
                const GPunkt a = std::min(rest[i], rest[i + 1]);
                const GPunkt b = std::max(rest[i], rest[i + 1]);
                const Punkt mitte{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
                // The search with the margin runs only when the strict one (margin 0) fails, and
                // its hits are counted apart in AmRand.
                int gebiet = suche.Finden(mitte, kDeutschland, 0);
                if (gebiet < 0) {
                    gebiet = suche.Finden(mitte, kDeutschland, kRandAbstand);
                    if (gebiet < 0) {
                        ++statistik.Ausserhalb;
                        continue;
                    }
                    ++statistik.AmRand;
                }
                liste.push_back({klasse, gebiet, a, b});
            }
        }
    }
    // The same segment from two lines (a shared piece) is kept once.
    std::sort(liste.begin(), liste.end(),
              [](const Abschnitt& x, const Abschnitt& y) { return x.Schluessel() < y.Schluessel(); });
    // std::unique removes only neighbours, hence the sort first; equal ends with a different class
    // or area stay separate segments.
    liste.erase(std::unique(liste.begin(), liste.end(),
                            [](const Abschnitt& x, const Abschnitt& y) { return x.Schluessel() == y.Schluessel(); }),
                liste.end());

    abschnitte.assign(1, Strassenabschnitt{});
    for (const Abschnitt& s : liste) {
        const Gebiet& g = gebiete[static_cast<size_t>(s.Gebiet)];
        Strassenabschnitt a;
        a.x1 = static_cast<int16_t>(s.a.x);
        a.y1 = static_cast<int16_t>(s.a.y);
        a.x2 = static_cast<int16_t>(s.b.x);
        a.y2 = static_cast<int16_t>(s.b.y);
        a.PLZ = g.PLZ;
        a.Landindex = static_cast<int16_t>(g.Land);
        a.Klasse = s.Klasse;
        abschnitte.push_back(std::move(a));
        (s.Klasse == 1 ? statistik.Autobahn : statistik.Hauptstrasse)++;
        // The length comes from the rounded grid ends, so it measures the simplified course.
        statistik.Km += std::hypot(s.b.x - s.a.x, s.b.y - s.a.y) / kEinheitenProKm;
    }
    return true;
}

} // namespace basemap
