#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "support/Farben.h"
#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsText.h"
#include "document/clsView.h"
#include "files/Dokumentdatei.h"
#include "flags/FahnenZeichnen.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include <QDate>
#include "render/Bildausgabe.h"
#include "render/QtZeichenflaeche.h"
#include "render/Skalierung.h"
#include "support/Testkarte.h"
#include "territories/clsGebiete.h"

#include <QImage>
#include <gtest/gtest.h>
#include <utility>

namespace {


uint32_t FarbeBei(const QImage& bild, QPoint p)
{
    return FarbeAusQColor(bild.pixel(p));
}

// A 4 x 2 grid of 100-unit squares, codes 10000..10007; two territories.
struct Zeichenumgebung
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    Zeichenumgebung()
    {
        Datei.GitterHinzufuegen(4, 2, 10000, 1, 100);
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        // The pixels below are those of the unsmoothed drawing.
        App->Options().Kantenglaettung = false;
        Dok = App->Dokumente().Add(true, QString());
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        g.Add(0, 0, 1, QStringLiteral("West"), 0x00FF00, {});
        g.Add(0, 0, 2, QStringLiteral("Ost"), 0xFF0000, {});
        g.AddGebietsGruppe({10000, 10001, 1, 1});
        g.AddGebietsGruppe({10004, 10005, 1, 1});
        g.AddGebietsGruppe({10002, 10003, 2, 1});
        g.AddGebietsGruppe({10006, 10007, 2, 1});
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
    }

    // Pixel of a map point in a picture of the given size.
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

} // namespace

TEST(Skalierung, BeispielrahmenBehaeltDieProportionen)
{
    Zeichenumgebung u;
    Modellzugang(*u.Dok).AusdehnungSetzen(0, 0, 1000, 2000);
    Modellzugang(*u.Dok).KartengroesseSetzen(1000, 2000);
    clsKarte k;
    k.SetX1(40);
    k.SetY1(40);
    k.SetX2(400);
    k.SetY2(600);
    const Skalierung s = Skalieren(Zielgeraet{}, *u.Dok, k, 1.0);
    EXPECT_DOUBLE_EQ(s.f, 0.28);
    EXPECT_EQ(s.ox, 143);
    EXPECT_EQ(s.oy, 143);
    EXPECT_EQ(s.Punkt(0, 2000), QPoint(40, 40));
    EXPECT_EQ(s.Punkt(1000, 0), QPoint(320, 600));
    for (const QPoint p : {QPoint(0, 0), QPoint(500, 700), QPoint(999, 1999)}) {
        const QPoint px = s.Punkt(p.x(), p.y());
        const QPoint zurueck = s.Kartenpunkt(px.x(), px.y());
        EXPECT_LE(std::abs(zurueck.x() - p.x()), 2);
        EXPECT_LE(std::abs(zurueck.y() - p.y()), 2);
    }
    k.SetX2(k.x1()); // degenerate frame
    EXPECT_DOUBLE_EQ(Skalieren(Zielgeraet{}, *u.Dok, k, 1.0).f, 0.000001);
}

TEST(KartenZeichnen, FlaechenInGebietsfarbenMitUndOhneGrenzen)
{
    Zeichenumgebung u;
    const QSize groesse(400, 220);
    // Probe away from the label points in the middle of each area.
    const QPoint west = u.Pixel(groesse, 20, 20);
    const QPoint ost = u.Pixel(groesse, 380, 180);
    const QPoint grenzeImGebiet = u.Pixel(groesse, 100, 50); // between 10000 and 10001, both West
    QImage bild = DokumentAlsBild(*u.Dok, groesse);
    EXPECT_EQ(FarbeBei(bild, west), 0x00FF00u);
    EXPECT_EQ(FarbeBei(bild, ost), 0xFF0000u); // blue: red is the low byte
    // Area borders are the fill darkened by 0x66 per channel.
    EXPECT_EQ(FarbeBei(bild, grenzeImGebiet), 0x009900u);

    Modellzugang(*u.Dok).Karten().Item(1)->SetPLZGebieteAnzeigen(false);
    Modellzugang(*u.Dok).Karten().Item(1)->SetPostleitzahlenAnzeigen(false);
    Modellzugang(*u.Dok).Karten().Item(1)->SetOrtsbezeichnungenAnzeigen(false);
    bild = DokumentAlsBild(*u.Dok, groesse);
    EXPECT_EQ(FarbeBei(bild, grenzeImGebiet), 0x00FF00u);
    // The territory border between West and Ost stays, in the colour of the territory labels.
    EXPECT_EQ(FarbeBei(bild, u.Pixel(groesse, 200, 20)), u.Dok->Karten().Item(1)->GebieteFont().Color);
    // Outside the map the frame stays white.
    EXPECT_EQ(FarbeBei(bild, QPoint(2, 2)), kWeiss);
}

