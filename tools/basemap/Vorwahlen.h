#pragma once
// Vorwahlen.txt: one representative German postal code per two-digit
// telephone region (the two digits after the leading 0), and the region of
// every German area for the territory template.
//
// No outlines of the local networks are open data, only their names. Each
// network is placed through its name on the postal points; every German
// area goes to the network whose places carry its code, otherwise to the
// network with the nearest place.

#include "Gebiet.h"
#include "Projektion.h"
#include "Quellen.h"

#include <QDir>
#include <QString>
#include <vector>

namespace basemap {

// Normalised place name for matching: lower case, ß as ss, every run of
// other characters than letters and digits as one blank.
QString NameNormalisiert(const QString& name);

bool VorwahlenSchreiben(const QDir& geodaten, const Projektion& projektion, const std::vector<Gebiet>& gebiete,
                        const CsvTabelle& postPunkte, const QString& datei, const QString& bereicheDatei,
                        QString& fehler);

} // namespace basemap
