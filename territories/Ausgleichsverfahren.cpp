#include "territories/Ausgleichsverfahren.h"

#include "territories/Flaechengraph.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

Nachbarschaft NachbarschaftBilden(const clsFlaechengraph& graph,
                                  const std::vector<std::pair<int32_t, int32_t>>& verbindungen)
{
    Nachbarschaft n;
    if (verbindungen.empty()) {
        n.Anfang = graph.Anfang();
        n.Nachbar = graph.Nachbar();
        n.Grenze = graph.Grenze();
        return n;
    }
    const size_t k = static_cast<size_t>(graph.Knoten());
    std::vector<int32_t> mehr(k, 0);
    for (const auto& [a, b] : verbindungen) {
        ++mehr[static_cast<size_t>(a)];
        ++mehr[static_cast<size_t>(b)];
    }
    n.Anfang.assign(k + 1, 0);
    for (size_t v = 0; v < k; ++v)
        n.Anfang[v + 1] = n.Anfang[v] + (graph.Anfang()[v + 1] - graph.Anfang()[v]) + mehr[v];
    n.Nachbar.resize(static_cast<size_t>(n.Anfang[k]));
    n.Grenze.resize(static_cast<size_t>(n.Anfang[k]));
    std::vector<int32_t> pos(n.Anfang.begin(), n.Anfang.end() - 1);
    for (size_t v = 0; v < k; ++v) {
        for (int32_t e = graph.Anfang()[v]; e < graph.Anfang()[v + 1]; ++e) {
            n.Nachbar[static_cast<size_t>(pos[v])] = graph.Nachbar()[static_cast<size_t>(e)];
            n.Grenze[static_cast<size_t>(pos[v]++)] = graph.Grenze()[static_cast<size_t>(e)];
        }
    }
    for (const auto& [a, b] : verbindungen) {
        n.Nachbar[static_cast<size_t>(pos[static_cast<size_t>(a)]++)] = b;
        n.Nachbar[static_cast<size_t>(pos[static_cast<size_t>(b)]++)] = a;
    }
    return n;
}

double Schnittlaenge(const Nachbarschaft& n, const std::vector<int32_t>& teil)
{
    double summe = 0;
    for (size_t v = 0; v < teil.size(); ++v) {
        if (teil[v] < 0)
            continue;
        for (int32_t e = n.Anfang[v]; e < n.Anfang[v + 1]; ++e) {
            const int32_t w = n.Nachbar[static_cast<size_t>(e)];
            if (static_cast<size_t>(w) > v && teil[static_cast<size_t>(w)] >= 0
                && teil[static_cast<size_t>(w)] != teil[v])
                summe += n.Grenze[static_cast<size_t>(e)];
        }
    }
    return summe;
}

namespace {

class Suche
{
public:
    explicit Suche(Ausgleichsaufgabe& a)
        : m_a(a)
        , m_n(*a.Nachbarn)
        , m_g(*a.Graph)
        , m_k(static_cast<size_t>(a.K))
    {
        const size_t knoten = m_a.Teil.size();
        m_anfang = m_a.Teil;
        Zaehlen();
        Band(m_a.Toleranz);
        m_skala = m_a.Ziel != 0 ? 1 / std::abs(m_a.Ziel) : 1;
        m_marke.assign(m_g.TeilKnoten().size(), 0);
        m_gruppe.assign(knoten, 0);
        m_vorgaenger.assign(knoten, -1);
        m_wegsumme.assign(knoten, 0);
        m_weglaenge.assign(knoten, 0);
        m_umfang.assign(knoten, 0);
        for (size_t v = 0; v < knoten; ++v)
            m_umfang[v] = m_a.Graph->Umfang()[v];
        m_kappa = std::clamp(m_a.Kompaktheit, 0, 100) / 100.0;
    }

