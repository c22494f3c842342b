/*
 * Exercises the territory collection clsGebiete through a Gebietskarte fixture. Each test fills
 * the fixture's file data (countries, map squares, prefix lines), calls Laden, then works on
 * k.Gebiete. Ranges are stored as code intervals per country and read back with Gebgruppe, which
 * returns the number of the territory owning a code. Messages the collection shows are recorded in
 * k.Meldung.Texte, and scripted replies are taken from k.Meldung.Antworten, so a test can check
 * the wording and also steer follow-up questions. The cases cover lookup, range clamping, reading
 * and writing the text lists, recomputing ranges, parsing codes, name lookup, map extent, default
 * territories and flag codes.
 */
#include "Gebietskarte.h"

#include "core/Zahlen.h"

namespace {

// D, A and GB; D areas 40210, 40999, 41061; an Austrian four-digit code;
// a GB prefix line "AB" = 123.
void DreiLaenderAnlegen(Gebietskarte& k)
{
    // Countries are numbered from 1 in list order, as the later checks show: D is 1, A is 2, GB is
    // 3.
    k.Datei.Laender = {{QStringLiteral("D"), QStringLiteral("Deutschland")},
                       {QStringLiteral("A"), QStringLiteral("Österreich")},
                       {QStringLiteral("GB"), QStringLiteral("Großbritannien")}};
    // The second argument is the country number; the third spreads the squares 10 apart.
    k.Datei.QuadratHinzufuegen(QStringLiteral("40210"), 1, 0, 0);
    k.Datei.QuadratHinzufuegen(QStringLiteral("40999"), 1, 10, 0);
    k.Datei.QuadratHinzufuegen(QStringLiteral("41061"), 1, 20, 0);
    // The four-digit code is stored padded with a trailing space to five characters, yet lookups
    // use the number 1010 in country 2.
    k.Datei.QuadratHinzufuegen(QStringLiteral("1010 "), 2, 100, 0);
    // Prefix line in the form country;digits;letters: in GB the letters AB stand for 123, so
    // BildePLZ turns "GB-AB45" into "12345".
    k.Datei.Praefixe = "GB;123;AB\r\n";
    // Laden runs after all the file data is set, so the loaded collection sees the countries,
    // squares and prefixes above.
    k.Laden();
}

} // namespace

TEST(Gebiete, SammlungUndBereicheAmRand)
{
    Gebietskarte k;
    k.Laden();
    clsGebiete& g = *k.Gebiete;
    g.Add(0, 0, 5, QStringLiteral("Alt"), 1, {});
    g.Add(0, 0, 6, QStringLiteral("Sechs"), 2, {});
    g.Add(0, 0, 5, QStringLiteral("Neu<BR/>Zeile"), 3, {});
    // Count is 3, not 4: position 1 holds the entry with number 0, and the second Add of number 5
    // replaced the first one, leaving 6 at position 2 and 5 at position 3.
    ASSERT_EQ(g.Count(), 3);
    EXPECT_EQ(g.Item(3)->Nr(), 5); // re-created territories move to the end
    // The marker "<BR/>" in the text is stored as "\r\n".
    EXPECT_EQ(g.Item(QStringLiteral("5"))->Text(), QStringLiteral("Neu\r\nZeile"));
    // An unknown number string and an index past Count both return an entry with number 0 rather
    // than nothing, so the test dereferences them directly.
    EXPECT_EQ(g.Item(QStringLiteral("77"))->Nr(), 0);
    EXPECT_EQ(g.Item(9)->Nr(), 0);

    // Each case gives a requested range and the range that gets stored. Both ends are capped at
    // 99999, and an upper end below the lower one takes the lower end's value: 500..100 becomes
    // 500..500, and 120000..5 becomes 99999..99999.
    const struct
    {
        int32_t von, bis, gespeichertVon, gespeichertBis;
    } faelle[] = {{95000, 120000, 95000, 99999}, {500, 100, 500, 500}, {120000, 5, 99999, 99999}};
    for (const auto& f : faelle) {
        k.Zuweisen(f.von, f.bis, 5);
        // Zuweisen appends a range, so the last index read here is the range just added.
        const clsGebGruppe* b = g.Gebgruppen(g.GebGruppenCount());
        EXPECT_EQ(b->Von, f.gespeichertVon) << f.von;
        EXPECT_EQ(b->Bis, f.gespeichertBis) << f.von;
    }
}

