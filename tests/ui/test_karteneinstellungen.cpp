/*
 * Drives the map-settings dialog frmDetails through its check boxes, fields, buttons and tabs with
 * QTest, the way a user would, and checks what each action changes in the map model, the document,
 * the rendered image and the saved file bytes. The Einstellungsumgebung fixture builds a window
 * with the settings commands bound, a run of data values and a city whose label has a colour found
 * nowhere else. It also counts the change reports the document sends after setup. Zeigen, Tippen
 * and MitModalemDialog handle showing, typing and modal opening, and Kartenwerte flattens every
 * edited setting into strings so that two documents can be compared entry by entry. The tests rely
 * on one order of effects: changes apply to the map at once, report no edit while the dialog is
 * open, count as exactly one edit on OK, and are all rolled back on Abbrechen.
 */
#include "Fensterumgebung.h"
#include "document/Modellzugang.h"

#include "data/Farben.h"
#include "data/Klassengrenzen.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "files/Dokumentdatei.h"
#include "map/clsLayern.h"
#include "map/clsOrte.h"
#include "render/Zeichenflaeche.h"
#include "territories/clsGebiete.h"
#include "ui/Einstellungsbefehle.h"
#include "ui/Farbfeld.h"
#include "ui/Start.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/frmDetails.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Reads the pixel at p and converts it with FarbeAusQColor, so that two points of the image, or a
// point and a fixed value, can be compared as plain numbers; p must lie inside the image.
uint32_t PixelFarbe(const QImage& bild, QPoint p)
{
    return FarbeAusQColor(bild.pixel(p));
}

// The window on the grid map with the settings commands bound, some values
// and a city in the middle of the map.
struct Einstellungsumgebung : Fensterumgebung
{
    // Holds the layer files and saved documents the tests write; QTemporaryDir removes it together
    // with the fixture.
    QTemporaryDir Ordner;
    // Counts the Aenderung callbacks. It is registered only at the end of the constructor, so the
    // setup itself adds nothing and each test sees only the edits made through the dialog.
    int Bearbeitungen = 0;

    Einstellungsumgebung()
    {
        // Binds the settings commands before anything else, so that the dialog and the menu
        // command used by the tests are connected to this window.
        EinstellungsbefehleAnbinden(*F);
        clsDaten& d = Modellzugang(Dok()).Daten();
        // Fills i = 0, 7, ..., 196, which is 29 cells for postal codes 10000 to 10196 with values
        // 0 to 1960. The first cell, 10000, has the value 0.
        for (int i = 0; i < 200; i += 7)
            d.SetzeZelle(1, 10000 + i, i * 10, 1);
        // Recomputes after filling, so that the classes and colours of the map are built from
        // these values before the first drawing.
        Modellzugang(Dok()).DatenNeuBerechnen();
        // A large city: its name in a colour found nowhere else on the map.
        Modellzugang(Dok()).Orte().Add(QStringLiteral("Großstadt"), 2000000, 1000, 500, QStringLiteral("D"),
                                       QStringLiteral("10045"));
        {
            // Copies the current places font and changes only its colour and size, so every other
            // attribute keeps its default.
            clsFont schrift = Karte().OrteFont();
            // Stadtpixel counts exactly this colour, as red and blue above 200 with green below
            // 90, so nothing else on the map is counted.
            schrift.Color = 0xFF00FF;
            // A large size makes the label cover more than the 20 pixels that the tests require
            // when the city is visible.
            schrift.Size = 20;
            Karte().SetOrteFont(schrift);
        }
        // Redraws so that Bild already shows the city and the borders before the first pixel is
        // sampled.
        F->Neuzeichnen();
        // Clears the modified flag that the setup raised, so that Geaendert reflects only what the
        // dialog does.
        Dok().SetGeaendert(false);
        Dok().BeiAenderung([this](const Aenderung&) { ++Bearbeitungen; });
    }

    // Returns the view's current image by reference. Each call after a redraw therefore sees the
    // new state, with no copy taken beforehand.
    const QImage& Bild() { return F->picAnsicht->Bild(); }

    // Pixels of the city's colour near the city.
    int Stadtpixel()
    {
        // Converts the city's map position (1000, 500) into image coordinates.
        const QPoint mitte = Pixel(1000, 500);
        int n = 0;
        // Scans 121 rows by 231 columns around the city, reaching further to the right than to the
        // left.
        for (int y = mitte.y() - 60; y <= mitte.y() + 60; ++y) {
            for (int x = mitte.x() - 30; x <= mitte.x() + 200; ++x) {
                // Clamping keeps every coordinate inside the image, so pixel() is never asked for
                // a point outside it when the window lies near an edge.
                const QColor c = QColor::fromRgb(
                    Bild().pixel(std::clamp(x, 0, Bild().width() - 1), std::clamp(y, 0, Bild().height() - 1)));
                // Loose thresholds also count the anti-aliased edge pixels of the label text.
                if (c.red() > 200 && c.green() < 90 && c.blue() > 200)
                    ++n;
            }
        }
        return n;
    }

    // Writes a layer file with no shapes and one label "Nord" at (100, 100) in font colour
    // 0x0000FF and returns its path; a failed write is recorded as a test failure, but the path is
    // still returned.
    QString Layerdatei(const QString& name)
    {
        const QString datei = Ordner.filePath(name);
        clsFont schrift;
        schrift.Color = 0x0000FF;
        EXPECT_TRUE(LayerDateiSchreiben(datei, {}, {{100, 100, QStringLiteral("Nord")}}, schrift));
        return datei;
    }

