/*
 * Implements the Zeichenflaeche drawing surface with a QPainter over any paint device. For 32-bit
 * pictures it adds a direct path (Rasterung) that writes pixels itself. Colours arrive as
 * 0x00BBGGRR and are converted to QRgb at each call. The setters only record pen, fill and width
 * and mark the painter stale; PainterAbgleichen hands them over just before a painter call, so
 * drawing on the direct path never pays for it. Text goes through the shared Textsatz cache, which
 * keeps the widths, boxes and glyph masks of each line per font until its generation changes. The
 * direct path is used only while the painter's transform is the identity.
 */
#include "render/QtZeichenflaeche.h"
#include "core/Zahlen.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QTransform>
#include <QPaintDevice>
#include <QSvgRenderer>
#include <cmath>
#include <vector>

// Converts QRgb 0xAARRGGBB to the program's 0x00BBGGRR and drops alpha: 0xFF112233 becomes
// 0x332211.
uint32_t FarbeAusQColor(uint32_t rgb)
{
    const uint32_t r = (rgb >> 16) & 0xFF;
    const uint32_t g = (rgb >> 8) & 0xFF;
    const uint32_t b = rgb & 0xFF;
    return r + 256 * g + 65536 * b;
}

// The reverse conversion, always opaque: 0x332211 becomes 0xFF112233.
uint32_t QRgbAusFarbe(uint32_t farbe)
{
    const uint32_t r = farbe & 0xFF;
    const uint32_t g = (farbe >> 8) & 0xFF;
    const uint32_t b = (farbe >> 16) & 0xFF;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

namespace {
QColor QtFarbe(uint32_t farbe)
{
    return QColor::fromRgb(QRgbAusFarbe(farbe));
}

// Registers substitute families for three common font names. The static's initialiser runs only on
// the first call, so this happens once per process, and C++ makes that first call thread-safe.
void SchriftartenErsetzen()
{
    static const bool einmal = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    (void)einmal;
}
}

QFont SchriftAusAngabe(const Schriftangabe& schrift)
{
    SchriftartenErsetzen();
    // An empty name falls back to a fixed family. The size is kept above zero because QFont takes
    // only positive point sizes.
    QFont f(schrift.Name.isEmpty() ? QStringLiteral("Arial") : schrift.Name);
    f.setPointSizeF(std::max(schrift.Groesse, 0.001));
    f.setBold(schrift.Fett);
    f.setItalic(schrift.Kursiv);
    f.setUnderline(schrift.Unterstrichen);
    f.setStrikeOut(schrift.Durchgestrichen);
    return f;
}

// The picture is at least 1×1 pixels, in RGB32, the format the direct text path needs. The dots
// per metre set 96 dpi (96 / 0.0254 ≈ 3779.5, stored as 3780), so font metrics taken on the
// picture use that resolution. Unless weiss is set, the pixels are left as QImage allocates them.
QImage QtZeichenflaeche::NeuesBild(int breite, int hoehe, bool weiss)
{
    QImage bild(std::max(breite, 1), std::max(hoehe, 1), QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(96.0 / 0.0254));
    bild.setDotsPerMeterX(dpm);
    bild.setDotsPerMeterY(dpm);
    if (weiss)
        bild.fill(Qt::white);
    return bild;
}

// A QImage device in one of the three 32-bit formats also gets a Rasterung over its memory; other
// devices and formats use only the painter. Shape smoothing starts off and text smoothing on. The
// first SetzeSchrift always sets a font, because no metrics exist yet.
QtZeichenflaeche::QtZeichenflaeche(QPaintDevice& geraet, bool drucker, double geraetefaktor)
    : m_geraet(geraet)
    , m_drucker(drucker)
    , m_geraetefaktor(geraetefaktor)
{
    if (geraet.devType() == QInternal::Image) {
        m_bild = static_cast<QImage*>(&geraet);
        const QImage::Format f = m_bild->format();
        if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied)
            m_raster = std::make_unique<Rasterung>(*m_bild);
    }
    m_painter.begin(&geraet);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    SetzeSchrift(m_schrift);
    SetzeFuellung(true);
    PainterAbgleichen();
}

