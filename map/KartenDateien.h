#pragma once
// Reading and writing the base-map files of the program folder:
// nkarte.dat (countries and areas), nplz.txt (display prefixes),
// nStrassen.dat (road segments and signs) and Einwohner.txt (inhabitants
// per area).

#include "map/Grundkarte.h"

#include <QString>
#include <functional>
#include <vector>

class clsKartenDef;
class Meldungen;

inline constexpr const char* kKartenDatei = "nkarte.dat";
inline constexpr const char* kPraefixDatei = "nplz.txt";
inline constexpr const char* kStrassenDatei = "nStrassen.dat";
inline constexpr const char* kEinwohnerDatei = "Einwohner.txt";

using KarteLadenFortschritt = std::function<void(double prozent)>;

// Reads the base-map files from the program folder into the store and
// the country list (both are emptied first); the inhabitants file is
// optional. Reports progress 0, then in
// steps of 10 while reading areas, and 100. Damaged binary files are read up
// to the damage; the user is told through the messages. Returns false, with
// a message naming the file, when nplz.txt or nkarte.dat is missing or
// unreadable or nkarte.dat is empty: the program cannot start without them.
// `heil`, when given, tells whether nkarte.dat was read whole.
bool KarteLaden(const QString& programmordner, clsGrundkarte& karte, clsKartenDef& laender, Meldungen& meldungen,
                const KarteLadenFortschritt& fortschritt = {}, bool* heil = nullptr);

// Reads only the areas of a file in the layout of nkarte.dat (for example
// the previous map okarte.dat) into a 1-based table, as stored (no
// placeholder clean-up, no lookups). A missing or damaged file gives false,
// an empty table and a German message in fehler.
bool KartendateiLesen(const QString& datei, std::vector<Flaeche>& flaechen, QString* fehler = nullptr);

// Writes nkarte.dat. flaechen is 1-based (slot 0 is ignored); AnzPunkte and
// the bounding boxes are normalised in place as the file requires (a closing
// point equal to point 0 is not counted). Writes beside the target and then
// replaces it. Returns false and sets fehler when the file cannot be written.
bool KarteSchreiben(const QString& datei, std::vector<Flaeche>& flaechen, const clsKartenDef& laender,
                    QString* fehler = nullptr);

// Reads the inhabitants file into the store: Windows-1252 text, lines
// "country<TAB>PLZ<TAB>inhabitants" (country as in the country list, for
// example D); lines starting with "#" and the heading line are skipped.
// Returns the number of lines that could not be read (wrong field count,
// unknown country, number out of range); the store keeps the others.
int EinwohnerLesen(const QByteArray& inhalt, clsGrundkarte& karte, const clsKartenDef& laender);

// Writes nStrassen.dat from 1-based tables (slot 0 is ignored).
bool StrassenSchreiben(const QString& datei, const std::vector<Strassenabschnitt>& abschnitte,
                       const std::vector<StrassenLabel>& labels, QString* fehler = nullptr);
