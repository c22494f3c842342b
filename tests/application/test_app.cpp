#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "support/Testkarte.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
struct AppMitKarte
{
    Testkarte Karte;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;

    AppMitKarte()
    {
        Karte.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
        Karte.GitterHinzufuegen(2, 2, 41510);
        Karte.Schreiben();
        App = std::make_unique<clsApp>(Karte.Ordner(), Meldung);
    }
};
}

TEST(App, ErsteAnfrageNachDokumentenLaedtDieKarte)
{
    AppMitKarte a;
    QSignalSpy fortschritt(a.App.get(), &clsApp::LoadKarte);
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
    ASSERT_EQ(m.Texte.size(), 1);
    EXPECT_TRUE(m.Texte[0].contains(QStringLiteral("nplz.txt")));
}

TEST(App, DokumenteWerdenEindeutigBenannt)
{
    AppMitKarte a;
    clsDokumente& d = a.App->Dokumente();
    clsDokument* d1 = d.Add(true, QString());
    EXPECT_EQ(d1->Name, QStringLiteral("Dokument1"));
    EXPECT_EQ(d1->Filename, QStringLiteral("Dokument1"));
    EXPECT_EQ(a.App->ActiveDokument(), d1); // the first one becomes active

    clsDokument* geoeffnet = d.Add(false, QStringLiteral("/tmp/Nord.vkr"));
    EXPECT_EQ(geoeffnet->Name, QStringLiteral("Dokument2"));
    EXPECT_EQ(geoeffnet->Filename, QStringLiteral("/tmp/Nord.vkr"));
    EXPECT_EQ(a.App->ActiveDokument(), d1); // an active one stays active

    // A name taken by hand makes the counter's next name take a suffix.
    geoeffnet->Name = QStringLiteral("dokument3");
    clsDokument* d3 = d.Add(true, QString());
    EXPECT_EQ(d3->Name, QStringLiteral("Dokument3 (2)"));
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d.Item(QStringLiteral("DOKUMENT1")), d1);
    EXPECT_EQ(d.Item(4), nullptr);

    d1->CClose();
    EXPECT_EQ(a.App->ActiveDokument(), nullptr);
    EXPECT_EQ(d.Count(), 2);
    a.App->Quit();
    EXPECT_EQ(a.App->KartenDef().Count(), 0);
}

TEST(App, StandardlandFaelltAufDasErsteLandZurueck)
{
    AppMitKarte a;
    a.App->Dokumente();
    const struct { const char* einstellung; int erwartet; } faelle[] = {
        {"D", 1}, {"A", 2}, {"AT", 2}, {"at", 2}, {"", 1}, {"XY", 1},
    };
    for (const auto& f : faelle) {
        a.App->Options().LandDefault = QString::fromLatin1(f.einstellung);
        EXPECT_EQ(a.App->LandDefault(), f.erwartet) << f.einstellung;
    }
}
