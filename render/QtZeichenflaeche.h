#pragma once
// The drawing surface over QPainter: one implementation for QImage,
// QPrinter and QPdfWriter.

#include "render/Rasterung.h"
#include "render/Textsatz.h"
#include "render/Zeichenflaeche.h"

#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QFontMetricsF>
#include <memory>

class QPaintDevice;

class QtZeichenflaeche : public Zeichenflaeche
{
public:
    // The device must outlive the surface. geraetefaktor: device pixels per
    // screen pixel (1 for pictures). A QImage is read back by Pixel().
    QtZeichenflaeche(QPaintDevice& geraet, bool drucker, double geraetefaktor = 1.0);
    ~QtZeichenflaeche() override;

    // A picture sized for the screen (96 dpi) and filled white; without
    // weiss its pixels are left unset, for a drawing that covers all of it.
    static QImage NeuesBild(int breite, int hoehe, bool weiss = true);

    int ScaleWidth() const override;
    int ScaleHeight() const override;
    bool IstDrucker() const override { return m_drucker; }
    double Geraetefaktor() const override { return m_geraetefaktor; }

    void SetzeFuellung(bool gefuellt) override;
    void SetzeFuellfarbe(uint32_t farbe) override;
    void SetzeStiftfarbe(uint32_t farbe) override;
    void SetzeStiftbreite(double pixel) override;
    void SetzeSchrift(const Schriftangabe& schrift) override;
    Schriftangabe Schrift() const override { return m_schrift; }
    void SetzeClipping(const QRect& rechteck) override;
    void KeinClipping() override;
    void SetzeKantenglaettung(bool an) override;
    bool Kantenglaettung() const override { return m_glatt; }

    void TextAusgeben(const QString& text, uint32_t farbe) override;
    void TextMitLichthofAusgeben(const QString& text, uint32_t farbe, uint32_t hoffarbe, double rand) override;
    double TextBreite(const QString& text) const override;
    double TextHoehe(const QString& text) const override;
    QRectF TextUmriss(const QString& zeile) const override;
    uint64_t SchriftNummer() const override { return Textsatz::Nummer(Satz()); }
    std::shared_ptr<const Textvorlage> TextVorbereiten(const QString& zeile) const override;
    void VorlageAusgeben(const QString& zeile, const Textvorlage* vorlage, uint32_t farbe) override;

    void Linie(double x1, double y1, double x2, double y2) override;
    void Linien(const QLine* linien, int anzahl) override;
    void Rechteck(double x1, double y1, double x2, double y2) override;
    void RechteckFuellen(double x1, double y1, double x2, double y2, uint32_t farbe) override;
    void Kreis(double x, double y, double radius) override;
    void Polygon(const QPoint* punkte, int anzahl) override;
    void Punkt(double x, double y, uint32_t farbe) override;
    void Bild(const QImage& bild, const QRectF& ziel) override;
    void Svg(QSvgRenderer& svg, const QRectF& ziel) override;
    uint32_t Pixel(int x, int y) const override;

    // A clip that every later clipping stays within, in the painter's
    // coordinates at the time of the call (the sheet of a poster); an empty
    // rectangle lifts it.
    void SetzeGrundclip(const QRectF& rechteck);

    // The painter with the surface's current pen and brush.
    QPainter& Painter()
    {
        PainterAbgleichen();
        return m_painter;
    }

private:
    void PainterAbgleichen();
    // The direct rasteriser serves plain pictures without painter transform.
    Rasterung* Schnell();
    // The same for text: also not for fonts with lines under or through.
    Rasterung* SchnellerText();
    void MaskeAusgeben(Rasterung& r, Textsatz::Zeile& zeile, double y, QRgb farbe);

    QPaintDevice& m_geraet;
    QImage* m_bild = nullptr;
    std::unique_ptr<Rasterung> m_raster;
    bool m_drucker;
    double m_geraetefaktor;
    QPainter m_painter;
    QRectF m_grundclip;
    Schriftangabe m_schrift;
    QFont m_font;
    std::unique_ptr<QFontMetricsF> m_metrik; // for m_font on this device
    // The kept widths and glyphs of m_font on this device.
    Textsatz::Schrift& Satz() const;
    mutable Textsatz::Schrift* m_satz = nullptr;
    mutable uint64_t m_satzGeneration = 0;
    uint32_t m_stiftfarbe = 0;
    double m_stiftbreite = 1;
    uint32_t m_fuellfarbe = 0;
    bool m_gefuellt = true;
    bool m_painterVeraltet = true; // pen or brush not yet given to the painter
    bool m_glatt = false;          // smooth edges
};

// Resolves the document font names to fonts that exist here ("Arial" is
// served by its metric twin Liberation Sans).
QFont SchriftAusAngabe(const Schriftangabe& schrift);
