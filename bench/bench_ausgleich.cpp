// Balanced territories on the shipped national map: Germany's two-digit
// regions (95 territories, from about a quarter to almost twice the mean
// of inhabitants) evened out to ±5 %; Germany's ten postal zones evened
// out to ±5 % on a sparse turnover as customer files have it (about one
// code in six valued, heavy-tailed, the rest 0); and 50 new territories
// cut over Germany to ±3 %. The neighbourhood of the postal codes is built once per
// base map and measured apart. Each run computes the result; it is applied
// once afterwards to count parts and outline lengths.

#include "Benchmain.h"
#include "document/Modellzugang.h"
#include "application/clsApp.h"
#include "core/Meldungen.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "map/clsKartenDef.h"
#include "territories/Ausgleich.h"
#include "territories/Flaechengraph.h"
#include "territories/GebieteErstellen.h"
#include "territories/Gebietsbilanz.h"
#include "territories/clsGebiete.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace {

struct Ausgleichsdokument
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    int Deutschland = 0;

    // The base map is read with the document collection.
    Ausgleichsdokument() { App.Dokumente(); }

    // A new document with the two-digit territories of Germany (or its
    // postal zones with stellen 1).
    clsDokument* Zweistellig(int stellen = 2)
    {
        clsDokument* dok = App.Dokumente().Add(true, QString());
        GebieteErstellenWahl wahl;
        wahl.Stellen = stellen;
        wahl.Laender.assign(static_cast<size_t>(App.KartenDef().Count()) + 1, 0);
        Deutschland = App.KartenDef().index(QStringLiteral("D"));
        wahl.Laender[static_cast<size_t>(Deutschland)] = 1;
        GebieteErstellen(*dok, wahl);
        return dok;
    }
};

Ausgleichsdokument& Dokument()
{
    static Ausgleichsdokument d;
    return d;
}

// Total length of all territory outlines, km.
double Umrisslaenge(const clsDokument& dok)
{
    double summe = 0;
    for (const auto& [nr, segmente] : dok.Gebiete().Gebietsumrisse()) {
        for (const Grenzsegment& s : segmente)
            summe += std::hypot(double(s.x2 - s.x1), double(s.y2 - s.y1));
    }
    return summe / kKartenEinheitenProKm;
}

// A turnover on about 18 % of Germany's codes, log-normally distributed
// (the largest code some hundred times the median, the top tenth of the
// codes more than half the sum), from a fixed seed.
void DuenneWerte(clsDokument& dok, const clsFlaechengraph& graph, int land)
{
    std::mt19937 zufall(43);
    auto gleich = [&zufall] { return (static_cast<double>(zufall()) + 0.5) / 4294967296.0; };
    for (int v = 0; v < graph.Knoten(); ++v) {
        if (graph.Land()[static_cast<size_t>(v)] != land || gleich() > 0.18)
            continue;
        const double u1 = gleich();
        const double u2 = gleich();
        const double z = std::sqrt(-2 * std::log(u1)) * std::cos(2 * 3.141592653589793 * u2);
        const double wert = std::round(1000 * std::exp(1.5 * z));
        Modellzugang(dok).Daten().SetzeZelle(land, graph.PLZ()[static_cast<size_t>(v)], wert, 1);
    }
    Modellzugang(dok).ZuordnungNeuBerechnen();
}

std::map<int, int> Teile(const clsDokument& dok)
{
    clsGebietsbilanz rechner;
    std::map<int, int> teile;
    for (const Gebietszeile& z : rechner.Berechnen(dok).Zeilen)
        teile[z.Nr] = z.Teile;
    return teile;
}

