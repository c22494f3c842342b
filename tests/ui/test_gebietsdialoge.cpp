/*
 * Tests the territory editor, the territory calculation dialog, the selection dialog and the
 * legend headings through their own buttons, text boxes, menu commands and the undo history. The
 * tests check both the document's model and what each dialog shows. The Editor fixture binds the
 * territory commands, records the name of each change the document reports and opens the editor
 * with its F6 command. Its helpers type ranges into the range box and press Enter. The program's
 * questions are answered ahead of time through U.Meldung's queued answers and inputs, and the
 * texts shown are read back from it. Areas come from the grid of codes 10000..10199 that
 * FlaechenMitte maps to map units.
 */
#include "Fensterumgebung.h"

#include "data/clsDaten.h"
#include "document/Modellzugang.h"
#include "data/clsFarbtabelle.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "flags/clsFahnen.h"
#include "import/Importassistent.h"
#include "territories/Ebenen.h"
#include "territories/clsGebiete.h"
#include "ui/Gebietsbefehle.h"
#include "ui/Start.h"
#include "ui/Tipps.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/frmAuswahl.h"
#include "ui/frmDetails.h"
#include "ui/frmEinzugsbereich.h"
#include "ui/frmGebieteBearbeiten.h"
#include "ui/frmGebieteBerechnen.h"
#include "ui/Farbfeld.h"
#include "ui/frmOptionen.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// The grid of the window tests: row r, column c is code 10000 + 20 r + c,
// a square of 100 map units with its lower left corner at (100 c, 100 r).
QPoint FlaechenMitte(Fensterumgebung& u, int plz)
{
    // i is the offset into the grid. Code 10045 gives i = 45: column 5, row 2, centre (550, 250)
    // in map units.
    const int i = plz - 10000;
    return u.Pixel(100 * (i % 20) + 50, 100 * (i / 20) + 50);
}

// Opens the territory editor the way a user does: through its command and its F6 shortcut. It
// records the name of each change the document reports.
struct Editor
{
    Fensterumgebung U;
    frmGebieteBearbeiten* D = nullptr;
    // The names of the changes in the order they were reported, used to check that an action makes
    // exactly the expected edit or none.
    QStringList Edits;

    Editor()
    {
        GebietsbefehleAnbinden(*U.F);
        // The listener is registered before the editor opens, so a change made just by opening it
        // would show up; the first test expects none.
        U.Dok().BeiAenderung([this](const Aenderung& was) { Edits << was.Name; });
        QAction* f6 = U.F->Befehl(QStringLiteral("GebieteBearbeiten"));
        EXPECT_TRUE(f6->isEnabled());
        // The command must be enabled and bound to F6 before it is triggered; both are checked as
        // part of opening.
        EXPECT_EQ(f6->shortcut(), QKeySequence(Qt::Key_F6));
        f6->trigger();
        D = U.F->findChild<frmGebieteBearbeiten*>();
        // D stays null when the command opened no editor, and tests assert on it before using it.
        if (D) {
            D->activateWindow();
            // Making the editor the active window lets key clicks and focus changes reach its
            // widgets. Tests rely on focus leaving a text field to have the typed text taken.
            QApplication::setActiveWindow(D);
        }
    }

    clsGebiete& G() { return Modellzugang(U.Dok()).Gebiete(); }
    // The number of the territory that holds code plz, 0 once no territory holds it, as the delete
    // tests show.
    int Gebiet(int plz) { return G().Gebgruppe(plz, 1); }

    // Types a line into the range box (replacing what is there) and presses Enter.
    void BereicheTippen(const QString& text)
    {
        Regler<QPlainTextEdit>(*D, "txtGebiete")->setFocus();
        // Selecting everything first means the typed text replaces the box's contents instead of
        // being added to them.
        Regler<QPlainTextEdit>(*D, "txtGebiete")->selectAll();
        QTest::keyClicks(Regler<QPlainTextEdit>(*D, "txtGebiete"), text);
        QTest::keyClick(Regler<QPlainTextEdit>(*D, "txtGebiete"), Qt::Key_Return);
    }
    // "Hinzufügen" and the new territory's range typed, its overlap with
    // the ranges there are confirmed.
    void GebietAnlegen(const QString& bereich)
    {
        Regler<QPushButton>(*D, "cmdHinzufuegen")->click();
        // Territory 1 covers all codes, so the new range overlaps it. The Ja answer is queued
        // before the typing, because Enter asks the question at once.
        U.Meldung.Antworten = {MeldungAntwort::Ja};
        BereicheTippen(bereich);
    }
    // Several lines at once (Enter would take the first line on its own).
    void BereicheEinfuegen(const QString& zeilen)
    {
        Regler<QPlainTextEdit>(*D, "txtGebiete")->setFocus();
        // setPlainText puts every line in before Enter, so all of them are taken together.
        Regler<QPlainTextEdit>(*D, "txtGebiete")->setPlainText(zeilen);
        QTest::keyClick(Regler<QPlainTextEdit>(*D, "txtGebiete"), Qt::Key_Return);
    }
};

} // namespace

TEST(Gebietseditor, OeffnetMitF6SperrtUndGibtBeimSchliessenFrei)
{
    Editor e;
    ASSERT_NE(e.D, nullptr);
    EXPECT_TRUE(e.D->isVisible());
    // While the editor is open, the window reports the edit Gebiete and locks commands such as
    // New.
    EXPECT_EQ(e.U.F->Edit(), QStringLiteral("Gebiete"));
    EXPECT_FALSE(e.U.F->Befehl(QStringLiteral("Knopf:Neu"))->isEnabled()) << "file commands locked";
    ASSERT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 1);
    EXPECT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->item(0)->text(),
              e.G().Item(2)->Text() + QStringLiteral(" (00001)"));
    // Territory 1's box shows its single range covering every code, with the country mark D.
    EXPECT_EQ(Regler<QPlainTextEdit>(*e.D, "txtGebiete")->toPlainText(), QStringLiteral("00000;99999;D"));
    // The colour field holds six hex digits.
    EXPECT_EQ(Regler<QLineEdit>(*e.D, "txtFarbe")->text().size(), 6);

    Regler<QPushButton>(*e.D, "cmdOK")->click();
    QApplication::processEvents();
    EXPECT_TRUE(e.U.F->Edit().isEmpty());
    EXPECT_TRUE(e.U.F->Befehl(QStringLiteral("Knopf:Neu"))->isEnabled());
    // Opening and pressing OK without a change records no edit.
    EXPECT_TRUE(e.Edits.isEmpty()) << "closing without a change is no edit";

    // The command line's /F6 opens it after start.
    Startauftrag a;
    // A start order carrying the /F6 switch opens the editor again once the document starts.
    a.Schalter = QStringLiteral("/F6");
    DokumentStarten(*e.U.F, a);
    auto* zweiter = e.U.F->findChild<frmGebieteBearbeiten*>();
    ASSERT_NE(zweiter, nullptr);
    EXPECT_TRUE(zweiter->isVisible());
    zweiter->close();
}

TEST(Gebietseditor, HinzufuegenUmbenennenUmfaerben)
{
    Editor e;
    Regler<QPushButton>(*e.D, "cmdHinzufuegen")->click();
    ASSERT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 2);
    // The added territory takes the next free number, 2, and becomes the current one.
    EXPECT_EQ(e.D->AktuelleNummer(), 2);
    EXPECT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->currentItem()->text(),
              QStringLiteral("Neuer PLZ-Bereich (00002)"));
    // Its colour is palette entry 2 of the options.
    EXPECT_EQ(e.G().ItemNr(2)->Color(), e.U.App->Options().Farben(2));

    Regler<QPlainTextEdit>(*e.D, "txtText")->setFocus();
    Regler<QPlainTextEdit>(*e.D, "txtText")->selectAll();
    QTest::keyClicks(Regler<QPlainTextEdit>(*e.D, "txtText"), QStringLiteral("Nord"));
    // Moving the focus out of the text field commits the typed name.
    Regler<QLineEdit>(*e.D, "txtURL")->setFocus(); // leaving the text takes it
    EXPECT_EQ(e.G().ItemNr(2)->Text(), QStringLiteral("Nord"));
    EXPECT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->currentItem()->text(), QStringLiteral("Nord (00002)"));

    // The label stays where it was: only the colour changes, the territory moves to the end.
    e.G().ItemNr(2)->SetX(77);
    // A third territory is added so that moving 2 to the end of the list can be observed.
    e.G().Add(0, 0, 3, QStringLiteral("Drei"), 1, {});
    e.D->NummerAuswaehlen(2);
    Regler<QLineEdit>(*e.D, "txtFarbe")->setFocus();
    Regler<QLineEdit>(*e.D, "txtFarbe")->selectAll();
    QTest::keyClicks(Regler<QLineEdit>(*e.D, "txtFarbe"), QStringLiteral("ff0000"));
    // A colour typed in lower case is shown in upper case.
    EXPECT_EQ(Regler<QLineEdit>(*e.D, "txtFarbe")->text(), QStringLiteral("FF0000"));
    QTest::keyClick(Regler<QLineEdit>(*e.D, "txtFarbe"), Qt::Key_Return);
    // The typed FF0000 is stored as 255 (0x0000FF): the first pair of digits ends up in the lowest
    // byte.
    EXPECT_EQ(e.G().ItemNr(2)->Color(), 255u);
    // After the colour change, territory 2 sits at the last position, Count().
    EXPECT_EQ(e.G().Item(e.G().Count())->Nr(), 2);
    EXPECT_EQ(e.G().ItemNr(2)->X(), 77);

    // "Palette..." with a chosen colour, and cancelled.
    e.D->Farbdialog = [](uint32_t& f) {
        f = 0x00FF00;
        return true;
    };
    Regler<QPushButton>(*e.D, "cmdFarbe")->click();
    EXPECT_EQ(e.G().ItemNr(2)->Color(), 0x00FF00u);
    // A hook that returns false stands for a cancelled dialog; the colour stays 0x00FF00.
    e.D->Farbdialog = [](uint32_t&) { return false; };
    Regler<QPushButton>(*e.D, "cmdFarbe")->click();
    EXPECT_EQ(e.G().ItemNr(2)->Color(), 0x00FF00u);
    EXPECT_TRUE(e.Edits.contains(QStringLiteral("PLZ-Bereich ändern")));
    e.D->close();
}

