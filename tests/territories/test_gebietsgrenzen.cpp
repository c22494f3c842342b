/*
 * Tests how clsGebiete turns areas assigned to territories into border segments. GrenzenBilden
 * drops an edge that two areas of the same territory share and keeps it once per side where the
 * territories differ. Further tests cover the progress reports, the outline of a single territory
 * chosen by position (GrenzenBildenGebiet, UmrissVon), a run over the shipped map and the
 * neighbour-based proposal of UebernahmeVorschlag. Each test writes its areas into k.Datei, calls
 * Laden, and only then assigns codes to territories. Segment lists are 1-based, so the helpers
 * skip slot 0 before sorting or counting vertices.
 */
#include "Gebietskarte.h"

#include "territories/GebieteBearbeiten.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <algorithm>
#include <tuple>

namespace {

using Segmentliste = std::vector<Grenzsegment>;

// The segments of a 1-based list in a fixed order, for comparing as multisets.
Segmentliste OhneKopfSortiert(const std::vector<Grenzsegment>& liste)
{
    // Slot 0 is the unused head of a 1-based list and is dropped; the copy is sorted, so the
    // caller's list stays untouched.
    Segmentliste s(liste.begin() + 1, liste.end());
    // Sorting by x1, y1, x2, y2 makes two lists equal whenever they hold the same segments in any
    // order; duplicates survive, so a segment expected twice must appear twice.
    std::sort(s.begin(), s.end(), [](const Grenzsegment& a, const Grenzsegment& b) {
        return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
    });
    return s;
}

// Cancelling equal edges in pairs keeps every vertex at an even number of
// segments, so the result always closes into rings.
bool AlleEckenGerade(const std::vector<Grenzsegment>& liste)
{
    // Counts how many segment ends meet at each point, starting at index 1 to skip the head slot.
    QMap<std::pair<int, int>, int> grad;
    for (size_t i = 1; i < liste.size(); ++i) {
        ++grad[{liste[i].x1, liste[i].y1}];
        ++grad[{liste[i].x2, liste[i].y2}];
    }
    // Iterating a QMap yields its values, so g is a vertex's segment count; an odd count would
    // leave a border open.
    return std::all_of(grad.begin(), grad.end(), [](int g) { return g % 2 == 0; });
}

// One polygon of the case and the territory it goes to; 0 leaves the area unassigned.
struct Flaechenfall
{
    std::vector<std::pair<int, int>> punkte;
    int16_t gebiet;
};

// The expected segments are listed without a head slot; the test loop adds one before comparing.
struct Umrissfall
{
    const char* name;
    std::vector<Flaechenfall> flaechen;
    Segmentliste erwartet;
};

} // namespace

