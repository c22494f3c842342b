// The keys of the main window as a planner presses them: the title's mark of
// unsaved changes, copying, the menu bar, the office key set, the
// page-layout tip and Escape on the status window of a long operation.

#include "Fensterumgebung.h"

#include "core/Einstellungen.h"
#include "core/clsOptions.h"
#include "ui/Ausgabebefehle.h"
#include "ui/Einstellungsbefehle.h"
#include "ui/Statusfenster.h"
#include "ui/Tipps.h"
#include "ui/frmOptionen.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollBar>
#include <QShortcut>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

namespace {

struct Tastenfenster
{
    Fensterumgebung U;
    QTemporaryDir Ordner;
    QStringList Dateidialoge; // titles of the file dialogs asked for

    Tastenfenster()
    {
        U.DateiAntwort = Ordner.filePath(QStringLiteral("Plan.vkr"));
        U.F->Dialoge.Datei = [this](const QString& titel, const QString&, const QString&, bool) {
            Dateidialoge << titel;
            return titel == QStringLiteral("Diagramm speichern...") ? U.DateiAntwort : QString();
        };
        QApplication::setActiveWindow(U.F.get());
        QApplication::processEvents();
    }

    // A key pressed over the map.
    void Taste(Qt::Key taste, Qt::KeyboardModifiers umschalt = Qt::NoModifier)
    {
        QTest::keyClick(U.F->picAnsicht, taste, umschalt);
        QApplication::processEvents();
    }
    bool Seitenlayout() { return U.Dok().View().Typ() == clsView::kSeitenlayout; }
    // The title as the window system shows it.
    QString Titel() { return U.F->windowHandle() ? U.F->windowHandle()->title() : QString(); }
    // Ctrl and a click on an area raise its value: an edit.
    void Bearbeiten() { U.Klick(U.Pixel(150, 150), Qt::LeftButton, Qt::ControlModifier); }
    QKeySequence Taste(const char* befehl) { return U.F->Befehl(QString::fromLatin1(befehl))->shortcut(); }

    // Ticks or unticks "Tastenkürzel wie in Office-Programmen" in the options and presses OK.
    void OfficeTasten(bool an)
    {
        bool gesehen = false;
        Beantworten<frmOptionen>([&gesehen, an](frmOptionen* d) {
            gesehen = true;
            auto* box = Regler<QCheckBox>(*d, "chkOfficeTasten");
            EXPECT_TRUE(box->text().startsWith(QStringLiteral("Tastenkürzel wie in Office-Programmen")));
            EXPECT_TRUE(box->text().contains(QStringLiteral("Strg+S speichert")));
            EXPECT_EQ(box->isChecked(), !an);
            box->setChecked(an);
            Regler<QPushButton>(*d, "cmdOK")->click();
        });
        U.F->Befehl(QStringLiteral("Einstellungen"))->trigger();
        EXPECT_TRUE(gesehen);
        QApplication::setActiveWindow(U.F.get());
        QApplication::processEvents();
    }
};

} // namespace

// Every edit puts the mark into the title at once; saving and a new
// document take it away.
TEST(Tasten, TitelZeigtUngespeicherteAenderungen)
{
    Tastenfenster t;
    EXPECT_FALSE(t.U.F->isWindowModified());
    EXPECT_TRUE(t.Titel().startsWith(QStringLiteral("Dokument1 - "))) << t.Titel().toStdString();

    t.Bearbeiten();
    ASSERT_TRUE(t.U.Dok().Geaendert());
    EXPECT_TRUE(t.U.F->isWindowModified());
    EXPECT_TRUE(t.Titel().startsWith(QStringLiteral("Dokument1* - "))) << t.Titel().toStdString();

    t.Taste(Qt::Key_F2);
    ASSERT_EQ(t.U.Gespeichert, 1);
    EXPECT_FALSE(t.U.F->isWindowModified());
    EXPECT_FALSE(t.Titel().contains(u'*')) << t.Titel().toStdString();

    // A new document after changes that were thrown away starts unmarked.
    t.Bearbeiten();
    EXPECT_TRUE(t.U.F->isWindowModified());
    t.U.Meldung.Antworten.push_back(MeldungAntwort::Nein);
    t.U.F->Befehl(QStringLiteral("Knopf:Neu"))->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(t.U.Dok().Geaendert());
    EXPECT_FALSE(t.U.F->isWindowModified());
    EXPECT_FALSE(t.Titel().contains(u'*')) << t.Titel().toStdString();
    t.Bearbeiten();
    EXPECT_TRUE(t.U.F->isWindowModified()) << "the new document is followed as well";
}