TEST(Gebietseditor, KlickUndRechteckAufDerKarte)
{
    Editor e;
    Regler<QPushButton>(*e.D, "cmdHinzufuegen")->click();
    // The number of border segments before the click, to show that the outlines change at once.
    const size_t segmenteVorher = e.G().Gebietsgrenzen().size();
    // A click on a square's centre gives that code to the current territory, 2.
    e.U.Klick(FlaechenMitte(e.U, 10005));
    EXPECT_EQ(e.Gebiet(10005), 2);
    EXPECT_EQ(e.Gebiet(10004), 1);
    EXPECT_NE(e.G().Gebietsgrenzen().size(), segmenteVorher) << "the outlines follow at once";
    EXPECT_TRUE(Regler<QPlainTextEdit>(*e.D, "txtGebiete")->toPlainText().contains(QStringLiteral("10005;D")))
        << Regler<QPlainTextEdit>(*e.D, "txtGebiete")->toPlainText().toStdString();

    // A rectangle round row 1, columns 10..12: exactly those three areas.
    e.U.Drag(e.U.Pixel(990, 210), e.U.Pixel(1310, 90));
    for (int plz : {10030, 10031, 10032})
        EXPECT_EQ(e.Gebiet(plz), 2) << plz;
    for (int plz : {10029, 10033, 10010, 10050})
        EXPECT_EQ(e.Gebiet(plz), 1) << plz;
    EXPECT_TRUE(e.Edits.contains(QStringLiteral("PLZ-Gebiete zuordnen")));

    // The outlines are those a full rebuild gives.
    std::vector<Grenzsegment> teilweise = e.G().Gebietsgrenzen();
    e.G().GrenzenBilden();
    EXPECT_EQ(teilweise.size(), e.G().Gebietsgrenzen().size());
    e.D->close();
}

TEST(Gebietseditor, GetippteBereicheUndFehleingaben)
{
    Editor e;
    Regler<QPushButton>(*e.D, "cmdHinzufuegen")->click();
    // 10100..10119 is all of row 5.
    e.BereicheTippen(QStringLiteral("10100;10119"));
    for (int plz : {10100, 10110, 10119})
        EXPECT_EQ(e.Gebiet(plz), 2) << plz;
    EXPECT_EQ(e.Gebiet(10120), 1);

    // Each faulty input is answered Nein, and nothing may change until the input is confirmed.
    const struct
    {
        QString eingabe;
        QString meldung;
    } faelle[] = {
        {"10150;10140", "umgekehrt"},
        {"10150;100000", "außerhalb von 0 bis 99999"},
        {"10150;10160;XY", "Das Land \"XY\" gibt es nicht."},
        {"10100;10119\n10110;10130", "überschneidet sich"},
    };
    for (const auto& f : faelle) {
        e.U.Meldung.Texte.clear();
        // Nein rejects the faulty input, so territory 2 keeps only 10100..10119.
        e.U.Meldung.Antworten = {MeldungAntwort::Nein};
        e.BereicheEinfuegen(f.eingabe);
        ASSERT_EQ(e.U.Meldung.Texte.size(), 1) << f.eingabe.toStdString();
        EXPECT_TRUE(e.U.Meldung.Texte[0].contains(f.meldung)) << e.U.Meldung.Texte[0].toStdString();
        EXPECT_EQ(e.Gebiet(10150), 1) << "nothing changes until confirmed";
        EXPECT_EQ(e.Gebiet(10130), 1);
        EXPECT_EQ(e.Gebiet(10100), 2);
    }
    // Confirmed, the overlapping input is taken.
    e.U.Meldung.Antworten = {MeldungAntwort::Ja};
    // Ja takes both overlapping lines, so 10130 from the second one also goes to territory 2.
    e.BereicheEinfuegen(QStringLiteral("10100;10119\n10110;10130"));
    EXPECT_EQ(e.Gebiet(10130), 2);

    // A line naming another territory gives that territory the range.
    Regler<QPushButton>(*e.D, "cmdHinzufuegen")->click();
    ASSERT_TRUE(e.D->NummerAuswaehlen(2));
    // The second line starts with territory number 3, so 10125..10130 go to territory 3. Territory
    // 2's box then shows only its own line.
    e.BereicheEinfuegen(QStringLiteral("10100;10119\n3;10125;10130;D"));
    EXPECT_EQ(e.Gebiet(10126), 3);
    EXPECT_EQ(e.Gebiet(10119), 2);
    EXPECT_EQ(Regler<QPlainTextEdit>(*e.D, "txtGebiete")->toPlainText().trimmed(), QStringLiteral("10100;10119;D"));
    e.D->close();
}

TEST(Gebietseditor, LoeschenUndZusammenfuehren)
{
    Editor e;
    e.U.Meldung.Texte.clear();
    Regler<QPushButton>(*e.D, "cmdLoeschen")->click();
    ASSERT_EQ(e.U.Meldung.Texte.size(), 1);
    // With only one territory left, deleting is refused with a message and the list keeps its one
    // entry.
    EXPECT_EQ(e.U.Meldung.Texte[0], QStringLiteral("Das letzte bestehende Gebiet kann nicht gelöscht werden."));
    EXPECT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 1);

    Regler<QPushButton>(*e.D, "cmdHinzufuegen")->click();
    e.BereicheTippen(QStringLiteral("10100;10119"));
    Regler<QPushButton>(*e.D, "cmdHinzufuegen")->click();
    e.BereicheTippen(QStringLiteral("10150;10159"));
    ASSERT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 3);

    // Territory 2 goes into territory 3.
    e.D->NummerAuswaehlen(2);
    e.U.Meldung.Antworten = {MeldungAntwort::Ja};
    e.U.Meldung.Eingaben = {QStringLiteral("3")};
    Regler<QPushButton>(*e.D, "cmdLoeschen")->click();
    EXPECT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 2);
    // Position 0 means that territory 2 no longer exists.
    EXPECT_EQ(e.G().Position(2), 0);
    for (int plz : {10100, 10119, 10150, 10159})
        EXPECT_EQ(e.Gebiet(plz), 3) << plz;
    // After the merge the target territory becomes the current one, and its box shows the merged
    // ranges.
    EXPECT_EQ(e.D->AktuelleNummer(), 3);
    EXPECT_FALSE(Regler<QPlainTextEdit>(*e.D, "txtGebiete")->toPlainText().isEmpty());

    // Cancel: nothing is deleted.
    e.U.Meldung.Antworten = {MeldungAntwort::Abbrechen};
    Regler<QPushButton>(*e.D, "cmdLoeschen")->click();
    EXPECT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 2);
    EXPECT_EQ(e.Gebiet(10150), 3);
    e.D->close();
}

