#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "support/Farben.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "map/Kartenbearbeitung.h"
#include "render/Bearbeitungsansicht.h"
#include "render/Bildausgabe.h"
#include "render/KartenZeichnen.h"
#include "render/QtZeichenflaeche.h"
#include "render/Skalierung.h"
#include "support/Testkarte.h"
#include "territories/clsGebiete.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {


// A 4 x 2 grid of 100-unit squares in one green territory.
struct Bearbeitungsumgebung
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;
    const QSize Groesse{400, 300};

    Bearbeitungsumgebung()
    {
        Datei.GitterHinzufuegen(4, 2, 10000, 1, 100);
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        Modellzugang(*Dok).Gebiete().Add(0, 0, 1, QStringLiteral("Alle"), kGruen, {});
        Modellzugang(*Dok).Gebiete().AddGebietsGruppe({10000, 10007, 1, 1});
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
        clsKarte* k = Modellzugang(*Dok).Karten().Item(1);
        k->SetX1(0);
        k->SetY1(0);
        k->SetX2(Groesse.width());
        k->SetY2(Groesse.height());
    }

    QPoint Pixel(int mx, int my) { return Skalieren(Zielgeraet{}, *Dok, *Dok->Karten().Item(1), 1.0).Punkt(mx, my); }
    uint32_t Farbe(const QImage& bild, QPoint p) { return FarbeAusQColor(bild.pixel(p)); }
};

} // namespace

TEST(Bearbeitungsansicht, HintergrundbildLiegtUnterDenFlaechen)
{
    Bearbeitungsumgebung u;
    QImage karte(3, 2, QImage::Format_RGB32);
    karte.fill(QColor(0, 0, 255));
    // 20 map units per picture pixel: 60 x 40 units from the map's top-left corner.
    u.Dok->SetHintergrundbild(karte, 0, 0, 1, true);
    const QPoint innen = u.Pixel(30, 180);
    const QPoint aussen = u.Pixel(90, 120); // right of and below the picture

    const struct
    {
        bool edit;
        bool transparent;
        uint32_t innen;
    } faelle[] = {
        {true, true, kBlau},   // areas without fill over the picture
        {true, false, kGruen}, // filled areas cover it
        {false, true, kGruen}, // outside the tool no picture
    };
    for (const auto& f : faelle) {
        u.Dok->SetEditModus(f.edit);
        u.Dok->SetHintergrundbild(karte, 0, 0, 1, f.transparent);
        const QImage bild = DokumentAlsBild(*u.Dok, u.Groesse);
        EXPECT_EQ(u.Farbe(bild, innen), f.innen) << f.edit << f.transparent;
        EXPECT_NE(u.Farbe(bild, aussen), kBlau);
    }
}

TEST(Bearbeitungsansicht, MarkenDesGewaehltenGebiets)
{
    Bearbeitungsumgebung u;
    clsKartenbearbeitung b(u.App->Grundkarte());
    b.AuswahlFlaeche = 6; // (100,100)-(200,200)
    b.AuswahlAbschnitt = 0;
    // The territory's label, with its halo, in the top right square, away
    // from the corners looked at.
    Modellzugang(*u.Dok).Gebiete().ItemNr(1)->SetX(350);
    Modellzugang(*u.Dok).Gebiete().ItemNr(1)->SetY(150);
    ZeichenHaken haken;
    haken.Bearbeitung = [&b](Zeichenflaeche& z, const Skalierung& s, const QRect&, const clsDokument&, const clsKarte&,
                             double) { BearbeitungsmarkenZeichnen(z, s, b); };
    u.Dok->SetEditModus(true);
    const QImage bild = DokumentAlsBild(*u.Dok, u.Groesse, 1.0, haken);
    // The corners inside the territory (its outer border is drawn later, over the markers).
    for (const QPoint ecke : {u.Pixel(100, 100), u.Pixel(200, 100)})
        EXPECT_EQ(u.Farbe(bild, ecke), kRot) << ecke.x() << "," << ecke.y();
    EXPECT_EQ(u.Farbe(bild, u.Pixel(150, 150)), kRot); // the label anchor
    EXPECT_NE(u.Farbe(bild, u.Pixel(300, 100)), kRot); // corners of other areas are not marked

    u.Dok->SetEditModus(false);
    const QImage ohne = DokumentAlsBild(*u.Dok, u.Groesse, 1.0, haken);
    EXPECT_NE(u.Farbe(ohne, u.Pixel(100, 100)), kRot);
}
