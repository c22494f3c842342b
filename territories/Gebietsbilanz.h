#pragma once
// The territory balance: per territory its postal codes, area, inhabitants,
// values, flags, share of the total, deviation from the mean and the number
// of separate parts, with a total row.
//
// Parts: areas of one territory that share a polygon edge (the same edge
// the outline building cancels) belong to one piece. A piece none of whose
// areas shares an edge with any area outside the piece (an island in the
// sea) is no break: it is not counted. The parts of a territory are its
// pieces that border other areas; a territory made of islands only has one
// part, a territory without areas none.
//
// Share and deviation are measured on the value sum when the document holds
// values, else on the inhabitants.

#include "document/Aenderung.h"
#include "map/Kartenprojektion.h"
#include "territories/Kartenstand.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class clsDaten;
class clsDokument;
class clsFahnen;
class clsGebiete;
class clsGrundkarte;

struct Gebietszeile
{
    int Position = 0; // in the territory collection; 0 in the total row
    int Nr = 0;
    QString Name;
    uint32_t Farbe = 0xFFFFFF;
    int PLZ = 0; // postal codes on the map (an area in several pieces counts once)
    double FlaecheKm2 = 0;
    int64_t Einwohner = -1; // -1 when no area of the territory has a figure
    double Wert = 0;
    int64_t Anzahl = 0; // records summed into the values
    int Fahnen = 0;
    double Anteil = 0;     // percent of the total of the measure
    double Abweichung = 0; // percent above (+) or below (-) the mean of the measure
    int Teile = 0;
};

enum class Bilanzbezug {
    Werte,
    Einwohner,
};

struct Gebietsbilanz
{
    std::vector<Gebietszeile> Zeilen; // real territories in collection order
    Gebietszeile Summe;
    Bilanzbezug Bezug = Bilanzbezug::Werte;
};

class clsGebietsbilanz
{
public:
    // The neighbourhood of the base map's areas and their sizes are built on
    // the first call and kept while the same base map is passed.
    Gebietsbilanz Berechnen(const clsGrundkarte& karte, const clsGebiete& gebiete, const clsDaten& daten,
                            const clsFahnen& fahnen);
    Gebietsbilanz Berechnen(const clsDokument& dokument);

    // Following the edits of a document: Vormerken notes each reported
    // change, Nachfuehren brings the last balance up to date with what they
    // can have moved, with the very figures Berechnen would give.
    //   - texts, map views, page setup, place names, layers and display
    //     settings move no figure: nothing to do;
    //   - a territory's own properties (Gebiet): names and colours are read
    //     again, the figures stay (a new territory: everything);
    //   - flags (Fahne): the flag counts of every row;
    //   - an assignment that names its territories (Gebietszuordnung without
    //     Alles): the rows of those territories, then the total, shares and
    //     deviations;
    //   - anything else (values, a change of unknown kind): everything.
    // A balance that does not match the territories of the document any
    // more, or another base map, is computed anew.
    void Vormerken(const Aenderung& was);
    // The next Nachfuehren computes everything (another document).
    void AllesVormerken();
    // A noted change is still to be worked in.
    bool Veraltet() const;
    Gebietsbilanz Nachfuehren(const clsDokument& dokument, const Gebietsbilanz& bisher);
    // How often the figures were computed whole and row by row (Nachfuehren
    // that had nothing to do counts neither).
    int VollstaendigBerechnet() const { return m_vollstaendig; }
    int TeilweiseBerechnet() const { return m_teilweise; }

private:
    // True when it was built anew (the first call, another base map).
    bool Vorbereiten(const clsGrundkarte& karte);
    // The figures of the rows marked in `rechnen` (all others stay as they
    // are): postal codes, area, inhabitants, values, flags and parts.
    void ZahlenBerechnen(const clsGrundkarte& karte, const clsGebiete& gebiete, const clsDaten& daten,
                         const clsFahnen& fahnen, Gebietsbilanz& bilanz, const std::vector<uint8_t>& rechnen);

    Kartenstand m_stand;
    bool m_allesVorgemerkt = true;
    bool m_fahnenVorgemerkt = false;
    bool m_namenVorgemerkt = false;
    std::vector<int> m_gebieteVorgemerkt; // territory numbers whose rows are to be computed
    int m_vollstaendig = 0;
    int m_teilweise = 0;
    std::vector<double> m_km2;                           // per area (1-based)
    std::vector<uint8_t> m_erste;                        // 1 for the first area of its (country, postal code)
    std::vector<int32_t> m_flaecheDesTeils;              // per piece of an area (Flaechenteile.h): the area
    std::vector<std::pair<int32_t, int32_t>> m_nachbarn; // pieces sharing an edge, each pair once
};

// The columns of the table, in order, with their German headings.
enum Bilanzspalte {
    kSpalteNr,
    kSpalteGebiet,
    kSpaltePLZ,
    kSpalteFlaeche,
    kSpalteEinwohner,
    kSpalteWert,
    kSpalteAnzahl,
    kSpalteFahnen,
    kSpalteAnteil,
    kSpalteAbweichung,
    kSpalteTeile,
    kBilanzspalten
};
QString BilanzUeberschrift(int spalte);
// The cell as shown (German number notation, thousands grouped when asked);
// empty where there is nothing to show (inhabitants without figures,
// deviation in the total row).
QString BilanzFeld(const Gebietszeile& zeile, int spalte, bool summe, bool gruppiert = true);
// The number a column sorts by.
double BilanzSortwert(const Gebietszeile& zeile, int spalte);

// The table as text: a header line, one line per row (sorted as given) and
// the total row; fields separated by trenner, numbers in German notation
// without thousands separators.
// Tabs for the clipboard, ";" for CSV (fields quoted when needed).
QString GebietsbilanzText(const Gebietsbilanz& bilanz, const std::vector<int>& reihenfolge, QChar trenner);
