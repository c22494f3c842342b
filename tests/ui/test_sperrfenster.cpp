// Every window that locks the main window's file and editing commands
// while it is open gives them back whichever way it is closed.

#include "Fensterumgebung.h"

#include "territories/clsGebiete.h"
#include "ui/Assistentenbefehle.h"
#include "ui/Gebietsbefehle.h"
#include "ui/Importbefehle.h"
#include "ui/frmGebieteBearbeiten.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <deque>
#include <gtest/gtest.h>

namespace {

enum class Weg { Escape, Schliessfeld, Knopf, Hauptfenster };

const char* Name(Weg w)
{
    switch (w) {
    case Weg::Escape:
        return "Escape";
    case Weg::Schliessfeld:
        return "Schliessfeld";
    case Weg::Knopf:
        return "Knopf";
    case Weg::Hauptfenster:
        return "Hauptfenster";
    }
    return "";
}

// The open dialog the command showed.
QDialog* OffenerDialog(frmMain& f)
{
    for (QDialog* d : f.findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (d->isVisible())
            return d;
    }
    return nullptr;
}

QPushButton* Schliessen(QDialog& d)
{
    for (QPushButton* k : d.findChildren<QPushButton*>()) {
        if (k->text() == QStringLiteral("Schließen"))
            return k;
    }
    return nullptr;
}

bool Gesperrt(Fensterumgebung& u)
{
    return u.F->Gesperrt() || !u.F->Befehl(QStringLiteral("Knopf:Neu"))->isEnabled()
           || !u.F->Menue(QStringLiteral("&Datei"))->menuAction()->isEnabled();
}

} // namespace

TEST(Sperrfenster, JederWegDesSchliessensGibtDasHauptfensterFrei)
{
    // The territory editor also applies what was typed last and reports the
    // edit on every way out.
    const char* befehle[] = {"GebieteBearbeiten", "GebieteBerechnen", "Staedtenamen",
                             "DatenBearbeiten",   "Zweistellig",      "Telefonnummern"};
    for (const char* befehl : befehle) {
        for (Weg weg : {Weg::Escape, Weg::Schliessfeld, Weg::Knopf, Weg::Hauptfenster}) {
            SCOPED_TRACE(std::string(befehl) + " / " + Name(weg));
            Fensterumgebung u;
            GebietsbefehleAnbinden(*u.F);
            ImportbefehleAnbinden(*u.F);
            AssistentenbefehleAnbinden(*u.F);
            QStringList edits;
            u.Dok().BeiAenderung([&edits](const Aenderung& was) { edits << was.Name; });
            u.F->Befehl(QString::fromLatin1(befehl))->trigger();
            QDialog* d = OffenerDialog(*u.F);
            ASSERT_NE(d, nullptr);
            QApplication::setActiveWindow(d);
            EXPECT_TRUE(Gesperrt(u)) << "open: locked";

            auto* editor = qobject_cast<frmGebieteBearbeiten*>(d);
            if (editor) {
                Regler<QPushButton>(*editor, "cmdHinzufuegen")->click();
                // Typed, not yet taken (the overlap with territory 1 is
                // confirmed: the scripted answer is "Ja" unless told otherwise).
                Regler<QPlainTextEdit>(*editor, "txtGebiete")->setFocus();
                Regler<QPlainTextEdit>(*editor, "txtGebiete")->setPlainText(QStringLiteral("10150;10159"));
            }
            edits.clear();

            switch (weg) {
            case Weg::Escape: {
                QWidget* ziel = d->focusWidget() ? d->focusWidget() : d;
                QTest::keyClick(ziel, Qt::Key_Escape);
                break;
            }
            case Weg::Schliessfeld:
                EXPECT_TRUE(d->close());
                break;
            case Weg::Knopf: {
                QPushButton* k = Schliessen(*d);
                ASSERT_NE(k, nullptr);
                QTest::mouseClick(k, Qt::LeftButton);
                break;
            }
            case Weg::Hauptfenster:
                // Not saved (the editor's overlap question comes first).
                u.Meldung.Antworten = editor ? std::deque<MeldungAntwort>{MeldungAntwort::Ja, MeldungAntwort::Nein}
                                             : std::deque<MeldungAntwort>{MeldungAntwort::Nein};
                EXPECT_TRUE(u.F->close());
                break;
            }
            QApplication::processEvents();
            EXPECT_EQ(OffenerDialog(*u.F), nullptr) << "closed";
            if (weg == Weg::Hauptfenster)
                continue; // the window is gone with its document
            EXPECT_FALSE(Gesperrt(u)) << "closed: unlocked";
            EXPECT_TRUE(u.F->Edit().isEmpty());
            if (editor) {
                EXPECT_EQ(u.Dok().Gebiete().Gebgruppe(10155, 1), 2) << "the typed ranges are taken";
                EXPECT_TRUE(edits.contains(QStringLiteral("PLZ-Bereiche bearbeiten")))
                    << edits.join(u',').toStdString();
            }
            // Open again: it locks again and frees again.
            u.F->Befehl(QString::fromLatin1(befehl))->trigger();
            QDialog* wieder = OffenerDialog(*u.F);
            ASSERT_NE(wieder, nullptr);
            EXPECT_TRUE(Gesperrt(u));
            wieder->reject();
            QApplication::processEvents();
            EXPECT_FALSE(Gesperrt(u));
        }
    }
}

