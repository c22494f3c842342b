#include "render/QtZeichenflaeche.h"

#include <QFontInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace {
constexpr uint32_t kWeiss = 0xFFFFFF;
constexpr uint32_t kRot = 255;
constexpr uint32_t kBlau = 0xFF0000;
}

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
    EXPECT_TRUE(QFontInfo(f).family().contains(QStringLiteral("Liberation Sans"))) << QFontInfo(f).family().toStdString();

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
