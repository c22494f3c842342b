#include "Flaechendeckung.h"

#include "Projektion.h"
#include "map/Grundkarte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <set>

namespace basemap {

double QuadratmeterJeEinheit()
{
    const double m = 1000.0 / kEinheitenProKm;
    return m * m;
}

Geo GeradeUngeradeFlaeche(const std::vector<Ring>& ringe)
{
    std::vector<Ring> echt;
    for (const Ring& r : ringe) {
        if (r.size() >= 3)
            echt.push_back(r);
    }
    if (echt.empty())
        return Geo(GEOSGeom_createEmptyPolygon_r(K()));
    std::vector<Punkt> erster;
    for (const GPunkt& p : echt[0])
        erster.push_back(AlsPunkt(p));
    if (echt.size() == 1) {
        // Most areas are one simple ring.
        Geo einfach = Polygon({erster});
        if (GEOSisValid_r(K(), einfach.get()) == 1)
            return einfach;
    }
    // Node the rings with each other and keep the faces that lie inside an
    // odd number of times.
    std::vector<Geo> linien;
    for (const Ring& r : echt) {
        std::vector<Punkt> p;
        for (const GPunkt& g : r)
            p.push_back(AlsPunkt(g));
        p.push_back(p.front());
        linien.push_back(Linie(p));
    }
    Geo netz = Vereinigung(linien);
    const GEOSGeometry* eingabe[] = {netz.get()};
    Geo flaechen(GEOSPolygonize_r(K(), eingabe, 1));
    std::vector<Geo> innen;
    for (const GEOSGeometry* f : Teile(flaechen.get())) {
        Geo p(GEOSPointOnSurface_r(K(), f));
        double x = 0;
        double y = 0;
        GEOSGeomGetX_r(K(), p.get(), &x);
        GEOSGeomGetY_r(K(), p.get(), &y);
        if (ImInnern(echt, {x, y}))
            innen.emplace_back(GEOSGeom_clone_r(K(), f));
    }
    return Vereinigung(innen);
}

namespace {

using Box = std::array<int32_t, 4>; // x1, y1, x2, y2

Box BoxVon(const std::vector<Ring>& ringe)
{
    Box b{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
          std::numeric_limits<int32_t>::min()};
    for (const Ring& r : ringe) {
        for (const GPunkt& p : r) {
            b[0] = std::min(b[0], p.x);
            b[1] = std::min(b[1], p.y);
            b[2] = std::max(b[2], p.x);
            b[3] = std::max(b[3], p.y);
        }
    }
    return b;
}

bool BoxenTreffen(const Box& a, const Box& b, int32_t rand = 0)
{
    return a[0] <= b[2] + rand && b[0] <= a[2] + rand && a[1] <= b[3] + rand && b[1] <= a[3] + rand;
}

// Even-odd rule over all rings for a point that lies on no edge (the test
// of the program without its check for points on the outline).
bool UngeradeOft(const std::vector<Ring>& ringe, Punkt p)
{
    bool innen = false;
    for (const Ring& r : ringe) {
        const size_t n = r.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const double yi = r[i].y;
            const double yj = r[j].y;
            if ((yi > p.y) != (yj > p.y) && p.x < r[i].x + (p.y - yi) * (r[j].x - r[i].x) / (yj - yi))
                innen = !innen;
        }
    }
    return innen;
}

// Boxes in a coarse grid of buckets, for finding the areas near a place.
class Boxraster
{
public:
    static constexpr int32_t kZelle = 256;

