/*
 * Checks that piecewise updates after a change of assignment match a full rebuild. On the shipped
 * map, outlines rebuilt only for the territories a random move changed must equal a full rebuild.
 * On a small grid document, a click, an undo or a redo reports which territories changed, and
 * redrawing just the rectangle they cover into the old picture must give the whole new picture.
 * ZweiGebiete writes the grid file, starts the application on it, adds a document and sets up two
 * territories before recomputing the assignment.
 */
#include "Gebietskarte.h"
#include "document/Modellzugang.h"

#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "render/Bildausgabe.h"
#include "render/QtZeichenflaeche.h"
#include "render/Zeichenbereich.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/GebietsAnsichtKarte.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <memory>
#include <random>
#include <tuple>

namespace {

// Skips entry 0 and sorts, so the comparison does not depend on the order the segments were built
// in.
std::vector<std::tuple<int16_t, int16_t, int16_t, int16_t>> Sortiert(const std::vector<Grenzsegment>& v)
{
    std::vector<std::tuple<int16_t, int16_t, int16_t, int16_t>> s;
    for (size_t i = 1; i < v.size(); ++i)
        s.emplace_back(v[i].x1, v[i].y1, v[i].x2, v[i].y2);
    std::sort(s.begin(), s.end());
    return s;
}

// A grid of 20 x 10 areas (10000 upwards) in territory 1, the first row in territory 2.
struct ZweiGebiete
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    ZweiGebiete()
    {
        // 20 x 10 areas of 100 units each cover map 0..2000 x 0..1000, with codes 10000 + 20 * row
        // + column.
        Datei.GitterHinzufuegen(20, 10, 10000, 1, 100);
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        App->SetActiveDokument(Dok);
        // The labels in the middle of the map and of the strip below it.
        Modellzugang(*Dok).Gebiete().Add(1000, 500, 1, QStringLiteral("Eins"), 0xCCFFCC, {});
        // Every code goes to territory 1 first; the group added next puts 10000..10009 in
        // territory 2, and ZuordnungNeuBerechnen applies both once all are in place.
        Modellzugang(*Dok).Gebiete().AddGebietsGruppe({0, 99999, 1, 1});
        Modellzugang(*Dok).Gebiete().Add(500, 50, 2, QStringLiteral("Zwei"), 0x3333CC, {});
        Modellzugang(*Dok).Gebiete().AddGebietsGruppe({10000, 10009, 2, 1});
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
    }
};

} // namespace

TEST(Gebietswechsel, UmrisseWieNeuGebildetAufDerEchtenKarte)
{
    const QDir daten(QStringLiteral(MAPORA_SHARE_DIR));
    ASSERT_TRUE(QFile::exists(daten.filePath(QLatin1String(kKartenDatei))))
        << "keine mitgelieferte Karte in " << daten.path().toStdString();
    clsGrundkarte karte;
    clsKartenDef laender;
    GeskriptetMeldungen meldung;
    ASSERT_TRUE(KarteLaden(daten.path(), karte, laender, meldung));
    GebietsUmgebung u;
    u.Karte = &karte;
    u.Laender = &laender;
    // The territories are built on the map and the country table alone, with no document.
    clsGebiete g(u, laender.Count());
    // Territory r + 1 takes codes r * 1000 to r * 1000 + 999.
    for (int r = 0; r < 100; ++r) {
        g.Add(0, 0, static_cast<int16_t>(r + 1), QStringLiteral("Region %1").arg(r), 255, {});
        g.AddGebietsGruppe({r * 1000, r * 1000 + 999, static_cast<int16_t>(r + 1), 1});
    }
    g.GrenzenBilden();
    // Areas move one at a time to a random territory (or off the map).
    std::mt19937 zufall(7);
    for (int k = 0; k < 40; ++k) {
        // Areas are numbered from 1, so the index is 1 plus a random offset below the count.
        const Flaeche& f = karte.Flaechen[1 + zufall() % static_cast<unsigned>(karte.AnzahlFlaechen())];
        const std::vector<int16_t> vorher = g.Zuordnungsstand();
        g.AddGebgruppen(f.PLZNummer(), f.PLZNummer(), f.Landindex, static_cast<int16_t>(zufall() % 101));
        // GeaenderteGebiete compares with the state taken before the move, and only those
        // territories' outlines are rebuilt.
        g.GrenzenBildenGebiete(g.GeaenderteGebiete(vorher));
    }
    const auto teilweise = Sortiert(g.Gebietsgrenzen());
    g.GrenzenBilden();
    // A full rebuild on the same assignment must give the very same segments.
    EXPECT_EQ(teilweise, Sortiert(g.Gebietsgrenzen()));
}

