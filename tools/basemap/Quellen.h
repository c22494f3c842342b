#pragma once
// Readers for the open source files the base map is built from: TopoJSON,
// GeoJSON and delimited text (UTF-8 or Windows-1252).

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace basemap {

// Longitude and latitude in degrees.
using LonLat = std::pair<double, double>;
using LonLatRing = std::vector<LonLat>;
// A polygon as outer ring and holes; a multi-polygon as list of those.
using LonLatPolygon = std::vector<LonLatRing>;

struct TopoGeometrie
{
    QString Typ; // "Polygon" or "MultiPolygon"; other kinds are skipped
    // part -> ring -> arc reference (negative: ~index, walked backwards)
    std::vector<std::vector<std::vector<int>>> Teile;
    QJsonObject Eigenschaften;
};

struct TopoJson
{
    std::vector<LonLatRing> Boegen; // decoded arcs, absolute lon/lat
    std::map<QString, std::vector<TopoGeometrie>> Objekte;

    // The points of a ring of arc references, without the closing point.
    LonLatRing RingPunkte(const std::vector<int>& boegen) const;
};

bool TopoJsonLesen(const QString& pfad, TopoJson& topo, QString& fehler);

struct GeoJsonObjekt
{
    std::vector<LonLatPolygon> Teile;
    std::vector<LonLatRing> Linien; // of a LineString or MultiLineString
    QJsonObject Eigenschaften;
};

// Features of a GeoJSON file; points come back as one part with one ring of one point.
bool GeoJsonLesen(const QString& pfad, std::vector<GeoJsonObjekt>& objekte, QString& fehler);

// Reads a text file as UTF-8 (byte-order mark dropped) or, when it is not
// valid UTF-8, as Windows-1252.
bool TextLesen(const QString& pfad, QString& text, QString& fehler);

// Splits delimited text into rows of fields; fields in double quotes may
// hold the separator and doubled quotes. Empty lines are skipped.
std::vector<QStringList> CsvZerlegen(const QString& text, QChar trenner);

// Rows with named columns: the first row gives the names.
struct CsvTabelle
{
    QStringList Kopf;
    std::vector<QStringList> Zeilen;
    int Spalte(const QString& name) const { return static_cast<int>(Kopf.indexOf(name)); }
};
bool CsvLesen(const QString& pfad, QChar trenner, CsvTabelle& tabelle, QString& fehler);

} // namespace basemap