// Ends the painter if it is still active, so all drawing has reached the device once the surface
// is gone.
QtZeichenflaeche::~QtZeichenflaeche()
{
    if (m_painter.isActive())
        m_painter.end();
}

int QtZeichenflaeche::ScaleWidth() const
{
    return m_geraet.width();
}

int QtZeichenflaeche::ScaleHeight() const
{
    return m_geraet.height();
}

void QtZeichenflaeche::PainterAbgleichen()
{
    // Pen and brush reach the painter only when it draws: the direct paths
    // set colours thousands of times without it.
    if (!m_painterVeraltet)
        return;
    m_painterVeraltet = false;
    QPen stift(QtFarbe(m_stiftfarbe));
    // Width 1 is a hairline of exactly one device pixel.
    stift.setWidthF(m_stiftbreite <= 1.0 ? 0.0 : m_stiftbreite);
    stift.setStyle(Qt::SolidLine);
    // Square caps and bevel joins: round ones are stroked as curves and cost
    // a multiple on a full map of thick borders.
    stift.setCapStyle(Qt::SquareCap);
    stift.setJoinStyle(Qt::BevelJoin);
    m_painter.setPen(stift);
    m_painter.setBrush(m_gefuellt ? QBrush(QtFarbe(m_fuellfarbe)) : QBrush(Qt::NoBrush));
}

void QtZeichenflaeche::SetzeFuellung(bool gefuellt)
{
    m_gefuellt = gefuellt;
    m_painterVeraltet = true;
}

void QtZeichenflaeche::SetzeFuellfarbe(uint32_t farbe)
{
    m_fuellfarbe = farbe;
    m_painterVeraltet = true;
}

void QtZeichenflaeche::SetzeStiftfarbe(uint32_t farbe)
{
    m_stiftfarbe = farbe;
    m_painterVeraltet = true;
}

void QtZeichenflaeche::SetzeStiftbreite(double pixel)
{
    // Widths below 1 become 1, so 1 is the smallest width, and PainterAbgleichen draws it as a
    // hairline.
    const double breite = std::max(pixel, 1.0);
    m_stiftbreite = breite;
    m_painterVeraltet = true;
}

void QtZeichenflaeche::SetzeSchrift(const Schriftangabe& schrift)
{
    // The same font again (every place, every layer label) keeps its metrics.
    if (m_metrik && schrift.Groesse == m_schrift.Groesse && schrift.Fett == m_schrift.Fett
        && schrift.Kursiv == m_schrift.Kursiv && schrift.Unterstrichen == m_schrift.Unterstrichen
        && schrift.Durchgestrichen == m_schrift.Durchgestrichen && schrift.Name == m_schrift.Name)
        return;
    // m_satz belongs to the old font; clearing it makes Satz() fetch the new one. The metrics are
    // taken on the device, so they follow its resolution.
    m_satz = nullptr;
    m_schrift = schrift;
    m_font = SchriftAusAngabe(schrift);
    m_painter.setFont(m_font);
    m_metrik = std::make_unique<QFontMetricsF>(m_font, &m_geraet);
}

// The base clip bounds all later clipping; an empty rectangle switches clipping off.
void QtZeichenflaeche::SetzeGrundclip(const QRectF& rechteck)
{
    m_grundclip = rechteck;
    if (rechteck.isEmpty())
        m_painter.setClipping(false);
    else
        m_painter.setClipRect(rechteck);
}

// The painter gets the rectangle cut to the base clip, while the direct path gets the rectangle as
// it is.
void QtZeichenflaeche::SetzeClipping(const QRect& rechteck)
{
    m_painter.setClipRect(rechteck);
    if (!m_grundclip.isEmpty())
        m_painter.setClipRect(m_grundclip, Qt::IntersectClip);
    if (m_raster)
        m_raster->SetzeClip(rechteck);
}

// m_glatt also decides the half-pixel shift of lines, circles and polygons and whether the direct
// path smooths.
void QtZeichenflaeche::SetzeKantenglaettung(bool an)
{
    m_glatt = an;
    m_painter.setRenderHint(QPainter::Antialiasing, an);
}

