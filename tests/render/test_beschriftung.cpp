// Labels without overlaps on the shipped map, and smooth edges.

#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "support/Farben.h"
#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "document/Suche.h"
#include "document/clsKarte.h"
#include "flags/FahnenZeichnen.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "map/clsOrte.h"
#include "render/Beschriftung.h"
#include "render/Bildausgabe.h"
#include "render/KartenZeichnen.h"
#include "render/QtZeichenflaeche.h"
#include "render/Skalierung.h"
#include "render/Zeichenflaeche.h"
#include "support/Testkarte.h"
#include "territories/GebieteErstellen.h"
#include "territories/GebietsAnsichtKarte.h"
#include "territories/clsGebiete.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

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
        StaedteAb = Dok->Karten().Item(1)->StaedteAb();
    }
};

Landkarte& Karte(const QString& vorlage)
{
    static std::map<QString, std::unique_ptr<Landkarte>> karten;
    auto& k = karten[vorlage];
    if (!k)
        k = std::make_unique<Landkarte>(vorlage);
    // Each test starts from the template's view.
    clsKarte& ansicht = *Modellzugang(*k->Dok).Karten().Item(1);
    ansicht.SetF(1);
    ansicht.SetX0(0);
    ansicht.SetY0(0);
    ansicht.SetStaedteAb(k->StaedteAb);
    ansicht.SetStrassenAnzeigen(false);
    return *k;
}

Beschriftungsplan Plan(clsDokument& dok)
{
    clsKarte& k = *Modellzugang(dok).Karten().Item(1);
    k.SetX1(0);
    k.SetY1(0);
    k.SetX2(kGroesse.width());
    k.SetY2(kGroesse.height());
    QImage bild = QtZeichenflaeche::NeuesBild(kGroesse.width(), kGroesse.height());
    QtZeichenflaeche z(bild, false);
    return BeschriftungPlanen(z, Bildziel(dok), dok, k, 1.0, FahnenHaken(dok.App()));
}

void StadtansichtKoeln(clsKarte& k)
{
    k.SetF(16);
    ASSERT_TRUE(GeheZu(k, QStringLiteral("50667")));
}

int OrtNummer(const clsDokument& dok, const QString& name)
{
    for (int i = 1; i <= dok.Orte().Count(); ++i) {
        if (dok.Orte().Item(i)->Name == name)
            return i;
    }
    return 0;
}

// Whether a place's area is on the document's map (the templates' place
// list names the cities of every country, their map may hold fewer).
bool AufKarte(const clsDokument& dok, const Ort& o)
{
    return dok.Gebgruppe(dok.App().KartenDef().index(o.Land), o.PLZ.toInt()) > 0;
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
            EXPECT_TRUE(l.Dok->Karten().Item(i)->BeschriftungenOhneUeberschneidung()) << vorlage << " Karte " << i;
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
                clsKarte& k = *Modellzugang(*l.Dok).Karten().Item(1);
                k.SetX1(0);
                k.SetY1(0);
                k.SetX2(kGroesse.width());
                k.SetY2(kGroesse.height());
                if (stadt)
                    StadtansichtKoeln(k);
                if (alleOrte)
                    k.SetStaedteAb(1);
                k.SetStrassenAnzeigen(alleOrte);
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
    clsKarte& k = *Modellzugang(*l.Dok).Karten().Item(1);
    k.SetStaedteAb(100000);
    const int frankfurt = OrtNummer(*l.Dok, QStringLiteral("Frankfurt am Main"));
    const int offenbach = OrtNummer(*l.Dok, QStringLiteral("Offenbach"));
    ASSERT_GT(frankfurt, 0);
    ASSERT_GT(offenbach, 0);
    const Beschriftungsplan p = Plan(*l.Dok);
    EXPECT_GE(Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(frankfurt)), 0);
    EXPECT_LT(Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(offenbach)), 0);
    // Every place of a million inhabitants and more on the map is labelled.
    for (int i = 1; i <= l.Dok->Orte().Count(); ++i) {
        const Ort* o = l.Dok->Orte().Item(i);
        if (o->Einwohner >= 1000000 && AufKarte(*l.Dok, *o)) {
            EXPECT_GE(Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(i)), 0)
                << l.Dok->Orte().Item(i)->Name.toStdString();
        }
    }
}