    // Saves the document under the given name, overwriting any earlier file of that name, and
    // returns its bytes, so that two states can be compared byte for byte.
    QByteArray Gespeichert(const QString& name)
    {
        const QString datei = Ordner.filePath(name);
        EXPECT_TRUE(DokumentSpeichern(Dok(), datei, Meldung));
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

// Shows the dialog as a window of its own so that focus and typing work.
void Zeigen(frmDetails& d)
{
    // Waits until the window is really active, because focus-dependent typing in Tippen only
    // reaches a field in an active window.
    d.show();
    d.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
}

// Types a text into a field as a user does: enter, replace, leave with Tab.
void Tippen(QWidget* feld, const QString& text)
{
    // Focus first, so that the later Tab leaves this field and triggers whatever the dialog does
    // when a field loses focus.
    feld->setFocus();
    QApplication::processEvents();
    // Only line edits get their text selected, so the typed text replaces the old value instead of
    // being appended to it.
    if (auto* e = qobject_cast<QLineEdit*>(feld))
        e->selectAll();
    QTest::keyClicks(feld, text);
    // Tab is the step that finishes the entry; without it, fields that apply their value on
    // leaving would keep the old setting.
    QTest::keyClick(feld, Qt::Key_Tab);
    // Lets queued events run, so that the model and the redraw are up to date before the caller
    // checks them.
    QApplication::processEvents();
}

// Runs the action while a modal dialog opens, hands the open dialog to
// bearbeiten and then closes it with Abbrechen.
void MitModalemDialog(const std::function<void()>& oeffnen, const std::function<void(frmDetails&)>& bearbeiten)
{
    // Records whether the dialog was reached at all; if oeffnen returns without a dialog having
    // opened, the check at the end fails.
    bool gesehen = false;
    // oeffnen blocks in the dialog's own event loop, so the dialog can only be reached from a
    // timer that fires inside that loop.
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [&] {
        // Polls every 10 ms until a visible frmDetails is the active modal widget. Earlier ticks,
        // or another kind of modal window, are skipped.
        auto* d = qobject_cast<frmDetails*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        // Stops the timer before calling bearbeiten, so that the handler runs once even if
        // bearbeiten itself runs the event loop.
        warten.stop();
        gesehen = true;
        bearbeiten(*d);
        // reject ends the modal loop, which lets oeffnen return. bearbeiten's changes are
        // therefore always checked after an Abbrechen.
        d->reject();
    });
    warten.start(10);
    oeffnen();
    // Also stops the timer when the dialog never appeared, so it does not fire later during
    // another test.
    warten.stop();
    EXPECT_TRUE(gesehen);
}

// Every setting the dialog edits, as text.
QStringList Kartenwerte(clsDokument& dok)
{
    // Reads the first map (1-based), which is the normal view's map and not the page layout's. The
    // order of the list is fixed, so entry i means the same setting for every document.
    const clsKarte& k = *dok.Karten().Item(1);
    auto font = [](const clsFont& f) {
        // Encodes a font as name/size/flags/colour, with the four bools as digits, for example
        // "Courier New/14/0101/255" for underlined italic text in colour 255.
        return QStringLiteral("%1/%2/%3%4%5%6/%7")
            .arg(f.Name)
            .arg(f.Size)
            .arg(f.Bold)
            .arg(f.Italic)
            .arg(f.StrikeThru)
            .arg(f.Underline)
            .arg(f.Color);
    };
    QStringList s;
    // Sixteen on/off settings, each as "0" or "1". The last two belong to the document and not to
    // the map.
    for (bool b :
         {k.PLZGebieteAnzeigen(), k.PostleitzahlenAnzeigen(), k.OrtsbezeichnungenAnzeigen(), k.GebieteAnzeigen(),
          k.OrteAnzeigen(), k.StaedtePunkte(), k.StrassenAnzeigen(), k.FahnenAnzeigen(), k.FahneTextFeld(),
          k.MassstabAnzeigen(), k.Datenbeschriftung(), k.LegendeAnzeigen(), k.LegendeAnzeigenIndividuell(),
          k.BeschriftungenOhneUeberschneidung(), dok.Gebietsweise(), dok.NullwerteAnzeigen()})
        s << QString::number(b);
    s << QString::number(k.PLZFontMin()) << QString::number(k.StaedteAb()) << QString::number(k.FahneZeilen())
      << QString::number(k.Dezimalstellen()) << k.LegendeText() << k.LegendeTextIndividuell();
    // The six fonts the dialog can change, encoded in the same order every time.
    for (const clsFont* f :
         {&k.PLZFont(), &k.GebieteFont(), &k.OrteFont(), &k.FahnenFont(), &k.MassstabFont(), &k.LegendeFont()})
        s << font(*f);
    // Data display mode, the two point sizes, the number of classes, the two end colours and the
    // class method as a number.
    s << QString::number(dok.DatenAnzeigen()) << QString::number(dok.DatenPunktGroesse())
      << QString::number(dok.DatenPunktGroesseBis()) << QString::number(dok.Abstufungen())
      << QString::number(dok.prFarbe1()) << QString::number(dok.prFarbe2())
      << QString::number(static_cast<int>(dok.Einteilung()));
    const clsFarbtabelle& t = dok.Farben();
    // Class stages run from 0 to ColortableMax inclusive, and each adds three strings: colour,
    // label and upper value.
    for (int i = 0; i <= t.ColortableMax(); ++i)
        s << t.Stufe(i).Farbe << t.Stufe(i).Legende << t.Stufe(i).WertBis;
    // Legend entries run from 1 to LegTableMax, so an empty legend table adds nothing.
    for (int i = 1; i <= t.LegTableMax(); ++i)
        s << QString::number(t.LegEintrag(i).Farbe) << t.LegEintrag(i).Text << t.LegEintrag(i).Symbol;
    // Keeps only the file name of each layer, not its directory, together with its font.
    for (int i = 1; i <= dok.Layern().Count(); ++i)
        s << QFileInfo(dok.Layern().Item(i)->FName).fileName() << font(dok.Layern().Item(i)->Font);
    return s;
}

} // namespace

// Checks that each main switch changes the drawn map at once and that unchecking it restores the
// earlier pixels.
TEST(Karteneinstellungen, HauptschalterErscheinenUndVerschwindenImBild)
{
    Einstellungsumgebung u;
    frmDetails d(*u.F);
    Zeigen(d);
    clsKarte& k = u.Karte();

    // Borders of the single areas: between 10000 and 10001, both of the one territory.
    const QPoint grenze = u.Pixel(100, 20);
    const QPoint flaeche = u.Pixel(70, 20);
    EXPECT_NE(PixelFarbe(u.Bild(), grenze), PixelFarbe(u.Bild(), flaeche));
    // Each click redraws the map by itself, so the image can be sampled without calling
    // Neuzeichnen.
    QTest::mouseClick(Regler<QCheckBox>(d, "chkPLZGebiete"), Qt::LeftButton);
    EXPECT_FALSE(k.PLZGebieteAnzeigen());
    EXPECT_EQ(PixelFarbe(u.Bild(), grenze), PixelFarbe(u.Bild(), flaeche));
    QTest::mouseClick(Regler<QCheckBox>(d, "chkPLZGebiete"), Qt::LeftButton);
    EXPECT_NE(PixelFarbe(u.Bild(), grenze), PixelFarbe(u.Bild(), flaeche));

    // Places, also hidden by a threshold above their inhabitants.
    EXPECT_GT(u.Stadtpixel(), 20);
    QTest::mouseClick(Regler<QCheckBox>(d, "chkOrte"), Qt::LeftButton);
    EXPECT_FALSE(k.OrteAnzeigen());
    // The threshold field is disabled while places are hidden.
    EXPECT_FALSE(Regler<QLineEdit>(d, "txtStaedteAb")->isEnabled());
    EXPECT_EQ(u.Stadtpixel(), 0);
    QTest::mouseClick(Regler<QCheckBox>(d, "chkOrte"), Qt::LeftButton);
    EXPECT_GT(u.Stadtpixel(), 20);
    // 3,000,000 is above the city's 2,000,000 inhabitants, so its label disappears.
    Tippen(Regler<QLineEdit>(d, "txtStaedteAb"), QStringLiteral("3000000"));
    EXPECT_EQ(k.StaedteAb(), 3000000);
    EXPECT_EQ(u.Stadtpixel(), 0);
    // Text that is not a number leaves the last valid threshold of 3,000,000 in place.
    Tippen(Regler<QLineEdit>(d, "txtStaedteAb"), QStringLiteral("viele"));
    EXPECT_EQ(k.StaedteAb(), 3000000) << "no number: the setting stays";
    // 1000 is far below 2,000,000, so the city is drawn again.
    Tippen(Regler<QLineEdit>(d, "txtStaedteAb"), QStringLiteral("1000"));
    EXPECT_GT(u.Stadtpixel(), 20);

    // Scale bar (tab "Kartenlayout") and legend (tab "PLZ-Daten").
    QTest::mouseClick(Regler<QCheckBox>(d, "chkMassstab"), Qt::LeftButton);
    // ASSERT, because the rectangle below is only meaningful while the scale bar is shown.
    ASSERT_TRUE(k.MassstabAnzeigen());
    const Pixelrechteck m = k.Massstabrechteck();
    ASSERT_GT(m.x2, m.x1);
    // The middle of the top edge of the scale bar is the probe point: it has the value 0 while the
    // bar is drawn and another value once the bar is hidden.
    const QPoint massstab((m.x1 + m.x2) / 2, m.y1);
    EXPECT_EQ(PixelFarbe(u.Bild(), massstab), 0u);
    QTest::mouseClick(Regler<QCheckBox>(d, "chkMassstab"), Qt::LeftButton);
    EXPECT_NE(PixelFarbe(u.Bild(), massstab), 0u);

    // The legend switch sits on the "PLZ-Daten" tab, so that tab is selected first.
    d.RegisterWaehlen(QStringLiteral("PLZ-Daten"));
    QTest::mouseClick(Regler<QCheckBox>(d, "chkLegende"), Qt::LeftButton);
    ASSERT_TRUE(k.LegendeAnzeigen());
    // chkLegende and chkLegende2 edit the same setting, and each shows a change made through the
    // other.
    EXPECT_TRUE(Regler<QCheckBox>(d, "chkLegende2")->isChecked()) << "the switch on the tab \"Legende\" follows";
    const Pixelrechteck l = k.Legendenrechteck();
    ASSERT_GT(l.x2, l.x1);
    // The middle of the left edge of the legend is the probe point, checked in the same way as the
    // scale bar.
    const QPoint legende(l.x1, (l.y1 + l.y2) / 2);
    EXPECT_EQ(PixelFarbe(u.Bild(), legende), 0u);
    d.RegisterWaehlen(QStringLiteral("Legende"));
    QTest::mouseClick(Regler<QCheckBox>(d, "chkLegende2"), Qt::LeftButton);
    EXPECT_FALSE(k.LegendeAnzeigen());
    EXPECT_FALSE(Regler<QCheckBox>(d, "chkLegende")->isChecked());
    EXPECT_NE(PixelFarbe(u.Bild(), legende), 0u);
    d.accept();
}

