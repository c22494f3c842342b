#include "data/Klassengrenzen.h"

#include "core/Zahlen.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

struct KlassenKennung
{
    Klasseneinteilung Einteilung;
    const char16_t* Wort;
};

constexpr KlassenKennung kKlassenKennungen[] = {
    {Klasseneinteilung::GleicheBreite, u"GleicheBreite"},
    {Klasseneinteilung::Quantile, u"Quantile"},
    {Klasseneinteilung::NatuerlicheUnterbrechungen, u"NatuerlicheUnterbrechungen"},
    {Klasseneinteilung::GerundeteGrenzen, u"GerundeteGrenzen"},
};

// Whole within the noise of binary fractions (0.3 / 0.1 is 2.9999999999999996).
bool KlassenGanz(double q)
{
    return std::abs(q - std::round(q)) <= 1e-9 * std::max(1.0, std::abs(q));
}

// m * 10^exponent, exact to the nearest double also for negative exponents
// (dividing by a power of ten keeps 0.1 where multiplying by 0.1 would not).
double KlassenStufe(double m, int exponent)
{
    return exponent >= 0 ? m * std::pow(10.0, exponent) : m / std::pow(10.0, -exponent);
}

// The distinct values of a sorted list and how often each occurs.
struct Gewichtet
{
    std::vector<double> Werte;
    std::vector<double> Anzahl;
};

Gewichtet Verdichten(std::span<const double> sortiert)
{
    Gewichtet g;
    for (const double v : sortiert) {
        if (g.Werte.empty() || v != g.Werte.back()) {
            g.Werte.push_back(v);
            g.Anzahl.push_back(1);
        } else {
            g.Anzahl.back() += 1;
        }
    }
    return g;
}

} // namespace

QStringList KlasseneinteilungNamen()
{
    return {QCoreApplication::translate("Klasseneinteilung", "Gleiche Breite"),
            QCoreApplication::translate("Klasseneinteilung", "Quantile (gleiche Anzahl)"),
            QCoreApplication::translate("Klasseneinteilung", "Natürliche Unterbrechungen"),
            QCoreApplication::translate("Klasseneinteilung", "Gerundete Grenzen")};
}

QString KlasseneinteilungKennung(Klasseneinteilung einteilung)
{
    for (const KlassenKennung& k : kKlassenKennungen) {
        if (k.Einteilung == einteilung)
            return QString::fromUtf16(k.Wort);
    }
    return QString::fromUtf16(kKlassenKennungen[0].Wort);
}

std::optional<Klasseneinteilung> KlasseneinteilungAusKennung(QStringView kennung)
{
    const QStringView wort = kennung.trimmed();
    for (const KlassenKennung& k : kKlassenKennungen) {
        if (wort.compare(QStringView(k.Wort), Qt::CaseInsensitive) == 0)
            return k.Einteilung;
    }
    return std::nullopt;
}

std::vector<double> QuantilGrenzen(std::span<const double> sortiert, int klassen)
{
    std::vector<double> grenzen;
    if (sortiert.empty() || klassen < 1)
        return grenzen;
    const auto n = static_cast<std::ptrdiff_t>(sortiert.size());
    const double hoechster = sortiert.back();
    for (int i = 1; i < klassen; ++i) {
        // How many values lie at or below bound i when every class has its share.
        const double ziel = static_cast<double>(i) * static_cast<double>(n) / klassen;
        const auto t = std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(std::ceil(ziel)) - 1, 0, n - 1);
        const double v = sortiert[static_cast<size_t>(t)];
        const auto unten = std::lower_bound(sortiert.begin(), sortiert.end(), v) - sortiert.begin();
        const auto oben = std::upper_bound(sortiert.begin(), sortiert.end(), v) - sortiert.begin();
        // Equal values share a class: the bound goes below or above the run
        // of v, whichever leaves the count nearer its share.
        double grenze = v;
        if (unten > 0 && ziel - static_cast<double>(unten) < static_cast<double>(oben) - ziel
            && (grenzen.empty() || sortiert[static_cast<size_t>(unten - 1)] > grenzen.back()))
            grenze = sortiert[static_cast<size_t>(unten - 1)];
        if (!grenzen.empty() && grenze <= grenzen.back()) {
            // The share is used up by a run of equal values: the next class
            // starts at the next larger value.
            const auto weiter = std::upper_bound(sortiert.begin(), sortiert.end(), grenzen.back());
            if (weiter == sortiert.end())
                break;
            grenze = *weiter;
        }
        if (grenze >= hoechster)
            break;
        grenzen.push_back(grenze);
    }
    grenzen.push_back(hoechster);
    return grenzen;
}

