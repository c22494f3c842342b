// Colour classes and territory sums over a whole map: on the shipped map when
// it is there, else on a generated map of 10,000 areas in three countries.
// 8,000 postal codes carry values; 100 territories share the areas.

#include "Benchkarte.h"
#include "core/Meldungen.h"
#include "data/Klassengrenzen.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "map/KartenDateien.h"
#include "map/clsKartenDef.h"
#include "territories/clsGebiete.h"
#include "Benchmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace {

// Writes a map of 10,000 square areas in three countries to dir and returns the folder that
// KarteLaden reads it from.
QString GenerierteKarte(QTemporaryDir& dir)
{
    // Starts with one default element, so the real areas begin at index 1.
    std::vector<Flaeche> flaechen(1);
    for (int i = 0; i < 10000; ++i) {
        Flaeche f;
        // Lays the areas out on a 100 by 100 grid, 100 units apart: i = 250 gives x = 50 * 100 -
        // 5000 = 0 and y = 2 * 100 - 5000 = -4800, so all coordinates lie between -5000 and 4990.
        const auto x = static_cast<int16_t>((i % 100) * 100 - 5000);
        const auto y = static_cast<int16_t>((i / 100) * 100 - 5000);
        f.Punkte = {{x, y},
                    {static_cast<int16_t>(x + 90), y},
                    {static_cast<int16_t>(x + 90), static_cast<int16_t>(y + 90)},
                    {x, static_cast<int16_t>(y + 90)}};
        f.AnzPunkte = 4;
        f.BezX = x;
        f.BezY = y;
        f.Name = QStringLiteral("Ort %1").arg(i);
        // Codes step by 8 from 10000, so the last one (i = 9999) is 89992: every code is distinct
        // and has five digits.
        f.PLZ = QStringLiteral("%1").arg(10000 + i * 8, 5, 10, QLatin1Char('0'));
        // Assigns the countries in turn: i = 0 goes to 1, i = 1 to 2, i = 2 to 3.
        f.Landindex = static_cast<int16_t>(1 + i % 3);
        flaechen.push_back(std::move(f));
    }
    return BenchkarteSchreiben(dir, flaechen, {QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("CH")});
}

// Holds everything the benchmarks share, and keeps the temporary folder of a generated map alive
// as long as the map is in use.
struct Umgebung
{
    QTemporaryDir Dir;
    clsGrundkarte Karte;
    clsKartenDef Laender;
    std::unique_ptr<clsGebiete> Gebiete;
    std::unique_ptr<clsDaten> Daten;
    clsFarbtabelle Farben;
    bool Mitgeliefert = false;
};

// Built once: loading the map is not what is measured here.
Umgebung& Vorbereiten()
{
    // Built on the first call and then reused, so each benchmark sees the data, territories and
    // colour table the previous ones left behind.
    static std::unique_ptr<Umgebung> u;
    if (u)
        return *u;
    u = std::make_unique<Umgebung>();
    const QString daten = QStringLiteral(MAPORA_SHARE_DIR);
    u->Mitgeliefert = QFile::exists(QDir(daten).filePath(QLatin1String(kKartenDatei)));
    const QString ordner = u->Mitgeliefert ? daten : GenerierteKarte(u->Dir);
    KonsolenMeldungen meldungen;
    KarteLaden(ordner, u->Karte, u->Laender, meldungen);

    GebietsUmgebung umgebung;
    umgebung.Karte = &u->Karte;
    umgebung.Laender = &u->Laender;
    // Gebiete keeps pointers into Umgebung; it is held by unique_ptr and never moved, so these
    // pointers stay valid.
    u->Gebiete = std::make_unique<clsGebiete>(umgebung, u->Laender.Count());
    u->Daten = std::make_unique<clsDaten>(u->Laender.Count());

    // 100 territories over consecutive keys, so each holds a block of codes.
    for (int nr = 1; nr <= 100; ++nr)
        u->Gebiete->Add(0, 0, static_cast<int16_t>(nr), QStringLiteral("Gebiet %1").arg(nr), 255, QString());
    const std::vector<int32_t>& keys = u->Karte.PLZSchluessel;
    // Slot 0 of the key list is skipped, so n is the number of real keys.
    const size_t n = keys.size() - 1;
    for (size_t i = 1; i <= n; ++i) {
        const int32_t k = keys[i];
        // Splits the keys into 100 even blocks: with n = 10,000, i = 1 gives territory 1 and i =
        // 10,000 gives 1 + 9999 * 100 / 10000 = 100.
        const auto nr = static_cast<int16_t>(1 + (i - 1) * 100 / n);
        // Each key holds the country above 100000 and the postal code below it, and becomes a
        // group of just that one code.
        u->Gebiete->AddGebgruppen(k % 100000, k % 100000, static_cast<int16_t>(k / 100000), nr);
    }

    // A fixed seed gives the same cells and values on every run.
    std::mt19937 zufall(42);
    std::uniform_int_distribution<size_t> welche(1, n);
    std::uniform_real_distribution<double> wert(0, 1000);
    // Keeps drawing until Count reaches 8,000; the second bound stops the loop on a map with fewer
    // keys than that.
    while (u->Daten->Count() < 8000 && u->Daten->Count() < static_cast<int>(n)) {
        const int32_t k = keys[welche(zufall)];
        u->Daten->SetzeZelle(k / 100000, k % 100000, wert(zufall), 1);
    }
    // Fills the territory sums once before any benchmark reads them.
    u->Daten->GebieteNeuBerechnen(*u->Gebiete);
    return *u;
}