void BM_Flaechengraph(benchmark::State& state)
{
    const clsGrundkarte& karte = Dokument().App.Grundkarte();
    int kanten = 0;
    for (auto _ : state) {
        clsFlaechengraph g;
        g.Aktualisieren(karte);
        kanten = static_cast<int>(g.Nachbar().size()) / 2;
        benchmark::DoNotOptimize(kanten);
    }
    state.counters["Kanten"] = kanten;
}
BENCHMARK(BM_Flaechengraph)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_GebieteAusgleichen(benchmark::State& state)
{
    Ausgleichsdokument& d = Dokument();
    if (d.App.Grundkarte().AnzahlFlaechen() == 0) {
        state.SkipWithError("keine mitgelieferte Karte");
        return;
    }
    const bool duenn = state.range(0) != 0;
    clsDokument* dok = d.Zweistellig(duenn ? 1 : 2);
    clsFlaechengraph graph;
    graph.Aktualisieren(d.App.Grundkarte());
    Ausgleichseinstellungen e;
    e.Toleranz = 5;
    if (duenn) {
        DuenneWerte(*dok, graph, d.Deutschland);
        e.Kriterium = kSpalteWert;
    }
    Ausgleichsergebnis r;
    for (auto _ : state) {
        r = GebieteAusgleichenBerechnen(*dok, e, {}, {}, &graph);
        benchmark::DoNotOptimize(r.Wechsel.size());
    }
    const std::map<int, int> teileVorher = Teile(*dok);
    const double umrissVorher = Umrisslaenge(*dok);
    AusgleichAnwenden(*dok, r);
    const std::map<int, int> teileNachher = Teile(*dok);
    int mehrTeile = 0;
    for (const auto& [nr, teile] : teileNachher)
        mehrTeile += teile > teileVorher.at(nr) ? 1 : 0;
    state.counters["Gebiete"] = r.Beteiligte;
    state.counters["InToleranz"] = r.InnerhalbToleranz;
    state.counters["MehrTeile"] = mehrTeile;
    double schlechteste = 0;
    for (const Ausgleichszeile& z : r.Zeilen) {
        if (z.Beteiligt)
            schlechteste = std::max(schlechteste, std::abs(z.AbweichungNachher));
    }
    state.counters["AbweichungMax"] = schlechteste;
    state.counters["Verschoben"] = static_cast<double>(r.Wechsel.size());
    state.counters["UmrissVorherKm"] = umrissVorher;
    state.counters["UmrissNachherKm"] = Umrisslaenge(*dok);
    if (r.InnerhalbToleranz != r.Beteiligte || mehrTeile > 0)
        state.SkipWithError("nicht alle Gebiete ausgeglichen oder zusammenhängend");
    dok->CClose();
}
BENCHMARK(BM_GebieteAusgleichen)
    ->ArgName("duenn")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_GebieteAufteilen(benchmark::State& state)
{
    Ausgleichsdokument& d = Dokument();
    if (d.App.Grundkarte().AnzahlFlaechen() == 0) {
        state.SkipWithError("keine mitgelieferte Karte");
        return;
    }
    clsDokument* dok = d.Zweistellig();
    clsFlaechengraph graph;
    graph.Aktualisieren(d.App.Grundkarte());
    Ausgleichseinstellungen e;
    e.Toleranz = 3;
    Aufteilungswahl wahl;
    wahl.Anzahl = 50;
    wahl.Laender = {d.Deutschland};
    Ausgleichsergebnis r;
    for (auto _ : state) {
        r = GebieteAufteilenBerechnen(*dok, e, wahl, {}, &graph);
        benchmark::DoNotOptimize(r.Wechsel.size());
    }
    AusgleichAnwenden(*dok, r);
    int getrennt = 0;
    // A code that borders only other countries (78266 Büsingen inside
    // Switzerland) is a part of whatever territory holds it; so is a piece
    // of a code in several pieces whose other piece lies elsewhere in the
    // territory (the cut keeps codes whole).
    std::map<int, int> exklaven;
    for (int v = 0; v < graph.Knoten(); ++v) {
        bool imLand = false;
        for (int32_t e = graph.Anfang()[static_cast<size_t>(v)]; e < graph.Anfang()[static_cast<size_t>(v) + 1]; ++e)
            imLand = imLand
                     || graph.Land()[static_cast<size_t>(graph.Nachbar()[static_cast<size_t>(e)])] == d.Deutschland;
        if (!imLand && graph.Anfang()[static_cast<size_t>(v) + 1] > graph.Anfang()[static_cast<size_t>(v)]
            && graph.Land()[static_cast<size_t>(v)] == d.Deutschland)
            ++exklaven[dok->Gebiete().Gebgruppe(graph.PLZ()[static_cast<size_t>(v)], d.Deutschland)];
        exklaven[dok->Gebiete().Gebgruppe(graph.PLZ()[static_cast<size_t>(v)], graph.Land()[static_cast<size_t>(v)])] +=
            std::max(0, graph.LandteilAnfang()[static_cast<size_t>(v) + 1]
                            - graph.LandteilAnfang()[static_cast<size_t>(v)] - 1);
    }
    for (const auto& [nr, teile] : Teile(*dok))
        getrennt += teile > 1 + exklaven[nr] ? 1 : 0;
    state.counters["Gebiete"] = r.Beteiligte;
    state.counters["InToleranz"] = r.InnerhalbToleranz;
    state.counters["Getrennt"] = getrennt;
    state.counters["GrenzeKm"] = r.GrenzeNachher;
    if (r.InnerhalbToleranz != r.Beteiligte || getrennt > 0)
        state.SkipWithError("nicht alle Gebiete ausgeglichen oder zusammenhängend");
    dok->CClose();
}
BENCHMARK(BM_GebieteAufteilen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QCoreApplication>(argc, argv);
}