namespace {
// Smoothed, the painter takes whole coordinates as pixel corners; the
// drawing means pixel centres, as the shapes land without smoothing.
constexpr double kMitte = 0.5;

// Axis-parallel shapes stay sharp: smoothing would only blur their edges.
class OhneGlaettung
{
public:
    // Switches smoothing off only if it was on and remembers that, so the destructor restores
    // exactly the earlier state.
    explicit OhneGlaettung(QPainter& p)
        : m_p(p)
        , m_an(p.testRenderHint(QPainter::Antialiasing))
    {
        if (m_an)
            m_p.setRenderHint(QPainter::Antialiasing, false);
    }
    ~OhneGlaettung()
    {
        if (m_an)
            m_p.setRenderHint(QPainter::Antialiasing, true);
    }
    OhneGlaettung(const OhneGlaettung&) = delete;
    OhneGlaettung& operator=(const OhneGlaettung&) = delete;

private:
    QPainter& m_p;
    bool m_an;
};
} // namespace

// Returns to the base clip alone; the direct path again covers the whole picture.
void QtZeichenflaeche::KeinClipping()
{
    if (m_grundclip.isEmpty())
        m_painter.setClipping(false);
    else
        m_painter.setClipRect(m_grundclip);
    if (m_raster && m_bild)
        m_raster->SetzeClip(m_bild->rect());
}

// The direct path writes device pixels and ignores the painter's transform, so it is offered only
// while that transform is the identity. nullptr sends callers to the painter.
Rasterung* QtZeichenflaeche::Schnell()
{
    return m_raster && m_painter.transform().isIdentity() ? m_raster.get() : nullptr;
}

// Textsatz::Hier() numbers its font states by generation. When the generation differs from the one
// m_satz came from, the font is fetched again before use.
Textsatz::Schrift& QtZeichenflaeche::Satz() const
{
    Textsatz& satz = Textsatz::Hier();
    if (!m_satz || m_satzGeneration != satz.Generation()) {
        m_satz = satz.SchriftFuer(m_font, m_geraet);
        m_satzGeneration = satz.Generation();
    }
    return *m_satz;
}

Rasterung* QtZeichenflaeche::SchnellerText()
{
    // Into a plain picture the kept glyph masks are copied directly; lines
    // under or through the text and every other device take the painter.
    return m_bild && m_bild->format() == QImage::Format_RGB32 && !m_font.underline() && !m_font.strikeOut() ? Schnell()
                                                                                                            : nullptr;
}

// The x position splits into a whole pixel and a quarter-pixel phase, and each phase has its own
// mask: CurrentX = 10.6 gives pixel 10 and phase 2. The mask is placed from the baseline, y plus
// ascent rounded. A mask with no coverage, as for blanks, draws nothing.
void QtZeichenflaeche::MaskeAusgeben(Rasterung& r, Textsatz::Zeile& zeile, double y, QRgb farbe)
{
    const double links = std::floor(CurrentX);
    const int viertel = static_cast<int>(std::floor((CurrentX - links) * 4));
    const Textsatz::Maske& m = Textsatz::Hier().Zeilenmaske(zeile, viertel);
    const int gy = static_cast<int>(std::floor(y + m_metrik->ascent() + 0.5));
    if (!m.deckung.empty())
        r.Deckung(static_cast<int>(links) + m.dx, gy + m.dy, m.deckung.data(), m.breite, m.hoehe, farbe);
}

// Each line goes through the glyph masks when the direct path exists and Textsatz holds the line;
// otherwise the painter draws it at its baseline. y moves down one line height per line, so
// CurrentY ends below the last line while CurrentX stays.
void QtZeichenflaeche::TextAusgeben(const QString& text, uint32_t farbe)
{
    const QFontMetricsF& fm = *m_metrik;
    Rasterung* r = SchnellerText();
    const QRgb rgb = QRgbAusFarbe(farbe);
    bool painter = false;
    double y = CurrentY;
    const auto zeileAusgeben = [&](const QString& zeile) {
        const std::shared_ptr<Textsatz::Zeile> gesetzt = r ? Textsatz::Hier().ZeileHalten(Satz(), zeile) : nullptr;
        if (gesetzt) {
            MaskeAusgeben(*r, *gesetzt, y, rgb);
        } else {
            // The painter is synced only once per call and then given the text colour as its pen.
            if (!painter) {
                painter = true;
                PainterAbgleichen();
                m_painter.setPen(QtFarbe(farbe));
            }
            m_painter.drawText(QPointF(CurrentX, y + fm.ascent()), zeile);
        }
        y += fm.height();
    };
    if (!text.contains(u'\n')) {
        zeileAusgeben(text);
    } else {
        // "\r\n" becomes "\n" before splitting, so no line keeps a trailing "\r".
        const QString einheitlich = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        for (const QString& zeile : einheitlich.split(u'\n'))
            zeileAusgeben(zeile);
    }
    if (painter)
        m_painterVeraltet = true; // the pen was the text's
    CurrentY = y;
}

