/*
 * Checks the colour field, a text box for six hexadecimal digits whose background shows the colour
 * it stands for. Feldfenster puts the field and a second line edit in an active window, so
 * Betreten and Verlassen can move the keyboard focus in and out of the field; it also counts calls
 * of the field's Tipp callback. The tests observe the field through its text, its base palette
 * colour and the Bearbeitet and Uebernommen signals. Colours compare as integers with red in the
 * low byte, so the text FF00AA is the value 0xAA00FF.
 */
#include "render/Zeichenflaeche.h"
#include "ui/Farbfeld.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

uint32_t Hintergrund(const Farbfeld& f)
{
    // Converts the field's base palette colour into the program's colour integer, the same form
    // that Farbe() returns, so the two can be compared directly.
    return FarbeAusQColor(f.palette().color(QPalette::Base).rgb());
}

// A field and a second widget to move the focus to, in an active window.
struct Feldfenster
{
    QWidget Fenster;
    Farbfeld* Feld = new Farbfeld(&Fenster);
    QLineEdit* Anderes = new QLineEdit(&Fenster);
    // Incremented by the field's Tipp callback, which the constructor sets.
    int Tipps = 0;

    Feldfenster()
    {
        auto* l = new QVBoxLayout(&Fenster);
        l->addWidget(Feld);
        l->addWidget(Anderes);
        Feld->Tipp = [this] { ++Tipps; };
        Fenster.show();
        // The window must really be active: only then does setFocus give the field focus, and only
        // then does leaving it send the focus change that the tests rely on.
        Fenster.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Fenster));
    }
    void Betreten()
    {
        Feld->setFocus();
        QApplication::processEvents();
    }
    void Verlassen()
    {
        Anderes->setFocus();
        QApplication::processEvents();
    }
};

} // namespace

TEST(Farbfeld, GrossbuchstabenUndHintergrundBeimTippen)
{
    Feldfenster u;
    u.Feld->SetFarbe(0xFFFFFF);
    EXPECT_EQ(u.Feld->text(), QStringLiteral("FFFFFF"));
    u.Betreten();
    // On entry the whole text is selected, so the six typed characters replace it instead of being
    // appended.
    EXPECT_EQ(u.Feld->selectedText(), QStringLiteral("FFFFFF")) << "entering selects the whole text";
    QSignalSpy bearbeitet(u.Feld, &Farbfeld::Bearbeitet);
    QTest::keyClicks(u.Feld, QStringLiteral("ff00aa"));
    EXPECT_EQ(u.Feld->text(), QStringLiteral("FF00AA"));
    EXPECT_EQ(Hintergrund(*u.Feld), 0xAA00FFu) << "pink: red is the low byte";
    EXPECT_EQ(u.Feld->Farbe(), 0xAA00FFu);
    // Bearbeitet is emitted once per typed character, so six keys give six signals.
    EXPECT_EQ(bearbeitet.count(), 6);
    EXPECT_GE(u.Tipps, 6);

    // Letters beyond F and a seventh digit do not get in.
    QTest::keyClicks(u.Feld, QStringLiteral("xz1"));
    EXPECT_EQ(u.Feld->text(), QStringLiteral("FF00AA"));
    // Sets a one-character text directly and moves the cursor behind it, so the next key makes the
    // two-character text FF.
    u.Feld->setText(QStringLiteral("F"));
    QTest::keyClick(u.Feld, Qt::Key_End);
    QTest::keyClicks(u.Feld, QStringLiteral("F"));
    // FF is padded with zeros to FF0000, which has red FF and so the integer 0x0000FF.
    EXPECT_EQ(Hintergrund(*u.Feld), 0x0000FFu) << "a short text is padded on the right";
}

TEST(Farbfeld, UebernimmtNurGeaenderteTexteBeimVerlassen)
{
    Feldfenster u;
    u.Feld->SetFarbe(0x0000FF);
    QSignalSpy uebernommen(u.Feld, &Farbfeld::Uebernommen);
    u.Betreten();
    u.Verlassen();
    // Uebernommen is compared with the text at entry, so leaving an untouched field emits nothing.
    EXPECT_EQ(uebernommen.count(), 0) << "unchanged";

    u.Betreten();
    QTest::keyClicks(u.Feld, QStringLiteral("00FF00"));
    u.Verlassen();
    EXPECT_EQ(uebernommen.count(), 1);
    EXPECT_EQ(u.Feld->Farbe(), 0x00FF00u);

    // Typing the old text again is no change.
    u.Betreten();
    QTest::keyClicks(u.Feld, QStringLiteral("00FF00"));
    u.Verlassen();
    EXPECT_EQ(uebernommen.count(), 1);

    // An empty field is a change, but keeps the last colour in the background.
    u.Betreten();
    // Select all and Delete leave an empty text, which is not a colour text; Farbe() still reports
    // the last valid colour.
    u.Feld->selectAll();
    QTest::keyClick(u.Feld, Qt::Key_Delete);
    EXPECT_FALSE(u.Feld->IstFarbtext());
    EXPECT_EQ(u.Feld->Farbe(), 0x00FF00u);
    u.Verlassen();
    EXPECT_EQ(uebernommen.count(), 2);
}

TEST(Farbfeld, PaletteSchreibtDieGewaehlteFarbeAbbrechenNichts)
{
    Feldfenster u;
    u.Feld->SetAnzeige(QStringLiteral("(Auto)"), 0x123456);
    EXPECT_EQ(u.Feld->text(), QStringLiteral("(Auto)"));
    EXPECT_EQ(Hintergrund(*u.Feld), 0x123456u);
    EXPECT_FALSE(u.Feld->IstFarbtext());

    std::optional<uint32_t> antwort;
    uint32_t vorbelegt = 0;
    // Replaces the colour dialog: it records the colour the field offers as the preset and returns
    // antwort, where an empty optional means the choice was cancelled.
    u.Feld->Farbwahl = [&](uint32_t vorher, QWidget*) {
        vorbelegt = vorher;
        return antwort;
    };
    QSignalSpy uebernommen(u.Feld, &Farbfeld::Uebernommen);
    QPushButton* knopf = u.Feld->PaletteKnopf(QStringLiteral("Palette..."), &u.Fenster);
    knopf->click();
    EXPECT_EQ(vorbelegt, 0x123456u) << "preset with the background";
    EXPECT_EQ(u.Feld->text(), QStringLiteral("(Auto)"));
    EXPECT_EQ(uebernommen.count(), 0);
    // After a cancelled choice the Tipp callback has run once, the text is still "(Auto)" and
    // nothing has been taken over.
    EXPECT_EQ(u.Tipps, 1);

    antwort = 0x00A0FFu;
    knopf->click();
    // The chosen integer 0x00A0FF is written as FFA000, because the text puts red first; this
    // counts as one taking over.
    EXPECT_EQ(u.Feld->text(), QStringLiteral("FFA000"));
    EXPECT_EQ(Hintergrund(*u.Feld), 0x00A0FFu);
    EXPECT_EQ(uebernommen.count(), 1);
}
