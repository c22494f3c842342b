/*
 * Reads the German postal-code areas from a TopoJSON file with a single object. Each shared arc is
 * projected once and rounded to the integer grid, and a count is kept of how many ring references
 * use each arc. Entries hold the code, a shortened name and arc references, sorted by code. After
 * reading, KleineFlaechenAufweiten may move single arc points so that tiny areas can hold a label
 * point. DeutscheGebiete then builds the finished areas from the arcs as they are at that time, so
 * any widening is carried into them.
 */
#include "Deutschland.h"

#include "Quellen.h"
#include "core/Zahlen.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace basemap {

// A negative reference b means arc ~b run backwards, so -1 is arc 0 reversed. Arcs are joined one
// after another into the ring, and a ring with fewer than three points after DoppelteEntfernen is
// dropped.
std::vector<Ring> DeutscheKarte::Ringe(const Eintrag& e) const
{
    std::vector<Ring> ringe;
    for (const auto& teil : e.Teile) {
        for (const auto& bogenListe : teil) {
            Ring r;
            for (int b : bogenListe) {
                const bool rueckwaerts = b < 0;
                const std::vector<GPunkt>& bogen = Boegen[static_cast<size_t>(rueckwaerts ? ~b : b)];
                const size_t n = bogen.size();
                for (size_t k = 0; k < n; ++k)
                    r.push_back(bogen[rueckwaerts ? n - 1 - k : k]);
            }
            DoppelteEntfernen(r);
            if (r.size() >= 3)
                ringe.push_back(std::move(r));
        }
    }
    return ringe;
}

// A count of 1 means only one ring uses the arc. Arcs shrunk to a single point are excluded.
std::vector<int> DeutscheKarte::Aussenboegen() const
{
    std::vector<int> aussen;
    for (size_t i = 0; i < Boegen.size(); ++i) {
        if (BogenNutzung[i] == 1 && Boegen[i].size() >= 2)
            aussen.push_back(static_cast<int>(i));
    }
    return aussen;
}

// Example: "01594 Riesa, Stauchitz, Hirschstein" loses its code and has 29 characters. "Riesa,
// Stauchitz" has 16; adding ", Hirschstein" would make 29 > 20, so the result is "Riesa,
// Stauchitz". A first entry longer than 20 characters is cut inside the name.
QString NameAusNotiz(const QString& notiz)
{
    QString rest = notiz.trimmed();
    static const QRegularExpression plzVorne(QStringLiteral("^\\d{5}\\s+"));
    rest.remove(plzVorne);
    // Removes every occurrence, not only a trailing one.
    rest.remove(QStringLiteral(" u.a."));
    rest = rest.trimmed();
    if (rest.size() <= 20)
        return rest;
    const QStringList teile = rest.split(QStringLiteral(", "));
    QString name = teile.front();
    for (qsizetype i = 1; i < teile.size(); ++i) {
        const QString laenger = name + QStringLiteral(", ") + teile[i];
        if (laenger.size() > 20)
            break;
        name = laenger;
    }
    return name.left(20).trimmed();
}

