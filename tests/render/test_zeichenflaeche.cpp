#include "render/QtZeichenflaeche.h"
#include "support/Farben.h"
#include "render/Rasterung.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

TEST(Zeichenflaeche, PolygonMitBrueckeLaesstDasLochFrei)
{
    QImage bild = QtZeichenflaeche::NeuesBild(100, 100);
    QtZeichenflaeche z(bild, false);
    z.SetzeFuellfarbe(kRot);
    z.SetzeStiftfarbe(kRot);
    // Outer square 10..90 and inner square 40..60 joined by a zero-width
    // bridge: the bridge edges cancel, the hole stays empty.
    const QPoint ring[] = {{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 10}, {40, 40},
                           {40, 60}, {60, 60}, {60, 40}, {40, 40}, {10, 10}};
    z.Polygon(ring, static_cast<int>(std::size(ring)));
    EXPECT_EQ(z.Pixel(20, 50), kRot);
    EXPECT_EQ(z.Pixel(50, 50), kWeiss);
    EXPECT_EQ(z.Pixel(95, 95), kWeiss);
    EXPECT_EQ(z.Pixel(-1, 5), 0xFFFFFFFFu);
}

TEST(Zeichenflaeche, RechteckeSchliessenBeideEckenEin)
{
    QImage bild = QtZeichenflaeche::NeuesBild(50, 50);
    QtZeichenflaeche z(bild, false);
    z.RechteckFuellen(10, 10, 20, 20, kBlau);
    EXPECT_EQ(z.Pixel(10, 10), kBlau);
    EXPECT_EQ(z.Pixel(20, 20), kBlau);
    EXPECT_EQ(z.Pixel(21, 20), kWeiss);
    z.SetzeFuellung(false);
    z.SetzeStiftfarbe(kRot);
    z.Rechteck(30, 30, 40, 40);
    EXPECT_EQ(z.Pixel(30, 35), kRot);
    EXPECT_EQ(z.Pixel(40, 35), kRot);
    EXPECT_EQ(z.Pixel(35, 35), kWeiss);
    EXPECT_EQ(z.Pixel(41, 35), kWeiss);
}

TEST(Zeichenflaeche, ArialWirdAlsMetrischerZwillingAufgeloest)
{
    const QFont f = SchriftAusAngabe(Schriftangabe{});
    EXPECT_TRUE(QFontInfo(f).family().contains(QStringLiteral("Liberation Sans")))
        << QFontInfo(f).family().toStdString();

    QImage bild = QtZeichenflaeche::NeuesBild(200, 60);
    QtZeichenflaeche z(bild, false);
    Schriftangabe s;
    s.Groesse = 20;
    z.SetzeSchrift(s);
    const double breite = z.TextBreite(QStringLiteral("00000"));
    // Five digits of a 20 pt sans serif at 96 dpi: 5 * 0.556 em * 26.7 px.
    EXPECT_NEAR(breite, 74.1, 2.0);
    EXPECT_NEAR(z.TextHoehe(QStringLiteral("A\r\nB")), 2 * z.TextHoehe(QStringLiteral("A")), 0.01);
    z.CurrentX = 5;
    z.CurrentY = 5;
    z.TextAusgeben(QStringLiteral("8"), 0);
    EXPECT_NEAR(z.CurrentY, 5 + z.TextHoehe(QStringLiteral("8")), 0.01);
    bool schwarz = false;
    for (int x = 5; x < 25 && !schwarz; ++x)
        for (int y = 5; y < 35 && !schwarz; ++y)
            schwarz = z.Pixel(x, y) == 0;
    EXPECT_TRUE(schwarz);
}

