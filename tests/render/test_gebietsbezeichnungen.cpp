// Territory labels on the shipped base map: placed inside their territory,
// far from its border, and readable on any fill.

#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "core/Polpunkt.h"
#include "core/Polygon.h"
#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/FahnenZeichnen.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "render/Beschriftung.h"
#include "render/Bildausgabe.h"
#include "render/KartenZeichnen.h"
#include "render/QtZeichenflaeche.h"
#include "territories/Bezeichnungspunkte.h"
#include "territories/clsGebiete.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The standard template with territories of its own added: each gets its
// label placed when the assignment is worked out.
struct BezKarte
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    clsDokument* Dok = nullptr;

    BezKarte()
    {
        Dok = App.Dokumente().Add(
            true, QDir(QStringLiteral(MAPORA_SHARE_DIR "/Vorlagen")).filePath(QStringLiteral("Standard.vkg")));
    }

    int Land(const char* kennung) const { return App.KartenDef().index(QString::fromLatin1(kennung)); }
};

struct BezGebiet
{
    const char* Name;
    int16_t Nr;
    const char* Land;
    int32_t Von;
    int32_t Bis;
};

// The largest distance from the border a point of the piece can have, by
// trying a fine grid of points over it.
double BezBesterAbstand(const Gebietsteil& teil)
{
    double x1 = std::numeric_limits<double>::max(), y1 = x1, x2 = -x1, y2 = -x1;
    for (const Randkante& k : teil.Rand) {
        x1 = std::min({x1, k.x1, k.x2});
        y1 = std::min({y1, k.y1, k.y2});
        x2 = std::max({x2, k.x1, k.x2});
        y2 = std::max({y2, k.y1, k.y2});
    }
    const double schritt = std::min(x2 - x1, y2 - y1) / 60;
    double beste = 0;
    for (double x = x1; x <= x2; x += schritt) {
        for (double y = y1; y <= y2; y += schritt)
            beste = std::max(beste, RandAbstand(teil.Rand, x, y));
    }
    return beste;
}

} // namespace

// A territory's label stands inside its largest piece where it is farthest
// from the piece's border (as far as a fine grid of points finds), not at the
// centre of the box around its areas: Austria's box centre lies at the
// German border near Salzburg.
TEST(Gebietsbezeichnungen, StehenImGroesstenTeilFernVomRand)
{
    BezKarte l;
    clsDokument& dok = *l.Dok;
    const clsGrundkarte& karte = l.App.Grundkarte();
    clsGebiete& gebiete = Modellzugang(dok).Gebiete();
    const BezGebiet faelle[] = {
        {"Österreich", 501, "A", 0, 99999},
        {"Schweiz", 502, "CH", 0, 99999},
        {"Nordost", 503, "D", 1000, 19999},
        {"Süd", 504, "D", 80000, 99999},
    };
    // Only these territories: the template's own go.
    gebiete.AddGebietsGruppe({0, 0, 0, 0});
    gebiete.EchteEntfernen();
    for (const BezGebiet& f : faelle) {
        gebiete.Add(0, 0, f.Nr, QString::fromUtf8(f.Name), 0xFFCCCC, {});
        gebiete.AddGebietsGruppe({f.Von, f.Bis, f.Nr, static_cast<int16_t>(l.Land(f.Land))});
    }
    Modellzugang(dok).ZuordnungNeuBerechnen();

    for (const BezGebiet& f : faelle) {
        SCOPED_TRACE(f.Name);
        const clsGebiet* g = gebiete.ItemNr(f.Nr);
        ASSERT_TRUE(g->X() != 0 && g->Y() != 0);
        const std::map<int, Gebietsteil> teile = GroessteGebietsteile(karte, gebiete, {f.Nr});
        ASSERT_EQ(teile.count(f.Nr), 1u);
        const Gebietsteil& teil = teile.at(f.Nr);
        const double abstand = RandAbstand(teil.Rand, g->X(), g->Y());
        const double bester = BezBesterAbstand(teil);
        EXPECT_GT(abstand, 0) << "inside its largest piece";
        EXPECT_GE(abstand, 0.95 * bester) << "(" << g->X() << ", " << g->Y() << ")";

        // The point lies on one of the territory's own areas.
        bool aufGebiet = false;
        double bx1 = 32000, by1 = 32000, bx2 = -32000, by2 = -32000;
        for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
            const Flaeche& fl = karte.Flaechen[static_cast<size_t>(i)];
            if (gebiete.Gebgruppe(fl.PLZNummer(), fl.Landindex) != f.Nr)
                continue;
            bx1 = std::min<double>(bx1, fl.Gx1);
            by1 = std::min<double>(by1, fl.Gy1);
            bx2 = std::max<double>(bx2, fl.Gx2);
            by2 = std::max<double>(by2, fl.Gy2);
            aufGebiet = aufGebiet || ImPolygon(fl.Punkte.data(), static_cast<size_t>(fl.AnzPunkte), g->X(), g->Y());
        }
        EXPECT_TRUE(aufGebiet);
        if (QLatin1String(f.Land) == QLatin1String("A")) {
            // Where the label stood before: the middle of the box, a few
            // kilometres from the border (17.8 map units to the km).
            const double mitte = RandAbstand(teil.Rand, (bx1 + bx2) / 2, (by1 + by2) / 2);
            EXPECT_LT(mitte, 20 * 17.8);
            EXPECT_GT(abstand, 3 * mitte);
        }
    }
}

