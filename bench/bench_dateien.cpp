// Saving and opening a document on the shipped map: 100 territories, 8,000
// values and 1,000 flags with memos. Opening with a current cache file takes
// the territory outlines from it; without one they are computed.

#include "core/Meldungen.h"
#include "application/Wiederherstellung.h"
#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "data/clsDaten.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "files/Cachedatei.h"
#include "files/Dokumentdatei.h"
#include "files/clsXML.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "territories/clsGebiete.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Umgebung
{
    KonsolenMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    std::unique_ptr<clsDokument> Dok;
    QTemporaryDir Ordner;
    QString Datei;
    qint64 Bytes = 0;

    Umgebung()
    {
        App = std::make_unique<clsApp>(QStringLiteral(MAPORA_SHARE_DIR), Meldung);
        App->KarteLadenWennNoetig();
        Dok = std::make_unique<clsDokument>(*App);
        clsDokument& d = *Dok;
        const clsGrundkarte& karte = App->Grundkarte();
        const int land = App->KartenDef().index(QStringLiteral("D"));

        std::vector<int32_t> codes;
        for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
            if (karte.Flaechen[static_cast<size_t>(i)].Landindex == land)
                codes.push_back(karte.Flaechen[static_cast<size_t>(i)].PLZNummer());
        }
        std::sort(codes.begin(), codes.end());

        // 100 territories of consecutive postal codes.
        clsGebiete& g = Modellzugang(d).Gebiete();
        g.AlleEntfernen();
        g.Add(0, 0, 0, QString(), 16777215, QString());
        g.AddGebietsGruppe(clsGebGruppe{});
        const size_t je = codes.size() / 100;
        for (int n = 1; n <= 100; ++n) {
            const size_t von = (n - 1) * je;
            const size_t bis = n == 100 ? codes.size() - 1 : n * je - 1;
            g.Add(0, 0, static_cast<int16_t>(n), QStringLiteral("Gebiet %1#Team %2").arg(n).arg(n % 7),
                  App->Options().Farben(n % 10), QString());
            g.AddGebietsGruppe(
                clsGebGruppe{codes[von], codes[bis], static_cast<int16_t>(n), static_cast<int16_t>(land)});
        }
        // 8,000 values and 1,000 flags spread over the country.
        for (size_t i = 0; i < 8000 && i < codes.size(); ++i)
            Modellzugang(d).Daten().SetzeZelle(land, codes[i], 1000.0 + static_cast<double>(i) * 1.25,
                                               1 + static_cast<int>(i % 5));
        for (size_t i = 0; i < 1000; ++i) {
            const int32_t plz = codes[(i * 8) % codes.size()];
            Modellzugang(d).Fahnen().Add(
                plz, static_cast<int16_t>(land), 0, 0, QStringLiteral("Kunde %1\r\nFiliale").arg(i), 16711680,
                static_cast<int16_t>(i % 3), true, QStringLiteral("https://example.com/%1").arg(i),
                QStringLiteral("Stern"),
                QStringLiteral("Umsatz: %1\r\nAnsprechpartner: Herr Müller\r\nTelefon: 0211 %2")
                    .arg(i * 17)
                    .arg(100000 + i));
        }
        Modellzugang(d).ZuordnungNeuBerechnen();
        Datei = Ordner.filePath(QStringLiteral("bench.vkr"));
        App->Options().TempFileSpeichern = true;
        DokumentSpeichern(d, Datei, Meldung);
        App->Options().TempFileSpeichern = false;
        Bytes = QFile(Datei).size();
    }
};

Umgebung& U()
{
    static Umgebung u;
    return u;
}

void Kennzahlen(benchmark::State& state)
{
    state.counters["Gebiete"] = U().Dok->Gebiete().Count() - 1;
    state.counters["Werte"] = U().Dok->Daten().Count();
    state.counters["Fahnen"] = U().Dok->Fahnen().Count();
    state.counters["KB"] = static_cast<double>(U().Bytes) / 1024.0;
}

void BM_DokumentText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DokumentText(*U().Dok));
    Kennzahlen(state);
}

