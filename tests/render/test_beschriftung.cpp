// Labels without overlaps on the shipped map, and smooth edges.

#include "core/Meldungen.h"
#include "core/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/FahnenZeichnen.h"
#include "flags/clsFahnen.h"
#include "map/clsOrte.h"
#include "render/Beschriftung.h"
#include "render/Bildausgabe.h"
#include "render/KartenZeichnen.h"
#include "render/QtZeichenflaeche.h"
#include "render/Skalierung.h"
#include "support/Testkarte.h"
#include "territories/GebietsAnsichtKarte.h"
#include "territories/clsGebiete.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

constexpr uint32_t kWeiss = 0xFFFFFF;
constexpr uint32_t kSchwarz = 0;
const QSize kGroesse(1920, 1080);

// A document on the shipped base map, made from a shipped template; one per
// template for all tests (loading the map takes a moment).
struct Landkarte
{
    KonsolenMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    clsDokument* Dok = nullptr;
    int32_t StaedteAb = 0;

    explicit Landkarte(const QString& vorlage)
    {
        Dok = App.Dokumente().Add(true, QDir(QStringLiteral(MAPORA_SHARE_DIR "/Vorlagen")).filePath(vorlage));
        StaedteAb = Dok->Karten().Item(1)->StaedteAb;
    }
};

Landkarte& Karte(const QString& vorlage)
{
    static std::map<QString, std::unique_ptr<Landkarte>> karten;
    auto& k = karten[vorlage];
    if (!k)
        k = std::make_unique<Landkarte>(vorlage);
    // Each test starts from the template's view.
    clsKarte& ansicht = *k->Dok->Karten().Item(1);
    ansicht.F = 1;
    ansicht.x0 = 0;
    ansicht.y0 = 0;
    ansicht.StaedteAb = k->StaedteAb;
    ansicht.StrassenAnzeigen = false;
    return *k;
}

Beschriftungsplan Plan(clsDokument& dok)
{
    clsKarte& k = *dok.Karten().Item(1);
    k.x1 = 0;
    k.y1 = 0;
    k.x2 = kGroesse.width();
    k.y2 = kGroesse.height();
    QImage bild = QtZeichenflaeche::NeuesBild(kGroesse.width(), kGroesse.height());
    QtZeichenflaeche z(bild, false);
    return BeschriftungPlanen(z, Bildziel(dok), dok, k, 1.0, FahnenHaken(dok.App()));
}

void StadtansichtKoeln(clsKarte& k)
{
    k.F = 16;
    ASSERT_TRUE(k.GeheZu(QStringLiteral("50667")));
}

int OrtNummer(const clsDokument& dok, const QString& name)
{
    for (int i = 1; i <= dok.Orte().Count(); ++i) {
        if (dok.Orte().Item(i)->Name == name)
            return i;
    }
    return 0;
}

bool Fest(const Beschriftungskasten& k)
{
    return k.Art == Beschriftungsart::Fahne || k.Art == Beschriftungsart::Text || k.Art == Beschriftungsart::Legende;
}

// No two placed labels come closer than the gap of 2 pixels; fixed boxes
// (flags, texts, legend and scale bar) may overlap each other, but no label
// overlaps them.
void OhneUeberschneidung(const Beschriftungsplan& p, const std::string& fall)
{
    int fehler = 0;
    for (size_t i = 0; i < p.Gesetzt.size(); ++i) {
        const Beschriftungskasten& a = p.Gesetzt[i];
        const QRectF ra = a.Rechteck.adjusted(-1, -1, 1, 1);
        for (size_t j = i + 1; j < p.Gesetzt.size() && fehler < 5; ++j) {
            const Beschriftungskasten& b = p.Gesetzt[j];
            if (Fest(a) && Fest(b))
                continue;
            const QRectF rb = b.Rechteck.adjusted(-1, -1, 1, 1);
            const bool ueber = ra.left() < rb.right() && rb.left() < ra.right() && ra.top() < rb.bottom()
                               && rb.top() < ra.bottom();
            if (ueber) {
                ++fehler;
                ADD_FAILURE() << fall << ": \"" << a.Text.toStdString() << "\" und \"" << b.Text.toStdString()
                              << "\" überschneiden sich";
            }
        }
    }
}

} // namespace

