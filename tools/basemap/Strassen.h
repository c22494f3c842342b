#pragma once
// nStrassen.dat from the German road network of 1992: divided highways
// become motorways (class 1), all other roads main roads (class 2); trails
// are left out. Each line is simplified to the map's resolution, rounded to
// the grid and cut into segments; a segment belongs to the German area its
// middle lies in. The source has no road numbers, so there are no signs.

#include "Gebiet.h"
#include "Projektion.h"
#include "map/Grundkarte.h"

#include <QString>
#include <vector>

namespace basemap {

struct StrassenStatistik
{
    int Linien = 0;
    int Wege = 0;         // trails, left out
    int PunkteVorher = 0; // source points of the roads kept
    int Autobahn = 0;     // segments of class 1
    int Hauptstrasse = 0; // segments of class 2
    int AmRand = 0;       // middle outside every area, given to the nearest one
    int Ausserhalb = 0;   // farther than that from Germany, left out
    double Km = 0;
};

// abschnitte is 1-based like the program's table (slot 0 unused); sorted by
// class, area and position, so the file does not depend on the source order.
bool StrassenBauen(const QString& datei, const Projektion& projektion, const std::vector<Gebiet>& gebiete,
                   double toleranz, std::vector<Strassenabschnitt>& abschnitte, StrassenStatistik& statistik,
                   QString& fehler);

} // namespace basemap
