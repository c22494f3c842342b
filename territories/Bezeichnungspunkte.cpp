/*
 * Finds, for each asked territory, its largest connected piece on the base map and a label point
 * inside it. GroessteGebietsteile gathers every edge of each area that belongs to an asked
 * territory, tagged with the territory and a piece index, and sums each piece's signed shoelace
 * area. It then sorts the edges so that equal edges of one territory lie side by side. Pieces
 * sharing such an edge are joined in a parent array, the largest joined piece per territory is
 * picked, and its border is made of its edges met an odd number of times. Bezeichnungspunkte hands
 * that border to UnzugaenglichsterPunkt with a precision scaled to the piece's area.
 */
#include "territories/Bezeichnungspunkte.h"

#include "map/Grundkarte.h"
#include "territories/Flaechenteile.h"
#include "territories/Mengenwurzel.h"
#include "territories/Kantenschluessel.h"
#include "territories/clsGebiete.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

// One edge of a piece of an area, with the territory of the area.
struct Teilkante
{
    uint64_t Schluessel;
    int32_t Gebiet;
    int32_t Teil;
};

// Decodes one 16-bit field of an edge key: the low 16 bits minus 32768, so 0x8000 gives 0, 0 gives
// -32768 and 0xFFFF gives 32767.
double SchluesselKoordinate(uint64_t teil)
{
    return static_cast<double>(static_cast<int32_t>(teil & 0xFFFF) - 32768);
}

// Reads the four 16-bit fields from the top down as the coordinates of the edge's two end points.
Randkante KanteAusSchluessel(uint64_t s)
{
    return {SchluesselKoordinate(s >> 48), SchluesselKoordinate(s >> 32), SchluesselKoordinate(s >> 16),
            SchluesselKoordinate(s)};
}

} // namespace

