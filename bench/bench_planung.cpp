// Planning from flags on the shipped map: catchment zones of 1,000 flags
// (zones of 10 and 20 km) and sales territories around 500 flags spread over
// Germany (radius 50 km), including range list, outlines and labels.

#include "core/Meldungen.h"
#include "core/clsOptions.h"
#include "document/clsKarte.h"
#include "flags/FahnenZeichnen.h"
#include "flags/Symbole.h"
#include "render/Bildausgabe.h"
#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "planning/Umkreise.h"
#include "territories/clsGebiete.h"
#include "Benchmain.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// Holds the application and one document whose territories and flags are set up by the
// constructor.
struct Planungskarte
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    clsDokument* Dok = nullptr;

    // Ten regions by first digit in Germany, Austria and Switzerland one
    // each, and `anzahl` flags on random German areas.
    explicit Planungskarte(int anzahl)
    {
        Dok = App.Dokumente().Add(true, QString());
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        g.EchteEntfernen();
        for (int r = 0; r < 10; ++r) {
            g.Add(0, 0, static_cast<int16_t>(r + 1), QStringLiteral("Region %1").arg(r), 0xCCFFCC, {});
            // Region r covers codes r*10000 to r*10000+9999 in country 1; for example, r = 4 sends
            // 40000–49999 to territory 5.
            g.AddGebietsGruppe({r * 10000, r * 10000 + 9999, static_cast<int16_t>(r + 1), 1});
        }
        g.Add(0, 0, 11, QStringLiteral("Österreich"), 0xFFEEDD, {});
        // Austria and Switzerland each take the whole code range 0–99999 of countries 2 and 3, as
        // territories 11 and 12.
        g.AddGebietsGruppe({0, 99999, 11, 2});
        g.Add(0, 0, 12, QStringLiteral("Schweiz"), 0xDDEEFF, {});
        g.AddGebietsGruppe({0, 99999, 12, 3});
        Modellzugang(*Dok).ZuordnungNeuBerechnen();

        const clsGrundkarte& k = App.Grundkarte();
        std::vector<int> deutsch;
        for (int i = 1; i <= k.AnzahlFlaechen(); ++i) {
            // Country index 1 is taken as German, matching the country used for the ten regions.
            if (k.Flaechen[static_cast<size_t>(i)].Landindex == 1)
                deutsch.push_back(i);
        }
        std::mt19937 zufall(11);
        // The empty check avoids a modulo by zero; with no German areas, no flags are added.
        for (int i = 0; i < anzahl && !deutsch.empty(); ++i) {
            const Flaeche& f = k.Flaechen[static_cast<size_t>(deutsch[zufall() % deutsch.size()])];
            // The colour varies only in its green byte: k = 199 gives 0x0000FF + 199*256 =
            // 0x00C7FF.
            Modellzugang(*Dok).Fahnen().Add(f.PLZNummer(), f.Landindex, 0, 0, QStringLiteral("Standort %1").arg(i),
                                            0x0000FF + (zufall() % 200) * 256, 2, true, {}, {}, {});
        }
    }
};

void BM_Einzugsbereiche(benchmark::State& state)
{
    // The zone settings are set once before the loop, so only the calculation is measured.
    Planungskarte p(1000);
    {
        clsDokument::Umkreiseinstellungen e = p.Dok->Umkreise();
        e.EZone1 = 10;
        e.EZone2 = 20;
        e.EMitUeberschneidung = true;
        p.Dok->UmkreiseSetzen(e);
    }
    for (auto _ : state) {
        EinzugsbereicheBerechnen(*p.Dok);
        benchmark::DoNotOptimize(p.Dok->Daten().Count());
    }
    state.counters["Flaechen"] = p.App.Grundkarte().AnzahlFlaechen();
    state.counters["PLZ"] = p.Dok->Daten().Count();
}
BENCHMARK(BM_Einzugsbereiche)->Unit(benchmark::kMillisecond);

void BM_Vertriebsgebiete(benchmark::State& state)
{
    Planungskarte p(500);
    QString gebiete, bereiche;
    // Saves the territories as text before the loop. They are restored with timing paused, so
    // every run starts from the same plan.
    p.Dok->Gebiete().GebietezuText(gebiete, bereiche);
    for (auto _ : state) {
        VertriebsgebieteBerechnen(*p.Dok, {50, true, false, 0xFFFFFF});
        benchmark::DoNotOptimize(p.Dok->Gebiete().GebietsgrenzenCount());
        state.PauseTiming();
        GebieteWiederherstellen(*p.Dok, gebiete, bereiche);
        state.ResumeTiming();
    }
    // Runs the calculation once more because the loop left the territories restored, so the
    // counters below read a computed result.
    VertriebsgebieteBerechnen(*p.Dok, {50, true, false, 0xFFFFFF});
    state.counters["Gebiete"] = p.Dok->Gebiete().Count() - 1;
    state.counters["Grenzen"] = p.Dok->Gebiete().GebietsgrenzenCount();
}
BENCHMARK(BM_Vertriebsgebiete)->Unit(benchmark::kMillisecond);

