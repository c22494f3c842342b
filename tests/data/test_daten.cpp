/*
 * Tests clsDaten, a table of cells addressed by country and postal code, each holding a Wert and
 * an Anzahl, together with a list of the filled cells. The tests cover how the list grows and
 * closes gaps, reads by list position and by code, and silent rejection of addresses outside the
 * table. Against maps from Datenkarte they check min/max and territory sums, moving two-digit
 * regions to five-digit codes, and FindePLZ against a brute-force neighbour search. The last tests
 * cover the source link defaults and which injected reader Aktualisieren picks.
 */
#include "Datenkarte.h"

#include "core/Meldungen.h"
#include "data/clsDaten.h"
#include "map/KartenDateien.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <random>

namespace {

using Zelle = std::pair<int, int32_t>; // country, PLZ

// Walks list positions 1 to Count, so comparisons see the entries in list order.
std::vector<Zelle> Liste(const clsDaten& d)
{
    std::vector<Zelle> l;
    for (int i = 1; i <= d.Count(); ++i)
        l.emplace_back(d.ListeLand(i), d.ListePLZ(i));
    return l;
}

} // namespace

// New cells are appended. Emptying a cell moves the last entry into its slot instead of shifting
// the rest, so the order changes.
TEST(Daten, ListeWaechstAmEndeUndSchliesstLueckenMitDemLetzten)
{
    clsDaten d(3);
    d.SetzeZelle(1, 41510, 5, 1);
    d.SetzeZelle(1, 10115, 7, 2);
    d.SetzeDaten(QStringLiteral("01010"), 2, 3, 1);
    d.SetzeZelle(3, 8000, 9, 4);
    d.SetzeZelle(1, 41510, 6, 3); // rewrite of a cell with data: no new entry
    EXPECT_EQ(Liste(d), (std::vector<Zelle>{{1, 41510}, {1, 10115}, {2, 1010}, {3, 8000}}));

    // Entry 2 (10115) is emptied, so entry 4 (8000) moves into position 2.
    d.SetzeZelle(1, 10115, 0, 0); // the last entry fills the gap
    EXPECT_EQ(Liste(d), (std::vector<Zelle>{{1, 41510}, {3, 8000}, {2, 1010}}));
    // Position 1 (41510) is emptied, and the last entry, 1010, takes its place.
    d.SetzeDaten(1, 0, 0); // by position
    EXPECT_EQ(Liste(d), (std::vector<Zelle>{{2, 1010}, {3, 8000}}));
    d.SetzeZelle(2, 1010, 0, 0);
    EXPECT_EQ(Liste(d), (std::vector<Zelle>{{3, 8000}}));

    d.SetzeZelle(1, 12345, 4, 0); // Anzahl 0 on an empty cell: no entry, no value
    d.SetzeZelle(3, 8000, 1, -1); // negative Anzahl: ignored
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d.Zelle(1, 12345).Wert, 0);
    // The ignored negative call left the earlier 9 and 4 untouched.
    EXPECT_EQ(d.Zelle(3, 8000).Wert, 9);
    EXPECT_EQ(d.Zelle(3, 8000).Anzahl, 4);
}

// The text form "1010 " is read as the number 1010, trailing space and all. A read by position
// returns the cell's country in karteidx.
TEST(Daten, LesenNachPositionUndNachPostleitzahl)
{
    clsDaten d(3);
    d.SetzeDaten(QStringLiteral("41516"), 1, 12.5, 3);
    d.SetzeDaten(QStringLiteral("1010 "), 2, -2, 1);

    const DatenEintrag p = d.Daten(2);
    EXPECT_EQ(p.Wert, -2);
    EXPECT_EQ(p.Anzahl, 1);
    EXPECT_EQ(p.karteidx, 2);
    EXPECT_EQ(p.PLZ, 1010);

    const DatenEintrag t = d.Daten(QStringLiteral("41516"), 1);
    EXPECT_EQ(t.Wert, 12.5);
    EXPECT_EQ(t.Anzahl, 3);
    EXPECT_EQ(t.PLZ, 41516);

    // Empty cells, other countries and positions outside the list read as zero.
    EXPECT_EQ(d.Daten(QStringLiteral("41516"), 2).Anzahl, 0);
    EXPECT_EQ(d.Daten(QStringLiteral("41517"), 1).Wert, 0);
    // Position 0 and position Count + 1 both lie outside the list.
    EXPECT_EQ(d.Daten(0).Anzahl, 0);
    EXPECT_EQ(d.Daten(3).Anzahl, 0);
}

