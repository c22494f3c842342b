#pragma once
// Checks of the built map, reported by the builder: projection error,
// coordinate range, label points, and how exactly neighbours share edges.

#include "Gebiet.h"
#include "Projektion.h"
#include "Quellen.h"

#include <vector>

namespace basemap {

// Returns false when a check fails (a label point outside its area, an
// edge used twice in the same direction, coordinates out of range).
bool Pruefen(const std::vector<Gebiet>& gebiete, const Projektion& projektion, const std::vector<LonLat>& stichprobe);

} // namespace basemap