TEST(Gebietseditor, AuswahlBehaeltNurDieAngehakten)
{
    Editor e;
    // This adds territories 2..5 with ranges 10100–10109, 10110–10119, 10120–10129 and
    // 10130–10139.
    for (int k = 0; k < 4; ++k) {
        Regler<QPushButton>(*e.D, "cmdHinzufuegen")->click();
        e.BereicheTippen(QStringLiteral("%1;%2").arg(10100 + 10 * k).arg(10109 + 10 * k));
    }
    ASSERT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 5);
    e.D->NummerAuswaehlen(3);
    bool gesehen = false;
    // The selection dialog runs modally, so the lambda is queued before the click and runs inside
    // the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* a = qobject_cast<frmAuswahl*>(QApplication::activeModalWidget());
        ASSERT_NE(a, nullptr);
        gesehen = true;
        EXPECT_TRUE(Regler<QPushButton>(*a, "cmdOK")->isEnabled());
        for (int i = 0; i < Regler<QListWidget>(*a, "lstGebiete")->count(); ++i)
            Regler<QListWidget>(*a, "lstGebiete")->item(i)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(Regler<QPushButton>(*a, "cmdOK")->isEnabled()) << "nothing ticked, nothing to keep";
        for (int i = 0; i < Regler<QListWidget>(*a, "lstGebiete")->count(); ++i) {
            const QString t = Regler<QListWidget>(*a, "lstGebiete")->item(i)->text();
            // Only territories 3 and 5 are ticked, so only they are kept.
            if (t.endsWith(QLatin1String("(00003)")) || t.endsWith(QLatin1String("(00005)")))
                Regler<QListWidget>(*a, "lstGebiete")->item(i)->setCheckState(Qt::Checked);
        }
        Regler<QPushButton>(*a, "cmdOK")->click();
    });
    Regler<QPushButton>(*e.D, "cmdAuswahl")->click();
    EXPECT_TRUE(gesehen);
    ASSERT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 2);
    EXPECT_EQ(e.G().Count(), 3);
    EXPECT_EQ(e.Gebiet(10110), 3);
    EXPECT_EQ(e.Gebiet(10130), 5);
    // The areas of deleted territories, territory 1's included, end up held by no territory.
    EXPECT_EQ(e.Gebiet(10100), 0) << "the others' areas leave the map";
    EXPECT_EQ(e.Gebiet(10000), 0);
    e.D->close();
}

// "Auswahl" deletes the territories not ticked as one edit of the
// assignment that names every deleted territory, one without areas too,
// and has the whole picture drawn again (their labels go); one undo step
// brings them back.
TEST(Gebietseditor, AuswahlIstEinSchrittUndNenntDieGeloeschtenGebiete)
{
    Editor e;
    for (int k = 0; k < 3; ++k) {
        Regler<QPushButton>(*e.D, "cmdHinzufuegen")->click();
        e.BereicheTippen(QStringLiteral("%1;%2").arg(10100 + 10 * k).arg(10109 + 10 * k));
    }
    // Territory 5 has no areas, yet it still has to be named in the change notice.
    Regler<QPushButton>(*e.D, "cmdHinzufuegen")->click(); // territory 5, no areas
    ASSERT_EQ(e.G().Count(), 6);
    clsVerlauf& verlauf = clsVerlauf::Von(e.U.Dok());
    // Closing the open step first makes the undo count a clean starting point.
    verlauf.Abschliessen();
    const int schritte = static_cast<int>(verlauf.RueckgaengigNamen().size());
    std::vector<Aenderung> gemeldet;
    e.U.Dok().BeiAenderung([&gemeldet](const Aenderung& was) { gemeldet.push_back(was); });
    // Only territory 3 stays ticked, so 1, 2, 4 and 5 are deleted in one action.
    QTimer::singleShot(0, [&] {
        auto* a = qobject_cast<frmAuswahl*>(QApplication::activeModalWidget());
        ASSERT_NE(a, nullptr);
        QListWidget* liste = Regler<QListWidget>(*a, "lstGebiete");
        for (int i = 0; i < liste->count(); ++i)
            liste->item(i)->setCheckState(liste->item(i)->text().endsWith(QLatin1String("(00003)")) ? Qt::Checked
                                                                                                    : Qt::Unchecked);
        Regler<QPushButton>(*a, "cmdOK")->click();
    });
    Regler<QPushButton>(*e.D, "cmdAuswahl")->click();
    ASSERT_EQ(e.G().Count(), 2);
    EXPECT_EQ(e.Gebiet(10110), 3);
    ASSERT_EQ(gemeldet.size(), 1u);
    const Aenderung& was = gemeldet[0];
    EXPECT_EQ(was.Name, QStringLiteral("PLZ-Bereiche zuordnen"));
    EXPECT_EQ(was.Art, Aenderungsart::Gebietszuordnung);
    EXPECT_TRUE(was.Alles) << "the labels of the deleted territories go";
    std::vector<int> gebiete = was.Gebiete;
    // Sorted first, so the check does not depend on the order in which the territories are named.
    std::sort(gebiete.begin(), gebiete.end());
    EXPECT_EQ(gebiete, (std::vector<int>{1, 2, 4, 5}));

    verlauf.Abschliessen();
    ASSERT_EQ(static_cast<int>(verlauf.RueckgaengigNamen().size()), schritte + 1);
    EXPECT_EQ(verlauf.RueckgaengigNamen().last(), QStringLiteral("PLZ-Bereiche zuordnen"));
    // One undo brings back all the deleted territories and their areas.
    ASSERT_TRUE(verlauf.Rueckgaengig());
    EXPECT_EQ(e.G().Count(), 6);
    EXPECT_EQ(e.Gebiet(10100), 2);
    EXPECT_EQ(e.Gebiet(10120), 4);
    e.D->close();
}

// Outlining and centring a territory of the list work on its outline as a
// value: the territories' outline field stays as it was.
TEST(Gebietseditor, HervorhebenUndZentrierenSchreibenKeinenUmrissInsModell)
{
    Fensterumgebung u;
    clsGebiete& g = Modellzugang(u.Dok()).Gebiete();
    g.Add(0, 0, 2, QStringLiteral("Mitte"), 0xFF, {});
    // 10021 and 10041 are column 1 of rows 1 and 2, one square above the other. Their outline has
    // 6 unit edges: 2 × 4 minus the shared edge counted on both sides.
    g.AddGebietsGruppe({10021, 10021, 2, 1});
    g.AddGebietsGruppe({10041, 10041, 2, 1});
    Modellzugang(u.Dok()).GrenzenBilden();
    const int position = g.Position(2);
    ASSERT_GT(position, 0);
    const std::vector<Grenzsegment> umriss = u.Dok().Gebiete().UmrissVon(position);
    ASSERT_EQ(umriss.size(), 6u) << "two squares one above the other";

    // Territory position 0 is built as an empty outline, so the model's outline count reads 0.
    Modellzugang(u.Dok()).Gebiete().GrenzenBildenGebiet(0); // an empty outline
    // Highlighting takes the outline as a value for the view; the model's outline count stays 0.
    u.F->GebietHervorheben(position);
    EXPECT_EQ(u.F->picAnsicht->Hervorhebung().size(), umriss.size());
    EXPECT_EQ(u.Dok().Gebiete().GebietsumrissCount(), 0);

    u.F->GebietZentrieren(position);
    EXPECT_EQ(u.Dok().Gebiete().GebietsumrissCount(), 0);

    // Position 0 clears the highlight.
    u.F->GebietHervorheben(0);
    EXPECT_TRUE(u.F->picAnsicht->Hervorhebung().empty());
}

TEST(Gebietseditor, UeberschneidungenZentrierenUndZuruecknehmen)
{
    Editor e;
    QString gebiete, bereiche;
    // The document's ranges before the editing, which the editor's undo button must restore.
    e.G().GebietezuText(gebiete, bereiche);
    Regler<QPushButton>(*e.D, "cmdHinzufuegen")->click();
    e.U.Meldung.Antworten = {MeldungAntwort::Ja};
    e.BereicheTippen(QStringLiteral("10100;10119"));
    // Territory 1 covers everything, so 2's range overlaps it.
    e.U.Meldung.Texte.clear();
    // The first Ja goes to the overlap notice, the second to the correction question. A third text
    // then reports what the correction changed.
    e.U.Meldung.Antworten = {MeldungAntwort::Ja, MeldungAntwort::Ja};
    Regler<QPushButton>(*e.D, "cmdUeberschneidungen")->click();
    ASSERT_EQ(e.U.Meldung.Texte.size(), 3); // the overlap, the question, what the correction changed
    EXPECT_TRUE(e.U.Meldung.Texte[1].startsWith(QStringLiteral("Es wurde insgesamt 1 Überschneidung von")));
    // After the correction, territory 1 no longer claims the whole range, so the overlap is gone.
    EXPECT_FALSE(e.D->Bereiche().contains(QStringLiteral("00001;00000;99999;D"))) << e.D->Bereiche().toStdString();
    EXPECT_EQ(e.Gebiet(10110), 2);
    EXPECT_EQ(e.Gebiet(10000), 1);

    // An off-place label position shows whether centring moves territory 1's label.
    e.G().ItemNr(1)->SetX(5);
    Regler<QPushButton>(*e.D, "cmdZentrieren")->click();
    EXPECT_NE(e.G().ItemNr(1)->X(), 5);
    EXPECT_NE(e.G().ItemNr(2)->X(), 0);

    // The editor's undo button restores the ranges from before the editing and takes out territory
    // 2.
    Regler<QPushButton>(*e.D, "cmdRueckgaengig")->click();
    QString gebiete2, bereiche2;
    e.G().GebietezuText(gebiete2, bereiche2);
    EXPECT_EQ(bereiche2, bereiche);
    EXPECT_EQ(e.G().Count(), 2);
    EXPECT_EQ(e.Gebiet(10110), 1);
    EXPECT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 1);
    e.D->close();
}

