#pragma once
// The transform between map coordinates (map units, y to the north) and
// device pixels (y downwards) for one drawing pass of one map view.

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>

class clsDokument;
class clsKarte;

struct Skalierung
{
    double co = 1;   // device pixels per screen pixel at 100 %
    int32_t fx1 = 0; // the view frame in device pixels
    int32_t fy1 = 0;
    int32_t fx2 = 0;
    int32_t fy2 = 0;
    double f = 1; // device pixels per map unit
    int32_t ox = 0;
    int32_t oy = 0;
    int32_t dokX1 = 0; // document extent: min x and max y
    int32_t dokY2 = 0;

    // Map point to device pixel (rounded, halves to even: lrint in the
    // default rounding mode). Inline: it runs for every outline point.
    QPoint Punkt(int32_t px, int32_t py) const
    {
        return {static_cast<int>(std::lrint(std::clamp(X(px), -2.0e9, 2.0e9))),
                static_cast<int>(std::lrint(std::clamp(Y(py), -2.0e9, 2.0e9)))};
    }
    double X(double px) const { return (ox + px - dokX1) * f; }
    double Y(double py) const { return (oy + dokY2 - py) * f; }
    // Device pixel to map point.
    QPoint Kartenpunkt(double x, double y) const;
    // Whether a box in map units overlaps the clipping rectangle.
    bool Sichtbar(int32_t gx1, int32_t gy1, int32_t gx2, int32_t gy2, const QRect& clip) const
    {
        const double X1 = (ox - dokX1 + gx1) * f;
        const double X2 = (ox - dokX1 + gx2) * f;
        const double Y1 = (oy + dokY2 - gy2) * f;
        const double Y2 = (oy + dokY2 - gy1) * f;
        // The clipping rectangle's right and bottom edges are exclusive limits.
        return X1 < clip.x() + clip.width() && X2 > clip.x() && Y1 < clip.y() + clip.height() && Y2 > clip.y();
    }
};

// What the target device contributes to the transform.
struct Zielgeraet
{
    bool Drucker = false;
    double Druckerfaktor = 1; // printer pixels per screen pixel
    int32_t Seitenbreite = 0; // printable width and height in printer pixels
    int32_t Seitenhoehe = 0;
    // Only this part of the picture is drawn again (pixels); empty: all of it.
    QRect Teilbereich;
    // Smooth edges of areas, lines and circles (pictures only; printers and
    // PDF stay vector drawings).
    bool Kantenglaettung = false;
};

// Computes the transform for a view; paperx, papery and t select a sheet of
// a poster (1, 1, 1 for the screen and single sheets).
Skalierung Skalieren(const Zielgeraet& geraet, const clsDokument& dokument, const clsKarte& karte, double zoom,
                     int paperx = 1, int papery = 1, double t = 1);

// The clipping rectangle of a drawing pass.
QRect Clipbereich(const Skalierung& s, const Zielgeraet& geraet);

// Pixel position on the screen to map coordinates for the active map view.
QPoint ScaleXY(const clsDokument& dokument, const clsKarte& karte, double x, double y, double zoom);
