// Flags on the shipped map keep apart: in the national view the box of a
// flag that would hide under a neighbour's gives way to a free place around
// its point (with a thin line to the point when it stands away from the
// pin), and no box reaches out of the view's frame.

#include "core/clsOptions.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "files/Dokumentdatei.h"
#include "flags/FahnenZeichnen.h"
#include "flags/Symbole.h"
#include "flags/clsFahnen.h"
#include "map/clsKartenDef.h"
#include "render/Bildausgabe.h"
#include "render/QtZeichenflaeche.h"
#include "render/Zeichenflaeche.h"
#include "support/MitgelieferteKarte.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr uint32_t kPlatzierungBlau = 0xC04000;

struct Platzierungskarte
{
    MitgelieferteKarte M;
    clsDokument Dok{*M.App};
    Symbolspeicher Symbole;
    QSize Groesse{700, 900};

    Platzierungskarte()
    {
        M.App->Options().Kantenglaettung = false;
        EXPECT_TRUE(DokumentLaden(Dok, M.Vorlage("Standard.vkg"), M.Meldung));
        clsKarte& k = Karte();
        k.SetFahnenAnzeigen(true);
        k.SetFahneZeilen(9);
    }

    clsKarte& Karte() { return *Modellzugang(Dok).Karten().Item(1); }

    int Fahne(int32_t plz, const QString& text, int16_t ausrichtung = 2)
    {
        const int d = M.App->KartenDef().index(QStringLiteral("D"));
        return Modellzugang(Dok).Fahnen().Add(plz, static_cast<int16_t>(d), 0, 0, text, kPlatzierungBlau, ausrichtung,
                                              true, {}, {}, {});
    }

    QImage Zeichnen()
    {
        QImage bild = DokumentAlsBild(Dok, Groesse, 1.0, FahnenHaken(M.App->Options(), Symbole));
        if (const QByteArray ordner = qgetenv("MAPORA_TESTBILDER"); !ordner.isEmpty())
            bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/fahnen_platzierung_%1.png").arg(++m_bilder));
        return bild;
    }

    // Where the flag stands in the picture drawn last.
    FahnenLage Lage(int nr)
    {
        QImage bild = QtZeichenflaeche::NeuesBild(Groesse.width(), Groesse.height());
        QtZeichenflaeche z(bild, false);
        return FahneVermessen(z, Skalieren(Zielgeraet{}, Dok, Karte(), 1.0), Karte(), 1.0, Dok.Fahnen().Item(nr));
    }

    // The flag with this text (its position after sorting).
    int Nummer(const QString& text) const
    {
        for (int i = 1; i <= Dok.Fahnen().Count(); ++i)
            if (Dok.Fahnen().Item(i).Bezeichnung.startsWith(text))
                return i;
        return 0;
    }

private:
    int m_bilder = 0;
};

// Pixels of the flag font's dark red (smoothed glyph edges included) within the rectangle.
int Textpixel(const QImage& bild, const QRectF& r)
{
    int n = 0;
    for (int y = static_cast<int>(r.top()); y <= static_cast<int>(r.bottom()); ++y)
        for (int x = static_cast<int>(r.left()); x <= static_cast<int>(r.right()); ++x) {
            if (!bild.valid(x, y))
                continue;
            const QColor c = bild.pixelColor(x, y);
            if (c.red() > c.green() + 60 && c.red() > c.blue() + 60 && c.green() < 160)
                ++n;
        }
    return n;
}

// Whether a black pixel lies within one pixel of (x, y).
bool SchwarzNahe(const QImage& bild, double x, double y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = static_cast<int>(std::lround(x)) + dx;
            const int py = static_cast<int>(std::lround(y)) + dy;
            if (bild.valid(px, py) && FarbeAusQColor(bild.pixel(px, py)) == 0u)
                return true;
        }
    return false;
}

// The pin of a flag: its stem and the head above it, one line high.
QRectF Nadel(const FahnenLage& l)
{
    return QRectF(QPointF(l.px - 0.5 * l.h, l.py - 1.4 * l.h - l.Zeile), QPointF(l.px + 0.5 * l.h, l.py - 1));
}

} // namespace

