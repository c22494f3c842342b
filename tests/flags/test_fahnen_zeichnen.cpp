#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "support/Farben.h"
#include "application/clsApp.h"
#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/FahnenZeichnen.h"
#include "flags/Symbole.h"
#include "flags/clsFahnen.h"
#include "render/Bildausgabe.h"
#include "render/QtZeichenflaeche.h"
#include "support/Testkarte.h"
#include "territories/clsGebiete.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr uint32_t kFlaeche = 0xDDDDDD;
constexpr uint32_t kNadel = 0x808080;
constexpr uint32_t kFahnenblau = 0xC04000; // red 0, green 64, blue 192

uint32_t Farbe(const QImage& bild, double x, double y)
{
    return FarbeAusQColor(bild.pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))));
}

// Whether the colour appears within `r` pixels of (x, y): outlines land on
// either side of a fractional edge.
bool FarbeNahe(const QImage& bild, double x, double y, uint32_t farbe, int r = 1)
{
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            if (bild.valid(cx + dx, cy + dy) && FarbeAusQColor(bild.pixel(cx + dx, cy + dy)) == farbe)
                return true;
        }
    }
    return false;
}

// A 4 x 2 grid of 100-unit squares (codes 10000..10007), all in one light
// grey territory, drawn 400 x 220 pixels: one pixel per map unit. Only the
// flags are labelled.
struct Fahnenumgebung
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;
    Symbolspeicher Symbole;
    QSize Groesse{400, 220};

    Fahnenumgebung()
    {
        Datei.GitterHinzufuegen(4, 2, 10000, 1, 100);
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        // The pixels below are those of the unsmoothed drawing.
        App->Options().Kantenglaettung = false;
        EXPECT_TRUE(App->Options().SetSymbolverzeichnis(QStringLiteral(MAPORA_SHARE_DIR "/Symbole")));
        Dok = App->Dokumente().Add(true, QString());
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        g.Add(0, 0, 1, QStringLiteral("Alle"), kFlaeche, {});
        g.AddGebietsGruppe({10000, 10007, 1, 1});
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
        clsKarte& k = Karte();
        k.SetPostleitzahlenAnzeigen(false);
        k.SetOrtsbezeichnungenAnzeigen(false);
        k.SetPLZGebieteAnzeigen(false);
        k.SetGebieteAnzeigen(false);
        k.SetOrteAnzeigen(false);
        k.SetX1(0);
        k.SetY1(0);
        k.SetX2(Groesse.width());
        k.SetY2(Groesse.height());
    }

    clsKarte& Karte() { return *Modellzugang(*Dok).Karten().Item(1); }
    clsFahnen& Fahnen() { return Modellzugang(*Dok).Fahnen(); }

    int Fahne(int16_t x, int16_t y, const QString& text, int16_t ausrichtung, uint32_t farbe = kFahnenblau,
              const QString& symbol = QString())
    {
        const int32_t plz = 10000 + (y / 100) * 4 + x / 100;
        return Fahnen().Add(plz, 1, x, y, text, farbe, ausrichtung, false, {}, symbol, {});
    }

    QImage Zeichnen() { return DokumentAlsBild(*Dok, Groesse, 1.0, FahnenHaken(App->Options(), Symbole)); }

    Skalierung Transform() { return Skalieren(Zielgeraet{}, *Dok, Karte(), 1.0); }

    FahnenLage Lage(int fahne)
    {
        QImage bild = QtZeichenflaeche::NeuesBild(Groesse.width(), Groesse.height());
        QtZeichenflaeche z(bild, false);
        return FahneVermessen(z, Transform(), Karte(), 1.0, Fahnen().Item(fahne));
    }

    int Finden(double x, double y, QString& text)
    {
        QImage schatten = QtZeichenflaeche::NeuesBild(Groesse.width(), Groesse.height());
        return FahneFinden(schatten, *Dok, Karte(), 1.0, x, y, text, Symbole);
    }
};

// Rightmost black pixel of a row between two x positions; -1 when none.
int RechteSchwarzeKante(const QImage& bild, int y, int von, int bis)
{
    for (int x = std::min(bis, bild.width() - 1); x >= std::max(von, 0); --x) {
        if (FarbeAusQColor(bild.pixel(x, y)) == 0)
            return x;
    }
    return -1;
}

} // namespace

