// The layers of the product code, checked on the source tree: every
// #include "..." points down the layer table (or stays in its layer), and no
// code below ui/ includes a Qt Widgets header. The same table stands in
// docs/aufbau.md; a new folder has to be placed in both. Within ui/ only
// the main window's own files include ui/frmMain.h; dialogs and the other
// windows know it through ui/Hauptfenster.h.

#include <QDir>
#include "support/Dateihilfen.h"
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <utility>
#include <vector>

namespace {

struct Schicht
{
    const char* Pfad; // folder, or a file's path without its extension
    int Stufe;        // 0 at the bottom; equal steps may include each other
    const char* Name;
};

// Bottom to top. The longest matching path decides.
// clang-format off
constexpr Schicht kSchichten[] = {
    {"core/", 0, "Grundlagen"},
    {"map/", 1, "Grundkarte"},
    {"document/", 2, "Modell"},
    {"data/", 2, "Modell"},
    {"territories/", 2, "Modell"},
    {"flags/", 2, "Modell"},
    {"render/", 3, "Zeichnen"},
    {"flags/FahnenZeichnen", 4, "Fahnenzeichnen"},
    {"planning/", 5, "Planung"},
    {"files/", 6, "Dateien"},
    {"import/", 7, "Import"},
    // the shared plan store, beside the importers
    {"output/", 8, "Ausgabe"},
    {"store/", 8, "Planablage"},
    {"application/", 9, "Anwendung"},
    {"ui/", 10, "Fenster"},
    {"app/", 11, "Start"},
};
// clang-format on
constexpr int kFensterstufe = 10;

// The main window's own files: its parts and the commands that work on its
// picture, status and timers. Every other file of ui/ takes Hauptfenster&.
constexpr const char* kHauptfensterdateien[] = {
    "ui/frmMain",           "ui/Kartenwerkzeuge.cpp", "ui/Ausgabebefehle.cpp",   "ui/Exportbefehle.cpp",
    "ui/Importbefehle.cpp", "ui/Start.cpp",           "ui/Datenbankbefehle.cpp",
};

bool GehoertZumHauptfenster(const QString& datei)
{
    return std::any_of(std::begin(kHauptfensterdateien), std::end(kHauptfensterdateien),
                       [&](const char* p) { return datei.startsWith(QLatin1String(p)); });
}

const Schicht* SchichtVon(const QString& pfad)
{
    const Schicht* beste = nullptr;
    for (const Schicht& s : kSchichten) {
        const QLatin1String p(s.Pfad);
        if (pfad.startsWith(p) && (!beste || p.size() > qsizetype(qstrlen(beste->Pfad))))
            beste = &s;
    }
    return beste;
}

QString Beschreibung(const Schicht& s)
{
    return QStringLiteral("%1 (%2)").arg(QLatin1String(s.Name)).arg(s.Stufe);
}

// A header of Qt Widgets: <QtWidgets/...>, <QtWidgets>, or a name that the
// module's include folder holds.
bool IstWidgetsKopf(const QString& kopf, const QDir& widgetsOrdner)
{
    if (kopf == QLatin1String("QtWidgets") || kopf.startsWith(QLatin1String("QtWidgets/")))
        return true;
    return kopf.startsWith(u'Q') && !kopf.contains(u'/') && widgetsOrdner.exists(kopf);
}

// Every include of the product code under wurzel that breaks the layers,
// as "file:line: include: why".
QStringList Verstoesse(const QString& wurzel, const QString& widgetsOrdner)
{
    static const QRegularExpression kInclude(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    const QDir basis(wurzel);
    const QDir widgets(widgetsOrdner);
    QStringList ordner;
    for (const Schicht& s : kSchichten) {
        const QString o = QString::fromLatin1(s.Pfad).section(u'/', 0, 0);
        if (!ordner.contains(o))
            ordner << o;
    }
    QStringList fehler;
    for (const QString& o : ordner) {
        QDirIterator it(basis.filePath(o), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList dateien;
        while (it.hasNext())
            dateien << basis.relativeFilePath(it.next());
        dateien.sort();
        for (const QString& datei : dateien) {
            const Schicht* von = SchichtVon(datei);
            QFile f(basis.filePath(datei));
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
                fehler << QStringLiteral("%1: nicht lesbar").arg(datei);
                continue;
            }
            QTextStream in(&f);
            int zeile = 0;
            while (!in.atEnd()) {
                const QString text = in.readLine();
                ++zeile;
                const QRegularExpressionMatch m = kInclude.match(text);
                if (!m.hasMatch())
                    continue;
                const QString kopf = m.captured(2);
                const QString ort = QStringLiteral("%1:%2: %3").arg(datei).arg(zeile).arg(kopf);
                if (m.captured(1) == QLatin1String("<")) {
                    if (von->Stufe < kFensterstufe && IstWidgetsKopf(kopf, widgets))
                        fehler << ort + QStringLiteral(": Qt Widgets unterhalb von ui/");
                    continue;
                }
                // A name without a folder is a neighbour in the same folder.
                const QString ziel = kopf.contains(u'/') ? kopf : QFileInfo(datei).path() + u'/' + kopf;
                const Schicht* nach = SchichtVon(ziel);
                if (!nach)
                    fehler << ort + QStringLiteral(": Ordner steht in keiner Schicht");
                else if (nach->Stufe > von->Stufe)
                    fehler << ort
                                  + QStringLiteral(": %1 greift nach oben in %2")
                                        .arg(Beschreibung(*von), Beschreibung(*nach));
                else if (ziel == QLatin1String("ui/frmMain.h") && von->Stufe == kFensterstufe
                         && !GehoertZumHauptfenster(datei))
                    fehler << ort + QStringLiteral(": nur ui/Hauptfenster.h, nicht das Hauptfenster selbst");
                else if (ziel == QLatin1String("document/Modellzugang.h") && datei.startsWith(QLatin1String("files/"))
                         && datei != QLatin1String("files/Dokumentaufbau.h"))
                    fehler << ort + QStringLiteral(": Dateien schreiben nur über files/Dokumentaufbau.h");
            }
        }
    }
    return fehler;
}

// ---- the model's inner order
//
// Within the model (document/, data/, territories/, flags/) a unit is a
// header and a source of the same name; it may include units of its own
// step and of the steps below it, and no units may include each other round
// in a circle. Bottom to top. A path ending in '/' stands for a folder, any
// other for one unit; the longest matching path decides.
constexpr int kModellstufe = 2;
constexpr Schicht kModellordnung[] = {
    // the document as a whole: its operations, the search over all its
    // parts, the write key
    {"document/", 2, "Dokument"},
    // the parts the document owns: values and colour classes, territories
    // with their hit tests and outlines, flags and symbols
    {"data/", 1, "Teile"},
    {"territories/", 1, "Teile"},
    {"flags/", 1, "Teile"},
    // map views, free texts, view state, page setup, the value of an edit,
    // and what the model sees of the application
    {"document/Aenderung", 0, "Ansichten"},
    {"document/clsView", 0, "Ansichten"},
    {"document/clsText", 0, "Ansichten"},
    {"document/clsKarte", 0, "Ansichten"},
    {"document/clsKarten", 0, "Ansichten"},
    {"document/Kartenumfeld", 0, "Ansichten"},
    {"document/clsPageSetup", 0, "Ansichten"},
    {"document/Programmumgebung", 0, "Ansichten"},
    // computations over the whole document: the territory editor's and the
    // balancing's operations, the territory balance, the hit-test view of a
    // map view, the flag editing
    {"territories/GebieteBearbeiten", 3, "Algorithmen"},
    {"territories/GebieteErstellen", 3, "Algorithmen"},
    {"territories/GebietsAnsichtKarte", 3, "Algorithmen"},
    {"territories/Gebietsbilanz", 3, "Algorithmen"},
    {"territories/Ebenenauswertung", 3, "Algorithmen"},
    {"territories/Variantenvergleich", 3, "Algorithmen"},
    {"territories/Flaechengraph", 3, "Algorithmen"},
    {"territories/Ausgleich", 3, "Algorithmen"},
    {"territories/Ausgleichsergebnis", 3, "Algorithmen"},
    {"territories/Ausgleichsintern", 3, "Algorithmen"},
    {"territories/Ausgleichsverfahren", 3, "Algorithmen"},
    {"territories/Ebenenausgleich", 3, "Algorithmen"},
    {"territories/Ebenenbildung", 3, "Algorithmen"},
    {"territories/Aufteilung", 3, "Algorithmen"},
    {"flags/Fahnenbearbeitung", 3, "Algorithmen"},
};

QString Modelleinheit(const QString& datei)
{
    const qsizetype punkt = datei.lastIndexOf(u'.');
    return punkt > datei.lastIndexOf(u'/') ? datei.left(punkt) : datei;
}

const Schicht* ModellstufeVon(const QString& einheit)
{
    const Schicht* beste = nullptr;
    for (const Schicht& s : kModellordnung) {
        const QLatin1String p(s.Pfad);
        const bool passt = p.endsWith(u'/') ? einheit.startsWith(p) : einheit == p;
        if (passt && (!beste || p.size() > qsizetype(qstrlen(beste->Pfad))))
            beste = &s;
    }
    return beste;
}

struct Modellkante
{
    QString Von;  // unit
    QString Nach; // unit
    QString Ort;  // "file:line: include"
};

// Every include of the model under wurzel that breaks the inner order
// ("file:line: include: why"), then every circle of units that include
// each other ("Kreis: units", with the includes that close it).
QStringList Modellverstoesse(const QString& wurzel)
{
    static const QRegularExpression kInclude(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    const QDir basis(wurzel);
    QStringList fehler;
    std::vector<Modellkante> kanten;
    QStringList einheiten;
    for (const char* o : {"document", "data", "territories", "flags"}) {
        QDirIterator it(basis.filePath(QLatin1String(o)), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList dateien;
        while (it.hasNext())
            dateien << basis.relativeFilePath(it.next());
        dateien.sort();
        for (const QString& datei : dateien) {
            const Schicht* schicht = SchichtVon(datei);
            if (!schicht || schicht->Stufe != kModellstufe)
                continue;
            const QString von = Modelleinheit(datei);
            if (!einheiten.contains(von))
                einheiten << von;
            QFile f(basis.filePath(datei));
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
                continue; // named by the layer check
            QTextStream in(&f);
            int zeile = 0;
            while (!in.atEnd()) {
                const QString text = in.readLine();
                ++zeile;
                const QRegularExpressionMatch m = kInclude.match(text);
                if (!m.hasMatch())
                    continue;
                const QString kopf = m.captured(1);
                const QString ziel = kopf.contains(u'/') ? kopf : QFileInfo(datei).path() + u'/' + kopf;
                const Schicht* zielschicht = SchichtVon(ziel);
                const QString nach = Modelleinheit(ziel);
                if (!zielschicht || zielschicht->Stufe != kModellstufe || nach == von)
                    continue;
                const QString ort = QStringLiteral("%1:%2: %3").arg(datei).arg(zeile).arg(kopf);
                const Schicht* a = ModellstufeVon(von);
                const Schicht* b = ModellstufeVon(nach);
                if (a && b && b->Stufe > a->Stufe)
                    fehler
                        << ort + QStringLiteral(": %1 greift nach oben in %2").arg(Beschreibung(*a), Beschreibung(*b));
                kanten.push_back({von, nach, ort});
            }
        }
    }

    // Circles: the strongly connected components of the include graph
    // (Tarjan), each named with its units and its includes.
    const qsizetype n = einheiten.size();
    auto nummer = [&](const QString& e) {
        qsizetype i = einheiten.indexOf(e);
        if (i < 0) {
            einheiten << e;
            i = einheiten.size() - 1;
        }
        return i;
    };
    std::vector<std::vector<qsizetype>> nachfolger(static_cast<size_t>(n));
    for (const Modellkante& k : kanten) {
        const qsizetype v = nummer(k.Von);
        const qsizetype w = nummer(k.Nach);
        if (static_cast<size_t>(std::max(v, w)) >= nachfolger.size())
            nachfolger.resize(static_cast<size_t>(std::max(v, w)) + 1);
        nachfolger[static_cast<size_t>(v)].push_back(w);
    }
    const size_t m = nachfolger.size();
    std::vector<int> index(m, -1);
    std::vector<int> tiefst(m, 0);
    std::vector<char> aufStapel(m, 0);
    std::vector<size_t> stapel;
    std::vector<std::vector<size_t>> kreise;
    int zaehler = 0;
    std::function<void(size_t)> besuchen = [&](size_t v) {
        index[v] = tiefst[v] = zaehler++;
        stapel.push_back(v);
        aufStapel[v] = 1;
        for (const qsizetype w0 : nachfolger[v]) {
            const auto w = static_cast<size_t>(w0);
            if (index[w] < 0) {
                besuchen(w);
                tiefst[v] = std::min(tiefst[v], tiefst[w]);
            } else if (aufStapel[w]) {
                tiefst[v] = std::min(tiefst[v], index[w]);
            }
        }
        if (tiefst[v] != index[v])
            return;
        std::vector<size_t> komponente;
        size_t w = 0;
        do {
            w = stapel.back();
            stapel.pop_back();
            aufStapel[w] = 0;
            komponente.push_back(w);
        } while (w != v);
        if (komponente.size() > 1)
            kreise.push_back(std::move(komponente));
    };
    for (size_t v = 0; v < m; ++v) {
        if (index[v] < 0)
            besuchen(v);
    }
    for (const std::vector<size_t>& kreis : kreise) {
        QStringList namen;
        for (const size_t v : kreis)
            namen << einheiten[static_cast<qsizetype>(v)];
        namen.sort();
        QString text = QStringLiteral("Kreis: ") + namen.join(QStringLiteral(", "));
        for (const Modellkante& k : kanten) {
            if (namen.contains(k.Von) && namen.contains(k.Nach))
                text += QStringLiteral("\n  ") + k.Ort;
        }
        fehler << text;
    }
    return fehler;
}

} // namespace

TEST(Schichten, ProduktcodeGreiftNurNachUnten)
{
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral(MAPORA_QUELLEN "/core")));
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral(MAPORA_QT_WIDGETS "/QWidget")));
    const QStringList fehler = Verstoesse(QStringLiteral(MAPORA_QUELLEN), QStringLiteral(MAPORA_QT_WIDGETS));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