TEST(Gebietsberechnung, DialogErstelltGebiete)
{
    Fensterumgebung u;
    GebietsbefehleAnbinden(*u.F);
    QAction* befehl = u.F->Befehl(QStringLiteral("GebieteBerechnen"));
    ASSERT_TRUE(befehl->isEnabled());
    befehl->trigger();
    auto* d = u.F->findChild<frmGebieteBerechnen*>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(u.F->Befehl(QStringLiteral("Knopf:Neu"))->isEnabled());
    // The calculation dialog lists only the one country, already ticked.
    ASSERT_EQ(Regler<QListWidget>(*d, "lstLaender")->count(), 1);
    EXPECT_EQ(Regler<QListWidget>(*d, "lstLaender")->item(0)->text(), QStringLiteral("D-Deutschland"));
    EXPECT_EQ(Regler<QListWidget>(*d, "lstLaender")->item(0)->checkState(), Qt::Checked);

    // Three digits, several colours: the grid's codes 100xx and 101xx.
    d->optDetails[3]->click();
    d->optFarbig[1]->click();
    EXPECT_EQ(u.Dok().Gebiete().Details(), 3);
    EXPECT_TRUE(u.Dok().Gebiete().Farbig());
    u.Dok().SetGeaendert(false);
    // The changed flag is cleared first, so the test shows the calculation itself marks the
    // document as changed.
    Regler<QPushButton>(*d, "cmdBerechnen")->click();
    clsGebiete& g = Modellzugang(u.Dok()).Gebiete();
    ASSERT_EQ(g.Count(), 3);
    EXPECT_EQ(g.Item(2)->Text(), QStringLiteral("100"));
    EXPECT_EQ(g.Item(3)->Text(), QStringLiteral("101"));
    EXPECT_EQ(g.Gebgruppe(10050, 1), 100);
    EXPECT_EQ(g.Gebgruppe(10150, 1), 101);
    // Entry (1 + 100) mod 10 = 1 is palette colour 0.
    EXPECT_EQ(g.Item(2)->Color(), u.App->Options().Farben(0));
    // Territory 101 uses palette colour 1, the entry after territory 100's colour 0.
    EXPECT_EQ(g.Item(3)->Color(), u.App->Options().Farben(1));
    EXPECT_GT(g.GebietsgrenzenCount(), 0);
    EXPECT_TRUE(u.Dok().Geaendert());

    // No country ticked: nothing happens.
    Regler<QListWidget>(*d, "lstLaender")->item(0)->setCheckState(Qt::Unchecked);
    // Unticking the country stores 0 in the document's country selection.
    EXPECT_EQ(g.LaenderAuswahl()[1], 0);
    d->optDetails[0]->click();
    // With no country ticked, a new calculation adds no territories.
    Regler<QPushButton>(*d, "cmdBerechnen")->click();
    EXPECT_EQ(g.Count(), 3);

    // "Palette..." opens the options on their colours; the first one is the one colour.
    QTimer::singleShot(0, [] {
        if (auto* o = qobject_cast<frmOptionen*>(QApplication::activeModalWidget())) {
            o->txtFarbe[0]->SetFarbe(0x00FF00);
            o->accept();
        }
    });
    Regler<QPushButton>(*d, "cmdFarbe")->click();
    EXPECT_EQ(u.App->Options().Farben(0), 0x00FF00u);
    // The dialog's colour swatch shows the new first palette colour.
    EXPECT_EQ(Regler<QFrame>(*d, "shpFarbe")->palette().color(QPalette::Window), QColor(0, 0xFF, 0));

    u.Meldung.Texte.clear();
    // The note button shows exactly one message.
    Regler<QPushButton>(*d, "cmdAnmerkung")->click();
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_TRUE(u.Meldung.Texte[0].startsWith(QStringLiteral("Für Ahnenforscher")));

    Regler<QPushButton>(*d, "cmdSchliessen")->click();
    // Closing the dialog unlocks the file commands again.
    QApplication::processEvents();
    EXPECT_TRUE(u.F->Befehl(QStringLiteral("Knopf:Neu"))->isEnabled());
}

// "als neue Ebene über den Gebieten anlegen": the territories stay, the
// regions become the units of a new top level, in one undo step; the
// subdividing choice does not apply then.
TEST(Gebietsberechnung, EbeneUeberDenGebieten)
{
    Fensterumgebung u;
    GebietsbefehleAnbinden(*u.F);
    u.F->Befehl(QStringLiteral("GebieteBerechnen"))->trigger();
    auto* d = u.F->findChild<frmGebieteBerechnen*>();
    ASSERT_NE(d, nullptr);
    // Territories 100 and 101 are built first, so the level can be placed above them.
    d->optDetails[3]->click();
    Regler<QPushButton>(*d, "cmdBerechnen")->click();
    const clsGebiete& g = u.Dok().Gebiete();
    ASSERT_EQ(g.Count(), 3);

    auto* ebene = Regler<QCheckBox>(*d, "chkEbene");
    ebene->click();
    for (QCheckBox* c : d->findChildren<QCheckBox*>()) {
        // The subdividing checkbox is found by its text, and it must be disabled while the level
        // choice is ticked.
        if (c->text().startsWith(QStringLiteral("bereits vorhandene"))) {
            EXPECT_FALSE(c->isEnabled()) << "subdividing does not apply to a level";
        }
    }
    // Option 2 means two digits: region 10 is built above territories 100 and 101.
    d->optDetails[2]->click();
    // The document's text before the calculation; the undo must restore it byte for byte.
    const QByteArray gebiete = DokumentText(u.Dok());
    clsVerlauf& verlauf = clsVerlauf::Von(u.Dok());
    verlauf.Abschliessen();
    const auto schritte = verlauf.RueckgaengigNamen().size();
    Regler<QPushButton>(*d, "cmdBerechnen")->click();
    ASSERT_EQ(g.Count(), 3) << "the territories stay";
    EXPECT_EQ(g.Item(2)->Text(), QStringLiteral("100"));
    ASSERT_EQ(u.Dok().Ebenen().Anzahl(), 1);
    const Ebene* region = u.Dok().Ebenen().EbeneVon(2);
    EXPECT_EQ(region->Name, QStringLiteral("PLZ-Region"));
    ASSERT_EQ(region->Einheiten.size(), 1u);
    EXPECT_EQ(region->Einheiten[0].Name, QStringLiteral("10"));
    // Region 10 is made up of territories 100 and 101.
    EXPECT_EQ(u.Dok().Ebenen().Teile(2, region->Einheiten[0].Nr), (std::vector<int>{100, 101}));
    verlauf.Abschliessen();
    ASSERT_EQ(verlauf.RueckgaengigNamen().size(), schritte + 1);
    ASSERT_TRUE(verlauf.Rueckgaengig());
    EXPECT_EQ(DokumentText(u.Dok()), gebiete);

    // No country ticked: nothing happens, without a message.
    u.Meldung.Texte.clear();
    Regler<QListWidget>(*d, "lstLaender")->item(0)->setCheckState(Qt::Unchecked);
    Regler<QPushButton>(*d, "cmdBerechnen")->click();
    // Without a country no level is created and no message is shown.
    EXPECT_TRUE(u.Dok().Ebenen().Leer());
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());
    Regler<QPushButton>(*d, "cmdSchliessen")->click();
}

