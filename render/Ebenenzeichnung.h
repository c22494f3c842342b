#pragma once
// What the map draws of the levels above the territories (territories/Ebenen.h):
// the borders of every level, each in its own width and colour, and the
// labels of their units.
//
// Width and colour follow from the level number, so nothing about them is
// stored: level 1, the territories, is drawn as always (the territory font's
// colour, the territory line); level k >= 2 is 1.5 screen pixels wider per
// step up (EbenenStrichbreite) and its colour is the territory colour
// darkened by 30 % per step (EbenenFarbe). A higher level is drawn after the
// lower ones, so its thicker line lies on top where borders coincide.
//
// A unit's label stands at the label point of one of its territories: the
// one nearest the area-weighted centre of all its territories' label
// points. So it lies inside the unit (on a territory of it), near its
// middle, and follows when the user moves territory labels.
//
// The outlines and label points are derived from the territory assignment,
// the levels and the base map. They are built once for each state of these
// (EbenenbildVon) and shared by every drawing until one of them changes, not
// built per frame.

#include "map/Grenzsegment.h"

#include <cstdint>
#include <memory>
#include <vector>

class clsDokument;

struct Einheitspunkt
{
    int Nr = 0;    // unit number within its level
    int16_t X = 0; // label point, map units
    int16_t Y = 0;
};

struct Ebenenbild
{
    // Index k is level k (2..top; 0 and 1 stay empty): every border segment
    // of the level once (an edge between two areas whose units differ).
    std::vector<std::vector<Grenzsegment>> Grenzen;
    // Index k: the label points of the units of level k that have areas.
    std::vector<std::vector<Einheitspunkt>> Punkte;
    // Index k: the mean side of a unit of level k in map units (the root of
    // the assigned area over the number of units with areas; 0 without).
    std::vector<double> Einheitsgroesse;
};

// The levels of the document as drawn; null when it has no levels. Built
// when the assignment, the levels, the territory label points or the base
// map differ from those of the last call, else the same object again.
std::shared_ptr<const Ebenenbild> EbenenbildVon(const clsDokument& dok);

// Pen width in device pixels of the borders of level `ebene` (>= 2), given
// the territory border width and the device pixels of a screen pixel.
double EbenenStrichbreite(int ebene, double gebietsbreite, double co);
// Colour of the borders and labels of level `ebene` (>= 2), from the territory border colour.
uint32_t EbenenFarbe(int ebene, uint32_t gebietsfarbe);
// Scale of the territory font size for the labels of level `ebene` (>= 2).
double EbenenSchriftfaktor(int ebene);
// A level's units are labelled when a unit is on average at least this
// many screen pixels across: at national zoom the upper levels, nearer in
// the lower ones too.
inline constexpr double kEinheitBeschriftungAb = 60;
