/*
 * Tests the print dialog frmDrucken and the page setup dialog frmSeiteEinrichten by driving their
 * named child widgets through Regler and then checking the document's page setup. Druckumgebung
 * writes a test file with a grid and opens it in a clsApp with scripted messages. It also counts
 * redraws through the callback each dialog receives. Layoutumgebung replaces the page maps and
 * texts with a known two-map layout. Print dialog choices reach the document as soon as they are
 * made. Page setup choices reach it only on OK, after a scripted Ja or Nein to the scaling
 * question, and then as one undo step.
 */
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsPageSetup.h"
#include "document/clsText.h"
#include "files/clsVerlauf.h"
#include "support/Testkarte.h"
#include "ui/Regler.h"
#include "ui/frmDrucken.h"
#include "document/Modellzugang.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Fixture shared by all tests. Members are built in declaration order and destroyed in reverse, so
// Meldung outlives the App that is given it, and the file is written before App is constructed on
// its folder.
struct Druckumgebung
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;
    // Counts calls of the redraw callback that a test hands to a dialog; tests compare it to the
    // number of changes applied.
    int Neuzeichnungen = 0;

    Druckumgebung()
    {
        // Schreiben comes before the make_unique below, so the grid is on disk when clsApp is
        // built on Datei.Ordner().
        Datei.GitterHinzufuegen(2, 2, 10000);
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
    }
};

// Finds the combo entry whose item data equals a paper constant by a linear search. It returns -1
// when there is none, and setCurrentIndex(-1) would leave the box without a current item, so
// callers check the result.
int Papiereintrag(const QComboBox* liste, int nummer)
{
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->itemData(i).toInt() == nummer)
            return i;
    }
    return -1;
}
}

// In the print dialog a paper or orientation change applies at once, the cancel button turns into
// "Schließen", and closing keeps the change without printing.
TEST(Druckdialog, AbbrechenDrucktNichtsBehaeltAberDasPapier)
{
    Druckumgebung u;
    frmDrucken d(*u.Dok, u.Meldung, [&u] { ++u.Neuzeichnungen; });
    EXPECT_EQ(Regler<QPushButton>(d, "cmdAbbrechen")->text(), QStringLiteral("Abbrechen"));
    const int a3 = Papiereintrag(Regler<QComboBox>(d, "cboPapier"), clsPageSetup::kA3);
    ASSERT_GE(a3, 0);
    Regler<QComboBox>(d, "cboPapier")->setCurrentIndex(a3);
    EXPECT_EQ(u.Dok->PageSetup().PaperSize(), clsPageSetup::kA3);
    EXPECT_EQ(Regler<QPushButton>(d, "cmdAbbrechen")->text(), QStringLiteral("Schließen"));
    Regler<QRadioButton>(d, "optQuerformat")->setChecked(true);
    EXPECT_EQ(u.Dok->PageSetup().Orientation(), clsPageSetup::kQuerformat);
    // Two redraws: one for the paper change, one for the orientation change.
    EXPECT_EQ(u.Neuzeichnungen, 2);
    Regler<QPushButton>(d, "cmdAbbrechen")->click();
    EXPECT_EQ(d.Kopien(), 0);
    EXPECT_EQ(u.Dok->PageSetup().PaperSize(), clsPageSetup::kA3);
}

TEST(Druckdialog, DruckenNimmtBlaetterUndKopien)
{
    Druckumgebung u;
    frmDrucken d(*u.Dok, u.Meldung, {});
    EXPECT_EQ(d.PaperNum(), 1);
    // Id 3 of the paper selection group; PaperNum() still reports the starting 1 until Drucken is
    // clicked.
    Regler<QButtonGroup>(d, "grpPapierauswahl")->button(3)->setChecked(true);
    Regler<QLineEdit>(d, "txtKopien")->setText(QStringLiteral("2.6"));
    Regler<QCheckBox>(d, "chkPdf")->setChecked(false);
    // Checked after setChecked(false): a disabled box means the click would ask for a PDF file,
    // which this test does not answer.
    if (!Regler<QCheckBox>(d, "chkPdf")->isEnabled())
        GTEST_SKIP() << "ohne Drucker fragt Drucken nach einer PDF-Datei";
    Regler<QPushButton>(d, "cmdDrucken")->click();
    EXPECT_EQ(d.PaperNum(), 3);
    EXPECT_EQ(d.Kopien(), 3); // the numeric value, rounded
    EXPECT_TRUE(d.PdfDatei().isEmpty());
}

