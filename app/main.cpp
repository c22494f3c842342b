// Start of the program: reads the command line and starts the window, or
// refuses what must not be opened. The print, bitmap, export, comparison and web-map modes (/P, /B, /E, /A,
// /V, /W) and the plan database's commands run
// without any window and so create no widget application; help, version and
// unknown switches are answered before any application object exists.

#include "core/Dateipruefung.h"
#include "core/Einstellungen.h"
#include "core/Kommandozeile.h"
#include "core/Sprache.h"
#include "core/clsOptions.h"
#include "core/Zahlformat.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "application/Befehlszeilenausgabe.h"
#include "application/Datenbankbefehle.h"
#include "application/Programmort.h"
#include "application/Wiederherstellung.h"
#include "ui/Assistentenbefehle.h"
#include "ui/Ausgabebefehle.h"
#include "ui/Ausgleichsbefehle.h"
#include "ui/Datenbankbefehle.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/Einstellungsbefehle.h"
#include "ui/Exportbefehle.h"
#include "ui/FensterMeldungen.h"
#include "ui/frmInfo.h"
#include "ui/frmKarteBearbeiten.h"
#include "ui/frmMain.h"
#include "ui/frmSuchen.h"
#include "ui/frmVertrieb.h"
#include "ui/frmWebkarte.h"
#include "ui/Gebietsbefehle.h"
#include "ui/frmEbenen.h"
#include "ui/frmGebietsbilanz.h"
#include "ui/Hilfe.h"
#include "ui/Importbefehle.h"
#include "ui/Planungsbefehle.h"
#include "ui/Programmstil.h"
#include "ui/Start.h"
#include "ui/Tipps.h"
#include "ui/Planverlaufsbefehle.h"
#include "ui/Variantenbefehle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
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

// The program folder (next to the executable, or the installed shared
// folder) and the user's settings, whose folders of an installed program
// point into the user's own data folder.
Programmort ProgrammortDesProgramms()
{
    return ProgrammortFinden(QCoreApplication::applicationDirPath());
}

std::unique_ptr<Einstellungen> BenutzerEinstellungen(const Programmort& ort)
{
    std::unique_ptr<Einstellungen> einstellungen = Einstellungen::Benutzer();
    BenutzerordnerEinrichten(ort, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), *einstellungen);
    return einstellungen;
}

// The language of the options (or the system's) for texts, numbers and
// dates, with its catalogues; before any window or message exists.
void SpracheEinrichten(QCoreApplication& app, const Programmort& ort, Einstellungen& einstellungen)
{
    const QString katalogordner = Katalogordner(ort.Ordner);
    const clsOptions optionen(ort.Ordner, &einstellungen);
    const QLocale sprache = SpracheWaehlen(optionen.Sprache, QLocale::system(), katalogordner);
    ProgrammspracheSetzen(sprache);
    KatalogeLaden(app, sprache, katalogordner);
}

