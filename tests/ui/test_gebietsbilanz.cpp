/*
 * Drives the territory balance dock through the bindings the program itself uses. The tests check
 * that its table follows each document edit, sorts with the total kept last, links clicks to the
 * map highlight and the territory editor, and copies or saves rows in the order shown. Each test
 * builds a Bilanzfenster, which binds the commands, finds the View menu toggle and adds two
 * territories; the dock stays hidden until that toggle is triggered. A document edit reaches the
 * table only after Bearbeitet is called and queued events run through Warten, so most steps end
 * with that pair. The calculator's and the window's counters show which edits caused no
 * recomputation.
 */
#include "Fensterumgebung.h"
#include "document/Modellzugang.h"

#include "data/clsDaten.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/GebieteErstellen.h"
#include "territories/clsGebiete.h"
#include "core/clsOptions.h"
#include "ui/Ausgabebefehle.h"
#include "ui/Gebietsbefehle.h"
#include "ui/frmGebieteBearbeiten.h"
#include "ui/Ansichtsflaeche.h"
#include "ui/frmGebietsbilanz.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

// The window with the balance bound as the program binds it, shown through
// the View menu. Territories: 1 (the document's default, all codes but
// those below), 2 "Süd" holds column 0 of the grid (10 codes), 3 "Mitte"
// holds codes 10005..10007.
struct Bilanzfenster
{
    Fensterumgebung U;
    // The balance dock as GebietsbilanzAnbinden returns it; it stays null until the constructor
    // has bound it.
    frmGebietsbilanz* B = nullptr;
    // The View menu entry that shows and hides the dock; it stays null when no entry matches,
    // which the first test asserts against.
    QAction* Schalter = nullptr;

    Bilanzfenster()
    {
        // Both bindings run before the menu search, so the View menu already holds the balance's
        // entry when it is scanned.
        GebietsbefehleAnbinden(*U.F);
        B = GebietsbilanzAnbinden(*U.F);
        // A menu text may carry an ampersand that marks its accelerator key, so ampersands are
        // removed before comparing.
        for (QAction* a : U.F->Menue(QStringLiteral("&Ansicht"))->actions()) {
            if (a->text().remove(u'&') == QStringLiteral("Gebietsbilanz"))
                Schalter = a;
        }
        clsGebiete& g = Modellzugang(U.Dok()).Gebiete();
        g.Add(0, 0, 2, QStringLiteral("Süd"), 0x00FF00, {});
        // Territory 2 gets codes 10000, 10020, … 10180 (10000 + 20 r for r = 0..9), one code per
        // grid row, each as a group that starts and ends at the same code.
        for (int r = 0; r < 10; ++r)
            g.AddGebietsGruppe({10000 + 20 * r, 10000 + 20 * r, 2, 1});
        g.Add(0, 0, 3, QStringLiteral("Mitte"), 0x0000FF, {});
        // Mitte takes three codes of row 0, which leaves territory 1 the other 187 of the 200
        // codes (200 − 10 − 3).
        g.AddGebietsGruppe({10005, 10007, 3, 1});
        // The assignment is recomputed before Bearbeitet announces the change, so anything that
        // reacts to the announcement reads the new territory of every code.
        Modellzugang(U.Dok()).ZuordnungNeuBerechnen();
        U.Dok().Bearbeitet(QStringLiteral("Gebiete"));
    }

    QTableView* T() { return B->Tabelle(); }
    // Reads through the view's model, so the row index follows the displayed, possibly sorted,
    // order and not the document's order.
    QString Zelle(int zeile, int spalte) { return T()->model()->index(zeile, spalte).data().toString(); }
    int Zeilen() { return T()->model()->rowCount(); }
    // Row of the territory with this number as shown; -1 when none.
    int ZeileVon(int nr)
    {
        for (int r = 0; r < Zeilen(); ++r) {
            // Rows are matched on the text of the number column, so the lookup still works after
            // the user has sorted the table.
            if (Zelle(r, kSpalteNr) == QString::number(nr))
                return r;
        }
        return -1;
    }
    // The centre of the cell in viewport coordinates, which is where QTest clicks on the view have
    // to land.
    QPoint ZellMitte(int zeile, int spalte) { return T()->visualRect(T()->model()->index(zeile, spalte)).center(); }
    // Runs the queued updates that document notifications trigger, so the table has caught up
    // before the next check.
    void Warten() { QApplication::processEvents(); }
};

} // namespace

