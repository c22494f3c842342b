#pragma once
// A small three-country map for the data and colour tests, written through
// the program's own writer and read back with KarteLaden, with an empty
// territory collection on it.

#include "core/Meldungen.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "support/Testkarte.h"
#include "territories/clsGebiete.h"

#include <QStringList>
#include <memory>

struct Datenkarte
{
    Testkarte Dateien;
    clsGrundkarte Karte;
    clsKartenDef Laender;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsGebiete> Gebiete;

    int AnzahlLaender() const { return Laender.Count(); }
};

// Codes per country (D = 1, A = 2, CH = 3); keys in store order:
//   D  01067 01069 10115 10117 41510 41511 41512 42000 42005 99998
//   A  01010 01020 05020 09999
//   CH 01000 08000
std::unique_ptr<Datenkarte> KleineKarte();

// Any map: the given codes per country index, areas side by side.
std::unique_ptr<Datenkarte> KarteMit(const std::vector<std::pair<int, QStringList>>& codes);