// Ctrl+C copies the map as Ctrl+Ins does, with either key set.
TEST(Tasten, StrgCUndStrgEinfgKopierenDieKarte)
{
    Tastenfenster t;
    AusgabebefehleAnbinden(*t.U.F);
    t.U.F->MenuesAktualisieren();
    for (const bool office : {false, true}) {
        SCOPED_TRACE(office);
        t.U.App->Options().OfficeTastenkuerzel = office;
        t.U.F->MenuesAktualisieren();
        for (const Qt::Key taste : {Qt::Key_C, Qt::Key_Insert}) {
            QApplication::clipboard()->clear();
            ASSERT_TRUE(QApplication::clipboard()->image().isNull());
            t.Taste(taste, Qt::ControlModifier);
            const QImage bild = QApplication::clipboard()->image();
            EXPECT_FALSE(bild.isNull()) << taste;
            EXPECT_EQ(bild.size(), t.U.F->picAnsicht->Bild().size()) << taste;
        }
        // The menu shows the key of the set in force first.
        EXPECT_EQ(t.Taste("Kopieren"),
                  office ? QKeySequence(Qt::CTRL | Qt::Key_C) : QKeySequence(Qt::CTRL | Qt::Key_Insert));
    }
}

// An open menu of the menu bar: Right opens the next menu, Left the one before,
// and the map does not scroll.
TEST(Tasten, PfeiltastenWechselnZwischenDenMenues)
{
    Tastenfenster t;
    t.U.F->ZoomIN(&t.U.Karte());
    QApplication::processEvents();
    QMenuBar* leiste = t.U.F->menuBar();
    QMenu* datei = t.U.F->Menue(QStringLiteral("&Datei"));
    QMenu* bearbeiten = t.U.F->Menue(QStringLiteral("&Bearbeiten"));
    QMenu* ansicht = t.U.F->Menue(QStringLiteral("&Ansicht"));
    const int h = t.U.F->scrH->value();
    QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->actionGeometry(datei->menuAction()).center());
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), datei);

    QTest::keyClick(datei, Qt::Key_Right);
    EXPECT_EQ(QApplication::activePopupWidget(), bearbeiten);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::activePopupWidget(), ansicht);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::activePopupWidget(), bearbeiten);
    EXPECT_EQ(t.U.F->scrH->value(), h) << "the keys belong to the menus";

    // Escape closes the menu; afterwards the arrows scroll the map again.
    while (QWidget* offen = QApplication::activePopupWidget())
        QTest::keyClick(offen, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (t.U.F->scrH->isVisible() && t.U.F->scrH->maximum() > t.U.F->scrH->minimum()) {
        t.U.F->scrH->setValue(t.U.F->scrH->minimum());
        t.Taste(Qt::Key_Right);
        EXPECT_GT(t.U.F->scrH->value(), t.U.F->scrH->minimum());
    }
}