    bool Laufen()
    {
        m_start = Gesamtstrafe();
        // The search stops with territories just outside the band's edges
        // (every move left would push a neighbour out by more than it brings
        // in). So, while some are outside, it goes on with a narrower band:
        // those edges lie inside the one asked for.
        // A narrower band may also push a territory out of the wide one:
        // the state nearest to the band asked for is kept.
        // Chains only where single codes do not reach the band: they cost
        // more time and, where single codes would do, more changes.
        const double toleranz = m_a.Toleranz;
        std::vector<int32_t> besterTeil = m_a.Teil;
        double besteStrafe = m_start;
        for (bool ketten : {false, true}) {
            if (besteStrafe <= 0)
                break;
            if (besterTeil != m_a.Teil) {
                m_a.Teil = besterTeil;
                Zaehlen();
            }
            for (double anteil : {1.0, 0.75, 0.5, 0.25, 0.0}) {
                Band(toleranz * anteil);
                while (true) {
                    const int n = Durchgang(false);
                    if (n < 0)
                        return false;
                    if (n > 0)
                        continue;
                    // Single codes no longer help: a chain of them may.
                    if (!ketten || Gesamtstrafe() <= 0)
                        break;
                    const int k = Kettendurchgang();
                    if (k < 0)
                        return false;
                    if (k == 0)
                        break;
                }
                Band(toleranz);
                const double strafe = Gesamtstrafe();
                if (strafe < besteStrafe) {
                    besteStrafe = strafe;
                    besterTeil = m_a.Teil;
                }
                if (strafe <= 0)
                    break;
            }
        }
        if (besterTeil != m_a.Teil) {
            m_a.Teil = besterTeil;
            Zaehlen();
        }
        // Then shorter borders, as far as the slider asks, without any
        // territory moving away from the band.
        while (true) {
            const int n = Durchgang(true);
            if (n < 0)
                return false;
            if (n == 0)
                break;
        }
        GruendeFinden();
        Melden(1000);
        return true;
    }

private:
    struct Kandidat
    {
        double Wertung;
        int32_t Knoten;
        int32_t Von;
        int32_t Nach;
    };

    // Measure and number of codes of every territory.
    void Zaehlen()
    {
        m_summe.assign(m_k, 0);
        m_anzahl.assign(m_k, 0);
        for (size_t v = 0; v < m_a.Teil.size(); ++v) {
            const int32_t t = m_a.Teil[v];
            if (t >= 0) {
                m_summe[static_cast<size_t>(t)] += m_a.Wert[v];
                ++m_anzahl[static_cast<size_t>(t)];
            }
        }
    }

    void Band(double toleranz)
    {
        m_unten = m_a.Ziel * (1 - toleranz);
        m_oben = m_a.Ziel * (1 + toleranz);
    }

    // Above the band (> 0), below (< 0) or inside (0), in units of the mean.
    double Ueberhang(double v) const
    {
        const double d = v > m_oben ? v - m_oben : v < m_unten ? v - m_unten : 0;
        return d * m_skala;
    }
    double Strafe(double v) const
    {
        const double d = Ueberhang(v);
        return d * d;
    }
    double Gesamtstrafe() const
    {
        double p = 0;
        for (double s : m_summe)
            p += Strafe(s);
        return p;
    }

    // Change of the penalty when the value x goes from territory a to b.
    double Delta(double x, int32_t a, int32_t b) const
    {
        const double sa = m_summe[static_cast<size_t>(a)];
        const double sb = m_summe[static_cast<size_t>(b)];
        return Strafe(sa - x) + Strafe(sb + x) - Strafe(sa) - Strafe(sb);
    }

    // Border of v towards territory t (km).
    double GrenzeZu(int32_t v, int32_t t) const
    {
        double l = 0;
        for (int32_t e = m_n.Anfang[static_cast<size_t>(v)]; e < m_n.Anfang[static_cast<size_t>(v) + 1]; ++e) {
            if (m_a.Teil[static_cast<size_t>(m_n.Nachbar[static_cast<size_t>(e)])] == t)
                l += m_n.Grenze[static_cast<size_t>(e)];
        }
        return l;
    }

    // Share of v's outline that would stop being territory border: -1..1.
    double Verdichtung(int32_t v, int32_t von, int32_t nach) const
    {
        const double u = m_umfang[static_cast<size_t>(v)];
        return u > 0 ? (GrenzeZu(v, nach) - GrenzeZu(v, von)) / u : 0;
    }

    bool Beweglich(int32_t v) const
    {
        const int32_t t = m_a.Teil[static_cast<size_t>(v)];
        return t >= 0 && !m_a.Fest[static_cast<size_t>(v)] && m_anzahl[static_cast<size_t>(t)] > 1;
    }

