#pragma once
// An overview picture of the built map: every area in one of a few pale
// colours (neighbours differ), thin area borders, and the borders that
// remain after cancelling shared edges per country drawn darker.

#include "Gebiet.h"

#include <QString>
#include <vector>

namespace basemap {

// ausschnitt (x1, y1, x2, y2 in map units) draws only that part, larger and
// with the label points, for checking details; empty draws the whole map.
bool UebersichtZeichnen(const std::vector<Gebiet>& gebiete, const QString& datei, QString& fehler,
                        const std::vector<int>& ausschnitt = {});

} // namespace basemap
