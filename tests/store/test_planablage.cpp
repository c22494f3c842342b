// The shared plan store against a real PostgreSQL server (a throwaway
// cluster the tests start): the plan's keyed form, two programs on one
// plan, holds, undo, the history, the read-only role and working offline.

#include "store/Plankarte.h"
#include "store/Planabgleich.h"
#include "store/Planablage.h"
#include "store/Plansitzung.h"
#include "support/Testserver.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <csignal>
#include <gtest/gtest.h>

namespace {

QString Adresse(const QString& plan)
{
    return Testserver::Instanz().Planadresse(plan);
}

std::unique_ptr<Pgverbindung> Admin()
{
    QString fehler;
    return Pgverbindung::Verbinden(Testserver::Instanz().Adresse(), QStringLiteral("Test"), &fehler);
}

// Ends the server process of a program's connection, as a dropped network would.
void VerbindungKappen(Plansitzung& s)
{
    const int pid = s.Abgleich().Ablage().Verbindung().ServerPid();
    Pgergebnis r;
    ASSERT_TRUE(Admin()->Ausfuehren("SELECT pg_terminate_backend($1::integer)", {Pgwert::Zahl(pid)}, &r));
}

QByteArray StoreText(const QString& plan, const QStringList& laender)
{
    QString fehler;
    std::unique_ptr<Planablage> a = Planablage::Oeffnen(Testserver::Instanz().Adresse(), QStringLiteral("Prüfer"),
                                                        &fehler);
    EXPECT_TRUE(a) << fehler.toStdString();
    Planstand s;
    QStringList l;
    int id = 0;
    qint64 nr = 0;
    EXPECT_TRUE(a->Laden(plan, s, l, &id, &nr, &fehler)) << fehler.toStdString();
    return s.Text(laender).Ganz();
}

// Anna uploads her document as plan `plan`, Bernd opens it.
void AufEinemPlan(Programm& a, Programm& b, const QString& plan)
{
    ASSERT_TRUE(Plansitzung::Hochladen(*a.Dok, Adresse(plan), QStringLiteral("Anna"), a.Meldung))
        << a.Meldung.Texte.join(QLatin1Char('\n')).toStdString();
    b.Dok = Plansitzung::Oeffnen(*b.App, Adresse(plan), QStringLiteral("Bernd"), b.Meldung);
    ASSERT_TRUE(b.Dok) << b.Meldung.Texte.join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST(Planstand, DokumentUndPlanstandGebenDenselbenPlan)
{
    Plankarte karte;
    Programm a(karte);
    a.Dok->EbeneHinzufuegen(QStringLiteral("Bezirk"));
    a.Dok->EinheitHinzufuegen(2, QStringLiteral("Nord"), 0xFF0000);
    a.Dok->VarianteAnlegen(QStringLiteral("Zweite"));
    const std::optional<Planstand> stand = Planstand::AusText(DokumentTextInTeilen(*a.Dok));
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->Gebiet("D", 10005), 2);
    EXPECT_EQ(stand->Gebiet("D", 20000), 5);
    EXPECT_EQ(stand->Gebiet("D", 15000), 0);
    EXPECT_EQ(PlanGebietName(*stand, 5), QStringLiteral("Insel"));
    EXPECT_TRUE(stand->Eintraege.count("ebene/2"));
    EXPECT_TRUE(stand->Eintraege.count("einheit/2/1"));
    EXPECT_TRUE(stand->Eintraege.count("varianten"));

    // Read into another program, the canonical text gives the same plan.
    Programm b(karte, false);
    b.Dok = b.App->Dokumente().Add(true, QString());
    ASSERT_TRUE(DokumentTextLesen(*b.Dok, stand->Text(a.Laender()).Ganz(), b.Meldung));
    EXPECT_EQ(b.Plantext(), a.Plantext());
    // The canonical form is the writer's own: read and written again, the
    // territories' part stays as it is.
    EXPECT_EQ(DokumentTextInTeilen(*b.Dok).Teile[static_cast<size_t>(Textteil::Gebiete)],
              stand->Text(a.Laender()).Teile[static_cast<size_t>(Textteil::Gebiete)]);
    EXPECT_EQ(b.Gebiet(10005), 2);
    EXPECT_EQ(b.Dok->Varianten().Anzahl(), 2);
}

TEST(Planstand, UnterschiedHinUndZurueck)
{
    Plankarte karte;
    Programm a(karte);
    const Planstand vorher = *Planstand::AusText(DokumentTextInTeilen(*a.Dok));
    a.Verschieben(10000, 2);
    a.Verschieben(10001, 3);
    a.Dok->GebietEigenschaftenSetzen(4, QStringLiteral("Süd-Ost; neu"), 0x00FF00, QString());
    const Planstand nachher = *Planstand::AusText(DokumentTextInTeilen(*a.Dok));

    const Planaenderung d = PlanUnterschied(vorher, nachher);
    EXPECT_EQ(d.Gebiete(), (std::vector<int>{1, 2, 3, 4}));
    Planstand s = vorher;
    PlanAnwenden(s, d);
    EXPECT_EQ(s.Text({"D"}).Ganz(), nachher.Text({"D"}).Ganz());
    PlanAnwenden(s, d, true);
    EXPECT_EQ(s.Text({"D"}).Ganz(), vorher.Text({"D"}).Ganz());
    EXPECT_EQ(PlanGebietName(nachher, 4), QStringLiteral("Süd-Ost; neu"));

    const std::optional<Planaenderung> zurueck = Planaenderung::Dekodieren(d.Kodieren());
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(*zurueck, d);
}

TEST(Planstand, BeschaedigteAenderungWirdAbgelehnt)
{
    Planaenderung a;
    a.Eintraege.push_back({"gebiet/1", QByteArray("alt"), std::nullopt});
    a.Laeufe.push_back({"D", 10, 20, 1, 2});
    const QByteArray gut = a.Kodieren();
    QByteArray falscheKennung = gut;
    falscheKennung[0] = 'X';
    QByteArray riesigeAnzahl = gut;
    riesigeAnzahl[4] = '\x7F';
    QByteArray lauf = Planaenderung{{}, {{"D", 50, 10, 1, 2}}}.Kodieren();
    const struct
    {
        const char* Fall;
        QByteArray Daten;
    } faelle[] = {
        {"leer", QByteArray()},
        {"abgeschnitten", gut.left(gut.size() - 3)},
        {"falsche Kennung", falscheKennung},
        {"Anzahl über die Daten hinaus", riesigeAnzahl},
        {"Lauf rückwärts", lauf},
        {"Rest dahinter", gut + "x"},
    };
    for (const auto& f : faelle)
        EXPECT_FALSE(Planaenderung::Dekodieren(f.Daten)) << f.Fall;
}

TEST(Planablage, EinrichtenIstWiederholbarUndOhneSchemaGibtEsEineMeldung)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Testserver& server = Testserver::Instanz();
    const QString leer = server.NeueDatenbank(QStringLiteral("ohne_schema"), false);
    ASSERT_FALSE(leer.isEmpty()) << server.Grund().toStdString();
    QString fehler;
    EXPECT_FALSE(Planablage::Oeffnen(leer, QStringLiteral("Anna"), &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("nicht für Mapora eingerichtet"))) << fehler.toStdString();

