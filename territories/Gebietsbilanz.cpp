/*
 * Computes the territory table: per territory number the postal codes, area in km², inhabitants,
 * value sum and count, flags and pieces, then a total row with each row's share and deviation from
 * the mean. Vorbereiten caches, per map area, its size, whether it is the first of its country and
 * postal code, and which area parts share edges. Berechnen computes every row from those caches.
 * Vormerken collects change notes that Nachfuehren uses to recompute only the rows or flag counts
 * concerned, or to redo everything. The free functions turn rows into headings, formatted cells,
 * sort keys and a delimited text export.
 */
#include "territories/Gebietsbilanz.h"
#include "core/Sprache.h"

#include "document/Programmumgebung.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "territories/Flaechenteile.h"
#include "territories/Mengenwurzel.h"
#include "territories/Kantenschluessel.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// One polygon edge, direction-free, with the piece of the area it bounds.
struct Bilanzkante
{
    // Key from KantenSchluessel; sorting brings equal keys, the same edge held by different parts,
    // together.
    uint64_t punkte;
    // Global part index: the area's first slot in m_flaecheDesTeils plus the part number within
    // the area.
    int32_t teil;
    friend bool operator<(const Bilanzkante& a, const Bilanzkante& b)
    {
        // Orders by key, then by part, so within one edge group the parts ascend and repeats sit
        // side by side.
        return a.punkte != b.punkte ? a.punkte < b.punkte : a.teil < b.teil;
    }
};

} // namespace

// Rebuilds the caches only when m_stand.Uebernehmen(karte) returns true; otherwise returns false
// and leaves them as they were. m_km2 and m_erste are indexed by area number 1..n, with entry 0
// unused. m_flaecheDesTeils maps each part to its area, and m_nachbarn lists pairs of parts
// sharing an edge, sorted and free of repeats.
bool clsGebietsbilanz::Vorbereiten(const clsGrundkarte& karte)
{
    if (!m_stand.Uebernehmen(karte))
        return false;
    const int n = m_stand.Flaechen;

    m_km2.assign(static_cast<size_t>(n) + 1, 0.0);
    m_erste.assign(static_cast<size_t>(n) + 1, 0);
    m_flaecheDesTeils.clear();
    m_nachbarn.clear();
    std::vector<Bilanzkante> kanten;
    kanten.reserve(m_stand.Punkte);
    std::vector<int64_t> schluessel;
    schluessel.reserve(static_cast<size_t>(n));
    // Squared map units per km², the divisor that turns the shoelace area into km².
    const double proKm2 = kKartenEinheitenProKm * kKartenEinheitenProKm;
    for (int i = 1; i <= n; ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        const size_t e = Eckenzahl(f);
        // An area in several parts counts as the map shows it: every part
        // is a piece of its own (its bridges cancel).
        const Flaechenteile teile = TeileDerFlaeche(f);
        const auto basis = static_cast<int32_t>(m_flaecheDesTeils.size());
        // Each area takes at least one part slot, even when TeileDerFlaeche reports none, so every
        // area has a part index.
        m_flaecheDesTeils.insert(m_flaecheDesTeils.end(), static_cast<size_t>(std::max(teile.Anzahl, 1)), i);
        double doppelt = 0; // shoelace
        for (size_t k = 0; k < e; ++k) {
            const KartenPunkt a = f.Punkte[k];
            // The last corner connects back to corner 0, closing the ring.
            const KartenPunkt b = f.Punkte[k + 1 < e ? k + 1 : 0];
            // Shoelace sum of cross products, taken in double: it is twice the signed area.
            // Example: the square (0,0), (2,0), (2,2), (0,2) sums to 8, giving an area of 4 square
            // units.
            doppelt += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
            // Edges whose part entry is negative stay out of the neighbour search.
            if (teile.Kante[k] >= 0)
                kanten.push_back({KantenSchluessel(a, b), basis + teile.Kante[k]});
        }
        m_km2[static_cast<size_t>(i)] = std::abs(doppelt) / 2 / proKm2;
        // Combined key of country and postal code, used only to group areas with the same pair.
        schluessel.push_back(static_cast<int64_t>(f.Landindex) * 100000 + f.PLZNummer());
    }
    // The first area of every (country, postal code) carries the code's figures.
    std::vector<int32_t> ordnung(static_cast<size_t>(n));
    std::iota(ordnung.begin(), ordnung.end(), 1);
    // stable_sort keeps areas with equal keys in area order, so the lowest-numbered area of each
    // code comes first and is the one marked.
    std::stable_sort(ordnung.begin(), ordnung.end(), [&](int32_t a, int32_t b) {
        return schluessel[static_cast<size_t>(a - 1)] < schluessel[static_cast<size_t>(b - 1)];
    });
    for (size_t k = 0; k < ordnung.size(); ++k) {
        // The first entry and every change of key mark a new code. Example: areas 1..4 with keys
        // 5, 3, 5, 3 sort to areas 2, 4, 1, 3, so areas 2 and 1 are marked.
        if (k == 0
            || schluessel[static_cast<size_t>(ordnung[k] - 1)] != schluessel[static_cast<size_t>(ordnung[k - 1] - 1)])
            m_erste[static_cast<size_t>(ordnung[k])] = 1;
    }
    // Pieces that hold the same edge are neighbours.
    std::sort(kanten.begin(), kanten.end());
    // Walks each run of equal edge keys [a, b); adjacent entries with different parts form a pair.
    // Example: parts 3, 3, 7 on one edge give the single pair (3, 7).
    for (size_t a = 0; a < kanten.size();) {
        size_t b = a + 1;
        while (b < kanten.size() && kanten[b].punkte == kanten[a].punkte)
            ++b;
        for (size_t k = a + 1; k < b; ++k) {
            if (kanten[k].teil != kanten[k - 1].teil)
                m_nachbarn.emplace_back(kanten[k - 1].teil, kanten[k].teil);
        }
        a = b;
    }
    // Parts that share more than one edge would appear more than once; sort and unique leave one
    // pair.
    std::sort(m_nachbarn.begin(), m_nachbarn.end());
    m_nachbarn.erase(std::unique(m_nachbarn.begin(), m_nachbarn.end()), m_nachbarn.end());
    return true;
}

