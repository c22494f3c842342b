#pragma once
// One edit of the document as a value: its display name (for the undo
// history and the window title) and what it touched, so that redraw, the
// balance table, the undo history or a comparison of plans can learn from
// the edit itself which territories, flags, map views and texts changed.
//
// An edit made from a bare text (every report that says no more) is of
// kind Alles: anything may have changed.
//
// What a report promises its listeners (the balance table and the window's
// highlighted outline skip work on it, so a report must not say less than
// the edit did):
//   - a kind other than Alles, with Alles false, changed nothing of the
//     other kinds; a territory's name or colour is Gebiet, never Darstellung;
//   - Gebietszuordnung names every territory that gained or lost an area
//     (old and new numbers);
//   - Gebiet names the territory; the map shows it in its areas and its
//     label. No legend follows a territory: the own entries of a legend are
//     a copy made once ("Autoeinträge..." of the legend settings), so no
//     legend is named;
//   - the lists of flags, map views and texts name every number whose
//     object is not the one it was: a deleted object gives its number and
//     every number after it up to the count before the edit (they moved up
//     by one, the last one is empty now); an object moved in the order gives
//     the numbers from its old to its new place;
//   - Ebenen (the levels above the territories) names the levels touched
//     (level numbers, 2 and up; a deleted level gives its number and every
//     number above it up to the top before the edit), the units of the
//     level named first whose record or parent changed, and in Gebiete the
//     territories whose parent changed. It changes no territory, area or
//     sum; the map draws the levels (borders, unit labels and, when it is
//     coloured by a level, the area colours), so it is drawn again. Removing
//     a level may change the level the map is coloured by ("Färben nach").
//   - Varianten changed only the variants that are not being edited (their
//     names, a variant added, or one removed that was not the current
//     one): the live plan, the map and every figure stay as they were.
//     Replacing the live plan by another variant's is of kind Alles.

#include <QRect>
#include <QString>
#include <vector>

enum class Aenderungsart {
    Alles,            // unknown: anything may have changed
    Gebietszuordnung, // areas changed their territory
    Gebiet,           // a territory's own properties (text, colour, link) or a new territory
    Fahne,            // flags placed, moved, edited or deleted
    Kartenansicht,    // a map view: inserted, framed, moved on the page, its settings, its section (NurAnsicht)
    Text,             // a text on the page: inserted, edited, moved, deleted
    Seite,            // the page setup
    Daten,            // the postal-code data
    Darstellung,      // colours, classes, legend, display options
    Orte,             // place names and city labels
    Layer,            // an added layer
    Ebenen,           // the levels above the territories, their units, a territory's unit
    Varianten,        // the stored variants of the plan: names, a variant added or removed
};

struct Aenderung
{
    Aenderung() = default;
    // Implicit: a report that gives only its name changed anything.
    Aenderung(const QString& name)
        : Name(name)
    {
    }
    Aenderung(const QString& name, Aenderungsart art)
        : Name(name)
        , Art(art)
        , Alles(art == Aenderungsart::Alles)
    {
    }

    QString Name; // as shown, already translated
    Aenderungsart Art = Aenderungsart::Alles;
    std::vector<int> Gebiete;   // territory numbers
    std::vector<int> Fahnen;    // flag indexes in clsFahnen (1-based)
    std::vector<int> Karten;    // map view indexes in clsKarten (1-based)
    std::vector<int> Texte;     // text indexes in clsTexte (1-based)
    std::vector<int> Ebenen;    // level numbers (2 = the first level above the territories)
    std::vector<int> Einheiten; // unit numbers within the first level of Ebenen
    // Box in map units (left, top, right, bottom as the corners of a QRect)
    // of what changed on the map; empty: not known.
    QRect Karte;
    // Anything may have changed, beyond the lists and the box.
    bool Alles = true;
    // Only the section a map view shows (zoom, scrolling): the planner's
    // own view, which a shared plan does not pass on.
    bool NurAnsicht = false;
};

// The numbers von..bis (from 1 on), for the lists of a report: those of a
// deleted object and the ones after it.
std::vector<int> AenderungsNummern(int von, int bis);

// The kind as a fixed token ("gebietszuordnung", "fahne", ...), not translated.
QString AenderungsartToken(Aenderungsart art);

// A stable, machine-readable line for the edit, without its display name:
//   art=fahne;alles=0;gebiete=;fahnen=3;karten=;texte=;karte=
// Lists are comma-separated in the order reported; karte is
// left,top,right,bottom or empty when the box is not known. A change of
// the levels adds ";ebenen=...;einheiten=..." at the end (no other kind
// has those lists).
QString AenderungAlsText(const Aenderung& a);
