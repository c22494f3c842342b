/*
 * Writes Orte.txt from two place sources. German names are read first and keyed by GeoNames id.
 * Each qualifying row of the cities CSV is then projected to map units and given an area through
 * GebietsSuche, which keeps one bounding box per area so that most areas are skipped without a
 * polygon test. The places are sorted by population, and the first one per area and per name is
 * written as a Windows-1252 line. GebietsSuche holds only a reference to the area vector, so that
 * vector must outlive it.
 */
#include "Orte.h"

#include "Ausgaben.h"
#include "Protokoll.h"
#include "Quellen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace basemap {

namespace {
// Places below this size are left out: the list is for display, and the
// program puts each place on the label point of its postal-code area.
constexpr int kMindestEinwohner = 5000;
} // namespace

// Builds one box (min x, min y, max x, max y) per area, in the same order as gebiete, so Finden
// can index both with i. An area with an empty outline keeps the inverted start box, which no
// point can pass in Finden.
GebietsSuche::GebietsSuche(const std::vector<Gebiet>& gebiete)
    : m_gebiete(gebiete)
{
    for (const Gebiet& g : gebiete) {
        std::array<int32_t, 4> b{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
                                 std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()};
        for (const GPunkt& p : g.Umriss) {
            b[0] = std::min(b[0], p.x);
            b[1] = std::min(b[1], p.y);
            b[2] = std::max(b[2], p.x);
            b[3] = std::max(b[3], p.y);
        }
        m_boxen.push_back(b);
    }
}

// Returns the first area, in gebiete order, whose outline holds p. Failing that, it returns the
// area whose rings are nearest, but only if strictly closer than maxAbstand; ties go to the
// earlier area. Areas of another country are never returned.
int GebietsSuche::Finden(Punkt p, int land, double maxAbstand) const
{
    int naechstes = -1;
    double naechsterAbstand = maxAbstand;
    for (size_t i = 0; i < m_gebiete.size(); ++i) {
        const Gebiet& g = m_gebiete[i];
        const auto& b = m_boxen[i];
        // Widening the box by maxAbstand on each side keeps every area that could lie within
        // reach; a point outside the widened box is farther than maxAbstand from that area.
        if (g.Land != land || p.x < b[0] - maxAbstand || p.x > b[2] + maxAbstand || p.y < b[1] - maxAbstand
            || p.y > b[3] + maxAbstand)
            continue;
        // A hit returns at once, so a containing area wins even after a near candidate has been
        // recorded.
        if (ImInnernUmriss(g.Umriss, p))
            return static_cast<int>(i);
        const double d = AbstandZuRingen(g.Ringe, p);
        if (d < naechsterAbstand) {
            naechsterAbstand = d;
            naechstes = static_cast<int>(i);
        }
    }
    return naechstes;
}

