#pragma once
// The layer of the German federal states: their borders (each shared border
// once, and the outer border) and their names, in the base map's projection,
// written through the program's own layer writer.

#include "Projektion.h"

#include <QString>

namespace basemap {

struct LaenderlayerStatistik
{
    int Laender = 0;
    int Segmente = 0;
    int PunkteVorher = 0; // border points before simplifying
};

// Reads the states (GeoJSON, property GEN = name) and writes the layer file.
// Only the first feature of each state counts: the further ones of the same
// name are its water areas (sea, lagoons), and the Lake Constance shares are
// left out as on the base map. `toleranz` is the simplification in map units.
bool LaenderlayerSchreiben(const QString& geojson, const Projektion& projektion, const QString& ziel, double toleranz,
                           LaenderlayerStatistik& statistik, QString& fehler);

} // namespace basemap
