#pragma once
// Drawing a document into a picture without any window: for tests,
// benchmarks, bitmap files and the command-line bitmap mode.

#include "render/KartenZeichnen.h"

#include <QImage>
#include <QSize>

// The target of a picture on the screen or in a file: smooth edges as the
// program's options say.
Zielgeraet Bildziel(const clsDokument& dok);

// Draws the document as the window would at this size: in the normal view
// map view 1 fills the picture; in the page layout the picture is the
// printable area of the page at the given display zoom.
QImage DokumentAlsBild(clsDokument& dok, QSize groesse, double zoom = 1.0, const ZeichenHaken& haken = {});
