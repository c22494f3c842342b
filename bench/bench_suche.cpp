// The search as the dialog runs it while the user types: one query over
// every area of the shipped map (postal codes and place names), the 102
// territories of the national test document and 5,000 flags.

#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "application/clsApp.h"
#include "document/Suche.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "Benchkarte.h"
#include "Benchmain.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <random>

namespace {

struct Suchkarte
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    clsDokument* Dok = nullptr;

    Suchkarte()
    {
        Dok = App.Dokumente().Add(true, QString());
        NationaleTestkarte(*Dok);
        const QStringList woerter = {QStringLiteral("Filiale"), QStringLiteral("Kunde"), QStringLiteral("Außendienst"),
                                     QStringLiteral("Lager"), QStringLiteral("Händler")};
        std::mt19937 zufall(3);
        const clsGrundkarte& k = App.Grundkarte();
        for (int i = 0; i < 5000; ++i) {
            const Flaeche& f = k.Flaechen[1 + zufall() % static_cast<unsigned>(k.AnzahlFlaechen())];
            Modellzugang(*Dok).Fahnen().Add(f.PLZNummer(), f.Landindex, 0, 0,
                                            woerter[static_cast<int>(zufall() % 5)]
                                                + QStringLiteral(" %1\r\n%2").arg(i).arg(f.Name),
                                            0, 0, false, {}, {}, {});
        }
    }
};

Suchkarte& Karte()
{
    static Suchkarte k;
    return k;
}

// Place names, codes and territories: a part of a name with an umlaut, a
// code start, a whole code with country.
void BM_Suche(benchmark::State& state)
{
    Suchkarte& k = Karte();
    const char* const woerter[] = {"muench", "415", "D-41516", "Region 4"};
    Suchanfrage a;
    a.Wort = QString::fromUtf8(woerter[state.range(0)]);
    size_t treffer = 0;
    for (auto _ : state) {
        treffer = SuchtrefferFinden(*k.Dok, a, 201).size();
        benchmark::DoNotOptimize(treffer);
    }
    state.counters["Treffer"] = static_cast<double>(treffer);
}
BENCHMARK(BM_Suche)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Flag texts of 5,000 flags.
void BM_SucheFahnen(benchmark::State& state)
{
    Suchkarte& k = Karte();
    Suchanfrage a;
    a.Wort = QStringLiteral("aussendienst 12");
    a.FahnenText = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(SuchtrefferFinden(*k.Dok, a, 201).size());
}
BENCHMARK(BM_SucheFahnen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QGuiApplication>(argc, argv);
}
