// The class bounds of the four ways to split the values: quantiles, natural
// breaks (checked against every possible split), rounded bounds, and the
// words the document file keeps for them.

#include "data/Klassengrenzen.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Joins bounds with " | " for failure messages; std::to_string prints six decimals, so {3, 12}
// reads "3.000000 | 12.000000".
std::string KlassenGrenzenText(const std::vector<double>& g)
{
    std::string s;
    for (double v : g)
        s += (s.empty() ? "" : " | ") + std::to_string(v);
    return s;
}

// Bounds are values of the list, strictly increasing, the last its maximum.
void KlassenGrenzenPruefen(const std::vector<double>& sortiert, const std::vector<double>& g, int klassen)
{
    // Empty input must give no bounds, and there is nothing further to check.
    if (sortiert.empty()) {
        EXPECT_TRUE(g.empty());
        return;
    }
    // ASSERT leaves the helper here, so g.back() below is never read on an empty result.
    ASSERT_FALSE(g.empty());
    // Fewer bounds than classes are allowed, because runs of equal values merge: {4, 4, 4, 4} in 5
    // classes gives {4}.
    EXPECT_LE(static_cast<int>(g.size()), klassen);
    EXPECT_EQ(g.back(), sortiert.back());
    for (size_t i = 0; i < g.size(); ++i) {
        // binary_search needs sortiert in ascending order; every caller sorts or passes sorted
        // literals.
        EXPECT_TRUE(std::binary_search(sortiert.begin(), sortiert.end(), g[i])) << KlassenGrenzenText(g);
        if (i > 0) {
            EXPECT_LT(g[i - 1], g[i]) << KlassenGrenzenText(g);
        }
    }
}

// The least spread over every split of the distinct values into at most
// `klassen` runs, tried one by one.
double KleinsteStreuungDurchProbieren(const std::vector<double>& sortiert, int klassen)
{
    std::vector<double> verschieden = sortiert;
    // std::unique drops only adjacent repeats, so this needs sorted input. It also needs at least
    // one value, since verschieden.back() is read below.
    verschieden.erase(std::unique(verschieden.begin(), verschieden.end()), verschieden.end());
    const int m = static_cast<int>(verschieden.size());
    // There can be no more runs than distinct values. Callers pass at least one class, so k - 1 is
    // never negative.
    const int k = std::min(klassen, m);
    double beste = std::numeric_limits<double>::infinity();
    // Cut after distinct value i where schnitt[i] is set: k - 1 cuts among m - 1 places.
    std::vector<char> schnitt(static_cast<size_t>(std::max(m - 1, 0)), 0);
    // The k - 1 ones start at the end, which is the lowest arrangement; next_permutation then
    // visits each placement of k - 1 cuts among m - 1 places exactly once. For m = 4 and k = 2:
    // 001, 010, 100.
    std::fill(schnitt.end() - (k - 1), schnitt.end(), 1);
    do {
        std::vector<double> grenzen;
        for (int i = 0; i < m - 1; ++i) {
            if (schnitt[static_cast<size_t>(i)])
                grenzen.push_back(verschieden[static_cast<size_t>(i)]);
        }
        // The maximum is always the last bound, as KlassenGrenzenPruefen requires.
        grenzen.push_back(verschieden.back());
        // The spread is computed on the full list with its repeats, so each tied value weighs by
        // its count.
        beste = std::min(beste, Klassenstreuung(sortiert, grenzen));
    } while (std::next_permutation(schnitt.begin(), schnitt.end()));
    return beste;
}

} // namespace

