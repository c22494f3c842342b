// Importing values: a text file of 100,000 rows over about 8,000 postal
// codes of the shipped map, one of 1,000,000 rows of which a fifth are codes
// the map does not know (moved by the autocorrection) and a tenth carry
// thousands separators (alone, and linked to a document that reads it when
// it opens), and workbooks (.xlsx) of 20,000 and 100,000 rows.
// Each run replaces the document's values with those of the file, including
// the colour classes, as the refresh of a data link does.

#include "Benchkarte.h"
#include "document/Modellzugang.h"
#include "core/Meldungen.h"
#include "core/Textcodec.h"
#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "import/Import.h"
#include "import/Tabellenmappe.h"
#include "import/Zippaket.h"
#include "map/KartenDateien.h"
#include "map/clsKartenDef.h"
#include "Benchmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <string>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

// A workbook with one sheet as a spreadsheet program writes it: postal
// codes ("D-01067") as shared strings, values as numbers.
QByteArray Arbeitsmappe(const std::vector<std::pair<QString, double>>& zeilen)
{
    QHash<QString, int> nummern;
    QByteArray texte;
    auto textNr = [&](const QString& t) {
        const auto it = nummern.constFind(t);
        if (it != nummern.constEnd())
            return *it;
        texte += "<si><t>" + t.toUtf8() + "</t></si>";
        return *nummern.insert(t, static_cast<int>(nummern.size()));
    };
    QByteArray blatt = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    blatt += QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>%1</v></c><c r=\"B1\" t=\"s\"><v>%2</v></c></row>")
                 .arg(textNr(QStringLiteral("PLZ")))
                 .arg(textNr(QStringLiteral("Umsatz")))
                 .toUtf8();
    int r = 2;
    for (const auto& [plz, wert] : zeilen) {
        blatt += QStringLiteral("<row r=\"%1\"><c r=\"A%1\" t=\"s\"><v>%2</v></c><c r=\"B%1\"><v>%3</v></c></row>")
                     .arg(r++)
                     .arg(textNr(plz))
                     .arg(wert)
                     .toUtf8();
    }
    blatt += "</sheetData></worksheet>";
    const QByteArray sst = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                           "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                           + texte + "</sst>";
    const QByteArray typen =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/sharedStrings.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/></Types>";
    const QByteArray rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"xl/workbook.xml\"/></Relationships>";
    const QByteArray mappe = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                             "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                             "<sheets><sheet name=\"Umsatz\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const QByteArray mappeRels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
        "Target=\"sharedStrings.xml\"/></Relationships>";
    return ZipGespeichert({{"[Content_Types].xml", typen},
                           {"_rels/.rels", rels},
                           {"xl/workbook.xml", mappe},
                           {"xl/_rels/workbook.xml.rels", mappeRels},
                           {"xl/sharedStrings.xml", sst},
                           {"xl/worksheets/sheet1.xml", blatt}});
}

// ---- the environment, built once

QString GenerierteKarte(QTemporaryDir& dir)
{
    std::vector<Flaeche> flaechen(1);
    for (int i = 0; i < 10000; ++i) {
        Flaeche f;
        const auto x = static_cast<int16_t>((i % 100) * 100 - 5000);
        const auto y = static_cast<int16_t>((i / 100) * 100 - 5000);
        f.Punkte = {{x, y},
                    {static_cast<int16_t>(x + 90), y},
                    {static_cast<int16_t>(x + 90), static_cast<int16_t>(y + 90)},
                    {x, static_cast<int16_t>(y + 90)}};
        f.AnzPunkte = 4;
        f.BezX = static_cast<int16_t>(x + 45);
        f.BezY = static_cast<int16_t>(y + 45);
        f.Name = QStringLiteral("Ort %1").arg(i);
        f.PLZ = QStringLiteral("%1").arg(10000 + i * 8, 5, 10, QLatin1Char('0'));
        f.Landindex = 1;
        flaechen.push_back(std::move(f));
    }
    return BenchkarteSchreiben(dir, flaechen);
}