// A new plan from the standard template with Austria and Switzerland
// brought onto the map ("Länder und PLZ-Bereiche berechnen"): their cities
// are labelled by the same rules as the German ones, nationally and zoomed in.
TEST(Beschriftung, StaedteJedesLandesAufDerKarte)
{
    Landkarte l(QStringLiteral("Standard.vkg"));
    clsDokument& dok = *l.Dok;
    const clsKartenDef& laender = l.App.KartenDef();
    GebieteErstellenWahl wahl;
    wahl.Laender.assign(static_cast<size_t>(laender.Count()) + 1, 0);
    for (const char* land : {"D", "A", "CH"})
        wahl.Laender[static_cast<size_t>(laender.index(QString::fromLatin1(land)))] = -1;
    wahl.LandDefault = laender.index(QStringLiteral("D"));
    ASSERT_TRUE(GebieteErstellen(dok, wahl));
    clsKarte& k = *Modellzugang(dok).Karten().Item(1);
    k.SetF(1);
    k.SetX0(0);
    k.SetY0(0);
    k.SetStaedteAb(250000);
    auto beschriftet = [&](const Beschriftungsplan& p, const char* name) {
        const int nr = OrtNummer(dok, QString::fromUtf8(name));
        return nr > 0 && Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(nr)) >= 0;
    };
    Beschriftungsplan p = Plan(dok);
    for (const char* name : {"Berlin", "Wien", "Zürich"})
        EXPECT_TRUE(beschriftet(p, name)) << name;

    k.SetStaedteAb(100000);
    const struct
    {
        const char* code;
        std::initializer_list<const char*> namen;
    } ausschnitte[] = {{"A-4020", {"Linz", "Salzburg"}}, {"CH-3011", {"Bern", "Basel"}}};
    for (const auto& a : ausschnitte) {
        k.SetF(6);
        ASSERT_TRUE(GeheZu(k, QString::fromLatin1(a.code))) << a.code;
        p = Plan(dok);
        for (const char* name : a.namen)
            EXPECT_TRUE(beschriftet(p, name)) << a.code << " " << name;
    }
}

TEST(Beschriftung, AusgelasseneBeschriftungKommtBeimVergroessernWieder)
{
    Landkarte& l = Karte(QStringLiteral("Standard.vkg"));
    clsKarte& k = *Modellzugang(*l.Dok).Karten().Item(1);
    k.SetStaedteAb(100000);
    const int offenbach = OrtNummer(*l.Dok, QStringLiteral("Offenbach"));
    ASSERT_GT(offenbach, 0);
    Beschriftungsplan p = Plan(*l.Dok);
    ASSERT_LT(Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(offenbach)), 0);
    k.SetF(16);
    ASSERT_TRUE(GeheZu(k, QStringLiteral("63065")));
    p = Plan(*l.Dok);
    EXPECT_GE(Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(offenbach)), 0);
    EXPECT_GE(
        Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(OrtNummer(*l.Dok, QStringLiteral("Frankfurt am Main")))),
        0);

    // Postal codes left out in a region come back when zoomed in on them.
    k.SetF(8);
    ASSERT_TRUE(GeheZu(k, QStringLiteral("50667")));
    p = Plan(*l.Dok);
    std::vector<std::pair<int, QString>> ausgelassen;
    for (const Beschriftungskasten& b : p.Ausgelassen) {
        if (b.Art == Beschriftungsart::PLZ && ausgelassen.size() < 5)
            ausgelassen.emplace_back(b.Nummer, b.Text);
    }
    ASSERT_FALSE(ausgelassen.empty());
    for (const auto& [nummer, code] : ausgelassen) {
        k.SetF(64);
        ASSERT_TRUE(GeheZu(k, code)) << code.toStdString();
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
    const int nr = Modellzugang(*l.Dok).Fahnen().Add(50667, 1, static_cast<int16_t>(punkt.x()),
                                                     static_cast<int16_t>(punkt.y()), QStringLiteral("Filiale Köln"),
                                                     255, 1, false, QString(), QString(), QString());
    p = Plan(*l.Dok);
    Modellzugang(*l.Dok).Fahnen().Remove(nr);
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
    clsKarte& k = *Modellzugang(*l.Dok).Karten().Item(1);
    const bool legende = k.LegendeAnzeigen();
    const bool massstab = k.MassstabAnzeigen();
    const int lx = k.LegendeX();
    const int ly = k.LegendeY();
    const int mx = k.MassstabX();
    const int my = k.MassstabY();
    k.SetLegendeAnzeigen(false);
    k.SetMassstabAnzeigen(false);
    const Beschriftungsplan ohne = Plan(*l.Dok);
    k.SetLegendeAnzeigen(true);
    k.SetMassstabAnzeigen(true);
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
    k.SetLegendeAnzeigen(legende);
    k.SetMassstabAnzeigen(massstab);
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
    clsKarte& k = *Modellzugang(dok).Karten().Item(1);
    k.SetStrassenAnzeigen(true);
    k.SetPostleitzahlenAnzeigen(false);
    k.SetOrtsbezeichnungenAnzeigen(false);
    k.SetGebieteAnzeigen(false);
    k.SetX1(0);
    k.SetY1(0);
    k.SetX2(400);
    k.SetY2(200);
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
        ZeichnungUebernehmen(*l.Dok, KartenZeichnen(z, ziel, *l.Dok, 1.0, true));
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

namespace {

// Two territories on a grid of 4 x 2 areas (10000 to 10007), their labels
// set close together so that the second one must give way or be left out;
// the second territory begins at `ab`.
struct ZweiGebietsbezeichnungen
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    explicit ZweiGebietsbezeichnungen(int32_t ab)
    {
        Datei.GitterHinzufuegen(4, 2, 10000, 1, 100);
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        g.Add(150, 100, 1, QStringLiteral("Nord"), 0x00FF00, {});
        g.Add(175, 100, 2, QStringLiteral("Südwestgebiet"), 0xFF0000, {});
        g.AddGebietsGruppe({10000, ab - 1, 1, 1});
        g.AddGebietsGruppe({ab, 10007, 2, 1});
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
    }
};

} // namespace

