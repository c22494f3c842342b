#pragma once
// What is derived from the levels above the territories (territories/Ebenen.h):
// the outline and the pieces of every unit, and the territory balance
// rolled up to every level.

#include "map/Grenzsegment.h"
#include "territories/Ebenen.h"
#include "territories/Gebietsbilanz.h"

#include <QString>
#include <map>
#include <vector>

class clsGebiete;
class clsGrundkarte;

// ---- outlines of the levels
// The outline of one unit: its border segments (the union of its
// territories' areas with the edges shared by two of its areas cancelled,
// as clsGebiete builds a territory's outline) and the number of separate
// pieces (areas joined by a shared edge form one piece).
struct Einheitsumriss
{
    std::vector<Grenzsegment> Segmente;
    int Stuecke = 0;
};
// Unit number -> outline, for one level; unit 0 holds the areas of
// territories without a unit on that level ("ohne Zuordnung"). Units
// without areas are missing.
using Ebenenumriss = std::map<int, Einheitsumriss>;
// The outlines of every level in one pass over the edges of the base map:
// an edge between two areas is a border on level k when the two areas'
// units on level k differ. Index k is level k (index 0 stays empty, index 1
// are the territories, keyed by territory number), up to Anzahl() + 1.
// Pieces are counted when `stuecke` is set (else 0).
std::vector<Ebenenumriss> EbenenUmrisse(const clsGrundkarte& karte, const clsGebiete& gebiete, const clsEbenen& ebenen,
                                        bool stuecke = true);

// ---- balance of the levels
// The territory balance rolled up: per level one row per unit (Nr, Name,
// Farbe of the unit; PLZ, area, inhabitants, values, records and flags
// summed over its territories; Teile the number of its parts), in the order
// of the units, then a row with Nr 0 named "ohne Zuordnung" when anything
// of the level below has no parent there. Share and deviation as in the
// territory balance: of the level's total, and from the mean of the units
// (the row "ohne Zuordnung" counts for neither the mean nor a deviation,
// which stays 0).
struct Ebenenbilanz
{
    int Ebene = 2;
    QString Name;
    std::vector<Gebietszeile> Zeilen;
    Gebietszeile Summe;
    Bilanzbezug Bezug = Bilanzbezug::Werte;
};
// Index 0 is level 2, up to level Anzahl() + 1. Cheap: a sum over the rows
// of `gebiete` (bring that up to date with clsGebietsbilanz::Nachfuehren).
std::vector<Ebenenbilanz> EbenenBilanz(const Gebietsbilanz& gebiete, const clsEbenen& ebenen);