    // The territory of a piece of an area.
    int32_t TeilGebiet(int32_t stueck) const
    {
        return m_a.Teil[static_cast<size_t>(m_g.TeilKnoten()[static_cast<size_t>(stueck)])];
    }

    // The pieces that share an edge with piece p.
    std::span<const int32_t> Nachbarteile(int32_t p) const
    {
        const auto anfang = static_cast<size_t>(m_g.TeilAnfang()[static_cast<size_t>(p)]);
        const auto ende = static_cast<size_t>(m_g.TeilAnfang()[static_cast<size_t>(p) + 1]);
        return {m_g.TeilNachbar().data() + anfang, ende - anfang};
    }

    // Calls f(q) for every piece q of territory t that shares an edge with a
    // piece on land of the codes of `gruppe` and is no piece of the group's
    // codes itself (those are marked with m_gruppenMarke).
    template <typename F>
    void NachbarteileImGebiet(const std::vector<int32_t>& gruppe, int32_t t, F&& f) const
    {
        for (int32_t v : gruppe) {
            for (int32_t i = m_g.LandteilAnfang()[static_cast<size_t>(v)];
                 i < m_g.LandteilAnfang()[static_cast<size_t>(v) + 1]; ++i) {
                const int32_t p = m_g.Landteil()[static_cast<size_t>(i)];
                for (int32_t q : Nachbarteile(p)) {
                    const int32_t w = m_g.TeilKnoten()[static_cast<size_t>(q)];
                    if (m_a.Teil[static_cast<size_t>(w)] == t && m_gruppe[static_cast<size_t>(w)] != m_gruppenMarke)
                        f(q);
                }
            }
        }
    }

    // Whether taking the codes of m_gruppe (marked with m_gruppenMarke) out
    // of territory t keeps t in as many pieces on the map as it has: the
    // pieces of t they border stay connected without them.
    bool BleibtZusammen(const std::vector<int32_t>& gruppe, int32_t t)
    {
        const uint32_t gesehen = ++m_stempel;
        const uint32_t gesucht = ++m_stempel;
        size_t offen = 0;
        int32_t erster = -1;
        NachbarteileImGebiet(gruppe, t, [&](int32_t q) {
            if (m_marke[static_cast<size_t>(q)] == gesucht)
                return;
            m_marke[static_cast<size_t>(q)] = gesucht;
            ++offen;
            if (erster < 0)
                erster = q;
        });
        if (offen <= 1)
            return true;
        // Search from one of them, the group taken out, until all are found.
        m_marke[static_cast<size_t>(erster)] = gesehen;
        --offen;
        m_stapel.assign(1, erster);
        while (!m_stapel.empty() && offen > 0) {
            const int32_t p = m_stapel.back();
            m_stapel.pop_back();
            for (int32_t q : Nachbarteile(p)) {
                uint32_t& marke = m_marke[static_cast<size_t>(q)];
                if (marke == gesehen)
                    continue;
                const int32_t w = m_g.TeilKnoten()[static_cast<size_t>(q)];
                if (m_a.Teil[static_cast<size_t>(w)] != t || m_gruppe[static_cast<size_t>(w)] == m_gruppenMarke)
                    continue;
                if (marke == gesucht)
                    --offen;
                marke = gesehen;
                m_stapel.push_back(q);
            }
        }
        return offen == 0;
    }