    int version = 0;
    ASSERT_TRUE(Planablage::Einrichten(leer, &fehler, &version)) << fehler.toStdString();
    EXPECT_EQ(version, Planablage::SchemaVersion());
    ASSERT_TRUE(Planablage::Einrichten(leer, &fehler, &version)) << fehler.toStdString();
    EXPECT_TRUE(Planablage::Oeffnen(leer, QStringLiteral("Anna"), &fehler)) << fehler.toStdString();

    EXPECT_FALSE(Planablage::Oeffnen(QStringLiteral("postgresql://127.0.0.1:1/x"), QStringLiteral("Anna"), &fehler));
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Keine Verbindung zur Plan-Datenbank"))) << fehler.toStdString();
}

TEST(Planablage, AdresseMitPlan)
{
    QString fehler;
    const auto a = Planadresse::Lesen(QStringLiteral("postgresql://server/vertrieb?plan=Nord%20Ost&sslmode=require"),
                                      &fehler);
    ASSERT_TRUE(a) << fehler.toStdString();
    EXPECT_EQ(a->Plan, QStringLiteral("Nord Ost"));
    EXPECT_EQ(a->Verbindung, QStringLiteral("postgresql://server/vertrieb?sslmode=require"));
    EXPECT_FALSE(Planadresse::Lesen(QStringLiteral("postgresql://server/vertrieb"), &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("nennt keinen Plan")));
    EXPECT_FALSE(Planadresse::Lesen(QStringLiteral("/home/plan.vkr"), &fehler));
    // The title bar never shows a password.
    const auto p = Planadresse::Lesen(QStringLiteral("postgresql://anna:geheim@server/db?plan=A"), &fehler);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->Text().contains(QStringLiteral("geheim")));
    EXPECT_TRUE(p->Text().contains(QStringLiteral("plan=A")));
}