TEST(Gebietsgrenzen, GemeinsameKantenHebenSichNurImSelbenGebietAuf)
{
    const std::vector<std::pair<int, int>> links = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<std::pair<int, int>> rechts = {{10, 0}, {20, 0}, {20, 10}, {10, 10}};
    const std::vector<std::pair<int, int>> rechtsImUhrzeigersinn = {{10, 0}, {10, 10}, {20, 10}, {20, 0}};
    // The outline of two 10 x 10 squares side by side, each segment written with its smaller point
    // first; their shared edge at x = 10 is missing.
    const Segmentliste aussen = {{0, 0, 0, 10},  {0, 0, 10, 0},    {0, 10, 10, 10},
                                 {10, 0, 20, 0}, {10, 10, 20, 10}, {20, 0, 20, 10}};
    auto mit = [&](Segmentliste s, std::initializer_list<Grenzsegment> dazu) {
        s.insert(s.end(), dazu);
        return s;
    };
    // When the two squares belong to different territories, each side keeps this edge, so it is
    // expected twice.
    const Grenzsegment mitte{10, 0, 10, 10};

    // Three copies of one square in one territory give each edge three times; one pair cancels and
    // one copy stays, giving 4 segments. Four copies cancel completely. Copies in two territories
    // never cancel, giving 8. Next to an unassigned area, only the assigned square contributes
    // edges, so mitte appears once.
    const Umrissfall faelle[] = {
        {"gleiches Gebiet", {{links, 1}, {rechts, 1}}, aussen},
        {"zwei Gebiete", {{links, 1}, {rechts, 2}}, mit(aussen, {mitte, mitte})},
        {"neben unbelegter Flaeche", {{links, 1}, {rechts, 0}}, {{0, 0, 0, 10}, {0, 0, 10, 0}, {0, 10, 10, 10}, mitte}},
        {"Umlaufsinn verschieden", {{links, 1}, {rechtsImUhrzeigersinn, 1}}, aussen},
        // The closing edge (last point back to the first) counts; the
        // smaller point comes first even when the polygon runs the other way.
        {"negative Koordinaten", {{{{3, 2}, {-5, 10}, {-5, 2}}, 4}}, {{-5, 2, -5, 10}, {-5, 2, 3, 2}, {-5, 10, 3, 2}}},
        {"Rand des Wertebereichs",
         {{{{32757, -32768}, {32767, -32768}, {32767, -32758}, {32757, -32758}}, 1}},
         {{32757, -32768, 32757, -32758},
          {32757, -32768, 32767, -32768},
          {32757, -32758, 32767, -32758},
          {32767, -32768, 32767, -32758}}},
        {"dreimal dieselbe Flaeche",
         {{links, 1}, {links, 1}, {links, 1}},
         {{0, 0, 0, 10}, {0, 0, 10, 0}, {0, 10, 10, 10}, {10, 0, 10, 10}}},
        {"viermal dieselbe Flaeche", {{links, 1}, {links, 1}, {links, 1}, {links, 1}}, {}},
        {"dieselbe Flaeche in zwei Gebieten",
         {{links, 1}, {links, 2}},
         {{0, 0, 0, 10},
          {0, 0, 10, 0},
          {0, 10, 10, 10},
          {10, 0, 10, 10},
          {0, 0, 0, 10},
          {0, 0, 10, 0},
          {0, 10, 10, 10},
          {10, 0, 10, 10}}},
    };

    for (const Umrissfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Gebietskarte k;
        int plz = 10000;
        for (const Flaechenfall& f : fall.flaechen) {
            // A generated square serves as the record, and its points are replaced by the case
            // polygon; AnzPunkte is then set to match the new point count.
            Flaeche& neu = k.Datei.QuadratHinzufuegen(QString::number(plz), 1, 0, 0);
            neu.Punkte.clear();
            for (const auto& [x, y] : f.punkte)
                neu.Punkte.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
            neu.AnzPunkte = static_cast<int16_t>(neu.Punkte.size());
            ++plz;
        }
        // The map is loaded only after every area is edited. The codes are counted up again from
        // 10000 so that each area gets its own territory.
        k.Laden();
        plz = 10000;
        for (const Flaechenfall& f : fall.flaechen) {
            if (f.gebiet > 0)
                k.Zuweisen(plz, plz, f.gebiet);
            ++plz;
        }
        k.Gebiete->GrenzenBilden();
        // An empty head slot is added so the expected list has the same 1-based shape as the one
        // that is built.
        Segmentliste erwartet(1);
        erwartet.insert(erwartet.end(), fall.erwartet.begin(), fall.erwartet.end());
        EXPECT_EQ(OhneKopfSortiert(k.Gebiete->Gebietsgrenzen()), OhneKopfSortiert(erwartet));
        EXPECT_TRUE(AlleEckenGerade(k.Gebiete->Gebietsgrenzen()));
    }
}

TEST(Gebietsgrenzen, FortschrittInFuenferschrittenJePhase)
{
    struct Fall
    {
        const char* name;
        bool belegt;
    };
    for (const Fall fall : {Fall{"ein Gebiet", true}, Fall{"keine belegte Flaeche", false}}) {
        SCOPED_TRACE(fall.name);
        Gebietskarte k;
        // A 10 x 10 grid with codes 20000..20099.
        k.Datei.GitterHinzufuegen(10, 10, 20000);
        k.Laden();
        if (fall.belegt)
            k.Zuweisen(20000, 20099, 1);
        std::vector<std::pair<QString, double>> ereignisse;
        GebietsUmgebung u = k.Gebiete->Umgebung();
        u.GrenzenFortschritt = [&](const QString& m, double p) { ereignisse.emplace_back(m, p); };
        k.Gebiete->SetzeUmgebung(u);

        k.Gebiete->GrenzenBilden();

        // The fixed prefix: a start report at 0, reading in steps of 5 up to 100, the computing
        // phase at 100, then writing from 0.
        std::vector<std::pair<QString, double>> erwartet = {{QStringLiteral("Grenzen neu berechnen..."), 0}};
        for (int p = 5; p <= 100; p += 5)
            erwartet.emplace_back(QStringLiteral("Grenzen einlesen..."), p);
        erwartet.emplace_back(QStringLiteral("Grenzen berechnen..."), 100);
        erwartet.emplace_back(QStringLiteral("Grenzen schreiben..."), 0);
        if (fall.belegt) {
            // 400 edges, 40 of them on the outer border.
            ASSERT_EQ(k.Gebiete->GebietsgrenzenCount(), 40);
            EXPECT_TRUE(AlleEckenGerade(k.Gebiete->Gebietsgrenzen()));
            ASSERT_GT(ereignisse.size(), erwartet.size());
            double vorher = 0;
            // After the prefix, only writing reports follow, each 5 higher than the one before,
            // starting at 5.
            for (size_t i = erwartet.size(); i < ereignisse.size(); ++i) {
                EXPECT_EQ(ereignisse[i].first, QStringLiteral("Grenzen schreiben..."));
                EXPECT_EQ(ereignisse[i].second, vorher + 5);
                vorher = ereignisse[i].second;
            }
            EXPECT_LE(vorher, 100);
            // The writing steps are checked above; cutting them off leaves only the prefix for the
            // final comparison. Without an assigned area, no writing steps follow the prefix.
            ereignisse.resize(erwartet.size());
        } else {
            EXPECT_EQ(k.Gebiete->GebietsgrenzenCount(), 0);
        }
        EXPECT_EQ(ereignisse, erwartet);
    }
}

