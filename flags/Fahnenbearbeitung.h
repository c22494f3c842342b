#pragma once
// The edits of the flag editor ("Fahnen bearbeiten") that end in a report:
// it shows its changes of one flag at once (clsFahnen::SetAngaben) and
// reports them as one edit when the user keeps them.

#include <QString>

class clsDokument;

// "OK": the flag's colour and the chosen symbol become those of the next
// new flag, and the edit is reported ("Neue Fahne" or "Fahne bearbeiten").
void FahneUebernehmen(clsDokument& dok, int fahne, const QString& symbol, bool neu);
// "Fahne löschen": removes the flag; one edit.
void FahneEntfernen(clsDokument& dok, int fahne);
