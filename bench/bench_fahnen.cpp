// Flags on the national map: a full redraw with 1,000 flags (text boxes,
// symbol pictures, pins), 5,000 flags on a full-HD picture, and the flag hit
// test under the mouse.
// With MAPORA_BILD=<file.png> a zoomed section of the flag map is saved for
// a look; with MAPORA_BILD_NATIONAL=<file.png> the national map with 300
// flags, the layer of the federal states and the large cities.

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/FahnenZeichnen.h"
#include "flags/Symbole.h"
#include "flags/clsFahnen.h"
#include "map/clsLayern.h"
#include "map/clsOrte.h"
#include "render/Bildausgabe.h"
#include "render/QtZeichenflaeche.h"
#include "render/Skalierung.h"
#include "render/Textsatz.h"
#include "territories/clsGebiete.h"
#include "Benchmain.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <random>

namespace {

struct Fahnenkarte
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    clsDokument* Dok = nullptr;
    Symbolspeicher Symbole;

    // symbolzahl: how many of the built-in symbols the flags use, in six
    // colours each: 5 give 30 pairs (all fit the symbol cache), 8 give 48.
    explicit Fahnenkarte(unsigned symbolzahl = 8, int anzahl = 1000)
    {
        App.Options().SetSymbolverzeichnis(QStringLiteral(MAPORA_SHARE_DIR "/Symbole"));
        Dok = App.Dokumente().Add(true, QString());
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        const uint32_t farben[] = {0xCCFFCC, 0xCCCCFF, 0xFFCCCC, 0xCCFFFF, 0xFFFFCC, 0x99FF99, 0x9999FF, 0xFF9999};
        for (int r = 0; r < 10; ++r) {
            g.Add(0, 0, static_cast<int16_t>(r + 1), QStringLiteral("Region %1").arg(r), farben[r % 8], {});
            g.AddGebietsGruppe({r * 10000, r * 10000 + 9999, static_cast<int16_t>(r + 1), 1});
        }
        g.Add(0, 0, 11, QStringLiteral("Österreich"), 0xFFEEDD, {});
        g.AddGebietsGruppe({0, 99999, 11, 2});
        g.Add(0, 0, 12, QStringLiteral("Schweiz"), 0xDDEEFF, {});
        g.AddGebietsGruppe({0, 99999, 12, 3});
        Modellzugang(*Dok).ZuordnungNeuBerechnen();

        // Flags on random areas: a third plain pins, the rest with a
        // symbol in one of six colours; texts of one to three lines.
        const uint32_t fahnenfarben[] = {0xFF0000, 0x0000FF, 0x00A000, 0x0080FF, 0x800080, 0x404040};
        const auto& symbole = StandardSymbole();
        std::mt19937 zufall(7);
        const clsGrundkarte& k = App.Grundkarte();
        clsFahnen& fahnen = Modellzugang(*Dok).Fahnen();
        for (int i = 0; i < anzahl; ++i) {
            const Flaeche& f = k.Flaechen[1 + zufall() % static_cast<unsigned>(k.AnzahlFlaechen())];
            QString text = QStringLiteral("Kunde %1").arg(i);
            if (i % 2 == 0)
                text += QStringLiteral("<br/>") + f.Name.trimmed();
            if (i % 5 == 0)
                text += QStringLiteral("<br/>Umsatz %1 T€").arg(zufall() % 900 + 100);
            const QString symbol = i % 3 == 0 ? QString() : symbole[zufall() % symbolzahl];
            fahnen.Add(f.PLZNummer(), f.Landindex, 0, 0, text, fahnenfarben[zufall() % 6],
                       static_cast<int16_t>(zufall() % 3), true, {}, symbol,
                       i % 4 == 0 ? QStringLiteral("Notiz: Besuch") : QString());
        }
        clsKarte& karte = *Modellzugang(*Dok).Karten().Item(1);
        karte.SetPostleitzahlenAnzeigen(false);
        karte.SetOrtsbezeichnungenAnzeigen(false);
        karte.SetFahneZeilen(2);
    }

    ZeichenHaken Haken() { return FahnenHaken(App.Options(), Symbole); }
};

