/*
 * Builds the postal-code neighbourhood graph of clsFlaechengraph from the base map in one pass
 * over its areas. Aktualisieren first numbers every valid (country, code) by sorting the keys. It
 * then sums each area's shoelace area and weighted centre into its node, splits the area into
 * pieces with TeileDerFlaeche and collects its non-bridge edges with their lengths in km. Sorting
 * those edges brings shared edges together, which yields the joins between pieces of a code
 * (union-find via MengenWurzel), the borders between codes and the coast. All adjacency is stored
 * as compressed rows built by count, prefix sum and fill.
 */
#include "territories/Flaechengraph.h"

#include "map/Grundkarte.h"
#include "territories/Flaechenteile.h"
#include "territories/Mengenwurzel.h"
#include "territories/Gebietsbilanz.h"
#include "territories/Kantenschluessel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// An edge of one piece. Sorting by key and then by piece puts every copy of a shared edge next to
// the others, with copies from the same piece adjacent; the grouping in Aktualisieren relies on
// this.
struct Graphkante
{
    uint64_t punkte;
    int32_t teil; // piece of an area
    float laenge;
    friend bool operator<(const Graphkante& a, const Graphkante& b)
    {
        return a.punkte != b.punkte ? a.punkte < b.punkte : a.teil < b.teil;
    }
};

// A border between two nodes with a < b, so that copies of the same border sort together and can
// be summed.
struct Paar
{
    int32_t a;
    int32_t b;
    double laenge;
};

} // namespace

int clsFlaechengraph::KnotenVon(int land, int32_t plz) const
{
    const int64_t s = static_cast<int64_t>(land) * 100000 + plz;
    // A key's position in the ascending key list is its node number, so a binary search finds it.
    const auto it = std::lower_bound(m_schluessel.begin(), m_schluessel.end(), s);
    return it != m_schluessel.end() && *it == s ? static_cast<int>(it - m_schluessel.begin()) : -1;
}

// Reports whether the map differs from the recorded one by object, area count or total corner
// count, and records the new state when it does.
bool Kartenstand::Uebernehmen(const clsGrundkarte& karte)
{
    const int n = karte.AnzahlFlaechen();
    size_t punkte = 0;
    for (int i = 1; i <= n; ++i)
        punkte += Eckenzahl(karte.Flaechen[static_cast<size_t>(i)]);
    if (Karte == &karte && Flaechen == n && Punkte == punkte)
        return false;
    *this = {&karte, n, punkte};
    return true;
}

