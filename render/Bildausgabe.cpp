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

QImage DokumentAlsBild(clsDokument& dok, QSize groesse, double zoom, const ZeichenHaken& haken)
{
    // Drawing everything starts with a white background over the whole picture.
    QImage bild = QtZeichenflaeche::NeuesBild(groesse.width(), groesse.height(), false);
    if (dok.View().Typ() == 0) {
        if (clsKarte* k = dok.Karten().Item(1)) {
            k->x1 = 0;
            k->y1 = 0;
            k->x2 = bild.width();
            k->y2 = bild.height();
        }
    }
    QtZeichenflaeche z(bild, false);
    KartenZeichnen(z, Bildziel(dok), dok, zoom, true, haken);
    return bild;
}