bool OrteSchreiben(const QDir& geodaten, const Projektion& projektion, const std::vector<Gebiet>& gebiete,
                   const QString& datei, QString& fehler)
{
    // German names of the larger places (München instead of Munich).
    std::vector<GeoJsonObjekt> grosse;
    if (!GeoJsonLesen(geodaten.filePath(QStringLiteral("places/ne_10m_populated_places_DACH.geojson")), grosse, fehler))
        return false;
    std::map<qint64, QString> deutscheNamen;
    for (const GeoJsonObjekt& o : grosse) {
        // GEONAMEID is read as a JSON number. A missing or non-positive id, or an empty name, is
        // skipped, and a repeated id keeps the last name.
        const qint64 id = static_cast<qint64>(o.Eigenschaften.value(QLatin1String("GEONAMEID")).toDouble());
        const QString name = o.Eigenschaften.value(QLatin1String("NAME_DE")).toString().trimmed();
        if (id > 0 && !name.isEmpty())
            deutscheNamen[id] = name;
    }

    CsvTabelle t;
    if (!CsvLesen(geodaten.filePath(QStringLiteral("places/geonames-cities1000-DACH.csv")), u',', t, fehler))
        return false;
    const int sId = t.Spalte(QStringLiteral("geonameid"));
    const int sName = t.Spalte(QStringLiteral("name"));
    const int sLand = t.Spalte(QStringLiteral("country"));
    const int sArt = t.Spalte(QStringLiteral("featureCode"));
    const int sEinw = t.Spalte(QStringLiteral("population"));
    const int sLon = t.Spalte(QStringLiteral("lon"));
    const int sLat = t.Spalte(QStringLiteral("lat"));
    // Spalte gives a negative index for a missing column, so the smallest index shows whether any
    // of the seven is absent.
    if (std::min({sId, sName, sLand, sArt, sEinw, sLon, sLat}) < 0) {
        fehler = QStringLiteral("geonames-cities1000-DACH.csv: Spalten fehlen");
        return false;
    }

    struct Ort
    {
        QString Name;
        qint64 Einwohner = 0;
        int Gebiet = -1;
    };
    const GebietsSuche suche(gebiete);
    std::vector<Ort> orte;
    int ohneGebiet = 0;
    for (const QStringList& z : t.Zeilen) {
        const QString art = z[sArt];
        // City districts (PPLX) and abandoned or historical places are no places of their own.
        if (!art.startsWith(QLatin1String("PPL")) || art == QLatin1String("PPLX") || art == QLatin1String("PPLH")
            || art == QLatin1String("PPLQ") || art == QLatin1String("PPLW"))
            continue;
        const qint64 einwohner = z[sEinw].toLongLong();
        // An unreadable population reads as 0 and drops the row.
        if (einwohner < kMindestEinwohner)
            continue;
        const QString landText = z[sLand];
        // Liechtenstein's codes belong to the Swiss postal system and are mapped with Switzerland.
        const int land = landText == QLatin1String("DE")                                        ? kDeutschland
                         : landText == QLatin1String("AT")                                      ? kOesterreich
                         : (landText == QLatin1String("CH") || landText == QLatin1String("LI")) ? kSchweiz
                                                                                                : 0;
        if (land == 0)
            continue;
        const qint64 id = z[sId].toLongLong();
        const auto deutsch = deutscheNamen.find(id);
        const QString name = deutsch != deutscheNamen.end() ? deutsch->second : z[sName].trimmed();
        const Punkt p = projektion.Karte(z[sLon].toDouble(), z[sLat].toDouble());
        // Three kilometres are 53.4 map units at 17.8 units per km. A place farther than that from
        // every area of its country is only counted.
        const int gebiet = suche.Finden(p, land, 3 * kEinheitenProKm);
        if (gebiet < 0) {
            ++ohneGebiet;
            continue;
        }
        orte.push_back({name, einwohner, gebiet});
    }

    // The program places a place on its area's label point and keys places
    // by name: keep the largest place per area and per name.
    auto groesser = [](const Ort& a, const Ort& b) {
        return a.Einwohner != b.Einwohner ? a.Einwohner > b.Einwohner : a.Name < b.Name;
    };
    // Sorted by descending population, with equal populations ordered by name, so the place kept
    // per area and per name does not depend on the CSV's row order.
    std::sort(orte.begin(), orte.end(), groesser);
    std::set<int> belegteGebiete;
    std::set<QString> namen;
    QStringList zeilen;
    int gleichesGebiet = 0;
    int gleicherName = 0;
    for (const Ort& o : orte) {
        // The area test comes first, so a place dropped for its area does not reserve its name.
        // Example: with A (90000, area 5), B (20000, area 5) and C (8000, area 9, same name as B),
        // B counts as same area and C is kept.
        if (belegteGebiete.contains(o.Gebiet)) {
            ++gleichesGebiet;
            continue;
        }
        if (namen.contains(o.Name)) {
            ++gleicherName;
            continue;
        }
        belegteGebiete.insert(o.Gebiet);
        namen.insert(o.Name);
        const Gebiet& g = gebiete[static_cast<size_t>(o.Gebiet)];
        const QString land = g.Land == kDeutschland   ? QStringLiteral("D")
                             : g.Land == kOesterreich ? QStringLiteral("A")
                                                      : QStringLiteral("CH");
        // Each line is name;inhabitants;code;country letter, and the letter comes from the found
        // area.
        zeilen << QStringLiteral("%1;%2;%3;%4").arg(o.Name).arg(o.Einwohner).arg(g.PLZ, land);
    }
    Protokoll(QStringLiteral("Orte.txt: %1 Orte ab %2 Einwohnern; ausgelassen: %3 außerhalb der Flächen, %4 im "
                             "Gebiet eines größeren Orts, %5 mit dem Namen eines größeren Orts")
                  .arg(zeilen.size())
                  .arg(kMindestEinwohner)
                  .arg(ohneGebiet)
                  .arg(gleichesGebiet)
                  .arg(gleicherName));
    return TextDateiSchreiben(datei, Windows1252Zeilen(zeilen), fehler);
}

} // namespace basemap
