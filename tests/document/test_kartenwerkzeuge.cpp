// The operations behind the window's zoom and map tools: they change the
// map view or the document and report the edit once.

#include "document/Dokumentumgebung.h"
#include "document/Modellzugang.h"
#include "document/clsKarte.h"
#include "document/clsText.h"
#include "flags/clsFahnen.h"
#include "map/clsOrte.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A map view of 400 x 300 pixels on a document extent of 1000 x 750 map
// units: 0.4 pixels per unit at magnification 1; every report is recorded.
struct Ansichtumgebung : Dokumentumgebung
{
    clsKarte* K = nullptr;
    QStringList Meldungen;

    Ansichtumgebung()
    {
        Modellzugang(*Dok).KartengroesseSetzen(1000, 750);
        K = Modellzugang(*Dok).Karten().Item(1);
        K->SetX1(0);
        K->SetY1(0);
        K->SetX2(400);
        K->SetY2(300);
        Dok->BeiAenderung([this](const Aenderung& was) { Meldungen << was.Name; });
    }

    // The map point (relative to the document's corner) under a frame pixel.
    double KartenX(double px) const { return (px - K->x1()) / (K->F() * K->Fit()) - K->x0(); }
    double KartenY(double py) const { return (py - K->y1()) / (K->F() * K->Fit()) - K->y0(); }
};

} // namespace

TEST(Kartenwerkzeuge, FitIstDerKleinereMassstabDerBeidenAchsen)
{
    struct Fall
    {
        double Breite, Hoehe, dX, dY, Fit;
    };
    for (const Fall& f : {Fall{400, 300, 1000, 750, 0.4}, Fall{400, 300, 1000, 500, 0.4},
                          Fall{400, 300, 500, 1000, 0.3}, Fall{400, 300, 0, 750, 0}, Fall{400, 300, 1000, -1, 0}})
        EXPECT_DOUBLE_EQ(clsKarte::Fit(f.Breite, f.Hoehe, f.dX, f.dY), f.Fit) << f.dX << " x " << f.dY;

    Ansichtumgebung u;
    EXPECT_DOUBLE_EQ(u.K->Fit(), 0.4);
    u.K->SetF(3);
    EXPECT_DOUBLE_EQ(u.K->Massstab(), 1.2) << "the scale is the fit times the magnification";
    clsKarte ohneDokument;
    EXPECT_EQ(ohneDokument.Fit(), 0.0);
    EXPECT_FALSE(ohneDokument.Zoomen(100, 100, 1.5));
}

TEST(Kartenwerkzeuge, ZoomenBringtDenPunktInDieMitteUndMeldetEinmal)
{
    Ansichtumgebung u;
    // A point right of and below the middle, so that no offset is cut.
    const double px = 320, py = 240;
    const double mx = u.KartenX(px), my = u.KartenY(py);
    ASSERT_TRUE(u.Dok->KarteZoomen(*u.K, px, py, 1.5));
    EXPECT_DOUBLE_EQ(u.K->F(), 1.5);
    EXPECT_NEAR(u.KartenX(200), mx, 1e-9);
    EXPECT_NEAR(u.KartenY(150), my, 1e-9);
    EXPECT_EQ(u.Meldungen, QStringList{QStringLiteral("Zoom")});

    // Out by the same step: the magnification is back exactly.
    ASSERT_TRUE(u.Dok->KarteZoomen(*u.K, 200, 150, 1 / 1.5));
    EXPECT_EQ(u.K->F(), 1.0);
    EXPECT_LT(u.K->x0(), 0.0);
    ASSERT_TRUE(u.Dok->KarteZoomen(*u.K, 0, 0, 1 / 1.5));
    EXPECT_EQ(u.K->x0(), 0.0) << "the offset never becomes positive";
    EXPECT_EQ(u.K->y0(), 0.0);
    EXPECT_EQ(u.Meldungen.size(), 3);
}

TEST(Kartenwerkzeuge, ZoomenHaeltGrenzenEin)
{
    Ansichtumgebung u;
    // One more step would make the whole map 320000 pixels wide: nothing changes.
    u.K->SetF(320000 / (1000 * 0.4 * 1.5) + 0.01);
    const double F = u.K->F();
    EXPECT_FALSE(u.Dok->KarteZoomen(*u.K, 200, 150, 1.5));
    EXPECT_EQ(u.K->F(), F);
    EXPECT_EQ(u.K->x0(), 0.0);
    EXPECT_TRUE(u.Meldungen.isEmpty());
    // Out has no lower limit; far to the right the offset stops at -64000.
    EXPECT_TRUE(u.Dok->KarteZoomen(*u.K, 200, 150, 1 / 1.5));
    u.K->SetF(100);
    EXPECT_TRUE(u.Dok->KarteZoomen(*u.K, 1e9, 1e9, 2));
    EXPECT_EQ(u.K->x0(), -64000.0);
    EXPECT_EQ(u.K->y0(), -64000.0);
}