// Help, version and unknown switches; -1 when the program starts.
int AufrufBeantworten(const QStringList& argumente)
{
    const Aufrufpruefung aufruf = AufrufPruefen(argumente);
    switch (aufruf.Art) {
    case Aufrufart::Programm:
    case Aufrufart::DatenbankEinrichten: // started below, without a window
    case Aufrufart::InDatenbank:
        return -1;
    case Aufrufart::Hilfe:
        std::fputs(Aufrufhilfe().toLocal8Bit().constData(), stdout);
        return 0;
    case Aufrufart::Version:
        std::fputs((Versionstext() + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
        return 0;
    case Aufrufart::Unbekannt: {
        const QString zeile =
            QCoreApplication::translate("Befehlszeile", "mapora: unbekannter Schalter \"%1\"").arg(aufruf.Schalter);
        std::fputs((zeile + QStringLiteral("\n\n") + Aufrufhilfe()).toLocal8Bit().constData(), stderr);
        return 2;
    }
    }
    return -1;
}

// "--datenbank-einrichten" and "--in-datenbank": no window, no display.
int Datenbankbefehl(int argc, char* argv[], const Aufrufpruefung& aufruf)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const Programmort ort = ProgrammortDesProgramms();
    SpracheEinrichten(app, ort, *BenutzerEinstellungen(ort));
    KonsolenMeldungen meldungen;
    const auto ausgabe = [](const QString& zeile) {
        std::fputs((zeile + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    };
    if (aufruf.Art == Aufrufart::DatenbankEinrichten)
        return BefehlszeilenDatenbankEinrichten(ort.Ordner, aufruf.Argumente, meldungen, BenutzerEinstellungen(ort),
                                                ausgabe);
    return BefehlszeilenInDatenbank(ort.Ordner, aufruf.Argumente, meldungen, BenutzerEinstellungen(ort), ausgabe);
}

int OhneFenster(int argc, char* argv[], const Startauftrag& auftrag)
{
    // Printing and bitmaps need no display: without a chosen platform the
    // offscreen one serves, so this works on a machine without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The same settings as the window (symbol folder, default country,
    // language, ...), so that the output matches what the user sees there.
    const Programmort ort = ProgrammortDesProgramms();
    SpracheEinrichten(app, ort, *BenutzerEinstellungen(ort));
    KonsolenMeldungen meldungen;
    if (auftrag.Modus == QLatin1String("/A"))
        return BefehlszeilenAusgleich(
            ort.Ordner, auftrag.Dateien, meldungen, BenutzerEinstellungen(ort),
            [](const QString& zeile) { std::fputs((zeile + QLatin1Char('\n')).toLocal8Bit().constData(), stdout); });
    if (auftrag.Modus == QLatin1String("/V"))
        return BefehlszeilenVergleich(ort.Ordner, auftrag.Dateien, meldungen, BenutzerEinstellungen(ort));
    if (auftrag.Modus == QLatin1String("/E"))
        return BefehlszeilenExport(ort.Ordner, auftrag.Dateien, meldungen, BenutzerEinstellungen(ort));
    if (auftrag.Modus == QLatin1String("/W"))
        return BefehlszeilenWebkarte(ort.Ordner, auftrag.Dateien, meldungen, BenutzerEinstellungen(ort));
    return BefehlszeilenAusgabe(ort.Ordner, auftrag.Modus == QLatin1String("/P"), auftrag.Dateien, meldungen,
                                BenutzerEinstellungen(ort));
}

}

int main(int argc, char* argv[])
{
    SchreibgrenzeAlsFehlerMelden();
    DeutschesZahlformatSetzen();
    QCoreApplication::setApplicationName(QStringLiteral("Mapora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MAPORA_VERSION));
    const QStringList argumente = Argumente(argc, argv);
    if (const int status = AufrufBeantworten(argumente); status >= 0)
        return status;
    if (const Aufrufpruefung aufruf = AufrufPruefen(argumente);
        aufruf.Art == Aufrufart::DatenbankEinrichten || aufruf.Art == Aufrufart::InDatenbank)
        return Datenbankbefehl(argc, argv, aufruf);
    KonsolenMeldungen konsole;
    const Startauftrag auftrag = StartauftragLesen(argumente, &konsole);
    // The PDF report of "/V" and of the comparison window.
    VergleichsberichtAnmelden();
    if (auftrag.OhneFenster())
        return OhneFenster(argc, argv, auftrag);

    QApplication app(argc, argv);
    ProgrammstilSetzen();
    const Programmort ort = ProgrammortDesProgramms();
    SpracheEinrichten(app, ort, *BenutzerEinstellungen(ort));
    FensterMeldungen meldungen;
    if (CachedateiAbgelehnt(auftrag, meldungen))
        return 1;

    clsApp anw(ort.Ordner, meldungen, BenutzerEinstellungen(ort));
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
    EbenenAnbinden(*fenster);
    VariantenbefehleAnbinden(*fenster);
    PlanverlaufsbefehleAnbinden(*fenster);
    AusgleichsbefehleAnbinden(*fenster);
    PlanungsbefehleAnbinden(*fenster);
    ImportbefehleAnbinden(*fenster);
    EinstellungsbefehleAnbinden(*fenster);
    ExportbefehleAnbinden(*fenster);
    WebkarteAnbinden(*fenster);
    AssistentenbefehleAnbinden(*fenster);
    DatenbankbefehleAnbinden(*fenster);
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
    // The user's work is kept safe: locks beside the documents, recovery copies.
    fenster->SchutzEinschalten(Wiederherstellung::StandardOrdner());
    fenster->showMaximized();
    // The start screen and the first tips come before a dialog that a
    // switch such as /F3 opens, so that its own tip stays in front.
    StartbildZeigen(*fenster);
    tipps->StartTippsZeigen();
    DokumentStarten(*fenster, auftrag);
    // Recovery copies of a program that did not end normally come after the
    // start document: restoring one replaces it.
    fenster->WiederherstellungAnbieten();
    const int ergebnis = app.exec();
    fenster.reset();
    return ergebnis;
}