TEST(Klassengrenzen, NatuerlicheUnterbrechungenBekannterFaelle)
{
    const struct
    {
        const char* fall;
        std::vector<double> werte;
        int klassen;
        std::vector<double> erwartet;
    } faelle[] = {
        {"drei Haufen", {1, 2, 3, 10, 11, 12, 50}, 3, {3, 12, 50}},
        {"ein Ausreisser allein", {1, 2, 3, 10, 11, 12, 50}, 2, {12, 50}},
        {"Gleiche bleiben beisammen", {1, 1, 1, 5, 5, 9}, 3, {1, 5, 9}},
        {"Brueche", {0.5, 1, 4, 4.5, 10}, 3, {1, 4.5, 10}},
        {"Umsatz", {1, 2, 3, 4, 100, 101, 102, 103, 1000}, 3, {4, 103, 1000}},
        {"gerade Haelften", {2, 4, 6, 8}, 2, {4, 8}},
        {"grosse Zahlen", {1e9, 1e9 + 1, 1e9 + 2, 1e9 + 50, 1e9 + 51, 1e9 + 52}, 2, {1e9 + 2, 1e9 + 52}},
        {"eine Klasse", {1, 2, 3}, 1, {3}},
        {"ein Wert", {7}, 3, {7}},
        {"alle gleich", {4, 4, 4, 4}, 5, {4}},
        {"mehr Klassen als Werte", {1, 2, 2, 3}, 5, {1, 2, 3}},
        {"keine Werte", {}, 4, {}},
        {"keine Klasse", {1, 2}, 0, {}},
    };
    // NatuerlicheGrenzen is called a second time only to print the result when the comparison
    // fails.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(NatuerlicheGrenzen(f.werte, f.klassen), f.erwartet)
            << KlassenGrenzenText(NatuerlicheGrenzen(f.werte, f.klassen));
    }
}

// The split found is the best of all splits, on many small lists with ties
// and on a few longer ones.
TEST(Klassengrenzen, NatuerlicheUnterbrechungenSindDieBesteAllerTeilungen)
{
    // A fixed seed makes every run draw the same lists.
    std::mt19937 zufall(20261214);
    for (int lauf = 0; lauf < 400; ++lauf) {
        // Every 40th run, 10 of the 400, uses 40 values in up to 4 classes, which is at most 9139
        // splits to try. The other runs use 1 to 14 values in up to 6 classes.
        const bool lang = lauf % 40 == 0;
        const int n = lang ? 40 : std::uniform_int_distribution<int>(1, 14)(zufall);
        const int klassen = std::uniform_int_distribution<int>(1, lang ? 4 : 6)(zufall);
        // Small whole numbers give ties; every third list is skewed like turnover.
        std::vector<double> werte;
        for (int i = 0; i < n; ++i) {
            const double w = std::uniform_int_distribution<int>(0, 20)(zufall);
            // Cubing spreads 0..20 to 0..8000, so most values sit low with a few far above.
            werte.push_back(lauf % 3 == 0 ? std::pow(w, 3) : w);
        }
        // Both KlassenGrenzenPruefen (binary_search) and the brute force (unique) need sorted
        // input.
        std::sort(werte.begin(), werte.end());
        SCOPED_TRACE(KlassenGrenzenText(werte) + " in " + std::to_string(klassen));
        const std::vector<double> g = NatuerlicheGrenzen(werte, klassen);
        KlassenGrenzenPruefen(werte, g, klassen);
        const double beste = KleinsteStreuungDurchProbieren(werte, klassen);
        // Only the spread is compared, not the bounds, since ties can make several splits equally
        // good. The tolerance scales with beste but is at least 1e-9.
        EXPECT_NEAR(Klassenstreuung(werte, g), beste, 1e-9 * std::max(1.0, beste)) << KlassenGrenzenText(g);
    }
}

