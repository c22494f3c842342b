// The web map: its choices as a document operation saved with the file,
// "/W plan folder" as a script runs it (exit status 0, 1 with the old
// folder untouched, 2 without a base map), and the written folder in a real
// headless browser (web/test/webkarte.test.mjs, driven from here).

#include "support/Programmlauf.h"
#include "document/Modellzugang.h"

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "map/Grundkarte.h"
#include "map/Kartenprojektion.h"
#include "map/clsKartenDef.h"
#include "output/Webkarte.h"
#include "territories/Ebenen.h"
#include "territories/clsGebiete.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// Markup with an event handler, an ampersand, quotes and a non-ASCII letter. The exported data
// must carry this title as escaped text, and the browser test checks it is shown, not run.
const QString kWebTitel = QStringLiteral("Vertrieb <img src=x onerror=\"window.boese=1\"> & \"S\u00fcd\"");
// A territory name with markup. It is used as the visible part of territory 17's text.
const QString kWebGebietsname = QStringLiteral("<b>Nord</b><img src=x onerror=\"window.boese=2\">");

QString WebVorlage()
{
    // The standard template is read from the program folder, so the tests need the installed
    // program files there.
    return QDir(Programmordner()).filePath(QStringLiteral("Vorlagen/Standard.vkg"));
}

QByteArray WebDateiLesen(const QString& datei)
{
    QFile f(datei);
    // Returns an empty array when the file cannot be opened, so "contains" checks simply fail.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The standard template (two-digit territories of Germany) with two levels
// above the territories, hostile texts, and choices for the web map; saved
// by the program's own writer.
void WebPlanSpeichern(const QString& plan, const clsDokument::Webkarteneinstellungen& wahl)
{
    GeskriptetMeldungen m;
    clsApp app(Programmordner(), m);
    app.Dokumente();
    ASSERT_TRUE(app.KarteGeladen());
    clsDokument* dok = DokumentOeffnen(app, WebVorlage(), m);
    ASSERT_TRUE(dok);
    clsGebiete& g = Modellzugang(*dok).Gebiete();
    // Territory 17 must exist in the template before its text and link are changed.
    ASSERT_TRUE(g.ItemNr(17));
    // The part after '#' is the contact text. The data test shows it is published only when
    // Kontakt is chosen. Here it carries a script tag.
    g.ItemNr(17)->SetText(kWebGebietsname + QStringLiteral("#Ansprechpartnerin: <script>window.boese=3</script>"));
    // A javascript: link, so the browser test can check that no link runs code.
    g.ItemNr(17)->SetURL(QStringLiteral("javascript:window.boese=4"));
    // Each added level gets the next number, starting at 2.
    ASSERT_EQ(dok->EbeneHinzufuegen(QStringLiteral("Bezirk")), 2);
    ASSERT_EQ(dok->EbeneHinzufuegen(QStringLiteral("Region")), 3);
    const int sued = dok->EinheitHinzufuegen(3, QStringLiteral("S\u00fcd"), 0xC0C0FF);
    const int nord = dok->EinheitHinzufuegen(3, QStringLiteral("Nord"), 0xC0FFC0);
    // Ten Bezirke "Zone 0" to "Zone 9". Zones 0 to 5 go under Nord, the rest under Süd, with grey
    // colours stepping by 0x101010 per zone.
    for (int z = 0; z < 10; ++z) {
        const int bezirk = dok->EinheitHinzufuegen(2, QStringLiteral("Zone %1").arg(z), 0x808080 + z * 0x101010,
                                                   QString(), z < 6 ? nord : sued);
        std::vector<int> gebiete;
        for (int r = 0; r < 10; ++r) {
            // Zone z takes the two-digit territories z0 to z9. Territory 0 is skipped, and so is
            // any number whose position is not above 0.
            if (z * 10 + r > 0 && g.Position(z * 10 + r) > 0)
                gebiete.push_back(z * 10 + r);
        }
        ASSERT_GT(bezirk, 0);
        dok->GebieteVerschieben(gebiete, bezirk);
    }
    // More than 90 of the numbers 1 to 99 must have been assigned, so nearly every area carries a
    // level unit.
    ASSERT_GT(dok->Ebenen().Gebietszuordnung().size(), 90u);
    dok->WebkarteEinrichten(wahl);
    ASSERT_TRUE(DokumentSpeichern(*dok, plan, m)) << m.Texte.join(u'\n').toStdString();
    // Cleared after saving, so the document counts as unmodified when the application quits.
    dok->SetGeaendert(false);
    app.Quit();
}

// The choices shared by the command-line and browser tests: the hostile title, both levels, and
// the contact text.
clsDokument::Webkarteneinstellungen WebWahl()
{
    clsDokument::Webkarteneinstellungen w;
    w.Titel = kWebTitel;
    w.Ebenen = {2, 3};
    w.Kontakt = true;
    return w;
}

// A program folder of its own: the executable copied (so that it finds its
// folder there), the program folder's files linked, except those left out.
QString WebProgrammKopie(QTemporaryDir& dir, const QStringList& ohne)
{
    const QDir quelle(Programmordner());
    for (const QFileInfo& eintrag : quelle.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (ohne.contains(eintrag.fileName()))
            continue;
        if (eintrag.fileName() == QLatin1String("mapora"))
            QFile::copy(eintrag.filePath(), dir.filePath(eintrag.fileName()));
        else if (eintrag.fileName() == QLatin1String("Webkarte")) {
            QDir(dir.path()).mkdir(QStringLiteral("Webkarte"));
            for (const QFileInfo& datei : QDir(eintrag.filePath()).entryInfoList(QDir::Files)) {
                if (!ohne.contains(QStringLiteral("Webkarte/") + datei.fileName()))
                    QFile::link(datei.filePath(), dir.filePath(QStringLiteral("Webkarte/") + datei.fileName()));
            }
        } else
            QFile::link(eintrag.filePath(), dir.filePath(eintrag.fileName()));
    }
    // The copied executable, which looks for its files in this folder.
    return dir.filePath(QStringLiteral("mapora"));
}

} // namespace

