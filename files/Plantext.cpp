#include "files/Plantext.h"

#include "core/Meldungen.h"
#include "core/Textcodec.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "files/clsXML.h"
#include "territories/Varianten.h"

#include <QCoreApplication>

bool PlanAusText(Programmumgebung& app, const QByteArray& text, Meldungen& meldungen, Gebietsplan& plan)
{
    clsXML xml;
    // The writer's own encoding; never taken for UTF-8.
    xml.LiesText(AusWindows1252(text));
    if (xml.Zustand() != clsXML::Status::Gelesen) {
        meldungen.Dateifehler(
            QCoreApplication::translate("Dokumentdatei", "Fehler beim Einlesen der Datei. Vorgang wurde abgebrochen."));
        return false;
    }
    clsDokument wegwerf(app);
    if (!XMLEinlesen(wegwerf, xml, Dateiabschnitt::Gebiete, meldungen))
        return false;
    // The plan being edited is the throwaway document's live plan.
    plan = Gebietsplan::Aus(wegwerf.Gebiete(), wegwerf.Ebenen());
    return true;
}
