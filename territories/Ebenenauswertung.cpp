/*
 * Builds the outlines and the rolled-up balance of every level from the base map and the territory
 * balance. EbenenUmrisse first tags each area with its unit on each level. It then collects every
 * area edge under a packed key and sorts the edges so that equal keys sit together. For each group
 * of equal keys and each level, it keeps the edge as a border or, when pieces are wanted, joins
 * the areas in that level's union-find slice. EbenenBilanz walks upward one level at a time, so
 * the unit rows of one level become the parts summed by the next.
 */
#include "territories/Ebenenauswertung.h"

#include "map/Grundkarte.h"
#include "territories/Kantenschluessel.h"
#include "territories/clsGebiete.h"

#include <algorithm>
#include <cmath>

// ---- outlines -----------------------------------------------------------------

namespace {

// One edge of an area: its key and the area (1-based index in the base map).
struct EbenenKante
{
    uint64_t Schluessel;
    int32_t Flaeche;
    // Orders by key first, so that std::sort puts edges with equal keys next to each other; the
    // area number breaks ties.
    friend bool operator<(const EbenenKante& a, const EbenenKante& b)
    {
        return a.Schluessel != b.Schluessel ? a.Schluessel < b.Schluessel : a.Flaeche < b.Flaeche;
    }
};

int16_t EbenenKoordinate(uint64_t teil)
{
    // Each 16-bit field carries an offset of 32768: field 0x8000 gives 0, 0x7FFF gives -1 and
    // 0xFFFF gives 32767.
    return static_cast<int16_t>(static_cast<int32_t>(teil & 0xFFFF) - 32768);
}

Grenzsegment EbenenSegment(uint64_t k)
{
    return {EbenenKoordinate(k >> 48), EbenenKoordinate(k >> 32), EbenenKoordinate(k >> 16), EbenenKoordinate(k)};
}

int EbenenWurzel(std::vector<int32_t>& eltern, int32_t i)
{
    // Union-find root lookup with path halving: each step points i at its grandparent, so later
    // lookups on the same chain are shorter.
    while (eltern[static_cast<size_t>(i)] != i) {
        eltern[static_cast<size_t>(i)] = eltern[static_cast<size_t>(eltern[static_cast<size_t>(i)])];
        i = eltern[static_cast<size_t>(i)];
    }
    return i;
}

} // namespace

