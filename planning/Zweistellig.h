#pragma once
// Values that are not keyed by five-digit postal codes: values per
// two-digit postal region (41 for 41xxx) and values per German telephone
// prefix. Both are moved onto five-digit codes so that the map, summing per
// territory, shows the regions: the two-digit ones onto 41000, the prefixes
// onto one representative postal code per prefix region, listed in the file
// "Vorwahlen.txt" of the program folder.

#include <QString>
#include <array>
#include <cstdint>

class clsDokument;
class clsKarte;

// The name of the prefix file in the program folder.
inline const char* const kVorwahlDatei = "Vorwahlen.txt";

// Representative postal code per prefix key 0..99; 0 where the file has no line.
using Vorwahltabelle = std::array<int32_t, 100>;

enum class VorwahlLesen { Gelesen, DateiFehlt, SchluesselZuGross };

// Reads the prefix file: Windows-1252, the first line a heading, then
// "key TAB PLZ" per line. Lines without a TAB and lines whose key or PLZ is
// not greater than 0 are skipped; a later line with the same key replaces
// the earlier one. A key above 99 makes the whole file unusable. The table
// is filled only when the file was read.
VorwahlLesen VorwahlenLesen(const QString& datei, Vorwahltabelle& tabelle);

// The prefix key of an imported code: the first two digits of its decimal
// text without leading zeros (211 from 0211 gives 21, 30 from 030 gives 30,
// 5 gives 5). -1 for a negative code.
int Vorwahlschluessel(int32_t code);

// "PLZ-Bereiche berechnen": one territory per two-digit postal region of the
// countries chosen for the automatic territories, with their colours; the
// map view `ansicht` stops drawing single postal-code borders, the document
// sums values per territory and shows them as coloured areas. With more
// than one real territory the user is asked first. False when the user
// declined or no country is chosen (after a message); one edit otherwise.
bool ZweistelligeGebieteBerechnen(clsDokument& dok, const clsKarte* ansicht);

// "Daten konvertieren" of the two-digit assistant: every value of a
// two-digit code moves to its five-digit code (41 to 41000), the data link
// ends (a refresh would bring the two-digit codes back), then sums and
// colours; one edit. Returns how many values moved.
int KonvertierenZweistellig(clsDokument& dok);

// "Daten konvertieren" of the prefix assistant: the values are summed per
// prefix key, the data set is emptied and each positive sum goes to the
// key's postal code of the prefix file (country 1; codes that two keys share
// get both sums; a key without a line in the file has no code, and its sum
// is not written, so a file with its heading only leaves the set empty).
// The data link ends, as a refresh would bring back the raw prefixes. Then
// sums and colours; one edit. When the file is missing or broken the
// user sees "Übertragungsfehler!" and the data set stays as it was (false).
bool VorwahlenKonvertieren(clsDokument& dok, const QString& datei);