// With two countries, valid addresses are countries 1 and 2 and codes 0 to 99999. Every call here
// misses that range, or targets a list position that does not exist, and is dropped without adding
// an entry.
TEST(Daten, AdressenAusserhalbDerTabelleAendernNichts)
{
    clsDaten d(2);
    d.SetzeZelle(3, 100, 1, 1);
    d.SetzeZelle(-1, 100, 1, 1);
    d.SetzeZelle(1, 100000, 1, 1);
    d.SetzeDaten(QStringLiteral("123456"), 1, 1, 1);
    d.SetzeDaten(QStringLiteral("-5"), 1, 1, 1);
    d.SetzeDaten(7, 1, 1);
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.PLZWertAendern(9, 100, 1));
    EXPECT_EQ(d.Count(), 0);
    // A code outside the table reads back with PLZ -1.
    EXPECT_EQ(d.Daten(QStringLiteral("123456"), 1).PLZ, -1);
}

TEST(Daten, PLZWertAendernSetztAnzahlEinsUndMeldetDenErstenWert)
{
    clsDaten d(1);
    EXPECT_TRUE(d.PLZWertAendern(1, 41516, 1)); // first value: the caller shows the legend
    EXPECT_FALSE(d.PLZWertAendern(1, 41516, 1));
    EXPECT_EQ(d.Zelle(1, 41516).Wert, 2);
    EXPECT_EQ(d.Zelle(1, 41516).Anzahl, 1);

    d.SetzeZelle(1, 10115, 10, 5);
    EXPECT_FALSE(d.PLZWertAendern(1, 10115, -1));
    // Trace: 10 + (-1) gives 9, and the Anzahl of 5 is reset to 1.
    EXPECT_EQ(d.Zelle(1, 10115).Wert, 9);
    EXPECT_EQ(d.Zelle(1, 10115).Anzahl, 1);

    EXPECT_FALSE(d.PLZWertAendern(1, 20000, -1)); // an empty cell goes negative
    EXPECT_EQ(d.Zelle(1, 20000).Wert, -1);
    EXPECT_EQ(d.Count(), 3);
}

// Item(1) exists before any Add, and Add creates the territory read as Item(2).
TEST(Daten, ClearLeertWerteUndGebietssummenUndBehaeltDieVerknuepfung)
{
    auto k = KleineKarte();
    clsDaten d(k->AnzahlLaender());
    k->Gebiete->Add(0, 0, 1, QStringLiteral("Nord"), 255, QString());
    k->Gebiete->Item(1)->SetWert(3);
    k->Gebiete->Item(2)->SetWert(4);
    k->Gebiete->Item(2)->SetAnzahl(2);
    d.SetzeZelle(1, 41510, 5, 1);
    d.SetzeZelle(2, 1010, 5, 1);
    d.SetWertebereich(-1, 5);
    d.SchreibQuelle(QStringLiteral("werte.csv"), QStringLiteral(","), 2, 3, 4);
    d.KorrekturSetzen(false);

    // Clear zeroes the cells, the list, DMin/DMax and every territory's Wert and Anzahl. It keeps
    // the link settings, so the file name and the Korrektur flag survive.
    d.Clear(k->Gebiete.get());
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(d.Zelle(1, 41510).Anzahl, 0);
    EXPECT_EQ(d.Zelle(2, 1010).Wert, 0);
    EXPECT_EQ(d.DMin(), 0);
    EXPECT_EQ(d.DMax(), 0);
    for (int i = 1; i <= k->Gebiete->Count(); ++i) {
        EXPECT_EQ(k->Gebiete->Item(i)->Wert(), 0);
        EXPECT_EQ(k->Gebiete->Item(i)->Anzahl(), 0);
    }
    EXPECT_EQ(d.Dateiname(), QStringLiteral("werte.csv"));
    EXPECT_FALSE(d.Korrektur());

    d.SetzeZelle(1, 41510, 2, 1); // usable again after clearing
    // A null territory collection is accepted; only the data is cleared.
    d.Clear(nullptr);
    EXPECT_EQ(d.Count(), 0);
}

