// The history of a plan as the planner reads it: the words for the kinds of
// edits, the filter, a plan read from a document text, and a past state of
// the plan brought back as a variant of the document (against the
// throwaway server).

#include "store/Plankarte.h"
#include "store/Planablage.h"
#include "store/Plansitzung.h"
#include "store/Planverlauf.h"
#include "support/Testserver.h"

#include "document/Aenderung.h"
#include "files/Plantext.h"
#include "territories/Varianten.h"

#include <QDateTime>
#include <algorithm>
#include <tuple>
#include <gtest/gtest.h>

namespace {

QString VerlaufAdresse(const QString& plan)
{
    return Testserver::Instanz().Planadresse(plan);
}

// The territory plan of a program's document as it is now.
Gebietsplan LebenderPlan(const Programm& p)
{
    return Gebietsplan::Aus(p.Dok->Gebiete(), p.Dok->Ebenen());
}

// The same plan: territories, assignment and levels, and the same ranges
// in any order (the store keeps them in its own canonical order).
bool GleicherPlan(const Gebietsplan& a, const Gebietsplan& b)
{
    const auto sortiert = [](std::vector<clsGebGruppe> l) {
        std::sort(l.begin(), l.end(), [](const clsGebGruppe& x, const clsGebGruppe& y) {
            return std::tie(x.karteidx, x.Von, x.Bis, x.Gruppe) < std::tie(y.karteidx, y.Von, y.Bis, y.Gruppe);
        });
        return l;
    };
    return a.Zeilen == b.Zeilen && a.Gebiete == b.Gebiete && a.Tabelle == b.Tabelle && a.Ebenen == b.Ebenen
           && sortiert(a.Bereiche) == sortiert(b.Bereiche);
}

// The number of the plan's last edit in the store.
qint64 LetzterStand(clsDokument& dok)
{
    Planabgleich& a = Plansitzung::Von(dok)->Abgleich();
    QString fehler;
    const auto liste = a.Ablage().Abholen(a.Plan(), 0, &fehler, false);
    EXPECT_TRUE(liste) << fehler.toStdString();
    return liste && !liste->empty() ? liste->back().Stand : 0;
}

} // namespace

TEST(Planverlauf, JedeArtHatEinDeutschesWort)
{
    const Aenderungsart arten[] = {
        Aenderungsart::Alles,         Aenderungsart::Gebietszuordnung,
        Aenderungsart::Gebiet,        Aenderungsart::Fahne,
        Aenderungsart::Kartenansicht, Aenderungsart::Text,
        Aenderungsart::Seite,         Aenderungsart::Daten,
        Aenderungsart::Darstellung,   Aenderungsart::Orte,
        Aenderungsart::Layer,         Aenderungsart::Ebenen,
        Aenderungsart::Varianten,
    };
    QStringList woerter;
    for (const Aenderungsart art : arten) {
        const QString token = AenderungsartToken(art);
        const QString wort = PlanaenderungsartText(token);
        EXPECT_NE(wort, token) << token.toStdString();
        EXPECT_FALSE(woerter.contains(wort)) << "zweimal: " << wort.toStdString();
        woerter << wort;
    }
    EXPECT_EQ(PlanaenderungsartText(QStringLiteral("gebietszuordnung")), QStringLiteral("Zuordnung"));
    EXPECT_EQ(PlanaenderungsartText(QStringLiteral("angelegt")), QStringLiteral("Plan angelegt"));
    EXPECT_EQ(PlanaenderungsartText(QStringLiteral("rueckgaengig")), QStringLiteral("Rückgängig"));
    // A kind a newer program writes is shown as it is, not dropped.
    EXPECT_EQ(PlanaenderungsartText(QStringLiteral("zukunft")), QStringLiteral("zukunft"));
}

