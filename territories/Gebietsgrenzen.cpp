// Territory outlines: every polygon edge of an assigned area becomes a key
// (both end points, smaller point first, and the territory number); after
// sorting, an edge met twice within one territory is shared by two of its
// areas and cancels. What stays is the outline.

#include "map/Grundkarte.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// One edge: the four coordinates packed so that the integer order is the
// order of (x1, y1, x2, y2) as signed numbers, then the territory.
struct Grenzkante
{
    // The four coordinates are packed into one key so that sorting and comparing an edge costs a
    // single integer comparison; x1 sits in the top 16 bits and y2 in the lowest.
    uint64_t punkte;
    int32_t gebiet;

    // Equality also takes in the territory, so the same edge drawn by areas of two different
    // territories never cancels; it stays in both outlines.
    friend bool operator==(const Grenzkante&, const Grenzkante&) = default;
    // Ordering by key first and territory second puts the two copies of an edge shared within one
    // territory right next to each other after sorting.
    friend bool operator<(const Grenzkante& a, const Grenzkante& b)
    {
        return a.punkte != b.punkte ? a.punkte < b.punkte : a.gebiet < b.gebiet;
    }
};

// Offset by 32768 so that unsigned order matches signed order: -32768 becomes 0, -1 becomes 32767,
// 0 becomes 32768 and 32767 becomes 65535.
uint64_t KoordinatenTeil(int16_t v)
{
    return static_cast<uint16_t>(static_cast<int32_t>(v) + 32768);
}

// Reads only the low 16 bits, so callers can pass a key shifted right without masking it.
int16_t Koordinate(uint64_t teil)
{
    return static_cast<int16_t>(static_cast<int32_t>(teil & 0xFFFF) - 32768);
}

Grenzkante KanteBilden(KartenPunkt a, KartenPunkt b, int gebiet)
{
    // The smaller point first makes the key independent of the direction
    // in which the polygon runs.
    if (b.x < a.x || (b.x == a.x && b.y < a.y))
        std::swap(a, b);
    // Example: a=(1,2) and b=(0,5) are swapped, since b.x is smaller, giving 32768<<48 | 32773<<32
    // | 32769<<16 | 32770.
    return {KoordinatenTeil(a.x) << 48 | KoordinatenTeil(a.y) << 32 | KoordinatenTeil(b.x) << 16 | KoordinatenTeil(b.y),
            gebiet};
}

// Unpacks the points in the order they were packed: first point x, y, then second point x, y.
Grenzsegment Segment(const Grenzkante& k)
{
    return {Koordinate(k.punkte >> 48), Koordinate(k.punkte >> 32), Koordinate(k.punkte >> 16), Koordinate(k.punkte)};
}

} // namespace

// Builds the outline of every territory with progress reports. It records the data pointer and the
// count so that later calls can tell whether the stored outline is still the one built here.
void clsGebiete::GrenzenBilden()
{
    GrenzenBerechnen({}, m_gebietsgrenzen, &m_grenzenGebiet, true);
    m_grenzenDaten = m_gebietsgrenzen.data();
    m_grenzenAnzahl = m_gebietsgrenzen.size();
}

void clsGebiete::GrenzenBildenGebiet(int position)
{
    // m_gebietsumriss keeps the same layout as the other outlines: an empty segment at index 0,
    // then the segments.
    std::vector<Grenzsegment> umriss = UmrissVon(position);
    m_gebietsumriss.assign(1, Grenzsegment{});
    m_gebietsumriss.insert(m_gebietsumriss.end(), umriss.begin(), umriss.end());
}

std::vector<Grenzsegment> clsGebiete::UmrissVon(int position) const
{
    // Only an existing real territory has an outline; number 0 never
    // contributes edges.
    const int nr = position >= 1 && position <= Count() ? Item(position)->Nr() : 0;
    if (nr <= 0)
        return {};
    std::vector<Grenzsegment> segmente;
    GrenzenBerechnen([nr](int g) { return g == nr; }, segmente, nullptr, false);
    // Drops the empty placeholder segment that GrenzenBerechnen always writes at index 0.
    if (!segmente.empty())
        segmente.erase(segmente.begin());
    return segmente;
}

