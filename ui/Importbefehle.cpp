/*
 * Binds the main window's import commands and the PLZ data editor command. Each import fetches the
 * active document, starts the modal frmDaten wizard from the document's own import task, runs the
 * matching import, and then redraws and updates the menus. It may then offer a follow-up editor.
 * AktualisierungenSetzen runs at the end of each import even after a cancel or failure. Optional
 * hooks in f.Dialoge, when set, replace the file dialog, the territory editor and the tip.
 */
#include "ui/Importbefehle.h"
#include "import/Steuerdateiimport.h"
#include "ui/Dateiauswahl.h"

#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "document/clsDokument.h"
#include "import/Import.h"
#include "ui/Statusfenster.h"
#include "ui/frmDaten.h"
#include "ui/frmDatenBearbeiten.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <optional>

namespace {

// The wizard's file dialog starts in the window's data-file folder.
void DateiDialogSetzen(frmMain& f, frmDaten& w)
{
    // Captures the wizard by reference, which is valid because the wizard lives on Erfragen's
    // stack during exec(). A set Dialoge.Datei hook receives the filter converted by FilterAusQt,
    // and otherwise a Qt file dialog parented to the wizard is used.
    w.DateiWaehlen = [&f, &w](const QString& titel, const QString& filter) {
        if (f.Dialoge.Datei)
            return f.Dialoge.Datei(titel, f.InitDirDaten, FilterAusQt(filter), false);
        return DateiAuswaehlenQt(&w, titel, f.InitDirDaten, filter, false);
    };
}

// True only for the "Ja" button. Any other answer counts as no.
bool Frage(frmMain& f, const QString& text)
{
    return f.Anw.Meldung().Zeigen(text, Einstellungen::Anwendungstitel(), MeldungKnoepfe::JaNein, MeldungSymbol::Frage)
           == MeldungAntwort::Ja;
}

// What the wizard gave: the task, and the heading of the value column.
struct Wahl
{
    Importauftrag Auftrag;
    QString Wertname;
};

// The wizard for one kind of import, started from the document's link;
// nothing when the user cancelled.
std::optional<Wahl> Erfragen(frmMain& f, const QString& was, const Importauftrag& link)
{
    // The task from the document is set before Vorbelegen, and the file dialog hook is set before
    // exec(), so the wizard opens preset.
    frmDaten w(was, f.Anw.Meldung(), f.Anw.Options().Symbolverzeichnis(), &f);
    DateiDialogSetzen(f, w);
    w.AuftragSetzen(link);
    w.Vorbelegen();
    w.exec();
    // On cancel, InitDirDaten stays as it was and no task is returned.
    if (!w.OK)
        return std::nullopt;
    // The folder of the imported file: where the next data-file dialog starts.
    f.InitDirDaten = QFileInfo(w.Dateiname).absolutePath();
    // Column 1's heading names the value column. Fortschritt points at the status window's run,
    // where the import reports its progress.
    Wahl wahl{w.Auftrag(), w.Spaltenname(1)};
    wahl.Auftrag.Fortschritt = &f.Status->Lauf();
    return wahl;
}

// korrektur, when given, overrides the document's own Korrektur flag, and nullopt keeps it. The
// Dialoge.Datenimport hook passes it in.
void DatenEinlesen(frmMain& f, std::optional<bool> korrektur = std::nullopt)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    Importauftrag link = DatenauftragVon(*dok);
    if (korrektur)
        link.Korrektur = *korrektur;
    if (const auto wahl = Erfragen(f, QStringLiteral("Daten"), link)) {
        if (DatenImportieren(*dok, wahl->Auftrag, f.Anw.Meldung(), wahl->Wertname).Erfolg) {
            f.Neuzeichnen();
            f.MenuesAktualisieren();
            // Checked after MenuesAktualisieren, so the editor is only offered when the refreshed
            // command is actually enabled.
            QAction* bearbeiten = f.Befehl(QStringLiteral("DatenBearbeiten"));
            if (bearbeiten && bearbeiten->isEnabled()
                && Frage(f, QObject::tr("Möchten Sie die PLZ-Daten jetzt im Dialogmodus weiterbearbeiten?")))
                bearbeiten->trigger();
        }
    }
    // Runs also after a cancel or a failed import.
    f.AktualisierungenSetzen();
}

