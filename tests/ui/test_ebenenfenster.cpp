#include "Fensterumgebung.h"
#include "document/Modellzugang.h"

#include "data/clsDaten.h"
#include "territories/Ausgleich.h"
#include "territories/Ebenen.h"
#include "territories/Gebietsbilanz.h"
#include "territories/clsGebiete.h"
#include "ui/Ansichtsflaeche.h"
#include "ui/Farbfeld.h"
#include "ui/Gebietsbefehle.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/frmEbenen.h"
#include "ui/frmGebieteBearbeiten.h"
#include "ui/frmGebietsbilanz.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The window with the level panel bound as the program binds it, shown
// through the Vertrieb menu. Territories: 1 (the document's default), 2
// "Süd" (column 0 of the grid, 10 codes), 3 "Mitte" (codes 10005..10007).
// Levels: "Bezirk" with "Nord" (1) and "Ost" (2); territory 2 lies in
// "Nord", 1 and 3 have no area.
struct Ebenenfenster
{
    Fensterumgebung U;
    frmEbenen* P = nullptr;
    QAction* Schalter = nullptr;

    Ebenenfenster()
    {
        VerlaufsbefehleAnbinden(*U.F);
        GebietsbefehleAnbinden(*U.F);
        P = EbenenAnbinden(*U.F);
        Schalter = Eintrag(U.F->Menue(QStringLiteral("&Vertrieb")), QStringLiteral("E&benen"));
        clsGebiete& g = Modellzugang(U.Dok()).Gebiete();
        g.Add(0, 0, 2, QStringLiteral("Süd"), 0x00FF00, {});
        for (int r = 0; r < 10; ++r)
            g.AddGebietsGruppe({10000 + 20 * r, 10000 + 20 * r, 2, 1});
        g.Add(0, 0, 3, QStringLiteral("Mitte"), 0x0000FF, {});
        g.AddGebietsGruppe({10005, 10007, 3, 1});
        Modellzugang(U.Dok()).ZuordnungNeuBerechnen();
        U.Dok().Bearbeitet(QStringLiteral("Gebiete"));
        EXPECT_EQ(U.Dok().EbeneHinzufuegen(QStringLiteral("Bezirk")), 2);
        EXPECT_EQ(U.Dok().EinheitHinzufuegen(2, QStringLiteral("Nord"), 0xFF0000, QStringLiteral("Frau Berg")), 1);
        EXPECT_EQ(U.Dok().EinheitHinzufuegen(2, QStringLiteral("Ost"), 0x00FFFF), 2);
        EXPECT_TRUE(U.Dok().GebietVerschieben(2, 1));
        Warten();
    }

    const clsEbenen& E() { return U.Dok().Ebenen(); }
    QTreeWidget* Baum() { return P->Baum(); }
    void Warten() { QApplication::processEvents(); }
    QTreeWidgetItem* Item(int ebene, int nr) { return P->Eintrag({ebene, nr}); }
    // The entry's parent in the tree as {level, number}; {0, 0} for a root.
    Ebeneneintrag Eltern(int ebene, int nr)
    {
        QTreeWidgetItem* i = Item(ebene, nr);
        return i ? frmEbenen::EintragVon(i->parent()) : Ebeneneintrag{-1, -1};
    }
    void Waehlen(std::initializer_list<Ebeneneintrag> was)
    {
        Baum()->clearSelection();
        for (const Ebeneneintrag& e : was) {
            QTreeWidgetItem* i = Item(e.Ebene, e.Nr);
            ASSERT_NE(i, nullptr) << e.Ebene << "/" << e.Nr;
            i->setSelected(true);
        }
    }
    void Rueckgaengig()
    {
        QAction* a = U.F->Befehl(QStringLiteral("Rückgängig"));
        ASSERT_TRUE(a && a->isEnabled());
        a->trigger();
        Warten();
    }
    QString Rueckgaengigtext() { return U.F->Befehl(QStringLiteral("Rückgängig"))->text(); }
    // A drag of the selection onto the entry ziel, as the mouse makes it;
    // true when the tree took the drop.
    bool Ziehen(const Ebeneneintrag& ziel)
    {
        QTreeWidgetItem* z = Item(ziel.Ebene, ziel.Nr);
        EXPECT_NE(z, nullptr);
        if (!z)
            return false;
        Baum()->scrollToItem(z);
        const QPointF p = Baum()->visualItemRect(z).center();
        // What the tree's own drag carries: its selected rows.
        std::unique_ptr<QMimeData> daten(Baum()->model()->mimeData(Baum()->selectionModel()->selectedIndexes()));
        EXPECT_NE(daten, nullptr);
        if (!daten)
            return false;
        QDragEnterEvent rein(p.toPoint(), Qt::MoveAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Baum()->viewport(), &rein);
        QDragMoveEvent bewegt(p.toPoint(), Qt::MoveAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Baum()->viewport(), &bewegt);
        if (!bewegt.isAccepted())
            return false;
        QDropEvent los(p, Qt::MoveAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Baum()->viewport(), &los);
        Warten();
        return los.isAccepted();
    }
};

} // namespace

