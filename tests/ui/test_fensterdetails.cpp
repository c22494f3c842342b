#include "Fensterumgebung.h"
#include "document/Modellzugang.h"

#include "flags/clsFahnen.h"
#include "ui/Start.h"
#include "ui/frmOrte.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A window whose document holds one flag with a memo in square 10021.
struct Fahnenfenster : Fensterumgebung
{
    Fahnenfenster()
    {
        Modellzugang(Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, QString(),
                                         QString(), QStringLiteral("Notiz"));
        F->Neuzeichnen();
        Dok().SetGeaendert(false);
    }
    // A point on the flag's pin, just above its anchor.
    QPoint AufDerFahne() { return F->Fahnen.XY(Dok(), Karte(), 1, F->Anzeigezoom()) + QPoint(0, -6); }
};

} // namespace

TEST(Fensterhinweise, FahnentooltipVerschwindetBeimRadzoom)
{
    Fahnenfenster u;
    const QPoint p = u.AufDerFahne();
    u.Ziehen(p + QPoint(0, 1));
    u.Ziehen(p);
    ASSERT_TRUE(u.F->lblFaehnchen->isVisible());
    Rad(u.Flaeche(), p, -120);
    ASSERT_DOUBLE_EQ(u.Karte().F(), 1.5);
    EXPECT_FALSE(u.F->lblFaehnchen->isVisible()) << "the flag has moved away from the tooltip";

    // The next move shows it again at the flag now under the pointer.
    const QPoint neu = u.AufDerFahne();
    u.Ziehen(neu + QPoint(0, 1));
    u.Ziehen(neu);
    EXPECT_TRUE(u.F->lblFaehnchen->isVisible());
}

TEST(Fensterhinweise, KeinFlaechentooltipUeberDerLegende)
{
    Fensterumgebung u;
    clsKarte& k = u.Karte();
    // Over the map, which stands in the middle of the window (its centre
    // point is a corner of four areas, so a little off it).
    k.SetLegendeX(40);
    k.SetLegendeY(40);
    k.SetLegendeAnzeigen(true);
    u.F->Neuzeichnen();
    const Pixelrechteck r = k.Legendenrechteck();
    ASSERT_GT(r.x2, r.x1);
    const QPoint mitte((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);

    // Without the legend an area lies under that point.
    k.SetLegendeAnzeigen(false);
    u.F->Neuzeichnen();
    u.Ziehen(mitte + QPoint(1, 0));
    u.Ziehen(mitte);
    ASSERT_FALSE(u.Flaeche()->toolTip().isEmpty());

    k.SetLegendeAnzeigen(true);
    u.F->Neuzeichnen();
    u.Ziehen(mitte + QPoint(1, 0));
    u.Ziehen(mitte);
    EXPECT_TRUE(u.Flaeche()->toolTip().isEmpty()) << u.Flaeche()->toolTip().toStdString();
    const QPoint daneben(r.x2 + 20, mitte.y());
    u.Ziehen(daneben);
    EXPECT_FALSE(u.Flaeche()->toolTip().isEmpty()) << "beside the legend the area shows again";
}

TEST(Fensterhinweise, FahneOhneEditorAendertNichts)
{
    Fahnenfenster u;
    ASSERT_FALSE(u.F->Dialoge.Fahne) << "the program has no flag editor yet";
    // A click on the flag (press and release at one point).
    u.Klick(u.AufDerFahne());
    EXPECT_FALSE(u.Dok().Geaendert());
    // The same with the flag tool on.
    u.F->Befehl(QStringLiteral("Knopf:Fahne"))->trigger();
    u.Dok().SetGeaendert(false);
    u.Klick(u.AufDerFahne());
    EXPECT_EQ(u.Dok().Fahnen().Count(), 1);
    EXPECT_FALSE(u.Dok().Geaendert());
    u.F->WerkzeugBeenden();

    // The context menu offers no editing it cannot do; a new flag it can place.
    u.Klick(u.AufDerFahne(), Qt::RightButton);
    QAction* bearbeiten = Eintrag(u.Menue, QStringLiteral("Fahne bearbeiten..."));
    ASSERT_NE(bearbeiten, nullptr);
    EXPECT_FALSE(bearbeiten->isEnabled());
    u.Klick(u.Pixel(550, 550), Qt::RightButton);
    QAction* neu = Eintrag(u.Menue, QStringLiteral("Neue Fahne..."));
    ASSERT_NE(neu, nullptr);
    ASSERT_TRUE(neu->isEnabled());
    neu->trigger();
    EXPECT_EQ(u.Dok().Fahnen().Count(), 2);
    EXPECT_TRUE(u.Dok().Geaendert()) << "a new flag is an edit";

    // With an editor the command opens it; only the editor's OK is an edit,
    // so an editor that changes nothing leaves the document unchanged.
    QList<int> editor;
    u.F->Dialoge.Fahne = [&editor](int nr) { editor << nr; };
    u.Dok().SetGeaendert(false);
    u.Klick(u.AufDerFahne());
    EXPECT_EQ(editor.size(), 1);
    EXPECT_FALSE(u.Dok().Geaendert());
}

TEST(Fensterhinweise, TexteOhneTrennstrichUndMitRichtigemArtikel)
{
    Fensterumgebung u;
    frmOrte d(*u.F);
    QStringList knoepfe;
    for (const QPushButton* k : d.findChildren<QPushButton*>())
        knoepfe << k->text();
    EXPECT_TRUE(knoepfe.contains(QStringLiteral("Weitere Karteneinstellungen..."))) << knoepfe.join(u'|').toStdString();

    GeskriptetMeldungen m;
    ASSERT_TRUE(CachedateiAbgelehnt(StartauftragLesen(QStringLiteral("/D plan.vkx")), m));
    ASSERT_EQ(m.Texte.size(), 1);
    EXPECT_TRUE(m.Texte[0].contains(QStringLiteral("\r\n\r\nDie Dateien werden von Mapora selbständig angelegt und "
                                                   "verwaltet. Sie können die Datei löschen")))
        << m.Texte[0].toStdString();
}