// A territory label left out is not found under the mouse either: a click
// there does not pick up a label the user cannot see.
TEST(Beschriftung, AusgelasseneGebietsbezeichnungWirdNichtGetroffen)
{
    ZweiGebietsbezeichnungen u(10007);
    clsDokument& dok = *u.Dok;
    clsGebiete& g = Modellzugang(dok).Gebiete();
    // The second label stands on the first territory (its own is area
    // 10007 alone): moved a line or half its width, its middle stays off
    // its own area, so it has no other place to go.
    int zweites = 0;
    for (int i = 1; i <= g.Count(); ++i)
        zweites = g.Item(i)->Nr() == 2 ? i : zweites;
    ASSERT_GT(zweites, 0);
    clsKarte& k = *Modellzugang(dok).Karten().Item(1);
    k.SetPostleitzahlenAnzeigen(false);
    k.SetOrtsbezeichnungenAnzeigen(false);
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
    // Inside its letters: the box holds their halo too.
    const QPointF punkt(kasten.right() - 6, kasten.center().y());
    for (const Beschriftungskasten& b : p.Gesetzt)
        ASSERT_FALSE(b.Rechteck.contains(punkt)) << "the point lies on the left-out label only";

    double x = punkt.x();
    double y = punkt.y();
    EXPECT_EQ(g.GebietsbezeichnungFinden(GebietsAnsichtAus(k, dok, 1.0), x, y), 0);
    // Drawn without the placement, the label is there and is found.
    k.SetBeschriftungenOhneUeberschneidung(false);
    DokumentAlsBild(dok, groesse);
    x = punkt.x();
    y = punkt.y();
    EXPECT_EQ(g.GebietsbezeichnungFinden(GebietsAnsichtAus(k, dok, 1.0), x, y), zweites);
}

namespace {

// Pixels in a box close to a colour (the letters' cores of a text in it).
int Tinte(const QImage& bild, const QRectF& kasten, uint32_t farbe, int toleranz = 40)
{
    const QColor soll(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                      static_cast<int>((farbe >> 16) & 0xFF));
    const QRect r = kasten.toAlignedRect().intersected(bild.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            n += std::abs(c.red() - soll.red()) <= toleranz && std::abs(c.green() - soll.green()) <= toleranz
                         && std::abs(c.blue() - soll.blue()) <= toleranz
                     ? 1
                     : 0;
        }
    }
    return n;
}

// The view of size groesse centred on a map point at magnification F.
void Zentrieren(clsDokument& dok, clsKarte& k, QSize groesse, double F, int mx, int my)
{
    k.SetX1(0);
    k.SetY1(0);
    k.SetX2(groesse.width());
    k.SetY2(groesse.height());
    k.SetF(F);
    const Skalierung s = Skalieren(Zielgeraet{}, dok, k, 1.0);
    k.SetX0(-(mx - dok.x1()) + groesse.width() / 2.0 / s.f);
    k.SetY0(-(dok.y2() - my) + groesse.height() / 2.0 / s.f);
}

Beschriftungsplan PlanIn(clsDokument& dok, QSize groesse)
{
    clsKarte& k = *Modellzugang(dok).Karten().Item(1);
    k.SetX1(0);
    k.SetY1(0);
    k.SetX2(groesse.width());
    k.SetY2(groesse.height());
    QImage bild = QtZeichenflaeche::NeuesBild(groesse.width(), groesse.height());
    QtZeichenflaeche z(bild, false);
    return BeschriftungPlanen(z, Bildziel(dok), dok, k, 1.0, FahnenHaken(dok.App()));
}

