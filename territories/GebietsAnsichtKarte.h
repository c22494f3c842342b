#pragma once
// The hit-test view of a map view: frame, section, switches and label font
// of the clsKarte, the document's extent and the display zoom.

#include "territories/GebietsAnsicht.h"

class clsDokument;
class clsKarte;

// With the document's left and top map coordinates and the extent dX, dY.
GebietsAnsicht GebietsAnsichtAus(const clsKarte& karte, int16_t dokX1, int16_t dokY2, int32_t dX, int32_t dY,
                                 double zoom);
// With the extent of the document.
GebietsAnsicht GebietsAnsichtAus(const clsKarte& karte, const clsDokument& dokument, double zoom);