TEST(KartenZeichnen, DatenklassenFaerbenFlaechen)
{
    Zeichenumgebung u;
    clsDaten& d = Modellzugang(*u.Dok).Daten();
    d.SetzeZelle(1, 10000, 100, 1);
    d.SetzeZelle(1, 10003, 1000, 1);
    Modellzugang(*u.Dok).SetGebietsweise(false);
    Modellzugang(*u.Dok).DatenNeuBerechnen();
    const QSize groesse(400, 220);
    const QImage bild = DokumentAlsBild(*u.Dok, groesse);
    const uint32_t hoch = static_cast<uint32_t>(u.Dok->ColorIndex(1, 1, 10003));
    EXPECT_EQ(u.Dok->ColorIndex(2, 1, 10003), 5);
    EXPECT_EQ(hoch, 255u); // the top class is red
    EXPECT_EQ(FarbeBei(bild, u.Pixel(groesse, 380, 20)), hoch);
    EXPECT_EQ(FarbeBei(bild, u.Pixel(groesse, 20, 20)), static_cast<uint32_t>(u.Dok->ColorIndex(1, 1, 10000)));
    // A value of 0 keeps the territory colour unless zero values are shown.
    EXPECT_EQ(FarbeBei(bild, u.Pixel(groesse, 120, 20)), 0x00FF00u);
}

TEST(KartenZeichnen, LegendeUndMassstabWerdenInDerAnsichtVermerkt)
{
    Zeichenumgebung u;
    clsKarte& k = *Modellzugang(*u.Dok).Karten().Item(1);
    k.SetLegendeAnzeigen(true);
    k.SetMassstabAnzeigen(true);
    k.SetMassstabX(0);
    k.SetMassstabY(100);
    Modellzugang(*u.Dok).Daten().SetzeZelle(1, 10000, 1000, 1);
    Modellzugang(*u.Dok).DatenNeuBerechnen();
    const QImage bild = DokumentAlsBild(*u.Dok, QSize(700, 500));
    const Pixelrechteck& l = k.Legendenrechteck();
    const Pixelrechteck& m = k.Massstabrechteck();
    EXPECT_GT(l.x2, l.x1);
    EXPECT_GT(l.y2, l.y1);
    EXPECT_LE(l.x2, 700);
    EXPECT_LE(l.y2, 500);
    // Legend box outline and the scale bar box in the lower left corner.
    EXPECT_EQ(FarbeBei(bild, QPoint(l.x1, (l.y1 + l.y2) / 2)), 0u);
    EXPECT_LT(m.x1, 50);
    EXPECT_GT(m.y2, 450);
    EXPECT_EQ(FarbeBei(bild, QPoint((m.x1 + m.x2) / 2, m.y1)), 0u);
}