    // Whether the codes of m_gruppe, joining territory u, add no piece to
    // it: every piece of theirs on land hangs on a piece of u, directly or
    // through the others. (A code in the sea joins through the links of
    // the neighbourhood.)
    bool HaengtAn(const std::vector<int32_t>& gruppe, int32_t u)
    {
        const uint32_t gesehen = ++m_stempel;
        size_t offen = 0;
        m_stapel.clear();
        for (int32_t v : gruppe) {
            for (int32_t i = m_g.LandteilAnfang()[static_cast<size_t>(v)];
                 i < m_g.LandteilAnfang()[static_cast<size_t>(v) + 1]; ++i) {
                const int32_t p = m_g.Landteil()[static_cast<size_t>(i)];
                ++offen;
                for (int32_t q : Nachbarteile(p)) {
                    const int32_t w = m_g.TeilKnoten()[static_cast<size_t>(q)];
                    if (m_a.Teil[static_cast<size_t>(w)] == u && m_gruppe[static_cast<size_t>(w)] != m_gruppenMarke) {
                        m_marke[static_cast<size_t>(p)] = gesehen;
                        m_stapel.push_back(p);
                        --offen;
                        break;
                    }
                }
            }
        }
        while (!m_stapel.empty() && offen > 0) {
            const int32_t p = m_stapel.back();
            m_stapel.pop_back();
            for (int32_t q : Nachbarteile(p)) {
                if (m_marke[static_cast<size_t>(q)] == gesehen
                    || m_gruppe[static_cast<size_t>(m_g.TeilKnoten()[static_cast<size_t>(q)])] != m_gruppenMarke)
                    continue;
                m_marke[static_cast<size_t>(q)] = gesehen;
                --offen;
                m_stapel.push_back(q);
            }
        }
        return offen == 0;
    }

    // Both checks for the codes of `gruppe` going from t to u.
    bool Zulaessig(const std::vector<int32_t>& gruppe, int32_t t, int32_t u)
    {
        ++m_gruppenMarke;
        for (int32_t v : gruppe)
            m_gruppe[static_cast<size_t>(v)] = m_gruppenMarke;
        return HaengtAn(gruppe, u) && BleibtZusammen(gruppe, t);
    }

    void Verschieben(int32_t v, int32_t von, int32_t nach)
    {
        const double x = m_a.Wert[static_cast<size_t>(v)];
        m_summe[static_cast<size_t>(von)] -= x;
        m_summe[static_cast<size_t>(nach)] += x;
        --m_anzahl[static_cast<size_t>(von)];
        ++m_anzahl[static_cast<size_t>(nach)];
        m_a.Teil[static_cast<size_t>(v)] = nach;
    }

    // The score of moving v from `von` to `nach`; 0 when the move is not wanted.
    double Wertung(int32_t v, int32_t von, int32_t nach, bool verdichten) const
    {
        const double d = Delta(m_a.Wert[static_cast<size_t>(v)], von, nach);
        if (!verdichten) {
            if (d >= -1e-12)
                return 0;
            // Even "few changes" keeps a little of the shape: ragged borders
            // block later moves and so cost more moves in the end.
            const double faktor = 1 + (0.5 + 0.5 * m_kappa) * Verdichtung(v, von, nach);
            return faktor > 1e-9 ? d * faktor : 0;
        }
        if (d > 1e-15)
            return 0;
        // A code going back where it was is one change less: any shorter
        // border will do; otherwise the slider sets how much shorter.
        const double r = Verdichtung(v, von, nach);
        const double schwelle = nach == m_anfang[static_cast<size_t>(v)] ? 0 : (1 - m_kappa) / 2;
        return r > schwelle + 1e-9 ? -r : 0;
    }

    void Melden(int promille)
    {
        // Never backwards, though a narrower band starts further off.
        promille = std::max(promille, m_gemeldet);
        m_gemeldet = promille;
        if (m_a.Fortschritt.Melden)
            m_a.Fortschritt.Melden(m_a.PromilleVon + (m_a.PromilleBis - m_a.PromilleVon) * promille / 1000);
    }
    bool Abgebrochen() const { return m_a.Fortschritt.Abbrechen && m_a.Fortschritt.Abbrechen(); }

    void Fortschritt()
    {
        if (m_start > 0)
            Melden(static_cast<int>(std::clamp(1 - std::sqrt(Gesamtstrafe() / m_start), 0.0, 1.0) * 900));
    }