TEST(Gebiete, EintraegeUebernehmenWendetBereicheNachGebietsnummerAn)
{
    Gebietskarte k;
    DreiLaenderAnlegen(k);
    clsGebiete& g = *k.Gebiete;
    // Lines are number;from;to;country. Leading zeros and spaces around fields are allowed, a line
    // for territory 0 is dropped, and an unknown country code falls back to country 1.
    QString bereiche = QStringLiteral("00007;40000;40999;D\r\n"
                                      "00002;40500;41999;D\r\n"
                                      "00000;10000;19999;D\r\n"      // territory 0: skipped
                                      " 3 ; 1010 ; 1010 ; XY \r\n"); // unknown country: country 1
    bool meldungen = true;
    // The return value is the number of overlaps found: 40000..40999 and 40500..41999 share
    // 40500..40999, which counts as one overlap.
    EXPECT_EQ(g.EintraegeUebernehmen(bereiche, QString(), meldungen), 1);
    EXPECT_EQ(g.Gebgruppe(40400, 1), 7);
    EXPECT_EQ(g.Gebgruppe(40700, 1), 7); // territory 7 is applied last and wins
    EXPECT_EQ(g.Gebgruppe(41500, 1), 2);
    EXPECT_EQ(g.Gebgruppe(15000, 1), 0);
    EXPECT_EQ(g.Gebgruppe(1010, 1), 3);
    EXPECT_EQ(g.Gebgruppe(1010, 2), 0);
    // The list is rewritten in place, sorted by territory number, with numbers and codes padded to
    // five digits and the fallback country written as D.
    EXPECT_EQ(bereiche, QStringLiteral("00002;40500;41999;D\r\n00003;01010;01010;D\r\n00007;40000;40999;D\r\n"));
    ASSERT_EQ(k.Meldung.Texte.size(), 1);
    // With a single overlap the one message offers to show more; no replies are scripted, and
    // meldungen stays true.
    EXPECT_EQ(k.Meldung.Texte[0], QStringLiteral("Achtung, das Gebiet \"7;40000;40999\" überschneidet sich mit dem "
                                                 "Gebiet \"2\"\n\nWeitere Überschneidungen anzeigen?"));
    EXPECT_TRUE(meldungen);
    EXPECT_EQ(g.Count(), 1); // no territory list: the territories stay
}

TEST(Gebiete, UeberschneidungenZaehlenAuchOhneMeldung)
{
    Gebietskarte k;
    DreiLaenderAnlegen(k);
    QString bereiche = QStringLiteral("00003;40000;40999;D\r\n00003;40500;41999;D\r\n00004;41000;41000;D\r\n"
                                      "00005;41000;41000;D\r\n");
    // The scripted reply Nein to the first overlap message turns further messages off, and the
    // function reports this by setting meldungen to false.
    k.Meldung.Antworten.push_back(MeldungAntwort::Nein);
    bool meldungen = true;
    // The same territory overlapping itself counts too.
    EXPECT_EQ(k.Gebiete->EintraegeUebernehmen(bereiche, QString(), meldungen), 3);
    EXPECT_FALSE(meldungen);
    ASSERT_EQ(k.Meldung.Texte.size(), 1); // No stops further questions
    // As in the previous test, the message names the later of the two overlapping lines in sorted
    // order.
    EXPECT_TRUE(k.Meldung.Texte[0].startsWith(QStringLiteral("Achtung, das Gebiet \"3;40500;41999\"")));
    // Territories 4 and 5 both claim 41000; the higher number is applied later and owns it.
    EXPECT_EQ(k.Gebiete->Gebgruppe(41000, 1), 5);
}

