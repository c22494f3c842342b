#include "output/Umrisspolygone.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

uint32_t PunktSchluessel(int16_t x, int16_t y)
{
    return static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int32_t>(x) + 32768)) << 16
           | static_cast<uint16_t>(static_cast<int32_t>(y) + 32768);
}

KartenPunkt Punkt(uint32_t schluessel)
{
    return {static_cast<int16_t>(static_cast<int32_t>(schluessel >> 16) - 32768),
            static_cast<int16_t>(static_cast<int32_t>(schluessel & 0xFFFF) - 32768)};
}

// 0 for directions in the upper half-plane (including east), 1 otherwise:
// with the cross product this orders directions counter-clockwise from east.
int Halbebene(int64_t dx, int64_t dy)
{
    return dy > 0 || (dy == 0 && dx > 0) ? 0 : 1;
}

struct Ringdaten
{
    Kartenring Punkte;
    int64_t Flaeche2 = 0; // twice the area, without sign
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int Eltern = -1;
    int Tiefe = 0;
    int Polygon = -1;
};

// Where the point (px, py), given doubled, lies against the ring: 1 inside,
// -1 outside, 0 on its boundary. Exact in integers.
int Lage(int64_t px, int64_t py, const Kartenring& ring)
{
    bool innen = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const int64_t xi = 2 * ring[i].x, yi = 2 * ring[i].y;
        const int64_t xj = 2 * ring[j].x, yj = 2 * ring[j].y;
        const int64_t kreuz = (xj - xi) * (py - yi) - (yj - yi) * (px - xi);
        if (kreuz == 0 && px >= std::min(xi, xj) && px <= std::max(xi, xj) && py >= std::min(yi, yj)
            && py <= std::max(yi, yj))
            return 0;
        if ((yi > py) != (yj > py)) {
            // The edge crosses the horizontal through the point right of it.
            const int64_t links = (px - xi) * (yj - yi);
            const int64_t rechts = (py - yi) * (xj - xi);
            if (yj > yi ? links < rechts : links > rechts)
                innen = !innen;
        }
    }
    return innen ? 1 : -1;
}

// Whether ring a lies inside ring b (the two do not cross): decided by the
// first corner, else edge middle, of a that is not on b. -1 when none is.
int Innen(const Ringdaten& a, const Ringdaten& b)
{
    for (const KartenPunkt& p : a.Punkte) {
        const int lage = Lage(2 * int64_t{p.x}, 2 * int64_t{p.y}, b.Punkte);
        if (lage != 0)
            return lage > 0;
    }
    for (size_t i = 0; i < a.Punkte.size(); ++i) {
        const KartenPunkt& p = a.Punkte[i];
        const KartenPunkt& q = a.Punkte[(i + 1) % a.Punkte.size()];
        const int lage = Lage(int64_t{p.x} + q.x, int64_t{p.y} + q.y, b.Punkte);
        if (lage != 0)
            return lage > 0;
    }
    return -1;
}

