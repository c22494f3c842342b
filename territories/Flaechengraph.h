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

    int Knoten() const { return static_cast<int>(m_land.size()); }

    // Per node (0-based):
    const std::vector<int16_t>& Land() const { return m_land; }
    const std::vector<int32_t>& PLZ() const { return m_plz; }
    // Centre of its areas (map units), weighted by area.
    const std::vector<double>& X() const { return m_x; }
    const std::vector<double>& Y() const { return m_y; }
    const std::vector<double>& Km2() const { return m_km2; }              // area in km²
    const std::vector<double>& Umfang() const { return m_umfang; }        // border towards other codes and the sea, km
    const std::vector<uint8_t>& Zerrissen() const { return m_zerrissen; } // more than one piece on land
    // Neighbours in compressed rows: those of node v are Nachbar[Anfang[v] .. Anfang[v + 1]).
    const std::vector<int32_t>& Anfang() const { return m_anfang; }
    const std::vector<int32_t>& Nachbar() const { return m_nachbar; }
    const std::vector<double>& Grenze() const { return m_grenze; } // common border with that neighbour, km

    // The pieces (pieces of one code that share an edge are one piece):
    const std::vector<int32_t>& TeilKnoten() const { return m_teilKnoten; } // node of the piece
    // Shares an edge with another code (else an island).
    const std::vector<uint8_t>& TeilAmLand() const { return m_teilAmLand; }
    // Pieces of other codes it shares an edge with: TeilNachbar[TeilAnfang[p] .. TeilAnfang[p + 1]).
    const std::vector<int32_t>& TeilAnfang() const { return m_teilAnfang; }
    const std::vector<int32_t>& TeilNachbar() const { return m_teilNachbar; }
    // The pieces on land of node v: Landteil[LandteilAnfang[v] .. LandteilAnfang[v + 1]).
    const std::vector<int32_t>& LandteilAnfang() const { return m_landteilAnfang; }
    const std::vector<int32_t>& Landteil() const { return m_landteil; }

    // Node of (country, postal code); -1 when the code is not on the map.
    int KnotenVon(int land, int32_t plz) const;
    // Node of every area (1-based, slot 0 unused; -1 for an area outside the tables).
    const std::vector<int32_t>& KnotenDerFlaeche() const { return m_knotenDerFlaeche; }

private:
    std::vector<int16_t> m_land;
    std::vector<int32_t> m_plz;
    std::vector<double> m_x, m_y;
    std::vector<double> m_km2;
    std::vector<double> m_umfang;
    std::vector<uint8_t> m_zerrissen;
    std::vector<int32_t> m_anfang;
    std::vector<int32_t> m_nachbar;
    std::vector<double> m_grenze;
    std::vector<int32_t> m_teilKnoten;
    std::vector<uint8_t> m_teilAmLand;
    std::vector<int32_t> m_teilAnfang;
    std::vector<int32_t> m_teilNachbar;
    std::vector<int32_t> m_landteilAnfang;
    std::vector<int32_t> m_landteil;

    Kartenstand m_stand;
    std::vector<int32_t> m_knotenDerFlaeche;
    std::vector<int64_t> m_schluessel; // land * 100000 + plz per node, ascending
};
