/*
 * Tests automatic creation of territories from the digits of postal codes, the overlap check with
 * its correction dialog, parsing and checking of typed range input, incremental rebuilding of
 * territory borders, and the legend heading after creation in a real document. Most tests build a
 * three-country Gebietskarte with Laenderkarte and pass options made by Wahl to GebieteErstellen.
 * They compare the result as "Nr:Text" strings and as the range list written by GebietezuText.
 * Dialog traffic passes through k.Meldung, where Texte records each message, Knoepfe its buttons
 * and Antworten the scripted replies.
 */
#include "Gebietskarte.h"
#include "application/clsDokumente.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsKarten.h"
#include "map/clsKartenDef.h"
#include "support/MitgelieferteKarte.h"

#include "core/Zahlen.h"
#include "territories/Bereichseingabe.h"
#include "territories/GebieteErstellen.h"

#include <algorithm>
#include <tuple>

namespace {

// D (default), A and FL with a few areas each.
void Laenderkarte(Gebietskarte& k)
{
    // Countries are numbered from 1 in list order: D is 1, A is 2, FL is 3.
    k.Datei.Laender = {{QStringLiteral("D"), QStringLiteral("Deutschland")},
                       {QStringLiteral("A"), QStringLiteral("Österreich")},
                       {QStringLiteral("FL"), QStringLiteral("Liechtenstein")}};
    // x is raised before each use, so D's squares sit at x from 10 to 70, 10 apart.
    int x = 0;
    for (const char* plz : {"01067", "10115", "40210", "40999", "41061", "41516", "99998"})
        k.Datei.QuadratHinzufuegen(QString::fromLatin1(plz), 1, static_cast<int16_t>(x += 10), 0);
    // Four-digit codes are padded to five characters with a trailing space.
    k.Datei.QuadratHinzufuegen(QStringLiteral("1010 "), 2, 200, 0);
    k.Datei.QuadratHinzufuegen(QStringLiteral("8010 "), 2, 210, 0);
    k.Datei.QuadratHinzufuegen(QStringLiteral("9490 "), 3, 300, 0);
    k.Laden();
}

GebieteErstellenWahl Wahl(int stellen, std::initializer_list<int> laender, bool farbig = false)
{
    GebieteErstellenWahl w;
    w.Stellen = stellen;
    w.Farbig = farbig;
    w.Einzelfarbe = 0xABCDEF;
    // Palette colours run from 100 to 109, so a test can read the palette index off a territory's
    // colour.
    for (int k = 0; k < 10; ++k)
        w.Palette[static_cast<size_t>(k)] = static_cast<uint32_t>(100 + k);
    // Laender is indexed by country number with index 0 unused, so four slots serve three
    // countries. -1 marks a country chosen for creation; 0 marks one left alone.
    w.Laender.assign(4, 0);
    for (int l : laender)
        w.Laender[static_cast<size_t>(l)] = -1;
    // Country 1 (D) is the default. As the expected texts show, territories of other countries get
    // the country's short name in front.
    w.LandDefault = 1;
    return w;
}

// "Nr:Text" of every real territory in collection order.
QStringList Gebiete(const clsGebiete& g)
{
    QStringList l;
    // Starts at 2 to skip the entry at position 1, which has number 0.
    for (int i = 2; i <= g.Count(); ++i)
        l << QStringLiteral("%1:%2").arg(g.Item(i)->Nr()).arg(g.Item(i)->Text());
    return l;
}

QString Bereiche(const clsGebiete& g)
{
    QString gebiete, bereiche;
    // Only the range list is returned; the territory list is discarded.
    g.GebietezuText(gebiete, bereiche);
    return bereiche;
}

} // namespace

TEST(GebieteErstellen, NummernBloeckeJeLand)
{
    // Expected numbers follow block × 10^stellen + prefix, with prefix 0 replaced by 10^stellen;
    // with no digits the number is block + 1. For example, block 2 with 3 digits and prefix 5
    // gives 2005, and block 1 with 2 digits and prefix 0 gives 100 + 100 = 200.
    const struct
    {
        int block, stellen, praefix, nr;
    } faelle[] = {{0, 0, 0, 1},   {1, 0, 0, 2},   {0, 1, 1, 1},   {0, 1, 9, 9},    {0, 1, 0, 10},  {0, 2, 41, 41},
                  {0, 2, 0, 100}, {1, 2, 1, 101}, {1, 2, 0, 200}, {2, 3, 5, 2005}, {0, 3, 0, 1000}};
    for (const auto& f : faelle)
        EXPECT_EQ(AutoGebietsnummer(f.block, f.stellen, f.praefix), f.nr)
            << f.block << " " << f.stellen << " " << f.praefix;
}

