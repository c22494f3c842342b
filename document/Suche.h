#pragma once
// Searching a document's map: postal codes and place names of the areas on
// the map, territory names and flag texts. The marks of an active search,
// the search dialog's list and "go to" of a map view share these rules.
//
// Names and texts are compared without regard to case, and "ß" matches
// "ss", "ä" matches "ae" and "a" (likewise ö, ü), so that "Strasse",
// "Muenchen" and "Munchen" find "Straße" and "München". Postal codes are
// compared as written.

#include <QString>
#include <cstdint>
#include <vector>

class clsDokument;
class clsKarte;

// A text in the form the search compares: lower case, "ß" as "ss", and the
// umlauts either as "ae", "oe", "ue" or as "a", "o", "u".
QString SuchFaltung(const QString& text, bool umlauteMitE);

struct Suchanfrage
{
    QString Wort;
    bool GanzesWort = false;
    bool FahnenText = false; // flag texts instead of postal codes, places and territories
};

struct Suchtreffer
{
    enum class Art { Flaeche, Gebiet, Fahne };
    Art Typ = Art::Flaeche;
    int Nummer = 0;    // area number of the map store, territory position or flag number
    int Landindex = 0; // of an area or flag
    int32_t PLZ = 0;   // postal code number of an area or flag
    int16_t X = 0;     // where the hit sits on the map: label anchor, territory label, flag
    int16_t Y = 0;
    // As the list shows it: "D-41516 Grevenbroich", "A-2392 Wienerwald" (the
    // code with its country, as the exports write it), a territory's or
    // flag's first line.
    QString Text;
    // A place found by its name is one hit for all its areas (Ort): their
    // number and inhabitants; the area above is the one with the lowest code.
    bool Ort = false;
    int Flaechen = 1;
    int64_t Einwohner = 0;
    QString Name; // the place's name
};

// Every hit of the query, best first: places whose name equals the query
// (or the area whose postal code does), then places whose name begins with
// it, then the rest; within each, larger places (inhabitants, then areas)
// first, else in the order of the map store. Then territories, then flags
// in list order. At most `hoechstens` hits when that is positive.
std::vector<Suchtreffer> SuchtrefferFinden(const clsDokument& dok, const Suchanfrage& anfrage, int hoechstens = 0);

// The hits in the order they are marked on the map: from north to south, so
// that the marks further south lie on top; hits at the same height by number.
std::vector<Suchtreffer> SuchtrefferZumMarkieren(const clsDokument& dok, const Suchanfrage& anfrage);

// The query of the document's active search (Suchwort and its options).
Suchanfrage AktiveSuche(const clsDokument& dok);

// Centres the map view on the first match of text in its document: a
// postal code ("D-41516", "41516", "415" without whole-word search) or
// place name on the document's map, or a flag text when the search is set
// to flags. False when nothing matches (or the view has no document).
bool GeheZu(clsKarte& karte, const QString& text);
