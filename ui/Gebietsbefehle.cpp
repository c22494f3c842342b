#include "ui/Gebietsbefehle.h"

#include "application/clsApp.h"
#include "ui/frmGebieteBearbeiten.h"
#include "ui/frmGebieteBerechnen.h"
#include "ui/Hauptfenster.h"

namespace {

// The open dialog of that kind; a closed one may wait for its deletion.
template <class Dialog>
Dialog* Offen(Hauptfenster& f)
{
    for (Dialog* d : f.Widget()->findChildren<Dialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (d->isVisible())
            return d;
    }
    return nullptr;
}

// Both dialogs are modeless and lock the window's file and editing
// commands while they are open; a second call brings the open one forward.
frmGebieteBearbeiten* Bearbeiten(Hauptfenster& f)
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

void Berechnen(Hauptfenster& f)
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

void GebietsbefehleAnbinden(Hauptfenster& f)
{
    f.BefehlAnbinden(
        QStringLiteral("GebieteBearbeiten"), [&f] { Bearbeiten(f); }, &Hauptfenster::Befehlslage::MitDokument);
    f.BefehlAnbinden(
        QStringLiteral("GebieteBerechnen"), [&f] { Berechnen(f); }, &Hauptfenster::Befehlslage::MitDokument);
    f.Dialoge.Gebietseditor = [&f](int position) {
        if (frmGebieteBearbeiten* d = Bearbeiten(f))
            d->GebietAuswaehlen(position);
    };
}
