/*
 * Tests the document search over postal codes, place names, territory names and flag texts, and
 * how hits are ranked, marked and jumped to. Suchumgebung writes a small test map from a list of
 * areas, starts an application on that folder and opens one document in it. It then gives every
 * code of both countries to a single territory and adds three flags. Texte sends a query through
 * SuchtrefferFinden and returns the hit texts in their order, which the tables compare exactly.
 * The map and any inhabitants file must be on disk before clsApp is created, because the
 * application reads its folder when it is built.
 */
#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "application/clsApp.h"
#include "document/Suche.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/clsFahnen.h"
#include "support/Testkarte.h"
#include "territories/clsGebiete.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// One area of the test map: its code as the base map stores it (possibly padded), its country
// number and its name in UTF-8.
struct Suchflaeche
{
    const char* plz;
    int16_t land; // 1 D, 2 A
    const char* name;
};

// German and Austrian areas with names that need folding, one territory
// and a few flags.
const std::vector<Suchflaeche> kFlaechen = {
    {"41516", 1, "Grevenbroich"}, {"41460", 1, "Neuss"},
    {"40210", 1, "Düsseldorf"},   {"80331", 1, "München"},
    {"01558", 1, "Großenhain"},   {"41541", 1, "Dormagen"},
    {"01010", 2, "Wien"},         {"04103", 2, "Groß-Enzersdorf 41"},
};

// Fixture shared by the search tests; Dok points into the documents that App owns, so it is valid
// only while App lives.
struct Suchumgebung
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    // einwohner: the lines of the inhabitants file ("A\t01010\t16000").
    explicit Suchumgebung(const std::vector<Suchflaeche>& flaechen = kFlaechen, const QByteArray& einwohner = {})
    {
        // Adds country "A"; the areas of country 2 then show up as "A-…" in the expected hits,
        // while country 1 shows as "D-…".
        Datei.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
        int16_t x = 0;
        // Each area is a square of side 10 at x = 0, 20, 40, … with y = x / 2, so the third area
        // lies at (40, 20) and no two areas share a position.
        for (const auto& f : flaechen) {
            Datei.QuadratHinzufuegen(QString::fromLatin1(f.plz), f.land, x, static_cast<int16_t>(x / 2), 10,
                                     QString::fromUtf8(f.name));
            x = static_cast<int16_t>(x + 20);
        }
        // The map files are written here, before the application below reads the folder.
        Datei.Schreiben();
        // Only given lines replace the inhabitants file; otherwise it keeps what Schreiben wrote.
        if (!einwohner.isEmpty())
            Datei.Ueberschreiben(QStringLiteral("Einwohner.txt"), einwohner);
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        // Territory 1 has a two-line name; the search expects only its first line, "Nordrhein
        // Süd", as the hit text.
        g.Add(0, 0, 1, QStringLiteral("Nordrhein Süd\r\nTeam 2"), 0x00FF00, {});
        // Two groups covering 0..99999, one in each country, so every area of the map belongs to
        // territory 1.
        g.AddGebietsGruppe({0, 99999, 1, 1});
        g.AddGebietsGruppe({0, 99999, 1, 2});
        // Recomputes which area lies in which territory after the groups change; without it the
        // territory name search would have no areas to show.
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
        clsFahnen& fa = Modellzugang(*Dok).Fahnen();
        // Three flags: a two-line text with "ß", one at (65, 35) that the "go to" test expects as
        // its target, and one padded with blanks for the whole-text match.
        fa.Add(41516, 1, 5, 5, QStringLiteral("Filiale Straße 1\r\nMitte"), 0, 0, false, {}, {}, {});
        fa.Add(80331, 1, 65, 35, QStringLiteral("Außendienst Süd"), 0, 0, false, {}, {}, {});
        fa.Add(40210, 1, 45, 25, QStringLiteral("  Lager  "), 0, 0, false, {}, {}, {});
    }

    // Returns the Text of each hit in the order SuchtrefferFinden returns them, so both content
    // and ranking are compared.
    QStringList Texte(const QString& wort, bool ganz = false, bool fahnen = false)
    {
        Suchanfrage a;
        a.Wort = wort;
        a.GanzesWort = ganz;
        a.FahnenText = fahnen;
        QStringList texte;
        for (const Suchtreffer& t : SuchtrefferFinden(*Dok, a))
            texte << t.Text;
        return texte;
    }
};

} // namespace

