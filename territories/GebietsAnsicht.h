#pragma once
// What the territory hit tests need to know about one map view: its frame,
// section and magnification, the label switches and font, the document
// extent and the display zoom. A map view fills one of these per call; the
// hit tests derive their pixel transform from it.

#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

// Font of the territory labels.
struct GebietsSchrift
{
    QString Name = QStringLiteral("Arial Black");
    double Size = 8; // points
    bool Bold = false;
    bool Italic = false;
};

// The transform of one hit test: map point (mx, my) lies at pixel
// (s * (mx + X0 - DokX1), s * (DokY2 + Y0 - my)); the origin stays unrounded.
struct GebietsTransform
{
    double a = 0; // frame corner in zoomed pixels, rounded
    double b = 0;
    double c = 0;
    double d = 0;
    double s = 0; // pixels per map unit
    double X0 = 0;
    double Y0 = 0;
    double DokX1 = 0;
    double DokY2 = 0;

    double Px(double mx) const { return s * (mx + X0 - DokX1); }
    double Py(double my) const { return s * (DokY2 + Y0 - my); }
    // Back from pixels to (unrounded) map coordinates.
    double Mx(double px) const { return px / s - X0 + DokX1; }
    double My(double py) const { return DokY2 + Y0 - py / s; }
};

struct GebietsAnsicht
{
    // Map view: frame in screen pixels at zoom 1 (left, top, right, bottom),
    // section offset in map units, magnification.
    int32_t x1 = 40;
    int32_t y1 = 40;
    int32_t x2 = 400;
    int32_t y2 = 600;
    double x0 = 0;
    double y0 = 0;
    double F = 1;
    bool GebieteAnzeigen = true;   // territory labels shown
    bool Datenbeschriftung = true; // data values in labels
    int16_t Dezimalstellen = 0;
    GebietsSchrift GebieteFont;
    // Territory labels shown by position (0 and up); empty: all.
    std::vector<int8_t> Gezeigt;

    // Document extent: its left and top map coordinates and its width and height.
    int16_t DokX1 = 0;
    int16_t DokY2 = 0;
    int32_t dX = 0;
    int32_t dY = 0;

    double Zoom = 1;

    GebietsTransform Transform() const;
    // False when the extent or the frame is empty, so no pixel maps to the map.
    bool Gueltig() const;
    // The point lies within the frame scaled by the zoom (edges included).
    bool ImRahmen(double x, double y) const;
};

// The size in points, before the zoom, of territory and layer labels in a
// font of schriftgroesse points at f device pixels per map unit and co per
// screen pixel: it grows with the map up to twice the font's own size (and
// never beyond 36 points), so that a label zoomed into a city stays a label
// and does not cover the map.
double Bezeichnungsgroesse(double schriftgroesse, double f, double co);

// Where a territory or area label may stand when its place is taken
// (lage 0: where it always stood; then a line above and below, half its
// width left and right, the four diagonals, two lines above and below):
// the shift of a label whose ink box is 2 * halbeBreite wide and hoehe high.
constexpr int kBeschriftungsVersaetze = 11;
QPointF BeschriftungsVersatz(int lage, double halbeBreite, double hoehe, double abstand = 2);
