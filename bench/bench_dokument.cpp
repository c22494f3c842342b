// Creating a new document on a base map of three countries and closing it
// again: the per-postal-code tables, map view 1 and the page setup.

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsPageSetup.h"
#include "Benchmain.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_DokumentNeuUndSchliessen(benchmark::State& state)
{
    KonsolenMeldungen meldungen;
    clsApp app(QString(), meldungen);
    // Three countries without reading the base-map files: the document
    // sizes its tables from the country list alone.
    app.KartenDef().Add(QStringLiteral("D"), QStringLiteral("Deutschland"));
    app.KartenDef().Add(QStringLiteral("A"), QStringLiteral("Österreich"));
    app.KartenDef().Add(QStringLiteral("CH"), QStringLiteral("Schweiz"));
    clsDokumente& dokumente = app.Dokumente();
    size_t tabellen = 0;
    for (auto _ : state) {
        clsDokument* dok = dokumente.Add(true, QString());
        benchmark::DoNotOptimize(dok);
        tabellen = dok->Tabellenspeicher();
        dok->CClose();
    }
    state.counters["Tabellen_MB"] = static_cast<double>(tabellen) / (1024.0 * 1024.0);
}
BENCHMARK(BM_DokumentNeuUndSchliessen)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The part of it that asks the printing system.
void BM_SeiteEinrichten(benchmark::State& state)
{
    for (auto _ : state) {
        clsPageSetup seite;
        benchmark::DoNotOptimize(seite.Bildschirmfaktor());
    }
    state.SetLabel(clsPageSetup::DruckerInstalliert() ? "mit Drucker" : "ohne Drucker");
}
BENCHMARK(BM_SeiteEinrichten)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // The page setup asks the printing system, which needs the GUI application.
    return BenchmarksAusfuehren<QGuiApplication>(argc, argv);
}