// "41" finds four hits: three German codes by their start, plus the Austrian "Groß-Enzersdorf 41",
// found by its name because only default-country codes are matched by prefix.
TEST(Suche, PostleitzahlenOrteGebieteUndFahnen)
{
    Suchumgebung u;
    const struct
    {
        const char* wort;
        bool ganz;
        bool fahnen;
        QStringList treffer;
    } faelle[] = {
        // Codes of the default country by their start; names anywhere.
        {"415", false, false, {QStringLiteral("D-41516 Grevenbroich"), QStringLiteral("D-41541 Dormagen")}},
        {"41",
         false,
         false,
         {QStringLiteral("D-41516 Grevenbroich"), QStringLiteral("D-41460 Neuss"), QStringLiteral("D-41541 Dormagen"),
          QStringLiteral("A-04103 Groß-Enzersdorf 41")}},
        {"41516", true, false, {QStringLiteral("D-41516 Grevenbroich")}},
        {"4151", true, false, {}},
        // A country before the code.
        {"A-0101", false, false, {QStringLiteral("A-01010 Wien")}},
        {"D-41516", true, false, {QStringLiteral("D-41516 Grevenbroich")}},
        // Case, umlauts and "ß" as "ss".
        {"muenchen", false, false, {QStringLiteral("D-80331 München")}},
        {"MUNCHEN", false, false, {QStringLiteral("D-80331 München")}},
        {"düssel", false, false, {QStringLiteral("D-40210 Düsseldorf")}},
        {"grossenhain", true, false, {QStringLiteral("D-01558 Großenhain")}},
        {"Groß", false, false, {QStringLiteral("D-01558 Großenhain"), QStringLiteral("A-04103 Groß-Enzersdorf 41")}},
        // Territories by the name shown on the map.
        {"nordrhein sued", false, false, {QStringLiteral("Nordrhein Süd")}},
        // Flag texts: anywhere in the text, or the whole trimmed text.
        {"strasse", false, true, {QStringLiteral("Filiale Straße 1")}},
        {"aussendienst süd", true, true, {QStringLiteral("Außendienst Süd")}},
        {"lager", true, true, {QStringLiteral("Lager")}},
        {"Süd", true, true, {}},
        // Nothing to find.
        {"", false, false, {}},
        {"   ", false, true, {}},
        {"Hamburg", false, false, {}},
        {"A-", false, false, {}},
    };
    // SCOPED_TRACE labels any failure with the searched word, since all cases share one loop.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wort);
        EXPECT_EQ(u.Texte(QString::fromUtf8(f.wort), f.ganz, f.fahnen), f.treffer);
    }
}

// The base map pads Austria's four-digit codes with a blank ("2392 "): the
// code is found and written as the exports write it, with its country.
TEST(Suche, VierstelligeCodesMitIhremLand)
{
    // Austrian four-digit codes are stored with a trailing blank; hits show them trimmed and
    // prefixed with "A-".
    Suchumgebung u({{"41516", 1, "Grevenbroich"}, {"2392 ", 2, "Wienerwald"}, {"1010 ", 2, "Wien"}});
    const struct
    {
        const char* wort;
        bool ganz;
        QStringList treffer;
    } faelle[] = {
        {"A-2392", true, {QStringLiteral("A-2392 Wienerwald")}},
        {"A-23", false, {QStringLiteral("A-2392 Wienerwald")}},
        {"Wienerwald", true, {QStringLiteral("A-2392 Wienerwald")}},
        {"wien", true, {QStringLiteral("A-1010 Wien")}},
        {"A-1010", true, {QStringLiteral("A-1010 Wien")}},
        {"2392", true, {}}, // without a country: the default country's codes
        {"41516", true, {QStringLiteral("D-41516 Grevenbroich")}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wort);
        EXPECT_EQ(u.Texte(QString::fromUtf8(f.wort), f.ganz), f.treffer);
    }
}