    // One pass over the border codes; the number of moves, -1 when cancelled.
    int Durchgang(bool verdichten)
    {
        if (Abgebrochen())
            return -1;
        m_kandidaten.clear();
        const int32_t knoten = static_cast<int32_t>(m_a.Teil.size());
        for (int32_t v = 0; v < knoten; ++v) {
            if (!Beweglich(v))
                continue;
            const int32_t von = m_a.Teil[static_cast<size_t>(v)];
            Kandidat bester{0, v, von, -1};
            for (int32_t e = m_n.Anfang[static_cast<size_t>(v)]; e < m_n.Anfang[static_cast<size_t>(v) + 1]; ++e) {
                const int32_t nach = m_a.Teil[static_cast<size_t>(m_n.Nachbar[static_cast<size_t>(e)])];
                if (nach < 0 || nach == von || nach == bester.Nach)
                    continue;
                const double w = Wertung(v, von, nach, verdichten);
                if (w < bester.Wertung)
                    bester = {w, v, von, nach};
            }
            if (bester.Nach >= 0)
                m_kandidaten.push_back(bester);
        }
        std::sort(m_kandidaten.begin(), m_kandidaten.end(), [](const Kandidat& a, const Kandidat& b) {
            return a.Wertung != b.Wertung ? a.Wertung < b.Wertung : a.Knoten < b.Knoten;
        });
        int zuege = 0;
        std::vector<int32_t> einer(1);
        for (const Kandidat& k : m_kandidaten) {
            if ((zuege & 255) == 255 && Abgebrochen())
                return -1;
            if (m_a.Teil[static_cast<size_t>(k.Knoten)] != k.Von || !Beweglich(k.Knoten))
                continue;
            // The values moved since the pass began: score again, and the
            // code must still touch the territory it goes to.
            if (!Beruehrt(k.Knoten, k.Nach))
                continue;
            einer[0] = k.Knoten;
            if (Wertung(k.Knoten, k.Von, k.Nach, verdichten) >= 0 || !Zulaessig(einer, k.Von, k.Nach))
                continue;
            Verschieben(k.Knoten, k.Von, k.Nach);
            ++zuege;
        }
        if (!verdichten)
            Fortschritt();
        return zuege;
    }

    // A neighbour of v in territory t (links of length 0 count).
    bool Beruehrt(int32_t v, int32_t t) const
    {
        for (int32_t e = m_n.Anfang[static_cast<size_t>(v)]; e < m_n.Anfang[static_cast<size_t>(v) + 1]; ++e) {
            if (m_a.Teil[static_cast<size_t>(m_n.Nachbar[static_cast<size_t>(e)])] == t)
                return true;
        }
        return false;
    }

    // ---- chains ----------------------------------------------------------

    // The pairs of neighbouring territories (t gives, u takes) where moving
    // some of t's measure to u could lower the penalty, the largest gap first.
    std::vector<std::pair<int32_t, int32_t>> Paare() const
    {
        // Every pair once, from the neighbourhood (K may be in the thousands).
        std::vector<uint64_t> nachbarn;
        for (size_t v = 0; v < m_a.Teil.size(); ++v) {
            const int32_t t = m_a.Teil[v];
            if (t < 0)
                continue;
            for (int32_t e = m_n.Anfang[v]; e < m_n.Anfang[v + 1]; ++e) {
                const int32_t u = m_a.Teil[static_cast<size_t>(m_n.Nachbar[static_cast<size_t>(e)])];
                if (u >= 0 && u != t)
                    nachbarn.push_back(static_cast<uint64_t>(t) << 32 | static_cast<uint32_t>(u));
            }
        }
        std::sort(nachbarn.begin(), nachbarn.end());
        nachbarn.erase(std::unique(nachbarn.begin(), nachbarn.end()), nachbarn.end());
        std::vector<std::tuple<double, int32_t, int32_t>> paare;
        for (uint64_t paar : nachbarn) {
            const auto t = static_cast<int32_t>(paar >> 32);
            const auto u = static_cast<int32_t>(paar & 0xFFFFFFFFu);
            const double luecke = Ueberhang(m_summe[static_cast<size_t>(t)])
                                  - Ueberhang(m_summe[static_cast<size_t>(u)]);
            if (luecke > 1e-12)
                paare.emplace_back(-luecke, t, u);
        }
        std::sort(paare.begin(), paare.end());
        std::vector<std::pair<int32_t, int32_t>> r;
        r.reserve(paare.size());
        for (const auto& [l, t, u] : paare)
            r.emplace_back(t, u);
        return r;
    }

