// Loading the base map: on the shipped map when it is there, else on a
// generated map of 10,000 areas with 60 points each.

#include "Benchkarte.h"
#include "core/Meldungen.h"
#include "map/KartenDateien.h"
#include "map/clsKartenDef.h"
#include "Benchmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <sys/resource.h>

namespace {

// Writes a synthetic map into the temporary directory and returns the folder that
// BenchkarteSchreiben reports, so the benchmark runs even without the shipped map.
QString GenerierteKarte(QTemporaryDir& dir)
{
    // The vector starts with one default entry, so the 10,000 generated areas take indices 1 to
    // 10,000.
    std::vector<Flaeche> flaechen(1);
    for (int i = 0; i < 10000; ++i) {
        Flaeche f;
        // Centres lie on a 100 by 100 grid spaced 100 units apart, from -5000 to 4900. For
        // example, i = 250 gives cx = 50*100-5000 = 0 and cy = 2*100-5000 = -4800.
        const int16_t cx = static_cast<int16_t>((i % 100) * 100 - 5000);
        const int16_t cy = static_cast<int16_t>((i / 100) * 100 - 5000);
        for (int k = 0; k < 60; ++k) {
            // Sixty points lie on a circle of radius 45. Neighbouring centres are 100 apart, so
            // adjacent circles stay 10 units from each other.
            const double w = 2 * M_PI * k / 60;
            f.Punkte.push_back({static_cast<int16_t>(cx + std::lround(45 * std::cos(w))),
                                static_cast<int16_t>(cy + std::lround(45 * std::sin(w)))});
        }
        f.AnzPunkte = 60;
        f.BezX = cx;
        f.BezY = cy;
        f.Name = QStringLiteral("Ort %1").arg(i);
        // Codes are five digits with zero padding, stepping by 8: i = 0 gives "10000" and i = 9999
        // gives "89992".
        f.PLZ = QStringLiteral("%1").arg(10000 + i * 8, 5, 10, QLatin1Char('0'));
        // The country index cycles through 1, 2 and 3, and three country names are passed to the
        // write call below.
        f.Landindex = static_cast<int16_t>(1 + i % 3);
        flaechen.push_back(std::move(f));
    }
    return BenchkarteSchreiben(dir, flaechen, {QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("CH")});
}

// Uses the shipped data folder when its map file exists; otherwise generates the map, which lives
// only as long as `dir`.
QString Kartenordner(QTemporaryDir& dir)
{
    const QString daten = QStringLiteral(MAPORA_SHARE_DIR);
    if (QFile::exists(QDir(daten).filePath(QLatin1String(kKartenDatei))))
        return daten;
    return GenerierteKarte(dir);
}

void BM_KarteLaden(benchmark::State& state)
{
    // `dir` is declared here so the generated files stay on disk for every iteration.
    QTemporaryDir dir;
    const QString ordner = Kartenordner(dir);
    KonsolenMeldungen meldungen;
    size_t bytes = 0;
    int flaechen = 0;
    for (auto _ : state) {
        // Each iteration loads into new, empty objects. `bytes` and `flaechen` keep the values
        // from the last load.
        clsGrundkarte karte;
        clsKartenDef laender;
        KarteLaden(ordner, karte, laender, meldungen);
        benchmark::DoNotOptimize(karte.Flaechen.data());
        bytes = karte.Speicherbedarf();
        flaechen = karte.AnzahlFlaechen();
    }
    struct rusage nutzung
    {
    };
    // On Linux, ru_maxrss is given in kilobytes, so dividing by 1024 gives megabytes.
    getrusage(RUSAGE_SELF, &nutzung);
    state.counters["Flaechen"] = flaechen;
    state.counters["Speicher_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["PeakRSS_MB"] = static_cast<double>(nutzung.ru_maxrss) / 1024.0;
    state.SetLabel(ordner == QStringLiteral(MAPORA_SHARE_DIR) ? "mitgelieferte Karte" : "generierte Karte");
}
BENCHMARK(BM_KarteLaden)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QCoreApplication>(argc, argv);
}