    void Hinzu(size_t i, const Box& b)
    {
        for (int32_t x = Zelle(b[0]); x <= Zelle(b[2]); ++x) {
            for (int32_t y = Zelle(b[1]); y <= Zelle(b[3]); ++y)
                m_eimer[{x, y}].push_back(i);
        }
    }
    // Indices whose bucket meets the box, each once, ascending.
    std::vector<size_t> Nahe(const Box& b) const
    {
        std::vector<size_t> n;
        for (int32_t x = Zelle(b[0]); x <= Zelle(b[2]); ++x) {
            for (int32_t y = Zelle(b[1]); y <= Zelle(b[3]); ++y) {
                const auto it = m_eimer.find({x, y});
                if (it != m_eimer.end())
                    n.insert(n.end(), it->second.begin(), it->second.end());
            }
        }
        std::sort(n.begin(), n.end());
        n.erase(std::unique(n.begin(), n.end()), n.end());
        return n;
    }

private:
    static int32_t Zelle(int32_t v) { return static_cast<int32_t>(std::floor(static_cast<double>(v) / kZelle)); }
    std::map<std::pair<int32_t, int32_t>, std::vector<size_t>> m_eimer;
};

// The directed edges that remain of some rings when edges met in both
// directions cancel: the same for two ring sets that bound the same region
// in the same way, however the rings are cut and ordered.
std::vector<std::pair<GPunkt, GPunkt>> Kantenbilanz(const std::vector<Ring>& ringe)
{
    std::map<std::pair<GPunkt, GPunkt>, int> kanten;
    for (const Ring& r : ringe) {
        for (size_t i = 0; i < r.size(); ++i) {
            const GPunkt a = r[i];
            const GPunkt b = r[(i + 1) % r.size()];
            if (a == b)
                continue;
            const auto gegen = kanten.find({b, a});
            if (gegen != kanten.end()) {
                if (--gegen->second == 0)
                    kanten.erase(gegen);
            } else {
                ++kanten[{a, b}];
            }
        }
    }
    std::vector<std::pair<GPunkt, GPunkt>> bilanz;
    for (const auto& [k, n] : kanten) {
        for (int i = 0; i < n; ++i)
            bilanz.push_back(k);
    }
    return bilanz;
}

QString Kennung(const Gebiet& g)
{
    const char* land = g.Land == kDeutschland ? "D-" : g.Land == kOesterreich ? "A-" : "CH-";
    return QLatin1String(land) + g.PLZ;
}

// A cycle of directed edges of the noded net with the face on its left.
struct Zyklus
{
    std::vector<size_t> Halbkanten; // directed edges: 2k along edge k, 2k + 1 against it
    Ring Punkte;
    double Flaeche = 0;          // signed, square map units: > 0 the outside of a face, otherwise a hole's border
    Punkt Innen;                 // a point of the face on its left
    std::vector<size_t> Bedeckt; // areas that face lay in
};

int64_t Drehsinn(GPunkt a, GPunkt b, GPunkt c)
{
    return static_cast<int64_t>(b.x - a.x) * (c.y - a.y) - static_cast<int64_t>(b.y - a.y) * (c.x - a.x);
}

// Whether p lies on the segment a-b between its ends (not on an end).
bool AufStreckeZwischen(GPunkt a, GPunkt b, GPunkt p)
{
    return !(p == a) && !(p == b) && Drehsinn(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x)
           && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// A point where an edge is to be split, by its place along the edge (0..1).
struct Teilung
{
    double T = 0;
    GPunkt P;
};

struct Treffen
{
    std::map<Kante, std::vector<Teilung>> Teilungen;
    int Kreuzungen = 0;                              // pairs of edges that cross
    std::set<std::pair<Kante, GPunkt>> Beruehrungen; // points of one edge inside another
};

// Where edges meet other than in a common end point. A point of one edge
// inside another splits the other there; two edges that cross are both split
// at the crossing, rounded to the grid. Edges are looked up in buckets of the
// grid; a pair is tested in the one bucket that holds the lower left corner
// of the overlap of their boxes.
Treffen Treffpunkte(const std::vector<Kante>& kanten)
{
    constexpr int32_t kZelle = 64;
    auto zelle = [](int32_t v) { return static_cast<int32_t>(std::floor(static_cast<double>(v) / kZelle)); };
    auto schluessel = [](int32_t x, int32_t y) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    };
    std::map<uint64_t, std::vector<size_t>> eimer;
    for (size_t i = 0; i < kanten.size(); ++i) {
        const auto& [a, b] = kanten[i];
        for (int32_t x = zelle(std::min(a.x, b.x)); x <= zelle(std::max(a.x, b.x)); ++x) {
            for (int32_t y = zelle(std::min(a.y, b.y)); y <= zelle(std::max(a.y, b.y)); ++y)
                eimer[schluessel(x, y)].push_back(i);
        }
    }
    Treffen t;
    auto teilen = [&](const Kante& k, GPunkt p, double anteil) { t.Teilungen[k].push_back({anteil, p}); };
    auto beruehren = [&](const Kante& k, GPunkt p, double anteil) {
        if (t.Beruehrungen.insert({k, p}).second)
            teilen(k, p, anteil);
    };
    auto anteilAuf = [](const Kante& k, GPunkt p) {
        const double dx = static_cast<double>(k.second.x) - k.first.x;
        const double dy = static_cast<double>(k.second.y) - k.first.y;
        return ((p.x - k.first.x) * dx + (p.y - k.first.y) * dy) / (dx * dx + dy * dy);
    };
    for (const auto& [ort, liste] : eimer) {
        const int32_t cx = static_cast<int32_t>(static_cast<uint32_t>(ort >> 32));
        const int32_t cy = static_cast<int32_t>(static_cast<uint32_t>(ort & 0xFFFFFFFFu));
        for (size_t m = 0; m < liste.size(); ++m) {
            const Kante& e = kanten[liste[m]];
            const auto& [a, b] = e;
            for (size_t n = m + 1; n < liste.size(); ++n) {
                const Kante& f = kanten[liste[n]];
                const auto& [c, d] = f;
                const int32_t x1 = std::max(std::min(a.x, b.x), std::min(c.x, d.x));
                const int32_t y1 = std::max(std::min(a.y, b.y), std::min(c.y, d.y));
                if (x1 > std::min(std::max(a.x, b.x), std::max(c.x, d.x))
                    || y1 > std::min(std::max(a.y, b.y), std::max(c.y, d.y)) || zelle(x1) != cx || zelle(y1) != cy)
                    continue;
                bool beruehrt = false;
                for (const GPunkt p : {c, d}) {
                    if (AufStreckeZwischen(a, b, p)) {
                        beruehren(e, p, anteilAuf(e, p));
                        beruehrt = true;
                    }
                }
                for (const GPunkt p : {a, b}) {
                    if (AufStreckeZwischen(c, d, p)) {
                        beruehren(f, p, anteilAuf(f, p));
                        beruehrt = true;
                    }
                }
                if (beruehrt)
                    continue;
                const int64_t d1 = Drehsinn(a, b, c);
                const int64_t d2 = Drehsinn(a, b, d);
                const int64_t d3 = Drehsinn(c, d, a);
                const int64_t d4 = Drehsinn(c, d, b);
                if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
                    const double s = static_cast<double>(d1) / static_cast<double>(d1 - d2); // along c-d
                    const double r = static_cast<double>(d3) / static_cast<double>(d3 - d4); // along a-b
                    const GPunkt x = AufsRaster({c.x + s * (d.x - c.x), c.y + s * (d.y - c.y)});
                    teilen(e, x, r);
                    teilen(f, x, s);
                    ++t.Kreuzungen;
                }
            }
        }
    }
    return t;
}

