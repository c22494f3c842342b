// Full redraw of the national map: every area of the shipped base map in
// territory colours with borders, postal-code labels and territory borders.
// With MAPORA_BILD=<file.png> the first picture is also saved for a look.

#include "core/Meldungen.h"
#include "core/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "render/Bildausgabe.h"
#include "data/clsFarbtabelle.h"
#include "territories/clsGebiete.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <random>

namespace {

struct Landkarte
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_DATA_DIR), Meldung};
    clsDokument* Dok = nullptr;

    Landkarte()
    {
        Dok = App.Dokumente().Add(true, QString());
        clsGebiete& g = Dok->Gebiete();
        // 100 territories from two-digit regions of Germany, one each for Austria and Switzerland.
        const uint32_t farben[] = {0xCCFFCC, 0xCCCCFF, 0xFFCCCC, 0xCCFFFF, 0xFFFFCC, 0x99FF99, 0x9999FF, 0xFF9999};
        for (int r = 0; r < 100; ++r) {
            g.Add(0, 0, static_cast<int16_t>(r + 1), QStringLiteral("Region %1").arg(r, 2, 10, QLatin1Char('0')),
                  farben[r % 8], {});
            g.AddGebietsGruppe({r * 1000, r * 1000 + 999, static_cast<int16_t>(r + 1), 1});
        }
        g.Add(0, 0, 101, QStringLiteral("Österreich"), 0xFFEEDD, {});
        g.AddGebietsGruppe({0, 99999, 101, 2});
        g.Add(0, 0, 102, QStringLiteral("Schweiz"), 0xDDEEFF, {});
        g.AddGebietsGruppe({0, 99999, 102, 3});
        std::mt19937 zufall(1);
        const clsGrundkarte& k = App.Grundkarte();
        for (int i = 0; i < 8000; ++i) {
            const Flaeche& f = k.Flaechen[1 + zufall() % static_cast<unsigned>(k.AnzahlFlaechen())];
            Dok->Daten().SetzeZelle(f.Landindex, f.PLZNummer(), zufall() % 1000, 1);
        }
        Dok->ZuordnungNeuBerechnen();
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
    Landkarte& l = Karte();
    clsKarte& karte = *l.Dok->Karten().Item(1);
    karte.x1 = 0;
    karte.y1 = 0;
    karte.x2 = kGroesse.width();
    karte.y2 = kGroesse.height();
    karte.F = 16;
    karte.GeheZu(QStringLiteral("50667"));
    l.Dok->DatenAnzeigen = 1;
    for (auto _ : state) {
        QImage bild = DokumentAlsBild(*l.Dok, kGroesse);
        benchmark::DoNotOptimize(bild.constBits());
    }
    karte.F = 1;
    karte.x0 = 0;
    karte.y0 = 0;
}
BENCHMARK(BM_Stadtansicht)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
