#include "ui/Assistentenbefehle.h"

#include "application/clsApp.h"
#include "ui/frmMain.h"
#include "ui/frmVorwahlen.h"
#include "ui/frmZweistellig.h"

namespace {

template <class Dialog>
void Oeffnen(frmMain& f)
{
    if (!f.Anw.ActiveDokument())
        return;
    Dialog* dialog = nullptr;
    // A closed one may still wait for its deletion.
    for (Dialog* d : f.findChildren<Dialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (d->isVisible())
            dialog = d;
    }
    if (!dialog) {
        dialog = new Dialog(f);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    f.SperrenWaehrend(dialog);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace

void AssistentenbefehleAnbinden(frmMain& f)
{
    f.BefehlAnbinden(
        QStringLiteral("Zweistellig"), [&f] { Oeffnen<frmZweistellig>(f); }, &frmMain::Befehlslage::MitDokument);
    f.BefehlAnbinden(
        QStringLiteral("Telefonnummern"), [&f] { Oeffnen<frmVorwahlen>(f); }, &frmMain::Befehlslage::MitDokument);
}
