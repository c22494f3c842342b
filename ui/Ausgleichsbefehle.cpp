#include "ui/Ausgleichsbefehle.h"

#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "map/Grundkarte.h"
#include "territories/clsGebiete.h"
#include "ui/Hauptfenster.h"
#include "ui/frmGebieteAusgleichen.h"

#include <QWidget>

namespace {

// The dialog is modeless and locks the window's file and editing commands
// while it is open; a second call brings the open one forward. The two
// kinds share the map's preview, so only one of them is open at a time.
void AusgleichOeffnen(Hauptfenster& f, frmGebieteAusgleichen::Art art)
{
    if (!f.Anw.ActiveDokument())
        return;
    frmGebieteAusgleichen* dialog = nullptr;
    for (frmGebieteAusgleichen* d :
         f.Widget()->findChildren<frmGebieteAusgleichen*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!d->isVisible())
            continue;
        if (d->Betrieb() == art)
            dialog = d;
        else
            d->close();
    }
    if (!dialog) {
        f.WerkzeugBeenden();
        dialog = new frmGebieteAusgleichen(f, art);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    f.SperrenWaehrend(dialog);
    // Fixing codes on the map belongs to evening out: a new cut moves every chosen code.
    if (art == frmGebieteAusgleichen::Art::Ausgleichen)
        f.WerkzeugAnmelden(*dialog, dialog->Werkzeug());
    dialog->show();
    dialog->raise();
}

} // namespace

void AusgleichsbefehleAnbinden(Hauptfenster& f)
{
    using B = Hauptfenster::Befehlslage;
    // Evening out needs territories, a new cut only the base map.
    f.BefehlAnbinden(
        QStringLiteral("GebieteAusgleichen"), [&f] { AusgleichOeffnen(f, frmGebieteAusgleichen::Art::Ausgleichen); },
        [](const B& l) { return l.Dok && l.Dok->Gebiete().Count() > 1 && !l.NurAnzeige; });
    f.BefehlAnbinden(
        QStringLiteral("GebieteAufteilen"), [&f] { AusgleichOeffnen(f, frmGebieteAusgleichen::Art::Aufteilen); },
        [](const B& l) { return l.Dok && l.Dok->App().Grundkarte().AnzahlFlaechen() > 0 && !l.NurAnzeige; });
}