TEST(Planverlauf, FilterNachGebietPlanerUndZeit)
{
    const QDateTime t = QDateTime(QDate(2026, 12, 14), QTime(10, 31, 20), Qt::UTC);
    Gespeicherteaenderung a;
    a.Stand = 17;
    a.Wer = QStringLiteral("Anna");
    a.Wann = t;
    a.Gebiete = {0, 2, 5};
    const struct
    {
        const char* Fall;
        Verlaufsfilter Filter;
        bool Passt;
    } faelle[] = {
        {"ohne Filter", {}, true},
        {"berührtes Gebiet", {5, {}, {}, {}}, true},
        {"anderes Gebiet", {3, {}, {}, {}}, false},
        {"Planerin", {0, QStringLiteral("Anna"), {}, {}}, true},
        {"anderer Planer", {0, QStringLiteral("Bernd"), {}, {}}, false},
        {"von genau dann", {0, {}, t, {}}, true},
        {"von danach", {0, {}, t.addSecs(1), {}}, false},
        {"bis genau dann", {0, {}, {}, t}, true},
        {"bis davor", {0, {}, {}, t.addSecs(-1)}, false},
        // The bounds are instants: a bound in local time compares as the same instant.
        {"von in Ortszeit", {0, {}, t.toLocalTime().addSecs(-60), t.toLocalTime().addSecs(60)}, true},
        {"alles passt", {2, QStringLiteral("Anna"), t.addDays(-1), t.addDays(1)}, true},
        {"eins passt nicht", {2, QStringLiteral("Anna"), t.addDays(-1), t.addSecs(-1)}, false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f.Filter.Passt(a), f.Passt) << f.Fall;
}

TEST(Planverlauf, VariantennameIstFreiUndNenntStandUndZeit)
{
    clsVarianten v;
    const QDateTime wann = QDateTime(QDate(2026, 12, 14), QTime(10, 31), Qt::LocalTime);
    const QString name = StandVariantenname(v, 17, wann);
    EXPECT_EQ(name, QStringLiteral("Stand 17 vom 14.12.2026 10:31"));
    ASSERT_GT(v.Anhaengen(name, Gebietsplan::Leer(2)), 0);
    EXPECT_EQ(StandVariantenname(v, 17, wann), QStringLiteral("Stand 17 vom 14.12.2026 10:31 (2)"));
    ASSERT_GT(v.Anhaengen(QStringLiteral("stand 17 vom 14.12.2026 10:31 (2)"), Gebietsplan::Leer(2)), 0);
    EXPECT_EQ(StandVariantenname(v, 17, wann), QStringLiteral("Stand 17 vom 14.12.2026 10:31 (3)"));
}

// The plan of a document text is the plan of the document it was written
// from; a text that is no document gives a message and leaves the plan.
TEST(Planverlauf, PlanAusText)
{
    Plankarte karte;
    Programm p(karte);
    Gebietsplan plan;
    ASSERT_TRUE(PlanAusText(p.Dok->App(), DokumentText(*p.Dok), p.Meldung, plan));
    EXPECT_EQ(plan, LebenderPlan(p));
    EXPECT_EQ(plan.Gebiet(1, 10002), 3);

    Gebietsplan unberuehrt = Gebietsplan::Leer(1);
    EXPECT_FALSE(PlanAusText(p.Dok->App(), QByteArray("<kein Dokument"), p.Meldung, unberuehrt));
    EXPECT_EQ(unberuehrt, Gebietsplan::Leer(1));
    ASSERT_FALSE(p.Meldung.Texte.isEmpty());
    EXPECT_TRUE(p.Meldung.Texte.last().contains(QStringLiteral("Fehler beim Einlesen")));
}

// The operation adds a variant and nothing else (one edit, the live plan as
// it was); a plan for another base map or a name already taken is refused
// without any report.
TEST(Planverlauf, VarianteAusPlanAnlegen)
{
    Plankarte karte;
    Programm p(karte);
    Gebietsplan frueher = LebenderPlan(p);
    p.Verschieben(10000, 2);
    const QByteArray jetzt = p.Plantext();
    clsVerlauf& verlauf = clsVerlauf::Von(*p.Dok);
    const int schritte = static_cast<int>(verlauf.RueckgaengigNamen().size());

    Gebietsplan falscheKarte = frueher;
    falscheKarte.Zeilen += 1;
    falscheKarte.Tabelle.resize(falscheKarte.Tabelle.size() + 100000);
    EXPECT_EQ(p.Dok->VarianteAusPlanAnlegen(QStringLiteral("Falsch"), falscheKarte), 0);
    EXPECT_EQ(p.Dok->VarianteAusPlanAnlegen(QStringLiteral("Aktuell"), frueher), 0) << "the first one's name";
    EXPECT_EQ(p.Dok->VarianteAusPlanAnlegen(QStringLiteral("  "), frueher), 0);
    verlauf.Abschliessen();
    EXPECT_EQ(verlauf.RueckgaengigNamen().size(), schritte) << "a refusal reports nothing";

    std::vector<Aenderung> gemeldet;
    const int hoerer = p.Dok->BeiAenderung([&](const Aenderung& a) { gemeldet.push_back(a); });
    const int nr = p.Dok->VarianteAusPlanAnlegen(QStringLiteral("Früher"), frueher);
    p.Dok->AenderungAbmelden(hoerer);
    ASSERT_EQ(nr, 2);
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet[0].Art, Aenderungsart::Varianten);
    EXPECT_FALSE(gemeldet[0].Alles);
    EXPECT_EQ(p.Dok->Varianten().Name(1), clsVarianten::StandardName());
    EXPECT_EQ(p.Dok->Varianten().Aktuelle(), 1);
    ASSERT_NE(p.Dok->Varianten().Plan(2), nullptr);
    EXPECT_EQ(*p.Dok->Varianten().Plan(2), frueher);
    EXPECT_EQ(p.Gebiet(10000), 2) << "the live plan stays";

    // One step of the undo history; undo takes the variant away again.
    verlauf.Abschliessen();
    EXPECT_EQ(verlauf.RueckgaengigNamen().size(), schritte + 1);
    ASSERT_TRUE(verlauf.Rueckgaengig());
    EXPECT_EQ(p.Dok->Varianten().Anzahl(), 1);
    EXPECT_EQ(p.Plantext(), jetzt);
}