TEST(Gebietsberechnung, HaekchenFolgenRueckgaengigUndWiederholen)
{
    Fensterumgebung u;
    GebietsbefehleAnbinden(*u.F);
    VerlaufsbefehleAnbinden(*u.F);
    QAction* zurueck = u.F->Befehl(QStringLiteral("Knopf:Rückgängig"));
    QAction* vor = u.F->Befehl(QStringLiteral("Knopf:Wiederholen"));
    u.F->Befehl(QStringLiteral("GebieteBerechnen"))->trigger();
    auto* d = u.F->findChild<frmGebieteBerechnen*>();
    ASSERT_NE(d, nullptr);
    QListWidgetItem* deutschland = Regler<QListWidget>(*d, "lstLaender")->item(0);
    ASSERT_EQ(deutschland->checkState(), Qt::Checked);
    ASSERT_TRUE(d->optDetails[0]->isChecked());
    ASSERT_TRUE(d->optFarbig[0]->isChecked());

    // Three choices, one step each.
    deutschland->setCheckState(Qt::Unchecked);
    QApplication::processEvents();
    d->optDetails[2]->click();
    QApplication::processEvents();
    d->optFarbig[1]->click();
    QApplication::processEvents();
    ASSERT_EQ(u.Dok().Gebiete().LaenderAuswahl()[1], 0);

    // What the dialog shows (country ticked, subdivision, several colours).
    auto anzeige = [&] {
        int detail = -1;
        for (int i = 0; i < 4; ++i) {
            if (d->optDetails[i]->isChecked())
                detail = i;
        }
        return std::make_tuple(deutschland->checkState() == Qt::Checked, detail, d->optFarbig[1]->isChecked());
    };
    auto dokument = [&] {
        const clsGebiete& g = u.Dok().Gebiete();
        return std::make_tuple(g.LaenderAuswahl()[1] != 0, static_cast<int>(g.Details()), g.Farbig());
    };
    EXPECT_EQ(anzeige(), std::make_tuple(false, 2, true));
    // The undos run in reverse order. Colours go first, giving (false, 2, false); then detail,
    // giving (false, 0, false); then the country, giving (true, 0, false).
    const std::tuple<bool, int, bool> schritte[] = {{false, 2, false}, {false, 0, false}, {true, 0, false}};
    for (const auto& soll : schritte) {
        ASSERT_TRUE(zurueck->isEnabled());
        zurueck->trigger();
        EXPECT_EQ(dokument(), soll);
        EXPECT_EQ(anzeige(), soll) << "the dialog follows the undo";
    }
    // Redo ticks the country off again, and the dialog shows (false, 0, false).
    vor->trigger();
    EXPECT_EQ(anzeige(), std::make_tuple(false, 0, false)) << "and the redo";

    // The next choice works on the document as it is now.
    d->optFarbig[1]->click();
    EXPECT_EQ(dokument(), std::make_tuple(false, 0, true));
    EXPECT_EQ(anzeige(), dokument());
    d->close();
}

namespace {

// Territory 1 keeps rows 5..9; 2 holds row 0, 3 row 1 and 4 the first five
// areas of row 2: 3 shares 20 edges with 2 and 5 with 4.
void DreiReihen(Editor& e)
{
    // The answer is queued before Enter, because the typed range for territory 1 makes the editor
    // ask.
    e.U.Meldung.Antworten = {MeldungAntwort::Ja}; // 1 lets go of 10000..10099
    e.BereicheEinfuegen(QStringLiteral("10100;10199"));
    // Rows 0 and 1 share 20 horizontal edges; row 1 and codes 10040..10044 share 5. That makes 2
    // the neighbour with the longest border to 3.
    for (const char* bereich : {"10000;10019", "10020;10039", "10040;10044"})
        e.GebietAnlegen(QString::fromLatin1(bereich));
    ASSERT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 4);
    ASSERT_EQ(e.Gebiet(10025), 3);
}

} // namespace

TEST(Gebietseditor, LoeschenSchlaegtDenNachbarnVorUndPrueftVorDemLoeschen)
{
    Editor e;
    DreiReihen(e);
    ASSERT_TRUE(e.D->NummerAuswaehlen(3));
    // The ranges as listed before deleting, which each rejected attempt must leave unchanged.
    const QString listeVorher = e.D->Bereiche();

    // Rejected targets change nothing: the territory and its areas stay.
    const struct
    {
        QString eingabe;
        QString meldung;
    } abgelehnt[] = {
        {"3", "Das Gebiet Nr. 3 ist das gelöschte Gebiet; wählen Sie ein anderes."},
        {"77", "Das Gebiet Nr. 77 gibt es nicht."},
        {"zwei", "Das Gebiet Nr. zwei gibt es nicht."},
        {"", ""}, // an empty answer cancels
    };
    for (const auto& f : abgelehnt) {
        e.U.Meldung.Texte.clear();
        // Vorgaben records the default answer offered with the input prompt.
        e.U.Meldung.Vorgaben.clear();
        e.U.Meldung.Antworten = {MeldungAntwort::Ja};
        e.U.Meldung.Eingaben = {f.eingabe};
        e.Edits.clear();
        Regler<QPushButton>(*e.D, "cmdLoeschen")->click();
        ASSERT_EQ(e.U.Meldung.Vorgaben.size(), 1) << f.eingabe.toStdString();
        // The default offered is 00002, the neighbour with 20 shared edges against 4's five.
        EXPECT_EQ(e.U.Meldung.Vorgaben[0], QStringLiteral("00002")) << "the neighbour with the longest border";
        if (!f.meldung.isEmpty()) {
            EXPECT_EQ(e.U.Meldung.Texte.last(), f.meldung);
        }
        EXPECT_EQ(e.G().Position(3) != 0, true) << f.eingabe.toStdString();
        EXPECT_EQ(e.Gebiet(10025), 3) << "the areas stay where they were";
        EXPECT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 4);
        EXPECT_EQ(e.D->AktuelleNummer(), 3);
        EXPECT_EQ(e.D->Bereiche(), listeVorher);
        EXPECT_TRUE(e.Edits.isEmpty()) << e.Edits.join(u',').toStdString();
    }

    // The proposal taken: 3's areas go to 2, whose box shows the merged range.
    e.U.Meldung.Antworten = {MeldungAntwort::Ja};
    // With no input queued, the offered default 00002 is taken as the answer.
    e.U.Meldung.Eingaben = {};
    Regler<QPushButton>(*e.D, "cmdLoeschen")->click();
    EXPECT_EQ(e.G().Position(3), 0);
    for (int plz : {10000, 10025, 10039})
        EXPECT_EQ(e.Gebiet(plz), 2) << plz;
    EXPECT_EQ(e.D->AktuelleNummer(), 2);
    const QString box = Regler<QPlainTextEdit>(*e.D, "txtGebiete")->toPlainText().trimmed();
    // 3's 10020..10039 joins 2's 10000..10019, giving a single range that ends at 10039.
    EXPECT_FALSE(box.contains(u'\n')) << "one merged range: " << box.toStdString();
    EXPECT_TRUE(box.endsWith(QStringLiteral("10039;D"))) << box.toStdString();
    EXPECT_FALSE(e.D->Bereiche().contains(QStringLiteral("00003;")));

    // "Nein": the areas of 4 are left without territory.
    ASSERT_TRUE(e.D->NummerAuswaehlen(4));
    // Nein deletes territory 4 without a target, so its areas end up held by no territory.
    e.U.Meldung.Antworten = {MeldungAntwort::Nein};
    Regler<QPushButton>(*e.D, "cmdLoeschen")->click();
    EXPECT_EQ(e.G().Position(4), 0);
    EXPECT_EQ(e.Gebiet(10042), 0);
    EXPECT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 2);
    e.D->close();
}

TEST(Gebietseditor, FolgtRueckgaengigUndWiederholen)
{
    Editor e;
    VerlaufsbefehleAnbinden(*e.U.F);
    QAction* zurueck = e.U.F->Befehl(QStringLiteral("Knopf:Rückgängig"));
    QAction* vor = e.U.F->Befehl(QStringLiteral("Knopf:Wiederholen"));
    Regler<QPushButton>(*e.D, "cmdHinzufuegen")->click();
    // Processing events closes the step of Hinzufügen, so the typed range becomes a separate step.
    QApplication::processEvents(); // one step per command
    e.U.Meldung.Antworten = {MeldungAntwort::Ja};
    e.BereicheTippen(QStringLiteral("10100;10119"));
    QApplication::processEvents();
    ASSERT_EQ(e.Gebiet(10110), 2);

    // Undo of the typed range: the editor shows territory 2 without it.
    ASSERT_TRUE(zurueck->isEnabled());
    // The first undo takes back the typed range, but territory 2 stays current, with an empty box.
    zurueck->trigger();
    EXPECT_EQ(e.Gebiet(10110), 1);
    EXPECT_EQ(e.D->AktuelleNummer(), 2);
    EXPECT_TRUE(Regler<QPlainTextEdit>(*e.D, "txtGebiete")->toPlainText().isEmpty())
        << Regler<QPlainTextEdit>(*e.D, "txtGebiete")->toPlainText().toStdString();
    EXPECT_FALSE(e.D->Bereiche().contains(QStringLiteral("00002;")));

    // Undo of "Hinzufügen": territory 2 leaves the list too.
    zurueck->trigger();
    EXPECT_EQ(e.G().Position(2), 0);
    ASSERT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 1);
    EXPECT_EQ(e.D->AktuelleNummer(), 1);

    // The next edit works on the document as it is now: 2 does not come back.
    e.U.Meldung.Antworten = {MeldungAntwort::Ja};
    // Territory 1's whole range is typed again; the check after it shows that territory 2 does not
    // come back.
    e.BereicheTippen(QStringLiteral("00000;99999"));
    QApplication::processEvents();
    EXPECT_EQ(e.G().Position(2), 0);
    EXPECT_EQ(e.Gebiet(10110), 1);
    QString gebiete, bereiche;
    e.G().GebietezuText(gebiete, bereiche);
    EXPECT_FALSE(bereiche.contains(QStringLiteral("00002;"))) << bereiche.toStdString();

    // Redo brings 2 back into the list.
    zurueck->trigger();
    ASSERT_TRUE(vor->isEnabled());
    vor->trigger();
    EXPECT_NE(e.G().Position(2), 0);
    EXPECT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 2);
    e.D->close();
}