// Checks for each box that it shows the current setting and that clicking it flips exactly that
// setting.
TEST(Karteneinstellungen, SchalterFolgenDenKaestchen)
{
    Einstellungsumgebung u;
    frmDetails d(*u.F);
    // Pairs each box with the getter of the setting it controls. chkLegende and chkLegende2, and
    // likewise chkLegendeI and chkLegendeI2, map to the same getter.
    const struct
    {
        QCheckBox* Kaestchen;
        bool (clsKarte::*Schalter)() const;
    } faelle[] = {
        {Regler<QCheckBox>(d, "chkPLZGebiete"), &clsKarte::PLZGebieteAnzeigen},
        {Regler<QCheckBox>(d, "chkPostleitzahlen"), &clsKarte::PostleitzahlenAnzeigen},
        {Regler<QCheckBox>(d, "chkOrtsbezeichnungen"), &clsKarte::OrtsbezeichnungenAnzeigen},
        {Regler<QCheckBox>(d, "chkGebieteAnzeigen"), &clsKarte::GebieteAnzeigen},
        {Regler<QCheckBox>(d, "chkUeberschneidung"), &clsKarte::BeschriftungenOhneUeberschneidung},
        {Regler<QCheckBox>(d, "chkOrte"), &clsKarte::OrteAnzeigen},
        {Regler<QCheckBox>(d, "chkStaedtepunkte"), &clsKarte::StaedtePunkte},
        {Regler<QCheckBox>(d, "chkAutobahnen"), &clsKarte::StrassenAnzeigen},
        {Regler<QCheckBox>(d, "chkFahnen"), &clsKarte::FahnenAnzeigen},
        {Regler<QCheckBox>(d, "chkFahneTextfeld"), &clsKarte::FahneTextFeld},
        {Regler<QCheckBox>(d, "chkMassstab"), &clsKarte::MassstabAnzeigen},
        {Regler<QCheckBox>(d, "chkDaten"), &clsKarte::Datenbeschriftung},
        {Regler<QCheckBox>(d, "chkLegende"), &clsKarte::LegendeAnzeigen},
        {Regler<QCheckBox>(d, "chkLegendeI"), &clsKarte::LegendeAnzeigenIndividuell},
        {Regler<QCheckBox>(d, "chkLegende2"), &clsKarte::LegendeAnzeigen},
        {Regler<QCheckBox>(d, "chkLegendeI2"), &clsKarte::LegendeAnzeigenIndividuell},
    };
    for (const auto& f : faelle) {
        // Calls the getter through the member pointer on the current map.
        const bool vorher = (u.Karte().*f.Schalter)();
        EXPECT_EQ(f.Kaestchen->isChecked(), vorher) << f.Kaestchen->text().toStdString();
        // Two clicks bring the setting back to its start value, so each case starts from the
        // defaults and does not affect the next.
        f.Kaestchen->click();
        EXPECT_EQ((u.Karte().*f.Schalter)(), !vorher) << f.Kaestchen->text().toStdString();
        f.Kaestchen->click();
        EXPECT_EQ((u.Karte().*f.Schalter)(), vorher) << f.Kaestchen->text().toStdString();
    }
    // In the normal view the page-layout options are not offered.
    EXPECT_FALSE(Regler<QCheckBox>(d, "chkRahmen")->isEnabled());
    EXPECT_FALSE(Regler<QCheckBox>(d, "chkAutoEinstellungen")->isEnabled());
    d.reject();
}

// Runs once with Abbrechen and once with OK, each time on a fresh fixture, and checks that the
// dialog changes the map live, reports no edit, and is then either reverted completely or kept as
// a single edit.
TEST(Karteneinstellungen, AbbrechenStelltAllesWiederHerOkIstEineBearbeitung)
{
    for (const bool ok : {false, true}) {
        Einstellungsumgebung u;
        // Adds a layer file so the layer list has two rows: the map's own borders at row 0 and the
        // file at row 1.
        Modellzugang(u.Dok()).Layern().Add(u.Layerdatei(QStringLiteral("Nord.vkl")), u.Meldung);
        // A byte snapshot of the saved state. Saving leaves Geaendert false, as the ASSERT that
        // follows confirms.
        const QByteArray vorher = u.Gespeichert(QStringLiteral("stand.vkr"));
        ASSERT_FALSE(u.Dok().Geaendert());
        const QPoint grenze = u.Pixel(100, 20);
        const uint32_t grenzpixel = PixelFarbe(u.Bild(), grenze);

        frmDetails d(*u.F);
        // Replaces the font dialog with a function that returns a fixed font, so the font buttons
        // change fonts without opening a modal window.
        d.Schriftwahl = [](const clsFont& f, QWidget*) {
            clsFont neu = f;
            neu.Name = QStringLiteral("Courier New");
            neu.Size = 14;
            neu.Underline = true;
            return std::optional<clsFont>(neu);
        };
        Zeigen(d);
        Regler<QCheckBox>(d, "chkPLZGebiete")->click();
        Regler<QPushButton>(d, "cmdPLZFont")->click();
        Regler<QPushButton>(d, "cmdLegendeSchrift")->click();
        // Index 3 gives three lines per flag, checked below.
        Regler<QComboBox>(d, "cboFZeilen")->setCurrentIndex(3);
        Tippen(Regler<QLineEdit>(d, "txtPLZFontMin"), QStringLiteral("2"));
        d.RegisterWaehlen(QStringLiteral("PLZ-Daten"));
        // The third button of the optDatenAnzeigen group.
        Regler<QRadioButton>(d, "optDatenAnzeigen", 2)->click();
        Tippen(Regler<QLineEdit>(d, "txtAbstufungen"), QStringLiteral("8"));
        Tippen(Regler<Farbfeld>(d, "txtFarbeBis"), QStringLiteral("00FF00"));
        d.RegisterWaehlen(QStringLiteral("Legende"));
        Tippen(Regler<QLineEdit>(d, "txtLegende"), QStringLiteral("Umsatz"));
        // The "+" on the first row of the custom legend adds one entry, so LegTableMax becomes 1.
        Regler<QPushButton>(d, "cmdLoeschenI", 1)->click(); // "+"
        Tippen(Regler<QLineEdit>(d, "txtLegendePLZ", 1), QStringLiteral("klein"));
        d.RegisterWaehlen(QStringLiteral("Kartenlayer"));
        // Row 1 is the layer file; removing it leaves only the own borders.
        Regler<QListWidget>(d, "lstLayer")->setCurrentRow(1);
        Regler<QPushButton>(d, "cmdLayerEntfernen")->click();
        EXPECT_EQ(u.Dok().Layern().Count(), 1);
        EXPECT_EQ(u.Karte().FahneZeilen(), 3);
        EXPECT_EQ(u.Dok().Abstufungen(), 8);
        EXPECT_EQ(u.Dok().Farben().LegTableMax(), 1);
        // With the postal-code borders switched off, the border pixel takes the colour of the
        // area.
        EXPECT_EQ(PixelFarbe(u.Bild(), grenze), PixelFarbe(u.Bild(), u.Pixel(70, 20)))
            << "the window shows the change at once";
        EXPECT_EQ(u.Bearbeitungen, 0) << "no edit is reported while the dialog is open";

        if (ok) {
            // OK keeps all the changes as one reported edit, marks the document as changed and
            // gives different saved bytes.
            Regler<QPushButton>(d, "cmdOK")->click();
            EXPECT_EQ(u.Bearbeitungen, 1) << "OK is one edit";
            EXPECT_TRUE(u.Dok().Geaendert());
            EXPECT_EQ(u.Karte().PLZFont().Name, QStringLiteral("Courier New"));
            EXPECT_NE(u.Gespeichert(QStringLiteral("stand.vkr")), vorher);
        } else {
            // Escape rejects the dialog. Every change, including the removed layer and the fonts,
            // must be undone, down to an identical saved file.
            QTest::keyClick(&d, Qt::Key_Escape);
            EXPECT_EQ(u.Bearbeitungen, 0);
            EXPECT_FALSE(u.Dok().Geaendert());
            EXPECT_EQ(PixelFarbe(u.Bild(), grenze), grenzpixel);
            EXPECT_EQ(u.Gespeichert(QStringLiteral("stand.vkr")), vorher) << "exactly the state before";
        }
        EXPECT_FALSE(d.isVisible());
    }
}

