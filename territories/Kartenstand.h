#pragma once
// Which base map, in which state, derived edge data were built for: a map
// edited in memory (map maintenance) changes its number of areas or points.

#include <cstddef>

class clsGrundkarte;

struct Kartenstand
{
    const clsGrundkarte* Karte = nullptr;
    int Flaechen = -1;
    size_t Punkte = 0;

    // Takes the map's state; false when it is the one already held.
    bool Uebernehmen(const clsGrundkarte& karte);
};