std::map<int, std::vector<Grenzsegment>> clsGebiete::Gebietsumrisse() const
{
    std::vector<Grenzsegment> segmente;
    std::vector<int16_t> gebiete;
    GrenzenBerechnen({}, segmente, &gebiete, false);
    std::map<int, std::vector<Grenzsegment>> umrisse;
    // Starts at 1 to skip the placeholder; gebiete runs parallel to segmente.
    for (size_t i = 1; i < segmente.size(); ++i)
        umrisse[gebiete[i]].push_back(segmente[i]);
    return umrisse;
}

void clsGebiete::GrenzenBildenGebiete(const std::vector<int>& nummern)
{
    if (nummern.empty())
        return;
    // The stored outline counts as built here only if the pointer and size recorded at building
    // still hold and the territory list is as long as the segment list. Otherwise everything is
    // rebuilt.
    const bool vonHier = m_grenzenDaten == m_gebietsgrenzen.data() && m_grenzenAnzahl == m_gebietsgrenzen.size()
                         && m_grenzenGebiet.size() == m_gebietsgrenzen.size();
    if (!vonHier) {
        GrenzenBilden();
        return;
    }
    // A table indexed by territory number; numbers outside 1..INT16_MAX are ignored.
    std::vector<bool> gewaehlt(static_cast<size_t>(INT16_MAX) + 1, false);
    for (int nr : nummern) {
        if (nr > 0 && nr <= INT16_MAX)
            gewaehlt[static_cast<size_t>(nr)] = true;
    }
    // Edges cancel only within one territory, so the outline of a territory
    // depends on its own areas alone: drop its old segments, add its new ones.
    size_t ziel = 1;
    // Compacts in place: it keeps the placeholder at 0 and the segments of unselected territories
    // in their old order.
    for (size_t i = 1; i < m_gebietsgrenzen.size(); ++i) {
        const int16_t g = m_grenzenGebiet[i];
        if (g > 0 && gewaehlt[static_cast<size_t>(g)])
            continue;
        m_gebietsgrenzen[ziel] = m_gebietsgrenzen[i];
        m_grenzenGebiet[ziel] = g;
        ++ziel;
    }
    m_gebietsgrenzen.resize(ziel);
    m_grenzenGebiet.resize(ziel);
    std::vector<Grenzsegment> neu;
    std::vector<int16_t> neuGebiete;
    GrenzenBerechnen([&gewaehlt](int g) { return g > 0 && g <= INT16_MAX && gewaehlt[static_cast<size_t>(g)]; }, neu,
                     &neuGebiete, false);
    // Skips the placeholder of the new result. The new segments go to the end, so the list is no
    // longer in key order.
    m_gebietsgrenzen.insert(m_gebietsgrenzen.end(), neu.begin() + 1, neu.end());
    m_grenzenGebiet.insert(m_grenzenGebiet.end(), neuGebiete.begin() + 1, neuGebiete.end());
    // Insert can reallocate, so the pointer and count are taken again; without this the next call
    // would see vonHier as false and rebuild everything.
    m_grenzenDaten = m_gebietsgrenzen.data();
    m_grenzenAnzahl = m_gebietsgrenzen.size();
}

// Compares the territory table before and after at the cell of each area, Landindex*100000+plz;
// for example, Landindex 2 with postal code 12345 gives cell 212345. The old and new territory of
// each changed cell are noted once each, 0 is skipped, and the result is sorted. It is empty when
// there is no map or the tables differ in size.
std::vector<int> clsGebiete::GeaenderteGebiete(const std::vector<int16_t>& vorher) const
{
    std::vector<int> ergebnis;
    const clsGrundkarte* karte = m_umgebung.Karte;
    if (!karte || vorher.size() != m_tabelle.size())
        return ergebnis;
    std::vector<bool> gesehen(static_cast<size_t>(INT16_MAX) + 1, false);
    auto merken = [&](int16_t g) {
        if (g > 0 && !gesehen[static_cast<size_t>(g)]) {
            gesehen[static_cast<size_t>(g)] = true;
            ergebnis.push_back(g);
        }
    };
    for (int i = 1; i <= karte->AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
        const int32_t plz = f.PLZNummer();
        if (f.Landindex < 0 || f.Landindex >= m_laenderZeilen || plz < 0 || plz > 99999)
            continue;
        const size_t k = static_cast<size_t>(f.Landindex) * 100000 + static_cast<size_t>(plz);
        if (vorher[k] != m_tabelle[k]) {
            merken(vorher[k]);
            merken(m_tabelle[k]);
        }
    }
    std::sort(ergebnis.begin(), ergebnis.end());
    return ergebnis;
}