TEST(Beschriftung, RasterLaesstAbstandZwischenKaesten)
{
    Kastenraster r(QRect(0, 0, 200, 100), 2, 16);
    EXPECT_TRUE(r.Frei(QRectF(10, 10, 50, 10)));
    r.Belegen(QRectF(10, 10, 50, 10));
    // Right of it: 1 pixel apart is too close, 2 are enough.
    EXPECT_FALSE(r.Frei(QRectF(61, 10, 20, 10)));
    EXPECT_TRUE(r.Frei(QRectF(62, 10, 20, 10)));
    // Spanning many cells, and boxes reaching out of the area.
    r.Belegen(QRectF(-50, 60, 400, 5));
    EXPECT_FALSE(r.Frei(QRectF(190, 50, 30, 12)));
    EXPECT_FALSE(r.Frei(QRectF(-45, 62, 10, 1)));
    EXPECT_TRUE(r.Frei(QRectF(-80, 62, 10, 1)));
    EXPECT_TRUE(r.Frei(QRectF(100, 80, 10, 10)));
    EXPECT_FALSE(r.Frei(QRectF(0, 0, 200, 100)));
    EXPECT_EQ(r.Anzahl(), 2);
}

TEST(Beschriftung, VorlagenSchaltenDieBeschriftungOhneUeberschneidungEin)
{
    for (const char* vorlage : {"Standard.vkg", "Vorwahlgebiete.vkg"}) {
        Landkarte& l = Karte(QString::fromLatin1(vorlage));
        for (int i = 1; i <= l.Dok->Karten().Count(); ++i)
            EXPECT_TRUE(l.Dok->Karten().Item(i)->BeschriftungenOhneUeberschneidung) << vorlage << " Karte " << i;
    }
}

// National view and a city view around Cologne, with the places of the
// template and with every place, with and without roads.
TEST(Beschriftung, GesetzteKaestenUeberschneidenSichNicht)
{
    for (const char* vorlage : {"Standard.vkg", "Vorwahlgebiete.vkg"}) {
        for (const bool stadt : {false, true}) {
            for (const bool alleOrte : {false, true}) {
                Landkarte& l = Karte(QString::fromLatin1(vorlage));
                clsKarte& k = *l.Dok->Karten().Item(1);
                k.x1 = 0;
                k.y1 = 0;
                k.x2 = kGroesse.width();
                k.y2 = kGroesse.height();
                if (stadt)
                    StadtansichtKoeln(k);
                if (alleOrte)
                    k.StaedteAb = 1;
                k.StrassenAnzeigen = alleOrte;
                const std::string fall = std::string(vorlage) + (stadt ? " Köln" : " national")
                                         + (alleOrte ? " alle Orte mit Straßen" : "");
                const Beschriftungsplan p = Plan(*l.Dok);
                EXPECT_TRUE(p.Aktiv);
                EXPECT_GT(p.Gesetzt.size(), 10u) << fall;
                OhneUeberschneidung(p, fall);
                if (alleOrte) {
                    EXPECT_FALSE(p.Ausgelassen.empty()) << fall;
                }
                int schilder = 0;
                int orte = 0;
                int plz = 0;
                for (const Beschriftungskasten& b : p.Gesetzt) {
                    orte += b.Art == Beschriftungsart::Ort;
                    plz += b.Art == Beschriftungsart::PLZ;
                }
                for (const auto* liste : {&p.Gesetzt, &p.Ausgelassen}) {
                    for (const Beschriftungskasten& b : *liste)
                        schilder += b.Art == Beschriftungsart::Schild;
                }
                EXPECT_GT(orte, 0) << fall;
                EXPECT_EQ(schilder, 0) << "the shipped map has no road signs";
                if (stadt) {
                    EXPECT_GT(plz, 10) << fall;
                }
            }
        }
    }
}

TEST(Beschriftung, GroessteOrteGewinnen)
{
    Landkarte& l = Karte(QStringLiteral("Standard.vkg"));
    clsKarte& k = *l.Dok->Karten().Item(1);
    k.StaedteAb = 100000;
    const int frankfurt = OrtNummer(*l.Dok, QStringLiteral("Frankfurt am Main"));
    const int offenbach = OrtNummer(*l.Dok, QStringLiteral("Offenbach"));
    ASSERT_GT(frankfurt, 0);
    ASSERT_GT(offenbach, 0);
    const Beschriftungsplan p = Plan(*l.Dok);
    EXPECT_GE(Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(frankfurt)), 0);
    EXPECT_LT(Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(offenbach)), 0);
    // Every place of a million inhabitants and more is labelled.
    for (int i = 1; i <= l.Dok->Orte().Count(); ++i) {
        if (l.Dok->Orte().Item(i)->Einwohner >= 1000000) {
            EXPECT_GE(Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(i)), 0)
                << l.Dok->Orte().Item(i)->Name.toStdString();
        }
    }
}