TEST(Gebietsgrenzen, UmrissEinesGebietsNachPosition)
{
    Gebietskarte k;
    k.Datei.GitterHinzufuegen(3, 1, 30000); // three squares in a row
    k.Laden();
    k.Gebiete->Add(0, 0, 7, QStringLiteral("Sieben"), 255, {});
    k.Gebiete->Add(0, 0, 3, QStringLiteral("Drei"), 255, {});
    k.Zuweisen(30000, 30001, 7);
    k.Zuweisen(30002, 30002, 3);
    int ereignisse = 0;
    GebietsUmgebung u = k.Gebiete->Umgebung();
    u.GrenzenFortschritt = [&](const QString&, double) { ++ereignisse; };
    k.Gebiete->SetzeUmgebung(u);

    // Position 2 holds territory 7, whatever its number.
    k.Gebiete->GrenzenBildenGebiet(2);
    // Squares 30000 and 30001 form one 20 x 10 rectangle whose long sides stay in two 10-unit
    // pieces, giving 6 segments; {} is the head slot.
    const Segmentliste sieben = {
        {}, {0, 0, 0, 10}, {0, 0, 10, 0}, {0, 10, 10, 10}, {10, 0, 20, 0}, {10, 10, 20, 10}, {20, 0, 20, 10}};
    EXPECT_EQ(OhneKopfSortiert(k.Gebiete->Gebietsumriss()), OhneKopfSortiert(sieben));
    // Building one territory's outline sends no progress reports.
    EXPECT_EQ(ereignisse, 0);

    k.Gebiete->GrenzenBildenGebiet(3);
    // Territory 3 holds a single square: 4 edges.
    EXPECT_EQ(k.Gebiete->GebietsumrissCount(), 4);

    // The no-territory entry and positions outside the collection have no outline.
    for (int position : {1, 0, 4}) {
        k.Gebiete->GrenzenBildenGebiet(position);
        EXPECT_EQ(k.Gebiete->GebietsumrissCount(), 0) << position;
    }
}

// The outline as a value: the same segments the rebuilt field holds from
// slot 1 on, for every position, and the territories keep their field.
TEST(Gebietsgrenzen, UmrissAlsWertLaesstDieGebieteUnberuehrt)
{
    Gebietskarte k;
    k.Datei.GitterHinzufuegen(3, 1, 30000);
    k.Laden();
    k.Gebiete->Add(0, 0, 7, QStringLiteral("Sieben"), 255, {});
    k.Gebiete->Add(0, 0, 3, QStringLiteral("Drei"), 255, {});
    k.Gebiete->Add(0, 0, 9, QStringLiteral("Leer"), 255, {});
    k.Zuweisen(30000, 30001, 7);
    k.Zuweisen(30002, 30002, 3);
    const struct
    {
        int Position;
        int Segmente;
    } faelle[] = {{2, 6}, {3, 4}, {4, 0}, {1, 0}, {0, 0}, {5, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Position);
        // The stored outline is emptied first, so the count check below shows that UmrissVon wrote
        // nothing into it.
        k.Gebiete->GrenzenBildenGebiet(0); // an empty outline
        const std::vector<Grenzsegment> umriss = k.Gebiete->UmrissVon(f.Position);
        EXPECT_EQ(static_cast<int>(umriss.size()), f.Segmente);
        EXPECT_EQ(k.Gebiete->GebietsumrissCount(), 0) << "no field of the territories is written";
        k.Gebiete->GrenzenBildenGebiet(f.Position);
        // UmrissVon returns no head slot, so one is put in front before comparing with the stored
        // field.
        std::vector<Grenzsegment> mitKopf{Grenzsegment{}};
        mitKopf.insert(mitKopf.end(), umriss.begin(), umriss.end());
        EXPECT_EQ(OhneKopfSortiert(mitKopf), OhneKopfSortiert(k.Gebiete->Gebietsumriss()));
    }
}

