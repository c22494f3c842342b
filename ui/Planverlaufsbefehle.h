#pragma once
// "Bearbeiten › Verlauf des Plans...": the history of the plan in the plan
// database that the active document is on (ui/frmPlanverlauf.h). Enabled
// only for a document on a plan.

class Hauptfenster;

void PlanverlaufsbefehleAnbinden(Hauptfenster& fenster);
