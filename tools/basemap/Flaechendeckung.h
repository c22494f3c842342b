#pragma once
// The postal-code areas as a clean coverage: no point of the map in two
// areas. The sources do not guarantee it: arcs of the German source cross
// where they were simplified or rounded to the grid (a thin area then
// twists into its neighbours), and the German border and the Austrian cells
// were rounded from different lines.

#include "Gebiet.h"
#include "Geos.h"

#include <QString>
#include <QStringList>
#include <vector>

class clsGrundkarte;

namespace basemap {

struct DeckungStatistik
{
    int Kreuzungen = 0;          // pairs of edges that crossed
    int Beruehrungen = 0;        // points of one edge that lay inside another edge
    int Runden = 0;              // rounds of the noding until no edge met another but in a common point
    int Teilflaechen = 0;        // faces of the noded net
    int Mehrfach = 0;            // faces that several areas covered
    double MehrfachM2 = 0;       // their area
    int OhneFlaeche = 0;         // faces no area covered (lakes, lagoons, gaps of the source)
    double OhneFlaecheKm2 = 0;   // their area
    int Splitter = 0;            // slivers cut off their area by the rounding, given to a neighbour
    QStringList Geaendert;       // areas whose outline changed ("D-06493")
    QStringList Zurueckgegeben;  // areas that kept an overlap face so as not to vanish
    QStringList OhneTeilflaeche; // areas without any inside, left as they were
};

// Makes the edges of all areas meet only in common end points: a point of one
// edge that lies inside another is put into the other; two edges that cross
// both get the crossing, rounded to the grid (which may bend them onto other
// edges, so this repeats until nothing is left, at most 50 rounds). Edges two
// areas share get the same points in both. Returns the rounds that changed
// something, or -1 when edges still meet after the last.
int KantenKnoten(std::vector<std::vector<Ring>>& ringe, DeckungStatistik& statistik);

// Nodes the borders of all areas (KantenKnoten) and forms the faces of that
// net; each face lies wholly inside or outside each area (even-odd rule). A
// face several areas covered goes to the one of them that shares the longest
// border with it in the result (so no area gains a piece that touches it
// only at a corner); on a tie to the area of the first country (Germany,
// Austria, Switzerland), then the lower code. A sliver under one square unit
// that the rounding cut off the rest of its area joins the neighbour it
// shares the longest border with. A face no area covered stays empty, so no
// gap is opened or closed. An area that would lose every face keeps the
// largest it covered. Areas whose region and borders did not change keep
// their rings; those that only got points put into their edges keep their
// rings with those points; the others get the rings of their faces. Every
// changed area is joined and labelled again. Returns false when the borders
// cannot be noded.
bool FlaechenBereinigen(std::vector<Gebiet>& gebiete, DeckungStatistik& statistik, QString& fehler);

// The region of an area by the even-odd rule over all its rings (or over its
// one point list with the bridges), as the program fills and hit-tests it;
// rings may cross each other or themselves.
Geo GeradeUngeradeFlaeche(const std::vector<Ring>& ringe);

struct Ueberlappung
{
    size_t A = 0;
    size_t B = 0;
    double M2 = 0; // square metres
};

struct UeberlappungsBefund
{
    std::vector<Ueberlappung> Paare; // above the limit, largest first
    double GroessteM2 = 0;           // largest overlap of any pair
    double SummeM2 = 0;              // all pairs above the limit together
};

// Measures the overlap of every two areas (each given by its rings or its
// one point list) whose boxes meet, by the even-odd rule.
UeberlappungsBefund UeberlappungenMessen(const std::vector<std::vector<Ring>>& flaechen, double grenzeM2);

// The same for the point lists of a base map as the program reads them
// (areas in their order, one list each).
UeberlappungsBefund UeberlappungenDerKarte(const clsGrundkarte& karte, double grenzeM2);

// Square metres of one square map unit.
double QuadratmeterJeEinheit();

} // namespace basemap
