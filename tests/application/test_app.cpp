/*
 * Checks clsApp against small maps written by Testkarte. The map loads on the first Dokumente()
 * call, with LoadKarte reporting progress, and loads again on every call while it holds no
 * countries. Documents get unique names, and the default country falls back to the first one. Two
 * applications side by side keep separate per-application services, and a missing prefix file
 * stops loading with a single message.
 */
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/Suche.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "flags/FahnenZeichnen.h"
#include "support/Testkarte.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Karte is declared before App, so App is destroyed first, while the map folder it was built on
// still exists.
struct AppMitKarte
{
    Testkarte Karte;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;

    AppMitKarte()
    {
        Karte.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
        // The 2 by 2 grid gives the four areas the first test counts; with the added "A" the
        // definition holds two countries.
        Karte.GitterHinzufuegen(2, 2, 41510);
        // The files are written before the app is built, so its first Dokumente() call finds them.
        Karte.Schreiben();
        App = std::make_unique<clsApp>(Karte.Ordner(), Meldung);
    }
};
}

TEST(App, ErsteAnfrageNachDokumentenLaedtDieKarte)
{
    AppMitKarte a;
    QSignalSpy fortschritt(a.App.get(), &clsApp::LoadKarte);
    // Building the app loads nothing yet, so the definition starts empty.
    EXPECT_EQ(a.App->KartenDef().Count(), 0);
    a.App->Dokumente();
    EXPECT_TRUE(a.App->KarteGeladen());
    EXPECT_EQ(a.App->KartenDef().Count(), 2);
    EXPECT_EQ(a.App->Grundkarte().AnzahlFlaechen(), 4);
    EXPECT_EQ(fortschritt.count(), 6); // 0, 10, 20, 30, 40, 100
    EXPECT_EQ(fortschritt.last().at(0).toDouble(), 100.0);
    a.App->Dokumente(); // loaded once only
    EXPECT_EQ(fortschritt.count(), 6);
}

TEST(App, OhneLaenderWirdBeiJederAnfrageNeuGeladen)
{
    Testkarte leer;
    // A map with no countries counts as not loaded, so each Dokumente() call loads it again.
    leer.Laender.clear();
    leer.Schreiben();
    GeskriptetMeldungen m;
    clsApp app(leer.Ordner(), m);
    QSignalSpy fortschritt(&app, &clsApp::LoadKarte);
    app.Dokumente();
    app.Dokumente();
    EXPECT_EQ(fortschritt.count(), 4); // 0, 100 twice
}

TEST(App, FehlendePraefixdateiBeendetDenStart)
{
    Testkarte t;
    GeskriptetMeldungen m;
    clsApp app(t.Ordner(), m);
    app.Dokumente();
    EXPECT_FALSE(app.KarteGeladen());
    // Exactly one message is shown, and it names the file that is missing.
    ASSERT_EQ(m.Texte.size(), 1);
    EXPECT_TRUE(m.Texte[0].contains(QStringLiteral("nplz.txt")));
}

