// Radius territories, catchment zones and sales territories from flags.

#include "planning/Planungskarte.h"
#include "document/Modellzugang.h"

#include "data/clsDaten.h"
#include "document/clsKarte.h"
#include "planning/Umkreise.h"

#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------- radius territory

// The flag stands on 10000 at (1000, 1000); 10001 lies the given number of
// map units east of it. Everything is in territory 1.
struct RadiusFall
{
    // Radius in km passed to UmkreisBerechnen; the cases also use zero and negative values to
    // check that the radius is clamped to at least 1 km.
    int Km;
    // Map units from the flag's anchor at x = 1000 to the anchor of 10001, measured along the x
    // axis only.
    int Abstand;
    // Whether 10001 must end up in the new territory (number 2) or stay in territory 1.
    bool Genommen;
};

// The fixture has no state of its own: each parameter case builds a fresh Planungskarte in the
// test body.
class Radius : public ::testing::TestWithParam<RadiusFall>
{
};

// Territory 1 already holds both codes, so the new territory must get number 2. The flag's own
// area lies at distance 0 and is taken in every case; only 10001 depends on the radius.
TEST_P(Radius, TakesTheAreasWithinTheClampedRadius)
{
    const RadiusFall fall = GetParam();
    Planungskarte k;
    k.Flaeche(10000, 1000, 1000);
    k.Flaeche(10001, 1000 + fall.Abstand, 1000);
    k.Laden();
    k.Gebiet(1, QStringLiteral("Alt"), 10000, 10001);
    const int fahne = k.Fahne(10000, QStringLiteral("Filiale"));
    // The two flags are varied by the other tests: true here creates a new territory instead of
    // extending the flag's one, and false means areas nearer to another flag are not held back.
    const int nr = UmkreisBerechnen(*k.Dok, fahne, fall.Km, QStringLiteral("Neues Gebiet"), 0xFF0000, {}, true, false);
    EXPECT_EQ(nr, 2);
    EXPECT_EQ(k.Nr(10000), 2);
    // For example, Km 0 is treated as 1 km, which is 18 units, so Abstand 18 is taken and 19 is
    // not; a negative Km behaves the same.
    EXPECT_EQ(k.Nr(10001), fall.Genommen ? 2 : 1) << "km " << fall.Km << ", distance " << fall.Abstand;
}

// The cases come in pairs that sit one unit inside and one unit outside the radius, so a distance
// comparison that is off by one fails exactly one case of a pair.
INSTANTIATE_TEST_SUITE_P(Umkreis, Radius,
                         ::testing::Values(
                             // 0 km and less count as 1 km, 18 map units.
                             RadiusFall{0, 18, true}, RadiusFall{0, 19, false}, RadiusFall{-5, 18, true},
                             RadiusFall{-5, 19, false}, RadiusFall{1, 18, true},
                             // The exact radius (10 km = 178 units) is taken.
                             RadiusFall{10, 178, true}, RadiusFall{10, 179, false},
                             // Beyond 9999 km everything on a map of 16-bit coordinates lies inside.
                             RadiusFall{20000, 30000, true}));

// Territories 1 and 3 exist, so 2 is the smallest free number. The name, colour and URL given to
// UmkreisBerechnen must land on that territory.
TEST(Umkreis, NewTerritoryTakesTheSmallestFreeNumberAndItsSettings)
{
    Planungskarte k;
    k.Flaeche(10000, 1000, 1000);
    k.Laden();
    k.Gebiet(1, QStringLiteral("Eins"), 10000, 10000);
    // Territory 3 is added with no range: only its number occupies a slot, which leaves the gap at
    // 2 for the call to fill.
    k.Gebiete().Add(0, 0, 3, QStringLiteral("Drei"), 0, {});
    const int fahne = k.Fahne(10000, QStringLiteral("Filiale"));
    EXPECT_EQ(UmkreisBerechnen(*k.Dok, fahne, 5, QStringLiteral("Neu<BR/>zwei"), 0x123456,
                               QStringLiteral("https://example.org"), true, false),
              2);
    // ItemNr looks a territory up by its number; the ASSERT on Nr() makes sure the lookup returned
    // the entry that was asked for.
    const clsGebiet* g = k.Gebiete().ItemNr(2);
    ASSERT_EQ(g->Nr(), 2);
    // The <BR/> in the given name is expected to be stored as CR LF in the territory text.
    EXPECT_EQ(g->Text(), QStringLiteral("Neu\r\nzwei"));
    EXPECT_EQ(g->Color(), 0x123456u);
    EXPECT_EQ(g->URL(), QStringLiteral("https://example.org"));
    EXPECT_EQ(k.Nr(10000), 2);
}

