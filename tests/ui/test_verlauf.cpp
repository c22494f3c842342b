// Undo, redo and the history list driven as a user does: shortcuts, menu
// texts, toolbar buttons, choosing a row in the list.

#include "Fensterumgebung.h"

#include "data/clsDaten.h"
#include "document/clsKarte.h"
#include "document/clsText.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "ui/Importbefehle.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/frmDatenBearbeiten.h"
#include "ui/frmVerlauf.h"
#include "document/Modellzugang.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

struct Verlaufsfenster : Fensterumgebung
{
    Verlaufsfenster() { VerlaufsbefehleAnbinden(*F); }

    // An edit as a command makes it, then the event loop runs once.
    void TextEinfuegen(const QString& text, const QString& name = QStringLiteral("Text einfügen"))
    {
        Modellzugang(Dok()).Texte().Add()->SetText(text);
        Dok().Bearbeitet(name);
        QCoreApplication::processEvents();
    }
    QAction* A(const char* k) { return F->Befehl(QString::fromUtf8(k)); }
    void Taste(int taste, Qt::KeyboardModifiers m)
    {
        QTest::keyClick(F.get(), static_cast<Qt::Key>(taste), m);
        QCoreApplication::processEvents();
    }
};


// A double click as the mouse makes it: a click, then the double click.
void Doppelklick(QListWidget* l, int zeile)
{
    const QPoint p = l->visualItemRect(l->item(zeile)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
}

}