// The check itself, on a small tree: it names file and line of each fault
// and lets the allowed directions pass.
TEST(Schichten, PruefungNenntDateiUndZeile)
{
    QTemporaryDir baum;
    ASSERT_TRUE(baum.isValid());
    const QString w = baum.path();
    DateiSchreiben(w + QStringLiteral("/core/Zahlen.h"), "#pragma once\n#include <QString>\n");
    DateiSchreiben(w + QStringLiteral("/map/Karte.h"), "#pragma once\n#include \"core/Zahlen.h\"\n");
    DateiSchreiben(w + QStringLiteral("/document/Dok.cpp"), "#include \"territories/G.h\"\n"
                                                            "#include \"flags/F.h\"\n"
                                                            "  #  include \"render/Flaeche.h\"\n"
                                                            "#include <QDialog>\n");
    DateiSchreiben(w + QStringLiteral("/flags/FahnenZeichnen.cpp"), "#include \"render/Flaeche.h\"\n");
    DateiSchreiben(w + QStringLiteral("/render/Flaeche.cpp"), "#include \"flags/FahnenZeichnen.h\"\n"
                                                              "#include \"Flaeche.h\"\n");
    DateiSchreiben(w + QStringLiteral("/output/Druck.cpp"), "#include \"extras/Neu.h\"\n");
    DateiSchreiben(w + QStringLiteral("/ui/frmMain.cpp"), "#include <QDialog>\n#include \"application/clsApp.h\"\n");
    QTemporaryDir widgets;
    ASSERT_TRUE(widgets.isValid());
    DateiSchreiben(widgets.path() + QStringLiteral("/QDialog"), "");

    const QStringList erwartet = {
        QStringLiteral("document/Dok.cpp:3: render/Flaeche.h: Modell (2) greift nach oben in Zeichnen (3)"),
        QStringLiteral("document/Dok.cpp:4: QDialog: Qt Widgets unterhalb von ui/"),
        QStringLiteral("render/Flaeche.cpp:1: flags/FahnenZeichnen.h: Zeichnen (3) greift nach oben in "
                       "Fahnenzeichnen (4)"),
        QStringLiteral("output/Druck.cpp:1: extras/Neu.h: Ordner steht in keiner Schicht"),
    };
    EXPECT_EQ(Verstoesse(w, widgets.path()).join(u'\n').toStdString(), erwartet.join(u'\n').toStdString());
}