TEST(FahnenPlatzierung, NachbarstaedteVerdeckenSichInDerBundesansichtNicht)
{
    Platzierungskarte u;
    const QStringList staedte = {QStringLiteral("Dortmund"),  QStringLiteral("Bochum"),    QStringLiteral("Essen"),
                                 QStringLiteral("Wuppertal"), QStringLiteral("Frankfurt"), QStringLiteral("Wiesbaden"),
                                 QStringLiteral("Mainz")};
    const int32_t codes[] = {44135, 44787, 45127, 42103, 60311, 65183, 55116};
    for (qsizetype i = 0; i < staedte.size(); ++i)
        ASSERT_GT(u.Fahne(codes[i], staedte[i] + QStringLiteral("<BR/>Kunde Nr. 100") + QString::number(i)), 0)
            << staedte[i].toStdString();
    const QImage bild = u.Zeichnen();
    const QRectF rahmen(0, 0, u.Groesse.width(), u.Groesse.height());

    std::vector<FahnenLage> lagen;
    for (const QString& stadt : staedte) {
        const int nr = u.Nummer(stadt);
        ASSERT_GT(nr, 0);
        lagen.push_back(u.Lage(nr));
    }
    int abgesetzt = 0;
    for (size_t i = 0; i < lagen.size(); ++i) {
        const QRectF k = lagen[i].Kasten();
        SCOPED_TRACE(staedte[static_cast<qsizetype>(i)].toStdString());
        ASSERT_FALSE(k.isEmpty());
        EXPECT_TRUE(rahmen.contains(k));
        for (size_t j = 0; j < lagen.size(); ++j) {
            if (j == i)
                continue;
            EXPECT_FALSE(k.intersects(lagen[j].Kasten())) << "covers the box of " << staedte[j].toStdString();
            EXPECT_FALSE(k.intersects(Nadel(lagen[j]))) << "covers the pin of " << staedte[j].toStdString();
        }
        // The whole text is to be seen: no other box is painted over it.
        EXPECT_GT(Textpixel(bild, k.adjusted(1, 1, -1, -1)), 20);
        EXPECT_TRUE(SchwarzNahe(bild, k.left(), k.center().y())) << "the box's left edge is drawn";
        EXPECT_TRUE(SchwarzNahe(bild, k.right(), k.center().y())) << "the box's right edge is drawn";
        if (lagen[i].Abgesetzt) {
            ++abgesetzt;
            // A thin black line leads from the point to the box: black
            // along its part beyond the pin.
            const QPointF p(lagen[i].px, lagen[i].py);
            const QPointF z(std::clamp(p.x(), k.left(), k.right()), std::clamp(p.y(), k.top(), k.bottom()));
            int schwarz = 0;
            int gesehen = 0;
            for (double t = 0.1; t < 0.95; t += 0.05) {
                const QPointF q = p + (z - p) * t;
                if (Nadel(lagen[i]).adjusted(-2, -2, 2, 2).contains(q))
                    continue;
                ++gesehen;
                schwarz += SchwarzNahe(bild, q.x(), q.y()) ? 1 : 0;
            }
            EXPECT_GT(gesehen, 0);
            EXPECT_EQ(schwarz, gesehen) << "line from the point to the box";
        }
    }
    EXPECT_GT(abgesetzt, 0) << "the neighbours in the Ruhr need room";

    // Zoomed in between Frankfurt and Wiesbaden there is room: every box
    // stands where its alignment puts it, without a line.
    clsKarte& k = u.Karte();
    const Fahne& frankfurt = u.Dok.Fahnen().Item(u.Nummer(QStringLiteral("Frankfurt")));
    const Fahne& wiesbaden = u.Dok.Fahnen().Item(u.Nummer(QStringLiteral("Wiesbaden")));
    k.SetF(16);
    const Skalierung s = Skalieren(Zielgeraet{}, u.Dok, k, 1.0);
    const QPointF ziel((s.X(frankfurt.X) + s.X(wiesbaden.X)) / 2, (s.Y(frankfurt.Y) + s.Y(wiesbaden.Y)) / 2);
    k.SetX0(k.x0() + std::lround((rahmen.center().x() - ziel.x()) / s.f));
    k.SetY0(k.y0() + std::lround((rahmen.center().y() - ziel.y()) / s.f));
    u.Zeichnen();
    int gesehen = 0;
    for (const QString& stadt : staedte) {
        const FahnenLage l = u.Lage(u.Nummer(stadt));
        if (!rahmen.contains(QPointF(l.px, l.py)) || !rahmen.contains(l.Grundkasten()))
            continue;
        ++gesehen;
        EXPECT_EQ(l.Kasten(), l.Grundkasten()) << stadt.toStdString();
        EXPECT_FALSE(l.Abgesetzt) << stadt.toStdString();
    }
    EXPECT_GE(gesehen, 2);
}

TEST(FahnenPlatzierung, TexteAmRahmenBleibenGanzImRahmen)
{
    // Flags at the edges of Germany with long texts towards the edge: each
    // box stays wholly inside the picture and its text is drawn.
    struct Fall
    {
        int32_t PLZ;
        const char* Text;
        int16_t Ausrichtung;
    };
    const Fall faelle[] = {
        {2826, "Görlitz, Niederlassung Ost<BR/>Außendienst Sachsen und Brandenburg", 2},
        {52062, "Aachen, Niederlassung West<BR/>Außendienst Rheinland", 0},
        {24937, "Flensburg<BR/>Niederlassung Nord<BR/>Außendienst Schleswig-Holstein<BR/>Hafen", 1},
        {79098, "Freiburg im Breisgau<BR/>Niederlassung Süd", 2},
    };
    Platzierungskarte u;
    // A narrow view: the edges of the frame are close to the country.
    u.Groesse = QSize(520, 700);
    for (const Fall& f : faelle)
        ASSERT_GT(u.Fahne(f.PLZ, QString::fromUtf8(f.Text), f.Ausrichtung), 0) << f.PLZ;
    const QImage bild = u.Zeichnen();
    const QRectF rahmen(0, 0, u.Groesse.width(), u.Groesse.height());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.PLZ);
        const int nr = u.Nummer(QString::fromUtf8(f.Text).section(QStringLiteral("<BR/>"), 0, 0));
        ASSERT_GT(nr, 0);
        const FahnenLage l = u.Lage(nr);
        const QRectF k = l.Kasten();
        EXPECT_GE(k.left(), 0);
        EXPECT_GE(k.top(), 0);
        EXPECT_LT(k.right(), rahmen.right());
        EXPECT_LT(k.bottom(), rahmen.bottom());
        // The right edge of the box is drawn inside the picture, and the
        // last line's text reaches into its right half.
        EXPECT_TRUE(SchwarzNahe(bild, k.right(), k.center().y()));
        EXPECT_TRUE(SchwarzNahe(bild, k.left(), k.center().y()));
        EXPECT_GT(Textpixel(bild, QRectF(k.center().x(), k.top() + 1, k.width() / 2 - 2, k.height() - 2)), 10);
    }
}
