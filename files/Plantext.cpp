/*
 * Turns a document text into a territory plan: the text is parsed into a node table, only its
 * territory section is read into a throwaway document, and the plan is built from that document's
 * territories and levels.
 */
#include "files/Plantext.h"

#include "core/Meldungen.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "files/clsXML.h"
#include "territories/Varianten.h"


bool PlanAusText(Programmumgebung& app, const QByteArray& text, Meldungen& meldungen, Gebietsplan& plan)
{
    clsXML xml;
    if (!DokumentTextParsen(xml, text, meldungen))
        return false;
    clsDokument wegwerf(app);
    // Only the territory section is read. Unlike PlanAusDatei, no stored variant is looked up, so
    // the plan is always built from the territories as read.
    if (!XMLEinlesen(wegwerf, xml, Dateiabschnitt::Gebiete, meldungen))
        return false;
    // The plan being edited is the throwaway document's live plan.
    plan = Gebietsplan::Aus(wegwerf.Gebiete(), wegwerf.Ebenen());
    return true;
}