void QtZeichenflaeche::TextMitLichthofAusgeben(const QString& text, uint32_t farbe, uint32_t hoffarbe, double rand)
{
    if (!m_drucker) {
        // Pictures: the letters around their place, through the kept glyphs.
        Zeichenflaeche::TextMitLichthofAusgeben(text, farbe, hoffarbe, rand);
        return;
    }
    // Printers and PDF: the outline of the letters stroked round and wide
    // beneath them; the text itself stays text. A path takes the font at the
    // screen's resolution: it is scaled to the device's.
    const QFontMetricsF& fm = *m_metrik;
    // The ratio of the device's line height to the font's height at screen resolution: 100 pixels
    // against 16 gives 6.25.
    const double massstab = fm.height() / std::max(QFontMetricsF(m_font).height(), 1e-9);
    QPainterPath pfad;
    double y = CurrentY;
    const QString einheitlich = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QString& zeile : einheitlich.split(u'\n')) {
        QPainterPath z;
        z.addText(QPointF(0, 0), m_font, zeile);
        QTransform t;
        t.translate(CurrentX, y + fm.ascent());
        t.scale(massstab, massstab);
        pfad.addPath(t.map(z));
        y += fm.height();
    }
    PainterAbgleichen();
    const bool glatt = m_painter.testRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    // The stroke straddles the outline, so a width of 2·rand reaches rand pixels beyond the
    // letters. Smoothing is forced on for the stroke and then set back.
    m_painter.strokePath(pfad, QPen(QtFarbe(hoffarbe), 2 * rand, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setRenderHint(QPainter::Antialiasing, glatt);
    // The text is drawn afterwards, on top of the halo.
    TextAusgeben(text, farbe);
}

namespace {
// A prepared line: the number of the font it was set in and the line as Textsatz holds it.
struct QtTextvorlage : Zeichenflaeche::Textvorlage
{
    uint64_t Schrift = 0;
    std::shared_ptr<Textsatz::Zeile> Zeile;
};
} // namespace

// Only single lines can be prepared. A line with a break gets an empty pointer, and
// VorlageAusgeben then prints it through TextAusgeben.
std::shared_ptr<const Zeichenflaeche::Textvorlage> QtZeichenflaeche::TextVorbereiten(const QString& zeile) const
{
    if (zeile.contains(u'\n'))
        return {};
    auto v = std::make_shared<QtTextvorlage>();
    v->Schrift = SchriftNummer();
    v->Zeile = Textsatz::Hier().ZeileHalten(Satz(), zeile);
    return v;
}

// Falls back to TextAusgeben for a missing or foreign template, when there is no direct text path,
// or when the font changed since preparation. Otherwise it copies the held mask and moves down one
// line, as TextAusgeben does.
void QtZeichenflaeche::VorlageAusgeben(const QString& zeile, const Textvorlage* vorlage, uint32_t farbe)
{
    const auto* v = dynamic_cast<const QtTextvorlage*>(vorlage);
    Rasterung* r = SchnellerText();
    if (!v || !r || v->Schrift != SchriftNummer()) {
        TextAusgeben(zeile, farbe);
        return;
    }
    MaskeAusgeben(*r, *v->Zeile, CurrentY, QRgbAusFarbe(farbe));
    CurrentY += m_metrik->height();
}

// A text with breaks is as wide as its widest line.
double QtZeichenflaeche::TextBreite(const QString& text) const
{
    // Texts come again and again within one font (the blanks of a flag box,
    // "X", every label of every redraw): their widths are kept.
    Textsatz& satz = Textsatz::Hier();
    if (!text.contains(u'\n'))
        return satz.ZeileFuer(Satz(), text, false).Breite;
    double breite = 0;
    const QString einheitlich = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QString& zeile : einheitlich.split(u'\n'))
        breite = std::max(breite, satz.ZeileFuer(Satz(), zeile, false).Breite);
    return breite;
}

