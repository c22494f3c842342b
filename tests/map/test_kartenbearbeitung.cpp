/*
 * Tests for the map editor. Most tests write a small map to disk through Testkarte, load it with
 * KarteLaden, and drive a clsKartenbearbeitung built on the loaded clsGrundkarte. Area edits go
 * through a working copy: set AuswahlFlaeche, call Laden, change Arbeitskopie with PunktEinfuegen
 * or PunktLoeschen, then write it back with Uebernehmen. PunktFinden, Ziehen and NeueFlaeche take
 * device pixels and convert them through a Pixelabbildung. The later tests cover deleting records,
 * warping with control points, saving with a kept previous map, export and postal-name lookup.
 */
#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "map/KartenDateien.h"
#include "map/Kartenbearbeitung.h"
#include "map/clsKartenDef.h"
#include "support/Testkarte.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Device pixels at f pixels per map unit, y downwards from map y = 1000.
Pixelabbildung Abbildung(double f = 1)
{
    Pixelabbildung a;
    // Example with f = 2: map (10, 0) becomes pixel (20, 2000), and ZuKarte takes it back through
    // x / 2 and 1000 - y / 2 to (10, 0). Both directions round with RundenInt, so at f = 0.5 two
    // neighbouring map units can fall on one pixel.
    a.ZuPixel = [f](int32_t x, int32_t y) { return QPoint(RundenInt(x * f), RundenInt((1000 - y) * f)); };
    a.ZuKarte = [f](double x, double y) {
        return KartenPunkt{static_cast<int16_t>(RundenInt(x / f)), static_cast<int16_t>(RundenInt(1000 - y / f))};
    };
    return a;
}

// Gives the pointer position that lies exactly over a map point, as PunktFinden and Ziehen expect
// it.
QPoint AbgebildetesPixel(const Pixelabbildung& a, int x, int y)
{
    return a.ZuPixel(x, y);
}

// Bundles what KarteLaden fills: the area map, the country table and the scripted message sink.
struct Geladen
{
    clsGrundkarte Karte;
    clsKartenDef Laender;
    GeskriptetMeldungen Meldung;
};

std::unique_ptr<Geladen> Laden(const Testkarte& t)
{
    // Built on the heap so the members keep one address when the pointer is returned; the editors
    // in the tests are constructed on g->Karte.
    auto g = std::make_unique<Geladen>();
    // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions returning
    // void; a failed load is recorded and the test goes on.
    EXPECT_TRUE(KarteLaden(t.Ordner(), g->Karte, g->Laender, g->Meldung));
    return g;
}

std::vector<KartenPunkt> Umriss(const Flaeche& f)
{
    // Only the first AnzPunkte entries of Punkte form the outline, so comparisons with a list of
    // corners go through this copy.
    return {f.Punkte.begin(), f.Punkte.begin() + f.AnzPunkte};
}

} // namespace

TEST(Kartenbearbeitung, PunktEinfuegenSetztDieMitteZumNaechstenPunkt)
{
    Testkarte t;
    t.GitterHinzufuegen(2, 1, 10000, 1, 100);
    t.Schreiben();
    auto g = Laden(t);
    clsKartenbearbeitung b(g->Karte);
    b.AuswahlFlaeche = 2; // (100,0)-(200,100)
    // Laden copies the selected area into Arbeitskopie; PunktEinfuegen works on that copy until
    // Uebernehmen writes it back.
    b.Laden();

    // After the last point the outline closes: the midpoint to point 0.
    const struct
    {
        int nach;
        KartenPunkt mitte;
    } faelle[] = {{0, {150, 0}}, {4, {100, 50}}};
    // Case 1: after corner 0 (100,0) comes (200,0), midpoint (150,0). Case 2: the outline now has
    // five points, point 4 is (100,100) and wraps to point 0 (100,0), midpoint (100,50).
    for (const auto& f : faelle) {
        const int neu = b.PunktEinfuegen(f.nach);
        ASSERT_EQ(neu, f.nach + 1);
        const KartenPunkt p = b.Arbeitskopie.Punkte[static_cast<size_t>(neu)];
        EXPECT_EQ(p, f.mitte);
        // Writes the copy back with the new point at its own coordinates; the padded name is
        // stored trimmed and left-justified to 20 characters.
        ASSERT_TRUE(b.Uebernehmen(neu, p.x, p.y, QStringLiteral(" Neustadt "), QStringLiteral("10001"), 1));
    }
    const Flaeche& fl = g->Karte.Flaechen[2];
    EXPECT_EQ(fl.AnzPunkte, 6);
    const std::vector<KartenPunkt> erwartet = {{100, 0}, {150, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 50}};
    EXPECT_EQ(Umriss(fl), erwartet);
    EXPECT_EQ(fl.Name, QStringLiteral("Neustadt").leftJustified(20));
    // With six points, index 6 lies past the end and -1 before the start; both are refused with
    // -1.
    EXPECT_EQ(b.PunktEinfuegen(6), -1);
    EXPECT_EQ(b.PunktEinfuegen(-1), -1);
}