TEST(Beschriftung, AusgelasseneBeschriftungKommtBeimVergroessernWieder)
{
    Landkarte& l = Karte(QStringLiteral("Standard.vkg"));
    clsKarte& k = *l.Dok->Karten().Item(1);
    k.StaedteAb = 100000;
    const int offenbach = OrtNummer(*l.Dok, QStringLiteral("Offenbach"));
    ASSERT_GT(offenbach, 0);
    Beschriftungsplan p = Plan(*l.Dok);
    ASSERT_LT(Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(offenbach)), 0);
    k.F = 16;
    ASSERT_TRUE(k.GeheZu(QStringLiteral("63065")));
    p = Plan(*l.Dok);
    EXPECT_GE(Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(offenbach)), 0);
    EXPECT_GE(Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(OrtNummer(*l.Dok, QStringLiteral("Frankfurt am Main")))), 0);

    // Postal codes left out in a region come back when zoomed in on them.
    k.F = 8;
    ASSERT_TRUE(k.GeheZu(QStringLiteral("50667")));
    p = Plan(*l.Dok);
    std::vector<std::pair<int, QString>> ausgelassen;
    for (const Beschriftungskasten& b : p.Ausgelassen) {
        if (b.Art == Beschriftungsart::PLZ && ausgelassen.size() < 5)
            ausgelassen.emplace_back(b.Nummer, b.Text);
    }
    ASSERT_FALSE(ausgelassen.empty());
    for (const auto& [nummer, code] : ausgelassen) {
        k.F = 64;
        ASSERT_TRUE(k.GeheZu(code)) << code.toStdString();
        p = Plan(*l.Dok);
        EXPECT_GE(Beschriftungsplan::Wert(p.Flaechen, static_cast<size_t>(nummer)), 0) << code.toStdString();
    }
}

TEST(Beschriftung, FahnenBleibenUndBeschriftungenWeichenIhnenAus)
{
    Landkarte& l = Karte(QStringLiteral("Standard.vkg"));
    const int koeln = OrtNummer(*l.Dok, QStringLiteral("Köln"));
    ASSERT_GT(koeln, 0);
    Beschriftungsplan p = Plan(*l.Dok);
    const int lage = Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(koeln));
    ASSERT_GE(lage, 0);
    QRectF name;
    for (const Beschriftungskasten& b : p.Gesetzt) {
        if (b.Art == Beschriftungsart::Ort && b.Nummer == koeln)
            name = b.Rechteck;
    }
    ASSERT_FALSE(name.isEmpty());
    // A flag with a text box standing right on the name of Cologne.
    const Skalierung s = Skalieren(Bildziel(*l.Dok), *l.Dok, *l.Dok->Karten().Item(1), 1.0);
    const QPoint punkt = s.Kartenpunkt(name.center().x(), name.bottom());
    const int nr = l.Dok->Fahnen().Add(50667, 1, static_cast<int16_t>(punkt.x()), static_cast<int16_t>(punkt.y()),
                                       QStringLiteral("Filiale Köln"), 255, 1, false, QString(), QString(), QString());
    p = Plan(*l.Dok);
    l.Dok->Fahnen().Remove(nr);
    ASSERT_FALSE(p.Gesetzt.empty());
    EXPECT_EQ(p.Gesetzt.front().Art, Beschriftungsart::Fahne);
    OhneUeberschneidung(p, "Fahne bei Köln");
    EXPECT_NE(Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(koeln)), lage);
}

