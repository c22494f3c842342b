/*
 * Drives the search dialog and command, the search marks, the tips window, the help window, the
 * info dialog and the sales assistant through their widgets, and checks what each leaves in the
 * document, the settings store and the drawn map. Each test builds a Fensterumgebung with a test
 * map and a main window, attaches the commands it needs (SuchbefehlAnbinden, TippsAnbinden,
 * HilfeAnbinden, ...), and reaches child widgets through Regler by their object names. Dialogs
 * that a command opens are handled by functions given to Beantworten before the command is
 * triggered. Search marks are found in a rendered image by counting strongly red pixels near a
 * place's label point.
 */
#include "Fensterumgebung.h"
#include "document/Modellzugang.h"

#include "core/Einstellungen.h"
#include "core/clsOptions.h"
#include "document/Suche.h"
#include "flags/FahnenZeichnen.h"
#include "flags/clsFahnen.h"
#include "territories/clsGebiete.h"
#include "render/Bildausgabe.h"
#include "ui/Ausgabebefehle.h"
#include "ui/Hilfe.h"
#include "ui/Importbefehle.h"
#include "ui/Planungsbefehle.h"
#include "ui/Tipps.h"
#include "ui/frmDatenBearbeiten.h"
#include "ui/frmFahne.h"
#include "ui/frmDrucken.h"
#include "ui/frmInfo.h"
#include "ui/frmOrte.h"
#include "ui/frmSuchen.h"
#include "ui/frmText.h"
#include "ui/frmVertrieb.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFileDialog>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Symbol folder of the shared data: passed to frmSuchen and frmVertrieb, and set as the symbol
// folder of the options where flags with symbols are drawn.
const QString kSymbole = QStringLiteral(MAPORA_SHARE_DIR "/Symbole");

// Counts strongly red pixels (red above 200, green and blue below 90) in the square of side
// 2*radius+1 around mitte, skipping points outside the image. Example: radius 8 checks a 17x17
// square, at most 289 pixels.
int RotePixel(const QImage& bild, QPoint mitte, int radius)
{
    int n = 0;
    for (int y = mitte.y() - radius; y <= mitte.y() + radius; ++y)
        for (int x = mitte.x() - radius; x <= mitte.x() + radius; ++x) {
            if (!bild.rect().contains(x, y))
                continue;
            const QColor c = bild.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
        }
    return n;
}

} // namespace

TEST(Suchdialog, ZeigtTrefferBeimTippenUndFreigabenFolgenDerAuswahl)
{
    Fensterumgebung u;
    frmSuchen d(u.Dok(), u.App->Einstellungsspeicher(), kSymbole);
    // Defaults without settings: PLZ/Ort, the question-mark symbol, focus and marker on.
    EXPECT_TRUE(Regler<QRadioButton>(d, "optPLZOrt")->isChecked());
    EXPECT_EQ(Regler<QComboBox>(d, "cboSymbol")->currentText(), QStringLiteral("Fragezeichen"));
    EXPECT_EQ(Regler<QComboBox>(d, "cboSymbol")->itemText(0), QStringLiteral("(kein Symbol)"));
    EXPECT_TRUE(Regler<QCheckBox>(d, "chkFokus")->isChecked());
    EXPECT_TRUE(Regler<QCheckBox>(d, "chkEntfernung")->isChecked());
    EXPECT_FALSE(Regler<QCheckBox>(d, "chkGanzesWort")->isChecked());

    // TrefferZeigen is called after typing so that the list and the label show the hits for the
    // typed word before they are read.
    QTest::keyClicks(Regler<QLineEdit>(d, "txtSuchen"), QStringLiteral("1001"));
    d.TrefferZeigen();
    EXPECT_EQ(Regler<QListWidget>(d, "lstTreffer")->count(), 10) << "10010..10019";
    EXPECT_EQ(Regler<QLabel>(d, "lblTreffer")->text(), QStringLiteral("10 Treffer"));
    // With whole word, "1001" equals no code, so ticking the box alone empties the list, with no
    // further TrefferZeigen call.
    Regler<QCheckBox>(d, "chkGanzesWort")->setChecked(true);
    EXPECT_EQ(Regler<QListWidget>(d, "lstTreffer")->count(), 0);
    EXPECT_EQ(Regler<QLabel>(d, "lblTreffer")->text(), QStringLiteral("Keine Treffer"));

    // "mit Angabe von PLZ/Ort" only with a symbol and PLZ/Ort; zoom and marker only with focus.
    EXPECT_TRUE(Regler<QCheckBox>(d, "chkTextanzeige")->isEnabled());
    // Both conditions of the display box are checked in turn: flag text turns it off; back to
    // PLZ/Ort with "(kein Symbol)" at index 0 turns it off too.
    Regler<QRadioButton>(d, "optFaehnchentext")->setChecked(true);
    EXPECT_FALSE(Regler<QCheckBox>(d, "chkTextanzeige")->isEnabled());
    Regler<QRadioButton>(d, "optPLZOrt")->setChecked(true);
    Regler<QComboBox>(d, "cboSymbol")->setCurrentIndex(0);
    EXPECT_FALSE(Regler<QCheckBox>(d, "chkTextanzeige")->isEnabled());
    // Without focus, the zoom choice and the distance marker are disabled.
    Regler<QCheckBox>(d, "chkFokus")->setChecked(false);
    EXPECT_FALSE(Regler<QComboBox>(d, "cboZoom")->isEnabled());
    EXPECT_FALSE(Regler<QCheckBox>(d, "chkEntfernung")->isEnabled());
}

