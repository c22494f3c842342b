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

// Evening out a level above the territories ("Gebiete ausgleichen" on a
// level): whole parts move between the units of level `ebene` (territories
// between units of level 2, units of level ebene - 1 above that), so no
// territory changes its areas. A part moves only to a unit it borders, and
// only when its unit keeps at least one part and does not fall apart into
// more pieces. Moves are taken one by one, each the one that brings the
// units closest to their mean (sum of squared deviations), while a unit is
// outside the tolerance and a move helps. Parts without a unit stay.
struct Einheitenwechsel
{
    int Teil = 0; // territory number (level 2) or unit of level ebene - 1
    int Von = 0;  // unit of level ebene
    int Nach = 0;
    friend bool operator==(const Einheitenwechsel&, const Einheitenwechsel&) = default;
};

struct Einheitenzeile
{
    int Nr = 0;
    QString Name;
    double Vorher = 0;
    double Nachher = 0;
    double AbweichungNachher = 0; // percent from Einheitenausgleich::Mittel
    bool InToleranz = true;
};

struct Einheitenausgleich
{
    // German, for the user, when nothing could be computed.
    QString Fehler;
    int Ebene = 0;
    QString Kriterium;
    double Mittel = 0;
    double Toleranz = 5;
    std::vector<Einheitenwechsel> Wechsel; // in the order they were found
    std::vector<Einheitenzeile> Zeilen;    // units in the level's order

    bool Gueltig() const { return Fehler.isEmpty(); }
    int InnerhalbToleranz() const;
};

// `spalte` is a measure of the balance table (IstAusgleichsmass); the
// tolerance in percent. Errors: the level does not exist, fewer than two
// units with parts, or the measure is not one to even out.
Einheitenausgleich EinheitenAusgleichenBerechnen(const clsDokument& dok, int ebene, int spalte, double toleranz);

// The moves as one edit ("Einheiten ausgleichen"); false when the result
// is not valid or moves nothing. It must have been computed on the document
// as it is.
bool EinheitenAusgleichAnwenden(clsDokument& dok, const Einheitenausgleich& ergebnis);