TEST(Kartenbearbeitung, UebernehmenSetztPunktAnkerCodeUndRahmen)
{
    Testkarte t;
    t.GitterHinzufuegen(2, 1, 10000, 1, 100);
    t.Schreiben();
    auto g = Laden(t);
    clsKartenbearbeitung b(g->Karte);
    b.AuswahlFlaeche = 1;
    b.Laden();
    // Moves corner 2 from (100,100) to (140,130); the spaces around the code are trimmed and the
    // box corner Gx2/Gy2 grows with the point.
    ASSERT_TRUE(b.Uebernehmen(2, 140, 130, QStringLiteral("Ort"), QStringLiteral(" 10500 "), 0));
    // The special index kBezeichnungspunkt addresses the label anchor BezX/BezY rather than a
    // corner.
    ASSERT_TRUE(b.Uebernehmen(clsKartenbearbeitung::kBezeichnungspunkt, 60, 70, QStringLiteral("Ort"),
                              QStringLiteral("10500"), 0));
    const Flaeche& f = g->Karte.Flaechen[1];
    EXPECT_EQ(f.Punkte[2], (KartenPunkt{140, 130}));
    EXPECT_EQ(f.BezX, 60);
    EXPECT_EQ(f.BezY, 70);
    EXPECT_EQ(f.Gx2, 140);
    EXPECT_EQ(f.Gy2, 130);
    EXPECT_EQ(f.Landindex, 1); // at least the first country
    // The lookups follow the new code.
    EXPECT_EQ(g->Karte.PLZIndex(1, 10500), 1);
    EXPECT_EQ(g->Karte.PLZIndex(1, 10000), 0);
    EXPECT_EQ(f.PLZNummer(), 10500);

    // An editor with nothing selected has nothing to write back to, so Uebernehmen fails.
    clsKartenbearbeitung leer(g->Karte);
    EXPECT_FALSE(leer.Uebernehmen(0, 1, 1, QString(), QString(), 1));
}

TEST(Kartenbearbeitung, PunktLoeschenNurAbVierPunkten)
{
    Testkarte t;
    t.GitterHinzufuegen(1, 1, 10000, 1, 100);
    t.Schreiben();
    auto g = Laden(t);
    clsKartenbearbeitung b(g->Karte);
    b.AuswahlFlaeche = 1;
    b.Laden();
    // Removes corner 1 (100,0) of the square of size 100, leaving three corners.
    ASSERT_TRUE(b.PunktLoeschen(1));
    ASSERT_TRUE(b.Uebernehmen(0, 0, 0, QStringLiteral("Ort"), QStringLiteral("10000"), 1));
    const std::vector<KartenPunkt> dreieck = {{0, 0}, {100, 100}, {0, 100}};
    EXPECT_EQ(Umriss(g->Karte.Flaechen[1]), dreieck);
    // A triangle keeps its three points.
    b.Laden();
    // Deleting needs at least four points, so the copy stays at three.
    EXPECT_FALSE(b.PunktLoeschen(0));
    EXPECT_EQ(b.Arbeitskopie.AnzPunkte, 3);
}