TEST(Gebietsbilanzfenster, AnsichtMenueZeigtUndVerbirgtUndDieTabelleFolgtJederAenderung)
{
    Bilanzfenster f;
    ASSERT_NE(f.Schalter, nullptr) << "entry in the View menu";
    EXPECT_FALSE(f.B->isVisible());
    f.Schalter->trigger();
    f.Warten();
    ASSERT_TRUE(f.B->isVisible());
    EXPECT_TRUE(f.Schalter->isChecked());

    // The total row comes after the three territories, so the first three rows are territories and
    // the fourth is the total.
    ASSERT_EQ(f.Zeilen(), 4) << "three territories and the total";
    EXPECT_EQ(f.Zelle(3, kSpalteGebiet), QStringLiteral("Summe"));
    // The total of 200 is the sum 187 + 10 + 3 of the three territories' code counts.
    EXPECT_EQ(f.Zelle(3, kSpaltePLZ), QStringLiteral("200"));
    EXPECT_EQ(f.Zelle(f.ZeileVon(2), kSpaltePLZ), QStringLiteral("10"));
    EXPECT_EQ(f.Zelle(f.ZeileVon(3), kSpaltePLZ), QStringLiteral("3"));
    EXPECT_EQ(f.Zelle(f.ZeileVon(1), kSpalteTeile), QStringLiteral("1"));

    // A value typed in: the table follows without being asked.
    Modellzugang(f.U.Dok()).Daten().SetzeZelle(1, 10005, 600, 2);
    Modellzugang(f.U.Dok()).DatenNeuBerechnen();
    f.U.Dok().Bearbeitet(QStringLiteral("Daten"));
    f.Warten();
    // With 600 in Mitte and nothing elsewhere, Mitte holds the whole sum. The deviations fit a
    // mean of 600 / 3 = 200 per territory: Mitte is at +200 %, Süd at −100 %.
    EXPECT_EQ(f.Zelle(f.ZeileVon(3), kSpalteWert), QStringLiteral("600"));
    EXPECT_EQ(f.Zelle(f.ZeileVon(3), kSpalteAnteil), QStringLiteral("100,0"));
    EXPECT_EQ(f.Zelle(f.ZeileVon(3), kSpalteAbweichung), QStringLiteral("+200,0"));
    EXPECT_EQ(f.Zelle(f.ZeileVon(2), kSpalteAbweichung), QStringLiteral("-100,0"));

    // Territory 3 takes code 10046 of row 2, away from its codes in row 0:
    // a second piece.
    Modellzugang(f.U.Dok()).Gebiete().AddGebietsGruppe({10046, 10046, 3, 1});
    Modellzugang(f.U.Dok()).ZuordnungNeuBerechnen();
    f.U.Dok().Bearbeitet(QStringLiteral("Gebiete"));
    f.Warten();
    EXPECT_EQ(f.Zelle(f.ZeileVon(3), kSpalteTeile), QStringLiteral("2"));

    // A new document: the table follows the new one.
    f.U.F->DokumentErsetzen(true, QString(), false);
    f.Warten();
    EXPECT_EQ(f.Zeilen(), 2) << "the new document's default territory and the total";
    Modellzugang(f.U.Dok()).Gebiete().Add(0, 0, 9, QStringLiteral("Neu"), 0xFF0000, {});
    // The new territory takes the ten codes 10010..10019, so its PLZ cell reads 10.
    Modellzugang(f.U.Dok()).Gebiete().AddGebietsGruppe({10010, 10019, 9, 1});
    f.U.Dok().Bearbeitet(QStringLiteral("Gebiete"));
    f.Warten();
    EXPECT_EQ(f.Zeilen(), 3);
    EXPECT_EQ(f.Zelle(f.ZeileVon(9), kSpaltePLZ), QStringLiteral("10"));

    // Triggering the same toggle a second time hides the dock.
    f.Schalter->trigger();
    f.Warten();
    EXPECT_FALSE(f.B->isVisible());
}

