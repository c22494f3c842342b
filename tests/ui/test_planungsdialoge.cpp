// The flag editor, "Einzugsgebiete einzeichnen" and "Vertriebsgebiete
// berechnen", driven on the real main window.

#include "ui/Fensterumgebung.h"

#include "core/Textcodec.h"
#include "core/clsOptions.h"
#include "data/Farben.h"
#include "data/clsDaten.h"
#include "document/Modellzugang.h"
#include "files/clsVerlauf.h"
#include "flags/clsFahnen.h"
#include "territories/clsGebiete.h"
#include "ui/Planungsbefehle.h"
#include "ui/Statusfenster.h"
#include "ui/frmEinzugsbereich.h"
#include "ui/frmFahne.h"
#include "ui/frmVertriebsgebiete.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The window with the planning commands and the shipped symbols.
struct Planungsfenster : Fensterumgebung
{
    Planungsfenster()
    {
        App->Options().SetSymbolverzeichnis(QStringLiteral(MAPORA_SHARE_DIR "/Symbole"));
        PlanungsbefehleAnbinden(*F);
        Dok().SetGeaendert(false);
    }

    // Runs `tun` on the flag editor once it is open (modal).
    void ImEditor(std::function<void(frmFahne&)> tun)
    {
        // The callback is queued with a zero timer so it runs only once the event loop turns
        // again, which is inside the modal editor's own loop; it therefore has to be set up before
        // the click that opens the editor, because that click does not return until the editor
        // closes.
        QTimer::singleShot(0, [tun] {
            auto* d = qobject_cast<frmFahne*>(QApplication::activeModalWidget());
            // When anything other than the flag editor is modal, the failure is recorded and that
            // window is closed, so the click that opened it returns and the test can end instead
            // of waiting forever.
            if (!d) {
                ADD_FAILURE() << "the flag editor is not open";
                if (QWidget* w = QApplication::activeModalWidget())
                    w->close();
                return;
            }
            tun(*d);
        });
    }

    // A new flag on area 10021 (anchor 150, 150) with the flag tool.
    void FahneSetzen()
    {
        // The flag tool stays selected after this, so a later click on an existing flag in the
        // same test opens that flag's editor.
        F->Befehl(QStringLiteral("Knopf:Fahne"))->trigger();
        Klick(Pixel(150, 150));
    }

    // Joins the two strings GebietezuText writes with a '|' into one snapshot of the territory
    // assignment, so a whole before-and-after state can be compared with a single equality check.
    QString Bereiche()
    {
        QString g, b;
        Dok().Gebiete().GebietezuText(g, b);
        return g + QLatin1Char('|') + b;
    }
};

