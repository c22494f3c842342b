#pragma once
// The pole of inaccessibility of a polygon: the point inside it that lies
// farthest from its border, where a label reads as belonging to the shape.
// The centre of the bounding box of an L- or C-shaped outline lies close to
// its edge or outside it altogether; this point never does.
//
// The polygon is given by the edges of its rings, in any order and either
// direction; a point is inside by the even-odd rule, so holes are holes.

#include <vector>

struct Randkante
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

struct Polpunkt
{
    double x = 0;
    double y = 0;
    double Abstand = 0;    // to the nearest edge; negative outside
    bool Gefunden = false; // false without edges
};

// Distance of (x, y) to the nearest edge, positive inside, negative outside.
double RandAbstand(const std::vector<Randkante>& rand, double x, double y);

// The point farthest inside: square cells over the bounding box, refined
// cell by cell with the one that could hold the farthest point first, until
// no cell can beat the best point found by more than `genauigkeit` (in the
// units of the edges).
Polpunkt UnzugaenglichsterPunkt(const std::vector<Randkante>& rand, double genauigkeit);
