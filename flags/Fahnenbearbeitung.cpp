#include "flags/Fahnenbearbeitung.h"

#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include <QCoreApplication>

void FahneUebernehmen(clsDokument& dok, int fahne, const QString& symbol, bool neu)
{
    clsFahnen& fahnen = dok.Fahnen();
    fahnen.SetVorgaben(fahnen.Item(fahne).Farbe, symbol);
    dok.Bearbeitet(neu ? QCoreApplication::translate("clsVerlauf", "Neue Fahne")
                       : QCoreApplication::translate("clsVerlauf", "Fahne bearbeiten"));
}

void FahneEntfernen(clsDokument& dok, int fahne)
{
    dok.Fahnen().Remove(fahne);
    dok.Bearbeitet(QCoreApplication::translate("clsVerlauf", "Fahne löschen"));
}