// In extend mode (seventh argument false) no territory is created. The call returns the flag's
// territory number, 1, and recolours that territory with the passed colour. The passed name is
// ignored.
TEST(Umkreis, ExtendingColoursTheFlagsTerritoryAndLeavesUnassignedAreas)
{
    Planungskarte k;
    k.Flaeche(10000, 1000, 1000);
    k.Flaeche(10001, 1010, 1000); // territory 2, inside the radius
    k.Flaeche(10002, 1020, 1000); // on no territory, inside the radius
    k.Flaeche(20000, 3000, 3000); // the off-map flag's area
    k.Laden();
    k.Gebiet(1, QStringLiteral("Eins"), 10000, 10000, 0x111111);
    k.Gebiet(2, QStringLiteral("Zwei"), 10001, 10001, 0x222222);
    const int fahne = k.Fahne(10000, QStringLiteral("Filiale"));
    // 5 km is about 89 units, so both neighbours at 10 and 20 units lie well inside the radius.
    // The outcome therefore depends only on which territory each area had before.
    EXPECT_EQ(UmkreisBerechnen(*k.Dok, fahne, 5, QStringLiteral("ungenutzt"), 0xABCDEF, {}, false, false), 1);
    // The count includes the no-territory entry, number 0, next to territories 1 and 2.
    EXPECT_EQ(k.Gebiete().Count(), 3) << "no territory was added";
    EXPECT_EQ(k.Gebiete().ItemNr(1)->Color(), 0xABCDEFu);
    // Territory 2 loses 10001 but keeps its own colour: only the flag's territory is recoloured.
    EXPECT_EQ(k.Gebiete().ItemNr(2)->Color(), 0x222222u);
    EXPECT_EQ(k.Nr(10001), 1);
    EXPECT_EQ(k.Nr(10002), 0) << "an unassigned area stays unassigned";

    // A flag on no territory has nothing to extend: its surroundings must
    // not be taken off the map.
    const int aussen = k.Fahne(20000, QStringLiteral("Außen"));
    // Only X and Y are moved, so the flag now sits amid territory 1 while its area 20000 still has
    // no territory. The result 0 and the unchanged assignments show that the territory is taken
    // from the flag's area, not from where it is drawn.
    k.Fahnen().Item(aussen).X = 1000;
    k.Fahnen().Item(aussen).Y = 1000;
    EXPECT_EQ(UmkreisBerechnen(*k.Dok, aussen, 5, {}, 0, {}, false, false), 0);
    EXPECT_EQ(k.Nr(10000), 1);
    EXPECT_EQ(k.Nr(10001), 1);
    EXPECT_EQ(k.Gebiete().ItemNr(0)->Color(), k.Gebiete().Item(1)->Color())
        << "the no-territory entry keeps its colour";
}