    // Searches territory t from its border with u: every code reached is
    // the end of a chain back to that border, whose codes together would
    // move to u. The best chains are tried until one keeps both territories
    // in their pieces.
    bool KetteZiehen(int32_t t, int32_t u)
    {
        const uint32_t runde = ++m_wegrunde;
        if (m_wegbesuch.size() != m_a.Teil.size())
            m_wegbesuch.assign(m_a.Teil.size(), 0);
        m_schlange.clear();
        std::vector<int32_t> einer(1);
        for (int32_t i = m_gebietAnfang[static_cast<size_t>(t)]; i < m_gebietAnfang[static_cast<size_t>(t) + 1]; ++i) {
            const int32_t v = m_gebietKnoten[static_cast<size_t>(i)];
            if (!Kettenglied(v, t) || !Beruehrt(v, u))
                continue;
            einer[0] = v;
            ++m_gruppenMarke;
            m_gruppe[static_cast<size_t>(v)] = m_gruppenMarke;
            if (!HaengtAn(einer, u))
                continue;
            m_wegbesuch[static_cast<size_t>(v)] = runde;
            m_vorgaenger[static_cast<size_t>(v)] = -1;
            m_wegsumme[static_cast<size_t>(v)] = m_a.Wert[static_cast<size_t>(v)];
            m_weglaenge[static_cast<size_t>(v)] = 1;
            m_schlange.push_back(v);
        }
        // Chains longer than the territory can give are no use; very long
        // ones cost more changes than they are worth.
        const int32_t grenze = std::min<int32_t>(m_anzahl[static_cast<size_t>(t)] - 1, 400);
        struct Ende
        {
            double Delta;
            int32_t Laenge;
            int32_t Knoten;
        };
        std::vector<Ende> enden;
        for (size_t i = 0; i < m_schlange.size(); ++i) {
            const int32_t v = m_schlange[i];
            const int32_t laenge = m_weglaenge[static_cast<size_t>(v)];
            const double d = Delta(m_wegsumme[static_cast<size_t>(v)], t, u);
            if (d < -1e-12)
                enden.push_back({d, laenge, v});
            if (laenge >= grenze)
                continue;
            for (int32_t e = m_n.Anfang[static_cast<size_t>(v)]; e < m_n.Anfang[static_cast<size_t>(v) + 1]; ++e) {
                if (m_n.Grenze[static_cast<size_t>(e)] <= 0)
                    continue; // a link over the sea is no way through
                const int32_t w = m_n.Nachbar[static_cast<size_t>(e)];
                if (m_wegbesuch[static_cast<size_t>(w)] == runde || !Kettenglied(w, t))
                    continue;
                m_wegbesuch[static_cast<size_t>(w)] = runde;
                m_vorgaenger[static_cast<size_t>(w)] = v;
                m_wegsumme[static_cast<size_t>(w)] = m_wegsumme[static_cast<size_t>(v)]
                                                     + m_a.Wert[static_cast<size_t>(w)];
                m_weglaenge[static_cast<size_t>(w)] = laenge + 1;
                m_schlange.push_back(w);
            }
        }
        if (enden.empty())
            return false;
        // Each code a chain moves is a change: a chain that brings most of
        // the best one's gain with fewer codes goes first.
        double besteDelta = 0;
        for (const Ende& x : enden)
            besteDelta = std::min(besteDelta, x.Delta);
        const double genug = besteDelta * 0.75;
        std::sort(enden.begin(), enden.end(), [genug](const Ende& a, const Ende& b) {
            const bool ga = a.Delta <= genug;
            const bool gb = b.Delta <= genug;
            if (ga != gb)
                return ga;
            if (ga && a.Laenge != b.Laenge)
                return a.Laenge < b.Laenge;
            return a.Delta != b.Delta ? a.Delta < b.Delta : a.Laenge < b.Laenge;
        });
        const size_t versuche = std::min<size_t>(enden.size(), 12);
        std::vector<int32_t> kette;
        for (size_t i = 0; i < versuche; ++i) {
            kette.clear();
            for (int32_t v = enden[i].Knoten; v >= 0; v = m_vorgaenger[static_cast<size_t>(v)])
                kette.push_back(v);
            // Where the chain cuts pockets off the territory, they go with it.
            if (!TaschenEinsammeln(kette, t))
                continue;
            double x = 0;
            for (int32_t v : kette)
                x += m_a.Wert[static_cast<size_t>(v)];
            if (Delta(x, t, u) >= -1e-12 || static_cast<int32_t>(kette.size()) >= m_anzahl[static_cast<size_t>(t)]
                || !Zulaessig(kette, t, u))
                continue;
            for (int32_t v : kette)
                Verschieben(v, t, u);
            return true;
        }
        return false;
    }