void BM_Speichern(benchmark::State& state)
{
    Umgebung& u = U();
    const QString datei = u.Ordner.filePath(QStringLiteral("speichern.vkr"));
    u.App->Options().TempFileSpeichern = state.range(0) != 0;
    for (auto _ : state)
        DokumentSpeichern(*u.Dok, datei, u.Meldung);
    u.App->Options().TempFileSpeichern = false;
    state.SetLabel(state.range(0) ? "mit Cachedatei" : "ohne Cachedatei");
    Kennzahlen(state);
}

void BM_Oeffnen(benchmark::State& state)
{
    Umgebung& u = U();
    const QString cache = CachePfad(u.Datei);
    const bool mitCache = state.range(0) != 0;
    if (mitCache)
        CacheSchreiben(*u.Dok, u.Datei);
    else
        QFile::remove(cache);
    for (auto _ : state) {
        clsDokument dok(*u.App);
        DokumentLaden(dok, u.Datei, u.Meldung);
        benchmark::DoNotOptimize(dok.Gebiete().GebietsgrenzenCount());
    }
    state.SetLabel(mitCache ? "mit Cachedatei" : "ohne Cachedatei");
    Kennzahlen(state);
}

// As the window opens a file: checked first, then read into a new document
// of the collection (with the standard template's readers registered).
void BM_DokumentOeffnen(benchmark::State& state)
{
    Umgebung& u = U();
    CacheSchreiben(*u.Dok, u.Datei);
    u.App->Dokumente(); // the collection exists before the timing
    for (auto _ : state) {
        clsDokument* dok = DokumentOeffnen(*u.App, u.Datei, u.Meldung);
        state.PauseTiming();
        if (dok)
            u.App->Dokumente().Remove(dok->Name());
        state.ResumeTiming();
    }
    state.SetLabel("mit Cachedatei, über die Dokumentsammlung");
    Kennzahlen(state);
}

// The part of a recovery copy the window's thread does: the document text
// (parts unchanged since the last copy are reused). Arg 1 changes a value
// before every copy, as the planner does between two copies; arg 0 changes
// nothing. The file is written on the worker thread, outside the timing.
void BM_Wiederherstellungskopie(benchmark::State& state)
{
    Umgebung& u = U();
    Wiederherstellung w(u.Ordner.filePath(QStringLiteral("Wiederherstellung")));
    const int land = u.App->KartenDef().index(QStringLiteral("D"));
    w.KopieSchreiben(*u.Dok); // the first copy writes every part
    w.Warten();
    const bool aendern = state.range(0) != 0;
    double wert = 1.0;
    for (auto _ : state) {
        if (aendern) {
            state.PauseTiming();
            Modellzugang(*u.Dok).Daten().SetzeZelle(land, 10115, wert += 1.0, 1);
            state.ResumeTiming();
        }
        w.KopieSchreiben(*u.Dok);
        state.PauseTiming();
        w.Warten();
        state.ResumeTiming();
    }
    w.SitzungBeenden();
    state.SetLabel(aendern ? "ein Wert geändert" : "unverändert");
    Kennzahlen(state);
}

// A damaged or hostile file: 199 open elements, then a flood of closing
// tags of no open element (about 120 MB). Each is skipped at once.
void BM_FremdeSchlusstags(benchmark::State& state)
{
    QString text = QStringLiteral("<Dokument>");
    for (int i = 1; i < 199; ++i)
        text += QStringLiteral("<E%1>").arg(i);
    const QString fremd = QStringLiteral("</Fremd>");
    const qsizetype anzahl = (qsizetype(state.range(0)) * 1024 * 1024) / fremd.size();
    text.reserve(text.size() + anzahl * fremd.size());
    for (qsizetype i = 0; i < anzahl; ++i)
        text += fremd;
    clsXML x;
    for (auto _ : state) {
        x.LiesText(text);
        benchmark::DoNotOptimize(x.Anzahl());
    }
    state.SetLabel(std::to_string(state.range(0)) + " MB Schlusstags hinter 199 offenen Elementen");
}

}

BENCHMARK(BM_DokumentText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Speichern)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Oeffnen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DokumentOeffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wiederherstellungskopie)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FremdeSchlusstags)->Arg(120)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