// Changes nearly every setting in the dialog, checks a few exact results, then saves and reopens
// the document and compares every entry of Kartenwerte.
TEST(Karteneinstellungen, JedeEinstellungUebstehtSpeichernUndOeffnen)
{
    Einstellungsumgebung u;
    // The defaults, so the number of changed entries can be counted after OK.
    const QStringList standard = Kartenwerte(u.Dok());
    int schrift = 0;
    frmDetails d(*u.F);
    // Each call increases the counter: the first font gets size 10 and bold, the second size 11
    // and not bold, the third size 12, bold and struck through, so no two fonts are equal. Six
    // buttons call it in all.
    d.Schriftwahl = [&schrift](const clsFont& f, QWidget*) {
        clsFont neu = f;
        neu.Name = QStringLiteral("Courier New");
        neu.Size = 9 + ++schrift;
        neu.Bold = schrift % 2 == 1;
        neu.Italic = true;
        neu.StrikeThru = schrift == 3;
        return std::optional<clsFont>(neu);
    };
    Zeigen(d);
    // Flips each of these eleven switches once, away from its default.
    for (const char* name :
         {"chkPLZGebiete", "chkPostleitzahlen", "chkOrtsbezeichnungen", "chkGebieteAnzeigen", "chkOrte",
          "chkStaedtepunkte", "chkAutobahnen", "chkFahnen", "chkFahneTextfeld", "chkMassstab", "chkUeberschneidung"})
        Regler<QCheckBox>(d, name)->click();
    for (const char* name : {"cmdPLZFont", "cmdGebieteFont", "cmdOrteFont", "cmdFahneFont", "cmdMassstabschrift"})
        Regler<QPushButton>(d, name)->click();
    Tippen(Regler<QLineEdit>(d, "txtPLZFontMin"), QStringLiteral("6"));
    Tippen(Regler<QLineEdit>(d, "txtStaedteAb"), QStringLiteral("50000"));
    Regler<QComboBox>(d, "cboFZeilen")->setCurrentIndex(4);
    d.RegisterWaehlen(QStringLiteral("PLZ-Daten"));
    Regler<QCheckBox>(d, "chkNullwerteAnzeigen")->click();
    Regler<QCheckBox>(d, "chkGebietsweise")->click();
    // Clicked twice on purpose, so this setting ends as it started.
    Regler<QCheckBox>(d, "chkDaten")->click();
    Regler<QCheckBox>(d, "chkDaten")->click();
    // The decimal places field is an editable combo box; setting its text applies the value.
    Regler<QComboBox>(d, "txtDezimal")->setCurrentText(QStringLiteral("2"));
    Tippen(Regler<QLineEdit>(d, "txtAbstufungen"), QStringLiteral("7"));
    // Index 1 is the quantile method, checked below.
    Regler<QComboBox>(d, "cboKlassen")->setCurrentIndex(1);
    Tippen(Regler<Farbfeld>(d, "txtFarbeVon"), QStringLiteral("FFFF00"));
    Tippen(Regler<Farbfeld>(d, "txtFarbeBis"), QStringLiteral("0000FF"));
    Regler<QCheckBox>(d, "chkLegende")->click();
    Regler<QCheckBox>(d, "chkLegendeI")->click();
    Regler<QPushButton>(d, "cmdLegendeSchrift")->click();
    d.RegisterWaehlen(QStringLiteral("Legende"));
    // The leading and trailing spaces are removed when stored, as checked below.
    Tippen(Regler<QLineEdit>(d, "txtLegende"), QStringLiteral("  Umsatz 2026 "));
    Tippen(Regler<QLineEdit>(d, "txtLegendeIndividuell"), QStringLiteral("Filialen"));
    // Row 2 shows class 2 while the table is not scrolled. "123456" is stored as 0x563412, with
    // the byte order reversed: 12 34 56 becomes 56 34 12.
    Tippen(Regler<Farbfeld>(d, "txtFarbePLZ", 2), QStringLiteral("123456"));
    Tippen(Regler<QLineEdit>(d, "txtLegendePLZ", 3), QStringLiteral("mittel"));
    // The first value row sets the upper value of class 1.
    Tippen(Regler<QLineEdit>(d, "txtWerte", 1), QStringLiteral("250"));
    // Adds a custom legend entry, so that row 1 can take a colour and a text.
    Regler<QPushButton>(d, "cmdLoeschenI", 1)->click();
    Tippen(Regler<Farbfeld>(d, "txtFarbeI", 1), QStringLiteral("00FFFF"));
    Tippen(Regler<QLineEdit>(d, "txtLegendeIn", 1), QStringLiteral("Zentrale"));
    // The symbol box has to offer at least one item for the saved symbol to mean anything.
    ASSERT_GT(Regler<QComboBox>(d, "cboFahne", 1)->count(), 0);
    d.RegisterWaehlen(QStringLiteral("Kartenlayer"));
    // The fixture answers the file dialog with this path.
    u.DateiAntwort = u.Layerdatei(QStringLiteral("Sued.vkl"));
    Regler<QPushButton>(d, "cmdLayerHinzufuegen")->click();
    // Stored with the bytes reversed as well, giving 0x0080FF.
    Tippen(Regler<Farbfeld>(d, "txtLayerFarbe"), QStringLiteral("FF8000"));
    // Moves the new layer to position 1, ahead of the own borders.
    Regler<QPushButton>(d, "cmdLayerNachVorne")->click();
    d.RegisterWaehlen(QStringLiteral("PLZ-Daten"));
    // Mode 0 is chosen before the point size is typed, so the typed 3 is not stored and the size
    // stays 1.0.
    Regler<QRadioButton>(d, "optDatenAnzeigen", 0)->click();
    Tippen(Regler<QLineEdit>(d, "txtPunktgroesse"), QStringLiteral("3"));
    Regler<QPushButton>(d, "cmdOK")->click();

    const QStringList gesetzt = Kartenwerte(u.Dok());
    EXPECT_EQ(u.Karte().LegendeText(), QStringLiteral("Umsatz 2026"));
    EXPECT_EQ(u.Dok().Farben().Stufe(2).Farbe, QString::number(0x563412));
    EXPECT_EQ(u.Dok().Farben().Stufe(1).WertBis, QStringLiteral("250"));
    EXPECT_EQ(u.Dok().Layern().Item(1)->FName, u.DateiAntwort);
    EXPECT_EQ(u.Dok().Layern().Item(1)->Font.Color, 0x0080FFu);
    EXPECT_EQ(u.Dok().DatenPunktGroesse(), 1.0) << "point sizes are set only for data points";
    EXPECT_EQ(u.Dok().Einteilung(), Klasseneinteilung::Quantile);
    // Every entry differs from the defaults but those the test sets back.
    int anders = 0;
    for (int i = 0; i < std::min(standard.size(), gesetzt.size()); ++i)
        anders += standard[i] != gesetzt[i];
    EXPECT_GE(anders, 30);

    const QString datei = u.Ordner.filePath(QStringLiteral("Einstellungen.vkr"));
    ASSERT_TRUE(DokumentSpeichern(u.Dok(), datei, u.Meldung));
    // Reopens the file as a second document, so the values come from the file and not from memory.
    clsDokument* wieder = DokumentOeffnen(*u.App, datei, u.Meldung);
    ASSERT_NE(wieder, nullptr);
    const QStringList gelesen = Kartenwerte(*wieder);
    EXPECT_EQ(gelesen.size(), gesetzt.size());
    for (int i = 0; i < std::min(gelesen.size(), gesetzt.size()); ++i)
        EXPECT_EQ(gelesen[i], gesetzt[i]) << "entry " << i;
}