// Drawing only reads the document: what is saved stays the same byte for
// byte, no edit is reported, and what the hit tests look at (legend, scale
// bar, territory labels, text frames, class texts, flag rectangles, the
// scratch flag) stays as it was until the caller hands the result over.
// Then the document reports exactly what the drawing returned, still
// without an edit.
TEST(KartenZeichnen, ZeichnenLiestNurUndGibtZurueckWasEsPlatziert)
{
    for (const bool seitenlayout : {false, true}) {
        SCOPED_TRACE(seitenlayout ? "Seitenlayout" : "Normalansicht");
        Zeichenumgebung u;
        clsDokument& dok = *u.Dok;
        const QSize groesse(700, 500);
        clsKarte* k = Modellzugang(dok).Karten().Item(1);
        clsText* text = nullptr;
        if (seitenlayout) {
            Modellzugang(dok).AnsichtstypSetzen(clsView::kSeitenlayout);
            k = Modellzugang(dok).Karten().Add();
            text = Modellzugang(dok).Texte().Add();
            text->SetText(QStringLiteral("Gebietsplanung"));
            text->SetRahmen(20, 20, text->x2(), text->y2());
        }
        k->RahmenSetzen(0, 0, groesse.width(), groesse.height());
        k->SetLegendeAnzeigen(true);
        k->SetMassstabAnzeigen(true);
        Modellzugang(dok).Daten().SetzeZelle(1, 10000, 1000, 1);
        Modellzugang(dok).DatenNeuBerechnen();
        Modellzugang(dok).Fahnen().Add(10005, 1, 150, 150, QStringLiteral("Filiale"), 0xFF0000, 2, false, {}, {}, {});
        dok.EntfernungsmarkerSetzen(250, 50);
        const ZeichenHaken haken = FahnenHaken(u.App->Options());
        dok.SetGeaendert(false);
        int meldungen = 0;
        const int zuhoerer = dok.BeiAenderung([&meldungen](const Aenderung&) { ++meldungen; });
        const QByteArray datei = DokumentText(dok);
        const clsKarte::Platzierung leer{Pixelrechteck{}, Pixelrechteck{}, std::vector<int8_t>{}};
        const auto platzierung = [&] {
            return clsKarte::Platzierung{k->Legendenrechteck(), k->Massstabrechteck(),
                                         k->GezeigteGebietsbezeichnungen()};
        };
        const Pixelrechteck textVorher = text ? Pixelrechteck{text->x1(), text->y1(), text->x2(), text->y2()}
                                              : Pixelrechteck{};

        Zeichenergebnis e;
        const QImage bild = BildZeichnen(std::as_const(dok), groesse, 1.0, haken, e);

        EXPECT_EQ(DokumentText(dok), datei);
        EXPECT_FALSE(dok.Geaendert());
        EXPECT_EQ(meldungen, 0);
        EXPECT_EQ(platzierung(), leer);
        EXPECT_EQ(dok.Farben().StufeText(1), QString());
        EXPECT_EQ(Trefferrechteck(dok.Fahnen().Item(1)), Fahnenrechteck{});
        EXPECT_EQ(dok.Fahnen().Item(0).SYMBOL, QString());
        if (text) {
            EXPECT_EQ(Pixelrechteck({text->x1(), text->y1(), text->x2(), text->y2()}), textVorher);
        }

        // What the picture shows is in the result.
        const clsKarte::Platzierung* p = e.Platzierung(*k);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->Legende && p->Massstab && p->Gebietsbezeichnungen);
        const Pixelrechteck& l = *p->Legende;
        EXPECT_GT(l.x2, l.x1);
        EXPECT_EQ(FarbeBei(bild, QPoint(l.x1, (l.y1 + l.y2) / 2)), 0u);
        const Pixelrechteck& m = *p->Massstab;
        EXPECT_EQ(FarbeBei(bild, QPoint((m.x1 + m.x2) / 2, m.y1)), 0u);
        ASSERT_GE(e.Klassentexte.size(), 2u);
        EXPECT_EQ(e.Klassentexte[1], QStringLiteral("1 - 200"));
        // One flag, drawn in every map view; the view drawn last counts.
        ASSERT_FALSE(e.Fahnen.empty());
        EXPECT_EQ(e.Fahnen.back().Fahne, 1);
        EXPECT_NE(e.Fahnen.back().Rechteck, Fahnenrechteck{});
        ASSERT_TRUE(e.Hilfsfahne.has_value());
        EXPECT_EQ(e.Hilfsfahne->SYMBOL, QStringLiteral("Messpunkt"));
        const Pixelrechteck* rahmen = text ? e.Rahmen(*text) : nullptr;
        if (text) {
            ASSERT_NE(rahmen, nullptr);
            EXPECT_GT(rahmen->x2, textVorher.x2);
        }

        ZeichnungUebernehmen(dok, e);
        EXPECT_EQ(platzierung(), *p);
        EXPECT_EQ(dok.Farben().StufeText(1), e.Klassentexte[1]);
        EXPECT_EQ(Trefferrechteck(dok.Fahnen().Item(1)), e.Fahnen.back().Rechteck);
        EXPECT_EQ(dok.Fahnen().Item(0).SYMBOL, QStringLiteral("Messpunkt"));
        if (text) {
            EXPECT_EQ(Pixelrechteck({text->x1(), text->y1(), text->x2(), text->y2()}), *rahmen);
        }
        EXPECT_EQ(DokumentText(dok), datei);
        EXPECT_FALSE(dok.Geaendert());
        EXPECT_EQ(meldungen, 0);

        // The same as the drawing that hands over itself leaves.
        const clsKarte::Platzierung uebernommen = platzierung();
        DokumentAlsBild(dok, groesse, 1.0, haken);
        EXPECT_EQ(platzierung(), uebernommen);
        dok.AenderungAbmelden(zuhoerer);
    }
}

