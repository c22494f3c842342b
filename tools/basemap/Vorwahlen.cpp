/*
 * Assigns every German postal area a two-digit telephone region and picks one representative
 * postal code per region. Place names from the postal points and the area names go into a
 * Namensindex; each network name from the network table is looked up there and its hits are split
 * by Haeufen into localities. Networks with a single locality come first and give each region a
 * median point; ambiguous names are then resolved against those medians, so the steps must run in
 * this order. Located places vote for the region of their postal code, areas without votes take
 * the region of the nearest located place, and the results are written as two text files.
 */
#include "Vorwahlen.h"

#include "Ausgaben.h"
#include "Protokoll.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace basemap {

QString NameNormalisiert(const QString& name)
{
    // Lower-casing comes before the ß replacement; e.g. "  Groß-Umstadt!" gives "gross umstadt": a
    // gap sets luecke, but a blank is only written between two kept characters, so leading and
    // trailing gaps vanish.
    QString s = name.toLower();
    s.replace(QChar(0x00DF), QStringLiteral("ss"));
    QString aus;
    bool luecke = false;
    for (const QChar c : s) {
        if (c.isLetterOrNumber()) {
            if (luecke && !aus.isEmpty())
                aus += u' ';
            aus += c;
            luecke = false;
        } else {
            luecke = true;
        }
    }
    return aus;
}

namespace {

// Places of the same name closer than this belong to one locality.
constexpr double kOrtsRadius = 15 * kEinheitenProKm;
// A network farther than this from the middle of its region is a wrong match.
constexpr double kHoechstensVomBereich = 150 * kEinheitenProKm;

struct Fundstelle
{
    Punkt p;
    QString PLZ;
};

struct Ortsnetz
{
    QString Code;
    QString Name;
    int Bereich = 0; // the two digits after the leading 0
    std::vector<std::vector<Fundstelle>> Kandidaten;
    std::vector<Fundstelle> Orte; // the chosen locality
};

double Abstand(Punkt a, Punkt b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

Punkt Mitte(const std::vector<Fundstelle>& f)
{
    // The plain mean of the places; every caller here passes a non-empty list (clusters from
    // Haeufen, or checked Orte).
    Punkt m;
    for (const Fundstelle& x : f) {
        m.x += x.p.x;
        m.y += x.p.y;
    }
    m.x /= static_cast<double>(f.size());
    m.y /= static_cast<double>(f.size());
    return m;
}

// Coordinate-wise median, robust against single wrong matches.
bool Median(std::vector<Punkt> punkte, Punkt& m)
{
    if (punkte.empty())
        return false;
    // x and y are chosen independently, so the result need not be one of the inputs; for an even
    // count the upper middle is taken, e.g. 4 points give the element at index 2. On empty input m
    // is left unchanged.
    auto mitte = punkte.size() / 2;
    std::nth_element(punkte.begin(), punkte.begin() + static_cast<std::ptrdiff_t>(mitte), punkte.end(),
                     [](Punkt a, Punkt b) { return a.x < b.x; });
    m.x = punkte[mitte].x;
    std::nth_element(punkte.begin(), punkte.begin() + static_cast<std::ptrdiff_t>(mitte), punkte.end(),
                     [](Punkt a, Punkt b) { return a.y < b.y; });
    m.y = punkte[mitte].y;
    return true;
}

// Splits the places of one name into localities (single-link clusters).
std::vector<std::vector<Fundstelle>> Haeufen(const std::vector<Fundstelle>& f)
{
    // Flood fill over all pairs, quadratic in the number of places. Single link chains: A 10 km
    // from B and B 10 km from C put A and C in one group although they lie 20 km apart. Groups are
    // numbered in the order of their first member.
    std::vector<int> gruppe(f.size(), -1);
    int anzahl = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        if (gruppe[i] >= 0)
            continue;
        gruppe[i] = anzahl;
        std::vector<size_t> offen{i};
        while (!offen.empty()) {
            const size_t k = offen.back();
            offen.pop_back();
            for (size_t j = 0; j < f.size(); ++j) {
                if (gruppe[j] < 0 && Abstand(f[k].p, f[j].p) < kOrtsRadius) {
                    gruppe[j] = anzahl;
                    offen.push_back(j);
                }
            }
        }
        ++anzahl;
    }
    std::vector<std::vector<Fundstelle>> h(static_cast<size_t>(anzahl));
    for (size_t i = 0; i < f.size(); ++i)
        h[static_cast<size_t>(gruppe[i])].push_back(f[i]);
    return h;
}

class Namensindex
{
public:
    void Add(const QString& name, const Fundstelle& f)
    {
        // Names that normalise to nothing are not indexed; every place under the same normalised
        // name collects in one list.
        const QString n = NameNormalisiert(name);
        if (!n.isEmpty())
            m_index[n].push_back(f);
    }