void clsFlaechengraph::Aktualisieren(const clsGrundkarte& karte)
{
    // Unchanged map: every array keeps what the previous build made.
    if (!m_stand.Uebernehmen(karte))
        return;
    const int n = m_stand.Flaechen;

    // An area whose country lies outside the country table, or whose code lies outside 0..99999,
    // gets -1. It then takes part in nothing below: no node, piece or edge.
    auto schluesselVon = [&karte](const Flaeche& f) -> int64_t {
        const int32_t plz = f.PLZNummer();
        if (f.Landindex < 0 || f.Landindex >= karte.AnzahlLaenderZeilen() || plz < 0 || plz > 99999)
            return -1;
        return static_cast<int64_t>(f.Landindex) * 100000 + plz;
    };
    m_schluessel.clear();
    for (int i = 1; i <= n; ++i) {
        const int64_t s = schluesselVon(karte.Flaechen[static_cast<size_t>(i)]);
        if (s >= 0)
            m_schluessel.push_back(s);
    }
    // Sorting and removing duplicates numbers the nodes by country, then by code. All pieces of
    // one code share the key and so share one node.
    std::sort(m_schluessel.begin(), m_schluessel.end());
    m_schluessel.erase(std::unique(m_schluessel.begin(), m_schluessel.end()), m_schluessel.end());
    const size_t k = m_schluessel.size();
    m_land.resize(k);
    m_plz.resize(k);
    for (size_t v = 0; v < k; ++v) {
        // Decoding the key: 280331 gives country 2 and code 80331.
        m_land[v] = static_cast<int16_t>(m_schluessel[v] / 100000);
        m_plz[v] = static_cast<int32_t>(m_schluessel[v] % 100000);
    }
    m_x.assign(k, 0);
    m_y.assign(k, 0);
    m_km2.assign(k, 0);
    m_umfang.assign(k, 0);
    m_zerrissen.assign(k, 0);
    std::vector<double> gewicht(k, 0);

    // Areas skipped below keep -1.
    m_knotenDerFlaeche.assign(static_cast<size_t>(n) + 1, -1);
    std::vector<Graphkante> kanten;
    kanten.reserve(m_stand.Punkte);
    std::vector<int32_t> knotenDesTeils; // per piece of an area
    const double proKm = kKartenEinheitenProKm;
    for (int i = 1; i <= n; ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        const int64_t s = schluesselVon(f);
        if (s < 0)
            continue;
        const auto v = static_cast<size_t>(std::lower_bound(m_schluessel.begin(), m_schluessel.end(), s)
                                           - m_schluessel.begin());
        m_knotenDerFlaeche[static_cast<size_t>(i)] = static_cast<int32_t>(v);
        const size_t e = Eckenzahl(f);
        const Flaechenteile teile = TeileDerFlaeche(f);
        // Pieces are numbered across all areas. This area's pieces become basis .. basis + Anzahl
        // - 1, and knotenDesTeils maps each of them to node v.
        const auto basis = static_cast<int32_t>(knotenDesTeils.size());
        knotenDesTeils.insert(knotenDesTeils.end(), static_cast<size_t>(teile.Anzahl), static_cast<int32_t>(v));
        double doppelt = 0;
        double cx = 0;
        double cy = 0;
        // Shoelace sums over the closed point list: doppelt is twice the signed area, and cx, cy
        // are the moments, so the centroid is cx / (3 * doppelt). For the square
        // (0,0),(2,0),(2,2),(0,2), doppelt is 8 and cx is 24, giving x = 1.
        for (size_t j = 0; j < e; ++j) {
            const KartenPunkt a = f.Punkte[j];
            const KartenPunkt b = f.Punkte[j + 1 < e ? j + 1 : 0];
            const double kreuz = static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
            doppelt += kreuz;
            cx += (a.x + b.x) * kreuz;
            cy += (a.y + b.y) * kreuz;
            // Bridge edges and repeated points (Kante -1) are left out, so they never count as
            // border.
            if (teile.Kante[j] >= 0)
                kanten.push_back({KantenSchluessel(a, b), basis + teile.Kante[j],
                                  static_cast<float>(std::hypot(double(b.x - a.x), double(b.y - a.y)) / proKm)});
        }
        const double flaeche = std::abs(doppelt) / 2;
        m_km2[v] += flaeche / (proKm * proKm);
        // A degenerate outline still places its code: the centre of its box.
        const double px = std::abs(doppelt) > 1e-9 ? cx / (3 * doppelt) : (f.Gx1 + f.Gx2) / 2.0;
        const double py = std::abs(doppelt) > 1e-9 ? cy / (3 * doppelt) : (f.Gy1 + f.Gy2) / 2.0;
        // The weight is at least 1e-6, so even a zero-area outline has a say in its node's centre.
        const double w = std::max(flaeche, 1e-6);
        m_x[v] += px * w;
        m_y[v] += py * w;
        gewicht[v] += w;
    }
    for (size_t v = 0; v < k; ++v) {
        if (gewicht[v] > 0) {
            m_x[v] /= gewicht[v];
            m_y[v] /= gewicht[v];
        }
    }

    // Equal keys are an edge shared by two pieces: between two codes it is
    // common border, within one code it joins its pieces; an edge met once
    // borders the sea. (Bridges within an area have cancelled already.)
    std::sort(kanten.begin(), kanten.end());
    // One set per piece for union-find. A join hangs the larger root under the smaller, so each
    // root is the smallest piece index of its set.
    const size_t teileGesamt = knotenDesTeils.size();
    std::vector<int32_t> eltern(teileGesamt);
    std::iota(eltern.begin(), eltern.end(), 0);
    std::vector<uint8_t> anLand(teileGesamt, 0);
    std::vector<Paar> paare;
    std::vector<uint64_t> teilpaare; // pieces of two codes sharing an edge, the smaller one high
    teilpaare.reserve(kanten.size() / 2);
    auto knoten = [&knotenDesTeils](int32_t teil) { return knotenDesTeils[static_cast<size_t>(teil)]; };
    // Each pass handles one group of equal edge keys, kanten[a .. b).
    for (size_t a = 0; a < kanten.size();) {
        size_t b = a + 1;
        while (b < kanten.size() && kanten[b].punkte == kanten[a].punkte)
            ++b;
        const double laenge = kanten[a].laenge;
        bool fremd = false;
        // Only copies that are next to each other in the group are compared, and two copies from
        // the same piece are skipped.
        for (size_t j = a + 1; j < b; ++j) {
            const int32_t fa = kanten[j - 1].teil;
            const int32_t fb = kanten[j].teil;
            if (fa == fb)
                continue;
            const int32_t va = knoten(fa);
            const int32_t vb = knoten(fb);
            // Two pieces of the same code share this edge, so they are joined into one set.
            if (va == vb) {
                const int32_t wa = MengenWurzel(eltern, fa);
                const int32_t wb = MengenWurzel(eltern, fb);
                if (wa != wb)
                    eltern[static_cast<size_t>(std::max(wa, wb))] = std::min(wa, wb);
            } else {
                // Different codes: both pieces touch land, the two nodes get a border of this
                // edge's length, and the piece pair is stored with the smaller index in the high
                // 32 bits.
                fremd = true;
                anLand[static_cast<size_t>(fa)] = 1;
                anLand[static_cast<size_t>(fb)] = 1;
                paare.push_back({std::min(va, vb), std::max(va, vb), laenge});
                teilpaare.push_back(static_cast<uint64_t>(std::min(fa, fb)) << 32
                                    | static_cast<uint32_t>(std::max(fa, fb)));
            }
        }
        // A group adds to the perimeter when it touches another code or is met only once (coast).
        // A group found only between pieces of one code is inner and adds nothing. A 2 km edge
        // shared by codes 1 and 2 adds 2 km to each.
        if (fremd || b - a == 1) {
            for (size_t j = a; j < b; ++j)
                m_umfang[static_cast<size_t>(knoten(kanten[j].teil))] += laenge;
        }
        a = b;
    }

    // The pieces of a code joined where they share an edge, numbered in
    // the order of the areas.
    std::vector<int32_t> nummer(teileGesamt, -1);
    m_teilKnoten.clear();
    m_teilAmLand.clear();
    for (size_t t = 0; t < teileGesamt; ++t) {
        // The root is the smallest index of its set, so it is met first. Joined pieces are
        // therefore numbered in the order of the areas, and every piece of a set takes the root's
        // number.
        const auto w = static_cast<size_t>(MengenWurzel(eltern, static_cast<int32_t>(t)));
        if (nummer[w] < 0) {
            nummer[w] = static_cast<int32_t>(m_teilKnoten.size());
            m_teilKnoten.push_back(knotenDesTeils[t]);
            m_teilAmLand.push_back(0);
        }
        nummer[t] = nummer[w];
        // A joined piece is on land when any of its pieces shares an edge with another code.
        m_teilAmLand[static_cast<size_t>(nummer[t])] |= anLand[t];
    }
    const size_t stuecke = m_teilKnoten.size();
    // To the joined pieces, each pair once.
    std::sort(teilpaare.begin(), teilpaare.end());
    teilpaare.erase(std::unique(teilpaare.begin(), teilpaare.end()), teilpaare.end());
    for (uint64_t& paar : teilpaare) {
        const int32_t pa = nummer[static_cast<size_t>(paar >> 32)];
        const int32_t pb = nummer[static_cast<size_t>(paar & 0xFFFFFFFFu)];
        paar = static_cast<uint64_t>(std::min(pa, pb)) << 32 | static_cast<uint32_t>(std::max(pa, pb));
    }
    std::sort(teilpaare.begin(), teilpaare.end());
    teilpaare.erase(std::unique(teilpaare.begin(), teilpaare.end()), teilpaare.end());
    // Compressed rows: each pair is counted at both ends one slot ahead, the counts are
    // prefix-summed into row starts, then each row is filled with its own cursor.
    m_teilAnfang.assign(stuecke + 1, 0);
    for (uint64_t paar : teilpaare) {
        ++m_teilAnfang[static_cast<size_t>(paar >> 32) + 1];
        ++m_teilAnfang[static_cast<size_t>(paar & 0xFFFFFFFFu) + 1];
    }
    for (size_t t = 0; t < stuecke; ++t)
        m_teilAnfang[t + 1] += m_teilAnfang[t];
    m_teilNachbar.assign(static_cast<size_t>(m_teilAnfang[stuecke]), 0);
    {
        std::vector<int32_t> pos(m_teilAnfang.begin(), m_teilAnfang.end() - 1);
        for (uint64_t paar : teilpaare) {
            const auto pa = static_cast<int32_t>(paar >> 32);
            const auto pb = static_cast<int32_t>(paar & 0xFFFFFFFFu);
            m_teilNachbar[static_cast<size_t>(pos[static_cast<size_t>(pa)]++)] = pb;
            m_teilNachbar[static_cast<size_t>(pos[static_cast<size_t>(pb)]++)] = pa;
        }
    }
    // A code with more than one piece on land cannot move as a whole
    // without care: each piece has neighbours of its own.
    m_landteilAnfang.assign(k + 1, 0);
    for (size_t t = 0; t < stuecke; ++t) {
        if (m_teilAmLand[t])
            ++m_landteilAnfang[static_cast<size_t>(m_teilKnoten[t]) + 1];
    }
    for (size_t v = 0; v < k; ++v) {
        // Before the prefix is added, m_landteilAnfang[v + 1] still holds the number of v's land
        // pieces; two or more mark the code as split.
        m_zerrissen[v] = m_landteilAnfang[v + 1] > 1 ? 1 : 0;
        m_landteilAnfang[v + 1] += m_landteilAnfang[v];
    }
    m_landteil.assign(static_cast<size_t>(m_landteilAnfang[k]), 0);
    {
        std::vector<int32_t> pos(m_landteilAnfang.begin(), m_landteilAnfang.end() - 1);
        for (size_t t = 0; t < stuecke; ++t) {
            if (m_teilAmLand[t])
                m_landteil[static_cast<size_t>(pos[static_cast<size_t>(m_teilKnoten[t])]++)] = static_cast<int32_t>(t);
        }
    }

    // Sorting by node pair lets the borders of one pair, found on many edges, be summed into one
    // total length.
    std::sort(paare.begin(), paare.end(),
              [](const Paar& p, const Paar& q) { return p.a != q.a ? p.a < q.a : p.b < q.b; });
    std::vector<Paar> summe;
    for (const Paar& p : paare) {
        if (!summe.empty() && summe.back().a == p.a && summe.back().b == p.b)
            summe.back().laenge += p.laenge;
        else
            summe.push_back(p);
    }
    // The same compressed-row build for the nodes. Each border appears in both nodes' rows with
    // the same length.
    m_anfang.assign(k + 1, 0);
    for (const Paar& p : summe) {
        ++m_anfang[static_cast<size_t>(p.a) + 1];
        ++m_anfang[static_cast<size_t>(p.b) + 1];
    }
    for (size_t v = 0; v < k; ++v)
        m_anfang[v + 1] += m_anfang[v];
    m_nachbar.assign(static_cast<size_t>(m_anfang[k]), 0);
    m_grenze.assign(static_cast<size_t>(m_anfang[k]), 0);
    std::vector<int32_t> pos(m_anfang.begin(), m_anfang.end() - 1);
    for (const Paar& p : summe) {
        m_nachbar[static_cast<size_t>(pos[static_cast<size_t>(p.a)])] = p.b;
        m_grenze[static_cast<size_t>(pos[static_cast<size_t>(p.a)]++)] = p.laenge;
        m_nachbar[static_cast<size_t>(pos[static_cast<size_t>(p.b)])] = p.a;
        m_grenze[static_cast<size_t>(pos[static_cast<size_t>(p.b)]++)] = p.laenge;
    }
}