// Errors go to standard error; the summaries of the many timed imports are not shown.
class StilleBerichte : public KonsolenMeldungen
{
protected:
    void BerichtZeigen(const QString&, const QString&, const QString&, MeldungSymbol) override {}
};

struct Umgebung
{
    QTemporaryDir Dir;
    StilleBerichte Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;
    QString Text;
    QString Mappe;
    QString Mappe100000;
    QString Text1000000;
    qint64 Text1000000Bytes = 0;
    QString DokumentMitVerknuepfung;
    QString DokumentOhneVerknuepfung;
    bool Mitgeliefert = false;
    int Postleitzahlen = 0;
};

Umgebung& Vorbereiten()
{
    static std::unique_ptr<Umgebung> u;
    if (u)
        return *u;
    u = std::make_unique<Umgebung>();
    const QString daten = QStringLiteral(MAPORA_SHARE_DIR);
    u->Mitgeliefert = QFile::exists(QDir(daten).filePath(QLatin1String(kKartenDatei)));
    u->App = std::make_unique<clsApp>(u->Mitgeliefert ? daten : GenerierteKarte(u->Dir), u->Meldung);
    // As the headless modes do: every document gets the readers of linked files.
    DokumentvorbereitungAnmelden(*u->App, [](clsDokument& d) { ImportLeserRegistrieren(d); });
    u->Dok = u->App->Dokumente().Add(true, QString());
    ImportLeserRegistrieren(*u->Dok);
    Modellzugang(*u->Dok).StandardGebietAnlegen();

    // About 8,000 postal codes of the map, as they are written in files.
    const clsGrundkarte& karte = u->App->Grundkarte();
    const clsKartenDef& laender = u->App->KartenDef();
    std::vector<QString> codes;
    const int n = karte.AnzahlFlaechen();
    const int anzahl = std::min(n, 8000);
    for (int k = 0; k < anzahl; ++k) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(1 + static_cast<int64_t>(k) * n / anzahl)];
        codes.push_back(laender.Kurzname(f.Landindex) + QLatin1Char('-') + f.PLZ.trimmed());
    }
    u->Postleitzahlen = static_cast<int>(codes.size());

    std::mt19937 zufall(41516);
    std::uniform_int_distribution<size_t> welche(0, codes.size() - 1);
    std::uniform_int_distribution<int> cent(0, 99999);
    QString text = QStringLiteral("PLZ;Umsatz;Kunde\r\n");
    for (int i = 0; i < 100000; ++i) {
        const int c = cent(zufall);
        text += QStringLiteral("%1;%2,%3;Kunde %4\r\n")
                    .arg(codes[welche(zufall)])
                    .arg(c / 100)
                    .arg(c % 100, 2, 10, QLatin1Char('0'))
                    .arg(i);
    }
    QFile t(u->Dir.filePath(QStringLiteral("umsatz.csv")));
    if (t.open(QIODevice::WriteOnly))
        t.write(NachWindows1252(text));
    u->Text = t.fileName();

    std::vector<std::pair<QString, double>> zeilen;
    for (int i = 0; i < 20000; ++i)
        zeilen.emplace_back(codes[welche(zufall)], cent(zufall) / 100.0);
    QFile m(u->Dir.filePath(QStringLiteral("umsatz.xlsx")));
    if (m.open(QIODevice::WriteOnly))
        m.write(Arbeitsmappe(zeilen));
    u->Mappe = m.fileName();
    {
        clsDaten::Datenverknuepfung link = u->Dok->Daten().Verknuepfung();
        link.Spaltenueberschriften = true;
        Modellzugang(*u->Dok).Daten().VerknuepfungSetzen(link);
    }
    return *u;
}