const Beschriftungskasten* Gesetzt(const Beschriftungsplan& p, Beschriftungsart art, int nummer)
{
    for (const Beschriftungskasten& b : p.Gesetzt) {
        if (b.Art == art && b.Nummer == nummer)
            return &b;
    }
    return nullptr;
}

bool Ausgelassen(const Beschriftungsplan& p, Beschriftungsart art, int nummer)
{
    return std::any_of(p.Ausgelassen.begin(), p.Ausgelassen.end(),
                       [&](const Beschriftungskasten& b) { return b.Art == art && b.Nummer == nummer; });
}

} // namespace

// The code of a city's central area stands beside the city's name at every
// scale that labels the area: in the placement's record of drawn labels and,
// with its letters, in the pixels of its box. Vienna on a map with Austria.
TEST(Beschriftung, MittlereCodesDerStaedteErscheinenImBild)
{
    Landkarte l(QStringLiteral("Standard.vkg"));
    clsDokument& dok = *l.Dok;
    clsKarte& k = *Modellzugang(dok).Karten().Item(1);
    const clsGrundkarte& karte = l.App.Grundkarte();
    const int oesterreich = l.App.KartenDef().index(QStringLiteral("A"));
    ASSERT_GT(oesterreich, 1);
    Modellzugang(dok).Gebiete().Add(0, 0, 900, QStringLiteral("Österreich"), 0xFFEEDD, {});
    Modellzugang(dok).Gebiete().AddGebietsGruppe({0, 99999, 900, static_cast<int16_t>(oesterreich)});
    Modellzugang(dok).ZuordnungNeuBerechnen();
    const int wien = karte.PLZIndex(oesterreich, 1010);
    ASSERT_GT(wien, 0);
    const Flaeche& innenstadt = karte.Flaechen[static_cast<size_t>(wien)];
    Modellzugang(dok).Orte().Add(QStringLiteral("Wien"), 1691468, innenstadt.BezX, innenstadt.BezY, QStringLiteral("A"),
                                 QStringLiteral("1010"));

    struct Fall
    {
        const char* ort;
        int land;
        int32_t plz;
        const char* code;
    };
    const Fall faelle[] = {
        {"München", 1, 80331, "80331"}, {"Köln", 1, 50676, "50676"}, {"Wien", oesterreich, 1010, "1010"}};
    for (const Fall& fall : faelle) {
        const int flaeche = karte.PLZIndex(fall.land, fall.plz);
        ASSERT_GT(flaeche, 0) << fall.code;
        const int ort = OrtNummer(dok, QString::fromUtf8(fall.ort));
        ASSERT_GT(ort, 0) << fall.ort;
        const Flaeche& fl = karte.Flaechen[static_cast<size_t>(flaeche)];
        int beschriftet = 0;
        for (const double F : {32.0, 64.0, 128.0, 256.0}) {
            SCOPED_TRACE(testing::Message() << fall.code << " F = " << F);
            Zentrieren(dok, k, kGroesse, F, fl.BezX, fl.BezY);
            const Beschriftungsplan p = PlanIn(dok, kGroesse);
            const Beschriftungskasten* code = Gesetzt(p, Beschriftungsart::PLZ, flaeche);
            if (!code && !Ausgelassen(p, Beschriftungsart::PLZ, flaeche))
                continue; // too small for a label at this scale
            ++beschriftet;
            EXPECT_GE(Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(ort)), 0) << "the city keeps its name";
            ASSERT_NE(code, nullptr) << "the code is left out";
            EXPECT_EQ(code->Text.trimmed(), QString::fromLatin1(fall.code));
            OhneUeberschneidung(p, fall.code);
            const QImage bild = DokumentAlsBild(dok, kGroesse, 1.0, FahnenHaken(l.App));
            EXPECT_GT(Tinte(bild, code->Rechteck, k.PLZFont().Color), 10) << "no letters in the code's box";
        }
        EXPECT_GE(beschriftet, 2) << fall.code;
    }
}