namespace {

// Width and height of "X" in the font of the legend or scale bar, as the
// drawing measures them.
QSizeF XGroesse(Zeichenflaeche& z, const clsFont& font)
{
    Schriftangabe s;
    s.Name = font.Name;
    s.Groesse = font.Size;
    s.Fett = font.Bold;
    s.Kursiv = font.Italic;
    z.SetzeSchrift(s);
    return {std::round(z.TextBreite(QStringLiteral("X"))), std::round(z.TextHoehe(QStringLiteral("X")))};
}

} // namespace

TEST(Massstab, BalkenlaengeUndLageImRahmen)
{
    // f = 0.28 in a 700-pixel frame: 100 km would be 498 pixels, more than
    // half the frame; 50 km are 249 pixels. Twice the scale halves again
    // (20 km after 50 km).
    const struct
    {
        double f;
        int32_t breite;
        double km;
    } faelle[] = {{0.28, 700, 50}, {0.56, 700, 20}, {0.28, 1400, 100}, {0.0028, 700, 5000}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.f);
        Zeichenumgebung u;
        clsKarte& k = *Modellzugang(*u.Dok).Karten().Item(1);
        k.SetMassstabX(0);
        k.SetMassstabY(100);
        QImage bild(fall.breite, 500, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QtZeichenflaeche z(bild, false);
        const QSizeF x = XGroesse(z, k.MassstabFont());
        ZeichnungUebernehmen(*u.Dok, MassstabZeichnen(z, Zielgeraet{}, k, 0, 0, fall.breite, 500, 1.0, fall.f, 1.0));
        const Pixelrechteck& m = k.Massstabrechteck();
        const double len = 17.8 * fall.km * fall.f;
        EXPECT_NEAR(m.x2 - m.x1 - 6 * x.width(), len, 1.0);
        // Lower left corner: one "X" from the left, half an "X" above the bottom.
        EXPECT_EQ(m.x1, x.width());
        EXPECT_EQ(m.y2, 500 - std::lround(0.5 * x.height()));
        EXPECT_EQ(m.y2 - m.y1, std::lround(2 * x.height()));
        // The bar itself ends where its length says.
        const int balkenY = static_cast<int>(m.y1 + 1.5 * x.height());
        const int ende = static_cast<int>(m.x1 + x.width() + len);
        EXPECT_EQ(FarbeBei(bild, QPoint(ende - 2, balkenY)), 0u);
        EXPECT_EQ(FarbeBei(bild, QPoint(ende + 3, balkenY)), kWeiss);
    }
}

