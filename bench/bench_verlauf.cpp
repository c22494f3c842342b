// The undo history on the national test document (100 territories, 8,000
// values, 1,000 flags): recording a step, undoing a one-area change
// (document read back with outlines, sums, colours and labels), undoing a
// whole import of 8,000 values, and the memory of 100 one-area steps.

#include "Benchkarte.h"
#include "Benchmain.h"
#include "core/Meldungen.h"
#include "core/clsApp.h"
#include "core/clsOptions.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "flags/clsFahnen.h"
#include "render/Bildausgabe.h"
#include "territories/clsGebiete.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

struct Testdokument
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    clsDokument* Dok = nullptr;

    Testdokument()
    {
        Dok = App.Dokumente().Add(true, QString());
        NationaleTestkarte(*Dok);
        std::mt19937 zufall(3);
        const clsGrundkarte& k = App.Grundkarte();
        for (int i = 0; i < 1000; ++i) {
            const Flaeche& f = k.Flaechen[1 + zufall() % static_cast<unsigned>(k.AnzahlFlaechen())];
            Dok->Fahnen().Add(f.PLZNummer(), static_cast<int16_t>(f.Landindex), 0, 0,
                              QStringLiteral("Kunde %1").arg(i), 255, 0, false, QString(), QString(), QString());
        }
        Dok->ZuordnungNeuBerechnen();
        Dok->SetGeaendert(false);
    }
};

// A fresh document for every benchmark: the history belongs to it.
std::unique_ptr<Testdokument> Neu()
{
    return std::make_unique<Testdokument>();
}

// One area into another territory, as the territory tool does it.
void EinGebietAendern(clsDokument& d, int i)
{
    d.Gebiete().AddGebietsGruppe(clsGebGruppe{50000 + i, 50000 + i, static_cast<int16_t>(1 + i % 100), 1});
    d.ZuordnungNeuBerechnen();
    d.Bearbeitet(QStringLiteral("Gebiet ändern"));
}

void BM_SchrittAufzeichnen(benchmark::State& state)
{
    auto t = Neu();
    clsVerlauf& v = clsVerlauf::Von(*t->Dok);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EinGebietAendern(*t->Dok, i++);
        state.ResumeTiming();
        v.Abschliessen();
    }
    state.counters["Textgroesse_KB"] = static_cast<double>(v.AktuellerText().size()) / 1024.0;
}
BENCHMARK(BM_SchrittAufzeichnen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Undo of a one-area change; argument 1 draws the national map afterwards.
void BM_RueckgaengigEinGebiet(benchmark::State& state)
{
    auto t = Neu();
    clsVerlauf& v = clsVerlauf::Von(*t->Dok);
    EinGebietAendern(*t->Dok, 7);
    v.Abschliessen();
    for (auto _ : state) {
        if (!v.Rueckgaengig())
            state.SkipWithError("Rückgängig fehlgeschlagen");
        if (state.range(0) == 1) {
            QImage bild = DokumentAlsBild(*t->Dok, QSize(1920, 1080));
            benchmark::DoNotOptimize(bild.constBits());
        }
        state.PauseTiming();
        v.Wiederholen();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) == 1 ? "mit Neuzeichnen" : "ohne Neuzeichnen");
}
BENCHMARK(BM_RueckgaengigEinGebiet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RueckgaengigImport(benchmark::State& state)
{
    auto t = Neu();
    clsDokument& d = *t->Dok;
    clsVerlauf& v = clsVerlauf::Von(d);
    // The import: every value replaced by 8,000 new ones.
    d.Daten().Clear(&d.Gebiete());
    std::mt19937 zufall(9);
    const clsGrundkarte& k = t->App.Grundkarte();
    for (int i = 0; i < 8000; ++i) {
        const Flaeche& f = k.Flaechen[1 + zufall() % static_cast<unsigned>(k.AnzahlFlaechen())];
        d.Daten().SetzeZelle(f.Landindex, f.PLZNummer(), zufall() % 5000, 1);
    }
    d.DatenNeuBerechnen();
    d.Bearbeitet(QStringLiteral("PLZ-Daten einlesen"));
    v.Abschliessen();
    for (auto _ : state) {
        if (!v.Rueckgaengig())
            state.SkipWithError("Rückgängig fehlgeschlagen");
        state.PauseTiming();
        v.Wiederholen();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RueckgaengigImport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Memory of 100 one-area steps (the steps alone and with the present text).
void BM_SpeicherHundertSchritte(benchmark::State& state)
{
    double schritte = 0;
    double gesamt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto t = Neu();
        clsVerlauf& v = clsVerlauf::Von(*t->Dok);
        for (int i = 0; i < 100; ++i) {
            EinGebietAendern(*t->Dok, i);
            v.Abschliessen();
        }
        gesamt = static_cast<double>(v.Speicher()) / (1024.0 * 1024.0);
        schritte = gesamt - static_cast<double>(v.AktuellerText().size()) / (1024.0 * 1024.0);
        state.ResumeTiming();
    }
    state.counters["Schritte_MB"] = schritte;
    state.counters["Verlauf_MB"] = gesamt;
}
BENCHMARK(BM_SpeicherHundertSchritte)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QGuiApplication>(argc, argv);
}