QRectF QtZeichenflaeche::TextUmriss(const QString& zeile) const
{
    // Relative to the baseline; the text is printed with its top at 0. Labels
    // are measured on every drawing: the box of a line is kept with it.
    QRectF r;
    // A multi-line text is measured anew each time. A single line stores its tight box in the held
    // line the first time and reuses it after that.
    if (zeile.contains(u'\n')) {
        r = m_metrik->tightBoundingRect(zeile);
    } else {
        const Textsatz::Zeile& gesetzt = Textsatz::Hier().ZeileFuer(Satz(), zeile, false);
        if (!gesetzt.UmrissBekannt) {
            const QRectF tight = m_metrik->tightBoundingRect(zeile);
            gesetzt.Umriss = {tight.x(), tight.y(), tight.width(), tight.height()};
            gesetzt.UmrissBekannt = true;
        }
        r = QRectF(gesetzt.Umriss[0], gesetzt.Umriss[1], gesetzt.Umriss[2], gesetzt.Umriss[3]);
    }
    // A text with an empty tight box, such as blanks or nothing, gets its advance width and line
    // height with its top at 0.
    if (r.isEmpty())
        return {0, 0, TextBreite(zeile), TextHoehe(zeile)};
    // The box moves down by the ascent so that 0 is the top of the line, and gains one pixel on
    // each side.
    return r.translated(0, m_metrik->ascent()).adjusted(-1, -1, 1, 1);
}

double QtZeichenflaeche::TextHoehe(const QString& text) const
{
    const QFontMetricsF& fm = *m_metrik;
    // "\r\n" holds one "\n": counting needs no copy of the text.
    const qsizetype zeilen = text.count(u'\n') + 1;
    return fm.height() * static_cast<double>(zeilen);
}

void QtZeichenflaeche::Linie(double x1, double y1, double x2, double y2)
{
    PainterAbgleichen();
    // With smoothing on, the ends shift half a pixel, so the line covers the same pixels as
    // without smoothing.
    const double d = m_glatt ? kMitte : 0;
    m_painter.drawLine(QPointF(x1 + d, y1 + d), QPointF(x2 + d, y2 + d));
}

// Four ways, tried in order. Smoothed lines up to 4 wide on the direct path are drawn smoothed by
// the raster at fractional width. Other smoothed lines go to the painter with the half-pixel
// shift. Sharp lines with a whole width up to 4 (within 0.01) go to the raster. Everything else
// goes to the painter. A sharp 3-pixel line takes the raster, a sharp 2.5-pixel line the painter.
void QtZeichenflaeche::Linien(const QLine* linien, int anzahl)
{
    const double breite = std::round(m_stiftbreite);
    Rasterung* r = Schnell();
    if (r && m_glatt && m_stiftbreite <= 4) {
        const QRgb farbe = QRgbAusFarbe(m_stiftfarbe);
        for (int i = 0; i < anzahl; ++i)
            r->LinieGeglaettet(linien[i].p1(), linien[i].p2(), m_stiftbreite, farbe);
        return;
    }
    if (m_glatt && anzahl > 0) {
        std::vector<QLineF> mitte(static_cast<size_t>(anzahl));
        for (int i = 0; i < anzahl; ++i)
            mitte[static_cast<size_t>(i)] = QLineF(linien[i]).translated(kMitte, kMitte);
        PainterAbgleichen();
        m_painter.drawLines(mitte.data(), anzahl);
        return;
    }
    if (r && std::abs(m_stiftbreite - breite) < 0.01 && breite <= 4) {
        const QRgb farbe = QRgbAusFarbe(m_stiftfarbe);
        for (int i = 0; i < anzahl; ++i)
            r->Linie(linien[i].p1(), linien[i].p2(), static_cast<int>(breite), farbe);
        return;
    }
    if (anzahl > 0) {
        PainterAbgleichen();
        m_painter.drawLines(linien, anzahl);
    }
}