TEST(GebieteErstellen, GebieteBereicheUndTexte)
{
    // Each case gives the number of prefix digits, the chosen countries, the expected territories
    // and the expected range list. With 0 digits each country becomes one territory covering
    // 00000..99999, named by its long name. With digits, one territory is made per prefix that
    // occurs among the country's codes (01067 gives prefix 0, 10115 gives 1). Each chosen country
    // takes the next block of numbers in country order.
    const struct
    {
        int stellen;
        std::initializer_list<int> laender;
        QStringList gebiete;
        QString bereiche;
    } faelle[] = {
        {0, {1, 2}, {"1:Deutschland", "2:Österreich"}, "00001;00000;99999;D\r\n00002;00000;99999;A\r\n"},
        // Prefix 0 takes the last number of the block and comes first.
        {1,
         {1},
         {"10:0", "1:1", "4:4", "9:9"},
         "00010;00000;09999;D\r\n00001;10000;19999;D\r\n00004;40000;49999;D\r\n00009;90000;99999;D\r\n"},
        // Another country than the default one carries its short name; the
        // digits are those of its own four-digit codes (1010 is zone 1,
        // region 10).
        {1,
         {1, 2},
         {"10:0", "1:1", "4:4", "9:9", "11:A-1", "18:A-8"},
         "00010;00000;09999;D\r\n00001;10000;19999;D\r\n00004;40000;49999;D\r\n00009;90000;99999;D\r\n"
         "00011;01000;01999;A\r\n00018;08000;08999;A\r\n"},
        {2,
         {1, 2},
         {"1:01", "10:10", "40:40", "41:41", "99:99", "110:A-10", "180:A-80"},
         "00001;01000;01999;D\r\n00010;10000;10999;D\r\n00040;40000;40999;D\r\n00041;41000;41999;D\r\n"
         "00099;99000;99999;D\r\n00110;01000;01099;A\r\n00180;08000;08099;A\r\n"},
        // FL: one territory whatever the digits; the block still counts.
        {3,
         {2, 3},
         {"101:A-101", "801:A-801", "1001:FL"},
         "00101;01010;01019;A\r\n00801;08010;08019;A\r\n01001;09480;09499;FL\r\n"},
    };
    for (const auto& f : faelle) {
        Gebietskarte k;
        Laenderkarte(k);
        clsGebiete& g = *k.Gebiete;
        // An old territory covering all of D must vanish, which shows that creation replaces the
        // collection rather than adding to it.
        g.Add(0, 0, 7, QStringLiteral("Alt"), 1, {});
        k.Zuweisen(0, 99999, 7);
        // Wahl without farbig gives every created territory Einzelfarbe.
        ASSERT_TRUE(GebieteErstellen(g, Wahl(f.stellen, f.laender)));
        EXPECT_EQ(Gebiete(g), f.gebiete) << f.stellen;
        EXPECT_EQ(Bereiche(g), f.bereiche) << f.stellen;
        EXPECT_EQ(g.Item(1)->Nr(), 0);
        // The entry at position 1 keeps number 0 and this colour.
        EXPECT_EQ(g.Item(1)->Color(), 16777215u);
        EXPECT_EQ(g.Position(7), 0) << "the old territory is gone";
        for (int i = 2; i <= g.Count(); ++i)
            EXPECT_EQ(g.Item(i)->Color(), 0xABCDEFu) << "one colour";
    }
}

TEST(GebieteErstellen, FarbenAusDerPalette)
{
    Gebietskarte k;
    Laenderkarte(k);
    clsGebiete& g = *k.Gebiete;
    // Two digits, colours from the palette, countries D and FL; A is not chosen.
    ASSERT_TRUE(GebieteErstellen(g, Wahl(2, {1, 3}, true)));
    // Entry (country + prefix) mod 10; entry 0 is the palette's colour 9, entry k its colour k - 1.
    const struct
    {
        int nr;
        uint32_t farbe;
    } faelle[] = {{41, 101}, {40, 100}, {99, 109}, {1, 101}, {10, 100}, {101, 103}};
    // Traced: 41 in D gives (1 + 41) mod 10 = 2, palette colour 1, which is 101. 99 gives (1 + 99)
    // mod 10 = 0, colour 9, which is 109. FL's 101 (block 1, prefix 1) gives (3 + 1) mod 10 = 4,
    // colour 3, which is 103.
    for (const auto& f : faelle)
        EXPECT_EQ(g.ItemNr(f.nr)->Color(), f.farbe) << f.nr;
    // FL's single territory is named by its short name alone.
    EXPECT_EQ(g.ItemNr(101)->Text(), QStringLiteral("FL"));
}