// The legend and the scale bar are drawn over the map: moved onto the
// country, they are fixed boxes exactly where they are drawn, and the
// labels that stood there give way.
TEST(Beschriftung, LegendeUndMassstabSindFesteKaesten)
{
    Landkarte& l = Karte(QStringLiteral("Standard.vkg"));
    clsKarte& k = *l.Dok->Karten().Item(1);
    const bool legende = k.LegendeAnzeigen;
    const bool massstab = k.MassstabAnzeigen;
    const int lx = k.LegendeX();
    const int ly = k.LegendeY();
    const int mx = k.MassstabX();
    const int my = k.MassstabY();
    k.LegendeAnzeigen = false;
    k.MassstabAnzeigen = false;
    const Beschriftungsplan ohne = Plan(*l.Dok);
    k.LegendeAnzeigen = true;
    k.MassstabAnzeigen = true;
    k.SetLegendeX(20);
    k.SetLegendeY(40);
    k.SetMassstabX(0);
    k.SetMassstabY(60);
    const Beschriftungsplan mit = Plan(*l.Dok);
    DokumentAlsBild(*l.Dok, kGroesse, 1.0, FahnenHaken(l.App));
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    k.GetLegendenKoord(x1, y1, x2, y2);
    const QRect gezeichneteLegende(QPoint(x1, y1), QPoint(x2, y2));
    k.GetMassstabKoord(x1, y1, x2, y2);
    const QRect gezeichneterMassstab(QPoint(x1, y1), QPoint(x2, y2));
    k.LegendeAnzeigen = legende;
    k.MassstabAnzeigen = massstab;
    k.SetLegendeX(lx);
    k.SetLegendeY(ly);
    k.SetMassstabX(mx);
    k.SetMassstabY(my);

    std::vector<QRectF> feste;
    for (const Beschriftungskasten& b : mit.Gesetzt) {
        if (b.Art == Beschriftungsart::Legende)
            feste.push_back(b.Rechteck);
    }
    ASSERT_EQ(feste.size(), 2u);
    EXPECT_TRUE(feste[0].contains(QRectF(gezeichneteLegende))) << "Legende";
    EXPECT_TRUE(feste[1].contains(QRectF(gezeichneterMassstab))) << "Maßstab";
    OhneUeberschneidung(mit, "Legende und Maßstab über dem Land");
    int darunter = 0;
    for (const Beschriftungskasten& b : ohne.Gesetzt) {
        darunter += b.Rechteck.intersects(feste[0]) || b.Rechteck.intersects(feste[1]) ? 1 : 0;
    }
    EXPECT_GT(darunter, 0) << "labels stood where legend and scale bar now are";
}

// Road signs come last; of two on one spot only the first is placed.
TEST(Beschriftung, StrassenschilderWeichenEinander)
{
    Testkarte datei;
    datei.GitterHinzufuegen(4, 2, 10000, 1, 100);
    datei.Abschnitte.push_back({10, 10, 390, 190, QStringLiteral("10000"), 1, 1});
    datei.Labels.push_back({150, 100, QStringLiteral("10001"), 1, 1, QStringLiteral("A1")});
    datei.Labels.push_back({152, 101, QStringLiteral("10001"), 1, 1, QStringLiteral("A3")});
    datei.Labels.push_back({350, 50, QStringLiteral("10003"), 1, 1, QStringLiteral("A4")});
    datei.Schreiben();
    GeskriptetMeldungen meldung;
    clsApp app(datei.Ordner(), meldung);
    clsDokument& dok = *app.Dokumente().Add(true, QString());
    clsKarte& k = *dok.Karten().Item(1);
    k.StrassenAnzeigen = true;
    k.PostleitzahlenAnzeigen = false;
    k.OrtsbezeichnungenAnzeigen = false;
    k.GebieteAnzeigen = false;
    k.x1 = 0;
    k.y1 = 0;
    k.x2 = 400;
    k.y2 = 200;
    QImage bild = QtZeichenflaeche::NeuesBild(400, 200);
    QtZeichenflaeche z(bild, false);
    const Beschriftungsplan p = BeschriftungPlanen(z, Bildziel(dok), dok, k, 1.0);
    EXPECT_EQ(Beschriftungsplan::Wert(p.Schilder, 1), 0);
    EXPECT_LT(Beschriftungsplan::Wert(p.Schilder, 2), 0);
    EXPECT_EQ(Beschriftungsplan::Wert(p.Schilder, 3), 0);
    OhneUeberschneidung(p, "Schilder");
}

