// The main window on the national map at 1600 x 1000: one full Neuzeichnen
// (layout and redraw of the document into the window's picture), the hit
// test under the mouse as a mouse move runs it (area and tooltip), and one
// step of dragging the map by hand (the overlay moves the drawn picture; the
// step includes painting the surface into a screen-sized picture).
// With MAPORA_FENSTERBILDER=<folder> the window is also saved as
// fenster-normal.png and fenster-seite.png there, for a look.

#include "Benchkarte.h"
#include "document/Modellzugang.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsText.h"
#include "flags/clsFahnen.h"
#include "territories/Ebenen.h"
#include "territories/clsGebiete.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/Varianten.h"
#include "territories/Variantenvergleich.h"
#include "map/clsKartenDef.h"
#include "ui/frmMain.h"
#include "ui/frmVariantenvergleich.h"
#include "Benchmain.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>

namespace {

struct Fenster
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    std::unique_ptr<frmMain> F;

    Fenster()
    {
        clsDokument* dok = App.Dokumente().Add(true, QString());
        NationaleTestkarte(*dok);
        App.SetActiveDokument(dok);
        F = std::make_unique<frmMain>(App);
        F->resize(1700, 1150);
        F->show();
        F->Neuzeichnen();
        // Size the window so that the map picture is exactly 1600 x 1000.
        const QSize rest = F->size() - F->picAnsicht->size();
        F->resize(QSize(1600, 1000) + rest);
        F->Neuzeichnen();
    }
};

// Made on first use and closed before the application ends.
std::unique_ptr<Fenster>& Halter()
{
    static std::unique_ptr<Fenster> f;
    return f;
}

Fenster& Umgebung()
{
    if (!Halter())
        Halter() = std::make_unique<Fenster>();
    return *Halter();
}

void Bewegen(QWidget* w, QPoint p, Qt::MouseButtons knoepfe = Qt::NoButton)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, knoepfe, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void BM_Neuzeichnen(benchmark::State& state)
{
    Fenster& f = Umgebung();
    for (auto _ : state) {
        f.F->Neuzeichnen();
        benchmark::DoNotOptimize(f.F->picAnsicht->Bild().constBits());
    }
    state.counters["Breite"] = f.F->picAnsicht->width();
    state.counters["Hoehe"] = f.F->picAnsicht->height();
}
BENCHMARK(BM_Neuzeichnen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// "Färben nach:" switched in the toolbar on the national map with three
// levels (the 100 two-digit territories, 10 postal zones as "Bezirk" and
// one "Land" above them): the operation and the window's Neuzeichnen, as
// the box's handler runs them, going round Gebiet, Bezirk, Land. The level
// outlines are built once before the loop (the choice does not change
// them), as the first drawing after the levels were made builds them.
struct Ebenenfenster
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    std::unique_ptr<frmMain> F;

    Ebenenfenster()
    {
        clsDokument* dok = App.Dokumente().Add(true, QString());
        NationaleTestkarte(*dok);
        App.SetActiveDokument(dok);
        dok->EbeneHinzufuegen(QStringLiteral("Bezirk"));
        dok->EbeneHinzufuegen(QStringLiteral("Land"));
        const int land = dok->EinheitHinzufuegen(3, QStringLiteral("Deutschland"), 0xDDDDDD);
        const uint32_t farben[] = {0x8080FF, 0x80FF80, 0xFF8080, 0x80FFFF, 0xFFFF80,
                                   0xFF80FF, 0x4080C0, 0xC08040, 0x40C080, 0x8040C0};
        for (int z = 0; z < 10; ++z) {
            const int bezirk = dok->EinheitHinzufuegen(2, QStringLiteral("Zone %1").arg(z), farben[z], {}, land);
            std::vector<int> gebiete;
            for (int r = 0; r < 10; ++r)
                gebiete.push_back(z * 10 + r + 1);
            dok->GebieteVerschieben(gebiete, bezirk);
        }
        F = std::make_unique<frmMain>(App);
        F->resize(1700, 1150);
        F->show();
        F->Neuzeichnen();
        const QSize rest = F->size() - F->picAnsicht->size();
        F->resize(QSize(1600, 1000) + rest);
        F->Neuzeichnen();
    }
};

