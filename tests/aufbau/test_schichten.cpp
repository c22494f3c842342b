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
#include <gtest/gtest.h>
#include <iterator>
#include <utility>

namespace {

struct Schicht
{
    const char* Pfad; // folder, or a file's path without its extension
    int Stufe;        // 0 at the bottom; equal steps may include each other
    const char* Name;
};

// Bottom to top. The longest matching path decides.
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
    {"output/", 8, "Ausgabe"},
    {"application/", 9, "Anwendung"},
    {"ui/", 10, "Fenster"},
    {"app/", 11, "Start"},
};
constexpr int kFensterstufe = 10;

// The main window's own files: its parts and the commands that work on its
// picture, status and timers. Every other file of ui/ takes Hauptfenster&.
constexpr const char* kHauptfensterdateien[] = {
    "ui/frmMain",           "ui/Kartenwerkzeuge.cpp", "ui/Ausgabebefehle.cpp",
    "ui/Exportbefehle.cpp", "ui/Importbefehle.cpp",   "ui/Start.cpp",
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
            }
        }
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
// include it.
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
    };
    for (const auto& [pfad, inhalt] : dateien)
        DateiSchreiben(w + u'/' + QLatin1String(pfad), inhalt);

    const QStringList erwartet = {
        QStringLiteral("ui/frmText.cpp:2: ui/frmMain.h: nur ui/Hauptfenster.h, nicht das Hauptfenster selbst"),
        QStringLiteral("ui/frmText.h:2: frmMain.h: nur ui/Hauptfenster.h, nicht das Hauptfenster selbst"),
    };
    // No Widgets headers here: an empty folder stands for the module's.
    EXPECT_EQ(Verstoesse(w, w + QStringLiteral("/widgets")).join(u'\n').toStdString(),
              erwartet.join(u'\n').toStdString());
}
