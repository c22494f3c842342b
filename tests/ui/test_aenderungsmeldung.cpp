// What an edit made in the window reports to the document's listeners: not
// only its name but its kind and exactly the territories, flags and texts it
// touched, so that redraw, the balance table and the undo history can learn
// from the edit itself what changed.

#include "Fensterumgebung.h"

#include "core/Zahlen.h"
#include "document/Aenderung.h"
#include "document/clsText.h"
#include "files/clsVerlauf.h"
#include "territories/clsGebiete.h"
#include "ui/Gebietsbefehle.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/frmGebieteBearbeiten.h"
#include "ui/frmText.h"
#include "document/Modellzugang.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The centre of an area of the window tests' grid: row r, column c is code
// 10000 + 20 r + c, a square of 100 map units at (100 c, 100 r).
QPoint AenderungFlaechenMitte(Fensterumgebung& u, int plz)
{
    const int i = plz - 10000;
    return u.Pixel(100 * (i % 20) + 50, 100 * (i / 20) + 50);
}

} // namespace

TEST(Aenderungsmeldung, GebietseditorMeldetGenauDieGeaendertenGebiete)
{
    Fensterumgebung u;
    GebietsbefehleAnbinden(*u.F);
    std::vector<Aenderung> gemeldet;
    u.Dok().BeiAenderung([&gemeldet](const Aenderung& a) { gemeldet.push_back(a); });
    u.F->Befehl(QStringLiteral("GebieteBearbeiten"))->trigger();
    auto* editor = u.F->findChild<frmGebieteBearbeiten*>();
    ASSERT_NE(editor, nullptr);
    editor->activateWindow();
    QApplication::setActiveWindow(editor);
    ASSERT_EQ(u.Dok().Gebiete().Gebgruppe(10005, 1), 1);

    // "Hinzufügen": a new territory, number 2, and nothing else.
    Regler<QPushButton>(*editor, "cmdHinzufuegen")->click();
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet[0].Art, Aenderungsart::Gebiet);
    EXPECT_EQ(gemeldet[0].Name, QStringLiteral("PLZ-Bereich hinzufügen"));
    EXPECT_EQ(gemeldet[0].Gebiete, std::vector<int>{2});
    EXPECT_FALSE(gemeldet[0].Alles);
    EXPECT_TRUE(gemeldet[0].Fahnen.empty());
    EXPECT_TRUE(gemeldet[0].Texte.empty());
    EXPECT_TRUE(gemeldet[0].Karten.empty());

    // A click on one area gives it to territory 2: territories 1 and 2 and
    // that area's box, nothing else.
    gemeldet.clear();
    u.Klick(AenderungFlaechenMitte(u, 10005));
    ASSERT_EQ(u.Dok().Gebiete().Gebgruppe(10005, 1), 2);
    ASSERT_EQ(gemeldet.size(), 1u);
    const Aenderung& a = gemeldet[0];
    EXPECT_EQ(a.Name, QStringLiteral("PLZ-Gebiete zuordnen"));
    EXPECT_EQ(a.Art, Aenderungsart::Gebietszuordnung);
    EXPECT_EQ(a.Gebiete, (std::vector<int>{1, 2}));
    EXPECT_TRUE(a.Fahnen.empty());
    EXPECT_TRUE(a.Texte.empty());
    EXPECT_TRUE(a.Karten.empty());
    EXPECT_FALSE(a.Alles);
    ASSERT_FALSE(a.Karte.isNull());
    EXPECT_TRUE(a.Karte.contains(QPoint(550, 50)));
    for (const QPoint& nachbar : {QPoint(450, 50), QPoint(650, 50), QPoint(550, 150)})
        EXPECT_FALSE(a.Karte.contains(nachbar)) << nachbar.x() << "," << nachbar.y();
    editor->close();
    QCoreApplication::processEvents();
}

TEST(Aenderungsmeldung, TextdialogMeldetGenauDenBearbeitetenText)
{
    Fensterumgebung u;
    VerlaufsbefehleAnbinden(*u.F);
    u.F->Dialoge.Text = [&u](const clsText& text, bool neu) {
        frmText dialog(*u.F, text, neu);
        return dialog.exec() == QDialog::Accepted;
    };
    u.F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
    clsText* titel = Modellzugang(u.Dok()).Texte().Add();
    titel->SetText(QStringLiteral("Umsatz 2026"));
    titel->SetRahmen(40, 40, 50, 50);
    clsText* fuss = Modellzugang(u.Dok()).Texte().Add();
    fuss->SetText(QStringLiteral("Stand Dezember"));
    fuss->SetRahmen(500, 40, 510, 50);
    u.F->Neuzeichnen();
    clsVerlauf::Von(u.Dok()).Leeren();
    std::vector<Aenderung> gemeldet;
    u.Dok().BeiAenderung([&gemeldet](const Aenderung& a) { gemeldet.push_back(a); });

    const double z = u.F->Anzeigezoom();
    u.Klick(QPoint(RundenInt((fuss->x1() + 3) * z), RundenInt((fuss->y1() + 3) * z)));
    ASSERT_EQ(u.App->ActiveText(), fuss);
    Beantworten<frmText>([](frmText* d) {
        auto* feld = Regler<QPlainTextEdit>(*d, "txtText");
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(feld, QStringLiteral(" 2026"));
        if (auto* ok = Regler<QPushButton>(*d, "cmdOK"))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            d->done(QDialog::Accepted);
    });
    u.F->Befehl(QStringLiteral("TextBearbeiten"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(fuss->Text(), QStringLiteral("Stand Dezember 2026"));
    ASSERT_EQ(gemeldet.size(), 1u);
    const Aenderung& a = gemeldet[0];
    EXPECT_EQ(a.Name, QStringLiteral("Text bearbeiten"));
    EXPECT_EQ(a.Art, Aenderungsart::Text);
    EXPECT_EQ(a.Texte, std::vector<int>{2});
    EXPECT_TRUE(a.Gebiete.empty());
    EXPECT_TRUE(a.Fahnen.empty());
    EXPECT_TRUE(a.Karten.empty());
    EXPECT_FALSE(a.Alles);
    EXPECT_EQ(AenderungAlsText(a), QStringLiteral("art=text;alles=0;gebiete=;fahnen=;karten=;texte=2;karte="));
    EXPECT_EQ(clsVerlauf::Von(u.Dok()).RueckgaengigNamen(), QStringList{QStringLiteral("Text bearbeiten")})
        << "the undo history keeps its step names";
}