TEST(Planablage, ZweiProgrammeSehenEinanderesAenderung)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Plankarte karte;
    Programm a(karte);
    Programm b(karte, false);
    ASSERT_NO_FATAL_FAILURE(AufEinemPlan(a, b, QStringLiteral("Zwei")));
    EXPECT_EQ(b.Plantext(), a.Plantext());
    EXPECT_TRUE(b.Dok->Filename().contains(QStringLiteral("plan=Zwei")));

    Plansitzung* sb = Plansitzung::Von(*b.Dok);
    QSignalSpy fremd(sb, &Plansitzung::FremdeAenderung);
    a.Verschieben(10000, 2);
    EXPECT_FALSE(a.Dok->Geaendert() && QTest::qWaitFor([&] { return !a.Dok->Geaendert(); }, 1000) == false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Gebiet(10000) == 2; })) << "Bernd sieht Annas Änderung nicht";
    EXPECT_EQ(fremd.count(), 1);
    EXPECT_EQ(fremd.at(0).at(0).toString(), QStringLiteral("Anna"));
    EXPECT_EQ(b.Plantext(), a.Plantext());
    EXPECT_FALSE(b.Dok->Geaendert());

    b.Verschieben(10003, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.Gebiet(10003) == 3; }));
    EXPECT_EQ(a.Plantext(), b.Plantext());
    EXPECT_EQ(StoreText(QStringLiteral("Zwei"), a.Laender()), a.Plantext());
}

TEST(Planablage, GehaltenesGebietKannDerAndereNichtAendern)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Plankarte karte;
    Programm a(karte);
    Programm b(karte, false);
    ASSERT_NO_FATAL_FAILURE(AufEinemPlan(a, b, QStringLiteral("Halten")));
    Plansitzung* sb = Plansitzung::Von(*b.Dok);

    // Anna moves an area from column 1 to column 2: she holds both.
    a.Verschieben(10000, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Gebiet(10000) == 2; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sb->FremdeHalte().size() == 2; }));
    EXPECT_EQ(sb->FremdeHalte().at(2), QStringLiteral("Anna"));

    // Bernd cannot give column 2's area to column 3; his program stays as the store is.
    const QByteArray vorher = b.Plantext();
    b.Verschieben(10001, 3);
    EXPECT_EQ(b.Gebiet(10001), 2);
    EXPECT_EQ(b.Plantext(), vorher);
    ASSERT_FALSE(b.Meldung.Texte.isEmpty());
    EXPECT_TRUE(b.Meldung.Texte.last().contains(QStringLiteral("\"Spalte 2\" wird gerade von Anna bearbeitet")))
        << b.Meldung.Texte.last().toStdString();
    EXPECT_TRUE(clsVerlauf::Von(*b.Dok).RueckgaengigNamen().isEmpty());
    // Moves between territories Bernd does not touch go on.
    b.Verschieben(10003, 3);
    EXPECT_EQ(b.Gebiet(10003), 3);

    // Released, the territory is his to change.
    Plansitzung::Von(*a.Dok)->Freigeben();
    b.Verschieben(10001, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.Gebiet(10001) == 4; }));
    EXPECT_EQ(a.Plantext(), b.Plantext());
    EXPECT_EQ(StoreText(QStringLiteral("Halten"), a.Laender()), a.Plantext());
}

