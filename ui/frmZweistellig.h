#pragma once
// "Zweistellige PLZ-Daten": values given per two-digit postal region (41
// for 41xxx) shown on the map in three steps: territories per two-digit
// region, the import of the values, and moving each value to its
// five-digit code (41 to 41000), so that the sums per territory show the
// regions.

#include "ui/Dreischrittdialog.h"

class frmZweistellig : public Dreischrittdialog
{
    Q_OBJECT
public:
    explicit frmZweistellig(Hauptfenster& fenster);

    // "PLZ-Bereiche berechnen".
    void BereicheBerechnen();
    // "Daten konvertieren".
    void Konvertieren();
};
