/*
 * Plane geometry on whole grid points for the base-map builder. DoppelteFlaeche, the crossing
 * tests and the distance functions are the basis that the larger routines build on.
 * Unerreichbarkeitspol searches in doubles and Bezugspunkt rounds its result back onto the grid,
 * checking it against the joined outline that RingeVerbinden produces, so that outline has to be
 * built before the anchor is sought. KantenZuRingen turns face edges into area rings, and
 * Vereinfachen only marks points in a caller's flag vector.
 */
#include "Geometrie.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <queue>

namespace basemap {

// Shoelace sum over every edge, including the closing edge from the last point back to the first;
// the products are taken in double so that int32 coordinates cannot overflow. Unit square
// (0,0),(1,0),(1,1),(0,1): the terms are 0+1+1+0 = 2. An empty ring gives 0.
double DoppelteFlaeche(const Ring& ring)
{
    double s = 0;
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        const GPunkt& a = ring[i];
        const GPunkt& b = ring[(i + 1) % n];
        s += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return s;
}

namespace {

// Crossing test of one closed point list (half-open rule on y).
bool Kreuzungen(const std::vector<GPunkt>& punkte, Punkt p)
{
    // Casts a ray towards +x and flips the parity at each edge that crosses it to the right of p.
    bool innen = false;
    const size_t n = punkte.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double yi = punkte[i].y;
        const double yj = punkte[j].y;
        // Half-open straddle test: a vertex exactly at p.y is counted for only one of its two
        // edges, and yi != yj is then certain, so the division below cannot be by zero.
        if ((yi > p.y) != (yj > p.y)) {
            const double xs = punkte[i].x + (p.y - yi) * (punkte[j].x - punkte[i].x) / (yj - yi);
            if (p.x < xs)
                innen = !innen;
        }
    }
    return innen;
}

} // namespace

bool AufKante(const std::vector<GPunkt>& umriss, Punkt p)
{
    const size_t n = umriss.size();
    for (size_t i = 0; i < n; ++i) {
        // The tolerance of 1e-9 makes a point that lies exactly on an edge, or on a vertex, count
        // as on the edge; the closing edge is included.
        if (AbstandZuStrecke(p, umriss[i], umriss[(i + 1) % n]) < 1e-9)
            return true;
    }
    return false;
}

bool ImInnernUmriss(const std::vector<GPunkt>& umriss, Punkt p)
{
    // Fewer than three points enclose nothing, and edge points are outside by rule, so both answer
    // false before the parity test runs.
    if (umriss.size() < 3 || AufKante(umriss, p))
        return false;
    return Kreuzungen(umriss, p);
}

// Even-odd over all rings together: a point inside an outer ring and inside one of its holes flips
// twice and ends up outside. Rings under three points are ignored.
bool ImInnern(const std::vector<Ring>& ringe, Punkt p)
{
    bool innen = false;
    for (const Ring& r : ringe) {
        if (r.size() < 3)
            continue;
        // A point on the edge of any ring is outside, whatever the rings after it would say.
        if (AufKante(r, p))
            return false;
        if (Kreuzungen(r, p))
            innen = !innen;
    }
    return innen;
}

// Tries every integer point of the bounding box and stops at the first one strictly inside, so the
// cost grows with the box area times the point count.
bool HatInnerenRasterpunkt(const std::vector<GPunkt>& umriss)
{
    if (umriss.empty())
        return false;
    int32_t x1 = umriss[0].x;
    int32_t y1 = umriss[0].y;
    int32_t x2 = x1;
    int32_t y2 = y1;
    for (const GPunkt& p : umriss) {
        x1 = std::min(x1, p.x);
        y1 = std::min(y1, p.y);
        x2 = std::max(x2, p.x);
        y2 = std::max(y2, p.y);
    }
    for (int32_t x = x1; x <= x2; ++x) {
        for (int32_t y = y1; y <= y2; ++y) {
            if (ImInnernUmriss(umriss, {static_cast<double>(x), static_cast<double>(y)}))
                return true;
        }
    }
    return false;
}