// Flag A on 10000 at (1000, 1000), flag B on 10009 at (1010, 1000).
TEST(Umkreis, KeepingDistanceSharesTheGroundAndGivesTiesToTheComputedFlag)
{
    // Keeping distance means an area within the radius is taken only if it is not nearer to
    // another flag. Ties go to whichever flag is computed, so the second computation can take
    // areas from the first.
    Planungskarte k;
    k.Flaeche(10000, 1000, 1000);
    k.Flaeche(10009, 1010, 1000);
    k.Flaeche(10003, 1003, 1000); // nearer to A
    k.Flaeche(10005, 1005, 1000); // equidistant, 5 units
    // Squared distances are 5² + 1² = 26 to both A at (1000, 1000) and B at (1010, 1000), so the
    // tie holds exactly without any rounding.
    k.Flaeche(10006, 1005, 1001); // equidistant, sqrt(26) units: no whole distance
    k.Flaeche(10007, 1007, 1000); // nearer to B
    k.Laden();
    k.Gebiet(1, QStringLiteral("Alt"), 10000, 10009);
    const int a = k.Fahne(10000, QStringLiteral("A"));
    const int b = k.Fahne(10009, QStringLiteral("B"));

    // 1 km is 18 units, so every area between the flags lies inside the radius; only the
    // keep-distance rule decides what A takes.
    const int nrA = UmkreisBerechnen(*k.Dok, a, 1, QStringLiteral("A"), 0, {}, true, true);
    EXPECT_EQ(k.Nr(10003), nrA);
    EXPECT_EQ(k.Nr(10005), nrA);
    EXPECT_EQ(k.Nr(10006), nrA);
    // 10007 is 7 units from A and 3 from B, so it is held back for B and stays in territory 1.
    EXPECT_EQ(k.Nr(10007), 1);
    // 10009 is B's own area, at distance 0 from B.
    EXPECT_EQ(k.Nr(10009), 1);

    // With B computed, 10003 is 7 units from B and 3 from A, so it stays with A. The ties 10005
    // and 10006 now go to B.
    const int nrB = UmkreisBerechnen(*k.Dok, b, 1, QStringLiteral("B"), 0, {}, true, true);
    EXPECT_EQ(k.Nr(10003), nrA);
    EXPECT_EQ(k.Nr(10005), nrB) << "the later computation takes the tie";
    EXPECT_EQ(k.Nr(10006), nrB);
    EXPECT_EQ(k.Nr(10007), nrB);

    // Without keeping distance the whole radius is taken.
    UmkreisBerechnen(*k.Dok, a, 1, QStringLiteral("A2"), 0, {}, true, false);
    // A2 is computed without keeping distance, so it takes 10007 even though that area is nearer
    // to B. The expected number comes from the last entry by position, which is the territory just
    // created.
    EXPECT_EQ(k.Nr(10007), k.Gebiete().Item(k.Gebiete().Count())->Nr());
}

// ---------------------------------------------------------------- catchment zones

// Five classes, zone 1 of 10 km, zone 2 of 20 km; flag on 10000 at (1000, 1000).
struct ZonenFall
{
    // The areas of the cases get the codes 10001, 10002, … in array order; the check loop further
    // down relies on the same order.
    int Einheiten; // east of the flag
    double Wert;   // 0: no data
};

// Inside zone 1 an area gets the top class, 5. Beyond it the expected values fit 4 − Int(f × 4)
// with f = (distance − 10 km) / 20 km. For example, 15.5 km gives f ≈ 0.28 and the value 3, and 29
// km gives f = 0.95 and the value 1. Past 30 km no cell is written.
TEST(Einzugsbereiche, ZoneValuesFallFromTheInnerZoneToTheOuterEdge)
{
    const ZonenFall faelle[] = {
        {89, 5},  // 5 km
        {187, 4}, // 10.5 km
        {276, 3}, // 15.5 km: Int(0.28 * 4) = 1
        {516, 1}, // 29 km
        {535, 0}, // 30.06 km
        {900, 0},
    };
    Planungskarte k;
    k.Flaeche(10000, 1000, 1000);
    int plz = 10001;
    for (const ZonenFall& f : faelle)
        k.Flaeche(plz++, 1000 + f.Einheiten, 1000);
    // 10005's first area lies at 535 units and gets no value. This second area sits 1 unit from
    // the flag and would get 5 if it counted, so the expected 0 proves that only the first area is
    // used.
    k.Flaeche(10005, 1001, 1000); // a second area of 10005: only the first counts
    k.Laden();
    // Five classes set here make 5 the top value, which is also the expected DMax.
    k.Dok->Skala(5, 0xFFFFFF, 0x0000FF);
    Modellzugang(*k.Dok).SetGebietsweise(false);
    k.Gebiet(1, QStringLiteral("Alle"), 0, 99999);
    {
        clsDokument::Umkreiseinstellungen e = k.Dok->Umkreise();
        e.EZone1 = 10;
        e.EZone2 = 20;
        k.Dok->UmkreiseSetzen(e);
    }
    // This cell has no area and labelling is switched on, so the checks after the computation can
    // see that the data set was replaced and the labels switched off.
    Modellzugang(*k.Dok).Daten().SetzeZelle(1, 12345, 77, 1);
    Modellzugang(*k.Dok).Karten().Item(1)->SetDatenbeschriftung(true);
    k.Fahne(10000, QStringLiteral("Filiale"));
    // The changed flag is cleared so that the check after the call proves EinzugsbereicheBerechnen
    // marks the document as edited.
    k.Dok->SetGeaendert(false);

    EinzugsbereicheBerechnen(*k.Dok);

    plz = 10001;
    for (const ZonenFall& f : faelle) {
        const Datenzelle z = k.Dok->Daten().Zelle(1, plz++);
        EXPECT_EQ(z.Wert, f.Wert) << f.Einheiten << " units";
        EXPECT_EQ(z.Anzahl, f.Wert > 0 ? 1 : 0) << f.Einheiten << " units";
    }
    // The flag's own area lies at distance 0 and gets the top class.
    EXPECT_EQ(k.Dok->Daten().Zelle(1, 10000).Wert, 5);
    EXPECT_EQ(k.Dok->Daten().Zelle(1, 12345).Anzahl, 0) << "the data set is replaced";
    EXPECT_FALSE(k.Dok->Karten().Item(1)->Datenbeschriftung());
    EXPECT_TRUE(k.Dok->Geaendert());
    EXPECT_EQ(k.Dok->Daten().DMax(), 5);
    // 10001 has value 5 and 10004 has value 1, so with the five classes the inner area must map to
    // a higher colour index.
    EXPECT_GT(k.Dok->ColorIndex(2, 1, 10001), k.Dok->ColorIndex(2, 1, 10004)) << "inner zone in a higher class";
}

