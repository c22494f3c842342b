// The postal-code areas as a clean coverage (tools/basemap/Flaechendeckung):
// on small grids, overlaps of the sources go to one area by the documented
// rule, borders are noded so that neighbours share their points, no gap is
// opened; and the shipped base map, read as the program reads it, has no two
// areas that overlap.

#include "basemap/Flaechendeckung.h"

#include "core/Meldungen.h"
#include "map/Grundkarte.h"
#include "map/KartenDateien.h"
#include "map/clsKartenDef.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using basemap::Gebiet;
using basemap::GPunkt;
using basemap::Ring;

Gebiet NeuesGebiet(int land, const char* plz, std::vector<Ring> ringe)
{
    Gebiet g;
    g.PLZ = QString::fromLatin1(plz);
    g.Land = land;
    g.Ringe = std::move(ringe);
    basemap::GebietAbschliessen(g);
    return g;
}

// Counter-clockwise, as the areas' outer rings run.
Ring Rechteck(int x1, int y1, int x2, int y2)
{
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

double Flaecheninhalt(const basemap::Geo& g)
{
    return basemap::GeoFlaeche(g);
}

// Area of the union of the areas' regions (even-odd rule), in square units.
double Gedeckt(const std::vector<Gebiet>& gebiete)
{
    std::vector<basemap::Geo> teile;
    for (const Gebiet& g : gebiete)
        teile.push_back(basemap::GeradeUngeradeFlaeche({g.Umriss}));
    return Flaecheninhalt(basemap::Vereinigung(teile));
}

std::vector<std::vector<Ring>> Umrisse(const std::vector<Gebiet>& gebiete)
{
    std::vector<std::vector<Ring>> u;
    for (const Gebiet& g : gebiete)
        u.push_back({g.Umriss});
    return u;
}

// The codes of the areas whose written outline holds the point.
std::string Treffer(const std::vector<Gebiet>& gebiete, basemap::Punkt p)
{
    std::string t;
    for (const Gebiet& g : gebiete) {
        if (basemap::ImInnernUmriss(g.Umriss, p))
            t += (t.empty() ? "" : " ") + g.PLZ.toStdString();
    }
    return t;
}

struct Probe
{
    basemap::Punkt p;
    const char* plz; // the one area that holds it, "" for none
};

struct Fall
{
    const char* was;
    std::vector<Gebiet> gebiete;
    std::vector<Probe> proben;
};

// Overlaps of different kinds, each resolved to exactly one area.
TEST(Flaechendeckung, UeberlappungGehoertGenauEinerFlaeche)
{
    using basemap::kDeutschland;
    using basemap::kOesterreich;
    // Three areas along a thin one whose two borders cross (as arcs of the
    // German source do after simplification and rounding): right of the
    // crossing the top, the bottom and the twisted middle area all cover a
    // wedge. Both neighbours of the wedge have equally long borders with it.
    const Ring oben{{0, 6}, {20, 4}, {20, 20}, {0, 20}};
    const Ring unten{{0, 0}, {20, 0}, {20, 6}, {0, 4}};
    const Ring verdreht{{0, 4}, {20, 6}, {20, 4}, {0, 6}};

    std::vector<Fall> faelle = {
        {"a strip goes to the area with the longer border with it, although the other has the lower code",
         {NeuesGebiet(kDeutschland, "10115", {Rechteck(0, 0, 10, 6)}),
          NeuesGebiet(kDeutschland, "10117", {Rechteck(8, 0, 18, 10)})},
         {{{9, 3}, "10117"}, {{5, 3}, "10115"}, {{9, 8}, "10117"}, {{15, 3}, "10117"}}},
        {"equally long borders: Germany before Austria, although 1010 is the lower code",
         {NeuesGebiet(kOesterreich, "1010", {Rechteck(8, 0, 18, 6)}),
          NeuesGebiet(kDeutschland, "80331", {Rechteck(0, 0, 10, 6)})},
         {{{9, 3}, "80331"}, {{5, 3}, "80331"}, {{15, 3}, "1010"}}},
        {"a twisted thin area: the wedge behind the crossing goes to a neighbour (the lower code), the thin area "
         "keeps its part before the crossing",
         {NeuesGebiet(kDeutschland, "01067", {oben}), NeuesGebiet(kDeutschland, "01069", {unten}),
          NeuesGebiet(kDeutschland, "01097", {verdreht})},
         {{{15, 5}, "01067"}, {{5, 5}, "01097"}, {{10, 10}, "01067"}, {{10, 1}, "01069"}}},
        {"an area wholly inside another without a hole keeps itself, the other gets the hole",
         {NeuesGebiet(kDeutschland, "20095", {Rechteck(0, 0, 20, 20)}),
          NeuesGebiet(kDeutschland, "20097", {Rechteck(5, 5, 10, 10)})},
         {{{7, 7}, "20097"}, {{15, 15}, "20095"}, {{2, 7}, "20095"}}},
        {"borders crossing between grid points: rounded to the grid, the overlap to the longer border",
         {NeuesGebiet(kDeutschland, "30159", {{{0, 0}, {10, 0}, {10, 3}, {0, 6}}}),
          NeuesGebiet(kDeutschland, "30161", {{{0, 5}, {10, 4}, {10, 10}, {0, 10}}})},
         {{{1, 5.2}, "30161"}, {{1, 2}, "30159"}, {{9, 8}, "30161"}}},
    };
    for (Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const double vorher = Gedeckt(f.gebiete);
        ASSERT_GT(basemap::UeberlappungenMessen(Umrisse(f.gebiete), 1.0).Paare.size(), 0u); // the fixture overlaps

        basemap::DeckungStatistik st;
        QString fehler;
        ASSERT_TRUE(basemap::FlaechenBereinigen(f.gebiete, st, fehler)) << fehler.toStdString();
        EXPECT_GE(st.Mehrfach, 1);

        const basemap::UeberlappungsBefund befund = basemap::UeberlappungenMessen(Umrisse(f.gebiete), 1.0);
        EXPECT_TRUE(befund.Paare.empty());
        EXPECT_LT(befund.GroessteM2, 1e-6);
        for (const Probe& p : f.proben)
            EXPECT_EQ(Treffer(f.gebiete, p.p), std::string(p.plz)) << p.p.x << "," << p.p.y;
        // No gap opened: the areas cover what they covered before (the
        // rounded crossing moves a border by less than a unit).
        EXPECT_NEAR(Gedeckt(f.gebiete), vorher, 1.0);
        for (const Gebiet& g : f.gebiete)
            EXPECT_TRUE(
                basemap::ImInnernUmriss(g.Umriss, {static_cast<double>(g.Bezug.x), static_cast<double>(g.Bezug.y)}))
                << g.PLZ.toStdString();
    }
}

// Length of what remains of the outlines of some areas when every directed
// edge met once the other way round cancels: the group's outside, when the
// areas share their border points exactly (as the territory outlines need).
double Aussenlaenge(const std::vector<Gebiet>& gebiete, const std::vector<size_t>& gruppe)
{
    std::map<std::pair<GPunkt, GPunkt>, int> kanten;
    for (size_t i : gruppe) {
        const std::vector<GPunkt>& u = gebiete[i].Umriss;
        for (size_t k = 0; k < u.size(); ++k) {
            const GPunkt a = u[k];
            const GPunkt b = u[(k + 1) % u.size()];
            const auto gegen = kanten.find({b, a});
            if (gegen == kanten.end())
                ++kanten[{a, b}];
            else if (--gegen->second == 0)
                kanten.erase(gegen);
        }
    }
    double laenge = 0;
    for (const auto& [k, n] : kanten)
        laenge += n * std::hypot(k.second.x - k.first.x, k.second.y - k.first.y);
    return laenge;
}

// A corner of one area inside its neighbour's edge is put into that edge, a
// crossing of two borders, rounded to the grid, into both, so that shared
// borders cancel. Areas nothing happened to keep their rings.
TEST(Flaechendeckung, NachbarnTeilenIhreGrenzpunkte)
{
    using basemap::kDeutschland;
    std::vector<Gebiet> gebiete = {
        NeuesGebiet(kDeutschland, "01001", {Rechteck(0, 0, 10, 10)}),
        NeuesGebiet(kDeutschland, "01002", {Rechteck(10, 0, 20, 5)}), // its corner (10,5) lies inside the edge of 01001
        NeuesGebiet(kDeutschland, "01003", {Rechteck(10, 5, 20, 10)}), // likewise
        // Borders that cross at (46.67, 4.33).
        NeuesGebiet(kDeutschland, "01004", {{{40, 0}, {50, 0}, {50, 3}, {40, 7}}}),
        NeuesGebiet(kDeutschland, "01005", {{{40, 5}, {50, 4}, {50, 10}, {40, 10}}}),
        NeuesGebiet(kDeutschland, "01006", {Rechteck(100, 100, 110, 110)}), // far away
    };
    const std::vector<Ring> fernVorher = gebiete[5].Ringe;
    EXPECT_GT(Aussenlaenge(gebiete, {0, 1, 2}), 60.5); // the edge of 01001 does not cancel
    const double vorher = Gedeckt(gebiete);

    basemap::DeckungStatistik st;
    QString fehler;
    ASSERT_TRUE(basemap::FlaechenBereinigen(gebiete, st, fehler)) << fehler.toStdString();
    // (10,5) in the edge of 01001; on x = 40, (40,5) and (40,7) each in the other's edge.
    EXPECT_EQ(st.Beruehrungen, 3);
    EXPECT_EQ(st.Kreuzungen, 1);
    EXPECT_EQ(st.Geaendert.join(u' ').toStdString(), "D-01001 D-01004 D-01005");
    EXPECT_EQ(gebiete[5].Ringe, fernVorher);

    EXPECT_NEAR(Aussenlaenge(gebiete, {0, 1, 2}), 60.0, 1e-9);
    // The crossing rounded to (47,4) in both; the overlap before it goes to
    // 01005, whose border with it is the longer.
    const GPunkt kreuzung{47, 4};
    for (size_t i : {3, 4})
        EXPECT_NE(std::find(gebiete[i].Umriss.begin(), gebiete[i].Umriss.end(), kreuzung), gebiete[i].Umriss.end());
    EXPECT_NEAR(Aussenlaenge(gebiete, {3, 4}), 42.0 + std::sqrt(10.0), 1e-9);
    EXPECT_EQ(Treffer(gebiete, {41, 5.5}), "01005");
    EXPECT_TRUE(basemap::UeberlappungenMessen(Umrisse(gebiete), 1.0).Paare.empty());
    EXPECT_NEAR(Gedeckt(gebiete), vorher, 1.0);
}

// The measure: the even-odd region of each written point list, so that a
// bridge to an island, even one across another area, overlaps nothing.
TEST(Flaechendeckung, UeberlappungWirdAmGeschriebenenUmrissGemessen)
{
    const double m2 = basemap::QuadratmeterJeEinheit();
    EXPECT_NEAR(m2, 3156.16, 0.01);
    const std::vector<GPunkt> mitInsel = basemap::RingeVerbinden({Rechteck(0, 0, 4, 4), Rechteck(10, 0, 14, 4)});
    struct Messfall
    {
        const char* was;
        std::vector<std::vector<Ring>> flaechen;
        size_t paare;
        double m2;
    };
    const std::vector<Messfall> faelle = {
        {"two squares, 2 by 6 units in common", {{Rechteck(0, 0, 10, 6)}, {Rechteck(8, 0, 18, 10)}}, 1, 12 * m2},
        {"neighbours sharing a border", {{Rechteck(0, 0, 10, 6)}, {Rechteck(10, 0, 18, 10)}}, 0, 0},
        {"an island joined by a bridge across another area", {{mitInsel}, {Rechteck(5, -2, 9, 6)}}, 0, 0},
        {"a corner of one lying in the other", {{Rechteck(0, 0, 10, 10)}, {Rechteck(9, 9, 20, 20)}}, 1, 1 * m2},
    };
    for (const Messfall& f : faelle) {
        SCOPED_TRACE(f.was);
        const basemap::UeberlappungsBefund b = basemap::UeberlappungenMessen(f.flaechen, 1.0);
        ASSERT_EQ(b.Paare.size(), f.paare);
        EXPECT_NEAR(b.GroessteM2, f.m2, 1e-6);
        if (f.paare > 0) {
            EXPECT_NEAR(b.Paare[0].M2, f.m2, 1e-6);
        }
    }
}

// The shipped base map as the program reads it: no point lies in two
// postal-code areas, within Germany and across its borders with Austria and
// Switzerland alike.
TEST(Flaechendeckung, MitgelieferteKarteOhneUeberlappung)
{
    clsGrundkarte karte;
    clsKartenDef laender;
    GeskriptetMeldungen meldungen;
    ASSERT_TRUE(KarteLaden(QStringLiteral(MAPORA_SHARE_DIR), karte, laender, meldungen));
    const basemap::UeberlappungsBefund befund = basemap::UeberlappungenDerKarte(karte, 1.0);
    std::string liste;
    for (size_t k = 0; k < befund.Paare.size() && k < 10; ++k) {
        const auto& p = befund.Paare[k];
        const Flaeche& a = karte.Flaechen[p.A + 1];
        const Flaeche& b = karte.Flaechen[p.B + 1];
        liste += " " + laender.Kurzname(a.Landindex).toStdString() + "-" + a.PLZ.trimmed().toStdString() + "/"
                 + laender.Kurzname(b.Landindex).toStdString() + "-" + b.PLZ.trimmed().toStdString() + " "
                 + std::to_string(static_cast<long>(p.M2)) + " m²;";
    }
    EXPECT_TRUE(befund.Paare.empty()) << befund.Paare.size() << " pairs overlap by more than 1 m², "
                                      << befund.SummeM2 / 10000 << " ha in all:" << liste;
    EXPECT_LT(befund.GroessteM2, 1.0);
}

} // namespace