// A four-digit Austrian code is listed with its country and, chosen, becomes
// the search word as the user would type it.
TEST(Suchdialog, VierstelligerCodeMitSeinemLand)
{
    // Adds country A and one square whose code has a trailing space; the hit list must show it
    // trimmed and prefixed with its country.
    Fensterumgebung u({}, [](Testkarte& k) {
        k.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
        k.QuadratHinzufuegen(QStringLiteral("2392 "), 2, 2100, 0, 100, QStringLiteral("Wienerwald"));
    });
    clsGebiete& g = Modellzugang(u.Dok()).Gebiete();
    g.AddGebietsGruppe({0, 99999, 1, 2});
    // The assignment is recomputed after the group is added, before the dialog searches the
    // document.
    Modellzugang(u.Dok()).ZuordnungNeuBerechnen();
    frmSuchen d(u.Dok(), u.App->Einstellungsspeicher(), kSymbole);
    QTest::keyClicks(Regler<QLineEdit>(d, "txtSuchen"), QStringLiteral("A-2392"));
    d.TrefferZeigen();
    auto* liste = Regler<QListWidget>(d, "lstTreffer");
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("PLZ:  A-2392 Wienerwald"));
    // Activating the hit puts its code, with the country as the user would type it, into the
    // search field and ticks whole word.
    emit liste->itemActivated(liste->item(0));
    EXPECT_EQ(Regler<QLineEdit>(d, "txtSuchen")->text(), QStringLiteral("A-2392"));
    EXPECT_TRUE(Regler<QCheckBox>(d, "chkGanzesWort")->isChecked());
    // The query is built by hand from the field, so the search itself is checked apart from the
    // dialog.
    Suchanfrage a;
    a.Wort = Regler<QLineEdit>(d, "txtSuchen")->text();
    a.GanzesWort = true;
    EXPECT_EQ(SuchtrefferFinden(u.Dok(), a).size(), 1u);
}

TEST(Suchdialog, EinstellungenBleibenUndAbbrechenLeertDasSuchwort)
{
    Fensterumgebung u;
    {
        // The dialog lives only in this block; reject and InsDokument(false) run before it is
        // destroyed.
        frmSuchen d(u.Dok(), u.App->Einstellungsspeicher(), kSymbole);
        Regler<QLineEdit>(d, "txtSuchen")->setText(QStringLiteral("Ort"));
        Regler<QRadioButton>(d, "optFaehnchentext")->setChecked(true);
        Regler<QCheckBox>(d, "chkGanzesWort")->setChecked(true);
        Regler<QComboBox>(d, "cboSymbol")->setCurrentText(QStringLiteral("Stern"));
        Regler<QComboBox>(d, "cboZoom")->setCurrentIndex(2);
        Regler<QCheckBox>(d, "chkEntfernung")->setChecked(false);
        // A cancelled dialog still stores its options in the settings, but leaves the document's
        // search word empty.
        d.reject();
        d.InsDokument(false);
    }
    EXPECT_TRUE(u.Dok().Suche().Wort.isEmpty()) << "cancelled: no search active";
    const Einstellungen& e = u.App->Einstellungsspeicher();
    // The zoom is stored as its combo index ("2"); radio buttons and check boxes are stored as "1"
    // or "0".
    EXPECT_EQ(e.Lesen(QStringLiteral("Suchen"), QStringLiteral("Vergrößerung")), QStringLiteral("2"));
    EXPECT_EQ(e.Lesen(QStringLiteral("Suchen"), QStringLiteral("Fahnen")), QStringLiteral("Stern"));
    EXPECT_EQ(e.Lesen(QStringLiteral("Suchen"), QStringLiteral("Fähnchentext")), QStringLiteral("1"));
    EXPECT_EQ(e.Lesen(QStringLiteral("Suchen"), QStringLiteral("Entfernung")), QStringLiteral("0"));
    EXPECT_EQ(e.Lesen(QStringLiteral("Suchen"), QStringLiteral("GanzesWort")), QStringLiteral("1"));

    frmSuchen wieder(u.Dok(), u.App->Einstellungsspeicher(), kSymbole);
    EXPECT_TRUE(Regler<QRadioButton>(wieder, "optFaehnchentext")->isChecked());
    EXPECT_TRUE(Regler<QCheckBox>(wieder, "chkGanzesWort")->isChecked());
    EXPECT_EQ(Regler<QComboBox>(wieder, "cboSymbol")->currentText(), QStringLiteral("Stern"));
    // The stored index 2 comes back as a magnification of 16; elsewhere in this file index 1 is
    // noted as 8x.
    EXPECT_EQ(wieder.Vergroesserung(), 16);
    EXPECT_FALSE(Regler<QCheckBox>(wieder, "chkEntfernung")->isChecked());

    // Values that make no sense fall back to the defaults.
    u.App->Einstellungsspeicher().Schreiben(QStringLiteral("Suchen"), QStringLiteral("Vergrößerung"),
                                            QStringLiteral("9"));
    // Index 9 lies outside the zoom choices, and "Gibtsnicht" names no symbol.
    u.App->Einstellungsspeicher().Schreiben(QStringLiteral("Suchen"), QStringLiteral("Fahnen"),
                                            QStringLiteral("Gibtsnicht"));
    frmSuchen unsinn(u.Dok(), u.App->Einstellungsspeicher(), kSymbole);
    // Both fall back: magnification 0, and the symbol box at index 0, "(kein Symbol)".
    EXPECT_EQ(unsinn.Vergroesserung(), 0);
    EXPECT_EQ(Regler<QComboBox>(unsinn, "cboSymbol")->currentIndex(), 0);
}