TEST(Gebietsbilanzfenster, SpaltenkopfSortiertDieSummeBleibtUnten)
{
    Bilanzfenster f;
    f.Schalter->trigger();
    f.Warten();
    QHeaderView* kopf = f.T()->horizontalHeader();
    // The middle of the PLZ header section, 5 pixels below its top, in the coordinates of the
    // header's viewport.
    const QPoint plz(kopf->sectionViewportPosition(kSpaltePLZ) + kopf->sectionSize(kSpaltePLZ) / 2, 5);
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, plz);
    // The direction of the first click is read from the header instead of being assumed, and the
    // expected order is chosen from it. In both directions the total of 200 stays last.
    const bool aufsteigend = kopf->sortIndicatorOrder() == Qt::AscendingOrder;
    const QStringList erwartet = aufsteigend ? QStringList{"3", "10", "187", "200"}
                                             : QStringList{"187", "10", "3", "200"};
    QStringList gezeigt;
    for (int r = 0; r < f.Zeilen(); ++r)
        gezeigt << f.Zelle(r, kSpaltePLZ);
    EXPECT_EQ(gezeigt, erwartet);
    // A second click reverses the order, but the total row still does not move.
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, plz);
    gezeigt.clear();
    for (int r = 0; r < f.Zeilen(); ++r)
        gezeigt << f.Zelle(r, kSpaltePLZ);
    EXPECT_EQ(gezeigt, aufsteigend ? QStringList({"187", "10", "3", "200"}) : QStringList({"3", "10", "187", "200"}));

    // Names sort as text.
    const QPoint name(kopf->sectionViewportPosition(kSpalteGebiet) + 10, 5);
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, name);
    QStringList namen;
    // The loop stops one row early, so the total row is left out of the name comparison.
    for (int r = 0; r < f.Zeilen() - 1; ++r)
        namen << f.Zelle(r, kSpalteGebiet);
    QStringList sortiert = namen;
    // The expected order uses locale-aware comparison, so the model's text sort has to agree with
    // it for names such as Süd.
    std::sort(sortiert.begin(), sortiert.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    if (kopf->sortIndicatorOrder() == Qt::DescendingOrder)
        std::reverse(sortiert.begin(), sortiert.end());
    EXPECT_EQ(namen, sortiert);
    EXPECT_EQ(f.Zelle(f.Zeilen() - 1, kSpalteGebiet), QStringLiteral("Summe"));
}

TEST(Gebietsbilanzfenster, KlickWaehltImEditorDoppelklickOeffnetIhn)
{
    Bilanzfenster f;
    f.Schalter->trigger();
    f.Warten();
    // No editor exists before the first double click; the double click creates it.
    EXPECT_EQ(f.U.F->findChild<frmGebieteBearbeiten*>(), nullptr);

    // Double click on "Mitte" opens the editor on it.
    const int mitte = f.ZeileVon(3);
    // A single click comes first and then the double click, the order in which a user's double
    // click arrives.
    QTest::mouseClick(f.T()->viewport(), Qt::LeftButton, {}, f.ZellMitte(mitte, kSpalteGebiet));
    QTest::mouseDClick(f.T()->viewport(), Qt::LeftButton, {}, f.ZellMitte(mitte, kSpalteGebiet));
    f.Warten();
    auto* editor = f.U.F->findChild<frmGebieteBearbeiten*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    // The editor's territory list must have a current item, and that item is the territory that
    // was double-clicked.
    ASSERT_NE(Regler<QListWidget>(*editor, "lstGebiete")->currentItem(), nullptr);
    EXPECT_TRUE(Regler<QListWidget>(*editor, "lstGebiete")->currentItem()->text().startsWith(QStringLiteral("Mitte")));

    // With the editor open, a single click selects the territory there.
    const int sued = f.ZeileVon(2);
    QTest::mouseClick(f.T()->viewport(), Qt::LeftButton, {}, f.ZellMitte(sued, kSpalteNr));
    EXPECT_TRUE(Regler<QListWidget>(*editor, "lstGebiete")->currentItem()->text().startsWith(QStringLiteral("Süd")));
    // The total row selects nothing.
    QTest::mouseClick(f.T()->viewport(), Qt::LeftButton, {}, f.ZellMitte(f.Zeilen() - 1, kSpalteNr));
    EXPECT_TRUE(Regler<QListWidget>(*editor, "lstGebiete")->currentItem()->text().startsWith(QStringLiteral("Süd")));
    editor->close();
}

