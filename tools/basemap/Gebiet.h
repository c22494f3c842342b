#pragma once
// One built postal-code area before it becomes a record of nkarte.dat.

#include "Geometrie.h"

#include <QString>
#include <vector>

namespace basemap {

enum Land : int { kDeutschland = 1, kOesterreich = 2, kSchweiz = 3 };

struct Gebiet
{
    QString PLZ;  // "01067", "1010"
    QString Name; // place name; nkarte.dat keeps its first 20 characters
    int Land = 0;
    std::vector<Ring> Ringe;    // outer rings and holes on the grid
    std::vector<GPunkt> Umriss; // all rings joined into the record's one point list
    GPunkt Bezug;               // label anchor
};

// Joins the rings and finds the label anchor.
void GebietAbschliessen(Gebiet& g);

} // namespace basemap