// Territory 1 holds D 41510..41512, territory 2 holds D 42000..42005 and
// A 01010; everything else lies off the document's map.
class DatenAufKarte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        k = KleineKarte();
        k->Gebiete->Add(0, 0, 1, QStringLiteral("Nord"), 255, QString());
        k->Gebiete->Add(0, 0, 2, QStringLiteral("Süd"), 65280, QString());
        // The arguments are the code range, the country and the territory number, as the class
        // comment above lays out.
        k->Gebiete->AddGebgruppen(41510, 41512, 1, 1);
        k->Gebiete->AddGebgruppen(42000, 42005, 1, 2);
        k->Gebiete->AddGebgruppen(1010, 1010, 2, 2);
        d = std::make_unique<clsDaten>(k->AnzahlLaender());
    }

    std::unique_ptr<Datenkarte> k;
    std::unique_ptr<clsDaten> d;
};

// The range is widened to include 0, and only cells assigned to a territory count. So 10115, 99998
// and CH 8000 do not widen the last case past 0..4.
TEST_F(DatenAufKarte, MinMaxEnthaeltImmerNullUndNurZellenAufDerKarte)
{
    const struct
    {
        const char* fall;
        std::vector<std::tuple<int, int32_t, double>> zellen;
        double dMin;
        double dMax;
    } faelle[] = {
        {"leer", {}, 0, 0},
        {"nur positiv", {{1, 41510, 5}, {1, 42000, 12}}, 0, 12},
        {"nur negativ", {{1, 41510, -5}, {2, 1010, -2}}, -5, 0},
        {"gemischt", {{1, 41511, -3}, {1, 42005, 8}}, -3, 8},
        {"neben der Karte", {{1, 41510, 4}, {1, 10115, 1000}, {1, 99998, -1000}, {3, 8000, 50}}, 0, 4},
    };
    for (const auto& f : faelle) {
        d->Clear(nullptr);
        for (const auto& [land, plz, wert] : f.zellen)
            d->SetzeZelle(land, plz, wert, 1);
        // false computes the range from the cells, not from the territory totals.
        d->MinMaxBerechnen(false, *k->Gebiete);
        EXPECT_EQ(d->DMin(), f.dMin) << f.fall;
        EXPECT_EQ(d->DMax(), f.dMax) << f.fall;
    }
}

// Per territory the range comes from the territory values and skips Item(1). The -100 there is
// ignored, and 0 is still included: first 0..30, then -4..7.
TEST_F(DatenAufKarte, MinMaxGebietsweiseLaesstDenErstenEintragAus)
{
    k->Gebiete->Item(1)->SetWert(-100); // the no-territory entry
    k->Gebiete->Item(2)->SetWert(7);
    k->Gebiete->Item(3)->SetWert(30);
    d->MinMaxBerechnen(true, *k->Gebiete);
    EXPECT_EQ(d->DMin(), 0);
    EXPECT_EQ(d->DMax(), 30);
    k->Gebiete->Item(3)->SetWert(-4);
    d->MinMaxBerechnen(true, *k->Gebiete);
    EXPECT_EQ(d->DMin(), -4);
    EXPECT_EQ(d->DMax(), 7);
}

// Territories are preset to 99 to show that they are reset before summing. Trace: territory 1 gets
// 5 + 1.5 = 6.5 with Anzahl 2 + 1 = 3; territory 2 gets 10 - 4 = 6 with Anzahl 3 + 1 = 4. Item
// counts by position, with position 1 being the no-territory entry, while ItemNr takes the
// territory number.
TEST_F(DatenAufKarte, GebieteNeuBerechnenSummiertNurZellenAufDerKarte)
{
    for (int i = 1; i <= k->Gebiete->Count(); ++i) {
        k->Gebiete->Item(i)->SetWert(99);
        k->Gebiete->Item(i)->SetAnzahl(99);
    }
    d->SetzeZelle(1, 41510, 5, 2);
    d->SetzeZelle(1, 41512, 1.5, 1);
    d->SetzeZelle(1, 42000, 10, 3);
    d->SetzeZelle(2, 1010, -4, 1);
    d->SetzeZelle(1, 10115, 1000, 7); // Gebgruppe 0
    d->SetzeZelle(3, 1000, 1000, 7);  // Gebgruppe 0
    d->GebieteNeuBerechnen(*k->Gebiete);

    EXPECT_EQ(k->Gebiete->Item(1)->Wert(), 0); // reset, and nothing reaches it
    EXPECT_EQ(k->Gebiete->Item(1)->Anzahl(), 0);
    EXPECT_EQ(k->Gebiete->ItemNr(1)->Wert(), 6.5);
    EXPECT_EQ(k->Gebiete->ItemNr(1)->Anzahl(), 3);
    EXPECT_EQ(k->Gebiete->ItemNr(2)->Wert(), 6);
    EXPECT_EQ(k->Gebiete->ItemNr(2)->Anzahl(), 4);
}