TEST(App, DokumenteWerdenEindeutigBenannt)
{
    AppMitKarte a;
    clsDokumente& d = a.App->Dokumente();
    clsDokument* d1 = d.Add(true, QString());
    EXPECT_EQ(d1->Name(), QStringLiteral("Dokument1"));
    EXPECT_EQ(d1->Filename(), QStringLiteral("Dokument1"));
    EXPECT_EQ(a.App->ActiveDokument(), d1); // the first one becomes active

    clsDokument* geoeffnet = d.Add(false, QStringLiteral("/tmp/Nord.vkr"));
    EXPECT_EQ(geoeffnet->Name(), QStringLiteral("Dokument2"));
    EXPECT_EQ(geoeffnet->Filename(), QStringLiteral("/tmp/Nord.vkr"));
    EXPECT_EQ(a.App->ActiveDokument(), d1); // an active one stays active

    // A name taken by hand makes the counter's next name take a suffix.
    geoeffnet->NameSetzen(QStringLiteral("dokument3"));
    // Names compare without regard to case, so the hand-set "dokument3" already blocks the
    // counter's "Dokument3".
    clsDokument* d3 = d.Add(true, QString());
    EXPECT_EQ(d3->Name(), QStringLiteral("Dokument3 (2)"));
    EXPECT_EQ(d.Count(), 3);
    // Lookup by name ignores case as well.
    EXPECT_EQ(d.Item(QStringLiteral("DOKUMENT1")), d1);
    EXPECT_EQ(d.Item(4), nullptr);

    // Closing the active document leaves no document active; another one is not picked.
    d1->CClose();
    EXPECT_EQ(a.App->ActiveDokument(), nullptr);
    EXPECT_EQ(d.Count(), 2);
    // Quit empties the map definition again.
    a.App->Quit();
    EXPECT_EQ(a.App->KartenDef().Count(), 0);
}

TEST(App, StandardlandFaelltAufDasErsteLandZurueck)
{
    AppMitKarte a;
    a.App->Dokumente();
    const struct
    {
        const char* einstellung;
        int erwartet;
    } faelle[] = {
        {"D", 1}, {"A", 2}, {"AT", 2}, {"at", 2}, {"", 1}, {"XY", 1},
    };
    // "AT" and "at" pick the same land as "A"; an empty or unknown setting gives 1, the first
    // land.
    for (const auto& f : faelle) {
        a.App->Options().LandDefault = QString::fromLatin1(f.einstellung);
        EXPECT_EQ(a.App->LandDefault(), f.erwartet) << f.einstellung;
    }
}

// What the layers above keep per application (drawing steps, document
// preparations, the search's folded names) belongs to that application: two
// of them side by side, each over its own map, share none of it.
TEST(App, ZweiAnwendungenTeilenKeineDienste)
{
    Testkarte karte1;
    karte1.GitterHinzufuegen(2, 1, 41510);
    karte1.Schreiben();
    Testkarte karte2;
    karte2.GitterHinzufuegen(3, 1, 50100);
    karte2.Schreiben();
    GeskriptetMeldungen m;
    clsApp app1(karte1.Ordner(), m);
    clsApp app2(karte2.Ordner(), m);

    // The hook is created once per application, so app1 returns the same object each time it is
    // asked.
    EXPECT_EQ(&FahnenHaken(app1), &FahnenHaken(app1));
    EXPECT_NE(&FahnenHaken(app1), &FahnenHaken(app2));

    int vorbereitet1 = 0;
    // This is registered on app1 only, so adding a document to app2 leaves the counter at 1.
    DokumentvorbereitungAnmelden(app1, [&vorbereitet1](clsDokument&) { ++vorbereitet1; });
    clsDokument* dok1 = app1.Dokumente().Add(true, QString());
    clsDokument* dok2 = app2.Dokumente().Add(true, QString());
    ASSERT_TRUE(dok1 && dok2);
    EXPECT_EQ(vorbereitet1, 1);

    // Searched in turn, each finds the areas of its own map.
    auto suche = [](const clsDokument& dok, const char* wort) {
        Suchanfrage a;
        a.Wort = QString::fromLatin1(wort);
        return SuchtrefferFinden(dok, a);
    };
    // Two rounds, so whatever the first searches leave behind in each application is used in the
    // second round and still must not cross over.
    for (int runde = 0; runde < 2; ++runde) {
        const auto t1 = suche(*dok1, "41511");
        ASSERT_EQ(t1.size(), 1u);
        EXPECT_EQ(t1[0].PLZ, 41511);
        EXPECT_TRUE(suche(*dok2, "41511").empty());
        const auto t2 = suche(*dok2, "50102");
        ASSERT_EQ(t2.size(), 1u);
        EXPECT_EQ(t2[0].PLZ, 50102);
        EXPECT_TRUE(suche(*dok1, "50102").empty());
    }
}
