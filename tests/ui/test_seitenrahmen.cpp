// Page maps in the page layout handled as a user does: "Karte einfügen"
// puts the new map where the page is free, a drag inside the selected map
// moves it at once, the arrow keys nudge it; every move is one undo step.

#include "Fensterumgebung.h"

#include "core/Zahlen.h"
#include "document/Modellzugang.h"
#include "document/clsKarte.h"
#include "document/clsPageSetup.h"
#include "files/clsVerlauf.h"
#include "ui/Verlaufsbefehle.h"

#include <QAction>
#include <QCoreApplication>
#include <QRect>
#include <gtest/gtest.h>

namespace {

struct Seitenrahmenfenster : Fensterumgebung
{
    Seitenrahmenfenster()
    {
        VerlaufsbefehleAnbinden(*F);
        F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
        QCoreApplication::processEvents();
    }
    static QRect Rahmen(const clsKarte& k) { return QRect(QPoint(k.x1(), k.y1()), QPoint(k.x2(), k.y2())); }
    QRect Seite()
    {
        const clsPageSetup& s = Dok().PageSetup();
        return QRect(0, 0, static_cast<int>(s.DruckbreiteBildschirm()), static_cast<int>(s.DruckhoeheBildschirm()));
    }
    // A surface pixel inside the page map, away from its corners and its content.
    QPoint Innen(const clsKarte& k, int dx = 15, int dy = 15)
    {
        const double z = F->Anzeigezoom();
        return QPoint(RundenInt((k.x1() + dx) * z), RundenInt((k.y1() + dy) * z));
    }
    qsizetype Schritte() { return clsVerlauf::Von(Dok()).RueckgaengigNamen().size(); }
    void Taste(Qt::Key taste, Qt::KeyboardModifiers m = {})
    {
        Flaeche()->setFocus();
        QTest::keyClick(Flaeche(), taste, m);
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(Seitenrahmen, KarteEinfuegenLegtDieKarteAufFreienPlatzDerSeite)
{
    Seitenrahmenfenster u;
    ASSERT_EQ(u.Dok().Karten().Count(), 2);
    const QRect seite = u.Seite();
    // While the page has room, no new map touches another; once it is full
    // a new one may lie over others, but never exactly on one, and always on
    // the page.
    bool ueberdeckt = false;
    for (int n = 3; n <= 40; ++n) {
        SCOPED_TRACE(n);
        u.F->Befehl(QStringLiteral("KarteEinfuegen"))->trigger();
        ASSERT_EQ(u.Dok().Karten().Count(), n);
        const clsKarte* neu = u.Dok().Karten().Item(n);
        EXPECT_EQ(u.App->ActiveKarte(), neu);
        const QRect r = Seitenrahmenfenster::Rahmen(*neu);
        EXPECT_TRUE(seite.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_GE(r.width(), 100);
        EXPECT_GE(r.height(), 100);
        bool deckt = false;
        for (int i = 2; i < n; ++i) {
            const QRect andere = Seitenrahmenfenster::Rahmen(*u.Dok().Karten().Item(i));
            EXPECT_NE(r, andere) << "map " << i;
            deckt = deckt || r.intersects(andere);
        }
        if (n == 3) {
            EXPECT_FALSE(deckt) << "the first new map has room beside the one on the page";
        }
        // Free spots are used up first.
        if (ueberdeckt) {
            EXPECT_TRUE(deckt) << "a map that covers another means the page is full";
        }
        ueberdeckt = ueberdeckt || deckt;
    }
    EXPECT_TRUE(ueberdeckt) << "forty maps do not fit beside each other";
}

TEST(Seitenrahmen, ZiehenInDerAusgewaehltenKarteVerschiebtSieSofort)
{
    Seitenrahmenfenster u;
    clsKarte* k = Modellzugang(u.Dok()).Karten().Item(2);
    // Select it with a click: it does not move.
    const QRect vorher = Seitenrahmenfenster::Rahmen(*k);
    u.Klick(u.Innen(*k));
    ASSERT_EQ(u.App->ActiveKarte(), k);
    ASSERT_EQ(Seitenrahmenfenster::Rahmen(*k), vorher);
    const qsizetype schritte = u.Schritte();

    // Dragged inside, now that it is selected: the frame follows the pointer.
    const double z = u.F->Anzeigezoom();
    u.Drag(u.Innen(*k), u.Innen(*k) + QPoint(60, 40));
    EXPECT_EQ(Seitenrahmenfenster::Rahmen(*k), vorher.translated(RundenInt(60 / z), RundenInt(40 / z)));
    EXPECT_EQ(u.App->ActiveKarte(), k);
    EXPECT_EQ(u.Schritte(), schritte + 1) << "one step to undo";

    // Once more, in the same selection.
    const QRect zweites = Seitenrahmenfenster::Rahmen(*k);
    u.Drag(u.Innen(*k, 30, 30), u.Innen(*k, 30, 30) + QPoint(-20, 30));
    EXPECT_EQ(Seitenrahmenfenster::Rahmen(*k), zweites.translated(RundenInt(-20 / z), RundenInt(30 / z)));
    EXPECT_EQ(u.Schritte(), schritte + 2);

    u.F->Befehl(QStringLiteral("Rückgängig"))->trigger();
    u.F->Befehl(QStringLiteral("Rückgängig"))->trigger();
    const clsKarte* zurueck = u.Dok().Karten().Item(2);
    EXPECT_EQ(Seitenrahmenfenster::Rahmen(*zurueck), vorher);
}

TEST(Seitenrahmen, PfeiltastenRueckenDenAusgewaehltenRahmen)
{
    Seitenrahmenfenster u;
    clsKarte* k = Modellzugang(u.Dok()).Karten().Item(2);
    u.Klick(u.Innen(*k));
    ASSERT_EQ(u.App->ActiveKarte(), k);
    const int mm1 = RundenInt(clsPageSetup::kBildschirmDpi / 25.4);
    const int mm10 = RundenInt(10 * clsPageSetup::kBildschirmDpi / 25.4);
    ASSERT_EQ(mm1, 4);
    ASSERT_EQ(mm10, 38);

    struct Fall
    {
        Qt::Key Taste;
        Qt::KeyboardModifiers Umschalt;
        QPoint Versatz;
    };
    const Fall faelle[] = {
        {Qt::Key_Right, {}, {mm1, 0}},
        {Qt::Key_Down, {}, {0, mm1}},
        {Qt::Key_Left, {}, {-mm1, 0}},
        {Qt::Key_Up, {}, {0, -mm1}},
        {Qt::Key_Right, Qt::ShiftModifier, {mm10, 0}},
        {Qt::Key_Down, Qt::ShiftModifier, {0, mm10}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Taste);
        const QRect vorher = Seitenrahmenfenster::Rahmen(*k);
        const qsizetype schritte = u.Schritte();
        u.Taste(f.Taste, f.Umschalt);
        EXPECT_EQ(Seitenrahmenfenster::Rahmen(*k), vorher.translated(f.Versatz));
        EXPECT_EQ(u.Schritte(), schritte + 1) << "one step to undo per key press";
        EXPECT_EQ(u.App->ActiveKarte(), k);
    }

    // At the page's left edge the frame stops: it stays on the page, and a
    // press that moves nothing is no step.
    for (int i = 0; i < 20; ++i)
        u.Taste(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(k->x1(), 0);
    const qsizetype amRand = u.Schritte();
    u.Taste(Qt::Key_Left);
    EXPECT_EQ(k->x1(), 0);
    EXPECT_EQ(u.Schritte(), amRand);

    // Without a selection the keys move no frame.
    const QRect frei = Seitenrahmenfenster::Rahmen(*k);
    u.Klick(QPoint(u.Flaeche()->width() - 5, u.Flaeche()->height() - 5));
    ASSERT_EQ(u.App->ActiveKarte(), nullptr);
    u.Taste(Qt::Key_Right);
    EXPECT_EQ(Seitenrahmenfenster::Rahmen(*k), frei);
}
