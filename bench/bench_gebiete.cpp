// Territory outlines, label placement and the area hit test with 100 territories of 1000
// postal codes each: on the shipped map when it is there, else on a
// generated grid of 10,000 squares whose sides carry 15 shared points each
// (60 points per area, like a detailed national map).

#include "Benchkarte.h"
#include "core/Meldungen.h"
#include "map/KartenDateien.h"
#include "map/clsKartenDef.h"
#include "territories/Ebenen.h"
#include "territories/Ebenenauswertung.h"
#include "territories/clsGebiete.h"
#include "Benchmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kSeite = 100;  // squares per row and column
constexpr int kTeilung = 15; // pieces per side
constexpr int kLaenge = 60;  // side in map units
constexpr int kUrsprung = -3000;

QString GenerierteKarte(QTemporaryDir& dir)
{
    std::vector<Flaeche> flaechen(1);
    const int schritt = kLaenge / kTeilung;
    for (int r = 0; r < kSeite; ++r) {
        for (int c = 0; c < kSeite; ++c) {
            const int x0 = kUrsprung + c * kLaenge;
            const int y0 = kUrsprung + r * kLaenge;
            Flaeche f;
            auto punkt = [&](int x, int y) { f.Punkte.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)}); };
            // Counter-clockwise round the square; neighbours share every point.
            for (int k = 0; k < kTeilung; ++k)
                punkt(x0 + k * schritt, y0);
            for (int k = 0; k < kTeilung; ++k)
                punkt(x0 + kLaenge, y0 + k * schritt);
            for (int k = 0; k < kTeilung; ++k)
                punkt(x0 + kLaenge - k * schritt, y0 + kLaenge);
            for (int k = 0; k < kTeilung; ++k)
                punkt(x0, y0 + kLaenge - k * schritt);
            f.AnzPunkte = static_cast<int16_t>(f.Punkte.size());
            f.BezX = static_cast<int16_t>(x0 + kLaenge / 2);
            f.BezY = static_cast<int16_t>(y0 + kLaenge / 2);
            const int i = r * kSeite + c;
            f.Name = QStringLiteral("Ort %1").arg(i);
            // Blocks of 10 x 10 squares share their thousand: one territory each.
            const int block = (r / 10) * 10 + c / 10;
            f.PLZ = QStringLiteral("%1").arg(block * 1000 + (r % 10) * 10 + c % 10, 5, 10, QLatin1Char('0'));
            f.Landindex = 1;
            flaechen.push_back(std::move(f));
        }
    }
    return BenchkarteSchreiben(dir, flaechen);
}

struct Aufbau
{
    QTemporaryDir Dir;
    clsGrundkarte Karte;
    clsKartenDef Laender;
    KonsolenMeldungen Meldung;
    std::unique_ptr<clsGebiete> Gebiete;
    bool Mitgeliefert = false;
    size_t Kanten = 0;

    Aufbau()
    {
        const QString daten = QStringLiteral(MAPORA_SHARE_DIR);
        Mitgeliefert = QFile::exists(QDir(daten).filePath(QLatin1String(kKartenDatei)))
                       && KarteLaden(daten, Karte, Laender, Meldung) && Karte.AnzahlFlaechen() > 0;
        if (!Mitgeliefert)
            KarteLaden(GenerierteKarte(Dir), Karte, Laender, Meldung);
        GebietsUmgebung u;
        u.Karte = &Karte;
        u.Laender = &Laender;
        Gebiete = std::make_unique<clsGebiete>(u, Laender.Count());
        // 100 territories of 1000 codes each, in every country.
        for (int nr = 1; nr <= 100; ++nr) {
            Gebiete->Add(0, 0, static_cast<int16_t>(nr), QStringLiteral("Gebiet %1").arg(nr), 255, {});
            for (int land = 1; land <= Laender.Count(); ++land) {
                clsGebGruppe b;
                b.Von = (nr - 1) * 1000;
                b.Bis = nr * 1000 - 1;
                b.Gruppe = static_cast<int16_t>(nr);
                b.karteidx = static_cast<int16_t>(land);
                Gebiete->AddGebietsGruppe(b);
            }
        }
        for (int i = 1; i <= Karte.AnzahlFlaechen(); ++i)
            Kanten += static_cast<size_t>(Karte.Flaechen[static_cast<size_t>(i)].AnzPunkte);
    }

    const char* Bezeichnung() const { return Mitgeliefert ? "mitgelieferte Karte" : "generierte Karte"; }
};

Aufbau& Gemeinsam()
{
    static Aufbau a;
    return a;
}