    // The places a network name may mean: the full name, the name with its
    // abbreviations written out, then shortened by trailing words
    // ("Hagen Westf", "Bottrop-Kirchhellen"); exact names before names that
    // merely begin with the words.
    std::vector<Fundstelle> Suchen(const QString& netzName) const
    {
        // Example: "St Ingbert" gives voll "st ingbert" and lang "sankt ingbert"; the one-word
        // prefix "sankt" is in zuAllgemein, so no shorter query follows. "Hagen Westf" adds the
        // prefix "hagen". lang can equal voll, which only repeats a query.
        const QString voll = NameNormalisiert(netzName);
        QStringList woerter = voll.split(u' ', Qt::SkipEmptyParts);
        static const std::map<QString, QString> abkuerzungen = {
            {QStringLiteral("b"), QStringLiteral("bei")}, {QStringLiteral("i"), QStringLiteral("im")},
            {QStringLiteral("a"), QStringLiteral("am")},  {QStringLiteral("st"), QStringLiteral("sankt")},
            {QStringLiteral("v"), QStringLiteral("vor")}, {QStringLiteral("d"), QStringLiteral("der")},
        };
        QStringList lang;
        for (const QString& w : woerter) {
            if (w == QLatin1String("kr"))
                break; // "Kr Barnim": the district, not part of the name
            const auto it = abkuerzungen.find(w);
            lang << (it != abkuerzungen.end() ? it->second : w);
        }
        std::vector<QString> anfragen{voll};
        if (!lang.isEmpty())
            anfragen.push_back(lang.join(u' '));
        static const std::set<QString> zuAllgemein = {
            QStringLiteral("bad"),    QStringLiteral("gross"),   QStringLiteral("klein"), QStringLiteral("neu"),
            QStringLiteral("alt"),    QStringLiteral("sankt"),   QStringLiteral("ober"),  QStringLiteral("unter"),
            QStringLiteral("nieder"), QStringLiteral("hohen"),   QStringLiteral("markt"), QStringLiteral("stadt"),
            QStringLiteral("burg"),   QStringLiteral("schloss"), QStringLiteral("dorf"),  QStringLiteral("hof"),
        };
        // Prefixes shrink down to one word; a one-word prefix shorter than 3 characters or in
        // zuAllgemein ends the list, since it would match too many places.
        for (qsizetype n = lang.size() - 1; n >= 1; --n) {
            const QString kurz = QStringList(lang.mid(0, n)).join(u' ');
            if (n == 1 && (kurz.size() < 3 || zuAllgemein.contains(kurz)))
                break;
            anfragen.push_back(kurz);
        }
        for (const QString& a : anfragen) {
            const auto it = m_index.find(a);
            if (it != m_index.end())
                return it->second;
        }
        for (const QString& a : anfragen) {
            std::vector<Fundstelle> treffer;
            const QString vorne = a + u' ';
            // Keys beginning with "a " sit together in the sorted map from lower_bound onwards, so
            // the loop stops at the first key without that start. The first query with any hit
            // wins; its hits from all matching names are merged.
            for (auto it = m_index.lower_bound(vorne); it != m_index.end() && it->first.startsWith(vorne); ++it)
                treffer.insert(treffer.end(), it->second.begin(), it->second.end());
            if (!treffer.empty())
                return treffer;
        }
        return {};
    }

private:
    std::map<QString, std::vector<Fundstelle>> m_index;
};

} // namespace

