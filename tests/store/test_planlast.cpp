// Many planners on one plan at once, against the real server on loopback:
// 20 planners (each its own connection, in threads of their own) move
// areas between their own two territories ten times a second, while two
// programs with documents move areas between two territories they share.
// At the end no change is lost, none is there twice, every planner and
// the store hold the same plan, and the history holds exactly the edits
// made. The length is MAPORA_LASTTEST_SEKUNDEN (60 unless set).

#include "store/Plankarte.h"
#include "store/Planabgleich.h"
#include "store/Plansitzung.h"
#include "support/Testserver.h"

#include <QRegularExpression>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

constexpr int kPlaner = 20;
constexpr int kFlaechenJeGebiet = 6;
constexpr int kGebiete = 2 * kPlaner + 2; // the last two are shared

int32_t ErsteFlaeche(int gebiet)
{
    return 10000 + (gebiet - 1) * kFlaechenJeGebiet;
}

// A program whose document has territories 1..kGebiete of six codes each.
struct Lastkarte
{
    Testkarte Datei;
    Lastkarte()
    {
        Datei.GitterHinzufuegen(24, 12, 10000);
        Datei.Schreiben();
    }
};

struct Lastprogramm
{
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;
    int Erfolge = 0;
    std::mt19937 Zufall;

    Lastprogramm(const Lastkarte& k, unsigned samen)
        : App(std::make_unique<clsApp>(k.Datei.Ordner(), Meldung))
        , Zufall(samen)
    {
        App->KarteLadenWennNoetig();
    }

    void Anlegen()
    {
        Dok = App->Dokumente().Add(true, QString());
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        g.EchteEntfernen();
        g.AddGebietsGruppe({});
        for (int t = 1; t <= kGebiete; ++t) {
            g.Add(0, 0, static_cast<int16_t>(t), QStringLiteral("Gebiet %1").arg(t),
                  0x10101u * static_cast<uint32_t>(t), {});
            g.AddGebietsGruppe({ErsteFlaeche(t), ErsteFlaeche(t) + kFlaechenJeGebiet - 1, static_cast<int16_t>(t), 1});
        }
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
        clsVerlauf::Von(*Dok).Leeren();
    }

    // Moves one area between the shared territories (the larger one gives),
    // and lets go of the territories again.
    void Schritt()
    {
        const int a = kGebiete - 1;
        const int b = kGebiete;
        std::vector<int32_t> inA, inB;
        for (int32_t plz = ErsteFlaeche(a); plz < ErsteFlaeche(b) + kFlaechenJeGebiet; ++plz)
            (Dok->Gebiete().Gebgruppe(plz, 1) == a ? inA : inB).push_back(plz);
        const bool vonA = inA.size() > inB.size() || (inA.size() == inB.size() && Zufall() % 2);
        const std::vector<int32_t>& quelle = vonA ? inA : inB;
        const int32_t plz = quelle[Zufall() % quelle.size()];
        const int nach = vonA ? b : a;
        Ausgleichsergebnis e;
        e.Wechsel.push_back({1, plz, vonA ? a : b, nach, 0});
        AusgleichAnwenden(*Dok, e);
        clsVerlauf::Von(*Dok).Abschliessen();
        if (Dok->Gebiete().Gebgruppe(plz, 1) == nach)
            ++Erfolge;
        Plansitzung::Von(*Dok)->Freigeben();
    }

    QStringList Laender() const { return {App->KartenDef().Kurzname(1)}; }
    QByteArray Plantext() const { return Planstand::AusText(DokumentTextInTeilen(*Dok))->Text(Laender()).Ganz(); }
};

struct Faden
{
    std::unique_ptr<Planabgleich> Abgleich;
    int Gesendet = 0;
    int Andere = 0;
    QString Fehler;
};

// One planner: every 100 ms the news, then one area from the larger of its
// two territories to the other.
void Planen(Faden& f, int planer, std::chrono::steady_clock::time_point ende)
{
    std::mt19937 zufall(static_cast<unsigned>(planer + 1));
    const int a = 2 * planer + 1;
    const int b = 2 * planer + 2;
    auto takt = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < ende) {
        QString fehler;
        if (!f.Abgleich->Abholen(&fehler)) {
            f.Fehler = QStringLiteral("Abholen: ") + fehler;
            return;
        }
        std::vector<int32_t> inA, inB;
        for (int32_t plz = ErsteFlaeche(a); plz < ErsteFlaeche(b) + kFlaechenJeGebiet; ++plz)
            (f.Abgleich->Stand().Gebiet("D", plz) == a ? inA : inB).push_back(plz);
        const bool vonA = inA.size() > inB.size() || (inA.size() == inB.size() && zufall() % 2);
        const std::vector<int32_t>& quelle = vonA ? inA : inB;
        const int32_t plz = quelle[zufall() % quelle.size()];
        Planaenderung aenderung;
        aenderung.Laeufe.push_back({"D", plz, plz, vonA ? a : b, vonA ? b : a});
        const Planabgleich::Ergebnis e = f.Abgleich->Senden(aenderung, QStringLiteral("gebietszuordnung"),
                                                            QStringLiteral("Fläche verschieben"), &fehler);
        if (e == Planabgleich::Ergebnis::Gesendet) {
            ++f.Gesendet;
        } else {
            ++f.Andere;
            f.Fehler = fehler;
        }
        takt += std::chrono::milliseconds(100);
        std::this_thread::sleep_until(takt);
    }
}

} // namespace

