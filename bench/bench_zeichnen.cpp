// Full redraw of the national map: every area of the shipped base map in
// territory colours with borders, postal-code labels and territory borders,
// also with the roads switched on. The document comes from the standard
// template: labels without overlaps and smooth edges are on, as for a user;
// the second argument 0 switches both off.
// With MAPORA_BILD=<file.png> the first picture is also saved for a look;
// with MAPORA_BILDER_GRUNDKARTE=<folder> the pictures of the base map's
// description (grundkarte.png, grundkarte-oesterreich.png,
// grundkarte-strassen.png) are written there; with
// MAPORA_BILDER_BESCHRIFTUNG=<folder> the before-and-after pictures of the
// labels and smooth edges (beschriftung-*.png) and those of data circles
// (datenkreise-*.png).

#include "Benchkarte.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "document/Suche.h"
#include "document/clsKarte.h"
#include "flags/FahnenZeichnen.h"
#include "map/Grundkarte.h"
#include "render/Bildausgabe.h"
#include "render/KartenZeichnen.h"
#include "render/QtZeichenflaeche.h"
#include "render/Skalierung.h"
#include "render/Textsatz.h"
#include "data/clsFarbtabelle.h"
#include "territories/clsGebiete.h"
#include "Benchmain.h"

#include <QDir>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <random>
#include <string>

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
        clsKarte& ansicht = *Modellzugang(*Dok).Karten().Item(1);
        ansicht.SetLegendeAnzeigen(true);
        ansicht.SetMassstabAnzeigen(true);
        ansicht.SetDatenbeschriftung(false);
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
    clsKarte& karte = *Modellzugang(*l.Dok).Karten().Item(1);
    karte.SetF(1);
    karte.SetX0(0);
    karte.SetY0(0);
    // 1: values per postal code in their classes, territory borders on top.
    Modellzugang(*l.Dok).SetDatenAnzeigen(static_cast<int16_t>(state.range(0) == 1 ? 1 : 0));
    Modellzugang(*l.Dok).SetGebietsweise(state.range(0) != 1);
    Modellzugang(*l.Dok).ColorIndexNeu();
    karte.SetStrassenAnzeigen(state.range(0) == 2);
    const bool optionen = state.range(1) != 0;
    karte.SetBeschriftungenOhneUeberschneidung(optionen);
    l.App.Options().Kantenglaettung = optionen;
    bool gespeichert = qEnvironmentVariableIsEmpty("MAPORA_BILD") || state.range(0) == 0;
    for (auto _ : state) {
        QImage bild = DokumentAlsBild(*l.Dok, kGroesse);
        if (!gespeichert) {
            bild.save(qEnvironmentVariable("MAPORA_BILD"));
            gespeichert = true;
        }
        benchmark::DoNotOptimize(bild.constBits());
    }
    karte.SetStrassenAnzeigen(false);
    karte.SetBeschriftungenOhneUeberschneidung(true);
    l.App.Options().Kantenglaettung = true;
    state.SetLabel(std::string(state.range(0) == 0   ? "Gebietsfarben"
                               : state.range(0) == 1 ? "Datenklassen"
                                                     : "Gebietsfarben mit Strassen")
                   + (optionen ? ", geglaettet, ohne Ueberschneidung" : ", wie bisher"));
}
// Argument 0: territory colours, 1: value classes, 2: territory colours with
// the roads; argument 1: smooth edges and labels without overlaps (1) or not (0).
BENCHMARK(BM_NationaleAnsicht)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({0, 0})
    ->Args({2, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The label placement alone for the national view: the template's places
// (argument 0) or every place of the list (1), with the roads' signs.
void BM_Beschriftung(benchmark::State& state)
{
    Landkarte& l = Karte();
    clsKarte& karte = *Modellzugang(*l.Dok).Karten().Item(1);
    karte.SetF(1);
    karte.SetX0(0);
    karte.SetY0(0);
    karte.SetX1(0);
    karte.SetY1(0);
    karte.SetX2(kGroesse.width());
    karte.SetY2(kGroesse.height());
    const int32_t ab = karte.StaedteAb();
    if (state.range(0) == 1) {
        karte.SetStaedteAb(1);
        karte.SetStrassenAnzeigen(true);
    }
    QImage bild = QtZeichenflaeche::NeuesBild(kGroesse.width(), kGroesse.height());
    QtZeichenflaeche z(bild, false);
    const ZeichenHaken& haken = FahnenHaken(l.App);
    size_t gesetzt = 0;
    size_t ausgelassen = 0;
    for (auto _ : state) {
        const Beschriftungsplan p = BeschriftungPlanen(z, Bildziel(*l.Dok), *l.Dok, karte, 1.0, haken);
        gesetzt = p.Gesetzt.size();
        ausgelassen = p.Ausgelassen.size();
        benchmark::DoNotOptimize(gesetzt);
    }
    karte.SetStaedteAb(ab);
    karte.SetStrassenAnzeigen(false);
    state.counters["gesetzt"] = static_cast<double>(gesetzt);
    state.counters["ausgelassen"] = static_cast<double>(ausgelassen);
}
BENCHMARK(BM_Beschriftung)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A city: magnification 16 around Cologne.
void BM_Stadtansicht(benchmark::State& state)
{
    // Argument 2: the same with every kept text forgotten before each
    // picture, as the first picture after zooming.
    const bool vergessen = state.range(1) != 0;
    Landkarte& l = Karte();
    clsKarte& karte = *Modellzugang(*l.Dok).Karten().Item(1);
    karte.SetX1(0);
    karte.SetY1(0);
    karte.SetX2(kGroesse.width());
    karte.SetY2(kGroesse.height());
    karte.SetF(static_cast<double>(state.range(0)));
    GeheZu(karte, QStringLiteral("50667"));
    Modellzugang(*l.Dok).SetDatenAnzeigen(1);
    const bool optionen = state.range(2) != 0;
    karte.SetBeschriftungenOhneUeberschneidung(optionen);
    l.App.Options().Kantenglaettung = optionen;
    for (auto _ : state) {
        if (vergessen) {
            state.PauseTiming();
            Textsatz::Hier().Leeren();
            state.ResumeTiming();
        }
        QImage bild = DokumentAlsBild(*l.Dok, kGroesse);
        benchmark::DoNotOptimize(bild.constBits());
    }
    karte.SetF(1);
    karte.SetX0(0);
    karte.SetY0(0);
    karte.SetBeschriftungenOhneUeberschneidung(true);
    l.App.Options().Kantenglaettung = true;
}
// Argument 1: the map zoom factor, 16 for the city, 4 for the region with
// code labels in many sizes; argument 3: smooth edges and labels without
// overlaps (1) or not (0).
BENCHMARK(BM_Stadtansicht)
    ->Args({16, 0, 1})
    ->Args({4, 0, 1})
    ->Args({4, 1, 1})
    ->Args({16, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Loading the base map, building the document and drawing it once.
void BM_ErstesBildNachDemLaden(benchmark::State& state)
{
    for (auto _ : state) {
        Landkarte l;
        QImage bild = DokumentAlsBild(*l.Dok, kGroesse);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_ErstesBildNachDemLaden)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The pictures of the base map's description: one territory per country
// and leading digit (Germany in warm tones, Austria green, Switzerland blue)
// with the area borders.
void GrundkartenBilder(const QString& ordner)
{
    KonsolenMeldungen meldung;
    clsApp app(QStringLiteral(MAPORA_SHARE_DIR), meldung);
    clsDokument& dok = *app.Dokumente().Add(true, QString());
    clsGebiete& g = Modellzugang(dok).Gebiete();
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
    Modellzugang(dok).ZuordnungNeuBerechnen();
    clsKarte& karte = *Modellzugang(dok).Karten().Item(1);
    karte.SetGebieteAnzeigen(false);
    karte.SetPostleitzahlenAnzeigen(false);
    karte.SetOrteAnzeigen(false);
    karte.SetOrtsbezeichnungenAnzeigen(false);
    karte.SetFahnenAnzeigen(false);
    karte.SetLegendeAnzeigen(false);
    karte.SetLegendeAnzeigenIndividuell(false); // the template's legend would name other colours
    karte.SetMassstabAnzeigen(true);

    const QSize ganz(1100, 1300);
    karte.SetX1(0);
    karte.SetY1(0);
    karte.SetX2(ganz.width());
    karte.SetY2(ganz.height());
    DokumentAlsBild(dok, ganz, 1.0).save(QDir(ordner).filePath(QStringLiteral("grundkarte.png")));

    karte.SetStrassenAnzeigen(true);
    DokumentAlsBild(dok, ganz, 1.0).save(QDir(ordner).filePath(QStringLiteral("grundkarte-strassen.png")));
    karte.SetStrassenAnzeigen(false);

    // Austria close up: about 620 km from west to east, with the codes.
    const QSize nah(1600, 800);
    karte.SetX2(nah.width());
    karte.SetY2(nah.height());
    karte.SetF(1);
    const double proEinheit = Skalieren(Zielgeraet{}, dok, karte, 1.0).f;
    karte.SetF(nah.width() / (620 * 17.8 * proEinheit));
    karte.SetPostleitzahlenAnzeigen(true);
    const Skalierung s = Skalieren(Zielgeraet{}, dok, karte, 1.0);
    const double mitteX = 2750;
    const double mitteY = -5150;
    karte.SetX0(-(mitteX - dok.x1()) + nah.width() / 2.0 / s.f);
    karte.SetY0(-(dok.y2() - mitteY) + nah.height() / 2.0 / s.f);
    DokumentAlsBild(dok, nah, 1.0).save(QDir(ordner).filePath(QStringLiteral("grundkarte-oesterreich.png")));
}

// Pictures of the labels and edges before and after (both options off and
// on) for the description: the national view of a new document and a
// close-up of the Ruhr with the places from 50,000 inhabitants.
void BeschriftungsBilder(const QString& ordner)
{
    KonsolenMeldungen meldung;
    clsApp app(QStringLiteral(MAPORA_SHARE_DIR), meldung);
    clsDokument& dok = *app.Dokumente().Add(true, QString());
    clsKarte& karte = *Modellzugang(dok).Karten().Item(1);
    const auto zeichnen = [&](const QString& name, QSize groesse) {
        for (const bool an : {false, true}) {
            karte.SetBeschriftungenOhneUeberschneidung(an);
            app.Options().Kantenglaettung = an;
            DokumentAlsBild(dok, groesse, 1.0, FahnenHaken(app))
                .save(QDir(ordner).filePath(name
                                            + (an ? QStringLiteral("-nachher.png") : QStringLiteral("-vorher.png"))));
        }
    };
    zeichnen(QStringLiteral("beschriftung-national"), QSize(1100, 1300)); // the template's places
    karte.SetStaedteAb(100000);
    zeichnen(QStringLiteral("beschriftung-national-100000"), QSize(1100, 1300));
    const QSize nah(1600, 1000);
    karte.SetX1(0);
    karte.SetY1(0);
    karte.SetX2(nah.width());
    karte.SetY2(nah.height());
    karte.SetF(10);
    karte.SetStaedteAb(50000);
    GeheZu(karte, QStringLiteral("45879")); // Gelsenkirchen, between Duisburg and Dortmund
    zeichnen(QStringLiteral("beschriftung-ruhrgebiet"), nah);

    // Data circles with their legend, nationally and around Cologne: values
    // on every 25th area.
    karte.SetBeschriftungenOhneUeberschneidung(true);
    app.Options().Kantenglaettung = true;
    const clsGrundkarte& grund = app.Grundkarte();
    for (int i = 1; i <= grund.AnzahlFlaechen(); i += 25) {
        const Flaeche& f = grund.Flaechen[static_cast<size_t>(i)];
        Modellzugang(dok).Daten().SetzeZelle(f.Landindex, f.PLZNummer(), (i * 37) % 1000 + 1, 1);
    }
    Modellzugang(dok).SetDatenAnzeigen(2);
    Modellzugang(dok).SetGebietsweise(false);
    karte.SetLegendeAnzeigen(true);
    karte.SetStaedteAb(250000);
    Modellzugang(dok).DatenNeuBerechnen();
    const QSize ganz(1100, 1300);
    karte.SetX1(0);
    karte.SetY1(0);
    karte.SetX2(ganz.width());
    karte.SetY2(ganz.height());
    karte.SetF(1);
    karte.SetX0(0);
    karte.SetY0(0);
    DokumentAlsBild(dok, ganz, 1.0, FahnenHaken(app))
        .save(QDir(ordner).filePath(QStringLiteral("datenkreise-national.png")));
    karte.SetX2(nah.width());
    karte.SetY2(nah.height());
    karte.SetF(16);
    GeheZu(karte, QStringLiteral("50667"));
    DokumentAlsBild(dok, nah, 1.0, FahnenHaken(app))
        .save(QDir(ordner).filePath(QStringLiteral("datenkreise-koeln.png")));
}

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QGuiApplication>(argc, argv, [] {
        if (!qEnvironmentVariableIsEmpty("MAPORA_BILDER_GRUNDKARTE"))
            GrundkartenBilder(qEnvironmentVariable("MAPORA_BILDER_GRUNDKARTE"));
        if (!qEnvironmentVariableIsEmpty("MAPORA_BILDER_BESCHRIFTUNG"))
            BeschriftungsBilder(qEnvironmentVariable("MAPORA_BILDER_BESCHRIFTUNG"));
    });
}
