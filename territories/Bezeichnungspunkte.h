#pragma once
// Where a territory's label stands when it has no position yet: at the
// point of its largest piece that lies farthest from the piece's border.
// Areas that share an edge form one piece; a territory spread over the
// mainland and a few islands, or cut in two by another one, is labelled on
// its largest part, well inside it, not at the centre of the box around
// all of its parts (which for Austria lies on the German border).

#include "core/Polpunkt.h"

#include <map>
#include <vector>

class clsGebiete;
class clsGrundkarte;

struct Gebietsteil
{
    std::vector<Randkante> Rand; // the border of the piece (outer rings and holes), map units
    double Inhalt = 0;           // its area in square map units
};

// The largest piece of each territory number asked for (territories
// without areas on the base map are missing). The edges of all their areas
// are sorted once, as for the outlines.
std::map<int, Gebietsteil> GroessteGebietsteile(const clsGrundkarte& karte, const clsGebiete& gebiete,
                                                const std::vector<int>& nummern);

// The label point of each territory number asked for: the pole of
// inaccessibility of its largest piece, to within a two-hundredth of the
// side of a square as large as the piece.
std::map<int, Polpunkt> Bezeichnungspunkte(const clsGrundkarte& karte, const clsGebiete& gebiete,
                                           const std::vector<int>& nummern);