// Returns the territory that shares the longest border with nr, or 0 if there is none. nr's edge
// keys are built with territory 0, so an edge drawn by another territory's area matches by its
// points alone.
int clsGebiete::LaengsterNachbar(int nr) const
{
    const clsGrundkarte* karte = m_umgebung.Karte;
    if (!karte || nr < 1)
        return 0;
    // Edges of nr's areas; an edge of another territory's area met there is common border.
    std::vector<uint64_t> eigene;
    auto kanten = [&](const Flaeche& f, const std::function<void(uint64_t, double)>& tun) {
        // Negative AnzPunkte counts as 0, and the count never exceeds the stored points.
        const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(f.AnzPunkte, 0)), f.Punkte.size());
        for (size_t k = 0; k < n; ++k) {
            const KartenPunkt a = f.Punkte[k];
            // The last point joins the first, closing the ring.
            const KartenPunkt b = f.Punkte[k + 1 < n ? k + 1 : 0];
            tun(KanteBilden(a, b, 0).punkte, std::hypot(double(b.x - a.x), double(b.y - a.y)));
        }
    };
    for (int i = 1; i <= karte->AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
        if (Gebgruppe(f.PLZNummer(), f.Landindex) == nr)
            kanten(f, [&eigene](uint64_t k, double) { eigene.push_back(k); });
    }
    if (eigene.empty())
        return 0;
    std::sort(eigene.begin(), eigene.end());
    std::vector<double> laenge(static_cast<size_t>(INT16_MAX) + 1, 0.0);
    for (int i = 1; i <= karte->AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
        const int gebiet = Gebgruppe(f.PLZNummer(), f.Landindex);
        // Only territories with a nonzero Position contribute length.
        if (gebiet <= 0 || gebiet == nr || Position(gebiet) == 0)
            continue;
        kanten(f, [&](uint64_t k, double l) {
            // The Euclidean length of each matching edge is summed per neighbouring territory.
            if (std::binary_search(eigene.begin(), eigene.end(), k))
                laenge[static_cast<size_t>(gebiet)] += l;
        });
    }
    int bester = 0;
    for (size_t g = 1; g < laenge.size(); ++g) {
        // Strict > keeps the lower number on a tie.
        if (laenge[g] > 0 && (bester == 0 || laenge[g] > laenge[static_cast<size_t>(bester)]))
            bester = static_cast<int>(g);
    }
    return bester;
}