TEST(Planablage, RueckgaengigNimmtNurDieEigeneAenderungZurueck)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Plankarte karte;
    Programm a(karte);
    Programm b(karte, false);
    ASSERT_NO_FATAL_FAILURE(AufEinemPlan(a, b, QStringLiteral("Zurueck")));

    a.Verschieben(10000, 2);
    b.Verschieben(10003, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.Gebiet(10003) == 3 && b.Gebiet(10000) == 2; }))
        << a.Gebiet(10003) << b.Gebiet(10000)
        << (a.Meldung.Texte + b.Meldung.Texte).join(QLatin1Char('|')).toStdString();

    clsVerlauf& va = clsVerlauf::Von(*a.Dok);
    ASSERT_EQ(va.RueckgaengigNamen().size(), 1);
    ASSERT_TRUE(va.Rueckgaengig());
    EXPECT_EQ(a.Gebiet(10000), 1);
    EXPECT_EQ(a.Gebiet(10003), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Gebiet(10000) == 1; }));
    EXPECT_EQ(b.Gebiet(10003), 3);
    EXPECT_EQ(va.WiederholenNamen().size(), 1);
    ASSERT_TRUE(va.Wiederholen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Gebiet(10000) == 2; }));
    EXPECT_EQ(a.Plantext(), b.Plantext());

    // The history holds every edit, the undo and redo as edits of their own,
    // and replays to the present plan.
    QString fehler;
    Planabgleich& ab = Plansitzung::Von(*a.Dok)->Abgleich();
    const auto liste = ab.Ablage().Abholen(ab.Plan(), 0, &fehler, false);
    ASSERT_TRUE(liste);
    QStringList namen;
    for (const Gespeicherteaenderung& g : *liste)
        namen << g.Wer + QStringLiteral(": ") + g.Name;
    EXPECT_EQ(namen.size(), 5) << namen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(namen.front(), QStringLiteral("Anna: Plan angelegt"));
    EXPECT_TRUE(namen[3].startsWith(QStringLiteral("Anna: Rückgängig: "))) << namen[3].toStdString();
    const std::optional<Planstand> nachgespielt = ab.Ablage().StandNach(ab.Plan(), liste->back().Stand, &fehler);
    ASSERT_TRUE(nachgespielt);
    EXPECT_EQ(nachgespielt->Text(a.Laender()).Ganz(), a.Plantext());
    const std::optional<Planstand> frueher = ab.Ablage().StandNach(ab.Plan(), 2, &fehler);
    EXPECT_EQ(frueher->Gebiet("D", 10000), 2);
    EXPECT_EQ(frueher->Gebiet("D", 10003), 4);
}

TEST(Planablage, EineAenderungAufEinemAltenStandWirdAbgelehnt)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Plankarte karte;
    Programm p(karte);
    const Planstand start = *Planstand::AusText(DokumentTextInTeilen(*p.Dok));
    QString fehler;
    const Planadresse adresse = *Planadresse::Lesen(Adresse(QStringLiteral("Gleichzeitig")), &fehler);
    auto x = Planabgleich::Anlegen(adresse, QStringLiteral("X"), start, p.Laender(), &fehler);
    ASSERT_TRUE(x) << fehler.toStdString();
    auto y = Planabgleich::Verbinden(adresse, QStringLiteral("Y"), &fehler);
    ASSERT_TRUE(y) << fehler.toStdString();

    // Both write the same shared part before hearing of the other's edit:
    // the second would undo the first, so it is refused.
    const QByteArray texte = start.Eintraege.at("teil/Texte");
    Planaenderung ax{{{"teil/Texte", texte, QByteArray("von X")}}, {}};
    Planaenderung ay{{{"teil/Texte", texte, QByteArray("von Y")}}, {}};
    ASSERT_EQ(x->Senden(ax, QStringLiteral("text"), QStringLiteral("X schreibt"), &fehler),
              Planabgleich::Ergebnis::Gesendet);
    ASSERT_EQ(y->Senden(ay, QStringLiteral("text"), QStringLiteral("Y schreibt"), &fehler),
              Planabgleich::Ergebnis::Veraltet);
    EXPECT_TRUE(fehler.contains(QStringLiteral("die Texte wurde inzwischen"))) << fehler.toStdString();
    EXPECT_TRUE(y->RueckgaengigNamen().isEmpty());
    ASSERT_TRUE(y->Abholen(&fehler));
    EXPECT_EQ(y->Stand().Eintraege.at("teil/Texte"), QByteArray("von X"));
    // On the new state it goes through.
    Planaenderung neu{{{"teil/Texte", QByteArray("von X"), QByteArray("von Y")}}, {}};
    ASSERT_EQ(y->Senden(neu, QStringLiteral("text"), QStringLiteral("Y schreibt"), &fehler),
              Planabgleich::Ergebnis::Gesendet);
    ASSERT_TRUE(x->Abholen(&fehler));
    EXPECT_EQ(x->Stand().Eintraege.at("teil/Texte"), QByteArray("von Y"));
    EXPECT_EQ(x->Text().Ganz(), StoreText(QStringLiteral("Gleichzeitig"), p.Laender()));
}

