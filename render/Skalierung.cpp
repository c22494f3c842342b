/*
 * Builds the map-to-device transform for one drawing pass and converts device pixels back to map
 * points. Skalieren scales the map view's frame by the printer factor or the zoom, moves it onto
 * the current poster sheet when printing, fits the document extent into it and stores the offsets.
 * Clipbereich and Kartenpunkt use only that result, and ScaleXY chains both for a screen position.
 */
#include "render/Skalierung.h"

#include "core/Zahlen.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"

#include <algorithm>

QPoint Skalierung::Kartenpunkt(double x, double y) const
{
    // Inverse of X and Y in the header: x = (ox + px - dokX1) * f gives px = x / f - ox + dokX1; y
    // changes sign because device y runs downwards and map y to the north.
    return {RundenInt(x / f - ox + dokX1), RundenInt(-y / f + oy + dokY2)};
}

Skalierung Skalieren(const Zielgeraet& geraet, const clsDokument& dokument, const clsKarte& karte, double zoom,
                     int paperx, int papery, double t)
{
    Skalierung s;
    // A printer uses its own factor and ignores the zoom.
    s.co = geraet.Drucker ? geraet.Druckerfaktor : zoom;
    s.fx1 = RundenInt(karte.x1() * s.co);
    s.fy1 = RundenInt(karte.y1() * s.co);
    s.fx2 = RundenInt(karte.x2() * s.co);
    s.fy2 = RundenInt(karte.y2() * s.co);
    if (geraet.Drucker) {
        // Shifts the enlarged frame so this sheet's page lies at the origin: with t 2, paperx 2,
        // Seitenbreite 1000 and fx1 100, fx1 becomes 200 - 1000 = -800.
        s.fx1 = RundenInt(s.fx1 * t - (paperx - 1) * static_cast<double>(geraet.Seitenbreite));
        s.fx2 = RundenInt(s.fx2 * t - (paperx - 1) * static_cast<double>(geraet.Seitenbreite));
        s.fy1 = RundenInt(s.fy1 * t - (papery - 1) * static_cast<double>(geraet.Seitenhoehe));
        s.fy2 = RundenInt(s.fy2 * t - (papery - 1) * static_cast<double>(geraet.Seitenhoehe));
    }
    // Keeps the document extent at least one map unit in each direction.
    const double dX = std::max<double>(dokument.dX(), 1);
    const double dY = std::max<double>(dokument.dY(), 1);
    s.f = clsKarte::Fit(s.fx2 - s.fx1, s.fy2 - s.fy1, dX, dY) * karte.F();
    // A zero scale would make the divisions below and in Kartenpunkt divide by zero.
    if (s.f == 0)
        s.f = 0.000001;
    s.ox = RundenInt(s.fx1 / s.f + karte.x0());
    s.oy = RundenInt(s.fy1 / s.f + karte.y0());
    s.dokX1 = dokument.x1();
    s.dokY2 = dokument.y2();
    return s;
}

QRect Clipbereich(const Skalierung& s, const Zielgeraet& geraet)
{
    const int32_t cx1 = std::max(0, s.fx1);
    const int32_t cy1 = std::max(0, s.fy1);
    const int32_t cx2 = geraet.Drucker ? std::min(geraet.Seitenbreite, s.fx2) : s.fx2;
    const int32_t cy2 = geraet.Drucker ? std::min(geraet.Seitenhoehe, s.fy2) : s.fy2;
    return QRect(cx1, cy1, std::max(cx2 - cx1, 0), std::max(cy2 - cy1, 0));
}

QPoint ScaleXY(const clsDokument& dokument, const clsKarte& karte, double x, double y, double zoom)
{
    // A default Zielgeraet means the screen, a single sheet and t 1.
    return Skalieren(Zielgeraet{}, dokument, karte, zoom).Kartenpunkt(x, y);
}