TEST(Kartenwerkzeuge, VerschiebenBleibtImRollbereich)
{
    Ansichtumgebung u;
    Modellzugang(*u.Dok).AnsichtstypSetzen(1); // a page frame keeps its map at the corner
    // The whole map fits: there is nothing to move, and nothing is reported.
    EXPECT_EQ(u.K->Rollbereich(true), 0);
    EXPECT_FALSE(u.Dok->KarteVerschieben(*u.K, -50, -20, 1));
    EXPECT_TRUE(u.Meldungen.isEmpty());

    u.K->SetF(3); // 1200 x 900 pixels in a frame of 400 x 300
    EXPECT_EQ(u.K->Rollbereich(true), 80);
    EXPECT_EQ(u.K->Rollbereich(false), 60);
    u.K->SetX0(-500);
    u.K->SetY0(-300);
    ASSERT_TRUE(u.Dok->KarteVerschieben(*u.K, 40, 20, 2));
    EXPECT_DOUBLE_EQ(u.K->x0(), -500 + 40 / (3 * 0.4 * 2));
    EXPECT_DOUBLE_EQ(u.K->y0(), -300 + 20 / (3 * 0.4 * 2));
    EXPECT_EQ(u.Meldungen, QStringList{QStringLiteral("Verschieben")});
    // Far beyond the end: the section stops where the scroll bar ends.
    ASSERT_TRUE(u.Dok->KarteVerschieben(*u.K, -1e6, 1e6, 1));
    EXPECT_DOUBLE_EQ(u.K->x0(), -800 / 1.2);
    EXPECT_EQ(u.K->y0(), 0.0);
}

TEST(Kartenwerkzeuge, RahmenVerschiebenTauschtGekreuzteKanten)
{
    struct Fall
    {
        int Griff, dx, dy;
        int x1, y1, x2, y2;
    };
    const Fall faelle[] = {
        {5, 30, -20, 130, 80, 530, 380},    // the whole frame
        {1, 10, 10, 110, 110, 500, 400},    // top left corner
        {3, -450, 0, 50, 100, 100, 400},    // bottom right past the left edge: swapped
        {2, -400, 300, 100, 400, 101, 401}, // onto the opposite edges: one pixel stays
    };
    for (const Fall& f : faelle) {
        Ansichtumgebung u;
        clsKarte& k = *Modellzugang(*u.Dok).Karten().Add();
        k.SetX1(100);
        k.SetY1(100);
        k.SetX2(500);
        k.SetY2(400);
        u.Meldungen.clear();
        u.Dok->KartenrahmenVerschieben(k, f.dx, f.dy, f.Griff);
        EXPECT_EQ(QRect(QPoint(k.x1(), k.y1()), QPoint(k.x2(), k.y2())), QRect(QPoint(f.x1, f.y1), QPoint(f.x2, f.y2)))
            << "grip " << f.Griff;
        EXPECT_EQ(u.Meldungen.last(), QStringLiteral("Verschieben"));
    }
}

TEST(Kartenwerkzeuge, FahneVerschiebenNimmtDenEntfernungsmarkerMit)
{
    Ansichtumgebung u;
    clsFahnen& fahnen = Modellzugang(*u.Dok).Fahnen();
    fahnen.Add(41516, 1, 15, 5, QStringLiteral("Kunde"), 255, 2, false, QString(), QString(), QString());
    fahnen.Add(41515, 1, 5, 8, QStringLiteral("Lager"), 255, 2, true, QString(), QString(), QString());
    const int kunde = fahnen.Item(1).Bezeichnung == QLatin1String("Kunde") ? 1 : 2;
    u.Dok->EntfernungsmarkerSetzen(15, 5);
    u.Meldungen.clear();
    u.Dok->FahneVerschieben(kunde, 18, 9);
    // Sorted by Y, largest first: the moved flag comes first now.
    EXPECT_EQ(fahnen.Item(1).Bezeichnung, QStringLiteral("Kunde"));
    EXPECT_EQ(fahnen.Item(1).X, 18);
    EXPECT_EQ(fahnen.Item(1).Y, 9);
    EXPECT_EQ(u.Dok->EntfPx(), 18) << "the marker stood on the flag";
    EXPECT_EQ(u.Dok->EntfPy(), 9);
    EXPECT_EQ(u.Meldungen, QStringList{QStringLiteral("Fahne verschieben")});

    // A marker elsewhere stays; positions beyond the map units are cut.
    u.Dok->FahneVerschieben(2, 40000, -40000);
    EXPECT_EQ(fahnen.Item(2).X, 32767);
    EXPECT_EQ(u.Dok->EntfPx(), 18);
}

