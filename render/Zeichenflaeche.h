#pragma once
// The drawing surface every map drawing goes through: screen picture,
// off-screen picture, printer and PDF alike. Coordinates are device pixels
// (y downwards); colours are red + 256*green + 65536*blue.

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

class QImage;
class QSvgRenderer;

struct Schriftangabe
{
    QString Name = QStringLiteral("Arial");
    double Groesse = 8; // points
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    bool Durchgestrichen = false;
};

class Zeichenflaeche
{
public:
    virtual ~Zeichenflaeche() = default;

    // Size of the surface in device pixels.
    virtual int ScaleWidth() const = 0;
    virtual int ScaleHeight() const = 0;
    // True for a printer or PDF target (drawing skips failing steps there).
    virtual bool IstDrucker() const = 0;
    // Device pixels per screen pixel at 100 % (1 for pictures; the ratio of
    // the device's resolution to 96 dpi for printers).
    virtual double Geraetefaktor() const = 0;

    // Drawing state.
    virtual void SetzeFuellung(bool gefuellt) = 0;
    virtual void SetzeFuellfarbe(uint32_t farbe) = 0;
    virtual void SetzeStiftfarbe(uint32_t farbe) = 0;
    virtual void SetzeStiftbreite(double pixel) = 0;
    virtual void SetzeSchrift(const Schriftangabe& schrift) = 0;
    virtual Schriftangabe Schrift() const = 0;
    virtual void SetzeClipping(const QRect& rechteck) = 0;
    // Smooth edges for areas, outlines, lines and circles; off: every shape
    // pixel for pixel as it always was. Surfaces that cannot smooth ignore it.
    virtual void SetzeKantenglaettung(bool an) { (void)an; }
    virtual bool Kantenglaettung() const { return false; }
    virtual void KeinClipping() = 0;

    // Text at the current position; afterwards the position is at the start
    // of the next line below (x back to where this text began). Several lines
    // (CR LF or LF) start at the same x.
    double CurrentX = 0;
    double CurrentY = 0;
    virtual void TextAusgeben(const QString& text, uint32_t farbe) = 0;
    // The text as TextAusgeben prints it, over a halo: its letters widened
    // by `rand` device pixels in `hoffarbe`, so that it stays readable on
    // whatever colour lies beneath. The position afterwards is as there.
    virtual void TextMitLichthofAusgeben(const QString& text, uint32_t farbe, uint32_t hoffarbe, double rand)
    {
        // The letters printed around their place in every direction.
        const double x = CurrentX;
        const double y = CurrentY;
        const int r = std::max(1, static_cast<int>(std::lround(rand)));
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                if ((dx == 0 && dy == 0) || dx * dx + dy * dy > r * r + r)
                    continue;
                CurrentX = x + dx;
                CurrentY = y + dy;
                TextAusgeben(text, hoffarbe);
            }
        }
        CurrentX = x;
        CurrentY = y;
        TextAusgeben(text, farbe);
    }
    virtual double TextBreite(const QString& text) const = 0;
    virtual double TextHoehe(const QString& text) const = 0;
    // Where the ink of a line of text printed at (0, 0) lies (its glyphs
    // without the room the font keeps above and below them); the whole line
    // box where the surface cannot tell.
    virtual QRectF TextUmriss(const QString& zeile) const { return {0, 0, TextBreite(zeile), TextHoehe(zeile)}; }
    // A number that stands for the current font on this device for as long
    // as the program runs: measurements taken under the same number hold
    // again. 0 when the surface cannot tell (nothing may be kept then).
    virtual uint64_t SchriftNummer() const { return 0; }

    // A line of text (no line breaks) prepared for being drawn again and
    // again in the current font: the surface keeps in it what makes the next
    // output cheap. Empty when the surface has nothing to keep.
    struct Textvorlage
    {
        virtual ~Textvorlage() = default;
    };
    virtual std::shared_ptr<const Textvorlage> TextVorbereiten(const QString& zeile) const
    {
        (void)zeile;
        return {};
    }
    // Draws the line as TextAusgeben does, through its preparation when that
    // was made for the current font on this kind of surface.
    virtual void VorlageAusgeben(const QString& zeile, const Textvorlage* vorlage, uint32_t farbe)
    {
        (void)vorlage;
        TextAusgeben(zeile, farbe);
    }

    // Shapes. Pen for outlines, fill (when on) for the inside.
    virtual void Linie(double x1, double y1, double x2, double y2) = 0;
    // Many lines with the current pen in one call.
    virtual void Linien(const QLine* linien, int anzahl) = 0;
    // Rectangle with both corners included.
    virtual void Rechteck(double x1, double y1, double x2, double y2) = 0;
    // Filled rectangle in one colour with both corners included, no outline.
    virtual void RechteckFuellen(double x1, double y1, double x2, double y2, uint32_t farbe) = 0;
    virtual void Kreis(double x, double y, double radius) = 0;
    // Polygon filled by the even-odd rule and outlined with the pen.
    virtual void Polygon(const QPoint* punkte, int anzahl) = 0;
    virtual void Punkt(double x, double y, uint32_t farbe) = 0;

    // Pictures, stretched into the target rectangle.
    virtual void Bild(const QImage& bild, const QRectF& ziel) = 0;
    virtual void Svg(QSvgRenderer& svg, const QRectF& ziel) = 0;

    // Colour of a pixel; 0xFFFFFFFF where the device cannot be read back.
    virtual uint32_t Pixel(int x, int y) const = 0;
    // Makes what was drawn so far visible (screen only).
    virtual void Auffrischen() {}
};

uint32_t FarbeAusQColor(uint32_t rgb); // from 0xAARRGGBB
uint32_t QRgbAusFarbe(uint32_t farbe); // to 0xFFRRGGBB