TEST(WebkarteEinstellungen, OperationMeldetUndDateiBehaeltSie)
{
    QTemporaryDir dir;
    const QString plan = dir.filePath(QStringLiteral("plan.vkr"));
    const QString ohne = dir.filePath(QStringLiteral("ohne.vkr"));
    GeskriptetMeldungen m;
    clsApp app(Programmordner(), m);
    app.Dokumente();
    ASSERT_TRUE(app.KarteGeladen());
    clsDokument* dok = DokumentOeffnen(app, WebVorlage(), m);
    ASSERT_TRUE(dok);
    // A document nobody chose anything for is written as before: no element.
    ASSERT_TRUE(DokumentSpeichern(*dok, ohne, m));
    EXPECT_FALSE(WebDateiLesen(ohne).contains("<Webkarte>"));

    ASSERT_EQ(dok->EbeneHinzufuegen(QStringLiteral("Bezirk")), 2);
    std::vector<Aenderung> gemeldet;
    // The returned number is needed to unregister the listener before saving.
    const int nr = dok->BeiAenderung([&](const Aenderung& a) { gemeldet.push_back(a); });
    // Cleared so the check below shows that WebkarteEinrichten itself marks the document as
    // changed.
    dok->SetGeaendert(false);
    clsDokument::Webkarteneinstellungen w = WebWahl();
    w.Ebenen = {3, 2, 7, 2}; // 3 and 7 do not exist, 2 twice
    w.Werte = true;
    w.Fahnen = true;
    // True means the stored choices changed.
    EXPECT_TRUE(dok->WebkarteEinrichten(w));
    // One display change is reported, and it does not cover the whole document.
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet[0].Art, Aenderungsart::Darstellung);
    EXPECT_FALSE(gemeldet[0].Alles);
    EXPECT_TRUE(dok->Geaendert());
    // The levels are filtered to existing ones and duplicates are dropped: {3, 2, 7, 2} becomes
    // {2}.
    EXPECT_EQ(dok->Webkarte().Ebenen, std::vector<int>{2});
    // The same choices again are no edit.
    EXPECT_FALSE(dok->WebkarteEinrichten(w));
    EXPECT_EQ(gemeldet.size(), 1u);
    // Unregistered before the listener's captured vector goes out of scope.
    dok->AenderungAbmelden(nr);

    ASSERT_TRUE(DokumentSpeichern(*dok, plan, m));
    const QByteArray text = WebDateiLesen(plan);
    EXPECT_TRUE(text.contains("<Webkarte>")) << text.right(600).toStdString();
    const clsDokument::Webkarteneinstellungen gespeichert = dok->Webkarte();
    dok->SetGeaendert(false);
    // Closed and reopened, so the choices below come from the file and not from memory.
    dok->CClose();
    clsDokument* wieder = DokumentOeffnen(app, plan, m);
    ASSERT_TRUE(wieder);
    EXPECT_TRUE(wieder->Webkarte() == gespeichert);
    EXPECT_EQ(wieder->Webkarte().Titel, kWebTitel);
    EXPECT_TRUE(wieder->Webkarte().Werte);
    // Anzahl was never chosen and stays off after the round trip.
    EXPECT_FALSE(wieder->Webkarte().Anzahl);
    wieder->SetGeaendert(false);
    app.Quit();
}

