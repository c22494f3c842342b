#include "flags/Fahnenbearbeitung.h"

#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include <QCoreApplication>

void FahneUebernehmen(clsDokument& dok, int fahne, const QString& symbol, bool neu)
{
    clsFahnen& fahnen = dok.Fahnen();
    fahnen.SetVorgaben(fahnen.Item(fahne).Farbe, symbol);
    Aenderung was(neu ? QCoreApplication::translate("clsVerlauf", "Neue Fahne")
                      : QCoreApplication::translate("clsVerlauf", "Fahne bearbeiten"),
                  Aenderungsart::Fahne);
    was.Fahnen = {fahne};
    dok.Bearbeitet(was);
}

void FahneEntfernen(clsDokument& dok, int fahne)
{
    const int vorher = dok.Fahnen().Count();
    dok.Fahnen().Remove(fahne);
    // The number the flag had and those after it: they moved up by one.
    Aenderung was(QCoreApplication::translate("clsVerlauf", "Fahne löschen"), Aenderungsart::Fahne);
    was.Fahnen = AenderungsNummern(fahne, vorher);
    dok.Bearbeitet(was);
}
