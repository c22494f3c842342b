#pragma once
// The German postal-code areas from the TopoJSON of shared arcs. Every arc
// is projected and rounded to the grid once, so neighbours keep sharing
// their border points exactly.

#include "Gebiet.h"
#include "Projektion.h"

#include <QString>
#include <map>
#include <vector>

namespace basemap {

struct DeutscheKarte
{
    struct Eintrag
    {
        QString PLZ;
        QString Name;
        std::vector<std::vector<std::vector<int>>> Teile; // part -> ring -> arc reference
    };

    std::vector<std::vector<GPunkt>> Boegen; // arcs on the grid, consecutive duplicates removed
    std::vector<int> BogenNutzung;           // how many ring references use each arc
    std::vector<Eintrag> Eintraege;          // sorted by postal code

    // The rings of one area from the current arcs; rings that rounding
    // shrank below three points are left out.
    std::vector<Ring> Ringe(const Eintrag& e) const;
    // The arcs on the outside of the whole coverage (used by one ring only).
    std::vector<int> Aussenboegen() const;
};

// ersatzNamen: place names for postal codes whose source entry has no name.
bool DeutschlandLesen(const QString& datei, const Projektion& projektion, const std::map<QString, QString>& ersatzNamen,
                      DeutscheKarte& karte, QString& fehler);

// The area name from the source note ("01594 Riesa, Stauchitz, Hirschstein"):
// the text after the code, shortened to 20 characters by dropping whole
// trailing list entries before cutting inside a name.
QString NameAusNotiz(const QString& notiz);

// Areas too small to hold a grid point strictly inside (one-building areas
// of a map unit or two) get one of their points moved by one unit, in every
// arc that holds it, so that a label point fits inside. Moves that would
// land on another point, cross an edge or take the inside grid point of a
// neighbour are not made. Returns the codes of the widened areas.
QStringList KleineFlaechenAufweiten(DeutscheKarte& karte);

// The finished German areas (rings joined, label points found).
std::vector<Gebiet> DeutscheGebiete(const DeutscheKarte& karte);

} // namespace basemap
