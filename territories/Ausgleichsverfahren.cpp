#include "territories/Ausgleichsverfahren.h"

#include "territories/Flaechengraph.h"

#include <algorithm>
#include <cmath>

Nachbarschaft NachbarschaftBilden(const clsFlaechengraph& graph,
                                  const std::vector<std::pair<int32_t, int32_t>>& verbindungen)
{
    Nachbarschaft n;
    if (verbindungen.empty()) {
        n.Anfang = graph.Anfang;
        n.Nachbar = graph.Nachbar;
        n.Grenze = graph.Grenze;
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
        n.Anfang[v + 1] = n.Anfang[v] + (graph.Anfang[v + 1] - graph.Anfang[v]) + mehr[v];
    n.Nachbar.resize(static_cast<size_t>(n.Anfang[k]));
    n.Grenze.resize(static_cast<size_t>(n.Anfang[k]));
    std::vector<int32_t> pos(n.Anfang.begin(), n.Anfang.end() - 1);
    for (size_t v = 0; v < k; ++v) {
        for (int32_t e = graph.Anfang[v]; e < graph.Anfang[v + 1]; ++e) {
            n.Nachbar[static_cast<size_t>(pos[v])] = graph.Nachbar[static_cast<size_t>(e)];
            n.Grenze[static_cast<size_t>(pos[v]++)] = graph.Grenze[static_cast<size_t>(e)];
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
        , m_k(static_cast<size_t>(a.K))
    {
        const size_t knoten = m_a.Teil.size();
        m_anfang = m_a.Teil;
        Zaehlen();
        Band(m_a.Toleranz);
        m_skala = m_a.Ziel != 0 ? 1 / std::abs(m_a.Ziel) : 1;
        m_marke.assign(knoten, 0);
        m_umfang.assign(knoten, 0);
        for (size_t v = 0; v < knoten; ++v)
            m_umfang[v] = m_a.Graph->Umfang[v];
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
        const double toleranz = m_a.Toleranz;
        std::vector<int32_t> besterTeil = m_a.Teil;
        double besteStrafe = m_start;
        for (double anteil : {1.0, 0.75, 0.5, 0.25, 0.0}) {
            Band(toleranz * anteil);
            while (true) {
                const int n = Durchgang(false);
                if (n < 0)
                    return false;
                if (n == 0)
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

    double Abstand(double v) const
    {
        const double d = v > m_oben ? v - m_oben : v < m_unten ? m_unten - v : 0;
        return d * m_skala;
    }
    double Strafe(double v) const
    {
        const double d = Abstand(v);
        return d * d;
    }
    double Gesamtstrafe() const
    {
        double p = 0;
        for (double s : m_summe)
            p += Strafe(s);
        return p;
    }

    // Change of the penalty when node v's value x goes from a to b.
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

    // Whether taking v out of its territory keeps the piece it belongs to
    // in one piece: all its neighbours of that territory stay connected.
    bool Zusammenhaengend(int32_t v)
    {
        const int32_t t = m_a.Teil[static_cast<size_t>(v)];
        m_eigene.clear();
        for (int32_t e = m_n.Anfang[static_cast<size_t>(v)]; e < m_n.Anfang[static_cast<size_t>(v) + 1]; ++e) {
            const int32_t w = m_n.Nachbar[static_cast<size_t>(e)];
            if (m_a.Teil[static_cast<size_t>(w)] == t)
                m_eigene.push_back(w);
        }
        std::sort(m_eigene.begin(), m_eigene.end());
        m_eigene.erase(std::unique(m_eigene.begin(), m_eigene.end()), m_eigene.end());
        if (m_eigene.size() <= 1)
            return true;
        // Search from one of them, v taken out, until all are found.
        const uint32_t gesehen = ++m_stempel;
        const uint32_t gesucht = ++m_stempel;
        for (int32_t w : m_eigene)
            m_marke[static_cast<size_t>(w)] = gesucht;
        m_marke[static_cast<size_t>(v)] = gesehen;
        m_marke[static_cast<size_t>(m_eigene.front())] = gesehen;
        m_stapel.assign(1, m_eigene.front());
        size_t offen = m_eigene.size() - 1;
        while (!m_stapel.empty() && offen > 0) {
            const int32_t x = m_stapel.back();
            m_stapel.pop_back();
            for (int32_t e = m_n.Anfang[static_cast<size_t>(x)]; e < m_n.Anfang[static_cast<size_t>(x) + 1]; ++e) {
                const int32_t w = m_n.Nachbar[static_cast<size_t>(e)];
                uint32_t& marke = m_marke[static_cast<size_t>(w)];
                if (m_a.Teil[static_cast<size_t>(w)] != t || marke == gesehen)
                    continue;
                if (marke == gesucht)
                    --offen;
                marke = gesehen;
                m_stapel.push_back(w);
            }
        }
        return offen == 0;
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
        for (const Kandidat& k : m_kandidaten) {
            if ((zuege & 255) == 255 && Abgebrochen())
                return -1;
            if (m_a.Teil[static_cast<size_t>(k.Knoten)] != k.Von || !Beweglich(k.Knoten))
                continue;
            // The values moved since the pass began: score again, and the
            // code must still touch the territory it goes to.
            if (!Beruehrt(k.Knoten, k.Nach))
                continue;
            if (Wertung(k.Knoten, k.Von, k.Nach, verdichten) >= 0 || !Zusammenhaengend(k.Knoten))
                continue;
            const double x = m_a.Wert[static_cast<size_t>(k.Knoten)];
            m_summe[static_cast<size_t>(k.Von)] -= x;
            m_summe[static_cast<size_t>(k.Nach)] += x;
            --m_anzahl[static_cast<size_t>(k.Von)];
            ++m_anzahl[static_cast<size_t>(k.Nach)];
            m_a.Teil[static_cast<size_t>(k.Knoten)] = k.Nach;
            ++zuege;
        }
        if (!verdichten && m_start > 0)
            Melden(static_cast<int>(std::clamp(1 - std::sqrt(Gesamtstrafe() / m_start), 0.0, 1.0) * 900));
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

    Ausgleichsaufgabe& m_a;
    const Nachbarschaft& m_n;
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
    std::vector<uint32_t> m_marke;
    uint32_t m_stempel = 0;
    std::vector<int32_t> m_eigene;
    std::vector<int32_t> m_stapel;
};

} // namespace

bool AusgleichSuchen(Ausgleichsaufgabe& aufgabe)
{
    if (aufgabe.K <= 0 || !aufgabe.Graph || !aufgabe.Nachbarn)
        return true;
    return Suche(aufgabe).Laufen();
}