TEST(Ebenenfenster, MenueZeigtDenBaumMitOhneZuordnungUndTextenAufDeutsch)
{
    Ebenenfenster f;
    ASSERT_NE(f.Schalter, nullptr) << "entry in the Vertrieb menu";
    EXPECT_FALSE(f.P->isVisible());
    f.Schalter->trigger();
    f.Warten();
    ASSERT_TRUE(f.P->isVisible());

    // Bezirk "Nord" holds territory 2; 1 and 3 stand under "ohne Zuordnung".
    ASSERT_NE(f.Item(2, 1), nullptr);
    EXPECT_EQ(f.Item(2, 1)->text(0), QStringLiteral("Nord"));
    EXPECT_EQ(f.Item(2, 1)->text(1), QStringLiteral("Frau Berg"));
    EXPECT_EQ(f.Eltern(1, 2), (Ebeneneintrag{2, 1}));
    EXPECT_EQ(f.Eltern(1, 3), (Ebeneneintrag{2, 0}));
    EXPECT_EQ(f.Eltern(1, 1), (Ebeneneintrag{2, 0}));
    ASSERT_NE(f.Item(2, 0), nullptr);
    EXPECT_EQ(f.Item(2, 0)->text(0), QStringLiteral("Bezirk: ohne Zuordnung"));
    EXPECT_EQ(f.Item(2, 2)->childCount(), 0);

    // The buttons follow the selection: a territory can be moved, not edited.
    f.Waehlen({{1, 3}});
    EXPECT_TRUE(f.P->cmdVerschieben->isEnabled());
    EXPECT_FALSE(f.P->cmdEinheitBearbeiten->isEnabled());
    // Territories of two levels at once cannot go to one place.
    f.Waehlen({{1, 3}, {2, 1}});
    EXPECT_FALSE(f.P->cmdVerschieben->isEnabled());
    // A unit of the top level has no level above to go to.
    f.Waehlen({{2, 1}});
    EXPECT_FALSE(f.P->cmdVerschieben->isEnabled());
    EXPECT_TRUE(f.P->cmdEinheitBearbeiten->isEnabled());

    // The context menu offers the same commands, enabled alike.
    QMenu menue;
    f.P->KontextmenueFuellen(menue);
    QStringList texte;
    for (QAction* a : menue.actions()) {
        if (!a->isSeparator())
            texte << a->text();
    }
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Ebene hinzufügen..."), QStringLiteral("Ebene umbenennen..."),
                                  QStringLiteral("Ebene löschen"), QStringLiteral("Einheit hinzufügen..."),
                                  QStringLiteral("Einheit bearbeiten..."), QStringLiteral("Einheit löschen"),
                                  QStringLiteral("Verschieben nach...")}));
    EXPECT_FALSE(Eintrag(&menue, QStringLiteral("Verschieben nach..."))->isEnabled());
}

