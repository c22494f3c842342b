// Start of the program: reads the command line, creates the application
// object, loads the base map and opens or creates the first document.

#include "core/Kommandozeile.h"
#include "core/Meldungen.h"
#include "core/clsApp.h"
#include "document/clsDokument.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>

namespace {

void Ausgeben(const QString& text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

}

int main(int argc, char* argv[])
{
    QCoreApplication qapp(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Mapora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MAPORA_VERSION));

    QStringList argumente = QCoreApplication::arguments();
    argumente.removeFirst();
    const QString befehlszeile = argumente.join(u' ');
    const QString modus = KommandozeileLesen(befehlszeile, KommandozeilenTeil::Modus);
    const QString datei = KommandozeileLesen(befehlszeile, KommandozeilenTeil::Dateiname);

    KonsolenMeldungen meldungen;
    if ((modus == QLatin1String("/D") || modus == QLatin1String("/N"))
        && datei.right(4).toUpper() == QLatin1String(".VKX")) {
        meldungen.Zeigen(QStringLiteral("Sie versuchen, eine Datei mit der Dateiendung \"vkx\" zu öffnen.   \r\n\r\n"
                                        "Die Dateien werden vom Mapora selbständig angelegt und verwaltet."
                                        " Sie können die Datei löschen, wenn Sie die zugehörige Diagrammdatei löschen."
                                        "\r\n\r\nBitte öffnen Sie an Stelle der vkx-Datei die zugehörige Diagrammdatei (*.vkr)."));
        return 1;
    }

    clsApp app(QCoreApplication::applicationDirPath(), meldungen, Einstellungen::Benutzer());
    int letzterFortschritt = -1;
    QObject::connect(&app, &clsApp::LoadKarte, [&letzterFortschritt](double p) {
        const int prozent = static_cast<int>(p);
        if (prozent != letzterFortschritt) {
            letzterFortschritt = prozent;
            Ausgeben(QStringLiteral("Karte einlesen...  %1%").arg(prozent));
        }
    });

    clsDokumente& dokumente = app.Dokumente();
    if (!app.KarteGeladen())
        return 2;

    const bool neu = modus.isEmpty() || modus == QLatin1String("/N");
    clsDokument* dok = dokumente.Add(neu, modus.isEmpty() ? QString() : datei);

    const clsGrundkarte& karte = app.Grundkarte();
    Ausgeben(QStringLiteral("Grundkarte aus %1 geladen:").arg(QDir::toNativeSeparators(app.Programmordner())));
    for (int k = 1; k <= app.KartenDef().Count(); ++k) {
        int anzahl = 0;
        for (int i = 1; i <= karte.AnzahlFlaechen(); ++i)
            anzahl += karte.Flaechen[static_cast<size_t>(i)].Landindex == k ? 1 : 0;
        Ausgeben(QStringLiteral("  %1 (%2): %3 Flächen")
                     .arg(app.KartenDef().BezeichnungLang(k), app.KartenDef().Kurzname(k))
                     .arg(anzahl));
    }
    Ausgeben(QStringLiteral("  %1 Flächen, %2 Straßenabschnitte, %3 Straßenschilder")
                 .arg(karte.AnzahlFlaechen())
                 .arg(karte.AnzahlStrassenabschnitte())
                 .arg(karte.AnzahlStrassenLabels()));
    Ausgeben(QStringLiteral("Dokument: %1").arg(dok ? dok->Name : QString()));
    app.Quit();
    return 0;
}