TEST(Suchbefehl, MarkiertTrefferGehtHinUndSchaltetAb)
{
    Fensterumgebung u;
    u.App->Options().SetSymbolverzeichnis(kSymbole);
    SuchbefehlAnbinden(*u.F);
    QAction* suchen = u.F->Befehl(QStringLiteral("Suchen"));
    ASSERT_TRUE(suchen->isEnabled());

    // The handler fills the dialog when the command opens it; accept applies the word 10155 with
    // whole word, zoom index 1 and no distance display.
    Beantworten<frmSuchen>([](frmSuchen* d) {
        Regler<QLineEdit>(*d, "txtSuchen")->setText(QStringLiteral("10155"));
        Regler<QCheckBox>(*d, "chkGanzesWort")->setChecked(true);
        Regler<QComboBox>(*d, "cboZoom")->setCurrentIndex(1); // 8x
        Regler<QCheckBox>(*d, "chkEntfernung")->setChecked(false);
        d->accept();
    });
    suchen->trigger();
    clsDokument& dok = u.Dok();
    EXPECT_EQ(dok.Suche().Wort, QStringLiteral("10155"));
    // No symbol was chosen, so the dialog's default "Fragezeichen" becomes the search flag.
    EXPECT_EQ(dok.Suche().Fahne, QStringLiteral("Fragezeichen"));
    // The command stays checked while a search is active; triggering it again ends the search.
    EXPECT_TRUE(suchen->isChecked());
    EXPECT_EQ(u.Karte().F(), 8.0);
    EXPECT_FALSE(dok.EntfAnzeigen());

    // The hit is in the middle of the view now, marked in red.
    const Flaeche& f = u.App->Grundkarte().Flaechen[156];
    // The code is checked so that the index into the base map's areas really names the area that
    // was searched.
    ASSERT_EQ(f.PLZNummer(), 10155);
    const QPoint p = u.Pixel(f.BezX, f.BezY);
    const QSize sicht = u.F->picAnsicht->size();
    // A quarter of the width as tolerance: the hit only has to lie near the middle of the view.
    EXPECT_NEAR(p.x(), sicht.width() / 2, sicht.width() / 4);
    // The mark is looked for 8 pixels above the label point, in a 17x17 square, and needs more
    // than 10 red pixels.
    EXPECT_GT(RotePixel(u.F->picAnsicht->Bild(), p + QPoint(0, -8), 8), 10);

    // The same command ends the search; the marks are gone.
    suchen->trigger();
    EXPECT_TRUE(dok.Suche().Wort.isEmpty());
    EXPECT_FALSE(suchen->isChecked());
    // The same square holds no red at all once the search has ended.
    EXPECT_EQ(RotePixel(u.F->picAnsicht->Bild(), p + QPoint(0, -8), 8), 0);
}

TEST(Suchbefehl, DoppelklickAufEineMehrzeiligeFahneFindetSie)
{
    Fensterumgebung u;
    u.App->Options().SetSymbolverzeichnis(kSymbole);
    SuchbefehlAnbinden(*u.F);
    clsDokument& dok = u.Dok();
    // The flag text has a CRLF line break: the hit list shows only its first line, and choosing
    // the hit searches for that line.
    Modellzugang(dok).Fahnen().Add(10155, 1, 550, 750, QStringLiteral("Filiale Nord\r\nLeitung Meier"), 255, 2, false,
                                   {}, {}, {});
    // The second flag shares the word "Filiale", so exactly one final hit shows that the whole
    // first line is searched as one word.
    Modellzugang(dok).Fahnen().Add(10044, 1, 450, 450, QStringLiteral("Filiale Süd"), 255, 2, false, {}, {}, {});
    QString liste;
    Beantworten<frmSuchen>([&liste](frmSuchen* d) {
        Regler<QRadioButton>(*d, "optFaehnchentext")->setChecked(true);
        Regler<QCheckBox>(*d, "chkGanzesWort")->setChecked(false);
        Regler<QCheckBox>(*d, "chkEntfernung")->setChecked(true);
        QTest::keyClicks(Regler<QLineEdit>(*d, "txtSuchen"), QStringLiteral("Nord"));
        d->TrefferZeigen();
        ASSERT_EQ(Regler<QListWidget>(*d, "lstTreffer")->count(), 1);
        liste = Regler<QListWidget>(*d, "lstTreffer")->item(0)->text();
        const QRect zeile =
            Regler<QListWidget>(*d, "lstTreffer")->visualItemRect(Regler<QListWidget>(*d, "lstTreffer")->item(0));
        // A double-click on the row chooses the hit. If the dialog is still visible afterwards,
        // Return chooses it instead, so either path ends the dialog.
        QTest::mouseDClick(Regler<QListWidget>(*d, "lstTreffer")->viewport(), Qt::LeftButton, {}, zeile.center());
        if (d->isVisible())
            QTest::keyClick(Regler<QListWidget>(*d, "lstTreffer"), Qt::Key_Return);
    });
    u.F->Befehl(QStringLiteral("Suchen"))->trigger();
    EXPECT_EQ(liste, QStringLiteral("Fahne:  Filiale Nord"));
    // Whole word is set by choosing the hit, although it was unticked while typing.
    EXPECT_EQ(dok.Suche().Wort, QStringLiteral("Filiale Nord"));
    EXPECT_TRUE(dok.Suche().GanzesWort);
    const std::vector<Suchtreffer> treffer = SuchtrefferFinden(dok, AktiveSuche(dok));
    ASSERT_EQ(treffer.size(), 1u) << "the chosen flag is found, and only it";
    EXPECT_EQ(treffer[0].Nummer, 1);
    EXPECT_TRUE(dok.EntfAnzeigen()) << "the view went to it";
    // 550 is the third argument given to Add for the first flag.
    EXPECT_EQ(dok.EntfPx(), 550);
}