TEST(Kartenbearbeitung, ZiehenFaengtNachbarpunkteUnterDreiPixeln)
{
    // Area 1 at (0,0)-(10,10), area 2 at (20,0)-(30,10); point 1 of area 1 is (10,0).
    const struct
    {
        double f;
        KartenPunkt ziel;
        bool gefangen;
        KartenPunkt ergebnis;
    } faelle[] = {
        {1, {18, 1}, true, {20, 0}},  // 2 pixels from (20,0) in x, 1 in y
        {1, {17, 0}, false, {17, 0}}, // 3 pixels: not close enough
        {2, {19, 1}, true, {20, 0}},  // 2 pixels at twice the scale
        {2, {18, 0}, false, {18, 0}}, // 4 pixels
    };
    for (const auto& fall : faelle) {
        // A fresh map for each case, because Ziehen writes into the loaded map.
        Testkarte t;
        t.QuadratHinzufuegen(QStringLiteral("10000"), 1, 0, 0);
        t.QuadratHinzufuegen(QStringLiteral("10001"), 1, 20, 0);
        t.Schreiben();
        auto g = Laden(t);
        clsKartenbearbeitung b(g->Karte);
        b.AuswahlFlaeche = 1;
        const Pixelabbildung a = Abbildung(fall.f);
        const QPoint start = AbgebildetesPixel(a, 10, 0);
        // The pick accepts an offset of 3 pixels on each axis, while snapping in the cases above
        // needs less than 3.
        ASSERT_EQ(b.PunktFinden(a, start.x() + 3, start.y() - 3), 1);
        // Ziehen returns whether a neighbour point caught the dragged one; uncaught, the point
        // still lands on the pointer's map position. At f = 2 the target (19, 1) maps to pixel
        // (38, 1998) and the node (20, 0) to (40, 2000), 2 pixels apart on each axis.
        EXPECT_EQ(b.Ziehen(a, 1, AbgebildetesPixel(a, fall.ziel.x, fall.ziel.y), false), fall.gefangen) << fall.f;
        const Flaeche& fl = g->Karte.Flaechen[1];
        EXPECT_EQ(fl.Punkte[1], fall.ergebnis) << fall.f << " " << fall.ziel.x;
        // Corner 2 stays at x = 10, so the right edge of the box is the larger of that and the
        // moved point.
        EXPECT_EQ(fl.Gx2, std::max<int16_t>(fall.ergebnis.x, 10));
        EXPECT_EQ(g->Karte.Flaechen[2].Punkte[0], (KartenPunkt{20, 0})); // the neighbour stays
    }
}

TEST(Kartenbearbeitung, PunktFindenPrueftErstPunktNullDannAnkerDannDieUebrigen)
{
    Testkarte t;
    Flaeche& f = t.QuadratHinzufuegen(QStringLiteral("10000"), 1, 0, 0, 10);
    f.BezX = 3; // the anchor lies next to point 0
    f.BezY = 3;
    t.Schreiben();
    auto g = Laden(t);
    clsKartenbearbeitung b(g->Karte);
    b.AuswahlFlaeche = 1;
    const Pixelabbildung a = Abbildung(1);
    EXPECT_EQ(b.PunktFinden(a, 1, 999), 0); // close to both: point 0 wins
    // Pixel (5, 995) is map (5, 5): 2 pixels from the anchor at (3, 3) on each axis and 5 from
    // point 0.
    EXPECT_EQ(b.PunktFinden(a, 5, 995), clsKartenbearbeitung::kBezeichnungspunkt);
    EXPECT_EQ(b.PunktFinden(a, 10, 990), 2);
    // Map (7, 6) is 4 pixels from the anchor in x and 4 from point 2 in y, so nothing is hit.
    EXPECT_EQ(b.PunktFinden(a, 7, 994), -1);
    EXPECT_EQ(b.PunktFinden(a, 14, 990), -1); // 4 pixels are too far
}