TEST(Gebietsgrenzen, EinGebietUeberDieEchteKarte)
{
    const QDir daten(QStringLiteral(MAPORA_SHARE_DIR));
    ASSERT_TRUE(QFile::exists(daten.filePath(QLatin1String(kKartenDatei))))
        << "keine mitgelieferte Karte in " << daten.path().toStdString();
    clsGrundkarte karte;
    clsKartenDef laender;
    GeskriptetMeldungen meldung;
    ASSERT_TRUE(KarteLaden(daten.path(), karte, laender, meldung));
    const int d = laender.index(QStringLiteral("D"));
    ASSERT_GT(d, 0);

    GebietsUmgebung u;
    u.Karte = &karte;
    u.Laender = &laender;
    u.LandDefault = d;
    clsGebiete gebiete(u, laender.Count());
    gebiete.Add(0, 0, 1, QStringLiteral("Deutschland"), 255, {});
    // One group gives codes up to 99999 in country d to territory 1.
    clsGebGruppe alle;
    alle.Bis = 99999;
    alle.Gruppe = 1;
    alle.karteidx = static_cast<int16_t>(d);
    gebiete.AddGebietsGruppe(alle);

    // A polygon of n points has n edges, counting the closing one, so this sums all German area
    // edges.
    size_t kanten = 0;
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        if (karte.Flaechen[static_cast<size_t>(i)].Landindex == d)
            kanten += static_cast<size_t>(karte.Flaechen[static_cast<size_t>(i)].AnzPunkte);
    }
    ASSERT_GT(kanten, 0u);
    gebiete.GrenzenBilden();
    const auto segmente = static_cast<size_t>(gebiete.GebietsgrenzenCount());
    EXPECT_GT(segmente, 0u);
    // Inner borders cancel; what stays is the national border and the coast.
    EXPECT_LT(segmente * 4, kanten) << segmente << " von " << kanten;
    EXPECT_TRUE(AlleEckenGerade(gebiete.Gebietsgrenzen()));
}

TEST(Gebietsgrenzen, UebernahmeVorschlagLaengsterNachbarSonstNaechsteNummer)
{
    // A grid of 4 x 3 squares, codes 10000..10011 row by row:
    //   row 0: 1 1 1 1    row 1: 2 2 5 5    row 2: - 9 - 7
    // 3 and 8 hold no area.
    Gebietskarte k;
    k.Datei.GitterHinzufuegen(4, 3, 10000);
    k.Laden();
    clsGebiete& g = *k.Gebiete;
    // Territories 3 and 8 are added but get no squares.
    for (int nr : {1, 2, 3, 5, 7, 8, 9})
        g.Add(0, 0, static_cast<int16_t>(nr), QStringLiteral("G%1").arg(nr), 0, {});
    k.Zuweisen(10000, 10003, 1);
    k.Zuweisen(10004, 10005, 2);
    k.Zuweisen(10006, 10007, 5);
    k.Zuweisen(10009, 10009, 9);
    k.Zuweisen(10011, 10011, 7);
    const struct
    {
        int nr;
        int nachbar;
        int vorschlag;
    } faelle[] = {
        {2, 1, 1}, // two edges with 1, one with 5 and one with 9
        {5, 1, 1}, // two edges with 1, one each with 2 and 7
        {7, 5, 5}, // only 5 touches it
        {9, 2, 2}, // only 2 touches it (the others are unassigned)
        {3, 0, 5}, // no area: the next number
        {8, 0, 9},
    };
    for (const auto& f : faelle) {
        // The neighbour is the territory sharing the most edges, or 0 when none touches. Without a
        // neighbour, the proposal is the next existing number: 3 gives 5 because there is no 4,
        // and 8 gives 9.
        EXPECT_EQ(g.LaengsterNachbar(f.nr), f.nachbar) << f.nr;
        EXPECT_EQ(UebernahmeVorschlag(g, f.nr), f.vorschlag) << f.nr;
    }
    // After the last number comes the first.
    g.Add(0, 0, 20, QStringLiteral("G20"), 0, {});
    EXPECT_EQ(UebernahmeVorschlag(g, 20), 1);
    // Nothing else there: no proposal.
    g.EchteEntfernen();
    g.Add(0, 0, 4, QStringLiteral("G4"), 0, {});
    // With territory 4 alone and no neighbour, there is nothing to propose: 0.
    EXPECT_EQ(UebernahmeVorschlag(g, 4), 0);
}