// Made on first use and closed before the application ends.
std::unique_ptr<Ebenenfenster>& EbenenHalter()
{
    static std::unique_ptr<Ebenenfenster> f;
    return f;
}

void BM_FaerbeebeneWechseln(benchmark::State& state)
{
    if (!EbenenHalter())
        EbenenHalter() = std::make_unique<Ebenenfenster>();
    Ebenenfenster& f = *EbenenHalter();
    clsDokument& dok = *f.App.ActiveDokument();
    const int folge[] = {2, 3, 1};
    int schritt = 0;
    for (auto _ : state) {
        dok.FaerbeebeneSetzen(folge[schritt++ % 3]);
        f.F->Neuzeichnen();
        benchmark::DoNotOptimize(f.F->picAnsicht->Bild().constBits());
    }
    state.counters["Ebenen"] = dok.Ebenen().Anzahl() + 1;
}
BENCHMARK(BM_FaerbeebeneWechseln)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What the window does after a text moved on the page while the largest
// territory (Austria) is highlighted from the balance table: Neuzeichnen.
// Modus 0 builds the highlighted outline again as the window once did on
// every redraw; modus 1 is the window as it is, which keeps the outline for
// an edit that cannot move it.
void BM_NeuzeichnenNachTextMitHervorhebung(benchmark::State& state)
{
    Fenster& f = Umgebung();
    clsDokument& dok = *f.App.ActiveDokument();
    if (dok.Texte().Count() == 0)
        dok.TextEinfuegen(100, 100);
    const int oesterreich = dok.Gebiete().Position(101);
    f.F->GebietHervorheben(oesterreich);
    const bool halten = state.range(0) == 1;
    const int vorher = f.F->Umrissbildungen();
    for (auto _ : state) {
        dok.TextVerschieben(*Modellzugang(dok).Texte().Item(1), 1, 0);
        if (!halten)
            f.F->GebietHervorheben(oesterreich);
        f.F->Neuzeichnen();
        benchmark::DoNotOptimize(f.F->picAnsicht->Bild().constBits());
    }
    state.counters["Umrisse"] = f.F->Umrissbildungen() - vorher;
    f.F->GebietHervorheben(0);
}
BENCHMARK(BM_NeuzeichnenNachTextMitHervorhebung)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_TrefferUnterDerMaus(benchmark::State& state)
{
    Fenster& f = Umgebung();
    QWidget* flaeche = f.F->picAnsicht;
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> x(0, flaeche->width() - 1);
    std::uniform_int_distribution<int> y(0, flaeche->height() - 1);
    for (auto _ : state) {
        Bewegen(flaeche, QPoint(x(zufall), y(zufall)));
        benchmark::DoNotOptimize(flaeche->toolTip());
    }
}
BENCHMARK(BM_TrefferUnterDerMaus)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KarteZiehen(benchmark::State& state)
{
    Fenster& f = Umgebung();
    clsKarte& k = Modellzugang(*f.App.ActiveDokument()).Karte(*f.App.ActiveKarte());
    k.SetF(3);
    f.F->Neuzeichnen();
    QWidget* flaeche = f.F->picAnsicht;
    // Press on an empty spot of the zoomed map: the hand drag starts.
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(5, 5), flaeche->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(flaeche, &druck);
    // The picture the screen would show: the surface paints itself into it.
    QImage schirm(flaeche->size(), QImage::Format_ARGB32_Premultiplied);
    int schritt = 0;
    for (auto _ : state) {
        Bewegen(flaeche, QPoint(5 + schritt % 300, 5 + schritt % 200), Qt::LeftButton);
        flaeche->render(&schirm);
        ++schritt;
    }
    const bool gezogen = f.F->Werkzeug() == QLatin1String("Verschieben2");
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(5, 5), flaeche->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(flaeche, &los);
    state.SetLabel(gezogen ? "Handziehen" : "kein Ziehen");
    k.SetF(1);
    k.SetX0(0);
    k.SetY0(0);
}
BENCHMARK(BM_KarteZiehen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The window as a user sees it, in both views.
void BilderSpeichern(const QString& ordner)
{
    Fenster& f = Umgebung();
    clsDokument& dok = *f.App.ActiveDokument();
    clsKarte& k1 = *Modellzugang(dok).Karten().Item(1);
    k1.SetLegendeAnzeigen(true);
    k1.SetMassstabAnzeigen(true);
    k1.SetDatenbeschriftung(false);
    // Values of single postal codes in class colours over the territory colours.
    Modellzugang(dok).SetGebietsweise(false);
    Modellzugang(dok).DatenNeuBerechnen();
    // Three customers as flags.
    const struct
    {
        int plz;
        const char* text;
        uint32_t farbe;
    } kunden[] = {{10115, "Zentrale Berlin", 0x0000FF},
                  {80331, "Niederlassung München", 0x00A000},
                  {50667, "Kunde Köln", 0xFF0000}};
    for (const auto& kunde : kunden)
        Modellzugang(dok).Fahnen().Add(kunde.plz, 1, 0, 0, QString::fromUtf8(kunde.text), kunde.farbe, 2, true,
                                       QString(), QString(), QString());
    f.F->resize(1280, 860);
    f.F->Neuzeichnen();
    f.F->grab().save(ordner + QStringLiteral("/fenster-normal.png"));

    clsKarten& karten = Modellzugang(dok).Karten();
    clsKarte* seite = karten.Count() >= 2 ? karten.Item(2) : karten.Add();
    seite->SetX1(30);
    seite->SetY1(90);
    seite->SetX2(730);
    seite->SetY2(1040);
    seite->SetRahmen(true);
    seite->SetAutoEinstellungen(true);
    clsText* titel = dok.Texte().Count() >= 1 ? Modellzugang(dok).Texte().Item(1) : Modellzugang(dok).Texte().Add();
    titel->SetText(QStringLiteral("Vertriebsregionen 2026"));
    clsFont schrift = titel->Font();
    schrift.Size = 24;
    schrift.Bold = true;
    titel->SetFont(schrift);
    titel->SetRahmen(30, 30, titel->x2(), titel->y2());
    Modellzugang(dok).AnsichtstypSetzen(clsView::kSeitenlayout);
    f.App.SetActiveKarte(seite);
    f.F->Neuzeichnen();
    f.F->grab().save(ordner + QStringLiteral("/fenster-seite.png"));
    Modellzugang(dok).AnsichtstypSetzen(clsView::kNormal);
    f.F->resize(QSize(1600, 1000) + (f.F->size() - f.F->picAnsicht->size()));
    f.F->Neuzeichnen();
}


// Plan variants on the national map: the comparison window open beside the
// main window, comparing the variant being edited ("Aktuell", before) with a
// proposal (after) in which 50 codes changed territory. One code of the
// current variant changes its territory (as the territory tool does): the
// window's live update (the comparison followed, its table refilled) and
// both of its map views (about 790 x 560 each) drawn again. Then switching
// variants: the operation and the main window's Neuzeichnen, which
// BM_Neuzeichnen measures alone.
struct Variantenfenster
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    std::unique_ptr<frmMain> F;
    clsDokument* Dok = nullptr;
    int Land = 0;
    std::vector<int32_t> Codes; // codes of the map with a territory

    Variantenfenster()
    {
        Dok = App.Dokumente().Add(true, QString());
        NationaleTestkarte(*Dok);
        App.SetActiveDokument(Dok);
        F = std::make_unique<frmMain>(App);
        F->resize(1700, 1150);
        F->show();
        const QSize rest = F->size() - F->picAnsicht->size();
        F->resize(QSize(1600, 1000) + rest);
        F->Neuzeichnen();
        const clsGrundkarte& karte = App.Grundkarte();
        Land = App.KartenDef().index(QStringLiteral("D"));
        for (int i = 1; i <= karte.AnzahlFlaechen() && Codes.size() < 400; ++i) {
            const Flaeche& fl = karte.Flaechen[static_cast<size_t>(i)];
            if (fl.Landindex == Land && Dok->Gebiete().Gebgruppe(fl.PLZNummer(), fl.Landindex) >= 1)
                Codes.push_back(fl.PLZNummer());
        }
        Dok->VarianteAnlegen(QStringLiteral("Vorschlag"));
        Dok->VarianteWechseln(2);
        // 50 codes to the next region.
        for (size_t i = 0; i < 50 && i < Codes.size(); ++i)
            Verschieben(Codes[i], static_cast<int16_t>(Dok->Gebiete().Gebgruppe(Codes[i], Land) % 100 + 1));
        Dok->VarianteWechseln(1);
        F->Neuzeichnen();
    }
    void Verschieben(int32_t plz, int16_t nr)
    {
        const Zuordnungsstand vorher = ZuordnungsstandNehmen(*Dok);
        Modellzugang(*Dok).Gebiete().AddGebgruppen(plz, plz, static_cast<int16_t>(Land), nr);
        ZuordnungNachfuehren(*Dok, vorher, QStringLiteral("PLZ-Gebiete zuordnen"));
    }
};

