/*
 * Drives the main window frmMain through the Fensterumgebung setup on a test grid map: zoom and
 * scroll bars, the mouse tools named by Werkzeug(), saving and opening documents, data links with
 * their timer, start switches, locking by a tool dialog, page objects, the context menu, address
 * checks and the status window. Most tests press, move and release the mouse at pixel positions
 * that u.Pixel computes from map coordinates, then read the map's F, x0 and y0, the view's overlay
 * and the document. Dialogs, file services and messages are replaced by callbacks on F->Dialoge,
 * F->Dateidienste and u.Meldung, so each answer is set in advance. Map y grows upwards while pixel
 * y grows downwards, as the opposite signs in the label and hand tests show.
 */
#include "Fensterumgebung.h"
#include "document/Modellzugang.h"

#include "core/Dateiliste.h"
#include "core/Zahlen.h"
#include "data/clsDaten.h"
#include "document/clsText.h"
#include "files/Dokumentdatei.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/clsOrte.h"
#include "territories/GebietsAnsichtKarte.h"
#include "territories/clsGebiete.h"
#include "core/Einstellungen.h"
#include "core/clsOptions.h"
#include "ui/Adressen.h"
#include "ui/Einstellungsbefehle.h"
#include "ui/Start.h"
#include "ui/frmOptionen.h"
#include "ui/Statusfenster.h"
#include "ui/frmOrte.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// The box the whole drawn map takes on the surface.
QRect Kartenkasten(Fensterumgebung& u)
{
    const clsDokument& d = u.Dok();
    // Converts the corners from x1,y2 to x1+dX,y2-dY into pixels; normalized() is needed because
    // map y runs against screen y, which would otherwise give a rectangle with a negative height.
    return QRect(u.Pixel(d.x1(), d.y2()), u.Pixel(d.x1() + d.dX(), d.y2() - d.dY())).normalized();
}

} // namespace

// ---------------------------------------------------------------- zoom and scrolling

TEST(Fensterzoom, KleineKarteStehtInDerMitte)
{
    Fensterumgebung u;
    // A wide window: the map fills its height and leaves room left and right.
    u.F->resize(1600, 700);
    QApplication::processEvents();
    u.F->Neuzeichnen();
    // Compares the margin on the left with the one on the right, and the top margin with the
    // bottom one, within 2 pixels; the far margins are counted from width-1 and height-1 because
    // QRect's right() and bottom() are inclusive.
    auto mittig = [&u](const char* wann) {
        const QRect k = Kartenkasten(u);
        const QSize f = u.Flaeche()->size();
        EXPECT_NEAR(k.left(), f.width() - 1 - k.right(), 2) << wann;
        EXPECT_NEAR(k.top(), f.height() - 1 - k.bottom(), 2) << wann;
    };
    // Without at least 200 spare pixels the centring check would pass even if the map were not
    // centred.
    ASSERT_GT(u.Flaeche()->width() - Kartenkasten(u).width(), 200) << "room beside the map";
    mittig("at the start");
    // A delta of +120 is one notch forward, which by default zooms out; zooming at a corner must
    // still leave the smaller map centred.
    Rad(u.Flaeche(), QPoint(100, 100), 120);
    ASSERT_LT(u.Karte().F(), 1.0);
    mittig("zoomed out at a corner");
    QTest::keyClick(u.Flaeche(), Qt::Key_Minus);
    mittig("zoomed out by key");
    // Zoomed in, the map is larger than the window and scrolls as before.
    for (int i = 0; i < 4; ++i)
        u.F->ZoomIN(&u.Karte());
    EXPECT_LE(Kartenkasten(u).left(), 0);
    EXPECT_TRUE(u.F->scrH->isEnabled());
    u.F->Uebersichtskarte();
    mittig("overview");
}

TEST(Fensterzoom, RadrichtungWaehltDerBenutzerInDenEinstellungen)
{
    Fensterumgebung u;
    EinstellungsbefehleAnbinden(*u.F);
    bool vorgabe = true;
    // Sets how the next frmOptionen dialog is answered: record the check box's initial state,
    // toggle it and press OK.
    Beantworten<frmOptionen>([&vorgabe](frmOptionen* d) {
        vorgabe = Regler<QCheckBox>(*d, "chkRadVergroessert")->isChecked();
        Regler<QCheckBox>(*d, "chkRadVergroessert")->click();
        Regler<QPushButton>(*d, "cmdOK")->click();
    });
    u.F->Befehl(QStringLiteral("Einstellungen"))->trigger();
    EXPECT_FALSE(vorgabe) << "forward zooms out unless chosen otherwise";
    // The choice is stored as "1" under the user key RadVergroessert.
    EXPECT_EQ(u.App->Einstellungsspeicher().Lesen(QStringLiteral("Benutzer"), QStringLiteral("RadVergroessert")),
              QStringLiteral("1"));
    clsKarte& k = u.Karte();
    const QPoint p(300, 200);
    Rad(u.Flaeche(), p, 120);
    // With the setting on, one notch forward zooms in by 1.5 and one notch back returns to 1.
    EXPECT_DOUBLE_EQ(k.F(), 1.5) << "forward now zooms in";
    Rad(u.Flaeche(), p, -120);
    EXPECT_DOUBLE_EQ(k.F(), 1.0);

    // Read back from the settings, as after a restart.
    clsOptions wieder(QString(), &u.App->Einstellungsspeicher());
    EXPECT_TRUE(wieder.RadVorwaertsVergroessert);
}

TEST(Fensterzoom, ZoomUmDieFlaechenmitteZentriertUndKapptAmScrollbereich)
{
    Fensterumgebung u;
    clsKarte& k = u.Karte();
    ASSERT_DOUBLE_EQ(k.F(), 1.0);
    EXPECT_FALSE(u.F->scrH->isEnabled()) << "the whole map fits: no scrolling";
    EXPECT_FALSE(u.F->scrV->isEnabled());
    // fit converts map units to pixels at F 1; W and H are the size of the map's picture in
    // pixels.
    const double fit = u.Fit();
    const double W = k.x2() - k.x1();
    const double H = k.y2() - k.y1();
    const QPoint mitte(RundenInt(W / 2), RundenInt(H / 2));
    // Moves the pointer to the picture's centre before zooming.
    u.Ziehen(mitte);
    u.F->ZoomIN(&k);
    EXPECT_DOUBLE_EQ(k.F(), 1.5);
    // The map is wider than the picture: horizontally the centre stays the centre.
    EXPECT_NEAR(k.x0(), -(mitte.x() - W / 2 / 1.5) / fit, 1e-9);
    const double s = fit * k.F();
    ASSERT_TRUE(u.F->scrH->isEnabled());
    // One scroll unit is ten pixels, so the bar's value is the offset in pixels divided by 10 and
    // rounded.
    EXPECT_EQ(u.F->scrH->value(), RundenInt(-k.x0() * s / 10));
    // Vertically the new offset lies beyond the scroll range and is cut to it.
    const double b = u.Dok().dY() * s - H;
    ASSERT_GT(b, 0);
    EXPECT_EQ(u.F->scrV->maximum(), RundenInt(std::max(b / 10, 1.0)));
    EXPECT_LE(-k.y0() * s, u.F->scrV->maximum() * 10.0 + 1e-6);
    // A zoom step marks the document as changed.
    EXPECT_TRUE(u.Dok().Geaendert());

    u.F->ZoomOut(&k);
    EXPECT_DOUBLE_EQ(k.F(), 1.0);
    EXPECT_EQ(k.x0(), 0.0);
    // The map is lower than the picture: it stands in the middle.
    EXPECT_NEAR(k.y0(), (H / fit - u.Dok().dY()) / 2, 1e-9);
    EXPECT_FALSE(u.F->scrH->isEnabled());
}

TEST(Fensterzoom, RadVorwaertsZoomtHerausRueckwaertsHinein)
{
    Fensterumgebung u;
    clsKarte& k = u.Karte();
    const QPoint p(300, 200);
    // A delta of -120 is one notch back, which by default zooms in; the wheel position is stored
    // as the last pointer position.
    Rad(u.Flaeche(), p, -120);
    EXPECT_DOUBLE_EQ(k.F(), 1.5);
    EXPECT_EQ(u.F->LetztePosition(), p);
    Rad(u.Flaeche(), p, 120);
    EXPECT_DOUBLE_EQ(k.F(), 1.0);
    Rad(u.Flaeche(), p, 120);
    // Two notches forward from 1.5 go below 1 to 1/1.5, about 0.667.
    EXPECT_NEAR(k.F(), 1 / 1.5, 1e-12) << "no lower limit when zooming out";
}