// A grey value label on a red territory keeps a white halo around its
// letters: no pixel of its letters touches the red fill, as it did before.
TEST(Gebietsbezeichnungen, GrauAufRotMitLichthof)
{
    BezKarte l;
    clsDokument& dok = *l.Dok;
    clsGebiete& gebiete = Modellzugang(dok).Gebiete();
    clsKarte& k = *Modellzugang(dok).Karten().Item(1);
    const int a = l.Land("A");
    gebiete.Add(0, 0, 501, QStringLiteral("05"), 0x0000FF, {});
    gebiete.AddGebietsGruppe({0, 99999, 501, static_cast<int16_t>(a)});
    Modellzugang(dok).ZuordnungNeuBerechnen();
    for (int32_t plz = 1010; plz < 9999; plz += 37)
        Modellzugang(dok).Daten().SetzeZelle(a, plz, 43927, 1);
    Modellzugang(dok).SetDatenAnzeigen(0); // the territories' own colours
    Modellzugang(dok).DatenNeuBerechnen();
    const uint32_t grau = 0x808080;
    {
        clsFont schrift = k.GebieteFont();
        schrift.Color = grau;
        k.SetGebieteFont(schrift);
    }
    k.SetDatenbeschriftung(true);
    k.SetOrteAnzeigen(false);
    k.SetPostleitzahlenAnzeigen(false);
    k.SetOrtsbezeichnungenAnzeigen(false);
    l.App.Options().Kantenglaettung = false;

    const QSize groesse(1100, 1300);
    k.SetX1(0);
    k.SetY1(0);
    k.SetX2(groesse.width());
    k.SetY2(groesse.height());
    const QImage bild = DokumentAlsBild(dok, groesse);
    QImage messbild = QtZeichenflaeche::NeuesBild(groesse.width(), groesse.height());
    QtZeichenflaeche z(messbild, false);
    const Beschriftungsplan p = BeschriftungPlanen(z, Bildziel(dok), dok, k, 1.0, FahnenHaken(l.App));
    const int position = gebiete.Position(501);
    QRectF kasten;
    for (const Beschriftungskasten& b : p.Gesetzt) {
        if (b.Art == Beschriftungsart::Gebiet && b.Nummer == position)
            kasten = b.Rechteck;
    }
    ASSERT_FALSE(kasten.isEmpty()) << "the label is drawn";
    ASSERT_TRUE(gebiete.ItemNr(501)->Wert() > 0);

    const auto nah = [](QColor c, int r, int g, int b, int toleranz) {
        return std::abs(c.red() - r) <= toleranz && std::abs(c.green() - g) <= toleranz
               && std::abs(c.blue() - b) <= toleranz;
    };
    const auto rot = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    const QRect r = kasten.toAlignedRect().intersected(bild.rect());
    int buchstaben = 0;
    int hof = 0;
    int amRot = 0;
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        for (int x = r.left() + 1; x < r.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            hof += nah(c, 255, 255, 255, 20) ? 1 : 0;
            if (!nah(c, 0x80, 0x80, 0x80, 24))
                continue;
            ++buchstaben;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    amRot += rot(bild.pixelColor(x + dx, y + dy)) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(buchstaben, 30) << "the letters are in the label's box";
    EXPECT_GT(hof, buchstaben / 2) << "a white halo around them";
    EXPECT_EQ(amRot, 0) << "letters right on the red fill";
}
