#pragma once
// Plane geometry on whole map units for the base-map builder: rings, the
// even-odd point test, the label point (pole of inaccessibility) and the
// joining of several rings into the one outline list of an area record.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace basemap {

struct Punkt
{
    double x = 0;
    double y = 0;
};

// A point on the map grid (whole map units).
struct GPunkt
{
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const GPunkt&, const GPunkt&) = default;
    friend auto operator<=>(const GPunkt&, const GPunkt&) = default;
};

// An edge between two grid points, the same whichever way it is walked.
using Kante = std::pair<GPunkt, GPunkt>;
inline Kante Ungerichtet(GPunkt a, GPunkt b)
{
    return b < a ? Kante{b, a} : Kante{a, b};
}

// A closed ring without the closing point.
using Ring = std::vector<GPunkt>;

// Twice the signed area (positive: counter-clockwise with y to the north).
double DoppelteFlaeche(const Ring& ring);

// Even-odd rule over all rings; points on an edge count as outside.
bool ImInnern(const std::vector<Ring>& ringe, Punkt p);
// Even-odd rule over one closed point list, as the program reads it.
bool ImInnernUmriss(const std::vector<GPunkt>& umriss, Punkt p);
bool AufKante(const std::vector<GPunkt>& umriss, Punkt p);

// Whether any grid point lies strictly inside the outline (tiny areas of a
// few map units may hold none; their anchor then lies on their outline).
bool HatInnerenRasterpunkt(const std::vector<GPunkt>& umriss);

double AbstandZuStrecke(Punkt p, GPunkt a, GPunkt b);
double AbstandZuRingen(const std::vector<Ring>& ringe, Punkt p);

// Pole of inaccessibility (the inside point farthest from every edge) of the
// part bounded by ringe[hauptRing], searched with the usual cell refinement;
// holes and other parts count through the even-odd rule over all rings.
Punkt Unerreichbarkeitspol(const std::vector<Ring>& ringe, std::size_t hauptRing, double genauigkeit);

// The label anchor of an area: the pole of inaccessibility of its largest
// ring, rounded to the grid and moved to the nearest grid point that lies
// strictly inside the final outline when rounding pushed it out.
GPunkt Bezugspunkt(const std::vector<Ring>& ringe, const std::vector<GPunkt>& umriss);

// Joins rings into one point list: the largest ring first, every further
// ring hung on at its vertex nearest to what is already joined by a
// zero-width bridge (out along the bridge, once round the ring, back along
// the same bridge). Every ring keeps its direction, so edges shared with
// neighbours keep appearing in opposite directions, and the two bridge
// edges cancel each other out. The result never ends with its first point.
std::vector<GPunkt> RingeVerbinden(std::vector<Ring> ringe);

// Directed edges of faces that together form one area: pairs in opposite
// directions cancel (the borders between the faces), what remains is walked
// into rings.
std::vector<Ring> KantenZuRingen(const std::vector<Ring>& flaechenRinge);

// Removes consecutive duplicates and a closing point equal to the first.
void DoppelteEntfernen(Ring& ring);

// Douglas-Peucker on an open or closed line between the indices a and b:
// marks in behalten the points that keep the line within toleranz (the
// caller marks the end points).
void Vereinfachen(const std::vector<Punkt>& p, std::size_t a, std::size_t b, double toleranz,
                  std::vector<bool>& behalten);

} // namespace basemap