TEST(Kartenwerkzeuge, NeueFahneZaehltErstMitBestaetigung)
{
    Ansichtumgebung u;
    u.Dok->SetGeaendert(false);
    u.Meldungen.clear();
    const int ohne = u.Dok->FahneStecken(41516, 1, 15, 5, QStringLiteral("Grevenbroich 41516"), false);
    EXPECT_EQ(u.Dok->Fahnen().Item(ohne).Ausrichtung, 2);
    EXPECT_TRUE(u.Dok->Fahnen().Item(ohne).SYMBOL.isEmpty()) << "no symbol by default";
    EXPECT_FALSE(u.Dok->Geaendert()) << "the flag editor reports it once confirmed";
    u.Dok->FahneStecken(41515, 1, 5, 5, QStringLiteral("Mönchengladbach 41515"), true);
    EXPECT_EQ(u.Meldungen, QStringList{QStringLiteral("Neue Fahne")});
}

TEST(Kartenwerkzeuge, TexteUebernehmenDieSchriftDesVorigen)
{
    Ansichtumgebung u;
    const clsText* erster = u.Dok->TextEinfuegen(30, 40);
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(erster->Font().Size, 28);
    EXPECT_EQ(QRect(QPoint(erster->x1(), erster->y1()), QPoint(erster->x2(), erster->y2())), QRect(30, 40, 11, 11));
    clsFont fett = erster->Font();
    fett.Bold = true;
    clsText& ersterText = Modellzugang(*u.Dok).Text(*erster);
    ersterText.SetFont(fett);
    ersterText.SetText(QStringLiteral("Umsatz"));
    ersterText.SetTransparent(true);
    const clsText* zweiter = u.Dok->TextEinfuegen(100, 100);
    EXPECT_TRUE(zweiter->Font().Bold);
    EXPECT_EQ(zweiter->Font().Size, 28);
    EXPECT_EQ(zweiter->Text(), QString()) << "a new text starts empty, not as a copy of the last";
    EXPECT_TRUE(zweiter->Transparent());
    u.Dok->TextVerschieben(*erster, 5, -10);
    EXPECT_EQ(QRect(QPoint(erster->x1(), erster->y1()), QPoint(erster->x2(), erster->y2())), QRect(35, 30, 11, 11));
    // The collection reports the new entry too; the operation's name comes last.
    EXPECT_EQ(u.Meldungen.count(QStringLiteral("Text einfügen")), 2);
    EXPECT_EQ(u.Meldungen.last(), QStringLiteral("Verschieben"));
}

TEST(Kartenwerkzeuge, StaedteWerdenAlsEineBearbeitungGemeldet)
{
    Ansichtumgebung u;
    clsOrte& orte = Modellzugang(*u.Dok).Orte();
    const int vorher = orte.Count();
    u.Dok->OrtNeu(QStringLiteral("D"));
    ASSERT_EQ(orte.Count(), vorher + 1);
    u.Dok->OrtUebernehmen(QStringLiteral("Neuer Ort"), QStringLiteral("Kaarst"), 40000, 12, 3, QStringLiteral("D"),
                          QStringLiteral("41564"));
    EXPECT_EQ(orte.Count(), vorher + 1) << "the new place is replaced, not kept beside it";
    EXPECT_GT(orte.Index(QStringLiteral("Kaarst")), 0);
    u.Dok->OrtLoeschen(QStringLiteral("Kaarst"));
    EXPECT_EQ(orte.Count(), vorher);
    u.Dok->StaedteEinstellen(*u.K, u.K->OrteAnzeigen(), u.K->StaedteAb(), u.K->StaedtePunkte());
    EXPECT_EQ(u.Meldungen.size(), 3) << "an unchanged setting is no edit";
    u.Dok->StaedteEinstellen(*u.K, true, 50000, true);
    EXPECT_EQ(u.K->StaedteAb(), 50000);
    EXPECT_EQ(u.Meldungen, QStringList(4, QStringLiteral("Städtenamen")));
}