bool VorwahlenSchreiben(const QDir& geodaten, const Projektion& projektion, const std::vector<Gebiet>& gebiete,
                        const CsvTabelle& postPunkte, const QString& datei, const QString& bereicheDatei,
                        QString& fehler)
{
    // Only areas of Germany count; if a code occurs twice, the later index wins.
    std::map<QString, size_t> deutscheGebiete; // PLZ -> index in gebiete
    for (size_t i = 0; i < gebiete.size(); ++i) {
        if (gebiete[i].Land == kDeutschland)
            deutscheGebiete[gebiete[i].PLZ] = i;
    }

    // Place names: the postal points of codes that have an area (large
    // recipients left out), and the names of the areas themselves.
    Namensindex index;
    {
        const int sPlz = postPunkte.Spalte(QStringLiteral("zipcode"));
        const int sOrt = postPunkte.Spalte(QStringLiteral("place"));
        const int sLat = postPunkte.Spalte(QStringLiteral("latitude"));
        const int sLon = postPunkte.Spalte(QStringLiteral("longitude"));
        if (std::min({sPlz, sOrt, sLat, sLon}) < 0) {
            fehler = QStringLiteral("zipcodes.de.csv: Spalten fehlen");
            return false;
        }
        for (const QStringList& z : postPunkte.Zeilen) {
            // Postal points of codes without a German area are left out, so every indexed place
            // has a code in deutscheGebiete; the at() call further down depends on this.
            if (!deutscheGebiete.contains(z[sPlz]))
                continue;
            index.Add(z[sOrt], {projektion.Karte(z[sLon].toDouble(), z[sLat].toDouble()), z[sPlz]});
        }
        for (const auto& [plz, i] : deutscheGebiete) {
            const Gebiet& g = gebiete[i];
            // An area name listing several places separated by ", " indexes each of them at the
            // area's reference point.
            for (const QString& name : g.Name.split(QStringLiteral(", "), Qt::SkipEmptyParts))
                index.Add(name, {{static_cast<double>(g.Bezug.x), static_cast<double>(g.Bezug.y)}, plz});
        }
    }

    // The fixed-line networks; mobile and service prefixes are no regions.
    CsvTabelle onb;
    if (!CsvLesen(geodaten.filePath(QStringLiteral("phone/NVONB.INTERNET.20200916.ONB.csv")), u';', onb, fehler))
        return false;
    const int sCode = onb.Spalte(QStringLiteral("Ortsnetzkennzahl"));
    const int sName = onb.Spalte(QStringLiteral("Ortsnetzname"));
    const int sAktiv = onb.Spalte(QStringLiteral("KennzeichenAktiv"));
    if (sCode < 0 || sName < 0) {
        fehler = QStringLiteral("NVONB...csv: Spalten fehlen");
        return false;
    }
    std::vector<Ortsnetz> netze;
    for (const QStringList& z : onb.Zeilen) {
        const QString code = z[sCode].trimmed();
        bool zahl = false;
        // The code must parse as an integer and have at least two digits; codes beginning with 1
        // and the listed codes are dropped.
        code.toInt(&zahl);
        if (!zahl || code.size() < 2 || code.startsWith(u'1') || code == QLatin1String("32")
            || code == QLatin1String("700") || code == QLatin1String("800") || code == QLatin1String("900"))
            continue;
        // Without the activity column every row is kept; with it, only rows marked "0" are
        // dropped.
        if (sAktiv >= 0 && z[sAktiv].trimmed() == QLatin1String("0"))
            continue;
        Ortsnetz n;
        n.Code = code;
        n.Name = z[sName].trimmed();
        // The region is the first two digits, e.g. "221" gives 22 and "3341" gives 33.
        n.Bereich = code.left(2).toInt();
        n.Kandidaten = Haeufen(index.Suchen(n.Name));
        netze.push_back(std::move(n));
    }
    // Shorter codes sort first, then by text: "30" before "221" before "3341". The representative
    // loop further down relies on the main network of a region coming first.
    std::sort(netze.begin(), netze.end(), [](const Ortsnetz& a, const Ortsnetz& b) {
        return a.Code.size() != b.Code.size() ? a.Code.size() < b.Code.size() : a.Code < b.Code;
    });

    // First the networks whose name means one locality only; their
    // medians per region then decide between localities of the same name.
    std::map<int, std::vector<Punkt>> proBereich;
    std::map<QString, std::vector<Punkt>> proGruppe; // first three digits
    for (Ortsnetz& n : netze) {
        // Only networks whose name points to exactly one locality seed the region medians.
        if (n.Kandidaten.size() == 1) {
            n.Orte = n.Kandidaten.front();
            proBereich[n.Bereich].push_back(Mitte(n.Orte));
        }
    }
    std::map<int, Punkt> bereichsMitte;
    for (const auto& [b, p] : proBereich)
        Median(p, bereichsMitte[b]);
    for (Ortsnetz& n : netze) {
        // Every network located at this point is in proBereich, so its region already has a
        // median. A network farther than kHoechstensVomBereich from it is dropped and does not
        // feed proGruppe.
        if (!n.Orte.empty() && Abstand(Mitte(n.Orte), bereichsMitte[n.Bereich]) > kHoechstensVomBereich)
            n.Orte.clear();
        if (!n.Orte.empty())
            proGruppe[n.Code.left(3)].push_back(Mitte(n.Orte));
    }
    int mehrdeutig = 0;
    for (Ortsnetz& n : netze) {
        if (n.Kandidaten.size() < 2)
            continue;
        ++mehrdeutig;
        Punkt bezug;
        const auto g = proGruppe.find(n.Code.left(3));
        // The reference is the median of located networks sharing the first three digits, if there
        // are at least two; otherwise the region median; without either, the name stays unresolved
        // and Orte empty.
        if (g != proGruppe.end() && g->second.size() >= 2)
            Median(g->second, bezug);
        else if (bereichsMitte.contains(n.Bereich))
            bezug = bereichsMitte[n.Bereich];
        else
            continue;
        // The locality whose mean lies nearest the reference wins, the first one on a tie; it is
        // dropped again if even that is too far.
        double best = std::numeric_limits<double>::infinity();
        for (const auto& k : n.Kandidaten) {
            const double d = Abstand(Mitte(k), bezug);
            if (d < best) {
                best = d;
                n.Orte = k;
            }
        }
        if (best > kHoechstensVomBereich)
            n.Orte.clear();
    }
    int gefunden = 0;
    for (const Ortsnetz& n : netze)
        gefunden += n.Orte.empty() ? 0 : 1;

    // Every German area: the region its code's places vote for, else the
    // region of the nearest located place.
    std::map<QString, std::map<int, int>> stimmen;
    struct Standort
    {
        Punkt p;
        int Bereich;
    };
    std::vector<Standort> standorte;
    for (const Ortsnetz& n : netze) {
        for (const Fundstelle& f : n.Orte) {
            // A network with several places inside one postal code casts several votes there for
            // its region.
            ++stimmen[f.PLZ][n.Bereich];
            standorte.push_back({f.p, n.Bereich});
        }
    }
    std::map<QString, int> bereichVon;
    int direkt = 0;
    for (const auto& [plz, i] : deutscheGebiete) {
        const auto s = stimmen.find(plz);
        if (s != stimmen.end()) {
            int bester = 0;
            int anzahl = -1;
            // The map runs in ascending region order and only a strictly larger count replaces, so
            // a tie goes to the lower region: votes {22: 3, 26: 3} give 22.
            for (const auto& [b, k] : s->second) {
                if (k > anzahl) {
                    anzahl = k;
                    bester = b;
                }
            }
            bereichVon[plz] = bester;
            ++direkt;
            continue;
        }
        const Punkt p{static_cast<double>(gebiete[i].Bezug.x), static_cast<double>(gebiete[i].Bezug.y)};
        double best = std::numeric_limits<double>::infinity();
        int bereich = 0;
        for (const Standort& s2 : standorte) {
            // Squared distances suffice for finding the minimum. With no located place at all the
            // region stays 0.
            const double d = (s2.p.x - p.x) * (s2.p.x - p.x) + (s2.p.y - p.y) * (s2.p.y - p.y);
            if (d < best) {
                best = d;
                bereich = s2.Bereich;
            }
        }
        bereichVon[plz] = bereich;
    }

    // Representative code of a region: of the codes of its main network
    // (shortest prefix, e.g. 0221 Köln for 22) that lie in the region, the
    // one whose area is nearest to the middle of the network's places.
    std::map<int, QString> vertreter;
    // For each region only the first located network in sort order, the one with the shortest
    // code, chooses. Only its places whose code went to this region count, and equal distances go
    // to the lower code. operator[] inserts an empty entry, which is erased below if nothing
    // qualified, so a later network of the region gets its turn.
    for (const Ortsnetz& n : netze) {
        if (vertreter.contains(n.Bereich) || n.Orte.empty())
            continue;
        const Punkt mitte = Mitte(n.Orte);
        double best = std::numeric_limits<double>::infinity();
        for (const Fundstelle& f : n.Orte) {
            if (bereichVon[f.PLZ] != n.Bereich)
                continue;
            const GPunkt b = gebiete[deutscheGebiete.at(f.PLZ)].Bezug;
            const double d = Abstand({static_cast<double>(b.x), static_cast<double>(b.y)}, mitte);
            if (d < best || (d == best && f.PLZ < vertreter[n.Bereich])) {
                best = d;
                vertreter[n.Bereich] = f.PLZ;
            }
        }
        if (vertreter[n.Bereich].isEmpty())
            vertreter.erase(n.Bereich);
    }
    std::set<int> alleBereiche;
    for (const Ortsnetz& n : netze)
        alleBereiche.insert(n.Bereich);
    for (const auto& [plz, b] : bereichVon) {
        if (!vertreter.contains(b))
            vertreter[b] = plz; // lowest code of the region (the map is sorted)
    }
    QStringList ohne;
    // Regions that have networks but received no area end up listed in the log.
    for (int b : alleBereiche) {
        if (!vertreter.contains(b))
            ohne << QString::number(b);
    }

    QStringList zeilen{QStringLiteral("Vorwahlbereich\tPLZ")};
    for (const auto& [b, plz] : vertreter) {
        // Region 0, meaning no located place existed, is kept out of Vorwahlen.txt but still
        // appears in the optional code-to-region file.
        if (b > 0)
            zeilen << QStringLiteral("%1\t%2").arg(b).arg(plz);
    }
    // Areas assigned through the nearest place are all areas minus those decided by votes.
    Protokoll(QStringLiteral("Vorwahlen.txt: %1 Ortsnetze, %2 über ihren Namen gefunden (%3 mehrdeutige Namen), "
                             "%4 Bereiche; %5 Flächen über ihre Orte, %6 über den nächsten Ort zugeordnet%7")
                  .arg(netze.size())
                  .arg(gefunden)
                  .arg(mehrdeutig)
                  .arg(zeilen.size() - 1)
                  .arg(direkt)
                  .arg(bereichVon.size() - static_cast<size_t>(direkt))
                  .arg(ohne.isEmpty() ? QString() : QStringLiteral("; ohne Fläche: ") + ohne.join(u' ')));
    if (!TextDateiSchreiben(datei, Windows1252Zeilen(zeilen), fehler))
        return false;

    // The second file is optional; an empty path skips it.
    if (bereicheDatei.isEmpty())
        return true;
    QStringList bereiche{QStringLiteral("PLZ;Vorwahlbereich")};
    for (const auto& [plz, b] : bereichVon)
        bereiche << QStringLiteral("%1;%2").arg(plz).arg(b);
    return TextDateiSchreiben(bereicheDatei, Windows1252Zeilen(bereiche), fehler);
}

} // namespace basemap