namespace {

// An A4 portrait page layout: two page maps side by side with legend and
// scale bar, a title above them.
struct Layoutumgebung : Druckumgebung
{
    // Keeps map 1 by always removing index 2 while more than one map exists, and removes texts
    // from the front. With breite 800 the two new frames span x 10..390 and 410..790 and y
    // 100..hoehe-10. The title spans 20..780 across and 20..80 down.
    Layoutumgebung()
    {
        while (Dok->Karten().Count() > 1)
            Modellzugang(*Dok).KarteEntfernen(2);
        while (Dok->Texte().Count() > 0)
            Modellzugang(*Dok).TextEntfernen(1);
        const clsPageSetup& s = Dok->PageSetup();
        const int breite = static_cast<int>(s.DruckbreiteBildschirm());
        const int hoehe = static_cast<int>(s.DruckhoeheBildschirm());
        for (int i = 0; i < 2; ++i) {
            clsKarte* k = Modellzugang(*Dok).Karten().Add();
            k->RahmenSetzen(10 + i * breite / 2, 100, (i + 1) * breite / 2 - 10, hoehe - 10);
            k->SetLegendeAnzeigen(true);
            k->SetMassstabAnzeigen(true);
        }
        clsText* t = Modellzugang(*Dok).Texte().Add();
        t->SetText(QStringLiteral("Vertriebsgebiete"));
        clsFont f = t->Font();
        f.Size = 20;
        t->SetFont(f);
        t->SetRahmen(20, 20, breite - 20, 80);
        // Clears the changed flag so tests can tell whether a dialog marked the document changed.
        Dok->SetGeaendert(false);
    }

    // The frames of the page maps and the corners of the texts, as the file keeps them.
    std::vector<QRect> Rahmenliste() const
    {
        std::vector<QRect> r;
        // Page maps start at index 2, so map 1 is never listed. Texts are stored as a 1×1 rect at
        // their corner, so only their position is compared.
        for (int k = 2; k <= Dok->Karten().Count(); ++k) {
            const clsKarte* c = Dok->Karten().Item(k);
            r.push_back(QRect(QPoint(c->x1(), c->y1()), QPoint(c->x2(), c->y2())));
        }
        for (int i = 1; i <= Dok->Texte().Count(); ++i)
            r.push_back(QRect(Dok->Texte().Item(i)->x1(), Dok->Texte().Item(i)->y1(), 1, 1));
        return r;
    }

    // The smallest rectangle holding every frame and text.
    QRect Layoutrahmen() const
    {
        // Starts as a null QRect. Uniting a null rect with another yields the other, so the box
        // begins at the first frame, and it stays null when there are no frames or texts.
        QRect r;
        for (int k = 2; k <= Dok->Karten().Count(); ++k) {
            const clsKarte* c = Dok->Karten().Item(k);
            r |= QRect(QPoint(c->x1(), c->y1()), QPoint(c->x2(), c->y2()));
        }
        for (int i = 1; i <= Dok->Texte().Count(); ++i) {
            const clsText* t = Dok->Texte().Item(i);
            r |= QRect(QPoint(t->x1(), t->y1()), QPoint(t->x2(), t->y2()));
        }
        return r;
    }
};

}