// A past state opened as a variant equals the state the store's history
// replays to (and the plan the planners saw then); it reaches the other
// planner like any edit; undo takes it back everywhere. The document's
// own plan stays as it is.
TEST(Planverlauf, FruehererStandAlsVariante)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Plankarte karte;
    Programm a(karte);
    ASSERT_TRUE(
        Plansitzung::Hochladen(*a.Dok, VerlaufAdresse(QStringLiteral("Verlauf")), QStringLiteral("Anna"), a.Meldung));
    Programm b(karte, false);
    b.Dok = Plansitzung::Oeffnen(*b.App, VerlaufAdresse(QStringLiteral("Verlauf")), QStringLiteral("Bernd"), b.Meldung);
    ASSERT_TRUE(b.Dok) << b.Meldung.Texte.join(QLatin1Char('\n')).toStdString();

    // Three edits of two planners; the plan after each as Anna saw it.
    a.Verschieben(10000, 2);
    const qint64 nachAnna = LetzterStand(*a.Dok);
    const Gebietsplan planNachAnna = LebenderPlan(a);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Gebiet(10000) == 2; }));
    b.Verschieben(10003, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.Gebiet(10003) == 3; }));
    a.Verschieben(10001, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Gebiet(10001) == 1; }));
    const QByteArray heute = a.Plantext();
    const Gebietsplan heutigerPlan = LebenderPlan(a);
    ASSERT_EQ(LetzterStand(*a.Dok), nachAnna + 2);

    const QDateTime wann = QDateTime(QDate(2026, 12, 14), QTime(10, 31), Qt::LocalTime);
    const int nr = StandAlsVarianteOeffnen(*a.Dok, nachAnna, wann, a.Meldung);
    ASSERT_EQ(nr, 2) << a.Meldung.Texte.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(a.Dok->Varianten().Name(2), QStringLiteral("Stand %1 vom 14.12.2026 10:31").arg(nachAnna));
    const Gebietsplan* variante = a.Dok->Varianten().Plan(2);
    ASSERT_NE(variante, nullptr);
    EXPECT_TRUE(GleicherPlan(*variante, planNachAnna));
    // The same state replayed from the store, code by code.
    Planabgleich& ab = Plansitzung::Von(*a.Dok)->Abgleich();
    QString fehler;
    const std::optional<Planstand> nachgespielt = ab.Ablage().StandNach(ab.Plan(), nachAnna, &fehler);
    ASSERT_TRUE(nachgespielt) << fehler.toStdString();
    for (int32_t plz : {10000, 10001, 10002, 10003, 10004, 10011, 20000})
        EXPECT_EQ(variante->Gebiet(1, plz), nachgespielt->Gebiet("D", plz)) << plz;
    EXPECT_EQ(variante->Gebiet(1, 10003), 4) << "Bernd's later edit is not in it";
    EXPECT_EQ(LebenderPlan(a), heutigerPlan) << "the plan being edited stays";

    // The variant is an edit of the plan like any other: Bernd gets it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Dok->Varianten().Anzahl() == 2; }));
    ASSERT_NE(b.Dok->Varianten().Plan(2), nullptr);
    EXPECT_TRUE(GleicherPlan(*b.Dok->Varianten().Plan(2), planNachAnna));
    const auto liste = ab.Ablage().Abholen(ab.Plan(), nachAnna + 2, &fehler, false);
    ASSERT_TRUE(liste && liste->size() == 1u);
    EXPECT_EQ(liste->front().Art, QStringLiteral("varianten"));
    EXPECT_EQ(liste->front().Wer, QStringLiteral("Anna"));

    // Undo takes it back, here and at Bernd's.
    clsVerlauf& va = clsVerlauf::Von(*a.Dok);
    va.Abschliessen();
    ASSERT_TRUE(va.Rueckgaengig());
    EXPECT_EQ(a.Dok->Varianten().Anzahl(), 1);
    EXPECT_EQ(a.Plantext(), heute);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Dok->Varianten().Anzahl() == 1; }));
    EXPECT_EQ(b.Plantext(), heute);
}