TEST(WebkarteDaten, NurGewaehltesWirdVeroeffentlicht)
{
    GeskriptetMeldungen m;
    clsApp app(Programmordner(), m);
    app.Dokumente();
    ASSERT_TRUE(app.KarteGeladen());
    clsDokument* dok = DokumentOeffnen(app, WebVorlage(), m);
    ASSERT_TRUE(dok);
    clsGebiete& g = Modellzugang(*dok).Gebiete();
    // A name with a confidential contact after '#', and a link. Neither may appear unless chosen.
    g.ItemNr(17)->SetText(QStringLiteral("Nord#Frau Vertraulich, 0123 456"));
    g.ItemNr(17)->SetURL(QStringLiteral("https://example.org/nord"));
    const int land = app.KartenDef().index(QStringLiteral("D"));
    // A value for postal code 17033 in Germany. It is recomputed so it becomes part of the
    // territory data.
    Modellzugang(*dok).Daten().SetzeZelle(land, 17033, 987654.25, 3);
    Modellzugang(*dok).DatenNeuBerechnen();
    ASSERT_EQ(dok->EbeneHinzufuegen(QStringLiteral("Geheimbezirk")), 2);

    // Nothing chosen: the territories and their areas only.
    const QByteArray nichts = WebkartenDaten(*dok, {});
    EXPECT_TRUE(nichts.contains("\"c\":\"D-17033\""));
    for (const char* geheim : {"Vertraulich", "example.org", "987654", "Geheimbezirk",
                               "\"w\":", "\"n\":", "\"k\":", "\"kontakt\":", "\"link\":"})
        EXPECT_FALSE(nichts.contains(geheim)) << geheim;

    clsDokument::Webkarteneinstellungen alles;
    alles.Ebenen = {2};
    alles.Werte = alles.Anzahl = alles.Kontakt = true;
    // With every choice made, the contact, the link, the value and the level name all appear in
    // the data.
    const QByteArray voll = WebkartenDaten(*dok, alles);
    for (const char* sichtbar :
         {"Frau Vertraulich", "https://example.org/nord", "987654.25", "Geheimbezirk", "\"n\":3"})
        EXPECT_TRUE(voll.contains(sichtbar)) << sichtbar;
    dok->SetGeaendert(false);
    app.Quit();
}