TEST(Fensterzoom, TastenPlusMinusUndGrenzeVon320000Pixeln)
{
    Fensterumgebung u;
    clsKarte& k = u.Karte();
    // The drawing surface needs keyboard focus for the plus and minus keys.
    u.Flaeche()->setFocus();
    QTest::keyClick(u.Flaeche(), Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(k.F(), 1.5);
    QTest::keyClick(u.Flaeche(), Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(k.F(), 1.0);

    // One more step would make the whole map 320000 pixels wide: nothing happens.
    const double fit = u.Fit();
    // F is set just above 320000/(dX*fit*1.5), so one more step of 1.5 would make dX*fit*F more
    // than 320000 pixels; the step is refused and neither F nor x0 change.
    k.SetF(320000 / (u.Dok().dX() * fit * 1.5) + 0.01);
    const double F = k.F();
    const double x0 = k.x0();
    u.F->ZoomIN(&k);
    EXPECT_EQ(k.F(), F);
    EXPECT_EQ(k.x0(), x0);
}

TEST(Fensterscroll, TiefeVergroesserungBleibtUnter32000EinheitenUndKapptDenVersatz)
{
    Fensterumgebung u;
    clsKarte& k = u.Karte();
    // F 5000 with offsets far beyond the map: the bars stop at 32000 units, i.e. 320000 pixels,
    // and x0 is cut to the far end, -320000/s map units.
    k.SetF(5000);
    k.SetX0(-1e7);
    k.SetY0(-1e7);
    u.F->Neuzeichnen();
    EXPECT_EQ(u.F->scrH->maximum(), 32000);
    EXPECT_EQ(u.F->scrV->maximum(), 32000);
    const double s = u.Fit() * k.F();
    EXPECT_NEAR(k.x0(), -320000 / s, 1e-9);
    EXPECT_EQ(u.F->scrH->value(), 32000);

    // Moving the bar moves the map section: one unit is ten pixels.
    u.F->scrH->setValue(100);
    // Value 100 is 1000 pixels, so x0 becomes -1000 divided by F times fit.
    EXPECT_NEAR(k.x0(), -100 * 10.0 / k.F() / u.Fit(), 1e-9);
}

TEST(Fensterscroll, PfeiltastenBewegenDieKartenleisten)
{
    Fensterumgebung u;
    clsKarte& k = u.Karte();
    // At F 4 the map is larger than the window, which enables the bars that the arrow keys move.
    k.SetF(4);
    u.F->Neuzeichnen();
    u.Flaeche()->setFocus();
    const int schritt = u.F->scrH->singleStep();
    QTest::keyClick(u.Flaeche(), Qt::Key_Right);
    // Each arrow key moves the bar by its single step; the two left arrows after one right arrow
    // stop at 0.
    EXPECT_EQ(u.F->scrH->value(), schritt);
    QTest::keyClick(u.Flaeche(), Qt::Key_Left);
    QTest::keyClick(u.Flaeche(), Qt::Key_Left);
    EXPECT_EQ(u.F->scrH->value(), 0) << "kept within the range";
    QTest::keyClick(u.Flaeche(), Qt::Key_Down);
    EXPECT_EQ(u.F->scrV->value(), u.F->scrV->singleStep());
}

TEST(Fensteransicht, SeitenlayoutZoomAusDemKombifeld)
{
    Fensterumgebung u;
    // The page layout view makes the document's second map the active one and shows the paper.
    u.F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
    ASSERT_EQ(u.Dok().View().Typ(), clsView::kSeitenlayout);
    EXPECT_EQ(u.App->ActiveKarte(), u.Dok().Karten().Item(2));
    EXPECT_TRUE(u.F->shpPapier->isVisible());
    // "Seite" fits the sheet into the window, between 5 % and 200 %.
    EXPECT_GE(u.F->Anzeigezoom(), 0.05);
    EXPECT_LE(u.F->Anzeigezoom(), 2.0);
    EXPECT_LE(u.F->shpPapier->height(), u.F->picRahmen->height());

    // A typed zoom of 80 confirmed with Return becomes 0.8; the box and the view show it as "80%".
    u.F->cboZoom->lineEdit()->setText(QStringLiteral("80"));
    QTest::keyClick(u.F->cboZoom->lineEdit(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(u.F->Anzeigezoom(), 0.8);
    EXPECT_EQ(u.F->cboZoom->currentText(), QStringLiteral("80%"));
    EXPECT_EQ(u.Dok().View().Zoom(), QStringLiteral("80%"));
    // The printable area at 80 %: printer pixels times screen factor times zoom.
    const clsPageSetup& seite = u.Dok().PageSetup();
    // Width of the picture: printable width between the margins, in printer pixels, times the
    // screen factor times 0.8, rounded.
    EXPECT_EQ(u.F->picAnsicht->width(),
              RundenInt((seite.RightMargin() - seite.LeftMargin()) * seite.Bildschirmfaktor() * 0.8));

    // "Seite" on a tiny window: 5 %; on a huge one: at most 200 %.
    Modellzugang(u.Dok()).View().SetZoom(QStringLiteral("Seite"));
    u.F->resize(220, 160);
    u.F->Neuzeichnen();
    // On a tiny window "Seite" stops at the lower limit of 5 %; on a huge window it is above 100 %
    // and no more than 200 %.
    EXPECT_DOUBLE_EQ(u.F->Anzeigezoom(), 0.05);
    u.F->resize(5000, 6000);
    u.F->Neuzeichnen();
    EXPECT_LE(u.F->Anzeigezoom(), 2.0);
    EXPECT_GT(u.F->Anzeigezoom(), 1.0);
    u.F->resize(900, 700);

    // The normal view returns to zoom 1 and makes the first map active.
    u.F->Befehl(QStringLiteral("Normal"))->trigger();
    EXPECT_EQ(u.Dok().View().Typ(), clsView::kNormal);
    EXPECT_DOUBLE_EQ(u.F->Anzeigezoom(), 1.0);
    EXPECT_EQ(u.App->ActiveKarte(), u.Dok().Karten().Item(1));
}

// ---------------------------------------------------------------- mouse tools

TEST(Werkzeug, LupenrechteckZoomtInDasRechteck)
{
    Fensterumgebung u;
    clsKarte& k = u.Karte();
    // Arming the magnifier selects the tool "Lupe"; pressing turns it into "LupeAn" until the
    // release.
    u.F->Befehl(QStringLiteral("Knopf:Lupe"))->trigger();
    ASSERT_EQ(u.F->Werkzeug(), QStringLiteral("Lupe"));
    const double W = k.x2() - k.x1();
    const double H = k.y2() - k.y1();
    u.Druecken(QPoint(100, 100));
    EXPECT_EQ(u.F->Werkzeug(), QStringLiteral("LupeAn"));
    u.Ziehen(QPoint(200, 150));
    u.Ziehen(QPoint(300, 200));
    ASSERT_EQ(u.F->picAnsicht->AktuellesOverlay().Rahmen.size(), 1u) << "the rubber band is shown";
    // The rubber band is the rectangle from the press to the current pointer position.
    EXPECT_EQ(u.F->picAnsicht->AktuellesOverlay().Rahmen[0], QRect(QPoint(100, 100), QPoint(300, 200)));
    u.Loslassen(QPoint(300, 200));
    // The 200 by 100 pixel rectangle is scaled to fit the picture: F is the smaller of W/200 and
    // H/100, e.g. W 600 and H 400 give 3.
    EXPECT_DOUBLE_EQ(k.F(), std::min(W / 200, H / 100));
    EXPECT_EQ(u.F->Werkzeug(), QStringLiteral("Lupe")) << "the magnifier stays armed";
    EXPECT_TRUE(u.F->picAnsicht->AktuellesOverlay().Leer());

    // A rectangle that would make the whole map 320000 pixels wide changes nothing.
    k.SetF(300000 / (u.Dok().dX() * u.Fit()));
    const double F = k.F();
    u.Drag(QPoint(100, 100), QPoint(140, 130));
    EXPECT_EQ(k.F(), F);
}

TEST(Werkzeug, LupenklickZoomtUmEinenSchritt)
{
    struct Fall
    {
        Qt::MouseButton Knopf;
        double F;
    };
    // A left click zooms in by one step of 1.5, a right click zooms out by the same step.
    for (const Fall& fall : {Fall{Qt::LeftButton, 1.5}, Fall{Qt::RightButton, 1 / 1.5}}) {
        Fensterumgebung u;
        u.F->Befehl(QStringLiteral("Knopf:Lupe"))->trigger();
        u.Druecken(QPoint(200, 200), fall.Knopf);
        u.Loslassen(QPoint(201, 260), fall.Knopf); // less than 2 pixels in x: a click
        EXPECT_NEAR(u.Karte().F(), fall.F, 1e-12);
    }
}

TEST(Werkzeug, UmschaltDrueckenIstEineEinmaligeLupe)
{
    Fensterumgebung u;
    // Shift with no tool armed starts a one-time magnifier, "LupeTmpAn"; after the release no tool
    // is left.
    u.Druecken(QPoint(100, 100), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(u.F->Werkzeug(), QStringLiteral("LupeTmpAn"));
    u.Ziehen(QPoint(260, 220));
    u.Loslassen(QPoint(260, 220), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_GT(u.Karte().F(), 1.0);
    EXPECT_EQ(u.F->Werkzeug(), QString());
}

TEST(Werkzeug, HandVerschiebtDenAusschnittErstBeimLoslassen)
{
    Fensterumgebung u;
    clsKarte& k = u.Karte();
    // Zoomed to F 3 and moved away from the map's origin, so a press with no tool armed starts the
    // hand tool "Verschieben2".
    k.SetF(3);
    k.SetX0(-500);
    k.SetY0(-300);
    u.F->Neuzeichnen();
    const QImage vorher = u.F->picAnsicht->Bild();
    u.Druecken(QPoint(60, 60));
    ASSERT_EQ(u.F->Werkzeug(), QStringLiteral("Verschieben2"));
    u.Ziehen(QPoint(80, 70));
    u.Ziehen(QPoint(100, 80));
    const Overlay& o = u.F->picAnsicht->AktuellesOverlay();
    EXPECT_TRUE(o.Verschoben);
    // While dragging, only the overlay moves, by the pointer's move from 60,60 to 100,80.
    EXPECT_EQ(o.Versatz, QPoint(40, 20));
    EXPECT_EQ(k.x0(), -500) << "no redraw while dragging";
    EXPECT_EQ(u.F->picAnsicht->Bild(), vorher);
    u.Loslassen(QPoint(100, 80));
    const double fit = u.Fit();
    // On release the pointer's move divided by 3 times fit is added to the offsets: x0 for the 40
    // pixels right, y0 for the 20 pixels down.
    EXPECT_NEAR(k.x0(), -500 + 40 / (3 * fit), 1e-9);
    EXPECT_NEAR(k.y0(), -300 + 20 / (3 * fit), 1e-9);
    EXPECT_EQ(u.F->Werkzeug(), QString());
    EXPECT_TRUE(u.F->picAnsicht->AktuellesOverlay().Leer());
}

TEST(Werkzeug, GebietsbezeichnungZiehen)
{
    Fensterumgebung u;
    clsGebiet& g = *Modellzugang(u.Dok()).Gebiete().ItemNr(1);
    const int16_t x = g.X();
    const int16_t y = g.Y();
    // A press at the label's own point picks the label tool "Gebietsbezeichnungen".
    const QPoint p = u.Pixel(x, y);
    u.Druecken(p);
    ASSERT_EQ(u.F->Werkzeug(), QStringLiteral("Gebietsbezeichnungen"));
    u.Ziehen(p + QPoint(20, 10));
    u.Ziehen(p + QPoint(40, 30));
    EXPECT_FALSE(u.F->picAnsicht->AktuellesOverlay().Text.isEmpty()) << "the label preview follows";
    // While dragging, only the preview moves; the territory's label position stays.
    EXPECT_EQ(g.X(), x);
    u.Loslassen(p + QPoint(40, 30));
    const double s = u.Fit() * u.Karte().F();
    // The label moves by the pixel move divided by s, with y in the opposite direction; within 1
    // unit because X and Y are whole numbers.
    EXPECT_NEAR(g.X(), x + 40 / s, 1.0);
    EXPECT_NEAR(g.Y(), y - 30 / s, 1.0);
    EXPECT_TRUE(u.Dok().Geaendert());
}

// A label that gave way to another stands beside its point; dragged from
// there, it ends where it is dropped, not beside that place by the same step.
TEST(Werkzeug, AusgewicheneGebietsbezeichnungEndetWoSieLosgelassenWird)
{
    Fensterumgebung u;
    clsDokument& dok = u.Dok();
    clsGebiete& g = Modellzugang(dok).Gebiete();
    // Two territories, the lower and the upper half of the grid, with the
    // upper one's label pressed against the lower one's.
    g.AddGebietsGruppe({0, 0, 0, 0});
    g.EchteEntfernen();
    // The two label points are only 20 map units apart, so with labels kept from overlapping the
    // upper one has to give way.
    g.Add(1000, 450, 1, QStringLiteral("Unten"), 0x00FF00, {});
    g.Add(1000, 470, 2, QStringLiteral("Obergebiet"), 0xFFCC00, {});
    g.AddGebietsGruppe({10000, 10099, 1, 1});
    g.AddGebietsGruppe({10100, 10199, 2, 1});
    Modellzugang(dok).ZuordnungNeuBerechnen();
    // Labels avoid one another; postal codes and place names are hidden so that only territory
    // labels take part.
    u.Karte().SetBeschriftungenOhneUeberschneidung(true);
    u.Karte().SetPostleitzahlenAnzeigen(false);
    u.Karte().SetOrtsbezeichnungenAnzeigen(false);
    u.F->Neuzeichnen();
    // Position gives the index of territory 2 in the list, which is also its index in
    // GezeigteGebietsbezeichnungen.
    const int oben = g.Position(2);
    const std::vector<int8_t>& gezeigt = u.Karte().GezeigteGebietsbezeichnungen();
    ASSERT_GT(gezeigt.size(), static_cast<size_t>(oben));
    // A value above 0 at that index means the label is drawn away from its point.
    ASSERT_GT(gezeigt[static_cast<size_t>(oben)], 0) << "the label gave way";

    // Where it is drawn: up from its point until the mouse finds it.
    const QPoint punkt = u.Pixel(1000, 470);
    QPoint gefasst;
    // Searches upward from the point, one pixel per step for at most 80 pixels, until the label is
    // found; x and y are passed by reference and read back after the call.
    for (int dy = 0; dy < 80 && gefasst.isNull(); ++dy) {
        double x = punkt.x();
        double y = punkt.y() - dy;
        if (g.GebietsbezeichnungFinden(GebietsAnsichtAus(u.Karte(), dok, u.F->Anzeigezoom()), x, y) == oben)
            gefasst = QPoint(RundenInt(x), RundenInt(y));
    }
    ASSERT_FALSE(gefasst.isNull());
    ASSERT_NE(gefasst, punkt);

    // Dropped well inside its own territory, where nothing stands.
    const QPoint ziel = u.Pixel(1500, 800);
    // The press on the label as drawn picks the label tool, not some other one.
    u.Druecken(gefasst);
    ASSERT_EQ(u.F->Werkzeug(), QStringLiteral("Gebietsbezeichnungen"));
    u.Ziehen(gefasst + (ziel - gefasst) / 2);
    u.Ziehen(ziel);
    EXPECT_LE((u.F->picAnsicht->AktuellesOverlay().TextMitte - ziel).manhattanLength(), 2)
        << "the preview stands under the pointer";
    u.Loslassen(ziel);
    const clsGebiet& verschoben = *g.Item(oben);
    const QPoint neu = u.Pixel(verschoben.X(), verschoben.Y());
    EXPECT_NEAR(neu.x(), ziel.x(), 1.5);
    EXPECT_NEAR(neu.y(), ziel.y(), 1.5);
    // Drawn there, in its own place, and found there.
    EXPECT_EQ(u.Karte().GezeigteGebietsbezeichnungen()[static_cast<size_t>(oben)], 0);
    double x = ziel.x();
    double y = ziel.y();
    // Searching at the drop point finds this label, and the returned coordinates stay within 1.5
    // pixels of that point.
    EXPECT_EQ(g.GebietsbezeichnungFinden(GebietsAnsichtAus(u.Karte(), dok, u.F->Anzeigezoom()), x, y), oben);
    EXPECT_NEAR(x, ziel.x(), 1.5);
    EXPECT_NEAR(y, ziel.y(), 1.5);
}

TEST(Werkzeug, LegendeUndMassstabZiehen)
{
    Fensterumgebung u;
    clsKarte& k = u.Karte();
    // Legend and scale are switched on and drawn, so their rectangles exist.
    k.SetLegendeAnzeigen(true);
    k.SetMassstabAnzeigen(true);
    u.F->Neuzeichnen();
    const Pixelrechteck l = k.Legendenrechteck();
    ASSERT_GT(l.x2 - l.x1, 0);
    const QPoint legende((l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2);
    // A press in the middle of the legend's rectangle picks "VerschiebenLegende".
    u.Druecken(legende);
    EXPECT_EQ(u.F->Werkzeug(), QStringLiteral("VerschiebenLegende"));
    u.Ziehen(QPoint(200, 150));
    u.Ziehen(QPoint(150, 120));
    u.Loslassen(QPoint(150, 120));
    EXPECT_LT(k.LegendeX(), 100);
    EXPECT_LT(k.LegendeY(), 100);
    EXPECT_EQ(u.F->Werkzeug(), QString());

    const Pixelrechteck m = k.Massstabrechteck();
    ASSERT_GT(m.x2 - m.x1, 0);
    const QPoint massstab((m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2);
    // The scale moves the same way: press in its middle, drag to 400,150.
    u.Drag(massstab, QPoint(400, 150));
    EXPECT_GT(k.MassstabX(), 0);
    EXPECT_LT(k.MassstabY(), 100);
}

TEST(Werkzeug, SeitenkarteVerschiebenUndUeberDieGegenkanteZiehen)
{
    Fensterumgebung u;
    u.F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
    clsKarte& k = *Modellzugang(u.Dok()).Karten().Item(2);
    const double z = u.F->Anzeigezoom();
    const int x1 = k.x1(), y1 = k.y1(), x2 = k.x2();
    // Escape clears the selection, so no map is active before the first press.
    QTest::keyClick(u.Flaeche(), Qt::Key_Escape);
    ASSERT_EQ(u.App->ActiveKarte(), nullptr);
    // The first press on a page map that is not selected moves the whole frame.
    const QPoint innen(RundenInt((x1 + 50) * z), RundenInt((y1 + 50) * z));
    u.Druecken(innen);
    EXPECT_EQ(u.F->Werkzeug(), QStringLiteral("Verschieben"));
    u.Ziehen(innen + QPoint(15, 10));
    u.Ziehen(innen + QPoint(30, 20));
    EXPECT_EQ(k.x1(), x1) << "only the frame moves while dragging";
    u.Loslassen(innen + QPoint(30, 20));
    QTest::qWait(QApplication::doubleClickInterval() / 4);
    // After the release the frame has moved by 30/z and 20/z page units, rounded, and keeps its
    // width; the moved map is now the active one.
    EXPECT_EQ(k.x1(), x1 + RundenInt(30 / z));
    EXPECT_EQ(k.y1(), y1 + RundenInt(20 / z));
    EXPECT_EQ(k.x2() - k.x1(), x2 - x1);
    EXPECT_EQ(u.App->ActiveKarte(), &k);

    // Now selected: the bottom right corner past the left edge swaps the edges.
    const int nx1 = k.x1();
    // The pixel of the bottom right corner of the now selected map.
    const QPoint ecke(RundenInt(k.x2() * z), RundenInt(k.y2() * z));
    // Dragged 40 pixels past the left edge: the edges swap, the old left edge becomes the right
    // one, and x1 stays below x2.
    u.Drag(ecke, QPoint(RundenInt(nx1 * z) - 40, ecke.y()));
    EXPECT_LT(k.x1(), nx1);
    EXPECT_EQ(k.x2(), nx1);
    EXPECT_LT(k.x1(), k.x2());
}

TEST(Werkzeug, TextImSeitenlayoutVerschieben)
{
    Fensterumgebung u;
    u.F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
    clsText* t = Modellzugang(u.Dok()).Texte().Add();
    t->SetText(QStringLiteral("Umsatz 2026"));
    // Sets the top left corner to page point 500,40 and keeps the bottom right one; the next
    // redraw fits the frame to the text.
    t->SetRahmen(500, 40, t->x2(), t->y2());
    u.F->Neuzeichnen();
    ASSERT_GT(t->x2(), t->x1()) << "the drawing fits the frame to the text";
    const double z = u.F->Anzeigezoom();
    // Press 3 page units inside the text's top left corner; the drag selects the text and moves it
    // by the pixel move divided by z, rounded.
    const QPoint p(RundenInt((t->x1() + 3) * z), RundenInt((t->y1() + 3) * z));
    u.Drag(p, p + QPoint(-40, 50));
    EXPECT_EQ(u.App->ActiveText(), t);
    EXPECT_EQ(t->x1(), 500 + RundenInt(-40 / z));
    EXPECT_EQ(t->y1(), 40 + RundenInt(50 / z));
}

TEST(Werkzeug, TextwerkzeugLegtEinenTextAnUndEndet)
{
    Fensterumgebung u;
    u.F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
    int geoeffnet = 0;
    // Replaces the text dialog: it must be called for a new text and returns true, i.e. accepted.
    u.F->Dialoge.Text = [&geoeffnet](const clsText&, bool neu) {
        EXPECT_TRUE(neu);
        ++geoeffnet;
        return true;
    };
    u.F->Befehl(QStringLiteral("TextEinfuegen"))->trigger();
    ASSERT_EQ(u.F->Werkzeug(), QStringLiteral("Text"));
    // The click creates one text at the click position with font size 28, selects it, opens the
    // dialog once and ends the tool.
    u.Klick(QPoint(300, 400));
    ASSERT_EQ(u.Dok().Texte().Count(), 1);
    const clsText* t = u.Dok().Texte().Item(1);
    EXPECT_EQ(t->Font().Size, 28);
    EXPECT_EQ(t->x1(), RundenInt(300 / u.F->Anzeigezoom()));
    EXPECT_EQ(u.App->ActiveText(), t);
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(u.F->Werkzeug(), QString());
}

TEST(Werkzeug, StrgKlickAendertDenPLZWertNurInEinerFlaeche)
{
    Fensterumgebung u;
    const QPoint flaeche = u.Pixel(150, 150); // square 10021
    // Ctrl with the left button adds 1 to the value of area 10021 in data column 1; two clicks
    // with the right button bring it to -1.
    u.Klick(flaeche, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(u.Dok().Daten().Zelle(1, 10021).Wert, 1);
    EXPECT_TRUE(u.Karte().LegendeAnzeigen()) << "the first value switches the legend on";
    u.Klick(flaeche, Qt::RightButton, Qt::ControlModifier);
    u.Klick(flaeche, Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(u.Dok().Daten().Zelle(1, 10021).Wert, -1);
    const int vorher = u.Dok().Daten().Count();
    // A Ctrl click outside every area adds no data row.
    u.Klick(u.Pixel(-15, -15), Qt::LeftButton, Qt::ControlModifier); // in the margin, outside any area
    EXPECT_EQ(u.Dok().Daten().Count(), vorher);
}

TEST(Werkzeug, MesspunktUndEntfernungImTooltip)
{
    Fensterumgebung u;
    u.F->Befehl(QStringLiteral("Entfernungsmarker"))->trigger();
    ASSERT_EQ(u.F->Werkzeug(), QStringLiteral("Messpunkt"));
    const QPoint marker = u.Pixel(150, 150);
    // Placing the measuring point shows it and ends the tool.
    u.Klick(marker);
    ASSERT_TRUE(u.Dok().EntfAnzeigen());
    EXPECT_EQ(u.F->Werkzeug(), QString());
    const int mx = u.Dok().EntfPx();
    const int my = u.Dok().EntfPy();
    // 178 map units to the east are 10 km.
    u.Dok().EntfernungsmarkerVerlegen(mx - 178, my);
    // Moving away first and then back makes sure a move event reaches the measuring point, where
    // the tooltip gets the distance.
    u.Ziehen(u.Pixel(mx + 30, my));
    u.Ziehen(u.Pixel(mx, my));
    EXPECT_TRUE(u.Flaeche()->toolTip().endsWith(QStringLiteral(" (10 km)"))) << u.Flaeche()->toolTip().toStdString();
}

TEST(Werkzeug, TooltipZeigtDieEinwohnerDerFlaeche)
{
    Fensterumgebung u;
    // 12345 inhabitants for area 10021 on map 1; the tooltip writes them with a dot between
    // thousands.
    u.App->Grundkarte().SetzeEinwohner(1, 10021, 12345);
    // Two moves each: a move to where the cursor already is sends no event.
    u.Ziehen(u.Pixel(160, 160));
    u.Ziehen(u.Pixel(150, 150)); // area 10021
    const QString mit = u.Flaeche()->toolTip();
    EXPECT_TRUE(mit.startsWith(QStringLiteral("D-10021 "))) << mit.toStdString();
    EXPECT_TRUE(mit.endsWith(QStringLiteral("\n12.345 Einwohner"))) << mit.toStdString();
    u.Ziehen(u.Pixel(260, 160));
    u.Ziehen(u.Pixel(250, 150)); // area 10022: no inhabitants known, no line
    const QString ohne = u.Flaeche()->toolTip();
    EXPECT_TRUE(ohne.startsWith(QStringLiteral("D-10022 "))) << ohne.toStdString();
    EXPECT_FALSE(ohne.contains(QStringLiteral("Einwohner"))) << ohne.toStdString();
}

TEST(Werkzeug, OrtsbezeichnungErsetztDenNamenDerFlaeche)
{
    Fensterumgebung u;
    u.F->Befehl(QStringLiteral("Knopf:Ortsbezeichnung"))->trigger();
    ASSERT_EQ(u.F->Werkzeug(), QStringLiteral("Ortsbezeichnungen"));
    // Sets the text that the next input prompt returns.
    u.Meldung.Eingaben = {QStringLiteral("Neustadt-Nord")};
    u.Klick(u.Pixel(150, 150));
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_EQ(u.Meldung.Texte[0], QStringLiteral("Neue Bezeichnung für D-10021 Ort:"));
    // The new name is stored for postal code 10021 on map 1, the document counts as changed, and
    // the tool stays armed for the next area.
    const clsOrt2* ort = u.Dok().Orte2().Item(QStringLiteral("10021"), 1);
    ASSERT_NE(ort, nullptr);
    EXPECT_EQ(ort->Bezeichnung, QStringLiteral("Neustadt-Nord"));
    EXPECT_EQ(u.F->Werkzeug(), QStringLiteral("Ortsbezeichnungen")) << "the tool stays on";
    EXPECT_TRUE(u.Dok().Geaendert());
}

TEST(Werkzeug, EscBeendetDasWerkzeugUndVerbirgtDenMesspunkt)
{
    Fensterumgebung u;
    // Shows the measuring point at its current position, so that Escape must hide it.
    u.Dok().EntfernungsmarkerSetzen(u.Dok().EntfPx(), u.Dok().EntfPy());
    u.F->Befehl(QStringLiteral("Knopf:Lupe"))->trigger();
    QTest::keyClick(u.Flaeche(), Qt::Key_Escape);
    EXPECT_EQ(u.F->Werkzeug(), QString());
    EXPECT_FALSE(u.Dok().EntfAnzeigen());
}

TEST(Fahnenwerkzeug, NeueFahneImGebietUndEditorOeffnen)
{
    Fensterumgebung u;
    QList<int> editor;
    u.F->Dialoge.Fahne = [&editor](int nr) { editor << nr; };
    // Flags are hidden first, to show that arming the flag tool switches them on.
    u.Karte().SetFahnenAnzeigen(false);
    u.F->Befehl(QStringLiteral("Knopf:Fahne"))->trigger();
    ASSERT_EQ(u.F->Werkzeug(), QStringLiteral("Fahne"));
    EXPECT_TRUE(u.Karte().FahnenAnzeigen()) << "the flag tool shows the flags";
    // A click in area 10021 adds flag 1 there, named after the place, with Ausrichtung 2, and
    // opens the editor with its number.
    u.Klick(u.Pixel(150, 150));
    ASSERT_EQ(u.Dok().Fahnen().Count(), 1);
    const Fahne& f = u.Dok().Fahnen().Item(1);
    EXPECT_EQ(f.PLZ, 10021);
    EXPECT_EQ(f.karteidx, 1);
    EXPECT_EQ(f.Bezeichnung, QStringLiteral("Ort 10021"));
    EXPECT_EQ(f.Ausrichtung, 2);
    EXPECT_EQ(editor, QList<int>{1});
    EXPECT_EQ(u.F->Werkzeug(), QStringLiteral("Fahne")) << "the tool stays on";

    // A click on the flag itself edits it instead of adding another.
    const QPoint fahne = u.F->Fahnen.XY(u.Dok(), u.Karte(), 1, u.F->Anzeigezoom());
    // 6 pixels above the anchor is on the flag's symbol; a click there opens the editor for flag 1
    // again and adds nothing.
    u.Klick(fahne + QPoint(0, -6));
    EXPECT_EQ(u.Dok().Fahnen().Count(), 1);
    EXPECT_EQ(editor, (QList<int>{1, 1}));
}

TEST(Fahnenwerkzeug, FahneBleibtBeimZiehenInIhremGebiet)
{
    Fensterumgebung u;
    QList<int> editor;
    u.F->Dialoge.Fahne = [&editor](int nr) { editor << nr; };
    clsFahnen& fahnen = Modellzugang(u.Dok()).Fahnen();
    fahnen.Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, QString(), QString(),
               QStringLiteral("Notiz"));
    u.F->Neuzeichnen();
    const QPoint anker = u.F->Fahnen.XY(u.Dok(), u.Karte(), 1, u.F->Anzeigezoom());
    const QPoint griff = anker + QPoint(0, -6);

    // Hovering shows the flag's text and the hint to the memo.
    u.Ziehen(griff + QPoint(0, 1));
    u.Ziehen(griff);
    EXPECT_TRUE(u.F->lblFaehnchen->isVisible());
    EXPECT_TRUE(u.F->lblFaehnchen->text().contains(QStringLiteral("(Mausklick für weitere Infos)")));

    // Into the square's corner: allowed; far across the border: the flag stays inside.
    const QPoint ecke = u.Pixel(190, 110) - anker;
    u.Druecken(griff);
    ASSERT_EQ(u.F->Werkzeug(), QStringLiteral("FahneVerschieben"));
    // Pressing hides the hover label.
    EXPECT_FALSE(u.F->lblFaehnchen->isVisible());
    u.Ziehen(griff + ecke);
    u.Ziehen(griff + ecke + QPoint(200, 0));
    // The further 200 pixels would leave the territory, so the preview stays at the last allowed
    // point, the corner.
    EXPECT_EQ(u.F->picAnsicht->AktuellesOverlay().FahnePunkt, anker + ecke) << "the preview stops at the border";
    u.Loslassen(griff + ecke + QPoint(200, 0));
    QTest::qWait(QApplication::doubleClickInterval() / 4);
    const Fahne& f = fahnen.Item(1);
    EXPECT_NEAR(f.X, 190, 2);
    EXPECT_NEAR(f.Y, 110, 2);
    EXPECT_TRUE(editor.isEmpty());

    // Released where it was pressed: the flag editor opens instead.
    const QPoint neu = u.F->Fahnen.XY(u.Dok(), u.Karte(), 1, u.F->Anzeigezoom()) + QPoint(0, -6);
    u.Klick(neu);
    EXPECT_EQ(editor, QList<int>{1});
}

// ---------------------------------------------------------------- documents and commands

TEST(Speichernabfrage, JaNeinAbbrechen)
{
    struct Fall
    {
        MeldungAntwort Antwort;
        bool SpeichernGelingt;
        bool Ersetzt;
        int Gespeichert;
    };
    // Yes with a good save replaces the document and saves once; Yes with a failing save keeps it;
    // No replaces without saving; Cancel keeps it and saves nothing.
    const Fall faelle[] = {
        {MeldungAntwort::Ja, true, true, 1},
        {MeldungAntwort::Ja, false, false, 1},
        {MeldungAntwort::Nein, true, true, 0},
        {MeldungAntwort::Abbrechen, true, false, 0},
    };
    for (const Fall& f : faelle) {
        Fensterumgebung u;
        u.Dok().Bearbeitet(QStringLiteral("Test"));
        u.SpeichernGelingt = f.SpeichernGelingt;
        // The name the save dialog returns, needed because the document was never saved.
        u.DateiAntwort = u.Datei.Pfad(QStringLiteral("Plan.vkr"));
        u.Meldung.Antworten = {f.Antwort};
        const QString alt = u.Dok().Name();
        // Asks about the unsaved changes before making a new document and returns whether the
        // document was replaced.
        EXPECT_EQ(u.F->DokumentErsetzen(true, QString()), f.Ersetzt);
        ASSERT_EQ(u.Meldung.Texte.size(), 1);
        EXPECT_EQ(u.Meldung.Texte[0],
                  QStringLiteral("\"%1\" wurde geändert. Möchten Sie die Änderungen speichern?").arg(alt));
        EXPECT_EQ(u.Gespeichert, f.Gespeichert);
        EXPECT_EQ(u.Dok().Name() != alt, f.Ersetzt);
    }
}

TEST(Speichernabfrage, UnveraendertWirdNichtGefragt)
{
    Fensterumgebung u;
    // An unchanged document is replaced without a question.
    EXPECT_TRUE(u.F->DokumentErsetzen(true, QString()));
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());
    EXPECT_FALSE(u.Dok().Geaendert()) << "a new document starts unchanged";
}

TEST(Dateibefehle, OeffnenLiestErstUndBehaeltBeiFehlerDasDokument)
{
    Fensterumgebung u;
    clsDokument* alt = &u.Dok();
    // Opening fails: no document is closed and the active one stays.
    u.F->Dateidienste.Oeffnen = [](clsApp&, const QString&) -> clsDokument* { return nullptr; };
    EXPECT_FALSE(u.F->DokumentErsetzen(false, u.Datei.Pfad(QStringLiteral("kaputt.vkr"))));
    EXPECT_EQ(u.App->ActiveDokument(), alt) << "a file that cannot be read closes nothing";

    // A working open: the file becomes the only document, the first entry of the recent files with
    // its command Datei1 shown, and the start of the window title.
    u.F->Dateidienste.Oeffnen = [](clsApp& a, const QString& d) { return a.Dokumente().Add(false, d); };
    const QString plan = u.Datei.Pfad(QStringLiteral("Plan.vkr"));
    EXPECT_TRUE(u.F->DokumentErsetzen(false, plan));
    ASSERT_NE(u.App->ActiveDokument(), nullptr);
    EXPECT_EQ(u.App->ActiveDokument()->Filename(), plan);
    EXPECT_EQ(u.App->Dokumente().Count(), 1);
    ASSERT_NE(u.F->Dateien(), nullptr);
    EXPECT_EQ(u.F->Dateien()->Pfad(1), plan);
    EXPECT_TRUE(u.F->Befehl(QStringLiteral("Datei1"))->isVisible());
    // "[*]" is where the window shows the mark of unsaved changes.
    EXPECT_TRUE(u.F->windowTitle().remove(QStringLiteral("[*]")).startsWith(plan + QStringLiteral(" - ")));
}

TEST(Dateibefehle, SpeichernUnterUndWiederOeffnenMitEchtenDateien)
{
    Fensterumgebung u;
    // Real saving and opening through the document files, with messages going to u.Meldung.
    u.F->Dateidienste.Speichern = [&u](clsDokument& d, const QString& f) { return DokumentSpeichern(d, f, u.Meldung); };
    u.F->Dateidienste.Oeffnen = [&u](clsApp& a, const QString& f) { return DokumentOeffnen(a, f, u.Meldung); };
    // Switching on the motorways marks the document changed, so there is something to save.
    u.F->Befehl(QStringLiteral("Knopf:Autobahnen"))->trigger();
    ASSERT_TRUE(u.Dok().Geaendert());
    const QString plan = u.Datei.Pfad(QStringLiteral("Plan.vkr"));
    u.DateiAntwort = plan;
    u.F->Befehl(QStringLiteral("Speichern"))->trigger(); // never saved: asks for a name
    ASSERT_TRUE(QFile::exists(plan));
    EXPECT_EQ(u.Dok().Filename(), plan);
    EXPECT_FALSE(u.Dok().Geaendert());

    // A new document starts with roads off; reopening the file brings them back on its first map.
    EXPECT_TRUE(u.F->DokumentErsetzen(true, QString()));
    EXPECT_FALSE(u.Karte().StrassenAnzeigen());
    EXPECT_TRUE(u.F->DokumentErsetzen(false, plan));
    EXPECT_EQ(u.Dok().Filename(), plan);
    EXPECT_TRUE(u.Dok().Karten().Item(1)->StrassenAnzeigen());
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
}

// A file that ends too early opens as a new, unnamed document: "Speichern"
// asks for a name, and the user's file keeps what it holds.
TEST(Dateibefehle, TeilweiseGelesenesDokumentUeberschreibtDieDateiNicht)
{
    Fensterumgebung u;
    u.F->Dateidienste.Speichern = [&u](clsDokument& d, const QString& f) { return DokumentSpeichern(d, f, u.Meldung); };
    u.F->Dateidienste.Oeffnen = [&u](clsApp& a, const QString& f) { return DokumentOeffnen(a, f, u.Meldung); };
    QStringList gefragt;
    u.F->Dialoge.Datei = [&](const QString& titel, const QString&, const QString&, bool) {
        gefragt << titel;
        return u.DateiAntwort;
    };
    // One hundred data rows, postal codes 10000 to 10099, each with its own code as value.
    for (int plz = 10000; plz < 10100; ++plz)
        Modellzugang(u.Dok()).Daten().SetzeZelle(1, plz, plz, 1);
    const QString plan = u.Datei.Pfad(QStringLiteral("Plan.vkr"));
    ASSERT_TRUE(DokumentSpeichern(u.Dok(), plan, u.Meldung));
    // The file ends in the middle of the values.
    QFile datei(plan);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QByteArray teil = datei.readAll();
    datei.close();
    ASSERT_GT(teil.indexOf("10050"), 0);
    // The file is cut right before the first "10050", so 50 rows remain to be read.
    teil.truncate(teil.indexOf("10050"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(teil);
    datei.close();

    ASSERT_TRUE(u.F->DokumentErsetzen(false, plan, false));
    clsDokument& dok = u.Dok();
    EXPECT_EQ(dok.Daten().Count(), 50);
    // Filename equal to Name marks an unnamed document, which is why the window title no longer
    // shows the file.
    EXPECT_EQ(dok.Filename(), dok.Name());
    EXPECT_FALSE(u.F->windowTitle().contains(QStringLiteral("Plan.vkr")));
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("unbenanntes Dokument")));

    u.DateiAntwort.clear(); // the user cancels the name
    u.F->Befehl(QStringLiteral("Speichern"))->trigger();
    // Save asked once for a name, under the title "Diagramm speichern...", and wrote nothing.
    EXPECT_EQ(gefragt, QStringList{QStringLiteral("Diagramm speichern...")});
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The cut file is unchanged.
    EXPECT_EQ(datei.readAll(), teil);
    datei.close();

    // Under a new name it is saved whole, as a document of its own.
    u.DateiAntwort = u.Datei.Pfad(QStringLiteral("Plan-Teil.vkr"));
    u.F->Befehl(QStringLiteral("Speichern"))->trigger();
    EXPECT_EQ(dok.Filename(), u.DateiAntwort);
    EXPECT_TRUE(QFile::exists(u.DateiAntwort));
}

TEST(Verknuepfungen, AktualisierenPerBefehlUndAlleZehnSekundenImTakt)
{
    Fensterumgebung u;
    const QString quelle = u.Datei.Pfad(QStringLiteral("werte.txt"));
    // Written a minute ago: a file that is being written waits for a later tick.
    auto schreiben = [&quelle](const char* inhalt) {
        QFile f(quelle);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    };
    schreiben("10021;5\r\n");
    clsDaten& daten = Modellzugang(u.Dok()).Daten();
    // Links the data to the file with ";" as separator.
    daten.SchreibQuelle(quelle, QStringLiteral(";"), 0, 1, 2);
    {
        clsDaten::Datenverknuepfung link = daten.Verknuepfung();
        // The file has no header row, so its first line is data.
        link.Spaltenueberschriften = false;
        daten.VerknuepfungSetzen(link);
    }
    u.F->MenuesAktualisieren();
    QAction* befehl = u.F->Befehl(QStringLiteral("DatenAktualisieren"));
    ASSERT_TRUE(befehl->isEnabled());
    EXPECT_TRUE(u.F->Befehl(QStringLiteral("AlleAktualisieren"))->isEnabled());
    // Refreshing by command reads the value 5 at once.
    befehl->trigger();
    EXPECT_EQ(daten.Zelle(1, 10021).Wert, 5);

    // Refresh every minute: the first tick starts a countdown of six ticks of 10 s.
    schreiben("10021;7\r\n");
    {
        clsDaten::Datenverknuepfung link = daten.Verknuepfung();
        link.AutoAktualisieren = true;
        link.AktIntervall = 1;
        daten.VerknuepfungSetzen(link);
    }
    // The data timer starts with interval 1 so the first tick comes at once; the flag timer stays
    // off.
    u.F->AktualisierungenSetzen();
    ASSERT_TRUE(u.F->timDaten->isActive());
    EXPECT_EQ(u.F->timDaten->interval(), 1);
    EXPECT_FALSE(u.F->timFahnen->isActive());
    u.F->AktualisierungsTick(0);
    // After the first tick the timer runs every 10 s; five more ticks leave the old value and the
    // sixth reads the file.
    EXPECT_EQ(u.F->timDaten->interval(), 10000);
    for (int i = 0; i < 5; ++i)
        u.F->AktualisierungsTick(0);
    EXPECT_EQ(daten.Zelle(1, 10021).Wert, 5) << "not yet a minute";
    u.F->AktualisierungsTick(0);
    EXPECT_EQ(daten.Zelle(1, 10021).Wert, 7);

    // Unlinking stops the timer and disables the command.
    u.F->Befehl(QStringLiteral("DatenVerknuepfungLoeschen"))->trigger();
    // Removing the link stops the timer, clears the file name and disables the refresh command.
    EXPECT_FALSE(u.F->timDaten->isActive());
    EXPECT_TRUE(daten.Dateiname().isEmpty());
    EXPECT_FALSE(befehl->isEnabled());
}

TEST(Startschalter, DateiGesperrtUndNurAnzeige)
{
    struct Fall
    {
        bool Y;
        bool Z;
    };
    // Three cases: neither switch, files locked, and view only.
    for (const Fall& f : {Fall{false, false}, Fall{true, false}, Fall{false, true}}) {
        Fensteroptionen o;
        o.DateiGesperrt = f.Y;
        o.NurAnzeige = f.Z;
        Fensterumgebung u(o);
        u.F->Dateidienste.Oeffnen = [](clsApp&, const QString&) -> clsDokument* { return nullptr; };
        u.F->MenuesAktualisieren();
        // File commands are enabled only when neither switch is set.
        const bool datei = !f.Y && !f.Z;
        for (const QString& k : {QStringLiteral("Neu"), QStringLiteral("Oeffnen"), QStringLiteral("Speichern"),
                                 QStringLiteral("SpeichernUnter"), QStringLiteral("Knopf:Neu"),
                                 QStringLiteral("Knopf:Öffnen"), QStringLiteral("Knopf:Speichern")})
            EXPECT_EQ(u.F->Befehl(k)->isEnabled(), datei) << k.toStdString();
        // View only hides the Bearbeiten, Extras and Vertrieb menus and disables the place name
        // tool; zooming stays enabled in every case.
        for (const QString& m : {QStringLiteral("&Bearbeiten"), QStringLiteral("&Extras"), QStringLiteral("&Vertrieb")})
            EXPECT_EQ(u.F->Menue(m)->menuAction()->isVisible(), !f.Z) << m.toStdString();
        EXPECT_EQ(u.F->Befehl(QStringLiteral("Knopf:Ortsbezeichnung"))->isEnabled(), !f.Z);
        EXPECT_EQ(u.F->Befehl(QStringLiteral("Direkthilfe"))->isEnabled(), false);
        EXPECT_TRUE(u.F->Befehl(QStringLiteral("Knopf:Lupe"))->isEnabled()) << "zooming always works";
        EXPECT_EQ(u.F->Dateien() != nullptr, datei) << "no recent files without file commands";

        // View only: dragging a label changes nothing.
        clsGebiet& g = *Modellzugang(u.Dok()).Gebiete().ItemNr(1);
        const int16_t x = g.X();
        const QPoint p = u.Pixel(g.X(), g.Y());
        u.Drag(p, p + QPoint(50, 0));
        // The label stays where it was only in view only.
        EXPECT_EQ(g.X() == x, f.Z);

        // Closing asks about changes only when files may be written.
        u.Dok().Bearbeitet(QStringLiteral("Test"));
        u.Meldung.Antworten = {MeldungAntwort::Nein};
        u.Meldung.Texte.clear();
        // close() succeeds in each case; with No as the answer the changes are not saved.
        EXPECT_TRUE(u.F->close());
        EXPECT_EQ(u.Meldung.Texte.size(), datei ? 1 : 0);
    }
}

TEST(Sperren, WerkzeugdialogSperrtDateiUndAnsicht)
{
    Fensterumgebung u;
    // Opening the place names dialog locks the window in the edit mode "Orte".
    u.F->Befehl(QStringLiteral("Staedtenamen"))->trigger();
    auto* orte = u.F->findChild<frmOrte*>();
    ASSERT_NE(orte, nullptr);
    EXPECT_TRUE(u.F->Gesperrt());
    EXPECT_EQ(u.F->Edit(), QStringLiteral("Orte"));
    EXPECT_FALSE(u.F->Menue(QStringLiteral("&Datei"))->menuAction()->isEnabled());
    EXPECT_FALSE(u.F->Menue(QStringLiteral("&Ansicht"))->menuAction()->isEnabled());
    EXPECT_FALSE(u.F->Menue(QStringLiteral("&Bearbeiten"))->menuAction()->isEnabled());
    for (const QString& k :
         {QStringLiteral("Knopf:Neu"), QStringLiteral("Knopf:Öffnen"), QStringLiteral("Knopf:Speichern"),
          QStringLiteral("Knopf:Drucken"), QStringLiteral("Knopf:Messpunkt")})
        EXPECT_FALSE(u.F->Befehl(k)->isEnabled()) << k.toStdString();
    // The magnifier stays usable while file, view and edit commands are locked.
    EXPECT_TRUE(u.F->Befehl(QStringLiteral("Knopf:Lupe"))->isEnabled());

    // A click on the map fills the dialog: postal code, country, name and inhabitants.
    Regler<QLineEdit>(*orte, "txtName")->clear();
    Regler<QLineEdit>(*orte, "txtEinwohner")->clear();
    u.Klick(u.Pixel(150, 150));
    EXPECT_EQ(Regler<QLineEdit>(*orte, "txtPLZ")->text(), QStringLiteral("10021"));
    EXPECT_EQ(Regler<QLineEdit>(*orte, "txtName")->text(), QStringLiteral("Ort"));
    EXPECT_EQ(Regler<QLineEdit>(*orte, "txtEinwohner")->text(), QStringLiteral("10"));
    // Uebernehmen adds the place, which is then found in the document's place list.
    EXPECT_TRUE(orte->Uebernehmen());
    EXPECT_GE(u.Dok().Orte().Index(QStringLiteral("Ort")), 1);

    // Closing the dialog removes the lock and enables the menus again.
    orte->close();
    EXPECT_FALSE(u.F->Gesperrt());
    EXPECT_EQ(u.F->Edit(), QString());
    EXPECT_TRUE(u.F->Menue(QStringLiteral("&Datei"))->menuAction()->isEnabled());
    EXPECT_TRUE(u.F->Befehl(QStringLiteral("Knopf:Messpunkt"))->isEnabled());
}

TEST(Seitenobjekte, EntfernenLaesstDieLetzteSeitenkarteStehen)
{
    Fensterumgebung u;
    u.F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
    ASSERT_EQ(u.Dok().Karten().Count(), 2);
    u.Flaeche()->setFocus();
    // Delete with only one page map besides the normal view's map removes nothing.
    QTest::keyClick(u.Flaeche(), Qt::Key_Delete);
    EXPECT_EQ(u.Dok().Karten().Count(), 2);
    // A new page map comes third, selected and with a frame.
    u.F->Befehl(QStringLiteral("KarteEinfuegen"))->trigger();
    ASSERT_EQ(u.Dok().Karten().Count(), 3);
    clsKarte* neu = Modellzugang(u.Dok()).Karten().Item(3);
    EXPECT_EQ(u.App->ActiveKarte(), neu);
    EXPECT_TRUE(neu->Rahmen());
    u.F->Befehl(QStringLiteral("Hintergrund"))->trigger();
    EXPECT_EQ(u.Dok().Karten().Item(2), neu) << "to the back: right after the normal view's map";
    // Now Delete removes the selected map, and the remaining page map becomes active.
    QTest::keyClick(u.Flaeche(), Qt::Key_Delete);
    EXPECT_EQ(u.Dok().Karten().Count(), 2);
    EXPECT_EQ(u.App->ActiveKarte(), u.Dok().Karten().Item(2));
}

// ---------------------------------------------------------------- context menu

namespace {

QString Adressen(int n)
{
    QStringList a;
    for (int i = 1; i <= n; ++i)
        a << QStringLiteral("kunde%1@beispiel.de").arg(i, 2, 10, QLatin1Char('0'));
    return a.join(QStringLiteral(", "));
}

} // namespace

TEST(Kontextmenue, MailUndWebNurMitSicherenSchemata)
{
    Fensterumgebung u;
    clsFahnen& fahnen = Modellzugang(u.Dok()).Fahnen();
    // The flag text holds twelve addresses, an https address and a file address; the flag's link
    // is a javascript text.
    const int nr = fahnen.Add(10021, 1, 150, 150,
                              QStringLiteral("Kunde\r\n") + Adressen(12)
                                  + QStringLiteral("\r\nhttps://beispiel.de/seite file:///etc/passwd"),
                              255, 2, false, QStringLiteral("javascript:alert(1)"), QString(), QString());
    // Every flag lookup hits this flag, whatever the position.
    u.F->Fahnen.Finden = [nr](clsDokument&, const clsKarte&, double, double, double, QString& text) {
        text = QStringLiteral("Kunde");
        return nr;
    };
    QStringList liste;
    // The list dialog records its entries and returns the twelfth.
    u.F->Dialoge.Liste = [&liste](const QString&, const QStringList& eintraege) {
        liste = eintraege;
        return eintraege.value(11);
    };
    u.Klick(u.Pixel(150, 150), Qt::RightButton);
    ASSERT_NE(u.Menue, nullptr);
    EXPECT_NE(Eintrag(u.Menue, QStringLiteral("Fahne bearbeiten...")), nullptr);
    EXPECT_NE(Eintrag(u.Menue, QStringLiteral("PLZ-Wert +1")), nullptr);

    QAction* mail = Eintrag(u.Menue, QStringLiteral("Mail schreiben..."));
    ASSERT_NE(mail, nullptr);
    const QList<QAction*> mails = mail->menu()->actions();
    ASSERT_EQ(mails.size(), 11); // nine addresses, separator, "Weitere Mailadressen..."
    EXPECT_EQ(mails[0]->text(), QStringLiteral("kunde01@beispiel.de"));
    mails[0]->trigger();
    ASSERT_EQ(u.Geoeffnet.size(), 1);
    EXPECT_EQ(u.Geoeffnet[0].toString(), QStringLiteral("mailto:kunde01@beispiel.de"));
    // The last entry opens the list of all twelve addresses, sorted; the twelfth entry is opened
    // as mailto.
    mails[10]->trigger();
    EXPECT_EQ(liste.size(), 12);
    EXPECT_TRUE(std::is_sorted(liste.begin(), liste.end()));
    EXPECT_EQ(u.Geoeffnet.last().toString(), QStringLiteral("mailto:kunde12@beispiel.de"));

    QAction* web = Eintrag(u.Menue, QStringLiteral("URL aufrufen..."));
    ASSERT_NE(web, nullptr);
    const QList<QAction*> webs = web->menu()->actions();
    // The https address, the file address and the link make three entries.
    ASSERT_EQ(webs.size(), 3);
    const qsizetype geoeffnet = u.Geoeffnet.size();
    u.Meldung.Texte.clear();
    for (QAction* a : webs)
        a->trigger();
    ASSERT_EQ(u.Geoeffnet.size(), geoeffnet + 1) << "only the https address is opened";
    EXPECT_EQ(u.Geoeffnet.last().toString(), QStringLiteral("https://beispiel.de/seite"));
    EXPECT_EQ(u.Meldung.Texte.size(), 2) << "javascript: and file: are refused with a message";
}

TEST(Kontextmenue, FlaecheOhneFahneZeigtDieURLDesGebiets)
{
    Fensterumgebung u;
    Modellzugang(u.Dok()).Gebiete().ItemNr(1)->SetURL(QStringLiteral("www.vertrieb-nord.de"));
    u.Klick(u.Pixel(150, 150), Qt::RightButton);
    ASSERT_NE(u.Menue, nullptr);
    EXPECT_NE(Eintrag(u.Menue, QStringLiteral("Neue Fahne...")), nullptr);
    EXPECT_EQ(Eintrag(u.Menue, QStringLiteral("Fahne löschen")), nullptr);
    EXPECT_EQ(Eintrag(u.Menue, QStringLiteral("Mail schreiben...")), nullptr);
    QAction* web = Eintrag(u.Menue, QStringLiteral("URL aufrufen..."));
    ASSERT_NE(web, nullptr);
    web->menu()->actions().first()->trigger();
    ASSERT_EQ(u.Geoeffnet.size(), 1);
    EXPECT_EQ(u.Geoeffnet[0].toString(), QStringLiteral("http://www.vertrieb-nord.de"));

    // Outside every area there is no menu.
    u.Menue = nullptr;
    u.Klick(u.Pixel(-15, -15), Qt::RightButton);
    // A right click outside every area sets no menu.
    EXPECT_EQ(u.Menue, nullptr);
}

TEST(Adressen, NurMailtoHttpUndHttps)
{
    struct Fall
    {
        const char* Text;
        const char* Url; // "" = refused
    };
    // Scheme and host become lower case, a bare www address gets http, other schemes, a Windows
    // path, an empty host and empty text are refused.
    const Fall web[] = {
        {"https://beispiel.de/a?b=1", "https://beispiel.de/a?b=1"},
        {"HTTP://Beispiel.de", "http://beispiel.de"},
        {"www.beispiel.de", "http://www.beispiel.de"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"ftp://beispiel.de", ""},
        {"smb://server/freigabe", ""},
        {"C:\\Windows\\system32\\calc.exe", ""},
        {"https://", ""},
        {"", ""},
    };
    for (const Fall& f : web)
        EXPECT_EQ(WebAdresse(QString::fromUtf8(f.Text)).toString(), QString::fromUtf8(f.Url)) << f.Text;
    // A bare address gets mailto; a line break with a further header line, text without @, two @
    // and a file scheme are refused.
    const Fall mail[] = {
        {"kunde@beispiel.de", "mailto:kunde@beispiel.de"},
        {"mailto:kunde@beispiel.de", "mailto:kunde@beispiel.de"},
        {"kunde@beispiel.de\nBcc:x@y.de", ""},
        {"keine-adresse", ""},
        {"a@b@c", ""},
        {"file://x@y", ""},
    };
    for (const Fall& f : mail)
        EXPECT_EQ(MailAdresse(QString::fromUtf8(f.Text)).toString(), QString::fromUtf8(f.Url)) << f.Text;
}

// ---------------------------------------------------------------- status window and start

TEST(Statusfenster, ZeigtDieEreignisseDerAnwendung)
{
    Fensterumgebung u;
    emit u.App->LoadKarte(42.4);
    // 42.4 is shown as 42 %; 100 clears the status text, as it does for the border events.
    EXPECT_EQ(u.F->Status->Text(), QStringLiteral("Karte einlesen...  42%"));
    emit u.App->LoadKarte(100);
    EXPECT_EQ(u.F->Status->Text(), QString());
    u.App->EventGrenzenbilden(QStringLiteral("Grenzen bilden..."), 12.5);
    EXPECT_EQ(u.F->Status->Text(), QStringLiteral("Grenzen bilden...  12%"));
    u.App->EventGrenzenbilden(QStringLiteral("Grenzen schreiben..."), 100);
    EXPECT_EQ(u.F->Status->Text(), QString());
    u.App->EventPrintKarte(2, 1);
    EXPECT_EQ(u.F->Status->Text(), QStringLiteral("Drucke Seite 2 von Kopie 1"));
    // Clears the print status so that the wait text that follows is shown alone.
    u.App->EventPrintKarte(0, 1);
    u.App->EventWait(QStringLiteral("Datei einlesen..."));
    EXPECT_EQ(u.F->Status->Text(), QStringLiteral("Datei einlesen..."));
    // A wait text sets the busy cursor over the whole application; an empty text removes it again.
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    u.App->EventWait(QString());
    EXPECT_EQ(u.F->Status->Text(), QString());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

namespace {

// A window on the grid map without a document, as the program starts it.
struct Startumgebung
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    std::unique_ptr<frmMain> F;

    explicit Startumgebung(const Startauftrag& a)
    {
        Datei.GitterHinzufuegen(4, 4, 10000, 1, 100);
        // The grid map is written to the folder before clsApp reads it from there.
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Fensteroptionen o;
        // The window gets the lock and view only switches from the start request.
        o.DateiGesperrt = a.DateiGesperrt;
        o.NurAnzeige = a.NurAnzeige;
        F = std::make_unique<frmMain>(*App, o);
        F->resize(600, 400);
        F->show();
    }
};

} // namespace

TEST(Start, OhneDateiEinNeuesDokument)
{
    // An empty command line gives a new document named "Dokument1", whose file name equals its
    // name.
    const Startauftrag a = StartauftragLesen(QString());
    Startumgebung u(a);
    DokumentStarten(*u.F, a);
    ASSERT_NE(u.App->ActiveDokument(), nullptr);
    EXPECT_EQ(u.App->ActiveDokument()->Name(), QStringLiteral("Dokument1"));
    EXPECT_EQ(u.App->ActiveDokument()->Filename(), QStringLiteral("Dokument1"));
    EXPECT_TRUE(u.F->windowTitle().remove(QStringLiteral("[*]")).startsWith(QStringLiteral("Dokument1 - ")));
}

TEST(Start, SchalterNOeffnetAlsNeuesUnbenanntesDokument)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Plan mit Leerzeichen.vkr"));
    {
        // A saved plan with a territory and a value: both must arrive.
        const Startauftrag leer = StartauftragLesen(QString());
        Startumgebung vorher(leer);
        DokumentStarten(*vorher.F, leer);
        clsDokument& dok = *vorher.App->ActiveDokument();
        Modellzugang(dok).Gebiete().Add(0, 0, 7, QStringLiteral("Nordwest"), 0x00FF00, {});
        Modellzugang(dok).Gebiete().AddGebietsGruppe({10000, 10005, 7, 1});
        Modellzugang(dok).ZuordnungNeuBerechnen();
        Modellzugang(dok).Daten().SetzeZelle(1, 10003, 4711, 1);
        ASSERT_TRUE(DokumentSpeichern(dok, datei, vorher.Meldung));
    }
    const QByteArray gespeichert = [&] {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // /N with a quoted path that contains spaces: the mode and the path are read apart from each
    // other.
    const Startauftrag a = StartauftragLesen(QStringLiteral("/N \"%1\"").arg(datei));
    EXPECT_EQ(a.Modus, QStringLiteral("/N"));
    EXPECT_EQ(a.Datei, datei);
    Startumgebung u(a);
    DokumentStarten(*u.F, a);
    clsDokument* dok = u.App->ActiveDokument();
    ASSERT_NE(dok, nullptr);
    // The file opens as a new unnamed document with the territory and the value it holds, and the
    // file is not touched.
    EXPECT_EQ(dok->Filename(), dok->Name()) << "saving asks for a name";
    EXPECT_TRUE(dok->Name().startsWith(QStringLiteral("Dokument")));
    bool gebietDa = false;
    for (int i = 1; i <= dok->Gebiete().Count(); ++i)
        gebietDa = gebietDa || dok->Gebiete().Item(i)->Text() == QStringLiteral("Nordwest");
    EXPECT_TRUE(gebietDa);
    EXPECT_EQ(dok->Daten().Zelle(1, 10003).Wert, 4711.0);
    // The file itself stays as it was.
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), gespeichert);
}

TEST(Start, CachedateienWerdenAbgelehnt)
{
    struct Fall
    {
        const char* Zeile;
        bool Abgelehnt;
    };
    // A vkx extension in any case is refused with /D, with /N and with no switch; a vkr file and
    // an empty line are not.
    const Fall faelle[] = {
        {"/D plan.VKX", true},  {"plan.vkx", true}, {"/N \"C:\\Pläne\\plan.vkx\"", true},
        {"/D plan.vkr", false}, {"", false},
    };
    for (const Fall& f : faelle) {
        GeskriptetMeldungen m;
        EXPECT_EQ(CachedateiAbgelehnt(StartauftragLesen(QString::fromUtf8(f.Zeile)), m), f.Abgelehnt) << f.Zeile;
        EXPECT_EQ(m.Texte.size(), f.Abgelehnt ? 1 : 0);
        if (f.Abgelehnt) {
            EXPECT_TRUE(m.Texte[0].startsWith(
                QStringLiteral("Sie versuchen, eine Datei mit der Dateiendung \"vkx\" zu öffnen.")));
            EXPECT_TRUE(m.Texte[0].endsWith(QStringLiteral("(*.vkr).")));
        }
    }
    // /Z turns on both view only and file lock.
    const Startauftrag z = StartauftragLesen(QStringLiteral("/Z plan.vkr"));
    EXPECT_TRUE(z.NurAnzeige);
    EXPECT_TRUE(z.DateiGesperrt);
}

// "Ansicht" › "Kantenglättung" switches the program option and keeps it in
// the user's settings.
TEST(Fensteransicht, KantenglaettungAusDemMenue)
{
    Fensterumgebung u;
    QAction* a = u.F->Befehl(QStringLiteral("Kantenglaettung"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isCheckable());
    EXPECT_TRUE(a->isEnabled());
    // Edge smoothing starts on; each trigger flips the option and the check mark, and switching it
    // off stores "0" for the user.
    EXPECT_TRUE(a->isChecked());
    a->trigger();
    EXPECT_FALSE(u.App->Options().Kantenglaettung);
    EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(u.App->Einstellungsspeicher().Lesen(QStringLiteral("Benutzer"), QStringLiteral("Kantenglaettung")),
              QStringLiteral("0"));
    a->trigger();
    EXPECT_TRUE(u.App->Options().Kantenglaettung);
    EXPECT_TRUE(a->isChecked());
}