// Smoothing follows the option; off (and always on printers) the drawing is
// the one without it.
TEST(Beschriftung, KantenglaettungNurMitDerOption)
{
    Landkarte& l = Karte(QStringLiteral("Standard.vkg"));
    const QSize groesse(800, 600);
    const auto zeichnen = [&](const Zielgeraet& ziel, bool drucker) {
        QImage bild = QtZeichenflaeche::NeuesBild(groesse.width(), groesse.height());
        QtZeichenflaeche z(bild, drucker);
        KartenZeichnen(z, ziel, *l.Dok, 1.0, true);
        return bild;
    };
    l.App.Options().Kantenglaettung = false;
    // Texts drawn for the first time take the painter, later their kept
    // glyphs: the comparison starts from the second picture.
    DokumentAlsBild(*l.Dok, groesse);
    const QImage aus = DokumentAlsBild(*l.Dok, groesse);
    EXPECT_FALSE(Bildziel(*l.Dok).Kantenglaettung);
    EXPECT_EQ(aus, zeichnen(Zielgeraet{}, false));
    l.App.Options().Kantenglaettung = true;
    EXPECT_TRUE(Bildziel(*l.Dok).Kantenglaettung);
    const QImage an = DokumentAlsBild(*l.Dok, groesse);
    // Only the edges change.
    int anders = 0;
    for (int y = 0; y < groesse.height(); ++y) {
        for (int x = 0; x < groesse.width(); ++x)
            anders += an.pixel(x, y) != aus.pixel(x, y);
    }
    EXPECT_GT(anders, 1000);
    EXPECT_LT(anders, groesse.width() * groesse.height() / 3);
    // A printer surface never smooths.
    Zielgeraet glatt;
    glatt.Kantenglaettung = true;
    EXPECT_EQ(zeichnen(glatt, true), zeichnen(Zielgeraet{}, true));
}

// A territory label left out is not found under the mouse either: a click
// there does not pick up a label the user cannot see.
TEST(Beschriftung, AusgelasseneGebietsbezeichnungWirdNichtGetroffen)
{
    Testkarte datei;
    datei.GitterHinzufuegen(4, 2, 10000, 1, 100);
    datei.Schreiben();
    GeskriptetMeldungen meldung;
    clsApp app(datei.Ordner(), meldung);
    clsDokument& dok = *app.Dokumente().Add(true, QString());
    clsGebiete& g = dok.Gebiete();
    g.Add(150, 100, 1, QStringLiteral("Nord"), 0x00FF00, {});
    g.Add(175, 100, 2, QStringLiteral("Südwestgebiet"), 0xFF0000, {});
    g.AddGebietsGruppe({10000, 10003, 1, 1});
    g.AddGebietsGruppe({10004, 10007, 2, 1});
    dok.ZuordnungNeuBerechnen();
    int zweites = 0;
    for (int i = 1; i <= g.Count(); ++i)
        zweites = g.Item(i)->Nr == 2 ? i : zweites;
    ASSERT_GT(zweites, 0);
    clsKarte& k = *dok.Karten().Item(1);
    k.PostleitzahlenAnzeigen = false;
    k.OrtsbezeichnungenAnzeigen = false;
    const QSize groesse(400, 200);
    DokumentAlsBild(dok, groesse);
    QImage bild = QtZeichenflaeche::NeuesBild(groesse.width(), groesse.height());
    QtZeichenflaeche z(bild, false);
    const Beschriftungsplan p = BeschriftungPlanen(z, Bildziel(dok), dok, k, 1.0);
    ASSERT_LT(Beschriftungsplan::Wert(p.Gebiete, static_cast<size_t>(zweites)), 0);
    QRectF kasten;
    for (const Beschriftungskasten& b : p.Ausgelassen) {
        if (b.Art == Beschriftungsart::Gebiet && b.Nummer == zweites)
            kasten = b.Rechteck;
    }
    ASSERT_FALSE(kasten.isEmpty());
    const QPointF punkt(kasten.right() - 3, kasten.center().y());
    for (const Beschriftungskasten& b : p.Gesetzt)
        ASSERT_FALSE(b.Rechteck.contains(punkt)) << "the point lies on the left-out label only";

    double x = punkt.x();
    double y = punkt.y();
    EXPECT_EQ(g.GebietsbezeichnungFinden(GebietsAnsichtAus(k, dok, 1.0), x, y), 0);
    // Drawn without the placement, the label is there and is found.
    k.BeschriftungenOhneUeberschneidung = false;
    DokumentAlsBild(dok, groesse);
    x = punkt.x();
    y = punkt.y();
    EXPECT_EQ(g.GebietsbezeichnungFinden(GebietsAnsichtAus(k, dok, 1.0), x, y), zweites);
}