// The file of a million rows, written line by line: every area of the map
// is used; a fifth of the rows name a code of a country of the map that has
// no area; a tenth write their value with thousands separators.
const QString& MillionZeilen(Umgebung& u)
{
    if (!u.Text1000000.isEmpty())
        return u.Text1000000;
    const clsGrundkarte& karte = u.App->Grundkarte();
    const clsKartenDef& laender = u.App->KartenDef();
    std::vector<std::string> bekannt;
    std::vector<int> laenderDerKarte;
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        bekannt.push_back((laender.Kurzname(f.Landindex) + QLatin1Char('-') + f.PLZ.trimmed()).toStdString());
        if (std::find(laenderDerKarte.begin(), laenderDerKarte.end(), f.Landindex) == laenderDerKarte.end())
            laenderDerKarte.push_back(f.Landindex);
    }
    std::mt19937 zufall(7);
    std::uniform_int_distribution<size_t> welche(0, bekannt.size() - 1);
    std::uniform_int_distribution<int> prozent(0, 99);
    std::uniform_int_distribution<int> nummer(1000, 99999);
    std::uniform_int_distribution<int> cent(0, 9999999);
    // MAPORA_BENCH_ORDNER keeps the file in that folder, for a comparison
    // with other programs on the same data (bench/pandas_vergleich.py).
    const QString ordner = qEnvironmentVariable("MAPORA_BENCH_ORDNER");
    const QString pfad = QDir(ordner.isEmpty() ? u.Dir.path() : ordner).filePath(QStringLiteral("umsatz_1000000.csv"));
    std::ofstream aus(pfad.toStdString(), std::ios::binary);
    aus << "PLZ;Umsatz\r\n";
    char wert[48];
    for (int i = 0; i < 1000000; ++i) {
        if (prozent(zufall) < 20) {
            // A code without an area.
            const int land = laenderDerKarte[static_cast<size_t>(i) % laenderDerKarte.size()];
            int nr = nummer(zufall);
            while (karte.PLZIndex(land, nr) != 0)
                nr = nummer(zufall);
            std::snprintf(wert, sizeof wert, "%s-%05d", laender.Kurzname(land).toStdString().c_str(), nr);
            aus << wert;
        } else {
            aus << bekannt[welche(zufall)];
        }
        const int c = cent(zufall);
        if (i % 10 == 0)
            std::snprintf(wert, sizeof wert, ";%d.%03d,%02d\r\n", c / 100000 + 1, (c / 100) % 1000, c % 100);
        else
            std::snprintf(wert, sizeof wert, ";%d,%02d\r\n", c / 100, c % 100);
        aus << wert;
    }
    aus.close();
    u.Text1000000 = pfad;
    u.Text1000000Bytes = QFileInfo(pfad).size();
    return u.Text1000000;
}

// Resident and peak resident memory of the process in kB (Linux); the peak
// can be reset so that it covers one stretch of work.
long SpeicherKB(const char* feld)
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    const std::string name = std::string(feld) + ":";
    while (std::getline(status, zeile)) {
        if (zeile.rfind(name, 0) == 0)
            return std::atol(zeile.c_str() + name.size());
    }
    return -1;
}

