#pragma once
// Creating a level above the existing ones from the postal regions: the
// postal zones (first digit) or the two-digit regions become the units of a
// new top level, and every part of the level below goes under the region
// that holds most of its postal-code areas (for example postal zones as
// regions above two-digit territories).

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class clsDokument;

// What the new level is built from.
struct EbenenbildungWahl
{
    // 0: one unit per country; 1..3: per leading digits of the postal codes.
    int Stellen = 1;
    QString Name;
    std::array<uint32_t, 10> Palette{}; // used in turn when Farbig
    bool Farbig = true;
    uint32_t Einzelfarbe = 0;
    // Per Landindex 1..C, non-zero = chosen (slot 0 unused); empty = every
    // country. Areas in other countries are not counted.
    std::vector<int16_t> Laender;
    // 0: the country's short name goes in front of the digits when the
    // regions lie in more than one country ("A-1"); else in front of every
    // region outside this country, as automatic territories are named.
    int LandDefault = 0;
};

// A new level named `wahl.Name` on top with one unit per postal region
// (or country) that holds an area of an assigned territory in a chosen
// country: named by the digits ("8", "80", "803"), with the country's short
// name in front as `LandDefault` says ("A-1"), or by the country's long
// name; numbered in the order of country and digits, coloured from the
// palette in turn or all in one colour. Every territory (or, when levels
// exist, every unit of the top level) goes under the region holding most
// of its areas; a tie goes to the lower region. One edit ("Ebene aus
// PLZ-Bereichen"). Returns the new level's number; 0 with nothing changed
// when `Stellen` is not 0..3, the name is empty or no territory holds an
// area in a chosen country.
int EbeneAusPLZBereichenAnlegen(clsDokument& dok, const EbenenbildungWahl& wahl);

// The same for every country, coloured from `palette` in turn.
int EbeneAusPLZBereichenAnlegen(clsDokument& dok, int stellen, const QString& name,
                                const std::array<uint32_t, 10>& palette);