TEST(Gebietswechsel, TeilbildGleichGanzemBild)
{
    ZweiGebiete k;
    clsDokument& dok = *k.Dok;
    const QSize groesse(800, 400);
    QImage bild = DokumentAlsBild(dok, groesse);
    clsKarte& karte = *Modellzugang(dok).Karten().Item(1);

    // A click on area 10055 (row 2, column 15) gives it to territory 2.
    const GebietsAnsicht ansicht = GebietsAnsichtAus(karte, dok, 1.0);
    const GebietsTransform t = ansicht.Transform();
    // Area 10055 is column 15, row 2, that is map 1500..1600 x 200..300; (1550, 250) is its
    // middle.
    const double x = t.Px(1550), y = t.Py(250);
    QString liste;
    int bearbeitet = 0;
    dok.BeiAenderung([&bearbeitet](const Aenderung&) { ++bearbeitet; });
    // Equal corners make a click; the result names territories 1 and 2 as changed instead of
    // asking for a full redraw.
    const Zuordnungsaenderung a = FlaechenZuweisen(dok, ansicht, x, y, x, y, 2, liste);
    EXPECT_EQ(a.Gebiete, (std::vector<int>{1, 2}));
    EXPECT_FALSE(a.Alles);
    EXPECT_EQ(bearbeitet, 1) << "one click, one edit";
    EXPECT_EQ(dok.Gebiete().Gebgruppe(10055, 1), 2);
    EXPECT_TRUE(liste.contains(QStringLiteral("00002;10055;10055;D")));

    // Zeichenbereich turns the changed territories into a pixel rectangle, which must hold the
    // click yet stay under half the picture.
    const std::optional<QRect> teil = Zeichenbereich(dok, karte, 1.0, a);
    ASSERT_TRUE(teil.has_value());
    EXPECT_TRUE(teil->contains(QPoint(static_cast<int>(x), static_cast<int>(y))));
    EXPECT_LT(teil->width() * teil->height(), groesse.width() * groesse.height() / 2);

    Zielgeraet geraet = Bildziel(dok);
    geraet.Teilbereich = *teil;
    QtZeichenflaeche z(bild, false);
    // Only the rectangle is drawn into the picture from before the click; the rest keeps the old
    // pixels.
    ZeichnungUebernehmen(dok, KartenZeichnen(z, geraet, dok, 1.0, false, {}, dok.App().ActiveKarte()));
    const QImage ganz = DokumentAlsBild(dok, groesse);
    int anders = 0;
    for (int py = 0; py < groesse.height(); ++py) {
        for (int px = 0; px < groesse.width(); ++px)
            anders += bild.pixel(px, py) != ganz.pixel(px, py) ? 1 : 0;
    }
    EXPECT_EQ(anders, 0) << "the part drawn again matches the whole picture";
    // With MAPORA_TESTBILDER set, a mismatch leaves both pictures in that folder.
    if (anders != 0 && !qEnvironmentVariableIsEmpty("MAPORA_TESTBILDER")) {
        bild.save(qEnvironmentVariable("MAPORA_TESTBILDER") + QStringLiteral("/teil.png"));
        ganz.save(qEnvironmentVariable("MAPORA_TESTBILDER") + QStringLiteral("/ganz.png"));
    }
    const QColor neu(bild.pixel(static_cast<int>(x), static_cast<int>(y)));
    EXPECT_GT(neu.red(), 0xB0);
    EXPECT_LT(neu.green(), 0x50);

    // A click beside every area changes nothing and reports no edit.
    const Zuordnungsaenderung nichts = FlaechenZuweisen(dok, ansicht, 2, 2, 2, 2, 2, liste);
    EXPECT_TRUE(nichts.Gebiete.empty());
    EXPECT_EQ(bearbeitet, 1);
}

