#include "core/Meldungen.h"
#include "core/clsApp.h"
#include "document/Suche.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/clsFahnen.h"
#include "support/Testkarte.h"
#include "territories/clsGebiete.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// German and Austrian areas with names that need folding, one territory
// and a few flags.
struct Suchumgebung
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    Suchumgebung()
    {
        Datei.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
        const struct
        {
            const char* plz;
            int16_t land;
            const char* name;
        } flaechen[] = {
            {"41516", 1, "Grevenbroich"}, {"41460", 1, "Neuss"},         {"40210", 1, "Düsseldorf"},
            {"80331", 1, "München"},      {"01558", 1, "Großenhain"},    {"41541", 1, "Dormagen"},
            {"01010", 2, "Wien"},         {"04103", 2, "Groß-Enzersdorf 41"},
        };
        int16_t x = 0;
        for (const auto& f : flaechen) {
            Datei.QuadratHinzufuegen(QString::fromLatin1(f.plz), f.land, x, static_cast<int16_t>(x / 2), 10,
                                     QString::fromUtf8(f.name));
            x = static_cast<int16_t>(x + 20);
        }
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        clsGebiete& g = Dok->Gebiete();
        g.Add(0, 0, 1, QStringLiteral("Nordrhein Süd\r\nTeam 2"), 0x00FF00, {});
        g.AddGebietsGruppe({0, 99999, 1, 1});
        g.AddGebietsGruppe({0, 99999, 1, 2});
        Dok->ZuordnungNeuBerechnen();
        clsFahnen& fa = Dok->Fahnen();
        fa.Add(41516, 1, 5, 5, QStringLiteral("Filiale Straße 1\r\nMitte"), 0, 0, false, {}, {}, {});
        fa.Add(80331, 1, 65, 35, QStringLiteral("Außendienst Süd"), 0, 0, false, {}, {}, {});
        fa.Add(40210, 1, 45, 25, QStringLiteral("  Lager  "), 0, 0, false, {}, {}, {});
    }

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
        {"415", false, false, {QStringLiteral("41516 Grevenbroich"), QStringLiteral("41541 Dormagen")}},
        {"41", false, false,
         {QStringLiteral("41516 Grevenbroich"), QStringLiteral("41460 Neuss"), QStringLiteral("41541 Dormagen"),
          QStringLiteral("04103 Groß-Enzersdorf 41")}},
        {"41516", true, false, {QStringLiteral("41516 Grevenbroich")}},
        {"4151", true, false, {}},
        // A country before the code.
        {"A-0101", false, false, {QStringLiteral("01010 Wien")}},
        {"D-41516", true, false, {QStringLiteral("41516 Grevenbroich")}},
        // Case, umlauts and "ß" as "ss".
        {"muenchen", false, false, {QStringLiteral("80331 München")}},
        {"MUNCHEN", false, false, {QStringLiteral("80331 München")}},
        {"düssel", false, false, {QStringLiteral("40210 Düsseldorf")}},
        {"grossenhain", true, false, {QStringLiteral("01558 Großenhain")}},
        {"Groß", false, false, {QStringLiteral("01558 Großenhain"), QStringLiteral("04103 Groß-Enzersdorf 41")}},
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
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wort);
        EXPECT_EQ(u.Texte(QString::fromUtf8(f.wort), f.ganz, f.fahnen), f.treffer);
    }
}

TEST(Suche, NurGebieteAufDerKarteDesDokuments)
{
    Suchumgebung u;
    // Dormagen leaves the document's map.
    u.Dok->SetGebgruppe(1, 41541, 0);
    EXPECT_EQ(u.Texte(QStringLiteral("415")), QStringList{QStringLiteral("41516 Grevenbroich")});
}

TEST(Suche, MarkenVonNordNachSued)
{
    Suchumgebung u;
    Suchanfrage a;
    a.Wort = QStringLiteral("4");
    std::vector<int16_t> ys;
    for (const Suchtreffer& t : SuchtrefferZumMarkieren(*u.Dok, a))
        ys.push_back(t.Y);
    ASSERT_GE(ys.size(), 3u);
    EXPECT_TRUE(std::is_sorted(ys.rbegin(), ys.rend())) << "northern marks first, so that southern ones lie on top";
}

TEST(Suche, GeheZuZentriertAufDenErstenTreffer)
{
    Suchumgebung u;
    clsKarte& k = *u.Dok->Karten().Item(1);
    k.x1 = 0;
    k.y1 = 0;
    k.x2 = 400;
    k.y2 = 300;
    k.F = 8;
    u.Dok->SuchenEntfernung = true;

    u.Dok->SuchenFaehnchenText = true;
    ASSERT_TRUE(k.GeheZu(QStringLiteral("aussendienst")));
    EXPECT_EQ(u.Dok->EntfPx, 65);
    EXPECT_EQ(u.Dok->EntfPy, 35);

    u.Dok->SuchenFaehnchenText = false;
    const double x0 = k.x0;
    const double y0 = k.y0;
    EXPECT_FALSE(k.GeheZu(QStringLiteral("Hamburg")));
    EXPECT_EQ(k.x0, x0) << "no hit leaves the view alone";
    EXPECT_EQ(k.y0, y0);
    ASSERT_TRUE(k.GeheZu(QStringLiteral("grevenbroich")));
    const Flaeche& f = u.App->Grundkarte().Flaechen[1];
    EXPECT_EQ(u.Dok->EntfPx, f.BezX);
    EXPECT_EQ(u.Dok->EntfPy, f.BezY);
}