// A cell mapped to a territory that does not exist adds to nothing, not even the no-territory
// entry.
TEST_F(DatenAufKarte, GebieteNeuBerechnenUebergehtZuordnungenOhneGebiet)
{
    k->Gebiete->AddGebgruppen(1000, 1000, 3, 7); // territory 7 does not exist
    d->SetzeZelle(3, 1000, 5, 1);
    d->SetzeZelle(1, 41510, 2, 1);
    d->GebieteNeuBerechnen(*k->Gebiete);
    EXPECT_EQ(k->Gebiete->Item(1)->Wert(), 0);
    EXPECT_EQ(k->Gebiete->ItemNr(1)->Wert(), 2);
    EXPECT_EQ(k->Gebiete->ItemNr(2)->Wert(), 0);
}

// Cells at codes 1 to 99 move to code × 1000 in the same country, replacing what was there, and
// the call returns how many moved. Trace: 41 replaces 41000 (3/1 becomes 20/4), 1 becomes 1000,
// and country 2's 41 becomes its own 41000, giving 3. Code 0 maps to itself and 100 has three
// digits, so both stay.
TEST(Daten, ZweistelligeWerteGehenAufDieFuenfstelligePostleitzahl)
{
    clsDaten d(2);
    d.SetzeZelle(1, 41000, 3, 1); // overwritten by region 41
    d.SetzeZelle(1, 10115, 8, 2);
    d.SetzeZelle(1, 41, 20, 4);
    d.SetzeZelle(1, 1, 7, 1);   // region 01 becomes 01000
    d.SetzeZelle(2, 41, 6, 2);  // other country, own target
    d.SetzeZelle(1, 0, 2, 1);   // 0 would land on itself: stays
    d.SetzeZelle(1, 100, 5, 1); // three digits: stays

    EXPECT_EQ(d.ZweistelligeVerschieben(), 3);

    const Datenzelle z = d.Zelle(1, 41000);
    EXPECT_EQ(z.Wert, 20);
    EXPECT_EQ(z.Anzahl, 4);
    EXPECT_EQ(d.Zelle(1, 41).Anzahl, 0);
    EXPECT_EQ(d.Zelle(1, 41).Wert, 0);
    EXPECT_EQ(d.Zelle(1, 1000).Wert, 7);
    EXPECT_EQ(d.Zelle(2, 41000).Wert, 6);
    EXPECT_EQ(d.Zelle(1, 0).Wert, 2);
    // Each cell is listed once: 41000 must not be summed twice.
    std::vector<Zelle> l = Liste(d);
    std::sort(l.begin(), l.end());
    // The sorted list shows 41000 exactly once per country and no leftover two-digit entries.
    EXPECT_EQ(l, (std::vector<Zelle>{{1, 0}, {1, 100}, {1, 1000}, {1, 10115}, {1, 41000}, {2, 41000}}));
}

TEST(Daten, ZweistelligeMitBelegtenZielenZaehlenJedeZelleEinmal)
{
    // Targets listed after and before their regions, several at once.
    clsDaten d(1);
    for (int32_t r : {41, 42, 43, 44})
        d.SetzeZelle(1, r, r, 1);
    for (int32_t r : {44, 41, 42})
        d.SetzeZelle(1, r * 1000, -1, 1);
    d.SetzeZelle(1, 12345, 1, 1);
    // Four regions move onto targets that already held -1. Count 5 (four targets plus 12345) and
    // the sum 41 + 42 + 43 + 44 + 1 = 171 show the old -1 values are gone and no cell is counted
    // twice.
    EXPECT_EQ(d.ZweistelligeVerschieben(), 4);
    EXPECT_EQ(d.Count(), 5);
    double summe = 0;
    for (int i = 1; i <= d.Count(); ++i)
        summe += d.Daten(i).Wert;
    EXPECT_EQ(summe, 41 + 42 + 43 + 44 + 1);
}