TEST(GebieteErstellen, OhneLandAendertNichts)
{
    Gebietskarte k;
    Laenderkarte(k);
    clsGebiete& g = *k.Gebiete;
    g.Add(0, 0, 7, QStringLiteral("Alt"), 1, {});
    k.Zuweisen(0, 99999, 7);
    // With no country chosen, GebieteErstellen returns false and leaves territories and ranges as
    // they were.
    EXPECT_FALSE(GebieteErstellen(g, Wahl(2, {})));
    EXPECT_EQ(Gebiete(g), QStringList{"7:Alt"});
    EXPECT_EQ(g.Gebgruppe(40210, 1), 7);
}

TEST(GebieteErstellen, UntergliedernTeiltAlteGebiete)
{
    Gebietskarte k;
    Laenderkarte(k);
    clsGebiete& g = *k.Gebiete;
    // Nord: 40000..41999 in D and all of A; 01067 and 99998 lie outside.
    g.Add(5, 5, 1, QStringLiteral("Nord"), 0x123456, QStringLiteral("http://x"));
    // The fourth argument is the country: Nord gets 40000..41999 in D and every code in A.
    k.Zuweisen(40000, 41999, 1, 1);
    k.Zuweisen(0, 99999, 1, 2);
    GebieteErstellenWahl w = Wahl(2, {1});
    // Untergliedern splits each old territory by the new prefixes instead of replacing the old
    // ownership.
    w.Untergliedern = true;
    ASSERT_TRUE(GebieteErstellen(g, w));
    // Pairs (old, new): (0,1) (0,10) (0,99) (1,0) (1,40) (1,41), numbered in this order.
    EXPECT_EQ(Gebiete(g), (QStringList{"4:Nord", "5:Nord-40", "6:Nord-41"}));
    // Split territories take the old colour, but not the old URL or position.
    for (int i = 2; i <= g.Count(); ++i) {
        EXPECT_EQ(g.Item(i)->Color(), 0x123456u);
        EXPECT_TRUE(g.Item(i)->URL().isEmpty());
        EXPECT_EQ(g.Item(i)->X(), 0);
    }
    const struct
    {
        int32_t plz;
        int land, nr;
    } faelle[] = {{40210, 1, 5}, {40999, 1, 5}, {41061, 1, 6}, {41516, 1, 6}, {1010, 2, 4},
                  {8010, 2, 4},  {1067, 1, 0},  {10115, 1, 0}, {99998, 1, 0}};
    // A is not chosen, so its codes keep new prefix 0 and fall into pair (1, 0): territory 4, with
    // the old name alone. D codes outside Nord fall into pairs whose old territory is 0; those
    // pairs make no territory, so the codes end up unassigned.
    for (const auto& f : faelle)
        EXPECT_EQ(g.Gebgruppe(f.plz, f.land), f.nr) << f.plz;
}

TEST(GebieteErstellen, VerbindenSchreibtVierstelligeNummern)
{
    Gebietskarte k;
    Laenderkarte(k);
    // First division: Süd, territory 3, covering 40000..40999. Both strings are passed by
    // reference and rewritten.
    QString gebiete1 = QStringLiteral("0;0;3;Süd;255;u\r\n");
    QString bereiche1 = QStringLiteral("00003;40000;40999;D\r\n");
    // Second division: territory 1, covering 40000..49999. GebieteVerbinden combines the two
    // divisions pair by pair.
    const QString gebiete2 = QStringLiteral("0;0;1;Eins;1;\r\n");
    const QString bereiche2 = QStringLiteral("00001;40000;49999;D\r\n");
    k.Gebiete->GebieteVerbinden(gebiete1, bereiche1, gebiete2, bereiche2);
    // Pair (0, 1) takes number 1 but makes no territory.
    EXPECT_EQ(gebiete1, QStringLiteral("0;0;2;Süd-Eins;255;\r\n"));
    // The merged territory Süd-Eins gets number 2, Süd's colour and no URL. In the range list
    // numbers have four digits, and gaps appear as lines for territory 0.
    EXPECT_TRUE(
        bereiche1.startsWith(QStringLiteral("0000;00000;39999;D\r\n0002;40000;40999;D\r\n0000;41000;99999;D\r\n")))
        << bereiche1.toStdString();
}