TEST(Gebietseditor, AbgelehnteEingabeAendertNichtsUndFragtEinmal)
{
    Editor e;
    // Territory 2 gets 10100..10119 with the overlap confirmed.
    e.GebietAnlegen(QStringLiteral("10100;10119"));
    // The label placed by hand.
    clsGebiet* g = e.G().ItemNr(2);
    // A label placed by hand shows whether rejecting the input leaves it alone.
    g->SetX(1234);
    g->SetY(567);

    // Enter with faulty input, answered "Nein": label and areas stay.
    e.U.Meldung.Texte.clear();
    e.U.Meldung.Antworten = {MeldungAntwort::Nein};
    // A reversed range answered Nein asks once and changes nothing.
    e.BereicheTippen(QStringLiteral("10150;10140"));
    ASSERT_EQ(e.U.Meldung.Texte.size(), 1);
    EXPECT_EQ(e.G().ItemNr(2)->X(), 1234);
    EXPECT_EQ(e.G().ItemNr(2)->Y(), 567);
    EXPECT_EQ(e.Gebiet(10110), 2);

    // Faulty input, then a click on a button: one question; "Nein" stops
    // the button's action as well.
    for (QPushButton* knopf :
         {Regler<QPushButton>(*e.D, "cmdHinzufuegen"), Regler<QPushButton>(*e.D, "cmdAuswahl"),
          Regler<QPushButton>(*e.D, "cmdUeberschneidungen"), Regler<QPushButton>(*e.D, "cmdLoeschen")}) {
        Regler<QPlainTextEdit>(*e.D, "txtGebiete")->setFocus();
        Regler<QPlainTextEdit>(*e.D, "txtGebiete")->selectAll();
        QTest::keyClicks(Regler<QPlainTextEdit>(*e.D, "txtGebiete"), QStringLiteral("10150;10140"));
        e.U.Meldung.Texte.clear();
        e.U.Meldung.Antworten = {MeldungAntwort::Nein};
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_EQ(e.U.Meldung.Texte.size(), 1)
            << knopf->text().toStdString() << ": " << e.U.Meldung.Texte.join(u'|').toStdString();
        EXPECT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 2) << knopf->text().toStdString();
        EXPECT_EQ(e.G().ItemNr(2)->X(), 1234);
    }
    // Confirmed, the click goes on: the input is taken and a territory added.
    e.U.Meldung.Texte.clear();
    e.U.Meldung.Antworten = {MeldungAntwort::Ja};
    Regler<QPlainTextEdit>(*e.D, "txtGebiete")->setFocus();
    // 10125 lies inside the first line's range, so the input asks once. Ja lets the click go on
    // and add a territory.
    Regler<QPlainTextEdit>(*e.D, "txtGebiete")->setPlainText(QStringLiteral("10120;10130\n10125"));
    QTest::mouseClick(Regler<QPushButton>(*e.D, "cmdHinzufuegen"), Qt::LeftButton);
    EXPECT_EQ(e.U.Meldung.Texte.size(), 1);
    EXPECT_EQ(Regler<QListWidget>(*e.D, "lstGebiete")->count(), 3);
    EXPECT_TRUE(e.D->Bereiche().contains(QStringLiteral("00002;10120;10130;D"))) << e.D->Bereiche().toStdString();
    // Accepted Enter places the label anew among the areas.
    ASSERT_TRUE(e.D->NummerAuswaehlen(2));
    e.U.Meldung.Antworten = {MeldungAntwort::Ja};
    // An accepted Enter places territory 2's label anew among its areas, away from the position
    // set by hand.
    e.BereicheTippen(QStringLiteral("10100;10139"));
    EXPECT_NE(e.G().ItemNr(2)->X(), 1234);
    EXPECT_NE(e.G().ItemNr(2)->X(), 0);
    e.D->close();
}

// On the screen the question is a window of its own: while it is open the
// range box loses the focus and the event loop runs. Enter with a range that
// overlaps another territory asks once and is one step of the history; the
// overlap check afterwards names that territory as the user named it.
TEST(Gebietseditor, UeberschneidendeEingabeFragtEinmalUndIstEinSchritt)
{
    Editor e;
    ASSERT_TRUE(e.D->NummerAuswaehlen(1));
    Regler<QPlainTextEdit>(*e.D, "txtText")->setFocus();
    Regler<QPlainTextEdit>(*e.D, "txtText")->selectAll();
    // Territory 1 is renamed Nordost, the name the overlap messages must use later.
    QTest::keyClicks(Regler<QPlainTextEdit>(*e.D, "txtText"), QStringLiteral("Nordost"));
    Regler<QLineEdit>(*e.D, "txtURL")->setFocus();
    ASSERT_EQ(e.G().ItemNr(1)->Text(), QStringLiteral("Nordost"));
    Regler<QPushButton>(*e.D, "cmdHinzufuegen")->click();
    ASSERT_EQ(e.D->AktuelleNummer(), 2);
    QCoreApplication::processEvents();
    clsVerlauf& verlauf = clsVerlauf::Von(e.U.Dok());
    verlauf.Abschliessen();
    // The history is emptied, so after the next step it lists only that step.
    verlauf.Leeren();

    int offen = 0;
    // While the question is open, this runs a modal dialog that takes the focus and spins its own
    // event loop for 100 ms, the way a real message window would.
    e.U.Meldung.WaehrendDerMeldung = [&] {
        // A modal window takes the focus and runs its own event loop until answered.
        ++offen;
        QDialog box(e.D);
        box.setModal(true);
        auto* ok = new QPushButton(QStringLiteral("OK"), &box);
        ok->setFocus();
        QTimer::singleShot(100, &box, &QDialog::accept);
        box.exec();
        --offen;
    };
    e.U.Meldung.Texte.clear();
    // Two Ja answers are queued, but only one question may be asked even though the box loses
    // focus during it.
    e.U.Meldung.Antworten = {MeldungAntwort::Ja, MeldungAntwort::Ja};
    e.BereicheTippen(QStringLiteral("10100;10119"));
    QCoreApplication::processEvents();
    e.U.Meldung.WaehrendDerMeldung = nullptr;
    EXPECT_EQ(offen, 0);
    ASSERT_EQ(e.U.Meldung.Texte.size(), 1) << e.U.Meldung.Texte.join(u'|').toStdString();
    EXPECT_TRUE(
        e.U.Meldung.Texte[0].startsWith(QStringLiteral("Die eingegebenen PLZ-Bereiche sind nicht in Ordnung:")));
    EXPECT_TRUE(e.U.Meldung.Texte[0].contains(QStringLiteral("\"Nordost\""))) << e.U.Meldung.Texte[0].toStdString();
    EXPECT_EQ(e.Gebiet(10110), 2);
    verlauf.Abschliessen();
    // The whole input is a single history step.
    EXPECT_EQ(verlauf.RueckgaengigNamen(), QStringList{QStringLiteral("PLZ-Bereiche zuordnen")});

    // The check names the territory the range overlaps by its name.
    e.U.Meldung.Texte.clear();
    // Both Nein answers end the overlap check after its first message.
    e.U.Meldung.Antworten = {MeldungAntwort::Nein, MeldungAntwort::Nein};
    Regler<QPushButton>(*e.D, "cmdUeberschneidungen")->click();
    ASSERT_GE(e.U.Meldung.Texte.size(), 1);
    EXPECT_EQ(e.U.Meldung.Texte[0], QStringLiteral("Achtung, das Gebiet \"2;10100;10119\" überschneidet sich mit dem "
                                                   "Gebiet \"Nordost\"\n\nWeitere Überschneidungen anzeigen?"));
    e.D->close();
}