// Two flags 600 units apart; the areas lie between them.
TEST(Einzugsbereiche, OverlapsAreSummedUpToTheTopClassOrTakeTheLargerValue)
{
    struct Fall
    {
        bool Summe;
        double Mitte; // 15.5 km from both: 3 + 3
        double Nah;   // 5 km from A (5), 28.7 km from B (1)
        double Weit;  // 25.8 km from both: 1 + 1
    } faelle[] = {{true, 5, 5, 2}, {false, 3, 5, 1}};
    for (const Fall& f : faelle) {
        Planungskarte k;
        k.Flaeche(10000, 1000, 1000);
        // B at 1552 is 2 × 276 units from A, so 10001 at 1276 lies exactly midway between the
        // flags.
        k.Flaeche(10009, 1552, 1000);
        k.Flaeche(10001, 1276, 1000);
        k.Flaeche(10002, 1089, 1000);
        k.Flaeche(10003, 1276, 1368);
        k.Laden();
        k.Dok->Skala(5, 0xFFFFFF, 0x0000FF);
        {
            clsDokument::Umkreiseinstellungen e = k.Dok->Umkreise();
            e.EZone1 = 10;
            e.EZone2 = 20;
            e.EMitUeberschneidung = f.Summe;
            k.Dok->UmkreiseSetzen(e);
        }
        k.Fahne(10000, QStringLiteral("A"));
        k.Fahne(10009, QStringLiteral("B"));
        EinzugsbereicheBerechnen(*k.Dok);
        EXPECT_EQ(k.Dok->Daten().Zelle(1, 10001).Wert, f.Mitte) << "sum " << f.Summe;
        EXPECT_EQ(k.Dok->Daten().Zelle(1, 10002).Wert, f.Nah) << "sum " << f.Summe;
        EXPECT_EQ(k.Dok->Daten().Zelle(1, 10003).Wert, f.Weit) << "sum " << f.Summe;
    }
}

TEST(Einzugsbereiche, WithoutOuterZoneOnlyTheInnerZoneIsMarked)
{
    Planungskarte k;
    k.Flaeche(10000, 1000, 1000);
    // In the expected zone maths, 170 units is inside the 10 km zone and 190 units is outside it.
    k.Flaeche(10001, 1170, 1000); // 9.6 km
    k.Flaeche(10002, 1190, 1000); // 10.7 km
    k.Laden();
    // With four classes, the inner zone's value is 4.
    k.Dok->Skala(4, 0xFFFFFF, 0x0000FF);
    {
        clsDokument::Umkreiseinstellungen e = k.Dok->Umkreise();
        e.EZone1 = 10;
        // A zone 2 of 0 means there is no outer ring: areas beyond zone 1 get no cell at all.
        e.EZone2 = 0;
        k.Dok->UmkreiseSetzen(e);
    }
    k.Fahne(10000, QStringLiteral("A"));
    EinzugsbereicheBerechnen(*k.Dok);
    EXPECT_EQ(k.Dok->Daten().Zelle(1, 10001).Wert, 4);
    EXPECT_EQ(k.Dok->Daten().Zelle(1, 10002).Anzahl, 0);
    // The two cells are the flag's own area and 10001.
    EXPECT_EQ(k.Dok->Daten().Count(), 2);
}

// ---------------------------------------------------------------- sales territories

