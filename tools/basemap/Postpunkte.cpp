/*
 * Reads the Austrian and Swiss postal-point CSVs into PostPunkt lists. Both readers drop rows
 * without a four-character code or a readable point, group the rest by code in a std::map, so the
 * output is sorted by code, and average the points with Mittel. The Austrian reader also
 * normalises municipality codes, keeps a mean per municipality and ranks the municipalities that
 * could name each code. The Swiss reader takes the name from a main-locality row.
 */
#include "Postpunkte.h"

#include "Quellen.h"

#include <QStringList>
#include <map>
#include <set>
#include <tuple>

namespace basemap {

namespace {

// The running mean of points.
struct Mittel
{
    // Sums only; the mean is taken by dividing by n at read-out. Each entry is created just before
    // its first Dazu, so n is at least 1 wherever it is divided by.
    double lon = 0;
    double lat = 0;
    int n = 0;
    void Dazu(double x, double y)
    {
        lon += x;
        lat += y;
        ++n;
    }
};

// The code and point of a row; false for a row without a four-character code
// or a readable point.
bool CodeMitPunkt(const QStringList& z, int sPlz, int sLon, int sLat, QString& plz, double& lon, double& lat)
{
    plz = z[sPlz].trimmed();
    bool ok1 = false;
    bool ok2 = false;
    lon = z[sLon].toDouble(&ok1);
    lat = z[sLat].toDouble(&ok2);
    // A code of any other length after trimming is rejected together with rows whose coordinates
    // do not parse.
    return plz.size() == 4 && ok1 && ok2;
}

} // namespace

bool OesterreichPunkteLesen(const QString& datei, std::vector<PostPunkt>& punkte, QString& fehler)
{
    CsvTabelle t;
    if (!CsvLesen(datei, u',', t, fehler))
        return false;
    const int sPlz = t.Spalte(QStringLiteral("zipcode"));
    const int sOrt = t.Spalte(QStringLiteral("place"));
    const int sGemeinde = t.Spalte(QStringLiteral("community"));
    const int sLat = t.Spalte(QStringLiteral("latitude"));
    const int sLon = t.Spalte(QStringLiteral("longitude"));
    const int sGkz = t.Spalte(QStringLiteral("community_code"));
    const int sBezirk = t.Spalte(QStringLiteral("province_code"));
    if (sPlz < 0 || sOrt < 0 || sGemeinde < 0 || sLat < 0 || sLon < 0 || sGkz < 0 || sBezirk < 0) {
        fehler = datei + QStringLiteral(": Spalten fehlen");
        return false;
    }
    // Municipality codes of the source that were merged into others before 2021.
    static const std::map<QString, QString> veraltet = {
        {QStringLiteral("41301"), QStringLiteral("41346")}, {QStringLiteral("41335"), QStringLiteral("41346")},
        {QStringLiteral("41302"), QStringLiteral("41345")}, {QStringLiteral("41310"), QStringLiteral("41345")},
        {QStringLiteral("61056"), QStringLiteral("61060")}, {QStringLiteral("61058"), QStringLiteral("61061")},
        {QStringLiteral("62347"), QStringLiteral("61061")},
    };
    // A municipality as a candidate for a code's name.
    struct Namensgemeinde
    {
        QString name; // the source's first name for it
        std::set<QString> quellnamen;
        // Number of source rows of this code that fall in this municipality; the second key of the
        // ranking.
        int orte = 0;
    };
    struct Sammlung : Mittel
    {
        std::vector<QString> gemeinden; // naming municipality codes in order of appearance
        std::map<QString, Namensgemeinde> kandidaten;
        std::set<QString> orte;
        std::map<QString, Mittel> proGemeinde; // by municipality code
    };
    std::map<QString, Sammlung> codes;
    // Keyed by the province_code column; each set holds naming keys, with all of Vienna collapsed
    // to one key.
    std::map<QString, std::set<QString>> gemeindenJeBezirk;
    for (const QStringList& z : t.Zeilen) {
        QString plz;
        double lon = 0;
        double lat = 0;
        if (!CodeMitPunkt(z, sPlz, sLon, sLat, plz, lon, lat))
            continue;
        Sammlung& s = codes[plz];
        s.Dazu(lon, lat);
        s.orte.insert(z[sOrt].trimmed());
        QString gkz = z[sGkz].trimmed();
        // Example: district 905 becomes 90501. This runs before the stale-code lookup, so only the
        // full five-character code is looked up.
        if (gkz.size() == 3 && gkz.startsWith(u'9'))
            gkz += QStringLiteral("01"); // Vienna's district 9xx is the municipality 9xx01
        gkz = veraltet.contains(gkz) ? veraltet.at(gkz) : gkz;
        // The mean per municipality uses the real code, so Vienna's districts stay separate in
        // Orte, while naming below uses the collapsed key.
        s.proGemeinde[gkz].Dazu(lon, lat);

        const bool wien = gkz.startsWith(u'9');
        const QString schluessel = wien ? QString::fromLatin1(kWienGkz) : gkz;
        gemeindenJeBezirk[z[sBezirk].trimmed()].insert(schluessel);
        // gemeinden records first appearance, which decides ties in the ranking.
        if (!s.kandidaten.contains(schluessel))
            s.gemeinden.push_back(schluessel);
        Namensgemeinde& k = s.kandidaten[schluessel];
        if (k.name.isEmpty())
            k.name = wien ? QStringLiteral("Wien") : z[sGemeinde].trimmed();
        k.quellnamen.insert(z[sGemeinde].trimmed());
        ++k.orte;
    }
    // A statutory city is a political district of its own: one municipality.
    std::set<QString> statutarstaedte;
    // A district holding exactly one naming key marks that key as a statutory city.
    for (const auto& [bezirk, gemeinden] : gemeindenJeBezirk) {
        if (gemeinden.size() == 1)
            statutarstaedte.insert(*gemeinden.begin());
    }

    punkte.clear();
    for (const auto& [plz, s] : codes) {
        // Vienna's districts stand for the whole city: each is one locality
        // of the source, however large.
        const Namensgemeinde* beste = nullptr;
        QString besteGkz;
        // The rank is compared as a tuple: main place first, then the locality count, then
        // statutory city. Example: A (false, 5, false) loses to B (true, 2, false).
        std::tuple<bool, int, bool> bestWert{false, -1, false};
        for (const QString& gkz : s.gemeinden) {
            const Namensgemeinde& k = s.kandidaten.at(gkz);
            bool hauptort = gkz == QLatin1String(kWienGkz);
            for (const QString& n : k.quellnamen)
                hauptort = hauptort || s.orte.contains(n);
            const std::tuple<bool, int, bool> wert{hauptort, k.orte, statutarstaedte.contains(gkz)};
            // Strict comparison keeps the earlier candidate on a full tie.
            if (!beste || wert > bestWert) {
                beste = &k;
                besteGkz = gkz;
                bestWert = wert;
            }
        }
        PostPunkt p{plz, beste ? beste->name : QString(), besteGkz, s.lon / s.n, s.lat / s.n, {}};
        // proGemeinde is a std::map, so Orte comes out sorted by municipality code.
        for (const auto& [gkz, m] : s.proGemeinde)
            p.Orte.push_back({gkz, m.lon / m.n, m.lat / m.n});
        punkte.push_back(std::move(p));
    }
    return true;
}

bool SchweizPunkteLesen(const QString& datei, std::vector<PostPunkt>& punkte, QString& fehler)
{
    CsvTabelle t;
    // This source is separated by semicolons; its E and N columns fill the lon and lat slots.
    if (!CsvLesen(datei, u';', t, fehler))
        return false;
    const int sOrt = t.Spalte(QStringLiteral("Ortschaftsname"));
    const int sPlz = t.Spalte(QStringLiteral("PLZ"));
    const int sZusatz = t.Spalte(QStringLiteral("Zusatzziffer"));
    const int sE = t.Spalte(QStringLiteral("E"));
    const int sN = t.Spalte(QStringLiteral("N"));
    if (sOrt < 0 || sPlz < 0 || sZusatz < 0 || sE < 0 || sN < 0) {
        fehler = datei + QStringLiteral(": Spalten fehlen");
        return false;
    }
    struct Sammlung : Mittel
    {
        QString name;
        bool hauptort = false;
    };
    std::map<QString, Sammlung> codes;
    for (const QStringList& z : t.Zeilen) {
        QString plz;
        double lon = 0;
        double lat = 0;
        if (!CodeMitPunkt(z, sPlz, sE, sN, plz, lon, lat))
            continue;
        Sammlung& s = codes[plz];
        s.Dazu(lon, lat);
        const bool haupt = z[sZusatz].trimmed() == QLatin1String("00");
        // The first row's name stands until a row with Zusatzziffer 00 appears. The first such row
        // then fixes the name.
        if (s.name.isEmpty() || (haupt && !s.hauptort)) {
            s.name = z[sOrt].trimmed();
            s.hauptort = haupt;
        }
    }
    punkte.clear();
    for (const auto& [plz, s] : codes)
        punkte.push_back({plz, s.name.left(20), QString(), s.lon / s.n, s.lat / s.n, {}});
    return true;
}

} // namespace basemap
