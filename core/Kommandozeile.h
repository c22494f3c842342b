#pragma once
// The command line: switches first (each "/" and up to two characters),
// then the file name.

#include <QString>

class Meldungen;

enum class KommandozeilenTeil
{
    Modus = 1,        // last of /D, /N, /P, /B; /D when none but a file name is given
    Dateiname = 2,    // the rest after the switches, double quotes removed
    AndererSchalter = 3, // any other switch, e.g. /F3; the last one given
    SchalterY = 4,    // "/Y" when given
    SchalterZ = 5,    // "/Z" when given
};

QString KommandozeileLesen(const QString& befehlszeile, KommandozeilenTeil teil, Meldungen* meldungen = nullptr);
