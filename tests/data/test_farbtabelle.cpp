/*
 * Tests clsFarbtabelle: how class bounds come from the data range, the decimals shown and the
 * user's own bounds; how colours are spread over the classes; and how user entries override
 * computed ones. It also checks per-code class and colour lookup after ColorIndexNeu, and the
 * legend table. The fixture puts all of country 1 into one territory, so every value WerteSetzen
 * writes from code 50000 upward counts for the range. WertBisSetzen sizes the table before filling
 * in upper-bound texts, and Berechnen then recomputes. A nullopt decimal count means no rounding
 * to a display step.
 */
#include "Datenkarte.h"
#include "support/Farben.h"

#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Red sits in the low byte and blue in the high one: RGB(255, 0, 0) is 255.
constexpr uint32_t RGB(uint32_t r, uint32_t g, uint32_t b)
{
    return r + 256 * g + 65536 * b;
}

// Country 1 lies wholly on the map (territory 1), so every value written
// there counts for the range when values are shown per postal code.
class Farbtabelle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        k = KleineKarte();
        k->Gebiete->Add(0, 0, 1, QStringLiteral("Nord"), 255, QString());
        // Codes 0 to 99999 of country 1 all belong to territory 1.
        k->Gebiete->AddGebgruppen(0, 99999, 1, 1);
        d = std::make_unique<clsDaten>(k->AnzahlLaender());
    }

    void WerteSetzen(const std::vector<double>& werte)
    {
        d->Clear(nullptr);
        int32_t plz = 50000;
        for (double w : werte)
            d->SetzeZelle(1, plz++, w, 1);
    }

    void WertBisSetzen(clsFarbtabelle& t, int abstufungen, const std::vector<std::pair<int, QString>>& wertBis)
    {
        t.ColortableGroesse(abstufungen);
        // The table has one entry per class, from class 0 up to abstufungen, so size abstufungen +
        // 1.
        std::vector<QString> auto_(static_cast<size_t>(abstufungen) + 1, AutoText());
        std::vector<QString> bis = auto_;
        for (const auto& [i, text] : wertBis)
            bis[static_cast<size_t>(i)] = text;
        t.ColortableTexteSetzen(auto_, auto_, bis);
    }

    // The first setting turns on zero values and the third counts per territory, as the tests
    // below use them.
    void Berechnen(clsFarbtabelle& t, std::optional<int> dezimalstellen, FarbEinstellungen e = {false, 1, false})
    {
        t.ColorIndexNeu(e, *d, *k->Gebiete, k->Karte, dezimalstellen);
    }

    std::unique_ptr<Datenkarte> k;
    std::unique_ptr<clsDaten> d;
};

using Grenzen = std::vector<std::pair<double, double>>;

} // namespace

