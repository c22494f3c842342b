// Full redraw of the national map: every area of the shipped base map in
// territory colours with borders, postal-code labels and territory borders.
// With MAPORA_BILD=<file.png> the first picture is also saved for a look.

#include "Benchkarte.h"
#include "core/Meldungen.h"
#include "core/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "render/Bildausgabe.h"
#include "render/Textsatz.h"
#include "data/clsFarbtabelle.h"
#include "territories/clsGebiete.h"
#include "Benchmain.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <random>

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
        clsKarte& ansicht = *Dok->Karten().Item(1);
        ansicht.LegendeAnzeigen = true;
        ansicht.MassstabAnzeigen = true;
        ansicht.Datenbeschriftung = false;
    }
};

Landkarte& Karte()
{
    static Landkarte karte;
    return karte;
}

const QSize kGroesse(1920, 1080);

// The whole country as the window shows it first, with the labels the
// default settings allow.
void BM_NationaleAnsicht(benchmark::State& state)
{
    Landkarte& l = Karte();
    clsKarte& karte = *l.Dok->Karten().Item(1);
    karte.F = 1;
    karte.x0 = 0;
    karte.y0 = 0;
    // 1: values per postal code in their classes, territory borders on top.
    l.Dok->DatenAnzeigen = static_cast<int16_t>(state.range(0));
    l.Dok->Gebietsweise = state.range(0) == 0;
    l.Dok->ColorIndexNeu();
    bool gespeichert = qEnvironmentVariableIsEmpty("MAPORA_BILD") || state.range(0) == 0;
    for (auto _ : state) {
        QImage bild = DokumentAlsBild(*l.Dok, kGroesse);
        if (!gespeichert) {
            bild.save(qEnvironmentVariable("MAPORA_BILD"));
            gespeichert = true;
        }
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetLabel(state.range(0) == 0 ? "Gebietsfarben" : "Datenklassen");
}
BENCHMARK(BM_NationaleAnsicht)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A city: magnification 16 around Cologne.
void BM_Stadtansicht(benchmark::State& state)
{
    // Argument 2: the same with every kept text forgotten before each
    // picture, as the first picture after zooming.
    const bool vergessen = state.range(1) != 0;
    Landkarte& l = Karte();
    clsKarte& karte = *l.Dok->Karten().Item(1);
    karte.x1 = 0;
    karte.y1 = 0;
    karte.x2 = kGroesse.width();
    karte.y2 = kGroesse.height();
    karte.F = static_cast<double>(state.range(0));
    karte.GeheZu(QStringLiteral("50667"));
    l.Dok->DatenAnzeigen = 1;
    for (auto _ : state) {
        if (vergessen) {
            state.PauseTiming();
            Textsatz::Hier().Leeren();
            state.ResumeTiming();
        }
        QImage bild = DokumentAlsBild(*l.Dok, kGroesse);
        benchmark::DoNotOptimize(bild.constBits());
    }
    karte.F = 1;
    karte.x0 = 0;
    karte.y0 = 0;
}
// Argument 1: the map zoom factor, 16 for the city, 4 for the region with
// code labels in many sizes.
BENCHMARK(BM_Stadtansicht)->Args({16, 0})->Args({4, 0})->Args({4, 1})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Loading the base map, building the document and drawing it once.
void BM_ErstesBildNachDemLaden(benchmark::State& state)
{
    for (auto _ : state) {
        Landkarte l;
        QImage bild = DokumentAlsBild(*l.Dok, kGroesse);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_ErstesBildNachDemLaden)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QGuiApplication>(argc, argv);
}