TEST(Suchbefehl, OhneTrefferBleibtDerZoom)
{
    Fensterumgebung u;
    SuchbefehlAnbinden(*u.F);
    const double vorher = u.Karte().F();
    Beantworten<frmSuchen>([](frmSuchen* d) {
        Regler<QLineEdit>(*d, "txtSuchen")->setText(QStringLiteral("Nirgendwo"));
        Regler<QComboBox>(*d, "cboZoom")->setCurrentIndex(3);
        d->accept();
    });
    u.F->Befehl(QStringLiteral("Suchen"))->trigger();
    // Zoom index 3 was chosen, but without a hit the map factor stays and no distance is shown.
    EXPECT_EQ(u.Karte().F(), vorher);
    EXPECT_FALSE(u.Dok().EntfAnzeigen());
}

TEST(Suchmarken, InAllenBildernMitDemGleichenWeg)
{
    Fensterumgebung u;
    u.App->Options().SetSymbolverzeichnis(kSymbole);
    clsDokument& dok = u.Dok();
    {
        // The search options are copied, changed and set back as a whole through SucheSetzen.
        clsDokument::Suchoptionen s = dok.Suche();
        s.Wort = QStringLiteral("10044");
        s.GanzesWort = true;
        s.Fahne = QStringLiteral("Fragezeichen");
        dok.SucheSetzen(s);
    }
    const Flaeche& f = u.App->Grundkarte().Flaechen[45];
    ASSERT_EQ(f.PLZNummer(), 10044);
    const ZeichenHaken haken = FahnenHaken(u.App->Options());
    // Both images are rendered with the same size, factor and hook, so only the chosen flag
    // differs between them.
    const QImage mit = DokumentAlsBild(dok, QSize(800, 400), 1.0, haken);
    clsKarte& k = *Modellzugang(dok).Karten().Item(1);
    // The label point mapped at factor 1.0 gives the pixel where the mark is drawn; the mark is
    // looked for 6 pixels above it.
    const QPoint p = Skalieren(Zielgeraet{}, dok, k, 1.0).Punkt(f.BezX, f.BezY);
    EXPECT_GT(RotePixel(mit, p + QPoint(0, -6), 6), 5);
    {
        clsDokument::Suchoptionen s = dok.Suche();
        // "(kein Symbol)" removes the mark while the search word stays.
        s.Fahne = QStringLiteral("(kein Symbol)");
        dok.SucheSetzen(s);
    }
    const QImage ohne = DokumentAlsBild(dok, QSize(800, 400), 1.0, haken);
    EXPECT_EQ(RotePixel(ohne, p + QPoint(0, -6), 6), 0);
}