namespace {

// Pixels of the highlight colour on the surface as the user sees it, and their box.
int Hervorgehoben(QWidget* flaeche, QRect* kasten)
{
    // grab renders the widget as it is shown, so the count reflects the pixels actually painted
    // and not the model's outline.
    const QImage bild = flaeche->grab().toImage();
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixelColor(x, y) == kHervorhebungsfarbe) {
                ++n;
                *kasten |= QRect(x, y, 1, 1);
            }
        }
    }
    return n;
}

} // namespace

TEST(Gebietsbilanzfenster, KlickHebtDasGebietAufDerKarteHervorDoppelklickHoltEsInDieMitte)
{
    Bilanzfenster f;
    // A hook that does nothing replaces the editor, so the double click later in the test opens no
    // editor window.
    f.U.F->Dialoge.Gebietseditor = [](int) {};
    f.Schalter->trigger();
    f.Warten();
    QRect kasten;
    EXPECT_EQ(Hervorgehoben(f.U.Flaeche(), &kasten), 0) << "nothing chosen yet";

    // "Mitte" holds codes 10005..10007: squares 5..7 of the bottom row.
    const QRect mitte = QRect(f.U.Pixel(500, 100), f.U.Pixel(800, 0)).normalized();
    QTest::mouseClick(f.T()->viewport(), Qt::LeftButton, {}, f.ZellMitte(f.ZeileVon(3), kSpalteGebiet));
    f.Warten();
    // HervorgehobenesGebiet returns a position in the territory list; Item resolves that position
    // to the territory numbered 3.
    ASSERT_GT(f.U.F->HervorgehobenesGebiet(), 0);
    EXPECT_EQ(f.U.Dok().Gebiete().Item(f.U.F->HervorgehobenesGebiet())->Nr(), 3);
    EXPECT_GT(Hervorgehoben(f.U.Flaeche(), &kasten), 20);
    // The outline may spread up to 3 pixels past the squares' box. A width close to the box's
    // width shows that all three squares are outlined.
    EXPECT_TRUE(mitte.adjusted(-3, -3, 3, 3).contains(kasten))
        << "outline " << kasten.x() << "," << kasten.y() << " " << kasten.width() << "x" << kasten.height();
    EXPECT_GT(kasten.width(), mitte.width() - 4);

    // Another territory takes its place; the total row takes it away.
    QTest::mouseClick(f.T()->viewport(), Qt::LeftButton, {}, f.ZellMitte(f.ZeileVon(2), kSpalteNr));
    kasten = QRect();
    EXPECT_GT(Hervorgehoben(f.U.Flaeche(), &kasten), 20);
    // No highlighted pixel may fall inside Mitte's box shrunk by 4 pixels on each side, so Süd's
    // outline has fully replaced Mitte's.
    EXPECT_FALSE(kasten.intersects(mitte.adjusted(4, 4, -4, -4)));
    QTest::mouseClick(f.T()->viewport(), Qt::LeftButton, {}, f.ZellMitte(f.Zeilen() - 1, kSpalteNr));
    kasten = QRect();
    EXPECT_EQ(Hervorgehoben(f.U.Flaeche(), &kasten), 0);

    // Zoomed in, a double click puts the territory into the middle of the
    // view, as far as the map goes (it lies at the map's bottom edge).
    for (int i = 0; i < 4; ++i)
        f.U.F->ZoomIN(&f.U.Karte());
    const int zeile = f.ZeileVon(3);
    QTest::mouseClick(f.T()->viewport(), Qt::LeftButton, {}, f.ZellMitte(zeile, kSpalteGebiet));
    QTest::mouseDClick(f.T()->viewport(), Qt::LeftButton, {}, f.ZellMitte(zeile, kSpalteGebiet));
    f.Warten();
    // Map point (650, 50) is the centre of Mitte's squares. It lands in the middle horizontally,
    // but lies below the middle because the view stops at the map's lower edge.
    const QPoint m = f.U.Pixel(650, 50);
    const QSize sicht = f.U.Flaeche()->size();
    EXPECT_NEAR(m.x(), sicht.width() / 2, 3);
    EXPECT_GT(m.y(), sicht.height() / 2);
    EXPECT_TRUE(QRect(QPoint(0, 0), sicht).contains(QRect(f.U.Pixel(500, 100), f.U.Pixel(800, 0)).normalized()))
        << "the whole territory in view";
    kasten = QRect();
    EXPECT_GT(Hervorgehoben(f.U.Flaeche(), &kasten), 20) << "still outlined after the redraw";
}