// Dialogs and the other windows know the main window only through its
// interface; the window's own files and the start-up code above ui/ may
// include it. Likewise reading files writes a document only through its
// builder.
TEST(Schichten, NurDasHauptfensterKenntFrmMain)
{
    QTemporaryDir baum;
    ASSERT_TRUE(baum.isValid());
    const QString w = baum.path();
    const std::pair<const char*, const char*> dateien[] = {
        {"ui/frmMainMaus.cpp", "#include \"ui/frmMain.h\"\n"},
        {"ui/Importbefehle.cpp", "#include \"ui/frmMain.h\"\n"},
        {"ui/frmText.cpp", "#include \"ui/Hauptfenster.h\"\n#include \"ui/frmMain.h\"\n"},
        {"ui/frmText.h", "#pragma once\n#include \"frmMain.h\"\n"},
        {"app/main.cpp", "#include \"ui/frmMain.h\"\n"},
        {"files/Dokumentaufbau.h", "#pragma once\n#include \"document/Modellzugang.h\"\n"},
        {"files/Vorlagen.cpp", "#include \"files/Dokumentaufbau.h\"\n#include \"document/Modellzugang.h\"\n"},
    };
    for (const auto& [pfad, inhalt] : dateien)
        DateiSchreiben(w + u'/' + QLatin1String(pfad), inhalt);

    const QStringList erwartet = {
        QStringLiteral(
            "files/Vorlagen.cpp:2: document/Modellzugang.h: Dateien schreiben nur über files/Dokumentaufbau.h"),
        QStringLiteral("ui/frmText.cpp:2: ui/frmMain.h: nur ui/Hauptfenster.h, nicht das Hauptfenster selbst"),
        QStringLiteral("ui/frmText.h:2: frmMain.h: nur ui/Hauptfenster.h, nicht das Hauptfenster selbst"),
    };
    // No Widgets headers here: an empty folder stands for the module's.
    EXPECT_EQ(Verstoesse(w, w + QStringLiteral("/widgets")).join(u'\n').toStdString(),
              erwartet.join(u'\n').toStdString());
}