TEST(Verlaufsbefehle, TastenMenuetexteUndKnoepfeFolgenDenSchritten)
{
    Verlaufsfenster u;
    ASSERT_TRUE(QTest::qWaitForWindowActive(u.F.get()));
    EXPECT_FALSE(u.A("Rückgängig")->isEnabled());
    EXPECT_FALSE(u.A("Knopf:Rückgängig")->isEnabled());
    EXPECT_FALSE(u.A("Wiederholen")->isEnabled());
    const QByteArray start = DokumentText(u.Dok());

    u.TextEinfuegen(QStringLiteral("Erster"));
    const QByteArray eins = DokumentText(u.Dok());
    u.TextEinfuegen(QStringLiteral("Zweiter"));
    const QByteArray zwei = DokumentText(u.Dok());
    EXPECT_EQ(u.A("Rückgängig")->text(), QStringLiteral("&Rückgängig: Text einfügen"));
    EXPECT_TRUE(u.A("Knopf:Rückgängig")->isEnabled());
    EXPECT_EQ(u.A("Knopf:Rückgängig")->toolTip(), QStringLiteral("Rückgängig: Text einfügen"));

    u.Taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(DokumentText(u.Dok()), eins);
    EXPECT_EQ(u.A("Wiederholen")->text(), QStringLiteral("&Wiederholen: Text einfügen"));
    EXPECT_TRUE(u.A("Knopf:Wiederholen")->isEnabled());

    // The toolbar button undoes as well; both redo keys redo.
    QToolBar* leiste = u.F->findChild<QToolBar*>(QStringLiteral("Toolbar"));
    ASSERT_NE(leiste, nullptr);
    QTest::mouseClick(leiste->widgetForAction(u.A("Knopf:Rückgängig")), Qt::LeftButton);
    EXPECT_EQ(DokumentText(u.Dok()), start);
    EXPECT_FALSE(u.A("Rückgängig")->isEnabled());
    u.Taste(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(DokumentText(u.Dok()), eins);
    u.Taste(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(DokumentText(u.Dok()), zwei);
    EXPECT_FALSE(u.A("Wiederholen")->isEnabled());
    EXPECT_EQ(u.A("Wiederholen")->text(), QStringLiteral("&Wiederholen"));
    EXPECT_TRUE(u.Dok().Geaendert());
}

TEST(Verlaufsbefehle, ListeSpringtZuJedemFrueherenZustand)
{
    Verlaufsfenster u;
    const QByteArray start = DokumentText(u.Dok());
    std::vector<QByteArray> zustaende{start};
    for (const char* t : {"A", "B", "C"}) {
        u.TextEinfuegen(QString::fromUtf8(t));
        zustaende.push_back(DokumentText(u.Dok()));
    }
    int sprunge = 0;
    frmVerlauf d(
        clsVerlauf::Von(u.Dok()), [&sprunge] { ++sprunge; }, u.F.get());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QListWidget* l = Regler<QListWidget>(d, "lstSchritte");
    ASSERT_EQ(l->count(), 4);
    EXPECT_EQ(l->item(0)->text(), QStringLiteral("Ausgangszustand"));
    EXPECT_EQ(l->currentRow(), 3);
    EXPECT_TRUE(l->item(3)->text().contains(QStringLiteral("aktuell")));

    // A click on the second row and "Wiederherstellen": the state after the first step.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
    QTest::mouseClick(Regler<QPushButton>(d, "cmdWiederherstellen"), Qt::LeftButton);
    EXPECT_EQ(DokumentText(u.Dok()), zustaende[1]);
    EXPECT_EQ(sprunge, 1);
    ASSERT_EQ(l->count(), 4); // the later steps stay, to be redone
    EXPECT_EQ(l->currentRow(), 1);

    // A double click on the start, then on the last row.
    Doppelklick(l, 0);
    EXPECT_EQ(DokumentText(u.Dok()), start);
    Doppelklick(l, 3);
    EXPECT_EQ(DokumentText(u.Dok()), zustaende[3]);

    // A new edit while the list is open shows at once.
    u.TextEinfuegen(QStringLiteral("D"));
    EXPECT_EQ(l->count(), 5);
    EXPECT_EQ(l->item(4)->text(), QStringLiteral("Text einfügen  (aktuell)"));

    QTest::mouseClick(Regler<QPushButton>(d, "cmdSchliessen"), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
}

// The data editor's changes are steps of their own: the data legend it
// switches on when opened for a document without values is not taken back
// with the next change (here "Autokorrektur"), and its display options
// come back on undo.
TEST(Verlaufsbefehle, DatenbearbeitungGibtJedeAenderungAlsSchritt)
{
    Verlaufsfenster u;
    ImportbefehleAnbinden(*u.F);
    u.Karte().SetLegendeAnzeigen(false);
    ASSERT_EQ(u.Dok().Daten().Count(), 0);
    ASSERT_EQ(u.Dok().DatenAnzeigen(), 1);
    const bool gebietsweise = u.Dok().Gebietsweise();
    QCoreApplication::processEvents();
    clsVerlauf::Von(u.Dok()).Leeren();

    u.A("DatenBearbeiten")->trigger();
    auto* e = u.F->findChild<frmDatenBearbeiten*>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(u.Karte().LegendeAnzeigen());
    QCoreApplication::processEvents();
    QTest::mouseClick(Regler<QCheckBox>(*e, "chkKorrektur"), Qt::LeftButton);
    ASSERT_FALSE(u.Dok().Daten().Korrektur());
    QCoreApplication::processEvents();
    QTest::mouseClick(Regler<QRadioButton>(*e, "optPunkte"), Qt::LeftButton);
    ASSERT_EQ(u.Dok().DatenAnzeigen(), 2);
    QCoreApplication::processEvents();
    QTest::mouseClick(Regler<QPushButton>(*e, "cmdSchliessen"), Qt::LeftButton);
    QCoreApplication::processEvents();

    QAction* zurueck = u.A("Rückgängig");
    EXPECT_EQ(zurueck->text(), QStringLiteral("&Rückgängig: Anzeigeoptionen"));
    zurueck->trigger();
    EXPECT_EQ(u.Dok().DatenAnzeigen(), 1);
    EXPECT_EQ(u.Dok().Gebietsweise(), gebietsweise);
    EXPECT_EQ(zurueck->text(), QStringLiteral("&Rückgängig: Autokorrektur"));
    zurueck->trigger();
    EXPECT_TRUE(u.Dok().Daten().Korrektur());
    EXPECT_TRUE(u.Karte().LegendeAnzeigen()) << "the legend is a step of its own";
    ASSERT_TRUE(zurueck->isEnabled());
    EXPECT_EQ(zurueck->text(), QStringLiteral("&Rückgängig: PLZ-Daten bearbeiten"));
    zurueck->trigger();
    EXPECT_FALSE(u.Karte().LegendeAnzeigen());
    EXPECT_FALSE(zurueck->isEnabled());
}