// All edges of the areas, each once.
std::vector<Kante> AlleKanten(const std::vector<std::vector<Ring>>& ringe)
{
    std::vector<Kante> kanten;
    for (const std::vector<Ring>& rs : ringe) {
        for (const Ring& r : rs) {
            for (size_t i = 0; i < r.size(); ++i) {
                const GPunkt a = r[i];
                const GPunkt b = r[(i + 1) % r.size()];
                if (!(a == b))
                    kanten.push_back(Ungerichtet(a, b));
            }
        }
    }
    std::sort(kanten.begin(), kanten.end());
    kanten.erase(std::unique(kanten.begin(), kanten.end()), kanten.end());
    return kanten;
}

} // namespace

int KantenKnoten(std::vector<std::vector<Ring>>& ringe, DeckungStatistik& statistik)
{
    for (int runde = 1; runde <= 50; ++runde) {
        const Treffen t = Treffpunkte(AlleKanten(ringe));
        if (runde == 1) {
            statistik.Kreuzungen = t.Kreuzungen;
            statistik.Beruehrungen = static_cast<int>(t.Beruehrungen.size());
        }
        if (t.Teilungen.empty())
            return runde - 1;
        // Each split edge becomes a chain from its first to its second point.
        std::map<Kante, std::vector<GPunkt>> ketten;
        for (auto [k, teilungen] : t.Teilungen) {
            std::sort(teilungen.begin(), teilungen.end(),
                      [](const Teilung& x, const Teilung& y) { return x.T < y.T || (x.T == y.T && x.P < y.P); });
            std::vector<GPunkt> kette;
            for (const Teilung& s : teilungen) {
                if (!(s.P == k.first) && !(s.P == k.second) && (kette.empty() || !(kette.back() == s.P)))
                    kette.push_back(s.P);
            }
            if (!kette.empty())
                ketten[k] = std::move(kette);
        }
        if (ketten.empty())
            return runde;
        for (std::vector<Ring>& rs : ringe) {
            for (Ring& r : rs) {
                Ring neu;
                neu.reserve(r.size());
                for (size_t i = 0; i < r.size(); ++i) {
                    const GPunkt a = r[i];
                    const GPunkt b = r[(i + 1) % r.size()];
                    neu.push_back(a);
                    const auto it = ketten.find(Ungerichtet(a, b));
                    if (it == ketten.end())
                        continue;
                    if (a == it->first.first)
                        neu.insert(neu.end(), it->second.begin(), it->second.end());
                    else
                        neu.insert(neu.end(), it->second.rbegin(), it->second.rend());
                }
                DoppelteEntfernen(neu);
                r = std::move(neu);
            }
        }
    }
    return -1;
}

