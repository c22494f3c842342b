#pragma once
// Orte.txt: the places with inhabitants shown as city names, each with the
// postal code of the area it lies in.

#include "Gebiet.h"
#include "Projektion.h"

#include <QDir>
#include <QString>
#include <array>
#include <vector>

namespace basemap {

// Index of the area (in gebiete) that holds a point, or the nearest area of
// the country within maxAbstand map units; -1 when there is none.
class GebietsSuche
{
public:
    explicit GebietsSuche(const std::vector<Gebiet>& gebiete);
    int Finden(Punkt p, int land, double maxAbstand) const;

private:
    const std::vector<Gebiet>& m_gebiete;
    std::vector<std::array<int32_t, 4>> m_boxen;
};

bool OrteSchreiben(const QDir& geodaten, const Projektion& projektion, const std::vector<Gebiet>& gebiete,
                   const QString& datei, QString& fehler);

} // namespace basemap