// Neighbouring areas share their simplified borders: a border between two
// areas is one arc that both walk, in opposite directions, so no gap or
// overlap opens between neighbours; every ring closes.
TEST(WebkarteDaten, NachbarnTeilenIhreGrenzen)
{
    GeskriptetMeldungen m;
    clsApp app(Programmordner(), m);
    app.Dokumente();
    ASSERT_TRUE(app.KarteGeladen());
    clsDokument* dok = DokumentOeffnen(app, WebVorlage(), m);
    ASSERT_TRUE(dok);
    // The data is taken with no choices. Only the geometry is examined.
    QByteArray js = WebkartenDaten(*dok, {});
    dok->SetGeaendert(false);
    app.Quit();
    // The data holds one JSON object; it is cut out from the first '{' to the last '}'.
    const qsizetype anfang = js.indexOf('{');
    const qsizetype ende = js.lastIndexOf('}');
    QJsonParseError fehler;
    const QJsonObject daten = QJsonDocument::fromJson(js.mid(anfang, ende - anfang + 1), &fehler).object();
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << fehler.errorString().toStdString();
    const QJsonArray boegen = daten.value(QStringLiteral("boegen")).toArray();
    const QJsonArray plz = daten.value(QStringLiteral("plz")).toArray();
    ASSERT_GT(plz.size(), 8000);
    std::vector<std::pair<long long, long long>> anfangEnde;
    // Each arc is a flat list of x,y pairs. Summing all pairs gives the end point, so the first
    // pair is absolute and the rest are steps from it.
    for (const QJsonValue& b : boegen) {
        const QJsonArray a = b.toArray();
        ASSERT_GE(a.size(), 4);
        long long x = 0, y = 0;
        for (qsizetype i = 0; i < a.size(); i += 2) {
            x += a[i].toInteger();
            y += a[i + 1].toInteger();
        }
        // Start and end points are each packed into one number as x * 100000000 + y, so they
        // compare as single values.
        anfangEnde.push_back({a[0].toInteger() * 100000000LL + a[1].toInteger(), x * 100000000LL + y});
    }
    std::vector<int> vorwaerts(boegen.size()), rueckwaerts(boegen.size());
    for (const QJsonValue& p : plz) {
        for (const QJsonValue& r : p.toObject().value(QStringLiteral("r")).toArray()) {
            const QJsonArray folge = r.toArray();
            ASSERT_FALSE(folge.isEmpty());
            for (qsizetype i = 0; i < folge.size(); ++i) {
                // A ring lists arc numbers. A negative number n stands for arc ~n walked
                // backwards, for example -1 is arc 0 reversed. The modulo pairs the last arc with
                // the first, so the check also proves the ring closes.
                const int nr = folge[i].toInt(), naechster = folge[(i + 1) % folge.size()].toInt();
                const auto& [a1, e1] = anfangEnde[static_cast<size_t>(nr < 0 ? ~nr : nr)];
                const auto& [a2, e2] = anfangEnde[static_cast<size_t>(naechster < 0 ? ~naechster : naechster)];
                // Each arc ends where the next begins.
                EXPECT_EQ(nr < 0 ? a1 : e1, naechster < 0 ? e2 : a2);
                // Counts how often each arc is walked forwards and backwards.
                ++(nr < 0 ? rueckwaerts : vorwaerts)[static_cast<size_t>(nr < 0 ? ~nr : nr)];
            }
        }
    }
    // Every arc belongs to an area, and most are shared by two neighbours
    // walking it in opposite directions (the rest is coast and border).
    size_t geteilt = 0;
    for (size_t b = 0; b < vorwaerts.size(); ++b) {
        EXPECT_GT(vorwaerts[b] + rueckwaerts[b], 0) << b;
        geteilt += vorwaerts[b] > 0 && rueckwaerts[b] > 0 ? 1 : 0;
    }
    // More than 80 percent of the arcs must be walked in both directions.
    EXPECT_GT(geteilt, vorwaerts.size() * 8 / 10);
}

