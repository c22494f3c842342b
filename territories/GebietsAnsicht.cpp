/*
 * Turns a map view's frame, zoom, magnification and document extent into the pixel transform the
 * hit tests use. It also checks points against the zoomed frame and holds the label size rule and
 * the table of label shifts.
 */
#include "territories/GebietsAnsicht.h"

#include "core/Zahlen.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

GebietsTransform GebietsAnsicht::Transform() const
{
    GebietsTransform t;
    t.a = Runden(x1 * Zoom);
    t.b = Runden(y1 * Zoom);
    t.c = Runden(x2 * Zoom);
    t.d = Runden(y2 * Zoom);
    if (dX > 0 && dY > 0)
        t.s = Einpassung(t.c - t.a, t.d - t.b, dX, dY) * F;
    if (t.s > 0) {
        // Adding a / s moves the origin by the frame corner, so Px yields window pixels rather
        // than frame-relative ones.
        t.X0 = x0 + t.a / t.s;
        t.Y0 = y0 + t.b / t.s;
    }
    t.DokX1 = DokX1;
    t.DokY2 = DokY2;
    return t;
}

bool GebietsAnsicht::Gueltig() const
{
    const double s = Transform().s;
    return dX > 0 && dY > 0 && std::isfinite(s) && s > 0;
}

bool GebietsAnsicht::ImRahmen(double x, double y) const
{
    return !(x < x1 * Zoom || x > x2 * Zoom || y < y1 * Zoom || y > y2 * Zoom);
}

double Bezeichnungsgroesse(double schriftgroesse, double f, double co)
{
    return std::min({schriftgroesse * 20 * f / co, 2 * schriftgroesse, 36.0});
}

QPointF BeschriftungsVersatz(int lage, double halbeBreite, double hoehe, double abstand)
{
    static constexpr int8_t kSchritte[kBeschriftungsVersaetze][2] = {
        {0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, -2}, {0, 2}};
    // A lage out of range is clamped, so it acts as 0 or as the last step.
    const auto& s = kSchritte[std::clamp(lage, 0, kBeschriftungsVersaetze - 1)];
    return {s[0] * (halbeBreite + abstand), s[1] * (hoehe + abstand)};
}