bool DeutschlandLesen(const QString& datei, const Projektion& projektion, const std::map<QString, QString>& ersatzNamen,
                      DeutscheKarte& karte, QString& fehler)
{
    TopoJson topo;
    if (!TopoJsonLesen(datei, topo, fehler))
        return false;
    // On any error, karte keeps what was built up to that point.
    if (topo.Objekte.size() != 1) {
        fehler = datei + QStringLiteral(": genau ein Objekt erwartet");
        return false;
    }

    karte.Boegen.clear();
    karte.Boegen.reserve(topo.Boegen.size());
    for (const LonLatRing& bogen : topo.Boegen) {
        std::vector<GPunkt> b;
        b.reserve(bogen.size());
        for (const auto& [lon, lat] : bogen) {
            const Punkt p = projektion.Karte(lon, lat);
            // Rounding each arc exactly once keeps the end points that neighbouring areas share
            // identical.
            const GPunkt g{RundenInt(p.x), RundenInt(p.y)};
            if (!b.empty() && b.back() == g)
                continue;
            // A spike that rounding squeezed to zero width (a, b, a) is dropped;
            // both areas along the arc lose it alike.
            if (b.size() >= 2 && b[b.size() - 2] == g) {
                // For points a, b, a the b is removed and the second a skipped: (5,5), (6,5),
                // (5,5) becomes (5,5).
                b.pop_back();
                continue;
            }
            b.push_back(g);
        }
        karte.Boegen.push_back(std::move(b));
    }
    // The counts are reset here and filled while the entries are read below.
    karte.BogenNutzung.assign(karte.Boegen.size(), 0);

    karte.Eintraege.clear();
    for (const TopoGeometrie& g : topo.Objekte.begin()->second) {
        DeutscheKarte::Eintrag e;
        e.PLZ = g.Eigenschaften.value(QLatin1String("plz")).toString().trimmed();
        const QString notiz = g.Eigenschaften.value(QLatin1String("note")).toString();
        // The fallback name is used only when the note yields no name, and it is cut to 20
        // characters like note names.
        e.Name = notiz.isEmpty() ? QString() : NameAusNotiz(notiz);
        if (e.Name.isEmpty()) {
            const auto it = ersatzNamen.find(e.PLZ);
            if (it != ersatzNamen.end())
                e.Name = it->second.left(20);
        }
        e.Teile = g.Teile;
        for (const auto& teil : e.Teile) {
            for (const auto& ring : teil) {
                for (int b : ring)
                    ++karte.BogenNutzung[static_cast<size_t>(b < 0 ? ~b : b)];
            }
        }
        // The check comes after counting, so a rejected entry's arcs are already counted.
        if (e.PLZ.size() != 5 || e.Teile.empty()) {
            fehler = datei + QStringLiteral(": ungültige Fläche \"%1\"").arg(e.PLZ);
            return false;
        }
        karte.Eintraege.push_back(std::move(e));
    }
    // A stable sort keeps the file order of entries that share a code.
    std::stable_sort(karte.Eintraege.begin(), karte.Eintraege.end(),
                     [](const auto& a, const auto& b) { return a.PLZ < b.PLZ; });
    return true;
}

