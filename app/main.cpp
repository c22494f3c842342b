// Start of the program: reads the command line and starts the window, or
// refuses what must not be opened. The print, bitmap, export and balancing modes (/P, /B, /E, /A) run
// without any window and so create no widget application.

#include "core/Einstellungen.h"
#include "core/Zahlformat.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "application/Befehlszeilenausgabe.h"
#include "ui/Assistentenbefehle.h"
#include "ui/Ausgabebefehle.h"
#include "ui/Ausgleichsbefehle.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/Einstellungsbefehle.h"
#include "ui/Exportbefehle.h"
#include "ui/FensterMeldungen.h"
#include "ui/frmInfo.h"
#include "ui/frmKarteBearbeiten.h"
#include "ui/frmMain.h"
#include "ui/frmSuchen.h"
#include "ui/frmVertrieb.h"
#include "ui/Gebietsbefehle.h"
#include "ui/frmGebietsbilanz.h"
#include "ui/Hilfe.h"
#include "ui/Importbefehle.h"
#include "ui/Planungsbefehle.h"
#include "ui/Start.h"
#include "ui/Tipps.h"
#include "ui/Uebersetzung.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <cstdio>
#include <memory>

namespace {

// The arguments as the shell passed them, each one piece: a file name
// keeps its blanks and its leading "/".
QStringList Argumente(int argc, char* argv[])
{
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    return argumente;
}

int OhneFenster(int argc, char* argv[], const Startauftrag& auftrag)
{
    // Printing and bitmaps need no display: without a chosen platform the
    // offscreen one serves, so this works on a machine without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    KonsolenMeldungen meldungen;
    // The same settings as the window (symbol folder, default country, ...),
    // so that the output matches what the user sees there.
    if (auftrag.Modus == QLatin1String("/A"))
        return BefehlszeilenAusgleich(
            QCoreApplication::applicationDirPath(), auftrag.Dateien, meldungen, Einstellungen::Benutzer(),
            [](const QString& zeile) { std::fputs((zeile + QLatin1Char('\n')).toLocal8Bit().constData(), stdout); });
    if (auftrag.Modus == QLatin1String("/E"))
        return BefehlszeilenExport(QCoreApplication::applicationDirPath(), auftrag.Dateien, meldungen,
                                   Einstellungen::Benutzer());
    return BefehlszeilenAusgabe(QCoreApplication::applicationDirPath(), auftrag.Modus == QLatin1String("/P"),
                                auftrag.Dateien, meldungen, Einstellungen::Benutzer());
}

}

int main(int argc, char* argv[])
{
    DeutschesZahlformatSetzen();
    QCoreApplication::setApplicationName(QStringLiteral("Mapora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MAPORA_VERSION));
    KonsolenMeldungen konsole;
    const Startauftrag auftrag = StartauftragLesen(Argumente(argc, argv), &konsole);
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
    VerlaufsbefehleAnbinden(*fenster);
    SuchbefehlAnbinden(*fenster);
    HilfeAnbinden(*fenster);
    InfoAnbinden(*fenster);
    VertriebsassistentAnbinden(*fenster);
    Tippfenster* tipps = TippsAnbinden(*fenster);
    GebietsbefehleAnbinden(*fenster);
    GebietsbilanzAnbinden(*fenster);
    AusgleichsbefehleAnbinden(*fenster);
    PlanungsbefehleAnbinden(*fenster);
    ImportbefehleAnbinden(*fenster);
    EinstellungsbefehleAnbinden(*fenster);
    ExportbefehleAnbinden(*fenster);
    AssistentenbefehleAnbinden(*fenster);
    KartenbearbeitungAnbinden(*fenster);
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
    // The start screen and the first tips come before a dialog that a
    // switch such as /F3 opens, so that its own tip stays in front.
    StartbildZeigen(*fenster);
    tipps->StartTippsZeigen();
    DokumentStarten(*fenster, auftrag);
    const int ergebnis = app.exec();
    fenster.reset();
    return ergebnis;
}
