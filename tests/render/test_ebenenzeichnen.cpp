#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "support/Farben.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "map/clsOrte.h"
#include "render/Bildausgabe.h"
#include "render/Ebenenzeichnung.h"
#include "render/QtZeichenflaeche.h"
#include "render/Skalierung.h"
#include "support/Testkarte.h"
#include "territories/Ebenen.h"
#include "territories/clsGebiete.h"

#include <QImage>
#include <algorithm>
#include <map>
#include <gtest/gtest.h>

namespace {

// A 6 x 2 grid of 100-unit squares (codes 10000..10011, row by row);
// territory c + 1 is grid column c, in light colours. Levels, when asked:
// "Bezirk" B1 = {T1, T2}, B2 = {T3, T4}, B3 = {T5}, T6 under none;
// "Region" R1 = {B1, B2} ("Nordwest"), R2 = {B3} ("Südost").
struct EbenenBildkarte
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;
    static constexpr uint32_t kB1 = 0x0000C0; // red (the low byte is red)
    static constexpr uint32_t kB2 = 0x00C000; // green
    static constexpr uint32_t kB3 = 0xC00000; // blue
    static constexpr uint32_t kR1 = 0x00C0C0;
    static constexpr uint32_t kR2 = 0xC0C000;

    EbenenBildkarte()
    {
        Datei.GitterHinzufuegen(6, 2, 10000, 1, 100);
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        App->Options().Kantenglaettung = false;
        Dok = App->Dokumente().Add(true, QString());
        App->SetActiveDokument(Dok);
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        g.EchteEntfernen();
        g.AddGebietsGruppe({});
        for (int c = 0; c < 6; ++c) {
            const auto nr = static_cast<int16_t>(c + 1);
            g.Add(0, 0, nr, QStringLiteral("T%1").arg(nr), 0xE0E0E0u - 0x080808u * static_cast<uint32_t>(c), {});
            g.AddGebietsGruppe({10000 + c, 10000 + c, nr, 1});
            g.AddGebietsGruppe({10006 + c, 10006 + c, nr, 1});
        }
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
        clsKarte* k = Modellzugang(*Dok).Karten().Item(1);
        k->SetPLZGebieteAnzeigen(false);
        k->SetPostleitzahlenAnzeigen(false);
        k->SetOrtsbezeichnungenAnzeigen(false);
    }

    void EbenenAnlegen()
    {
        clsDokument& d = *Dok;
        ASSERT_EQ(d.EbeneHinzufuegen(QStringLiteral("Bezirk")), 2);
        ASSERT_EQ(d.EbeneHinzufuegen(QStringLiteral("Region")), 3);
        ASSERT_EQ(d.EinheitHinzufuegen(3, QStringLiteral("Nordwest"), kR1), 1);
        ASSERT_EQ(d.EinheitHinzufuegen(3, QStringLiteral("Südost"), kR2), 2);
        ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("B1"), kB1, QString(), 1), 1);
        ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("B2"), kB2, QString(), 1), 2);
        ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("B3"), kB3, QString(), 2), 3);
        ASSERT_TRUE(d.GebieteVerschieben({1, 2}, 1));
        ASSERT_TRUE(d.GebieteVerschieben({3, 4}, 2));
        ASSERT_TRUE(d.GebietVerschieben(5, 3));
    }

    void Beschriftungen(bool an) { Modellzugang(*Dok).Karten().Item(1)->SetGebieteAnzeigen(an); }

    // Pixel of a map point in a picture of the given size (map view 1 fills it).
    QPoint Pixel(QSize groesse, int mx, int my)
    {
        clsKarte* k = Modellzugang(*Dok).Karten().Item(1);
        k->SetX1(0);
        k->SetY1(0);
        k->SetX2(groesse.width());
        k->SetY2(groesse.height());
        return Skalieren(Zielgeraet{}, *Dok, *k, 1.0).Punkt(mx, my);
    }
};

const QSize kEbenenBild(640, 240);

// The pixels in a row around x that are not the fill of either side: the
// width of the border line drawn there.
int EbenenStrichBei(const QImage& bild, QPoint mitte)
{
    const uint32_t links = FarbeAusQColor(bild.pixel(mitte.x() - 30, mitte.y()));
    const uint32_t rechts = FarbeAusQColor(bild.pixel(mitte.x() + 30, mitte.y()));
    int n = 0;
    for (int x = mitte.x() - 25; x <= mitte.x() + 25; ++x) {
        const uint32_t f = FarbeAusQColor(bild.pixel(x, mitte.y()));
        n += f != links && f != rechts;
    }
    return n;
}