// Runs on the document's base map, territories, data and flags.
Gebietsbilanz clsGebietsbilanz::Berechnen(const clsDokument& dokument)
{
    return Berechnen(dokument.App().Grundkarte(), dokument.Gebiete(), dokument.Daten(), dokument.Fahnen());
}

namespace {

// The rows of the real territories in collection order, with number, name
// and colour but no figures (a number given twice counts once).
std::vector<Gebietszeile> BilanzzeilenAnlegen(const clsGebiete& gebiete)
{
    std::vector<Gebietszeile> zeilen;
    // Seen flags indexed by territory number up to INT16_MAX; only the first position of a number
    // makes a row.
    std::vector<uint8_t> gesehen(static_cast<size_t>(INT16_MAX) + 1, 0);
    for (int p = 1; p <= gebiete.Count(); ++p) {
        const clsGebiet* g = gebiete.Item(p);
        if (g->Nr() <= 0 || gesehen[static_cast<size_t>(g->Nr())])
            continue;
        gesehen[static_cast<size_t>(g->Nr())] = 1;
        Gebietszeile z;
        z.Position = p;
        z.Nr = g->Nr();
        z.Name = g->Bezeichnung().simplified();
        // Only the low 24 bits of the colour are kept.
        z.Farbe = g->Color() & 0xFFFFFFu;
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

// The total row, then every row's share of it and deviation from the mean.
void BilanzSummeBilden(Gebietsbilanz& bilanz)
{
    Gebietszeile& s = bilanz.Summe;
    s = Gebietszeile{};
    s.Name = QCoreApplication::translate("Gebietsbilanz", "Summe");
    bool einwohnerBekannt = false;
    for (const Gebietszeile& z : bilanz.Zeilen) {
        s.PLZ += z.PLZ;
        s.FlaecheKm2 += z.FlaecheKm2;
        // A negative Einwohner means unknown. The first known row starts the sum from 0 via max,
        // unknown rows add nothing, and the total falls back to -1 only when no row knows its
        // inhabitants.
        if (z.Einwohner >= 0) {
            einwohnerBekannt = true;
            s.Einwohner = std::max<int64_t>(s.Einwohner, 0) + z.Einwohner;
        }
        s.Wert += z.Wert;
        s.Anzahl += z.Anzahl;
        s.Fahnen += z.Fahnen;
        s.Teile += z.Teile;
    }
    if (!einwohnerBekannt)
        s.Einwohner = -1;
    // Shares and deviations use the value sums when any value was counted or inhabitants are
    // unknown, and the inhabitants otherwise.
    bilanz.Bezug = (s.Anzahl > 0 || s.Einwohner < 0) ? Bilanzbezug::Werte : Bilanzbezug::Einwohner;
    auto mass = [&](const Gebietszeile& z) {
        return bilanz.Bezug == Bilanzbezug::Werte ? z.Wert : static_cast<double>(std::max<int64_t>(z.Einwohner, 0));
    };
    const double gesamt = mass(s);
    // Mean per row. Example: rows of 10, 20 and 30 give a total of 60 and a mean of 20, so shares
    // of 16.7, 33.3 and 50 % and deviations of -50, 0 and +50 %.
    const double mittel = bilanz.Zeilen.empty() ? 0 : gesamt / static_cast<double>(bilanz.Zeilen.size());
    for (Gebietszeile& z : bilanz.Zeilen) {
        z.Anteil = gesamt != 0 ? mass(z) / gesamt * 100 : 0;
        // Dividing by the mean's absolute value keeps a row above the mean positive even when the
        // values sum to a negative total.
        z.Abweichung = mittel != 0 ? (mass(z) - mittel) / std::abs(mittel) * 100 : 0;
        if (std::abs(z.Abweichung) < 1e-9)
            z.Abweichung = 0; // no "-0,0" for a territory on the mean
    }
    s.Anteil = gesamt != 0 ? 100 : 0;
}

// The row of every territory number (-1: none), for the rows marked in rechnen.
std::vector<int32_t> BilanzzeileVonNr(const std::vector<Gebietszeile>& zeilen, const std::vector<uint8_t>& rechnen)
{
    // Rows not marked stay -1 here, so their territories' areas, data and flags are skipped by the
    // caller.
    std::vector<int32_t> zeileVonNr(static_cast<size_t>(INT16_MAX) + 1, -1);
    for (size_t r = 0; r < zeilen.size(); ++r) {
        if (rechnen[r])
            zeileVonNr[static_cast<size_t>(zeilen[r].Nr)] = static_cast<int32_t>(r);
    }
    return zeileVonNr;
}

} // namespace

// Full computation of all rows. Afterwards every pending note is cleared and m_vollstaendig counts
// the run.
Gebietsbilanz clsGebietsbilanz::Berechnen(const clsGrundkarte& karte, const clsGebiete& gebiete, const clsDaten& daten,
                                          const clsFahnen& fahnen)
{
    Vorbereiten(karte);
    Gebietsbilanz bilanz;
    bilanz.Zeilen = BilanzzeilenAnlegen(gebiete);
    ZahlenBerechnen(karte, gebiete, daten, fahnen, bilanz, std::vector<uint8_t>(bilanz.Zeilen.size(), 1));
    BilanzSummeBilden(bilanz);
    ++m_vollstaendig;
    m_allesVorgemerkt = false;
    m_fahnenVorgemerkt = false;
    m_namenVorgemerkt = false;
    m_gebieteVorgemerkt.clear();
    return bilanz;
}

void clsGebietsbilanz::ZahlenBerechnen(const clsGrundkarte& karte, const clsGebiete& gebiete, const clsDaten& daten,
                                       const clsFahnen& fahnen, Gebietsbilanz& bilanz,
                                       const std::vector<uint8_t>& rechnen)
{
    // Rows not computed take no part: for the parts of a computed row, an
    // area of any other row borders it as a stranger either way.
    for (size_t r = 0; r < bilanz.Zeilen.size(); ++r) {
        if (!rechnen[r])
            continue;
        Gebietszeile& z = bilanz.Zeilen[r];
        z.PLZ = 0;
        z.FlaecheKm2 = 0;
        // -1 marks the inhabitants unknown until an area carrying the code's figures supplies one.
        z.Einwohner = -1;
        z.Wert = 0;
        z.Anzahl = 0;
        z.Fahnen = 0;
        z.Teile = 0;
    }
    const std::vector<int32_t> zeileVonNr = BilanzzeileVonNr(bilanz.Zeilen, rechnen);
    auto zeileVon = [&](int land, int32_t plz) -> int32_t {
        const int16_t nr = gebiete.Gebgruppe(plz, land);
        return nr > 0 ? zeileVonNr[static_cast<size_t>(nr)] : -1;
    };

    const int n = karte.AnzahlFlaechen();
    std::vector<int32_t> zeileDerFlaeche(static_cast<size_t>(n) + 1, -1);
    for (int i = 1; i <= n; ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        const int32_t plz = f.PLZNummer();
        const int32_t r = zeileVon(f.Landindex, plz);
        zeileDerFlaeche[static_cast<size_t>(i)] = r;
        if (r < 0)
            continue;
        Gebietszeile& z = bilanz.Zeilen[static_cast<size_t>(r)];
        z.FlaecheKm2 += m_km2[static_cast<size_t>(i)];
        // The code count and inhabitants are taken once per code, from its first area, while the
        // area size adds up over all of its areas.
        if (m_erste[static_cast<size_t>(i)]) {
            ++z.PLZ;
            const int32_t ew = karte.Einwohner(f.Landindex, plz);
            // A negative figure from the map means none, and the row keeps its previous sum or -1.
            if (ew >= 0)
                z.Einwohner = std::max<int64_t>(z.Einwohner, 0) + ew;
        }
    }
    // Data entries are 1-based; each adds its cell's value and count to the row of its country and
    // postal code.
    for (int i = 1; i <= daten.Count(); ++i) {
        const int32_t r = zeileVon(daten.ListeLand(i), daten.ListePLZ(i));
        if (r < 0)
            continue;
        const Datenzelle c = daten.Zelle(daten.ListeLand(i), daten.ListePLZ(i));
        bilanz.Zeilen[static_cast<size_t>(r)].Wert += c.Wert;
        bilanz.Zeilen[static_cast<size_t>(r)].Anzahl += c.Anzahl;
    }
    for (int i = 1; i <= fahnen.Count(); ++i) {
        const Fahne& f = fahnen.Item(i);
        const int32_t r = zeileVon(f.karteidx, f.PLZ);
        if (r >= 0)
            ++bilanz.Zeilen[static_cast<size_t>(r)].Fahnen;
    }

    // Pieces: the parts of the areas of one territory joined through shared
    // edges (a corner is no connection); a piece with an edge towards any
    // other area is no island.
    const size_t teile = m_flaecheDesTeils.size();
    // Maps a part to the row of its area, or -1 when that area belongs to no computed row.
    auto zeileDesTeils = [&](int32_t t) {
        return zeileDerFlaeche[static_cast<size_t>(m_flaecheDesTeils[static_cast<size_t>(t)])];
    };
    // Union-find over parts: each part starts as its own root, and merges point the larger root at
    // the smaller, so a piece's root is its lowest part index.
    std::vector<int32_t> eltern(teile);
    std::iota(eltern.begin(), eltern.end(), 0);
    std::vector<uint8_t> grenztFremd(teile, 0);
    for (const auto& [a, b] : m_nachbarn) {
        const int32_t ra = zeileDesTeils(a);
        const int32_t rb = zeileDesTeils(b);
        // Both parts are in the same computed row, so their pieces join. Any other edge separates
        // different rows, no territory or an uncomputed row, and marks both parts.
        if (ra >= 0 && ra == rb) {
            const int wa = MengenWurzel(eltern, a);
            const int wb = MengenWurzel(eltern, b);
            if (wa != wb)
                eltern[static_cast<size_t>(std::max(wa, wb))] = std::min(wa, wb);
        } else {
            grenztFremd[static_cast<size_t>(a)] = 1;
            grenztFremd[static_cast<size_t>(b)] = 1;
        }
    }
    std::vector<uint8_t> stueckFremd(teile, 0);
    for (size_t t = 0; t < teile; ++t) {
        // A piece borders a stranger when any of its parts does; the mark is gathered at the
        // piece's root.
        if (zeileDesTeils(static_cast<int32_t>(t)) >= 0 && grenztFremd[t])
            stueckFremd[static_cast<size_t>(MengenWurzel(eltern, static_cast<int32_t>(t)))] = 1;
    }
    std::vector<int32_t> inseln(bilanz.Zeilen.size(), 0);
    for (size_t t = 0; t < teile; ++t) {
        const int32_t r = zeileDesTeils(static_cast<int32_t>(t));
        // Each piece is counted once, at its root: pieces touching other areas count as Teile,
        // enclosed ones as islands.
        if (r < 0 || MengenWurzel(eltern, static_cast<int32_t>(t)) != static_cast<int32_t>(t))
            continue;
        if (stueckFremd[t])
            ++bilanz.Zeilen[static_cast<size_t>(r)].Teile;
        else
            ++inseln[static_cast<size_t>(r)];
    }
    for (size_t r = 0; r < bilanz.Zeilen.size(); ++r) {
        Gebietszeile& z = bilanz.Zeilen[r];
        // A territory made only of islands counts as one part, and islands add nothing beside
        // pieces that touch other areas. Example: two islands give Teile 1, and one mainland piece
        // plus an island also give 1.
        if (rechnen[r] && z.Teile == 0 && inseln[r] > 0)
            z.Teile = 1;
    }
}

// Notes a change for the next Nachfuehren. View and display changes are dropped, territory edits
// mark the names, and flag changes mark the flags. Assignment changes note the territory numbers,
// while Alles, Daten or a set Alles flag ask for a full computation.
void clsGebietsbilanz::Vormerken(const Aenderung& was)
{
    if (was.Alles) {
        m_allesVorgemerkt = true;
        return;
    }
    switch (was.Art) {
    case Aenderungsart::Kartenansicht:
    case Aenderungsart::Text:
    case Aenderungsart::Seite:
    case Aenderungsart::Orte:
    case Aenderungsart::Layer:
    case Aenderungsart::Darstellung:
    case Aenderungsart::Ebenen: // the territories' figures stay
    case Aenderungsart::Varianten:
        return;
    case Aenderungsart::Gebiet:
        m_namenVorgemerkt = true;
        return;
    case Aenderungsart::Fahne:
        m_fahnenVorgemerkt = true;
        return;
    case Aenderungsart::Gebietszuordnung:
        m_gebieteVorgemerkt.insert(m_gebieteVorgemerkt.end(), was.Gebiete.begin(), was.Gebiete.end());
        // Many edits noted while the table was hidden: one whole computation.
        if (m_gebieteVorgemerkt.size() > 4096) {
            m_gebieteVorgemerkt.clear();
            m_allesVorgemerkt = true;
        }
        // A change that names no territory moved nothing; it still reads
        // the rows again, like a change of the names.
        m_namenVorgemerkt = true;
        return;
    case Aenderungsart::Alles:
    case Aenderungsart::Daten:
        break;
    }
    m_allesVorgemerkt = true;
}

void clsGebietsbilanz::AllesVormerken()
{
    m_allesVorgemerkt = true;
}

bool clsGebietsbilanz::Veraltet() const
{
    return m_allesVorgemerkt || m_fahnenVorgemerkt || m_namenVorgemerkt || !m_gebieteVorgemerkt.empty();
}

// Returns bisher as it is when nothing is noted. It computes everything afresh when asked to, or
// when Vorbereiten rebuilds its caches. Otherwise it carries bisher's figures over by territory
// number, recomputes only the noted territories and, if noted, every flag count, then rebuilds the
// totals.
Gebietsbilanz clsGebietsbilanz::Nachfuehren(const clsDokument& dokument, const Gebietsbilanz& bisher)
{
    if (!Veraltet())
        return bisher;
    const clsGrundkarte& karte = dokument.App().Grundkarte();
    const clsGebiete& gebiete = dokument.Gebiete();
    const clsDaten& daten = dokument.Daten();
    const clsFahnen& fahnen = dokument.Fahnen();
    if (m_allesVorgemerkt || Vorbereiten(karte))
        return Berechnen(karte, gebiete, daten, fahnen);
    // The figures of a row belong to its territory number (a territory
    // edited moves to the end of the collection, its figures stay); they
    // are kept only while the document has the same territories.
    Gebietsbilanz bilanz;
    bilanz.Zeilen = BilanzzeilenAnlegen(gebiete);
    // Figures can only be carried over one to one, so a different row count, or a number missing
    // from bisher below, forces a full computation.
    if (bilanz.Zeilen.size() != bisher.Zeilen.size())
        return Berechnen(karte, gebiete, daten, fahnen);
    std::vector<int32_t> bisherVonNr(static_cast<size_t>(INT16_MAX) + 1, -1);
    for (size_t r = 0; r < bisher.Zeilen.size(); ++r) {
        const int nr = bisher.Zeilen[r].Nr;
        // A number outside 1..INT16_MAX would fall outside the lookup table.
        if (nr <= 0 || nr > INT16_MAX)
            return Berechnen(karte, gebiete, daten, fahnen);
        bisherVonNr[static_cast<size_t>(nr)] = static_cast<int32_t>(r);
    }
    for (Gebietszeile& z : bilanz.Zeilen) {
        const int32_t r = bisherVonNr[static_cast<size_t>(z.Nr)];
        if (r < 0)
            return Berechnen(karte, gebiete, daten, fahnen);
        const Gebietszeile& alt = bisher.Zeilen[static_cast<size_t>(r)];
        z.PLZ = alt.PLZ;
        z.FlaecheKm2 = alt.FlaecheKm2;
        z.Einwohner = alt.Einwohner;
        z.Wert = alt.Wert;
        z.Anzahl = alt.Anzahl;
        z.Fahnen = alt.Fahnen;
        z.Teile = alt.Teile;
    }
    std::vector<uint8_t> rechnen(bilanz.Zeilen.size(), 0);
    bool gerechnet = false;
    // Noted numbers without a row are ignored, and a number noted twice marks its row once.
    for (const int nr : m_gebieteVorgemerkt) {
        const auto zeile = std::find_if(bilanz.Zeilen.begin(), bilanz.Zeilen.end(),
                                        [nr](const Gebietszeile& z) { return z.Nr == nr; });
        if (zeile != bilanz.Zeilen.end()) {
            rechnen[static_cast<size_t>(zeile - bilanz.Zeilen.begin())] = 1;
            gerechnet = true;
        }
    }
    // Only the marked rows are reset and recomputed; the others keep the figures copied above.
    if (gerechnet)
        ZahlenBerechnen(karte, gebiete, daten, fahnen, bilanz, rechnen);
    if (m_fahnenVorgemerkt) {
        // The flag counts of every row, as ZahlenBerechnen counts them.
        std::vector<int32_t> zeileVonNr(static_cast<size_t>(INT16_MAX) + 1, -1);
        for (size_t r = 0; r < bilanz.Zeilen.size(); ++r) {
            bilanz.Zeilen[r].Fahnen = 0;
            zeileVonNr[static_cast<size_t>(bilanz.Zeilen[r].Nr)] = static_cast<int32_t>(r);
        }
        for (int i = 1; i <= fahnen.Count(); ++i) {
            const Fahne& f = fahnen.Item(i);
            const int16_t nr = gebiete.Gebgruppe(f.PLZ, f.karteidx);
            const int32_t r = nr > 0 ? zeileVonNr[static_cast<size_t>(nr)] : -1;
            if (r >= 0)
                ++bilanz.Zeilen[static_cast<size_t>(r)].Fahnen;
        }
        gerechnet = true;
    }
    // The total, shares and deviations depend on every row, so they are rebuilt even when only the
    // names were noted.
    BilanzSummeBilden(bilanz);
    // m_teilweise counts partial runs that recomputed figures; an update of names alone does not
    // count.
    if (gerechnet)
        ++m_teilweise;
    // m_allesVorgemerkt needs no reset here, since a set flag has already returned through
    // Berechnen, which clears it.
    m_fahnenVorgemerkt = false;
    m_namenVorgemerkt = false;
    m_gebieteVorgemerkt.clear();
    return bilanz;
}

// Heading for a column index, translated in the Gebietsbilanz context; empty for an unknown index.
QString BilanzUeberschrift(int spalte)
{
    switch (spalte) {
    case kSpalteNr:
        return QCoreApplication::translate("Gebietsbilanz", "Nr.");
    case kSpalteGebiet:
        return QCoreApplication::translate("Gebietsbilanz", "Gebiet");
    case kSpaltePLZ:
        return QCoreApplication::translate("Gebietsbilanz", "PLZ");
    case kSpalteFlaeche:
        return QCoreApplication::translate("Gebietsbilanz", "Fläche km²");
    case kSpalteEinwohner:
        return QCoreApplication::translate("Gebietsbilanz", "Einwohner");
    case kSpalteWert:
        return QCoreApplication::translate("Gebietsbilanz", "Wertsumme");
    case kSpalteAnzahl:
        return QCoreApplication::translate("Gebietsbilanz", "Anzahl Werte");
    case kSpalteFahnen:
        return QCoreApplication::translate("Gebietsbilanz", "Fahnen");
    case kSpalteAnteil:
        return QCoreApplication::translate("Gebietsbilanz", "Anteil %");
    case kSpalteAbweichung:
        return QCoreApplication::translate("Gebietsbilanz", "Abweichung %");
    case kSpalteTeile:
        return QCoreApplication::translate("Gebietsbilanz", "Teile");
    default:
        return {};
    }
}

QString BilanzFeld(const Gebietszeile& z, int spalte, bool summe, bool gruppiert)
{
    // Numbers follow the locale from Gebietsschema; with gruppiert false the thousands separators
    // are dropped, as the text export asks.
    QLocale de = Gebietsschema();
    if (!gruppiert)
        de.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (spalte) {
    case kSpalteNr:
        // The number column stays empty in the sum row.
        return summe ? QString() : QString::number(z.Nr);
    case kSpalteGebiet:
        return z.Name;
    case kSpaltePLZ:
        return de.toString(z.PLZ);
    case kSpalteFlaeche:
        return de.toString(z.FlaecheKm2, 'f', 1);
    case kSpalteEinwohner:
        return z.Einwohner >= 0 ? de.toString(static_cast<qlonglong>(z.Einwohner)) : QString();
    case kSpalteWert: {
        // Whole sums show without decimals and others with two: 12.0 gives 12, and 12.5 gives
        // 12.50 in the locale's form.
        const bool ganz = std::abs(z.Wert - std::round(z.Wert)) < 1e-9;
        return de.toString(z.Wert, 'f', ganz ? 0 : 2);
    }
    case kSpalteAnzahl:
        return de.toString(static_cast<qlonglong>(z.Anzahl));
    case kSpalteFahnen:
        return de.toString(z.Fahnen);
    case kSpalteAnteil:
        return de.toString(z.Anteil, 'f', 1);
    case kSpalteAbweichung:
        // The plus sign appears only above 0.05, so a value like 0.03 shows as 0.0 without a sign;
        // the sum row shows no deviation.
        return summe ? QString()
                     : (z.Abweichung > 0.05 ? QStringLiteral("+") : QString()) + de.toString(z.Abweichung, 'f', 1);
    case kSpalteTeile:
        return de.toString(z.Teile);
    default:
        return {};
    }
}

// Numeric sort key per column; the name column and unknown columns give 0, and unknown inhabitants
// give -1.
double BilanzSortwert(const Gebietszeile& z, int spalte)
{
    switch (spalte) {
    case kSpalteNr:
        return z.Nr;
    case kSpaltePLZ:
        return z.PLZ;
    case kSpalteFlaeche:
        return z.FlaecheKm2;
    case kSpalteEinwohner:
        return static_cast<double>(z.Einwohner);
    case kSpalteWert:
        return z.Wert;
    case kSpalteAnzahl:
        return static_cast<double>(z.Anzahl);
    case kSpalteFahnen:
        return z.Fahnen;
    case kSpalteAnteil:
        return z.Anteil;
    case kSpalteAbweichung:
        return z.Abweichung;
    case kSpalteTeile:
        return z.Teile;
    default:
        return 0;
    }
}

// Builds a delimited table: the headings, then the rows in the order given by reihenfolge (indices
// out of range skipped), then the sum row. Each line ends in CR LF, and numbers carry no group
// separators.
QString GebietsbilanzText(const Gebietsbilanz& bilanz, const std::vector<int>& reihenfolge, QChar trenner)
{
    auto feld = [trenner](QString t) {
        // Tabs and line breaks become spaces. With a separator other than tab, a field holding the
        // separator or a quote is wrapped in quotes with inner quotes doubled: a"b;c with ';'
        // becomes "a""b;c".
        t.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
        if (trenner != u'\t' && (t.contains(trenner) || t.contains(u'"')))
            t = u'"' + t.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
        return t;
    };
    auto zeile = [&](const Gebietszeile& z, bool summe) {
        QStringList f;
        for (int s = 0; s < kBilanzspalten; ++s)
            f << feld(BilanzFeld(z, s, summe, false));
        return f.join(trenner) + QStringLiteral("\r\n");
    };
    QStringList kopf;
    for (int s = 0; s < kBilanzspalten; ++s)
        kopf << feld(BilanzUeberschrift(s));
    QString text = kopf.join(trenner) + QStringLiteral("\r\n");
    for (int r : reihenfolge) {
        if (r >= 0 && static_cast<size_t>(r) < bilanz.Zeilen.size())
            text += zeile(bilanz.Zeilen[static_cast<size_t>(r)], false);
    }
    return text + zeile(bilanz.Summe, true);
}
