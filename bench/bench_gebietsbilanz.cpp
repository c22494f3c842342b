// The territory balance on the shipped national map with about 1,000
// territories (one per three-digit region of Germany, one each for Austria
// and Switzerland), 8,000 values and 500 flags: what every document change
// costs while the table is shown. The first computation, which builds the
// neighbourhood of the areas once per base map, is measured apart.

#include "document/Modellzugang.h"
#include "Benchkarte.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "flags/clsFahnen.h"
#include "document/clsText.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/Ebenen.h"
#include "territories/Ebenenauswertung.h"
#include "territories/Gebietsbilanz.h"
#include "Benchmain.h"

#include <random>

namespace {

struct Bilanzdokument
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    clsDokument* Dok = nullptr;
    int Gebiete = 0;

    Bilanzdokument()
    {
        Dok = App.Dokumente().Add(true, QString());
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        for (int r = 0; r < 1000; ++r) {
            g.Add(0, 0, static_cast<int16_t>(r + 1), QStringLiteral("Region %1").arg(r, 3, 10, QLatin1Char('0')),
                  0xCCFFCC, {});
            g.AddGebietsGruppe({r * 100, r * 100 + 99, static_cast<int16_t>(r + 1), 1});
        }
        g.Add(0, 0, 1001, QStringLiteral("Österreich"), 0xFFEEDD, {});
        g.AddGebietsGruppe({0, 99999, 1001, 2});
        g.Add(0, 0, 1002, QStringLiteral("Schweiz"), 0xDDEEFF, {});
        g.AddGebietsGruppe({0, 99999, 1002, 3});
        std::mt19937 zufall(1);
        const clsGrundkarte& k = App.Grundkarte();
        for (int i = 0; i < 8000 && k.AnzahlFlaechen() > 0; ++i) {
            const Flaeche& f = k.Flaechen[1 + zufall() % static_cast<unsigned>(k.AnzahlFlaechen())];
            Modellzugang(*Dok).Daten().SetzeZelle(f.Landindex, f.PLZNummer(), zufall() % 1000, 1);
        }
        for (int i = 0; i < 500 && k.AnzahlFlaechen() > 0; ++i) {
            const Flaeche& f = k.Flaechen[1 + zufall() % static_cast<unsigned>(k.AnzahlFlaechen())];
            Modellzugang(*Dok).Fahnen().Add(f.PLZNummer(), f.Landindex, f.BezX, f.BezY, QStringLiteral("Fahne"), 255, 0,
                                            false, {}, {}, {});
        }
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
        for (int p = 1; p <= g.Count(); ++p)
            Gebiete += g.Item(p)->Nr() > 0 ? 1 : 0;
    }
};

Bilanzdokument& Dokument()
{
    static Bilanzdokument d;
    return d;
}