// Checks that fields reject or clamp input that is out of range or not a number.
TEST(Karteneinstellungen, FelderPruefenIhreEingaben)
{
    Einstellungsumgebung u;
    frmDetails d(*u.F);
    Zeigen(d);
    // The smallest font size is limited to 8, and the field says so.
    Regler<QLineEdit>(d, "txtPLZFontMin")->setFocus();
    Regler<QLineEdit>(d, "txtPLZFontMin")->selectAll();
    QTest::keyClicks(Regler<QLineEdit>(d, "txtPLZFontMin"), QStringLiteral("9"));
    EXPECT_EQ(u.Karte().PLZFontMin(), 8);
    EXPECT_EQ(Regler<QLineEdit>(d, "txtPLZFontMin")->text(), QStringLiteral("8"));

    // Decimal places: only -9..9 count.
    d.RegisterWaehlen(QStringLiteral("PLZ-Daten"));
    const struct
    {
        const char* Text;
        int Erwartet;
    } dezimal[] = {{"9", 9}, {"-", 9}, {"12", 9}, {"x", 9}, {"-3", -3}, {"", -3}, {"0", 0}};
    for (const auto& f : dezimal) {
        Regler<QComboBox>(d, "txtDezimal")->setCurrentText(QString::fromLatin1(f.Text));
        EXPECT_EQ(u.Karte().Dezimalstellen(), f.Erwartet) << f.Text;
    }
    // Point sizes: positive numbers only.
    Regler<QRadioButton>(d, "optDatenAnzeigen", 2)->click();
    Tippen(Regler<QLineEdit>(d, "txtPunktgroesseBis"), QStringLiteral("12"));
    EXPECT_EQ(u.Dok().DatenPunktGroesseBis(), 12.0);
    // Zero and "ab" are both rejected: the upper size stays 12 and the lower stays at 1.0.
    Tippen(Regler<QLineEdit>(d, "txtPunktgroesseBis"), QStringLiteral("0"));
    Tippen(Regler<QLineEdit>(d, "txtPunktgroesse"), QStringLiteral("ab"));
    EXPECT_EQ(u.Dok().DatenPunktGroesseBis(), 12.0);
    EXPECT_EQ(u.Dok().DatenPunktGroesse(), 1.0);
    d.reject();
}

// Shows that data-point mode switches off summing by area and the zero-value setting while leaving
// their boxes untouched, and that Abbrechen restores the mode.
TEST(Karteneinstellungen, DatenpunkteSchaltenSummenUndNullwerteAb)
{
    Einstellungsumgebung u;
    Modellzugang(u.Dok()).SetNullwerteAnzeigen(true);
    // Opens directly on the "PLZ-Daten" tab.
    frmDetails d(*u.F, QStringLiteral("PLZ-Daten"));
    EXPECT_TRUE(Regler<QCheckBox>(d, "chkGebietsweise")->isChecked());
    EXPECT_TRUE(Regler<QCheckBox>(d, "chkNullwerteAnzeigen")->isChecked());
    // Mode 2 turns both document flags off but keeps the boxes checked and disables them.
    Regler<QRadioButton>(d, "optDatenAnzeigen", 2)->click();
    EXPECT_EQ(u.Dok().DatenAnzeigen(), 2);
    EXPECT_FALSE(u.Dok().Gebietsweise());
    EXPECT_FALSE(u.Dok().NullwerteAnzeigen());
    EXPECT_TRUE(Regler<QCheckBox>(d, "chkGebietsweise")->isChecked()) << "the boxes keep their state";
    EXPECT_FALSE(Regler<QCheckBox>(d, "chkGebietsweise")->isEnabled());
    EXPECT_TRUE(Regler<QLineEdit>(d, "txtPunktgroesse")->isEnabled());
    EXPECT_FALSE(Regler<Farbfeld>(d, "txtFarbeVon")->isEnabled());
    // Back in mode 1, the flags are taken from the checked boxes again.
    Regler<QRadioButton>(d, "optDatenAnzeigen", 1)->click();
    EXPECT_TRUE(u.Dok().Gebietsweise()) << "back to areas: the boxes count again";
    EXPECT_TRUE(u.Dok().NullwerteAnzeigen());
    // Mode 0 disables the colour and value-range groups.
    Regler<QRadioButton>(d, "optDatenAnzeigen", 0)->click();
    EXPECT_FALSE(Regler<QGroupBox>(d, "fraFarben")->isEnabled());
    EXPECT_FALSE(Regler<QGroupBox>(d, "fraWertebereich")->isEnabled());
    EXPECT_EQ(u.Dok().DatenAnzeigen(), 0);
    // Abbrechen puts back mode 1 and area-wise summing.
    d.reject();
    EXPECT_EQ(u.Dok().DatenAnzeigen(), 1);
    EXPECT_TRUE(u.Dok().Gebietsweise());
}

