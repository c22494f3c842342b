#pragma once
// The plan as an interactive web map: a folder that opens by double click
// (file://) or from any plain web server, without server code and without
// the internet. It holds
//   index.html, karte.js, karte.css  the page (from the program folder's
//                                    "Webkarte" folder),
//   maplibre-gl.js, maplibre-gl.css  the map library, with its licence in
//   maplibre-gl-LICENSE.txt,
//   daten.js                         the plan: geometry, territories, levels,
//                                    places and search index, as one script
//                                    that sets the global WEBKARTE (browsers
//                                    refuse fetch() of local files).
//
// The geometry is topological: every border between two postal-code areas
// is one arc, simplified once and shared by both areas, so neighbours keep
// meeting without gaps or overlaps; the page builds the areas' rings from
// the arcs and the territory and level borders from the arcs whose two
// sides differ. Coordinates are WGS84 longitude and latitude in units of
// 1e-4 degrees, each arc's first point absolute and the rest as steps.
//
// What is published follows the document's Webkarteneinstellungen: the
// territory of every postal code always; values, record counts, level
// units, contact texts and flags only when chosen. Every text of the
// document is data (JSON strings), never markup.

#include "document/clsDokument.h"

#include <QByteArray>
#include <QString>

// The content of daten.js for the document with the given choices.
QByteArray WebkartenDaten(const clsDokument& dok, const clsDokument::Webkarteneinstellungen& wahl);

// The folder of the page's files in the program folder.
QString WebkartenVorlagen(const QString& programmordner);

// The files every written folder holds besides daten.js (taken from the
// template folder); empty when one of them is missing there.
QStringList WebkartenDateien();

// Writes the folder with the document's saved choices. The folder is
// written beside the target first and only then takes its place, so an old
// folder survives any failure. An existing target is replaced only when it
// is an empty folder or a web map written before (it holds daten.js and
// index.html): any other folder or a file there is refused. False, with a
// German message in fehler, when the folder could not be written.
bool WebkarteSchreiben(const clsDokument& dok, const QString& ordner, const QString& vorlagen, QString* fehler);
