#pragma once
// The pieces of one area as the map shows them. A record holds one closed
// point list; an area in several parts, or with holes, has its rings
// joined by zero-width bridges (the same edge twice, there and back) or
// spliced in at a common corner. The bridges cancel, as in the territory
// outlines; the rings that stay are split where they meet at a corner
// only, and every hole goes with the outer ring around it. A piece is one
// outer ring with its holes: two pieces never share an edge.

#include "map/Grundkarte.h"

#include <cstdint>
#include <vector>

struct Flaechenteile
{
    int Anzahl = 0; // pieces of the area (0 for an outline without edges)
    // Per point j of the outline: the piece (0..Anzahl-1) of the edge from
    // point j to the next one, -1 for a bridge edge or a repeated point.
    std::vector<int32_t> Kante;
};

Flaechenteile TeileDerFlaeche(const Flaeche& f);