TEST(FahnenZeichnen, FahnenTextZeigtHoechstensDieErlaubtenZeilen)
{
    struct Fall
    {
        const char* text;
        int zeilen;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"eins\r\nzwei\r\ndrei", 2, "eins\r\nzwei..."},
        {"eins\r\nzwei", 2, "eins\r\nzwei"},
        {"eins\r\nzwei", 9, "eins\r\nzwei"},
        {"eins\r\nzwei", 0, ""},
        {"", 3, ""},
        {"eins\r\n", 1, "eins"}, // a closing line break is no further line
        {"eins\nzwei", 1, "eins..."},
        {"\r\nzwei", 1, "..."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(FahnenText(QString::fromLatin1(f.text), f.zeilen), QString::fromLatin1(f.erwartet));
    }
}

TEST(FahnenZeichnen, KastenUndNadelStehenJeAusrichtungAmRichtigenPlatz)
{
    for (const int16_t ausrichtung : {int16_t(0), int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(ausrichtung);
        Fahnenumgebung u;
        u.Karte().SetFahneTextFeld(false); // white box, so box and cloth differ
        const int nr = u.Fahne(200, 60, QStringLiteral("Filiale Nord"), ausrichtung);
        u.Fahnen().Item(nr).MEMO = QStringLiteral("Ansprechpartner: Frau Berg");
        const QImage bild = u.Zeichnen();
        const FahnenLage l = u.Lage(nr);
        const QRectF k = l.Kasten();
        ASSERT_FALSE(k.isEmpty());
        const double h = l.h;
        ASSERT_GT(h, 8);

        // The flag point is where the map puts (200, 60).
        const QPoint p = u.Transform().Punkt(200, 60);
        EXPECT_EQ(QPoint(static_cast<int>(l.px), static_cast<int>(l.py)), p);

        // Box position relative to the pin.
        if (ausrichtung == 0)
            EXPECT_NEAR(k.right(), l.px - 0.2285714285714286 * h, 0.01);
        else if (ausrichtung == 2)
            EXPECT_NEAR(k.left(), l.px + 0.2285714285714286 * h, 0.01);
        else
            EXPECT_NEAR(k.center().x(), l.px, 0.01);
        EXPECT_NEAR(k.bottom(), l.py - 1.1 * h, 0.01);

        // Box: black outline on the side away from the pin (the cloth covers
        // the other one), white inside (the lower right corner is free of
        // text and memo mark), grey memo corner at the top right.
        if (ausrichtung != 2) {
            EXPECT_TRUE(FarbeNahe(bild, k.left(), k.center().y(), 0));
        }
        if (ausrichtung != 0) {
            EXPECT_TRUE(FarbeNahe(bild, k.right(), k.center().y(), 0));
        }
        EXPECT_TRUE(FarbeNahe(bild, k.right() - 10, k.bottom(), 0));
        EXPECT_EQ(Farbe(bild, k.right() - 2, k.bottom() - 2), kWeiss);
        EXPECT_TRUE(FarbeNahe(bild, k.right() - 3, k.top() + 2, 0x999999));
        // Text is written inside the box in the font colour.
        const uint32_t schrift = u.Karte().FahnenFont().Color;
        int text = 0;
        for (int y = static_cast<int>(k.top()); y < k.bottom(); ++y) {
            for (int x = static_cast<int>(k.left()) + 2; x < k.right() - 2; ++x)
                text += FarbeAusQColor(bild.pixel(x, y)) == schrift ? 1 : 0;
        }
        EXPECT_GT(text, 20);

        // Grey stem below, flag-coloured cloth above it unless the box is centred.
        EXPECT_TRUE(FarbeNahe(bild, l.px, l.py - 0.6 * h, kNadel));
        if (ausrichtung == 1) {
            EXPECT_NE(Farbe(bild, l.px, l.py - 1.1 * h - l.H / 2), kFahnenblau);
        } else {
            EXPECT_EQ(Farbe(bild, l.px, l.py - 1.1 * h - l.H / 2), kFahnenblau);
        }
        // The top of the pin above the box line, in the flag colour.
        EXPECT_EQ(Farbe(bild, l.px, l.py - 1.3 * h - l.H), kFahnenblau);
        // Nothing on the side away from the box.
        if (ausrichtung == 0) {
            EXPECT_EQ(Farbe(bild, l.px + 0.7 * h, k.center().y()), kFlaeche);
        } else if (ausrichtung == 2) {
            EXPECT_EQ(Farbe(bild, l.px - 0.7 * h, k.center().y()), kFlaeche);
        }

        // The hit rectangle (map units, one pixel each here) spans pin and box.
        const Fahne& fa = u.Fahnen().Item(nr);
        EXPECT_LE(fa.BoxX1, std::floor(k.left()) + 1);
        EXPECT_GE(fa.BoxX2, std::ceil(k.right()) - 1);
        EXPECT_EQ(fa.BoxY2, 60);
        EXPECT_NEAR(fa.BoxY1, 60 + (l.H + 1.46 * h) / u.Transform().f, 1.0);
    }
}

TEST(FahnenZeichnen, ZuLangeTexteWerdenMitPunktenGekuerzt)
{
    Fahnenumgebung u;
    u.Karte().SetFahneZeilen(1);
    u.Fahne(150, 60, QStringLiteral("Kurz\r\nEine sehr lange zweite Zeile, die nicht passt"), 2);
    const QImage gekuerzt = u.Zeichnen();
    const FahnenLage l = u.Lage(1);
    EXPECT_EQ(l.Text, QStringLiteral("Kurz..."));
    const int y = static_cast<int>(l.Kasten().center().y());
    const int x0 = static_cast<int>(l.px);

    Fahnenumgebung ohne;
    ohne.Karte().SetFahneZeilen(1);
    ohne.Fahne(150, 60, QStringLiteral("Kurz"), 2);
    const QImage kurz = ohne.Zeichnen();
    const FahnenLage lk = ohne.Lage(1);

    // One line high either way; the dots make the box wider, the long line
    // does not reach it.
    EXPECT_DOUBLE_EQ(l.H, lk.H);
    const int rechtsGekuerzt = RechteSchwarzeKante(gekuerzt, y, x0, x0 + 300);
    const int rechtsKurz = RechteSchwarzeKante(kurz, y, x0, x0 + 300);
    EXPECT_GT(rechtsGekuerzt, rechtsKurz + 3);
    EXPECT_LT(rechtsGekuerzt, x0 + 4 * l.h);
    // No second line below the box.
    EXPECT_EQ(Farbe(gekuerzt, l.px + 2 * l.h, l.py - 0.5 * l.h), kFlaeche);

    // Without lines there is no box; the hit rectangle is the pin's own.
    u.Karte().SetFahneZeilen(0);
    const QImage ohneKasten = u.Zeichnen();
    const FahnenLage l0 = u.Lage(1);
    EXPECT_TRUE(l0.Kasten().isEmpty());
    EXPECT_EQ(Farbe(ohneKasten, l.Kasten().right() - 2, l.Kasten().bottom() - 2), kFlaeche);
    const Fahne& fa = u.Fahnen().Item(1);
    EXPECT_NEAR(fa.BoxX2 - fa.BoxX1, 2.5 * l0.h / u.Transform().f, 1.5);
}

TEST(FahnenZeichnen, FahneFindenTrifftNurGemaltePixel)
{
    Fahnenumgebung u;
    u.Karte().SetFahneTextFeld(false);
    // Flag 1 with two lines below flag 2 with one line at the same point.
    u.Fahne(150, 60, QStringLiteral("Erste Fahne\r\nzweite Zeile"), 2);
    u.Fahne(150, 60, QStringLiteral("Zweite"), 2);
    u.Fahne(320, 150, QStringLiteral("Dritte"), 2);
    u.Zeichnen();
    const QRectF k1 = u.Lage(1).Kasten();
    const FahnenLage l2 = u.Lage(2);
    const QRectF k2 = l2.Kasten();
    // The two boxes at one point keep apart: the second gives way to the
    // other side of the pin.
    ASSERT_FALSE(k1.intersects(k2));
    ASSERT_LT(k2.right(), l2.px);
    QString text;

    // A white pixel inside the box of the top flag finds it.
    EXPECT_EQ(u.Finden(k2.right() - 2, k2.bottom() - 2, text), 2);
    EXPECT_EQ(text, QStringLiteral("Zweite"));
    // The pin finds it too (the top flag's pin is painted over the other).
    EXPECT_EQ(u.Finden(l2.px, l2.py - 0.6 * l2.h, text), 2);
    // The box of the flag below is found on its own pixels; just right of
    // it nothing is painted.
    EXPECT_EQ(u.Finden(k1.right() - 3, k1.center().y(), text), 1);
    EXPECT_EQ(text, QStringLiteral("Erste Fahne\r\nzweite Zeile"));
    text.clear();
    EXPECT_EQ(u.Finden(k1.right() + 3, k1.bottom() - 3, text), 0);
    EXPECT_TRUE(text.isEmpty());
    // Above the top flag's box, still inside its hit rectangle (which
    // reaches up to the head of its pin), nothing is painted: none is found.
    EXPECT_EQ(u.Finden(k2.left() + 3, k2.top() - 0.2 * l2.h, text), 0);
    // Outside the map view's frame nothing is found.
    EXPECT_EQ(u.Finden(-5, 10, text), 0);
    EXPECT_EQ(u.Finden(k2.right() - 2, u.Groesse.height() + 5, text), 0);

    // With flags hidden, a click in a flag's area finds the last flag there.
    u.Karte().SetFahnenAnzeigen(false);
    const QPoint imGebiet = u.Transform().Punkt(120, 20);
    EXPECT_EQ(u.Finden(imGebiet.x(), imGebiet.y(), text), 2);
    const QPoint drittesGebiet = u.Transform().Punkt(380, 120);
    EXPECT_EQ(u.Finden(drittesGebiet.x(), drittesGebiet.y(), text), 3);
    const QPoint leer = u.Transform().Punkt(20, 180);
    EXPECT_EQ(u.Finden(leer.x(), leer.y(), text), 0);
}

TEST(FahnenZeichnen, SymbolErsetztDieNadelUndWirdLinksGespiegelt)
{
    QTemporaryDir ordner;
    {
        QFile f(QDir(ordner.path()).filePath(QStringLiteral("Haelften.svg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20 20\" width=\"20\" height=\"20\">"
                "<rect width=\"10\" height=\"20\" fill=\"#ED2589\"/>"
                "<rect x=\"10\" width=\"10\" height=\"20\" fill=\"#C4106A\"/></svg>");
    }
    const uint32_t farbe = 50 + 256 * 100 + 65536 * 200;
    const uint32_t schatten = 0 + 256 * 36 + 65536 * 136;
    for (const int16_t ausrichtung : {int16_t(0), int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(ausrichtung);
        Fahnenumgebung u;
        ASSERT_TRUE(u.App->Options().SetSymbolverzeichnis(ordner.path()));
        u.Fahne(200, 40, QStringLiteral("Lager"), ausrichtung, farbe, QStringLiteral("Haelften"));
        const QImage bild = u.Zeichnen();
        const FahnenLage l = u.Lage(1);
        // 2.5 "X" high, bottom on the flag point, centred on it.
        const double y = l.py - 0.5 * l.h;
        const uint32_t links = Farbe(bild, l.px - 0.6 * l.h, y);
        const uint32_t rechts = Farbe(bild, l.px + 0.6 * l.h, y);
        EXPECT_EQ(links, ausrichtung == 0 ? schatten : farbe);
        EXPECT_EQ(rechts, ausrichtung == 0 ? farbe : schatten);
        EXPECT_EQ(Farbe(bild, l.px - 0.6 * l.h, l.py - 2.3 * l.h), ausrichtung == 0 ? schatten : farbe);
        EXPECT_EQ(Farbe(bild, l.px, l.py + 2), kFlaeche);
        // The top of the picture is part of the flag for the hit test.
        QString text;
        EXPECT_EQ(u.Finden(l.px - 0.6 * l.h, l.py - 2.3 * l.h, text), 1);
    }

    // A missing picture falls back to the pin.
    Fahnenumgebung u;
    u.Fahne(200, 40, QStringLiteral("Lager"), 2, kFahnenblau, QStringLiteral("Gibt es nicht"));
    const QImage bild = u.Zeichnen();
    const FahnenLage l = u.Lage(1);
    EXPECT_TRUE(FarbeNahe(bild, l.px, l.py - 0.6 * l.h, kNadel));
}

TEST(FahnenZeichnen, UmkreiseAuchBeiAusgeblendetenFahnen)
{
    Fahnenumgebung u;
    const int nr = u.Fahne(200, 100, QStringLiteral("Zentrale"), 2);
    u.Fahnen().Item(nr).Umkreis = 4; // 4 km: 71.2 map units, pen 4 pixels wide
    const FahnenLage l = u.Lage(nr);
    const double r = 17.8 * 4 * u.Transform().f;
    const QRectF k = l.Kasten();

    u.Karte().SetFahnenAnzeigen(false);
    QImage bild = u.Zeichnen();
    EXPECT_EQ(Farbe(bild, l.px + r, l.py), kFahnenblau);
    EXPECT_EQ(Farbe(bild, l.px, l.py - r), kFahnenblau);
    EXPECT_EQ(Farbe(bild, k.right() - 2, k.bottom() - 2), kFlaeche);
    EXPECT_EQ(Farbe(bild, l.px, l.py - 0.6 * l.h), kFlaeche);

    // A printout takes steps with a symbol cache of their own.
    u.Karte().SetFahnenAnzeigen(true);
    bild = DokumentAlsBild(*u.Dok, u.Groesse, 1.0, FahnenHaken(u.App->Options()));
    EXPECT_EQ(Farbe(bild, l.px + r, l.py), kFahnenblau);
    EXPECT_EQ(Farbe(bild, k.right() - 2, k.bottom() - 2), kWeiss);
    EXPECT_TRUE(FarbeNahe(bild, l.px, l.py - 0.6 * l.h, kNadel));
}

TEST(FahnenZeichnen, MesspunktUndLegendensymbole)
{
    Fahnenumgebung u;
    u.Dok->EntfernungsmarkerSetzen(100, 50);
    clsKarte& k = u.Karte();
    k.SetLegendeAnzeigenIndividuell(true);
    const uint32_t gruen = 0x00B000;
    Modellzugang(*u.Dok).Farben().LegTableSet({0, gruen}, {QString(), QStringLiteral("Filialen")},
                                              {QString(), QStringLiteral("Haus")});
    const QImage bild = u.Zeichnen();

    // The marker is the "Messpunkt" picture in colour 208 (dark red) with
    // its shade, standing on the marker point.
    const QPoint p = u.Transform().Punkt(100, 50);
    int rot = 0;
    int dunkel = 0;
    for (int y = p.y() - 60; y <= p.y(); ++y) {
        for (int x = p.x() - 30; x <= p.x() + 30; ++x) {
            const uint32_t c = FarbeAusQColor(bild.pixel(x, y));
            rot += c == 208 ? 1 : 0;
            dunkel += c == 144 ? 1 : 0;
        }
    }
    EXPECT_GT(rot, 10);
    EXPECT_GT(dunkel, 0);
    const Fahne& null = u.Fahnen().Item(0);
    EXPECT_EQ(null.SYMBOL, QStringLiteral("Messpunkt"));
    EXPECT_EQ(null.X, 100);

    // The legend entry shows the house in its colour.
    const Pixelrechteck& r = k.Legendenrechteck();
    ASSERT_GT(r.x2, r.x1);
    int imHaus = 0;
    for (int y = r.y1; y <= r.y2; ++y) {
        for (int x = r.x1; x <= r.x2; ++x)
            imHaus += FarbeAusQColor(bild.pixel(x, y)) == gruen ? 1 : 0;
    }
    EXPECT_GT(imHaus, 10);
}

TEST(FahnenZeichnen, FahneAusrichtenUndFahnenXYSindUmkehrungen)
{
    Fahnenumgebung u;
    const int nr = u.Fahne(150, 60, QStringLiteral("Verschieben"), 2);
    u.Dok->SetGeaendert(false);
    const QPoint vorher = FahnenXY(*u.Dok, u.Karte(), nr, 1.0);
    EXPECT_EQ(vorher, u.Transform().Punkt(150, 60));

    FahneAusrichten(*u.Dok, u.Karte(), nr, vorher.x() + 40, vorher.y() - 30, 1.0);
    EXPECT_TRUE(u.Dok->Geaendert());
    const QPoint ziel = u.Transform().Kartenpunkt(vorher.x() + 40, vorher.y() - 30);
    EXPECT_EQ(u.Fahnen().Item(nr).X, ziel.x());
    EXPECT_EQ(u.Fahnen().Item(nr).Y, ziel.y());
    EXPECT_GT(ziel.x(), 150 + 40);
    // Whole map units: back on the surface within a pixel.
    const QPoint nachher = FahnenXY(*u.Dok, u.Karte(), nr, 1.0);
    EXPECT_LE(std::abs(nachher.x() - (vorher.x() + 40)), 1);
    EXPECT_LE(std::abs(nachher.y() - (vorher.y() - 30)), 1);

    // The scratch record and positions outside the list are left alone.
    u.Dok->SetGeaendert(false);
    FahneAusrichten(*u.Dok, u.Karte(), 0, 10, 10, 1.0);
    FahneAusrichten(*u.Dok, u.Karte(), 7, 10, 10, 1.0);
    EXPECT_FALSE(u.Dok->Geaendert());
    EXPECT_EQ(u.Fahnen().Item(0).X, 0);
}

// A flag keeps its measured box text between drawings; after its text or
// the flag font changed, the picture must be the one a fresh document with
// the final state gives.
TEST(FahnenZeichnen, GemerkterKastenFolgtTextUndSchrift)
{
    const auto fahnenSetzen = [](Fahnenumgebung& u) {
        u.Fahne(60, 60, QStringLiteral("Kunde 1"), 2);
        u.Fahne(250, 150, QStringLiteral("Mitte\r\nzweite Zeile"), 1);
        u.Fahne(330, 60, QStringLiteral("Unverändert"), 0);
    };
    Fahnenumgebung u;
    fahnenSetzen(u);
    u.Zeichnen();
    u.Zeichnen();

    // The text of flag 2 keeps its length: only its content tells.
    const auto aendern = [](Fahnenumgebung& u, int schritt) {
        u.Fahnen().Item(1).Bezeichnung = QStringLiteral("Kunde 1 mit längerem Namen");
        u.Fahnen().Item(2).Bezeichnung = QStringLiteral("Mitte\r\nandere Zeile");
        if (schritt == 2) {
            clsFont schrift = u.Karte().FahnenFont();
            schrift.Size += 3;
            u.Karte().SetFahnenFont(schrift);
        }
    };
    for (int schritt = 1; schritt <= 2; ++schritt) {
        SCOPED_TRACE(schritt);
        aendern(u, schritt);
        const QImage nachher = u.Zeichnen();
        Fahnenumgebung frisch;
        fahnenSetzen(frisch);
        for (int s = 1; s <= schritt; ++s)
            aendern(frisch, s);
        EXPECT_EQ(nachher, frisch.Zeichnen());
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(u.Lage(i).W, frisch.Lage(i).W) << i;
            EXPECT_EQ(u.Lage(i).H, frisch.Lage(i).H) << i;
        }
    }

    // A copied flag carries what was kept; editing the copy leaves the
    // original's box alone.
    const double breite = u.Lage(1).W;
    Fahne kopie = u.Fahnen().Item(1);
    kopie.Bezeichnung = QStringLiteral("K");
    QImage bild = QtZeichenflaeche::NeuesBild(u.Groesse.width(), u.Groesse.height());
    QtZeichenflaeche z(bild, false);
    EXPECT_LT(FahneVermessen(z, u.Transform(), u.Karte(), 1.0, kopie).W, breite);
    EXPECT_EQ(u.Lage(1).W, breite);
}
