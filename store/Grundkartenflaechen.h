#pragma once
// The base map's postal-code areas in the store (mapora.flaeche), so that
// the views of the live plans show them on a map: each code's polygons in
// longitude/latitude (EPSG:4326), as the GeoJSON export computes them, and
// valid (the server checks and repairs what the rounding might spoil).

#include <QString>
#include <optional>

class Pgverbindung;
class Programmumgebung;

// Writes the areas of the application's base map that the table lacks, in
// one transaction; the number written (0 when none was missing), or nullopt
// with a German message (nothing is then written). Two programs writing at
// once keep the first one's rows.
std::optional<int> GrundkarteEintragen(Pgverbindung& db, const Programmumgebung& app, QString* fehler);