// A name stands at most a step away from its place, or shows the place's
// point (the red dot), also when the view shows no points: Düsseldorf beside
// Essen and Duisburg is not read as a place at the Dutch border.
TEST(Beschriftung, VerschobenerNameZeigtSeinenPunkt)
{
    Landkarte& l = Karte(QStringLiteral("Standard.vkg"));
    clsKarte& k = *Modellzugang(*l.Dok).Karten().Item(1);
    ASSERT_FALSE(k.StaedtePunkte());
    const bool glatt = l.App.Options().Kantenglaettung;
    l.App.Options().Kantenglaettung = false;
    const int duesseldorf = OrtNummer(*l.Dok, QStringLiteral("Düsseldorf"));
    ASSERT_GT(duesseldorf, 0);
    struct Fall
    {
        double F;
        int32_t ab;
    };
    // National views, and the Ruhr close up where the places crowd.
    for (const Fall fall : {Fall{1, 100000}, Fall{1, 20000}, Fall{4, 10000}, Fall{10, 5000}, Fall{10, 1}}) {
        SCOPED_TRACE(testing::Message() << "F = " << fall.F << ", from " << fall.ab);
        k.SetF(fall.F);
        k.SetStaedteAb(fall.ab);
        k.SetX0(0);
        k.SetY0(0);
        if (fall.F > 1) {
            ASSERT_TRUE(GeheZu(k, QStringLiteral("45879")));
        }
        const Beschriftungsplan p = Plan(*l.Dok);
        const QImage bild = DokumentAlsBild(*l.Dok, kGroesse, 1.0, FahnenHaken(l.App));
        const Skalierung s = Skalieren(Bildziel(*l.Dok), *l.Dok, k, 1.0);
        for (const Beschriftungskasten& b : p.Gesetzt) {
            if (b.Art != Beschriftungsart::Ort)
                continue;
            const Ort* o = l.Dok->Orte().Item(b.Nummer);
            const QPoint punkt = s.Punkt(o->X, o->Y);
            if (!bild.rect().contains(punkt))
                continue;
            const bool rot = FarbeAusQColor(bild.pixel(punkt)) == 255;
            if (b.Nummer == duesseldorf) {
                EXPECT_LT(b.Lage, 16) << "Düsseldorf two steps away from its place";
            }
            if (b.Lage >= 8) {
                EXPECT_TRUE(rot) << o->Name.toStdString() << " stands away from its place without its point";
                EXPECT_TRUE(b.Rechteck.contains(QPointF(punkt))) << "the point belongs to the name's box";
            } else {
                EXPECT_FALSE(rot) << o->Name.toStdString() << " shows a point the view does not ask for";
            }
        }
    }
    l.App.Options().Kantenglaettung = glatt;
}

// In a new document, the national view draws no postal code below a
// readable size: the option's smallest size, which the templates set to a
// readable 6 points.
TEST(Beschriftung, PostleitzahlenErstAbLesbarerGroesse)
{
    Landkarte& l = Karte(QStringLiteral("Standard.vkg"));
    clsKarte& k = *Modellzugang(*l.Dok).Karten().Item(1);
    EXPECT_GE(k.PLZFontMin(), 6);
    int codes = 0;
    for (const double F : {1.0, 1.5, 2.0, 3.0}) {
        k.SetF(F);
        const Beschriftungsplan p = PlanIn(*l.Dok, QSize(1100, 1300));
        for (const auto* liste : {&p.Gesetzt, &p.Ausgelassen}) {
            for (const Beschriftungskasten& b : *liste) {
                if (b.Art != Beschriftungsart::PLZ)
                    continue;
                ++codes;
                EXPECT_GE(b.Groesse, 6.0) << b.Text.toStdString() << " at F = " << F;
            }
        }
    }
    EXPECT_GT(codes, 0);
}

