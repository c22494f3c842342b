#pragma once
// Direct rasterisation into 32-bit pictures for the two shapes a map is made
// of: filled polygons with a one-pixel outline and short straight lines.
// Thousands of small areas cost far less this way than through the general
// painter, and the result is the same picture: even-odd fill sampled at
// pixel centres, outlines and lines pixel by pixel.

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <vector>

class Rasterung
{
public:
    // bild must be Format_RGB32 or Format_ARGB32(_Premultiplied).
    explicit Rasterung(QImage& bild);

    void SetzeClip(const QRect& clip);

    // Fills by the even-odd rule (fuellen) and draws the closed outline in
    // the pen colour (umrandung), each only when asked for. With glatt the
    // outline is smoothed (the fill stays as it is: neighbouring areas meet
    // without a seam, and the smooth outline covers the steps of the fill).
    void Polygon(const QPoint* punkte, int anzahl, bool fuellen, QRgb fuellfarbe, bool umrandung, QRgb stiftfarbe,
                 bool glatt = false);

    // An axis-parallel rectangle with both corners included: filled and/or
    // with a one-pixel outline, as Polygon draws it.
    void Rechteck(int links, int oben, int rechts, int unten, bool fuellen, QRgb fuellfarbe, bool umrandung,
                  QRgb stiftfarbe);

    // A line of the given width (square pen) between two points.
    void Linie(QPoint a, QPoint b, int breite, QRgb farbe);
    // The same line smoothed: every pixel takes the colour by the share of
    // it the line covers (the line cut into pixel-wide slices across its
    // main direction). Without letzter the end column is left for the next
    // line of a chain, so that no pixel is covered twice.
    void LinieGeglaettet(QPointF a, QPointF b, double breite, QRgb farbe, bool letzter = true);

    // Blends the colour by a coverage mask (0..255 per pixel, rows of
    // breite bytes) whose top left lands on (x, y): glyphs of text.
    void Deckung(int x, int y, const uint8_t* deckung, int breite, int hoehe, QRgb farbe);

private:
    struct Kante
    {
        double x;    // x at the centre of the first scanline
        double dx;   // change of x per scanline
        int yAnfang; // first scanline
        int yEnde;   // last scanline (inclusive)
    };

    void Spanne(int y, int x1, int x2, QRgb farbe);
    // The even-odd fill of Polygon.
    void Fuellen(const QPoint* punkte, int anzahl, QRgb farbe);
    void Punkt(int x, int y, QRgb farbe)
    {
        if (x >= m_clip.left() && x <= m_clip.right() && y >= m_clip.top() && y <= m_clip.bottom())
            reinterpret_cast<QRgb*>(m_zeilen + static_cast<ptrdiff_t>(y) * m_bpl)[x] = farbe;
    }
    void Stempel(int x, int y, int breite, QRgb farbe);
    // Blends the colour into one pixel by a coverage of 0..255.
    void Mischpunkt(int x, int y, QRgb farbe, uint32_t deckung);
    // A smooth line one pixel wide between whole pixels (area outlines):
    // each column (row) of the main direction shares one pixel of coverage
    // between the two pixels the line passes between.
    void Haarlinie(QPoint a, QPoint b, QRgb farbe, bool letzter);

    QImage& m_bild;
    uchar* m_zeilen;
    qsizetype m_bpl;
    QRect m_clip;
    std::vector<Kante> m_kanten;
    std::vector<double> m_schnitte;  // the crossings, line by line
    std::vector<int> m_zeilenanfang; // where each line's crossings begin
    std::vector<int> m_schreibstelle;
};
