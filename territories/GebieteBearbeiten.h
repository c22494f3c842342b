#pragma once
// The edits of the territory editor as document operations: applying a
// range list, and giving areas clicked or framed on the map to a
// territory. Each brings the derived data up to date, rebuilding only the
// outlines of the territories whose areas changed, reports one edit, and
// says which part of the map has to be drawn again.

#include "document/Aenderung.h"
#include "territories/GebietsAnsicht.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class clsDokument;
struct clsFont;
class clsGebiete;
class clsKarte;

// The assignment and the colours of a document before an edit.
struct Zuordnungsstand
{
    std::vector<int16_t> Tabelle;
    std::vector<int32_t> Farben; // fill colour of every area (1-based)
    QStringList Stufen;          // texts of the colour classes
};

Zuordnungsstand ZuordnungsstandNehmen(const clsDokument& dok);

// What an edit of the assignment changed on the map.
struct Zuordnungsaenderung
{
    std::vector<int> Gebiete; // territories whose areas changed; empty: nothing changed
    // Box in map units (x1, y1, x2, y2 as the corners of a QRect) of every
    // area that changed its territory or its colour.
    QRect Karte;
    // The colour classes changed (the legend with them): the whole picture
    // has to be drawn again.
    bool Alles = false;
};

// The edit of the assignment as reported to the document's listeners: kind
// Gebietszuordnung with the territories and the box of `a`.
Aenderung ZuordnungAlsAenderung(const Zuordnungsaenderung& a, const QString& name);

// After the assignment table changed from `vorher`: flags' codes, the
// outlines of the territories whose areas changed, sums, colours and
// labels; one edit reported as `was` with what changed. `ergaenzen` may add
// to what changed (a label that moved, new territories) before the report.
Zuordnungsaenderung ZuordnungNachfuehren(clsDokument& dok, const Zuordnungsstand& vorher, const QString& was,
                                         const std::function<void(Zuordnungsaenderung&)>& ergaenzen = {});

// What the document's present state changed against `vorher`, the derived
// data being up to date: `gebiete` are the territories whose areas changed;
// the box covers every area that changed its territory or its colour.
Zuordnungsaenderung ZuordnungsaenderungErmitteln(const clsDokument& dok, const Zuordnungsstand& vorher,
                                                 std::vector<int> gebiete);

// Replaces the document's ranges by the list (no overlap questions); the
// list becomes the canonical one. With neuPlatzieren, that territory's label
// loses its position and is placed anew among its areas (Enter in the
// territory editor), in the same edit.
Zuordnungsaenderung BereicheAnwenden(clsDokument& dok, QString& bereichsliste, int neuPlatzieren = 0);

// Every territory label goes back to the centre of its areas; one edit.
void BezeichnungenZentrieren(clsDokument& dok);

// Closes a session of the territory editor that changed ranges: the map
// size follows the territories, and the session is reported as one edit.
void BereicheAbschliessen(clsDokument& dok);

// Sets the font of the territory labels of a map view and reports the edit;
// false (nothing reported) when it is the font the view has.
bool GebieteSchriftSetzen(clsDokument& dok, const clsKarte& karte, const clsFont& schrift);

// The territory proposed to take over the areas of territory nr when it is
// deleted: the one with the longest common border, else the next number
// (after the last, the first); 0 when there is no other territory.
int UebernahmeVorschlag(const clsGebiete& g, int nr);

// Deletes territory nr; its ranges in the list go to territory ziel (which
// must exist and differ from nr), or are dropped when ziel is 0. With a
// target the list is compacted afterwards. One edit; the list becomes the
// canonical one.
Zuordnungsaenderung GebietLoeschen(clsDokument& dok, int nr, int ziel, QString& bereichsliste);

// "Überschneidungen": checks the list for overlaps with the questions of
// UeberschneidungenPruefen (territories/Bereichseingabe.h), corrects the
// list and applies it; one edit ("Zuordnungen überprüfen").
Zuordnungsaenderung UeberschneidungenBereinigen(clsDokument& dok, QString& bereichsliste);

// "Auswahl": keeps the territories numbered in `bleiben` and deletes every
// other one with its ranges; the list keeps only the lines of the kept
// territories and is applied (no overlap questions), becoming the canonical
// one. One edit ("PLZ-Bereiche zuordnen") that names the changed and the
// deleted territories; nothing changes when every territory stays.
Zuordnungsaenderung GebieteBehalten(clsDokument& dok, const std::vector<int>& bleiben, QString& bereichsliste);

// Gives the area under (x, y), or every area wholly inside the rectangle up
// to (xx, yy), to territory nr; the list becomes the range list derived
// from the map. Nothing changes (and no edit is reported) when no area
// changes its territory.
Zuordnungsaenderung FlaechenZuweisen(clsDokument& dok, const GebietsAnsicht& ansicht, double x, double y, double xx,
                                     double yy, int nr, QString& bereichsliste);