void BM_Gebietsbilanz(benchmark::State& state)
{
    Bilanzdokument& d = Dokument();
    if (d.App.Grundkarte().AnzahlFlaechen() == 0) {
        state.SkipWithError("keine mitgelieferte Karte");
        return;
    }
    clsGebietsbilanz rechner;
    rechner.Berechnen(*d.Dok);
    int teile = 0;
    for (auto _ : state) {
        const Gebietsbilanz b = rechner.Berechnen(*d.Dok);
        teile = b.Summe.Teile;
        benchmark::DoNotOptimize(teile);
    }
    state.counters["Gebiete"] = d.Gebiete;
    state.counters["Flaechen"] = d.App.Grundkarte().AnzahlFlaechen();
    state.counters["Teile"] = teile;
}
BENCHMARK(BM_Gebietsbilanz)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GebietsbilanzErsteBerechnung(benchmark::State& state)
{
    Bilanzdokument& d = Dokument();
    for (auto _ : state) {
        clsGebietsbilanz rechner;
        benchmark::DoNotOptimize(rechner.Berechnen(*d.Dok).Summe.PLZ);
    }
}
BENCHMARK(BM_GebietsbilanzErsteBerechnung)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// What the table costs after an edit of the document while it is shown:
// an edit is made (not timed), then the table is brought up to date, either
// by computing it whole as it once did on every change (modus 0) or by
// following the reported change (modus 1). art 0: a text moved on the page;
// art 1: a postal code given to another territory as the territory tool does
// (ZuordnungNachfuehren), back and forth between two territories.
void BM_GebietsbilanzNachAenderung(benchmark::State& state)
{
    Bilanzdokument& d = Dokument();
    const clsGrundkarte& k = d.App.Grundkarte();
    if (k.AnzahlFlaechen() == 0) {
        state.SkipWithError("keine mitgelieferte Karte");
        return;
    }
    const bool text = state.range(0) == 0;
    const bool folgen = state.range(1) == 1;
    clsDokument& dok = *d.Dok;
    if (dok.Texte().Count() == 0)
        dok.TextEinfuegen(100, 100);
    clsGebietsbilanz rechner;
    int meldungen = 0;
    const int hoerer = dok.BeiAenderung([&rechner, &meldungen](const Aenderung& was) {
        rechner.Vormerken(was);
        ++meldungen;
    });
    Gebietsbilanz bilanz = rechner.Berechnen(dok);
    // A code of the middle region that goes to the next region and back.
    const Flaeche* flaeche = nullptr;
    int16_t heimat = 0;
    for (int i = k.AnzahlFlaechen() / 2; i <= k.AnzahlFlaechen() && !flaeche; ++i) {
        const Flaeche& f = k.Flaechen[static_cast<size_t>(i)];
        const int16_t nr = dok.Gebgruppe(f.Landindex, f.PLZNummer());
        if (nr > 0 && nr < 1000) {
            flaeche = &f;
            heimat = nr;
        }
    }
    int16_t ziel = static_cast<int16_t>(heimat + 1);
    for (auto _ : state) {
        state.PauseTiming();
        if (text) {
            dok.TextVerschieben(*Modellzugang(dok).Texte().Item(1), 1, 0);
        } else if (flaeche) {
            const Zuordnungsstand vorher = ZuordnungsstandNehmen(dok);
            Modellzugang(dok).Gebiete().AddGebgruppen(flaeche->PLZNummer(), flaeche->PLZNummer(), flaeche->Landindex,
                                                      ziel);
            ZuordnungNachfuehren(dok, vorher, QStringLiteral("Zuweisen"));
            ziel = ziel == heimat ? static_cast<int16_t>(heimat + 1) : heimat;
        }
        state.ResumeTiming();
        bilanz = folgen ? rechner.Nachfuehren(dok, bilanz) : rechner.Berechnen(dok);
        benchmark::DoNotOptimize(bilanz.Summe.Teile);
    }
    dok.AenderungAbmelden(hoerer);
    state.SetLabel(std::string(text ? "Text verschoben" : "PLZ zugewiesen") + (folgen ? ", nachgefuehrt" : ", ganz"));
    state.counters["ganz"] = rechner.VollstaendigBerechnet();
    state.counters["zeilenweise"] = rechner.TeilweiseBerechnet();
    state.counters["Meldungen"] = meldungen;
}
BENCHMARK(BM_GebietsbilanzNachAenderung)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The balance of three levels above the 1,000 three-digit territories (100
// two-digit areas, 10 regions by the first digit, one country) after one
// postal code moved to the next territory and back, as the territory tool
// moves it (not timed): the territory balance is brought up to date from the
// reported change (Nachfuehren), then summed up to every level.
void BM_EbenenBilanz(benchmark::State& state)
{
    Bilanzdokument& d = Dokument();
    const clsGrundkarte& k = d.App.Grundkarte();
    if (k.AnzahlFlaechen() == 0) {
        state.SkipWithError("keine mitgelieferte Karte");
        return;
    }
    clsDokument& dok = *d.Dok;
    clsEbenen& ebenen = Modellzugang(dok).Ebenen();
    if (ebenen.Leer()) {
        ebenen.EbeneAnhaengen(QStringLiteral("Bezirk"));
        ebenen.EbeneAnhaengen(QStringLiteral("Region"));
        ebenen.EbeneAnhaengen(QStringLiteral("Land"));
        ebenen.EinheitAnlegen(4, QStringLiteral("Deutschland"), 0xFFFFFF, {}, 0);
        for (int r = 0; r < 10; ++r)
            ebenen.EinheitAnlegen(3, QStringLiteral("Zone %1").arg(r), 0xCCCCCC, {}, 1);
        for (int b = 0; b < 100; ++b)
            ebenen.EinheitAnlegen(2, QStringLiteral("%1").arg(b, 2, 10, QLatin1Char('0')), 0xDDDDDD, {}, b / 10 + 1);
        for (int r = 0; r < 1000; ++r)
            ebenen.GebietVerschieben(r + 1, r / 10 + 1);
    }
    clsGebietsbilanz rechner;
    const int hoerer = dok.BeiAenderung([&rechner](const Aenderung& was) { rechner.Vormerken(was); });
    Gebietsbilanz bilanz = rechner.Berechnen(dok);
    const Flaeche* flaeche = nullptr;
    int16_t heimat = 0;
    for (int i = k.AnzahlFlaechen() / 2; i <= k.AnzahlFlaechen() && !flaeche; ++i) {
        const Flaeche& f = k.Flaechen[static_cast<size_t>(i)];
        const int16_t nr = dok.Gebgruppe(f.Landindex, f.PLZNummer());
        if (nr > 0 && nr < 1000) {
            flaeche = &f;
            heimat = nr;
        }
    }
    int16_t ziel = static_cast<int16_t>(heimat + 1);
    size_t zeilen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (flaeche) {
            const Zuordnungsstand vorher = ZuordnungsstandNehmen(dok);
            Modellzugang(dok).Gebiete().AddGebgruppen(flaeche->PLZNummer(), flaeche->PLZNummer(), flaeche->Landindex,
                                                      ziel);
            ZuordnungNachfuehren(dok, vorher, QStringLiteral("Zuweisen"));
            ziel = ziel == heimat ? static_cast<int16_t>(heimat + 1) : heimat;
        }
        state.ResumeTiming();
        bilanz = rechner.Nachfuehren(dok, bilanz);
        const std::vector<Ebenenbilanz> ebenenBilanz = EbenenBilanz(bilanz, dok.Ebenen());
        zeilen = 0;
        for (const Ebenenbilanz& e : ebenenBilanz)
            zeilen += e.Zeilen.size();
        benchmark::DoNotOptimize(zeilen);
    }
    dok.AenderungAbmelden(hoerer);
    state.counters["Zeilen"] = static_cast<double>(zeilen);
    state.counters["ganz"] = rechner.VollstaendigBerechnet();
}
BENCHMARK(BM_EbenenBilanz)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QCoreApplication>(argc, argv);
}