// A row of eleven areas 10 km apart (10000 .. 10010) in territory 1 "Alt",
// and 10011 further east on no territory.
struct Reihe : Planungskarte
{
    // Anchors are 178 units, which is 10 km, apart. The loop runs to 11 so that 10011 exists; the
    // territory range stops at 10010, so 10011 has no territory.
    Reihe()
    {
        for (int i = 0; i <= 11; ++i)
            Flaeche(10000 + i, 1000 + 178 * i, 1000);
        Laden();
        Gebiet(1, QStringLiteral("Alt"), 10000, 10010, 0xEEEEEE);
    }
};

// The options struct holds the radius in km, whether flags of one text are combined, whether one
// colour is used for all, and that colour, as the tests below show by varying them. The callback
// receives 1 and then 2, once for each flag in order.
TEST(Vertriebsgebiete, EachFlagClaimsItsSurroundingsAndTiesGoToTheLaterFlag)
{
    Reihe k;
    k.Fahne(10000, QStringLiteral("West"), 0x0000FF);
    k.Fahne(10010, QStringLiteral("Ost"), 0x00FF00);
    k.Dok->SetGeaendert(false);
    std::vector<int> gehoert;
    VertriebsgebieteBerechnen(*k.Dok, {60, false, false, 0xFFFFFF}, [&gehoert](int f) { gehoert.push_back(f); });

    // The callback is called once per flag, with 1 and then 2.
    EXPECT_EQ(gehoert, (std::vector<int>{1, 2}));
    const int west = k.Nr(10000);
    const int ost = k.Nr(10010);
    ASSERT_NE(west, ost);
    EXPECT_EQ(k.Gebiete().ItemNr(west)->Text(), QStringLiteral("West"));
    EXPECT_EQ(k.Gebiete().ItemNr(ost)->Text(), QStringLiteral("Ost"));
    EXPECT_EQ(k.Gebiete().ItemNr(west)->Color(), 0x0000FFu) << "flag colours";
    EXPECT_EQ(k.Gebiete().ItemNr(ost)->Color(), 0x00FF00u);
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(k.Nr(10000 + i), west) << i;
    // 10005 is 50 km from both flags; the later flag, Ost, takes it.
    EXPECT_EQ(k.Nr(10005), ost) << "equidistant: the later flag";
    for (int i = 6; i <= 10; ++i)
        EXPECT_EQ(k.Nr(10000 + i), ost) << i;
    // 10011 is 10 km from Ost, well within 60 km, yet it stays on no territory.
    EXPECT_EQ(k.Nr(10011), 0) << "unassigned areas stay unassigned";
    // The radius used is stored in the document's settings.
    EXPECT_EQ(k.Dok->Umkreise().EZone, 60);
    EXPECT_FALSE(k.Dok->Umkreise().FahnenEinfarbig);
    EXPECT_TRUE(k.Dok->Geaendert());
    // The range list follows the table.
    QString gebiete, bereiche;
    k.Gebiete().GebietezuText(gebiete, bereiche);
    // The expected text has one line per territory, in number order, for the two new territories.
    EXPECT_EQ(bereiche, QStringLiteral("00002;00000;10004;D\r\n00003;10005;10010;D\r\n"));
    EXPECT_GT(k.Gebiete().GebietsgrenzenCount(), 0);
}

TEST(Vertriebsgebiete, AreasNoFlagReachesKeepTheirTerritory)
{
    Reihe k;
    k.Fahne(10000, QStringLiteral("West"));
    // 20 km is exactly 356 units, which reaches 10002 at two steps; since the exact radius is
    // taken, 10002 goes to West and 10003 at 30 km stays in Alt.
    VertriebsgebieteBerechnen(*k.Dok, {20, true, true, 0x336699});
    const int west = k.Nr(10000);
    EXPECT_EQ(k.Nr(10002), west);
    EXPECT_EQ(k.Nr(10003), 1);
    EXPECT_EQ(k.Gebiete().ItemNr(west)->Color(), 0x336699u) << "one colour for all";
    EXPECT_EQ(k.Dok->Umkreise().EZone, 20);
}