TEST(Gebietseditor, KorrekturDerUeberschneidungenNurAufJaUndMitBericht)
{
    Editor e;
    e.GebietAnlegen(QStringLiteral("10100;10119"));
    // Territory 3's 10100..10109 lies inside territory 2's range, so the correction leaves 3 whole
    // and cuts 2.
    e.GebietAnlegen(QStringLiteral("10100;10109")); // wholly inside 2's range
    const QString getippt = e.D->Bereiche();

    // The correction question defaults to "Nein": without an answer, the list stays.
    e.U.Meldung.Texte.clear();
    e.U.Meldung.Knoepfe.clear();
    // Nein stops the listing of single overlaps. The correction question then gets no queued
    // answer and takes its default.
    e.U.Meldung.Antworten = {MeldungAntwort::Nein}; // no more single overlaps
    Regler<QPushButton>(*e.D, "cmdUeberschneidungen")->click();
    ASSERT_EQ(e.U.Meldung.Texte.size(), 2);
    // The last question was asked with Nein as its default button.
    EXPECT_EQ(e.U.Meldung.Knoepfe.back(), MeldungKnoepfe::JaNeinVorgabeNein);
    EXPECT_EQ(e.D->Bereiche(), getippt);

    // "Ja": the report names every typed range the correction changed.
    e.U.Meldung.Texte.clear();
    // Nein ends the overlap listing, and Ja accepts the correction.
    e.U.Meldung.Antworten = {MeldungAntwort::Nein, MeldungAntwort::Ja};
    Regler<QPushButton>(*e.D, "cmdUeberschneidungen")->click();
    ASSERT_EQ(e.U.Meldung.Texte.size(), 3);
    const QString bericht = e.U.Meldung.Texte[2];
    EXPECT_TRUE(bericht.startsWith(QStringLiteral("Die Korrektur hat diese PLZ-Bereiche geändert:")))
        << bericht.toStdString();
    // Territory 1's line loses the 20 codes 10100..10119 to territories 2 and 3.
    EXPECT_TRUE(bericht.contains(QStringLiteral(
        "00000;99999;D – 20 von 200 PLZ-Gebieten gehören zu Nr. 2 \"Neuer PLZ-Bereich\", Nr. 3 \"Neuer PLZ-Bereich\"")))
        << bericht.toStdString();
    // Territory 2's line loses 10100..10109, 10 of its 20 codes, to territory 3.
    EXPECT_TRUE(bericht.contains(QStringLiteral(
        "Nr. 2 \"Neuer PLZ-Bereich\": 10100;10119;D – 10 von 20 PLZ-Gebieten gehören zu Nr. 3 \"Neuer PLZ-Bereich\"")))
        << bericht.toStdString();
    EXPECT_FALSE(bericht.contains(QStringLiteral("10100;10109"))) << "3's range is kept whole";
    // 10105 stays with 3 and 10115 with 2.
    EXPECT_EQ(e.Gebiet(10105), 3);
    EXPECT_EQ(e.Gebiet(10115), 2);
    e.D->close();
}

TEST(Gebietseditor, SchriftBehaeltUnterstrichenUndDurchgestrichen)
{
    Editor e;
    {
        // The font is copied, changed and set back, because the map hands out a copy.
        clsFont font = e.U.Karte().GebieteFont();
        font.Underline = true;
        font.StrikeThru = true;
        e.U.Karte().SetGebieteFont(font);
    }
    bool gesehen = false;
    // Beantworten takes the font dialog, checks both flags as passed in, turns off only underline
    // and accepts.
    Beantworten<QFontDialog>([&](QFontDialog* d) {
        gesehen = true;
        EXPECT_TRUE(d->currentFont().underline());
        EXPECT_TRUE(d->currentFont().strikeOut());
        QFont f = d->currentFont();
        f.setUnderline(false);
        d->setCurrentFont(f);
        d->accept();
    });
    e.Edits.clear();
    Regler<QPushButton>(*e.D, "cmdGebieteschrift")->click();
    EXPECT_TRUE(gesehen);
    // Underline follows the dialog; strike-through survives the round trip.
    EXPECT_FALSE(e.U.Karte().GebieteFont().Underline);
    EXPECT_TRUE(e.U.Karte().GebieteFont().StrikeThru);
    EXPECT_TRUE(e.Edits.contains(QStringLiteral("Schrift der PLZ-Bereiche")));
    e.D->close();
}

TEST(Gebietsdialoge, BeschriftungenOhneTrennstricheZweizeiligerTexte)
{
    // "Karten- einstellungen": a hyphen of a caption once broken over two lines.
    static const QRegularExpression trennung(QStringLiteral("\\w- (?!und |oder |bzw\\.)\\w"));
    Editor e;
    e.U.F->Befehl(QStringLiteral("GebieteBerechnen"))->trigger();
    auto* b = e.U.F->findChild<frmGebieteBerechnen*>();
    ASSERT_NE(b, nullptr);
    QStringList texte;
    for (QWidget* dialog : std::initializer_list<QWidget*>{e.D, b}) {
        for (QAbstractButton* k : dialog->findChildren<QAbstractButton*>())
            texte << k->text();
        for (QLabel* l : dialog->findChildren<QLabel*>())
            texte << l->text();
    }
    // The tip text for the page layout view is checked as well.
    texte << Tipptext(QStringLiteral("Seiten-Layout-Ansicht"));
    EXPECT_TRUE(texte.contains(QStringLiteral("Weitere Karteneinstellungen...")));
    EXPECT_TRUE(texte.contains(QStringLiteral("bereits vorhandene PLZ-Bereiche untergliedern")));
    for (const QString& t : texte)
        EXPECT_FALSE(trennung.match(t).hasMatch()) << t.toStdString();
    b->close();
    e.D->close();
}

TEST(Gebietsberechnung, SchaltetAufSummenJeGebietUm)
{
    // A document that sums per area, one value standing out: 10000.
    for (const bool mehrereGebiete : {false, true}) {
        SCOPED_TRACE(mehrereGebiete ? "schon mehrere Gebiete" : "ein Gebiet");
        Fensterumgebung u;
        GebietsbefehleAnbinden(*u.F);
        clsDokument& dok = u.Dok();
        if (mehrereGebiete) {
            Modellzugang(dok).Gebiete().Add(0, 0, 2, QStringLiteral("Zwei"), 0xFF, {});
            Modellzugang(dok).Gebiete().AddGebietsGruppe({10150, 10199, 2, 1});
        }
        Modellzugang(dok).SetGebietsweise(false);
        for (int plz = 10000; plz <= 10199; ++plz)
            Modellzugang(dok).Daten().SetzeZelle(1, plz, plz == 10000 ? 1000 : 1, 1);
        dok.Skala(5, 0xFFFFFF, 0x0000FF);
        Modellzugang(dok).ZuordnungNeuBerechnen();
        ASSERT_NE(dok.ColorIndex(1, 1, 10000), dok.ColorIndex(1, 1, 10001)) << "per area: 10000 stands out";

        u.F->Befehl(QStringLiteral("GebieteBerechnen"))->trigger();
        auto* d = u.F->findChild<frmGebieteBerechnen*>();
        ASSERT_NE(d, nullptr);
        d->optDetails[3]->click();
        Regler<QPushButton>(*d, "cmdBerechnen")->click();
        ASSERT_EQ(dok.Gebiete().Count(), 3); // 100 and 101
        // The switch to sums per territory happens only when the document had one territory
        // before.
        EXPECT_EQ(dok.Gebietsweise(), !mehrereGebiete);
        EXPECT_EQ(dok.Farben().Abstufungen(), 5) << "the scale keeps its steps and colours";
        EXPECT_EQ(dok.Farben().prFarbe1(), 0xFFFFFFu);
        EXPECT_EQ(dok.Farben().prFarbe2(), 0x0000FFu);
        if (!mehrereGebiete) {
            // Per territory: 100 sums 1099, 101 sums 100; the classes follow the sums.
            EXPECT_EQ(dok.ColorIndex(1, 1, 10000), dok.ColorIndex(1, 1, 10001));
            EXPECT_NE(dok.ColorIndex(1, 1, 10001), dok.ColorIndex(1, 1, 10150));
        } else {
            // With several territories before, the document keeps counting per area, so 10000
            // still stands out.
            EXPECT_NE(dok.ColorIndex(1, 1, 10000), dok.ColorIndex(1, 1, 10001));
        }
        d->close();
    }
}

// The legend's headings follow what the map shows: computing catchment
// areas or territories renames a heading the program put there (the
// import's column name, a template's heading), in the same step of the
// history; a heading the user typed in the map settings stays.

namespace {

// Where the heading came from: the default text, set by the program, or typed by the user.
enum class Ueberschriftherkunft { Standard, Programm, Benutzer };

// Types a heading into the map settings ("Legende"), as the user does.
void LegendenueberschriftTippen(Fensterumgebung& u, const char* feld, const QString& text)
{
    // Opens the map settings on the Legende page.
    frmDetails d(*u.F, QStringLiteral("Legende"));
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    auto* e = Regler<QLineEdit>(d, feld);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    // Tab moves the focus out of the field, so the typed text is taken before OK is pressed.
    QTest::keyClick(e, Qt::Key_Tab);
    QApplication::processEvents();
    Regler<QPushButton>(d, "cmdOK")->click();
}

// The history's steps from here on.
clsVerlauf& VerlaufAbHier(clsDokument& dok)
{
    // Pending events run first so a step still open is closed. Abschliessen and Leeren then leave
    // an empty history, so later checks see only new steps.
    QCoreApplication::processEvents();
    clsVerlauf& v = clsVerlauf::Von(dok);
    v.Abschliessen();
    v.Leeren();
    return v;
}

} // namespace

