#pragma once
// The territories as a GeoJSON file (RFC 7946) for GIS programs: one feature
// per territory with its outline as a MultiPolygon (holes included) in WGS84
// longitude/latitude, and on request one feature per postal-code area.
//
// The outlines are the ones the program draws (edges shared within a
// territory cancel). Their rings are chained and nested directly
// (UmrissPolygone) and GEOS checks the result; an outline that does not
// give valid polygons that way is noded and repaired by GEOS. The base
// map's projection is undone through PROJ.
// Every ring is closed, outer rings run counter-clockwise and holes
// clockwise, no point repeats its predecessor, and every polygon is valid.
//
// Properties of a territory: "Art" "Gebiet", "Nr", "Name" (the text as
// shown, up to "#"), "Text" (the whole text), "Farbe" ("#rrggbb"), "Wert"
// (the value sum), "Anzahl" (the records summed) and "PLZ" (its postal codes
// as one text, "D-41516,A-1010", sorted by country and code: a text field
// every GIS format keeps). Of a postal-code area: "Art"
// "PLZ", "PLZ", "Ort", "Gebiet" (number, null without one), "Gebietsname"
// and "Wert".

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <map>
#include <vector>

#include "map/Grundkarte.h"
#include "map/Grenzsegment.h"

class clsDokument;
class Kartenprojektion;

// Longitude and latitude in degrees.
using GeoPunkt = std::array<double, 2>;
// A closed ring: the last point equals the first.
using GeoRing = std::vector<GeoPunkt>;
// The outer ring first (counter-clockwise), then the holes (clockwise).
using GeoPolygon = std::vector<GeoRing>;

// Builds valid geographic polygons from outline segments in map units.
class GeoUmrisse
{
public:
    GeoUmrisse();
    ~GeoUmrisse();
    GeoUmrisse(const GeoUmrisse&) = delete;
    GeoUmrisse& operator=(const GeoUmrisse&) = delete;

    // False when the projection or the geometry library cannot be used.
    bool Gueltig() const;

    // The areas the segments enclose (even-odd: a ring inside a ring is a
    // hole), as disjoint valid polygons in longitude/latitude, coordinates
    // rounded to seven decimals (about a centimetre). Empty for no segments.
    std::vector<GeoPolygon> Polygone(const std::vector<Grenzsegment>& segmente) const;

    // One outline given by its points (the last joins the first) as its
    // polygon in longitude/latitude, when it is a valid polygon as it stands
    // (no crossing, no bridge); empty otherwise, so that the caller takes
    // the general way through Polygone.
    std::vector<GeoPolygon> EinfachesPolygon(const std::vector<KartenPunkt>& punkte) const;

    // Whether the polygons form a valid MultiPolygon (checked by GEOS).
    bool IstGueltig(const std::vector<GeoPolygon>& polygone) const;

private:
    struct Intern;
    std::unique_ptr<Intern> d;
};

// The areas of every postal code of the base map (a code may be drawn as
// several), by clsGrundkarte::Schluessel(Landindex, PLZ).
std::map<int32_t, std::vector<int>> FlaechenJeCode(const clsGrundkarte& karte);

// The polygons of one postal code drawn as the given areas of the base map
// (indices into Flaechen), as the export writes a postal-code feature: a
// single area as it stands when it is a valid polygon, else the outline of
// the areas (shared edges cancel) built through Polygone.
std::vector<GeoPolygon> PLZPolygone(const clsGrundkarte& karte, const std::vector<int>& flaechen,
                                    const GeoUmrisse& umrisse);

// Progress of the export: the part done, 0..1000 in thousandths.
using GeoJsonFortschritt = std::function<void(int promille)>;

// The GeoJSON text of the document. The outlines of all territories are
// built at once (Gebietsumrisse). With mitPostleitzahlen every postal code
// that belongs to a territory or holds data follows as a feature of its own.
// fortschritt, when set, is called after every territory and every few
// postal codes; abbrechen, when set, is asked at the same points and stops
// the work when it says so (the result is then empty).
QByteArray GeoJsonText(clsDokument& dok, bool mitPostleitzahlen, const GeoUmrisse& umrisse,
                       const GeoJsonFortschritt& fortschritt = {}, const std::function<bool()>& abbrechen = {});

// Writes the file (beside the target first, then renamed, so that an old file
// survives a failure). Progress goes to the application object's Wait event
// and to the status window's bar with its "Abbrechen" button; a cancelled
// export writes nothing and returns false without a message. Other failures
// tell the user and return false. The bar and the cancel go through
// `fortschritt` (may be null).
struct Importfortschritt;
bool GeoJsonExport(clsDokument& dok, const QString& dateiname, bool mitPostleitzahlen,
                   Importfortschritt* fortschritt = nullptr);