TEST(Ebenenfenster, VerschiebenNachIstEinSchrittUndDerBaumFolgtDemRueckgaengig)
{
    Ebenenfenster f;
    f.Schalter->trigger();
    f.Warten();

    // Territories 1 and 3 together under "Ost" through the list of units.
    f.Waehlen({{1, 1}, {1, 3}});
    Beantworten<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Verschieben nach"));
        EXPECT_EQ(d->comboBoxItems(),
                  (QStringList{QStringLiteral("ohne Zuordnung"), QStringLiteral("Nord"), QStringLiteral("Ost")}));
        d->setTextValue(QStringLiteral("Ost"));
        d->accept();
    });
    Druecken(f.P->cmdVerschieben);
    f.Warten();
    EXPECT_EQ(f.E().ObereinheitVonGebiet(1), 2);
    EXPECT_EQ(f.E().ObereinheitVonGebiet(3), 2);
    EXPECT_EQ(f.Eltern(1, 3), (Ebeneneintrag{2, 2}));
    EXPECT_EQ(f.Rueckgaengigtext(), QStringLiteral("&Rückgängig: Gebiete verschieben"));

    // One undo takes both back, and the tree shows it.
    f.Rueckgaengig();
    EXPECT_EQ(f.E().ObereinheitVonGebiet(1), 0);
    EXPECT_EQ(f.E().ObereinheitVonGebiet(3), 0);
    EXPECT_EQ(f.Eltern(1, 3), (Ebeneneintrag{2, 0}));
    EXPECT_EQ(f.E().ObereinheitVonGebiet(2), 1) << "the step before stays";

    // Escape in the list changes nothing.
    f.Waehlen({{1, 2}});
    Beantworten<QInputDialog>([](QInputDialog* d) {
        d->setTextValue(QStringLiteral("ohne Zuordnung"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    Druecken(f.P->cmdVerschieben);
    f.Warten();
    EXPECT_EQ(f.E().ObereinheitVonGebiet(2), 1);

    // To "ohne Zuordnung".
    Beantworten<QInputDialog>([](QInputDialog* d) {
        d->setTextValue(QStringLiteral("ohne Zuordnung"));
        d->accept();
    });
    Druecken(f.P->cmdVerschieben);
    f.Warten();
    EXPECT_EQ(f.E().ObereinheitVonGebiet(2), 0);
    EXPECT_EQ(f.Eltern(1, 2), (Ebeneneintrag{2, 0}));
}

TEST(Ebenenfenster, ZiehenNurAufEinheitenDerEbeneDarueber)
{
    Ebenenfenster f;
    ASSERT_GT(f.U.Dok().EbeneHinzufuegen(QStringLiteral("Region")), 0);
    ASSERT_EQ(f.U.Dok().EinheitHinzufuegen(3, QStringLiteral("West"), 0x808080), 1);
    f.Schalter->trigger();
    f.Warten();
    f.Item(2, 0)->setExpanded(true);
    f.Item(3, 0)->setExpanded(true);
    f.Warten();

    // A text dragged in from elsewhere is refused.
    f.Waehlen({{1, 1}});
    {
        QMimeData fremd;
        fremd.setText(QStringLiteral("10005"));
        const QPoint p = f.Baum()->visualItemRect(f.Item(2, 2)).center();
        QDragEnterEvent rein(p, Qt::MoveAction, &fremd, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.Baum()->viewport(), &rein);
        QDropEvent los(QPointF(p), Qt::MoveAction, &fremd, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.Baum()->viewport(), &los);
        f.Warten();
        EXPECT_EQ(f.E().ObereinheitVonGebiet(1), 0);
    }

    // Territories onto a territory, onto a region or onto themselves: refused.
    f.Waehlen({{1, 1}, {1, 3}});
    EXPECT_FALSE(f.Ziehen({1, 2}));
    EXPECT_FALSE(f.Ziehen({3, 1}));
    EXPECT_EQ(f.E().ObereinheitVonGebiet(1), 0);

    // Onto a Bezirk: both at once, one undo step.
    f.Waehlen({{1, 1}, {1, 3}});
    EXPECT_TRUE(f.Ziehen({2, 2}));
    EXPECT_EQ(f.E().ObereinheitVonGebiet(1), 2);
    EXPECT_EQ(f.E().ObereinheitVonGebiet(3), 2);
    EXPECT_EQ(f.Eltern(1, 1), (Ebeneneintrag{2, 2}));
    f.Rueckgaengig();
    EXPECT_EQ(f.E().ObereinheitVonGebiet(1), 0);
    EXPECT_EQ(f.E().ObereinheitVonGebiet(3), 0);
    EXPECT_EQ(f.Eltern(1, 3), (Ebeneneintrag{2, 0}));

    // Both Bezirke onto a region: one undo step.
    f.Waehlen({{2, 1}, {2, 2}});
    EXPECT_TRUE(f.Ziehen({3, 1}));
    EXPECT_EQ(f.E().Einheit(2, 1)->Obereinheit, 1);
    EXPECT_EQ(f.E().Einheit(2, 2)->Obereinheit, 1);
    EXPECT_EQ(f.Rueckgaengigtext(), QStringLiteral("&Rückgängig: Einheiten verschieben"));
    f.Rueckgaengig();
    EXPECT_EQ(f.E().Einheit(2, 1)->Obereinheit, 0);
    EXPECT_EQ(f.E().Einheit(2, 2)->Obereinheit, 0);

    // A Bezirk onto a region; onto another Bezirk is refused.
    f.Item(3, 0)->setExpanded(true);
    f.Warten();
    f.Waehlen({{2, 1}});
    EXPECT_FALSE(f.Ziehen({2, 2}));
    EXPECT_TRUE(f.Ziehen({3, 1}));
    EXPECT_EQ(f.E().Einheit(2, 1)->Obereinheit, 1);
    EXPECT_EQ(f.Eltern(2, 1), (Ebeneneintrag{3, 1}));
    EXPECT_EQ(f.Eltern(1, 2), (Ebeneneintrag{2, 1})) << "its territory comes along";

    // A territory back to "ohne Zuordnung" by dragging it onto that node.
    f.Item(3, 1)->setExpanded(true);
    f.Item(2, 1)->setExpanded(true);
    f.Waehlen({{1, 2}});
    EXPECT_TRUE(f.Ziehen({2, 0}));
    EXPECT_EQ(f.E().ObereinheitVonGebiet(2), 0);
}

TEST(Ebenenfenster, EbenenUndEinheitenAnlegenBearbeitenUndLoeschen)
{
    Ebenenfenster f;
    f.Schalter->trigger();
    f.Warten();

    // "Ebene hinzufügen..." proposes "Region" above "Bezirk".
    Beantworten<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Ebene hinzufügen"));
        EXPECT_EQ(d->textValue(), QStringLiteral("Region"));
        d->accept();
    });
    Druecken(f.P->cmdEbeneHinzufuegen);
    f.Warten();
    ASSERT_EQ(f.E().Anzahl(), 2);
    EXPECT_EQ(f.E().EbeneVon(3)->Name, QStringLiteral("Region"));
    ASSERT_NE(f.Item(3, 0), nullptr) << "Bezirke without a region";
    EXPECT_EQ(f.Item(3, 0)->text(0), QStringLiteral("Region: ohne Zuordnung"));

    // A new unit beside "Nord": an empty name is refused with a message and
    // the dialog stays open; then name, colour and leader.
    f.Waehlen({{2, 1}});
    bool gesehen = false;
    Beantworten<frmEinheit>([&gesehen](frmEinheit* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Einheit hinzufügen"));
        EXPECT_EQ(d->Ebene(), 2);
        // Every label names its field (a label without one shows its "&").
        for (const QLabel* l : d->findChildren<QLabel*>()) {
            if (l->text().contains(u'&')) {
                EXPECT_NE(l->buddy(), nullptr) << l->text().toStdString();
            }
        }
        Druecken(d->Knoepfe->button(QDialogButtonBox::Ok));
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->lblFehler->text(), QStringLiteral("Bitte geben Sie einen Namen ein."));
        gesehen = true;
        QTest::keyClicks(d->txtName, QStringLiteral("West"));
        d->txtFarbe->clear();
        QTest::keyClicks(d->txtFarbe, QStringLiteral("0000ff"));
        QTest::keyClicks(d->txtLeiter, QStringLiteral("Herr Kern"));
        Druecken(d->Knoepfe->button(QDialogButtonBox::Ok));
    });
    Druecken(f.P->cmdEinheitHinzufuegen);
    f.Warten();
    EXPECT_TRUE(gesehen);
    const Ebeneneinheit* west = f.E().Einheit(2, 3);
    ASSERT_NE(west, nullptr);
    EXPECT_EQ(west->Name, QStringLiteral("West"));
    EXPECT_EQ(west->Leiter, QStringLiteral("Herr Kern"));
    EXPECT_EQ(f.Item(2, 3)->text(0), QStringLiteral("West"));
    EXPECT_TRUE(f.Item(2, 3)->isSelected()) << "the new unit is chosen";

    // "Einheit bearbeiten...": Escape keeps the unit as it was.
    Beantworten<frmEinheit>([](frmEinheit* d) {
        EXPECT_EQ(d->txtName->text(), QStringLiteral("West"));
        d->txtName->setText(QStringLiteral("Weg"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    Druecken(f.P->cmdEinheitBearbeiten);
    f.Warten();
    EXPECT_EQ(f.E().Einheit(2, 3)->Name, QStringLiteral("West"));
    Beantworten<frmEinheit>([](frmEinheit* d) {
        d->txtName->setText(QStringLiteral("Westen"));
        d->txtLeiter->clear();
        Druecken(d->Knoepfe->button(QDialogButtonBox::Ok));
    });
    Druecken(f.P->cmdEinheitBearbeiten);
    f.Warten();
    EXPECT_EQ(f.E().Einheit(2, 3)->Name, QStringLiteral("Westen"));
    EXPECT_EQ(f.E().Einheit(2, 3)->Leiter, QString());
    EXPECT_EQ(f.Item(2, 3)->text(0), QStringLiteral("Westen"));

    // "Ebene umbenennen..." acts on the chosen unit's level.
    Beantworten<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->textValue(), QStringLiteral("Bezirk"));
        d->setTextValue(QStringLiteral("Gebietsgruppe"));
        d->accept();
    });
    Druecken(f.P->cmdEbeneUmbenennen);
    f.Warten();
    EXPECT_EQ(f.E().EbeneVon(2)->Name, QStringLiteral("Gebietsgruppe"));
    EXPECT_EQ(f.Item(2, 0)->text(0), QStringLiteral("Gebietsgruppe: ohne Zuordnung"));

    // "Einheit löschen": its territory loses its parent; undo brings it back.
    f.Waehlen({{2, 1}});
    Druecken(f.P->cmdEinheitLoeschen);
    f.Warten();
    EXPECT_EQ(f.E().Einheit(2, 1), nullptr);
    EXPECT_EQ(f.Eltern(1, 2), (Ebeneneintrag{2, 0}));
    f.Rueckgaengig();
    ASSERT_NE(f.E().Einheit(2, 1), nullptr);
    EXPECT_EQ(f.Eltern(1, 2), (Ebeneneintrag{2, 1}));

    // "Ebene löschen" with nothing chosen asks which level.
    f.Baum()->clearSelection();
    Beantworten<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->comboBoxItems(), (QStringList{QStringLiteral("Gebietsgruppe"), QStringLiteral("Region")}));
        d->setTextValue(QStringLiteral("Region"));
        d->accept();
    });
    Druecken(f.P->cmdEbeneLoeschen);
    f.Warten();
    EXPECT_EQ(f.E().Anzahl(), 1);
    EXPECT_EQ(f.Item(3, 0), nullptr);
}