void BM_GrenzenBilden(benchmark::State& state)
{
    Aufbau& a = Gemeinsam();
    for (auto _ : state) {
        a.Gebiete->GrenzenBilden();
        benchmark::DoNotOptimize(a.Gebiete->Gebietsgrenzen().data());
    }
    state.counters["Flaechen"] = a.Karte.AnzahlFlaechen();
    state.counters["Kanten"] = static_cast<double>(a.Kanten);
    state.counters["Segmente"] = a.Gebiete->GebietsgrenzenCount();
    state.SetLabel(a.Bezeichnung());
}
BENCHMARK(BM_GrenzenBilden)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Every label placed anew (as after automatic territory creation): the
// pieces of the 100 territories and the point of each largest piece farthest
// from its border.
void BM_GebietsbezeichnungenAusrichten(benchmark::State& state)
{
    Aufbau& a = Gemeinsam();
    for (auto _ : state) {
        for (int i = 1; i <= a.Gebiete->Count(); ++i) {
            a.Gebiete->Item(i)->SetX(0);
            a.Gebiete->Item(i)->SetY(0);
        }
        a.Gebiete->GebietsbezeichnungenAusrichten();
        benchmark::DoNotOptimize(a.Gebiete->Item(2)->X());
    }
    state.counters["Gebiete"] = a.Gebiete->Count() - 1;
    state.SetLabel(a.Bezeichnung());
}
BENCHMARK(BM_GebietsbezeichnungenAusrichten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

GebietsAnsicht Ansicht(const GebietsKartengroesse& g)
{
    GebietsAnsicht ansicht;
    ansicht.x1 = 0;
    ansicht.y1 = 0;
    ansicht.x2 = 1000;
    ansicht.y2 = 1000;
    ansicht.DokX1 = g.x1;
    ansicht.DokY2 = g.y2;
    ansicht.dX = g.dX;
    ansicht.dY = g.dY;
    return ansicht;
}

// state.range(0) = 1: the pixel of the map's middle (the first area there
// ends the search); 0: a pixel in the margin beside the map, where every
// area's box has to be tested.
void BM_GebietFinden(benchmark::State& state)
{
    Aufbau& a = Gemeinsam();
    const GebietsKartengroesse g = a.Gebiete->KartengroesseGebieteErmitteln();
    const GebietsAnsicht ansicht = Ansicht(g);
    const GebietsTransform t = ansicht.Transform();
    const bool mitte = state.range(0) == 1;
    const double x = mitte ? t.Px(g.x1 + g.dX / 2.0) : t.Px(g.x1) + 1;
    const double y = mitte ? t.Py(g.y1 + g.dY / 2.0) : t.Py(g.y2) + 1;
    int treffer = 0;
    QString text;
    for (auto _ : state) {
        treffer = a.Gebiete->GebietFinden(ansicht, x, y, text, false);
        benchmark::DoNotOptimize(treffer);
    }
    state.counters["Treffer"] = treffer;
    state.SetLabel(std::string(a.Bezeichnung()) + (mitte ? ", Kartenmitte" : ", Rand ohne Flaeche"));
}
BENCHMARK(BM_GebietFinden)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Levels over Germany's two-digit territories: territory nr holds the codes
// (nr - 1) * 1000 .. nr * 1000 - 1 of Germany alone (about 95 of them hold
// areas), under 10 regions by the first digit and one country unit.
struct Ebenenaufbau
{
    std::unique_ptr<clsGebiete> Gebiete;
    clsEbenen Ebenen;

    Ebenenaufbau()
    {
        Aufbau& a = Gemeinsam();
        GebietsUmgebung u;
        u.Karte = &a.Karte;
        u.Laender = &a.Laender;
        Gebiete = std::make_unique<clsGebiete>(u, a.Laender.Count());
        const int d = a.Mitgeliefert ? std::max(a.Laender.index(QStringLiteral("D")), 1) : 1;
        Ebenen.EbeneAnhaengen(QStringLiteral("Region"));
        Ebenen.EbeneAnhaengen(QStringLiteral("Land"));
        Ebenen.EinheitAnlegen(3, QStringLiteral("Deutschland"), 0xFFFFFF, {}, 0);
        for (int r = 0; r < 10; ++r)
            Ebenen.EinheitAnlegen(2, QStringLiteral("Zone %1").arg(r), 0xCCCCCC, {}, 1);
        for (int nr = 1; nr <= 100; ++nr) {
            Gebiete->Add(0, 0, static_cast<int16_t>(nr), QStringLiteral("%1").arg(nr - 1, 2, 10, QLatin1Char('0')), 255,
                         {});
            clsGebGruppe b;
            b.Von = (nr - 1) * 1000;
            b.Bis = nr * 1000 - 1;
            b.Gruppe = static_cast<int16_t>(nr);
            b.karteidx = static_cast<int16_t>(d);
            Gebiete->AddGebietsGruppe(b);
            Ebenen.GebietVerschieben(nr, (nr - 1) / 10 + 1);
        }
    }
};

Ebenenaufbau& EbenenGemeinsam()
{
    static Ebenenaufbau e;
    return e;
}

// The outline of every territory at once (as the exports ask for them).
void BM_GebietsumrisseAlle(benchmark::State& state)
{
    Ebenenaufbau& e = EbenenGemeinsam();
    size_t segmente = 0;
    for (auto _ : state) {
        const std::map<int, std::vector<Grenzsegment>> u = e.Gebiete->Gebietsumrisse();
        segmente = 0;
        for (const auto& [nr, s] : u)
            segmente += s.size();
        benchmark::DoNotOptimize(segmente);
    }
    state.counters["Segmente"] = static_cast<double>(segmente);
    state.SetLabel(Gemeinsam().Bezeichnung());
}
BENCHMARK(BM_GebietsumrisseAlle)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The outlines of every level (territories, regions, country) in one pass;
// state.range(0) = 1 counts the pieces of every unit as well.
void BM_EbenenUmrisse(benchmark::State& state)
{
    Ebenenaufbau& e = EbenenGemeinsam();
    const bool stuecke = state.range(0) == 1;
    size_t segmente = 0;
    for (auto _ : state) {
        const std::vector<Ebenenumriss> u = EbenenUmrisse(Gemeinsam().Karte, *e.Gebiete, e.Ebenen, stuecke);
        segmente = 0;
        for (const Ebenenumriss& ebene : u) {
            for (const auto& [nr, r] : ebene)
                segmente += r.Segmente.size();
        }
        benchmark::DoNotOptimize(segmente);
    }
    state.counters["Segmente"] = static_cast<double>(segmente);
    state.SetLabel(std::string(Gemeinsam().Bezeichnung()) + (stuecke ? ", mit Stuecken" : ", nur Umrisse"));
}
BENCHMARK(BM_EbenenUmrisse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren<QCoreApplication>(argc, argv);
}