TEST(Tipps, AbgewaehltBleibtVerstecktBisDirekthilfeAllesZurueckholt)
{
    Fensterumgebung u;
    Tippfenster* t = TippsAnbinden(*u.F);
    Einstellungen& e = u.App->Einstellungsspeicher();

    // Dialoge.Tipp shows the named tip in the tips window.
    u.F->Dialoge.Tipp(QStringLiteral("Lupe verwenden"));
    ASSERT_TRUE(t->isVisible());
    EXPECT_EQ(t->Titel(), QStringLiteral("Lupe verwenden"));
    EXPECT_TRUE(Regler<QPlainTextEdit>(*t, "txtTippMessage")->toPlainText().startsWith(QStringLiteral("Mit der Lupe")));
    EXPECT_EQ(Regler<QCheckBox>(*t, "chkTippNichtMehr")->text(), QStringLiteral("Diesen Hinweis nicht mehr anzeigen."));
    // The tick and OK store "1" under the tip's title in the "Tipps" section.
    Regler<QCheckBox>(*t, "chkTippNichtMehr")->setChecked(true);
    QTest::mouseClick(Regler<QPushButton>(*t, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(e.Lesen(QStringLiteral("Tipps"), QStringLiteral("Lupe verwenden")), QStringLiteral("1"));
    // The sales assistant's tip follows.
    EXPECT_TRUE(t->isVisible());
    // The sales assistant's tip follows the first one without being asked for.
    EXPECT_EQ(t->Titel(), QStringLiteral("Vertriebsassistent"));
    QTest::mouseClick(Regler<QPushButton>(*t, "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(t->isVisible()) << "after the assistant's own tip nothing follows";

    // A tip stored as "1" no longer shows.
    u.F->Dialoge.Tipp(QStringLiteral("Lupe verwenden"));
    EXPECT_FALSE(t->isVisible());

    // "Direkthilfe..." without the tick changes nothing ...
    u.F->Befehl(QStringLiteral("Direkthilfe"))->trigger();
    EXPECT_EQ(t->Titel(), QStringLiteral("Anzeigen der Direkthilfe"));
    // In the "Direkthilfe" entry the same box has the opposite meaning: show all tips again.
    EXPECT_EQ(Regler<QCheckBox>(*t, "chkTippNichtMehr")->text(), QStringLiteral("Alle Hinweise erneut anzeigen."));
    QTest::mouseClick(Regler<QPushButton>(*t, "cmdOK"), Qt::LeftButton);
    // Without the tick, the stored "1" stays.
    EXPECT_EQ(e.Lesen(QStringLiteral("Tipps"), QStringLiteral("Lupe verwenden")), QStringLiteral("1"));
    // ... with it, every tip shows again.
    u.F->Befehl(QStringLiteral("Direkthilfe"))->trigger();
    Regler<QCheckBox>(*t, "chkTippNichtMehr")->setChecked(true);
    QTest::mouseClick(Regler<QPushButton>(*t, "cmdOK"), Qt::LeftButton);
    // With the tick, the entry is cleared (empty, not "0").
    EXPECT_TRUE(e.Lesen(QStringLiteral("Tipps"), QStringLiteral("Lupe verwenden")).isEmpty());
    // Hidden by hand, so the next Tipp call has to show it again.
    t->hide();
    u.F->Dialoge.Tipp(QStringLiteral("Lupe verwenden"));
    EXPECT_TRUE(t->isVisible());

    // An unknown topic gets a fixed text instead of an empty one.
    EXPECT_EQ(Tipptext(QStringLiteral("Gibt es nicht")),
              QStringLiteral("Für das angegebene Thema ist leider keine Direkthilfe vorhanden."));
}

TEST(Tipps, ErsterTippLaesstKarteUndLegendeFrei)
{
    Fensterumgebung u;
    // A wide window as on a desktop screen: room beside the map.
    u.F->resize(2000, 650);
    // The legend at the top right, where the standard template puts it.
    u.Karte().SetLegendeAnzeigen(true);
    u.Karte().SetLegendeX(100);
    u.Karte().SetLegendeY(0);
    QApplication::processEvents();
    // Redrawn after the legend was placed, so the legend box that GetLegendenKoord reads is the
    // drawn one.
    u.F->Neuzeichnen();
    Tippfenster* t = TippsAnbinden(*u.F);
    t->StartTippsZeigen();
    ASSERT_TRUE(t->isVisible());
    const QRect tipp = t->geometry();
    // The map and legend boxes are in the drawing area's pixels; ursprung moves them into main
    // window coordinates, where the tip's geometry lies.
    const QPoint ursprung = u.Flaeche()->mapTo(u.F.get(), QPoint(0, 0));
    const clsDokument& d = u.Dok();
    // The box is normalized because the pixel of y2 and the pixel of y2 - dY may come out in
    // either vertical order.
    const QRect karte =
        QRect(u.Pixel(d.x1(), d.y2()), u.Pixel(d.x1() + d.dX(), d.y2() - d.dY())).normalized().translated(ursprung);
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    u.Karte().GetLegendenKoord(x1, y1, x2, y2);
    ASSERT_GT(x2, x1) << "the legend is drawn";
    const QRect legende = QRect(QPoint(x1, y1), QPoint(x2, y2)).translated(ursprung);
    EXPECT_FALSE(tipp.intersects(karte)) << "map " << karte.x() << "+" << karte.width() << ", tip " << tipp.x();
    EXPECT_FALSE(tipp.intersects(legende))
        << "legend " << legende.x() << "," << legende.y() << ", tip " << tipp.x() << "," << tipp.y();
    // The tip also stays wholly inside the main window.
    EXPECT_TRUE(u.F->rect().contains(tipp));
}

// Where the window has no room beside the map, the tip may cover the map
// but never its legend or scale bar, also when the legend appears or grows
// after the tip was shown (the first value entered in the data editor
// switches it on).
TEST(Tipps, LegendeUndMassstabBleibenFreiOhnePlatzNebenDerKarte)
{
    Fensterumgebung u; // 900 x 700: the map fills the window's width
    clsKarte& k = u.Karte();
    k.SetMassstabAnzeigen(true);
    k.SetLegendeAnzeigen(false);
    k.SetLegendeX(100);
    k.SetLegendeY(0);
    u.F->Neuzeichnen();
    Tippfenster* t = TippsAnbinden(*u.F);
    const QPoint ursprung = u.Flaeche()->mapTo(u.F.get(), QPoint(0, 0));
    // kasten reads a box through a clsKarte member function (legend or scale bar), expects it
    // drawn (x2 > x1) and moves it into main window coordinates.
    const auto kasten = [&](void (clsKarte::*lesen)(int32_t&, int32_t&, int32_t&, int32_t&) const) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        (k.*lesen)(x1, y1, x2, y2);
        EXPECT_GT(x2, x1) << "drawn";
        return QRect(QPoint(x1, y1), QPoint(x2, y2)).translated(ursprung);
    };
    // Pass false shows the legend before the tip; pass true switches it on after the tip, together
    // with an entered value, so the tip has to keep clear of a box that appeared later.
    for (const bool legendeSpaeter : {false, true}) {
        SCOPED_TRACE(legendeSpaeter ? "legend switched on after the tip" : "legend there before");
        k.SetLegendeAnzeigen(!legendeSpaeter);
        u.F->Neuzeichnen();
        u.F->Dialoge.Tipp(QStringLiteral("Daten eingeben"));
        ASSERT_TRUE(t->isVisible());
        if (legendeSpaeter) {
            k.SetLegendeAnzeigen(true);
            u.Dok().PLZWertAendern(1, 10005, 1, &k);
            u.F->Neuzeichnen();
        }
        const QRect tipp = t->geometry();
        const QRect legende = kasten(&clsKarte::GetLegendenKoord);
        const QRect massstab = kasten(&clsKarte::GetMassstabKoord);
        EXPECT_FALSE(tipp.intersects(legende))
            << "legend " << legende.x() << "," << legende.y() << " " << legende.width() << "x" << legende.height()
            << ", tip " << tipp.x() << "," << tipp.y();
        EXPECT_FALSE(tipp.intersects(massstab));
        EXPECT_TRUE(u.F->rect().contains(tipp));
        // Confirmed and hidden, so the next pass shows the tip afresh.
        t->TippBestaetigen();
        t->hide();
    }
}

TEST(Tipps, JederBefehlZeigtSeinenTipp)
{
    // The command as a user gives it, and what then answers it: the file
    // dialogs are cancelled, windows that stay open are closed again.
    const struct
    {
        const char* Befehl;
        const char* Tipp;
    } faelle[] = {
        {"Knopf:Neu", "Dateiablage"},          {"Oeffnen", "Dateiablage"},          {"SpeichernUnter", "Dateiablage"},
        {"Kopieren", "Kopieren und Einfügen"}, {"AlsBitmap", "Bitmap-Datei"},       {"Staedtenamen", "Städtenamen"},
        {"DatenBearbeiten", "Daten eingeben"}, {"Knopf:Fahne", "Umkreis zeichnen"}, {"AlsLayer", "Layer-Dateien"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Befehl);
        Fensterumgebung u;
        u.App->Options().SetSymbolverzeichnis(kSymbole);
        AusgabebefehleAnbinden(*u.F);
        ImportbefehleAnbinden(*u.F);
        PlanungsbefehleAnbinden(*u.F);
        QStringList tipps;
        // Dialoge.Tipp is replaced by a recorder: tips are collected, not shown, and one command
        // may record several.
        u.F->Dialoge.Tipp = [&tipps](const QString& t) { tipps << t; };
        const QString befehl = QString::fromUtf8(f.Befehl);
        // For AlsBitmap the file dialog is answered with reject.
        if (befehl == QLatin1String("AlsBitmap"))
            Beantworten<QFileDialog>([](QFileDialog* d) { d->reject(); });
        QAction* aktion = u.F->Befehl(befehl);
        ASSERT_NE(aktion, nullptr);
        ASSERT_TRUE(aktion->isEnabled());
        aktion->trigger();
        // The flag tool is on after the trigger. The click places a flag and opens its modal
        // editor, so the zero timer queued before the click runs inside that editor's event loop.
        if (befehl == QLatin1String("Knopf:Fahne")) {
            // A flag, and in its editor the radius territory ticked.
            QTimer::singleShot(0, [] {
                auto* d = qobject_cast<frmFahne*>(QApplication::activeModalWidget());
                ASSERT_NE(d, nullptr);
                Regler<QTabWidget>(*d, "Register")->setCurrentWidget(Regler<QWidget>(*d, "tabUmkreis"));
                QTest::mouseClick(Regler<QCheckBox>(*d, "chkGebiet"), Qt::LeftButton);
                QTest::mouseClick(Regler<QPushButton>(*d, "cmdAbbrechen"), Qt::LeftButton);
            });
            u.Klick(u.Pixel(150, 150));
        }
        // The windows of Staedtenamen and DatenBearbeiten stay open as top-level windows; they are
        // closed so that they do not reach into the next case.
        for (QWidget* offen : QApplication::topLevelWidgets()) {
            if (offen != u.F.get() && offen->isVisible()
                && (qobject_cast<frmOrte*>(offen) || qobject_cast<frmDatenBearbeiten*>(offen)))
                offen->close();
        }
        // On failure, the message lists every tip that was recorded.
        EXPECT_TRUE(tipps.contains(QString::fromUtf8(f.Tipp))) << tipps.join(u'|').toStdString();
    }
}

TEST(Hilfe, F1FuehrtJedenDialogZuSeinemThema)
{
    Fensterumgebung u;
    HilfeAnbinden(*u.F);
    // The help pages of the program folder.
    const QString ordner = u.Datei.Pfad(QStringLiteral("Hilfe"));
    QDir().mkpath(ordner);
    // The help pages are copied into the test's program folder, where frmHilfe is pointed to read
    // them.
    for (const QFileInfo& datei : QDir(QStringLiteral(MAPORA_SHARE_DIR "/Hilfe")).entryInfoList(QDir::Files))
        QFile::copy(datei.filePath(), QDir(ordner).filePath(datei.fileName()));

    // Every page of the contents exists, and every topic a dialog names has its page.
    frmHilfe hilfe(ordner);
    ASSERT_GT(Regler<QListWidget>(hilfe, "lstInhalt")->count(), 10);
    for (int i = 0; i < Regler<QListWidget>(hilfe, "lstInhalt")->count(); ++i) {
        // Each contents entry keeps its page's file name under Qt::UserRole.
        const QString datei = Regler<QListWidget>(hilfe, "lstInhalt")->item(i)->data(Qt::UserRole).toString();
        EXPECT_TRUE(QFileInfo::exists(QDir(ordner).filePath(datei))) << datei.toStdString();
    }

    {
        // Every dialog gets the main window as parent, so the help window that F1 opens can be
        // found below the main window.
        frmSuchen suchen(u.Dok(), u.App->Einstellungsspeicher(), kSymbole, u.F.get());
        frmVertrieb vertrieb(kSymbole, u.F.get());
        frmOrte orte(*u.F);
        clsText* text = Modellzugang(u.Dok()).Texte().Add();
        frmText textdialog(*u.F, *text);
        frmInfo info(u.F.get());
        const struct
        {
            QWidget* dialog;
            const char* thema;
        } faelle[] = {
            {&suchen, "suchen"}, {&vertrieb, "vertriebsassistent"}, {&orte, "orte"}, {&textdialog, "texte"},
            {&info, "index"},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.thema);
            f.dialog->show();
            QApplication::setActiveWindow(f.dialog);
            // F1 goes to the focus widget if there is one, otherwise to the dialog itself, after
            // the dialog was made the active window.
            QWidget* ziel = f.dialog->focusWidget() ? f.dialog->focusWidget() : f.dialog;
            QTest::keyClick(ziel, Qt::Key_F1);
            auto* fenster = u.F->findChild<frmHilfe*>();
            ASSERT_NE(fenster, nullptr);
            EXPECT_EQ(fenster->Thema(), QString::fromLatin1(f.thema));
            EXPECT_TRUE(
                QFileInfo::exists(QDir(ordner).filePath(QString::fromLatin1(f.thema) + QStringLiteral(".html"))));
            f.dialog->hide();
        }
        // A dialog that names no topic itself is known by its class; a widget of the main window leads to the start
        // page.
        frmDrucken drucken(
            u.Dok(), u.Meldung, [] {}, u.F.get());
        // frmDrucken names no topic itself, so Hilfethema falls back to its class.
        EXPECT_EQ(Hilfethema(&drucken), QStringLiteral("drucken"));
        EXPECT_EQ(Hilfethema(u.F->picAnsicht), QStringLiteral("index"));
    }

    // F1 in the main window opens the start page; the search lists pages by their words.
    u.F->Befehl(QStringLiteral("Inhalt"))->trigger();
    frmHilfe* fenster = u.F->findChild<frmHilfe*>();
    EXPECT_EQ(fenster->Thema(), QStringLiteral("index"));
    // Two words, one capitalised and one not, narrow the contents to a single page; an empty
    // search brings back the full list.
    fenster->Suchen(QStringLiteral("Strasse muenchen"));
    ASSERT_EQ(Regler<QListWidget>(*fenster, "lstInhalt")->count(), 1);
    EXPECT_EQ(Regler<QListWidget>(*fenster, "lstInhalt")->item(0)->text(), QStringLiteral("Auf der Karte suchen"));
    fenster->Suchen(QString());
    EXPECT_EQ(Regler<QListWidget>(*fenster, "lstInhalt")->count(), Regler<QListWidget>(hilfe, "lstInhalt")->count());
    // Closing the main window closes the help.
    QPointer<frmHilfe> offen(fenster);
    // Destroying the main window clears the QPointer, so the help window went with it.
    u.F.reset();
    EXPECT_TRUE(offen.isNull());
}

TEST(Hilfe, EscapeUndSchliessenKnopfSchliessenDasHilfefenster)
{
    Fensterumgebung u;
    HilfeAnbinden(*u.F);
    for (const bool knopf : {false, true}) {
        SCOPED_TRACE(knopf ? "Schließen" : "Escape");
        u.F->Befehl(QStringLiteral("Inhalt"))->trigger();
        // A QPointer, because closing may delete the window; it then turns null instead of
        // dangling.
        QPointer<frmHilfe> hilfe = u.F->findChild<frmHilfe*>();
        ASSERT_TRUE(hilfe);
        ASSERT_TRUE(hilfe->isVisible());
        if (knopf) {
            ASSERT_NE(Regler<QPushButton>(*hilfe, "cmdSchliessen"), nullptr);
            EXPECT_EQ(Regler<QPushButton>(*hilfe, "cmdSchliessen")->text(), QStringLiteral("Schließen"));
            QTest::mouseClick(Regler<QPushButton>(*hilfe, "cmdSchliessen"), Qt::LeftButton);
        } else {
            hilfe->activateWindow();
            Regler<QLineEdit>(*hilfe, "txtSuchen")->setFocus();
            QTest::keyClick(Regler<QLineEdit>(*hilfe, "txtSuchen"), Qt::Key_Escape);
        }
        QApplication::processEvents();
        // Deleted or hidden both count as closed.
        EXPECT_TRUE(!hilfe || !hilfe->isVisible());
        // qWait lets deferred deletions run first; delete on a null pointer does nothing in C++,
        // so the explicit delete is harmless either way.
        QTest::qWait(10);
        delete hilfe.data();
    }
}

TEST(Hilfe, JederDialogHatSeineSeite)
{
    // Every dialog class of the program leads to a page of the help.
    const QDir ui(QStringLiteral(MAPORA_SHARE_DIR "/../ui"));
    const QDir hilfe(QStringLiteral(MAPORA_SHARE_DIR "/Hilfe"));
    // Dialog classes are found by their header names frm*.h in the ui folder beside the shared
    // data.
    const QStringList koepfe = ui.entryList({QStringLiteral("frm*.h")}, QDir::Files);
    ASSERT_GT(koepfe.size(), 15);
    for (const QString& kopf : koepfe) {
        // chopped(2) drops ".h": "frmSuchen.h" gives the class "frmSuchen".
        const QString klasse = kopf.chopped(2);
        if (klasse == QLatin1String("frmMain") || klasse == QLatin1String("frmListe"))
            continue; // the main window has the start page; the list belongs to the context menu
        SCOPED_TRACE(klasse.toStdString());
        const QString thema = HilfethemaDerKlasse(klasse);
        ASSERT_FALSE(thema.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(hilfe.filePath(thema + QStringLiteral(".html"))));
    }
}

TEST(Info, ZeigtVersionUndOeffnetNurDieAdressenDesProgramms)
{
    Fensterumgebung u;
    InfoAnbinden(*u.F);
    Beantworten<frmInfo>([](frmInfo* d) {
        EXPECT_TRUE(d->windowTitle().startsWith(QStringLiteral("Info über Mapora")));
        EXPECT_TRUE(Regler<QLabel>(*d, "lblVersion")->text().startsWith(QStringLiteral("Version ")));
        // Emitting linkActivated with the homepage address stands for a click on the link.
        emit Regler<QLabel>(*d, "lblWeb")->linkActivated(Homepage());
        d->accept();
    });
    u.F->Befehl(QStringLiteral("Info"))->trigger();
    u.F->Befehl(QStringLiteral("MailSchreiben"))->trigger();
    u.F->Befehl(QStringLiteral("Homepage"))->trigger();
    // Three opened addresses, in order: the info dialog's link, the mail command, the homepage
    // command; u.Geoeffnet records them instead of opening them.
    ASSERT_EQ(u.Geoeffnet.size(), 3);
    EXPECT_EQ(u.Geoeffnet[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(u.Geoeffnet[1].toString(), QStringLiteral("mailto:") + Supportadresse());
    // The homepage command opens the same address as the link in the info dialog.
    EXPECT_EQ(u.Geoeffnet[2], u.Geoeffnet[0]);

    // The start screen closes itself.
    StartbildZeigen(*u.F);
    QPointer<frmInfo> start = u.F->findChild<frmInfo*>();
    ASSERT_FALSE(start.isNull());
    EXPECT_TRUE(start->isVisible());
    // After 2.3 seconds the start screen has to be hidden or deleted by itself.
    QTest::qWait(2300);
    EXPECT_TRUE(start.isNull() || !start->isVisible());
}

TEST(Vertriebsassistent, VorschauUndAuswahlStartenDenBefehl)
{
    Fensterumgebung u;
    VertriebsassistentAnbinden(*u.F);
    {
        frmVertrieb d(kSymbole, u.F.get());
        // Seven choices; file buttons exist only for choices 2, 3 and 4, none for choice 0.
        ASSERT_EQ(d.optWahl.size(), 7u);
        EXPECT_EQ(d.cmdDatei[2] != nullptr && d.cmdDatei[3] != nullptr && d.cmdDatei[4] != nullptr, true);
        EXPECT_EQ(d.cmdDatei[0], nullptr);
        // The preview of choice 4 fills both the explanation and the picture.
        d.Vorschau(4);
        EXPECT_TRUE(
            Regler<QPlainTextEdit>(d, "txtErklaerung")->toPlainText().startsWith(QStringLiteral("Stecken Sie")));
        EXPECT_FALSE(Regler<QLabel>(d, "picVorschau")->pixmap().isNull());
        // The file button of choice 3 selects that choice and marks it as taken from a file.
        QTest::mouseClick(d.cmdDatei[3], Qt::LeftButton);
        EXPECT_EQ(d.Auswahl(), 3);
        EXPECT_TRUE(d.AusDatei());
    }
    // Choice 4 takes up the flag tool.
    Beantworten<frmVertrieb>([](frmVertrieb* d) { d->optWahl[4]->click(); });
    u.F->Befehl(QStringLiteral("Vertriebsassistent"))->trigger();
    // Choice 4, clicked in the dialog, leaves the main window with the flag tool.
    EXPECT_EQ(u.F->Werkzeug(), QStringLiteral("Fahne"));
}
