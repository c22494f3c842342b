#pragma once
// The neighbourhood of the postal codes of the base map, as the balancing
// of territories needs it: one node per (country, postal code) on the map
// (all pieces of a code together, since the assignment table holds codes),
// an edge between two codes whose areas share a polygon edge (the same
// edge the outline building cancels), weighted by the length of the
// common border in km. Beside it the same neighbourhood of the pieces as
// the map shows them (Flaechenteile.h): a territory is in one piece on the
// map only where its pieces hang together, and the pieces of a code may
// touch different neighbours. Built once per base map: the areas' edges
// are sorted once, as for the outlines.

#include "territories/Kartenstand.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class clsGrundkarte;

class clsFlaechengraph
{
public:
    // Builds the graph when the base map differs from the one it was built
    // for (another object, number of areas or points); else keeps it.
    void Aktualisieren(const clsGrundkarte& karte);

    int Knoten() const { return static_cast<int>(Land.size()); }

    // Per node (0-based):
    std::vector<int16_t> Land;
    std::vector<int32_t> PLZ;
    std::vector<double> X, Y;       // centre of its areas (map units), weighted by area
    std::vector<double> Km2;        // area in km²
    std::vector<double> Umfang;     // border towards other codes and the sea, km
    std::vector<uint8_t> Zerrissen; // more than one piece on land
    // Neighbours in compressed rows: those of node v are Nachbar[Anfang[v] .. Anfang[v + 1]).
    std::vector<int32_t> Anfang;
    std::vector<int32_t> Nachbar;
    std::vector<double> Grenze; // common border with that neighbour, km

    // The pieces (pieces of one code that share an edge are one piece):
    std::vector<int32_t> TeilKnoten;  // node of the piece
    std::vector<uint8_t> TeilAmLand;  // shares an edge with another code (else an island)
    std::vector<int32_t> TeilAnfang;  // pieces of other codes it shares an edge with:
    std::vector<int32_t> TeilNachbar; // TeilNachbar[TeilAnfang[p] .. TeilAnfang[p + 1])
    // The pieces on land of node v: Landteil[LandteilAnfang[v] .. LandteilAnfang[v + 1]).
    std::vector<int32_t> LandteilAnfang;
    std::vector<int32_t> Landteil;

    // Node of (country, postal code); -1 when the code is not on the map.
    int KnotenVon(int land, int32_t plz) const;
    // Node of every area (1-based, slot 0 unused; -1 for an area outside the tables).
    const std::vector<int32_t>& KnotenDerFlaeche() const { return m_knotenDerFlaeche; }

private:
    Kartenstand m_stand;
    std::vector<int32_t> m_knotenDerFlaeche;
    std::vector<int64_t> m_schluessel; // land * 100000 + plz per node, ascending
};