// The colour found most often on the line through the border.
uint32_t EbenenStrichfarbeBei(const QImage& bild, QPoint mitte)
{
    std::map<uint32_t, int> zahl;
    const uint32_t links = FarbeAusQColor(bild.pixel(mitte.x() - 30, mitte.y()));
    const uint32_t rechts = FarbeAusQColor(bild.pixel(mitte.x() + 30, mitte.y()));
    for (int x = mitte.x() - 25; x <= mitte.x() + 25; ++x) {
        const uint32_t f = FarbeAusQColor(bild.pixel(x, mitte.y()));
        if (f != links && f != rechts)
            ++zahl[f];
    }
    uint32_t beste = 0xFFFFFFFF;
    int n = 0;
    for (const auto& [f, k] : zahl) {
        if (k > n) {
            beste = f;
            n = k;
        }
    }
    return beste;
}

} // namespace

TEST(Ebenenzeichnen, HoehereEbenenZiehenBreitereDunklereGrenzen)
{
    EbenenBildkarte u;
    u.Beschriftungen(false);
    u.EbenenAnlegen();
    const QImage bild = DokumentAlsBild(*u.Dok, kEbenenBild);
    // Along a row through the lower squares, away from every label.
    const QPoint gebietsgrenze = u.Pixel(kEbenenBild, 100, 40); // T1 | T2, inside B1
    const QPoint bezirksgrenze = u.Pixel(kEbenenBild, 200, 40); // B1 | B2, inside R1
    const QPoint regionsgrenze = u.Pixel(kEbenenBild, 400, 40); // B2 | B3 and R1 | R2
    const int b1 = EbenenStrichBei(bild, gebietsgrenze);
    const int b2 = EbenenStrichBei(bild, bezirksgrenze);
    const int b3 = EbenenStrichBei(bild, regionsgrenze);
    EXPECT_GE(b1, 1);
    EXPECT_GT(b2, b1);
    EXPECT_GT(b3, b2);
    const uint32_t grau = u.Dok->Karten().Item(1)->GebieteFont().Color;
    EXPECT_EQ(EbenenStrichfarbeBei(bild, gebietsgrenze), grau);
    EXPECT_EQ(EbenenStrichfarbeBei(bild, bezirksgrenze), EbenenFarbe(2, grau));
    EXPECT_EQ(EbenenStrichfarbeBei(bild, regionsgrenze), EbenenFarbe(3, grau));
    // Darker up the levels.
    EXPECT_LT(EbenenFarbe(2, grau) & 0xFF, grau & 0xFF);
    EXPECT_LT(EbenenFarbe(3, grau) & 0xFF, EbenenFarbe(2, grau) & 0xFF);
}

TEST(Ebenenzeichnen, FaerbenNachEbeneFuelltMitDenFarbenDerEinheiten)
{
    EbenenBildkarte u;
    u.Beschriftungen(false);
    u.EbenenAnlegen();
    const auto fuellung = [&](int spalte) {
        const QImage bild = DokumentAlsBild(*u.Dok, kEbenenBild);
        return FarbeAusQColor(bild.pixel(u.Pixel(kEbenenBild, spalte * 100 + 30, 30)));
    };
    // By territory, as without levels.
    EXPECT_EQ(fuellung(0), 0xE0E0E0u);
    EXPECT_EQ(fuellung(5), 0xE0E0E0u - 5 * 0x080808u);

    ASSERT_TRUE(u.Dok->FaerbeebeneSetzen(2));
    struct Fall
    {
        int Spalte;
        uint32_t Farbe;
    };
    for (const Fall& f : {Fall{0, EbenenBildkarte::kB1}, Fall{1, EbenenBildkarte::kB1}, Fall{2, EbenenBildkarte::kB2},
                          Fall{3, EbenenBildkarte::kB2}, Fall{4, EbenenBildkarte::kB3}, Fall{5, 0xFFFFFFu}})
        EXPECT_EQ(fuellung(f.Spalte), f.Farbe) << "Spalte " << f.Spalte;

    ASSERT_TRUE(u.Dok->FaerbeebeneSetzen(3));
    for (const Fall& f : {Fall{0, EbenenBildkarte::kR1}, Fall{3, EbenenBildkarte::kR1}, Fall{4, EbenenBildkarte::kR2},
                          Fall{5, 0xFFFFFFu}})
        EXPECT_EQ(fuellung(f.Spalte), f.Farbe) << "Spalte " << f.Spalte;

    // A new unit colour shows at once (the colours are not kept from before).
    ASSERT_TRUE(u.Dok->EinheitSetzen(3, 2, QStringLiteral("Südost"), 0x808000, QString()));
    EXPECT_EQ(fuellung(4), 0x808000u);
}

