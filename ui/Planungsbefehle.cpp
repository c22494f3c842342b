#include "ui/Planungsbefehle.h"

#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "ui/frmEinzugsbereich.h"
#include "ui/frmFahne.h"
#include "ui/Hauptfenster.h"
#include "ui/frmVertriebsgebiete.h"

void PlanungsbefehleAnbinden(Hauptfenster& f)
{
    f.Dialoge.Fahne = [&f](int fahne) {
        // A flag added just before the editor opens is its last new one.
        clsDokument* dok = f.Anw.ActiveDokument();
        const bool neu = dok && f.NeueFahne() == fahne;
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
