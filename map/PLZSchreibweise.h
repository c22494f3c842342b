#pragma once
// How a postal code is written wherever the program shows or writes one:
// with the digits of its country's own codes ("01067" in Germany, "1010" in
// Austria, "8001" in Switzerland), alphanumeric codes in the spelling of
// the base map's prefix file ("W-41516"), and with its country in front
// ("A-1010") where the country is part of the text.

#include <QString>
#include <cstdint>

class clsGrundkarte;
class clsKartenDef;

// Digits of the country's postal codes: those of its first code on the base
// map without the padding of the file's fixed field (4 in Austria and
// Switzerland, 5 in Germany); 5 for a country without areas or whose codes
// are written with letters.
int PLZStellen(const clsGrundkarte& karte, int land);

// The visible code of (country, PLZ number) without the country: the
// area's own code as the base map writes it; for a hundred the base map
// writes with letters its prefix and the last two digits; else the number
// with the country's digits.
QString PLZSichtbar(const clsGrundkarte& karte, int land, int32_t plz);

// The code with its country in front: "A-1010", "D-01067" (the short name or
// ISO code, as the options choose).
QString PLZMitLand(const clsGrundkarte& karte, const clsKartenDef& laender, int land, int32_t plz);