// The corners of neighbouring areas do not always match: a corner of one
// area may lie on an edge of the other. Such an edge is split at every
// corner lying on it, and then the pieces met twice cancel, as whole shared
// edges did. Segments without length are dropped.
std::vector<Grenzsegment> Geknotet(const std::vector<Grenzsegment>& segmente)
{
    // The corners by cells of 16 x 16 map units.
    auto zelle = [](int x, int y) {
        return static_cast<uint32_t>((x + 32768) >> 4) << 12 | static_cast<uint32_t>((y + 32768) >> 4);
    };
    std::vector<std::pair<uint32_t, KartenPunkt>> ecken;
    ecken.reserve(2 * segmente.size());
    for (const Grenzsegment& s : segmente) {
        ecken.push_back({zelle(s.x1, s.y1), {s.x1, s.y1}});
        ecken.push_back({zelle(s.x2, s.y2), {s.x2, s.y2}});
    }
    std::sort(ecken.begin(), ecken.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first
                                  : PunktSchluessel(a.second.x, a.second.y) < PunktSchluessel(b.second.x, b.second.y);
    });

    std::vector<uint64_t> stuecke; // both end points, smaller first, packed
    stuecke.reserve(segmente.size());
    auto anfuegen = [&stuecke](KartenPunkt a, KartenPunkt b) {
        uint32_t ka = PunktSchluessel(a.x, a.y), kb = PunktSchluessel(b.x, b.y);
        if (ka == kb)
            return;
        if (kb < ka)
            std::swap(ka, kb);
        stuecke.push_back(uint64_t{ka} << 32 | kb);
    };
    std::vector<std::pair<int64_t, KartenPunkt>> aufKante;
    for (const Grenzsegment& s : segmente) {
        if (s.x1 == s.x2 && s.y1 == s.y2)
            continue;
        const int64_t dx = s.x2 - s.x1, dy = s.y2 - s.y1;
        const int64_t laenge2 = dx * dx + dy * dy;
        aufKante.clear();
        const int zx1 = (std::min(s.x1, s.x2) + 32768) >> 4, zx2 = (std::max(s.x1, s.x2) + 32768) >> 4;
        const int zy1 = (std::min(s.y1, s.y2) + 32768) >> 4, zy2 = (std::max(s.y1, s.y2) + 32768) >> 4;
        for (int zx = zx1; zx <= zx2; ++zx) {
            for (int zy = zy1; zy <= zy2; ++zy) {
                const uint32_t z = static_cast<uint32_t>(zx) << 12 | static_cast<uint32_t>(zy);
                auto it = std::lower_bound(ecken.begin(), ecken.end(), z,
                                           [](const auto& e, uint32_t wert) { return e.first < wert; });
                for (; it != ecken.end() && it->first == z; ++it) {
                    const KartenPunkt p = it->second;
                    const int64_t px = p.x - s.x1, py = p.y - s.y1;
                    const int64_t t = px * dx + py * dy;
                    if (px * dy - py * dx == 0 && t > 0 && t < laenge2)
                        aufKante.push_back({t, p});
                }
            }
        }
        if (aufKante.empty()) {
            anfuegen({s.x1, s.y1}, {s.x2, s.y2});
            continue;
        }
        std::sort(aufKante.begin(), aufKante.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        KartenPunkt von{s.x1, s.y1};
        for (const auto& [t, p] : aufKante) {
            anfuegen(von, p);
            von = p;
        }
        anfuegen(von, {s.x2, s.y2});
    }

    std::sort(stuecke.begin(), stuecke.end());
    std::vector<Grenzsegment> aus;
    aus.reserve(stuecke.size());
    for (size_t i = 0; i < stuecke.size();) {
        if (i + 1 < stuecke.size() && stuecke[i] == stuecke[i + 1]) {
            i += 2;
            continue;
        }
        const KartenPunkt a = Punkt(static_cast<uint32_t>(stuecke[i] >> 32));
        const KartenPunkt b = Punkt(static_cast<uint32_t>(stuecke[i]));
        aus.push_back({a.x, a.y, b.x, b.y});
        ++i;
    }
    return aus;
}

} // namespace