TEST(Kartenbearbeitung, ZiehenMitEinfuegenUndAnkerFaengtNurNahePunkte)
{
    Testkarte t;
    t.QuadratHinzufuegen(QStringLiteral("10000"), 1, 1, 1, 9);  // (1,1)-(10,10)
    t.QuadratHinzufuegen(QStringLiteral("10001"), 1, 11, 1, 9); // (11,1)-(20,10)
    t.Schreiben();
    auto g = Laden(t);
    clsKartenbearbeitung b(g->Karte);
    b.AuswahlFlaeche = 1;
    // Half a pixel per map unit: x = 10 and x = 11 lie half a pixel apart, well inside the snap
    // distance.
    const Pixelabbildung a = Abbildung(0.5);

    // Moving the anchor snaps the right edge onto the neighbour; the left
    // edge keeps its exact points although they lie between two pixels.
    EXPECT_TRUE(b.Ziehen(a, clsKartenbearbeitung::kBezeichnungspunkt, AbgebildetesPixel(a, 6, 6), false));
    const Flaeche& f = g->Karte.Flaechen[1];
    const std::vector<KartenPunkt> erwartet = {{1, 1}, {11, 1}, {11, 10}, {1, 10}};
    EXPECT_EQ(Umriss(f), erwartet);
    EXPECT_EQ(f.BezX, 6);
    EXPECT_EQ(f.BezY, 6);
    EXPECT_EQ(f.Gx2, 11);

    // Shift-release: a new vertex after point 0 at the pointer.
    EXPECT_FALSE(b.Ziehen(a, 0, AbgebildetesPixel(a, 6, -10), true));
    const std::vector<KartenPunkt> mitNeuem = {{1, 1}, {6, -10}, {11, 1}, {11, 10}, {1, 10}};
    EXPECT_EQ(Umriss(g->Karte.Flaechen[1]), mitNeuem);
    EXPECT_EQ(g->Karte.Flaechen[1].Gy1, -10);
}

TEST(Kartenbearbeitung, LoeschenUeberschreibtMitDemLetztenSatz)
{
    Testkarte t;
    t.GitterHinzufuegen(3, 1, 10000, 1, 100);
    t.Abschnitte.push_back({0, 0, 10, 10, QStringLiteral("10000"), 1, 1});
    t.Abschnitte.push_back({10, 10, 20, 20, QStringLiteral("10001"), 1, 2});
    t.Labels.push_back({5, 5, QStringLiteral("10000"), 1, 1, QStringLiteral("7")});
    t.Labels.push_back({6, 6, QStringLiteral("10002"), 1, 1, QStringLiteral("9")});
    t.Schreiben();
    auto g = Laden(t);
    clsKartenbearbeitung b(g->Karte);

    // The last area of the table: the table only shrinks.
    b.AuswahlFlaeche = 3;
    // Deleting the last area needs no move: the count drops to 2, code 10002 loses its index, and
    // the selection is cleared, so a second call has nothing to delete.
    ASSERT_TRUE(b.Loeschen());
    ASSERT_EQ(g->Karte.AnzahlFlaechen(), 2);
    EXPECT_EQ(g->Karte.Flaechen[2].PLZ, QStringLiteral("10001"));
    EXPECT_EQ(g->Karte.PLZIndex(1, 10002), 0);
    EXPECT_EQ(b.AuswahlFlaeche, 0);
    EXPECT_FALSE(b.Loeschen());

    // The first: the last area takes its slot and its index follows.
    b.AuswahlFlaeche = 1;
    // Area 3 (code 10001) now fills slot 1; PLZSchluessel keeps slot 0 as 0 and one key for the
    // single remaining area.
    ASSERT_TRUE(b.Loeschen());
    ASSERT_EQ(g->Karte.AnzahlFlaechen(), 1);
    EXPECT_EQ(g->Karte.Flaechen[1].PLZ, QStringLiteral("10001"));
    EXPECT_EQ(g->Karte.PLZIndex(1, 10001), 1);
    EXPECT_EQ(g->Karte.PLZIndex(1, 10000), 0);
    EXPECT_EQ(g->Karte.PLZSchluessel, (std::vector<int32_t>{0, 110001}));

    // Roads: a segment with "Straßen bearbeiten", a sign with both switches.
    b.StrassenBearbeiten = true;
    b.AuswahlAbschnitt = 1;
    // The last segment, Klasse 2, moves into slot 1; the labels are untouched.
    ASSERT_TRUE(b.Loeschen());
    ASSERT_EQ(g->Karte.AnzahlStrassenabschnitte(), 1);
    EXPECT_EQ(g->Karte.Strassenabschnitte[1].Klasse, 2);
    EXPECT_EQ(g->Karte.AnzahlStrassenLabels(), 2);
    b.LabelBearbeiten = true;
    b.AuswahlLabel = 1;
    // With both switches set, Loeschen removes a label; the one left is the former last, text 9.
    ASSERT_TRUE(b.Loeschen());
    ASSERT_EQ(g->Karte.AnzahlStrassenLabels(), 1);
    EXPECT_EQ(g->Karte.StrassenLabels[1].Text, QStringLiteral("9"));
}

