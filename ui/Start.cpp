/*
 * Turns the command line into a start order and acts on it. StartauftragLesen splits it into mode,
 * file, an extra switch and the /Y and /Z flags. CachedateiAbgelehnt stops an open mode on a cache
 * file with a message. DokumentStarten puts the first document into the window, then triggers the
 * command that an /F switch names.
 */
#include "ui/Start.h"

#include "core/Kommandozeile.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "map/clsLayern.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

Startauftrag StartauftragLesen(const QString& befehlszeile, Meldungen* meldungen)
{
    Startauftrag a;
    a.Modus = KommandozeileLesen(befehlszeile, KommandozeilenTeil::Modus, meldungen);
    a.Datei = KommandozeileLesen(befehlszeile, KommandozeilenTeil::Dateiname, meldungen);
    a.Schalter = KommandozeileLesen(befehlszeile, KommandozeilenTeil::AndererSchalter, meldungen);
    a.NurAnzeige = !KommandozeileLesen(befehlszeile, KommandozeilenTeil::SchalterZ, meldungen).isEmpty();
    // /Z, display only, also locks the file, so /Z alone sets both flags.
    a.DateiGesperrt = a.NurAnzeige
                      || !KommandozeileLesen(befehlszeile, KommandozeilenTeil::SchalterY, meldungen).isEmpty();
    // From one command line string, the file list holds just the parsed file and stays empty when
    // there is none.
    if (!a.Datei.isEmpty())
        a.Dateien = QStringList{a.Datei};
    return a;
}

Startauftrag StartauftragLesen(const QStringList& argumente, Meldungen* meldungen)
{
    const Befehlsargumente teile = Befehlsargumente::Teilen(argumente);
    Startauftrag a = StartauftragLesen(teile.Befehlszeile(), meldungen);
    // Here each file argument is kept as the shell passed it, replacing the one-file list built
    // from the joined line.
    a.Dateien = teile.Dateien;
    return a;
}

bool CachedateiAbgelehnt(const Startauftrag& a, Meldungen& meldungen)
{
    const bool oeffnen = a.Modus == QLatin1String("/N") || a.Modus == QLatin1String("/D");
    // Only /N and /D are refused. The suffix test ignores case, so "plan.vkx" and "PLAN.VKX" both
    // match.
    if (!oeffnen || a.Datei.right(4).toUpper() != QLatin1String(".VKX"))
        return false;
    meldungen.Zeigen(
        QCoreApplication::translate("Start", "Sie versuchen, eine Datei mit der Dateiendung \"vkx\" zu öffnen.")
        + QStringLiteral("   ") + QStringLiteral("\r\n\r\n")
        + QCoreApplication::translate("Start", "Die Dateien werden von Mapora selbständig angelegt und verwaltet.")
        + QCoreApplication::translate("Start",
                                      " Sie können die Datei löschen, wenn Sie die zugehörige Diagrammdatei löschen.")
        + QStringLiteral("\r\n\r\n")
        + QCoreApplication::translate(
            "Start", "Bitte öffnen Sie an Stelle der vkx-Datei die zugehörige Diagrammdatei (*.vkr)."));
    return true;
}

void DokumentStarten(frmMain& fenster, const Startauftrag& a)
{
    clsApp& anw = fenster.Anw;
    // An open mode without a file starts like no mode, with a new document.
    const bool oeffnen = (a.Modus == QLatin1String("/N") || a.Modus == QLatin1String("/D")) && !a.Datei.isEmpty();
    if (!oeffnen) {
        fenster.DokumentErsetzen(true, QString(), false);
    } else if (a.Datei.right(4).toUpper() == QLatin1String(".VKL")) {
        fenster.DokumentErsetzen(true, QString(), false);
        if (clsDokument* dok = anw.ActiveDokument()) {
            dok->LayerHinzufuegen(a.Datei, anw.Meldung());
            fenster.Neuzeichnen();
        }
        return;
    } else {
        // "/N" shows the file's content as a new, unnamed document. A file
        // that cannot be opened is reported (and nothing is created for it);
        // the window then starts with a new document from the standard template.
        const bool neu = a.Modus == QLatin1String("/N");
        const QString vorlage = VorlagenPfad(anw, a.Datei);
        // /D skips the check. /N checks the template path when that file exists, and the file
        // itself otherwise.
        const bool lesbar = !neu
                            || DokumentdateiPruefen(QFileInfo::exists(vorlage) ? vorlage : a.Datei, anw.Meldung(),
                                                    true);
        // Either failure falls back to a new document.
        if (!lesbar || !fenster.DokumentErsetzen(neu, a.Datei, false))
            fenster.DokumentErsetzen(true, QString(), false);
    }
    const QString befehl = a.Schalter == QLatin1String("/F3")   ? QStringLiteral("Suchen")
                           : a.Schalter == QLatin1String("/F4") ? QStringLiteral("Karteneinstellungen")
                           : a.Schalter == QLatin1String("/F6") ? QStringLiteral("GebieteBearbeiten")
                           : a.Schalter == QLatin1String("/F7") ? QStringLiteral("DatenBearbeiten")
                                                                : QString();
    // A switch other than /F3, /F4, /F6 or /F7 names nothing and triggers nothing; a disabled
    // action is skipped too.
    if (QAction* aktion = befehl.isEmpty() ? nullptr : fenster.Befehl(befehl); aktion && aktion->isEnabled())
        aktion->trigger();
}