// Zoomed into a city, territory labels stay at most twice their font's size
// and a radius circle's line stays thin.
TEST(Beschriftung, BezeichnungenUndLinienBleibenBeimVergroessernLesbar)
{
    Landkarte& l = Karte(QStringLiteral("Standard.vkg"));
    clsDokument& dok = *l.Dok;
    clsKarte& k = *Modellzugang(dok).Karten().Item(1);
    // The view is centred on the label of the territory around 80331, so that
    // it stays in view however far the view is zoomed in.
    const clsGebiet* gebiet = dok.Gebiete().ItemNr(static_cast<int16_t>(dok.Gebgruppe(1, 80331)));
    ASSERT_NE(gebiet, nullptr);
    const int16_t px = gebiet->X();
    const int16_t py = gebiet->Y();
    const double hoechstens = 2 * k.GebieteFont().Size * 96 / 72 + 2; // pixels: the em plus the ink's margin
    const uint32_t gruen = 0xFF00;
    const int fahne = Modellzugang(dok).Fahnen().Add(80331, 1, px, py, QString(), gruen, 1, false, QString(), QString(),
                                                     QString());
    Modellzugang(dok).Fahnen().Item(fahne).Umkreis = 2;
    const bool glatt = l.App.Options().Kantenglaettung;
    l.App.Options().Kantenglaettung = false;
    for (const double F : {16.0, 64.0, 256.0}) {
        SCOPED_TRACE(testing::Message() << "F = " << F);
        Zentrieren(dok, k, kGroesse, F, px, py);
        const Beschriftungsplan p = PlanIn(dok, kGroesse);
        int gebiete = 0;
        for (const auto* liste : {&p.Gesetzt, &p.Ausgelassen}) {
            for (const Beschriftungskasten& b : *liste) {
                if (b.Art == Beschriftungsart::Gebiet) {
                    ++gebiete;
                    EXPECT_LE(b.Rechteck.height(), hoechstens) << b.Text.toStdString();
                }
            }
        }
        EXPECT_GT(gebiete, 0);
        // The circle's line on the row through its centre, right of it.
        const QImage bild = DokumentAlsBild(dok, kGroesse, 1.0, FahnenHaken(l.App));
        const Skalierung s = Skalieren(Bildziel(dok), dok, k, 1.0);
        const QPoint mitte = s.Punkt(px, py);
        const int rand = static_cast<int>(std::lround(mitte.x() + 17.8 * 2 * s.f));
        if (rand + 20 >= bild.width())
            continue;
        int linie = 0;
        for (int x = std::max(rand - 20, mitte.x() + 1); x < rand + 20; ++x)
            linie += FarbeAusQColor(bild.pixel(x, mitte.y())) == gruen ? 1 : 0;
        EXPECT_GE(linie, 1);
        EXPECT_LE(linie, 4);
    }
    l.App.Options().Kantenglaettung = glatt;
    Modellzugang(dok).Fahnen().Remove(fahne);
}

// Places come before territory labels, which give way within their
// territory: the large cities keep their names in national views of every
// size, and no two labels meet.
TEST(Beschriftung, GrosseStaedteVorGebietsbezeichnungen)
{
    Landkarte& l = Karte(QStringLiteral("Standard.vkg"));
    clsDokument& dok = *l.Dok;
    for (const QSize groesse : {QSize(1100, 1300), QSize(1280, 800), QSize(1000, 700)}) {
        SCOPED_TRACE(testing::Message() << groesse.width() << " x " << groesse.height());
        const Beschriftungsplan p = PlanIn(dok, groesse);
        OhneUeberschneidung(p, "national");
        for (int i = 1; i <= dok.Orte().Count(); ++i) {
            if (dok.Orte().Item(i)->Einwohner >= 500000 && AufKarte(dok, *dok.Orte().Item(i))) {
                EXPECT_GE(Beschriftungsplan::Wert(p.Orte, static_cast<size_t>(i)), 0)
                    << dok.Orte().Item(i)->Name.toStdString();
            }
        }
        int gebiete = 0;
        int gesetzt = 0;
        for (int i = 1; i <= dok.Gebiete().Count(); ++i) {
            const clsGebiet* g = dok.Gebiete().Item(i);
            if (g->X() == 0 || g->Y() == 0 || g->Bezeichnung().isEmpty())
                continue;
            ++gebiete;
            gesetzt += Beschriftungsplan::Wert(p.Gebiete, static_cast<size_t>(i)) >= 0 ? 1 : 0;
        }
        EXPECT_GE(gesetzt * 10, gebiete * 8) << gesetzt << " of " << gebiete << " territory labels";
    }
}

// The labels the placement records as drawn are in the picture: in the box
// of every place's name and every code, the picture differs from the one
// drawn without places and codes.
TEST(Beschriftung, GesetzteBeschriftungenStehenImBild)
{
    Landkarte& l = Karte(QStringLiteral("Standard.vkg"));
    clsKarte& k = *Modellzugang(*l.Dok).Karten().Item(1);
    for (const bool stadt : {false, true}) {
        if (stadt)
            StadtansichtKoeln(k);
        const Beschriftungsplan p = Plan(*l.Dok);
        const QImage bild = DokumentAlsBild(*l.Dok, kGroesse, 1.0, FahnenHaken(l.App));
        k.SetOrteAnzeigen(false);
        k.SetPostleitzahlenAnzeigen(false);
        k.SetOrtsbezeichnungenAnzeigen(false);
        const QImage ohne = DokumentAlsBild(*l.Dok, kGroesse, 1.0, FahnenHaken(l.App));
        k.SetOrteAnzeigen(true);
        k.SetPostleitzahlenAnzeigen(true);
        k.SetOrtsbezeichnungenAnzeigen(true);
        int geprueft = 0;
        for (const Beschriftungskasten& b : p.Gesetzt) {
            if ((b.Art != Beschriftungsart::Ort && b.Art != Beschriftungsart::PLZ)
                || !QRectF(bild.rect()).contains(b.Rechteck))
                continue;
            const QRect r = b.Rechteck.toAlignedRect();
            int anders = 0;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x)
                    anders += bild.pixel(x, y) != ohne.pixel(x, y) ? 1 : 0;
            }
            EXPECT_GT(anders, r.width() * r.height() / 10) << b.Text.toStdString() << (stadt ? " (Köln)" : "");
            ++geprueft;
        }
        EXPECT_GT(geprueft, 10);
    }
}