std::vector<Ebenenumriss> EbenenUmrisse(const clsGrundkarte& karte, const clsGebiete& gebiete, const clsEbenen& ebenen,
                                        bool stuecke)
{
    const int oben = ebenen.Anzahl() + 1;
    std::vector<Ebenenumriss> ergebnis(static_cast<size_t>(oben) + 1);
    const int anzahl = karte.AnzahlFlaechen();
    // The unit of every area on every level (-1: the area has no territory),
    // level-major: einheit[k * (anzahl + 1) + i]; every territory's chain is
    // followed once.
    const size_t breite = static_cast<size_t>(anzahl) + 1;
    std::vector<int32_t> einheit(breite * (static_cast<size_t>(oben) + 1), -1);
    std::map<int, std::vector<int>> kette;
    std::vector<EbenenKante> kanten;
    kanten.reserve(breite * 8);
    for (int i = 1; i <= anzahl; ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        const int gebiet = gebiete.Gebgruppe(f.PLZNummer(), f.Landindex);
        // Areas without a territory keep -1 on every level and add no edges, so a neighbouring
        // area's edge against them is met only once and stays a border.
        if (gebiet <= 0)
            continue;
        auto [it, neu] = kette.try_emplace(gebiet);
        if (neu) {
            it->second.assign(static_cast<size_t>(oben) + 1, 0);
            for (int k = 1; k <= oben; ++k)
                it->second[static_cast<size_t>(k)] = ebenen.EinheitVonGebiet(gebiet, k);
        }
        for (int k = 1; k <= oben; ++k)
            einheit[static_cast<size_t>(k) * breite + static_cast<size_t>(i)] = it->second[static_cast<size_t>(k)];
        const size_t n = Eckenzahl(f);
        for (size_t e = 0; e < n; ++e)
            kanten.push_back({KantenSchluessel(f.Punkte[e], f.Punkte[e + 1 < n ? e + 1 : 0]), i});
    }
    std::sort(kanten.begin(), kanten.end());

    std::vector<int32_t> eltern;
    // Each level has its own slice of eltern, indexed basis + area, so pieces on different levels
    // never merge; without stuecke eltern stays empty and no lookup is made.
    if (stuecke)
        eltern.resize(breite * (static_cast<size_t>(oben) + 1));
    for (size_t j = 0; j < eltern.size(); ++j)
        eltern[j] = static_cast<int32_t>(j);

    // Each group of equal keys: on every level, a unit met an odd number of
    // times keeps the edge (two areas of one unit cancel it, as two areas of
    // one territory do); areas of one unit sharing the edge are one piece.
    std::vector<int32_t> gruppe;
    const size_t m = kanten.size();
    size_t i = 0;
    while (i < m) {
        size_t j = i + 1;
        while (j < m && kanten[j].Schluessel == kanten[i].Schluessel)
            ++j;
        for (int k = 1; k <= oben; ++k) {
            const size_t basis = static_cast<size_t>(k) * breite;
            if (j - i == 2) {
                // The common case: two neighbouring areas.
                const int32_t a = kanten[i].Flaeche;
                const int32_t b = kanten[i + 1].Flaeche;
                const int32_t ua = einheit[basis + static_cast<size_t>(a)];
                const int32_t ub = einheit[basis + static_cast<size_t>(b)];
                // With different units on this level, the edge borders both and goes into each
                // outline; with equal units, the edge is inner and the two areas join one piece.
                if (ua != ub) {
                    const Grenzsegment s = EbenenSegment(kanten[i].Schluessel);
                    ergebnis[static_cast<size_t>(k)][ua].Segmente.push_back(s);
                    ergebnis[static_cast<size_t>(k)][ub].Segmente.push_back(s);
                } else if (stuecke) {
                    const int ra = EbenenWurzel(eltern, static_cast<int32_t>(basis) + a);
                    const int rb = EbenenWurzel(eltern, static_cast<int32_t>(basis) + b);
                    if (ra != rb)
                        eltern[static_cast<size_t>(std::max(ra, rb))] = std::min(ra, rb);
                }
                continue;
            }
            // Other group sizes are one area (an outer edge) or three and more. Example: for units
            // A, A, B, A is met twice and drops out, while B is met once and keeps the edge; a
            // single area always keeps it.
            gruppe.clear();
            for (size_t g = i; g < j; ++g)
                gruppe.push_back(einheit[basis + static_cast<size_t>(kanten[g].Flaeche)]);
            for (size_t g = i; g < j; ++g) {
                const int32_t u = gruppe[g - i];
                bool erste = true;
                int mal = 0;
                for (size_t h = i; h < j; ++h) {
                    if (gruppe[h - i] != u)
                        continue;
                    // erste stays true only at the first position of unit u in the group, so each
                    // unit gets the segment at most once, however often it appears.
                    erste = erste && h >= g;
                    ++mal;
                    if (stuecke && h > g) {
                        const int ra = EbenenWurzel(eltern, static_cast<int32_t>(basis) + kanten[g].Flaeche);
                        const int rb = EbenenWurzel(eltern, static_cast<int32_t>(basis) + kanten[h].Flaeche);
                        if (ra != rb)
                            eltern[static_cast<size_t>(std::max(ra, rb))] = std::min(ra, rb);
                    }
                }
                if (erste && mal % 2 == 1)
                    ergebnis[static_cast<size_t>(k)][u].Segmente.push_back(EbenenSegment(kanten[i].Schluessel));
            }
        }
        i = j;
    }
    if (stuecke) {
        for (int k = 1; k <= oben; ++k) {
            const size_t basis = static_cast<size_t>(k) * breite;
            for (int a = 1; a <= anzahl; ++a) {
                const int32_t u = einheit[basis + static_cast<size_t>(a)];
                // An area that is its own root stands for one piece, so the number of roots per
                // unit is its number of pieces; areas with unit -1 count for none.
                if (u >= 0 && EbenenWurzel(eltern, static_cast<int32_t>(basis) + a) == static_cast<int32_t>(basis) + a)
                    ++ergebnis[static_cast<size_t>(k)][u].Stuecke;
            }
        }
    }
    return ergebnis;
}

// ---- balance ------------------------------------------------------------------

namespace {

void EbenenZeileAddieren(Gebietszeile& ziel, const Gebietszeile& z)
{
    ziel.PLZ += z.PLZ;
    ziel.FlaecheKm2 += z.FlaecheKm2;
    // Negative inhabitants are skipped, and a negative total becomes 0 when the first non-negative
    // value arrives. Example: -1 plus 500 gives 500, and 500 plus -1 stays 500.
    if (z.Einwohner >= 0)
        ziel.Einwohner = std::max<int64_t>(ziel.Einwohner, 0) + z.Einwohner;
    ziel.Wert += z.Wert;
    ziel.Anzahl += z.Anzahl;
    ziel.Fahnen += z.Fahnen;
}

} // namespace

