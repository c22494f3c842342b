#include "flags/Fahnenbearbeitung.h"

#include "document/clsDokument.h"
#include "flags/clsFahnen.h"

void FahneUebernehmen(clsDokument& dok, int fahne, const QString& symbol, bool neu)
{
    clsFahnen& fahnen = dok.Fahnen();
    fahnen.SetVorgaben(fahnen.Item(fahne).Farbe, symbol);
    dok.Bearbeitet(neu ? QStringLiteral("Neue Fahne") : QStringLiteral("Fahne bearbeiten"));
}

void FahneEntfernen(clsDokument& dok, int fahne)
{
    dok.Fahnen().Remove(fahne);
    dok.Bearbeitet(QStringLiteral("Fahne löschen"));
}
