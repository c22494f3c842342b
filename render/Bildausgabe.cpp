/*
 * Builds the target settings from the program options and draws the whole document onto a fresh
 * white picture. On the window-like path it first sizes map view 1 to the picture in the normal
 * view, then hands the drawing's result to the document.
 */
#include "render/Bildausgabe.h"

#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "render/QtZeichenflaeche.h"

Zielgeraet Bildziel(const clsDokument& dok)
{
    Zielgeraet ziel;
    ziel.Kantenglaettung = dok.App().Options().Kantenglaettung;
    return ziel;
}

QImage BildZeichnen(const clsDokument& dok, QSize groesse, double zoom, const ZeichenHaken& haken,
                    Zeichenergebnis& ergebnis)
{
    // Drawing everything starts with a white background over the whole picture.
    QImage bild = QtZeichenflaeche::NeuesBild(groesse.width(), groesse.height(), false);
    QtZeichenflaeche z(bild, false);
    // true: the whole picture is cleared and every map view and text is drawn.
    ergebnis = KartenZeichnen(z, Bildziel(dok), dok, zoom, true, haken);
    return bild;
}

QImage DokumentAlsBild(clsDokument& dok, QSize groesse, double zoom, const ZeichenHaken& haken)
{
    if (dok.View().Typ() == 0) {
        if (const clsKarte* k = dok.Karten().Item(1)) {
            // Keeps the frame at least 1 by 1 pixel when the requested size is empty.
            const QSize g = groesse.expandedTo(QSize(1, 1));
            dok.KartenrahmenSetzen(*k, 0, 0, g.width(), g.height());
        }
    }
    Zeichenergebnis ergebnis;
    QImage bild = BildZeichnen(dok, groesse, zoom, haken, ergebnis);
    ZeichnungUebernehmen(dok, ergebnis);
    return bild;
}