bool FlaechenBereinigen(std::vector<Gebiet>& gebiete, DeckungStatistik& statistik, QString& fehler)
{
    statistik = {};
    // The direction of the outer rings (that of each area's largest ring, by
    // majority): the faces follow it so that shared borders keep appearing in
    // opposite directions.
    double richtung = 0;
    for (const Gebiet& g : gebiete) {
        double groesste = 0;
        double vorzeichen = 0;
        for (const Ring& r : g.Ringe) {
            const double f = DoppelteFlaeche(r);
            if (std::abs(f) > groesste) {
                groesste = std::abs(f);
                vorzeichen = f > 0 ? 1 : -1;
            }
        }
        richtung += vorzeichen;
    }
    const bool gegenUhrzeiger = richtung >= 0;

    // Borders that meet only in common points.
    std::vector<std::vector<Ring>> geknotet;
    geknotet.reserve(gebiete.size());
    for (const Gebiet& g : gebiete)
        geknotet.push_back(g.Ringe);
    statistik.Runden = KantenKnoten(geknotet, statistik);
    if (statistik.Runden < 0) {
        fehler = QStringLiteral("Die Flächengrenzen lassen sich nicht knoten (Kreuzungen bleiben).");
        return false;
    }

    // The faces of that net: every edge in both directions, the edges leaving
    // each point sorted by angle; following each directed edge by the next
    // one clockwise round its end walks the cycles that bound the faces on
    // their left (a face with holes has one cycle for each).
    const std::vector<Kante> kanten = AlleKanten(geknotet);
    const size_t anzahlHalb = 2 * kanten.size();
    auto von = [&](size_t h) { return h % 2 == 0 ? kanten[h / 2].first : kanten[h / 2].second; };
    auto nach = [&](size_t h) { return h % 2 == 0 ? kanten[h / 2].second : kanten[h / 2].first; };
    std::vector<size_t> folge(anzahlHalb);
    std::iota(folge.begin(), folge.end(), size_t{0});
    auto halbebene = [](int64_t dx, int64_t dy) { return dy > 0 || (dy == 0 && dx > 0) ? 0 : 1; };
    std::sort(folge.begin(), folge.end(), [&](size_t a, size_t b) {
        const GPunkt pa = von(a);
        const GPunkt pb = von(b);
        if (!(pa == pb))
            return pa < pb;
        const int64_t ax = nach(a).x - pa.x;
        const int64_t ay = nach(a).y - pa.y;
        const int64_t bx = nach(b).x - pb.x;
        const int64_t by = nach(b).y - pb.y;
        const int ha = halbebene(ax, ay);
        const int hb = halbebene(bx, by);
        return ha != hb ? ha < hb : ax * by - ay * bx > 0;
    });
    std::vector<size_t> stelle(anzahlHalb);
    std::vector<size_t> anfang(anzahlHalb);
    std::vector<size_t> anzahl(anzahlHalb);
    for (size_t k = 0; k < anzahlHalb;) {
        size_t e = k;
        while (e < anzahlHalb && von(folge[e]) == von(folge[k]))
            ++e;
        for (size_t j = k; j < e; ++j) {
            stelle[folge[j]] = j;
            anfang[j] = k;
            anzahl[j] = e - k;
        }
        k = e;
    }
    auto naechste = [&](size_t h) {
        const size_t k = stelle[h ^ 1]; // the way back leaves the end point
        return folge[anfang[k] + (k - anfang[k] + anzahl[k] - 1) % anzahl[k]];
    };

    constexpr size_t kNiemand = std::numeric_limits<size_t>::max();
    std::vector<size_t> zyklusVon(anzahlHalb, kNiemand);
    std::vector<Zyklus> zyklen;
    for (size_t start = 0; start < anzahlHalb; ++start) {
        if (zyklusVon[start] != kNiemand)
            continue;
        Zyklus z;
        size_t laengste = start;
        double laengsteL2 = -1;
        for (size_t h = start; zyklusVon[h] == kNiemand; h = naechste(h)) {
            zyklusVon[h] = zyklen.size();
            z.Halbkanten.push_back(h);
            z.Punkte.push_back(von(h));
            const double dx = static_cast<double>(nach(h).x) - von(h).x;
            const double dy = static_cast<double>(nach(h).y) - von(h).y;
            if (dx * dx + dy * dy > laengsteL2) {
                laengsteL2 = dx * dx + dy * dy;
                laengste = h;
            }
        }
        z.Flaeche = 0.5 * DoppelteFlaeche(z.Punkte);
        // Just left of the middle of its longest edge: on the grid no other
        // edge passes that close.
        const GPunkt a = von(laengste);
        const GPunkt b = nach(laengste);
        const double l = std::sqrt(laengsteL2);
        z.Innen = {(a.x + b.x) / 2.0 - 1e-7 * (b.y - a.y) / l, (a.y + b.y) / 2.0 + 1e-7 * (b.x - a.x) / l};
        zyklen.push_back(std::move(z));
    }

    // The net is noded, so a face lies wholly inside or wholly outside each
    // area: one point of it decides.
    std::vector<Box> boxen;
    Boxraster raster;
    for (size_t i = 0; i < gebiete.size(); ++i) {
        boxen.push_back(BoxVon(geknotet[i]));
        raster.Hinzu(i, boxen.back());
    }
    for (Zyklus& z : zyklen) {
        const Punkt p = z.Innen;
        const Box punktBox{static_cast<int32_t>(std::floor(p.x)), static_cast<int32_t>(std::floor(p.y)),
                           static_cast<int32_t>(std::ceil(p.x)), static_cast<int32_t>(std::ceil(p.y))};
        for (size_t i : raster.Nahe(punktBox)) {
            if (BoxenTreffen(boxen[i], punktBox) && UngeradeOft(geknotet[i], p))
                z.Bedeckt.push_back(i);
        }
    }

    // The outer cycle of the face a hole cycle belongs to: the smallest outer
    // cycle among the given ones around its point.
    auto umgebend = [&](size_t loch, const std::vector<size_t>& aussen) {
        size_t bester = kNiemand;
        for (size_t c : aussen) {
            if ((bester == kNiemand || zyklen[c].Flaeche < zyklen[bester].Flaeche)
                && ImInnern({zyklen[c].Punkte}, zyklen[loch].Innen))
                bester = c;
        }
        return bester;
    };

    std::vector<size_t> besitzer(zyklen.size(), kNiemand);
    std::vector<size_t> leer;                    // outer cycles of faces no area covered
    std::map<size_t, std::vector<size_t>> offen; // outer cycle of a face several areas covered -> its cycles
    for (size_t c = 0; c < zyklen.size(); ++c) {
        const Zyklus& z = zyklen[c];
        if (z.Bedeckt.size() == 1) {
            besitzer[c] = z.Bedeckt[0];
        } else if (z.Flaeche > 0 && z.Bedeckt.empty()) {
            leer.push_back(c);
        } else if (z.Flaeche > 0 && z.Bedeckt.size() > 1) {
            offen[c].push_back(c);
        }
        if (z.Flaeche > 0)
            ++statistik.Teilflaechen;
    }
    for (size_t c = 0; c < zyklen.size(); ++c) {
        const Zyklus& z = zyklen[c];
        if (z.Flaeche > 0)
            continue;
        if (z.Bedeckt.size() > 1) {
            std::vector<size_t> gleich;
            for (const auto& [aussen, zs] : offen) {
                if (zyklen[aussen].Bedeckt == z.Bedeckt)
                    gleich.push_back(aussen);
            }
            const size_t f = umgebend(c, gleich);
            if (f != kNiemand)
                offen[f].push_back(c);
        } else if (z.Bedeckt.empty()) {
            // A hole of an empty face (an island in a lake) is not part of the lake.
            const size_t f = umgebend(c, leer);
            if (f != kNiemand)
                statistik.OhneFlaecheKm2 += z.Flaeche / (kEinheitenProKm * kEinheitenProKm);
        }
    }
    for (size_t c : leer) {
        ++statistik.OhneFlaeche;
        statistik.OhneFlaecheKm2 += zyklen[c].Flaeche / (kEinheitenProKm * kEinheitenProKm);
    }
    for (const auto& [aussen, zs] : offen) {
        ++statistik.Mehrfach;
        for (size_t c : zs)
            statistik.MehrfachM2 += zyklen[c].Flaeche * QuadratmeterJeEinheit();
    }

    // Country first, then the code: who keeps an overlap on a tie.
    auto vorrang = [&](size_t a, size_t b) {
        return std::pair(gebiete[a].Land, gebiete[a].PLZ) < std::pair(gebiete[b].Land, gebiete[b].PLZ);
    };
    // Overlaps: to the covering area with the longest common border, in
    // rounds, so that a face next to another overlap face waits for it.
    auto grenzlaengen = [&](const std::vector<size_t>& zs) {
        std::map<size_t, double> laenge;
        const auto& bedeckt = zyklen[zs.front()].Bedeckt;
        for (size_t c : zs) {
            for (size_t h : zyklen[c].Halbkanten) {
                const size_t g = besitzer[zyklusVon[h ^ 1]];
                if (g == kNiemand || std::find(bedeckt.begin(), bedeckt.end(), g) == bedeckt.end())
                    continue;
                laenge[g] += std::hypot(static_cast<double>(nach(h).x) - von(h).x,
                                        static_cast<double>(nach(h).y) - von(h).y);
            }
        }
        return laenge;
    };
    auto zuteilen = [&](const std::vector<size_t>& zs, size_t g) {
        for (size_t c : zs)
            besitzer[c] = g;
    };
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (const auto& [aussen, zs] : offen) {
            if (besitzer[aussen] != kNiemand)
                continue;
            size_t bester = kNiemand;
            double besteLaenge = 0;
            for (const auto& [g, l] : grenzlaengen(zs)) {
                if (bester == kNiemand || l > besteLaenge + 1e-9
                    || (std::abs(l - besteLaenge) <= 1e-9 && vorrang(g, bester))) {
                    besteLaenge = l;
                    bester = g;
                }
            }
            if (bester != kNiemand) {
                zuteilen(zs, bester);
                weiter = true;
            }
        }
    }
    for (const auto& [aussen, zs] : offen) {
        if (besitzer[aussen] == kNiemand)
            zuteilen(zs, *std::min_element(zyklen[aussen].Bedeckt.begin(), zyklen[aussen].Bedeckt.end(), vorrang));
    }

    std::vector<int> gesichter(gebiete.size(), 0);
    for (size_t c = 0; c < zyklen.size(); ++c) {
        if (zyklen[c].Flaeche > 0 && besitzer[c] != kNiemand)
            ++gesichter[besitzer[c]];
    }
    // A sliver under one square unit that the rounding of a crossing cut off
    // its area (it touches the rest at a corner at most) joins the neighbour
    // it shares the longest border with.
    for (size_t c = 0; c < zyklen.size(); ++c) {
        const size_t g = besitzer[c];
        if (g == kNiemand || zyklen[c].Flaeche <= 0 || zyklen[c].Flaeche >= 1 || gesichter[g] < 2)
            continue;
        std::map<size_t, double> laenge;
        for (size_t h : zyklen[c].Halbkanten) {
            const size_t n = besitzer[zyklusVon[h ^ 1]];
            if (n != kNiemand)
                laenge[n] += std::hypot(static_cast<double>(nach(h).x) - von(h).x,
                                        static_cast<double>(nach(h).y) - von(h).y);
        }
        if (laenge.contains(g) || laenge.empty())
            continue;
        const auto nachbar = std::max_element(laenge.begin(), laenge.end(), [&](const auto& x, const auto& y) {
            return x.second < y.second || (x.second == y.second && vorrang(y.first, x.first));
        });
        besitzer[c] = nachbar->first;
        --gesichter[g];
        ++gesichter[nachbar->first];
        ++statistik.Splitter;
    }

    // An area that lay wholly in others keeps the largest face it covered.
    for (const auto& [aussen, zs] : offen) {
        for (size_t g : zyklen[aussen].Bedeckt) {
            if (gesichter[g] > 0)
                continue;
            size_t groesstes = aussen;
            for (const auto& [andere, zs2] : offen) {
                const auto& b = zyklen[andere].Bedeckt;
                if (std::find(b.begin(), b.end(), g) != b.end() && zyklen[andere].Flaeche > zyklen[groesstes].Flaeche)
                    groesstes = andere;
            }
            --gesichter[besitzer[groesstes]];
            zuteilen(offen[groesstes], g);
            ++gesichter[g];
            statistik.Zurueckgegeben << Kennung(gebiete[g]);
        }
    }

    std::vector<std::vector<Ring>> zyklenVon(gebiete.size());
    for (size_t c = 0; c < zyklen.size(); ++c) {
        if (besitzer[c] == kNiemand)
            continue;
        Ring r = zyklen[c].Punkte;
        if (!gegenUhrzeiger)
            std::reverse(r.begin(), r.end());
        zyklenVon[besitzer[c]].push_back(std::move(r));
    }
    for (size_t i = 0; i < gebiete.size(); ++i) {
        Gebiet& g = gebiete[i];
        if (gesichter[i] == 0) {
            statistik.OhneTeilflaeche << Kennung(g); // no inside at all: left as it was
            continue;
        }
        std::vector<Ring> neu = KantenZuRingen(zyklenVon[i]);
        const auto bilanz = Kantenbilanz(neu);
        if (bilanz == Kantenbilanz(g.Ringe))
            continue;
        // Where the noding only put points into its borders, the area keeps
        // its rings with those points.
        g.Ringe = bilanz == Kantenbilanz(geknotet[i]) ? std::move(geknotet[i]) : std::move(neu);
        GebietAbschliessen(g);
        statistik.Geaendert << Kennung(g);
    }
    return true;
}

