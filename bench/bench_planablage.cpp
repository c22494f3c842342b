// The shared plan store against a local server (a throwaway cluster the
// benchmark starts itself, on loopback): the national plan (shipped map,
// 100 territories plus Austria and Switzerland, 8,000 values, 1,000 flags,
// two levels) uploaded as a new plan, opened from the store as a new
// document, and one area moved in one program until a second program on
// the same plan has read it into its document (median and 95th percentile
// of that latency as counters).

#include "Benchkarte.h"
#include "Benchmain.h"
#include "core/Meldungen.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "flags/clsFahnen.h"
#include "store/Plansitzung.h"
#include "support/Testserver.h"
#include "territories/Ausgleich.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>

namespace {

// Holds the application and one document built as the national plan: the test map, two levels, a
// country unit, ten zone units with ten territories each, and 1,000 flags.
struct Nationalplan
{
    KonsolenMeldungen Meldung;
    // Declared after Meldung because members are built in declaration order and App takes Meldung.
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    clsDokument* Dok = nullptr;

    Nationalplan()
    {
        Dok = App.Dokumente().Add(true, QString());
        NationaleTestkarte(*Dok);
        Dok->EbeneHinzufuegen(QStringLiteral("Bezirk"));
        Dok->EbeneHinzufuegen(QStringLiteral("Land"));
        const int land = Dok->EinheitHinzufuegen(3, QStringLiteral("Deutschland"), 0xDDDDDD);
        for (int z = 0; z < 10; ++z) {
            // Each zone unit is created with the index of the country unit passed as its last
            // argument.
            const int bezirk = Dok->EinheitHinzufuegen(2, QStringLiteral("Zone %1").arg(z),
                                                       0x404040u * static_cast<uint32_t>(z + 1), {}, land);
            std::vector<int> gebiete;
            // Zone z receives territories z*10+1 to z*10+10; for example, zone 0 gets 1 to 10 and
            // zone 9 gets 91 to 100.
            for (int r = 0; r < 10; ++r)
                gebiete.push_back(z * 10 + r + 1);
            Dok->GebieteVerschieben(gebiete, bezirk);
        }
        const clsGrundkarte& k = App.Grundkarte();
        // The fixed seed places the same 1,000 flags on the same areas in every run.
        std::mt19937 zufall(2);
        for (int i = 0; i < 1000; ++i) {
            const Flaeche& f = k.Flaechen[1 + zufall() % static_cast<unsigned>(k.AnzahlFlaechen())];
            Modellzugang(*Dok).Fahnen().Add(f.PLZNummer(), f.Landindex, 0, 0, QStringLiteral("Kunde %1").arg(i),
                                            0xFF0000, static_cast<int16_t>(i % 3), true, QString(),
                                            QStringLiteral("Stern"), QStringLiteral("Umsatz: %1").arg(i * 17));
        }
        // Empties the document's history after construction.
        clsVerlauf::Von(*Dok).Leeren();
    }
};

Nationalplan& Plan()
{
    // Built once, on the first call from any benchmark, and shared by all of them afterwards.
    static Nationalplan p;
    return p;
}

// Numbers the plans uploaded by BM_PlanInDatenbank ("Neu 1", "Neu 2", …) so that every upload goes
// to a new address.
int g_plaene = 0;

// Median and 95th percentile of the single runs, as counters.
void Verteilung(benchmark::State& state, std::vector<double> ms)
{
    // A benchmark skipped before its first run leaves the vector empty, and then no counters are
    // set.
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    // Takes the upper middle value: with 20 runs this is element 10 of the sorted list.
    state.counters["Median_ms"] = ms[ms.size() / 2];
    // With 20 runs, 20*95/100 = 19 is the last element; with 40 runs it is element 38. The min
    // keeps the index inside the vector.
    state.counters["P95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
}

// Uploaded once for the benchmarks that read it.
QString HochgeladenerPlan()
{
    // An empty address means the plan has not been uploaded yet; after the first upload, later
    // calls return the stored address at once.
    static QString adresse;
    if (adresse.isEmpty()) {
        adresse = Testserver::Instanz().Planadresse(QStringLiteral("National"));
        Nationalplan& p = Plan();
        QString fehler;
        const Planadresse a = *Planadresse::Lesen(adresse, &fehler);
        const Planstand stand = *Planstand::AusText(DokumentTextInTeilen(*p.Dok));
        QStringList laender;
        // Country short names are read from index 1 through Count() and passed along with the
        // plan.
        for (int i = 1; i <= p.App.KartenDef().Count(); ++i)
            laender << p.App.KartenDef().Kurzname(i);
        // An upload failure ends the process, because the benchmarks that read the plan would have
        // nothing to open.
        if (!Planabgleich::Anlegen(a, QStringLiteral("Bench"), stand, laender, &fehler))
            qFatal("%s", qPrintable(fehler));
    }
    return adresse;
}

bool ServerDa(benchmark::State& state)
{
    // Skips with the test server's own reason when it is not running.
    if (!Testserver::Instanz().Laeuft()) {
        state.SkipWithError(Testserver::Instanz().Grund().toStdString().c_str());
        return false;
    }
    // This call also builds the national plan on first use.
    if (Plan().App.Grundkarte().AnzahlFlaechen() == 0) {
        state.SkipWithError("keine mitgelieferte Karte");
        return false;
    }
    return true;
}

void BM_PlanInDatenbank(benchmark::State& state)
{
    if (!ServerDa(state))
        return;
    Nationalplan& p = Plan();
    QStringList laender;
    for (int i = 1; i <= p.App.KartenDef().Count(); ++i)
        laender << p.App.KartenDef().Kurzname(i);
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        QString fehler;
        // Each iteration uploads to a fresh address, so every upload creates a new plan instead of
        // reaching an existing one.
        const Planadresse a = *Planadresse::Lesen(
            Testserver::Instanz().Planadresse(QStringLiteral("Neu %1").arg(++g_plaene)), &fehler);
        // From the document's text to the plan in the store.
        const std::optional<Planstand> stand = Planstand::AusText(DokumentTextInTeilen(*p.Dok), &fehler);
        auto abgleich = Planabgleich::Anlegen(a, QStringLiteral("Bench"), *stand, laender, &fehler);
        if (!abgleich) {
            state.SkipWithError(fehler.toStdString().c_str());
            return;
        }
        // The time is taken before the session is released. The release runs with timing paused,
        // so it stays out of the framework's measurement.
        ms.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        abgleich.reset();
        state.ResumeTiming();
    }
    Verteilung(state, ms);
    // Reports the size of the full document text as a counter.
    state.counters["Bytes"] = static_cast<double>(DokumentText(*p.Dok).size());
}
BENCHMARK(BM_PlanInDatenbank)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PlanAusDatenbank(benchmark::State& state)
{
    if (!ServerDa(state))
        return;
    const QString adresse = HochgeladenerPlan();
    Nationalplan& p = Plan();
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        // Each iteration opens the stored plan as a new document. It is removed again with timing
        // paused.
        clsDokument* dok = Plansitzung::Oeffnen(p.App, adresse, QStringLiteral("Bench"), p.Meldung);
        if (!dok) {
            state.SkipWithError("nicht geöffnet");
            return;
        }
        ms.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        p.App.DokumentEntfernen(dok->Name());
        state.ResumeTiming();
    }
    Verteilung(state, ms);
}
BENCHMARK(BM_PlanAusDatenbank)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_AenderungUebertragen(benchmark::State& state)
{
    if (!ServerDa(state))
        return;
    const QString adresse = HochgeladenerPlan();
    Nationalplan& p = Plan();
    static KonsolenMeldungen meldungB;
    // A second application in the same process stands for the second program. Both objects are
    // static, so they outlast this function.
    static clsApp zweites{QStringLiteral(MAPORA_SHARE_DIR), meldungB};
    // Two sessions on the same plan: `a` makes the changes and `b` must receive them.
    clsDokument* a = Plansitzung::Oeffnen(p.App, adresse, QStringLiteral("Anna"), p.Meldung);
    clsDokument* b = Plansitzung::Oeffnen(zweites, adresse, QStringLiteral("Bernd"), meldungB);
    if (!a || !b) {
        state.SkipWithError("nicht geöffnet");
        return;
    }
    // Areas of region 00 that go to region 01 and back.
    const int land = p.App.KartenDef().index(QStringLiteral("D"));
    std::vector<int32_t> codes;
    // Collects up to 20 codes between 1000 and 1999 that are in group 2 and have an area on the
    // map.
    for (int32_t plz = 1000; plz < 2000 && codes.size() < 20; ++plz) {
        if (a->Gebiete().Gebgruppe(plz, land) == 2 && p.App.Grundkarte().PLZIndex(land, plz) > 0)
            codes.push_back(plz);
    }
    std::vector<double> ms;
    size_t i = 0;
    for (auto _ : state) {
        const int32_t plz = codes[i % codes.size()];
        const int von = a->Gebiete().Gebgruppe(plz, land);
        // The move direction depends on where the code currently is, so a code alternates between
        // groups 2 and 1 on successive visits.
        const int nach = von == 2 ? 1 : 2;
        ++i;
        QElapsedTimer uhr;
        uhr.start();
        Ausgleichsergebnis e;
        e.Wechsel.push_back({static_cast<int16_t>(land), plz, von, nach, 0});
        AusgleichAnwenden(*a, e);
        // Closes the change as one history step right after applying it.
        clsVerlauf::Von(*a).Abschliessen();
        // Runs events in short slices until `b` shows the new group, for at most 10 seconds; a
        // timeout still records roughly 10,000 ms.
        while (b->Gebiete().Gebgruppe(plz, land) != nach && uhr.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        ms.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        // Anna's territories stay hers; the next move starts from here.
        QCoreApplication::processEvents();
    }
    Verteilung(state, ms);
    p.App.DokumentEntfernen(a->Name());
    zweites.DokumentEntfernen(b->Name());
}
BENCHMARK(BM_AenderungUebertragen)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    // Runs with a QGuiApplication.
    return BenchmarksAusfuehren<QGuiApplication>(argc, argv);
}