std::map<int, Gebietsteil> GroessteGebietsteile(const clsGrundkarte& karte, const clsGebiete& gebiete,
                                                const std::vector<int>& nummern)
{
    std::map<int, Gebietsteil> ergebnis;
    // One flag per territory number 0..INT16_MAX; numbers outside 1..INT16_MAX are ignored, and
    // when none is left the result is empty.
    std::vector<uint8_t> gesucht(static_cast<size_t>(INT16_MAX) + 1, 0);
    bool irgendeins = false;
    for (const int nr : nummern) {
        if (nr > 0 && nr <= INT16_MAX) {
            gesucht[static_cast<size_t>(nr)] = 1;
            irgendeins = true;
        }
    }
    if (!irgendeins)
        return ergebnis;

    // Every edge of every piece of the territories' areas, and the area of
    // each piece (twice, signed, as the shoelace sums it).
    std::vector<Teilkante> kanten;
    std::vector<double> inhalt;
    std::vector<int32_t> teilGebiet;
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        const int16_t g = gebiete.Gebgruppe(f.PLZNummer(), f.Landindex);
        if (g <= 0 || !gesucht[static_cast<size_t>(g)])
            continue;
        const size_t e = Eckenzahl(f);
        const Flaechenteile teile = TeileDerFlaeche(f);
        // The piece indices of this area are offset by the count so far, so every piece of every
        // area gets its own slot in inhalt and teilGebiet.
        const auto basis = static_cast<int32_t>(inhalt.size());
        inhalt.resize(inhalt.size() + static_cast<size_t>(teile.Anzahl), 0.0);
        teilGebiet.resize(inhalt.size(), g);
        for (size_t j = 0; j < e; ++j) {
            if (teile.Kante[j] < 0)
                continue; // a bridge or a repeated point
            const KartenPunkt a = f.Punkte[j];
            const KartenPunkt b = f.Punkte[j + 1 < e ? j + 1 : 0];
            const int32_t teil = basis + teile.Kante[j];
            kanten.push_back({KantenSchluessel(a, b), g, teil});
            // Shoelace term; for the square (0,0),(1,0),(1,1),(0,1) the four terms are 0, 1, 1 and
            // 0, which sum to 2, and halved give area 1.
            inhalt[static_cast<size_t>(teil)] += static_cast<double>(a.x) * static_cast<double>(b.y)
                                                 - static_cast<double>(b.x) * static_cast<double>(a.y);
        }
    }
    // Sorting by territory, then by key, puts every copy of an edge within one territory into one
    // run, which lauf finds.
    std::sort(kanten.begin(), kanten.end(), [](const Teilkante& a, const Teilkante& b) {
        return a.Gebiet != b.Gebiet ? a.Gebiet < b.Gebiet : a.Schluessel < b.Schluessel;
    });

    // Pieces of one territory that share an edge are one piece.
    std::vector<int32_t> eltern(inhalt.size());
    std::iota(eltern.begin(), eltern.end(), 0);
    const auto lauf = [&kanten](size_t a) {
        size_t b = a + 1;
        while (b < kanten.size() && kanten[b].Gebiet == kanten[a].Gebiet
               && kanten[b].Schluessel == kanten[a].Schluessel)
            ++b;
        return b;
    };
    for (size_t a = 0; a < kanten.size();) {
        const size_t b = lauf(a);
        for (size_t k = a + 1; k < b; ++k) {
            // Each further edge of a run joins its piece to the piece of the run's first edge;
            // eltern starts with every piece as its own root.
            const int32_t x = MengenWurzel(eltern, kanten[a].Teil);
            const int32_t y = MengenWurzel(eltern, kanten[k].Teil);
            if (x != y)
                eltern[static_cast<size_t>(y)] = x;
        }
        a = b;
    }
    std::vector<double> summe(inhalt.size(), 0.0);
    for (size_t t = 0; t < inhalt.size(); ++t)
        summe[static_cast<size_t>(MengenWurzel(eltern, static_cast<int32_t>(t)))] += std::abs(inhalt[t]) / 2;
    std::map<int, int32_t> groesster; // territory -> root of its largest piece
    for (size_t t = 0; t < inhalt.size(); ++t) {
        // Only roots stand for whole joined pieces; on equal areas the first root found stays.
        if (eltern[t] != static_cast<int32_t>(t))
            continue;
        const auto [it, neu] = groesster.try_emplace(teilGebiet[t], static_cast<int32_t>(t));
        if (!neu && summe[t] > summe[static_cast<size_t>(it->second)])
            it->second = static_cast<int32_t>(t);
    }
    for (const auto& [nr, wurzel] : groesster)
        ergebnis[nr].Inhalt = summe[static_cast<size_t>(wurzel)];

    // The border of the largest piece: its edges that no other area of the
    // territory shares (an edge met twice cancels, as in the outlines).
    for (size_t a = 0; a < kanten.size();) {
        const size_t b = lauf(a);
        // An even count means the edge lies between areas of the same territory and is inner; an
        // odd one lies on the border and is kept only when the piece of its first copy belongs to
        // the largest root.
        if ((b - a) % 2 == 1) {
            const Teilkante& k = kanten[a];
            if (MengenWurzel(eltern, k.Teil) == groesster[k.Gebiet])
                ergebnis[k.Gebiet].Rand.push_back(KanteAusSchluessel(k.Schluessel));
        }
        a = b;
    }
    return ergebnis;
}

std::map<int, Polpunkt> Bezeichnungspunkte(const clsGrundkarte& karte, const clsGebiete& gebiete,
                                           const std::vector<int>& nummern)
{
    std::map<int, Polpunkt> punkte;
    for (const auto& [nr, teil] : GroessteGebietsteile(karte, gebiete, nummern)) {
        // The precision is the side of a square as large as the piece, over 200, but at least 1:
        // area 4,000,000 gives 10, and any area up to 40,000 gives 1.
        const double genauigkeit = std::max(1.0, std::sqrt(teil.Inhalt) / 200);
        const Polpunkt p = UnzugaenglichsterPunkt(teil.Rand, genauigkeit);
        // Territories for which no point is found are left out of the result.
        if (p.Gefunden)
            punkte[nr] = p;
    }
    return punkte;
}
