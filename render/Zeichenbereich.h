#pragma once
// The part of the window picture an edit of the territory assignment has to
// draw again, so that a click in the territory editor redraws a small patch
// instead of the whole map.

#include <QRect>
#include <optional>

class clsDokument;
class clsKarte;
struct Zuordnungsaenderung;

// The part of the normal view's picture (surface pixels at the display zoom)
// that shows what an edit changed: the areas and the labels of the changed
// territories. None when the whole picture has to be drawn again.
std::optional<QRect> Zeichenbereich(const clsDokument& dok, const clsKarte& karte, double zoom,
                                    const Zuordnungsaenderung& aenderung);