TEST(Ueberschneidungen, PruefenZaehltMeldetUndKorrigiert)
{
    // Each case is a range list, the expected overlap count and whether the correction is
    // accepted. Two identical lines count as one overlap; adjacent ranges count as none.
    const struct
    {
        QString liste;
        int anzahl;
        bool korrigieren;
    } faelle[] = {
        {"00002;40000;40999;D\r\n00003;40500;41999;D\r\n", 1, true},
        {"00002;40000;40999;D\r\n00002;40000;40999;D\r\n", 1, false},
        {"00002;40000;40999;D\r\n00003;41000;41999;D\r\n", 0, false},
    };
    for (const auto& f : faelle) {
        Gebietskarte k;
        Laenderkarte(k);
        clsGebiete& g = *k.Gebiete;
        // Territories 2 and 3 exist so that messages can give their names.
        g.Add(0, 0, 2, QStringLiteral("Zwei"), 1, {});
        g.Add(0, 0, 3, QStringLiteral("Drei"), 2, {});
        QString liste = f.liste;
        // Ja: see the next overlap; then the answer to the correction.
        k.Meldung.Antworten = {MeldungAntwort::Ja, f.korrigieren ? MeldungAntwort::Ja : MeldungAntwort::Nein};
        // The return value is the overlap count. The list is changed in place only when the
        // correction is accepted.
        EXPECT_EQ(UeberschneidungenPruefen(g, liste), f.anzahl) << f.liste.toStdString();
        if (f.anzahl == 0) {
            // Without overlaps a single confirmation message is shown and the list stays as it
            // was.
            ASSERT_EQ(k.Meldung.Texte.size(), 1);
            EXPECT_EQ(k.Meldung.Texte[0],
                      QStringLiteral("Die Zuordnungen sind plausibel, es wurden keine Überschneidungen gefunden."));
            EXPECT_EQ(liste, f.liste);
            continue;
        }
        // The overlap, the question (No its default button) and, after a
        // correction, what it changed.
        ASSERT_EQ(k.Meldung.Texte.size(), f.korrigieren ? 3 : 2);
        EXPECT_TRUE(k.Meldung.Texte[0].startsWith(QStringLiteral("Achtung, das Gebiet \"")));
        // One overlap in the singular.
        ASSERT_EQ(f.anzahl, 1);
        EXPECT_TRUE(k.Meldung.Texte[1].startsWith(
            QStringLiteral("Es wurde insgesamt 1 Überschneidung von zugewiesenen PLZ-Bereichen gefunden.\r\n\r\n"
                           "Möchten Sie diese Überschneidung jetzt automatisch korrigieren?")))
            << k.Meldung.Texte[1].toStdString();
        // Knoepfe records the buttons of each message, in the same order as Texte.
        EXPECT_EQ(k.Meldung.Knoepfe[1], MeldungKnoepfe::JaNeinVorgabeNein);
        if (!f.korrigieren) {
            EXPECT_EQ(liste, f.liste);
            continue;
        }
        // The map's division without overlaps, applied: 40999 belongs to 3, 40210 to 2.
        EXPECT_EQ(liste, QStringLiteral("00002;40000;40899;D\r\n00003;40900;89999;D\r\n"));
        EXPECT_EQ(k.Meldung.Texte[2], QStringLiteral("Die Korrektur hat diese PLZ-Bereiche geändert:\r\n\r\n"
                                                     "Nr. 2 \"Zwei\": 40000;40999;D – 1 von 2 PLZ-Gebieten gehören zu "
                                                     "Nr. 3 \"Drei\""));
        // After the correction the collection holds the two ranges of the corrected list.
        EXPECT_EQ(g.GebGruppenCount(), 2);
        EXPECT_EQ(g.Gebgruppe(40999, 1), 3);
        EXPECT_EQ(g.Gebgruppe(40210, 1), 2);
    }
}

