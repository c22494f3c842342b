// Territory planning on the shipped national map.
//
// BM_GebietWechseln: one area moves between two neighbouring territories
// of 100 (two-digit regions), as a click in the territory editor does it:
// hit test, assignment, range list, outlines of the two territories, sums,
// colours, labels, and the picture (1600 x 1000) drawn again where it
// changed. Argument 1 draws the whole picture instead, for comparison.
//
// BM_AusgleichsvorschauZeichnen: the preview of balanced territories (the
// 100 two-digit regions of Germany evened out on inhabitants, ±5 %, as the
// balancing dialog shows it: every code that would move outlined in its new
// territory's colour) after one code of it moves to another territory: the
// preview takes the new colour and the part of the picture (1600 x 1000)
// the code covers is drawn again, preview step included.
//
// BM_GebieteErstellen: three-digit territories of every country (about a
// thousand) with outlines, sums, colours and labels.
// With MAPORA_BILD=<file.png> the map with three-digit territories is saved.

#include "Benchkarte.h"
#include "Benchmain.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "map/clsKartenDef.h"
#include "render/Ausgleichsvorschau.h"
#include "render/Bildausgabe.h"
#include "render/QtZeichenflaeche.h"
#include "render/Zeichenbereich.h"
#include "render/Skalierung.h"
#include "territories/Ausgleich.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/GebieteErstellen.h"
#include "territories/Gebietsbilanz.h"
#include "territories/GebietsAnsichtKarte.h"
#include "territories/clsGebiete.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

const QSize kGroesse(1600, 1000);

struct Landkarte
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    clsDokument* Dok = nullptr;

    Landkarte()
    {
        Dok = App.Dokumente().Add(true, QString());
        App.SetActiveDokument(Dok);
        NationaleTestkarte(*Dok);
        Modellzugang(*Dok).Karten().Item(1)->SetDatenbeschriftung(false);
    }
};