// Only areas that are still in a territory of the document count as hits.
TEST(Suche, NurGebieteAufDerKarteDesDokuments)
{
    Suchumgebung u;
    // Dormagen leaves the document's map.
    Modellzugang(*u.Dok).SetGebgruppe(1, 41541, 0);
    EXPECT_EQ(u.Texte(QStringLiteral("415")), QStringList{QStringLiteral("D-41516 Grevenbroich")});
}

// Marks must come with non-increasing Y, which the reversed is_sorted check below expresses.
TEST(Suche, MarkenVonNordNachSued)
{
    Suchumgebung u;
    Suchanfrage a;
    a.Wort = QStringLiteral("4");
    std::vector<int16_t> ys;
    for (const Suchtreffer& t : SuchtrefferZumMarkieren(*u.Dok, a))
        ys.push_back(t.Y);
    // "4" matches at least three German codes here (41516, 41460, 40210, 41541), so the order
    // check is not trivial.
    ASSERT_GE(ys.size(), 3u);
    EXPECT_TRUE(std::is_sorted(ys.rbegin(), ys.rend())) << "northern marks first, so that southern ones lie on top";
}

// The view is given a fixed rectangle and scale, and Entfernung is switched on, so GeheZu records
// its target in EntfPx/EntfPy.
TEST(Suche, GeheZuZentriertAufDenErstenTreffer)
{
    Suchumgebung u;
    clsKarte& k = *Modellzugang(*u.Dok).Karten().Item(1);
    k.SetX1(0);
    k.SetY1(0);
    k.SetX2(400);
    k.SetY2(300);
    k.SetF(8);
    {
        clsDokument::Suchoptionen s = u.Dok->Suche();
        s.Entfernung = true;
        u.Dok->SucheSetzen(s);
    }

    {
        clsDokument::Suchoptionen s = u.Dok->Suche();
        s.FaehnchenText = true;
        u.Dok->SucheSetzen(s);
    }
    // With flag texts on, the flag at (65, 35) is the target.
    ASSERT_TRUE(GeheZu(k, QStringLiteral("aussendienst")));
    EXPECT_EQ(u.Dok->EntfPx(), 65);
    EXPECT_EQ(u.Dok->EntfPy(), 35);

    {
        clsDokument::Suchoptionen s = u.Dok->Suche();
        s.FaehnchenText = false;
        u.Dok->SucheSetzen(s);
    }
    // The view origin is saved so that the failed search below can be shown to leave it unchanged.
    const double x0 = k.x0();
    const double y0 = k.y0();
    EXPECT_FALSE(GeheZu(k, QStringLiteral("Hamburg")));
    EXPECT_EQ(k.x0(), x0) << "no hit leaves the view alone";
    EXPECT_EQ(k.y0(), y0);
    ASSERT_TRUE(GeheZu(k, QStringLiteral("grevenbroich")));
    // Flaechen is indexed from 1 in the order the areas were listed, so index 1 is Grevenbroich;
    // the target is its label point.
    const Flaeche& f = u.App->Grundkarte().Flaechen[1];
    EXPECT_EQ(u.Dok->EntfPx(), f.BezX);
    EXPECT_EQ(u.Dok->EntfPy(), f.BezY);
}

