// Moving a flag with the pointer: press on its drawn symbol or on its text
// box, move, release; the flag stands at the new place and the move is one
// undo step.

#include "Fensterumgebung.h"
#include "document/Modellzugang.h"

#include "core/Zahlen.h"
#include "core/clsOptions.h"
#include "document/clsKarte.h"
#include "flags/clsFahnen.h"
#include "territories/clsGebiete.h"
#include "ui/Verlaufsbefehle.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Pixels where two pictures of the view differ.
QList<QPoint> FahnenzugUnterschiede(const QImage& a, const QImage& b)
{
    // Only the overlap of the two pictures is compared: rows run up to the smaller height and
    // columns up to the smaller width. Equal pictures give an empty list.
    QList<QPoint> punkte;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                punkte << QPoint(x, y);
    return punkte;
}

} // namespace

TEST(Fahnenzug, SymbolUndTextkastenZiehenVerschiebtDieFahne)
{
    // Where the press lands: on the symbol drawn above the anchor, or on the text box beside it.
    enum class Griff { Symbol, Textkasten };
    struct Fall
    {
        Griff Wo;
        bool GebietZugeordnet;
        double Zoom;
    };
    // Six cases: both grips with the flag's area in a territory and both without one at zoom 1,
    // then both without a territory at zoom 3.
    const Fall faelle[] = {
        {Griff::Symbol, true, 1},      {Griff::Textkasten, true, 1}, {Griff::Symbol, false, 1},
        {Griff::Textkasten, false, 1}, {Griff::Symbol, false, 3},    {Griff::Textkasten, false, 3},
    };
    const auto pruefen = [](const Fall& fall) {
        Fensterumgebung u;
        if (fall.Zoom > 1) {
            // Zoomed in with the flag's area in the middle of the view.
            clsKarte& k = u.Karte();
            k.SetF(fall.Zoom);
            k.SetX0(0);
            k.SetY0(0);
            const QPoint p = u.Pixel(150, 150);
            // s is pixels per map unit, measured over 100 map units; dividing the pixel distance
            // from the flag's area to the view's centre by s gives the shift of the offset in map
            // units, added for x and subtracted for y.
            const double s = (u.Pixel(100, 0).x() - u.Pixel(0, 0).x()) / 100.0;
            const QPoint mitte = u.F->picAnsicht->rect().center();
            k.SetX0(k.x0() + RundenInt((p.x() - mitte.x()) / s));
            k.SetY0(k.y0() - RundenInt((p.y() - mitte.y()) / s));
        }
        u.App->Options().SetSymbolverzeichnis(QStringLiteral(MAPORA_SHARE_DIR "/Symbole"));
        VerlaufsbefehleAnbinden(*u.F);
        QList<int> editor;
        // Records every opening of the flag editor; a drag must open none, as checked after the
        // release.
        u.F->Dialoge.Fahne = [&editor](int nr) { editor << nr; };
        clsDokument& dok = u.Dok();
        // Without a territory, every group assignment is removed; otherwise area 10021 on map 1
        // must already belong to a group.
        if (!fall.GebietZugeordnet)
            Modellzugang(dok).Gebiete().DelGebgruppen();
        else
            ASSERT_GT(dok.Gebiete().Gebgruppe(10021, 1), 0);
        u.F->Neuzeichnen();
        // copy() takes the picture as it is now, before the flag is added, so the comparison below
        // shows only the pixels the flag draws.
        const QImage ohne = u.F->picAnsicht->Bild().copy();
        Modellzugang(dok).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Kunde Nord"), 255, 0, false, QString(),
                                       QStringLiteral("Haus"), QString());
        // Records the addition as the edit "Neue Fahne"; after the move is undone, the undo
        // command must name this step again.
        dok.Bearbeitet(QStringLiteral("Neue Fahne"));
        u.F->Neuzeichnen();
        QCoreApplication::processEvents();
        const QImage mit = u.F->picAnsicht->Bild().copy();
        const QPoint anker = u.F->Fahnen.XY(dok, u.Karte(), 1, u.F->Anzeigezoom());
        ASSERT_TRUE(u.F->picAnsicht->rect().contains(anker)) << anker.x() << "," << anker.y();

        // Where the flag is drawn: the symbol above the anchor, the text box beside it.
        const QList<QPoint> gezeichnet = FahnenzugUnterschiede(ohne, mit);
        ASSERT_FALSE(gezeichnet.isEmpty());
        QPoint griff;
        if (fall.Wo == Griff::Symbol) {
            // The topmost changed pixel in the anchor's column is the top of the symbol; the press
            // goes halfway between it and the anchor, e.g. a top at y 80 and an anchor at y 100
            // give y 90.
            int oben = anker.y();
            for (const QPoint& p : gezeichnet)
                if (p.x() == anker.x())
                    oben = std::min(oben, p.y());
            griff = QPoint(anker.x(), (oben + anker.y()) / 2);
        } else {
            // The changed pixel furthest to the right lies at the right edge of the text box;
            // pressing 3 pixels to its left lands inside the box.
            QPoint rechts = anker;
            for (const QPoint& p : gezeichnet)
                if (p.x() > rechts.x())
                    rechts = p;
            griff = rechts - QPoint(3, 0);
        }
        QString text;
        ASSERT_EQ(u.F->FahneUnter(griff.x(), griff.y(), text), 1) << "the press lands on the drawn flag";

        // The pixel move that takes the anchor from map point 150,150 to 170,130.
        const QPoint weg = u.Pixel(170, 130) - anker;
        u.Druecken(griff);
        ASSERT_EQ(u.F->Werkzeug(), QStringLiteral("FahneVerschieben"));
        u.Ziehen(griff + weg / 2);
        u.Ziehen(griff + weg);
        EXPECT_TRUE(u.F->picAnsicht->AktuellesOverlay().Fahne) << "a preview while moving";
        // The preview's anchor moves by exactly the pointer's move, whichever part of the flag was
        // gripped.
        EXPECT_EQ(u.F->picAnsicht->AktuellesOverlay().FahnePunkt, anker + weg);
        u.Loslassen(griff + weg);
        QTest::qWait(QApplication::doubleClickInterval() / 4);
        QCoreApplication::processEvents();

        const Fahne& f = dok.Fahnen().Item(1);
        // Within 2 map units, since the released pixel position is converted back to map
        // coordinates.
        EXPECT_NEAR(f.X, 170, 2);
        EXPECT_NEAR(f.Y, 130, 2);
        EXPECT_TRUE(editor.isEmpty());
        QAction* zurueck = u.F->Befehl(QStringLiteral("Rückgängig"));
        ASSERT_NE(zurueck, nullptr);
        EXPECT_TRUE(zurueck->isEnabled());
        EXPECT_EQ(zurueck->text(), QStringLiteral("&Rückgängig: Fahne verschieben"));
        zurueck->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(u.Dok().Fahnen().Count(), 1);
        EXPECT_EQ(u.Dok().Fahnen().Item(1).X, 150) << "one undo step takes the flag back";
        EXPECT_EQ(u.Dok().Fahnen().Item(1).Y, 150);
        EXPECT_EQ(zurueck->text(), QStringLiteral("&Rückgängig: Neue Fahne")) << "exactly one step";
    };
    for (const Fall& fall : faelle) {
        // SCOPED_TRACE marks every failure inside pruefen with the grip, the territory state and
        // the zoom of the running case.
        SCOPED_TRACE(testing::Message() << (fall.Wo == Griff::Symbol ? "symbol" : "text box")
                                        << (fall.GebietZugeordnet ? ", in a territory" : ", no territory") << ", zoom "
                                        << fall.Zoom);
        pruefen(fall);
    }
}