// Types text into a field as a user would, replacing what is there: the field gets focus and, for
// line and plain-text edits, all its text is selected, so the first key press overwrites it. Other
// widgets, such as a drop-down field, get no selection and only receive the keys.
void FeldTippen(QWidget* feld, const QString& text)
{
    feld->setFocus();
    if (auto* zeile = qobject_cast<QLineEdit*>(feld))
        zeile->selectAll();
    if (auto* block = qobject_cast<QPlainTextEdit*>(feld))
        block->selectAll();
    // Each '\n' becomes a Return key press between the pieces: "Filiale\nNord" is sent as F, i, l,
    // i, a, l, e, Return, N, o, r, d.
    const QStringList zeilen = text.split(u'\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            QTest::keyClick(feld, Qt::Key_Return);
        for (const QChar c : zeilen[i]) {
            // Letters beyond ASCII have no key code of their own: sent as text.
            if (c.unicode() < 128)
                QTest::keyClick(feld, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// ---------------------------------------------------------------- flag editor

TEST(Fahneneditor, NewFlagByTheToolTakesTheEditsOnOk)
{
    Planungsfenster u;
    // The checks at the top of the callback pin the defaults of a freshly placed flag: it opens on
    // the text tab, its text is "Ort" plus the area code, and alignment option 2 is chosen.
    u.ImEditor([](frmFahne& d) {
        EXPECT_EQ(Regler<QTabWidget>(d, "Register")->currentWidget(), Regler<QWidget>(d, "tabText"));
        EXPECT_EQ(Regler<QPlainTextEdit>(d, "txtText")->toPlainText(), QStringLiteral("Ort 10021"));
        EXPECT_TRUE(Regler<QRadioButton>(d, "optAusrichtung", 2)->isChecked());
        FeldTippen(Regler<QPlainTextEdit>(d, "txtText"), QStringLiteral("Filiale\nNord"));
        FeldTippen(Regler<QLineEdit>(d, "txtFarbe"), QStringLiteral("00aa00"));
        // The colour field turns typed lower-case hex into upper case, so "00aa00" reads back as
        // "00AA00".
        EXPECT_EQ(Regler<QLineEdit>(d, "txtFarbe")->text(), QStringLiteral("00AA00"));
        QListWidget* symbole = Regler<QListWidget>(d, "lstSymbol");
        symbole->setCurrentRow(symbole->row(symbole->findItems(QStringLiteral("Haus"), Qt::MatchExactly).value(0)));
        QTest::mouseClick(Regler<QRadioButton>(d, "optAusrichtung", 0), Qt::LeftButton);
        FeldTippen(Regler<QLineEdit>(d, "txtURL"), QStringLiteral("https://example.org"));
        QTest::mouseClick(Regler<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    // The editor callback is already queued, so it runs while this click is still inside the flag
    // tool.
    u.FahneSetzen();
    ASSERT_EQ(u.Dok().Fahnen().Count(), 1);
    const Fahne& f = u.Dok().Fahnen().Item(1);
    // The Return typed in the text field is kept in the flag as a CR LF pair.
    EXPECT_EQ(f.Bezeichnung, QStringLiteral("Filiale\r\nNord"));
    EXPECT_EQ(f.Farbe, TextZuFarbe(QStringLiteral("00AA00")));
    EXPECT_EQ(f.SYMBOL, QStringLiteral("Haus"));
    EXPECT_EQ(f.Ausrichtung, 0);
    EXPECT_EQ(f.URL, QStringLiteral("https://example.org"));
    EXPECT_TRUE(u.Dok().Geaendert());
    // Pressing OK on a new flag also makes its colour and symbol the defaults for the next flag.
    EXPECT_EQ(u.Dok().Fahnen().FarbeDefault(), f.Farbe) << "the next flag starts in this colour";
    EXPECT_EQ(u.Dok().Fahnen().SymbolDefault(), QStringLiteral("Haus"));
}

TEST(Fahneneditor, CancellingANewFlagRemovesIt)
{
    Planungsfenster u;
    // Cancel on a freshly placed flag takes the flag off the map again, and the document stays
    // unmodified.
    u.ImEditor([](frmFahne& d) { QTest::mouseClick(Regler<QPushButton>(d, "cmdAbbrechen"), Qt::LeftButton); });
    u.FahneSetzen();
    EXPECT_EQ(u.Dok().Fahnen().Count(), 0);
    EXPECT_FALSE(u.Dok().Geaendert()) << "only the editor's OK is an edit";

    // Cancelling the editor of an existing flag is no edit either.
    Modellzugang(u.Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, {}, {}, {});
    u.F->Neuzeichnen();
    u.ImEditor([](frmFahne& d) {
        FeldTippen(Regler<QPlainTextEdit>(d, "txtText"), QStringLiteral("Anders"));
        QTest::mouseClick(Regler<QPushButton>(d, "cmdAbbrechen"), Qt::LeftButton);
    });
    // XY gives the flag's screen position for the current map and zoom; the click lands 6 pixels
    // above it, on the flag itself.
    const QPoint fahne = u.F->Fahnen.XY(u.Dok(), u.Karte(), 1, u.F->Anzeigezoom());
    u.Klick(fahne + QPoint(0, -6));
    EXPECT_EQ(u.Dok().Fahnen().Item(1).Bezeichnung, QStringLiteral("Kunde"));
    EXPECT_FALSE(u.Dok().Geaendert());
}

TEST(Fahneneditor, CancelRestoresTheFlagAndUndoesTheRadiusTerritory)
{
    Planungsfenster u;
    clsFahnen& fahnen = Modellzugang(u.Dok()).Fahnen();
    fahnen.Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, {}, QStringLiteral("Stern"),
               QStringLiteral("Notiz"));
    const QString vorher = u.Bereiche();
    const int gebiete = u.Dok().Gebiete().Count();

    // The editor is built and shown without running modally, so the test can drive it step by step
    // and inspect the flag between steps.
    frmFahne d(*u.F, 1, false);
    d.show();
    EXPECT_EQ(Regler<QTabWidget>(d, "Register")->currentWidget(), Regler<QWidget>(d, "tabInfos"))
        << "a flag with a memo opens on its memo";
    EXPECT_EQ(Regler<QListWidget>(d, "lstSymbol")->currentItem()->text(), QStringLiteral("Stern"));
    EXPECT_FALSE(Regler<QLabel>(d, "picSymbol")->pixmap().isNull()) << "symbol preview";
    FeldTippen(Regler<QLineEdit>(d, "txtFarbe"), QStringLiteral("00FF00"));
    // Row 0 of the symbol list stands for no symbol: choosing it leaves SYMBOL empty, as checked
    // below.
    Regler<QListWidget>(d, "lstSymbol")->setCurrentRow(0);
    FeldTippen(Regler<QPlainTextEdit>(d, "txtText"), QStringLiteral("Anders"));
    FeldTippen(Regler<QPlainTextEdit>(d, "txtMemo"), QStringLiteral("Neue Notiz"));
    QTest::mouseClick(Regler<QRadioButton>(d, "optAusrichtung", 1), Qt::LeftButton);
    Regler<QCheckBox>(d, "chkUmkreis")->setChecked(true);
    // While the editor is open, every change is written into the flag at once; Cancel has to
    // restore each of these fields.
    EXPECT_EQ(fahnen.Item(1).Farbe, 0x00FF00u) << "edits are live";
    EXPECT_EQ(fahnen.Item(1).SYMBOL, QString());
    EXPECT_EQ(fahnen.Item(1).Ausrichtung, 1);
    // Ticking the radius check box gives the flag a radius of 50.
    EXPECT_EQ(fahnen.Item(1).Umkreis, 50);

    // A new territory of the areas within 6 km: the flag's and its four neighbours.
    Regler<QTabWidget>(d, "Register")->setCurrentWidget(Regler<QWidget>(d, "tabUmkreis"));
    // With 6 km typed in, ticking chkGebiet puts every area within that distance of the flag into
    // a new territory. The new group number is above 1, and area 10042, which lies outside the 6
    // km, keeps group 1.
    FeldTippen(Regler<QLineEdit>(d, "txtGebietKm"), QStringLiteral("6"));
    QTest::mouseClick(Regler<QCheckBox>(d, "chkGebiet"), Qt::LeftButton);
    ASSERT_TRUE(d.UmkreisAngewendet());
    const int nr = u.Dok().Gebgruppe(1, 10021);
    EXPECT_GT(nr, 1);
    for (int plz : {10001, 10020, 10022, 10041})
        EXPECT_EQ(u.Dok().Gebgruppe(1, plz), nr) << plz;
    EXPECT_EQ(u.Dok().Gebgruppe(1, 10042), 1);

    // Cancel has to undo the live edits and also the territory built from the radius, so the
    // snapshot and the territory count both match their values from before the editor opened.
    QTest::mouseClick(Regler<QPushButton>(d, "cmdAbbrechen"), Qt::LeftButton);
    const Fahne& f = fahnen.Item(1);
    EXPECT_EQ(f.Farbe, 255u);
    EXPECT_EQ(f.SYMBOL, QStringLiteral("Stern"));
    EXPECT_EQ(f.Bezeichnung, QStringLiteral("Kunde"));
    EXPECT_EQ(f.MEMO, QStringLiteral("Notiz"));
    EXPECT_EQ(f.Ausrichtung, 2);
    EXPECT_EQ(f.Umkreis, 0);
    EXPECT_EQ(u.Bereiche(), vorher);
    EXPECT_EQ(u.Dok().Gebiete().Count(), gebiete);
    EXPECT_FALSE(u.Dok().Geaendert()) << "nothing was kept";
}

TEST(Fahneneditor, FahneMitDemAltenSymbolnamenZeigtBuero)
{
    // Documents written before the symbol was called "Büro" say "Buero".
    Planungsfenster u;
    // The flag is stored with the older spelling "Buero", and the editor has to find the symbol
    // list entry "Büro" for it.
    Modellzugang(u.Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, {},
                                       QStringLiteral("Buero"), {});
    frmFahne d(*u.F, 1, false);
    d.show();
    QListWidgetItem* gewaehlt = Regler<QListWidget>(d, "lstSymbol")->currentItem();
    ASSERT_NE(gewaehlt, nullptr);
    EXPECT_EQ(gewaehlt->text(), QStringLiteral("Büro"));
    EXPECT_FALSE(Regler<QLabel>(d, "picSymbol")->pixmap().isNull()) << "symbol preview";
    QTest::mouseClick(Regler<QPushButton>(d, "cmdAbbrechen"), Qt::LeftButton);
    // Cancel writes nothing back, so the flag keeps the spelling it was stored with.
    EXPECT_EQ(u.Dok().Fahnen().Item(1).SYMBOL, QStringLiteral("Buero")) << "nothing changed";
}

TEST(Fahneneditor, OkKeepsRadiusCircleAndTerritoryAsOneEdit)
{
    Planungsfenster u;
    Modellzugang(u.Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, {}, {}, {});
    int meldungen = 0;
    Aenderung letzte;
    // Every change report is counted and the last one kept, to show that the whole editor session
    // arrives as one report.
    u.Dok().BeiAenderung([&](const Aenderung& was) {
        ++meldungen;
        letzte = was;
    });
    frmFahne d(*u.F, 1, false);
    d.show();
    Regler<QTabWidget>(d, "Register")->setCurrentWidget(Regler<QWidget>(d, "tabUmkreis"));
    QTest::mouseClick(Regler<QCheckBox>(d, "chkUmkreis"), Qt::LeftButton);
    // A typed radius of 0 is raised to 1, so a circle is still drawn.
    FeldTippen(Regler<QLineEdit>(d, "txtUmkreis"), QStringLiteral("0"));
    EXPECT_EQ(u.Dok().Fahnen().Item(1).Umkreis, 1) << "0 km draws 1 km";
    FeldTippen(Regler<QLineEdit>(d, "txtGebietKm"), QStringLiteral("6"));
    QTest::mouseClick(Regler<QCheckBox>(d, "chkGebiet"), Qt::LeftButton);
    EXPECT_EQ(meldungen, 0) << "nothing is reported while the editor is open";
    QTest::mouseClick(Regler<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(meldungen, 1);
    // The flag's edit changed territories too: the balance table and the
    // outlines must not skip it as a mere flag edit.
    EXPECT_TRUE(letzte.Alles);
    // The report names flag 1 and has Alles set, because the territory assignment changed along
    // with the flag.
    EXPECT_EQ(letzte.Fahnen, std::vector<int>{1});
    const int nr = u.Dok().Gebgruppe(1, 10021);
    EXPECT_GT(nr, 1);
    // The territory built from the radius takes the flag's text as its name.
    EXPECT_EQ(u.Dok().Gebiete().ItemNr(nr)->Text(), QStringLiteral("Kunde"));
    EXPECT_EQ(u.Dok().Gebgruppe(1, 10022), nr);
    // The range list follows the table.
    const clsGebiete& gebiete = u.Dok().Gebiete();
    bool gefunden = false;
    // The range list is numbered from 1. Both ends of every range have to map back to that range's
    // group through the table, and one range has to cover 10022 with the new group.
    for (int i = 1; i <= gebiete.GebGruppenCount(); ++i) {
        const clsGebGruppe* r = gebiete.Gebgruppen(i);
        EXPECT_EQ(gebiete.Gebgruppe(r->Von, r->karteidx), r->Gruppe) << r->Von;
        EXPECT_EQ(gebiete.Gebgruppe(r->Bis, r->karteidx), r->Gruppe) << r->Bis;
        gefunden = gefunden || (r->Gruppe == nr && r->Von <= 10022 && 10022 <= r->Bis);
    }
    EXPECT_TRUE(gefunden);
}

TEST(Fahneneditor, ExportsThePostalCodesOfTheRadiusTerritory)
{
    Planungsfenster u;
    Modellzugang(u.Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, {}, {}, {});
    frmFahne d(*u.F, 1, false);
    d.show();
    Regler<QTabWidget>(d, "Register")->setCurrentWidget(Regler<QWidget>(d, "tabUmkreis"));
    FeldTippen(Regler<QLineEdit>(d, "txtGebietKm"), QStringLiteral("6"));
    QTest::mouseClick(Regler<QCheckBox>(d, "chkGebiet"), Qt::LeftButton);
    // DateiAntwort is the path handed back when the editor asks for a file name to export to.
    u.DateiAntwort = u.Datei.Pfad(QStringLiteral("umkreis.txt"));
    QTest::mouseClick(Regler<QPushButton>(d, "cmdExportieren"), Qt::LeftButton);
    // The export is a semicolon-separated list with a "PLZ;Ort" header, CR LF line ends and one
    // line for each area of the radius territory, in code order: the flag's area 10021 and its
    // four neighbours.
    EXPECT_EQ(u.Datei.Lesen(QStringLiteral("umkreis.txt")),
              QByteArray("PLZ;Ort\r\n10001;Ort\r\n10020;Ort\r\n10021;Ort\r\n10022;Ort\r\n10041;Ort\r\n"));

    // A folder that cannot be written: a message, no crash.
    u.DateiAntwort = u.Datei.Pfad(QStringLiteral("fehlt/umkreis.txt"));
    QTest::mouseClick(Regler<QPushButton>(d, "cmdExportieren"), Qt::LeftButton);
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("konnte nicht geschrieben werden")));
    QTest::mouseClick(Regler<QPushButton>(d, "cmdAbbrechen"), Qt::LeftButton);
}

TEST(Fahneneditor, ExtendingTheFlagsTerritoryIsPreselectedWhenItBearsTheFlagsText)
{
    Planungsfenster u;
    // A territory whose text equals the flag's text, "Kunde", is set up and given area 10021, so
    // the editor finds the flag sitting in a territory of its own name.
    Modellzugang(u.Dok()).Gebiete().Add(0, 0, 2, QStringLiteral("Kunde"), 0x445566, {});
    Modellzugang(u.Dok()).Gebiete().AddGebietsGruppe({10021, 10021, 2, 1});
    Modellzugang(u.Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, {}, {}, {});
    frmFahne d(*u.F, 1, false);
    d.show();
    // In that case the editor preselects extending this territory, and export is unavailable while
    // extending is chosen.
    EXPECT_TRUE(Regler<QRadioButton>(d, "optErweitern")->isChecked());
    EXPECT_FALSE(Regler<QPushButton>(d, "cmdExportieren")->isEnabled());
    FeldTippen(Regler<QLineEdit>(d, "txtGebietKm"), QStringLiteral("6"));
    QTest::mouseClick(Regler<QCheckBox>(d, "chkGebiet"), Qt::LeftButton);
    EXPECT_EQ(u.Dok().Gebgruppe(1, 10022), 2);
    // Extending puts 10022 into the existing group 2 and leaves the territory count unchanged.
    EXPECT_EQ(u.Dok().Gebiete().Count(), 3) << "no territory was added";
    // Switching to a new territory starts again from the saved state.
    QTest::mouseClick(Regler<QRadioButton>(d, "optNeu"), Qt::LeftButton);
    EXPECT_EQ(Regler<QLineEdit>(d, "txtBezeichnung")->text(), QStringLiteral("Kunde"));
    EXPECT_EQ(Regler<QLineEdit>(d, "txtGebietFarbe")->text(), FarbeZuText(255));
    EXPECT_TRUE(Regler<QPushButton>(d, "cmdExportieren")->isEnabled());
    EXPECT_EQ(u.Dok().Gebiete().Count(), 4);
    EXPECT_EQ(u.Dok().Gebiete().ItemNr(2)->Color(), 0x445566u);
}

TEST(Fahneneditor, DeleteRemovesTheFlag)
{
    Planungsfenster u;
    Modellzugang(u.Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, {}, {}, {});
    // "Fahne bearbeiten..." from the context menu of the flag.
    const QPoint fahne = u.F->Fahnen.XY(u.Dok(), u.Karte(), 1, u.F->Anzeigezoom());
    // A right click on the flag opens its context menu, which the test environment keeps in Menue.
    u.Klick(fahne + QPoint(0, -6), Qt::RightButton);
    ASSERT_NE(u.Menue, nullptr);
    QAction* bearbeiten = nullptr;
    // The edit entry is found by its text; the last action with that text wins.
    for (QAction* a : u.Menue->actions()) {
        if (a->text() == QStringLiteral("Fahne bearbeiten..."))
            bearbeiten = a;
    }
    ASSERT_NE(bearbeiten, nullptr);
    u.ImEditor([](frmFahne& d) { QTest::mouseClick(Regler<QPushButton>(d, "cmdLoeschen"), Qt::LeftButton); });
    // Triggering the action opens the editor modally, so the queued callback has to be in place
    // before this line, and it presses Delete.
    bearbeiten->trigger();
    EXPECT_EQ(u.Dok().Fahnen().Count(), 0);
    EXPECT_TRUE(u.Dok().Geaendert());
}

// Every way of closing the editor is one edit or none, for a flag the tool
// has just placed and for an existing one; nothing is reported while the
// editor is open, and one undo step takes back what it kept.
TEST(Fahneneditor, EveryWayOfClosingIsOneStepOrNone)
{
    // Every case that keeps a step has to report this same change: one flag, number 1, with no
    // territory, map or text changes.
    const QString zeile = QStringLiteral("art=fahne;alles=0;gebiete=;fahnen=1;karten=;texte=;karte=");
    // One row per way of closing the editor. The expected results are the flag count, the text of
    // flag 1 and the name of the undo step; an empty step name means nothing may be reported,
    // marked modified or recorded.
    const struct
    {
        bool Neu;
        const char* Knopf;
        int Anzahl;      // flags afterwards
        QString Schritt; // the undo step, empty: none
        QString Text;    // flag 1's text afterwards
    } faelle[] = {
        {true, "cmdOK", 1, QStringLiteral("Neue Fahne"), QStringLiteral("Anders")},
        {true, "cmdAbbrechen", 0, {}, {}},
        {false, "cmdOK", 1, QStringLiteral("Fahne bearbeiten"), QStringLiteral("Anders")},
        {false, "cmdAbbrechen", 1, {}, QStringLiteral("Kunde")},
        {false, "cmdLoeschen", 0, QStringLiteral("Fahne löschen"), {}},
        // Escape is "Abbrechen".
        {true, "Escape", 0, {}, {}},
        {false, "Escape", 1, {}, QStringLiteral("Kunde")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.Neu ? "neu " : "vorhanden ") + fall.Knopf);
        // Each case gets a fresh window, so no history, report listener or flag is carried over
        // from the case before.
        Planungsfenster u;
        if (!fall.Neu) {
            Modellzugang(u.Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, {}, {}, {});
            // The setup flag is added straight through the model, and the modified mark is
            // cleared, so that only the editor's own outcome counts.
            u.Dok().SetGeaendert(false);
            u.F->Neuzeichnen();
        }
        clsVerlauf& verlauf = clsVerlauf::Von(u.Dok());
        std::vector<Aenderung> gemeldet;
        u.Dok().BeiAenderung([&gemeldet](const Aenderung& was) { gemeldet.push_back(was); });
        // This starts true, so the check below also fails if the editor callback never ran.
        bool offenGemeldet = true;
        const char* knopf = fall.Knopf;
        u.ImEditor([&gemeldet, &offenGemeldet, knopf](frmFahne& d) {
            FeldTippen(Regler<QPlainTextEdit>(d, "txtText"), QStringLiteral("Anders"));
            // This is read after typing but before closing, so it shows that a live edit inside
            // the open editor reports nothing.
            offenGemeldet = !gemeldet.empty();
            if (qstrcmp(knopf, "Escape") == 0)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                QTest::mouseClick(Regler<QPushButton>(d, knopf), Qt::LeftButton);
        });
        // Both cases go through the flag tool: a click on an empty spot places a new flag, while a
        // click on the existing flag, 6 pixels above its anchor, opens that flag's editor.
        u.F->Befehl(QStringLiteral("Knopf:Fahne"))->trigger();
        if (fall.Neu)
            u.Klick(u.Pixel(150, 150));
        else
            u.Klick(u.F->Fahnen.XY(u.Dok(), u.Karte(), 1, u.F->Anzeigezoom()) + QPoint(0, -6));
        EXPECT_FALSE(offenGemeldet) << "nothing is reported while the editor is open";
        ASSERT_EQ(u.Dok().Fahnen().Count(), fall.Anzahl);
        if (fall.Anzahl > 0) {
            EXPECT_EQ(u.Dok().Fahnen().Item(1).Bezeichnung, fall.Text);
        }
        // Abschliessen is called on the history before its list of undo names is read.
        verlauf.Abschliessen();
        if (fall.Schritt.isEmpty()) {
            EXPECT_TRUE(gemeldet.empty());
            EXPECT_FALSE(u.Dok().Geaendert());
            EXPECT_TRUE(verlauf.RueckgaengigNamen().isEmpty());
            continue;
        }
        ASSERT_EQ(gemeldet.size(), 1u);
        EXPECT_EQ(gemeldet[0].Name, fall.Schritt);
        EXPECT_EQ(AenderungAlsText(gemeldet[0]), zeile);
        EXPECT_EQ(verlauf.RueckgaengigNamen(), QStringList{fall.Schritt});
        // Undoing the single step reverses the whole session: a new flag disappears, an edited
        // flag gets back "Kunde", and a deleted flag returns, so one flag is left in every case
        // where the flag already existed.
        ASSERT_TRUE(verlauf.Rueckgaengig());
        EXPECT_EQ(u.Dok().Fahnen().Count(), fall.Neu ? 0 : 1);
        if (!fall.Neu) {
            EXPECT_EQ(u.Dok().Fahnen().Item(1).Bezeichnung, QStringLiteral("Kunde"));
        }
    }
}

// An editor that neither keeps nor drops the flag the tool placed leaves it
// on the map as an edit of its own: the document never holds a flag it
// was not told of.
TEST(Fahneneditor, AFlagNobodyDecidedOnIsANewFlag)
{
    Planungsfenster u;
    QList<int> editor;
    // The editor hook is replaced by a function that only records which flag it was called for, so
    // the placed flag is neither kept nor dropped by any button.
    u.F->Dialoge.Fahne = [&editor](int nr) { editor << nr; };
    QStringList gemeldet;
    u.Dok().BeiAenderung([&gemeldet](const Aenderung& was) { gemeldet << was.Name; });
    u.FahneSetzen();
    EXPECT_EQ(editor, QList<int>{1});
    EXPECT_EQ(u.Dok().Fahnen().Count(), 1);
    // With no decision made, the placement stands as one "Neue Fahne" edit, and the document is
    // marked modified.
    EXPECT_EQ(gemeldet, QStringList{QStringLiteral("Neue Fahne")});
    EXPECT_TRUE(u.Dok().Geaendert());
}

TEST(Fahneneditor, DisplaySettingsOfTheMapView)
{
    Planungsfenster u;
    Modellzugang(u.Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, {}, {}, {});
    frmFahne d(*u.F, 1, false);
    d.show();
    // These check boxes and the line count act on the map view's settings directly rather than on
    // the flag, yet they still mark the document modified.
    EXPECT_EQ(Regler<QCheckBox>(d, "chkFahnenAnzeigen")->isChecked(), u.Karte().FahnenAnzeigen());
    QTest::mouseClick(Regler<QCheckBox>(d, "chkTextfeld"), Qt::LeftButton);
    EXPECT_EQ(u.Karte().FahneTextFeld(), Regler<QCheckBox>(d, "chkTextfeld")->isChecked());
    Regler<QSpinBox>(d, "txtZeilen")->setValue(2);
    EXPECT_EQ(u.Karte().FahneZeilen(), 2);
    QTest::mouseClick(Regler<QCheckBox>(d, "chkFahnenAnzeigen"), Qt::LeftButton);
    EXPECT_EQ(u.Karte().FahnenAnzeigen(), Regler<QCheckBox>(d, "chkFahnenAnzeigen")->isChecked());
    EXPECT_TRUE(u.Dok().Geaendert());
}

TEST(Fahneneditor, ColourFieldsWriteReadablyOnTheirColour)
{
    // Typed colours show as the background; the digits stay readable on it,
    // white on a dark blue as in the colour fields of the map settings.
    struct Fall
    {
        const char* Farbe;
        QColor Schrift;
    };
    // Each case pairs a typed colour with the text colour expected on it: white on the two blues,
    // black on yellow and on the mid green.
    const Fall faelle[] = {{"2060E0", Qt::white}, {"000080", Qt::white}, {"FFFF00", Qt::black}, {"40C040", Qt::black}};
    Planungsfenster u;
    Modellzugang(u.Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, {}, {}, {});
    frmFahne d(*u.F, 1, false);
    d.show();
    // Both colour fields are checked, each after switching to its own tab, so that the field being
    // typed into is the one on display.
    for (const auto& [name, seite] : {std::pair{"txtFarbe", "tabText"}, std::pair{"txtGebietFarbe", "tabUmkreis"}}) {
        Regler<QTabWidget>(d, "Register")->setCurrentWidget(Regler<QWidget>(d, seite));
        auto* feld = Regler<QLineEdit>(d, name);
        for (const Fall& f : faelle) {
            FeldTippen(feld, QString::fromLatin1(f.Farbe));
            // The field's background takes the typed colour, read back as "#" followed by the hex
            // digits.
            EXPECT_EQ(feld->palette().color(QPalette::Base), QColor(QStringLiteral("#") + QLatin1String(f.Farbe)))
                << name << " " << f.Farbe;
            EXPECT_EQ(feld->palette().color(QPalette::Text), f.Schrift) << name << " " << f.Farbe;
        }
    }
}

TEST(Fahneneditor, ViewOnlyShowsTheMemoAlone)
{
    Planungsfenster u;
    Modellzugang(u.Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, {}, {},
                                       QStringLiteral("Notiz"));
    // With the fourth argument set to true, the editor is view-only: it has only the memo tab, the
    // memo is read-only, only OK is visible, and closing it is no edit.
    frmFahne d(*u.F, 1, false, true);
    d.show();
    EXPECT_EQ(Regler<QTabWidget>(d, "Register")->count(), 1);
    EXPECT_EQ(Regler<QTabWidget>(d, "Register")->currentWidget(), Regler<QWidget>(d, "tabInfos"));
    EXPECT_TRUE(Regler<QPlainTextEdit>(d, "txtMemo")->isReadOnly());
    EXPECT_FALSE(Regler<QPushButton>(d, "cmdAbbrechen")->isVisible());
    EXPECT_FALSE(Regler<QPushButton>(d, "cmdLoeschen")->isVisible());
    EXPECT_TRUE(Regler<QPushButton>(d, "cmdOK")->isVisible());
    QTest::mouseClick(Regler<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(u.Dok().Geaendert()) << "viewing is no edit";
    EXPECT_EQ(u.Dok().Fahnen().Count(), 1);
}

// A control file with a template, four text fields (one with values), two
// colours and two symbols.
QString Steuerdatei(const QString& ordner)
{
    const QString pfad = ordner + QStringLiteral("/kunden.vks");
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is written in Windows-1252 with CR LF line ends. In the tests below, its heading
    // becomes the tab title, Text1 to Text4 become fields 0 to 3, the Auswahl4 lines make field 3
    // a drop-down, and the Textfelder template, with <br/> as a line break, builds the flag text.
    f.write(NachWindows1252(QStringLiteral("Überschrift=Kunden\r\n"
                                           "Textfelder=<Kunde><br/><PLZ> <Ort>\r\n"
                                           "Text1=Kunde\r\nText2=PLZ\r\nText3=Ort\r\nText4=Typ\r\n"
                                           "Auswahl401=A\r\nAuswahl402=B\r\n"
                                           "Farben=Status\r\nFarbe01=aktiv;00FF00\r\nFarbe02=inaktiv;FF0000\r\n"
                                           "Symbole=Art\r\nSymbol01=Laden;Laden\r\nSymbol02=Lager;Lager\r\n")));
    return pfad;
}

TEST(Fahneneditor, WithAControlFileTheFieldsMakeTextColourSymbolAndMemo)
{
    Planungsfenster u;
    Modellzugang(u.Dok()).Fahnen().SetSteuerdatei(Steuerdatei(u.Datei.Ordner()));
    // Checks that the control file was accepted before anything relies on it.
    ASSERT_FALSE(u.Dok().Fahnen().Steuerdatei().isEmpty());
    u.ImEditor([](frmFahne& d) {
        EXPECT_EQ(Regler<QTabWidget>(d, "Register")->currentWidget(), Regler<QWidget>(d, "tabSteuerdatei"));
        EXPECT_EQ(Regler<QTabWidget>(d, "Register")->tabText(Regler<QTabWidget>(d, "Register")->currentIndex()),
                  QStringLiteral("Kunden"));
        EXPECT_EQ(Regler<QLabel>(d, "lblBeFarbe")->text(), QStringLiteral("Status (Farbe)"));
        // Four fields: numbered 0..3.
        ASSERT_NE(d.findChild<QWidget*>(Reglername("txtBeText", 3)), nullptr);
        ASSERT_EQ(d.findChild<QWidget*>(Reglername("txtBeText", 4)), nullptr);
        EXPECT_NE(qobject_cast<QComboBox*>(Regler<QWidget>(d, "txtBeText", 3)), nullptr)
            << "a field with values is a drop-down";
        // The postal-code and place fields are filled from the area the flag was placed on.
        EXPECT_EQ(qobject_cast<QLineEdit*>(Regler<QWidget>(d, "txtBeText", 1))->text(), QStringLiteral("10021"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(Regler<QWidget>(d, "txtBeText", 2))->text(), QStringLiteral("Ort"));
        // With a control file, the free text box is disabled and the memo is read-only, because
        // both are built from the fields.
        EXPECT_FALSE(Regler<QGroupBox>(d, "fraText")->isEnabled());
        EXPECT_TRUE(Regler<QPlainTextEdit>(d, "txtMemo")->isReadOnly());
        FeldTippen(Regler<QWidget>(d, "txtBeText", 0), QStringLiteral("Müller"));
        // Choosing the second colour entry also writes its value, FF0000, into the plain colour
        // field.
        Regler<QComboBox>(d, "cboBeFarbe")->setCurrentIndex(1);
        EXPECT_EQ(Regler<QLineEdit>(d, "txtFarbe")->text(), QStringLiteral("FF0000"));
        Regler<QComboBox>(d, "cboBeSymbol")->setCurrentIndex(1);
        qobject_cast<QComboBox*>(Regler<QWidget>(d, "txtBeText", 3))->setCurrentIndex(1);
        QTest::mouseClick(Regler<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    u.FahneSetzen();
    ASSERT_EQ(u.Dok().Fahnen().Count(), 1);
    const Fahne& f = u.Dok().Fahnen().Item(1);
    // The template "<Kunde><br/><PLZ> <Ort>" with fields 0 to 2 gives "Müller", CR LF, then "10021
    // Ort".
    EXPECT_EQ(f.Bezeichnung, QStringLiteral("Müller\r\n10021 Ort"));
    EXPECT_EQ(f.Farbe, TextZuFarbe(QStringLiteral("FF0000")));
    EXPECT_EQ(f.SYMBOL, QStringLiteral("Lager"));
    // The memo lists the colour heading and the symbol heading with the chosen entries, then each
    // field as "name: value", each line ending in CR LF.
    EXPECT_EQ(f.MEMO, QStringLiteral("Status: inaktiv\r\nArt: Lager\r\nKunde: Müller\r\nPLZ: 10021\r\nOrt: Ort\r\n"
                                     "Typ: B\r\n"));
}

TEST(Fahneneditor, WithAControlFileANewFlagStartsWithTheFirstEntries)
{
    Planungsfenster u;
    Modellzugang(u.Dok()).Fahnen().SetSteuerdatei(Steuerdatei(u.Datei.Ordner()));
    // OK straight away keeps the defaults a new flag starts with under a control file.
    u.ImEditor([](frmFahne& d) { QTest::mouseClick(Regler<QPushButton>(d, "cmdOK"), Qt::LeftButton); });
    u.FahneSetzen();
    ASSERT_EQ(u.Dok().Fahnen().Count(), 1);
    const Fahne& f = u.Dok().Fahnen().Item(1);
    EXPECT_EQ(f.Farbe, TextZuFarbe(QStringLiteral("00FF00")));
    EXPECT_EQ(f.SYMBOL, QStringLiteral("Laden"));
    // The first field starts empty, so the text begins with the line break from the template.
    EXPECT_EQ(f.Bezeichnung, QStringLiteral("\r\n10021 Ort"));
    EXPECT_TRUE(f.MEMO.startsWith(QStringLiteral("Status: aktiv\r\nArt: Laden\r\n")));

    // Opened again, the memo preselects the fields.
    frmFahne d(*u.F, 1, false);
    d.show();
    EXPECT_EQ(Regler<QComboBox>(d, "cboBeFarbe")->currentText(), QStringLiteral("aktiv"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(Regler<QWidget>(d, "txtBeText", 1))->text(), QStringLiteral("10021"));
    QTest::mouseClick(Regler<QPushButton>(d, "cmdAbbrechen"), Qt::LeftButton);
    EXPECT_EQ(u.Dok().Fahnen().Item(1).Bezeichnung, QStringLiteral("\r\n10021 Ort"));
}

// ---------------------------------------------------------------- catchment dialog

TEST(Einzugsgebietedialog, ComputesZonesAfterAskingOnce)
{
    Planungsfenster u;
    EXPECT_TRUE(u.F->Befehl(QStringLiteral("Einzugsgebiete"))->isEnabled());
    frmEinzugsbereich d(*u.F);
    d.show();
    // Computing with no flag yet gives only the message that flags are needed first.
    QTest::mouseClick(Regler<QPushButton>(d, "cmdBerechnen"), Qt::LeftButton);
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_TRUE(u.Meldung.Texte[0].startsWith(QStringLiteral("Bevor Sie Einzugsgebiete berechnen können")));

    Modellzugang(u.Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, {}, {}, {});
    // A value is put on area 10199 so the test can see whether the computation replaces existing
    // data.
    Modellzugang(u.Dok()).Daten().SetzeZelle(1, 10199, 42, 1);
    FeldTippen(Regler<QLineEdit>(d, "txtZone1"), QStringLiteral("5,6"));
    FeldTippen(Regler<QLineEdit>(d, "txtZone2"), QStringLiteral("10"));
    // The zone fields use a decimal comma, and the total follows as they are typed: 5,6 plus 10
    // gives 15,6.
    EXPECT_EQ(Regler<QLineEdit>(d, "txtGesamt")->text(), QStringLiteral("15,6"));
    // Answers are queued before the click; "Nein" refuses the question about overwriting the data,
    // which then keep their value, and the question itself is message 2.
    u.Meldung.Antworten.push_back(MeldungAntwort::Nein);
    QTest::mouseClick(Regler<QPushButton>(d, "cmdBerechnen"), Qt::LeftButton);
    EXPECT_EQ(u.Dok().Daten().Zelle(1, 10199).Wert, 42) << "declined: the data stay";
    EXPECT_EQ(u.Meldung.Texte.size(), 2);

    QTest::mouseClick(Regler<QCheckBox>(d, "chkUeberschneidung"), Qt::LeftButton);
    u.Meldung.Antworten.push_back(MeldungAntwort::Ja);
    QTest::mouseClick(Regler<QPushButton>(d, "cmdBerechnen"), Qt::LeftButton);
    // Zone 1 is rounded: 5,6 is stored as 6, and the field shows 6 as well.
    EXPECT_EQ(u.Dok().Umkreise().EZone1, 6);
    EXPECT_EQ(u.Dok().Umkreise().EZone2, 10);
    EXPECT_EQ(Regler<QLineEdit>(d, "txtZone1")->text(), QStringLiteral("6"));
    EXPECT_EQ(u.Dok().Umkreise().EMitUeberschneidung, Regler<QCheckBox>(d, "chkUeberschneidung")->isChecked());
    // Accepting clears the old value on 10199; the flag's own area gets the top class, the number
    // Abstufungen returns.
    EXPECT_EQ(u.Dok().Daten().Zelle(1, 10199).Anzahl, 0);
    EXPECT_EQ(u.Dok().Daten().Zelle(1, 10021).Wert, u.Dok().Abstufungen());
    // Area 10023 lies 11.2 km away, beyond zone 1's 6 km and within zone 2, which reaches to 16
    // km, so it gets a class above 0.
    EXPECT_GT(u.Dok().Daten().Zelle(1, 10023).Wert, 0) << "11.2 km away, in zone 2";
    EXPECT_TRUE(u.Dok().Geaendert());

    // The second computation does not ask again.
    QTest::mouseClick(Regler<QPushButton>(d, "cmdBerechnen"), Qt::LeftButton);
    // The count stays at 3, the "Ja" question, so this run asked nothing new.
    EXPECT_EQ(u.Meldung.Texte.size(), 3);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

TEST(Einzugsgebietedialog, ZonenErscheinenAuchImDokumentMitSummenJeGebiet)
{
    // A new document sums its data per territory: a single code's value
    // vanishes in the territory's total.
    Planungsfenster u;
    // A new document starts out summing its data per territory, which is why the dialog shows its
    // hint.
    ASSERT_TRUE(u.Dok().Gebietsweise());
    Modellzugang(u.Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, {}, {}, {});
    u.F->Neuzeichnen();
    // The sample point is 12 pixels below the flag's anchor, inside the flag's own area; the
    // second point is a far area outside every zone.
    const QPoint fahne = u.Pixel(150, 150) + QPoint(0, 12);
    const QPoint fern = u.Pixel(1850, 850);
    const QColor vorher = u.F->picAnsicht->Bild().pixelColor(fern);
    frmEinzugsbereich d(*u.F);
    d.show();
    EXPECT_TRUE(Regler<QLabel>(d, "lblHinweis")->isVisible()) << "the dialog says what the zones need";
    EXPECT_TRUE(Regler<QLabel>(d, "lblHinweis")->text().contains(QStringLiteral("je PLZ-Gebiet")));
    QStringList edits;
    u.Dok().BeiAenderung([&edits](const Aenderung& was) { edits << was.Name; });
    QTest::mouseClick(Regler<QPushButton>(d, "cmdBerechnen"), Qt::LeftButton);
    // Computing switches the document to per-code data, and the hint text changes to say so, all
    // as one reported edit.
    EXPECT_FALSE(u.Dok().Gebietsweise());
    EXPECT_TRUE(
        Regler<QLabel>(d, "lblHinweis")->text().startsWith(QStringLiteral("Die PLZ-Daten werden jetzt je PLZ-Gebiet")));
    EXPECT_EQ(edits, QStringList{QStringLiteral("Einzugsgebiete einzeichnen")}) << "one edit, undone as one";
    // On the map: the flag's area in the colour of the top class, a far one
    // outside the zones neutral instead of in its territory's colour.
    const QImage bild = u.F->picAnsicht->Bild();
    EXPECT_NE(bild.pixelColor(fahne), vorher);
    // The far area, outside every zone, is drawn white instead of in its territory's colour.
    EXPECT_EQ(bild.pixelColor(fern), QColor(Qt::white));

    // A document that already shows single codes says nothing.
    frmEinzugsbereich wieder(*u.F);
    // isVisibleTo is used because this dialog is never shown; the hint stays hidden now that the
    // document already shows single codes.
    EXPECT_FALSE(Regler<QLabel>(wieder, "lblHinweis")->isVisibleTo(&wieder));
}

// ---------------------------------------------------------------- sales territory dialog

// Two flags: "West" on 10021 and "Ost" on 10028, 700 units apart.
struct Vertriebsfenster : Planungsfenster
{
    Vertriebsfenster()
    {
        // Both flags are placed on row 150, at x 150 and x 850, each with its own colour, so a
        // computation has two competing centres.
        Modellzugang(Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("West"), 0x0000FF, 2, true, {}, {}, {});
        Modellzugang(Dok()).Fahnen().Add(10028, 1, 850, 150, QStringLiteral("Ost"), 0x00FF00, 2, true, {}, {}, {});
    }
};

TEST(Vertriebsgebietedialog, ComputingTwiceEqualsOnceAndUndoRestores)
{
    Vertriebsfenster u;
    EXPECT_TRUE(u.F->Befehl(QStringLiteral("Vertriebsgebiete"))->isEnabled());
    const QString vorher = u.Bereiche();
    frmVertriebsgebiete d(*u.F);
    d.show();
    EXPECT_FALSE(Regler<QPushButton>(d, "cmdRueckgaengig")->isEnabled());
    FeldTippen(Regler<QLineEdit>(d, "txtZone"), QStringLiteral("15"));
    // After one computation, cmdRueckgaengig becomes available and the zone of 15 is stored in the
    // document.
    QTest::mouseClick(Regler<QPushButton>(d, "cmdBerechnen"), Qt::LeftButton);
    EXPECT_TRUE(Regler<QPushButton>(d, "cmdRueckgaengig")->isEnabled());
    EXPECT_EQ(u.Dok().Umkreise().EZone, 15);
    FeldTippen(Regler<QLineEdit>(d, "txtZone"), QStringLiteral("25"));
    QTest::mouseClick(Regler<QPushButton>(d, "cmdBerechnen"), Qt::LeftButton);
    const QString zweimal = u.Bereiche();

    // A second, fresh window computes once with 25, to show that computing again in the first
    // window leaves no trace of the run with 15.
    Vertriebsfenster einmal;
    frmVertriebsgebiete e(*einmal.F);
    e.show();
    FeldTippen(Regler<QLineEdit>(e, "txtZone"), QStringLiteral("25"));
    QTest::mouseClick(Regler<QPushButton>(e, "cmdBerechnen"), Qt::LeftButton);
    EXPECT_EQ(zweimal, einmal.Bereiche());
    EXPECT_NE(zweimal, vorher);

    // The dialog's undo goes back to the state from before the first computation, not only before
    // the second, and is then unavailable.
    QTest::mouseClick(Regler<QPushButton>(d, "cmdRueckgaengig"), Qt::LeftButton);
    EXPECT_EQ(u.Bereiche(), vorher);
    EXPECT_FALSE(Regler<QPushButton>(d, "cmdRueckgaengig")->isEnabled());
}

TEST(Vertriebsgebietedialog, RadiusColourAndOptions)
{
    Vertriebsfenster u;
    frmVertriebsgebiete d(*u.F);
    d.show();
    // The colour field starts with the first colour of the options.
    EXPECT_EQ(Regler<QLineEdit>(d, "txtFarbe")->text(), FarbeZuText(u.App->Options().Farben(0)));
    FeldTippen(Regler<QLineEdit>(d, "txtZone"), QStringLiteral("50000"));
    FeldTippen(Regler<QLineEdit>(d, "txtFarbe"), QStringLiteral("ab12cd"));
    EXPECT_EQ(Regler<QLineEdit>(d, "txtFarbe")->text(), QStringLiteral("AB12CD"));
    QTest::mouseClick(d.optFarben[0], Qt::LeftButton);
    QTest::mouseClick(Regler<QPushButton>(d, "cmdBerechnen"), Qt::LeftButton);
    // A zone of 50000 is limited to 30000, both in the document and in the field.
    EXPECT_EQ(u.Dok().Umkreise().EZone, 30000);
    EXPECT_EQ(Regler<QLineEdit>(d, "txtZone")->text(), QStringLiteral("30000"));
    // optFarben[0] colours every territory with the typed colour; optFarben[1] gives each
    // territory the colour of its own flag, as the two flags' colours then show.
    EXPECT_TRUE(u.Dok().Umkreise().FahnenEinfarbig);
    const int west = u.Dok().Gebgruppe(1, 10021);
    EXPECT_EQ(u.Dok().Gebiete().ItemNr(west)->Color(), TextZuFarbe(QStringLiteral("AB12CD")));

    QTest::mouseClick(d.optFarben[1], Qt::LeftButton);
    QTest::mouseClick(Regler<QPushButton>(d, "cmdBerechnen"), Qt::LeftButton);
    EXPECT_FALSE(u.Dok().Umkreise().FahnenEinfarbig);
    EXPECT_EQ(u.Dok().Gebiete().ItemNr(u.Dok().Gebgruppe(1, 10021))->Color(), 0x0000FFu);
    EXPECT_EQ(u.Dok().Gebiete().ItemNr(u.Dok().Gebgruppe(1, 10028))->Color(), 0x00FF00u);
}

// Escape while the territories are computed (the key waits in the queue
// until the computation lets the event loop run at its next flag): the
// computation stops, the dialog stays open, and the territories are as they
// were when "Jetzt berechnen..." was pressed, the first time and after an
// earlier computation.
TEST(Vertriebsgebietedialog, EscapeWhileComputingCancelsItAndKeepsTheDialog)
{
    Vertriebsfenster u;
    frmVertriebsgebiete d(*u.F);
    d.show();
    // The dialog is made the active window, so the posted Escape is delivered to it.
    QApplication::setActiveWindow(&d);
    auto* berechnen = Regler<QPushButton>(d, "cmdBerechnen");
    auto* zuruecknehmen = Regler<QPushButton>(d, "cmdRueckgaengig");
    const QString vorher = u.Bereiche();
    bool escape = true;
    int gedrueckt = 0;
    // Wait is emitted with a progress text during the computation. When the text for flag 1
    // appears, an Escape is posted to the focused widget; postEvent only queues it, so it arrives
    // when the computation next lets events run.
    QObject::connect(u.App.get(), &clsApp::Wait, &d, [&](const QString& text) {
        if (!escape || text != QStringLiteral("Berechne Fahne: 1"))
            return;
        QWidget* ziel = d.focusWidget() ? d.focusWidget() : &d;
        QCoreApplication::postEvent(ziel, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        ++gedrueckt;
    });
    QStringList gemeldet;
    u.Dok().BeiAenderung([&gemeldet](const Aenderung& was) { gemeldet << was.Name; });

    QTest::mouseClick(berechnen, Qt::LeftButton);
    // Delivers anything still queued, so the count of Escapes sent can be checked.
    QApplication::processEvents();
    ASSERT_EQ(gedrueckt, 1);
    EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
    // The cancelled run leaves the territories, the change reports, the modified mark and the undo
    // button as they were, and the status window is hidden again.
    EXPECT_EQ(u.Bereiche(), vorher);
    EXPECT_TRUE(gemeldet.isEmpty());
    EXPECT_FALSE(u.Dok().Geaendert());
    EXPECT_FALSE(zuruecknehmen->isEnabled());
    EXPECT_FALSE(u.F->Status->isVisible());

    // With the Escape switched off, this run completes and gives an earlier result for the next
    // cancel to keep.
    escape = false;
    FeldTippen(Regler<QLineEdit>(d, "txtZone"), QStringLiteral("15"));
    QTest::mouseClick(berechnen, Qt::LeftButton);
    const QString einmal = u.Bereiche();
    ASSERT_NE(einmal, vorher);
    ASSERT_TRUE(zuruecknehmen->isEnabled());

    escape = true;
    FeldTippen(Regler<QLineEdit>(d, "txtZone"), QStringLiteral("25"));
    QTest::mouseClick(berechnen, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(gedrueckt, 2);
    EXPECT_TRUE(d.isVisible());
    // A cancelled second run keeps the first result and its zone of 15, and the undo of that first
    // result still works.
    EXPECT_EQ(u.Bereiche(), einmal) << "the earlier result stays";
    EXPECT_EQ(u.Dok().Umkreise().EZone, 15);
    EXPECT_TRUE(zuruecknehmen->isEnabled());
    QTest::mouseClick(zuruecknehmen, Qt::LeftButton);
    EXPECT_EQ(u.Bereiche(), vorher);
}

TEST(Vertriebsgebietedialog, WithoutFlagsOnlyAMessage)
{
    Planungsfenster u;
    const QString vorher = u.Bereiche();
    frmVertriebsgebiete d(*u.F);
    d.show();
    // Without flags, the click gives one message and changes neither the territories nor the undo
    // button.
    QTest::mouseClick(Regler<QPushButton>(d, "cmdBerechnen"), Qt::LeftButton);
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_TRUE(u.Meldung.Texte[0].startsWith(QStringLiteral("Bevor Sie Vertriebsgebiete berechnen können")));
    EXPECT_FALSE(Regler<QPushButton>(d, "cmdRueckgaengig")->isEnabled());
    EXPECT_EQ(u.Bereiche(), vorher);
}

} // namespace

TEST(Planungsdialoge, SchliessenKnopfSchliesstDenDialog)
{
    // The button the user looks for, written as German writes it.
    for (const char* befehl : {"Einzugsgebiete", "Vertriebsgebiete"}) {
        SCOPED_TRACE(befehl);
        Planungsfenster u;
        bool geklickt = false;
        // Whatever dialog the command opens gets this callback. It clicks a button labelled
        // "Schließen"; if there is none, it rejects the dialog, so the test records the failure
        // instead of waiting on an open dialog.
        Beantworten<QDialog>([&geklickt](QDialog* d) {
            for (QPushButton* k : d->findChildren<QPushButton*>()) {
                if (k->text() == QStringLiteral("Schließen")) {
                    QTest::mouseClick(k, Qt::LeftButton);
                    geklickt = true;
                    return;
                }
            }
            d->reject();
        });
        u.F->Befehl(QString::fromLatin1(befehl))->trigger();
        EXPECT_TRUE(geklickt) << "no button \"Schließen\"";
        // After the click, no modal window may be left open.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}