TEST(WebkarteBefehlszeile, SchreibtErsetztUndLaesstAltesBeiFehlern)
{
    QTemporaryDir dir;
    const QString plan = dir.filePath(QStringLiteral("plan.vkr"));
    WebPlanSpeichern(plan, WebWahl());
    const QString ordner = dir.filePath(QStringLiteral("karte"));

    // 0: the folder with every file.
    Prozesslauf lauf = ProgrammStarten({QStringLiteral("/W"), plan, ordner});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString();
    // The expected files are the program's web map files plus the generated daten.js.
    QStringList dateien = WebkartenDateien();
    dateien << QStringLiteral("daten.js");
    for (const QString& datei : dateien)
        EXPECT_TRUE(QFileInfo::exists(QDir(ordner).filePath(datei))) << datei.toStdString();
    const QByteArray daten = WebDateiLesen(QDir(ordner).filePath(QStringLiteral("daten.js")));
    EXPECT_TRUE(daten.contains("\"name\":\"Bezirk\""));
    // No raw markup from the hostile title or texts may reach the data file.
    EXPECT_FALSE(daten.contains("<img")) << "document texts are escaped data";

    // 0 again: an old web map is replaced, with nothing left beside it.
    QFile alt(QDir(ordner).filePath(QStringLiteral("alt.txt")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.close();
    lauf = ProgrammStarten({QStringLiteral("/W"), plan, ordner});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString();
    EXPECT_FALSE(QFileInfo::exists(alt.fileName()));
    // The temporary folder holds only plan.vkr and karte, hidden entries included. Replacing the
    // folder leaves no working copies behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);

    // 1: a folder that holds something else, a file in the way, a missing
    // parent, a missing target; each says why and leaves everything alone.
    const QString fremd = dir.filePath(QStringLiteral("fremd"));
    // A folder with a file that is not a web map. The program must refuse to replace it.
    ASSERT_TRUE(QDir().mkpath(fremd));
    QFile brief(QDir(fremd).filePath(QStringLiteral("brief.txt")));
    ASSERT_TRUE(brief.open(QIODevice::WriteOnly));
    brief.write("wichtig");
    brief.close();
    const QString datei = dir.filePath(QStringLiteral("datei.txt"));
    QFile d(datei);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.close();
    struct Fall
    {
        QStringList Argumente;
        const char* Meldung;
    };
    // Each failing call must end with status 1 and name its reason on standard error.
    for (const Fall& f :
         {Fall{{QStringLiteral("/W"), plan, fremd}, "enthält keine Webkarte"},
          Fall{{QStringLiteral("/W"), plan, datei}, "ist kein Ordner"},
          Fall{{QStringLiteral("/W"), plan, dir.filePath(QStringLiteral("gibtsnicht/karte"))}, "existiert nicht"},
          Fall{{QStringLiteral("/W"), plan}, "kein Zielordner"}}) {
        lauf = ProgrammStarten(f.Argumente);
        EXPECT_EQ(lauf.Status, 1) << f.Argumente.join(u' ').toStdString();
        EXPECT_TRUE(lauf.Fehlerausgabe.contains(QString::fromUtf8(f.Meldung))) << lauf.Fehlerausgabe.toStdString();
    }
    // The refused folder keeps its file and its contents.
    EXPECT_EQ(WebDateiLesen(brief.fileName()), "wichtig");
    EXPECT_EQ(QDir(fremd).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);

    // 1: the map library missing in the program folder; the old web map
    // stays as it was, file for file.
    const QByteArray vorher = WebDateiLesen(QDir(ordner).filePath(QStringLiteral("daten.js")));
    {
        QTemporaryDir programm;
        // A program folder without the map library. Writing must fail before the old folder is
        // touched.
        const QString exe = WebProgrammKopie(programm, {QStringLiteral("Webkarte/maplibre-gl.js")});
        lauf = ProzessStarten(exe, {QStringLiteral("/W"), plan, ordner});
        EXPECT_EQ(lauf.Status, 1) << lauf.Fehlerausgabe.toStdString();
        EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("maplibre-gl.js"))) << lauf.Fehlerausgabe.toStdString();
    }
    EXPECT_EQ(WebDateiLesen(QDir(ordner).filePath(QStringLiteral("daten.js"))), vorher);
    // The old folder still has its own copy of the library.
    EXPECT_TRUE(QFileInfo::exists(QDir(ordner).filePath(QStringLiteral("maplibre-gl.js"))));

    // 2: no base map.
    {
        QTemporaryDir programm;
        // Without nkarte.dat there is no base map: status 2, and the target folder is never
        // created.
        const QString exe = WebProgrammKopie(programm, {QStringLiteral("nkarte.dat")});
        lauf = ProzessStarten(exe, {QStringLiteral("/W"), plan, dir.filePath(QStringLiteral("neu"))});
        EXPECT_EQ(lauf.Status, 2) << lauf.Fehlerausgabe.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("neu"))));
    }
    EXPECT_EQ(WebDateiLesen(QDir(ordner).filePath(QStringLiteral("daten.js"))), vorher);
}