// Collects one key per edge of every selected assigned area, sorts them, drops adjacent equal
// pairs and writes the rest after a placeholder at index 0. An edge met three times within one
// territory leaves one copy.
void clsGebiete::GrenzenBerechnen(const std::function<bool(int)>& auswahl, std::vector<Grenzsegment>& ziel,
                                  std::vector<int16_t>* gebiete, bool fortschritt) const
{
    auto melden = [&](const QString& text, double prozent) {
        if (fortschritt && m_umgebung.GrenzenFortschritt)
            m_umgebung.GrenzenFortschritt(text, prozent);
    };

    double prozent = 0;
    melden(QCoreApplication::translate("clsGebiete", "Grenzen neu berechnen..."), 0);

    std::vector<Grenzkante> kanten;
    const clsGrundkarte* karte = m_umgebung.Karte;
    const int anzahl = karte ? karte->AnzahlFlaechen() : 0;
    // Reserves an estimate of 16 edges per area, only when every area is taken.
    if (anzahl > 0 && !auswahl)
        kanten.reserve(static_cast<size_t>(anzahl) * 16);
    for (int i = 1; i <= anzahl; ++i) {
        const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
        const int gebiet = Gebgruppe(f.PLZNummer(), f.Landindex);
        if (gebiet > 0 && (!auswahl || auswahl(gebiet))) {
            // The outline is closed implicitly: the last point joins the first.
            const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(f.AnzPunkte, 0)), f.Punkte.size());
            for (size_t k = 0; k < n; ++k)
                kanten.push_back(KanteBilden(f.Punkte[k], f.Punkte[k + 1 < n ? k + 1 : 0], gebiet));
        }
        // The percentage rises by at most 5 per area, so with fewer than 20 areas the reports lag
        // behind the real share.
        if (fortschritt && static_cast<double>(i) / anzahl * 100 > prozent) {
            prozent += 5;
            melden(QCoreApplication::translate("clsGebiete", "Grenzen einlesen..."), prozent);
        }
    }

    melden(QCoreApplication::translate("clsGebiete", "Grenzen berechnen..."), prozent);
    std::sort(kanten.begin(), kanten.end());

    melden(QCoreApplication::translate("clsGebiete", "Grenzen schreiben..."), 0);
    // Index 0 holds an empty segment and territory 0; all real entries start at 1.
    ziel.assign(1, Grenzsegment{});
    if (gebiete)
        gebiete->assign(1, 0);
    prozent = 0;
    const size_t n = kanten.size();
    size_t i = 0;
    while (i < n) {
        // A pair of equal keys is an edge between two areas of one territory.
        if (i + 1 < n && kanten[i] == kanten[i + 1]) {
            i += 2;
            continue;
        }
        ziel.push_back(Segment(kanten[i]));
        if (gebiete)
            gebiete->push_back(static_cast<int16_t>(kanten[i].gebiet));
        ++i;
        if (fortschritt && static_cast<double>(i) / n * 100 > prozent) {
            prozent += 5;
            melden(QCoreApplication::translate("clsGebiete", "Grenzen schreiben..."), prozent);
        }
    }
}

// Returns an empty state when the stored outline was not built here.
clsGebiete::Grenzstand clsGebiete::GrenzenKopie() const
{
    const bool vonHier = m_grenzenDaten == m_gebietsgrenzen.data() && m_grenzenAnzahl == m_gebietsgrenzen.size()
                         && m_grenzenGebiet.size() == m_gebietsgrenzen.size();
    if (!vonHier)
        return {};
    return Grenzstand{m_gebietsgrenzen, m_grenzenGebiet};
}

// Moves the outline out and leaves a placeholder with a null pointer, so vonHier fails until the
// next GrenzenBilden or GrenzenUebernehmen.
clsGebiete::Grenzstand clsGebiete::GrenzenAbgeben()
{
    const bool vonHier = m_grenzenDaten == m_gebietsgrenzen.data() && m_grenzenAnzahl == m_gebietsgrenzen.size()
                         && m_grenzenGebiet.size() == m_gebietsgrenzen.size();
    Grenzstand stand;
    if (vonHier) {
        stand.Grenzen = std::move(m_gebietsgrenzen);
        stand.Gebiete = std::move(m_grenzenGebiet);
    }
    m_gebietsgrenzen.assign(1, Grenzsegment{});
    m_grenzenGebiet.clear();
    m_grenzenDaten = nullptr;
    m_grenzenAnzahl = 0;
    return stand;
}

// An empty state resets exactly as GrenzenAbgeben does. Otherwise the pointer and count are
// recorded, so the adopted outline counts as built here when its territory list has the same
// length.
void clsGebiete::GrenzenUebernehmen(Grenzstand stand)
{
    if (stand.Leer()) {
        m_gebietsgrenzen.assign(1, Grenzsegment{});
        m_grenzenGebiet.clear();
        m_grenzenDaten = nullptr;
        m_grenzenAnzahl = 0;
        return;
    }
    m_gebietsgrenzen = std::move(stand.Grenzen);
    m_grenzenGebiet = std::move(stand.Gebiete);
    m_grenzenDaten = m_gebietsgrenzen.data();
    m_grenzenAnzahl = m_gebietsgrenzen.size();
}