// Checks the class table: which rows are enabled, scrolling, automatic colours, own colours and
// labels, and the reset button.
TEST(Karteneinstellungen, KlasseneditorZeigtUndSchreibtKlassen)
{
    Einstellungsumgebung u;
    frmDetails d(*u.F, QStringLiteral("Legende"));
    Zeigen(d);
    // Class 0 is offered only with zero values shown (or negative values).
    EXPECT_FALSE(Regler<Farbfeld>(d, "txtFarbePLZ", 0)->isEnabled());
    EXPECT_EQ(Regler<Farbfeld>(d, "txtFarbePLZ", 0)->text(), QStringLiteral("(Auto)"));
    EXPECT_EQ(Regler<QLabel>(d, "lblKlasse", 4)->text(), QStringLiteral("4"));
    // Five classes and four rows: the scroll bar is needed to reach class 5.
    EXPECT_TRUE(Regler<QScrollBar>(d, "vScrPLZ")->isEnabled()); // 5 classes: 1..4 shown, one more below
    // After scrolling by one, row r shows class r + 1, so row 4 shows class 5.
    Regler<QScrollBar>(d, "vScrPLZ")->setValue(1);
    EXPECT_EQ(Regler<QLabel>(d, "lblKlasse", 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(Regler<QLabel>(d, "lblKlasse", 4)->text(), QStringLiteral("5"));
    EXPECT_EQ(Regler<Farbfeld>(d, "txtFarbePLZ", 4)->Farbe(), u.Dok().Farben().Stufe(5).FarbeBerechnet)
        << "an automatic class shows its computed colour";

    // A colour of its own paints the areas of the class.
    Tippen(Regler<Farbfeld>(d, "txtFarbePLZ", 4), QStringLiteral("00ff00"));
    EXPECT_EQ(u.Dok().Farben().Stufe(5).Farbe, QString::number(0x00FF00));
    EXPECT_EQ(u.Dok().Farben().StufeFarbe(5), 0x00FF00u);
    // Clearing a label stores "(Auto)"; "L" resets the whole class.
    Tippen(Regler<QLineEdit>(d, "txtLegendePLZ", 4), QStringLiteral("hoch"));
    EXPECT_EQ(u.Dok().Farben().Stufe(5).Legende, QStringLiteral("hoch"));
    // Select all, Delete and Tab empty the label as a user would; an empty label is stored as
    // "(Auto)".
    Regler<QLineEdit>(d, "txtLegendePLZ", 4)->setFocus();
    Regler<QLineEdit>(d, "txtLegendePLZ", 4)->selectAll();
    QTest::keyClick(Regler<QLineEdit>(d, "txtLegendePLZ", 4), Qt::Key_Delete);
    QTest::keyClick(Regler<QLineEdit>(d, "txtLegendePLZ", 4), Qt::Key_Tab);
    EXPECT_EQ(u.Dok().Farben().Stufe(5).Legende, QStringLiteral("(Auto)"));
    // The reset button of row 4 puts class 5's colour back to "(Auto)" in both the model and the
    // field.
    Regler<QPushButton>(d, "cmdLoeschenPLZ", 4)->click();
    EXPECT_EQ(u.Dok().Farben().Stufe(5).Farbe, QStringLiteral("(Auto)"));
    EXPECT_EQ(Regler<Farbfeld>(d, "txtFarbePLZ", 4)->text(), QStringLiteral("(Auto)"));

    // With zero values shown, class 0 can be edited.
    d.RegisterWaehlen(QStringLiteral("PLZ-Daten"));
    // Showing zero values reloads the table, which enables class 0 and scrolls back to the top.
    Regler<QCheckBox>(d, "chkNullwerteAnzeigen")->click();
    EXPECT_TRUE(Regler<Farbfeld>(d, "txtFarbePLZ", 0)->isEnabled());
    EXPECT_EQ(Regler<QScrollBar>(d, "vScrPLZ")->value(), 0) << "reloading starts at the top";

    // One class: no scrolling, rows 2..4 closed.
    Tippen(Regler<QLineEdit>(d, "txtAbstufungen"), QStringLiteral("1"));
    EXPECT_FALSE(Regler<QScrollBar>(d, "vScrPLZ")->isEnabled());
    EXPECT_FALSE(Regler<QScrollBar>(d, "vScrI")->isEnabled());
    EXPECT_TRUE(Regler<Farbfeld>(d, "txtFarbePLZ", 1)->isEnabled());
    for (int r = 2; r <= 4; ++r) {
        EXPECT_FALSE(Regler<Farbfeld>(d, "txtFarbePLZ", r)->isEnabled()) << r;
        EXPECT_FALSE(Regler<QLineEdit>(d, "txtWerte", r)->isEnabled()) << r;
    }
    d.accept();
}

// Checks adding and deleting custom legend entries and the automatic entries made from the
// territories.
TEST(Karteneinstellungen, EigeneEintraegeHinzufuegenLoeschenUndAutomatisch)
{
    Einstellungsumgebung u;
    clsGebiete& g = Modellzugang(u.Dok()).Gebiete();
    // The default territory and eight more: the question lists the first
    // four, "..." and the last.
    ASSERT_EQ(g.Count(), 2);
    for (int i = 2; i <= 9; ++i)
        g.Add(0, 0, static_cast<int16_t>(i), QStringLiteral("Bezirk %1#zweiter Name").arg(i), 0x0000FFu * i, {});
    frmDetails d(*u.F, QStringLiteral("Legende"));
    Zeigen(d);
    // All four custom rows start empty, each with a "+" and a disabled colour field.
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(Regler<QPushButton>(d, "cmdLoeschenI", r)->text(), QStringLiteral("+"));
        EXPECT_FALSE(Regler<Farbfeld>(d, "txtFarbeI", r)->isEnabled());
    }
    // Two clicks on row 2's "+" leave two entries. The second is "Neuer Eintrag" in white, and row
    // 1's button turns into the delete button.
    Regler<QPushButton>(d, "cmdLoeschenI", 2)->click();
    Regler<QPushButton>(d, "cmdLoeschenI", 2)->click();
    ASSERT_EQ(u.Dok().Farben().LegTableMax(), 2);
    EXPECT_EQ(u.Dok().Farben().LegEintrag(2).Text, QStringLiteral("Neuer Eintrag"));
    EXPECT_EQ(u.Dok().Farben().LegEintrag(2).Farbe, 0xFFFFFFu);
    EXPECT_EQ(Regler<QPushButton>(d, "cmdLoeschenI", 1)->text(), QStringLiteral("L"));
    EXPECT_EQ(Regler<QPushButton>(d, "cmdLoeschenI", 1)->toolTip(), QStringLiteral("Löschen"));
    Tippen(Regler<QLineEdit>(d, "txtLegendeIn", 1), QStringLiteral("Erster"));
    // Only tried when the symbol box has a second item. activated is emitted by hand because
    // setCurrentIndex does not emit it, and the dialog stores the symbol from that signal.
    if (Regler<QComboBox>(d, "cboFahne", 2)->count() > 1) {
        Regler<QComboBox>(d, "cboFahne", 2)->setCurrentIndex(1);
        emit Regler<QComboBox>(d, "cboFahne", 2)->activated(1);
        EXPECT_EQ(u.Dok().Farben().LegEintrag(2).Symbol, Regler<QComboBox>(d, "cboFahne", 2)->itemText(1));
    }
    // Deleting entry 1 moves entry 2 up to position 1.
    Regler<QPushButton>(d, "cmdLoeschenI", 1)->click();
    ASSERT_EQ(u.Dok().Farben().LegTableMax(), 1);
    EXPECT_EQ(u.Dok().Farben().LegEintrag(1).Text, QStringLiteral("Neuer Eintrag")) << "the second moved up";

    // Queues the answer "No" for the next question.
    u.Meldung.Antworten = {MeldungAntwort::Nein};
    Regler<QPushButton>(d, "cmdAutoLegende")->click();
    EXPECT_EQ(u.Dok().Farben().LegTableMax(), 1) << "No changes nothing";
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    // The question's lines are split at CRLF: the question, two further lines, the first four
    // territories, "..." and the last one. Only the part before '#' is listed, after the two-digit
    // number.
    const QStringList zeilen = u.Meldung.Texte[0].split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 9);
    EXPECT_EQ(zeilen[0],
              QStringLiteral("Möchten Sie eigene Legendeneinträge für die Unterteilung der PLZ-Bereiche erstellen?"));
    EXPECT_EQ(zeilen[3], QStringLiteral("01 ") + g.Item(2)->Bezeichnung());
    EXPECT_EQ(zeilen[6], QStringLiteral("04 Bezirk 4"));
    EXPECT_EQ(zeilen[7], QStringLiteral("..."));
    EXPECT_EQ(zeilen[8], QStringLiteral("09 Bezirk 9"));

    EXPECT_FALSE(u.Karte().LegendeAnzeigenIndividuell());
    // With no queued answer left, the click goes ahead and creates one entry for each of the nine
    // listed territories.
    Regler<QPushButton>(d, "cmdAutoLegende")->click();
    ASSERT_EQ(u.Dok().Farben().LegTableMax(), 9);
    EXPECT_EQ(u.Dok().Farben().LegEintrag(1).Text, QStringLiteral("Bezirk 2")) << "sorted by name";
    // Creating the entries also switches the custom legend on, and the box shows this.
    EXPECT_TRUE(u.Karte().LegendeAnzeigenIndividuell());
    EXPECT_TRUE(Regler<QCheckBox>(d, "chkLegendeI")->isChecked());
    EXPECT_TRUE(Regler<QScrollBar>(d, "vScrI")->isEnabled());
    EXPECT_EQ(Regler<QScrollBar>(d, "vScrI")->maximum(), 7);
    EXPECT_EQ(Regler<QLineEdit>(d, "txtLegendeIn", 1)->text(), QStringLiteral("Bezirk 2"));
    d.accept();
    // All these changes together are still one edit.
    EXPECT_EQ(u.Bearbeitungen, 1);
}

