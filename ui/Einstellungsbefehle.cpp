#include "ui/Einstellungsbefehle.h"

#include "application/clsApp.h"
#include "ui/frmDetails.h"
#include "ui/frmMain.h"
#include "ui/frmOptionen.h"

void EinstellungsbefehleAnbinden(frmMain& f)
{
    f.Dialoge.Karteneinstellungen = [&f](const QString& tab) {
        if (!f.Anw.ActiveDokument() || !f.Anw.ActiveKarte())
            return;
        frmDetails dialog(f, tab);
        dialog.exec();
    };
    f.BefehlAnbinden(
        QStringLiteral("Einstellungen"), [&f] { ShowOptionen(f, QStringLiteral("Allgemein")); },
        &frmMain::Befehlslage::MitDokument);
    f.MenuesAktualisieren();
}