// Without a connection the state cannot be read: a message, no variant, no edit.
TEST(Planverlauf, OhneVerbindungKeineVariante)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Plankarte karte;
    Programm a(karte);
    ASSERT_TRUE(Plansitzung::Hochladen(*a.Dok, VerlaufAdresse(QStringLiteral("VerlaufOffline")), QStringLiteral("Anna"),
                                       a.Meldung));
    Plansitzung* s = Plansitzung::Von(*a.Dok);
    {
        QString fehler;
        std::unique_ptr<Pgverbindung> admin = Pgverbindung::Verbinden(Testserver::Instanz().Adresse(),
                                                                      QStringLiteral("Test"), &fehler);
        ASSERT_TRUE(admin) << fehler.toStdString();
        ASSERT_TRUE(admin->Ausfuehren("SELECT pg_terminate_backend($1::integer)",
                                      {Pgwert::Zahl(s->Abgleich().Ablage().Verbindung().ServerPid())}));
    }
    const QByteArray vorher = DokumentText(*a.Dok);
    a.Meldung.Texte.clear();
    EXPECT_EQ(StandAlsVarianteOeffnen(*a.Dok, 1, QDateTime::currentDateTime(), a.Meldung), 0);
    ASSERT_EQ(a.Meldung.Texte.size(), 1);
    EXPECT_TRUE(a.Meldung.Texte[0].startsWith(QStringLiteral("Der Stand 1 des Plans konnte nicht gelesen werden")))
        << a.Meldung.Texte[0].toStdString();
    EXPECT_EQ(a.Dok->Varianten().Anzahl(), 1);
    EXPECT_EQ(DokumentText(*a.Dok), vorher);
}