TEST(Kartenbearbeitung, StrassenendenFangenUndNeueObjekte)
{
    Testkarte t;
    t.GitterHinzufuegen(2, 1, 10000, 1, 100);
    t.Abschnitte.push_back({0, 0, 50, 50, QStringLiteral("10000"), 1, 1});
    t.Abschnitte.push_back({60, 60, 90, 90, QStringLiteral("10000"), 1, 1});
    t.Schreiben();
    auto g = Laden(t);
    clsKartenbearbeitung b(g->Karte);
    const Pixelabbildung a = Abbildung(1);
    b.StrassenBearbeiten = true;
    b.AuswahlAbschnitt = 1;
    // Pixel (50, 950) is map (50, 50), the second end of segment 1, reported as 2.
    EXPECT_EQ(b.PunktFinden(a, 50, 950), 2);
    // Map (61, 58) is 1 and 2 pixels from the start (60, 60) of segment 2, so the end snaps onto
    // it.
    EXPECT_TRUE(b.Ziehen(a, 2, AbgebildetesPixel(a, 61, 58), false));
    EXPECT_EQ(g->Karte.Strassenabschnitte[1].x2, 60);
    EXPECT_EQ(g->Karte.Strassenabschnitte[1].y2, 60);

    b.Klasse = 7; // limited to 1 or 2
    // Klasse 7 comes out as 2; the new segment takes the code of area 2, given as the third
    // argument, and is numbered after the two loaded segments.
    ASSERT_EQ(b.NeuerAbschnitt({1, 2}, {3, 4}, 2), 3);
    EXPECT_EQ(g->Karte.Strassenabschnitte[3].Klasse, 2);
    EXPECT_EQ(g->Karte.Strassenabschnitte[3].PLZ, QStringLiteral("10001"));
    ASSERT_EQ(b.NeuesLabel({5, 6}, 1, QStringLiteral("61")), 1);
    EXPECT_EQ(g->Karte.StrassenLabels[1].Art, 1);

    b.StrassenBearbeiten = false;
    // The new area is a square of 20 map units around the pointer, named "Neues Gebiet" with code
    // 0, and becomes the selection.
    const int neu = b.NeueFlaeche(a, AbgebildetesPixel(a, 500, 500), 1);
    ASSERT_EQ(neu, 3);
    const Flaeche& f = g->Karte.Flaechen[3];
    EXPECT_EQ(f.Name.trimmed(), QStringLiteral("Neues Gebiet"));
    EXPECT_EQ(f.PLZNummer(), 0);
    EXPECT_EQ(f.Gx1, 490);
    EXPECT_EQ(f.Gx2, 510);
    EXPECT_EQ(f.BezX, 500);
    EXPECT_EQ(b.AuswahlFlaeche, 3);
}