bool UmrissPolygone(const std::vector<Grenzsegment>& eingabe, std::vector<Kartenpolygon>& polygone)
{
    polygone.clear();
    const std::vector<Grenzsegment> segmente = Geknotet(eingabe);

    // The corners: every end point once, numbered in key order.
    std::vector<uint32_t> ecken;
    ecken.reserve(2 * segmente.size());
    for (const Grenzsegment& s : segmente) {
        ecken.push_back(PunktSchluessel(s.x1, s.y1));
        ecken.push_back(PunktSchluessel(s.x2, s.y2));
    }
    if (ecken.empty())
        return true;
    std::vector<uint32_t> kanten = ecken; // end points of edge k at 2k and 2k + 1
    std::sort(ecken.begin(), ecken.end());
    ecken.erase(std::unique(ecken.begin(), ecken.end()), ecken.end());
    std::vector<int> ende(kanten.size());
    for (size_t i = 0; i < kanten.size(); ++i)
        ende[i] = static_cast<int>(std::lower_bound(ecken.begin(), ecken.end(), kanten[i]) - ecken.begin());
    const size_t anzahlKanten = kanten.size() / 2;

    // The edges at every corner; a corner where an odd number meet ends an
    // open chain.
    std::vector<int> beginn(ecken.size() + 1, 0);
    for (int e : ende)
        ++beginn[static_cast<size_t>(e) + 1];
    for (size_t v = 0; v < ecken.size(); ++v) {
        if ((beginn[v + 1] & 1) != 0)
            return false;
        beginn[v + 1] += beginn[v];
    }
    std::vector<int> anEcke(kanten.size());
    {
        std::vector<int> frei(beginn.begin(), beginn.end() - 1);
        for (size_t k = 0; k < anzahlKanten; ++k) {
            anEcke[static_cast<size_t>(frei[static_cast<size_t>(ende[2 * k])]++)] = static_cast<int>(k);
            anEcke[static_cast<size_t>(frei[static_cast<size_t>(ende[2 * k + 1])]++)] = static_cast<int>(k);
        }
    }
    auto gegenueber = [&](int kante, int ecke) {
        return ende[2 * static_cast<size_t>(kante)] == ecke ? ende[2 * static_cast<size_t>(kante) + 1]
                                                            : ende[2 * static_cast<size_t>(kante)];
    };
    // Where more than two edges meet, they are ordered by direction
    // (counter-clockwise); two in the same direction lie on each other.
    for (size_t v = 0; v < ecken.size(); ++v) {
        const int von = beginn[v], bis = beginn[v + 1];
        if (bis - von <= 2)
            continue;
        const KartenPunkt m = Punkt(ecken[v]);
        auto richtung = [&](int kante) {
            const KartenPunkt p = Punkt(ecken[static_cast<size_t>(gegenueber(kante, static_cast<int>(v)))]);
            return std::pair<int64_t, int64_t>{p.x - m.x, p.y - m.y};
        };
        auto vor = [&](int a, int b) {
            const auto [ax, ay] = richtung(a);
            const auto [bx, by] = richtung(b);
            const int ha = Halbebene(ax, ay), hb = Halbebene(bx, by);
            return ha != hb ? ha < hb : ax * by - ay * bx > 0;
        };
        std::sort(anEcke.begin() + von, anEcke.begin() + bis, vor);
        for (int i = von; i + 1 < bis; ++i) {
            if (!vor(anEcke[static_cast<size_t>(i)], anEcke[static_cast<size_t>(i) + 1]))
                return false;
        }
    }

    // Closed walks, each edge once; at a corner of several edges the walk
    // goes on with the next free edge counter-clockwise from the one it came
    // by, so that the rings split off below never cross. A walk that comes
    // back to a corner it passed closes a ring there.
    std::vector<Ringdaten> ringe;
    std::vector<char> benutzt(anzahlKanten, 0);
    std::vector<int> aufStapel(ecken.size(), -1);
    std::vector<int> stapel;
    for (size_t k0 = 0; k0 < anzahlKanten; ++k0) {
        if (benutzt[k0])
            continue;
        const int start = ende[2 * k0];
        stapel.assign(1, start);
        aufStapel[static_cast<size_t>(start)] = 0;
        int kante = static_cast<int>(k0);
        int ecke = start;
        for (;;) {
            benutzt[static_cast<size_t>(kante)] = 1;
            ecke = gegenueber(kante, ecke);
            if (const int stelle = aufStapel[static_cast<size_t>(ecke)]; stelle >= 0) {
                Ringdaten r;
                for (size_t i = static_cast<size_t>(stelle); i < stapel.size(); ++i) {
                    r.Punkte.push_back(Punkt(ecken[static_cast<size_t>(stapel[i])]));
                    if (i > static_cast<size_t>(stelle))
                        aufStapel[static_cast<size_t>(stapel[i])] = -1;
                }
                stapel.resize(static_cast<size_t>(stelle) + 1);
                ringe.push_back(std::move(r));
            } else {
                aufStapel[static_cast<size_t>(ecke)] = static_cast<int>(stapel.size());
                stapel.push_back(ecke);
            }
            // The next free edge at this corner.
            const int von = beginn[static_cast<size_t>(ecke)], bis = beginn[static_cast<size_t>(ecke) + 1];
            const int grad = bis - von;
            int hier = 0;
            while (anEcke[static_cast<size_t>(von + hier)] != kante)
                ++hier;
            int naechste = -1;
            for (int schritt = 1; schritt < grad; ++schritt) {
                const int k = anEcke[static_cast<size_t>(von + (hier + schritt) % grad)];
                if (!benutzt[static_cast<size_t>(k)]) {
                    naechste = k;
                    break;
                }
            }
            if (naechste < 0)
                break;
            kante = naechste;
        }
        // Even degrees everywhere: a walk can only end where it began.
        aufStapel[static_cast<size_t>(start)] = -1;
        if (ecke != start || stapel.size() != 1)
            return false;
    }

    // Area and box of every ring; a ring without area is a collapsed part.
    for (Ringdaten& r : ringe) {
        int64_t summe = 0;
        r.x1 = r.x2 = r.Punkte[0].x;
        r.y1 = r.y2 = r.Punkte[0].y;
        for (size_t i = 0; i < r.Punkte.size(); ++i) {
            const KartenPunkt& p = r.Punkte[i];
            const KartenPunkt& q = r.Punkte[(i + 1) % r.Punkte.size()];
            summe += int64_t{p.x} * q.y - int64_t{q.x} * p.y;
            r.x1 = std::min(r.x1, p.x);
            r.x2 = std::max(r.x2, p.x);
            r.y1 = std::min(r.y1, p.y);
            r.y2 = std::max(r.y2, p.y);
        }
        if (summe == 0)
            return false;
        r.Flaeche2 = summe < 0 ? -summe : summe;
    }

    // Nesting: the parent of a ring is the smallest larger ring around it.
    std::vector<int> folge(ringe.size());
    std::iota(folge.begin(), folge.end(), 0);
    std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) {
        return ringe[static_cast<size_t>(a)].Flaeche2 > ringe[static_cast<size_t>(b)].Flaeche2;
    });
    for (size_t n = 0; n < folge.size(); ++n) {
        Ringdaten& r = ringe[static_cast<size_t>(folge[n])];
        for (size_t m = n; m-- > 0;) {
            const Ringdaten& aussen = ringe[static_cast<size_t>(folge[m])];
            if (r.x1 < aussen.x1 || r.x2 > aussen.x2 || r.y1 < aussen.y1 || r.y2 > aussen.y2)
                continue;
            const int innen = Innen(r, aussen);
            if (innen < 0)
                return false;
            if (innen) {
                r.Eltern = folge[m];
                r.Tiefe = aussen.Tiefe + 1;
                break;
            }
        }
    }
    // Even depth: an outer ring; odd: a hole of the ring around it. Parents
    // come first in this order.
    for (const int i : folge) {
        Ringdaten& r = ringe[static_cast<size_t>(i)];
        if (r.Tiefe % 2 == 0) {
            r.Polygon = static_cast<int>(polygone.size());
            polygone.emplace_back().push_back(std::move(r.Punkte));
        } else {
            polygone[static_cast<size_t>(ringe[static_cast<size_t>(r.Eltern)].Polygon)].push_back(std::move(r.Punkte));
        }
    }
    return true;
}