namespace {

// Whether the insides of two areas (even-odd rule) may meet, decided exactly
// on the grid: when no edge of one crosses or touches an edge of the other
// but in common end points, the edges of both form one noded net; then the
// insides meet only where an edge of one, not shared, lies inside the other
// (its middle does), or where a shared edge has both areas on one side.
bool InnereKoennenSichTreffen(const std::vector<Ring>& a, const Box& boxA, const std::vector<Ring>& b, const Box& boxB)
{
    auto kantenIn = [](const std::vector<Ring>& ringe, const Box& box) {
        std::vector<Kante> k;
        for (const Ring& r : ringe) {
            for (size_t i = 0; i < r.size(); ++i) {
                const GPunkt p = r[i];
                const GPunkt q = r[(i + 1) % r.size()];
                if (!(p == q)
                    && BoxenTreffen({std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)},
                                    box))
                    k.push_back(Ungerichtet(p, q));
            }
        }
        std::sort(k.begin(), k.end());
        k.erase(std::unique(k.begin(), k.end()), k.end());
        return k;
    };
    const std::vector<Kante> ka = kantenIn(a, boxB);
    const std::vector<Kante> kb = kantenIn(b, boxA);
    for (const auto& [p, q] : ka) {
        for (const auto& [r, s] : kb) {
            if (AufStreckeZwischen(p, q, r) || AufStreckeZwischen(p, q, s) || AufStreckeZwischen(r, s, p)
                || AufStreckeZwischen(r, s, q))
                return true;
            const int64_t d1 = Drehsinn(p, q, r);
            const int64_t d2 = Drehsinn(p, q, s);
            const int64_t d3 = Drehsinn(r, s, p);
            const int64_t d4 = Drehsinn(r, s, q);
            if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
                return true;
        }
    }
    // No middle of an edge lies on an edge of the other area now (it would
    // have been a crossing or a point inside an edge).
    auto mitte = [](const Kante& k) { return Punkt{(k.first.x + k.second.x) / 2.0, (k.first.y + k.second.y) / 2.0}; };
    for (const Kante& k : ka) {
        if (std::binary_search(kb.begin(), kb.end(), k)) {
            const double dx = static_cast<double>(k.second.x) - k.first.x;
            const double dy = static_cast<double>(k.second.y) - k.first.y;
            const double l = std::hypot(dx, dy);
            const Punkt m = mitte(k);
            for (const double seite : {1e-7, -1e-7}) {
                const Punkt p{m.x - seite * dy / l, m.y + seite * dx / l};
                if (UngeradeOft(a, p) && UngeradeOft(b, p))
                    return true;
            }
        } else if (UngeradeOft(b, mitte(k))) {
            return true;
        }
    }
    for (const Kante& k : kb) {
        if (!std::binary_search(ka.begin(), ka.end(), k) && UngeradeOft(a, mitte(k)))
            return true;
    }
    return false;
}

} // namespace