TEST(Legendenueberschriften, EinzugsgebieteBenennenDieKlassen)
{
    const struct
    {
        Ueberschriftherkunft Herkunft;
        const char* Vorher;
        const char* Nachher;
    } faelle[] = {
        {Ueberschriftherkunft::Standard, "Legende", "Einzugsgebiete"},
        // The import named the classes after its value column.
        {Ueberschriftherkunft::Programm, "Umsatz", "Einzugsgebiete"},
        {Ueberschriftherkunft::Benutzer, "Filialen Nord", "Filialen Nord"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Vorher);
        Fensterumgebung u;
        clsDokument& dok = u.Dok();
        Modellzugang(dok).Daten().SetzeZelle(1, 10005, 1200, 1);
        Modellzugang(dok).DatenNeuBerechnen();
        if (f.Herkunft == Ueberschriftherkunft::Programm)
            DatenlegendeEinrichten(dok, QString::fromUtf8(f.Vorher));
        else if (f.Herkunft == Ueberschriftherkunft::Benutzer)
            LegendenueberschriftTippen(u, "txtLegende", QString::fromUtf8(f.Vorher));
        ASSERT_EQ(u.Karte().LegendeText(), QString::fromUtf8(f.Vorher));
        // A flag is placed in 10021 before the catchment calculation.
        Modellzugang(dok).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Filiale"), 255, 2, false, {}, {}, {});
        clsVerlauf& verlauf = VerlaufAbHier(dok);

        frmEinzugsbereich d(*u.F);
        d.show();
        // The question about overwriting the existing values is answered Ja.
        u.Meldung.Antworten = {MeldungAntwort::Ja}; // the values there are overwritten
        QTest::mouseClick(Regler<QPushButton>(d, "cmdBerechnen"), Qt::LeftButton);
        ASSERT_GT(dok.Daten().Count(), 0);
        EXPECT_EQ(u.Karte().LegendeText(), QString::fromUtf8(f.Nachher));
        // The page maps show the same zones (their headings are the program's).
        for (int i = 2; i <= dok.Karten().Count(); ++i)
            EXPECT_EQ(dok.Karten().Item(i)->LegendeText(), QStringLiteral("Einzugsgebiete")) << "page map " << i;

        // One step with the zones; undone, the heading is back.
        QCoreApplication::processEvents();
        verlauf.Abschliessen();
        // The zones and the new heading form one step, named Einzugsgebiete einzeichnen.
        EXPECT_EQ(verlauf.RueckgaengigNamen(), QStringList{QStringLiteral("Einzugsgebiete einzeichnen")});
        ASSERT_TRUE(verlauf.Rueckgaengig());
        EXPECT_EQ(dok.Karten().Item(1)->LegendeText(), QString::fromUtf8(f.Vorher));
        d.close();
    }
}

TEST(Legendenueberschriften, GebietsberechnungBenenntDieEigenenEintraege)
{
    const struct
    {
        Ueberschriftherkunft Herkunft;
        int Stellen;
        const char* Nachher;
    } faelle[] = {
        {Ueberschriftherkunft::Programm, 0, "Länder"},
        {Ueberschriftherkunft::Programm, 1, "Postleit-Zonen"},
        {Ueberschriftherkunft::Programm, 3, "Postleit-Gebiete"},
        {Ueberschriftherkunft::Benutzer, 0, "Unsere Regionen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Nachher);
        Fensterumgebung u;
        // A template whose own entries are headed by the division it brings.
        u.Karte().SetLegendeAnzeigenIndividuell(true);
        u.Karte().SetLegendeTextIndividuell(QStringLiteral("Postleitzonen"));
        // Marks the template's own-entries heading as the program's.
        u.Karte().SetLegendeTextIndividuellAutomatisch(u.Karte().LegendeTextIndividuell());
        // The document is written into the templates folder and opened from there as a template.
        const QString vorlage = QDir(u.App->Options().Vorlagenverzeichnis()).filePath(QStringLiteral("Zonen.vkg"));
        {
            QFile datei(vorlage);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(DokumentText(u.Dok()));
        }
        ASSERT_TRUE(u.F->DokumentErsetzen(true, vorlage, false));
        clsDokument& dok = u.Dok();
        ASSERT_EQ(u.Karte().LegendeTextIndividuell(), QStringLiteral("Postleitzonen"));
        if (f.Herkunft == Ueberschriftherkunft::Benutzer)
            LegendenueberschriftTippen(u, "txtLegendeIndividuell", QString::fromUtf8(f.Nachher));
        const QString vorher = u.Karte().LegendeTextIndividuell();

        GebietsbefehleAnbinden(*u.F);
        u.F->Befehl(QStringLiteral("GebieteBerechnen"))->trigger();
        auto* d = u.F->findChild<frmGebieteBerechnen*>();
        ASSERT_NE(d, nullptr);
        // Stellen 0, 1 and 3 give the headings Länder, Postleit-Zonen and Postleit-Gebiete.
        d->optDetails[f.Stellen]->click();
        clsVerlauf& verlauf = VerlaufAbHier(dok);
        Regler<QPushButton>(*d, "cmdBerechnen")->click();
        ASSERT_GT(dok.Gebiete().Count(), 1);
        EXPECT_EQ(u.Karte().LegendeTextIndividuell(), QString::fromUtf8(f.Nachher));

        QCoreApplication::processEvents();
        verlauf.Abschliessen();
        // The calculation and the new heading form one step.
        EXPECT_EQ(verlauf.RueckgaengigNamen(), QStringList{QStringLiteral("Länder und PLZ-Bereiche berechnen")});
        ASSERT_TRUE(verlauf.Rueckgaengig());
        EXPECT_EQ(dok.Karten().Item(1)->LegendeTextIndividuell(), vorher);
        Regler<QPushButton>(*d, "cmdSchliessen")->click();
        QApplication::processEvents();
    }
}

// The mark of a heading the program set is kept with the document: read
// back, the heading is still the program's, and a typed one the user's.
TEST(Legendenueberschriften, HerkunftBleibtBeimSpeichern)
{
    Fensterumgebung u;
    clsDokument& dok = u.Dok();
    DatenlegendeEinrichten(dok, QStringLiteral("Umsatz"));
    u.Karte().SetLegendeTextIndividuell(QStringLiteral("Kunden"));
    const QByteArray text = DokumentText(dok);
    ASSERT_TRUE(DokumentTextLesen(dok, text, u.Meldung));
    EXPECT_EQ(u.Karte().LegendeText(), QStringLiteral("Umsatz"));
    // Frei is true for the program's heading Umsatz, which the program may rename, and false for
    // Kunden, which was set directly.
    EXPECT_TRUE(u.Karte().LegendeTextFrei());
    EXPECT_EQ(u.Karte().LegendeTextIndividuell(), QStringLiteral("Kunden"));
    EXPECT_FALSE(u.Karte().LegendeTextIndividuellFrei());
}

TEST(Gebietseditor, AnzeigeschalterSindEinSchrittDerKartenansicht)
{
    Editor e;
    // Each checkbox text is paired with the map getter it must toggle.
    const std::pair<const char*, bool (clsKarte::*)() const> schalter[] = {
        {"Grenzen der PLZ-Gebiete", &clsKarte::PLZGebieteAnzeigen},
        {"Bezeichnungen der PLZ-Bereiche", &clsKarte::GebieteAnzeigen},
    };
    clsVerlauf& verlauf = clsVerlauf::Von(e.U.Dok());
    for (const auto& [text, feld] : schalter) {
        SCOPED_TRACE(text);
        QCheckBox* box = nullptr;
        for (QCheckBox* b : e.D->findChildren<QCheckBox*>()) {
            if (b->text() == QString::fromUtf8(text))
                box = b;
        }
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isEnabled());
        // Reads the flag through the active map via the member-function pointer.
        const bool vorher = (e.U.App->ActiveKarte()->*feld)();
        ASSERT_EQ(box->isChecked(), vorher);
        QCoreApplication::processEvents();
        // Closing the open step makes the count a clean starting point before the click.
        verlauf.Abschliessen();
        const int schritte = static_cast<int>(verlauf.RueckgaengigNamen().size());
        e.Edits.clear();
        box->click();
        EXPECT_EQ((e.U.App->ActiveKarte()->*feld)(), !vorher);
        // A click makes exactly one change, named after the checkbox text.
        EXPECT_EQ(e.Edits, QStringList{QString::fromUtf8(text)});
        QCoreApplication::processEvents();
        ASSERT_EQ(static_cast<int>(verlauf.RueckgaengigNamen().size()), schritte + 1);
        EXPECT_EQ(verlauf.RueckgaengigNamen().last(), QString::fromUtf8(text));
        ASSERT_TRUE(verlauf.Rueckgaengig());
        // After undo an active map still exists, and the flag is back to its old value.
        ASSERT_NE(e.U.App->ActiveKarte(), nullptr);
        EXPECT_EQ((e.U.App->ActiveKarte()->*feld)(), vorher);
    }
    e.D->close();
}