void FahnenEinlesen(frmMain& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    if (const auto wahl = Erfragen(f, QStringLiteral("Fahnen"), FahnenauftragVon(*dok))) {
        // The flag timer is stopped before the import and is not restarted here.
        f.timFahnen->stop();
        const Importauftrag& a = wahl->Auftrag;
        Meldungen& m = f.Anw.Meldung();
        // A "Steuerdatei" task is loaded from the file name with progress reporting, and every
        // other format goes through FahnenImportieren. The menus are refreshed even when the load
        // fails.
        const bool ok = a.Format == QLatin1String("Steuerdatei") ? SteuerdateiLaden(*dok, a.Dateiname, m, a.Fortschritt)
                                                                 : FahnenImportieren(*dok, a, m).Erfolg;
        if (ok)
            f.Neuzeichnen();
        f.MenuesAktualisieren();
    }
    f.AktualisierungenSetzen();
}

void GebieteEinlesen(frmMain& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    if (const auto wahl = Erfragen(f, QStringLiteral("Gebiete"), GebieteauftragVon(*dok))) {
        f.timGebiete->stop();
        if (GebieteImportieren(*dok, wahl->Auftrag, f.Anw.Meldung()).Erfolg) {
            f.Neuzeichnen();
            f.MenuesAktualisieren();
            // The follow-up question is only asked when a territory editor hook is set, and the
            // editor is opened with 0.
            if (f.Dialoge.Gebietseditor
                && Frage(f, QObject::tr("Möchten Sie die PLZ-Bereiche jetzt im Dialogmodus weiterbearbeiten?")))
                f.Dialoge.Gebietseditor(0);
        }
    }
    f.AktualisierungenSetzen();
}

void DatenBearbeiten(frmMain& f)
{
    if (!f.Anw.ActiveDokument())
        return;
    // The static QPointer keeps a single editor across calls and becomes null once
    // WA_DeleteOnClose deletes it. A second call therefore only brings the open editor forward.
    static QPointer<frmDatenBearbeiten> offen;
    if (offen) {
        offen->raise();
        offen->activateWindow();
        return;
    }
    // The current tool is ended before the editor registers its own tool with the window.
    f.WerkzeugBeenden();
    offen = new frmDatenBearbeiten(f);
    offen->setAttribute(Qt::WA_DeleteOnClose);
    f.SperrenWaehrend(offen);
    f.WerkzeugAnmelden(*offen, offen->Werkzeug());
    offen->show();
    if (f.Dialoge.Tipp)
        f.Dialoge.Tipp(QStringLiteral("Daten eingeben"));
}

} // namespace

void ImportbefehleAnbinden(frmMain& f)
{
    f.BefehlAnbinden(
        QStringLiteral("DatenEinlesen"), [&f] { DatenEinlesen(f); }, &frmMain::Befehlslage::MitDokument);
    // Lets other code start the data import with a correction flag.
    f.Dialoge.Datenimport = [&f](std::optional<bool> korrektur) { DatenEinlesen(f, korrektur); };
    f.BefehlAnbinden(
        QStringLiteral("FahnenEinlesen"), [&f] { FahnenEinlesen(f); }, &frmMain::Befehlslage::MitDokument);
    f.BefehlAnbinden(
        QStringLiteral("GebieteEinlesen"), [&f] { GebieteEinlesen(f); }, &frmMain::Befehlslage::MitDokument);
    f.BefehlAnbinden(
        QStringLiteral("DatenBearbeiten"), [&f] { DatenBearbeiten(f); }, &frmMain::Befehlslage::MitDokument);
}