void Beschriften(benchmark::State& state, const Umgebung& u)
{
    state.counters["Flaechen"] = u.Karte.AnzahlFlaechen();
    state.counters["Zellen"] = u.Daten->Count();
    state.SetLabel(u.Mitgeliefert ? "mitgelieferte Karte" : "generierte Karte");
}

void BM_ColorIndexNeu(benchmark::State& state)
{
    Umgebung& u = Vorbereiten();
    // The range argument selects the territory-wise colouring that ArgName labels.
    const FarbEinstellungen e{false, 1, state.range(0) != 0};
    for (auto _ : state) {
        u.Farben.ColorIndexNeu(e, *u.Daten, *u.Gebiete, u.Karte, 0);
        benchmark::DoNotOptimize(u.Farben.ColorIndex(1, 1, 10000));
    }
    Beschriften(state, u);
}
BENCHMARK(BM_ColorIndexNeu)
    ->ArgName("gebietsweise")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_GebieteNeuBerechnen(benchmark::State& state)
{
    Umgebung& u = Vorbereiten();
    for (auto _ : state) {
        u.Daten->GebieteNeuBerechnen(*u.Gebiete);
        benchmark::DoNotOptimize(u.Gebiete->Item(2)->Wert());
    }
    Beschriften(state, u);
}
BENCHMARK(BM_GebieteNeuBerechnen)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Natural breaks of 8,177 values (about the postal codes of Germany) into
// 7 classes: turnover-like values, many small and a few very large ones,
// with ties as whole euros give them.
void BM_Klassengrenzen(benchmark::State& state)
{
    // The lognormal has a median of about e^9 and a long upper tail; rounding to whole numbers
    // produces the ties.
    std::mt19937 zufall(8177);
    std::lognormal_distribution<double> umsatz(9.0, 1.6);
    std::vector<double> werte;
    for (int i = 0; i < 8177; ++i)
        werte.push_back(std::round(umsatz(zufall)));
    // Sorted once outside the loop, so only the computation of the breaks is timed.
    std::sort(werte.begin(), werte.end());
    for (auto _ : state) {
        std::vector<double> grenzen = NatuerlicheGrenzen(werte, 7);
        benchmark::DoNotOptimize(grenzen.data());
    }
    state.counters["Werte"] = static_cast<double>(werte.size());
}
BENCHMARK(BM_Klassengrenzen)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The colour classes of the whole map with natural breaks, values per
// postal code: what the program does after every change of the values.
void BM_ColorIndexNeuNatuerlich(benchmark::State& state)
{
    Umgebung& u = Vorbereiten();
    const FarbEinstellungen e{false, 1, false};
    // Uses a table of its own, so the shared u.Farben keeps its class settings for
    // BM_ColorIndexNeu.
    clsFarbtabelle farben;
    farben.Skala(7, 16777215, 255);
    farben.SetzeEinteilung(Klasseneinteilung::NatuerlicheUnterbrechungen);
    for (auto _ : state) {
        farben.ColorIndexNeu(e, *u.Daten, *u.Gebiete, u.Karte, 0);
        benchmark::DoNotOptimize(farben.ColorIndex(1, 1, 10000));
    }
    Beschriften(state, u);
}
BENCHMARK(BM_ColorIndexNeuNatuerlich)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // No picture is drawn here, so the core application is enough.
    return BenchmarksAusfuehren<QCoreApplication>(argc, argv);
}