TEST(Kartenbearbeitung, PasspunkteUndGitter)
{
    std::vector<int> fehlerhaft;
    const auto punkte = PasspunkteLesen(
        QStringLiteral("5000;0;5100;40\r\n\r\n1;2;3\r\nabc\r\n60000;0;1;1\r\n -4900 ; 25000 ;1;2"), &fehlerhaft);
    ASSERT_EQ(punkte.size(), 2u);
    EXPECT_EQ(fehlerhaft, (std::vector<int>{3, 4, 5}));

    const Verzerrungsgitter leer;
    // One control point moves the node at (5000, 0) by (100, 40); nodes lie 5000 units apart and
    // all others stay, so a point moves by its bilinear weight times that shift.
    const Verzerrungsgitter eins({{5000, 0, 5100, 40}});
    const struct
    {
        KartenPunkt p;
        KartenPunkt leer;
        KartenPunkt eins;
    } faelle[] = {
        {{5000, 0}, {5000, 0}, {5100, 40}},                  // the node itself
        {{2500, 2500}, {2500, 2500}, {2525, 2510}},          // u = v = 1/2: a quarter of the move
        {{7500, 0}, {7500, 0}, {7550, 20}},                  // half way to the next node
        {{10000, 0}, {10000, 0}, {10000, 0}},                // the next node does not move
        {{-2500, 0}, {-2500, 0}, {-2500, 0}},                // other cells stay
        {{30000, -28000}, {30000, -28000}, {30000, -28000}}, // outside the grid: border cell
        {{4900, -26000}, {4900, -26000}, {4900, -26000}},    // below the grid, far from the node
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(leer.Abbilden(f.p), f.leer) << f.p.x << "," << f.p.y;
        EXPECT_EQ(eins.Abbilden(f.p), f.eins) << f.p.x << "," << f.p.y;
    }
    // Beyond the border node the displacement of the border holds.
    const Verzerrungsgitter rand({{25000, 0, 25100, 40}});
    EXPECT_EQ(rand.Abbilden({30000, 0}), (KartenPunkt{30100, 40}));
    // Beyond x = 25000 only v counts: v = 0.5 gives half the shift, (50, 20).
    EXPECT_EQ(rand.Abbilden({27500, 2500}), (KartenPunkt{27550, 2520}));
    // 32767 + 100 would overflow the 16-bit coordinate, so x stays at its limit.
    EXPECT_EQ(rand.Abbilden({32767, 0}), (KartenPunkt{32767, 40})); // kept inside 16 bits
}

TEST(Kartenbearbeitung, TransformOhnePasspunkteGibtOkarteUnveraendert)
{
    Testkarte t;
    // Three by two squares of 4000, plus one far outside the grid, give seven areas; okarte
    // receives a copy of the written map.
    t.GitterHinzufuegen(3, 2, 10000, 1, 4000);
    t.QuadratHinzufuegen(QStringLiteral("20000"), 1, -31000, 29000, 1000); // outside the grid
    t.Schreiben();
    t.Ueberschreiben(QLatin1String(kAlteKartenDatei), t.Lesen(QLatin1String(kKartenDatei)));
    auto g = Laden(t);
    // Edits in memory are replaced by the file's areas.
    g->Karte.Flaechen[2].Punkte[0] = {77, 77};
    g->Karte.Flaechen.pop_back();

    clsKartenbearbeitung b(g->Karte);
    QString fehler;
    // Empty control points: the areas are read from okarte and taken over unchanged, with the code
    // index rebuilt.
    ASSERT_TRUE(b.Transformieren(t.Pfad(QLatin1String(kAlteKartenDatei)), QString(), &fehler));
    ASSERT_EQ(g->Karte.AnzahlFlaechen(), 7);
    for (int i = 1; i <= 7; ++i) {
        const Flaeche& f = g->Karte.Flaechen[static_cast<size_t>(i)];
        const Flaeche& o = t.Flaechen[static_cast<size_t>(i)];
        EXPECT_EQ(f.Punkte, o.Punkte) << i;
        EXPECT_EQ(f.BezX, o.BezX);
        EXPECT_EQ(f.BezY, o.BezY);
        EXPECT_EQ(f.Gx1, o.Gx1);
        EXPECT_EQ(f.Gy2, o.Gy2);
        EXPECT_EQ(g->Karte.PLZIndex(1, f.PLZNummer()), i);
    }

    // One control point: the corner at (4000, 4000) lies in cell (0, 0)
    // with u = v = 0.8, the node (1, 1) at (5000, 5000) moves by (100, -50).
    ASSERT_TRUE(
        b.Transformieren(t.Pfad(QLatin1String(kAlteKartenDatei)), QStringLiteral("5000;5000;5100;4950"), &fehler));
    const Flaeche& f1 = g->Karte.Flaechen[1];
    EXPECT_EQ(f1.Punkte[0], (KartenPunkt{0, 0}));
    // Corner 2 (4000, 4000) gets 0.8 × 0.8 = 0.64 of (100, -50), which is (64, -32).
    EXPECT_EQ(f1.Punkte[2], (KartenPunkt{4064, 3968}));
    EXPECT_EQ(f1.Punkte[3], (KartenPunkt{0, 4000})); // u = 0: the moved node has no weight
    EXPECT_EQ(f1.Gx2, 4064);
    // Gy2 stays 4000 because corner 3 does not move.
    EXPECT_EQ(f1.Gy2, 4000);
    EXPECT_EQ(f1.BezX, 2000 + 16); // u = v = 0.4: 0.16 of the move
    EXPECT_EQ(f1.BezY, 2000 - 8);

    // A missing old map fails with its name in the message, and the areas in memory are kept.
    EXPECT_FALSE(b.Transformieren(t.Pfad(QStringLiteral("fehlt.dat")), QString(), &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("fehlt")));
    EXPECT_EQ(g->Karte.AnzahlFlaechen(), 7); // the map stays as it was
}

