/*
 * Finishes an area: joins its rings into one outline, then places its label anchor.
 */
#include "Gebiet.h"

namespace basemap {

void GebietAbschliessen(Gebiet& g)
{
    g.Umriss = RingeVerbinden(g.Ringe);
    g.Bezug = g.Ringe.empty() ? GPunkt{} : Bezugspunkt(g.Ringe, g.Umriss);
}

} // namespace basemap