void BM_GebietWechseln(benchmark::State& state)
{
    Landkarte l;
    clsDokument& dok = *l.Dok;
    clsKarte& karte = *Modellzugang(dok).Karten().Item(1);
    QImage bild = DokumentAlsBild(dok, kGroesse);
    const GebietsAnsicht ansicht = GebietsAnsichtAus(karte, dok, 1.0);
    const GebietsTransform t = ansicht.Transform();
    // The first area of region 50 (territory 51) that the click finds; it
    // goes to region 49 (territory 50) and back.
    const clsGrundkarte& grund = l.App.Grundkarte();
    double x = 0, y = 0;
    int flaeche = 0;
    for (int i = 1; i <= grund.AnzahlFlaechen() && flaeche == 0; ++i) {
        const Flaeche& f = grund.Flaechen[static_cast<size_t>(i)];
        if (f.Landindex != 1 || f.PLZNummer() / 1000 != 50)
            continue;
        QString text;
        x = t.Px(f.BezX);
        y = t.Py(f.BezY);
        if (dok.Gebiete().GebietFinden(ansicht, x, y, text, true) == i)
            flaeche = i;
    }
    if (flaeche == 0) {
        state.SkipWithError("keine Fläche der Region 50 gefunden");
        return;
    }
    const bool ganz = state.range(0) == 1;
    QString liste;
    int ziel = 50;
    int flaechePixel = 0;
    for (auto _ : state) {
        const Zuordnungsaenderung a = FlaechenZuweisen(dok, ansicht, x, y, x, y, ziel, liste);
        const std::optional<QRect> teil = ganz ? std::nullopt : Zeichenbereich(dok, karte, 1.0, a);
        Zielgeraet geraet;
        if (teil)
            geraet.Teilbereich = *teil;
        QtZeichenflaeche z(bild, false);
        ZeichnungUebernehmen(dok, KartenZeichnen(z, geraet, dok, 1.0, !teil, {}, dok.App().ActiveKarte()));
        flaechePixel = teil ? teil->width() * teil->height() : bild.width() * bild.height();
        benchmark::DoNotOptimize(bild.constBits());
        if (a.Gebiete.size() != 2)
            state.SkipWithError("die Fläche hat das Gebiet nicht gewechselt");
        ziel = ziel == 50 ? 51 : 50;
    }
    state.counters["Bildpunkte"] = flaechePixel;
    state.counters["Segmente"] = dok.Gebiete().GebietsgrenzenCount();
    state.SetLabel(ganz ? "ganzes Bild" : "geänderter Teil");
}
BENCHMARK(BM_GebietWechseln)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_AusgleichsvorschauZeichnen(benchmark::State& state)
{
    Landkarte l;
    clsDokument& dok = *l.Dok;
    clsKarte& karte = *Modellzugang(dok).Karten().Item(1);
    const clsGrundkarte& grund = l.App.Grundkarte();
    Ausgleichseinstellungen e;
    e.Kriterium = kSpalteEinwohner;
    e.Toleranz = 5;
    std::vector<int> regionen;
    for (int nr = 1; nr <= 100; ++nr)
        regionen.push_back(nr);
    const Ausgleichsergebnis ergebnis = GebieteAusgleichenBerechnen(dok, e, regionen);
    if (!ergebnis.Gueltig() || ergebnis.Wechsel.empty()) {
        state.SkipWithError("keine Vorschau berechnet");
        return;
    }
    std::unordered_map<int64_t, uint32_t> farben;
    for (const Ausgleichswechsel& w : ergebnis.Wechsel)
        farben[Ausgleichsvorschau::Code(w.Land, w.PLZ)] = dok.Gebiete().ItemNr(w.Nach)->Color();
    Ausgleichsvorschau vorschau;
    vorschau.WechselSetzen(grund, farben);
    ZeichenHaken haken;
    haken.Vorschau = [&vorschau](Zeichenflaeche& z, const Skalierung& s, const QRect& clip, const clsDokument&,
                                 const clsKarte&, double) { vorschau.Zeichnen(z, s, clip); };
    QImage bild = DokumentAlsBild(dok, kGroesse, 1.0, haken);
    const Skalierung s = Skalieren(Zielgeraet{}, dok, karte, 1.0);
    // The first moved code goes back and forth between its new territory
    // and the one it comes from.
    const Ausgleichswechsel& w = ergebnis.Wechsel.front();
    const int64_t code = Ausgleichsvorschau::Code(w.Land, w.PLZ);
    const uint32_t hin = dok.Gebiete().ItemNr(w.Nach)->Color();
    const uint32_t zurueck = dok.Gebiete().ItemNr(w.Von)->Color() ^ 0x404040;
    int bildpunkte = 0;
    bool umgeschaltet = false;
    for (auto _ : state) {
        umgeschaltet = !umgeschaltet;
        farben[code] = umgeschaltet ? zurueck : hin;
        vorschau.WechselSetzen(grund, farben);
        const QRect teil = Ausgleichsvorschau::Bildbereich(s, Ausgleichsvorschau::Kartenbox(grund, {code}));
        Zielgeraet geraet;
        geraet.Teilbereich = teil;
        QtZeichenflaeche z(bild, false);
        ZeichnungUebernehmen(dok, KartenZeichnen(z, geraet, dok, 1.0, false, haken, dok.App().ActiveKarte()));
        bildpunkte = teil.width() * teil.height();
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["Umrisse"] = vorschau.Umrisse();
    state.counters["Bildpunkte"] = bildpunkte;
}
BENCHMARK(BM_AusgleichsvorschauZeichnen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GebieteErstellen(benchmark::State& state)
{
    Landkarte l;
    clsDokument& dok = *l.Dok;
    GebieteErstellenWahl wahl;
    wahl.Stellen = 3;
    wahl.Farbig = true;
    for (int k = 0; k < 10; ++k)
        wahl.Palette[static_cast<size_t>(k)] = l.App.Options().Farben(k);
    wahl.Einzelfarbe = wahl.Palette[0];
    wahl.Laender.assign(static_cast<size_t>(l.App.KartenDef().Count()) + 1, -1);
    wahl.LandDefault = l.App.LandDefault();
    for (auto _ : state) {
        GebieteErstellen(dok, wahl);
        benchmark::DoNotOptimize(dok.Gebiete().Gebietsgrenzen().data());
    }
    state.counters["Gebiete"] = dok.Gebiete().Count() - 1;
    state.counters["Segmente"] = dok.Gebiete().GebietsgrenzenCount();
    if (!qEnvironmentVariableIsEmpty("MAPORA_BILD"))
        DokumentAlsBild(dok, kGroesse).save(qEnvironmentVariable("MAPORA_BILD"));
}
BENCHMARK(BM_GebieteErstellen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QGuiApplication>(argc, argv);
}
