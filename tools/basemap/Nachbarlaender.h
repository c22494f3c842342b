#pragma once
// Austria and Switzerland (with Liechtenstein, whose codes belong to the
// Swiss postal system): no open postal-code polygons exist, so every code
// gets the Voronoi cell of one representative point, cut to the country's
// border and kept off Germany. All cell borders are noded and rounded to
// the grid together, so neighbouring cells share their points exactly; the
// German border arcs take the same points where they meet the cells.

#include "Deutschland.h"
#include "Gebiet.h"
#include "Projektion.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace basemap {

struct PostPunkt
{
    QString PLZ;
    QString Name;
    double Lon = 0;
    double Lat = 0;
};

// One point per code: the mean of the code's localities.
bool OesterreichPunkteLesen(const QString& datei, std::vector<PostPunkt>& punkte, QString& fehler);
bool SchweizPunkteLesen(const QString& datei, std::vector<PostPunkt>& punkte, QString& fehler);

struct NachbarStatistik
{
    int CodesOhneFlaeche = 0;
    QStringList OhneFlaeche;
    int VerschobenePunkte = 0; // sites moved apart because codes shared one point
    int EingefuegtePunkte = 0; // points added to German border arcs
};

// Builds the Austrian and Swiss areas. Changes the German outside arcs where
// cells meet them (points inserted, never moved).
bool NachbarlaenderBauen(const QString& geodaten, const Projektion& projektion, DeutscheKarte& deutschland,
                         const std::vector<PostPunkt>& oesterreich, const std::vector<PostPunkt>& schweiz,
                         std::vector<Gebiet>& gebiete, NachbarStatistik& statistik, QString& fehler);

} // namespace basemap