TEST(Legende, KlassentexteNachDezimalstellen)
{
    const struct
    {
        double maximum;
        int16_t dezimalstellen;
        std::vector<QString> texte; // classes 1, 2, ...
    } faelle[] = {
        {1000, 0, {QStringLiteral("1 - 200"), QStringLiteral("201 - 400"), QStringLiteral("401 - 600")}},
        {100000, -3, {QStringLiteral("0 - 20"), QStringLiteral("20 - 40")}},
        {10000, 0, {QStringLiteral("1 - 2.000"), QStringLiteral("2.001 - 4.000")}},
        {1, 1, {QStringLiteral("0,0 - 0,2"), QStringLiteral("0,2 - 0,4")}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.maximum);
        Zeichenumgebung u;
        clsKarte& k = *Modellzugang(*u.Dok).Karten().Item(1);
        k.SetLegendeAnzeigen(true);
        k.SetDezimalstellen(fall.dezimalstellen);
        Modellzugang(*u.Dok).Daten().SetzeZelle(1, 10000, fall.maximum, 1);
        Modellzugang(*u.Dok).DatenNeuBerechnen();
        ASSERT_EQ(u.Dok->Farben().Abstufungen(), 5);
        QImage bild(700, 500, QImage::Format_RGB32);
        QtZeichenflaeche z(bild, false);
        ZeichnungUebernehmen(*u.Dok, LegendeZeichnen(z, Zielgeraet{}, *u.Dok, k, 0, 0, 700, 500, 1.0));
        for (size_t i = 0; i < fall.texte.size(); ++i)
            EXPECT_EQ(u.Dok->Farben().StufeText(static_cast<int>(i) + 1), fall.texte[i]) << "Klasse " << i + 1;
    }
}

TEST(Legende, LageNachLegendeXUndLegendeY)
{
    // 0 % puts the box one "X" from the left and half an "X" from the top,
    // 100 % as far to the right and bottom, 50 % in the middle.
    const struct
    {
        int lx, ly;
    } faelle[] = {{0, 0}, {100, 100}, {50, 50}, {0, 100}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(fall.lx).arg(fall.ly).toStdString());
        Zeichenumgebung u;
        clsKarte& k = *Modellzugang(*u.Dok).Karten().Item(1);
        k.SetLegendeAnzeigen(true);
        k.SetLegendeX(fall.lx);
        k.SetLegendeY(fall.ly);
        k.SetLegendeText(QString());
        Modellzugang(*u.Dok).SetNullwerteAnzeigen(false);
        Modellzugang(*u.Dok).Daten().SetzeZelle(1, 10000, 1000, 1);
        Modellzugang(*u.Dok).DatenNeuBerechnen();
        QImage bild(700, 500, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QtZeichenflaeche z(bild, false);
        const QSizeF x = XGroesse(z, k.LegendeFont());
        ZeichnungUebernehmen(*u.Dok, LegendeZeichnen(z, Zielgeraet{}, *u.Dok, k, 100, 50, 700, 500, 1.0));
        const Pixelrechteck& l = k.Legendenrechteck();
        // Five classes: 5.75 lines high.
        EXPECT_EQ(l.y2 - l.y1, std::lround(5.75 * x.height()));
        const double links = 100 + x.width(), rechts = 700 - x.width();
        const double oben = 50 + 0.5 * x.height(), unten = 500 - 0.5 * x.height();
        const double erwartetX = links + (rechts - links - (l.x2 - l.x1)) * fall.lx / 100.0;
        const double erwartetY = oben + (unten - oben - (l.y2 - l.y1)) * fall.ly / 100.0;
        EXPECT_NEAR(l.x1, erwartetX, fall.lx == 50 ? 1.0 * x.width() : 0.5);
        EXPECT_NEAR(l.y1, erwartetY, fall.ly == 50 ? 1.0 * x.height() : 0.5);
        // The black outline is where the rectangle says.
        EXPECT_EQ(FarbeBei(bild, QPoint(l.x1, (l.y1 + l.y2) / 2)), 0u);
        EXPECT_EQ(FarbeBei(bild, QPoint(l.x1 - 2, (l.y1 + l.y2) / 2)), kWeiss);
    }
}