std::vector<Ebenenbilanz> EbenenBilanz(const Gebietsbilanz& gebiete, const clsEbenen& ebenen)
{
    std::vector<Ebenenbilanz> ergebnis;
    // The rows of the level below, by number (0: without a parent there);
    // level 1 starts from the territory rows.
    std::map<int, Gebietszeile> unten;
    for (const Gebietszeile& z : gebiete.Zeilen)
        unten[z.Nr] = z;
    std::map<int, int> obenVon; // number below -> its parent
    for (const Gebietszeile& z : gebiete.Zeilen)
        obenVon[z.Nr] = ebenen.ObereinheitVonGebiet(z.Nr);
    for (int k = 2; k <= ebenen.Anzahl() + 1; ++k) {
        const Ebene& e = *ebenen.EbeneVon(k);
        Ebenenbilanz b;
        b.Ebene = k;
        b.Name = e.Name;
        b.Bezug = gebiete.Bezug;
        std::map<int, size_t> zeileVon;
        for (const Ebeneneinheit& u : e.Einheiten) {
            Gebietszeile z;
            z.Nr = u.Nr;
            z.Name = u.Name;
            z.Farbe = u.Farbe;
            zeileVon[u.Nr] = b.Zeilen.size();
            b.Zeilen.push_back(std::move(z));
        }
        Gebietszeile ohne;
        ohne.Name = clsEbenen::OhneZuordnung();
        bool ohneGenutzt = false;
        // Each part below goes to the row of its parent on this level, or to the row ohne
        // Zuordnung when that parent is no unit here.
        for (const auto& [nr, z] : unten) {
            const int oben = obenVon[nr];
            const auto it = zeileVon.find(oben);
            Gebietszeile& ziel = it != zeileVon.end() ? b.Zeilen[it->second] : ohne;
            ohneGenutzt = ohneGenutzt || it == zeileVon.end();
            EbenenZeileAddieren(ziel, z);
            // What had no parent below is no part of its own.
            if (nr != 0)
                ++ziel.Teile;
        }
        const size_t einheiten = b.Zeilen.size();
        if (ohneGenutzt)
            b.Zeilen.push_back(ohne);
        Gebietszeile& s = b.Summe;
        s = gebiete.Summe;
        // The total stays the territory total on every level; only Teile changes, counting the
        // parts below without row 0.
        s.Teile = static_cast<int>(unten.size() - unten.count(0));
        auto mass = [&b](const Gebietszeile& z) {
            return b.Bezug == Bilanzbezug::Werte ? z.Wert : static_cast<double>(std::max<int64_t>(z.Einwohner, 0));
        };
        const double gesamt = mass(s);
        double summeEinheiten = 0;
        for (size_t i = 0; i < einheiten; ++i)
            summeEinheiten += mass(b.Zeilen[i]);
        // The mean covers all units, empty ones included. Example: units with 30 and 10 give a
        // mean of 20 and deviations of +50 and -50 percent; an ohne Zuordnung row of 15 gets a
        // share but keeps deviation 0.
        const double mittel = einheiten ? summeEinheiten / static_cast<double>(einheiten) : 0;
        for (size_t i = 0; i < b.Zeilen.size(); ++i) {
            Gebietszeile& z = b.Zeilen[i];
            z.Anteil = gesamt != 0 ? mass(z) / gesamt * 100 : 0;
            z.Abweichung = i < einheiten && mittel != 0 ? (mass(z) - mittel) / std::abs(mittel) * 100 : 0;
            if (std::abs(z.Abweichung) < 1e-9)
                z.Abweichung = 0;
        }
        // The next level sums these rows.
        unten.clear();
        obenVon.clear();
        // The ohne Zuordnung row is passed on as number 0 with parent 0, so it is never counted as
        // a part on the next level.
        for (size_t i = 0; i < einheiten; ++i) {
            unten[b.Zeilen[i].Nr] = b.Zeilen[i];
            obenVon[b.Zeilen[i].Nr] = e.Einheiten[i].Obereinheit;
        }
        if (ohneGenutzt) {
            unten[0] = ohne;
            obenVon[0] = 0;
        }
        ergebnis.push_back(std::move(b));
    }
    return ergebnis;
}
