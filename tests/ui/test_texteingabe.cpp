// Free texts of the page layout as a user makes them: the text tool opens
// "Text bearbeiten" with an empty text; "OK" adds it as one step, Escape and
// "Abbrechen" leave the document as it was, without a step.

#include "Fensterumgebung.h"

#include "core/Zahlen.h"
#include "document/clsText.h"
#include "files/clsVerlauf.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/frmText.h"
#include "document/Modellzugang.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The window with the real text dialog and a title on the page.
struct Textfenster : Fensterumgebung
{
    clsText* Titel = nullptr;
    Textfenster()
    {
        VerlaufsbefehleAnbinden(*F);
        F->Dialoge.Text = [this](const clsText& text, bool neu) {
            frmText dialog(*F, text, neu);
            return dialog.exec() == QDialog::Accepted;
        };
        F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
        Titel = Modellzugang(Dok()).Texte().Add();
        Titel->SetText(QStringLiteral("Umsatz 2026"));
        Titel->SetRahmen(500, 40, 510, 50);
        F->Neuzeichnen();
        Dok().SetGeaendert(false);
        clsVerlauf::Von(Dok()).Leeren();
    }
    qsizetype Schritte() { return clsVerlauf::Von(Dok()).RueckgaengigNamen().size(); }
    // Selects the title with a click on it, then "Text..." of the menu.
    void TitelBearbeiten()
    {
        const double z = F->Anzeigezoom();
        Klick(QPoint(RundenInt((Titel->x1() + 3) * z), RundenInt((Titel->y1() + 3) * z)));
        ASSERT_EQ(App->ActiveText(), Titel);
        ASSERT_TRUE(F->Befehl(QStringLiteral("TextBearbeiten"))->isEnabled());
        F->Befehl(QStringLiteral("TextBearbeiten"))->trigger();
        QCoreApplication::processEvents();
    }
    // The text tool placed at p; `antworten` runs in the open dialog.
    void TextSetzen(QPoint p, std::function<void(frmText&)> antworten)
    {
        bool gesehen = false;
        Beantworten<frmText>([&gesehen, antworten](frmText* d) {
            gesehen = true;
            antworten(*d);
        });
        F->Befehl(QStringLiteral("TextEinfuegen"))->trigger();
        Klick(p);
        EXPECT_TRUE(gesehen);
        QCoreApplication::processEvents();
    }
};

// Presses a button of the dialog; without it the dialog is closed with
// "OK" so that the test goes on (and fails).
void TextKnopf(frmText& d, const char* name)
{
    auto* knopf = Regler<QPushButton>(d, name);
    if (!knopf) {
        d.done(QDialog::Accepted);
        return;
    }
    QTest::mouseClick(knopf, Qt::LeftButton);
}

} // namespace

TEST(Texteingabe, NeuerTextBeginntLeerUndOkFuegtIhnAlsEinenSchrittEin)
{
    Textfenster u;
    u.TextSetzen(QPoint(200, 300), [](frmText& d) {
        auto* feld = Regler<QPlainTextEdit>(d, "txtText");
        EXPECT_EQ(feld->toPlainText(), QString()) << "not a copy of the title";
        feld->setFocus();
        QTest::keyClicks(feld, QStringLiteral("Filialen"));
        TextKnopf(d, "cmdOK");
    });
    ASSERT_EQ(u.Dok().Texte().Count(), 2);
    const clsText* neu = u.Dok().Texte().Item(2);
    EXPECT_EQ(neu->Text(), QStringLiteral("Filialen"));
    EXPECT_EQ(u.Titel->Text(), QStringLiteral("Umsatz 2026"));
    EXPECT_EQ(u.App->ActiveText(), neu);
    EXPECT_TRUE(u.Dok().Geaendert());
    EXPECT_EQ(clsVerlauf::Von(u.Dok()).RueckgaengigNamen(), QStringList{QStringLiteral("Text einfügen")});
    u.F->Befehl(QStringLiteral("Rückgängig"))->trigger();
    EXPECT_EQ(u.Dok().Texte().Count(), 1);

    // "OK" with nothing typed adds nothing: an empty text would not show.
    u.TextSetzen(QPoint(200, 300), [](frmText& d) { TextKnopf(d, "cmdOK"); });
    EXPECT_EQ(u.Dok().Texte().Count(), 1);
}