TEST(Klassengrenzen, QuantileGebenJederKlasseIhrenAnteil)
{
    const struct
    {
        const char* fall;
        std::vector<double> werte;
        int klassen;
        std::vector<double> erwartet;
    } faelle[] = {
        {"zehn in fuenf", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5, {2, 4, 6, 8, 10}},
        // 10 / 3 per class: 3, 4, 3 values.
        {"zehn in drei", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3, {3, 7, 10}},
        {"schief", {1, 1, 2, 2, 3, 5, 8, 200, 5000, 90000}, 2, {3, 90000}},
        // A run of equal values fills several shares; the classes after it
        // take one value each.
        {"viele Gleiche unten", {1, 1, 1, 1, 1, 1, 2, 3, 4, 5}, 5, {1, 2, 3, 4, 5}},
        // The run of 2 is cut off below where that is nearer the share.
        {"viele Gleiche in der Mitte", {1, 2, 2, 2, 2, 2, 3}, 3, {1, 2, 3}},
        {"Gleiche am Anteil", {0, 5, 5, 5, 5, 5, 5, 5, 5, 9}, 2, {5, 9}},
        {"ein Wert", {8}, 3, {8}},
        {"alle gleich", {3, 3, 3}, 4, {3}},
        {"mehr Klassen als Werte", {1, 2}, 5, {1, 2}},
        {"keine Werte", {}, 3, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const std::vector<double> g = QuantilGrenzen(f.werte, f.klassen);
        EXPECT_EQ(g, f.erwartet) << KlassenGrenzenText(g);
        KlassenGrenzenPruefen(f.werte, g, f.klassen);
    }
    // Many values: every class within one value of its share.
    std::vector<double> viele;
    // 1.001^i strictly increases, so all 8177 values are distinct. Each of the 7 classes must hold
    // 8177 / 7 ≈ 1168.14 ± 1 values, that is 1168 or 1169.
    for (int i = 0; i < 8177; ++i)
        viele.push_back(std::pow(1.001, i));
    const std::vector<double> g = QuantilGrenzen(viele, 7);
    ASSERT_EQ(g.size(), 7u);
    size_t vorher = 0;
    for (double grenze : g) {
        // upper_bound counts the values at or below the bound; subtracting the previous count
        // gives this class's size.
        const auto bis = static_cast<size_t>(std::upper_bound(viele.begin(), viele.end(), grenze) - viele.begin());
        EXPECT_NEAR(static_cast<double>(bis - vorher), 8177.0 / 7, 1.0);
        vorher = bis;
    }
}

TEST(Klassengrenzen, RundeBreiteAusEinsZweiZweieinhalbFuenf)
{
    const struct
    {
        double breite;
        double einheit;
        double erwartet;
    } faelle[] = {
        {502634, 0, 500000}, {502634, 1, 500000}, {100, 0, 100},     {99.99, 0, 50},      {37, 1, 25},
        {3.7, 1, 2},         {0.6, 0, 0.5},       {0.6, 1, 1},       {0.037, 0.01, 0.02}, {0.037, 0.001, 0.025},
        {260, 100, 200},     {140, 100, 100},     {0.001, 0, 0.001}, {0, 0, 1},           {0, 100, 100},
        {-5, 0, 1},
    };
    // The table expects the width rounded down to 1, 2, 2.5 or 5 times a power of ten, but only to
    // steps that are multiples of einheit and at least einheit. So 37 gives 25 with einheit 1,
    // while 3.7 gives 2 because 2.5 is not a whole unit. A width of zero or less gives einheit, or
    // 1 when einheit is 0.
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + " / " + std::to_string(f.einheit));
        EXPECT_DOUBLE_EQ(RundeBreite(f.breite, f.einheit), f.erwartet);
    }
}