TEST(Gebietsbilanzfenster, WertsummeBleibtImSchmalenDockLesbar)
{
    Bilanzfenster f;
    clsDokument& dok = f.U.Dok();
    // Codes 10000..10199 get 7931.1 × (i + 1). The sum is 7931.1 × 20100 = 159,415,110, which in
    // German formatting starts with 159.415.1.
    for (int i = 0; i < 200; ++i)
        Modellzugang(dok).Daten().SetzeZelle(1, 10000 + i, 7931.1 * (i + 1), 1);
    Modellzugang(dok).DatenNeuBerechnen();
    dok.Bearbeitet(QStringLiteral("Daten"));
    f.Schalter->trigger();
    f.U.F->resize(1200, 700);
    // Squeezes the dock to 120 pixels wide, so the total's value cell has to make room within a
    // narrow view.
    f.U.F->resizeDocks({f.B}, {120}, Qt::Horizontal);
    f.Warten();
    // A short real wait lets the layout changes from the resize settle before the cell geometry is
    // read.
    QTest::qWait(20);
    // The total row's value sum: whole inside the visible table, its text fits.
    const int summe = f.Zeilen() - 1;
    const QModelIndex wert = f.T()->model()->index(summe, kSpalteWert);
    f.T()->scrollTo(wert);
    const QRect zelle = f.T()->visualRect(wert);
    const QString text = wert.data().toString();
    QFont fett = f.T()->font();
    fett.setBold(true);
    EXPECT_TRUE(text.startsWith(QStringLiteral("159.415.1"))) << text.toStdString();
    EXPECT_GE(zelle.left(), 0);
    EXPECT_LE(zelle.right(), f.T()->viewport()->width());
    // Measured in the table's font made bold, with 6 pixels to spare, the whole text must still
    // fit the cell's width.
    EXPECT_LE(QFontMetrics(fett).horizontalAdvance(text) + 6, zelle.width()) << text.toStdString();
}