TEST(Bereichseingabe, ZeilenformenWerdenNormalisiert)
{
    Gebietskarte k;
    Laenderkarte(k);
    // Each input becomes one normalized line for territory 3: a missing number becomes 3, a
    // missing country becomes D, and codes are padded to five digits. With three fields and no
    // country, the first field is a number and the country stays empty. "D-1067" reads as a single
    // code.
    const struct
    {
        QString eingabe;
        QString zeile;
    } faelle[] = {
        {"40000;40999", "00003;40000;40999;D"},
        {"41516", "00003;41516;41516;D"},
        {"7;40000;40999;D", "00007;40000;40999;D"},
        {"1010;1010;A", "00003;01010;01010;A"},
        {"7;100;200", "00007;00100;00200;"},
        {"D-1067", "00003;01067;01067;D"},
        {" 40000 ; 40999 ; D ", "00003;40000;40999;D"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BereicheAusEingabe(*k.Gebiete, 3, f.eingabe), f.zeile + QStringLiteral("\r\n"))
            << f.eingabe.toStdString();

    // Territory 3 has two lines, one in D and one in A; territory 4 has one line.
    const QString liste = QStringLiteral("00003;40000;40999;D\r\n00004;41000;41999;D\r\n00003;01000;01999;A\r\n");
    // BereicheAnzeigen shows territory 3's lines without the number, joined by line breaks, with
    // none after the last line.
    EXPECT_EQ(BereicheAnzeigen(*k.Gebiete, 3, liste), QStringLiteral("40000;40999;D\r\n01000;01999;A"));
    // BereicheErsetzen drops territory 3's lines, keeps the others in order and appends the
    // normalized new input.
    EXPECT_EQ(BereicheErsetzen(*k.Gebiete, 3, liste, QStringLiteral("50000;50999")),
              QStringLiteral("00004;41000;41999;D\r\n00003;50000;50999;D\r\n"));
}

TEST(Bereichseingabe, FehlerhafteEingabenWerdenBenannt)
{
    Gebietskarte k;
    Laenderkarte(k);
    // Territories 3 and 4 exist so the checks can name them; territory 9 does not exist.
    k.Gebiete->Add(0, 0, 3, QStringLiteral("Drei"), 1, {});
    k.Gebiete->Add(0, 0, 4, QStringLiteral("Vier"), 1, {});
    const QString liste = QStringLiteral("00003;40000;40999;D\r\n00004;41000;41999;D\r\n");
    const struct
    {
        QString eingabe;
        QString meldung; // empty: nothing wrong
    } faelle[] = {
        {"40000;40999", ""},
        {"40000;40999\r\n1000;1999;A", ""},
        {"50000;40000", "umgekehrt"},
        {"40000;123456", "außerhalb von 0 bis 99999"},
        {"-5;100", "außerhalb von 0 bis 99999"},
        {"40000;40999;XY", "Das Land \"XY\" gibt es nicht."},
        {"9;1;2;D", "Das Gebiet Nr. 9 gibt es nicht."},
        {"40000;41500", "überschneidet sich mit dem Gebiet \"Vier\""},
        {"40000;40500\r\n40400;40999", "überschneidet sich mit \"40400;40999\""},
        {"ZZ1;ZZ9", "ist unbekannt"},
    };
    for (const auto& f : faelle) {
        // Returns one message per problem found, or an empty list when the input is acceptable.
        const QStringList fehler = BereicheEingabePruefen(*k.Gebiete, 3, liste, f.eingabe);
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(fehler.isEmpty()) << f.eingabe.toStdString() << ": " << fehler.join(u'|').toStdString();
        } else {
            ASSERT_EQ(fehler.size(), 1) << f.eingabe.toStdString() << ": " << fehler.join(u'|').toStdString();
            EXPECT_TRUE(fehler[0].contains(f.meldung)) << fehler[0].toStdString();
        }
    }
}

