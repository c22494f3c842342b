#pragma once
// Austria and Switzerland (with Liechtenstein, whose codes belong to the
// Swiss postal system): no open postal-code polygons exist.
// Austria is built from its municipalities: a municipality with one code goes
// wholly to it, one with several is split by the Voronoi cells of its codes'
// points; small fragments join the neighbour they share most border with.
// Switzerland: every code gets the Voronoi cell of one representative point,
// cut to the country's border and kept off Germany and Austria. All borders
// are noded and rounded to the grid together, so neighbouring areas share
// their points exactly; the German border arcs take the same points where
// they meet the neighbours.

#include "Deutschland.h"
#include "Gebiet.h"
#include "Postpunkte.h"
#include "Projektion.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace basemap {

struct NachbarStatistik
{
    int CodesOhneFlaeche = 0;
    QStringList OhneFlaeche;
    int VerschobenePunkte = 0; // sites moved apart because codes shared one point
    int EingefuegtePunkte = 0; // points added to German border arcs
    double OesterreichKm2 = 0; // union of the municipalities
    int Gemeinden = 0;
    int GeteilteGemeinden = 0;  // municipalities with several codes
    int Bruchstuecke = 0;       // fragments given to a neighbour
    int InGemeindeGerueckt = 0; // code points moved into their municipality (Swiss: into the country)
};

// Builds the Austrian and Swiss areas. Changes the German outside arcs where
// cells meet them (points inserted, never moved).
bool NachbarlaenderBauen(const QString& geodaten, const Projektion& projektion, DeutscheKarte& deutschland,
                         const std::vector<PostPunkt>& oesterreich, const std::vector<PostPunkt>& schweiz,
                         std::vector<Gebiet>& gebiete, NachbarStatistik& statistik, QString& fehler);

} // namespace basemap
