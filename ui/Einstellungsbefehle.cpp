/*
 * Connects the settings commands to the main window: map settings open modally on a given tab,
 * only while a document and map are active, and "Einstellungen" opens the options on "Allgemein".
 */
#include "ui/Einstellungsbefehle.h"

#include "application/clsApp.h"
#include "ui/frmDetails.h"
#include "ui/Hauptfenster.h"
#include "ui/frmOptionen.h"

void EinstellungsbefehleAnbinden(Hauptfenster& f)
{
    f.Dialoge.Karteneinstellungen = [&f](const QString& tab) {
        if (!f.Anw.ActiveDokument() || !f.Anw.ActiveKarte())
            return;
        frmDetails dialog(f, tab);
        dialog.exec();
    };
    f.BefehlAnbinden(
        QStringLiteral("Einstellungen"), [&f] { ShowOptionen(f, QStringLiteral("Allgemein")); },
        &Hauptfenster::Befehlslage::MitDokument);
    f.MenuesAktualisieren();
}
