#pragma once
// The system's font dialog on a font of the document: name, size, bold,
// italic, underline and strike-through go in and come back; the colour
// stays as it was.

#include "map/clsFont.h"

#include <optional>

class QWidget;

// The chosen font; nothing when the user cancelled.
std::optional<clsFont> SchriftWaehlen(const clsFont& vorher, QWidget* eltern);
