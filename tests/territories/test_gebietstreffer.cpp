/*
 * Hit-testing and assignment on a small territory map seen through a fixed view. TrefferAnsicht
 * puts the map square 0..100 into a 400-pixel frame, and Px and Py give the pixel of a map point,
 * so probes can be written in map units and checked against GebietsAnsicht's transform. The map
 * tests fill the test map's file, load it and assign codes before asking clsGebiete what lies
 * under a pixel: an area, a territory label, a road or a sign, or before letting a click or a
 * dragged rectangle assign areas. The last test derives a view from a clsKarte with a page and
 * scale.
 */
#include "Gebietskarte.h"

#include "document/clsKarte.h"
#include "territories/GebietsAnsichtKarte.h"

namespace {

// Map 0..100 x 0..100 in a frame 40..440 x 40..440 at zoom 1: four pixels
// per map unit, map point (mx, my) at pixel (40 + 4 mx, 440 - 4 my).
GebietsAnsicht TrefferAnsicht()
{
    GebietsAnsicht a;
    a.x1 = 40;
    a.y1 = 40;
    a.x2 = 440;
    a.y2 = 440;
    // DokX1 and DokY2 pin map x = 0 to the frame's left edge and map y = 100 to its top; dX = dY =
    // 100 spread over the 400-pixel frame give the four pixels per unit that the helpers below
    // assume.
    a.DokX1 = 0;
    a.DokY2 = 100;
    a.dX = 100;
    a.dY = 100;
    return a;
}

double Px(double mx)
{
    return 40 + 4 * mx;
}

// Pixel y runs downward, so map y = 0 lands on the frame's bottom edge 440 and y = 100 on its top
// edge 40.
double Py(double my)
{
    return 440 - 4 * my;
}

} // namespace

TEST(GebietsTreffer, TransformDerAnsicht)
{
    GebietsAnsicht a = TrefferAnsicht();
    const GebietsTransform t = a.Transform();
    EXPECT_DOUBLE_EQ(t.s, 4);
    EXPECT_DOUBLE_EQ(t.Px(25), Px(25));
    EXPECT_DOUBLE_EQ(t.Py(25), Py(25));
    // Mx and My undo Px and Py also outside the map section: map y = -7 sits at pixel 440 + 28 =
    // 468, below the frame.
    EXPECT_DOUBLE_EQ(t.Mx(Px(33)), 33);
    EXPECT_DOUBLE_EQ(t.My(Py(-7)), -7);
    // Zoom and section offset move the origin; the scale follows the zoom.
    a.Zoom = 2;
    a.x0 = -10;
    const GebietsTransform z = a.Transform();
    // Doubling the zoom doubles the scale from 4 to 8 pixels per unit.
    EXPECT_DOUBLE_EQ(z.s, 8);
    // The expected value works out to 8 * (0 + 10) = 80 pixels for map x = 10.
    EXPECT_DOUBLE_EQ(z.Px(10), 8 * (10 - 10 + 80.0 / 8));
    a.dX = 0;
    // A map section of zero width makes the view invalid.
    EXPECT_FALSE(a.Gueltig());
}