// The model's inner order on the real tree: no unit includes one of a
// higher step, and no units include each other in a circle.
TEST(Schichten, ModellOhneKreise)
{
    const QStringList fehler = Modellverstoesse(QStringLiteral(MAPORA_QUELLEN));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

// The check of the inner order on a small tree: an include up the order
// and a circle are named with file and line; includes down the order, the
// accepted ones of the views, and a header with its own source pass.
TEST(Schichten, ModellpruefungNenntKreisUndZeile)
{
    QTemporaryDir baum;
    ASSERT_TRUE(baum.isValid());
    const QString w = baum.path();
    const std::pair<const char*, const char*> dateien[] = {
        {"document/clsKarte.h", "#pragma once\n#include \"core/Zahlen.h\"\n"},
        {"document/clsKarte.cpp", "#include \"document/clsKarte.h\"\n#include \"document/clsDokument.h\"\n"},
        {"document/clsText.cpp", "#include \"territories/clsGebiete.h\"\n"},
        {"document/clsDokument.h", "#pragma once\n#include \"document/clsKarte.h\"\n"},
        {"document/clsDokument.cpp", "#include \"document/clsDokument.h\"\n#include \"data/clsDaten.h\"\n"},
        {"data/clsDaten.h", "#pragma once\n"},
        {"data/clsDaten.cpp", "#include \"clsDaten.h\"\n#include \"flags/clsFahnen.h\"\n"},
        {"flags/clsFahnen.cpp", "\n#include \"data/clsDaten.h\"\n"},
        {"flags/FahnenZeichnen.cpp", "#include \"document/clsDokument.h\"\n"},
        {"territories/clsGebiete.h", "#pragma once\n"},
    };
    for (const auto& [pfad, inhalt] : dateien)
        DateiSchreiben(w + u'/' + QLatin1String(pfad), inhalt);

    const QStringList erwartet = {
        QStringLiteral(
            "document/clsKarte.cpp:2: document/clsDokument.h: Ansichten (0) greift nach oben in Dokument (2)"),
        QStringLiteral("document/clsText.cpp:1: territories/clsGebiete.h: Ansichten (0) greift nach oben in Teile (1)"),
        QStringLiteral("Kreis: data/clsDaten, flags/clsFahnen\n"
                       "  data/clsDaten.cpp:2: flags/clsFahnen.h\n"
                       "  flags/clsFahnen.cpp:2: data/clsDaten.h"),
        QStringLiteral("Kreis: document/clsDokument, document/clsKarte\n"
                       "  document/clsDokument.h:2: document/clsKarte.h\n"
                       "  document/clsKarte.cpp:2: document/clsDokument.h"),
    };
    EXPECT_EQ(Modellverstoesse(w).join(u'\n').toStdString(), erwartet.join(u'\n').toStdString());
}
