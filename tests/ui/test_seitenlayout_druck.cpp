// The page layout of the main window as printed: the printable area on the
// sheet and the print preview.

#include "ui/Fensterumgebung.h"

#include "document/clsPageSetup.h"
#include "ui/Ausgabebefehle.h"

#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSignalSpy>

TEST(Seitenlayout, DruckbereichIstEineDuenneLinieAufDemBlatt)
{
    Fensterumgebung u;
    u.F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
    clsPageSetup neu = u.Dok().PageSetup();
    neu.SetBearbeitet(nullptr);
    ASSERT_TRUE(neu.SetRaender(QMarginsF(25, 25, 25, 25)));
    ASSERT_TRUE(u.Dok().SeiteEinrichten(neu, true));
    u.F->Neuzeichnen();
    QApplication::processEvents();
    QWidget* blatt = u.F->shpPapier;
    ASSERT_TRUE(blatt->isVisible());
    const QImage bild = blatt->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The page picture sits at the margins; the line runs just outside it.
    // (Both lie side by side on the same frame.)
    const QRect seite = u.F->picAnsicht->geometry().translated(-blatt->pos());
    const double z = u.F->Anzeigezoom();
    const clsPageSetup& s = u.Dok().PageSetup();
    EXPECT_NEAR(seite.left(), s.LeftMargin() * s.Bildschirmfaktor() * z, 2);
    const QRgb linie = kDruckbereichFarbe & 0xFFFFFF;
    auto ist = [&](int x, int y) { return (bild.pixel(x, y) & 0xFFFFFF) == linie; };
    int treffer = 0;
    for (int y = seite.top() + 5; y < std::min(seite.bottom() - 5, bild.height()); y += 7)
        treffer += ist(seite.left() - 1, y) && ist(std::min(seite.right() + 1, bild.width() - 1), y);
    EXPECT_GT(treffer, 5);
    // Only there: the margins themselves stay hatched paper.
    EXPECT_FALSE(ist(seite.left() / 2, seite.top() + 20));
}

TEST(Druckvorschau, ZeigtDieSeitenDesDrucksImDateimenue)
{
    Fensterumgebung u;
    AusgabebefehleAnbinden(*u.F);
    u.F->MenuesAktualisieren();
    QAction* befehl = u.F->Befehl(QStringLiteral("Druckvorschau"));
    ASSERT_NE(befehl, nullptr);
    EXPECT_EQ(befehl->text(), QStringLiteral("Druck&vorschau..."));
    QMenu* datei = nullptr;
    for (QAction* m : u.F->menuBar()->actions()) {
        if (m->text() == QStringLiteral("&Datei"))
            datei = m->menu();
    }
    ASSERT_NE(datei, nullptr);
    EXPECT_TRUE(datei->actions().contains(befehl));
    EXPECT_TRUE(befehl->isEnabled());

    QSignalSpy blaetter(u.App.get(), &clsApp::PrintKarte);
    int seiten = -1;
    QString titel;
    bool layoutWaehrend = false;
    Beantworten<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
        QApplication::processEvents();
        if (auto* w = d->findChild<QPrintPreviewWidget*>())
            seiten = w->pageCount();
        titel = d->windowTitle();
        layoutWaehrend = u.Dok().View().Typ() == clsView::kSeitenlayout;
        d->reject();
    });
    befehl->trigger();
    EXPECT_EQ(seiten, 1);
    EXPECT_EQ(titel, QStringLiteral("Druckvorschau"));
    // The printing code drew it: every page map reported as on the printer.
    EXPECT_GE(blaetter.count(), 2);
    EXPECT_TRUE(layoutWaehrend);
    // Afterwards the window shows the view it had.
    EXPECT_EQ(u.Dok().View().Typ(), clsView::kNormal);
}