TEST(GebietsTreffer, FlaecheUnterDerMaus)
{
    Gebietskarte k;
    k.Datei.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
    k.Datei.GitterHinzufuegen(2, 1, 40000);                    // 1, 2: squares 0..10 and 10..20
    Gebietskarte::Polygon(k.Datei, QStringLiteral("40002"), 1, // 3: triangle, box 30..50 x 0..20
                          {{30, 0}, {50, 0}, {30, 20}});
    Gebietskarte::Polygon(k.Datei, QStringLiteral("40003"), 1, // 4: square 30..50 x 0..20 under it
                          {{30, 0}, {50, 0}, {50, 20}, {30, 20}});
    // 5: a ring 60..90 with a hole 70..80, one outline joined by a bridge.
    Gebietskarte::Polygon(
        k.Datei, QStringLiteral("40004"), 1,
        {{60, 0}, {90, 0}, {90, 30}, {60, 30}, {60, 0}, {70, 10}, {70, 20}, {80, 20}, {80, 10}, {70, 10}});
    Gebietskarte::Polygon(k.Datei, QStringLiteral("40005"), 1, // 6: island in the hole
                          {{72, 12}, {78, 12}, {78, 18}, {72, 18}});
    k.Datei.QuadratHinzufuegen(QStringLiteral("40006"), 1, 0, 50);  // 7: unassigned, default country
    k.Datei.QuadratHinzufuegen(QStringLiteral("1010 "), 2, 20, 50); // 8: unassigned, other country
    // Laden builds the areas from the file contents and comes before Zuweisen, which gives codes
    // 40000..40005 (areas 1 to 6) territory 1 and leaves 40006 and 1010 without one.
    k.Laden();
    k.Zuweisen(40000, 40005, 1);
    const GebietsAnsicht a = TrefferAnsicht();

    // One row per probe: the point in map units, whether unassigned areas count, and the area
    // number expected, 0 for no hit.
    const struct
    {
        const char* name;
        double mx, my;
        bool alle;
        int erwartet;
    } faelle[] = {
        {"Mitte eines Quadrats", 5, 5, false, 1},
        {"auf der Kante zweier Rahmen", 10, 5, false, 0},
        {"auf der unteren Rahmenkante", 5, 0, false, 0},
        {"beide Flaechen decken: die erste gewinnt", 32, 2, false, 3},
        {"im Rahmen, aber ausserhalb des Dreiecks", 48, 18, false, 4},
        {"im Ring", 65, 25, false, 5},
        {"im Loch des Rings: die Insel", 75, 15, false, 6},
        {"im Loch neben der Insel", 71, 11, false, 0},
        {"unbelegt ohne AlleGebiete", 5, 55, false, 0},
        {"unbelegt mit AlleGebiete", 5, 55, true, 7},
        {"unbelegt in einem anderen Land", 25, 55, true, 0},
    };
    // Worked edges: the triangle's slanted side is x + y = 50, so (32, 2) with a sum of 34 lies in
    // both shapes and the earlier area 3 wins, while (48, 18) with 66 lies only in square 4; (71,
    // 11) is inside the hole 70..80 but left of the island 72..78.
    for (const auto& f : faelle) {
        QString text = QStringLiteral("alt");
        EXPECT_EQ(k.Gebiete->GebietFinden(a, Px(f.mx), Py(f.my), text, f.alle), f.erwartet) << f.name;
        // The text starts as "alt" so a miss can be seen to leave it alone.
        if (f.erwartet == 0) {
            EXPECT_EQ(text, QStringLiteral("alt")) << f.name;
        }
    }
    // Outside the frame nothing is found, even over an area.
    GebietsAnsicht klein = a;
    // With the frame cut to 40..50 pixels wide, Px(5) = 60 lies outside it although map point (5,
    // 5) is inside area 1.
    klein.x2 = 50;
    QString text;
    EXPECT_EQ(k.Gebiete->GebietFinden(klein, Px(5), Py(5), text, false), 0);
}

TEST(GebietsTreffer, TooltipMitUndOhneDaten)
{
    Gebietskarte k;
    // The code's name carries leading blanks, which none of the expected texts show.
    k.Datei.QuadratHinzufuegen(QStringLiteral("41516"), 1, 0, 0, 10, QStringLiteral("  Grevenbroich"));
    k.Laden();
    k.Zuweisen(41516, 41516, 1);
    // Each row gives a data value, the view's decimal places and the tooltip expected; a value of
    // 0 gives the country prefix "D-" and no number, every other row drops the prefix and adds the
    // number in parentheses. With -3 places, 25000 shows as 25 and 2500 as 2.5 halved to the even
    // 2; 12 places come out as nine.
    const struct
    {
        double wert;
        int16_t dezimalstellen;
        const char* text;
    } faelle[] = {
        {0, 0, "D-41516 Grevenbroich"},
        {1234567, 0, "41516 Grevenbroich (1.234.567)"},
        {1234.5, 0, "41516 Grevenbroich (1.234)"}, // halves to even
        {-1234.6, 0, "41516 Grevenbroich (-1.235)"},
        {0.4, 0, "41516 Grevenbroich (0)"},
        {25000, -3, "41516 Grevenbroich (25)"},
        {2500, -3, "41516 Grevenbroich (2)"},
        {1234.5, 2, "41516 Grevenbroich (1.234,50)"},
        {1.5, 12, "41516 Grevenbroich (1,500000000)"},
    };
    for (const auto& f : faelle) {
        GebietsUmgebung u = k.Gebiete->Umgebung();
        // Setting the environment anew each round lets the lambda, which captures the row by
        // reference, report this row's value, and only for country 1, code 41516.
        u.DatenWert = [&](int land, int32_t plz) { return land == 1 && plz == 41516 ? f.wert : 0.0; };
        k.Gebiete->SetzeUmgebung(u);
        GebietsAnsicht a = TrefferAnsicht();
        a.Dezimalstellen = f.dezimalstellen;
        QString text;
        // ASSERT rather than EXPECT: without a hit the text check would test nothing.
        ASSERT_EQ(k.Gebiete->GebietFinden(a, Px(5), Py(5), text, false), 1);
        EXPECT_EQ(text, QString::fromUtf8(f.text)) << f.wert << " " << f.dezimalstellen;
    }
}

