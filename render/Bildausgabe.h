#pragma once
// Drawing a document into a picture without any window: for tests,
// benchmarks, bitmap files and the command-line bitmap mode.

#include "render/KartenZeichnen.h"

#include <QImage>
#include <QSize>

// The target of a picture on the screen or in a file: smooth edges as the
// program's options say.
Zielgeraet Bildziel(const clsDokument& dok);

// Draws the document into a white picture of this size with the frames of
// its map views as they are (in the page layout the picture is the
// printable area of the page at the given display zoom). What the drawing
// placed goes to `ergebnis`; the document is only read.
QImage BildZeichnen(const clsDokument& dok, QSize groesse, double zoom, const ZeichenHaken& haken,
                    Zeichenergebnis& ergebnis);

// Draws the document as the window would at this size: in the normal view
// map view 1 first takes the picture as its frame and fills it. What the
// drawing placed is handed to the document, as after the window's drawing.
QImage DokumentAlsBild(clsDokument& dok, QSize groesse, double zoom = 1.0, const ZeichenHaken& haken = {});