// The national map with flags at large cities: catchment zones (zone 1 of
// 15 km, zone 2 of 30 km) or sales territories of 60 km in the flags' colours.
void PlanungsbildSpeichern(const QString& datei, bool vertrieb)
{
    // No random flags are placed; the twenty fixed cities below are the only flags.
    Planungskarte p(0);
    clsDokument& dok = *p.Dok;
    p.App.Options().SetSymbolverzeichnis(QStringLiteral(MAPORA_SHARE_DIR "/Symbole"));
    // All display settings are applied to the document's first map.
    clsKarte& karte = *Modellzugang(dok).Karten().Item(1);
    karte.SetFahneZeilen(1);
    karte.SetPostleitzahlenAnzeigen(false);
    karte.SetOrtsbezeichnungenAnzeigen(false);
    karte.SetLegendeAnzeigenIndividuell(false);
    const struct
    {
        int32_t plz;
        const char* text;
        uint32_t farbe;
    } standorte[] = {
        {10115, "Berlin", 0x0000D0},     {20095, "Hamburg", 0x00A000},     {80331, "München", 0xC00000},
        {50667, "Köln", 0x800080},       {60311, "Frankfurt", 0x0080FF},   {70173, "Stuttgart", 0x008080},
        {40213, "Düsseldorf", 0x808000}, {44135, "Dortmund", 0x4040C0},    {4109, "Leipzig", 0xC04040},
        {28195, "Bremen", 0x40C040},     {30159, "Hannover", 0xC0C000},    {90402, "Nürnberg", 0x00C0C0},
        {1067, "Dresden", 0xC000C0},     {24103, "Kiel", 0x606060},        {18055, "Rostock", 0x2060A0},
        {99084, "Erfurt", 0xA06020},     {66111, "Saarbrücken", 0x20A060}, {79098, "Freiburg", 0x6020A0},
        {93047, "Regensburg", 0xA02060}, {34117, "Kassel", 0x60A020},
    };
    for (const auto& s : standorte)
        Modellzugang(dok).Fahnen().Add(s.plz, 1, 0, 0, QString::fromUtf8(s.text), s.farbe, 2, true, {}, {}, {});
    if (vertrieb) {
        VertriebsgebieteBerechnen(dok, {60, true, false, 0xFFFFFF});
    } else {
        clsDokument::Umkreiseinstellungen e = dok.Umkreise();
        e.EZone1 = 15;
        e.EZone2 = 30;
        e.EMitUeberschneidung = true;
        dok.UmkreiseSetzen(e);
        dok.Skala(5, 0xE0F0FF, 0xC00000);
        // Zones show per postal code, not summed per territory.
        Modellzugang(dok).SetGebietsweise(false);
        EinzugsbereicheBerechnen(dok);
        karte.SetLegendeAnzeigen(true);
        karte.SetGebieteAnzeigen(false);
    }
    Symbolspeicher symbole(p.App.Options().Symbolverzeichnis());
    // Renders the document at 900 by 1100 pixels and scale 1.0, with flags drawn using the symbols
    // from the configured folder, and saves the image to `datei`.
    DokumentAlsBild(dok, QSize(900, 1100), 1.0, FahnenHaken(p.App.Options(), symbole)).save(datei);
}

} // namespace

int main(int argc, char** argv)
{
    // Each environment variable that is set names a file, and the matching picture (catchment
    // zones or sales territories) is saved there.
    return BenchmarksAusfuehren<QGuiApplication>(argc, argv, [] {
        if (!qEnvironmentVariableIsEmpty("MAPORA_BILD_EINZUG"))
            PlanungsbildSpeichern(qEnvironmentVariable("MAPORA_BILD_EINZUG"), false);
        if (!qEnvironmentVariableIsEmpty("MAPORA_BILD_VERTRIEB"))
            PlanungsbildSpeichern(qEnvironmentVariable("MAPORA_BILD_VERTRIEB"), true);
    });
}
