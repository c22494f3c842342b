/*
 * Binds two Extras commands to one generic opener. If there is no active document, the opener does
 * nothing. Otherwise it reuses a visible dialog of the requested type among the window's direct
 * children, or creates one that deletes itself on close. It then locks the window for as long as
 * that dialog is open and brings the dialog to the front.
 */
#include "ui/Assistentenbefehle.h"

#include "application/clsApp.h"
#include "ui/Hauptfenster.h"
#include "ui/frmVorwahlen.h"
#include "ui/frmZweistellig.h"

namespace {

template <class Dialog>
void Oeffnen(Hauptfenster& f)
{
    if (!f.Anw.ActiveDokument())
        return;
    Dialog* dialog = nullptr;
    // A closed one may still wait for its deletion.
    for (Dialog* d : f.Widget()->findChildren<Dialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (d->isVisible())
            dialog = d;
    }
    if (!dialog) {
        dialog = new Dialog(f);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The lock is set up on every call, for a reused dialog as well as a new one.
    f.SperrenWaehrend(dialog);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace

void AssistentenbefehleAnbinden(Hauptfenster& f)
{
    f.BefehlAnbinden(
        QStringLiteral("Zweistellig"), [&f] { Oeffnen<frmZweistellig>(f); }, &Hauptfenster::Befehlslage::MitDokument);
    f.BefehlAnbinden(
        QStringLiteral("Telefonnummern"), [&f] { Oeffnen<frmVorwahlen>(f); }, &Hauptfenster::Befehlslage::MitDokument);
}