TEST(Klassengrenzen, GerundeteGrenzenDeckenDenBereich)
{
    const struct
    {
        const char* fall;
        double von;
        double bis;
        int klassen;
        double einheit;
        std::vector<double> erwartet;
    } faelle[] = {
        {"Umsatz", 0, 2513170, 5, 1, {500000, 1000000, 1500000, 2000000, 3000000}},
        {"glatt", 0, 1000, 5, 1, {200, 400, 600, 800, 1000}},
        {"knapp darueber", 0, 1010, 5, 1, {200, 400, 600, 800, 1200}},
        {"ohne Einheit", 0, 1001, 5, 0, {200, 400, 600, 800, 1200}},
        {"Brueche", 0, 0.55, 5, 0.01, {0.1, 0.2, 0.3, 0.4, 0.6}},
        {"negativ", -500, 1000, 5, 1, {-250, 0, 500, 750, 1000}},
        {"schmaler als die Einheit", 0, 3, 5, 1, {1, 2, 3, 4, 5}},
        {"keine Daten", 0, 0, 3, 1, {1, 2, 3}},
        {"keine Klasse", 0, 10, 0, 1, {10}},
    };
    // The last bound may jump past the others to cover bis: in "Umsatz", 2513170 / 5 rounds to
    // 500000, and the last bound is 3000000 = 6 × 500000. With no classes, the result is bis
    // alone.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const std::vector<double> g = GerundeteGrenzen(f.von, f.bis, f.klassen, f.einheit);
        ASSERT_EQ(g.size(), f.erwartet.size()) << KlassenGrenzenText(g);
        for (size_t i = 0; i < g.size(); ++i)
            EXPECT_DOUBLE_EQ(g[i], f.erwartet[i]) << KlassenGrenzenText(g);
    }

    // Any range: as many bounds as classes, strictly increasing, above the
    // start, the last at or above the end, all on multiples of one round width.
    std::mt19937 zufall(7);
    for (int lauf = 0; lauf < 500; ++lauf) {
        // Multiplying by the bool makes every fourth range start below zero, anywhere down to
        // -1000; the others start at zero.
        const double von = -std::uniform_real_distribution<double>(0, 1000)(zufall) * (lauf % 4 == 0);
        // Ends are spread evenly over ten powers of ten, from 0.01 to 1e8.
        const double bis = std::pow(10.0, std::uniform_real_distribution<double>(-2, 8)(zufall));
        const int klassen = std::uniform_int_distribution<int>(1, 12)(zufall);
        const double einheit = lauf % 2 ? 1.0 : 0.0;
        SCOPED_TRACE(std::to_string(von) + ".." + std::to_string(bis) + " in " + std::to_string(klassen));
        const std::vector<double> g = GerundeteGrenzen(von, bis, klassen, einheit);
        ASSERT_EQ(static_cast<int>(g.size()), klassen);
        EXPECT_GT(g.front(), von);
        // The relative slack of 1e-9 absorbs rounding in floating-point products of the width.
        EXPECT_GE(g.back() * (1 + 1e-9), bis);
        // The width is recomputed exactly as expected, so every bound must be a whole multiple of
        // it. The check is relative to the size of the quotient.
        const double u = RundeBreite((bis - von) / klassen, einheit);
        for (size_t i = 0; i < g.size(); ++i) {
            const double q = g[i] / u;
            EXPECT_NEAR(q, std::round(q), 1e-6 * std::max(1.0, std::abs(q))) << KlassenGrenzenText(g);
            if (i > 0) {
                EXPECT_LT(g[i - 1], g[i]) << KlassenGrenzenText(g);
            }
        }
    }
}

TEST(Klassengrenzen, KennungenImDokumentUndNamenImDialog)
{
    // Each of the four choices must survive a round trip from choice to identifier and back.
    for (const Klasseneinteilung e :
         {Klasseneinteilung::GleicheBreite, Klasseneinteilung::Quantile, Klasseneinteilung::NatuerlicheUnterbrechungen,
          Klasseneinteilung::GerundeteGrenzen})
        EXPECT_EQ(KlasseneinteilungAusKennung(KlasseneinteilungKennung(e)), e);
    EXPECT_EQ(KlasseneinteilungKennung(Klasseneinteilung::NatuerlicheUnterbrechungen),
              QStringLiteral("NatuerlicheUnterbrechungen"));
    // Parsing ignores surrounding spaces and letter case. Unknown or empty text yields no value.
    EXPECT_EQ(KlasseneinteilungAusKennung(u" quantile "), Klasseneinteilung::Quantile);
    EXPECT_FALSE(KlasseneinteilungAusKennung(u"Logarithmisch").has_value());
    EXPECT_FALSE(KlasseneinteilungAusKennung(u"").has_value());
    // The user reads these, in the order of the choices; the file never does.
    EXPECT_EQ(KlasseneinteilungNamen(),
              (QStringList{QStringLiteral("Gleiche Breite"), QStringLiteral("Quantile (gleiche Anzahl)"),
                           QStringLiteral("Natürliche Unterbrechungen"), QStringLiteral("Gerundete Grenzen")}));
}
