#include "ui/Gebietsbefehle.h"

#include "application/clsApp.h"
#include "ui/frmGebieteBearbeiten.h"
#include "ui/frmGebieteBerechnen.h"
#include "ui/frmMain.h"

namespace {

// The open dialog of that kind; a closed one may wait for its deletion.
template <class Dialog>
Dialog* Offen(frmMain& f)
{
    for (Dialog* d : f.findChildren<Dialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (d->isVisible())
            return d;
    }
    return nullptr;
}

// Both dialogs are modeless and lock the window's file and editing
// commands while they are open; a second call brings the open one forward.
frmGebieteBearbeiten* Bearbeiten(frmMain& f)
{
    if (!f.Anw.ActiveDokument() || !f.Anw.ActiveKarte())
        return nullptr;
    auto* dialog = Offen<frmGebieteBearbeiten>(f);
    if (!dialog) {
        f.WerkzeugBeenden();
        dialog = new frmGebieteBearbeiten(f);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    f.SperrenWaehrend(dialog);
    f.WerkzeugAnmelden(*dialog, dialog->Werkzeug());
    dialog->show();
    dialog->raise();
    return dialog;
}

void Berechnen(frmMain& f)
{
    if (!f.Anw.ActiveDokument())
        return;
    auto* dialog = Offen<frmGebieteBerechnen>(f);
    if (!dialog) {
        dialog = new frmGebieteBerechnen(f);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    f.SperrenWaehrend(dialog);
    dialog->show();
    dialog->raise();
}

} // namespace

void GebietsbefehleAnbinden(frmMain& f)
{
    f.BefehlAnbinden(
        QStringLiteral("GebieteBearbeiten"), [&f] { Bearbeiten(f); }, &frmMain::Befehlslage::MitDokument);
    f.BefehlAnbinden(
        QStringLiteral("GebieteBerechnen"), [&f] { Berechnen(f); }, &frmMain::Befehlslage::MitDokument);
    f.Dialoge.Gebietseditor = [&f](int position) {
        if (frmGebieteBearbeiten* d = Bearbeiten(f))
            d->GebietAuswaehlen(position);
    };
}