TEST(Planablage, ZweiGleichzeitigeVariantenGehenNichtVerloren)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Plankarte karte;
    Programm a(karte);
    ASSERT_TRUE(
        Plansitzung::Hochladen(*a.Dok, Adresse(QStringLiteral("Varianten")), QStringLiteral("Anna"), a.Meldung));
    Programm b(karte, false);
    b.Dok = Plansitzung::Oeffnen(*b.App, Adresse(QStringLiteral("Varianten")), QStringLiteral("Bernd"), b.Meldung);
    ASSERT_TRUE(b.Dok);

    // Both add a variant before hearing of the other's: Bernd's is refused
    // with a message and his program shows Anna's; added again, it stays.
    ASSERT_GT(a.Dok->VarianteAnlegen(QStringLiteral("Annas Vorschlag")), 0);
    clsVerlauf::Von(*a.Dok).Abschliessen();
    ASSERT_GT(b.Dok->VarianteAnlegen(QStringLiteral("Bernds Vorschlag")), 0);
    clsVerlauf::Von(*b.Dok).Abschliessen();
    ASSERT_FALSE(b.Meldung.Texte.isEmpty());
    EXPECT_TRUE(b.Meldung.Texte.last().contains(QStringLiteral("die Varianten wurde inzwischen")))
        << b.Meldung.Texte.last().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Dok->Varianten().Anzahl() == 2; }));
    EXPECT_EQ(b.Dok->Varianten().Name(2), QStringLiteral("Annas Vorschlag"));
    ASSERT_GT(b.Dok->VarianteAnlegen(QStringLiteral("Bernds Vorschlag")), 0);
    clsVerlauf::Von(*b.Dok).Abschliessen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.Dok->Varianten().Anzahl() == 3; }));
    EXPECT_EQ(a.Plantext(), b.Plantext());
    EXPECT_EQ(StoreText(QStringLiteral("Varianten"), a.Laender()), a.Plantext());
}

TEST(Planablage, LeserolleKannNichtSchreiben)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Testserver& server = Testserver::Instanz();
    ASSERT_TRUE(server.Rolle(QStringLiteral("aussendienst"), QStringLiteral("mapora_leser")));
    Plankarte karte;
    Programm a(karte);
    ASSERT_TRUE(Plansitzung::Hochladen(*a.Dok, Adresse(QStringLiteral("Lesen")), QStringLiteral("Anna"), a.Meldung));
    const QByteArray vorher = a.Plantext();

    Programm l(karte, false);
    const QString adresse = server.Adresse(QStringLiteral("mapora"), QStringLiteral("aussendienst"))
                            + QStringLiteral("?plan=Lesen");
    l.Dok = Plansitzung::Oeffnen(*l.App, adresse, QStringLiteral("Außendienst"), l.Meldung);
    ASSERT_TRUE(l.Dok) << l.Meldung.Texte.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(l.Plantext(), vorher);
    l.Verschieben(10000, 2);
    EXPECT_EQ(l.Gebiet(10000), 1);
    ASSERT_FALSE(l.Meldung.Texte.isEmpty());
    EXPECT_TRUE(l.Meldung.Texte.last().startsWith(QStringLiteral("Die Änderung konnte nicht")))
        << l.Meldung.Texte.last().toStdString();
    EXPECT_EQ(StoreText(QStringLiteral("Lesen"), a.Laender()), vorher);

    // The reader still sees the planners' edits.
    a.Verschieben(10000, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.Gebiet(10000) == 2; }));
}

TEST(Planablage, OfflineAenderungenWerdenNachgereicht)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Plankarte karte;
    Programm a(karte);
    Programm b(karte, false);
    ASSERT_NO_FATAL_FAILURE(AufEinemPlan(a, b, QStringLiteral("Offline")));
    Plansitzung* sa = Plansitzung::Von(*a.Dok);
    QSignalSpy verbindung(sa, &Plansitzung::VerbindungGeaendert);

    VerbindungKappen(*sa);
    a.Verschieben(10000, 2);
    EXPECT_EQ(a.Gebiet(10000), 2);
    EXPECT_FALSE(sa->Online());
    ASSERT_EQ(verbindung.count(), 1);
    EXPECT_FALSE(verbindung.at(0).at(0).toBool());
    EXPECT_TRUE(a.Dok->Geaendert());
    b.Verschieben(10003, 3);

    sa->Wiederverbinden();
    ASSERT_TRUE(sa->Online());
    EXPECT_TRUE(verbindung.last().at(1).toString().contains(QStringLiteral("gesendet")));
    EXPECT_EQ(a.Gebiet(10003), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Gebiet(10000) == 2; }));
    EXPECT_EQ(a.Plantext(), b.Plantext());
    EXPECT_EQ(StoreText(QStringLiteral("Offline"), a.Laender()), a.Plantext());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !a.Dok->Geaendert(); }, 1000));
}