namespace {
// The box around every pixel that is not white.
QRect TintenRahmen(const QImage& bild)
{
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if ((bild.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                r |= QRect(x, y, 1, 1);
    return r;
}
} // namespace

// Text drawn into a plain picture is copied from kept glyph masks; it has to land
// where the painter itself puts it (a picture with alpha channel takes the
// painter), in every size, colour and at fractional positions, and stay the
// same when drawn again from the kept glyphs.
TEST(Zeichenflaeche, TextAusGlyphmaskenWieVomPainter)
{
    struct Fall
    {
        double groesse;
        bool fett;
        double x;
        double y;
        const char* text;
    };
    const Fall faelle[] = {
        {8, false, 3, 4, "Kunde 414"},
        {11.3, false, 2.4, 7.6, "Mülheim an der Ruhr..."},
        {20, true, 5.75, 3.3, "Umsatz 286 T€\r\nZeile zwei"},
        {6.2, false, 0.5, 0.5, "Wg"},
        // Not plain European script: set by the full text layout.
        {10, false, 4.5, 6, "Αθήνα Ωμέγα"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Schriftangabe s;
        s.Groesse = f.groesse;
        s.Fett = f.fett;
        const QString text = QString::fromUtf8(f.text);
        const auto zeichnen = [&](QImage::Format format) {
            QImage bild(320, 90, format);
            bild.setDotsPerMeterX(QtZeichenflaeche::NeuesBild(1, 1).dotsPerMeterX());
            bild.setDotsPerMeterY(QtZeichenflaeche::NeuesBild(1, 1).dotsPerMeterY());
            bild.fill(Qt::white);
            QtZeichenflaeche z(bild, false);
            z.SetzeSchrift(s);
            z.CurrentX = f.x;
            z.CurrentY = f.y;
            z.TextAusgeben(text, 0x800000);
            return bild.convertToFormat(QImage::Format_RGB32);
        };
        // The first drawing of a line is already the one every later
        // drawing gives: a picture drawn again in parts stays whole.
        const QImage erstes = zeichnen(QImage::Format_RGB32);
        const QImage direkt = zeichnen(QImage::Format_RGB32);
        EXPECT_EQ(erstes, direkt);
        const QImage painter = zeichnen(QImage::Format_ARGB32_Premultiplied);
        const QRect a = TintenRahmen(direkt);
        const QRect b = TintenRahmen(painter);
        ASSERT_FALSE(b.isEmpty());
        EXPECT_LE(std::abs(a.left() - b.left()), 1);
        EXPECT_LE(std::abs(a.right() - b.right()), 1);
        EXPECT_EQ(a.top(), b.top());
        EXPECT_EQ(a.bottom(), b.bottom());
        // Both are drawn in the same colour with the same coverage: the
        // darkest pixel of each is alike.
        const auto dunkelster = [](const QImage& bild, const QRect& r) {
            int wert = 3 * 255;
            QRgb farbe = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (const QRgb p = bild.pixel(x, y); qRed(p) + qGreen(p) + qBlue(p) < wert) {
                        wert = qRed(p) + qGreen(p) + qBlue(p);
                        farbe = p;
                    }
            return farbe;
        };
        const QRgb d = dunkelster(direkt, a);
        const QRgb p = dunkelster(painter, b);
        EXPECT_NEAR(qRed(d), qRed(p), 12) << std::hex << d << " " << p;
        EXPECT_NEAR(qGreen(d), qGreen(p), 12) << std::hex << d << " " << p;
        EXPECT_NEAR(qBlue(d), qBlue(p), 12) << std::hex << d << " " << p;
        EXPECT_EQ(zeichnen(QImage::Format_RGB32), direkt);

        // Widths are the font's own: within a pixel of the painter's measure.
        QImage bild = QtZeichenflaeche::NeuesBild(10, 10);
        QtZeichenflaeche z(bild, false);
        z.SetzeSchrift(s);
        const QFontMetricsF metrik(SchriftAusAngabe(s), &bild);
        for (const QString& zeile : QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n'))
            EXPECT_NEAR(z.TextBreite(zeile), metrik.horizontalAdvance(zeile), 1.0) << zeile.toStdString();
    }
}

namespace {
// The textbook even-odd scanline fill with a list of active edges, sampled
// at pixel centres: what the fast fill must give pixel for pixel.
QImage LehrbuchFuellung(const std::vector<QPoint>& punkte, const QSize& groesse, const QRect& clip, QRgb farbe)
{
    QImage bild = QtZeichenflaeche::NeuesBild(groesse.width(), groesse.height());
    struct Kante
    {
        double x;
        double dx;
        int yEnde;
    };
    std::vector<std::pair<int, Kante>> kanten;
    for (size_t i = 0; i < punkte.size(); ++i) {
        QPoint a = punkte[i];
        QPoint b = punkte[(i + 1) % punkte.size()];
        if (a.y() == b.y())
            continue;
        if (a.y() > b.y())
            std::swap(a, b);
        const double dx = static_cast<double>(b.x() - a.x()) / (b.y() - a.y());
        kanten.push_back({a.y(), Kante{a.x() + dx * 0.5, dx, b.y() - 1}});
    }
    std::stable_sort(kanten.begin(), kanten.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    // The scan starts at the top of the clip; edges that began above it
    // join with x moved on to there.
    std::vector<Kante> aktiv;
    size_t naechste = 0;
    for (; naechste < kanten.size() && kanten[naechste].first <= clip.top(); ++naechste) {
        Kante k = kanten[naechste].second;
        if (k.yEnde >= clip.top()) {
            k.x += (clip.top() - kanten[naechste].first) * k.dx;
            aktiv.push_back(k);
        }
    }
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        for (; naechste < kanten.size() && kanten[naechste].first == y; ++naechste)
            aktiv.push_back(kanten[naechste].second);
        std::vector<double> schnitte;
        for (const Kante& k : aktiv)
            schnitte.push_back(k.x);
        std::sort(schnitte.begin(), schnitte.end());
        for (size_t s = 0; s + 1 < schnitte.size(); s += 2) {
            const int x1 = std::max(static_cast<int>(std::ceil(schnitte[s] - 0.5)), clip.left());
            const int x2 = std::min(static_cast<int>(std::ceil(schnitte[s + 1] - 0.5)) - 1, clip.right());
            for (int x = x1; x <= x2; ++x)
                bild.setPixel(x, y, farbe);
        }
        for (Kante& k : aktiv)
            k.x += k.dx;
        std::erase_if(aktiv, [y](const Kante& k) { return k.yEnde <= y; });
    }
    return bild;
}
} // namespace

// Convex, star-shaped and self-crossing polygons, small and with hundreds
// of points, reaching out of the clip on every side: the fill is the very
// picture of the textbook fill.
TEST(Zeichenflaeche, FuellungGleichtDerLehrbuchfuellung)
{
    std::mt19937 zufall(5);
    const QSize groesse(80, 60);
    const QRect clip(2, 3, 74, 54);
    for (int fall = 0; fall < 400; ++fall) {
        SCOPED_TRACE(fall);
        std::vector<QPoint> punkte;
        const int art = fall % 4;
        const int n = art == 3 ? 100 + static_cast<int>(zufall() % 300) : 3 + static_cast<int>(zufall() % 10);
        const double cx = static_cast<double>(zufall() % 80) - 10;
        const double cy = static_cast<double>(zufall() % 60) - 10;
        const double rx = 1 + zufall() % 40;
        const double ry = 1 + zufall() % 30;
        for (int i = 0; i < n; ++i) {
            const double w = 2 * 3.14159265358979 * i / n;
            // 0: convex, 1: self-crossing, 2 and 3: star-shaped with dents.
            const double r = art == 0 ? 1.0 : 0.3 + 0.7 * static_cast<double>(zufall() % 100) / 100;
            if (art == 1)
                punkte.emplace_back(static_cast<int>(zufall() % 90) - 5, static_cast<int>(zufall() % 70) - 5);
            else
                punkte.emplace_back(static_cast<int>(std::lround(cx + r * rx * std::cos(w))),
                                    static_cast<int>(std::lround(cy + r * ry * std::sin(w))));
        }
        QImage bild = QtZeichenflaeche::NeuesBild(groesse.width(), groesse.height());
        Rasterung r(bild);
        r.SetzeClip(clip);
        r.Polygon(punkte.data(), static_cast<int>(punkte.size()), true, 0xFF112233u, false, 0);
        EXPECT_EQ(bild, LehrbuchFuellung(punkte, groesse, clip, 0xFF112233u));
    }
}

// A prepared line draws what TextAusgeben draws, at any position; made in
// another font it is not used, and on a painter-only surface it falls back.
TEST(Zeichenflaeche, VorbereiteteZeileWieTextAusgeben)
{
    Schriftangabe klein;
    klein.Groesse = 9;
    Schriftangabe gross = klein;
    gross.Groesse = 14;
    const QString text = QStringLiteral(" Kunde 17 – Wörth");
    const auto zeichnen = [&](QImage::Format format, const Schriftangabe& schrift, bool vorbereitet,
                              const Schriftangabe& vorlagenschrift) {
        QImage bild(160, 40, format);
        bild.fill(Qt::white);
        QtZeichenflaeche z(bild, false);
        z.SetzeSchrift(vorlagenschrift);
        const auto vorlage = z.TextVorbereiten(text);
        z.SetzeSchrift(schrift);
        for (const double x : {3.0, 40.25, 80.6}) {
            z.CurrentX = x;
            z.CurrentY = x / 10;
            if (vorbereitet)
                z.VorlageAusgeben(text, vorlage.get(), 0x402000);
            else
                z.TextAusgeben(text, 0x402000);
        }
        EXPECT_NEAR(z.CurrentY, 8.06 + z.TextHoehe(text), 1e-9);
        return bild.convertToFormat(QImage::Format_RGB32);
    };
    for (const QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        EXPECT_EQ(zeichnen(f, klein, true, klein), zeichnen(f, klein, false, klein));
        EXPECT_EQ(zeichnen(f, gross, true, klein), zeichnen(f, gross, false, gross));
    }
}

namespace {
// Darkness of a grey picture (0 white .. 1 black per pixel), and how many
// pixels are neither white nor black.
struct Grau
{
    double Summe = 0;
    int Zwischen = 0;
};
Grau Grauwerte(const QImage& bild)
{
    Grau g;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const int v = qGreen(bild.pixel(x, y));
            g.Summe += (255 - v) / 255.0;
            g.Zwischen += v != 0 && v != 255;
        }
    }
    return g;
}
} // namespace

// Lines with and without smoothing: without it only whole pixels, with it
// partly covered ones, the ink of the line about the same.
TEST(Zeichenflaeche, KantenglaettungFuerLinien)
{
    for (const double breite : {1.0, 2.0, 3.5}) {
        Grau ergebnis[2];
        for (const bool glatt : {false, true}) {
            QImage bild = QtZeichenflaeche::NeuesBild(120, 120);
            QtZeichenflaeche z(bild, false);
            z.SetzeKantenglaettung(glatt);
            EXPECT_EQ(z.Kantenglaettung(), glatt);
            z.SetzeStiftfarbe(0);
            z.SetzeStiftbreite(breite);
            const QLine linien[] = {QLine(10, 20, 110, 57), QLine(20, 110, 40, 10)};
            z.Linien(linien, 2);
            ergebnis[glatt] = Grauwerte(bild);
        }
        EXPECT_EQ(ergebnis[0].Zwischen, 0) << breite;
        EXPECT_GT(ergebnis[1].Zwischen, 50) << breite;
        // Two lines of about 106 and 102 pixels.
        EXPECT_NEAR(ergebnis[1].Summe, 208 * breite, 208 * breite * 0.15) << breite;
    }
}

// Neighbouring areas of one colour meet without a seam, and the inside of
// an area keeps its fill colour.
TEST(Zeichenflaeche, GeglaetteteFlaechenOhneNaht)
{
    QImage bild = QtZeichenflaeche::NeuesBild(100, 100);
    QtZeichenflaeche z(bild, false);
    z.SetzeKantenglaettung(true);
    z.SetzeFuellfarbe(kRot);
    z.SetzeStiftfarbe(kRot);
    const QPoint a[] = {{10, 10}, {90, 10}, {10, 83}};
    const QPoint b[] = {{90, 10}, {90, 90}, {10, 90}, {10, 83}};
    z.Polygon(a, 3);
    z.Polygon(b, 4);
    for (int y = 11; y < 90; ++y) {
        for (int x = 11; x < 90; ++x)
            ASSERT_EQ(z.Pixel(x, y), kRot) << x << "," << y;
    }
    // A darker outline is smoothed; the fill inside stays as it is.
    z.SetzeStiftfarbe(0);
    z.SetzeFuellfarbe(kBlau);
    const QPoint c[] = {{20, 20}, {80, 35}, {30, 75}};
    z.Polygon(c, 3);
    EXPECT_EQ(z.Pixel(40, 40), kBlau);
    bool zwischen = false;
    for (int x = 20; x <= 80; ++x) {
        for (int y = 18; y <= 38; ++y) {
            const uint32_t p = z.Pixel(x, y);
            zwischen = zwischen || (p != 0 && p != kBlau && p != kRot);
        }
    }
    EXPECT_TRUE(zwischen);
}

// An outline that steps from pixel to neighbouring pixel (small areas at the
// national view) has nothing to smooth: it is the same chain of pixels in
// full colour as without smoothing, inside the picture and cut at its edge.
TEST(Zeichenflaeche, GeglaetteteUmrandungInPixelschrittenBleibtScharf)
{
    const std::vector<QPoint> ring = {{-1, 5}, {0, 4}, {1, 4}, {2, 3}, {3, 3}, {4, 4}, {4, 5},
                                      {5, 6},  {4, 7}, {3, 7}, {2, 8}, {1, 7}, {0, 7}, {-1, 6}};
    const auto zeichnen = [&](bool glatt) {
        QImage bild = QtZeichenflaeche::NeuesBild(12, 12);
        Rasterung r(bild);
        r.Polygon(ring.data(), static_cast<int>(ring.size()), true, 0xFF0000FFu, true, 0xFF102030u, glatt);
        return bild;
    };
    const QImage glatt = zeichnen(true);
    EXPECT_EQ(glatt, zeichnen(false));
    EXPECT_EQ(glatt.pixel(3, 3), 0xFF102030u);
    EXPECT_EQ(glatt.pixel(0, 4), 0xFF102030u);
    EXPECT_EQ(glatt.pixel(2, 5), 0xFF0000FFu);
}

// A text over a halo, on a picture and on a printer (which strokes the
// letters' outline): no pixel of the letters touches the red beneath, the
// halo's white lies around them, and the position moves on as for a text.
TEST(Zeichenflaeche, TextMitLichthofAufJedemGeraet)
{
    for (const bool drucker : {false, true}) {
        SCOPED_TRACE(drucker ? "printer" : "picture");
        QImage bild = QtZeichenflaeche::NeuesBild(200, 60);
        bild.fill(QColor(255, 0, 0));
        {
            QtZeichenflaeche z(bild, drucker, 1.0);
            Schriftangabe s;
            s.Groesse = 16;
            z.SetzeSchrift(s);
            z.CurrentX = 10;
            z.CurrentY = 10;
            z.TextMitLichthofAusgeben(QStringLiteral("Nord 05"), 0x808080, 0xFFFFFF, 2);
            EXPECT_DOUBLE_EQ(z.CurrentX, 10);
            EXPECT_NEAR(z.CurrentY, 10 + z.TextHoehe(QStringLiteral("X")), 1e-9);
        }
        const auto rot = [&bild](int x, int y) {
            const QColor c = bild.pixelColor(x, y);
            return c.red() > 200 && c.green() < 60 && c.blue() < 60;
        };
        int buchstaben = 0;
        int weiss = 0;
        int amRot = 0;
        for (int y = 1; y < bild.height() - 1; ++y) {
            for (int x = 1; x < bild.width() - 1; ++x) {
                const QColor c = bild.pixelColor(x, y);
                weiss += c.red() > 235 && c.green() > 235 && c.blue() > 235 ? 1 : 0;
                if (std::abs(c.red() - 0x80) > 24 || std::abs(c.green() - 0x80) > 24 || std::abs(c.blue() - 0x80) > 24)
                    continue;
                ++buchstaben;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx)
                        amRot += rot(x + dx, y + dy) ? 1 : 0;
                }
            }
        }
        EXPECT_GT(buchstaben, 30);
        EXPECT_GT(weiss, buchstaben);
        EXPECT_EQ(amRot, 0);
    }
}
