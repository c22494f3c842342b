// Catchment zones on the shipped base map in a document from the template
// "Vorwahlgebiete", whose territories have colours of their own: after
// "Jetzt berechnen" the zones show in the class colours, everything outside
// them is neutral (white), and the legend names the zones by their radii.

#include "Fensterumgebung.h"
#include "document/Modellzugang.h"

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "render/Skalierung.h"
#include "render/Zeichenflaeche.h"
#include "territories/clsGebiete.h"
#include "ui/Planungsbefehle.h"
#include "ui/frmEinzugsbereich.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The area of a postal code of Germany on the shipped map.
const Flaeche& EinzugFlaeche(const clsApp& app, int32_t plz)
{
    const int d = app.KartenDef().index(QStringLiteral("D"));
    const int16_t i = app.Grundkarte().PLZIndex(d, plz);
    EXPECT_GT(i, 0) << plz;
    return app.Grundkarte().Flaechen[static_cast<size_t>(i)];
}

QColor EinzugFarbe(uint32_t farbe)
{
    return QColor::fromRgb(QRgbAusFarbe(farbe));
}

} // namespace

TEST(Einzugsgebietsfarben, AusserhalbDerZonenNeutralUndDieLegendeNenntDieZonen)
{
    GeskriptetMeldungen meldung;
    clsApp app(QStringLiteral(MAPORA_SHARE_DIR), meldung);
    frmMain f(app);
    PlanungsbefehleAnbinden(f);
    f.resize(1000, 800);
    f.show();
    ASSERT_TRUE(f.DokumentErsetzen(true, QStringLiteral(MAPORA_SHARE_DIR "/Vorlagen/Vorwahlgebiete.vkg"), false));
    clsDokument* dok = app.ActiveDokument();
    ASSERT_NE(dok, nullptr);
    ASSERT_GT(dok->Gebiete().Count(), 10) << "the template's prefix regions";
    // Only the fills: no labels, places or outlines over the sampled pixels.
    for (int i = 1; i <= dok->Karten().Count(); ++i) {
        clsKarte* k = Modellzugang(*dok).Karten().Item(i);
        k->SetPostleitzahlenAnzeigen(false);
        k->SetOrtsbezeichnungenAnzeigen(false);
        k->SetOrteAnzeigen(false);
        k->SetGebieteAnzeigen(false);
        k->SetPLZGebieteAnzeigen(false);
        k->SetFahnenAnzeigen(false);
    }

    // A flag in Kassel (34117); Hanover lies about 120 km away, Munich far.
    const Flaeche& kassel = EinzugFlaeche(app, 34117);
    Modellzugang(*dok).Fahnen().Add(34117, kassel.Landindex, static_cast<int16_t>(kassel.BezX),
                                    static_cast<int16_t>(kassel.BezY), QStringLiteral("Filiale"), 255, 2, false, {}, {},
                                    {});
    f.Neuzeichnen();
    clsKarte& karte = Modellzugang(*app.ActiveDokument()).Karte(*app.ActiveKarte());
    const auto pixel = [&](int32_t plz) {
        const Flaeche& fl = EinzugFlaeche(app, plz);
        const QPoint p = Skalieren(Zielgeraet{}, *dok, karte, f.Anzeigezoom()).Punkt(fl.BezX, fl.BezY);
        EXPECT_TRUE(f.picAnsicht->Bild().rect().contains(p)) << plz;
        return f.picAnsicht->Bild().pixelColor(p);
    };
    const QColor muenchenVorher = pixel(80331);
    ASSERT_NE(muenchenVorher, QColor(Qt::white)) << "the template colours its prefix regions";

    bool gesehen = false;
    Beantworten<frmEinzugsbereich>([&](frmEinzugsbereich* d) {
        gesehen = true;
        auto* zone1 = Regler<QLineEdit>(*d, "txtZone1");
        auto* zone2 = Regler<QLineEdit>(*d, "txtZone2");
        zone1->selectAll();
        QTest::keyClicks(zone1, QStringLiteral("50"));
        zone2->selectAll();
        QTest::keyClicks(zone2, QStringLiteral("50"));
        QTest::mouseClick(Regler<QPushButton>(*d, "cmdBerechnen"), Qt::LeftButton);
        d->reject();
    });
    f.Befehl(QStringLiteral("Einzugsgebiete"))->trigger();
    ASSERT_TRUE(gesehen);
    ASSERT_EQ(dok->Umkreise().EZone1, 50);
    ASSERT_EQ(dok->Umkreise().EZone2, 50);
    f.Neuzeichnen();

    // On the map: Munich (over 300 km away) neutral, Göttingen (about 40 km)
    // in the colour of zone 1, Hanover (about 120 km) outside as well.
    const clsFarbtabelle& farben = dok->Farben();
    const int h = dok->Abstufungen();
    ASSERT_GE(h, 2);
    EXPECT_EQ(pixel(80331), QColor(Qt::white)) << "outside the zones: no class or territory colour";
    EXPECT_EQ(pixel(30159), QColor(Qt::white));
    EXPECT_EQ(pixel(37073), EinzugFarbe(farben.StufeFarbe(h))) << "zone 1";

    // The legend: its heading and the zones with their radii.
    EXPECT_EQ(karte.LegendeText(), QStringLiteral("Einzugsgebiete"));
    EXPECT_EQ(farben.StufeText(h), QStringLiteral("Zone 1 (bis 50 km)"));
    EXPECT_EQ(farben.StufeText(1), QStringLiteral("Zone 2 (bis 100 km)"));
    for (int k = 2; k < h; ++k) {
        const QString text = farben.StufeText(k);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Zone 2 (bis "))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral(" km)"))) << text.toStdString();
    }
    // Every zone value lands in its own class.
    for (int k = 1; k <= h; ++k)
        EXPECT_EQ(farben.StufeBisText(k).toDouble(), k) << k;
}
