#include "territories/Flaechenteile.h"

#include "territories/Kantenschluessel.h"

#include <algorithm>
#include <utility>

namespace {

uint32_t PunktSchluessel(KartenPunkt p)
{
    return static_cast<uint32_t>(static_cast<uint16_t>(p.x)) << 16 | static_cast<uint16_t>(p.y);
}

double Kreuz(KartenPunkt a, KartenPunkt b)
{
    return static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
}

} // namespace

Flaechenteile TeileDerFlaeche(const Flaeche& f)
{
    Flaechenteile t;
    const size_t e = Eckenzahl(f);
    t.Kante.assign(e, -1);
    if (e < 2)
        return t;
    const std::vector<KartenPunkt>& p = f.Punkte;
    auto nach = [e](size_t j) { return j + 1 < e ? j + 1 : 0; };

    // Most areas are one simple ring: no corner is met twice (a bridge or
    // a corner shared by two rings would repeat one).
    {
        thread_local std::vector<uint32_t> ecken;
        ecken.clear();
        for (size_t j = 0; j < e; ++j) {
            if (!(p[j] == p[nach(j)]))
                ecken.push_back(PunktSchluessel(p[j]));
        }
        std::sort(ecken.begin(), ecken.end());
        if (ecken.size() >= 3 && std::adjacent_find(ecken.begin(), ecken.end()) == ecken.end()) {
            t.Anzahl = 1;
            for (size_t j = 0; j < e; ++j)
                t.Kante[j] = p[j] == p[nach(j)] ? -1 : 0;
            return t;
        }
    }

    // An edge met twice within the area is a bridge (there and back): the
    // pair cancels, as it does in the outlines.
    std::vector<std::pair<uint64_t, uint32_t>> kanten;
    kanten.reserve(e);
    for (size_t j = 0; j < e; ++j) {
        if (!(p[j] == p[nach(j)]))
            kanten.emplace_back(KantenSchluessel(p[j], p[nach(j)]), static_cast<uint32_t>(j));
    }
    std::sort(kanten.begin(), kanten.end());
    std::vector<uint8_t> offen(e, 0);
    for (size_t a = 0; a < kanten.size();) {
        size_t b = a + 1;
        while (b < kanten.size() && kanten[b].first == kanten[a].first)
            ++b;
        if ((b - a) % 2 == 1)
            offen[kanten[a].second] = 1; // a bridge along an edge of the area: the edge stays
        a = b;
    }

    // The corners the open edges start from, each with a number.
    std::vector<std::pair<uint32_t, uint32_t>> anfaenge; // (corner, edge), sorted
    for (size_t j = 0; j < e; ++j) {
        if (offen[j])
            anfaenge.emplace_back(PunktSchluessel(p[j]), static_cast<uint32_t>(j));
    }
    if (anfaenge.empty())
        return t;
    std::sort(anfaenge.begin(), anfaenge.end());
    auto ecke = [&anfaenge](KartenPunkt q) -> int64_t {
        const uint32_t s = PunktSchluessel(q);
        const auto it = std::lower_bound(anfaenge.begin(), anfaenge.end(), std::make_pair(s, uint32_t{0}));
        return it != anfaenge.end() && it->first == s ? it - anfaenge.begin() : -1;
    };
    std::vector<int64_t> eckeVon(e, -1); // start corner (index of its first entry in anfaenge)
    for (size_t j = 0; j < e; ++j) {
        if (offen[j])
            eckeVon[j] = ecke(p[j]);
    }

    // Walk the open edges, the next one in the list where it goes on, and
    // cut a ring off wherever the walk comes back to a corner it passed: so
    // rings that meet at a corner only become rings of their own.
    std::vector<uint8_t> benutzt(e, 0);
    std::vector<int64_t> stelle(anfaenge.size(), -1); // position in the walk of the edge leaving a corner
    std::vector<uint32_t> weg;
    std::vector<std::vector<uint32_t>> ringe;
    auto weiter = [&](size_t j) -> int64_t {
        const size_t n = nach(j);
        if (offen[n] && !benutzt[n])
            return static_cast<int64_t>(n);
        const int64_t c = ecke(p[n]);
        if (c < 0)
            return -1;
        for (size_t i = static_cast<size_t>(c); i < anfaenge.size() && anfaenge[i].first == anfaenge[c].first; ++i) {
            if (!benutzt[anfaenge[i].second])
                return anfaenge[i].second;
        }
        return -1;
    };
    auto abschneiden = [&](size_t ab) {
        std::vector<uint32_t> ring(weg.begin() + static_cast<std::ptrdiff_t>(ab), weg.end());
        for (uint32_t j : ring)
            stelle[static_cast<size_t>(eckeVon[j])] = -1;
        weg.resize(ab);
        ringe.push_back(std::move(ring));
    };
    for (size_t s = 0; s < e; ++s) {
        if (!offen[s] || benutzt[s])
            continue;
        int64_t j = static_cast<int64_t>(s);
        while (j >= 0) {
            const auto k = static_cast<size_t>(j);
            benutzt[k] = 1;
            stelle[static_cast<size_t>(eckeVon[k])] = static_cast<int64_t>(weg.size());
            weg.push_back(static_cast<uint32_t>(k));
            const int64_t c = ecke(p[nach(k)]);
            if (c >= 0 && stelle[static_cast<size_t>(c)] >= 0) {
                abschneiden(static_cast<size_t>(stelle[static_cast<size_t>(c)]));
                if (weg.empty())
                    break;
            }
            j = weiter(k);
        }
        if (!weg.empty())
            abschneiden(0); // an open line in a damaged outline: a ring all the same
    }

    // A ring inside an even number of the others is an outer ring (an
    // island in a lake of a hole counts again); one inside an odd number is
    // a hole and belongs to the smallest ring around it. (The rings of one
    // area neither cross nor share an edge, so one point of a ring tells.)
    std::vector<double> flaeche(ringe.size(), 0);
    for (size_t r = 0; r < ringe.size(); ++r) {
        for (uint32_t j : ringe[r])
            flaeche[r] += Kreuz(p[j], p[nach(j)]);
        flaeche[r] = std::abs(flaeche[r]);
    }
    auto innen = [&](size_t r, double x, double y) {
        bool drin = false;
        for (uint32_t j : ringe[r]) {
            const KartenPunkt a = p[j];
            const KartenPunkt b = p[nach(j)];
            if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y))
                drin = !drin;
        }
        return drin;
    };
    std::vector<int32_t> teil(ringe.size(), -1);
    std::vector<int64_t> umgebend(ringe.size(), -1); // the smallest ring around it
    std::vector<int> tiefe(ringe.size(), 0);
    if (ringe.size() > 1) {
        for (size_t r = 0; r < ringe.size(); ++r) {
            const uint32_t j = ringe[r].front();
            const double x = (p[j].x + p[nach(j)].x) / 2.0;
            const double y = (p[j].y + p[nach(j)].y) / 2.0;
            for (size_t a = 0; a < ringe.size(); ++a) {
                if (a == r || flaeche[a] <= flaeche[r] || !innen(a, x, y))
                    continue;
                ++tiefe[r];
                if (umgebend[r] < 0 || flaeche[a] < flaeche[static_cast<size_t>(umgebend[r])])
                    umgebend[r] = static_cast<int64_t>(a);
            }
        }
    }
    // Outer rings first (by size, so the largest ring is piece 0), then
    // every hole takes the piece of the ring around it.
    std::vector<size_t> folge(ringe.size());
    for (size_t r = 0; r < ringe.size(); ++r)
        folge[r] = r;
    std::stable_sort(folge.begin(), folge.end(), [&](size_t a, size_t b) { return flaeche[a] > flaeche[b]; });
    for (size_t r : folge) {
        if (tiefe[r] % 2 == 0)
            teil[r] = t.Anzahl++;
    }
    for (size_t r : folge) {
        if (teil[r] < 0)
            teil[r] = umgebend[r] >= 0 ? teil[static_cast<size_t>(umgebend[r])] : 0;
    }
    for (size_t r = 0; r < ringe.size(); ++r) {
        for (uint32_t j : ringe[r])
            t.Kante[j] = teil[r];
    }
    return t;
}
