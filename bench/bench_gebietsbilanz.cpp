// The territory balance on the shipped national map with about 1,000
// territories (one per three-digit region of Germany, one each for Austria
// and Switzerland), 8,000 values and 500 flags: what every document change
// costs while the table is shown. The first computation, which builds the
// neighbourhood of the areas once per base map, is measured apart.

#include "Benchkarte.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "flags/clsFahnen.h"
#include "territories/Gebietsbilanz.h"
#include "Benchmain.h"

#include <random>

namespace {

struct Bilanzdokument
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    clsDokument* Dok = nullptr;
    int Gebiete = 0;

    Bilanzdokument()
    {
        Dok = App.Dokumente().Add(true, QString());
        clsGebiete& g = Dok->Gebiete();
        for (int r = 0; r < 1000; ++r) {
            g.Add(0, 0, static_cast<int16_t>(r + 1), QStringLiteral("Region %1").arg(r, 3, 10, QLatin1Char('0')),
                  0xCCFFCC, {});
            g.AddGebietsGruppe({r * 100, r * 100 + 99, static_cast<int16_t>(r + 1), 1});
        }
        g.Add(0, 0, 1001, QStringLiteral("Österreich"), 0xFFEEDD, {});
        g.AddGebietsGruppe({0, 99999, 1001, 2});
        g.Add(0, 0, 1002, QStringLiteral("Schweiz"), 0xDDEEFF, {});
        g.AddGebietsGruppe({0, 99999, 1002, 3});
        std::mt19937 zufall(1);
        const clsGrundkarte& k = App.Grundkarte();
        for (int i = 0; i < 8000 && k.AnzahlFlaechen() > 0; ++i) {
            const Flaeche& f = k.Flaechen[1 + zufall() % static_cast<unsigned>(k.AnzahlFlaechen())];
            Dok->Daten().SetzeZelle(f.Landindex, f.PLZNummer(), zufall() % 1000, 1);
        }
        for (int i = 0; i < 500 && k.AnzahlFlaechen() > 0; ++i) {
            const Flaeche& f = k.Flaechen[1 + zufall() % static_cast<unsigned>(k.AnzahlFlaechen())];
            Dok->Fahnen().Add(f.PLZNummer(), f.Landindex, f.BezX, f.BezY, QStringLiteral("Fahne"), 255, 0, false, {},
                              {}, {});
        }
        Dok->ZuordnungNeuBerechnen();
        for (int p = 1; p <= g.Count(); ++p)
            Gebiete += g.Item(p)->Nr() > 0 ? 1 : 0;
    }
};

Bilanzdokument& Dokument()
{
    static Bilanzdokument d;
    return d;
}

void BM_Gebietsbilanz(benchmark::State& state)
{
    Bilanzdokument& d = Dokument();
    if (d.App.Grundkarte().AnzahlFlaechen() == 0) {
        state.SkipWithError("keine mitgelieferte Karte");
        return;
    }
    clsGebietsbilanz rechner;
    rechner.Berechnen(*d.Dok);
    int teile = 0;
    for (auto _ : state) {
        const Gebietsbilanz b = rechner.Berechnen(*d.Dok);
        teile = b.Summe.Teile;
        benchmark::DoNotOptimize(teile);
    }
    state.counters["Gebiete"] = d.Gebiete;
    state.counters["Flaechen"] = d.App.Grundkarte().AnzahlFlaechen();
    state.counters["Teile"] = teile;
}
BENCHMARK(BM_Gebietsbilanz)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GebietsbilanzErsteBerechnung(benchmark::State& state)
{
    Bilanzdokument& d = Dokument();
    for (auto _ : state) {
        clsGebietsbilanz rechner;
        benchmark::DoNotOptimize(rechner.Berechnen(*d.Dok).Summe.PLZ);
    }
}
BENCHMARK(BM_GebietsbilanzErsteBerechnung)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QCoreApplication>(argc, argv);
}
