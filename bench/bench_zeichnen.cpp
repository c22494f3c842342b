// Full redraw of the national map: every area of the shipped base map in
// territory colours with borders, postal-code labels and territory borders,
// also with the roads switched on.
// With MAPORA_BILD=<file.png> the first picture is also saved for a look;
// with MAPORA_BILDER_GRUNDKARTE=<folder> the pictures of the base map's
// description (grundkarte.png, grundkarte-oesterreich.png,
// grundkarte-strassen.png) are written there.

#include "Benchkarte.h"
#include "core/Meldungen.h"
#include "core/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "render/Bildausgabe.h"
#include "render/Skalierung.h"
#include "render/Textsatz.h"
#include "data/clsFarbtabelle.h"
#include "territories/clsGebiete.h"
#include "Benchmain.h"

#include <QDir>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <random>

namespace {

struct Landkarte
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    clsDokument* Dok = nullptr;

    Landkarte()
    {
        Dok = App.Dokumente().Add(true, QString());
        NationaleTestkarte(*Dok);
        clsKarte& ansicht = *Dok->Karten().Item(1);
        ansicht.LegendeAnzeigen = true;
        ansicht.MassstabAnzeigen = true;
        ansicht.Datenbeschriftung = false;
    }
};

Landkarte& Karte()
{
    static Landkarte karte;
    return karte;
}

const QSize kGroesse(1920, 1080);