// Corners are inclusive. The raster, used only for width-1 outlines, takes the rounded corners. On
// the painter, the fill is one pixel larger so it reaches the far row and column; the outline is
// then drawn with the brush and smoothing off.
void QtZeichenflaeche::Rechteck(double x1, double y1, double x2, double y2)
{
    if (Rasterung* r = Schnell(); r && m_stiftbreite <= 1.0) {
        const int l = RundenInt(std::min(x1, x2));
        const int o = RundenInt(std::min(y1, y2));
        const int re = RundenInt(std::max(x1, x2));
        const int u = RundenInt(std::max(y1, y2));
        r->Rechteck(l, o, re, u, m_gefuellt, QRgbAusFarbe(m_fuellfarbe), true, QRgbAusFarbe(m_stiftfarbe));
        return;
    }
    const QRectF r(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
    PainterAbgleichen();
    const OhneGlaettung scharf(m_painter);
    if (m_gefuellt)
        m_painter.fillRect(r.adjusted(0, 0, 1, 1), m_painter.brush());
    const QBrush alt = m_painter.brush();
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(r);
    m_painter.setBrush(alt);
}

// Fills the pixels from corner to corner inclusive, without the pen: x from 2 to 5 fills 4
// columns. The colour is passed directly, so pen and brush need no syncing.
void QtZeichenflaeche::RechteckFuellen(double x1, double y1, double x2, double y2, uint32_t farbe)
{
    const QRectF r(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2) + 1, std::max(y1, y2) + 1));
    const OhneGlaettung scharf(m_painter);
    m_painter.fillRect(r, QtFarbe(farbe));
}

void QtZeichenflaeche::Kreis(double x, double y, double radius)
{
    PainterAbgleichen();
    const double d = m_glatt ? kMitte : 0;
    m_painter.drawEllipse(QPointF(x + d, y + d), radius, radius);
}

// Fewer than two points draw nothing. Odd-even filling leaves areas covered twice empty, so holes
// stay open. The raster path receives m_glatt along with the colours.
void QtZeichenflaeche::Polygon(const QPoint* punkte, int anzahl)
{
    if (anzahl < 2)
        return;
    if (Rasterung* r = Schnell(); r && m_stiftbreite <= 1.0) {
        r->Polygon(punkte, anzahl, m_gefuellt, QRgbAusFarbe(m_fuellfarbe), true, QRgbAusFarbe(m_stiftfarbe), m_glatt);
        return;
    }
    PainterAbgleichen();
    if (m_glatt) {
        std::vector<QPointF> mitte(static_cast<size_t>(anzahl));
        for (int i = 0; i < anzahl; ++i)
            mitte[static_cast<size_t>(i)] = QPointF(punkte[i]) + QPointF(kMitte, kMitte);
        m_painter.drawPolygon(mitte.data(), anzahl, Qt::OddEvenFill);
        return;
    }
    m_painter.drawPolygon(punkte, anzahl, Qt::OddEvenFill);
}

// A single pixel, always sharp, in the given colour rather than the pen colour.
void QtZeichenflaeche::Punkt(double x, double y, uint32_t farbe)
{
    const OhneGlaettung scharf(m_painter);
    m_painter.setPen(QPen(QtFarbe(farbe), 0));
    m_painter.drawPoint(QPointF(x, y));
    m_painterVeraltet = true; // the pen was the point's
}

void QtZeichenflaeche::Bild(const QImage& bild, const QRectF& ziel)
{
    PainterAbgleichen();
    m_painter.drawImage(ziel, bild);
}

void QtZeichenflaeche::Svg(QSvgRenderer& svg, const QRectF& ziel)
{
    PainterAbgleichen();
    svg.render(&m_painter, ziel);
}

// Outside the picture, or on a device that is not a picture, the result is 0xFFFFFFFF. No
// converted colour can equal it, since converted colours always have a zero top byte.
uint32_t QtZeichenflaeche::Pixel(int x, int y) const
{
    if (!m_bild || x < 0 || y < 0 || x >= m_bild->width() || y >= m_bild->height())
        return 0xFFFFFFFFu;
    // The raster engine draws straight into the picture's memory, so the
    // pixel is current while the painter is still active.
    return FarbeAusQColor(std::as_const(*m_bild).pixel(x, y));
}
