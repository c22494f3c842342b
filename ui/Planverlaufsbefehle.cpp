/*
 * Registers the plan-history command, enabled only while a document is active and a plan session
 * exists for it.
 */
#include "ui/Planverlaufsbefehle.h"

#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "store/Plansitzung.h"
#include "ui/Hauptfenster.h"
#include "ui/frmPlanverlauf.h"

void PlanverlaufsbefehleAnbinden(Hauptfenster& f)
{
    using B = Hauptfenster::Befehlslage;
    f.BefehlAnbinden(
        QStringLiteral("PlanVerlauf"), [&f] { PlanverlaufZeigen(f); },
        [&f](const B& l) {
            clsDokument* dok = f.Anw.ActiveDokument();
            // dok is tested before it is dereferenced for Plansitzung::Von.
            return l.MitDokument() && dok && Plansitzung::Von(*dok) != nullptr;
        });
}