TEST(GebietsTreffer, ZuweisenPerKlickUndRechteck)
{
    Gebietskarte k;
    k.Datei.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
    for (int i = 0; i < 3; ++i) // 0..30 x 10..20, unassigned
        k.Datei.QuadratHinzufuegen(QString::number(40000 + i), 1, static_cast<int16_t>(10 * i), 10);
    k.Datei.QuadratHinzufuegen(QStringLiteral("1010 "), 2, 40, 10); // other country, unassigned
    k.Datei.QuadratHinzufuegen(QStringLiteral("1020 "), 2, 50, 10); // other country, territory 2
    k.Laden();
    clsGebiete& g = *k.Gebiete;
    // Code 1020 in country 2 gets territory 2 before any click.
    k.Zuweisen(1020, 1020, 2, 2);
    const GebietsAnsicht a = TrefferAnsicht();

    // Equal press and release points act as a click: the area under the pointer gets territory 7,
    // and the return is the number of areas assigned.
    EXPECT_EQ(g.Gebietfinden2(a, Px(5), Py(15), Px(5), Py(15), 7), 1); // click, default country
    EXPECT_EQ(g.Gebgruppe(40000, 1), 7);
    // The area under this click belongs to country 2 and has no territory, so it is left alone and
    // 0 comes back.
    EXPECT_EQ(g.Gebietfinden2(a, Px(45), Py(15), Px(45), Py(15), 7), 0); // click, other country
    EXPECT_EQ(g.Gebgruppe(1010, 2), 0);

    // Dragged from lower right to upper left; only areas wholly and strictly
    // inside count: the rectangle edge at x = 30 touches the third square.
    EXPECT_EQ(g.Gebietfinden2(a, Px(30), Py(9), Px(9), Py(21), 8), 1);
    EXPECT_EQ(g.Gebgruppe(40001, 1), 8);
    // Map x 9..30 wholly holds only square 10..20; square 0..10 reaches left of 9 and square
    // 20..30 touches the edge at 30, so both keep their territory.
    EXPECT_EQ(g.Gebgruppe(40002, 1), 0);
    EXPECT_EQ(g.Gebgruppe(40000, 1), 7);

    // Over everything: the unassigned area of the other country stays out.
    EXPECT_EQ(g.Gebietfinden2(a, Px(70), Py(9), Px(-1), Py(21), 9), 4);
    EXPECT_EQ(g.Gebgruppe(1010, 2), 0);
    EXPECT_EQ(g.Gebgruppe(1020, 2), 9);
    EXPECT_EQ(g.GebGruppenCount(), 1); // only the table changes

    // A press outside the frame does nothing.
    EXPECT_EQ(g.Gebietfinden2(a, Px(-1), Py(21), Px(70), Py(9), 3), 0);
}