// With combining on, the two Nord flags share one territory, so the count is the no-territory
// entry, Alt and Nord; with it off each flag gets its own. 10005 is 50 km from both flags, beyond
// 20 km, so it stays in Alt either way.
TEST(Vertriebsgebiete, FlagsOfOneTextFormOneTerritoryWhenCombined)
{
    for (const bool zusammen : {true, false}) {
        Reihe k;
        k.Fahne(10000, QStringLiteral("Nord"));
        k.Fahne(10010, QStringLiteral("Nord"));
        VertriebsgebieteBerechnen(*k.Dok, {20, zusammen, true, 0x336699});
        if (zusammen) {
            EXPECT_EQ(k.Nr(10000), k.Nr(10010));
            EXPECT_EQ(k.Nr(10001), k.Nr(10009));
            EXPECT_EQ(k.Gebiete().Count(), 3) << "no-territory entry, Alt, Nord";
        } else {
            EXPECT_NE(k.Nr(10000), k.Nr(10010));
            EXPECT_EQ(k.Gebiete().Count(), 4);
        }
        EXPECT_EQ(k.Nr(10005), 1);
    }
}

// The flag's text equals Alt's text, so Alt grows instead of a new territory being created. The
// count stays at the no-territory entry plus Alt, and Alt takes the passed colour.
TEST(Vertriebsgebiete, AFlagInATerritoryOfItsTextExtendsIt)
{
    Reihe k;
    k.Fahne(10000, QStringLiteral("Alt"));
    VertriebsgebieteBerechnen(*k.Dok, {20, false, true, 0x336699});
    EXPECT_EQ(k.Gebiete().Count(), 2);
    EXPECT_EQ(k.Nr(10002), 1);
    EXPECT_EQ(k.Gebiete().ItemNr(1)->Color(), 0x336699u);
}

// The text of the territories is saved before the computation. Feeding it back through
// GebieteWiederherstellen must undo both the new territory and the reassignment, with 10011 still
// on no territory.
TEST(Vertriebsgebiete, RadiusIsClampedAndRestoringGivesTheSavedState)
{
    Reihe k;
    k.Fahne(10000, QStringLiteral("West"));
    QString gebiete, bereiche;
    k.Gebiete().GebietezuText(gebiete, bereiche);
    VertriebsgebieteBerechnen(*k.Dok, {50000, false, true, 0x336699});
    // The stored radius is capped at 30000, and with that radius even 10010, 100 km from the flag,
    // is taken.
    EXPECT_EQ(k.Dok->Umkreise().EZone, 30000);
    EXPECT_EQ(k.Nr(10010), k.Nr(10000)) << "everything within 9999 km";
    GebieteWiederherstellen(*k.Dok, gebiete, bereiche);
    EXPECT_EQ(k.Gebiete().Count(), 2);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(k.Nr(10000 + i), 1) << i;
    EXPECT_EQ(k.Nr(10011), 0);
}

// Only the no-territory entry exists before the computation, which adds one territory; restoring
// the saved text must remove it again.
TEST(Vertriebsgebiete, RestoringAStateWithoutTerritoriesRemovesTheNewOnes)
{
    Planungskarte k;
    k.Flaeche(10000, 1000, 1000);
    k.Laden();
    k.Fahne(10000, QStringLiteral("West"));
    QString gebiete, bereiche;
    k.Gebiete().GebietezuText(gebiete, bereiche);
    VertriebsgebieteBerechnen(*k.Dok, {20, false, true, 0x336699});
    EXPECT_EQ(k.Gebiete().Count(), 2);
    GebieteWiederherstellen(*k.Dok, gebiete, bereiche);
    EXPECT_EQ(k.Gebiete().Count(), 1);
}

} // namespace