// Class 0 stays at the range minimum; classes 1..n take the width (max - min) / n rounded up to
// the shown step. The top bound is the larger of the maximum and the previous bound plus that
// width. Trace: 1001 / 5 = 200.2 becomes 201 at 0 decimals, so the top is 804 + 201 = 1005; at -2
// decimals 1010 / 5 becomes 300. A user bound of 150, below 200 plus the step of 1, is raised to
// 201, and later classes continue from it.
TEST_F(Farbtabelle, KlassengrenzenFolgenBreiteRundungUndBenutzergrenzen)
{
    const std::optional<int> ohne;
    const struct
    {
        const char* fall;
        std::vector<double> werte;
        int16_t abstufungen;
        std::optional<int> dezimalstellen;
        std::vector<std::pair<int, QString>> wertBis;
        Grenzen erwartet;
    } faelle[] = {
        {"keine Daten", {}, 5, 0, {}, {{0, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {"0..1000, d 0", {1000, 400}, 5, 0, {}, {{0, 0}, {0, 200}, {200, 400}, {400, 600}, {600, 800}, {800, 1000}}},
        {"0..1010, d -2", {1010}, 5, -2, {}, {{0, 0}, {0, 300}, {300, 600}, {600, 900}, {900, 1200}, {1200, 1500}}},
        {"0..1010, d 0", {1010}, 5, 0, {}, {{0, 0}, {0, 202}, {202, 404}, {404, 606}, {606, 808}, {808, 1010}}},
        {"0..1001, d 0", {1001}, 5, 0, {}, {{0, 0}, {0, 201}, {201, 402}, {402, 603}, {603, 804}, {804, 1005}}},
        {"0..1001, ohne Ansicht",
         {1001},
         5,
         ohne,
         {},
         {{0, 0}, {0, 200.2}, {200.2, 400.4}, {400.4, 600.6}, {600.6, 800.8}, {800.8, 1001}}},
        // Binary fractions: 0.55 / 5 is a hair above 0.11, 0.1 + 0.2 a hair above 0.3.
        {"0..0.55, d 2", {0.55}, 5, 2, {}, {{0, 0}, {0, 0.11}, {0.11, 0.22}, {0.22, 0.33}, {0.33, 0.44}, {0.44, 0.55}}},
        {"0..0.1+0.2, d 1", {0.1 + 0.2}, 3, 1, {}, {{0, 0}, {0, 0.1}, {0.1, 0.2}, {0.2, 0.3}}},
        {"0..0.351, d 2",
         {0.351},
         5,
         2,
         {},
         {{0, 0}, {0, 0.08}, {0.08, 0.16}, {0.16, 0.24}, {0.24, 0.32}, {0.32, 0.4}}},
        {"-500..1000, d 0",
         {-500, 1000},
         5,
         0,
         {},
         {{-500, -500}, {-500, -200}, {-200, 100}, {100, 400}, {400, 700}, {700, 1000}}},
        {"nur negativ", {-1000, -20}, 4, 0, {}, {{-1000, -1000}, {-1000, -750}, {-750, -500}, {-500, -250}, {-250, 0}}},
        {"WertBis",
         {1000},
         5,
         0,
         {{2, QStringLiteral("250")}},
         {{0, 0}, {0, 200}, {200, 250}, {250, 450}, {450, 650}, {650, 1000}}},
        {"WertBis unter Vorgaenger + f",
         {1000},
         5,
         0,
         {{2, QStringLiteral("150")}},
         {{0, 0}, {0, 200}, {200, 201}, {201, 401}, {401, 601}, {601, 1000}}},
        {"WertBis angehoben um f = 100",
         {1000},
         5,
         -2,
         {{2, QStringLiteral("210")}},
         {{0, 0}, {0, 200}, {200, 300}, {300, 500}, {500, 700}, {700, 1000}}},
        {"WertBis auf vier Stellen",
         {1000},
         2,
         ohne,
         {{1, QStringLiteral("123,456789")}},
         {{0, 0}, {0, 123.4568}, {123.4568, 1000}}},
        {"WertBis ueber dem Maximum", {1000}, 2, 0, {{1, QStringLiteral("5000")}}, {{0, 0}, {0, 5000}, {5000, 5500}}},
        {"WertBis keine Zahl",
         {1000},
         5,
         0,
         {{2, QStringLiteral("viel")}},
         {{0, 0}, {0, 200}, {200, 400}, {400, 600}, {600, 800}, {800, 1000}}},
        {"WertBis Klasse 0",
         {1000},
         5,
         0,
         {{0, QStringLiteral("100")}},
         {{0, 100}, {100, 300}, {300, 500}, {500, 700}, {700, 900}, {900, 1100}}},
        {"WertBis Klasse 0 negativ",
         {1000},
         5,
         0,
         {{0, QStringLiteral("-50")}},
         {{-50, 0}, {0, 200}, {200, 400}, {400, 600}, {600, 800}, {800, 1000}}},
        {"eine Klasse", {1000}, 1, 0, {}, {{0, 0}, {0, 1000}}},
        {"null Klassen werden eine", {1000}, 0, 0, {}, {{0, 0}, {0, 1000}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        WerteSetzen(f.werte);
        clsFarbtabelle t;
        t.Skala(f.abstufungen, kWeiss, kRot);
        // Zero classes become one, so the text table needs at least two entries.
        WertBisSetzen(t, std::max<int>(f.abstufungen, 1), f.wertBis);
        Berechnen(t, f.dezimalstellen);
        // ColortableMax is the highest class index, so it is one less than the number of expected
        // pairs.
        ASSERT_EQ(t.ColortableMax(), static_cast<int>(f.erwartet.size()) - 1);
        EXPECT_EQ(t.Abstufungen(), t.ColortableMax());
        for (int i = 0; i <= t.ColortableMax(); ++i) {
            EXPECT_NEAR(t.Stufe(i).Untergrenze, f.erwartet[static_cast<size_t>(i)].first, 1e-9) << "Klasse " << i;
            EXPECT_NEAR(t.Stufe(i).Obergrenze, f.erwartet[static_cast<size_t>(i)].second, 1e-9) << "Klasse " << i;
            // Classes join up and never shrink.
            if (i > 0) {
                // Each class starts where the previous one ends and reaches strictly higher.
                EXPECT_EQ(t.Stufe(i).Untergrenze, t.Stufe(i - 1).Obergrenze) << "Klasse " << i;
                EXPECT_GT(t.Stufe(i).Obergrenze, t.Stufe(i - 1).Obergrenze) << "Klasse " << i;
            }
        }
    }
}

// The other ways to bound the classes, over the values above class 0; the
// user's own bounds still win, and the bounds always join up and grow.
TEST_F(Farbtabelle, KlassengrenzenNachQuantilenUnterbrechungenUndRunden)
{
    using K = Klasseneinteilung;
    // Quantiles over 10 values in 5 classes put a bound after every second value: 20, 40, 60, 80,
    // 100. Natural breaks split 1, 2, 3 | 10, 11, 12 | 50, giving bounds 3, 12 and 50. A user
    // bound of 20 above the next computed 12 pushes that class up to 21, one step above the user
    // bound.
    const struct
    {
        const char* fall;
        K einteilung;
        std::vector<double> werte;
        int16_t abstufungen;
        std::optional<int> dezimalstellen;
        std::vector<std::pair<int, QString>> wertBis;
        Grenzen erwartet;
    } faelle[] = {
        {"Quantile",
         K::Quantile,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
         5,
         0,
         {},
         {{0, 0}, {0, 20}, {20, 40}, {40, 60}, {60, 80}, {80, 100}}},
        {"Quantile schief",
         K::Quantile,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 1000000},
         2,
         0,
         {},
         {{0, 0}, {0, 5}, {5, 1000000}}},
        {"Unterbrechungen",
         K::NatuerlicheUnterbrechungen,
         {1, 2, 3, 10, 11, 12, 50},
         3,
         0,
         {},
         {{0, 0}, {0, 3}, {3, 12}, {12, 50}}},
        {"Unterbrechungen ohne Ansicht",
         K::NatuerlicheUnterbrechungen,
         {1.5, 2.5, 3.5, 10, 11, 12, 50},
         3,
         std::nullopt,
         {},
         {{0, 0}, {0, 3.5}, {3.5, 12}, {12, 50}}},
        // Class 0 holds the values up to the least one; the methods split the rest.
        {"Unterbrechungen mit negativen Werten",
         K::NatuerlicheUnterbrechungen,
         {-500, 1, 2, 3, 10, 11, 12},
         2,
         0,
         {},
         {{-500, -500}, {-500, 3}, {3, 12}}},
        {"eigene Grenze unter der berechneten",
         K::NatuerlicheUnterbrechungen,
         {1, 2, 3, 10, 11, 12, 50},
         3,
         0,
         {{1, QStringLiteral("5")}},
         {{0, 0}, {0, 5}, {5, 12}, {12, 50}}},
        {"eigene Grenze ueber der naechsten berechneten",
         K::NatuerlicheUnterbrechungen,
         {1, 2, 3, 10, 11, 12, 50},
         3,
         0,
         {{1, QStringLiteral("20")}},
         {{0, 0}, {0, 20}, {20, 21}, {21, 50}}},
        // Two distinct values for four classes: the classes above them go
        // on in the rounded equal width (9 / 4 = 2.25, shown as whole numbers: 3).
        {"mehr Klassen als Werte", K::Quantile, {5, 5, 9}, 4, 0, {}, {{0, 0}, {0, 5}, {5, 9}, {9, 12}, {12, 15}}},
        {"keine Daten", K::NatuerlicheUnterbrechungen, {}, 3, 0, {}, {{0, 0}, {0, 1}, {1, 2}, {2, 3}}},
        {"gerundet",
         K::GerundeteGrenzen,
         {1, 2513170},
         5,
         0,
         {},
         {{0, 0}, {0, 500000}, {500000, 1000000}, {1000000, 1500000}, {1500000, 2000000}, {2000000, 3000000}}},
        // Shown in hundreds: round widths are whole hundreds (250 is none),
        // so 260 becomes 200 and each bound 260 * i goes to the nearest 200.
        {"gerundet in Hunderten",
         K::GerundeteGrenzen,
         {1300},
         5,
         -2,
         {},
         {{0, 0}, {0, 200}, {200, 600}, {600, 800}, {800, 1000}, {1000, 1400}}},
        {"gerundet mit eigener Grenze",
         K::GerundeteGrenzen,
         {1000},
         5,
         0,
         {{2, QStringLiteral("450")}},
         {{0, 0}, {0, 200}, {200, 450}, {450, 600}, {600, 800}, {800, 1000}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        WerteSetzen(f.werte);
        clsFarbtabelle t;
        t.Skala(f.abstufungen, kWeiss, kRot);
        t.SetzeEinteilung(f.einteilung);
        WertBisSetzen(t, f.abstufungen, f.wertBis);
        Berechnen(t, f.dezimalstellen);
        ASSERT_EQ(t.ColortableMax(), static_cast<int>(f.erwartet.size()) - 1);
        for (int i = 0; i <= t.ColortableMax(); ++i) {
            EXPECT_NEAR(t.Stufe(i).Untergrenze, f.erwartet[static_cast<size_t>(i)].first, 1e-9) << "Klasse " << i;
            EXPECT_NEAR(t.Stufe(i).Obergrenze, f.erwartet[static_cast<size_t>(i)].second, 1e-9) << "Klasse " << i;
            if (i > 0) {
                EXPECT_EQ(t.Stufe(i).Untergrenze, t.Stufe(i - 1).Obergrenze) << "Klasse " << i;
                EXPECT_GT(t.Stufe(i).Obergrenze, t.Stufe(i - 1).Obergrenze) << "Klasse " << i;
            }
        }
    }
}

// Each channel is interpolated between the two colours and rounded half to even. Trace: from white
// to red in 4 steps, class 3 gets green 255 × 2/4 = 127.5, which rounds to 128; class 4 gets
// 63.75, which rounds to 64. Going from 0 to (5, 7, 0) in 2 steps, 2.5 becomes 2 and 3.5 becomes
// 4.
TEST_F(Farbtabelle, FarbstufenVerteilenDieSkalaMitRundungZurGeradenZahl)
{
    const struct
    {
        const char* fall;
        uint32_t farbe1;
        uint32_t farbe2;
        int16_t abstufungen;
        bool nullwerte;
        std::vector<double> werte;
        std::vector<uint32_t> erwartet;
    } faelle[] = {
        // Without zero values class 1 starts at the first colour.
        {"g -1",
         kWeiss,
         kRot,
         5,
         false,
         {1000},
         {kWeiss, kWeiss, RGB(255, 191, 191), RGB(255, 128, 128), RGB(255, 64, 64), kRot}},
        {"g 0 mit Nullwerten",
         kWeiss,
         kRot,
         5,
         true,
         {1000},
         {kWeiss, RGB(255, 204, 204), RGB(255, 153, 153), RGB(255, 102, 102), RGB(255, 51, 51), kRot}},
        {"g 0 bei negativen Werten",
         kWeiss,
         kRot,
         5,
         false,
         {-10, 10},
         {kWeiss, RGB(255, 204, 204), RGB(255, 153, 153), RGB(255, 102, 102), RGB(255, 51, 51), kRot}},
        {"halbe Stufen g 0", 0, RGB(5, 7, 0), 2, true, {10}, {0, RGB(2, 4, 0), RGB(5, 7, 0)}},
        {"halbe Stufen g -1", 0, RGB(5, 7, 1), 3, false, {10}, {0, 0, RGB(2, 4, 0), RGB(5, 7, 1)}},
        {"halbe Stufen abwaerts", RGB(5, 3, 0), 0, 2, true, {10}, {RGB(5, 3, 0), RGB(2, 2, 0), 0}},
        // One class without zero values has no steps: it takes the top colour.
        {"eine Klasse g -1", kWeiss, kRot, 1, false, {10}, {kWeiss, kRot}},
        {"eine Klasse g 0", kWeiss, kRot, 1, true, {10}, {kWeiss, kRot}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        WerteSetzen(f.werte);
        clsFarbtabelle t;
        t.Skala(f.abstufungen, f.farbe1, f.farbe2);
        // The first setting switches zero values on or off for each case.
        Berechnen(t, 0, {f.nullwerte, 1, false});
        std::vector<uint32_t> farben;
        std::vector<QString> farbe, legende, bis;
        t.ColortableGet(farben, farbe, legende, bis);
        EXPECT_EQ(farben, f.erwartet);
    }
}

// The first computation leaves every user entry at AutoText. A colour, legend or bound typed in by
// the user then takes priority over the computed one, and later classes continue from a user
// bound: 450 + 200 gives 650. Indices outside the table give 0 or an empty text. With 0.35 at 2
// decimals the first bound is 0.07, written with a decimal comma.
TEST_F(Farbtabelle, StufenAngabenNehmenDieEintraegeDesBenutzersVor)
{
    WerteSetzen({1000});
    clsFarbtabelle t;
    Berechnen(t, 0);
    std::vector<uint32_t> farben;
    std::vector<QString> farbe, legende, bis;
    t.ColortableGet(farben, farbe, legende, bis);
    ASSERT_EQ(farbe.size(), 6u);
    EXPECT_EQ(farbe, std::vector<QString>(6, AutoText()));
    farbe[2] = QStringLiteral("65280");
    legende[2] = QStringLiteral("Viel");
    bis[3] = QStringLiteral("450");
    t.ColortableSet(farbe, legende, bis, {false, 1, false}, *d, *k->Gebiete, k->Karte, 0);
    // Computed legend texts are used only where the user's legend entry is AutoText.
    t.SetzeLegendeAuto(1, QStringLiteral("1 - 200"));
    t.SetzeLegendeAuto(2, QStringLiteral("201 - 400"));

    EXPECT_EQ(t.StufeFarbe(2), 65280u);
    EXPECT_EQ(t.StufeFarbe(1), t.Stufe(1).FarbeBerechnet);
    EXPECT_EQ(t.StufeFarbe(5), kRot);
    EXPECT_EQ(t.StufeText(1), QStringLiteral("1 - 200"));
    EXPECT_EQ(t.StufeText(2), QStringLiteral("Viel"));
    EXPECT_EQ(t.StufeBisText(1), QStringLiteral("200"));
    EXPECT_EQ(t.StufeBisText(3), QStringLiteral("450"));
    EXPECT_EQ(t.StufeBisText(4), QStringLiteral("650"));
    EXPECT_EQ(t.StufeFarbe(9), 0u);
    EXPECT_EQ(t.StufeText(-1), QString());

    WerteSetzen({0.35});
    Berechnen(t, 2);
    EXPECT_EQ(t.StufeBisText(1), QStringLiteral("0,07"));
}

// An empty text is stored as AutoText, and growing the table keeps the existing entries while
// filling new ones with AutoText. Skala alone does not resize the table; only the next computation
// does.
TEST_F(Farbtabelle, TabelleBehaeltEintraegeBeimVergroessernUndFuelltLeere)
{
    clsFarbtabelle t;
    t.Skala(3, kWeiss, kRot);
    t.ColortableGroesse(3);
    t.ColortableTexteSetzen({AutoText(), QString(), QStringLiteral("255")},
                            {QString(), QStringLiteral("Mitte"), AutoText()}, {});
    Berechnen(t, 0);
    t.Skala(6, kWeiss, kRot);
    EXPECT_EQ(t.ColortableMax(), 3); // the scale alone does not recompute
    Berechnen(t, 0);
    ASSERT_EQ(t.ColortableMax(), 6);
    EXPECT_EQ(t.Stufe(1).Farbe, AutoText());
    EXPECT_EQ(t.Stufe(0).Legende, AutoText());
    EXPECT_EQ(t.Stufe(1).Legende, QStringLiteral("Mitte"));
    EXPECT_EQ(t.Stufe(2).Farbe, QStringLiteral("255"));
    EXPECT_EQ(t.Stufe(6).WertBis, AutoText());
}

// Territory 1 holds D 41510..41512, territory 2 holds D 42000..42005.
class FarbenDerFlaechen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        k = KleineKarte();
        k->Gebiete->Add(0, 0, 1, QStringLiteral("Nord"), 255, QString());
        k->Gebiete->Add(0, 0, 2, QStringLiteral("Süd"), 65280, QString());
        k->Gebiete->AddGebgruppen(41510, 41512, 1, 1);
        k->Gebiete->AddGebgruppen(42000, 42005, 1, 2);
        d = std::make_unique<clsDaten>(k->AnzahlLaender());
        d->SetzeZelle(1, 41510, 1000, 1);
        d->SetzeZelle(1, 41511, 100, 1);
        d->SetzeZelle(1, 42000, 500, 1);
        // This code has a value but no territory, so the range stays at 0..1000.
        d->SetzeZelle(1, 10115, 5000, 1); // off the map: does not widen the range
    }

    int Klasse(int land, int32_t plz) const { return t.ColorIndex(2, land, plz); }
    uint32_t Farbe(int land, int32_t plz) const { return static_cast<uint32_t>(t.ColorIndex(1, land, plz)); }

    std::unique_ptr<Datenkarte> k;
    std::unique_ptr<clsDaten> d;
    clsFarbtabelle t;
};

// 1000 is in class 5, 100 in class 1 and 500 in class 3; a code with an area but no value is in
// class 0, which is white. The 5000 at 10115 lies above the range and is still put in the top
// class.
TEST_F(FarbenDerFlaechen, JedePostleitzahlBekommtKlasseUndFarbe)
{
    t.ColorIndexNeu({false, 1, false}, *d, *k->Gebiete, k->Karte, 0);
    // Bounds 0 | 0-200 | 200-400 | 400-600 | 600-800 | 800-1000.
    const struct
    {
        int land;
        int32_t plz;
        int klasse;
    } faelle[] = {
        {1, 41510, 5}, {1, 41511, 1}, {1, 42000, 3},
        {1, 41512, 0}, {1, 10115, 5}, // off the map, but it has a value and an area
        {1, 1067, 0},  {2, 1010, 0},  {3, 8000, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Klasse(f.land, f.plz), f.klasse) << f.land << "-" << f.plz;
        EXPECT_EQ(Farbe(f.land, f.plz), t.StufeFarbe(f.klasse)) << f.land << "-" << f.plz;
    }
    EXPECT_EQ(Farbe(1, 41512), kWeiss);
    EXPECT_EQ(Farbe(1, 41510), kRot);
    // Postal codes without an area and addresses outside the table stay 0.
    EXPECT_EQ(Farbe(1, 41513), 0u);
    EXPECT_EQ(Klasse(1, 41513), 0);
    EXPECT_EQ(Farbe(4, 41510), 0u);
    EXPECT_EQ(t.ColorIndex(3, 1, 41510), 0);
}

// The territory totals are Nord 1000 + 100 = 1100 and Süd 500. Codes with no territory, or with a
// missing one, take the no-territory value 300, which lies in 220..440, class 2. The range skips
// that entry, so the maximum is 1100.
TEST_F(FarbenDerFlaechen, GebietsweiseZaehltDerWertDesGebiets)
{
    d->GebieteNeuBerechnen(*k->Gebiete);         // Nord 1100, Süd 500
    k->Gebiete->Item(1)->SetWert(300);           // the no-territory entry
    k->Gebiete->AddGebgruppen(1000, 1000, 3, 9); // territory 9 does not exist
    t.ColorIndexNeu({false, 1, true}, *d, *k->Gebiete, k->Karte, 0);
    // Range 0..1100, bounds 0 | 220 | 440 | 660 | 880 | 1100.
    EXPECT_EQ(d->DMax(), 1100);
    const struct
    {
        int land;
        int32_t plz;
        int klasse;
    } faelle[] = {
        {1, 41510, 5}, {1, 41512, 5}, {1, 42000, 3}, {1, 42005, 3},
        {1, 10115, 2}, {2, 1010, 2},  {3, 1000, 2}, // no territory, or a missing one: the no-territory value
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Klasse(f.land, f.plz), f.klasse) << f.land << "-" << f.plz;
}

// With the second setting at 2, every class without its own colour takes the top class's colour,
// while the class number itself is unchanged.
TEST_F(FarbenDerFlaechen, DatenpunkteOhneEigeneFarbeNehmenDieOberste)
{
    t.ColortableGroesse(5);
    std::vector<QString> farbe(6, AutoText());
    farbe[3] = QStringLiteral("65280");
    const std::vector<QString> auto_(6, AutoText());
    t.ColortableSet(farbe, auto_, auto_, {false, 2, false}, *d, *k->Gebiete, k->Karte, 0);
    EXPECT_EQ(Farbe(1, 42000), 65280u); // class 3 has its own colour
    EXPECT_EQ(Farbe(1, 41511), kRot);   // class 1
    EXPECT_EQ(Farbe(1, 41512), kRot);   // class 0
    EXPECT_EQ(Klasse(1, 41511), 1);     // the class itself is kept

    farbe[5] = QStringLiteral("16711680"); // the top class's own colour wins
    t.ColortableSet(farbe, auto_, auto_, {false, 2, false}, *d, *k->Gebiete, k->Karte, 0);
    EXPECT_EQ(Farbe(1, 41511), 16711680u);
    EXPECT_EQ(Farbe(1, 42000), 65280u);

    // Back at setting 1, class 0 takes its computed white again.
    t.ColorIndexNeu({false, 1, false}, *d, *k->Gebiete, k->Karte, 0);
    EXPECT_EQ(Farbe(1, 41512), kWeiss);
}

// Recomputing against a map with fewer areas clears entries that no longer apply. 10115 and 42000
// have no area there and read 0; 41510 was emptied and falls to white class 0. 100 is now the
// maximum, so 41511 reaches class 5.
TEST_F(FarbenDerFlaechen, NeuberechnungLoeschtWasNichtMehrGilt)
{
    t.ColorIndexNeu({false, 1, false}, *d, *k->Gebiete, k->Karte, 0);
    ASSERT_EQ(Klasse(1, 41510), 5);
    ASSERT_EQ(Klasse(1, 10115), 5);

    // A map with fewer areas: codes that lost their area lose their colour.
    auto kleiner = KarteMit({{1, {"41510", "41511"}}});
    d->SetzeZelle(1, 41510, 0, 0);
    d->SetzeZelle(1, 42000, 0, 0);
    t.ColorIndexNeu({false, 1, false}, *d, *k->Gebiete, kleiner->Karte, 0);
    EXPECT_EQ(Klasse(1, 41510), 0);
    EXPECT_EQ(Farbe(1, 41510), kWeiss);
    EXPECT_EQ(Klasse(1, 41511), 5); // 100 is now the top of the range
    EXPECT_EQ(Klasse(1, 10115), 0);
    EXPECT_EQ(Farbe(1, 10115), 0u);
    EXPECT_EQ(Farbe(1, 42000), 0u);
}

// LegAutoBereiche rebuilds the legend from the territories, skipping position 1 and keeping the
// name before the first '#'. Entries are ordered by name, then by colour text. Blue gives
// "0000FF", which sorts before red's "FF0000", and the two red Nord entries are both kept. Entry 0
// is empty, and earlier entries and symbols are dropped.
TEST_F(Farbtabelle, LegAutoBereicheOrdnetNachNameUndFarbtext)
{
    k->Gebiete->Item(1)->SetText(QStringLiteral("Ohne Gebiet")); // position 1 is left out
    k->Gebiete->Item(2)->SetText(QStringLiteral("Nord#1"));
    k->Gebiete->Item(2)->SetColor(kRot);
    k->Gebiete->Add(0, 0, 2, QStringLiteral("Nord"), RGB(0, 0, 255), QString());
    k->Gebiete->Add(0, 0, 3, QStringLiteral("Alpha#x#y"), RGB(0, 255, 0), QString());
    k->Gebiete->Add(0, 0, 4, QStringLiteral("Nord#2"), kRot, QString());

    clsFarbtabelle t;
    t.LegTableSet({0, 1}, {QString(), QStringLiteral("alt")}, {QString(), QStringLiteral("Kreis")});
    t.LegAutoBereiche(*k->Gebiete);

    std::vector<uint32_t> farben;
    std::vector<QString> texte, symbole;
    t.LegTableGet(farben, texte, symbole);
    EXPECT_EQ(texte, (std::vector<QString>{QString(), QStringLiteral("Alpha"), QStringLiteral("Nord"),
                                           QStringLiteral("Nord"), QStringLiteral("Nord")}));
    EXPECT_EQ(farben, (std::vector<uint32_t>{0, RGB(0, 255, 0), RGB(0, 0, 255), kRot, kRot}));
    EXPECT_EQ(symbole, std::vector<QString>(5));
}

// Element 0 of each vector is ignored, and the size comes from the colour vector: four colours
// give entries 1 to 3. Shorter text or symbol vectors leave the rest empty.
TEST(Legendentabelle, LegTableSetUebernimmtAbPositionEins)
{
    clsFarbtabelle t;
    EXPECT_EQ(t.LegTableMax(), 0);
    t.LegTableSet({99, 255, 65280, 7}, {QStringLiteral("nie"), QStringLiteral("Rot"), QStringLiteral("Grün")},
                  {QString(), QStringLiteral("Kreis")});
    ASSERT_EQ(t.LegTableMax(), 3);
    EXPECT_EQ(t.LegEintrag(0).Text, QString()); // position 0 holds nothing
    EXPECT_EQ(t.LegEintrag(1).Farbe, 255u);
    EXPECT_EQ(t.LegEintrag(1).Symbol, QStringLiteral("Kreis"));
    EXPECT_EQ(t.LegEintrag(2).Text, QStringLiteral("Grün"));
    EXPECT_EQ(t.LegEintrag(3).Farbe, 7u);
    EXPECT_EQ(t.LegEintrag(3).Text, QString());
    t.LegTableSet({}, {}, {});
    EXPECT_EQ(t.LegTableMax(), 0);
}