std::vector<double> NatuerlicheGrenzen(std::span<const double> sortiert, int klassen)
{
    const Gewichtet g = Verdichten(sortiert);
    const auto m = static_cast<std::ptrdiff_t>(g.Werte.size());
    if (m == 0 || klassen < 1)
        return {};
    const auto k = std::min<std::ptrdiff_t>(klassen, m);
    if (k == m)
        return g.Werte;

    // Prefix sums of count, sum and sum of squares over the distinct values,
    // taken about the mean so that large values (turnover in millions) keep
    // their precision in the squares.
    double mittel = 0;
    for (const double v : sortiert)
        mittel += v / static_cast<double>(sortiert.size());
    struct Praefix
    {
        double Anzahl = 0;
        double Summe = 0;
        double Quadrate = 0;
    };
    std::vector<Praefix> p(static_cast<size_t>(m) + 1);
    for (std::ptrdiff_t i = 0; i < m; ++i) {
        const auto u = static_cast<size_t>(i);
        const double x = g.Werte[u] - mittel;
        p[u + 1].Anzahl = p[u].Anzahl + g.Anzahl[u];
        p[u + 1].Summe = p[u].Summe + g.Anzahl[u] * x;
        p[u + 1].Quadrate = p[u].Quadrate + g.Anzahl[u] * x * x;
    }
    // Spread of the distinct values a..b-1 as one class.
    const auto streuung = [&p](std::ptrdiff_t a, std::ptrdiff_t b) {
        const Praefix& pa = p[static_cast<size_t>(a)];
        const Praefix& pb = p[static_cast<size_t>(b)];
        const double s = pb.Summe - pa.Summe;
        return std::max(0.0, pb.Quadrate - pa.Quadrate - s * s / (pb.Anzahl - pa.Anzahl));
    };

    // kosten[i]: the least spread of the first i distinct values in c + 1
    // classes; teilung[c][i]: where the last of these classes starts. The
    // spread of a run of sorted values satisfies the quadrangle inequality,
    // so the best start never moves left as i grows: each row is found by
    // divide and conquer in O(m log m) instead of O(m^2), and exactly.
    std::vector<double> vorher(static_cast<size_t>(m) + 1, 0.0);
    std::vector<double> jetzt(static_cast<size_t>(m) + 1, 0.0);
    std::vector<int32_t> teilung(static_cast<size_t>(k) * static_cast<size_t>(m + 1), 0);
    for (std::ptrdiff_t i = 1; i <= m; ++i)
        vorher[static_cast<size_t>(i)] = streuung(0, i);
    for (std::ptrdiff_t c = 1; c < k; ++c) {
        int32_t* zeile = teilung.data() + static_cast<size_t>(c) * static_cast<size_t>(m + 1);
        const auto loesen = [&](const auto& selbst, std::ptrdiff_t von, std::ptrdiff_t bis, std::ptrdiff_t optVon,
                                std::ptrdiff_t optBis) -> void {
            if (von > bis)
                return;
            const std::ptrdiff_t mitte = von + (bis - von) / 2;
            double beste = std::numeric_limits<double>::infinity();
            std::ptrdiff_t besterStart = std::max(optVon, c);
            for (std::ptrdiff_t j = std::max(optVon, c); j <= std::min(optBis, mitte - 1); ++j) {
                const double wert = vorher[static_cast<size_t>(j)] + streuung(j, mitte);
                if (wert < beste) {
                    beste = wert;
                    besterStart = j;
                }
            }
            jetzt[static_cast<size_t>(mitte)] = beste;
            zeile[mitte] = static_cast<int32_t>(besterStart);
            selbst(selbst, von, mitte - 1, optVon, besterStart);
            selbst(selbst, mitte + 1, bis, besterStart, optBis);
        };
        // Each later class needs a value of its own, so row c is needed up
        // to m - (k - 1 - c) values only, and the last row for all m alone.
        const std::ptrdiff_t bis = m - (k - 1 - c);
        loesen(loesen, c + 1 == k ? m : c + 1, bis, c, bis - 1);
        std::swap(vorher, jetzt);
    }

    std::vector<double> grenzen(static_cast<size_t>(k));
    std::ptrdiff_t ende = m;
    for (std::ptrdiff_t c = k - 1; c >= 0; --c) {
        grenzen[static_cast<size_t>(c)] = g.Werte[static_cast<size_t>(ende - 1)];
        if (c > 0)
            ende = teilung[static_cast<size_t>(c) * static_cast<size_t>(m + 1) + static_cast<size_t>(ende)];
    }
    return grenzen;
}