TEST(Gebiete, EintraegeUebernehmenMitAnderenTrennzeichenUndPostleitzahlen)
{
    // Each case is one input line and a code whose owner is checked. Fields may be separated by
    // tabs or runs of spaces, and four-digit codes carry their country. Letter codes are turned
    // into digits through the GB prefix, so AB10 becomes 12310. Territory numbers over 99999 or
    // too large for int16_t are rejected and leave no range.
    const struct
    {
        const char* name;
        QString bereiche;
        int32_t plz;
        int land;
        int16_t gebiet;
    } faelle[] = {
        {"Tabulator", QStringLiteral("4\t40000\t40999\tD"), 40500, 1, 4},
        {"Leerzeichen", QStringLiteral("4  40000 40999  A"), 40500, 2, 4},
        {"vierstellig mit Land", QStringLiteral("6;1010;1010;A"), 1010, 2, 6},
        {"alphanumerisch", QStringLiteral("8;AB10;AB19;GB"), 12310, 3, 8},
        {"Nummer über 99999", QStringLiteral("100000;1;2;D"), 1, 1, 0},
        {"Nummer über 16 Bit", QStringLiteral("40000;1;2;D"), 1, 1, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Gebietskarte k;
        DreiLaenderAnlegen(k);
        QString bereiche = f.bereiche;
        bool meldungen = false;
        // A single line cannot overlap another, so every case returns 0 overlaps.
        EXPECT_EQ(k.Gebiete->EintraegeUebernehmen(bereiche, QString(), meldungen), 0);
        // In the space case the range lands in country 2, and Gebgruppe answers from ranges rather
        // than squares, so 40500 is found even though no A square has that code.
        EXPECT_EQ(k.Gebiete->Gebgruppe(f.plz, f.land), f.gebiet);
        EXPECT_EQ(k.Gebiete->GebGruppenCount(), f.gebiet == 0 ? 0 : 1);
    }
}

TEST(Gebiete, GebietslisteErsetztDieGebieteUndKommtGleichZurueck)
{
    Gebietskarte k;
    DreiLaenderAnlegen(k);
    clsGebiete& g = *k.Gebiete;
    // Territory 9 exists before the list is read; reading a territory list replaces the whole
    // collection, so territory 9 disappears.
    g.Add(1, 1, 9, QStringLiteral("Weg"), 0, {});
    QString bereiche = QStringLiteral("00005;40000;40999;D\r\n00012;01010;01010;A\r\n");
    // Territory list fields are x;y;number;text;colour;URL. Spaces around fields are trimmed,
    // negative coordinates are kept, and an empty last field gives an empty URL.
    const QString gebiete = QStringLiteral(
        "120;340;5;Nord<BR/>West;255;http://example.org/nord\r\n"
        " -7 ; 0 ; 12 ; Süd ; 65280 ; \r\n"
        "1;1;0;Kein Gebiet;0;\r\n"); // number 0 would displace the entry at position 1
    bool meldungen = true;
    g.EintraegeUebernehmen(bereiche, gebiete, meldungen);
    ASSERT_EQ(g.Count(), 3);
    // Position 1 keeps the entry with number 0, because the line with number 0 was not taken over.
    EXPECT_EQ(g.Item(1)->Nr(), 0);
    EXPECT_EQ(g.Item(QStringLiteral("9"))->Nr(), 0);
    const clsGebiet& nord = *g.Item(2);
    EXPECT_EQ(nord.Nr(), 5);
    EXPECT_EQ(nord.X(), 120);
    EXPECT_EQ(nord.Y(), 340);
    EXPECT_EQ(nord.Text(), QStringLiteral("Nord\r\nWest"));
    EXPECT_EQ(nord.Color(), 255u);
    EXPECT_EQ(nord.URL(), QStringLiteral("http://example.org/nord"));
    EXPECT_EQ(g.Item(3)->X(), -7);
    EXPECT_EQ(g.Item(3)->Text(), QStringLiteral("Süd"));

    QString gebietsliste;
    QString bereichsliste;
    // Writing back turns line breaks in texts into "<BR/>" again, drops the trimmed spaces and
    // leaves out the entry at position 1, so both lists match what was read.
    g.GebietezuText(gebietsliste, bereichsliste);
    EXPECT_EQ(gebietsliste, QStringLiteral("120;340;5;Nord<BR/>West;255;http://example.org/nord\r\n"
                                           "-7;0;12;Süd;65280;\r\n"));
    EXPECT_EQ(bereichsliste, bereiche);
}

TEST(Gebiete, PLZGebieteNeuBerechnenSetztGrenzenAufRundeZahlen)
{
    {
        Gebietskarte k;
        DreiLaenderAnlegen(k);
        // Without a fourth argument Zuweisen puts the range in country 1 (D); the call for 1010
        // passes country 2.
        k.Zuweisen(40210, 40210, 1);
        k.Zuweisen(40999, 40999, 1);
        k.Zuweisen(41061, 41061, 2);
        k.Zuweisen(1010, 1010, 2, 2);
        // Boundaries between owners move to round numbers: 40999 (territory 1) and 41061
        // (territory 2) split at 41000. D starts at 00000 and its last range runs to 99999; A
        // starts at 00001 and ends at 09999.
        EXPECT_EQ(k.Gebiete->PLZGebieteNeuBerechnen(),
                  QStringLiteral("00001;00000;40999;D\r\n00002;41000;99999;D\r\n00002;00001;09999;A\r\n"));
    }
    // Runs of unassigned areas give lines of territory 0; the next country
    // starts at 00001 and ends at 9999 when its codes have four digits.
    Gebietskarte k;
    k.Datei.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
    const struct
    {
        const char* plz;
        int16_t land;
        int16_t gebiet;
    } flaechen[] = {{"01067", 1, 1}, {"50000", 1, 0}, {"99998", 1, 1},
                    {"1010 ", 2, 1}, {"9020 ", 2, 2}, {"9021 ", 2, 3}};
    int16_t x = 0;
    for (const auto& f : flaechen) {
        k.Datei.QuadratHinzufuegen(QString::fromLatin1(f.plz), f.land, x, 0);
        x = static_cast<int16_t>(x + 10);
    }
    // Laden runs after the squares are added and before any assignment.
    k.Laden();
    for (const auto& f : flaechen) {
        // Areas with territory 0 stay unassigned.
        if (f.gebiet > 0)
            k.Zuweisen(NumWertInt(QString::fromLatin1(f.plz)), NumWertInt(QString::fromLatin1(f.plz)), f.gebiet,
                       f.land);
    }
    // The gaps in the expected lines split as follows: between 01067 and 50000 at 50000, between
    // 50000 and 99998 at 90000, between 1010 and 9020 at 9000, and 9021 starts territory 3 because
    // nothing rounder lies between 9020 and 9021. In each case the split is the highest number
    // with the most trailing zeros inside the gap.
    QString bereiche = k.Gebiete->PLZGebieteNeuBerechnen();
    EXPECT_EQ(bereiche, QStringLiteral("00001;00000;49999;D\r\n"
                                       "00000;50000;89999;D\r\n"
                                       "00001;90000;99999;D\r\n"
                                       "00001;00001;08999;A\r\n"
                                       "00002;09000;09020;A\r\n"
                                       "00003;09021;09999;A\r\n"));

    // Read back, the list gives every area its territory again.
    bool meldungen = false;
    // The recomputed list has no overlaps, so reading it back reports 0.
    EXPECT_EQ(k.Gebiete->EintraegeUebernehmen(bereiche, QString(), meldungen), 0);
    for (const auto& f : flaechen)
        EXPECT_EQ(k.Gebiete->Gebgruppe(NumWertInt(QString::fromLatin1(f.plz)), f.land), f.gebiet) << f.plz;
}

TEST(Gebiete, BildePLZ)
{
    Gebietskarte k;
    DreiLaenderAnlegen(k);
    // Each case is an input, the expected five-digit code and the expected country number. A
    // prefix before the hyphen sets the country: DE reads as 1, and an unknown one gives 0 but
    // keeps the code. Letters after GB are replaced by the prefix digits and the rest is padded,
    // so ab4 becomes 12304. Unknown letters, or letters without a country, give 00000. A decimal
    // is rounded, so 12.6 gives 00013.
    const struct
    {
        const char* eingabe;
        const char* plz;
        int land;
    } faelle[] = {
        {"D-1067", "01067", 1},   {"41516", "41516", 1},   {" 41516 ", "41516", 1}, {"A-1010", "01010", 2},
        {"DE-41516", "41516", 1}, {"X-41516", "41516", 0}, {"GB-AB45", "12345", 3}, {"GB-ab4", "12304", 3},
        {"GB-AB", "12300", 3},    {"GB-ZZ45", "00000", 3}, {"AB45", "00000", 1},    {"D-", "00000", 1},
        {"", "00000", 1},         {"D-12.6", "00013", 1},
    };
    for (const auto& f : faelle) {
        // Both outputs start with values that no case expects, so each case shows that BildePLZ
        // writes them.
        QString plz = QStringLiteral("unverändert");
        int land = -1;
        k.Gebiete->BildePLZ(QString::fromUtf8(f.eingabe), plz, land);
        EXPECT_EQ(plz, QString::fromLatin1(f.plz)) << f.eingabe;
        EXPECT_EQ(land, f.land) << f.eingabe;
    }
}

TEST(Gebiete, PLZAusGebietFindetBeideNamen)
{
    Gebietskarte k;
    DreiLaenderAnlegen(k);
    clsGebiete& g = *k.Gebiete;
    // "#12" gives this territory a second name, "12", which the lookups below find.
    g.Add(0, 0, 1, QStringLiteral("Nord#12"), 0, {});
    g.Add(0, 0, 2, QStringLiteral("Leer"), 0, {});
    g.Add(0, 0, 3, QStringLiteral("nord"), 0, {}); // same key: the first one keeps it
    g.Add(0, 0, 4, QStringLiteral("Wien"), 0, {});
    // Territory 1 gets 40999..41061, which covers two squares, and territory 3 gets 40210.
    k.Zuweisen(40999, 41061, 1);
    k.Zuweisen(40210, 40210, 3);
    k.Zuweisen(1010, 1010, 4, 2);
    // The name index is built after the adds and assignments, and the lookups below read it.
    g.GebieteIndexErstellen();

    // Lookup ignores case. It returns the first assigned code of the named territory as stored,
    // including the trailing space of four-digit codes. A territory without codes gives an empty
    // code, and an unknown or empty name gives "0"; both come with country 0.
    const struct
    {
        const char* text;
        const char* plz;
        int land;
    } faelle[] = {{"Nord", "40999", 1}, {"12", "40999", 1}, {"NORD", "40999", 1}, {"Wien", "1010 ", 2},
                  {"Leer", "", 0},      {"Süden", "0", 0},  {"", "0", 0}};
    for (const auto& f : faelle) {
        QString plz;
        int land = -1;
        g.PLZAusGebiet(QString::fromUtf8(f.text), plz, land);
        EXPECT_EQ(plz, QString::fromLatin1(f.plz)) << f.text;
        EXPECT_EQ(land, f.land) << f.text;
    }
}

TEST(Gebiete, KartengroesseMitRand)
{
    Gebietskarte k;
    // Polygon adds an area with the given corner points. Area 10000 is 50 by 10 units; 10001 lies
    // far away at negative coordinates.
    Gebietskarte::Polygon(k.Datei, QStringLiteral("10000"), 1,
                          {{1000, 2000}, {1050, 2000}, {1050, 2010}, {1000, 2010}});
    Gebietskarte::Polygon(k.Datei, QStringLiteral("10001"), 1, {{-5000, -5000}, {-4990, -5000}, {-4990, -4990}});
    k.Laden();

    // Nothing assigned: a small box far out, but a usable extent.
    GebietsKartengroesse leer = k.Gebiete->KartengroesseGebieteErmitteln();
    EXPECT_EQ(leer.dX, 104);
    EXPECT_EQ(leer.dY, 104);

    k.Zuweisen(10000, 10000, 1);
    const GebietsKartengroesse g = k.Gebiete->KartengroesseGebieteErmitteln();
    // Only the assigned polygon 10000 counts. Its corner 1000,2000 moves out by 2 to 998,1998, and
    // both sides become 104 although the polygon is 50 by 10, so x2 is 998 + 104 = 1102 and y2 is
    // 1998 + 104 = 2102.
    EXPECT_EQ(g.x1, 998);
    EXPECT_EQ(g.y1, 1998);
    EXPECT_EQ(g.x2, 1102);
    EXPECT_EQ(g.y2, 2102);
    EXPECT_EQ(g.dX, 104);
    EXPECT_EQ(g.dY, 104);
}

TEST(Gebiete, StandardgebietNurWennKeinesBesteht)
{
    Gebietskarte k;
    DreiLaenderAnlegen(k);
    // u is a local value, so the new default country reaches the collection only through
    // SetzeUmgebung.
    GebietsUmgebung u = k.Gebiete->Umgebung();
    u.LandDefault = 2;
    k.Gebiete->SetzeUmgebung(u);
    // The default territory takes number 1, the long name of the default country and the given
    // colour. It covers 0..99999 of that country only, in a single range.
    EXPECT_TRUE(k.Gebiete->StandardGebietAnlegen(0x123456));
    ASSERT_EQ(k.Gebiete->Count(), 2);
    const clsGebiet& g = *k.Gebiete->Item(2);
    EXPECT_EQ(g.Nr(), 1);
    EXPECT_EQ(g.Text(), QStringLiteral("Österreich"));
    EXPECT_EQ(g.Color(), 0x123456u);
    EXPECT_EQ(k.Gebiete->Gebgruppe(0, 2), 1);
    EXPECT_EQ(k.Gebiete->Gebgruppe(99999, 2), 1);
    EXPECT_EQ(k.Gebiete->Gebgruppe(40210, 1), 0);
    ASSERT_EQ(k.Gebiete->GebGruppenCount(), 1);

    // A second call finds a territory already present and adds nothing.
    EXPECT_FALSE(k.Gebiete->StandardGebietAnlegen(0));
    EXPECT_EQ(k.Gebiete->Count(), 2);
}

TEST(Gebiete, FahnenPostleitzahlenKommenZumErstenGebiet)
{
    Gebietskarte k;
    DreiLaenderAnlegen(k);
    clsGebiete& g = *k.Gebiete;
    // Flags are pairs of code and country. 120000 lies outside 0..99999 and country 9 does not
    // exist; neither gets a range.
    const std::vector<FahnenPLZ> fahnen = {{40210, 1}, {40999, 1}, {1010, 2}, {120000, 1}, {5, 9}};

    g.PLZFahnenErgaenzen(fahnen); // only the no-territory entry: nothing to give
    EXPECT_EQ(g.GebGruppenCount(), 0);

    // Territory 7 is added first, so it is the first territory after position 1 and receives the
    // unassigned flag codes.
    g.Add(0, 0, 7, QStringLiteral("Sieben"), 0, {});
    g.Add(0, 0, 3, QStringLiteral("Drei"), 0, {});
    k.Zuweisen(40999, 40999, 3);
    g.PLZFahnenErgaenzen(fahnen);
    EXPECT_EQ(g.Gebgruppe(40210, 1), 7);
    // 40999 was already assigned to territory 3 and keeps its owner.
    EXPECT_EQ(g.Gebgruppe(40999, 1), 3);
    EXPECT_EQ(g.Gebgruppe(1010, 2), 7);
    ASSERT_EQ(g.GebGruppenCount(), 3); // one range per flag without territory
    // Index 1 is the range from Zuweisen; the flag ranges follow, one code each.
    EXPECT_EQ(g.Gebgruppen(2)->Von, 40210);
    EXPECT_EQ(g.Gebgruppen(2)->Bis, 40210);
}