// The whole picture of the document again and again.
void BildMessen(benchmark::State& state, Fahnenkarte& l, QSize groesse, bool fahnen)
{
    Modellzugang(*l.Dok).Karten().Item(1)->SetFahnenAnzeigen(fahnen);
    const ZeichenHaken haken = l.Haken();
    for (auto _ : state) {
        QImage bild = DokumentAlsBild(*l.Dok, groesse, 1.0, haken);
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["Fahnen"] = l.Dok->Fahnen().Count();
}

// Argument 0: flags hidden (the map alone); 5 or 8: flags shown, with that
// many symbols.
void BM_FahnenZeichnen(benchmark::State& state)
{
    Fahnenkarte l(state.range(0) == 0 ? 8u : static_cast<unsigned>(state.range(0)));
    BildMessen(state, l, QSize(1600, 1200), state.range(0) != 0);
}
BENCHMARK(BM_FahnenZeichnen)
    ->Arg(0)
    ->Arg(5)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 5,000 flags with text boxes on a full-HD picture of the national map.
// Argument 0: flags hidden (the map alone), 1: flags shown. The difference
// of the two is the flag drawing.
void BM_FahnenZeichnen5000(benchmark::State& state)
{
    Fahnenkarte l(5, 5000);
    BildMessen(state, l, QSize(1920, 1080), state.range(0) != 0);
}
BENCHMARK(BM_FahnenZeichnen5000)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 5,000 flags with text boxes over a finished full-HD national map: the
// flag step of the drawing alone.
struct FahnenUeberKarte
{
    Fahnenkarte l{5, 5000};
    clsKarte& karte = *Modellzugang(*l.Dok).Karten().Item(1);
    ZeichenHaken haken = l.Haken();
    QImage bild;
    Skalierung s;
    QRect clip;

    FahnenUeberKarte()
    {
        karte.SetFahnenAnzeigen(false);
        bild = DokumentAlsBild(*l.Dok, QSize(1920, 1080), 1.0, haken);
        karte.SetFahnenAnzeigen(true);
        s = Skalieren(Zielgeraet{}, *l.Dok, karte, 1.0);
        clip = Clipbereich(s, Zielgeraet{});
    }

    [[gnu::noinline]] void Zeichnen()
    {
        QtZeichenflaeche z(bild, false);
        Zeichenergebnis ergebnis;
        haken.Fahnen(z, s, clip, *l.Dok, karte, 1.0, ergebnis);
        ZeichnungUebernehmen(*l.Dok, ergebnis);
        benchmark::DoNotOptimize(bild.constBits());
    }
};

// As the window redraws the flags on top of the map after it has shown
// them once.
void BM_FahnenAufKarte5000(benchmark::State& state)
{
    FahnenUeberKarte u;
    u.Zeichnen();
    for (auto _ : state)
        u.Zeichnen();
    state.counters["Fahnen"] = u.l.Dok->Fahnen().Count();
}
BENCHMARK(BM_FahnenAufKarte5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The first drawing of the 5,000 flags: after loading or zooming every box
// text is measured, shaped and rasterised once. Before each run the kept
// texts and glyphs are forgotten.
void BM_FahnenErstesZeichnen5000(benchmark::State& state)
{
    FahnenUeberKarte u;
    clsFahnen& fahnen = Modellzugang(*u.l.Dok).Fahnen();
    for (auto _ : state) {
        state.PauseTiming();
        Textsatz::Hier().Leeren();
        for (int i = 1; i <= fahnen.Count(); ++i)
            fahnen.Item(i).Satz.reset();
        state.ResumeTiming();
        u.Zeichnen();
    }
    state.counters["Fahnen"] = fahnen.Count();
}
BENCHMARK(BM_FahnenErstesZeichnen5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One hover: FahneFinden at a pixel, cycling through flag points, box
// pixels and empty map, after the map was drawn once.
void BM_FahneFinden(benchmark::State& state)
{
    Fahnenkarte l;
    const ZeichenHaken haken = l.Haken();
    const QSize groesse(1600, 1200);
    DokumentAlsBild(*l.Dok, groesse, 1.0, haken);
    clsKarte& karte = *Modellzugang(*l.Dok).Karten().Item(1);
    QImage schatten = QtZeichenflaeche::NeuesBild(groesse.width(), groesse.height());
    QtZeichenflaeche z(schatten, false);
    std::vector<QPointF> punkte;
    std::mt19937 zufall(3);
    for (int i = 1; i <= 64; ++i) {
        const QPoint p = FahnenXY(*l.Dok, karte, static_cast<int>(1 + zufall() % 1000), 1.0);
        punkte.emplace_back(p.x(), p.y() - 3);                 // on the pin
        punkte.emplace_back(p.x() + 12, p.y() - 20);           // near the box
        punkte.emplace_back(zufall() % 1600, zufall() % 1200); // anywhere
    }
    size_t i = 0;
    int gefunden = 0;
    QString text;
    for (auto _ : state) {
        const QPointF& p = punkte[i++ % punkte.size()];
        gefunden += FahneFinden(z, *l.Dok, karte, 1.0, p.x(), p.y(), text, l.Symbole) > 0 ? 1 : 0;
        benchmark::DoNotOptimize(gefunden);
    }
    state.counters["Trefferquote"] = benchmark::Counter(gefunden, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FahneFinden)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A section around the Rhine and Ruhr with the flags of the benchmark plus
// a few with radius circles, for a look at the result.
void BildSpeichern(const QString& datei)
{
    Fahnenkarte l;
    clsKarte& karte = *Modellzugang(*l.Dok).Karten().Item(1);
    karte.SetOrteAnzeigen(true);
    karte.SetFahneTextFeld(false);
    clsFahnen& fahnen = Modellzugang(*l.Dok).Fahnen();
    const clsGrundkarte& k = l.App.Grundkarte();
    const struct
    {
        int32_t plz;
        const char* text;
        const char* symbol;
        uint32_t farbe;
        int16_t ausrichtung;
        int16_t umkreis;
    } zentralen[] = {
        {50667, "Niederlassung Köln<br/>Domkloster 4", "Buero", 0x0000D0, 2, 30},
        {40213, "Vertrieb Düsseldorf", "Fabrik", 0x00A000, 0, 0},
        {45127, "Lager Essen", "Lager", 0x800080, 1, 20},
    };
    for (const auto& z : zentralen) {
        const int nr = fahnen.Add(z.plz, 1, 0, 0, QString::fromUtf8(z.text), z.farbe, z.ausrichtung, true, {},
                                  QString::fromLatin1(z.symbol), QStringLiteral("Leitung: Frau Berg"));
        fahnen.Item(nr).Umkreis = z.umkreis;
    }
    // Zoom onto the section around Cologne: the view shows the map eight
    // times larger with the area of 50667 in the middle.
    const QSize groesse(900, 650);
    karte.SetX1(0);
    karte.SetY1(0);
    karte.SetX2(groesse.width());
    karte.SetY2(groesse.height());
    karte.SetF(8);
    const int16_t idx = k.PLZIndex(1, 50667);
    if (idx > 0) {
        const Flaeche& f = k.Flaechen[static_cast<size_t>(idx)];
        const Skalierung s = Skalieren(Zielgeraet{}, *l.Dok, karte, 1.0);
        karte.SetX0(-(f.BezX - l.Dok->x1()) + groesse.width() / 2.0 / s.f);
        karte.SetY0(-(l.Dok->y2() - f.BezY) + groesse.height() / 2.0 / s.f);
    }
    l.Dok->EntfernungsmarkerSetzen(idx > 0 ? k.Flaechen[static_cast<size_t>(idx)].BezX + 300 : 0,
                                   idx > 0 ? k.Flaechen[static_cast<size_t>(idx)].BezY - 200 : 0);
    DokumentAlsBild(*l.Dok, groesse, 1.0, l.Haken()).save(datei);
}

// The national map with 300 flags in all built-in symbols, boxes left,
// centred and right, a few radius circles, the layer of the federal states
// and the cities from 100,000 inhabitants.
void NationalbildSpeichern(const QString& datei)
{
    Fahnenkarte l(8, 0);
    clsDokument& dok = *l.Dok;
    clsKarte& karte = *Modellzugang(dok).Karten().Item(1);
    karte.SetFahnenAnzeigen(true);
    karte.SetFahneZeilen(2);
    karte.SetOrteAnzeigen(true);
    karte.SetStaedteAb(100000);
    // The names of the states take the place of the territory names.
    karte.SetGebieteAnzeigen(false);
    karte.SetLegendeAnzeigen(false);
    karte.SetLegendeAnzeigenIndividuell(false);
    Modellzugang(dok).Orte().OrteEinlesen(QStringLiteral(MAPORA_SHARE_DIR), QString(), l.App.Grundkarte(),
                                          l.App.KartenDef());
    if (!Modellzugang(dok).Layern().Add(QStringLiteral(MAPORA_SHARE_DIR "/Layer/Bundeslaender.vkl"), l.Meldung))
        qWarning("Layer der Bundesländer fehlt");

    const uint32_t farben[] = {0x0000D0, 0x00A000, 0xC00000, 0x800080, 0x0080FF, 0x404040};
    const auto& symbole = StandardSymbole();
    std::mt19937 zufall(11);
    const clsGrundkarte& k = l.App.Grundkarte();
    clsFahnen& fahnen = Modellzugang(dok).Fahnen();
    for (int i = 0; i < 300; ++i) {
        // German areas only: the small Swiss cells would crowd the south-west.
        const Flaeche* fp = nullptr;
        do
            fp = &k.Flaechen[1 + zufall() % static_cast<unsigned>(k.AnzahlFlaechen())];
        while (fp->Landindex != 1);
        const Flaeche& f = *fp;
        QString text = QStringLiteral("Kunde %1").arg(i + 1);
        if (i % 4 == 0)
            text += QStringLiteral("<br/>") + f.Name.trimmed();
        // Every symbol in one colour of its own: 32 pairs, the cache holds them.
        const int s = i % 33;
        const QString symbol = s == 32 ? QString() : symbole[static_cast<size_t>(s)];
        const int nr = fahnen.Add(f.PLZNummer(), f.Landindex, 0, 0, text, farben[s % 6], static_cast<int16_t>(i % 3),
                                  true, {}, symbol, i % 7 == 0 ? QStringLiteral("Notiz") : QString());
        if (i % 60 == 0)
            fahnen.Item(nr).Umkreis = static_cast<int16_t>(40 + i / 6);
    }
    DokumentAlsBild(dok, QSize(1100, 1300), 1.0, l.Haken()).save(datei);
}

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QGuiApplication>(argc, argv, [] {
        if (!qEnvironmentVariableIsEmpty("MAPORA_BILD"))
            BildSpeichern(qEnvironmentVariable("MAPORA_BILD"));
        if (!qEnvironmentVariableIsEmpty("MAPORA_BILD_NATIONAL"))
            NationalbildSpeichern(qEnvironmentVariable("MAPORA_BILD_NATIONAL"));
    });
}