double Klassenstreuung(std::span<const double> sortiert, std::span<const double> obergrenzen)
{
    double gesamt = 0;
    size_t anfang = 0;
    for (size_t klasse = 0; anfang < sortiert.size(); ++klasse) {
        size_t ende = sortiert.size();
        if (klasse < obergrenzen.size())
            ende = static_cast<size_t>(std::upper_bound(sortiert.begin() + static_cast<std::ptrdiff_t>(anfang),
                                                        sortiert.end(), obergrenzen[klasse])
                                       - sortiert.begin());
        if (ende > anfang) {
            double mittel = 0;
            for (size_t i = anfang; i < ende; ++i)
                mittel += sortiert[i];
            mittel /= static_cast<double>(ende - anfang);
            for (size_t i = anfang; i < ende; ++i)
                gesamt += (sortiert[i] - mittel) * (sortiert[i] - mittel);
        }
        anfang = ende;
    }
    return gesamt;
}

double RundeBreite(double breite, double einheit)
{
    const double ersatz = einheit > 0 ? einheit : 1.0;
    if (!(breite > 0) || !std::isfinite(breite))
        return ersatz;
    const int exponent = static_cast<int>(std::floor(std::log10(breite)));
    // One decade above and below as well: log10 may round across a power of ten.
    for (int e = exponent + 1; e >= exponent - 1; --e) {
        for (const double m : {5.0, 2.5, 2.0, 1.0}) {
            const double u = KlassenStufe(m, e);
            if (u > breite * (1 + 1e-12))
                continue;
            if (einheit > 0 && (u < einheit * (1 - 1e-12) || !KlassenGanz(u / einheit)))
                continue;
            return u;
        }
    }
    return einheit > 0 ? einheit : KlassenStufe(1, exponent - 1);
}

std::vector<double> GerundeteGrenzen(double von, double bis, int klassen, double einheit)
{
    const int k = std::max(klassen, 1);
    const double breite = bis > von ? (bis - von) / k : 0.0;
    const double u = RundeBreite(breite, einheit);
    // Multiples of u are written as q * ganz / teiler with whole ganz and a
    // power of ten teiler, so that 3 * 0.1 becomes 0.3 and not 0.30000000000000004.
    double teiler = 1;
    while (!KlassenGanz(u * teiler) && teiler < 1e12)
        teiler *= 10;
    const double ganz = Runden(u * teiler);
    const auto vielfaches = [&](double q) { return q * ganz / teiler; };
    const auto abrunden = [&](double x) { return KlassenGanz(x) ? Runden(x) : std::floor(x); };
    const auto aufrunden = [&](double x) { return KlassenGanz(x) ? Runden(x) : std::ceil(x); };

    std::vector<double> grenzen;
    grenzen.reserve(static_cast<size_t>(k));
    double q = abrunden(von / u);
    for (int i = 1; i < k; ++i) {
        q = std::max(q + 1, Runden((von + i * breite) / u));
        grenzen.push_back(vielfaches(q));
    }
    q = std::max(q + 1, aufrunden(bis / u));
    grenzen.push_back(vielfaches(q));
    return grenzen;
}