    // A code a chain may pass: in t, free to move, and in one piece on land
    // (the pieces of a chain must hang together).
    bool Kettenglied(int32_t v, int32_t t) const
    {
        return m_a.Teil[static_cast<size_t>(v)] == t && !m_a.Fest[static_cast<size_t>(v)]
               && !m_g.Zerrissen()[static_cast<size_t>(v)];
    }

    // Adds to `gruppe` the parts of t that taking it out would cut off from
    // the rest (all but the largest part); false when one of them cannot
    // move.
    bool TaschenEinsammeln(std::vector<int32_t>& gruppe, int32_t t)
    {
        ++m_gruppenMarke;
        for (int32_t v : gruppe)
            m_gruppe[static_cast<size_t>(v)] = m_gruppenMarke;
        // The pieces of t next to the group, each the start of a part.
        std::vector<int32_t> anfaenge;
        const uint32_t gesehen = ++m_stempel;
        NachbarteileImGebiet(gruppe, t, [&](int32_t q) { anfaenge.push_back(q); });
        std::vector<std::vector<int32_t>> teile; // nodes of every part
        for (int32_t a : anfaenge) {
            if (m_marke[static_cast<size_t>(a)] == gesehen)
                continue;
            teile.emplace_back();
            std::vector<int32_t>& knoten = teile.back();
            m_marke[static_cast<size_t>(a)] = gesehen;
            m_stapel.assign(1, a);
            while (!m_stapel.empty()) {
                const int32_t p = m_stapel.back();
                m_stapel.pop_back();
                knoten.push_back(m_g.TeilKnoten()[static_cast<size_t>(p)]);
                for (int32_t q : Nachbarteile(p)) {
                    const int32_t w = m_g.TeilKnoten()[static_cast<size_t>(q)];
                    if (m_marke[static_cast<size_t>(q)] == gesehen || m_a.Teil[static_cast<size_t>(w)] != t
                        || m_gruppe[static_cast<size_t>(w)] == m_gruppenMarke)
                        continue;
                    m_marke[static_cast<size_t>(q)] = gesehen;
                    m_stapel.push_back(q);
                }
            }
        }
        if (teile.size() <= 1)
            return true;
        const auto groesster = std::max_element(teile.begin(), teile.end(),
                                                [](const auto& a, const auto& b) { return a.size() < b.size(); });
        for (auto it = teile.begin(); it != teile.end(); ++it) {
            if (it == groesster)
                continue;
            for (int32_t v : *it) {
                if (m_gruppe[static_cast<size_t>(v)] == m_gruppenMarke)
                    continue; // a code with several pieces, met twice
                if (m_a.Fest[static_cast<size_t>(v)])
                    return false;
                m_gruppe[static_cast<size_t>(v)] = m_gruppenMarke;
                gruppe.push_back(v);
            }
        }
        return true;
    }

    // One pass over the pairs; the number of chains moved, -1 when cancelled.
    int Kettendurchgang()
    {
        if (Abgebrochen())
            return -1;
        // The codes of every territory as the pass begins (a code that
        // joins one during the pass waits for the next).
        m_gebietAnfang.assign(m_k + 1, 0);
        for (int32_t t : m_a.Teil) {
            if (t >= 0)
                ++m_gebietAnfang[static_cast<size_t>(t) + 1];
        }
        for (size_t t = 0; t < m_k; ++t)
            m_gebietAnfang[t + 1] += m_gebietAnfang[t];
        m_gebietKnoten.assign(static_cast<size_t>(m_gebietAnfang[m_k]), 0);
        {
            std::vector<int32_t> pos(m_gebietAnfang.begin(), m_gebietAnfang.end() - 1);
            for (size_t v = 0; v < m_a.Teil.size(); ++v) {
                if (m_a.Teil[v] >= 0)
                    m_gebietKnoten[static_cast<size_t>(pos[static_cast<size_t>(m_a.Teil[v])]++)] = static_cast<int32_t>(
                        v);
            }
        }
        int zuege = 0;
        for (const auto& [t, u] : Paare()) {
            if (Ueberhang(m_summe[static_cast<size_t>(t)]) - Ueberhang(m_summe[static_cast<size_t>(u)]) <= 1e-12)
                continue;
            if (KetteZiehen(t, u)) {
                ++zuege;
                if ((zuege & 15) == 15 && Abgebrochen())
                    return -1;
            }
        }
        Fortschritt();
        return zuege;
    }