// The design's keys by default; the option switches to the office keys at
// once and back, the menus show them, and the setting is kept.
TEST(Tasten, OfficeTastenSchaltenSofortUm)
{
    Tastenfenster t;
    EinstellungsbefehleAnbinden(*t.U.F);
    int gedruckt = 0;
    t.U.F->BefehlAnbinden(
        QStringLiteral("Drucken"), [&gedruckt] { ++gedruckt; }, [](const Hauptfenster::Befehlslage&) { return true; });

    // The program's own keys: Ctrl+S shows the page layout and saves nothing.
    EXPECT_EQ(t.Taste("Speichern"), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(t.Taste("Drucken"), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(t.Taste("SeitenLayout"), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(t.Taste("Normal"), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_TRUE(t.Taste("Neu").isEmpty());
    t.Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(t.Seitenlayout());
    EXPECT_EQ(t.U.Gespeichert, 0);
    t.Taste(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(t.Seitenlayout());
    EXPECT_TRUE(t.Dateidialoge.isEmpty()) << "Ctrl+N is the normal view here";
    t.Taste(Qt::Key_F5);
    EXPECT_EQ(gedruckt, 1);

    t.OfficeTasten(true);
    EXPECT_TRUE(t.U.App->Options().OfficeTastenkuerzel);
    EXPECT_EQ(t.U.App->Einstellungsspeicher().Lesen(QStringLiteral("Benutzer"), QStringLiteral("OfficeTasten")),
              QStringLiteral("1"));
    EXPECT_EQ(t.Taste("Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(t.Taste("Drucken"), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(t.Taste("Neu"), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(t.Taste("Oeffnen"), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(t.Taste("Normal"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    EXPECT_EQ(t.Taste("SeitenLayout"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));

    t.Bearbeiten();
    t.Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(t.U.Gespeichert, 1);
    EXPECT_FALSE(t.U.Dok().Geaendert());
    EXPECT_FALSE(t.Seitenlayout());
    EXPECT_EQ(t.Dateidialoge, QStringList{QStringLiteral("Diagramm speichern...")}) << "never saved before";
    t.Dateidialoge.clear();
    t.Taste(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(gedruckt, 2);
    t.Taste(Qt::Key_F5);
    EXPECT_EQ(gedruckt, 3) << "F5 still prints";
    t.Taste(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(t.Seitenlayout());
    t.Taste(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(t.Seitenlayout());
    // The views are part of the document: a new one and opening ask first.
    t.U.Meldung.Antworten = {MeldungAntwort::Nein, MeldungAntwort::Nein};
    t.Taste(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(t.Dateidialoge, QStringList{QStringLiteral("Gebietsvorlage auswählen...")}) << "a new document";
    t.Taste(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(t.Dateidialoge.value(1), QStringLiteral("Diagramm öffnen..."));

    // Off again: the program's own keys at once.
    t.OfficeTasten(false);
    EXPECT_EQ(t.Taste("Speichern"), QKeySequence(Qt::Key_F2));
    t.Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(t.Seitenlayout());
    EXPECT_EQ(t.U.Gespeichert, 1);
}

// The options of another start of the program keep the key set.
TEST(Tasten, OfficeTastenBleibenGespeichert)
{
    auto speicher = Einstellungen::ImSpeicher();
    clsOptions o(QString(), speicher.get());
    EXPECT_FALSE(o.OfficeTastenkuerzel) << "off by default";
    o.OfficeTastenkuerzel = true;
    o.Speichern();
    EXPECT_TRUE(clsOptions(QString(), speicher.get()).OfficeTastenkuerzel);
    o.OfficeTastenkuerzel = false;
    o.Speichern();
    EXPECT_FALSE(clsOptions(QString(), speicher.get()).OfficeTastenkuerzel);
}

// The page-layout tip goes with the page layout; another tip stays.
TEST(Tasten, SeitenLayoutTippGehtMitDerAnsicht)
{
    Tastenfenster t;
    Tippfenster* tipp = TippsAnbinden(*t.U.F);
    tipp->hide();
    t.Taste(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(t.Seitenlayout());
    ASSERT_TRUE(tipp->isVisible());
    EXPECT_EQ(tipp->Titel(), QStringLiteral("Seiten-Layout-Ansicht"));
    t.Taste(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(t.Seitenlayout());
    EXPECT_FALSE(tipp->isVisible());

    // Through the menu as well.
    t.U.F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
    EXPECT_TRUE(tipp->isVisible());
    t.U.F->Befehl(QStringLiteral("Normal"))->trigger();
    EXPECT_FALSE(tipp->isVisible());

    t.U.F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
    t.U.F->Dialoge.Tipp(QStringLiteral("Lupe verwenden"));
    t.U.F->Befehl(QStringLiteral("Normal"))->trigger();
    EXPECT_TRUE(tipp->isVisible()) << "a tip about something else stays";
    EXPECT_EQ(tipp->Titel(), QStringLiteral("Lupe verwenden"));
}

// Escape while the status window shows a cancellable operation's progress
// presses its "Abbrechen"; the dialog behind does not get the key.
TEST(Tasten, EscapeImStatusfensterBrichtDenLaufAb)
{
    Tastenfenster t;
    QDialog dahinter(t.U.F.get());
    // Escape as a shortcut of the window behind does not take the key either.
    int kurzbefehl = 0;
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &dahinter);
    QObject::connect(esc, &QShortcut::activated, [&kurzbefehl] { ++kurzbefehl; });
    dahinter.show();
    QApplication::setActiveWindow(&dahinter);
    Statusfenster* status = t.U.F->Status;
    int abgebrochen = 0;
    QObject::connect(status, &Statusfenster::Abbrechen, [&abgebrochen] { ++abgebrochen; });
    Importfortschritt& lauf = status->Lauf();
    lauf.Abbruch = false;
    status->Zeigen(QStringLiteral("PLZ-Daten einlesen..."));
    // The key comes while the operation runs: it waits in the queue until
    // the operation lets the event loop run at its next report.
    QCoreApplication::postEvent(&dahinter, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    lauf.Melden(10, 100);
    EXPECT_TRUE(lauf.Abbruch);
    EXPECT_EQ(abgebrochen, 1);
    EXPECT_FALSE(status->AbbrechenKnopf()->isEnabled());
    EXPECT_EQ(kurzbefehl, 0);
    status->Schliessen();
    QApplication::processEvents();
    EXPECT_TRUE(dahinter.isVisible()) << "the dialog behind stays open";
}

// Escape pressed during an operation that cannot be cancelled (loading,
// outlines, saving) waits until it is done; then it goes to nothing, not to
// the dialog behind.
TEST(Tasten, EscapeWaehrendEinerLangenArbeitSchliesstDenDialogNicht)
{
    Tastenfenster t;
    QDialog dahinter(t.U.F.get());
    dahinter.show();
    QApplication::setActiveWindow(&dahinter);
    t.U.App->EventWait(QStringLiteral("Grenzen bilden..."));
    ASSERT_TRUE(t.U.F->Status->isVisible());
    QCoreApplication::postEvent(&dahinter, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    t.U.App->EventWait(QString());
    QApplication::processEvents();
    EXPECT_FALSE(t.U.F->Status->isVisible());
    EXPECT_TRUE(dahinter.isVisible());

    // Afterwards Escape closes it as ever.
    QTest::keyClick(&dahinter, Qt::Key_Escape);
    EXPECT_FALSE(dahinter.isVisible());
}
