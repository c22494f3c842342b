#pragma once
// Polygons straight from outline segments whose shared edges have already
// cancelled (the territory outlines, the outline of a postal code's
// records), without a general geometry library: the segments are chained
// into simple rings and the rings nested by the even-odd rule.
//
// This works when the segments form closed rings that meet only in common
// end points (the base map's areas share their vertices exactly). Anything
// else (an open chain, edges lying on each other, a ring without area) is
// reported, and the caller takes a general way instead. Crossing edges are
// not looked for here; the caller checks the result's validity.

#include "map/Grundkarte.h"
#include "map/Grenzsegment.h"

#include <vector>

// A ring as its corners; the last corner joins the first (not repeated).
using Kartenring = std::vector<KartenPunkt>;
// The outer ring first, then its holes. Orientation as it came.
using Kartenpolygon = std::vector<Kartenring>;

// The polygons the segments enclose, or false when they do not form closed
// rings meeting only in points. Rings through a point where several meet are
// split there, always turning the same way, so no ring touches itself and
// no two rings cross; a ring inside an odd number of others is a hole of the
// nearest one around it.
bool UmrissPolygone(const std::vector<Grenzsegment>& segmente, std::vector<Kartenpolygon>& polygone);
