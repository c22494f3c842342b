#pragma once
// The marks of territories another planner is editing on a shared plan:
// which areas to hatch, the outline to trace and where the holder's name
// goes ("in Bearbeitung: Anna", just below the territory's label), in the
// pixels of the normal view's picture. The window draws them over its
// picture; they are never part of a printout or a copy of the map.

#include <QLine>
#include <QPoint>
#include <QPolygon>
#include <QString>
#include <map>
#include <vector>

class clsDokument;
class clsKarte;

struct Haltemarke
{
    int Schluessel = 0; // the hold's key: a territory number, or ebene * 100000 + unit
    QString Wer;
    QString Text;                   // "in Bearbeitung: Anna"
    std::vector<QPolygon> Flaechen; // the areas of the held territories that are in sight
    std::vector<QLine> Umriss;      // their outline
    QPoint Anker;                   // top centre of the note
};

// The marks of the holds (key -> holder) in the picture of map view `karte`
// at the display zoom; holds of territories the document does not have, or
// that lie wholly outside the view, give no mark.
std::vector<Haltemarke> Haltemarken(const clsDokument& dok, const clsKarte& karte, double zoom,
                                    const std::map<int, QString>& halte);