TEST(Gebietsgrenzen, NurGeaenderteGebieteNeu)
{
    Gebietskarte k;
    // A 4 by 4 grid of areas; the assignments below cover codes 10000 to 10015.
    k.Datei.GitterHinzufuegen(4, 4, 10000);
    k.Laden();
    clsGebiete& g = *k.Gebiete;
    k.Zuweisen(10000, 10007, 1);
    k.Zuweisen(10008, 10015, 2);
    // 10003 lies in the ranges of both territory 1 and territory 3; the later range gives it to 3.
    k.Zuweisen(10003, 10003, 3);
    // The full rebuild comes first, so the partial rebuilds below start from complete borders.
    g.GrenzenBilden();
    // Comparison helper: drops the first segment and sorts the rest by coordinates, so segment
    // order does not matter.
    auto sortiert = [](std::vector<Grenzsegment> v) {
        v.erase(v.begin());
        std::sort(v.begin(), v.end(), [](const Grenzsegment& a, const Grenzsegment& b) {
            return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
        });
        return v;
    };
    auto gleich = [&](const std::vector<Grenzsegment>& a, const std::vector<Grenzsegment>& b) {
        const auto x = sortiert(a), y = sortiert(b);
        return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](const auto& p, const auto& q) {
                   return p.x1 == q.x1 && p.y1 == q.y1 && p.x2 == q.x2 && p.y2 == q.y2;
               });
    };

    // One area moves from 1 to 2, another from 3 to nothing.
    const std::vector<int16_t> vorher = g.Zuordnungsstand();
    g.AddGebgruppen(10005, 10005, 1, 2);
    g.AddGebgruppen(10003, 10003, 1, 0);
    // Territories 1, 2 and 3 each lost or gained an area, so all three are listed. The borders of
    // these alone are rebuilt next and must match a full rebuild.
    EXPECT_EQ(g.GeaenderteGebiete(vorher), (std::vector<int>{1, 2, 3}));
    g.GrenzenBildenGebiete(g.GeaenderteGebiete(vorher));
    const std::vector<Grenzsegment> teilweise = g.Gebietsgrenzen();
    g.GrenzenBilden();
    EXPECT_TRUE(gleich(teilweise, g.Gebietsgrenzen()));

    // A list that came from elsewhere (a cache file) is rebuilt whole.
    std::vector<Grenzsegment> fremd(3);
    // A list of three default-constructed segments is set from outside; the partial rebuild below
    // must still produce the full result.
    g.SetGebietsgrenzen(fremd);
    g.AddGebgruppen(10000, 10000, 1, 2);
    g.GrenzenBildenGebiete({2});
    const std::vector<Grenzsegment> danach = g.Gebietsgrenzen();
    g.GrenzenBilden();
    EXPECT_TRUE(gleich(danach, g.Gebietsgrenzen()));
}

// The standard template heads its own entries with the postal zones it
// brings. Computed anew for three countries, the map shows countries: the
// heading says so, on every map view, in the computation's one edit.
TEST(GebieteErstellen, UeberschriftDerVorlageFolgtDerEinteilung)
{
    MitgelieferteKarte m;
    clsDokument& dok = *m.App->Dokumente().Add(true, m.Vorlage("Standard.vkg"));
    // The document is made from the template and activated before creation.
    dok.Activate();
    // Before creation the first map view's heading is the template's own text.
    ASSERT_EQ(dok.Karten().Item(1)->LegendeTextIndividuell(), QStringLiteral("Postleitzonen"));
    QStringList edits;
    // Each edit's name is recorded, so the test can check that the computation is a single edit.
    dok.BeiAenderung([&edits](const Aenderung& was) { edits << was.Name; });

    GebieteErstellenWahl wahl;
    wahl.Stellen = 0;
    // One slot per country, plus the unused index 0.
    wahl.Laender.assign(static_cast<size_t>(m.App->KartenDef().Count()) + 1, 0);
    for (const char* land : {"D", "A", "CH"}) {
        // index returns a country's number; the assertion requires the country to be found (a
        // value above 0).
        const int i = m.App->KartenDef().index(QString::fromLatin1(land));
        ASSERT_GT(i, 0) << land;
        wahl.Laender[static_cast<size_t>(i)] = -1;
    }
    // D is the default country, given by its number.
    wahl.LandDefault = m.App->KartenDef().index(QStringLiteral("D"));
    ASSERT_TRUE(GebieteErstellen(dok, wahl));
    // Count minus the entry at position 1 leaves the three created country territories.
    EXPECT_EQ(dok.Gebiete().Count() - 1, 3);
    for (int i = 1; i <= dok.Karten().Count(); ++i)
        EXPECT_EQ(dok.Karten().Item(i)->LegendeTextIndividuell(), QStringLiteral("Länder")) << "map view " << i;
    EXPECT_EQ(edits, QStringList{QStringLiteral("Länder und PLZ-Bereiche berechnen")});
}