// The window's Ctrl+C copies the map; in the docked table it copies the table.
TEST(Gebietsbilanzfenster, StrgCInDerTabelleKopiertDieTabelleNichtDieKarte)
{
    Bilanzfenster f;
    AusgabebefehleAnbinden(*f.U.F);
    // Keyboard shortcuts are delivered only to the active window, so the main window is made
    // active first.
    QApplication::setActiveWindow(f.U.F.get());
    f.Schalter->trigger();
    f.Warten();
    // Refreshes the commands' enabled states, so the window's Copy command is live before the
    // table shows that it takes precedence.
    f.U.F->MenuesAktualisieren();
    ASSERT_TRUE(f.U.F->Befehl(QStringLiteral("Kopieren"))->isEnabled());
    f.T()->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(f.T(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Nr.\tGebiet\tPLZ\t")));
    EXPECT_TRUE(QApplication::clipboard()->image().isNull()) << "not the map";

    QApplication::clipboard()->clear();
    // The same key pressed over the map goes to the window's command and puts an image on the
    // clipboard.
    QTest::keyClick(f.U.F->picAnsicht, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull()) << "over the map: the map";
}

TEST(Gebietsbilanzfenster, KopierenUndCsvInDerGezeigtenReihenfolge)
{
    Bilanzfenster f;
    f.Schalter->trigger();
    f.Warten();
    // Descending by PLZ gives 187, 10, 3; the total comes last in any sort order.
    f.T()->sortByColumn(kSpaltePLZ, Qt::DescendingOrder);
    f.T()->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(f.T(), Qt::Key_C, Qt::ControlModifier);
    // Rows end with CR LF. The five lines are the header, three territories and the total, in the
    // order the view shows.
    const QStringList zeilen = QApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Nr.\tGebiet\tPLZ\t")));
    EXPECT_EQ(zeilen[1].section(u'\t', 2, 2), QStringLiteral("187"));
    EXPECT_EQ(zeilen[2].section(u'\t', 0, 2), QStringLiteral("2\tSüd\t10"));
    EXPECT_EQ(zeilen[3].section(u'\t', 0, 2), QStringLiteral("3\tMitte\t3"));
    EXPECT_EQ(zeilen[4].section(u'\t', 1, 2), QStringLiteral("Summe\t200"));

    QTemporaryDir ordner;
    QPushButton* csv = nullptr;
    for (QPushButton* k : f.B->findChildren<QPushButton*>()) {
        if (k->text() == QStringLiteral("Als CSV speichern..."))
            csv = k;
    }
    ASSERT_NE(csv, nullptr);
    // The next save dialog gets this path as its answer.
    f.U.DateiAntwort = ordner.filePath(QStringLiteral("bilanz.csv"));
    csv->click();
    QFile datei(f.U.DateiAntwort);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray bytes = datei.readAll();
    // The file uses semicolons where the clipboard uses tabs, and starts with a fixed byte prefix
    // before the header.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFNr.;Gebiet;PLZ;"));
    const QString inhalt = QString::fromUtf8(bytes);
    EXPECT_TRUE(inhalt.contains(QStringLiteral("\r\n2;Süd;10;")));

    // Cancelled: nothing written, no message. Unwritable: a message, no crash.
    const qsizetype vorher = f.U.Meldung.Texte.size();
    // An empty answer counts as a cancelled save dialog.
    f.U.DateiAntwort.clear();
    csv->click();
    EXPECT_EQ(f.U.Meldung.Texte.size(), vorher);
    // The folder named here does not exist, so writing fails and one message is expected.
    f.U.DateiAntwort = ordner.filePath(QStringLiteral("fehlt/bilanz.csv"));
    csv->click();
    ASSERT_EQ(f.U.Meldung.Texte.size(), vorher + 1);
    EXPECT_TRUE(f.U.Meldung.Texte.last().contains(QStringLiteral("konnte nicht geschrieben werden")));
    EXPECT_FALSE(QFile::exists(f.U.DateiAntwort));
}

TEST(Gebietsbilanzfenster, EinTextLaesstTabelleUndUmrissStehenEineZuordnungRechnetNurIhreGebiete)
{
    Bilanzfenster f;
    // A hook that does nothing stands in for the editor, so clicks in the table open no editor
    // window here.
    f.U.F->Dialoge.Gebietseditor = [](int) {};
    f.Schalter->trigger();
    f.Warten();
    clsDokument& dok = f.U.Dok();
    auto* flaeche = f.U.F->picAnsicht;
    // "Mitte" (3) chosen in the table: outlined on the map.
    QTest::mouseClick(f.T()->viewport(), Qt::LeftButton, {}, f.ZellMitte(f.ZeileVon(3), kSpalteGebiet));
    f.Warten();
    // Drawn once at the size the dock leaves the map.
    f.U.F->Neuzeichnen();
    f.Warten();
    ASSERT_GT(f.U.F->HervorgehobenesGebiet(), 0);
    ASSERT_FALSE(flaeche->Hervorhebung().empty());
    const clsGebietsbilanz& rechner = f.B->Rechner();
    // tabelle prints the model's current figures. frisch computes the same text with a new
    // calculator, and that result is what the incrementally updated table must equal.
    const auto tabelle = [&f] { return GebietsbilanzText(f.B->Modell().Bilanz(), f.B->Reihenfolge(), u'\t'); };
    const auto frisch = [&f, &dok] {
        clsGebietsbilanz neu;
        return GebietsbilanzText(neu.Berechnen(dok), f.B->Reihenfolge(), u'\t');
    };
    // Starting values for the full and partial computation counts and for the number of outline
    // builds; later steps check how many each edit adds.
    int voll = rechner.VollstaendigBerechnet();
    int teil = rechner.TeilweiseBerechnet();
    int umrisse = f.U.F->Umrissbildungen();
    const QString vorher = tabelle();
    const std::vector<QLine> umriss = flaeche->Hervorhebung();

    // A text on the page and a flag: the table keeps its figures (the flag
    // counts only), the outline stays, the selection too.
    dok.TextEinfuegen(10, 10);
    f.U.F->Neuzeichnen();
    f.Warten();
    EXPECT_EQ(rechner.VollstaendigBerechnet(), voll);
    EXPECT_EQ(rechner.TeilweiseBerechnet(), teil);
    EXPECT_EQ(f.U.F->Umrissbildungen(), umrisse);
    EXPECT_EQ(tabelle(), vorher);
    EXPECT_TRUE(flaeche->Hervorhebung() == umriss);
    EXPECT_EQ(f.T()->selectionModel()->selectedRows().size(), 1);
    // The flag lies in 10006, one of Mitte's codes. It costs one partial computation and shows up
    // in Mitte's flag column.
    dok.FahneStecken(10006, 1, 650, 50, QStringLiteral("F"), true);
    f.U.F->Neuzeichnen();
    f.Warten();
    EXPECT_EQ(rechner.VollstaendigBerechnet(), voll);
    EXPECT_EQ(rechner.TeilweiseBerechnet(), ++teil);
    EXPECT_EQ(f.U.F->Umrissbildungen(), umrisse);
    EXPECT_EQ(f.Zelle(f.ZeileVon(3), kSpalteFahnen), QStringLiteral("1"));
    EXPECT_EQ(tabelle(), frisch());

    // Territory 2 takes code 10046 as the territory tool gives it: the rows
    // of 1 and 2 are computed, the outline of 3 stays.
    Zuordnungsstand stand = ZuordnungsstandNehmen(dok);
    Modellzugang(dok).Gebiete().AddGebgruppen(10046, 10046, 1, 2);
    ZuordnungNachfuehren(dok, stand, QStringLiteral("Zuweisen"));
    f.U.F->Neuzeichnen();
    f.Warten();
    EXPECT_EQ(rechner.VollstaendigBerechnet(), voll);
    EXPECT_EQ(rechner.TeilweiseBerechnet(), ++teil);
    EXPECT_EQ(f.U.F->Umrissbildungen(), umrisse);
    // Süd's codes grow from 10 to 11 with 10046.
    EXPECT_EQ(f.Zelle(f.ZeileVon(2), kSpaltePLZ), QStringLiteral("11"));
    EXPECT_EQ(tabelle(), frisch());
    EXPECT_TRUE(flaeche->Hervorhebung() == umriss);

    // Territory 3 takes 10008 beside its 10007: its outline is built again
    // and is the one built afresh.
    stand = ZuordnungsstandNehmen(dok);
    // 10008 borders 10007, so Mitte grows to 4 codes and its outline has to be rebuilt, which adds
    // one outline build.
    Modellzugang(dok).Gebiete().AddGebgruppen(10008, 10008, 1, 3);
    ZuordnungNachfuehren(dok, stand, QStringLiteral("Zuweisen"));
    f.U.F->Neuzeichnen();
    f.Warten();
    EXPECT_EQ(f.U.F->Umrissbildungen(), ++umrisse);
    EXPECT_EQ(rechner.TeilweiseBerechnet(), ++teil);
    EXPECT_EQ(f.Zelle(f.ZeileVon(3), kSpaltePLZ), QStringLiteral("4"));
    EXPECT_EQ(tabelle(), frisch());
    const std::vector<QLine> gewachsen = flaeche->Hervorhebung();
    EXPECT_FALSE(gewachsen == umriss);
    // Highlighting the territory again must give the same lines as the outline rebuilt after the
    // edit.
    f.U.F->GebietHervorheben(f.U.F->HervorgehobenesGebiet());
    EXPECT_TRUE(flaeche->Hervorhebung() == gewachsen);
    EXPECT_EQ(rechner.VollstaendigBerechnet(), voll);
}

// Dragging a territory label: the drag tool calls the document's operation,
// which reports a change of that territory alone; the undo history takes the
// step, the title its mark, and the table reads names and colours again
// without computing a figure.
TEST(Gebietsbilanzfenster, GezogeneGebietsbezeichnungMeldetIhrGebietUndDieTabelleRechnetNichts)
{
    Bilanzfenster f;
    f.Schalter->trigger();
    f.U.F->Neuzeichnen();
    f.Warten();
    clsDokument& dok = f.U.Dok();
    std::vector<Aenderung> gemeldet;
    // The returned id lets the listener be removed before gemeldet, which the listener captures,
    // is inspected.
    const int hoerer = dok.BeiAenderung([&gemeldet](const Aenderung& a) { gemeldet.push_back(a); });
    const clsGebietsbilanz& rechner = f.B->Rechner();
    const int voll = rechner.VollstaendigBerechnet();
    const int teil = rechner.TeilweiseBerechnet();
    const QString vorher = GebietsbilanzText(f.B->Modell().Bilanz(), f.B->Reihenfolge(), u'\t');

    const clsGebiet& g = *dok.Gebiete().ItemNr(3);
    const int16_t x = g.X();
    // The label's position in map units, converted to a pixel, so the press lands on the label.
    const QPoint p = f.U.Pixel(g.X(), g.Y());
    // Pressing on a territory label selects the label drag tool.
    f.U.Druecken(p);
    ASSERT_EQ(f.U.F->Werkzeug(), QStringLiteral("Gebietsbezeichnungen"));
    f.U.Ziehen(p + QPoint(20, 0));
    f.U.Ziehen(p + QPoint(40, 0));
    f.U.Loslassen(p + QPoint(40, 0));
    f.Warten();
    // The listener is removed right after the drag, so only the drag's own change notices are
    // counted.
    dok.AenderungAbmelden(hoerer);
    EXPECT_GT(g.X(), x);
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet[0].Name, QStringLiteral("Gebietsbezeichnung verschieben"));
    // Only territory 3 is named and alles is 0, so listeners can update that one territory rather
    // than everything.
    EXPECT_EQ(AenderungAlsText(gemeldet[0]),
              QStringLiteral("art=gebiet;alles=0;gebiete=3;fahnen=;karten=;texte=;karte="));
    EXPECT_TRUE(f.U.F->isWindowModified());
    EXPECT_EQ(rechner.VollstaendigBerechnet(), voll);
    EXPECT_EQ(rechner.TeilweiseBerechnet(), teil);
    EXPECT_EQ(GebietsbilanzText(f.B->Modell().Bilanz(), f.B->Reihenfolge(), u'\t'), vorher);
}
