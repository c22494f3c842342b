// Variants of the territory plan on the shipped national map: Germany's
// two-digit territories (95) as variant "Aktuell" against the same plan
// evened out to ±5 % of inhabitants (about 3,000 codes move) as the
// current variant. Measured: the full comparison of the two plans, the
// comparison brought up to date after one code moved in the current
// variant (the move itself is not measured), and switching between the
// two variants (the model's part: the plan swapped, the outlines the
// variant kept or else those of the territories that differ built, sums,
// colours and labels).

#include "Benchmain.h"
#include "application/clsApp.h"
#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "map/clsKartenDef.h"
#include "territories/Ausgleich.h"
#include "territories/Flaechengraph.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/GebieteErstellen.h"
#include "territories/Varianten.h"
#include "territories/Variantenvergleich.h"
#include "territories/clsGebiete.h"

namespace {

struct Variantendokument
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    clsDokument* Dok = nullptr;
    int Deutschland = 0;
    int Verschoben = 0;

    Variantendokument()
    {
        App.Dokumente();
        if (App.Grundkarte().AnzahlFlaechen() == 0)
            return;
        Dok = App.Dokumente().Add(true, QString());
        GebieteErstellenWahl wahl;
        wahl.Stellen = 2;
        wahl.Laender.assign(static_cast<size_t>(App.KartenDef().Count()) + 1, 0);
        Deutschland = App.KartenDef().index(QStringLiteral("D"));
        wahl.Laender[static_cast<size_t>(Deutschland)] = 1;
        GebieteErstellen(*Dok, wahl);
        Dok->VarianteAnlegen(QStringLiteral("Ausgeglichen"));
        Dok->VarianteWechseln(2);
        Ausgleichseinstellungen e;
        e.Toleranz = 5;
        clsFlaechengraph graph;
        graph.Aktualisieren(App.Grundkarte());
        const Ausgleichsergebnis r = GebieteAusgleichenBerechnen(*Dok, e, {}, {}, &graph);
        Verschoben = static_cast<int>(r.Wechsel.size());
        AusgleichAnwenden(*Dok, r);
    }
};

Variantendokument& Dokument()
{
    static Variantendokument d;
    return d;
}

void BM_VariantenVergleich(benchmark::State& state)
{
    Variantendokument& d = Dokument();
    if (!d.Dok) {
        state.SkipWithError("keine mitgelieferte Karte");
        return;
    }
    size_t wechsel = 0;
    for (auto _ : state) {
        clsVariantenvergleich rechner;
        const Variantenvergleich& v = rechner.Berechnen(*d.Dok, VariantenPlan(*d.Dok, 1), AktuellerPlan(*d.Dok));
        wechsel = v.Gebiete().Wechsel.size();
        benchmark::DoNotOptimize(wechsel);
    }
    state.counters["Gebiete"] = d.Dok->Gebiete().Count() - 1;
    state.counters["Verschoben"] = static_cast<double>(wechsel);
}
BENCHMARK(BM_VariantenVergleich)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_VergleichNachfuehren(benchmark::State& state)
{
    Variantendokument& d = Dokument();
    if (!d.Dok) {
        state.SkipWithError("keine mitgelieferte Karte");
        return;
    }
    clsDokument& dok = *d.Dok;
    clsVariantenvergleich fenster;
    fenster.Berechnen(dok, VariantenPlan(dok, 1), AktuellerPlan(dok));
    // One code of territory 1 goes to territory 2 and back, as a click in the territory editor does.
    const clsGebiete& g = dok.Gebiete();
    int32_t plz = -1;
    for (int32_t p = 0; p <= 99999 && plz < 0; ++p) {
        if (g.Gebgruppe(p, d.Deutschland) == 1 && dok.App().Grundkarte().PLZIndex(d.Deutschland, p) > 0)
            plz = p;
    }
    int16_t ziel = 2;
    for (auto _ : state) {
        state.PauseTiming();
        const Zuordnungsstand vorher = ZuordnungsstandNehmen(dok);
        Modellzugang(dok).Gebiete().AddGebgruppen(plz, plz, static_cast<int16_t>(d.Deutschland), ziel);
        ZuordnungNachfuehren(dok, vorher, QStringLiteral("PLZ-Gebiete zuordnen"));
        ziel = ziel == 2 ? 1 : 2;
        state.ResumeTiming();
        const Variantenvergleich& v = fenster.Nachfuehren(VariantenPlan(dok, 1), AktuellerPlan(dok));
        benchmark::DoNotOptimize(v.Summe.VerschobenePLZ);
    }
    state.counters["Verschoben"] = fenster.Ergebnis().Summe.VerschobenePLZ;
}
BENCHMARK(BM_VergleichNachfuehren)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_VarianteWechseln(benchmark::State& state)
{
    Variantendokument& d = Dokument();
    if (!d.Dok) {
        state.SkipWithError("keine mitgelieferte Karte");
        return;
    }
    // ohneUmrisse 1: the variant switched to kept no outlines (read from a
    // file, or the first switch after undo), so those of the territories
    // that differ are built.
    const bool ohneUmrisse = state.range(0) != 0;
    for (auto _ : state) {
        if (ohneUmrisse) {
            state.PauseTiming();
            Modellzugang(*d.Dok).Varianten().GrenzenVerwerfen();
            state.ResumeTiming();
        }
        const bool ok = d.Dok->VarianteWechseln(d.Dok->Varianten().Aktuelle() == 1 ? 2 : 1);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["Verschoben"] = d.Verschoben;
}
BENCHMARK(BM_VarianteWechseln)
    ->ArgName("ohneUmrisse")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QCoreApplication>(argc, argv);
}