// Projects p onto the segment, clamps the parameter t to [0,1] and measures to that foot point.
// Example: p=(2,3), a=(0,0), b=(4,0) gives t=8/16=0.5, foot (2,0), distance 3. For a zero-length
// segment t stays 0 and the result is the distance to a.
double AbstandZuStrecke(Punkt p, GPunkt a, GPunkt b)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    double t = 0;
    const double l2 = dx * dx + dy * dy;
    if (l2 > 0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x;
    const double ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

double AbstandZuRingen(const std::vector<Ring>& ringe, Punkt p)
{
    // Stays infinite when the rings have no edges at all.
    double d = std::numeric_limits<double>::infinity();
    for (const Ring& r : ringe) {
        const size_t n = r.size();
        for (size_t i = 0; i < n; ++i)
            d = std::min(d, AbstandZuStrecke(p, r[i], r[(i + 1) % n]));
    }
    return d;
}

namespace {

struct Zelle
{
    Punkt mitte;
    double h = 0;   // half the cell size
    double d = 0;   // signed distance of the centre to the outline
    // The distance is 1-Lipschitz, so no point of the square can lie farther inside than the
    // centre's value plus the half-diagonal h·√2.
    double max = 0; // best distance any point of the cell can reach
};

struct ZelleKleiner
{
    // std::priority_queue is a max-heap under this less-than, so top() is the cell with the
    // highest bound.
    bool operator()(const Zelle& a, const Zelle& b) const { return a.max < b.max; }
};

} // namespace

// Precondition: hauptRing indexes a non-empty ring.
Punkt Unerreichbarkeitspol(const std::vector<Ring>& ringe, size_t hauptRing, double genauigkeit)
{
    const Ring& haupt = ringe[hauptRing];
    int32_t x1 = std::numeric_limits<int32_t>::max();
    int32_t y1 = x1;
    int32_t x2 = std::numeric_limits<int32_t>::min();
    int32_t y2 = x2;
    for (const GPunkt& q : haupt) {
        x1 = std::min(x1, q.x);
        y1 = std::min(y1, q.y);
        x2 = std::max(x2, q.x);
        y2 = std::max(y2, q.y);
    }
    const double breite = x2 - x1;
    const double hoehe = y2 - y1;
    // Starting cells are squares with the shorter box side as their edge.
    const double zellGroesse = std::min(breite, hoehe);
    // A ring with no width or no height has no inside to search, so its first vertex is returned.
    if (zellGroesse <= 0)
        return {static_cast<double>(haupt[0].x), static_cast<double>(haupt[0].y)};

    const std::vector<Ring> nurHaupt{haupt};
    auto zelle = [&](Punkt m, double h) {
        Zelle z;
        z.mitte = m;
        z.h = h;
        // The centre must be inside both by the even-odd rule over all rings and inside the main
        // ring alone, so points in holes or in other parts get a negative distance.
        const bool innen = ImInnern(ringe, m) && ImInnern(nurHaupt, m);
        z.d = (innen ? 1 : -1) * AbstandZuRingen(ringe, m);
        z.max = z.d + h * std::sqrt(2.0);
        return z;
    };

    std::priority_queue<Zelle, std::vector<Zelle>, ZelleKleiner> schlange;
    const double h = zellGroesse / 2;
    // Covers the box with the starting squares. Box 0..10 by 0..4: size 4, h 2, centres (2,2),
    // (6,2) and (10,2).
    for (double x = x1; x < x2; x += zellGroesse) {
        for (double y = y1; y < y2; y += zellGroesse)
            schlange.push(zelle({x + h, y + h}, h));
    }

    // Start from the centroid of the main ring, a good first guess.
    double a = 0;
    double cx = 0;
    double cy = 0;
    for (size_t i = 0, n = haupt.size(); i < n; ++i) {
        const GPunkt& p = haupt[i];
        const GPunkt& q = haupt[(i + 1) % n];
        const double f = static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
        cx += (p.x + q.x) * f;
        cy += (p.y + q.y) * f;
        // With a = 3·Σf = 6·area, cx/a and cy/a form the standard polygon centroid.
        a += f * 3;
    }
    // A zero area has no centroid, so the box centre stands in for it; h=0 makes max equal d.
    Zelle beste = a != 0 ? zelle({cx / a, cy / a}, 0) : zelle({x1 + breite / 2, y1 + hoehe / 2}, 0);
    // The box centre is tried as well, and whichever of the two lies farther inside becomes the
    // starting best.
    const Zelle boxMitte = zelle({x1 + breite / 2, y1 + hoehe / 2}, 0);
    if (boxMitte.d > beste.d)
        beste = boxMitte;

    int schritte = 0;
    // The step cap bounds the run time; if it is hit, the best cell found so far is returned.
    while (!schlange.empty() && schritte < 200000) {
        const Zelle z = schlange.top();
        schlange.pop();
        ++schritte;
        if (z.d > beste.d)
            beste = z;
        // The cell is dropped when even its bound cannot beat the current best by more than
        // genauigkeit.
        if (z.max - beste.d <= genauigkeit)
            continue;
        // Splits the cell into four quarters with half the half-size, each centred in one corner
        // quadrant.
        const double hh = z.h / 2;
        schlange.push(zelle({z.mitte.x - hh, z.mitte.y - hh}, hh));
        schlange.push(zelle({z.mitte.x + hh, z.mitte.y - hh}, hh));
        schlange.push(zelle({z.mitte.x - hh, z.mitte.y + hh}, hh));
        schlange.push(zelle({z.mitte.x + hh, z.mitte.y + hh}, hh));
    }
    return beste.mitte;
}

// Precondition: ringe is not empty (GebietAbschliessen checks this). The main ring is the one with
// the largest absolute area; because the comparison is strict, ties keep the earlier ring, and the
// start value of -1 picks ring 0 even if every area is 0.
GPunkt Bezugspunkt(const std::vector<Ring>& ringe, const std::vector<GPunkt>& umriss)
{
    size_t haupt = 0;
    double groesste = -1;
    for (size_t i = 0; i < ringe.size(); ++i) {
        const double f = std::abs(DoppelteFlaeche(ringe[i]));
        if (f > groesste) {
            groesste = f;
            haupt = i;
        }
    }
    const Punkt pol = Unerreichbarkeitspol(ringe, haupt, 0.5);
    const GPunkt g{static_cast<int32_t>(std::nearbyint(pol.x)), static_cast<int32_t>(std::nearbyint(pol.y))};
    // The test runs against the joined outline rather than the rings, because that point list is
    // what the record holds.
    auto gut = [&](GPunkt q) { return ImInnernUmriss(umriss, {static_cast<double>(q.x), static_cast<double>(q.y)}); };
    if (gut(g))
        return g;

    // Rounding pushed the point out (very thin areas): take the grid point
    // nearest to it that lies inside, preferring the one farthest from edges.
    for (int32_t r = 1; r <= 400; ++r) {
        bool gefunden = false;
        GPunkt bester = g;
        double besterAbstand = -1;
        for (int32_t dx = -r; dx <= r; ++dx) {
            for (int32_t dy = -r; dy <= r; ++dy) {
                // Only the points on the border of the square of Chebyshev radius r are visited;
                // radius 1 gives the 8 neighbours, radius r gives 8r points.
                if (std::max(std::abs(dx), std::abs(dy)) != r)
                    continue;
                const GPunkt q{g.x + dx, g.y + dy};
                if (!gut(q))
                    continue;
                const double d = AbstandZuRingen(ringe, {static_cast<double>(q.x), static_cast<double>(q.y)});
                // Among the inside points of one radius, the one farthest from all edges wins;
                // equal distances keep the first one scanned.
                if (d > besterAbstand) {
                    besterAbstand = d;
                    bester = q;
                    gefunden = true;
                }
            }
        }
        // The first radius that holds any inside point ends the search, so nearness to g counts
        // before distance to the edges.
        if (gefunden)
            return bester;
    }
    // An area smaller than a grid cell holds no grid point: its vertex
    // nearest to the pole, on the outline, has to do.
    GPunkt ecke = g;
    double naechste = std::numeric_limits<double>::infinity();
    // When umriss is empty, g is returned unchanged.
    for (const GPunkt& q : umriss) {
        const double d = std::hypot(q.x - pol.x, q.y - pol.y);
        if (d < naechste) {
            naechste = d;
            ecke = q;
        }
    }
    return ecke;
}

// Example: [A,A,B,C,A] first becomes [A,B,C,A] and then [A,B,C]. A ring of one point keeps that
// point.
void DoppelteEntfernen(Ring& ring)
{
    Ring aus;
    aus.reserve(ring.size());
    for (const GPunkt& p : ring) {
        if (aus.empty() || !(aus.back() == p))
            aus.push_back(p);
    }
    while (aus.size() > 1 && aus.back() == aus.front())
        aus.pop_back();
    ring = std::move(aus);
}

// Takes the rings by value because it filters them. Each later ring is attached to the whole list
// joined so far, so it may bridge to a ring that was inserted before it.
std::vector<GPunkt> RingeVerbinden(std::vector<Ring> ringe)
{
    std::erase_if(ringe, [](const Ring& r) { return r.empty(); });
    if (ringe.empty())
        return {};
    std::vector<size_t> folge(ringe.size());
    std::iota(folge.begin(), folge.end(), size_t{0});
    // The stable sort keeps the input order among rings of equal area; the areas are recomputed at
    // every comparison.
    std::stable_sort(folge.begin(), folge.end(), [&](size_t a, size_t b) {
        return std::abs(DoppelteFlaeche(ringe[a])) > std::abs(DoppelteFlaeche(ringe[b]));
    });

    std::vector<GPunkt> umriss = ringe[folge[0]];
    for (size_t k = 1; k < folge.size(); ++k) {
        const Ring& r = ringe[folge[k]];
        size_t bi = 0;
        size_t bj = 0;
        double bd = std::numeric_limits<double>::infinity();
        // Brute-force search for the nearest pair of vertices, joined list against ring, on
        // squared distances; with the strict < the first pair found wins ties.
        for (size_t i = 0; i < umriss.size(); ++i) {
            for (size_t j = 0; j < r.size(); ++j) {
                const double dx = static_cast<double>(umriss[i].x) - r[j].x;
                const double dy = static_cast<double>(umriss[i].y) - r[j].y;
                const double d = dx * dx + dy * dy;
                if (d < bd) {
                    bd = d;
                    bi = i;
                    bj = j;
                }
            }
        }
        std::vector<GPunkt> einschub;
        einschub.reserve(r.size() + 2);
        // If the two vertices coincide, the ring already touches the list and needs no bridge.
        // Example with r=[R0,R1,R2] and bj=1: without touching, U,R1,R2,R0,R1,U is spliced in
        // after U; with touching, U,R2,R0,R1.
        const bool beruehrt = umriss[bi] == r[bj];
        for (size_t s = beruehrt ? 1 : 0; s < r.size(); ++s)
            einschub.push_back(r[(bj + s) % r.size()]);
        einschub.push_back(r[bj]); // back at the ring's start ...
        if (!beruehrt)
            einschub.push_back(umriss[bi]); // ... and back over the bridge
        // The insert goes right after umriss[bi], so the walk leaves and comes back at the same
        // vertex.
        umriss.insert(umriss.begin() + static_cast<std::ptrdiff_t>(bi) + 1, einschub.begin(), einschub.end());
    }
    // A last point equal to the first only repeats the start (the reader
    // would drop it anyway).
    while (umriss.size() > 1 && umriss.back() == umriss.front())
        umriss.pop_back();
    return umriss;
}

// Douglas-Peucker on an open or closed line; the end points stay.
void Vereinfachen(const std::vector<Punkt>& p, size_t a, size_t b, double toleranz, std::vector<bool>& behalten)
{
    // Without any interior point between a and b there is nothing to decide.
    if (b <= a + 1)
        return;
    const double dx = p[b].x - p[a].x;
    const double dy = p[b].y - p[a].y;
    const double laenge = std::hypot(dx, dy);
    double groesster = -1;
    size_t index = a;
    for (size_t i = a + 1; i < b; ++i) {
        // Distance to the infinite line through a and b (|cross product| / length). When a and b
        // are the same point, as for a closed line, the plain distance to a is used instead.
        // Example: (1,1) between (0,0) and (2,0) gives |0·1 − 2·1|/2 = 1.
        const double d = laenge > 0 ? std::abs(dy * (p[i].x - p[a].x) - dx * (p[i].y - p[a].y)) / laenge
                                    : std::hypot(p[i].x - p[a].x, p[i].y - p[a].y);
        if (d > groesster) {
            groesster = d;
            index = i;
        }
    }
    // If everything lies within the tolerance, the interior points stay unmarked, so the line
    // collapses to its end points.
    if (groesster <= toleranz)
        return;
    // Keeps the farthest point and then splits at it, so both halves are judged against their own
    // chords.
    behalten[index] = true;
    Vereinfachen(p, a, index, toleranz, behalten);
    Vereinfachen(p, index, b, toleranz, behalten);
}

std::vector<Ring> KantenZuRingen(const std::vector<Ring>& flaechenRinge)
{
    // Counts directed edges; a key is (from, to).
    std::map<std::pair<GPunkt, GPunkt>, int> kanten;
    for (const Ring& r : flaechenRinge) {
        for (size_t i = 0; i < r.size(); ++i) {
            const GPunkt a = r[i];
            const GPunkt b = r[(i + 1) % r.size()];
            if (a == b)
                continue;
            // If the reverse edge is still open, one instance of it is cancelled. Example: two
            // unit squares, both counter-clockwise, side by side: (1,0)->(1,1) of the left square
            // and (1,1)->(1,0) of the right one cancel, and the six outer edges remain, collinear
            // vertices included.
            auto gegen = kanten.find({b, a});
            if (gegen != kanten.end()) {
                if (--gegen->second == 0)
                    kanten.erase(gegen);
            } else {
                // Repeated edges in the same direction are counted, so each one is walked once.
                ++kanten[{a, b}];
            }
        }
    }
    // Outgoing targets per start vertex. Because the counts are iterated in key order, each target
    // list comes out sorted; a vertex where the area pinches has several targets.
    std::map<GPunkt, std::vector<GPunkt>> aus;
    for (const auto& [k, n] : kanten) {
        for (int i = 0; i < n; ++i)
            aus[k.first].push_back(k.second);
    }
    std::vector<Ring> ringe;
    while (!aus.empty()) {
        // Each walk starts at the smallest vertex still present, which makes the output order
        // deterministic.
        const GPunkt start = aus.begin()->first;
        Ring r;
        GPunkt p = start;
        do {
            r.push_back(p);
            auto it = aus.find(p);
            if (it == aus.end())
                break; // cannot happen for closed faces
            // Each edge is consumed as it is walked, and a vertex whose targets are all used up is
            // removed, so the outer loop ends once every edge is in a ring.
            const GPunkt q = it->second.front();
            it->second.erase(it->second.begin());
            if (it->second.empty())
                aus.erase(it);
            p = q;
        } while (!(p == start));
        DoppelteEntfernen(r);
        // A walk that collapses below three distinct points after dedup is not an area and is
        // dropped.
        if (r.size() >= 3)
            ringe.push_back(std::move(r));
    }
    return ringe;
}

} // namespace basemap
