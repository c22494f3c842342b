#pragma once
// Evening out territories within the units of a level ("Gebiete
// ausgleichen", "innerhalb jeder Einheit von: Bezirk"): the territories
// under one unit are evened out among themselves, to their own mean, so a
// postal code moves only between two territories of the same unit and no
// territory changes its parent.

#include "territories/Ausgleichseinstellungen.h"
#include "territories/Ausgleichsergebnis.h"

#include <vector>

class clsDokument;
class clsFlaechengraph;

// As GebieteAusgleichenBerechnen, once for the territories under every unit
// of level `ebene` (2 and up; see territories/Ebenen.h), limited to
// `gebiete` when that is not empty. The results become one: the codes that
// change, every territory's row with the mean of its unit (Ausgleichszeile::
// Mittel), the counts summed; Mittel is the mean of all territories taking
// part. Territories under no unit of that level stay as they are; a unit
// with fewer than two territories to even out stays too, with a note. For
// level 1 or a level that does not exist this is GebieteAusgleichenBerechnen.
// Error when no unit could be evened out: "Keine Einheit von "…" hat zwei
// Gebiete zum Ausgleichen." followed by the first unit's reason.
Ausgleichsergebnis GebieteInEinheitenAusgleichenBerechnen(const clsDokument& dok,
                                                          const Ausgleichseinstellungen& einstellungen, int ebene,
                                                          const std::vector<int>& gebiete = {},
                                                          const Ausgleichsfortschritt& fortschritt = {},
                                                          clsFlaechengraph* graph = nullptr,
                                                          bool ohneKennzahlenEinbeziehen = false);
