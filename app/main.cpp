// Start of the program: reads the command line and starts the window, or
// refuses what must not be opened. The print and bitmap modes (/P, /B) run
// without any window and so create no widget application.

#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "core/clsApp.h"
#include "output/Befehlszeilenausgabe.h"
#include "ui/Ausgabebefehle.h"
#include "ui/Einstellungsbefehle.h"
#include "ui/FensterMeldungen.h"
#include "ui/Start.h"
#include "ui/Uebersetzung.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <cstdio>
#include <memory>

namespace {

QString Befehlszeile(int argc, char* argv[])
{
    QStringList teile;
    for (int i = 1; i < argc; ++i) {
        QString t = QString::fromLocal8Bit(argv[i]);
        // A file name with blanks arrives as one argument: keep it one.
        static const QRegularExpression schalter(QStringLiteral("^(/[A-Za-z0-9]{1,2})+$"));
        if (t.contains(u' ') && !schalter.match(t).hasMatch())
            t = QLatin1Char('"') + t + QLatin1Char('"');
        teile << t;
    }
    return teile.join(u' ');
}

int OhneFenster(int argc, char* argv[], const Startauftrag& auftrag)
{
    // Printing and bitmaps need no display: without a chosen platform the
    // offscreen one serves, so this works on a machine without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    KonsolenMeldungen meldungen;
    return BefehlszeilenAusgabe(QCoreApplication::applicationDirPath(), auftrag.Modus == QLatin1String("/P"),
                                auftrag.Datei, meldungen);
}

}

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Mapora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MAPORA_VERSION));
    const QString befehlszeile = Befehlszeile(argc, argv);
    KonsolenMeldungen konsole;
    const Startauftrag auftrag = StartauftragLesen(befehlszeile, &konsole);
    if (auftrag.OhneFenster())
        return OhneFenster(argc, argv, auftrag);

    QApplication app(argc, argv);
    QtTexteDeutschLaden(app);
    FensterMeldungen meldungen;
    if (CachedateiAbgelehnt(auftrag, meldungen))
        return 1;

    clsApp anw(QCoreApplication::applicationDirPath(), meldungen, Einstellungen::Benutzer());
    frmMain::Startoptionen optionen;
    optionen.DateiGesperrt = auftrag.DateiGesperrt;
    optionen.NurAnzeige = auftrag.NurAnzeige;
    auto fenster = std::make_unique<frmMain>(anw, optionen);
    AusgabebefehleAnbinden(*fenster);
    EinstellungsbefehleAnbinden(*fenster);
    meldungen.SetzeEltern(fenster.get());

    // The base map is read before the first document exists; its progress
    // shows in the status window.
    anw.Dokumente();
    if (!anw.KarteGeladen())
        return 2;
    // Without a window manager "maximised" means nothing: take the screen's size.
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        fenster->setGeometry(schirm->availableGeometry());
    fenster->showMaximized();
    DokumentStarten(*fenster, auftrag);
    const int ergebnis = app.exec();
    fenster.reset();
    return ergebnis;
}