// Three areas named "Wien" form one place: 16000 + 100000 + 90000 = 206000 inhabitants. The exact
// name ranks first, then names that start with "wien" by inhabitants (45000, 4000, 900); Innsbruck
// does not match.
TEST(Suche, GleicherOrtZuerstGroessereVorKleinerenEineMarkeProOrt)
{
    // In the order of the map store the smaller places come first.
    Suchumgebung u({{"29342", 1, "Wienhausen"},
                    {"18258", 1, "Wiendorf"},
                    {"01020", 2, "Wien"},
                    {"01010", 2, "Wien"},
                    {"01030", 2, "Wien"},
                    {"02700", 2, "Wiener Neustadt"},
                    {"06020", 2, "Innsbruck"}},
                   "Land\tPLZ\tEinwohner\nD\t29342\t4000\nD\t18258\t900\nA\t01010\t16000\n"
                   "A\t01020\t100000\nA\t01030\t90000\nA\t02700\t45000\nA\t06020\t130000\n");
    Suchanfrage a;
    a.Wort = QStringLiteral("wien");
    const std::vector<Suchtreffer> treffer = SuchtrefferFinden(*u.Dok, a);
    QStringList texte;
    for (const Suchtreffer& t : treffer)
        texte << t.Text;
    // The place of that name, then names that begin with it, larger first.
    EXPECT_EQ(texte, (QStringList{QStringLiteral("A-01010 Wien"), QStringLiteral("A-02700 Wiener Neustadt"),
                                  QStringLiteral("D-29342 Wienhausen"), QStringLiteral("D-18258 Wiendorf")}));
    ASSERT_FALSE(treffer.empty());
    EXPECT_TRUE(treffer[0].Ort);
    EXPECT_EQ(treffer[0].Flaechen, 3) << "one hit for all areas of Vienna";
    EXPECT_EQ(treffer[0].Einwohner, 206000);
    EXPECT_EQ(treffer[0].Name, QStringLiteral("Wien"));
    // With a limit of 1 the result is the best-ranked hit, not 01020, which comes first in store
    // order.
    EXPECT_EQ(SuchtrefferFinden(*u.Dok, a, 1).front().Text, QStringLiteral("A-01010 Wien"))
        << "the best hit, not the first";

    // One mark for the place, at its area with the lowest code.
    a.GanzesWort = true;
    const std::vector<Suchtreffer> marken = SuchtrefferZumMarkieren(*u.Dok, a);
    ASSERT_EQ(marken.size(), 1u);
    // Flaechen[4] is the fourth area listed, 01010, the lowest code of the three; the single mark
    // sits at its label point.
    const Flaeche& wien = u.App->Grundkarte().Flaechen[4];
    EXPECT_EQ(marken[0].X, wien.BezX);
    EXPECT_EQ(marken[0].Y, wien.BezY);

    // "Go to" takes the best hit too.
    clsKarte& k = *Modellzugang(*u.Dok).Karten().Item(1);
    {
        clsDokument::Suchoptionen s = u.Dok->Suche();
        s.Entfernung = true;
        u.Dok->SucheSetzen(s);
    }
    ASSERT_TRUE(GeheZu(k, QStringLiteral("Wien")));
    EXPECT_EQ(u.Dok->EntfPx(), wien.BezX);
    EXPECT_EQ(u.Dok->EntfPy(), wien.BezY);

    // A postal code stays a hit of its own area.
    a.Wort = QStringLiteral("A-01020");
    const std::vector<Suchtreffer> code = SuchtrefferFinden(*u.Dok, a);
    ASSERT_EQ(code.size(), 1u);
    EXPECT_FALSE(code[0].Ort);
    EXPECT_EQ(code[0].Text, QStringLiteral("A-01020 Wien"));
}

// With GanzesWort, a multi-line flag text matches on any one whole line or on the full text,
// case-insensitively; Nummer 1 is the first flag added.
TEST(Suche, GanzesWortFindetEineZeileEinerMehrzeiligenFahne)
{
    Suchumgebung u;
    Suchanfrage a;
    a.FahnenText = true;
    a.GanzesWort = true;
    for (const char* wort : {"Filiale Straße 1", "mitte", "Filiale Straße 1\r\nMitte"}) {
        a.Wort = QString::fromUtf8(wort);
        const std::vector<Suchtreffer> t = SuchtrefferFinden(*u.Dok, a);
        ASSERT_EQ(t.size(), 1u) << wort;
        EXPECT_EQ(t[0].Nummer, 1) << wort;
    }
    a.Wort = QStringLiteral("Filiale");
    EXPECT_TRUE(SuchtrefferFinden(*u.Dok, a).empty()) << "a whole line, not a word of it";
}