namespace {

// The box of the pixels of one colour within a rectangle.
QRect Farbkasten(const QImage& bild, const QRect& bereich, uint32_t farbe)
{
    QRect kasten;
    const QRect r = bereich.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (FarbeAusQColor(bild.pixel(x, y)) == farbe)
                kasten |= QRect(x, y, 1, 1);
        }
    }
    return kasten;
}

// The boxes of the groups of rows that hold pixels of one colour, from the
// top down.
std::vector<QRect> Farbkaesten(const QImage& bild, const QRect& bereich, uint32_t farbe)
{
    std::vector<QRect> kaesten;
    const QRect r = bereich.intersected(bild.rect());
    bool vorher = false;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRect zeile = Farbkasten(bild, QRect(r.left(), y, r.width(), 1), farbe);
        if (!zeile.isEmpty()) {
            if (!vorher)
                kaesten.emplace_back();
            kaesten.back() |= zeile;
        }
        vorher = !zeile.isEmpty();
    }
    return kaesten;
}

} // namespace

// Data circles on the shipped map: at the national scale the top class is a
// circle to see, not a dot, and at every scale a class's circle on the map
// is the one in the legend.
TEST(Beschriftung, DatenkreiseWieInDerLegende)
{
    Landkarte l(QStringLiteral("Standard.vkg"));
    clsDokument& dok = *l.Dok;
    clsKarte& k = *Modellzugang(dok).Karten().Item(1);
    l.App.Options().Kantenglaettung = false; // whole pixels in the circles' colours
    k.SetGebieteAnzeigen(false);
    k.SetPostleitzahlenAnzeigen(false);
    k.SetOrtsbezeichnungenAnzeigen(false);
    k.SetOrteAnzeigen(false);
    k.SetLegendeAnzeigen(true);
    k.SetLegendeAnzeigenIndividuell(false);
    Modellzugang(dok).SetDatenAnzeigen(2);
    Modellzugang(dok).SetGebietsweise(false);
    const int32_t codes[] = {80331, 50676, 20095};
    Modellzugang(dok).Daten().SetzeZelle(1, codes[0], 100, 1);
    Modellzugang(dok).Daten().SetzeZelle(1, codes[1], 500, 1);
    Modellzugang(dok).Daten().SetzeZelle(1, codes[2], 1000, 1);
    Modellzugang(dok).DatenNeuBerechnen();
    ASSERT_EQ(dok.ColorIndex(2, 1, codes[2]), dok.Abstufungen());
    const clsGrundkarte& karte = l.App.Grundkarte();
    const QSize groesse(1100, 1300);
    for (const double F : {1.0, 16.0, 64.0}) {
        SCOPED_TRACE(testing::Message() << "F = " << F);
        const Flaeche& fl = karte.Flaechen[static_cast<size_t>(karte.PLZIndex(1, codes[2]))];
        Zentrieren(dok, k, groesse, F, fl.BezX, fl.BezY);
        const QImage bild = DokumentAlsBild(dok, groesse);
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        k.GetLegendenKoord(x1, y1, x2, y2);
        const QRect legende(QPoint(x1, y1), QPoint(x2, y2));
        const Skalierung s = Skalieren(Zielgeraet{}, dok, k, 1.0);
        for (const int32_t code : codes) {
            const int klasse = dok.ColorIndex(2, 1, code);
            const uint32_t farbe = static_cast<uint32_t>(dok.ColorIndex(1, 1, code));
            const Flaeche& f = karte.Flaechen[static_cast<size_t>(karte.PLZIndex(1, code))];
            const QPoint mitte = s.Punkt(f.BezX, f.BezY);
            if (!bild.rect().adjusted(60, 60, -60, -60).contains(mitte) || legende.contains(mitte))
                continue;
            // The map's circle around the area's point; in the legend, the
            // circles stand one below the other, the lowest class first.
            const QRect aufDerKarte = Farbkasten(bild, QRect(mitte - QPoint(60, 60), QSize(121, 121)), farbe);
            const std::vector<QRect> legendenkreise = Farbkaesten(bild, legende, farbe);
            ASSERT_EQ(legendenkreise.size(), static_cast<size_t>(dok.Abstufungen()));
            const QRect& inDerLegende = legendenkreise[static_cast<size_t>(klasse - 1)];
            EXPECT_NEAR(aufDerKarte.width(), inDerLegende.width(), 1) << "class " << klasse;
            EXPECT_NEAR(aufDerKarte.height(), inDerLegende.height(), 1) << "class " << klasse;
            if (F == 1 && klasse == dok.Abstufungen()) {
                EXPECT_GE(aufDerKarte.width(), 8) << "the top class is a dot at the national scale";
            }
        }
    }
}