TEST(Planablage, OfflineKonfliktWirdZurVariante)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Plankarte karte;
    Programm a(karte);
    Programm b(karte, false);
    ASSERT_NO_FATAL_FAILURE(AufEinemPlan(a, b, QStringLiteral("Konflikt")));
    Plansitzung* sa = Plansitzung::Von(*a.Dok);
    QSignalSpy verbindung(sa, &Plansitzung::VerbindungGeaendert);

    VerbindungKappen(*sa);
    a.Verschieben(10000, 2);
    // Meanwhile Bernd changes the same territory.
    b.Verschieben(10004, 2);

    sa->Wiederverbinden();
    ASSERT_TRUE(sa->Online());
    EXPECT_TRUE(verbindung.last().at(1).toString().contains(QStringLiteral("als Variante")));
    // Anna's program shows the store's plan; her edit is a variant to compare.
    EXPECT_EQ(a.Gebiet(10000), 1);
    EXPECT_EQ(a.Gebiet(10004), 2);
    ASSERT_EQ(a.Dok->Varianten().Anzahl(), 2);
    EXPECT_TRUE(a.Dok->Varianten().Name(2).startsWith(QStringLiteral("Offline-Änderungen")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Dok->Varianten().Anzahl() == 2; }));
    EXPECT_EQ(a.Plantext(), b.Plantext());
    EXPECT_EQ(StoreText(QStringLiteral("Konflikt"), a.Laender()), a.Plantext());
}

TEST(Planablage, AbgestuerztesProgrammGibtSeineGebieteFreiUndBehaeltSeineAenderung)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Plankarte karte;
    Programm a(karte);
    ASSERT_TRUE(Plansitzung::Hochladen(*a.Dok, Adresse(QStringLiteral("Absturz")), QStringLiteral("Anna"), a.Meldung));
    Plansitzung* sa = Plansitzung::Von(*a.Dok);

    // Another program moves code 10000 from column 1 to column 2 and so holds both.
    QProcess halter;
    halter.start(QStringLiteral(MAPORA_PLANHALTER), {Adresse(QStringLiteral("Absturz")), QStringLiteral("D"),
                                                     QStringLiteral("10000"), QStringLiteral("2")});
    ASSERT_TRUE(halter.waitForReadyRead(30000)) << halter.readAllStandardError().toStdString();
    ASSERT_EQ(halter.readLine().trimmed(), QByteArray("gesendet"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.Gebiet(10000) == 2; }));
    const std::map<int, QString> halte = sa->Abgleich().FremdeHalte();
    ASSERT_EQ(halte.size(), 2u);
    EXPECT_EQ(halte.at(1), QStringLiteral("Halter"));
    a.Verschieben(10001, 3);
    EXPECT_EQ(a.Gebiet(10001), 2);

    ::kill(static_cast<pid_t>(halter.processId()), SIGKILL);
    QElapsedTimer uhr;
    uhr.start();
    while (!sa->Abgleich().FremdeHalte().empty() && uhr.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(sa->Abgleich().FremdeHalte().empty()) << "nach " << uhr.elapsed() << " ms noch gehalten";
    RecordProperty("FreigabeMs", static_cast<int>(uhr.elapsed()));
    halter.waitForFinished(5000);

    // Its edit stays; the territories are free for others.
    QString fehler;
    std::unique_ptr<Planablage> p = Planablage::Oeffnen(Testserver::Instanz().Adresse(), QStringLiteral("Prüfer"),
                                                        &fehler);
    Planstand stand;
    QStringList laender;
    ASSERT_TRUE(p->Laden(QStringLiteral("Absturz"), stand, laender, nullptr, nullptr, &fehler));
    EXPECT_EQ(stand.Gebiet("D", 10000), 2);
    a.Verschieben(10001, 3);
    EXPECT_EQ(a.Gebiet(10001), 3);
}

