// Full redraw of the national map: every area of the shipped base map in
// territory colours with borders, postal-code labels and territory borders.
// With MAPORA_BILD=<file.png> the first picture is also saved for a look.

#include "core/Meldungen.h"
#include "core/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "render/Bildausgabe.h"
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
    }
};

void BM_VolleKarteZeichnen(benchmark::State& state)
{
    Landkarte l;
    clsKarte& karte = *l.Dok->Karten().Item(1);
    karte.Datenbeschriftung = false;
    l.Dok->DatenAnzeigen = state.range(0) == 0 ? 0 : 1;
    const QSize groesse(1600, 1200);
    bool gespeichert = qEnvironmentVariableIsEmpty("MAPORA_BILD");
    for (auto _ : state) {
        QImage bild = DokumentAlsBild(*l.Dok, groesse);
        if (!gespeichert) {
            bild.save(qEnvironmentVariable("MAPORA_BILD"));
            gespeichert = true;
        }
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["Flaechen"] = l.App.Grundkarte().AnzahlFlaechen();
}
BENCHMARK(BM_VolleKarteZeichnen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