void SpitzeZuruecksetzen()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_TextImport100000Zeilen(benchmark::State& state)
{
    Umgebung& u = Vorbereiten();
    for (auto _ : state) {
        const ImportErgebnis e = DatenEinlesenText(*u.Dok, u.Text, QStringLiteral(";"), 1, 2, u.Meldung, true);
        if (!e.Erfolg || e.Uebernommen != 100000)
            state.SkipWithError("Import fehlgeschlagen");
    }
    state.counters["PLZ"] = u.Dok->Daten().Count();
    state.SetLabel(u.Mitgeliefert ? "mitgelieferte Karte" : "generierte Karte");
}
BENCHMARK(BM_TextImport100000Zeilen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The million rows; besides the time, the peak memory the import takes
// above what the process held before it, next to the file's size.
void BM_TextImport1000000Zeilen(benchmark::State& state)
{
    Umgebung& u = Vorbereiten();
    const QString& datei = MillionZeilen(u);
    long spitze = 0;
    ImportErgebnis e;
    for (auto _ : state) {
        state.PauseTiming();
        Modellzugang(*u.Dok).Daten().Clear(&Modellzugang(*u.Dok).Gebiete());
        SpitzeZuruecksetzen();
        const long vorher = SpeicherKB("VmRSS");
        state.ResumeTiming();
        e = DatenEinlesenText(*u.Dok, datei, QStringLiteral(";"), 1, 2, u.Meldung, true);
        state.PauseTiming();
        spitze = std::max(spitze, SpeicherKB("VmHWM") - vorher);
        state.ResumeTiming();
        if (!e.Erfolg || e.Uebernommen != 1000000)
            state.SkipWithError("Import fehlgeschlagen");
    }
    state.counters["PLZ"] = u.Dok->Daten().Count();
    state.counters["korrigiert"] = e.Korrigiert;
    state.counters["Datei_MB"] = static_cast<double>(u.Text1000000Bytes) / (1024.0 * 1024.0);
    state.counters["Spitze_MB"] = static_cast<double>(spitze) / 1024.0;
    state.SetLabel(u.Mitgeliefert ? "mitgelieferte Karte" : "generierte Karte");
}
BENCHMARK(BM_TextImport1000000Zeilen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Two document files that differ in nothing but the link to the million
// rows: one links them with "beim Öffnen der Datei die Daten aktualisieren",
// the other holds the same values without the link.
void DokumenteMitUndOhneVerknuepfung(Umgebung& u)
{
    if (!u.DokumentMitVerknuepfung.isEmpty())
        return;
    clsDokument* dok = u.App->Dokumente().Add(true, QString());
    Importauftrag a = DatenauftragVon(*dok);
    a.Dateiname = MillionZeilen(u);
    a.Format = QStringLiteral("Text");
    a.Trennzeichen = QStringLiteral(";");
    a.Ueberschriften = true;
    a.Spalten = {1, 2, 0, 0, 0};
    a.Korrektur = true;
    a.Ersetzen = true;
    a.Autostart = true;
    DatenImportieren(*dok, a, u.Meldung);
    u.DokumentMitVerknuepfung = u.Dir.filePath(QStringLiteral("mit_verknuepfung.vkr"));
    DokumentSpeichern(*dok, u.DokumentMitVerknuepfung, u.Meldung);
    VerknuepfungLoeschen(*dok, Importart::Daten);
    u.DokumentOhneVerknuepfung = u.Dir.filePath(QStringLiteral("ohne_verknuepfung.vkr"));
    DokumentSpeichern(*dok, u.DokumentOhneVerknuepfung, u.Meldung);
    dok->CClose();
}

// The whole way of a linked value file as the headless modes (/B, /P) and
// the window take it when a document opens: reading the link, correcting
// the unknown codes, the report, taking the values over, territory sums
// and colour classes. Timed as opening the document with the link minus
// opening it without (in every iteration, in turn), so that the rest of
// opening a document does not count.
//
// Against pandas on the same file (read_csv and a sum by postal code):
//     /usr/bin/python3 bench/pandas_vergleich.py build/bench/bench_import
// runs this benchmark and pandas in turn and prints both medians.
void BM_VerknuepfungBeimOeffnen1000000Zeilen(benchmark::State& state)
{
    Umgebung& u = Vorbereiten();
    DokumenteMitUndOhneVerknuepfung(u);
    int werte = 0;
    double ohneSumme = 0;
    double cpuSumme = 0;
    bool zuerstMit = true;
    // Wall time and processor time of opening a document, in seconds.
    struct Zeiten
    {
        double Wand = -1;
        double Prozessor = 0;
    };
    auto oeffnen = [&u](const QString& datei, int* anzahl) {
        Zeiten z;
        QElapsedTimer uhr;
        const std::clock_t cpu = std::clock();
        uhr.start();
        clsDokument* dok = DokumentOeffnen(*u.App, datei, u.Meldung, Teilweise::Ablehnen);
        const qint64 ns = uhr.nsecsElapsed();
        z.Prozessor = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
        if (!dok)
            return z;
        z.Wand = static_cast<double>(ns) * 1e-9;
        if (anzahl)
            *anzahl = dok->Daten().Count();
        dok->CClose();
        return z;
    };
    for (auto _ : state) {
        Zeiten mit;
        Zeiten ohne;
        // In turn, so that a change of the machine's load meets both alike.
        if (zuerstMit) {
            mit = oeffnen(u.DokumentMitVerknuepfung, &werte);
            ohne = oeffnen(u.DokumentOhneVerknuepfung, nullptr);
        } else {
            ohne = oeffnen(u.DokumentOhneVerknuepfung, nullptr);
            mit = oeffnen(u.DokumentMitVerknuepfung, &werte);
        }
        zuerstMit = !zuerstMit;
        if (mit.Wand < 0 || ohne.Wand < 0) {
            state.SkipWithError("Dokument nicht geöffnet");
            break;
        }
        ohneSumme += ohne.Wand;
        cpuSumme += mit.Prozessor - ohne.Prozessor;
        state.SetIterationTime(std::max(mit.Wand - ohne.Wand, 0.0));
    }
    const double n = std::max(static_cast<double>(state.iterations()), 1.0);
    state.counters["PLZ"] = werte;
    // The same difference in processor time (steadier on a busy machine).
    state.counters["Prozessor_ms"] = cpuSumme * 1000.0 / n;
    state.counters["Dokument_ohne_ms"] = ohneSumme * 1000.0 / n;
    state.SetLabel(u.Mitgeliefert ? "mitgelieferte Karte" : "generierte Karte");
}
BENCHMARK(BM_VerknuepfungBeimOeffnen1000000Zeilen)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_XlsxImport20000Zeilen(benchmark::State& state)
{
    Umgebung& u = Vorbereiten();
    for (auto _ : state) {
        const ImportErgebnis e = DatenEinlesenExcel(*u.Dok, u.Mappe, 1, 1, 2, u.Meldung, true);
        if (!e.Erfolg || e.Uebernommen != 20000)
            state.SkipWithError("Import fehlgeschlagen");
    }
    state.counters["PLZ"] = u.Dok->Daten().Count();
    state.SetLabel(u.Mitgeliefert ? "mitgelieferte Karte" : "generierte Karte");
}
BENCHMARK(BM_XlsxImport20000Zeilen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A workbook of 100,000 rows.
void BM_XlsxImport100000Zeilen(benchmark::State& state)
{
    Umgebung& u = Vorbereiten();
    if (u.Mappe100000.isEmpty()) {
        const clsGrundkarte& karte = u.App->Grundkarte();
        const clsKartenDef& laender = u.App->KartenDef();
        std::mt19937 zufall(100000);
        std::uniform_int_distribution<int> flaeche(1, karte.AnzahlFlaechen());
        std::uniform_int_distribution<int> cent(0, 99999);
        std::vector<std::pair<QString, double>> zeilen;
        for (int i = 0; i < 100000; ++i) {
            const Flaeche& f = karte.Flaechen[static_cast<size_t>(flaeche(zufall))];
            zeilen.emplace_back(laender.Kurzname(f.Landindex) + QLatin1Char('-') + f.PLZ.trimmed(),
                                cent(zufall) / 100.0);
        }
        QFile m(u.Dir.filePath(QStringLiteral("umsatz_100000.xlsx")));
        if (m.open(QIODevice::WriteOnly))
            m.write(Arbeitsmappe(zeilen));
        u.Mappe100000 = m.fileName();
    }
    for (auto _ : state) {
        const ImportErgebnis e = DatenEinlesenExcel(*u.Dok, u.Mappe100000, 1, 1, 2, u.Meldung, true);
        if (!e.Erfolg || e.Uebernommen != 100000)
            state.SkipWithError("Import fehlgeschlagen");
    }
    state.counters["PLZ"] = u.Dok->Daten().Count();
}
BENCHMARK(BM_XlsxImport100000Zeilen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Reading the workbook alone, without the row rules.
void BM_XlsxLesen20000Zeilen(benchmark::State& state)
{
    Umgebung& u = Vorbereiten();
    TabellenAuswahl auswahl;
    auswahl.Blatt = 1;
    auswahl.Spalten = {1, 2};
    for (auto _ : state) {
        QString fehler;
        const auto mappe = Tabellenmappe::Oeffnen(u.Mappe, fehler, auswahl);
        benchmark::DoNotOptimize(mappe.get());
    }
}
BENCHMARK(BM_XlsxLesen20000Zeilen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // The document's page setup asks the printing system, which needs the GUI application.
    return BenchmarksAusfuehren<QGuiApplication>(argc, argv);
}