TEST(Kartenbearbeitung, KarteSchreibenBehaeltDieVorigeAlsOkarte)
{
    Testkarte t;
    t.GitterHinzufuegen(2, 1, 10000, 1, 100);
    t.Abschnitte.push_back({0, 0, 50, 50, QStringLiteral("10000"), 1, 1});
    t.Schreiben();
    const QByteArray vorher = t.Lesen(QLatin1String(kKartenDatei));
    auto g = Laden(t);
    clsKartenbearbeitung b(g->Karte);
    b.AuswahlFlaeche = 2;
    b.Laden();
    // Inserts (150, 0) as point 1, which Uebernehmen then moves to (150, -20).
    b.PunktEinfuegen(0);
    ASSERT_TRUE(b.Uebernehmen(1, 150, -20, QStringLiteral("Neuer Name"), QStringLiteral("10009"), 1));
    // A document label over the name is not written.
    g->Karte.NameUeberlagern(1, &b, QStringLiteral("Etikett"));
    b.StrassenBearbeiten = true;
    b.NeuerAbschnitt({1, 1}, {2, 2}, 1);

    QString fehler;
    // KarteSichern writes the new file, keeps the previous map as okarte.dat and leaves no
    // temporary file; StrassenSichern stores the segments separately.
    ASSERT_TRUE(KarteSichern(t.Ordner(), g->Karte, g->Laender, &fehler)) << fehler.toStdString();
    ASSERT_TRUE(StrassenSichern(t.Ordner(), g->Karte, &fehler));
    EXPECT_EQ(t.Lesen(QLatin1String(kAlteKartenDatei)), vorher);
    EXPECT_FALSE(QFile::exists(t.Pfad(QStringLiteral("nkarte.dat.neu"))));

    auto neu = Laden(t);
    ASSERT_EQ(neu->Karte.AnzahlFlaechen(), 2);
    const Flaeche& f = neu->Karte.Flaechen[2];
    // Four corners plus the inserted one.
    EXPECT_EQ(f.AnzPunkte, 5);
    EXPECT_EQ(f.Punkte[1], (KartenPunkt{150, -20}));
    EXPECT_EQ(f.Gy1, -20);
    EXPECT_EQ(f.Name.trimmed(), QStringLiteral("Neuer Name"));
    EXPECT_EQ(neu->Karte.PLZIndex(1, 10009), 2);
    // The overlaid label did not reach the file.
    EXPECT_EQ(neu->Karte.Flaechen[1].Name.trimmed(), QStringLiteral("Ort"));
    EXPECT_EQ(neu->Karte.AnzahlStrassenabschnitte(), 2);

    // A second write replaces okarte.dat with the map just written.
    const QByteArray erste = t.Lesen(QLatin1String(kKartenDatei));
    ASSERT_TRUE(KarteSichern(t.Ordner(), neu->Karte, neu->Laender, &fehler));
    EXPECT_EQ(t.Lesen(QLatin1String(kAlteKartenDatei)), erste);
}