TEST(Planablage, EinheitenDerEbenenWerdenEinzelnGehalten)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Plankarte karte;
    Programm a(karte);
    a.Dok->EbeneHinzufuegen(QStringLiteral("Bezirk"));
    a.Dok->EinheitHinzufuegen(2, QStringLiteral("Nord"), 0xFF0000);
    a.Dok->EinheitHinzufuegen(2, QStringLiteral("Süd"), 0x00FF00);
    a.Dok->GebieteVerschieben({1, 2}, 1);
    a.Dok->GebieteVerschieben({3, 4}, 2);
    clsVerlauf::Von(*a.Dok).Leeren();
    Programm b(karte, false);
    ASSERT_NO_FATAL_FAILURE(AufEinemPlan(a, b, QStringLiteral("Ebenen")));
    const auto einheit = [](const Programm& p, int nr) { return p.Dok->Ebenen().Einheit(2, nr)->Name; };

    // Two planners change two units at once: both edits stay.
    ASSERT_TRUE(a.Dok->EinheitSetzen(2, 1, QStringLiteral("Nordwest"), 0xFF0000, QString()));
    clsVerlauf::Von(*a.Dok).Abschliessen();
    ASSERT_TRUE(b.Dok->EinheitSetzen(2, 2, QStringLiteral("Südost"), 0x00FF00, QString()));
    clsVerlauf::Von(*b.Dok).Abschliessen();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return einheit(a, 2) == QStringLiteral("Südost") && einheit(b, 1) == QStringLiteral("Nordwest"); }));
    EXPECT_EQ(a.Plantext(), b.Plantext());

    // Anna holds "Nordwest": Bernd can neither rename it nor put a territory under it.
    ASSERT_TRUE(b.Dok->EinheitSetzen(2, 1, QStringLiteral("Nord"), 0xFF0000, QString()));
    clsVerlauf::Von(*b.Dok).Abschliessen();
    EXPECT_EQ(einheit(b, 1), QStringLiteral("Nordwest"));
    ASSERT_FALSE(b.Meldung.Texte.isEmpty());
    EXPECT_TRUE(
        b.Meldung.Texte.last().contains(QStringLiteral("Die Einheit \"Nordwest\" wird gerade von Anna bearbeitet")))
        << b.Meldung.Texte.last().toStdString();
    ASSERT_TRUE(b.Dok->GebietVerschieben(5, 1));
    clsVerlauf::Von(*b.Dok).Abschliessen();
    EXPECT_EQ(b.Dok->Ebenen().ObereinheitVonGebiet(5), 0);
    // Under his own unit it goes.
    ASSERT_TRUE(b.Dok->GebietVerschieben(5, 2));
    clsVerlauf::Von(*b.Dok).Abschliessen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.Dok->Ebenen().ObereinheitVonGebiet(5) == 2; }));
    EXPECT_EQ(StoreText(QStringLiteral("Ebenen"), a.Laender()), b.Plantext());
}

TEST(Planablage, ZoomUndVerschiebenBleibenBeimPlaner)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Plankarte karte;
    Programm a(karte);
    Programm b(karte, false);
    ASSERT_NO_FATAL_FAILURE(AufEinemPlan(a, b, QStringLiteral("Zoom")));
    const auto karten = [](const Programm& p) {
        return DokumentTextInTeilen(*p.Dok).Teile[static_cast<size_t>(Textteil::Karten)];
    };
    const QByteArray vorher = karten(b);
    Plansitzung* sb = Plansitzung::Von(*b.Dok);
    QSignalSpy fremd(sb, &Plansitzung::FremdeAenderung);

    ASSERT_TRUE(a.Dok->KarteZoomen(*a.Dok->Karten().Item(1), 50, 50, 2));
    clsVerlauf::Von(*a.Dok).Abschliessen();
    EXPECT_NE(karten(a), vorher);
    // An edit of the plan goes to Bernd, Anna's section does not.
    a.Verschieben(10000, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Gebiet(10000) == 2; }));
    EXPECT_EQ(fremd.count(), 1);
    EXPECT_EQ(karten(b), vorher);
    EXPECT_FALSE(a.Dok->Geaendert() && !QTest::qWaitFor([&] { return !a.Dok->Geaendert(); }, 1000));
}
