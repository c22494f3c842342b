#include "Fensterumgebung.h"

#include "files/Dokumentdatei.h"
#include "territories/Ebenen.h"
#include "ui/Verlaufsbefehle.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolBar>

// "Färben nach:" in the toolbar: hidden while the document has no levels;
// with levels it lists "Gebiet" and the level names, a choice colours the
// map at once and is one undo step.
TEST(FaerbenNachLeiste, NurMitEbenenSichtbarWaehltDieEbeneUndIstRueckgaengigZuMachen)
{
    Fensterumgebung u;
    VerlaufsbefehleAnbinden(*u.F);
    // Wide enough for the whole toolbar.
    u.F->resize(1600, 700);
    QComboBox* combo = u.F->findChild<QComboBox*>(QStringLiteral("cboFaerbeebene"));
    ASSERT_NE(combo, nullptr);
    // The toolbar entry that holds the box and its label (when the window
    // is narrow, the toolbar may move it into its overflow menu).
    QAction* eintrag = nullptr;
    for (QAction* a : u.F->Toolbar->actions()) {
        if (u.F->Toolbar->widgetForAction(a) == combo->parentWidget())
            eintrag = a;
    }
    ASSERT_NE(eintrag, nullptr);
    u.F->Neuzeichnen();
    EXPECT_FALSE(eintrag->isVisible());

    clsDokument& d = u.Dok();
    ASSERT_EQ(d.EbeneHinzufuegen(QStringLiteral("Bezirk")), 2);
    ASSERT_EQ(d.EbeneHinzufuegen(QStringLiteral("Region")), 3);
    ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("Nord"), 0x0000FF), 1);
    ASSERT_TRUE(d.GebietVerschieben(d.Gebiete().Item(2)->Nr(), 1));
    QApplication::processEvents();
    u.F->Neuzeichnen();
    ASSERT_TRUE(eintrag->isVisible());
    ASSERT_TRUE(combo->isEnabled());
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Gebiet"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Bezirk"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("Region"));
    EXPECT_EQ(combo->currentIndex(), 0);
    // Its label is beside it, whole.
    auto* text = qobject_cast<QLabel*>(combo->parentWidget()->findChild<QLabel*>());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Färben nach:"));
    EXPECT_GE(text->width(), text->sizeHint().width());

    const QByteArray vorher = DokumentText(d);
    // The user picks "Bezirk" (the box sends activated, as on a click in its list).
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(d.Faerbeebene(), 2);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_NE(DokumentText(d), vorher);

    QAction* zurueck = u.F->Befehl(QStringLiteral("Knopf:Rückgängig"));
    ASSERT_TRUE(zurueck->isEnabled());
    zurueck->trigger();
    QApplication::processEvents();
    EXPECT_EQ(d.Faerbeebene(), 1);
    EXPECT_EQ(DokumentText(d), vorher);
    EXPECT_EQ(combo->currentIndex(), 0) << "the box follows the undo";

    // A renamed level shows under its new name.
    ASSERT_TRUE(d.EbeneUmbenennen(3, QStringLiteral("Gebietsleitung")));
    QApplication::processEvents();
    u.F->Neuzeichnen();
    EXPECT_EQ(combo->itemText(2), QStringLiteral("Gebietsleitung"));
}