// FindePLZ replaces a code missing from the map with a neighbouring key of that country. Traces
// for country 1: "41000" lies between 10117 and 41510 and shares only the upper key's region 41,
// so it gives 41510; "11000" shares neither region, so it gives the lower 10117. For "99999", the
// next key belongs to A, so the lower 99998 is kept. Country 2's "00500" has its lower neighbour
// in D and stays unchanged.
TEST(Daten, FindePLZSuchtDenNachbarnWieVorgesehen)
{
    auto k = KleineKarte();
    clsDaten d(k->AnzahlLaender());
    const struct
    {
        int karte;
        const char* ein;
        const char* aus;
    } faelle[] = {
        {1, "41515", "41512"},                                               // same region as the smaller neighbour
        {1, "41999", "41512"}, {1, "42001", "42000"}, {1, "41000", "41510"}, // region of the larger neighbour only
        {1, "11000", "10117"},                                               // region of neither: the smaller one
        {1, "50000", "42005"}, {1, "99999", "99998"},                        // last of the country, next key in A
        {1, "00001", "00001"},                                               // below the first key
        {1, "01067", "01067"},                                               // exists
        {2, "00500", "00500"},                                               // below A, lower neighbour in D
        {2, "01015", "01010"}, {2, "09000", "09999"}, {2, "99999", "09999"},
        {3, "00500", "00500"}, {3, "09000", "09000"}, // above the last key
        {3, "4500", "01000"},                         // numeric value counts, answer has five digits
    };
    for (const auto& f : faelle) {
        QString plz = QString::fromLatin1(f.ein);
        d.FindePLZ(k->Karte, f.karte, plz);
        EXPECT_EQ(plz, QString::fromLatin1(f.aus)) << f.karte << " " << f.ein;
    }

    // With Korrektur off the code is left as written.
    d.KorrekturSetzen(false);
    QString plz = QStringLiteral("41515");
    d.FindePLZ(k->Karte, 1, plz);
    EXPECT_EQ(plz, QStringLiteral("41515"));
}

// An empty map has no neighbours at all, and with only 41510 the code lies above the last key, so
// "41600" stays. With 41510 and 41520, "41515" shares region 41 with the lower key and becomes
// 41510.
TEST(Daten, FindePLZBeiFastLeererKarte)
{
    for (const QStringList& codes : {QStringList{}, QStringList{"41510"}}) {
        auto k = KarteMit({{1, codes}});
        clsDaten d(k->AnzahlLaender());
        QString plz = QStringLiteral("41600");
        d.FindePLZ(k->Karte, 1, plz);
        EXPECT_EQ(plz, QStringLiteral("41600"));
    }
    auto k = KarteMit({{1, {"41510", "41520"}}});
    clsDaten d(k->AnzahlLaender());
    QString plz = QStringLiteral("41515");
    d.FindePLZ(k->Karte, 1, plz);
    EXPECT_EQ(plz, QStringLiteral("41510"));
}

