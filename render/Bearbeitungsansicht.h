#pragma once
// What the map shows while the map maintenance tool is open: the scanned
// background map under the areas and the markers of the selected area,
// road segment or road sign on top of them.

class Zeichenflaeche;
class clsDokument;
class clsKartenbearbeitung;
struct Skalierung;

// The document's background picture, 20 map units per picture pixel times
// its scale factor, its top-left corner x, y map units right of and below
// the map's top-left corner.
void HintergrundbildZeichnen(Zeichenflaeche& z, const Skalierung& s, const clsDokument& dok);

// Red markers, font size 8: every outline point of the selected area as a
// dot with its number and its label anchor as a dot; start and end of the
// selected road segment as dots with "a" and "e"; the selected sign as a dot.
void BearbeitungsmarkenZeichnen(Zeichenflaeche& z, const Skalierung& s, const clsKartenbearbeitung& b);