namespace {
int DunklePixel(const QImage& bild, QRect bereich)
{
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            n += qGray(bild.pixel(x, y)) < 100 ? 1 : 0;
    return n;
}
}

TEST(KartenZeichnen, PostleitzahlenNurWennDieFlaecheGrossGenugIst)
{
    Zeichenumgebung u;
    clsKarte& k = *Modellzugang(*u.Dok).Karten().Item(1);
    k.SetGebieteAnzeigen(false);
    k.SetOrtsbezeichnungenAnzeigen(false);
    {
        clsFont schrift = k.PLZFont();
        schrift.Color = 0;
        k.SetPLZFont(schrift);
    }
    const QSize gross(800, 440);
    const QPoint mitte = u.Pixel(gross, 50, 50);
    QImage bild = DokumentAlsBild(*u.Dok, gross);
    EXPECT_GT(DunklePixel(bild, QRect(mitte - QPoint(30, 8), QSize(60, 16))), 10);
    // On a small picture the computed size falls below the minimum: no label at all.
    k.SetPLZFontMin(8);
    const QSize klein(120, 66);
    const QPoint m2 = u.Pixel(klein, 50, 50);
    bild = DokumentAlsBild(*u.Dok, klein);
    EXPECT_EQ(DunklePixel(bild, QRect(m2 - QPoint(5, 3), QSize(10, 6))), 0);
}

TEST(KartenZeichnen, FreieTexteMitDatumUndTransparenz)
{
    Zeichenumgebung u;
    Modellzugang(*u.Dok).AnsichtstypSetzen(1);
    clsKarte* seite = Modellzugang(*u.Dok).Karten().Add();
    seite->SetX1(0);
    seite->SetY1(0);
    seite->SetX2(400);
    seite->SetY2(300);
    clsText* t = Modellzugang(*u.Dok).Texte().Add();
    t->SetText(QStringLiteral("Stand: #datum#"));
    clsFont schrift = t->Font();
    schrift.Size = 12;
    t->SetFont(schrift);
    t->SetRahmen(10, 10, t->x2(), t->y2());
    const QImage deckend = DokumentAlsBild(*u.Dok, QSize(400, 300));
    // The frame follows the text with today's date in it.
    QImage messbild = QtZeichenflaeche::NeuesBild(10, 10);
    QtZeichenflaeche mess(messbild, false);
    Schriftangabe s;
    s.Groesse = 12;
    mess.SetzeSchrift(s);
    const QString erwartet = QStringLiteral("Stand: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_NEAR(t->x2(), 10 + mess.TextBreite(erwartet), 1.0);
    // Behind an opaque text the map is covered white, a transparent one lets it show.
    const QPoint innen(t->x1() + 1, t->y1() + 1);
    EXPECT_EQ(FarbeBei(deckend, innen), kWeiss);
    t->SetTransparent(true);
    const QImage durchsichtig = DokumentAlsBild(*u.Dok, QSize(400, 300));
    EXPECT_NE(FarbeBei(durchsichtig, innen), kWeiss);
}

TEST(KartenZeichnen, SeitenlayoutZeichntAbDerAktivenKarte)
{
    Zeichenumgebung u;
    Modellzugang(*u.Dok).AnsichtstypSetzen(1);
    while (u.Dok->Karten().Count() > 1)
        Modellzugang(*u.Dok).KarteEntfernen(2);
    for (int i = 0; i < 3; ++i) {
        clsKarte* k = Modellzugang(*u.Dok).Karten().Add();
        k->SetX1(i * 100);
        k->SetY1(0);
        k->SetX2(i * 100 + 90);
        k->SetY2(90);
    }
    QImage bild = QtZeichenflaeche::NeuesBild(300, 100);
    QtZeichenflaeche z(bild, false);
    u.App->SetActiveKarte(u.Dok->Karten().Item(3));
    ZeichnungUebernehmen(*u.Dok, KartenZeichnen(z, Zielgeraet{}, *u.Dok, 1.0, false, {}, u.App->ActiveKarte()));
    auto bemalt = [&bild](int x1) {
        int n = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = x1; x < x1 + 90; ++x)
                n += FarbeAusQColor(bild.pixel(x, y)) != kWeiss ? 1 : 0;
        return n;
    };
    // Map view 2 (x 0..90) is not drawn again, views 3 and 4 are.
    EXPECT_EQ(bemalt(0), 0);
    EXPECT_GT(bemalt(100), 1000);
    EXPECT_GT(bemalt(200), 1000);
}