namespace {

// The bisection against a plain neighbour search, for every seventh number
// of every country that the map does not know.
void WieNachbarsuche(const clsGrundkarte& karte, int laender)
{
    // Keys combine country and code as country × 100000 + code; position 0 of PLZSchluessel is
    // skipped. binary_search and upper_bound rely on these keys being sorted.
    clsDaten d(laender);
    const std::vector<int32_t> keys(karte.PLZSchluessel.begin() + 1, karte.PLZSchluessel.end());
    int geaendert = 0;
    for (int land = 1; land <= laender; ++land) {
        // A step of 7 keeps the run short while still landing between most pairs of keys.
        for (int32_t nummer = 0; nummer <= 99999; nummer += 7) {
            // Example: country 2, code 1010 gives key 201010.
            const int32_t k = land * 100000 + nummer;
            if (std::binary_search(keys.begin(), keys.end(), k))
                continue;
            const QString ein = QStringLiteral("%1").arg(nummer, 5, 10, QLatin1Char('0'));
            QString erwartet = ein;
            const auto oben = std::upper_bound(keys.begin(), keys.end(), k);
            // A code below the first key or above the last one has no pair of neighbours and is
            // expected back unchanged.
            if (oben != keys.begin() && oben != keys.end()) {
                const int32_t l = *(oben - 1);
                const int32_t h = *oben;
                const QString lt = QStringLiteral("%1").arg(l % 100000, 5, 10, QLatin1Char('0'));
                const QString ht = QStringLiteral("%1").arg(h % 100000, 5, 10, QLatin1Char('0'));
                // The upper key wins only inside the same country when the code shares its
                // two-digit region but not the lower key's; otherwise the lower key is taken if it
                // belongs to this country.
                if (l / 100000 == h / 100000 && ein.left(2) != lt.left(2) && ein.left(2) == ht.left(2))
                    erwartet = ht;
                else if (l / 100000 == land)
                    erwartet = lt;
            }
            QString plz = ein;
            d.FindePLZ(karte, land, plz);
            // ASSERT stops at the first mismatch instead of reporting thousands of consequent
            // ones.
            ASSERT_EQ(plz, erwartet) << land << "-" << ein.toStdString();
            if (plz != ein) {
                ++geaendert;
                // Any replacement must be a code the map really holds for this country.
                EXPECT_GT(karte.PLZIndex(land, plz.toInt()), 0) << plz.toStdString();
            }
        }
    }
    // Without at least one change the comparison would prove nothing.
    EXPECT_GT(geaendert, 0);
}

} // namespace

TEST(Daten, FindePLZWieNachbarsucheAufZufaelligerKarte)
{
    // The fixed seed makes the random map the same on every run.
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int32_t> nummer(1, 99999);
    std::vector<std::pair<int, QStringList>> codes;
    for (int land = 1; land <= 3; ++land) {
        QStringList liste;
        for (int i = 0; i < 400; ++i)
            liste << QStringLiteral("%1").arg(nummer(zufall), 5, 10, QLatin1Char('0'));
        codes.emplace_back(land, liste);
    }
    auto k = KarteMit(codes);
    // 1200 is 3 countries × 400 codes.
    ASSERT_EQ(k->Karte.AnzahlFlaechen(), 1200);
    WieNachbarsuche(k->Karte, k->AnzahlLaender());
}

TEST(Daten, FindePLZWieNachbarsucheAufDerMitgeliefertenKarte)
{
    const QString ordner = QStringLiteral(MAPORA_SHARE_DIR);
    // A missing shipped map fails the test rather than skipping it.
    ASSERT_TRUE(QFile::exists(QDir(ordner).filePath(QLatin1String(kKartenDatei)))) << "keine mitgelieferte Karte";
    clsGrundkarte karte;
    clsKartenDef laender;
    GeskriptetMeldungen meldung;
    ASSERT_TRUE(KarteLaden(ordner, karte, laender, meldung)) << "mitgelieferte Karte nicht lesbar";
    ASSERT_GT(karte.AnzahlFlaechen(), 100);
    WieNachbarsuche(karte, laender.Count());
}

// Defaults are no file, ";" as separator, table 1, PLZ column 1, value column 0, Korrektur on,
// every flag off and an interval of 60. SchreibQuelle takes the file, separator, table, PLZ column
// and value column in that order.
TEST(Daten, VerknuepfungHatVorgabenUndWirdGanzGeschrieben)
{
    clsDaten d(1);
    QString trenn;
    int16_t tabelle = 0, spPLZ = 0, spWert = 0;
    EXPECT_EQ(d.Quelle(trenn, tabelle, spPLZ, spWert), QString());
    EXPECT_EQ(trenn, QStringLiteral(";"));
    EXPECT_EQ(tabelle, 1);
    EXPECT_EQ(spPLZ, 1);
    EXPECT_EQ(spWert, 0);
    EXPECT_TRUE(d.Korrektur());
    EXPECT_FALSE(d.Verknuepfung().Spaltenueberschriften || d.Verknuepfung().PLZAusGebiet || d.Verknuepfung().Autostart
                 || d.Verknuepfung().AutoAktualisieren);
    EXPECT_EQ(d.Verknuepfung().AktIntervall, 60);

    d.SchreibQuelle(QStringLiteral("/tmp/kunden.xlsx"), QStringLiteral("\t"), 3, 2, 5);
    EXPECT_EQ(d.Quelle(trenn, tabelle, spPLZ, spWert), QStringLiteral("/tmp/kunden.xlsx"));
    EXPECT_EQ(trenn, QStringLiteral("\t"));
    EXPECT_EQ(tabelle, 3);
    EXPECT_EQ(spPLZ, 2);
    EXPECT_EQ(spWert, 5);
    EXPECT_EQ(d.Dateiname(), QStringLiteral("/tmp/kunden.xlsx"));
}

