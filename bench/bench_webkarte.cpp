// Writing the web map of the national plan: every postal code of Germany,
// Austria and Switzerland, 100 territories by two-digit region plus one for
// each of the other countries, 8,000 values, and two levels above the
// territories (10 zones as "Bezirk" under one "Land"), both published with
// values, counts and contact texts. Reports the folder's size in all and
// compressed (deflate, as a web server's gzip sends it).

#include "Benchkarte.h"
#include "Benchmain.h"
#include "core/Meldungen.h"
#include "output/Webkarte.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Webplan
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    clsDokument* Dok = nullptr;

    Webplan()
    {
        Dok = App.Dokumente().Add(true, QString());
        NationaleTestkarte(*Dok);
        Dok->EbeneHinzufuegen(QStringLiteral("Bezirk"));
        Dok->EbeneHinzufuegen(QStringLiteral("Land"));
        const int land = Dok->EinheitHinzufuegen(3, QStringLiteral("Deutschland"), 0xDDDDDD);
        const uint32_t farben[] = {0x8080FF, 0x80FF80, 0xFF8080, 0x80FFFF, 0xFFFF80,
                                   0xFF80FF, 0x4080C0, 0xC08040, 0x40C080, 0x8040C0};
        for (int z = 0; z < 10; ++z) {
            const int bezirk = Dok->EinheitHinzufuegen(2, QStringLiteral("Zone %1").arg(z), farben[z], {}, land);
            std::vector<int> gebiete;
            for (int r = 0; r < 10; ++r)
                gebiete.push_back(z * 10 + r + 1);
            Dok->GebieteVerschieben(gebiete, bezirk);
        }
        clsDokument::Webkarteneinstellungen w;
        w.Ebenen = {2, 3};
        w.Werte = w.Anzahl = w.Kontakt = true;
        Dok->WebkarteEinrichten(w);
    }
};

void BM_Webkarte(benchmark::State& state)
{
    static Webplan plan;
    QTemporaryDir dir;
    const QString ordner = dir.filePath(QStringLiteral("karte"));
    for (auto _ : state) {
        QString fehler;
        if (!WebkarteSchreiben(*plan.Dok, ordner, QStringLiteral(MAPORA_WEBKARTE_DIR), &fehler)) {
            state.SkipWithError(fehler.toStdString().c_str());
            return;
        }
    }
    qint64 gesamt = 0, gepackt = 0;
    for (const QFileInfo& datei : QDir(ordner).entryInfoList(QDir::Files)) {
        QFile f(datei.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray inhalt = f.readAll();
        gesamt += inhalt.size();
        gepackt += qCompress(inhalt, 9).size();
    }
    state.counters["MB"] = static_cast<double>(gesamt) / 1e6;
    state.counters["MB_gzip"] = static_cast<double>(gepackt) / 1e6;
}
BENCHMARK(BM_Webkarte)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QGuiApplication>(argc, argv);
}