    // ---- reasons ---------------------------------------------------------

    void GruendeFinden()
    {
        m_a.Gruende.assign(m_k, Aussengrund::Keiner);
        m_a.GrundKnoten.assign(m_k, -1);
        std::vector<uint8_t> nachbar(m_k, 0);
        std::vector<double> fest(m_k, 0);
        std::vector<int32_t> groesste(m_k, -1);
        for (size_t v = 0; v < m_a.Teil.size(); ++v) {
            const int32_t t = m_a.Teil[v];
            if (t < 0)
                continue;
            const auto ti = static_cast<size_t>(t);
            if (m_a.Fest[v])
                fest[ti] += m_a.Wert[v];
            if (groesste[ti] < 0 || m_a.Wert[v] > m_a.Wert[static_cast<size_t>(groesste[ti])])
                groesste[ti] = static_cast<int32_t>(v);
            for (int32_t e = m_n.Anfang[v]; e < m_n.Anfang[v + 1]; ++e) {
                const int32_t u = m_a.Teil[static_cast<size_t>(m_n.Nachbar[static_cast<size_t>(e)])];
                if (u >= 0 && u != t)
                    nachbar[ti] = 1;
            }
        }
        for (size_t t = 0; t < m_k; ++t) {
            const double s = m_summe[t];
            if (Ueberhang(s) == 0)
                continue;
            Aussengrund& g = m_a.Gruende[t];
            if (!nachbar[t]) {
                g = Aussengrund::KeinNachbar;
            } else if (s > m_oben && groesste[t] >= 0 && m_a.Wert[static_cast<size_t>(groesste[t])] > m_oben) {
                g = Aussengrund::PLZZuGross;
                m_a.GrundKnoten[t] = groesste[t];
            } else if (s > m_oben && fest[t] > m_oben) {
                g = Aussengrund::FestZuViel;
            } else {
                g = Aussengrund::KeinTauschMehr;
            }
        }
    }

    Ausgleichsaufgabe& m_a;
    const Nachbarschaft& m_n;
    const clsFlaechengraph& m_g;
    size_t m_k;
    std::vector<double> m_summe;
    std::vector<int32_t> m_anzahl;
    std::vector<double> m_umfang;
    std::vector<int32_t> m_anfang; // territory of every code when the search began
    double m_unten = 0;
    double m_oben = 0;
    double m_skala = 1;
    double m_kappa = 0.5;
    double m_start = 0;
    int m_gemeldet = 0;
    std::vector<Kandidat> m_kandidaten;
    std::vector<uint32_t> m_marke; // per piece
    uint32_t m_stempel = 0;
    std::vector<uint32_t> m_gruppe; // per node: m_gruppenMarke while it is in the group checked
    uint32_t m_gruppenMarke = 0;
    std::vector<int32_t> m_stapel;
    // The search for chains, per node.
    std::vector<uint32_t> m_wegbesuch;
    uint32_t m_wegrunde = 0;
    std::vector<int32_t> m_vorgaenger;
    std::vector<double> m_wegsumme;
    std::vector<int32_t> m_weglaenge;
    std::vector<int32_t> m_schlange;
    std::vector<int32_t> m_gebietAnfang; // the codes of territory t: m_gebietKnoten[m_gebietAnfang[t] ..]
    std::vector<int32_t> m_gebietKnoten;
};

} // namespace

bool AusgleichSuchen(Ausgleichsaufgabe& aufgabe)
{
    if (aufgabe.K <= 0 || !aufgabe.Graph || !aufgabe.Nachbarn)
        return true;
    return Suche(aufgabe).Laufen();
}
