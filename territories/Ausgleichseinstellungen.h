#pragma once
// The settings of "Gebiete ausgleichen" kept with the document (element
// <Ausgleich> of the document file): the measure, an optional second
// measure with its weight, the tolerance, the slider between few changes
// and compact territories, the postal codes that must not move, the
// territories that stay as they are and whether territories may reach
// across a national border.

#include <QString>
#include <cstdint>
#include <vector>

// A postal code of a country (Landindex of the base map).
struct FestePLZ
{
    int16_t Land = 0;
    int32_t PLZ = 0;
    friend auto operator<=>(const FestePLZ&, const FestePLZ&) = default;
};

struct Ausgleichseinstellungen
{
    // The measures are the columns of the balance table that sum over areas
    // (Bilanzspalte: kSpalteEinwohner, kSpalteWert, kSpalteAnzahl,
    // kSpalteFlaeche, kSpaltePLZ, kSpalteFahnen); Kriterium2 -1 for none.
    int Kriterium = 4; // kSpalteEinwohner
    int Kriterium2 = -1;
    double Gewicht2 = 0;        // percent 0..100 of the second measure in the mix
    double Toleranz = 5;        // percent around the mean of the territories taking part
    int Kompaktheit = 50;       // 0 "wenige Änderungen" .. 100 "kompakte Gebiete"
    std::vector<FestePLZ> Fest; // ascending, no repeats
    std::vector<int> Gesperrt;  // territory numbers, ascending, no repeats
    // A territory is formed and grown within one country unless this is
    // set: codes of two countries are no neighbours for the balancing.
    bool UeberLaendergrenzen = false;

    friend bool operator==(const Ausgleichseinstellungen&, const Ausgleichseinstellungen&) = default;

    // Clamps the numbers into their ranges, sorts the lists and drops
    // repeats and measures that do not sum over areas.
    void Bereinigen();
};

// Whether a balance-table column sums over areas and so can be evened out.
bool IstAusgleichsmass(int spalte);
// The key of a measure in the document file ("Einwohner", "Wertsumme",
// "AnzahlWerte", "Flaeche", "PLZ", "Fahnen"), and back (-1 when unknown).
QString AusgleichsmassSchluessel(int spalte);
int AusgleichsmassAusSchluessel(const QString& schluessel);
