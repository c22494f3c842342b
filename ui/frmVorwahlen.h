#pragma once
// "Vorwahlen": values given per German telephone prefix shown on the map
// in three steps: a new document from the template of the prefix regions,
// the import of the values (prefixes read as numbers), and summing them per
// prefix region onto one postal code of that region each ("Vorwahlen.txt"
// in the program folder).

#include "ui/Dreischrittdialog.h"

class frmVorwahlen : public Dreischrittdialog
{
    Q_OBJECT
public:
    explicit frmVorwahlen(Hauptfenster& fenster);

    // "Vorwahl-Vorlage öffnen...": the main window's "Neues Diagramm...".
    void VorlageOeffnen();
    // "Daten konvertieren".
    void Konvertieren();
};
