// Exports of a large document on the shipped base map: 102 territories
// (two-digit regions of Germany, Austria, Switzerland) and 8,000 values.
// GeoJSON once with the territories only and once with every postal-code
// area as well (13,588 areas); the HTML page with its image map. Each also
// reports the longest stretch without a progress report, which the window's
// status must never stand still for a second.

#include "Benchkarte.h"
#include "Benchmain.h"
#include "core/Meldungen.h"
#include "output/GeoJsonExport.h"
#include "output/HtmlExport.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>

namespace {

struct Landkarte
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    clsDokument* Dok = nullptr;

    Landkarte()
    {
        Dok = App.Dokumente().Add(true, QString());
        NationaleTestkarte(*Dok);
    }
};

Landkarte& Karte()
{
    static Landkarte karte;
    return karte;
}

// state.range(0) = 1: with the postal-code areas.
void BM_GeoJsonExport(benchmark::State& state)
{
    Landkarte& k = Karte();
    if (k.App.Grundkarte().AnzahlFlaechen() == 0) {
        state.SkipWithError("mitgelieferte Karte fehlt");
        return;
    }
    const bool mitPlz = state.range(0) == 1;
    const GeoUmrisse umrisse;
    size_t bytes = 0;
    int meldungen = 0;
    double luecke = 0;
    for (auto _ : state) {
        auto zuletzt = std::chrono::steady_clock::now();
        const QByteArray text = GeoJsonText(*k.Dok, mitPlz, umrisse, [&](int) {
            const auto jetzt = std::chrono::steady_clock::now();
            luecke = std::max(luecke, std::chrono::duration<double, std::milli>(jetzt - zuletzt).count());
            zuletzt = jetzt;
            ++meldungen;
        });
        bytes = static_cast<size_t>(text.size());
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["Fortschritt"] = static_cast<double>(meldungen) / static_cast<double>(state.iterations());
    state.counters["LaengsteLueckeMs"] = luecke;
    state.SetLabel(mitPlz ? "Gebiete und Postleitzahlen" : "Gebiete");
}
BENCHMARK(BM_GeoJsonExport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_HtmlExport(benchmark::State& state)
{
    Landkarte& k = Karte();
    if (k.App.Grundkarte().AnzahlFlaechen() == 0) {
        state.SkipWithError("mitgelieferte Karte fehlt");
        return;
    }
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("karte.htm"));
    double luecke = 0;
    int meldungen = 0;
    auto zuletzt = std::chrono::steady_clock::now();
    const QMetaObject::Connection verbindung = QObject::connect(&k.App, &clsApp::Wait, [&](const QString&) {
        const auto jetzt = std::chrono::steady_clock::now();
        luecke = std::max(luecke, std::chrono::duration<double, std::milli>(jetzt - zuletzt).count());
        zuletzt = jetzt;
        ++meldungen;
    });
    for (auto _ : state) {
        zuletzt = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(SaveHTML(*k.Dok, QSize(1600, 1200), datei, 1.0));
    }
    QObject::disconnect(verbindung);
    state.counters["Fortschritt"] = static_cast<double>(meldungen) / static_cast<double>(state.iterations());
    state.counters["LaengsteLueckeMs"] = luecke;
    state.SetLabel("HTML-Seite mit Bildkarte, 1600 x 1200");
}
BENCHMARK(BM_HtmlExport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QGuiApplication>(argc, argv);
}