// Checks the layer list: the row for the own borders, adding, cancelling, a file that cannot be
// read, moving layers and removing them.
TEST(Karteneinstellungen, LayerlisteHinzufuegenEntfernenUndReihenfolge)
{
    Einstellungsumgebung u;
    frmDetails d(*u.F, QStringLiteral("Kartenlayer"));
    Zeigen(d);
    // With only the own borders in the list, nothing can be removed or moved.
    ASSERT_EQ(Regler<QListWidget>(d, "lstLayer")->count(), 1);
    EXPECT_EQ(Regler<QListWidget>(d, "lstLayer")->item(0)->text(), QStringLiteral("(Aktuelles Diagramm)"));
    EXPECT_FALSE(Regler<QPushButton>(d, "cmdLayerEntfernen")->isEnabled());
    EXPECT_FALSE(Regler<QPushButton>(d, "cmdLayerNachVorne")->isEnabled());
    EXPECT_FALSE(Regler<QPushButton>(d, "cmdLayerNachHinten")->isEnabled());
    // For row 0 the colour field edits the colour of the territory labels. Typing FF0000 stores
    // 0x0000FF, again with the bytes reversed.
    EXPECT_EQ(Regler<Farbfeld>(d, "txtLayerFarbe")->Farbe(), u.Karte().GebieteFont().Color)
        << "own borders: colour of the territory labels";
    Tippen(Regler<Farbfeld>(d, "txtLayerFarbe"), QStringLiteral("FF0000"));
    EXPECT_EQ(u.Karte().GebieteFont().Color, 0x0000FFu);

    // An empty answer stands for a cancelled file dialog.
    u.DateiAntwort.clear();
    Regler<QPushButton>(d, "cmdLayerHinzufuegen")->click();
    EXPECT_EQ(u.Dok().Layern().Count(), 1) << "cancelled: nothing added";
    u.DateiAntwort = u.Layerdatei(QStringLiteral("Nord.vkl"));
    Regler<QPushButton>(d, "cmdLayerHinzufuegen")->click();
    ASSERT_EQ(u.Dok().Layern().Count(), 2);
    // The new layer is added last, so it can move forward but not further back.
    EXPECT_EQ(Regler<QListWidget>(d, "lstLayer")->currentRow(), 1) << "the new layer is selected";
    EXPECT_EQ(Regler<Farbfeld>(d, "txtLayerFarbe")->Farbe(), 0x0000FFu);
    EXPECT_TRUE(Regler<QPushButton>(d, "cmdLayerEntfernen")->isEnabled());
    EXPECT_TRUE(Regler<QPushButton>(d, "cmdLayerNachVorne")->isEnabled());
    EXPECT_FALSE(Regler<QPushButton>(d, "cmdLayerNachHinten")->isEnabled());

    // Moving it forward puts the file at position 1, and moving it back restores the own borders
    // to position 1.
    Regler<QPushButton>(d, "cmdLayerNachVorne")->click();
    EXPECT_EQ(u.Dok().Layern().Item(1)->FName, u.DateiAntwort);
    EXPECT_EQ(Regler<QListWidget>(d, "lstLayer")->currentRow(), 0) << "the selection follows";
    Regler<QPushButton>(d, "cmdLayerNachHinten")->click();
    EXPECT_TRUE(u.Dok().Layern().Item(1)->IstAktuellesDiagramm());

    u.Meldung.Texte.clear();
    // A file that does not exist adds nothing and produces one message.
    u.DateiAntwort = u.Ordner.filePath(QStringLiteral("fehlt.vkl"));
    Regler<QPushButton>(d, "cmdLayerHinzufuegen")->click();
    EXPECT_EQ(u.Dok().Layern().Count(), 2);
    EXPECT_EQ(u.Meldung.Texte.size(), 1) << "a file that cannot be read is reported";

    // Removing the only layer file leaves the own borders selected.
    Regler<QListWidget>(d, "lstLayer")->setCurrentRow(1);
    Regler<QPushButton>(d, "cmdLayerEntfernen")->click();
    EXPECT_EQ(u.Dok().Layern().Count(), 1);
    EXPECT_EQ(Regler<QListWidget>(d, "lstLayer")->currentRow(), 0);
    EXPECT_FALSE(Regler<QPushButton>(d, "cmdLayerEntfernen")->isEnabled());
    d.accept();
}

// Checks that DateinameKuerzen keeps a path within 50 characters. It drops leading folders behind
// "...": ".../Dokumente/Karten/Layer/Vertrieb/Bezirke.vkl" has 47 characters, and adding "/name"
// would give 52. A file name that is too long by itself is cut and ends in "...".
TEST(Karteneinstellungen, LangeDateinamenWerdenGekuerzt)
{
    const struct
    {
        const char* Pfad;
        const char* Anzeige;
    } faelle[] = {
        {"C:\\Layer\\Nord.vkl", "C:\\Layer\\Nord.vkl"},
        {"C:\\Users\\Name\\Documents\\Karten\\Layer\\Bundeslaender.vkl",
         "...\\Name\\Documents\\Karten\\Layer\\Bundeslaender.vkl"},
        {"/home/name/Dokumente/Karten/Layer/Vertrieb/Bezirke.vkl", ".../Dokumente/Karten/Layer/Vertrieb/Bezirke.vkl"},
        {"C:\\Layer\\Ein_sehr_langer_Dateiname_der_allein_schon_zu_lang_ist.vkl",
         "...\\Ein_sehr_langer_Dateiname_der_allein_schon_..."},
    };
    for (const auto& f : faelle) {
        const QString a = frmDetails::DateinameKuerzen(QString::fromLatin1(f.Pfad));
        EXPECT_EQ(a, QString::fromLatin1(f.Anzeige)) << f.Pfad;
        EXPECT_LE(a.size(), 50);
    }
}

// Checks that each tab name opens the dialog on that tab, and that an empty or unknown name falls
// back to "Kartenlayout".
TEST(Karteneinstellungen, BefehleOeffnenAufIhremRegister)
{
    Einstellungsumgebung u;
    const struct
    {
        const char* Register;
        const char* Erwartet;
    } faelle[] = {{"", "Kartenlayout"},
                  {"PLZ-Daten", "PLZ-Daten"},
                  {"Legende", "Legende"},
                  {"Kartenlayer", "Kartenlayer"},
                  {"Unbekannt", "Kartenlayout"}};
    for (const auto& f : faelle) {
        QString register_;
        // Karteneinstellungen runs the dialog modally, so the tab is read from inside the open
        // dialog.
        MitModalemDialog([&] { u.F->Dialoge.Karteneinstellungen(QString::fromLatin1(f.Register)); },
                         [&](frmDetails& d) { register_ = d.AktuellesRegister(); });
        EXPECT_EQ(register_, QString::fromLatin1(f.Erwartet)) << f.Register;
    }

    // The menu command (F4) and the start switch /F4 open the dialog.
    QAction* befehl = u.F->Befehl(QStringLiteral("Karteneinstellungen"));
    ASSERT_TRUE(befehl->isEnabled());
    // The scale bar box is clicked and then the dialog is cancelled, so the setting must stay off.
    MitModalemDialog([&] { befehl->trigger(); }, [](frmDetails& d) { Regler<QCheckBox>(d, "chkMassstab")->click(); });
    EXPECT_FALSE(u.Karte().MassstabAnzeigen()) << "Abbrechen";
    Startauftrag a;
    // The start switch /F4 must open the dialog as well; MitModalemDialog fails if it does not.
    a.Schalter = QStringLiteral("/F4");
    MitModalemDialog([&] { DokumentStarten(*u.F, a); }, [](frmDetails&) {});
}