namespace {

int64_t Kreuz(GPunkt a, GPunkt b, GPunkt c)
{
    // Twice the signed triangle area, in 64 bits because products of grid differences can exceed
    // 32 bits; 0 means collinear.
    return static_cast<int64_t>(b.x - a.x) * (c.y - a.y) - static_cast<int64_t>(b.y - a.y) * (c.x - a.x);
}

bool AufStrecke(GPunkt a, GPunkt b, GPunkt p)
{
    // Includes both end points.
    return Kreuz(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y
           && p.y <= std::max(a.y, b.y);
}

// Whether the segments a-b and c-d meet anywhere but in a shared end point.
bool Beruehren(GPunkt a, GPunkt b, GPunkt c, GPunkt d)
{
    // A proper crossing counts only when the segments share no end point.
    const bool gemeinsam = a == c || a == d || b == c || b == d;
    const int64_t d1 = Kreuz(c, d, a);
    const int64_t d2 = Kreuz(c, d, b);
    const int64_t d3 = Kreuz(a, b, c);
    const int64_t d4 = Kreuz(a, b, d);
    if (!gemeinsam && ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // Touching or running along each other.
    auto innen = [&](GPunkt p, GPunkt q, GPunkt r) { return !(r == p) && !(r == q) && AufStrecke(p, q, r); };
    // Also true when an end of one lies inside the other, including overlapping collinear
    // segments.
    return innen(c, d, a) || innen(c, d, b) || innen(a, b, c) || innen(a, b, d);
}

} // namespace

QStringList KleineFlaechenAufweiten(DeutscheKarte& karte)
{
    QStringList geaendert;
    // Every position of every grid point is kept, so a move updates all arcs holding the point and
    // shared borders stay shared.
    std::map<GPunkt, std::vector<std::pair<size_t, size_t>>> vorkommen; // point -> (arc, index)
    for (size_t b = 0; b < karte.Boegen.size(); ++b) {
        for (size_t k = 0; k < karte.Boegen[b].size(); ++k)
            vorkommen[karte.Boegen[b][k]].push_back({b, k});
    }
    std::vector<std::vector<size_t>> nutzer(karte.Boegen.size()); // arc -> areas
    for (size_t i = 0; i < karte.Eintraege.size(); ++i) {
        for (const auto& teil : karte.Eintraege[i].Teile) {
            for (const auto& ring : teil) {
                for (int b : ring)
                    nutzer[static_cast<size_t>(b < 0 ? ~b : b)].push_back(i);
            }
        }
    }
    // Joins the area's rings and tests for a grid point strictly inside.
    auto hatPlatz = [&](size_t i) { return HatInnerenRasterpunkt(RingeVerbinden(karte.Ringe(karte.Eintraege[i]))); };

    for (size_t i = 0; i < karte.Eintraege.size(); ++i) {
        if (hatPlatz(i))
            continue;
        std::set<GPunkt> ecken;
        for (const Ring& r : karte.Ringe(karte.Eintraege[i]))
            ecken.insert(r.begin(), r.end());
        bool erledigt = false;
        for (const GPunkt& v : ecken) {
            // Copied, not referenced: the entry for v is erased once a move succeeds.
            const auto stellen = vorkommen.at(v);
            std::set<size_t> betroffen;
            for (const auto& [b, k] : stellen)
                betroffen.insert(nutzer[b].begin(), nutzer[b].end());
            // Neighbours that already hold an inner grid point must keep one after the move.
            std::set<size_t> hattenPlatz;
            for (size_t a : betroffen) {
                if (a != i && hatPlatz(a))
                    hattenPlatz.insert(a);
            }
            // Axis steps are tried before diagonal ones, each by one unit.
            for (const GPunkt d : {GPunkt{1, 0}, GPunkt{0, 1}, GPunkt{-1, 0}, GPunkt{0, -1}, GPunkt{1, 1},
                                   GPunkt{-1, 1}, GPunkt{-1, -1}, GPunkt{1, -1}}) {
                const GPunkt neu{v.x + d.x, v.y + d.y};
                // Moving onto an existing point would merge two points.
                if (vorkommen.contains(neu))
                    continue;
                // The edges that would move, against every other edge nearby.
                std::vector<std::pair<GPunkt, GPunkt>> bewegt;
                // The moved edges run from the new point to its neighbours in every arc. An arc's
                // end point is also the first or last point of the next arc, so both sides are
                // covered.
                for (const auto& [b, k] : stellen) {
                    const auto& bogen = karte.Boegen[b];
                    if (k > 0)
                        bewegt.push_back({neu, bogen[k - 1]});
                    if (k + 1 < bogen.size())
                        bewegt.push_back({neu, bogen[k + 1]});
                }
                bool frei = true;
                for (size_t b = 0; b < karte.Boegen.size() && frei; ++b) {
                    const auto& bogen = karte.Boegen[b];
                    for (size_t k = 0; k + 1 < bogen.size() && frei; ++k) {
                        const GPunkt p = bogen[k];
                        const GPunkt q = bogen[k + 1];
                        if (p == v || q == v)
                            continue; // moves along
                        // Only edges whose box comes within 200 units of the new point are tested.
                        if (std::max(p.x, q.x) < neu.x - 200 || std::min(p.x, q.x) > neu.x + 200
                            || std::max(p.y, q.y) < neu.y - 200 || std::min(p.y, q.y) > neu.y + 200)
                            continue;
                        for (const auto& [s, t] : bewegt) {
                            if (Beruehren(s, t, p, q)) {
                                frei = false;
                                break;
                            }
                        }
                    }
                }
                if (!frei)
                    continue;
                // The move is applied tentatively, then kept or undone below.
                for (const auto& [b, k] : stellen)
                    karte.Boegen[b][k] = neu;
                bool gut = hatPlatz(i);
                for (size_t a : hattenPlatz)
                    gut = gut && hatPlatz(a);
                if (gut) {
                    vorkommen.erase(v);
                    vorkommen[neu] = stellen;
                    geaendert << karte.Eintraege[i].PLZ;
                    // Only the first move that works is kept for an area. Areas later in code
                    // order see the changed arcs.
                    erledigt = true;
                    break;
                }
                // Restores v in every arc before the next direction is tried.
                for (const auto& [b, k] : stellen)
                    karte.Boegen[b][k] = v;
            }
            if (erledigt)
                break;
        }
    }
    return geaendert;
}

std::vector<Gebiet> DeutscheGebiete(const DeutscheKarte& karte)
{
    std::vector<Gebiet> gebiete;
    gebiete.reserve(karte.Eintraege.size());
    for (const DeutscheKarte::Eintrag& e : karte.Eintraege) {
        Gebiet g;
        g.PLZ = e.PLZ;
        g.Name = e.Name;
        g.Land = kDeutschland;
        // Rings come from the current arcs, so widenings made before this call are included.
        g.Ringe = karte.Ringe(e);
        GebietAbschliessen(g);
        gebiete.push_back(std::move(g));
    }
    return gebiete;
}

} // namespace basemap