// The whole country as the window shows it first, with the labels the
// default settings allow.
void BM_NationaleAnsicht(benchmark::State& state)
{
    Landkarte& l = Karte();
    clsKarte& karte = *l.Dok->Karten().Item(1);
    karte.F = 1;
    karte.x0 = 0;
    karte.y0 = 0;
    // 1: values per postal code in their classes, territory borders on top.
    l.Dok->DatenAnzeigen = static_cast<int16_t>(state.range(0) == 1 ? 1 : 0);
    l.Dok->Gebietsweise = state.range(0) != 1;
    l.Dok->ColorIndexNeu();
    karte.StrassenAnzeigen = state.range(0) == 2;
    bool gespeichert = qEnvironmentVariableIsEmpty("MAPORA_BILD") || state.range(0) == 0;
    for (auto _ : state) {
        QImage bild = DokumentAlsBild(*l.Dok, kGroesse);
        if (!gespeichert) {
            bild.save(qEnvironmentVariable("MAPORA_BILD"));
            gespeichert = true;
        }
        benchmark::DoNotOptimize(bild.constBits());
    }
    karte.StrassenAnzeigen = false;
    state.SetLabel(state.range(0) == 0 ? "Gebietsfarben" : state.range(0) == 1 ? "Datenklassen" : "Gebietsfarben mit Strassen");
}
// Argument 0: territory colours, 1: value classes, 2: territory colours with the roads.
BENCHMARK(BM_NationaleAnsicht)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A city: magnification 16 around Cologne.
void BM_Stadtansicht(benchmark::State& state)
{
    // Argument 2: the same with every kept text forgotten before each
    // picture, as the first picture after zooming.
    const bool vergessen = state.range(1) != 0;
    Landkarte& l = Karte();
    clsKarte& karte = *l.Dok->Karten().Item(1);
    karte.x1 = 0;
    karte.y1 = 0;
    karte.x2 = kGroesse.width();
    karte.y2 = kGroesse.height();
    karte.F = static_cast<double>(state.range(0));
    karte.GeheZu(QStringLiteral("50667"));
    l.Dok->DatenAnzeigen = 1;
    for (auto _ : state) {
        if (vergessen) {
            state.PauseTiming();
            Textsatz::Hier().Leeren();
            state.ResumeTiming();
        }
        QImage bild = DokumentAlsBild(*l.Dok, kGroesse);
        benchmark::DoNotOptimize(bild.constBits());
    }
    karte.F = 1;
    karte.x0 = 0;
    karte.y0 = 0;
}
// Argument 1: the map zoom factor, 16 for the city, 4 for the region with
// code labels in many sizes.
BENCHMARK(BM_Stadtansicht)->Args({16, 0})->Args({4, 0})->Args({4, 1})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Loading the base map, building the document and drawing it once.
void BM_ErstesBildNachDemLaden(benchmark::State& state)
{
    for (auto _ : state) {
        Landkarte l;
        QImage bild = DokumentAlsBild(*l.Dok, kGroesse);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_ErstesBildNachDemLaden)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

// The pictures of the base map's description: one territory per country
// and leading digit (Germany in warm tones, Austria green, Switzerland blue)
// with the area borders.
void GrundkartenBilder(const QString& ordner)
{
    KonsolenMeldungen meldung;
    clsApp app(QStringLiteral(MAPORA_SHARE_DIR), meldung);
    clsDokument& dok = *app.Dokumente().Add(true, QString());
    clsGebiete& g = dok.Gebiete();
    // Colours as the documents store them: red + 256 green + 65536 blue.
    auto farbe = [](int r, int gr, int b) { return static_cast<uint32_t>(r + 256 * gr + 65536 * b); };
    int16_t nr = 0;
    for (int land = 1; land <= 3; ++land) {
        for (int d = 0; d <= 9; ++d) {
            const int hell = 175 + 8 * ((d * 7) % 10);
            const uint32_t c = land == 1   ? farbe(255, hell, 120 + 10 * (d % 3))
                               : land == 2 ? farbe(hell - 40, 225, hell - 60)
                                           : farbe(hell - 40, hell - 10, 255);
            const int stelle = land == 1 ? 10000 : 1000;
            ++nr;
            g.Add(0, 0, nr, QStringLiteral("%1-%2").arg(land).arg(d), c, {});
            g.AddGebietsGruppe({d * stelle, d * stelle + stelle - 1, nr, static_cast<int16_t>(land)});
        }
    }
    dok.ZuordnungNeuBerechnen();
    clsKarte& karte = *dok.Karten().Item(1);
    karte.GebieteAnzeigen = false;
    karte.PostleitzahlenAnzeigen = false;
    karte.OrteAnzeigen = false;
    karte.OrtsbezeichnungenAnzeigen = false;
    karte.FahnenAnzeigen = false;
    karte.LegendeAnzeigen = false;
    karte.LegendeAnzeigenIndividuell = false; // the template's legend would name other colours
    karte.MassstabAnzeigen = true;

    const QSize ganz(1100, 1300);
    karte.x1 = 0;
    karte.y1 = 0;
    karte.x2 = ganz.width();
    karte.y2 = ganz.height();
    DokumentAlsBild(dok, ganz, 1.0).save(QDir(ordner).filePath(QStringLiteral("grundkarte.png")));

    karte.StrassenAnzeigen = true;
    DokumentAlsBild(dok, ganz, 1.0).save(QDir(ordner).filePath(QStringLiteral("grundkarte-strassen.png")));
    karte.StrassenAnzeigen = false;

    // Austria close up: about 620 km from west to east, with the codes.
    const QSize nah(1600, 800);
    karte.x2 = nah.width();
    karte.y2 = nah.height();
    karte.F = 1;
    const double proEinheit = Skalieren(Zielgeraet{}, dok, karte, 1.0).f;
    karte.F = nah.width() / (620 * 17.8 * proEinheit);
    karte.PostleitzahlenAnzeigen = true;
    const Skalierung s = Skalieren(Zielgeraet{}, dok, karte, 1.0);
    const double mitteX = 2750;
    const double mitteY = -5150;
    karte.x0 = -(mitteX - dok.x1) + nah.width() / 2.0 / s.f;
    karte.y0 = -(dok.y2 - mitteY) + nah.height() / 2.0 / s.f;
    DokumentAlsBild(dok, nah, 1.0).save(QDir(ordner).filePath(QStringLiteral("grundkarte-oesterreich.png")));
}

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QGuiApplication>(argc, argv, [] {
        if (!qEnvironmentVariableIsEmpty("MAPORA_BILDER_GRUNDKARTE"))
            GrundkartenBilder(qEnvironmentVariable("MAPORA_BILDER_GRUNDKARTE"));
    });
}