namespace {
// Radius of the data circle around a pixel: half the run of circle-coloured
// pixels on the row through it.
int Kreisradius(const QImage& bild, QPoint mitte, uint32_t farbe)
{
    int links = mitte.x();
    while (links > 0 && FarbeBei(bild, QPoint(links - 1, mitte.y())) == farbe)
        --links;
    int rechts = mitte.x();
    while (rechts + 1 < bild.width() && FarbeBei(bild, QPoint(rechts + 1, mitte.y())) == farbe)
        ++rechts;
    return FarbeBei(bild, mitte) == farbe ? (rechts - links + 1) / 2 : 0;
}
}

TEST(KartenZeichnen, DatenkreiseWachsenMitDerKlasseWieInDerLegende)
{
    // Sizes "von" and "bis" as the document holds them; (1, 0) are the
    // defaults of a new document.
    struct Fall
    {
        double von;
        double bis;
    };
    const Fall faelle[] = {{1, 0}, {1, 3}, {3, 1}, {2, 2}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.von << " / " << fall.bis);
        Zeichenumgebung u;
        clsDokument& dok = *u.Dok;
        clsKarte& k = *Modellzugang(dok).Karten().Item(1);
        k.SetPLZGebieteAnzeigen(false);
        k.SetPostleitzahlenAnzeigen(false);
        k.SetOrtsbezeichnungenAnzeigen(false);
        k.SetGebieteAnzeigen(false);
        Modellzugang(dok).SetDatenAnzeigen(2);
        Modellzugang(dok).SetGebietsweise(false);
        Modellzugang(dok).SetDatenPunktGroesse(fall.von);
        Modellzugang(dok).SetDatenPunktGroesseBis(fall.bis);
        Modellzugang(dok).Daten().SetzeZelle(1, 10000, 100, 1);
        Modellzugang(dok).Daten().SetzeZelle(1, 10001, 600, 1);
        Modellzugang(dok).Daten().SetzeZelle(1, 10002, 1000, 1);
        Modellzugang(dok).DatenNeuBerechnen();
        const int32_t plz[] = {10000, 10001, 10002};
        ASSERT_LT(dok.ColorIndex(2, 1, 10000), dok.ColorIndex(2, 1, 10001));
        ASSERT_EQ(dok.ColorIndex(2, 1, 10002), dok.Abstufungen());

        const QSize groesse(800, 440);
        const clsGrundkarte& karte = u.App->Grundkarte();
        std::vector<QPoint> mitten;
        for (int32_t p : plz) {
            const Flaeche& fl = karte.Flaechen[static_cast<size_t>(karte.PLZIndex(1, p))];
            mitten.push_back(u.Pixel(groesse, fl.BezX, fl.BezY));
        }
        const double f = Skalieren(Zielgeraet{}, dok, k, 1.0).f;
        const QImage bild = DokumentAlsBild(dok, groesse);
        const uint32_t rot = static_cast<uint32_t>(dok.ColorIndex(1, 1, 10002));
        std::vector<int> radien;
        for (const QPoint& m : mitten)
            radien.push_back(Kreisradius(bild, m, rot));
        // The top class gets the larger size, whichever field holds it.
        EXPECT_NEAR(radien[2], 10 * std::max(fall.von, fall.bis) * f, 1.5);
        if (fall.von == fall.bis) {
            EXPECT_EQ(radien[0], radien[2]);
        } else {
            EXPECT_LT(radien[0], radien[1]);
            EXPECT_LT(radien[1], radien[2]);
        }
    }
}