TEST(SeiteEinrichten, NeuesPapierPasstDasLayoutAnUndIstEinSchritt)
{
    // Landscape A4 and portrait A3: the layout keeps its proportions and
    // fills the new page instead of running off it or keeping a corner.
    const struct
    {
        bool quer;
        int papier;
    } faelle[] = {{true, clsPageSetup::kA4}, {false, clsPageSetup::kA3}, {true, clsPageSetup::kA3}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(QStringLiteral("quer %1, Papier %2").arg(fall.quer).arg(fall.papier).toStdString());
        Layoutumgebung u;
        const QRect vorher = u.Layoutrahmen();
        const std::vector<QRect> rahmen = u.Rahmenliste();
        // A copy of map 2, kept for its legend and scale-bar font sizes before scaling.
        const clsKarte alt = *u.Dok->Karten().Item(2);
        const double schriftVorher = u.Dok->Texte().Item(1)->Font().Size;
        const int a = u.Dok->Karten().Item(2)->x2() - u.Dok->Karten().Item(2)->x1();
        const int b = u.Dok->Karten().Item(2)->y2() - u.Dok->Karten().Item(2)->y1();
        clsVerlauf& verlauf = clsVerlauf::Von(*u.Dok);
        // Counted before the dialog opens, so the test can check that OK adds exactly one step.
        const int schritte = static_cast<int>(verlauf.RueckgaengigNamen().size());

        frmSeiteEinrichten d(*u.Dok, u.Meldung, [&u] { ++u.Neuzeichnungen; });
        Regler<QComboBox>(d, "cboPapier")
            ->setCurrentIndex(Papiereintrag(Regler<QComboBox>(d, "cboPapier"), fall.papier));
        if (fall.quer)
            Regler<QRadioButton>(d, "optQuerformat")->setChecked(true);
        // Nothing reaches the document before "OK".
        EXPECT_EQ(u.Dok->PageSetup().PaperSize(), clsPageSetup::kA4);
        EXPECT_FALSE(u.Dok->Geaendert());
        // Queued before the click because OK asks whether to scale the layout in the same ratio;
        // Ja scales it.
        u.Meldung.Antworten.push_back(MeldungAntwort::Ja);
        Regler<QPushButton>(d, "cmdOk")->click();
        ASSERT_EQ(u.Meldung.Texte.size(), 1);
        EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("im gleichen Verhältnis")));
        EXPECT_EQ(u.Meldung.Knoepfe.front(), MeldungKnoepfe::JaNein);
        EXPECT_EQ(u.Dok->PageSetup().PaperSize(), fall.papier);
        EXPECT_EQ(u.Dok->PageSetup().Orientation(), fall.quer ? clsPageSetup::kQuerformat : clsPageSetup::kHochformat);

        const clsPageSetup& s = u.Dok->PageSetup();
        const QRect nachher = u.Layoutrahmen();
        // On the page, and filling it on the tighter side.
        EXPECT_GE(nachher.left(), 0);
        EXPECT_GE(nachher.top(), 0);
        EXPECT_LE(nachher.right(), s.DruckbreiteBildschirm());
        EXPECT_LE(nachher.bottom(), s.DruckhoeheBildschirm());
        // The expected scale is the tighter of width and height: the new printable size over the
        // old extent plus the 10 px edge gap. For example, with old right 790, bottom 990 and a
        // new area of 1200×1000, the ratios are 1.5 and 1.0, so faktor is 1.0.
        const double faktor = std::min(s.DruckbreiteBildschirm() / (vorher.right() + 10.0),
                                       s.DruckhoeheBildschirm() / (vorher.bottom() + 10.0));
        EXPECT_NEAR(nachher.width(), vorher.width() * faktor, 3);
        EXPECT_NEAR(nachher.height(), vorher.height() * faktor, 3);
        // Frames, texts, legends and scale bars alike.
        const clsKarte& k = *u.Dok->Karten().Item(2);
        // Map 2's width-to-height ratio must survive scaling to within 0.01.
        EXPECT_NEAR(static_cast<double>(k.x2() - k.x1()) / (k.y2() - k.y1()), static_cast<double>(a) / b, 0.01);
        EXPECT_NEAR(u.Dok->Texte().Item(1)->Font().Size, schriftVorher * faktor, 0.5);
        EXPECT_NEAR(k.LegendeFont().Size, alt.LegendeFont().Size * faktor, 0.5);
        EXPECT_NEAR(k.MassstabFont().Size, alt.MassstabFont().Size * faktor, 0.5);
        // Paper and orientation together cause one redraw, on OK only.
        EXPECT_EQ(u.Neuzeichnungen, 1);

        // One undo step puts paper, orientation and layout back.
        verlauf.Abschliessen();
        ASSERT_EQ(static_cast<int>(verlauf.RueckgaengigNamen().size()), schritte + 1);
        EXPECT_EQ(verlauf.RueckgaengigNamen().last(), QStringLiteral("Seite einrichten"));
        ASSERT_TRUE(verlauf.Rueckgaengig());
        EXPECT_EQ(u.Dok->PageSetup().PaperSize(), clsPageSetup::kA4);
        EXPECT_EQ(u.Dok->PageSetup().Orientation(), clsPageSetup::kHochformat);
        // Compared exactly, so undo must restore the stored frames rather than scale them back.
        EXPECT_EQ(u.Rahmenliste(), rahmen);
        EXPECT_EQ(u.Dok->Texte().Item(1)->Font().Size, schriftVorher);
    }
}