// The reader is chosen by file extension, ignoring case. csv, txt or no extension go to the text
// reader, xls/xlsx/xlsm to the table reader, and vkr/vkg to the document reader. Each reader
// records the Count it sees, which shows whether the cell written beforehand was kept.
TEST(Daten, AktualisierenWaehltDenLeserNachDerEndung)
{
    const struct
    {
        const char* datei;
        const char* leser;
    } faelle[] = {
        {"/x/werte.csv", "text"},     {"/x/werte.txt", "text"},       {"/x/werte", "text"},
        {"/x/werte.XLS", "tabelle"},  {"/x/w.xlsx", "tabelle"},       {"/x/w.Xlsm", "tabelle"},
        {"/x/karte.vkr", "dokument"}, {"/x/vorlage.VKG", "dokument"},
    };
    for (const auto& f : faelle) {
        clsDaten d(1);
        d.SetzeZelle(1, 41510, 5, 1);
        std::string gerufen;
        int anzahlBeimLesen = -1;
        d.SetTextLeser([&](clsDaten& daten, const QString& datei, const QString& trenn, int16_t spPLZ, int16_t spWert) {
            gerufen = "text";
            EXPECT_EQ(datei, QString::fromLatin1(f.datei));
            EXPECT_EQ(trenn, QStringLiteral(","));
            EXPECT_EQ(spPLZ, 2);
            EXPECT_EQ(spWert, 3);
            anzahlBeimLesen = daten.Count();
            return true;
        });
        d.SetTabellenLeser([&](clsDaten& daten, const QString&, int16_t tabelle, int16_t spPLZ, int16_t spWert) {
            gerufen = "tabelle";
            EXPECT_EQ(tabelle, 4);
            EXPECT_EQ(spPLZ, 2);
            EXPECT_EQ(spWert, 3);
            anzahlBeimLesen = daten.Count();
            return true;
        });
        d.SetDokumentLeser([&](clsDaten& daten, const QString& datei) {
            gerufen = "dokument";
            EXPECT_EQ(datei, QString::fromLatin1(f.datei));
            anzahlBeimLesen = daten.Count();
            return true;
        });
        d.SchreibQuelle(QString::fromLatin1(f.datei), QStringLiteral(","), 4, 2, 3);
        EXPECT_TRUE(d.Aktualisieren(nullptr)) << f.datei;
        EXPECT_EQ(gerufen, f.leser) << f.datei;
        // Text and spreadsheets add to the cells; a document replaces them.
        EXPECT_EQ(anzahlBeimLesen, gerufen == "dokument" ? 0 : 1) << f.datei;
    }
}

// Aktualisieren returns false when there is no link, when no reader is set for the chosen kind, or
// when the reader fails. The existing data is kept in each case.
TEST(Daten, AktualisierenOhneVerknuepfungOderLeserTutNichts)
{
    clsDaten d(1);
    d.SetzeZelle(1, 41510, 5, 1);
    bool gerufen = false;
    d.SetTextLeser([&](clsDaten&, const QString&, const QString&, int16_t, int16_t) { return gerufen = true; });
    EXPECT_FALSE(d.Aktualisieren(nullptr)); // no link
    EXPECT_FALSE(gerufen);

    for (const char* datei : {"/x/karte.vkr", "/x/werte.xlsx"}) {
        d.SchreibQuelle(QString::fromLatin1(datei), QStringLiteral(";"), 1, 1, 0);
        EXPECT_FALSE(d.Aktualisieren(nullptr)) << datei;
        EXPECT_EQ(d.Count(), 1) << datei; // nothing lost without a reader
    }

    d.SchreibQuelle(QStringLiteral("/x/werte.csv"), QStringLiteral(";"), 1, 1, 0);
    d.SetTextLeser([](clsDaten&, const QString&, const QString&, int16_t, int16_t) { return false; });
    EXPECT_FALSE(d.Aktualisieren(nullptr)); // the reader's failure is passed on
}