// In page layout view, checks taking over the normal view's layout: a "No" keeps the settings and
// the dialog open, a "Yes" copies the layout and closes the dialog as accepted.
TEST(Karteneinstellungen, LayoutAusDerNormalansichtUebernehmen)
{
    Einstellungsumgebung u;
    u.F->AnsichtSeitenlayout();
    // The page layout uses a different map than item 1, which belongs to the normal view.
    ASSERT_NE(u.App->ActiveKarte(), u.Dok().Karten().Item(1));
    clsKarte& seite = u.Karte();
    // The two views are given different scale bar settings, so taking over the layout has
    // something visible to copy.
    seite.SetAutoEinstellungen(false);
    seite.SetMassstabAnzeigen(true);
    Modellzugang(u.Dok()).Karten().Item(1)->SetMassstabAnzeigen(false);

    frmDetails d(*u.F);
    Zeigen(d);
    EXPECT_TRUE(Regler<QCheckBox>(d, "chkRahmen")->isEnabled());
    Regler<QCheckBox>(d, "chkRahmen")->click();
    EXPECT_TRUE(seite.Rahmen());
    // "No" unticks the box again.
    u.Meldung.Antworten = {MeldungAntwort::Nein};
    // Answering "No" unticks the box again and leaves the page's own settings editable.
    Regler<QCheckBox>(d, "chkAutoEinstellungen")->click();
    EXPECT_FALSE(Regler<QCheckBox>(d, "chkAutoEinstellungen")->isChecked());
    EXPECT_FALSE(seite.AutoEinstellungen());
    EXPECT_TRUE(Regler<QCheckBox>(d, "chkMassstab")->isEnabled());
    EXPECT_TRUE(d.isVisible());
    // "Yes" takes the normal view's layout and closes the dialog as OK.
    u.Meldung.Antworten = {MeldungAntwort::Ja};
    // Answering "Yes" copies the normal view's scale bar setting (off) but keeps the page's own
    // frame.
    Regler<QCheckBox>(d, "chkAutoEinstellungen")->click();
    EXPECT_TRUE(seite.AutoEinstellungen());
    EXPECT_FALSE(seite.MassstabAnzeigen());
    EXPECT_TRUE(seite.Rahmen());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);

    // Opened again, what the normal view dictates is locked.
    frmDetails wieder(*u.F);
    // While the layout is taken over, the settings that come from the normal view are locked; only
    // the page's own frame stays editable.
    EXPECT_TRUE(Regler<QCheckBox>(wieder, "chkAutoEinstellungen")->isChecked());
    EXPECT_FALSE(Regler<QCheckBox>(wieder, "chkMassstab")->isEnabled());
    EXPECT_FALSE(Regler<QPushButton>(wieder, "cmdPLZFont")->isEnabled());
    EXPECT_FALSE(Regler<QLineEdit>(wieder, "txtLegende")->isEnabled());
    EXPECT_TRUE(Regler<QCheckBox>(wieder, "chkRahmen")->isEnabled());
    wieder.reject();
}

// The bounds of the classes are chosen beside their number. The window's
// legend shows them at once; OK keeps them as one step that undo takes
// back, Abbrechen puts the equal widths back.
TEST(Karteneinstellungen, KlassengrenzenWaehlenZeigtSieInDerLegende)
{
    // Runs once with Abbrechen and once with OK, each on a fresh fixture.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Abbrechen");
        Einstellungsumgebung u;
        // Two large customers among many small ones, per postal code.
        Modellzugang(u.Dok()).Daten().SetzeZelle(1, 10003, 50000, 1);
        Modellzugang(u.Dok()).Daten().SetzeZelle(1, 10005, 48000, 1);
        Modellzugang(u.Dok()).SetGebietsweise(false);
        Modellzugang(u.Dok()).DatenNeuBerechnen();
        u.Karte().SetLegendeAnzeigen(true);
        u.F->Neuzeichnen();
        // Binds the history commands so that the undo action can be checked after OK.
        VerlaufsbefehleAnbinden(*u.F);
        QCoreApplication::processEvents();
        u.Dok().SetGeaendert(false);
        const clsFarbtabelle& farben = u.Dok().Farben();
        const auto obergrenzen = [&farben] {
            std::vector<double> g;
            for (int i = 1; i <= farben.Abstufungen(); ++i)
                g.push_back(farben.Stufe(i).Obergrenze);
            return g;
        };
        // Redraws before reading, so the automatic labels are read after a drawing made with the
        // current bounds.
        const auto legende = [&] {
            u.F->Neuzeichnen();
            QStringList texte;
            for (int i = 1; i <= farben.Abstufungen(); ++i)
                texte << farben.Stufe(i).LegendeAuto;
            return texte;
        };
        const std::vector<double> gleich = obergrenzen();
        const QStringList gleichLegende = legende();
        // Consistent with equal widths over a maximum of 50,000: five classes of 10,000 each, with
        // the German thousands separator.
        ASSERT_EQ(gleichLegende.value(0), QStringLiteral("1 - 10.000"));

        // Computes the expected bounds on its own: only positive values, sorted, split into 5
        // classes.
        std::vector<double> werte = u.Dok().Daten().Werte(false, u.Dok().Gebiete());
        std::erase_if(werte, [](double w) { return w <= 0; });
        std::sort(werte.begin(), werte.end());
        const std::vector<double> natuerlich = NatuerlicheGrenzen(werte, 5);
        ASSERT_EQ(natuerlich.size(), 5u);
        const QLocale deutsch(QLocale::German);
        QStringList erwartet;
        double unten = 0;
        for (double g : natuerlich) {
            // Each label runs from the previous bound plus 1 (starting at 1) to the bound, both
            // cut to whole numbers and formatted in German.
            erwartet << deutsch.toString(static_cast<qlonglong>(unten) + 1) + QStringLiteral(" - ")
                            + deutsch.toString(static_cast<qlonglong>(g));
            unten = g;
        }

        frmDetails d(*u.F, QStringLiteral("PLZ-Daten"));
        Zeigen(d);
        auto* klassen = Regler<QComboBox>(d, "cboKlassen");
        EXPECT_EQ(klassen->currentText(), QStringLiteral("Gleiche Breite"));
        ASSERT_EQ(klassen->count(), 4);
        // Chosen with the keyboard, as a user steps through the list.
        klassen->setFocus();
        // Two steps down from "Gleiche Breite" (past the quantile entry at index 1) reach natural
        // breaks, which apply at once.
        QTest::keyClick(klassen, Qt::Key_Down);
        QTest::keyClick(klassen, Qt::Key_Down);
        EXPECT_EQ(klassen->currentText(), QStringLiteral("Natürliche Unterbrechungen"));
        EXPECT_EQ(u.Dok().Einteilung(), Klasseneinteilung::NatuerlicheUnterbrechungen);
        EXPECT_EQ(obergrenzen(), natuerlich);
        EXPECT_EQ(legende(), erwartet) << "the legend shows the bounds as chosen";
        EXPECT_EQ(u.Bearbeitungen, 0);

        if (ok) {
            Regler<QPushButton>(d, "cmdOK")->click();
            EXPECT_EQ(u.Bearbeitungen, 1) << "OK is one edit";
            QCoreApplication::processEvents();
            // After OK the undo command names the dialog's step, and triggering it restores equal
            // widths.
            QAction* zurueck = u.F->Befehl(QStringLiteral("Rückgängig"));
            ASSERT_TRUE(zurueck->isEnabled());
            EXPECT_EQ(zurueck->text(), QStringLiteral("&Rückgängig: Karteneinstellungen"));
            zurueck->trigger();
            EXPECT_EQ(u.Dok().Einteilung(), Klasseneinteilung::GleicheBreite);
        } else {
            QTest::keyClick(&d, Qt::Key_Escape);
            EXPECT_EQ(u.Bearbeitungen, 0);
            EXPECT_FALSE(u.Dok().Geaendert());
            EXPECT_EQ(u.Dok().Einteilung(), Klasseneinteilung::GleicheBreite);
        }
        // Both ways end with the equal-width bounds and labels from before.
        EXPECT_EQ(obergrenzen(), gleich);
        EXPECT_EQ(legende(), gleichLegende);

        // Opened again, the dialog shows what the document has.
        u.Dok().KlasseneinteilungSetzen(Klasseneinteilung::GerundeteGrenzen);
        frmDetails wieder(*u.F, QStringLiteral("PLZ-Daten"));
        EXPECT_EQ(Regler<QComboBox>(wieder, "cboKlassen")->currentText(), QStringLiteral("Gerundete Grenzen"));
        wieder.reject();
    }
}