TEST(GebietsTreffer, BeschriftungenPlatzierenUndVerschieben)
{
    Gebietskarte k;
    k.Datei.GitterHinzufuegen(2, 1, 40000);                           // 0..20 x 0..10
    k.Datei.QuadratHinzufuegen(QStringLiteral("40002"), 1, 0, 50, 5); // 0..5 x 50..55
    k.Datei.QuadratHinzufuegen(QStringLiteral("40003"), 1, 50, 50);
    k.Laden();
    clsGebiete& g = *k.Gebiete;
    g.Add(0, 0, 1, QStringLiteral("Eins"), 0, {});
    g.Add(0, 0, 2, QStringLiteral("Zwei"), 0, {});
    // This label already has a position of its own.
    g.Add(0, 120, 3, QStringLiteral("Drei"), 0, {});
    g.Add(0, 0, 4, QStringLiteral("Ohne Flächen"), 0, {});
    k.Zuweisen(40000, 40001, 1);
    k.Zuweisen(40002, 40002, 2);
    k.Zuweisen(40003, 40003, 3);

    // Labels still at (0, 0) move to the middle of their territory's areas: territory 1 spans
    // 0..20 x 0..10, giving (10, 5), and territory 2 spans 0..5 x 50..55, giving (2.5, 52.5)
    // stored as (2, 52); label 4 has no area and stays put.
    g.GebietsbezeichnungenAusrichten();
    EXPECT_EQ(g.Item(QStringLiteral("1"))->X(), 10);
    EXPECT_EQ(g.Item(QStringLiteral("1"))->Y(), 5);
    EXPECT_EQ(g.Item(QStringLiteral("2"))->X(), 2); // 2.5 rounds to even
    EXPECT_EQ(g.Item(QStringLiteral("2"))->Y(), 52);
    EXPECT_EQ(g.Item(QStringLiteral("3"))->X(), 0); // placed already
    EXPECT_EQ(g.Item(QStringLiteral("3"))->Y(), 120);
    EXPECT_EQ(g.Item(QStringLiteral("4"))->X(), 0);
    EXPECT_EQ(g.Item(QStringLiteral("4"))->Y(), 0);

    // Four pixels per map unit: 8 pixels right and 4 down move the label by (2, -1).
    const GebietsAnsicht a = TrefferAnsicht();
    // Item(2) is by position here and holds territory 1's label placed at (10, 5) above, so 8 and
    // 4 pixels, that is 2 and 1 map units with y flipped, bring it to (12, 4).
    EXPECT_TRUE(g.GebietAusrichten(2, 8, 4, a));
    EXPECT_EQ(g.Item(2)->X(), 12);
    EXPECT_EQ(g.Item(2)->Y(), 4);
    // A move of zero pixels reports no change.
    EXPECT_FALSE(g.GebietAusrichten(2, 0, 0, a));
    // Positions 0 and 9 lie outside the list, so nothing moves and position 1 keeps X 0.
    for (int position : {0, 9}) {
        EXPECT_FALSE(g.GebietAusrichten(position, 8, 4, a));
        EXPECT_EQ(g.Item(1)->X(), 0);
    }
}

TEST(GebietsTreffer, BeschriftungUnterDerMaus)
{
    Gebietskarte k;
    // An empty map: only labels are hit-tested here.
    k.Laden();
    clsGebiete& g = *k.Gebiete;
    g.Add(50, 50, 1, QStringLiteral("Nord#Zweitname"), 0, {});
    // Both labels share the point (50, 50); the expectations below find label 2 there.
    g.Add(50, 50, 2, QStringLiteral("Darunter"), 0, {});
    g.Add(0, 20, 3, QStringLiteral("Nicht gezeichnet"), 0, {});
    g.Item(QStringLiteral("1"))->SetWert(1234567);

    GebietsAnsicht a = TrefferAnsicht();
    a.GebieteFont.Name = QStringLiteral("Arial");
    // Labels grow with the map up to twice their font's size: an 18-point
    // font is drawn at 36 points here, far over 48 pixels high; the word
    // alone is narrower than 100 pixels each side, with the value wider.
    a.GebieteFont.Size = 18;
    const struct
    {
        const char* name;
        double x, y;
        bool daten;
        int erwartet;
    } faelle[] = {
        {"Mitte", Px(50) + 3, Py(50) - 3, false, 2},
        {"neben dem Wort", Px(50) + 100, Py(50), false, 0},
        {"neben dem Wort, aber im Wert", Px(50) + 100, Py(50), true, 2},
        {"weit darueber", Px(50), Py(50) - 60, false, 0},
        {"Beschriftung ohne Lage", Px(0), Py(20), false, 0},
    };
    for (const auto& f : faelle) {
        a.Datenbeschriftung = f.daten;
        double x = f.x;
        double y = f.y;
        // On a hit, x and y are moved onto the label's anchor, Px(50) = Py(50) = 240; on a miss
        // they stay as given.
        EXPECT_EQ(g.GebietsbezeichnungFinden(a, x, y), f.erwartet) << f.name;
        if (f.erwartet > 0) {
            EXPECT_DOUBLE_EQ(x, Px(50)) << f.name;
            EXPECT_DOUBLE_EQ(y, Py(50)) << f.name;
        } else {
            EXPECT_EQ(x, f.x) << f.name;
        }
    }
    // With territories hidden, no label is found, even right on its anchor.
    a.GebieteAnzeigen = false;
    double x = Px(50);
    double y = Py(50);
    EXPECT_EQ(g.GebietsbezeichnungFinden(a, x, y), 0);
}