TEST(Sperrfenster, HauptfensterSchliessenUebernimmtZuerstDieEingabe)
{
    // The editor's last typed ranges reach the document before the question
    // about saving, so that they are saved with it.
    Fensterumgebung u;
    GebietsbefehleAnbinden(*u.F);
    u.F->Befehl(QStringLiteral("GebieteBearbeiten"))->trigger();
    auto* d = u.F->findChild<frmGebieteBearbeiten*>();
    ASSERT_NE(d, nullptr);
    Regler<QPushButton>(*d, "cmdHinzufuegen")->click();
    u.Dok().SetGeaendert(false);
    Regler<QPlainTextEdit>(*d, "txtGebiete")->setPlainText(QStringLiteral("10150;10159"));
    int gespeichert = 0;
    u.F->Dateidienste.Speichern = [&](clsDokument& dok, const QString&) {
        ++gespeichert;
        EXPECT_EQ(dok.Gebiete().Gebgruppe(10155, 1), 2) << "saved with the typed ranges";
        dok.SetGeaendert(false);
        return true;
    };
    u.DateiAntwort = u.Datei.Pfad(QStringLiteral("plan.vkr"));
    u.Meldung.Texte.clear();
    u.Meldung.Antworten = {MeldungAntwort::Ja, MeldungAntwort::Ja};
    EXPECT_TRUE(u.F->close());
    // The overlap with territory 1 confirmed, then the question about saving.
    ASSERT_EQ(u.Meldung.Texte.size(), 2) << u.Meldung.Texte.join(u'|').toStdString();
    EXPECT_TRUE(u.Meldung.Texte[0].startsWith(QStringLiteral("Die eingegebenen PLZ-Bereiche")));
    EXPECT_EQ(gespeichert, 1);

    // Faulty input the user does not confirm keeps editor and window open.
    Fensterumgebung v;
    GebietsbefehleAnbinden(*v.F);
    v.F->Befehl(QStringLiteral("GebieteBearbeiten"))->trigger();
    auto* e = v.F->findChild<frmGebieteBearbeiten*>();
    ASSERT_NE(e, nullptr);
    Regler<QPlainTextEdit>(*e, "txtGebiete")->setPlainText(QStringLiteral("10150;10140"));
    v.Meldung.Antworten = {MeldungAntwort::Nein};
    EXPECT_FALSE(v.F->close());
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(v.F->Gesperrt());
    Regler<QPlainTextEdit>(*e, "txtGebiete")->setPlainText(QStringLiteral("10140;10150"));
    e->close();
    EXPECT_FALSE(v.F->Gesperrt());
}