// The box of the pixels in the highlight colour on the map as shown; empty when none.
QRect EbenenHervorhebung(QWidget* flaeche)
{
    const QImage bild = flaeche->grab().toImage();
    QRect kasten;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixelColor(x, y) == kHervorhebungsfarbe)
                kasten |= QRect(x, y, 1, 1);
        }
    }
    return kasten;
}

TEST(Ebenenfenster, EineEinheitHebtAlleIhreGebieteAufDerKarteHervor)
{
    Ebenenfenster f;
    // "Nord": territory 2 (column 0) and 3 (codes 10005..10007, squares 5..7 of row 0).
    ASSERT_TRUE(f.U.Dok().GebietVerschieben(3, 1));
    f.Schalter->trigger();
    f.Warten();
    EXPECT_TRUE(EbenenHervorhebung(f.U.Flaeche()).isEmpty());

    f.Waehlen({{2, 1}});
    f.Warten();
    const QRect beide = QRect(f.U.Pixel(0, 1000), f.U.Pixel(800, 0)).normalized();
    const QRect kasten = EbenenHervorhebung(f.U.Flaeche());
    EXPECT_TRUE(beide.adjusted(-3, -3, 3, 3).contains(kasten));
    EXPECT_TRUE(kasten.adjusted(-3, -3, 3, 3).contains(beide))
        << "both territories outlined: " << kasten.x() << "," << kasten.y() << " " << kasten.width() << "x"
        << kasten.height();

    // Nord with the default territory too covers the whole grid: the
    // borders between its territories are left out, only the grid's edge stays.
    ASSERT_TRUE(f.U.Dok().GebietVerschieben(1, 1));
    f.Waehlen({{2, 1}});
    f.Warten();
    const QRect gitter = QRect(f.U.Pixel(0, 1000), f.U.Pixel(2000, 0)).normalized();
    const QImage bild = f.U.Flaeche()->grab().toImage();
    const QPoint innen = f.U.Pixel(100, 500); // the border between territories 2 and 1
    int innenHervorgehoben = 0;
    for (int dy = -20; dy <= 20; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (bild.pixelColor(innen + QPoint(dx, dy)) == kHervorhebungsfarbe)
                ++innenHervorgehoben;
        }
    }
    EXPECT_EQ(innenHervorgehoben, 0);
    EXPECT_TRUE(
        EbenenHervorhebung(f.U.Flaeche()).adjusted(-3, -3, 3, 3).contains(gitter.intersected(f.U.Flaeche()->rect())));

    // A unit without territories outlines nothing.
    f.Waehlen({{2, 2}});
    f.Warten();
    EXPECT_TRUE(EbenenHervorhebung(f.U.Flaeche()).isEmpty());
}