TEST(Ebenenzeichnen, EinheitDerObersteEbeneIstBeschriftetUndVerdraengtGebiete)
{
    EbenenBildkarte u;
    u.EbenenAnlegen();
    Modellzugang(*u.Dok).Karten().Item(1)->SetBeschriftungenOhneUeberschneidung(true);
    // A big city right at T5's label point, where "Südost" stands.
    const clsGebiet* t5Gebiet = u.Dok->Gebiete().Item(6);
    Modellzugang(*u.Dok).Karten().Item(1)->SetOrtsbezeichnungenAnzeigen(true);
    Modellzugang(*u.Dok).Karten().Item(1)->SetStaedteAb(0);
    Modellzugang(*u.Dok).Orte().Add(QStringLiteral("Großstadt"), 900000, t5Gebiet->X(), t5Gebiet->Y(),
                                    QStringLiteral("D"), QStringLiteral("10004"));
    const QImage bild = DokumentAlsBild(*u.Dok, kEbenenBild);

    QImage leer = QtZeichenflaeche::NeuesBild(kEbenenBild.width(), kEbenenBild.height());
    QtZeichenflaeche z(leer, false);
    const Beschriftungsplan plan = BeschriftungPlanen(z, Bildziel(*u.Dok), *u.Dok, *u.Dok->Karten().Item(1), 1.0);
    const Beschriftungskasten* suedost = nullptr;
    for (const Beschriftungskasten& k : plan.Gesetzt) {
        if (k.Art == Beschriftungsart::Einheit && k.Ebene == 3 && k.Text == QStringLiteral("Südost"))
            suedost = &k;
    }
    ASSERT_NE(suedost, nullptr) << "the unit's label wins over the city's name";
    bool stadt = false;
    for (const auto* liste : {&plan.Gesetzt, &plan.Ausgelassen}) {
        for (const Beschriftungskasten& k : *liste)
            stadt = stadt || (k.Art == Beschriftungsart::Ort && k.Text.contains(QStringLiteral("Großstadt")));
    }
    EXPECT_TRUE(stadt) << "the city was a candidate";
    // Its letters are in the picture, in the colour of its level.
    const uint32_t farbe = EbenenFarbe(3, u.Dok->Karten().Item(1)->GebieteFont().Color);
    int tinte = 0;
    const QRect r = suedost->Rechteck.toAlignedRect().intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            tinte += FarbeAusQColor(bild.pixel(x, y)) == farbe;
    EXPECT_GT(tinte, 10);
    // The unit stands on T5, its only territory: T5's own label gives way
    // (moved aside or left out, never at its point under the unit's).
    const int t5 = 6; // list position: the no-territory entry first
    ASSERT_EQ(u.Dok->Gebiete().Item(t5)->Nr(), 5);
    EXPECT_NE(Beschriftungsplan::Wert(plan.Gebiete, t5), 0);
    // Placed labels never overlap.
    for (size_t i = 0; i < plan.Gesetzt.size(); ++i)
        for (size_t j = i + 1; j < plan.Gesetzt.size(); ++j)
            EXPECT_FALSE(plan.Gesetzt[i].Rechteck.intersects(plan.Gesetzt[j].Rechteck))
                << plan.Gesetzt[i].Text.toStdString() << " / " << plan.Gesetzt[j].Text.toStdString();
}

