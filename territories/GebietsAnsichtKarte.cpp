/*
 * Builds a GebietsAnsicht from a clsKarte by copying its frame, section, magnification, label
 * switches, decimal places, label font and shown-label list, then adds the document extent and
 * zoom passed in. The second overload reads that extent from a clsDokument and forwards to the
 * first.
 */
#include "territories/GebietsAnsichtKarte.h"

#include "document/clsDokument.h"
#include "document/clsKarte.h"

GebietsAnsicht GebietsAnsichtAus(const clsKarte& karte, int16_t dokX1, int16_t dokY2, int32_t dX, int32_t dY,
                                 double zoom)
{
    GebietsAnsicht a;
    a.x1 = karte.x1();
    a.y1 = karte.y1();
    a.x2 = karte.x2();
    a.y2 = karte.y2();
    a.x0 = karte.x0();
    a.y0 = karte.y0();
    a.F = karte.F();
    a.GebieteAnzeigen = karte.GebieteAnzeigen();
    a.Datenbeschriftung = karte.Datenbeschriftung();
    a.Dezimalstellen = karte.Dezimalstellen();
    a.GebieteFont.Name = karte.GebieteFont().Name;
    a.GebieteFont.Size = karte.GebieteFont().Size;
    a.GebieteFont.Bold = karte.GebieteFont().Bold;
    a.GebieteFont.Italic = karte.GebieteFont().Italic;
    a.DokX1 = dokX1;
    a.DokY2 = dokY2;
    a.dX = dX;
    a.dY = dY;
    a.Zoom = zoom;
    a.Gezeigt = karte.GezeigteGebietsbezeichnungen();
    return a;
}

// The document's x1 and y2 become DokX1 and DokY2, and its dX and dY the extent.
GebietsAnsicht GebietsAnsichtAus(const clsKarte& karte, const clsDokument& dokument, double zoom)
{
    return GebietsAnsichtAus(karte, dokument.x1(), dokument.y2(), dokument.dX(), dokument.dY(), zoom);
}