TEST(Ebenenfenster, DerGebietseditorOeffnetDieEbenenMitSeinemGebiet)
{
    Ebenenfenster f;
    f.U.F->Dialoge.Gebietseditor(0);
    f.Warten();
    frmGebieteBearbeiten* d = f.U.F->findChild<frmGebieteBearbeiten*>();
    ASSERT_NE(d, nullptr);
    d->GebietAuswaehlen(4);
    f.Warten();
    auto* knopf = d->findChild<QPushButton*>(QStringLiteral("cmdEbenen"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text(), QStringLiteral("Ebenen..."));
    Druecken(knopf);
    f.Warten();
    EXPECT_TRUE(f.P->isVisible());
    ASSERT_EQ(d->AktuelleNummer(), 3);
    EXPECT_EQ(f.P->Auswahl(), (std::vector<Ebeneneintrag>{{1, 3}}));
    d->close();
}

TEST(Ebenenfenster, GebietsbilanzZeigtDieSummenJeEbene)
{
    Ebenenfenster f;
    frmGebietsbilanz* b = GebietsbilanzAnbinden(*f.U.F);
    // Nord holds 2 (10 codes) and 3 (3 codes, value 600); the default
    // territory 1 (the other 187 codes) has no Bezirk. Region "Alles" holds Nord.
    ASSERT_TRUE(f.U.Dok().GebietVerschieben(3, 1));
    ASSERT_EQ(f.U.Dok().EbeneHinzufuegen(QStringLiteral("Region")), 3);
    ASSERT_EQ(f.U.Dok().EinheitHinzufuegen(3, QStringLiteral("Alles"), 0x808080), 1);
    ASSERT_TRUE(f.U.Dok().EinheitVerschieben(2, 1, 1));
    Modellzugang(f.U.Dok()).Daten().SetzeZelle(1, 10005, 600, 2);
    Modellzugang(f.U.Dok()).DatenNeuBerechnen();
    f.U.Dok().Bearbeitet(QStringLiteral("Daten"));
    b->show();
    f.Warten();

    // The switch names every level; the territory table is as before.
    QComboBox* wahl = b->Ebenenwahl();
    ASSERT_TRUE(wahl->isVisible());
    QStringList namen;
    for (int i = 0; i < wahl->count(); ++i)
        namen << wahl->itemText(i);
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Gebiet"), QStringLiteral("Bezirk"), QStringLiteral("Region")}));
    EXPECT_TRUE(b->Tabelle()->isVisible());
    EXPECT_FALSE(b->Ebenentabelle()->isVisible());

    // Bezirk: Nord 13 codes and 600, Ost empty, "ohne Zuordnung" 187, sum 200.
    wahl->setCurrentIndex(1);
    f.Warten();
    QTreeWidget* t = b->Ebenentabelle();
    ASSERT_TRUE(t->isVisible());
    EXPECT_FALSE(b->Tabelle()->isVisible());
    EXPECT_EQ(t->headerItem()->text(kSpalteGebiet), QStringLiteral("Bezirk"));
    ASSERT_EQ(t->topLevelItemCount(), 4);
    QTreeWidgetItem* nord = t->topLevelItem(0);
    EXPECT_EQ(nord->text(kSpalteGebiet), QStringLiteral("Nord"));
    EXPECT_EQ(nord->text(kSpaltePLZ), QStringLiteral("13"));
    EXPECT_EQ(nord->text(kSpalteWert), QStringLiteral("600"));
    EXPECT_EQ(nord->text(kSpalteTeile), QStringLiteral("2"));
    EXPECT_EQ(nord->text(kSpalteAbweichung), QStringLiteral("+100,0")) << "mean of Nord and Ost: 300";
    EXPECT_EQ(t->topLevelItem(1)->text(kSpalteAbweichung), QStringLiteral("-100,0"));
    EXPECT_EQ(t->topLevelItem(2)->text(kSpalteGebiet), QStringLiteral("ohne Zuordnung"));
    EXPECT_EQ(t->topLevelItem(2)->text(kSpaltePLZ), QStringLiteral("187"));
    EXPECT_EQ(t->topLevelItem(2)->text(kSpalteAbweichung), QString());
    EXPECT_EQ(t->topLevelItem(3)->text(kSpalteGebiet), QStringLiteral("Summe"));
    EXPECT_EQ(t->topLevelItem(3)->text(kSpaltePLZ), QStringLiteral("200"));
    // Nord opens to its territories with their own rows.
    ASSERT_EQ(nord->childCount(), 2);
    EXPECT_EQ(nord->child(0)->text(kSpalteGebiet), QStringLiteral("Süd"));
    EXPECT_EQ(nord->child(0)->text(kSpaltePLZ), QStringLiteral("10"));
    EXPECT_EQ(nord->child(1)->text(kSpaltePLZ), QStringLiteral("3"));

    // "Kopieren" copies the rows of the level as shown.
    QPushButton* kopieren = nullptr;
    for (QPushButton* k : b->findChildren<QPushButton*>()) {
        if (k->text() == QStringLiteral("Kopieren"))
            kopieren = k;
    }
    ASSERT_NE(kopieren, nullptr);
    Druecken(kopieren);
    const QStringList kopie = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(kopie.size(), 5) << "heading, Nord, Ost, ohne Zuordnung, Summe";
    EXPECT_TRUE(kopie[1].contains(QStringLiteral("Nord\t13\t"))) << kopie[1].toStdString();
    EXPECT_TRUE(kopie[3].contains(QStringLiteral("ohne Zuordnung\t187\t"))) << kopie[3].toStdString();

    // Region: "Alles" holds Nord and so its 13 codes; it opens to Nord,
    // which opens to the territories.
    wahl->setCurrentIndex(2);
    f.Warten();
    ASSERT_GE(t->topLevelItemCount(), 2);
    QTreeWidgetItem* alles = t->topLevelItem(0);
    EXPECT_EQ(alles->text(kSpalteGebiet), QStringLiteral("Alles"));
    EXPECT_EQ(alles->text(kSpaltePLZ), QStringLiteral("13"));
    EXPECT_EQ(alles->text(kSpalteTeile), QStringLiteral("1"));
    ASSERT_EQ(alles->childCount(), 1);
    EXPECT_EQ(alles->child(0)->text(kSpalteGebiet), QStringLiteral("Nord"));
    EXPECT_EQ(alles->child(0)->childCount(), 2);

    // A move in the level panel and its undo: the rows follow.
    wahl->setCurrentIndex(1);
    f.Warten();
    ASSERT_TRUE(f.U.Dok().GebietVerschieben(2, 2));
    f.Warten();
    EXPECT_EQ(t->topLevelItem(0)->text(kSpaltePLZ), QStringLiteral("3"));
    EXPECT_EQ(t->topLevelItem(1)->text(kSpaltePLZ), QStringLiteral("10"));
    f.Rueckgaengig();
    EXPECT_EQ(t->topLevelItem(0)->text(kSpaltePLZ), QStringLiteral("13"));
    EXPECT_EQ(t->topLevelItem(1)->text(kSpaltePLZ), QStringLiteral("0"));

    // Without levels the switch goes and the territory table comes back.
    while (f.U.Dok().Ebenen().Anzahl() > 0)
        ASSERT_TRUE(f.U.Dok().EbeneLoeschen(2));
    f.Warten();
    EXPECT_FALSE(wahl->isVisible());
    EXPECT_TRUE(b->Tabelle()->isVisible());
    EXPECT_FALSE(t->isVisible());
}

TEST(Ebenenfenster, EbeneZuordnenLegtDasAngeklickteGebietUnterDenGewaehltenBezirk)
{
    Ebenenfenster f;
    f.Schalter->trigger();
    f.Warten();
    // Without a Bezirk chosen the tool cannot be armed.
    f.Waehlen({{1, 3}});
    EXPECT_FALSE(f.P->cmdWerkzeug->isEnabled());

    f.Waehlen({{2, 2}});
    ASSERT_TRUE(f.P->cmdWerkzeug->isEnabled());
    Druecken(f.P->cmdWerkzeug);
    f.Warten();
    EXPECT_TRUE(f.P->cmdWerkzeug->isChecked());
    EXPECT_EQ(f.U.F->Werkzeug(), QStringLiteral("EbeneZuordnen"));
    EXPECT_EQ(f.P->lblHinweis->text(),
              QStringLiteral("Ein Klick auf ein Gebiet der Karte ordnet es „Ost“ zu (Ebene „Bezirk“)."));

    // A click on code 10006 (territory 3 "Mitte") puts it under "Ost": one step.
    f.U.Klick(f.U.Pixel(650, 50));
    f.Warten();
    EXPECT_EQ(f.E().ObereinheitVonGebiet(3), 2);
    EXPECT_EQ(f.Eltern(1, 3), (Ebeneneintrag{2, 2}));
    EXPECT_EQ(f.Rueckgaengigtext(), QStringLiteral("&Rückgängig: Gebiet verschieben"));
    // A click on code 10000 (territory 2 "Süd", in "Nord") moves it too.
    f.U.Klick(f.U.Pixel(50, 50));
    f.Warten();
    EXPECT_EQ(f.E().ObereinheitVonGebiet(2), 2);

    // Choosing "ohne Zuordnung" while armed: a click takes the territory out.
    f.Waehlen({{2, 0}});
    f.Warten();
    EXPECT_EQ(f.P->Werkzeugziel(), (Ebeneneintrag{2, 0}));
    f.U.Klick(f.U.Pixel(650, 50));
    f.Warten();
    EXPECT_EQ(f.E().ObereinheitVonGebiet(3), 0);

    // Escape on the map ends the tool and the button comes up.
    QTest::keyClick(f.U.F.get(), Qt::Key_Escape);
    f.Warten();
    EXPECT_NE(f.U.F->Werkzeug(), QStringLiteral("EbeneZuordnen"));
    EXPECT_FALSE(f.P->cmdWerkzeug->isChecked());
    f.U.Klick(f.U.Pixel(650, 50));
    f.Warten();
    EXPECT_EQ(f.E().ObereinheitVonGebiet(3), 0) << "no tool, no move";
}

// The panel's close box: the level tool ends with it (its hint stood in
// the panel), the menu entry is unticked and opens the panel again, and the
// window's commands stay usable.
TEST(Ebenenfenster, SchliessenBeendetDasWerkzeugUndDasMenueOeffnetWieder)
{
    Ebenenfenster f;
    f.Schalter->trigger();
    f.Warten();
    f.Waehlen({{2, 2}});
    Druecken(f.P->cmdWerkzeug);
    f.Warten();
    ASSERT_EQ(f.U.F->Werkzeug(), QStringLiteral("EbeneZuordnen"));

    f.P->close(); // what the close box of the panel does
    f.Warten();
    EXPECT_FALSE(f.P->isVisible());
    EXPECT_FALSE(f.Schalter->isChecked());
    EXPECT_NE(f.U.F->Werkzeug(), QStringLiteral("EbeneZuordnen"));
    EXPECT_FALSE(f.P->cmdWerkzeug->isChecked());
    f.U.Klick(f.U.Pixel(650, 50));
    f.Warten();
    EXPECT_EQ(f.E().ObereinheitVonGebiet(3), 0) << "no tool, no move";
    EXPECT_TRUE(f.U.F->Befehl(QStringLiteral("Knopf:Neu"))->isEnabled());

    f.Schalter->trigger();
    f.Warten();
    EXPECT_TRUE(f.P->isVisible());
    EXPECT_TRUE(f.Schalter->isChecked());
    ASSERT_NE(f.Item(2, 2), nullptr);
}

// "Ebene aus PLZ-Bereichen...": the postal zones become a level above
// "Bezirk"; the Bezirk holding a territory with codes goes under its zone,
// in one undo step. Cancelling changes nothing.
TEST(Ebenenfenster, EbeneAusPLZBereichen)
{
    Ebenenfenster f;
    f.Schalter->trigger();
    f.Warten();
    const QString wahl = QStringLiteral("PLZ-Zonen (erste Ziffer)");
    Beantworten<QInputDialog>([](QInputDialog* d) { d->reject(); });
    Druecken(f.P->cmdPLZBereiche);
    f.Warten();
    EXPECT_EQ(f.E().Anzahl(), 1);

    Beantworten<QInputDialog>([&wahl](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Ebene aus PLZ-Bereichen"));
        EXPECT_EQ(d->labelText(), QStringLiteral("Einheiten der neuen Ebene über „Bezirk“:"));
        d->setTextValue(wahl);
        d->accept();
    });
    Druecken(f.P->cmdPLZBereiche);
    f.Warten();
    ASSERT_EQ(f.E().Anzahl(), 2);
    EXPECT_EQ(f.E().EbeneVon(3)->Name, QStringLiteral("PLZ-Zone"));
    ASSERT_EQ(f.E().EbeneVon(3)->Einheiten.size(), 1u);
    EXPECT_EQ(f.E().EbeneVon(3)->Einheiten[0].Name, QStringLiteral("1"));
    EXPECT_EQ(f.E().EinheitUeber(2, 1, 3), 1) << "Nord holds Süd, whose codes start with 1";
    EXPECT_EQ(f.E().EinheitUeber(2, 2, 3), 0) << "Ost has no territory";
    ASSERT_NE(f.Item(3, 1), nullptr) << "the tree shows the new level";
    QAction* zurueck = f.U.F->Befehl(QStringLiteral("Knopf:Rückgängig"));
    ASSERT_TRUE(zurueck->isEnabled());
    zurueck->trigger();
    f.Warten();
    EXPECT_EQ(f.E().Anzahl(), 1);
}

// "Einheiten ausgleichen...": on the measure of "Gebiete ausgleichen" (here
// the number of postal codes), whole territories move between neighbouring
// Bezirke. The user sees the moves first; "Nein" keeps everything, "Ja" is
// one undo step. With one unit only, a message says why nothing happens.
TEST(Ebenenfenster, EinheitenAusgleichen)
{
    Ebenenfenster f;
    clsDokument& d = f.U.Dok();
    Ausgleichseinstellungen e = d.Gebiete().Ausgleich();
    e.Kriterium = kSpaltePLZ;
    e.Toleranz = 5;
    AusgleichseinstellungenSetzen(d, e);
    f.Schalter->trigger();
    f.Warten();

    // Only "Nord" holds a territory.
    Druecken(f.P->cmdEinheitenAusgleichen);
    f.Warten();
    ASSERT_EQ(f.U.Meldung.Texte.size(), 1);
    EXPECT_EQ(
        f.U.Meldung.Texte.last(),
        QStringLiteral("Zum Ausgleichen werden mindestens zwei Einheiten von \"Bezirk\" mit Gebieten gebraucht."));

    // "West" (4 codes) joins "Süd" (10) in Nord, "Mitte" (3) is Ost: West
    // borders both and goes over.
    clsGebiete& g = Modellzugang(d).Gebiete();
    g.Add(0, 0, 4, QStringLiteral("West"), 0x808080, {});
    g.AddGebietsGruppe({10001, 10004, 4, 1});
    Modellzugang(d).ZuordnungNeuBerechnen();
    d.Bearbeitet(QStringLiteral("Gebiete"));
    ASSERT_TRUE(d.GebietVerschieben(4, 1));
    ASSERT_TRUE(d.GebietVerschieben(3, 2));
    f.Warten();
    const std::map<int, int> vorher = f.E().Gebietszuordnung();

    f.U.Meldung.Antworten = {MeldungAntwort::Nein};
    Druecken(f.P->cmdEinheitenAusgleichen);
    f.Warten();
    EXPECT_TRUE(f.U.Meldung.Texte.last().contains(QStringLiteral("Gebiet 4 „West“: Nord → Ost")))
        << f.U.Meldung.Texte.last().toStdString();
    EXPECT_EQ(f.E().Gebietszuordnung(), vorher);

    f.U.Meldung.Antworten = {MeldungAntwort::Ja};
    Druecken(f.P->cmdEinheitenAusgleichen);
    f.Warten();
    EXPECT_EQ(f.E().ObereinheitVonGebiet(4), 2);
    EXPECT_EQ(f.E().ObereinheitVonGebiet(2), 1);
    EXPECT_EQ(f.Rueckgaengigtext(), QStringLiteral("&Rückgängig: Einheiten ausgleichen"));
    QAction* zurueck = f.U.F->Befehl(QStringLiteral("Knopf:Rückgängig"));
    ASSERT_TRUE(zurueck->isEnabled());
    zurueck->trigger();
    f.Warten();
    EXPECT_EQ(f.E().Gebietszuordnung(), vorher);
}
