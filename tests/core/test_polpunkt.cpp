// The point of a polygon farthest from its border, on shapes whose answer is
// known: the centre of their bounding box lies outside them.

#include "core/Polpunkt.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct PolpunktEcke
{
    double x;
    double y;
};

// The edges of closed rings.
std::vector<Randkante> PolpunktRand(const std::vector<std::vector<PolpunktEcke>>& ringe)
{
    std::vector<Randkante> rand;
    for (const auto& ring : ringe) {
        for (size_t i = 0; i < ring.size(); ++i) {
            const PolpunktEcke& a = ring[i];
            const PolpunktEcke& b = ring[(i + 1) % ring.size()];
            rand.push_back({a.x, a.y, b.x, b.y});
        }
    }
    return rand;
}

} // namespace

TEST(Polpunkt, LiegtInnenUndAmWeitestenVomRand)
{
    // Where the best point lies is known: in the corner of an L, a C or a
    // frame the largest circle touches both outer sides and the inner corner
    // (its radius r solves (w - r)·√2 = r for an arm of width w).
    const double ecke2 = 2 * std::sqrt(2.0) / (1 + std::sqrt(2.0));
    const double ecke3 = 3 * std::sqrt(2.0) / (1 + std::sqrt(2.0));
    const struct
    {
        const char* Name;
        std::vector<std::vector<PolpunktEcke>> Ringe;
        double Abstand; // of the best point to the border
    } faelle[] = {
        {"Rechteck", {{{0, 0}, {8, 0}, {8, 4}, {0, 4}}}, 2},
        {"L", {{{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}}}, ecke2},
        {"C", {{{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 8}, {10, 8}, {10, 10}, {0, 10}}}, ecke2},
        // A frame: the outer ring and a hole, the hole running the same way.
        {"Rahmen", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}}, ecke3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        const double genauigkeit = 0.01;
        std::vector<Randkante> rand = PolpunktRand(f.Ringe);
        const Polpunkt p = UnzugaenglichsterPunkt(rand, genauigkeit);
        ASSERT_TRUE(p.Gefunden);
        EXPECT_GT(RandAbstand(rand, p.x, p.y), 0) << "inside: " << p.x << ", " << p.y;
        EXPECT_NEAR(p.Abstand, RandAbstand(rand, p.x, p.y), 1e-9);
        EXPECT_GE(p.Abstand, f.Abstand - genauigkeit);
        EXPECT_LE(p.Abstand, f.Abstand + 1e-9);

        // The edges in another order and direction give the same point.
        std::reverse(rand.begin(), rand.end());
        for (Randkante& k : rand) {
            std::swap(k.x1, k.x2);
            std::swap(k.y1, k.y2);
        }
        const Polpunkt q = UnzugaenglichsterPunkt(rand, genauigkeit);
        EXPECT_NEAR(q.Abstand, p.Abstand, genauigkeit);
    }
}

TEST(Polpunkt, NichtDieMitteDesUmgebendenRechtecks)
{
    // The centre of the box of an L, a C and a frame lies outside the shape
    // or on its edge; the point found lies well inside.
    const std::vector<std::vector<std::vector<PolpunktEcke>>> formen = {
        {{{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}}},
        {{{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 8}, {10, 8}, {10, 10}, {0, 10}}},
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}},
    };
    for (const auto& ringe : formen) {
        const std::vector<Randkante> rand = PolpunktRand(ringe);
        EXPECT_LE(RandAbstand(rand, 5, 5), 0) << "the box's centre is not inside";
        const Polpunkt p = UnzugaenglichsterPunkt(rand, 0.5);
        EXPECT_GT(RandAbstand(rand, p.x, p.y), 1);
        EXPECT_GT(std::hypot(p.x - 5, p.y - 5), 2);
    }
}

TEST(Polpunkt, OhneInneresOderOhneKanten)
{
    EXPECT_FALSE(UnzugaenglichsterPunkt({}, 1).Gefunden);
    // A line has no inside: its middle, on the border.
    const Polpunkt p = UnzugaenglichsterPunkt({{0, 0, 4, 0}, {4, 0, 0, 0}}, 1);
    ASSERT_TRUE(p.Gefunden);
    EXPECT_DOUBLE_EQ(p.x, 2);
    EXPECT_DOUBLE_EQ(p.y, 0);
    EXPECT_DOUBLE_EQ(p.Abstand, 0);
}