// Undo and redo of a click draw again only what the click changed, and the
// picture is then the one a whole drawing gives. A step that changed a
// territory's name draws everything.
TEST(Gebietswechsel, RueckgaengigZeichnetNurDenGeaendertenTeil)
{
    ZweiGebiete k;
    clsDokument& dok = *k.Dok;
    const QSize groesse(800, 400);
    DokumentAlsBild(dok, groesse); // sets the frame of the view to the picture
    clsVerlauf& v = clsVerlauf::Von(dok);
    clsKarte& karte = *Modellzugang(dok).Karten().Item(1);
    const GebietsAnsicht ansicht = GebietsAnsichtAus(karte, dok, 1.0);
    const GebietsTransform t = ansicht.Transform();
    QString liste;
    FlaechenZuweisen(dok, ansicht, t.Px(1550), t.Py(250), t.Px(1550), t.Py(250), 2, liste);
    // Abschliessen closes the click as one undo step.
    v.Abschliessen();
    const QByteArray nachKlick = DokumentText(dok);

    for (bool zurueck : {true, false}) {
        SCOPED_TRACE(zurueck ? "Rückgängig" : "Wiederholen");
        // The first drawing is discarded; the kept picture is a second drawing of the same state.
        DokumentAlsBild(dok, groesse);
        QImage bild = DokumentAlsBild(dok, groesse);
        ASSERT_TRUE(zurueck ? v.Rueckgaengig() : v.Wiederholen());
        // The undo history reports the same changed territories as the click did.
        const Zuordnungsaenderung& a = v.LetzteAenderung();
        EXPECT_FALSE(a.Alles);
        EXPECT_EQ(a.Gebiete, (std::vector<int>{1, 2}));
        EXPECT_EQ(dok.Gebiete().Gebgruppe(10055, 1), zurueck ? 1 : 2);
        const std::optional<QRect> teil = Zeichenbereich(dok, karte, 1.0, a);
        ASSERT_TRUE(teil.has_value());
        EXPECT_LT(teil->width() * teil->height(), groesse.width() * groesse.height() / 2);
        Zielgeraet geraet = Bildziel(dok);
        geraet.Teilbereich = *teil;
        QtZeichenflaeche z(bild, false);
        ZeichnungUebernehmen(dok, KartenZeichnen(z, geraet, dok, 1.0, false, {}, dok.App().ActiveKarte()));
        EXPECT_TRUE(bild == DokumentAlsBild(dok, groesse)) << "the part drawn again matches the whole picture";
    }
    // Undo followed by redo returns the document text to what the click left.
    EXPECT_EQ(DokumentText(dok), nachKlick);

    // A territory renamed: its label may stand anywhere.
    Modellzugang(dok).Gebiete().Item(Modellzugang(dok).Gebiete().Position(2))->SetText(QStringLiteral("Zwei neu"));
    // A rename reported as an edit and then undone asks for a full redraw.
    dok.Bearbeitet(QStringLiteral("Gebiet umbenennen"));
    v.Abschliessen();
    ASSERT_TRUE(v.Rueckgaengig());
    EXPECT_TRUE(v.LetzteAenderung().Alles);
}
