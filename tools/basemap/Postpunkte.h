#pragma once
// The postal points of Austria (GeoNames) and Switzerland with Liechtenstein
// (official locality directory): one point per code, and the municipality an
// Austrian code is named after. Needs neither PROJ nor GEOS.

#include <QString>
#include <vector>

namespace basemap {

// Vienna as one municipality: its districts 90101..92301 name their codes "Wien".
inline constexpr const char* kWienGkz = "90001";

// The mean point of a code's localities in one municipality.
struct GemeindeOrt
{
    QString Gemeinde; // municipality code (GKZ); Vienna by district, 90101..92301
    double Lon = 0;
    double Lat = 0;
};

struct PostPunkt
{
    QString PLZ;
    // Austria: the source's name of the municipality the code is named after
    // (the official name replaces it where the municipalities are known);
    // Switzerland: the main locality, at most 20 characters.
    QString Name;
    QString NamensGemeinde; // Austria: GKZ of that municipality (Vienna kWienGkz)
    double Lon = 0;
    double Lat = 0;
    std::vector<GemeindeOrt> Orte; // Austria only, sorted by municipality code
};

// One point per code: the mean of the code's localities. For Austria also the
// mean per municipality (stale municipality codes of the source are mapped
// to those of 2021, Vienna's 901..923 to its districts), and the municipality
// that names the code: the one holding most of the code's localities,
// preferring one whose name is also a locality of the code (its main place);
// on a tie a statutory city (Vienna, Graz, Linz, ...), whose codes reach
// into the towns around it, then the first in the source.
bool OesterreichPunkteLesen(const QString& datei, std::vector<PostPunkt>& punkte, QString& fehler);
bool SchweizPunkteLesen(const QString& datei, std::vector<PostPunkt>& punkte, QString& fehler);

} // namespace basemap