TEST(GebietsTreffer, StrassenUndSchilder)
{
    Gebietskarte k;
    k.Datei.GitterHinzufuegen(2, 1, 40000);
    // Each road section runs between two map points and carries a code and a country: two
    // horizontal ones at y = 50 and 60, one vertical one at x = 50.
    k.Datei.Abschnitte.push_back({0, 50, 100, 50, QStringLiteral("40000"), 1, 1});
    k.Datei.Abschnitte.push_back({0, 60, 100, 60, QStringLiteral("40001"), 1, 1}); // area unassigned
    k.Datei.Abschnitte.push_back({50, 0, 50, 100, QStringLiteral("40000"), 1, 2});
    // Two signs share the point (20, 20); the first belongs to the unassigned area 40001.
    k.Datei.Labels.push_back({20, 20, QStringLiteral("40001"), 1, 1, QStringLiteral("A1")}); // unassigned
    k.Datei.Labels.push_back({20, 20, QStringLiteral("40000"), 1, 1, QStringLiteral("A1")});
    k.Laden();
    k.Zuweisen(40000, 40000, 1);
    const GebietsAnsicht a = TrefferAnsicht();

    const struct
    {
        const char* name;
        double x, y;
        int erwartet;
    } strassen[] = {
        {"auf der Linie", Px(20), Py(50), 1},
        {"ein Pixel daneben", Px(20), Py(50) + 1, 1},
        {"drei Pixel daneben", Px(20), Py(50) + 3, 0},
        {"Strasse einer unbelegten Flaeche", Px(20), Py(60), 0},
        {"Kreuzung: die erste gewinnt", Px(50), Py(50), 1},
        {"senkrechte Strasse", Px(50), Py(80), 3},
    };
    // Road y = 50 lies at pixel 240: one pixel off still hits, three pixels off misses; at (50,
    // 50) horizontal road 1 crosses vertical road 3 and the earlier one wins.
    for (const auto& f : strassen)
        EXPECT_EQ(k.Gebiete->StrasseFinden(a, f.x, f.y), f.erwartet) << f.name;

    const struct
    {
        const char* name;
        double x, y;
        int erwartet;
    } schilder[] = {
        {"Mitte des Schilds", Px(20), Py(20), 2},
        {"knapp unter der oberen Spitze", Px(20), Py(20) - 5, 2},
        {"weit daneben", Px(20) + 80, Py(20), 0},
    };
    // Sign 1 sits on an unassigned area, so every hit on the shared point is sign 2.
    for (const auto& f : schilder)
        EXPECT_EQ(k.Gebiete->LabelFinden(a, f.x, f.y), f.erwartet) << f.name;
}

TEST(GebietsTreffer, AnsichtEinerKarte)
{
    clsKarte karte;
    karte.SetX1(10);
    karte.SetY1(20);
    karte.SetX2(310);
    karte.SetY2(420);
    karte.SetX0(-5);
    karte.SetY0(-7);
    karte.SetF(2);
    // These flags and font settings are only carried into the view; the checks below read them
    // back.
    karte.SetGebieteAnzeigen(false);
    karte.SetDatenbeschriftung(false);
    karte.SetDezimalstellen(-3);
    {
        clsFont schrift = karte.GebieteFont();
        schrift.Name = QStringLiteral("Arial");
        schrift.Size = 12;
        schrift.Bold = true;
        karte.SetGebieteFont(schrift);
    }
    const GebietsAnsicht a = GebietsAnsichtAus(karte, -100, 900, 600, 800, 1.5);
    const GebietsTransform t = a.Transform();
    // a = 15, b = 30, c = 465, d = 630; s = Min(450 / 600, 600 / 800) * 2.
    EXPECT_DOUBLE_EQ(t.s, 1.5);
    EXPECT_DOUBLE_EQ(t.X0, -5 + 15 / 1.5);
    EXPECT_DOUBLE_EQ(t.Y0, -7 + 30 / 1.5);
    EXPECT_DOUBLE_EQ(t.Px(-100), 1.5 * 5);
    EXPECT_DOUBLE_EQ(t.Py(900), 1.5 * 13);
    EXPECT_FALSE(a.GebieteAnzeigen);
    EXPECT_FALSE(a.Datenbeschriftung);
    EXPECT_EQ(a.Dezimalstellen, -3);
    EXPECT_EQ(a.GebieteFont.Name, QStringLiteral("Arial"));
    EXPECT_EQ(a.GebieteFont.Size, 12);
    EXPECT_TRUE(a.GebieteFont.Bold);
    // ImRahmen counts both frame edges: the pixel frame is 15..465 x 30..630, the map's frame
    // 10..310 x 20..420 times 1.5.
    EXPECT_TRUE(a.ImRahmen(15, 30));
    EXPECT_FALSE(a.ImRahmen(14, 30));
    EXPECT_TRUE(a.ImRahmen(465, 630));
    EXPECT_FALSE(a.ImRahmen(465, 631));
}