std::unique_ptr<Variantenfenster>& VariantenHalter()
{
    static std::unique_ptr<Variantenfenster> f;
    return f;
}

Variantenfenster& VariantenUmgebung()
{
    if (!VariantenHalter())
        VariantenHalter() = std::make_unique<Variantenfenster>();
    return *VariantenHalter();
}

void BM_VergleichNachfuehrenFenster(benchmark::State& state)
{
    Variantenfenster& f = VariantenUmgebung();
    // The same edit without the window, for the model's own part.
    const int32_t probe = f.Codes[f.Codes.size() - 2];
    const int16_t probeAlt = f.Dok->Gebiete().Gebgruppe(probe, f.Land);
    double modell = 0;
    for (int i = 0; i < 10; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f.Verschieben(probe, i % 2 == 0 ? static_cast<int16_t>(probeAlt % 100 + 1) : probeAlt);
        modell += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["ModellMs"] = modell / 10;
    auto* w = new frmVariantenvergleich(*f.F);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->resize(1600, 1000);
    w->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w->Bild(0)->Bild().constBits());
    benchmark::DoNotOptimize(w->Bild(1)->Bild().constBits());
    const int32_t plz = f.Codes.back();
    const int16_t alt = f.Dok->Gebiete().Gebgruppe(plz, f.Land);
    int16_t ziel = alt == 2 ? 3 : 2;
    // Where the time goes: the edit with the window's live update (the
    // model's own part included), and drawing the two pictures.
    double bearbeitung = 0;
    double bilder = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f.Verschieben(plz, ziel);
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(w->Bild(0)->Bild().constBits());
        benchmark::DoNotOptimize(w->Bild(1)->Bild().constBits());
        const auto t2 = std::chrono::steady_clock::now();
        bearbeitung += std::chrono::duration<double, std::milli>(t1 - t0).count();
        bilder += std::chrono::duration<double, std::milli>(t2 - t1).count();
        ziel = ziel == alt ? (alt == 2 ? 3 : 2) : alt;
    }
    state.counters["BearbeitungMs"] = bearbeitung / static_cast<double>(state.iterations());
    state.counters["BilderMs"] = bilder / static_cast<double>(state.iterations());
    state.counters["Verschoben"] = w->Ergebnis().Summe.VerschobenePLZ;
    state.counters["TeilGezeichnet"] = w->Bild(0)->TeilGezeichnet();
    state.counters["Bildbreite"] = w->Bild(0)->width();
    state.counters["Bildhoehe"] = w->Bild(0)->height();
    w->close();
    QApplication::processEvents();
}
BENCHMARK(BM_VergleichNachfuehrenFenster)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_VarianteWechselnMitNeuzeichnen(benchmark::State& state)
{
    Variantenfenster& f = VariantenUmgebung();
    for (auto _ : state) {
        const bool ok = f.Dok->VarianteWechseln(f.Dok->Varianten().Aktuelle() == 1 ? 2 : 1);
        f.F->Neuzeichnen();
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(f.F->picAnsicht->Bild().constBits());
    }
}
BENCHMARK(BM_VarianteWechselnMitNeuzeichnen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QApplication>(
        argc, argv,
        [] {
            if (!qEnvironmentVariableIsEmpty("MAPORA_FENSTERBILDER"))
                BilderSpeichern(qEnvironmentVariable("MAPORA_FENSTERBILDER"));
        },
        [] {
            EbenenHalter().reset();
            VariantenHalter().reset();
            Halter().reset();
        });
}
