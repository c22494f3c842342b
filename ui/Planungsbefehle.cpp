/*
 * Wires the planning commands into the main window: a callback that opens the flag editor, and two
 * commands that each run a modal dialog on the active document.
 */
#include "ui/Planungsbefehle.h"

#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "flags/Fahnenbearbeitung.h"
#include "flags/clsFahnen.h"
#include "ui/frmEinzugsbereich.h"
#include "ui/frmFahne.h"
#include "ui/Hauptfenster.h"
#include "ui/frmVertriebsgebiete.h"

void PlanungsbefehleAnbinden(Hauptfenster& f)
{
    f.Dialoge.Fahne = [&f](int fahne) {
        // A flag placed just before the editor opens is its new one.
        const Fahnensitzung* platziert = f.NeueFahne();
        // New only when the last placed flag has this number and belongs to the active document; a
        // placement in another document opens the editor as for an existing flag.
        const bool neu = platziert && &platziert->Dokument() == f.Anw.ActiveDokument() && platziert->Fahne() == fahne;
        frmFahne::Bearbeiten(f, fahne, neu, f.NurAnzeige());
    };
    f.BefehlAnbinden(
        QStringLiteral("Einzugsgebiete"),
        [&f] {
            if (!f.Anw.ActiveDokument())
                return;
            frmEinzugsbereich dialog(f);
            dialog.exec();
        },
        &Hauptfenster::Befehlslage::MitDokument);
    f.BefehlAnbinden(
        QStringLiteral("Vertriebsgebiete"),
        [&f] {
            if (!f.Anw.ActiveDokument())
                return;
            frmVertriebsgebiete dialog(f);
            dialog.exec();
        },
        &Hauptfenster::Befehlslage::MitDokument);
}