TEST(Texteingabe, AbbrechenUndEscapeLassenDasDokumentWieEsWar)
{
    enum class Weg { Escape, Abbrechen };
    for (const Weg weg : {Weg::Escape, Weg::Abbrechen}) {
        SCOPED_TRACE(weg == Weg::Escape ? "Escape" : "Abbrechen");
        const auto schliessen = [weg](frmText& d) {
            if (weg == Weg::Escape) {
                QTest::keyClick(&d, Qt::Key_Escape);
            } else {
                if (auto* abbrechen = d.findChild<QPushButton*>(QStringLiteral("cmdAbbrechen"))) {
                    EXPECT_EQ(abbrechen->text(), QStringLiteral("Abbrechen"));
                }
                TextKnopf(d, "cmdAbbrechen");
            }
            if (d.isVisible())
                d.done(QDialog::Accepted); // a dialog that would not close
        };

        // A new text cancelled is not added.
        Textfenster u;
        u.TextSetzen(QPoint(200, 300), [&schliessen](frmText& d) {
            auto* feld = Regler<QPlainTextEdit>(d, "txtText");
            feld->setFocus();
            QTest::keyClicks(feld, QStringLiteral("Entwurf"));
            Regler<QCheckBox>(d, "chkTransparent")->click();
            schliessen(d);
        });
        EXPECT_EQ(u.Dok().Texte().Count(), 1);
        EXPECT_EQ(u.App->ActiveText(), nullptr);
        EXPECT_FALSE(u.Dok().Geaendert());
        EXPECT_EQ(u.Schritte(), 0);

        // The title edited and cancelled stays as it was.
        const bool transparent = u.Titel->Transparent();
        bool gesehen = false;
        Beantworten<frmText>([&](frmText* d) {
            gesehen = true;
            auto* feld = Regler<QPlainTextEdit>(*d, "txtText");
            feld->setFocus();
            QTest::keyClicks(feld, QStringLiteral(" neu"));
            Regler<QCheckBox>(*d, "chkTransparent")->click();
            Regler<QCheckBox>(*d, "chkTransparent")->setFocus(); // the text box is left: its text is shown
            schliessen(*d);
        });
        u.TitelBearbeiten();
        ASSERT_TRUE(gesehen);
        EXPECT_EQ(u.Titel->Text(), QStringLiteral("Umsatz 2026"));
        EXPECT_EQ(u.Titel->Transparent(), transparent);
        EXPECT_FALSE(u.Dok().Geaendert());
        EXPECT_EQ(u.Schritte(), 0);
    }
}

TEST(Texteingabe, OkNachAenderungenIstEinSchritt)
{
    Textfenster u;
    Beantworten<frmText>([](frmText* d) {
        auto* feld = Regler<QPlainTextEdit>(*d, "txtText");
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(feld, QStringLiteral(" Nord"));
        Regler<QCheckBox>(*d, "chkTransparent")->click();
        TextKnopf(*d, "cmdOK");
    });
    u.TitelBearbeiten();
    EXPECT_EQ(u.Titel->Text(), QStringLiteral("Umsatz 2026 Nord"));
    EXPECT_EQ(u.Schritte(), 1);
    u.F->Befehl(QStringLiteral("Rückgängig"))->trigger();
    const clsText* zurueck = u.Dok().Texte().Item(1);
    EXPECT_EQ(zurueck->Text(), QStringLiteral("Umsatz 2026"));
}