// The folder in a real browser: node runs web/test/webkarte.test.mjs with
// Playwright against the system's Chromium, from file:// and over HTTP.
TEST(WebkarteImBrowser, KarteSucheKlickUndKeineFremdenAnfragen)
{
    // The web folder is fixed at build time by the MAPORA_WEB_DIR macro.
    const QString web = QStringLiteral(MAPORA_WEB_DIR);
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString chromium = Chromium();
    // Without node, Chromium or the installed Playwright package, the test is skipped, not failed.
    if (node.isEmpty() || chromium.isEmpty()
        || !QFileInfo::exists(web + QStringLiteral("/node_modules/playwright-core")))
        GTEST_SKIP() << "node, chromium oder web/node_modules fehlt (scripts/install-deps.sh installiert sie; "
                        "dann \"npm ci\" in web/): die Webkarte wird nicht im Browser geprüft";
    QTemporaryDir dir;
    const QString plan = dir.filePath(QStringLiteral("plan.vkr"));
    WebPlanSpeichern(plan, WebWahl());
    const QString ordner = dir.filePath(QStringLiteral("karte"));
    const Prozesslauf lauf = ProgrammStarten({QStringLiteral("/W"), plan, ordner});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString();

    // What the plan says, from the model: the territory of a postal code,
    // of a place and of a clicked area, and colours at points of the map.
    QJsonObject erwartung;
    {
        GeskriptetMeldungen m;
        clsApp app(Programmordner(), m);
        app.Dokumente();
        clsDokument* dok = DokumentOeffnen(app, plan, m);
        ASSERT_TRUE(dok);
        const clsGrundkarte& karte = app.Grundkarte();
        const clsGebiete& gebiete = dok->Gebiete();
        const Kartenprojektion projektion;
        // Empty when the area has no territory or its territory number is not above 0.
        auto gebietsname = [&](const Flaeche& f) {
            const clsGebiet* g = gebiete.ItemNr(gebiete.Gebgruppe(f.PLZNummer(), f.Landindex));
            return g && g->Nr() > 0 ? g->Bezeichnung() : QString();
        };
        // The colour keeps red in the lowest byte. For example 0x0000FF gives "#ff0000".
        // Unassigned areas get "#e4e4e4".
        auto farbe = [&](const Flaeche& f) {
            const clsGebiet* g = gebiete.ItemNr(gebiete.Gebgruppe(f.PLZNummer(), f.Landindex));
            if (!g || g->Nr() <= 0)
                return QStringLiteral("#e4e4e4");
            const uint32_t c = g->Color();
            return QStringLiteral("#%1%2%3")
                .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
                .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
        };
        // Converts the area's projected reference point into geographic coordinates for the
        // browser.
        auto punkt = [&](const Flaeche& f) {
            double l = 0, b = 0;
            projektion.Geografisch(f.BezX, f.BezY, l, b);
            return QJsonArray{l, b};
        };
        const int de = app.KartenDef().index(QStringLiteral("D"));
        // Counts the areas per postal code and country index. Codes spread over several areas are
        // not used for clicks or colour samples.
        std::map<QString, int> flaechenJeCode;
        for (int i = 1; i <= karte.AnzahlFlaechen(); ++i)
            ++flaechenJeCode[karte.Flaechen[static_cast<size_t>(i)].PLZ.trimmed()
                             + QString::number(karte.Flaechen[static_cast<size_t>(i)].Landindex)];
        QJsonArray farben;
        const Flaeche* klick = nullptr;
        const Flaeche* rostock = nullptr;
        const Flaeche* muenchen = nullptr;
        // Areas are numbered from 1 to AnzahlFlaechen inclusive.
        for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
            const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
            const bool einzeln = flaechenJeCode[f.PLZ.trimmed() + QString::number(f.Landindex)] == 1;
            // Munich and Rostock are picked before the size filter, since only a search is tested
            // for them.
            if (f.Landindex == de && f.PLZNummer() == 80331)
                muenchen = &f;
            if (!rostock && f.Landindex == de && f.Name.trimmed() == QLatin1String("Rostock"))
                rostock = &f;
            // Codes with several areas, and areas under 250 wide or high, are skipped, so a point
            // inside the area belongs to that area alone.
            if (!einzeln || f.Gx2 - f.Gx1 < 250 || f.Gy2 - f.Gy1 < 250)
                continue;
            // The first German area with a territory after index 2000 becomes the click target.
            if (!klick && f.Landindex == de && !gebietsname(f).isEmpty() && i > 2000)
                klick = &f;
            // Every seventh remaining area gives a colour sample. At least 30 are required below.
            if (i % 7 == 0)
                farben.append(QJsonObject{{QStringLiteral("punkt"), punkt(f)},
                                          {QStringLiteral("farbe"), farbe(f)},
                                          {QStringLiteral("plz"), f.PLZ.trimmed()}});
        }
        ASSERT_TRUE(muenchen && rostock && klick);
        ASSERT_GE(farben.size(), 30);
        erwartung[QStringLiteral("titel")] = kWebTitel;
        erwartung[QStringLiteral("farben")] = farben;
        erwartung[QStringLiteral("plz")] = QJsonObject{{QStringLiteral("code"), QStringLiteral("80331")},
                                                       {QStringLiteral("gebiet"), gebietsname(*muenchen)}};
        erwartung[QStringLiteral("ort")] = QJsonObject{{QStringLiteral("name"), QStringLiteral("Rostock")},
                                                       {QStringLiteral("gebiet"), gebietsname(*rostock)}};
        erwartung[QStringLiteral("klick")] = QJsonObject{
            {QStringLiteral("punkt"), punkt(*klick)},
            {QStringLiteral("plz"), QStringLiteral("D-") + klick->PLZ.trimmed()},
            {QStringLiteral("gebiet"), gebietsname(*klick)}};
        dok->SetGeaendert(false);
        app.Quit();
    }
    const QString erwartungsdatei = dir.filePath(QStringLiteral("erwartung.json"));
    {
        QFile f(erwartungsdatei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(erwartung).toJson());
    }
    // The script reads the folder, the expectation file and Chromium's path from these variables.
    // They are removed after the run so later tests do not inherit them.
    qputenv("WEBKARTE_ORDNER", ordner.toLocal8Bit());
    qputenv("WEBKARTE_ERWARTUNG", erwartungsdatei.toLocal8Bit());
    qputenv("CHROMIUM", chromium.toLocal8Bit());
    const Prozesslauf browser = ProzessStarten(node,
                                               {QStringLiteral("--test"), QStringLiteral("--test-reporter=spec"),
                                                web + QStringLiteral("/test/webkarte.test.mjs")},
                                               900, web);
    qunsetenv("WEBKARTE_ORDNER");
    qunsetenv("WEBKARTE_ERWARTUNG");
    qunsetenv("CHROMIUM");
    // The spec report is printed, so the browser results appear in the test log even when the run
    // passes.
    std::printf("%s", browser.Ausgabe.toLocal8Bit().constData());
    EXPECT_EQ(browser.Status, 0) << browser.Ausgabe.toStdString() << browser.Fehlerausgabe.toStdString();
}