// With Nein the new orientation applies but the layout keeps every position.
TEST(SeiteEinrichten, NeinLaesstDasLayoutWieEsIst)
{
    Layoutumgebung u;
    const QRect vorher = u.Layoutrahmen();
    frmSeiteEinrichten d(*u.Dok, u.Meldung, {});
    Regler<QRadioButton>(d, "optQuerformat")->setChecked(true);
    u.Meldung.Antworten.push_back(MeldungAntwort::Nein);
    Regler<QPushButton>(d, "cmdOk")->click();
    EXPECT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_EQ(u.Dok->PageSetup().Orientation(), clsPageSetup::kQuerformat);
    EXPECT_EQ(u.Layoutrahmen(), vorher);
}

TEST(SeiteEinrichten, AbbrechenUndEscapeLassenAllesWieEsWar)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Abbrechen");
        Layoutumgebung u;
        const QRect vorher = u.Layoutrahmen();
        const clsPageSetup& s = u.Dok->PageSetup();
        const int32_t links = s.LeftMargin();
        // The callback counts redraws so the test can confirm below that none happened.
        frmSeiteEinrichten d(*u.Dok, u.Meldung, [&u] { ++u.Neuzeichnungen; });
        d.show();
        Regler<QComboBox>(d, "cboPapier")
            ->setCurrentIndex(Papiereintrag(Regler<QComboBox>(d, "cboPapier"), clsPageSetup::kA3));
        Regler<QRadioButton>(d, "optQuerformat")->setChecked(true);
        Regler<QDoubleSpinBox>(d, "spnRandLinks")->setValue(25);
        if (escape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            Regler<QPushButton>(d, "cmdAbbrechen")->click();
        // Escape and the cancel button must both reject the dialog and drop the paper, orientation
        // and margin edits.
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(s.PaperSize(), clsPageSetup::kA4);
        EXPECT_EQ(s.Orientation(), clsPageSetup::kHochformat);
        EXPECT_EQ(s.LeftMargin(), links);
        // The 25 mm left margin was never applied, so the setup still uses the printer's margins.
        EXPECT_FALSE(s.EigeneRaender());
        EXPECT_EQ(u.Layoutrahmen(), vorher);
        EXPECT_FALSE(u.Dok->Geaendert());
        EXPECT_EQ(u.Neuzeichnungen, 0);
        EXPECT_TRUE(u.Meldung.Texte.isEmpty());
    }
}

