// "Gebiete neu aufteilen": the first cut comes from METIS (k parts of equal
// measure with the least common border, the border length as edge weight),
// or, seeded by flags, from growing every territory around its flag's
// code; then the pieces METIS may leave are joined to a neighbour and the
// local search of the evening out brings every territory into the band.

#include "territories/Ausgleich.h"

#include "core/clsOptions.h"
#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "map/clsKartenDef.h"
#include "territories/Ausgleichsintern.h"
#include "territories/Ausgleichsverfahren.h"
#include "territories/Flaechengraph.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <metis.h>
#include <numeric>
#include <queue>

namespace {

// The squared Euclidean distance between two nodes' coordinates. It is used only to compare
// distances, so no square root is taken. For example, dx 3 and dy 4 give 25.
double Abstand2(const clsFlaechengraph& g, int32_t a, int32_t b)
{
    const double dx = g.X()[static_cast<size_t>(a)] - g.X()[static_cast<size_t>(b)];
    const double dy = g.Y()[static_cast<size_t>(a)] - g.Y()[static_cast<size_t>(b)];
    return dx * dx + dy * dy;
}

// The pieces of the chosen codes that do not touch the largest one (islands,
// groups of islands), each with a link from one of its codes to the
// nearest code of the pieces joined before, so that the chosen codes form
// one connected graph.
struct Inseln
{
    // The first code of each pair lies in the island piece, and the second lies in the part that
    // was already connected when the piece was joined.
    std::vector<std::pair<int32_t, int32_t>> Links; // (code of the piece, code it hangs on)
    std::vector<std::vector<int32_t>> Stuecke;      // the codes of each piece, in the order of Links
};

// First labels the connected pieces of the chosen nodes by depth-first search with an explicit
// stack. The edges of node v are Nachbar[Anfang[v]] up to, but not including,
// Nachbar[Anfang[v+1]]. It then sorts the pieces by size, largest first. Each further piece links
// its closest pair of codes to everything joined before it, so a small island can hang on an
// island joined earlier. The search for the closest pair costs the piece's size times the
// connected size.
Inseln Verbindungen(const clsFlaechengraph& g, const std::vector<uint8_t>& dabei)
{
    const size_t k = static_cast<size_t>(g.Knoten());
    // A value of -1 means the node is not yet visited; any other value is the number of its piece.
    std::vector<int32_t> stueck(k, -1);
    std::vector<std::vector<int32_t>> stuecke;
    for (size_t s = 0; s < k; ++s) {
        if (!dabei[s] || stueck[s] >= 0)
            continue;
        const auto nr = static_cast<int32_t>(stuecke.size());
        stuecke.emplace_back();
        std::vector<int32_t> stapel{static_cast<int32_t>(s)};
        // Nodes are marked when they are pushed, not when they are popped, so no node goes on the
        // stack twice.
        stueck[s] = nr;
        while (!stapel.empty()) {
            const int32_t v = stapel.back();
            stapel.pop_back();
            stuecke.back().push_back(v);
            for (int32_t e = g.Anfang()[static_cast<size_t>(v)]; e < g.Anfang()[static_cast<size_t>(v) + 1]; ++e) {
                const int32_t w = g.Nachbar()[static_cast<size_t>(e)];
                if (dabei[static_cast<size_t>(w)] && stueck[static_cast<size_t>(w)] < 0) {
                    stueck[static_cast<size_t>(w)] = nr;
                    stapel.push_back(w);
                }
            }
        }
    }
    Inseln inseln;
    // With no chosen node or only one piece, no links are needed and the result is empty.
    if (stuecke.size() <= 1)
        return inseln;
    // std::sort is not stable, so pieces of equal size come in no defined order.
    std::sort(stuecke.begin(), stuecke.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    std::vector<int32_t> verbunden = stuecke.front();
    for (size_t i = 1; i < stuecke.size(); ++i) {
        // A negative best means no candidate has been found yet. Otherwise it is the smallest
        // squared distance so far.
        double best = -1;
        std::pair<int32_t, int32_t> paar{-1, -1};
        for (int32_t a : stuecke[i]) {
            for (int32_t b : verbunden) {
                const double d = Abstand2(g, a, b);
                if (best < 0 || d < best) {
                    best = d;
                    paar = {a, b};
                }
            }
        }
        inseln.Links.push_back(paar);
        inseln.Stuecke.push_back(stuecke[i]);
        // The joined piece becomes a target for the pieces that come after it.
        verbunden.insert(verbunden.end(), stuecke[i].begin(), stuecke[i].end());
    }
    return inseln;
}

// Every territory grows around its seed: the territory with the least
// measure so far takes the free neighbour code nearest to its seed.
void UmSaatenWachsen(const clsFlaechengraph& g, const Nachbarschaft& n, const std::vector<int32_t>& saaten,
                     const std::vector<double>& wert, std::vector<int32_t>& teil)
{
    using Eintrag = std::pair<double, int32_t>;
    // In teil, -2 marks a node that is free. Each territory has a min-heap of frontier nodes keyed
    // by squared distance to its own seed. The seeds must be distinct; the caller removes
    // duplicates.
    const size_t anzahl = saaten.size();
    std::vector<std::priority_queue<Eintrag, std::vector<Eintrag>, std::greater<>>> saum(anzahl);
    std::vector<double> summe(anzahl, 0);
    // Takes node v for territory t, adds v's measure to t's sum, and pushes v's still-free
    // neighbours onto t's frontier. A node can sit in several heaps, or twice in one.
    auto nehmen = [&](size_t t, int32_t v) {
        teil[static_cast<size_t>(v)] = static_cast<int32_t>(t);
        summe[t] += wert[static_cast<size_t>(v)];
        for (int32_t e = n.Anfang[static_cast<size_t>(v)]; e < n.Anfang[static_cast<size_t>(v) + 1]; ++e) {
            const int32_t w = n.Nachbar[static_cast<size_t>(e)];
            if (teil[static_cast<size_t>(w)] == -2)
                saum[t].push({Abstand2(g, saaten[t], w), w});
        }
    };
    // All seeds are taken first, so no territory can grow onto another territory's seed.
    for (size_t t = 0; t < anzahl; ++t)
        nehmen(t, saaten[t]);
    while (true) {
        size_t bester = anzahl;
        for (size_t t = 0; t < anzahl; ++t) {
            // Stale entries, for nodes taken since they were pushed, are dropped only when they
            // reach the top of a heap.
            while (!saum[t].empty() && teil[static_cast<size_t>(saum[t].top().second)] != -2)
                saum[t].pop();
            // Among the territories that still have a frontier, the one with the smallest sum
            // grows, and ties go to the lower index. For example, with sums 5 and 3, territory 1
            // takes the next node.
            if (!saum[t].empty() && (bester == anzahl || summe[t] < summe[bester]))
                bester = t;
        }
        // The loop stops when no frontier is left. Nodes that no seed can reach stay at -2.
        if (bester == anzahl)
            break;
        const int32_t v = saum[bester].top().second;
        saum[bester].pop();
        nehmen(bester, v);
    }
}

// METIS's k-way cut of the chosen codes; false when it fails.
bool MetisTeilen(const Nachbarschaft& n, const std::vector<int32_t>& knoten, const std::vector<int32_t>& lokal,
                 const std::vector<double>& wert, int anzahl, double toleranz, std::vector<int32_t>& teil)
{
    // Builds the graph in local numbering: lokal gives each node's index in knoten, and -1 for
    // nodes outside the group. Edges to nodes outside are dropped.
    std::vector<idx_t> xadj{0};
    std::vector<idx_t> adjncy;
    std::vector<idx_t> adjwgt;
    std::vector<idx_t> vwgt;
    double summe = 0;
    for (int32_t v : knoten)
        summe += wert[static_cast<size_t>(v)];
    // Integer weights: the measure scaled to about ten million in all, the
    // border in tens of metres.
    const double skala = summe > 0 ? 1e7 / summe : 1;
    for (int32_t v : knoten) {
        vwgt.push_back(static_cast<idx_t>(std::llround(wert[static_cast<size_t>(v)] * skala)));
        for (int32_t e = n.Anfang[static_cast<size_t>(v)]; e < n.Anfang[static_cast<size_t>(v) + 1]; ++e) {
            const int32_t w = lokal[static_cast<size_t>(n.Nachbar[static_cast<size_t>(e)])];
            if (w < 0)
                continue;
            adjncy.push_back(w);
            // The scaled border is rounded to at least 1, so no edge gets weight 0.
            adjwgt.push_back(
                std::max<idx_t>(1, static_cast<idx_t>(std::llround(n.Grenze[static_cast<size_t>(e)] * 100))));
        }
        xadj.push_back(static_cast<idx_t>(adjncy.size()));
    }
    idx_t nvtxs = static_cast<idx_t>(knoten.size());
    idx_t ncon = 1;
    idx_t nparts = anzahl;
    idx_t objval = 0;
    // The allowed imbalance is half the tolerance, with at least 0.5 %. A toleranz of 0.1 gives
    // 1.05, and a toleranz of 0.004 gives 1.005.
    real_t ubvec = static_cast<real_t>(1 + std::max(toleranz / 2, 0.005));
    idx_t optionen[METIS_NOPTIONS];
    METIS_SetDefaultOptions(optionen);
    // CONTIG asks METIS for connected parts. The fixed seed makes the same input give the same
    // cut.
    optionen[METIS_OPTION_CONTIG] = 1;
    optionen[METIS_OPTION_SEED] = 1;
    std::vector<idx_t> part(knoten.size(), 0);
    const int status = METIS_PartGraphKway(&nvtxs, &ncon, xadj.data(), adjncy.data(), vwgt.data(), nullptr,
                                           adjwgt.data(), &nparts, nullptr, &ubvec, optionen, &objval, part.data());
    if (status != METIS_OK)
        return false;
    // Part numbers 0 to anzahl-1 are written to the global teil; the caller adds its offset
    // afterwards.
    for (size_t i = 0; i < knoten.size(); ++i)
        teil[static_cast<size_t>(knoten[i])] = static_cast<int32_t>(part[i]);
    return true;
}

// Keeps the largest piece of every territory; the codes of the others go,
// one by one, to a neighbouring territory (the one with the least measure),
// so that every territory is one piece.
void StueckeVereinen(const Nachbarschaft& n, const std::vector<int32_t>& knoten, const std::vector<double>& wert,
                     int anzahl, std::vector<int32_t>& teil)
{
    // The first pass labels the connected pieces within each territory, meaning neighbours with
    // the same teil. It counts each piece's size in codes, not in measure, and keeps the first
    // largest piece found per territory.
    std::vector<int32_t> stueck(teil.size(), -1);
    std::vector<size_t> groesse;
    std::vector<int32_t> besteStueck(static_cast<size_t>(anzahl), -1);
    for (int32_t s : knoten) {
        if (stueck[static_cast<size_t>(s)] >= 0)
            continue;
        const auto nr = static_cast<int32_t>(groesse.size());
        const int32_t t = teil[static_cast<size_t>(s)];
        size_t g = 0;
        std::vector<int32_t> stapel{s};
        stueck[static_cast<size_t>(s)] = nr;
        while (!stapel.empty()) {
            const int32_t v = stapel.back();
            stapel.pop_back();
            ++g;
            for (int32_t e = n.Anfang[static_cast<size_t>(v)]; e < n.Anfang[static_cast<size_t>(v) + 1]; ++e) {
                const int32_t w = n.Nachbar[static_cast<size_t>(e)];
                // Nodes outside knoten have teil -1 and never match a part number of 0 or more, so
                // pieces stay within the cut.
                if (teil[static_cast<size_t>(w)] == t && stueck[static_cast<size_t>(w)] < 0) {
                    stueck[static_cast<size_t>(w)] = nr;
                    stapel.push_back(w);
                }
            }
        }
        groesse.push_back(g);
        int32_t& b = besteStueck[static_cast<size_t>(t)];
        if (b < 0 || g > groesse[static_cast<size_t>(b)])
            b = nr;
    }
    std::vector<double> summe(static_cast<size_t>(anzahl), 0);
    std::vector<int32_t> offen;
    // Codes outside their territory's kept piece become -2 and are queued. Only the kept codes
    // count towards each territory's sum.
    for (int32_t v : knoten) {
        const int32_t t = teil[static_cast<size_t>(v)];
        if (stueck[static_cast<size_t>(v)] != besteStueck[static_cast<size_t>(t)]) {
            teil[static_cast<size_t>(v)] = -2;
            offen.push_back(v);
        } else {
            summe[static_cast<size_t>(t)] += wert[static_cast<size_t>(v)];
        }
    }
    // Each round gives every queued code to the neighbouring territory with the smallest sum. Sums
    // are updated at once, so later codes in the same round see them. A code with no assigned
    // neighbour waits for the next round, and the loop ends when a round moves nothing.
    while (!offen.empty()) {
        std::vector<int32_t> weiter;
        for (int32_t v : offen) {
            int32_t ziel = -1;
            for (int32_t e = n.Anfang[static_cast<size_t>(v)]; e < n.Anfang[static_cast<size_t>(v) + 1]; ++e) {
                const int32_t t = teil[static_cast<size_t>(n.Nachbar[static_cast<size_t>(e)])];
                if (t >= 0 && (ziel < 0 || summe[static_cast<size_t>(t)] < summe[static_cast<size_t>(ziel)]))
                    ziel = t;
            }
            if (ziel < 0) {
                weiter.push_back(v);
                continue;
            }
            teil[static_cast<size_t>(v)] = ziel;
            summe[static_cast<size_t>(ziel)] += wert[static_cast<size_t>(v)];
        }
        if (weiter.size() == offen.size())
            break; // cannot happen in a connected graph
        offen.swap(weiter);
    }
}

// Colours from the palette, each differing from its neighbours' where the
// ten colours allow.
std::vector<uint32_t> Faerben(const clsDokument& dok, const Nachbarschaft& n, const std::vector<int32_t>& teil,
                              int anzahl)
{
    const clsOptions& optionen = dok.App().Options();
    // Every territory starts with palette colour 0, and that is also the result when the
    // document's territories are not coloured.
    std::vector<uint32_t> farben(static_cast<size_t>(anzahl), optionen.Farben(0));
    if (!dok.Gebiete().Farbig())
        return farben;
    // The adjacency matrix between parts has anzahl × anzahl entries and is filled from every
    // node's neighbour links.
    std::vector<std::vector<bool>> nachbar(static_cast<size_t>(anzahl), std::vector<bool>(static_cast<size_t>(anzahl)));
    for (size_t v = 0; v < teil.size(); ++v) {
        if (teil[v] < 0)
            continue;
        for (int32_t e = n.Anfang[v]; e < n.Anfang[v + 1]; ++e) {
            const int32_t t = teil[static_cast<size_t>(n.Nachbar[static_cast<size_t>(e)])];
            if (t >= 0 && t != teil[v])
                nachbar[static_cast<size_t>(teil[v])][static_cast<size_t>(t)] = true;
        }
    }
    std::vector<int> index(static_cast<size_t>(anzahl), -1);
    for (int t = 0; t < anzahl; ++t) {
        // Territory t tries the palette index (t + versuch) % 10 and takes the first one that no
        // earlier adjacent territory uses. If all ten are taken, it falls back to t % 10. For
        // example, territory 12 tries 2, then 3, and so on.
        for (int versuch = 0; versuch < 10; ++versuch) {
            const int i = (t + versuch) % 10;
            bool frei = true;
            for (int u = 0; u < t && frei; ++u)
                frei = !(nachbar[static_cast<size_t>(t)][static_cast<size_t>(u)] && index[static_cast<size_t>(u)] == i);
            if (frei || versuch == 9) {
                index[static_cast<size_t>(t)] = frei ? i : t % 10;
                break;
            }
        }
        // Palette order as the automatic territories use it: 1..9, then 0.
        const int i = index[static_cast<size_t>(t)];
        // Index 2 maps to Farben(3), and index 9 maps to Farben(0).
        farben[static_cast<size_t>(t)] = optionen.Farben(i == 9 ? 0 : i + 1);
    }
    return farben;
}

// The codes a new cut takes: those of the chosen countries (or chosen
// territories) outside locked territories.
struct Aufteilungsteilnahme
{
    std::vector<int> Vorher;    // territory number per node (0: none)
    std::vector<uint8_t> Dabei; // per node: to be cut
};

Aufteilungsteilnahme AufteilungTeilnahme(const clsDokument& dok, const clsFlaechengraph& gr,
                                         const Ausgleichseinstellungen& e, const Aufteilungswahl& wahl)
{
    const clsGebiete& gebiete = dok.Gebiete();
    const size_t k = static_cast<size_t>(gr.Knoten());
    std::vector<int> gewaehlt = wahl.Gebiete;
    std::sort(gewaehlt.begin(), gewaehlt.end());
    Aufteilungsteilnahme t;
    t.Vorher.assign(k, 0);
    t.Dabei.assign(k, 0);
    for (size_t v = 0; v < k; ++v) {
        // A code belongs to no territory when Gebgruppe gives a number of 0 or less, or when that
        // territory has position 0.
        int nr = gebiete.Gebgruppe(gr.PLZ()[v], gr.Land()[v]);
        if (nr <= 0 || gebiete.Position(nr) == 0)
            nr = 0;
        t.Vorher[v] = nr;
        // Codes of locked territories keep their number in Vorher but are never cut. binary_search
        // needs Gesperrt to be sorted.
        if (nr > 0 && std::binary_search(e.Gesperrt.begin(), e.Gesperrt.end(), nr))
            continue;
        // With no chosen territories, membership is by country. Otherwise it is by territory
        // number, so codes that have no territory are not taken then.
        t.Dabei[v] = gewaehlt.empty()
                         ? std::find(wahl.Laender.begin(), wahl.Laender.end(), gr.Land()[v]) != wahl.Laender.end()
                         : nr > 0 && std::binary_search(gewaehlt.begin(), gewaehlt.end(), nr);
    }
    return t;
}

// The number of territories per country (`laender` ascending) in the
// share of its measure, at least one each and no more than its codes.
std::vector<int> AnzahlJeLand(const clsFlaechengraph& gr, const std::vector<int32_t>& knoten,
                              const std::vector<double>& wert, const std::vector<int>& laender, int anzahl)
{
    const size_t n = laender.size();
    std::vector<double> summe(n, 0);
    std::vector<int> codes(n, 0);
    for (int32_t v : knoten) {
        // lower_bound gives each node's country index, so laender must contain the country of
        // every node in knoten.
        const size_t i = static_cast<size_t>(
            std::lower_bound(laender.begin(), laender.end(), int{gr.Land()[static_cast<size_t>(v)]}) - laender.begin());
        summe[i] += wert[static_cast<size_t>(v)];
        ++codes[i];
    }
    const double gesamt = std::accumulate(summe.begin(), summe.end(), 0.0);
    std::vector<int> teile(n, 1);
    std::vector<double> rest(n, 0);
    int vergeben = 0;
    for (size_t i = 0; i < n; ++i) {
        const double anteil = gesamt > 0 ? anzahl * summe[i] / gesamt : 0;
        // For example, with anzahl 6 and two countries holding 55 % and 45 % of the measure, the
        // shares are 3.3 and 2.7. They floor to 3 and 2, and the one remaining territory goes to
        // the larger remainder, giving 3 and 3. The lower bound of 1 can make the sum exceed
        // anzahl.
        teile[i] = std::clamp(static_cast<int>(std::floor(anteil)), 1, codes[i]);
        rest[i] = anteil - std::floor(anteil);
        vergeben += teile[i];
    }
    // The rest by the largest remainders.
    while (vergeben < anzahl) {
        size_t best = n;
        for (size_t i = 0; i < n; ++i) {
            if (teile[i] < codes[i] && (best == n || rest[i] > rest[best]))
                best = i;
        }
        if (best == n)
            break;
        ++teile[best];
        // A country that got an extra territory has its remainder set to -1, so it ranks behind
        // every country that has not yet had one.
        rest[best] = -1;
        ++vergeben;
    }
    return teile;
}

QString Laendernamen(const clsDokument& dok, const std::vector<int>& laender)
{
    QStringList namen;
    const clsKartenDef& def = dok.App().KartenDef();
    for (int land : laender) {
        // The long name is used, trimmed, and the short name only when the long one is empty.
        const QString name = def.BezeichnungLang(land).trimmed();
        namen << (name.isEmpty() ? def.BezeichnungKurz(land) : name);
    }
    return namen.join(QStringLiteral(", "));
}

} // namespace

Kennzahlluecken AufteilenOhneKennzahlen(const clsDokument& dok, const Ausgleichseinstellungen& einstellungen,
                                        const Aufteilungswahl& wahl, clsFlaechengraph* graph)
{
    // The settings are copied before Bereinigen, so the caller's settings stay unchanged. A graph
    // given by the caller is reused after being refreshed to the current base map.
    Ausgleichseinstellungen e = einstellungen;
    e.Bereinigen();
    clsFlaechengraph eigener;
    clsFlaechengraph& gr = graph ? *graph : eigener;
    gr.Aktualisieren(dok.App().Grundkarte());
    const Aufteilungsteilnahme t = AufteilungTeilnahme(dok, gr, e, wahl);
    // Chosen territories are checked one by one; over countries only the countries.
    return KennzahllueckenFinden(dok, gr, e, t.Dabei, wahl.Gebiete.empty() ? std::vector<int>{} : t.Vorher);
}

Ausgleichsergebnis GebieteAufteilenBerechnen(const clsDokument& dok, const Ausgleichseinstellungen& einstellungen,
                                             const Aufteilungswahl& wahl, const Ausgleichsfortschritt& fortschritt,
                                             clsFlaechengraph* graph)
{
    Ausgleichseinstellungen e = einstellungen;
    e.Bereinigen();
    clsFlaechengraph eigener;
    // a and g keep pointers to gr and nachbarn, so both must live until ErgebnisBilden returns.
    clsFlaechengraph& gr = graph ? *graph : eigener;
    gr.Aktualisieren(dok.App().Grundkarte());
    const clsGebiete& gebiete = dok.Gebiete();
    const size_t k = static_cast<size_t>(gr.Knoten());

    // leer is returned on every early exit, with Fehler or Abgebrochen set and the kind, criterion
    // and tolerance already filled in.
    Ausgleichsergebnis leer;
    leer.Aufteilung = true;
    leer.Kriterium = Ausgleichsmassname(e);
    leer.Toleranz = e.Toleranz;

    // The codes to cut, and the territories that lose codes.
    std::vector<int> gewaehlt = wahl.Gebiete;
    std::sort(gewaehlt.begin(), gewaehlt.end());
    Aufteilungsteilnahme teilnahme = AufteilungTeilnahme(dok, gr, e, wahl);
    const std::vector<int>& vorher = teilnahme.Vorher;
    std::vector<uint8_t>& dabei = teilnahme.Dabei;
    // Rebuilds the node list from the current dabei. It is called again after dabei shrinks.
    auto knotenListe = [&dabei, k] {
        std::vector<int32_t> liste;
        for (size_t v = 0; v < k; ++v) {
            if (dabei[v])
                liste.push_back(static_cast<int32_t>(v));
        }
        return liste;
    };
    std::vector<int32_t> knoten = knotenListe();
    if (knoten.empty()) {
        leer.Fehler = QCoreApplication::translate("Ausgleich", "Keine PLZ zum Aufteilen vorhanden.");
        return leer;
    }
    QString fehler;
    std::vector<double> wert = Ausgleichsmass(dok, gr, e, dabei, fehler);
    if (!fehler.isEmpty()) {
        leer.Fehler = fehler;
        return leer;
    }
    QStringList hinweise;
    // Countries and chosen territories without data would be cut as if
    // empty: they keep their territories unless included.
    const Kennzahlluecken luecken = KennzahllueckenFinden(dok, gr, e, dabei,
                                                          gewaehlt.empty() ? std::vector<int>{} : vorher);
    bool verkleinert = false;
    // Unless the user includes them, codes of countries or territories without data leave the cut.
    // binary_search needs the lists in luecken to be sorted. verkleinert forces knoten and wert to
    // be rebuilt below.
    if (!luecken.Leer() && !wahl.OhneKennzahlenEinbeziehen) {
        for (size_t v = 0; v < k; ++v) {
            if (dabei[v]
                && (std::binary_search(luecken.Laender.begin(), luecken.Laender.end(), int{gr.Land()[v]})
                    || std::binary_search(luecken.Gebiete.begin(), luecken.Gebiete.end(), vorher[v])))
                dabei[v] = 0;
        }
        verkleinert = true;
    }

    // Unless the settings allow it, every country is cut on its own.
    const bool laenderweise = !e.UeberLaendergrenzen;
    std::vector<int32_t> saaten;
    if (wahl.Fahnen) {
        const clsFahnen& fahnen = dok.Fahnen();
        // Flags are numbered from 1. A flag whose code cannot be found, or that lies outside the
        // cut, is ignored. After deduplication, two flags on one code give one territory, and the
        // sorted saaten also serves the island check further down.
        for (int i = 1; i <= fahnen.Count(); ++i) {
            const int v = gr.KnotenVon(fahnen.Item(i).karteidx, fahnen.Item(i).PLZ);
            if (v >= 0 && dabei[static_cast<size_t>(v)])
                saaten.push_back(v);
        }
        std::sort(saaten.begin(), saaten.end());
        saaten.erase(std::unique(saaten.begin(), saaten.end()), saaten.end());
        if (saaten.empty()) {
            leer.Fehler = QCoreApplication::translate("Ausgleich", "In den gewählten Gebieten steht keine Fahne.");
            if (verkleinert)
                leer.Fehler += QLatin1Char(' ') + KennzahllueckenHinweis(luecken, false);
            return leer;
        }
        if (laenderweise) {
            // A country without a flag has no territory to grow from.
            std::vector<uint8_t> mitFahne(static_cast<size_t>(INT16_MAX) + 1, 0);
            for (int32_t s : saaten)
                mitFahne[static_cast<size_t>(gr.Land()[static_cast<size_t>(s)])] = 1;
            std::vector<int> ohneFahne;
            for (size_t v = 0; v < k; ++v) {
                if (dabei[v] && !mitFahne[static_cast<size_t>(gr.Land()[v])]) {
                    dabei[v] = 0;
                    ohneFahne.push_back(gr.Land()[v]);
                }
            }
            std::sort(ohneFahne.begin(), ohneFahne.end());
            ohneFahne.erase(std::unique(ohneFahne.begin(), ohneFahne.end()), ohneFahne.end());
            if (!ohneFahne.empty())
                hinweise << QCoreApplication::translate("Ausgleich", "Ohne Fahne, nicht aufgeteilt: %1.")
                                .arg(Laendernamen(dok, ohneFahne));
        }
    }
    // The measure is computed for the set dabei, so it is recomputed whenever that set has shrunk.
    // At this point, hinweise can only hold the hint about countries without a flag.
    if (verkleinert || !hinweise.isEmpty()) {
        knoten = knotenListe();
        if (knoten.empty()) {
            leer.Fehler = QCoreApplication::translate("Ausgleich", "Keine PLZ zum Aufteilen vorhanden.")
                          + QLatin1Char(' ') + KennzahllueckenHinweis(luecken, false);
            return leer;
        }
        wert = Ausgleichsmass(dok, gr, e, dabei, fehler);
        if (!fehler.isEmpty()) {
            leer.Fehler = fehler;
            return leer;
        }
    }
    std::vector<int> laender;
    for (int32_t v : knoten)
        laender.push_back(gr.Land()[static_cast<size_t>(v)]);
    std::sort(laender.begin(), laender.end());
    laender.erase(std::unique(laender.begin(), laender.end()), laender.end());
    // The countries are cut separately only when country-wise cutting is set and more than one
    // country is left.
    const bool getrennt = laenderweise && laender.size() > 1;

    // With flags, the count is the number of seeds. Otherwise, the requested count is clamped to
    // between 1 and the number of codes; a request of 50 with 30 codes gives 30.
    int anzahl = wahl.Fahnen ? static_cast<int>(saaten.size())
                             : std::clamp(wahl.Anzahl, 1, static_cast<int>(knoten.size()));
    std::vector<int> anzahlJeLand;
    if (getrennt && !wahl.Fahnen) {
        anzahlJeLand = AnzahlJeLand(gr, knoten, wert, laender, anzahl);
        const int summe = std::accumulate(anzahlJeLand.begin(), anzahlJeLand.end(), 0);
        if (summe > anzahl)
            hinweise << QCoreApplication::translate("Ausgleich",
                                                    "Jedes Land bekommt mindestens ein Gebiet: %1 statt %2 Gebiete.")
                            .arg(summe)
                            .arg(anzahl);
        // From here on, anzahl is the sum of the per-country counts.
        anzahl = summe;
    }

    // Islands hang on the nearest code of their own country when the
    // countries are cut on their own.
    Inseln inseln;
    // Islands are found per country, so a piece counts as an island relative to its own country's
    // largest piece, and its link stays inside that country.
    if (getrennt) {
        for (int land : laender) {
            std::vector<uint8_t> imLand(k, 0);
            for (int32_t v : knoten)
                imLand[static_cast<size_t>(v)] = gr.Land()[static_cast<size_t>(v)] == land;
            Inseln teil = Verbindungen(gr, imLand);
            inseln.Links.insert(inseln.Links.end(), teil.Links.begin(), teil.Links.end());
            inseln.Stuecke.insert(inseln.Stuecke.end(), teil.Stuecke.begin(), teil.Stuecke.end());
        }
    } else {
        inseln = Verbindungen(gr, dabei);
    }
    // All links for the colours (neighbours across a border differ too),
    // those within a country for the cut unless the settings allow more.
    const Nachbarschaft alleNachbarn = NachbarschaftBilden(gr, inseln.Links);
    const Nachbarschaft nachbarn = laenderweise ? NachbarschaftImLand(alleNachbarn, gr.Land()) : alleNachbarn;
    // In teil, -1 means not cut and -2 means cut but not yet assigned.
    std::vector<int32_t> teil(k, -1);
    for (int32_t v : knoten)
        teil[static_cast<size_t>(v)] = -2; // not yet given
    // Progress is reported as 0 here and as 1000 just before the result is built.
    if (fortschritt.Melden)
        fortschritt.Melden(0);
    if (wahl.Fahnen) {
        UmSaatenWachsen(gr, nachbarn, saaten, wert, teil);
    } else if (anzahl == 1) {
        for (int32_t v : knoten)
            teil[static_cast<size_t>(v)] = 0;
    } else {
        // lokal is reset to -1 after each group, so the next group's METIS call drops edges into
        // earlier groups.
        std::vector<int32_t> lokal(k, -1);
        // One cut per country (or one over all), the parts numbered on.
        std::vector<std::vector<int32_t>> gruppen;
        std::vector<int> gruppenAnzahl;
        if (getrennt) {
            gruppen.resize(laender.size());
            for (int32_t v : knoten) {
                const auto i = std::lower_bound(laender.begin(), laender.end(), int{gr.Land()[static_cast<size_t>(v)]})
                               - laender.begin();
                gruppen[static_cast<size_t>(i)].push_back(v);
            }
            gruppenAnzahl = anzahlJeLand;
        } else {
            gruppen.push_back(knoten);
            gruppenAnzahl.push_back(anzahl);
        }
        // The parts of each group are numbered on from the previous groups. With counts 3 and 2,
        // the first country gets parts 0 to 2 and the second gets parts 3 and 4.
        int versatz = 0;
        for (size_t gi = 0; gi < gruppen.size(); ++gi) {
            const std::vector<int32_t>& gruppe = gruppen[gi];
            const int n = gruppenAnzahl[gi];
            if (n == 1) {
                for (int32_t v : gruppe)
                    teil[static_cast<size_t>(v)] = versatz;
            } else {
                for (size_t i = 0; i < gruppe.size(); ++i)
                    lokal[static_cast<size_t>(gruppe[i])] = static_cast<int32_t>(i);
                // The tolerance is given in percent and turned into a fraction here. One failing
                // METIS call aborts the whole cut.
                if (!MetisTeilen(nachbarn, gruppe, lokal, wert, n, e.Toleranz / 100, teil)) {
                    leer.Fehler = QCoreApplication::translate("Ausgleich",
                                                              "Die Aufteilung konnte nicht berechnet werden.");
                    return leer;
                }
                for (int32_t v : gruppe) {
                    teil[static_cast<size_t>(v)] += versatz;
                    lokal[static_cast<size_t>(v)] = -1;
                }
            }
            versatz += n;
        }
        // Only the METIS cut is followed by joining the split pieces; the growth around flags is
        // not.
        StueckeVereinen(nachbarn, knoten, wert, anzahl, teil);
    }
    // Cancellation is checked once here, after the first cut and before the islands and the
    // search.
    if (fortschritt.Abbrechen && fortschritt.Abbrechen()) {
        leer.Abgebrochen = true;
        return leer;
    }
    // An island, or a group of them, goes whole to the territory of the code
    // it hangs on and stays there: split, its pieces would border each other
    // and count as parts of both territories. A flag on it keeps its own.
    std::vector<uint8_t> fest(k, 0);
    // Links are in the order the pieces were joined. An island that hangs on an earlier island
    // therefore takes that island's already updated territory. Without flags, saaten is empty and
    // no island is skipped.
    for (size_t i = 0; i < inseln.Links.size(); ++i) {
        const std::vector<int32_t>& stueck = inseln.Stuecke[i];
        if (std::any_of(stueck.begin(), stueck.end(),
                        [&saaten](int32_t v) { return std::binary_search(saaten.begin(), saaten.end(), v); }))
            continue;
        const int32_t t = teil[static_cast<size_t>(inseln.Links[i].second)];
        for (int32_t v : stueck) {
            teil[static_cast<size_t>(v)] = t;
            fest[static_cast<size_t>(v)] = 1;
        }
    }

    Ausgleichsaufgabe a;
    a.Graph = &gr;
    a.Nachbarn = &nachbarn;
    a.Wert = wert;
    a.K = anzahl;
    a.Teil = teil;
    a.Fest = fest;
    // Seeds are fixed as well, so each flag's code stays in its own territory during the search.
    for (int32_t s : saaten)
        a.Fest[static_cast<size_t>(s)] = 1;
    double summe = 0;
    for (int32_t v : knoten)
        summe += wert[static_cast<size_t>(v)];
    // The target is the mean measure per territory; a total of 1200 over 4 territories gives 300.
    // A false result from AusgleichSuchen is reported as a cancellation.
    a.Ziel = summe / anzahl;
    a.Toleranz = e.Toleranz / 100;
    a.Kompaktheit = e.Kompaktheit;
    a.Fortschritt = fortschritt;
    a.PromilleVon = 200;
    if (!AusgleichSuchen(a)) {
        leer.Abgebrochen = true;
        return leer;
    }
    teil = a.Teil;

    // Territories that keep no code go; the new ones, in the order of their
    // lowest postal code, take the lowest free numbers.
    std::vector<int> uebrig(static_cast<size_t>(INT16_MAX) + 1, 0);
    for (size_t v = 0; v < k; ++v) {
        if (!dabei[v] && vorher[v] > 0)
            ++uebrig[static_cast<size_t>(vorher[v])];
    }
    std::vector<int> entfernt;
    for (size_t v = 0; v < k; ++v) {
        if (dabei[v] && vorher[v] > 0 && uebrig[static_cast<size_t>(vorher[v])] == 0)
            entfernt.push_back(vorher[v]);
    }
    // A chosen territory goes even when it held no code on the map; one
    // that keeps codes (left out without data) stays.
    for (int nr : gewaehlt) {
        // A chosen territory is also removed unless it is locked or keeps codes. The Position
        // check skips numbers the document does not have.
        if (gebiete.Position(nr) > 0 && !std::binary_search(e.Gesperrt.begin(), e.Gesperrt.end(), nr)
            && uebrig[static_cast<size_t>(nr)] == 0)
            entfernt.push_back(nr);
    }
    std::sort(entfernt.begin(), entfernt.end());
    entfernt.erase(std::unique(entfernt.begin(), entfernt.end()), entfernt.end());

    // The key is the country times 100000 plus the postal code, so country 2 with code 12345 gives
    // 200012345. A part that received no code keeps INT64_MAX.
    std::vector<int64_t> ersterCode(static_cast<size_t>(anzahl), INT64_MAX);
    for (int32_t v : knoten) {
        const int32_t t = teil[static_cast<size_t>(v)];
        if (t >= 0)
            ersterCode[static_cast<size_t>(t)] = std::min<int64_t>(
                ersterCode[static_cast<size_t>(t)],
                static_cast<int64_t>(gr.Land()[static_cast<size_t>(v)]) * 100000 + gr.PLZ()[static_cast<size_t>(v)]);
    }
    std::vector<int> reihenfolge(static_cast<size_t>(anzahl));
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::sort(reihenfolge.begin(), reihenfolge.end(), [&](int a1, int a2) {
        return ersterCode[static_cast<size_t>(a1)] < ersterCode[static_cast<size_t>(a2)];
    });
    // The numbers of removed territories count as free, so new territories can take them.
    std::vector<bool> belegt(static_cast<size_t>(INT16_MAX) + 1, false);
    for (int p = 1; p <= gebiete.Count(); ++p) {
        const int nr = gebiete.Item(p)->Nr();
        if (nr > 0 && !std::binary_search(entfernt.begin(), entfernt.end(), nr))
            belegt[static_cast<size_t>(nr)] = true;
    }
    std::vector<int> nummer(static_cast<size_t>(anzahl), 0);
    int naechste = 1;
    // The lowest free numbers go out in order of each part's first key. With numbers 1, 2 and 4 in
    // use, three new territories get 3, 5 and 6.
    for (int t : reihenfolge) {
        if (ersterCode[static_cast<size_t>(t)] == INT64_MAX)
            continue; // a part left empty
        while (naechste <= INT16_MAX && belegt[static_cast<size_t>(naechste)])
            ++naechste;
        if (naechste > INT16_MAX) {
            leer.Fehler = QCoreApplication::translate("Ausgleich",
                                                      "Es sind nicht genug freie Gebietsnummern vorhanden.");
            return leer;
        }
        nummer[static_cast<size_t>(t)] = naechste;
        belegt[static_cast<size_t>(naechste)] = true;
    }
    const int groesste = *std::max_element(nummer.begin(), nummer.end());
    // Names are zero-padded to at least two digits: 7 becomes "07", and 123 stays "123".
    const int stellen = std::max(2, static_cast<int>(QString::number(groesste).size()));
    // Colours are based on all neighbour links, so territories that meet across a country border
    // also differ. The colours are indexed by part, not by number.
    const std::vector<uint32_t> farben = Faerben(dok, alleNachbarn, teil, anzahl);

    Ergebnisgrundlage g;
    g.Graph = &gr;
    g.Wert = wert;
    g.Vorher = vorher;
    // Nachher starts as a copy of Vorher, and only cut codes are overwritten. A code still at -2,
    // one that no seed reached, gets 0.
    g.Nachher = vorher;
    for (int32_t v : knoten) {
        const int32_t t = teil[static_cast<size_t>(v)];
        g.Nachher[static_cast<size_t>(v)] = t >= 0 ? nummer[static_cast<size_t>(t)] : 0;
    }
    for (int t : reihenfolge) {
        const int nr = nummer[static_cast<size_t>(t)];
        if (nr <= 0)
            continue;
        g.NeueGebiete.push_back(
            {nr, QStringLiteral("%1").arg(nr, stellen, 10, QLatin1Char('0')), farben[static_cast<size_t>(t)]});
        g.Beteiligt.push_back(nr);
    }
    std::sort(g.Beteiligt.begin(), g.Beteiligt.end());
    g.EntfernteGebiete = entfernt;
    g.Mittel = a.Ziel;
    g.Toleranz = e.Toleranz;
    g.Kriterium = leer.Kriterium;
    g.Aufteilung = true;
    // Turns territory numbers into labels, with -1 for none, and measures the border over
    // nachbarn. This is used to compare the border before and after the cut.
    auto schnitt = [&](const std::vector<int>& nummern) {
        std::vector<int32_t> t(k, -1);
        for (size_t v = 0; v < k; ++v)
            t[v] = nummern[v] > 0 ? nummern[v] : -1;
        return Schnittlaenge(nachbarn, t);
    };
    g.Gruende = Aussengruende(dok, a, nummer);
    g.GrenzeVorher = schnitt(g.Vorher);
    g.GrenzeNachher = schnitt(g.Nachher);
    if (fortschritt.Melden)
        fortschritt.Melden(1000);
    Ausgleichsergebnis r = ErgebnisBilden(dok, g);
    r.OhneKennzahlen = luecken;
    r.OhneKennzahlenEinbezogen = wahl.OhneKennzahlenEinbeziehen;
    r.Hinweise = hinweise;
    return r;
}