TEST(Planlast, ZwanzigPlanerUndZweiProgrammeEndenMitDemselbenPlan)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    const int sekunden = qEnvironmentVariableIsSet("MAPORA_LASTTEST_SEKUNDEN")
                             ? qEnvironmentVariableIntValue("MAPORA_LASTTEST_SEKUNDEN")
                             : 60;
    Lastkarte karte;
    Lastprogramm p1(karte, 11);
    p1.Anlegen();
    const QString adresse = Testserver::Instanz().Planadresse(QStringLiteral("Last"));
    ASSERT_TRUE(Plansitzung::Hochladen(*p1.Dok, adresse, QStringLiteral("Programm 1"), p1.Meldung))
        << p1.Meldung.Texte.join(QLatin1Char('\n')).toStdString();
    Lastprogramm p2(karte, 12);
    p2.Dok = Plansitzung::Oeffnen(*p2.App, adresse, QStringLiteral("Programm 2"), p2.Meldung);
    ASSERT_TRUE(p2.Dok);

    QString fehler;
    const Planadresse a = *Planadresse::Lesen(adresse, &fehler);
    std::vector<Faden> faeden(kPlaner);
    for (int i = 0; i < kPlaner; ++i) {
        faeden[static_cast<size_t>(i)].Abgleich = Planabgleich::Verbinden(a, QStringLiteral("Planer %1").arg(i + 1),
                                                                          &fehler);
        ASSERT_TRUE(faeden[static_cast<size_t>(i)].Abgleich) << fehler.toStdString();
    }

    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    std::vector<std::thread> threads;
    for (int i = 0; i < kPlaner; ++i)
        threads.emplace_back(Planen, std::ref(faeden[static_cast<size_t>(i)]), i, ende);
    QElapsedTimer takt;
    takt.start();
    qint64 naechster = 0;
    while (std::chrono::steady_clock::now() < ende) {
        if (takt.elapsed() >= naechster) {
            p1.Schritt();
            p2.Schritt();
            naechster += 100;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    for (std::thread& t : threads)
        t.join();

    int gesendet = p1.Erfolge + p2.Erfolge;
    for (Faden& f : faeden) {
        EXPECT_TRUE(f.Fehler.isEmpty()) << f.Fehler.toStdString();
        EXPECT_EQ(f.Andere, 0);
        // Ten a second, give or take what a loaded machine allows.
        EXPECT_GT(f.Gesendet, sekunden * 5);
        gesendet += f.Gesendet;
        ASSERT_TRUE(f.Abgleich->Abholen(&fehler)) << fehler.toStdString();
    }
    EXPECT_GT(p1.Erfolge + p2.Erfolge, 0);

    // Every program and the store hold the same plan.
    std::unique_ptr<Planablage> pruefer = Planablage::Oeffnen(a.Verbindung, QStringLiteral("Prüfer"), &fehler);
    ASSERT_TRUE(pruefer);
    Planstand store;
    QStringList laender;
    int plan = 0;
    qint64 letzte = 0;
    ASSERT_TRUE(pruefer->Laden(a.Plan, store, laender, &plan, &letzte, &fehler));
    const QByteArray text = store.Text(p1.Laender()).Ganz();
    for (const Faden& f : faeden)
        EXPECT_EQ(f.Abgleich->Text().Ganz(), text);
    EXPECT_TRUE(QTest::qWaitFor([&] { return p1.Plantext() == text && p2.Plantext() == text; }, 30000));

    // The history has exactly the edits made, each planner's own count, and
    // replays to the plan.
    EXPECT_EQ(letzte, 1 + gesendet);
    const auto liste = pruefer->Abholen(plan, 0, &fehler, false);
    ASSERT_TRUE(liste);
    ASSERT_EQ(static_cast<qint64>(liste->size()), letzte);
    std::map<QString, int> jePlaner;
    for (size_t i = 0; i < liste->size(); ++i) {
        EXPECT_EQ((*liste)[i].Stand, static_cast<qint64>(i) + 1);
        ++jePlaner[(*liste)[i].Wer];
    }
    for (int i = 0; i < kPlaner; ++i)
        EXPECT_EQ(jePlaner[QStringLiteral("Planer %1").arg(i + 1)], faeden[static_cast<size_t>(i)].Gesendet);
    EXPECT_EQ(jePlaner[QStringLiteral("Programm 1")], p1.Erfolge + 1); // and the upload
    EXPECT_EQ(jePlaner[QStringLiteral("Programm 2")], p2.Erfolge);
    const std::optional<Planstand> nachgespielt = pruefer->StandNach(plan, letzte, &fehler);
    ASSERT_TRUE(nachgespielt);
    EXPECT_EQ(nachgespielt->Text(p1.Laender()).Ganz(), text);
}