// A territory label that gives way to another stands beside its point, on its
// own territory; the mouse finds it where it is drawn.
TEST(Beschriftung, AusweichendeGebietsbezeichnungWirdDortGetroffen)
{
    ZweiGebietsbezeichnungen u(10004);
    clsDokument& dok = *u.Dok;
    clsGebiete& g = Modellzugang(dok).Gebiete();
    const int zweites = g.Position(2);
    ASSERT_GT(zweites, 0);
    clsKarte& k = *Modellzugang(dok).Karten().Item(1);
    k.SetPostleitzahlenAnzeigen(false);
    k.SetOrtsbezeichnungenAnzeigen(false);
    const QSize groesse(400, 200);
    const QImage bild = DokumentAlsBild(dok, groesse);
    const Beschriftungsplan p = PlanIn(dok, groesse);
    const Beschriftungskasten* kasten = Gesetzt(p, Beschriftungsart::Gebiet, zweites);
    ASSERT_NE(kasten, nullptr) << "the label has room beside its point";
    EXPECT_GT(kasten->Lage, 0);
    OhneUeberschneidung(p, "ausweichend");
    // Its letters are in the picture where the plan put it.
    EXPECT_GT(Tinte(bild, kasten->Rechteck, k.GebieteFont().Color), 5);
    double x = kasten->Rechteck.center().x();
    double y = kasten->Rechteck.center().y();
    EXPECT_EQ(g.GebietsbezeichnungFinden(GebietsAnsichtAus(k, dok, 1.0), x, y), zweites);
}

// Smooth edges in the picture: where the smoothed national map differs from
// the sharp one, a pixel mixes the colours around it in the sharp picture
// (line and fill), and there are many such pixels along the borders.
TEST(Beschriftung, GeglaetteteKantenMischenDieNachbarfarben)
{
    Landkarte& l = Karte(QStringLiteral("Standard.vkg"));
    const QSize groesse(800, 600);
    const bool glatt = l.App.Options().Kantenglaettung;
    l.App.Options().Kantenglaettung = false;
    DokumentAlsBild(*l.Dok, groesse); // texts take their kept glyphs from the second picture on
    const QImage scharf = DokumentAlsBild(*l.Dok, groesse);
    l.App.Options().Kantenglaettung = true;
    const QImage weich = DokumentAlsBild(*l.Dok, groesse);
    l.App.Options().Kantenglaettung = glatt;
    int anders = 0;
    int gemischt = 0;
    for (int y = 1; y + 1 < groesse.height(); ++y) {
        for (int x = 1; x + 1 < groesse.width(); ++x) {
            const QRgb w = weich.pixel(x, y);
            if (w == scharf.pixel(x, y))
                continue;
            ++anders;
            int rot[2] = {255, 0}, gruen[2] = {255, 0}, blau[2] = {255, 0};
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb s = scharf.pixel(x + dx, y + dy);
                    rot[0] = std::min(rot[0], qRed(s));
                    rot[1] = std::max(rot[1], qRed(s));
                    gruen[0] = std::min(gruen[0], qGreen(s));
                    gruen[1] = std::max(gruen[1], qGreen(s));
                    blau[0] = std::min(blau[0], qBlue(s));
                    blau[1] = std::max(blau[1], qBlue(s));
                }
            }
            const auto zwischen = [](int v, const int(&r)[2]) { return v >= r[0] - 2 && v <= r[1] + 2; };
            gemischt += zwischen(qRed(w), rot) && zwischen(qGreen(w), gruen) && zwischen(qBlue(w), blau) ? 1 : 0;
        }
    }
    EXPECT_GT(anders, 1000);
    EXPECT_GE(gemischt * 100, anders * 95) << gemischt << " of " << anders << " changed pixels mix their neighbours";
}