TEST(Kartenbearbeitung, SchreibfehlerLaesstDieKarteUnveraendert)
{
    Testkarte t;
    t.GitterHinzufuegen(2, 1, 10000, 1, 100);
    t.Schreiben();
    const QByteArray vorher = t.Lesen(QLatin1String(kKartenDatei));
    auto g = Laden(t);
    g->Karte.Flaechen[1].Punkte[0] = {-5, -5};
    // The new file cannot be created beside the old one.
    ASSERT_TRUE(QDir(t.Ordner()).mkdir(QStringLiteral("nkarte.dat.neu")));
    QString fehler;
    // The failed write leaves the map file as it was and creates no okarte.dat.
    EXPECT_FALSE(KarteSichern(t.Ordner(), g->Karte, g->Laender, &fehler));
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Karte konnte nicht geschrieben werden")));
    EXPECT_EQ(t.Lesen(QLatin1String(kKartenDatei)), vorher);
    EXPECT_FALSE(QFile::exists(t.Pfad(QLatin1String(kAlteKartenDatei))));
}

TEST(Kartenbearbeitung, ExportUndNamenssuche)
{
    Testkarte t;
    t.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
    t.Laender.push_back({QStringLiteral("CH"), QStringLiteral("Schweiz")});
    t.QuadratHinzufuegen(QStringLiteral("1010"), 2, 0, 0, 10, QStringLiteral("  Wien  "));
    t.QuadratHinzufuegen(QStringLiteral("80331"), 1, 20, 0, 10, QStringLiteral("München"));
    t.Schreiben();
    auto g = Laden(t);
    QString fehler;
    // Each line holds the code padded to five characters, the trimmed name, the anchor and the
    // country code, in Latin-1 with CRLF endings.
    ASSERT_TRUE(FlaechenExportieren(t.Pfad(QLatin1String(kExportDatei)), g->Karte, g->Laender, &fehler));
    EXPECT_EQ(t.Lesen(QLatin1String(kExportDatei)), QByteArray("1010 ;Wien;5;5;A\r\n80331;M\xFC"
                                                               "nchen;25;5;D\r\n"));

    // Lookup files are named after the country code or the country name; the CH file has six tab
    // columns, the code in the third and the short name in the fifth.
    t.Ueberschreiben(QStringLiteral("PLZ A.txt"), QByteArray("1010\tWien\r\n8010\tGraz\r\n"));
    t.Ueberschreiben(QStringLiteral("PLZ Schweiz.txt"),
                     QByteArray("ZH\t261\t8001\t00\tZ\xFCrich\tZ\xFCrich\r\n"
                                "GR\t3506\t7031\t00\tLaax GR\tLaax GR (Surselva, Graub\xFCnden)\r\n"));
    const struct
    {
        const char* land;
        const char* plz;
        QString name;
    } faelle[] = {
        {"A", "8010", QStringLiteral("Graz")},
        {"a", " 1010 ", QStringLiteral("Wien")},
        {"CH", "8001", QStringLiteral("Zürich")},
        {"CH", "7031", QStringLiteral("Laax GR")}, // long name: the short column
        {"CH", "9999", QString()},
        {"D", "8010", QString()},
        {"A", "80100", QString()},
        {"DK", "1000", QString()}, // no lookup file
    };
    // Country codes match regardless of case and codes are trimmed; 80100 finds no entry for 8010,
    // and neither D nor DK yields a name.
    for (const auto& f : faelle)
        EXPECT_EQ(NameNachschlagen(t.Ordner(), QLatin1String(f.land), QLatin1String(f.plz)), f.name) << f.plz;
}