TEST(SeiteEinrichten, RaenderInMillimeternGrenzenDenDruckbereichEin)
{
    Layoutumgebung u;
    clsVerlauf& verlauf = clsVerlauf::Von(*u.Dok);
    frmSeiteEinrichten d(*u.Dok, u.Meldung, {});
    // The printer's margins are shown to start with.
    const QMarginsF drucker = u.Dok->PageSetup().RaenderMm();
    EXPECT_NEAR(Regler<QDoubleSpinBox>(d, "spnRandLinks")->value(), drucker.left(), 0.05);
    EXPECT_NEAR(Regler<QDoubleSpinBox>(d, "spnRandUnten")->value(), drucker.bottom(), 0.05);
    Regler<QDoubleSpinBox>(d, "spnRandLinks")->setValue(20);
    Regler<QDoubleSpinBox>(d, "spnRandOben")->setValue(15);
    Regler<QDoubleSpinBox>(d, "spnRandRechts")->setValue(20);
    Regler<QDoubleSpinBox>(d, "spnRandUnten")->setValue(15);
    u.Meldung.Antworten.push_back(MeldungAntwort::Ja);
    Regler<QPushButton>(d, "cmdOk")->click();
    const clsPageSetup& s = u.Dok->PageSetup();
    EXPECT_TRUE(s.EigeneRaender());
    // Converts millimetres to stored units: at 600 dpi, 600/25.4 ≈ 23.62, so 20 mm ≈ 472.
    const double pxProMm = s.Aufloesung() / 25.4;
    EXPECT_NEAR(s.LeftMargin(), 20 * pxProMm, 1);
    EXPECT_NEAR(s.TopMargin(), 15 * pxProMm, 1);
    // Right and bottom margins are stored as positions from the left and top edges, so the
    // margin's width is the paper size minus that position.
    EXPECT_NEAR(s.PapierBreite() - s.RightMargin(), 20 * pxProMm, 1);
    EXPECT_NEAR(s.PapierHoehe() - s.BottomMargin(), 15 * pxProMm, 1);
    // The layout moved inside the smaller printable area.
    const QRect r = u.Layoutrahmen();
    EXPECT_LE(r.right(), s.DruckbreiteBildschirm());
    EXPECT_LE(r.bottom(), s.DruckhoeheBildschirm());
    // Undo takes the margins back, redo brings them again.
    verlauf.Abschliessen();
    ASSERT_TRUE(verlauf.Rueckgaengig());
    EXPECT_FALSE(s.EigeneRaender());
    EXPECT_NEAR(s.RaenderMm().left(), drucker.left(), 0.01);
    ASSERT_TRUE(verlauf.Wiederholen());
    EXPECT_TRUE(s.EigeneRaender());
    EXPECT_NEAR(s.LeftMargin(), 20 * pxProMm, 1);

    // "Ränder des Druckers" goes back to what the printer cannot print.
    frmSeiteEinrichten zurueck(*u.Dok, u.Meldung, {});
    EXPECT_NEAR(Regler<QDoubleSpinBox>(zurueck, "spnRandLinks")->value(), 20, 0.05);
    Regler<QPushButton>(zurueck, "cmdStandardraender")->click();
    EXPECT_NEAR(Regler<QDoubleSpinBox>(zurueck, "spnRandLinks")->value(), drucker.left(), 0.05);
    u.Meldung.Antworten.push_back(MeldungAntwort::Nein);
    Regler<QPushButton>(zurueck, "cmdOk")->click();
    EXPECT_FALSE(s.EigeneRaender());
    EXPECT_NEAR(s.RaenderMm().left(), drucker.left(), 0.01);
}

// The overlap strip only matters when a print spans several sheets. It is stored in the page setup
// even when the dialog is cancelled.
TEST(Druckdialog, UeberlappungGiltFuerPosterUndBleibtBeiDerSeite)
{
    Druckumgebung u;
    frmDrucken d(*u.Dok, u.Meldung, {});
    auto* streifen = Regler<QDoubleSpinBox>(d, "spnUeberlappung");
    EXPECT_EQ(streifen->value(), clsPageSetup::kStandardUeberlappung);
    EXPECT_FALSE(streifen->isEnabled()); // one sheet: nothing to glue
    // Id 2 of the paper selection group selects a multi-sheet print, which enables the overlap
    // field.
    Regler<QButtonGroup>(d, "grpPapierauswahl")->button(2)->setChecked(true);
    EXPECT_TRUE(streifen->isEnabled());
    streifen->setValue(15);
    // Cancel does not discard the overlap: it stays in the page setup and marks the document
    // changed.
    Regler<QPushButton>(d, "cmdAbbrechen")->click();
    EXPECT_EQ(u.Dok->PageSetup().Ueberlappung(), 15);
    EXPECT_TRUE(u.Dok->Geaendert());
    // The next print dialog starts with it.
    frmDrucken wieder(*u.Dok, u.Meldung, {});
    EXPECT_EQ(Regler<QDoubleSpinBox>(wieder, "spnUeberlappung")->value(), 15);
}
