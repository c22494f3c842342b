// The map maintenance tool on the shipped base map: warping the whole map
// by a control point (read from okarte.dat), and dragging a label anchor,
// which snaps every vertex of its area against all other areas.

#include "Benchmain.h"
#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "map/KartenDateien.h"
#include "map/Kartenbearbeitung.h"
#include "map/clsKartenDef.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Karte
{
    clsGrundkarte Grund;
    clsKartenDef Laender;
    KonsolenMeldungen Meldung;
    bool Ok = KarteLaden(QStringLiteral(MAPORA_SHARE_DIR), Grund, Laender, Meldung);
};

// The whole map on about 1000 pixels.
Pixelabbildung Abbildung(double f)
{
    Pixelabbildung a;
    a.ZuPixel = [f](int32_t x, int32_t y) { return QPoint(RundenInt((x + 20000) * f), RundenInt((20000 - y) * f)); };
    a.ZuKarte = [f](double x, double y) {
        return KartenPunkt{static_cast<int16_t>(RundenInt(x / f - 20000)),
                           static_cast<int16_t>(RundenInt(20000 - y / f))};
    };
    return a;
}

void BM_Transform(benchmark::State& state)
{
    Karte k;
    QTemporaryDir dir;
    const QString okarte = dir.filePath(QLatin1String(kAlteKartenDatei));
    if (!k.Ok || !QFile::copy(QStringLiteral(MAPORA_SHARE_DIR "/nkarte.dat"), okarte)) {
        state.SkipWithError("Die mitgelieferte Karte fehlt.");
        return;
    }
    clsKartenbearbeitung b(k.Grund);
    QString fehler;
    for (auto _ : state)
        benchmark::DoNotOptimize(b.Transformieren(okarte, QStringLiteral("5000;5000;5100;4950"), &fehler));
    state.counters["Flaechen"] = k.Grund.AnzahlFlaechen();
}
BENCHMARK(BM_Transform)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_AnkerZiehenFaengtDenUmriss(benchmark::State& state)
{
    Karte k;
    if (!k.Ok) {
        state.SkipWithError("Die mitgelieferte Karte fehlt.");
        return;
    }
    clsKartenbearbeitung b(k.Grund);
    // The area with the most points.
    int groesste = 1;
    for (int i = 1; i <= k.Grund.AnzahlFlaechen(); ++i)
        if (k.Grund.Flaechen[static_cast<size_t>(i)].AnzPunkte
            > k.Grund.Flaechen[static_cast<size_t>(groesste)].AnzPunkte)
            groesste = i;
    b.AuswahlFlaeche = groesste;
    const double f = state.range(0) / 1000.0;
    const Pixelabbildung a = Abbildung(f);
    const Flaeche& fl = k.Grund.Flaechen[static_cast<size_t>(groesste)];
    const QPoint anker = a.ZuPixel(fl.BezX, fl.BezY);
    for (auto _ : state)
        benchmark::DoNotOptimize(b.Ziehen(a, clsKartenbearbeitung::kBezeichnungspunkt, anker, false));
    state.counters["Punkte"] = fl.AnzPunkte;
}
// 0.03 pixels per map unit: the whole map on the screen; 1: zoomed in.
BENCHMARK(BM_AnkerZiehenFaengtDenUmriss)
    ->Arg(30)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QCoreApplication>(argc, argv);
}