// Cancelled after the first flag: the territories, their ranges and the
// assignment are as before, and nothing is reported as an edit.
TEST(Vertriebsgebiete, CancelledComputationLeavesTheTerritoriesAsTheyWere)
{
    for (const bool mitGebiet : {true, false}) {
        // Both passes run: one with territory Alt and one where EchteEntfernen has left only the
        // no-territory entry.
        SCOPED_TRACE(mitGebiet);
        Reihe k;
        if (!mitGebiet)
            k.Gebiete().EchteEntfernen();
        k.Fahne(10000, QStringLiteral("West"));
        k.Fahne(10010, QStringLiteral("Ost"));
        // Laid out as a document the user works on (label positions, sums).
        UmkreisUebernehmen(*k.Dok);
        k.Dok->SetGeaendert(false);
        QString gebiete, bereiche;
        // This text and the assignment of every code, including 10011, are the reference for after
        // the cancellation.
        k.Gebiete().GebietezuText(gebiete, bereiche);
        std::vector<int> vorher;
        for (int i = 0; i <= 11; ++i)
            vorher.push_back(k.Nr(10000 + i));
        QStringList gemeldet;
        // The listener collects the name of every reported change; an empty list afterwards means
        // the cancelled run reported no edit.
        k.Dok->BeiAenderung([&gemeldet](const Aenderung& was) { gemeldet << was.Name; });
        std::vector<int> gehoert;
        const bool fertig = VertriebsgebieteBerechnen(
            *k.Dok, {60, false, false, 0xFFFFFF}, [&gehoert](int f) { gehoert.push_back(f); },
            [&gehoert] { return gehoert.size() == 2; });
        EXPECT_FALSE(fertig);
        EXPECT_EQ(gehoert, (std::vector<int>{1, 2})) << "the first flag was computed";
        QString gebieteNach, bereicheNach;
        k.Gebiete().GebietezuText(gebieteNach, bereicheNach);
        EXPECT_EQ(gebieteNach, gebiete);
        EXPECT_EQ(bereicheNach, bereiche);
        for (int i = 0; i <= 11; ++i)
            EXPECT_EQ(k.Nr(10000 + i), vorher[static_cast<size_t>(i)]) << i;
        EXPECT_TRUE(gemeldet.isEmpty());
        EXPECT_FALSE(k.Dok->Geaendert());
    }
}

// "Jetzt berechnen..." again: from the territories before the first
// computation, as if computed once, in one edit; cancelled, the present
// territories stay and nothing is reported.
TEST(Vertriebsgebiete, NochmalsVomAusgangGleichtEinmalUndAbbruchLaesstDenStand)
{
    for (const bool mitGebiet : {true, false}) {
        SCOPED_TRACE(mitGebiet);
        // Both documents must start from the same state: the same flags and the same layout from
        // UmkreisUebernehmen.
        const auto aufbauen = [mitGebiet](Reihe& k) {
            if (!mitGebiet)
                k.Gebiete().EchteEntfernen();
            k.Fahne(10000, QStringLiteral("West"));
            k.Fahne(10010, QStringLiteral("Ost"));
            UmkreisUebernehmen(*k.Dok);
        };
        const auto stand = [](Reihe& k) {
            QString g, b;
            k.Gebiete().GebietezuText(g, b);
            return g + QLatin1Char('|') + b;
        };
        Reihe einmal;
        aufbauen(einmal);
        // The reference document is computed once, directly from its starting state, with the
        // final options.
        VertriebsgebieteBerechnen(*einmal.Dok, {60, false, true, 0x336699});

        Reihe k;
        aufbauen(k);
        QString ausgangGebiete, ausgangBereiche;
        k.Gebiete().GebietezuText(ausgangGebiete, ausgangBereiche);
        // A first run with other options (20 km, combined, another colour) changes the
        // territories; the ASSERT just below makes sure it differs from the reference, so the
        // later match is meaningful.
        VertriebsgebieteBerechnen(*k.Dok, {20, true, true, 0x112233});
        const QString erstes = stand(k);
        ASSERT_NE(erstes, stand(einmal));
        QStringList gemeldet;
        k.Dok->BeiAenderung([&gemeldet](const Aenderung& was) { gemeldet << was.Name; });
        // Starting from the saved initial text, recomputing with the reference options must
        // reproduce the reference exactly, as a single reported change.
        EXPECT_TRUE(VertriebsgebieteNeuBerechnen(*k.Dok, {60, false, true, 0x336699}, ausgangGebiete, ausgangBereiche));
        EXPECT_EQ(stand(k), stand(einmal));
        EXPECT_EQ(gemeldet, QStringList{QStringLiteral("Vertriebsgebiete berechnen")});

        const QString jetzt = stand(k);
        gemeldet.clear();
        k.Dok->SetGeaendert(false);
        // The cancel predicate is true from the start: the call returns false, and the territories
        // from the last successful run stay, with no change reported and the document not marked
        // as edited.
        EXPECT_FALSE(VertriebsgebieteNeuBerechnen(*k.Dok, {20, true, true, 0x112233}, ausgangGebiete, ausgangBereiche,
                                                  {}, [] { return true; }));
        EXPECT_EQ(stand(k), jetzt);
        EXPECT_TRUE(gemeldet.isEmpty());
        EXPECT_FALSE(k.Dok->Geaendert());
    }
}