TEST(Ebenenzeichnen, OhneEbenenGleichesBild)
{
    EbenenBildkarte u;
    const QImage vorher = DokumentAlsBild(*u.Dok, kEbenenBild);
    u.EbenenAnlegen();
    const QImage mit = DokumentAlsBild(*u.Dok, kEbenenBild);
    EXPECT_NE(mit, vorher);
    ASSERT_TRUE(u.Dok->FaerbeebeneSetzen(3));
    ASSERT_TRUE(u.Dok->EbeneLoeschen(3));
    ASSERT_TRUE(u.Dok->EbeneLoeschen(2));
    ASSERT_TRUE(u.Dok->Ebenen().Leer());
    EXPECT_EQ(u.Dok->Faerbeebene(), 1);
    // The same picture; the font engine may smooth a glyph's edge a shade
    // differently once it has drawn the larger unit labels.
    const QImage nachher = DokumentAlsBild(*u.Dok, kEbenenBild);
    ASSERT_EQ(nachher.size(), vorher.size());
    int abweichend = 0;
    for (int y = 0; y < vorher.height(); ++y) {
        for (int x = 0; x < vorher.width(); ++x) {
            const QRgb a = vorher.pixel(x, y);
            const QRgb b = nachher.pixel(x, y);
            const int d = std::max(
                {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            EXPECT_LE(d, 16) << x << "," << y;
            abweichend += d > 0 ? 1 : 0;
        }
    }
    EXPECT_LE(abweichend, 40);
}

TEST(Ebenenzeichnen, FaerbenNachWirdGespeichertUndRueckgaengigGibtDenTextZurueck)
{
    EbenenBildkarte u;
    clsDokument& d = *u.Dok;
    clsVerlauf& v = clsVerlauf::Von(d);
    const QByteArray ohneEbenen = DokumentText(d);
    EXPECT_FALSE(ohneEbenen.contains("FaerbenNach"));
    // Without levels there is nothing to colour by.
    EXPECT_FALSE(d.FaerbeebeneSetzen(2));
    u.EbenenAnlegen();
    v.Abschliessen();
    const QByteArray vorher = DokumentText(d);
    EXPECT_FALSE(vorher.contains("FaerbenNach"));

    std::vector<Aenderung> gemeldet;
    d.BeiAenderung([&](const Aenderung& a) { gemeldet.push_back(a); });
    ASSERT_TRUE(d.FaerbeebeneSetzen(3));
    EXPECT_FALSE(d.FaerbeebeneSetzen(3));
    EXPECT_FALSE(d.FaerbeebeneSetzen(4));
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet[0].Art, Aenderungsart::Darstellung);
    EXPECT_EQ(gemeldet[0].Name, QStringLiteral("Färben nach"));
    v.Abschliessen();
    const QByteArray nachher = DokumentText(d);
    EXPECT_TRUE(nachher.contains("<FaerbenNach>3</FaerbenNach>"));

    ASSERT_TRUE(v.Rueckgaengig());
    EXPECT_EQ(DokumentText(d), vorher);
    EXPECT_EQ(d.Faerbeebene(), 1);
    ASSERT_TRUE(v.Wiederholen());
    EXPECT_EQ(DokumentText(d), nachher);
    EXPECT_EQ(d.Faerbeebene(), 3);

    // Removing a level below keeps the colours of the chosen one under its new number.
    ASSERT_TRUE(d.EbeneLoeschen(2));
    EXPECT_EQ(d.Faerbeebene(), 2);
    EXPECT_EQ(d.Ebenen().EbeneVon(2)->Name, QStringLiteral("Region"));
    ASSERT_TRUE(v.GeheZu(0));
    EXPECT_EQ(DokumentText(d), ohneEbenen);
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
}

TEST(Ebenenzeichnen, UmrisseWerdenNurNachEinerAenderungNeuGebaut)
{
    EbenenBildkarte u;
    EXPECT_EQ(EbenenbildVon(*u.Dok), nullptr);
    u.EbenenAnlegen();
    const auto a = EbenenbildVon(*u.Dok);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(EbenenbildVon(*u.Dok), a);
    // Colouring and drawing change nothing the outlines come from.
    ASSERT_TRUE(u.Dok->FaerbeebeneSetzen(2));
    (void)DokumentAlsBild(*u.Dok, kEbenenBild);
    EXPECT_EQ(EbenenbildVon(*u.Dok), a);
    ASSERT_TRUE(u.Dok->GebietVerschieben(6, 3));
    const auto b = EbenenbildVon(*u.Dok);
    EXPECT_NE(b, a);
    // B3 now holds T5 and T6: no level-2 border between them any more.
    const auto zwischen5und6 = [](const std::vector<Grenzsegment>& grenzen) {
        return std::count_if(grenzen.begin(), grenzen.end(),
                             [](const Grenzsegment& s) { return s.x1 == 500 && s.x2 == 500; });
    };
    EXPECT_EQ(zwischen5und6(a->Grenzen[2]), 2);
    EXPECT_EQ(zwischen5und6(b->Grenzen[2]), 0);
}