UeberlappungsBefund UeberlappungenMessen(const std::vector<std::vector<Ring>>& flaechen, double grenzeM2)
{
    UeberlappungsBefund befund;
    std::vector<Box> boxen;
    for (const std::vector<Ring>& f : flaechen)
        boxen.push_back(BoxVon(f));
    std::map<size_t, Geo> regionen; // made for the pairs whose insides may meet
    auto region = [&](size_t i) -> const Geo& {
        auto it = regionen.find(i);
        if (it == regionen.end())
            it = regionen.emplace(i, GeradeUngeradeFlaeche(flaechen[i])).first;
        return it->second;
    };
    // Sweep over the boxes from west to east.
    std::vector<size_t> folge(flaechen.size());
    std::iota(folge.begin(), folge.end(), size_t{0});
    std::sort(folge.begin(), folge.end(), [&](size_t a, size_t b) { return boxen[a][0] < boxen[b][0]; });
    for (size_t k = 0; k < folge.size(); ++k) {
        const size_t a = folge[k];
        for (size_t m = k + 1; m < folge.size() && boxen[folge[m]][0] <= boxen[a][2]; ++m) {
            const size_t b = folge[m];
            if (!BoxenTreffen(boxen[a], boxen[b])
                || !InnereKoennenSichTreffen(flaechen[a], boxen[a], flaechen[b], boxen[b]))
                continue;
            const double m2 = GeoFlaeche(Schnitt(region(a), region(b))) * QuadratmeterJeEinheit();
            befund.GroessteM2 = std::max(befund.GroessteM2, m2);
            if (m2 > grenzeM2) {
                befund.Paare.push_back({std::min(a, b), std::max(a, b), m2});
                befund.SummeM2 += m2;
            }
        }
    }
    std::sort(befund.Paare.begin(), befund.Paare.end(), [](const Ueberlappung& x, const Ueberlappung& y) {
        return x.M2 > y.M2 || (x.M2 == y.M2 && std::pair(x.A, x.B) < std::pair(y.A, y.B));
    });
    return befund;
}

UeberlappungsBefund UeberlappungenDerKarte(const clsGrundkarte& karte, double grenzeM2)
{
    std::vector<std::vector<Ring>> umrisse;
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        Ring r;
        for (int k = 0; k < f.AnzPunkte; ++k)
            r.push_back({f.Punkte[static_cast<size_t>(k)].x, f.Punkte[static_cast<size_t>(k)].y});
        umrisse.push_back({std::move(r)});
    }
    return UeberlappungenMessen(umrisse, grenzeM2);
}

} // namespace basemap
