// The undo history on the national test document (100 territories, 8,000
// values, 1,000 flags): recording a step, undoing a one-area change
// (document read back with outlines, sums, colours and labels), undoing a
// whole import of 8,000 values, and the memory of 100 one-area steps.

#include "document/Modellzugang.h"
#include "Benchkarte.h"
#include "Benchmain.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "flags/clsFahnen.h"
#include "render/Bildausgabe.h"
#include "render/KartenZeichnen.h"
#include "render/QtZeichenflaeche.h"
#include "render/Zeichenbereich.h"
#include "document/clsKarte.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/clsGebiete.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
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
            Modellzugang(*Dok).Fahnen().Add(f.PLZNummer(), static_cast<int16_t>(f.Landindex), 0, 0,
                                            QStringLiteral("Kunde %1").arg(i), 255, 0, false, QString(), QString(),
                                            QString());
        }
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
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
    const clsGrundkarte& k = d.App().Grundkarte();
    const Flaeche& f = k.Flaechen[static_cast<size_t>(1 + (i * 7919) % k.AnzahlFlaechen())];
    Modellzugang(d).Gebiete().AddGebietsGruppe(clsGebGruppe{
        f.PLZNummer(), f.PLZNummer(), static_cast<int16_t>(1 + i % 100), static_cast<int16_t>(f.Landindex)});
    Modellzugang(d).ZuordnungNeuBerechnen();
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

// Undo of a one-area change; argument 1 draws the national map at 1920 x 1080
// afterwards, argument 2 only the part the undo changed, as the window does.
void BM_RueckgaengigEinGebiet(benchmark::State& state)
{
    auto t = Neu();
    clsDokument& d = *t->Dok;
    const QSize groesse(1920, 1080);
    QImage bild = DokumentAlsBild(d, groesse);
    clsVerlauf& v = clsVerlauf::Von(d);
    EinGebietAendern(d, 7);
    v.Abschliessen();
    // The first undo after the document was made finds the label position of
    // the areas without a territory as it was computed then, not as read
    // back from the text, and so redraws the whole map once. Measured is
    // every undo after it.
    v.Rueckgaengig();
    v.Wiederholen();
    int teilweise = 0;
    for (auto _ : state) {
        if (!v.Rueckgaengig())
            state.SkipWithError("Rückgängig fehlgeschlagen");
        if (state.range(0) == 1) {
            QImage ganz = DokumentAlsBild(d, groesse);
            benchmark::DoNotOptimize(ganz.constBits());
        } else if (state.range(0) == 2) {
            const std::optional<QRect> teil = Zeichenbereich(d, *d.Karten().Item(1), 1.0, v.LetzteAenderung());
            Zielgeraet geraet = Bildziel(d);
            if (teil) {
                geraet.Teilbereich = *teil;
                ++teilweise;
            }
            QtZeichenflaeche z(bild, false);
            ZeichnungUebernehmen(d, KartenZeichnen(z, geraet, d, 1.0, false, {}, d.App().ActiveKarte()));
            benchmark::DoNotOptimize(bild.constBits());
        }
        state.PauseTiming();
        v.Wiederholen();
        state.ResumeTiming();
    }
    const char* namen[] = {"ohne Neuzeichnen", "mit Neuzeichnen", "mit Neuzeichnen des geänderten Teils"};
    state.SetLabel(namen[state.range(0)]);
    if (state.range(0) == 2)
        state.counters["Teilbilder"] = teilweise;
}
BENCHMARK(BM_RueckgaengigEinGebiet)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RueckgaengigImport(benchmark::State& state)
{
    auto t = Neu();
    clsDokument& d = *t->Dok;
    clsVerlauf& v = clsVerlauf::Von(d);
    // The import: every value replaced by 8,000 new ones.
    Modellzugang(d).Daten().Clear(&Modellzugang(d).Gebiete());
    std::mt19937 zufall(9);
    const clsGrundkarte& k = t->App.Grundkarte();
    for (int i = 0; i < 8000; ++i) {
        const Flaeche& f = k.Flaechen[1 + zufall() % static_cast<unsigned>(k.AnzahlFlaechen())];
        Modellzugang(d).Daten().SetzeZelle(f.Landindex, f.PLZNummer(), zufall() % 5000, 1);
    }
    Modellzugang(d).DatenNeuBerechnen();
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
