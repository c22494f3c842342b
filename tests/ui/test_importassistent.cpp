// The import wizard and the data editor, driven as a user drives them: the
// import commands of the main window open the wizard, the test clicks
// through its pages and finishes, and looks at the document afterwards.

#include "Fensterumgebung.h"
#include "document/Modellzugang.h"

#include "core/Textcodec.h"
#include "data/Farben.h"
#include "data/Klassengrenzen.h"
#include "data/clsDaten.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "import/Import.h"
#include "flags/clsFahnen.h"
#include "territories/Ebenen.h"
#include "territories/clsGebiete.h"
#include "ui/Importbefehle.h"
#include "import/Datenbearbeitung.h"
#include "ui/Verlaufsbefehle.h"
#include "import/Importfortschritt.h"
#include "ui/Statusfenster.h"
#include "data/clsFarbtabelle.h"
#include "ui/Farbfeld.h"
#include "ui/frmDaten.h"
#include "ui/frmFahne.h"
#include "ui/frmDatenBearbeiten.h"
#include "ui/frmOptionen.h"
#include "ui/Einstellungsbefehle.h"
#include "ui/Exportbefehle.h"
#include "output/Textexport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A main window with the import commands bound and a temporary folder for the files the tests
// write. The inherited DateiAntwort answers the file dialog, Meldung the message boxes, and
// Assistent drives one wizard run inside the modal loop of the command that opens it.
struct Importfenster : Fensterumgebung
{
    Importfenster()
    {
        // Each test triggers commands such as "DatenEinlesen" or "DatenBearbeiten" on F, so the
        // binding is done here once, before any test can trigger one.
        ImportbefehleAnbinden(*F);
        // Messages shown while the window was being set up are dropped. The checks of
        // Meldung.Texte then count only what the test's own steps reported, as the tests that
        // expect exactly one message need.
        Meldung.Texte.clear();
    }

    // alt: written a minute ago, as a file that is settled.
    QString Datei(const QString& name, const QByteArray& inhalt, bool alt = false)
    {
        // The file lies in Datei_ and is overwritten when a name is used again. The timer and
        // refresh tests use this to change a linked source in place.
        const QString pfad = Datei_.filePath(name);
        QFile f(pfad);
        // EXPECT rather than ASSERT, since a failed ASSERT needs a void function; a failed open is
        // recorded and the path is still returned.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        // Flushed before the time is set: bytes still buffered would be written when f closes and
        // would set the modification time to now again, undoing the back-dating.
        f.flush();
        // Sixty seconds back. The refresh tests pass true whenever they rewrite a linked source,
        // so the rewritten file counts as settled.
        if (alt)
            f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
        return pfad;
    }

    // Runs an import command; fuehren drives the wizard once it is open.
    void Assistent(const QString& befehl, const std::function<void(frmDaten&)>& fuehren)
    {
        // Set only by the timer below. If it is still false after trigger returns, the wizard
        // never came up as the active modal widget.
        bool gesehen = false;
        // Queued before the trigger. trigger opens the wizard modally and returns only after it
        // closes, so the wizard can be reached only from a zero timer that fires inside its own
        // event loop. The by-reference captures stay valid because trigger blocks until the lambda
        // has run.
        QTimer::singleShot(0, [&] {
            // At this moment the modal widget is the wizard the command opened; null means the
            // command opened no frmDaten.
            auto* w = qobject_cast<frmDaten*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            gesehen = true;
            // fuehren may end the wizard itself with cmdFertig, cmdAbbrechen or reject.
            fuehren(*w);
            // If fuehren left the wizard open, for example after an ASSERT ended it early, reject
            // ends the wizard's event loop. trigger then returns and the test goes on instead of
            // waiting for input.
            if (w->isVisible())
                w->reject();
        });
        // QAction::trigger does nothing on a disabled action, so the wizard would never open and
        // the queued timer would fire later outside it; the test stops here instead.
        ASSERT_TRUE(F->Befehl(befehl)->isEnabled());
        F->Befehl(befehl)->trigger();
        // Fails when the timer found no wizard, or when the ASSERT at its start ended the lambda
        // first.
        EXPECT_TRUE(gesehen);
    }

    // Removed with all its files when the fixture is destroyed. The trailing underscore keeps it
    // apart from the method Datei.
    QTemporaryDir Datei_;
};

// A button pressed with the space bar, as a user tabbing through the dialog
// does (quick mouse clicks in a row would count as double clicks).
void Klick(QAbstractButton* b)
{
    // In this void helper an ASSERT ends only the helper: the failure is recorded and the caller
    // goes on. A space on a disabled button would otherwise do nothing without a trace.
    ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
    // The space bar acts on the focused button, so focus is moved to it first.
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
}

} // namespace

// The whole data wizard on a CSV in Windows-1252 with German numbers. Of "10001;5" and
// "10001;45.000", the dot is read as a thousands separator, so code 10001 sums 5 + 45000 = 45005
// with a count of 2, and "2,5" gives 2.5 for 10002.
TEST(Importassistent, TextdateiSeiteFuerSeite)
{
    Importfenster u;
    // "Müller" in Windows-1252 shows in the preview only if the reader decodes that encoding,
    // which the preview check below relies on.
    const QString datei = u.Datei(QStringLiteral("umsatz.csv"),
                                  NachWindows1252(QStringLiteral("PLZ;Umsatz;Kunde\r\n"
                                                                 "10001;5;Müller\r\n"
                                                                 "10002;2,5;Schulz\r\n"
                                                                 "10001;45.000;Meier\r\n")));
    // The path the file dialog opened by cmdDatei returns, so cmdDatei chooses this file at once.
    u.DateiAntwort = datei;
    u.Meldung.Antworten = {MeldungAntwort::Nein}; // no data editor afterwards
    u.Assistent(QStringLiteral("DatenEinlesen"), [&](frmDaten& w) {
        // Page 0 before any file is chosen: nothing to go on to and nothing to finish.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Daten aus einer Datei einlesen..."));
        EXPECT_EQ(w.Seite(), 0);
        EXPECT_FALSE(w.cmdWeiter->isEnabled());
        EXPECT_FALSE(w.cmdFertig->isEnabled());
        Klick(w.cmdDatei);
        // A text file: on to the separator by itself.
        ASSERT_EQ(w.Seite(), 1);
        // A text file gets the separator frame; a workbook gets fraTabelle, as
        // GebieteAusArbeitsmappen checks.
        EXPECT_TRUE(w.fraTrennzeichen->isVisible());
        EXPECT_FALSE(w.fraTabelle->isVisible());
        // The semicolon is found from the file's content, before the user picks a separator.
        EXPECT_TRUE(w.optSemikolon->isChecked());
        // cmdFertig is on from page 1, so the wizard can finish with what it guessed for the later
        // pages.
        EXPECT_TRUE(w.cmdFertig->isEnabled());
        // The preview shows the file as the reader decodes it.
        EXPECT_TRUE(w.txtVorschau->toPlainText().startsWith(
            QStringLiteral("SPALTE 1  |SPALTE 2  |SPALTE 3  |SPALTE 4  |SPALTE 5  |\n"
                           "----------+----------+----------+----------+----------+\n"
                           "PLZ       |Umsatz    |Kunde     |          |          |\n"
                           "10001     |5         |Müller    |")))
            << w.txtVorschau->toPlainText().toStdString();

        // A wrong separator shows in the preview, the right one again.
        Klick(w.optTabulator);
        // With tab as separator each line is a single field, cut to the ten-character column:
        // "PLZ;Umsatz" is exactly ten characters, hence "PLZ;Umsatz|".
        EXPECT_TRUE(w.txtVorschau->toPlainText().contains(QStringLiteral("PLZ;Umsatz|")))
            << w.txtVorschau->toPlainText().toStdString();
        // Back to the semicolon so that the later pages see three fields again.
        Klick(w.optSemikolon);

        Klick(w.cmdWeiter);
        ASSERT_EQ(w.Seite(), 2);
        // The first row starts with "PLZ", and headings are on by default for this file.
        EXPECT_TRUE(w.optUeberschriften->isChecked());
        EXPECT_TRUE(w.txtVorschau->toPlainText().startsWith(QStringLiteral("PLZ       |Umsatz    |Kunde     |")));
        // With headings on, the first row becomes the heading line and no longer appears as a data
        // line after a line break.
        EXPECT_FALSE(w.txtVorschau->toPlainText().contains(QStringLiteral("\nPLZ ")));

        Klick(w.cmdWeiter);
        ASSERT_EQ(w.Seite(), 3);
        // The data import needs two fields, a code and a value, so a third combo box is not shown.
        EXPECT_EQ(w.lblFeld[0]->text(), QStringLiteral("PLZ-Feld"));
        EXPECT_EQ(w.lblFeld[1]->text(), QStringLiteral("Werte-Feld"));
        EXPECT_FALSE(w.cboFeld[2]->isVisibleTo(&w));
        EXPECT_EQ(w.lstFeld1->currentItem()->text(), QStringLiteral("PLZ")); // assigned by its name
        // The value column is not taken from the heading "Umsatz"; it stays unassigned until the
        // user picks it.
        EXPECT_EQ(w.cboFeld[1]->currentText(), QStringLiteral("(frei)"));
        // Picked by its text; the preview then heads the column WERT and leaves every unassigned
        // column blank.
        w.cboFeld[1]->setCurrentIndex(w.cboFeld[1]->findText(QStringLiteral("Umsatz")));
        EXPECT_TRUE(w.txtVorschau->toPlainText().startsWith(
            QStringLiteral("PLZ       |WERT      |          |          |          |\n"
                           "----------+----------+----------+----------+----------+\n"
                           "10001     |5         |          |")));

        // No flag defaults for values: on to the options.
        Klick(w.cmdWeiter);
        // Page 4, the flag defaults, is skipped for values, and on the last page there is no
        // further page.
        ASSERT_EQ(w.Seite(), 5);
        EXPECT_FALSE(w.cmdWeiter->isEnabled());
        // Back goes to page 3, not to 4, so the skip holds in both directions.
        Klick(w.cmdZurueck);
        EXPECT_EQ(w.Seite(), 3);
        Klick(w.cmdWeiter);
        // chkAuto turns on automatic refresh, whose interval field and its label are checked next.
        Klick(w.chkAuto);
        EXPECT_EQ(w.lblMinuten->text(), QStringLiteral("Minuten"));
        // Cleared first, because keyClicks appends to what the field holds.
        w.txtMinuten->clear();
        QTest::keyClicks(w.txtMinuten, QStringLiteral("1"));
        EXPECT_EQ(w.lblMinuten->text(), QStringLiteral("Minute")) << "one minute is singular";
        w.txtMinuten->clear();
        QTest::keyClicks(w.txtMinuten, QStringLiteral("90"));
        EXPECT_EQ(w.lblMinuten->text(), QStringLiteral("Minuten"));
        Klick(w.cmdFertig);
    });

    const clsDaten& d = u.Dok().Daten();
    // 5 and 45.000 read as 45000 summed: 45005.
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10001).Wert, 45005);
    EXPECT_EQ(d.Zelle(1, 10001).Anzahl, 2);
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10002).Wert, 2.5);
    // The link as the wizard set it.
    EXPECT_EQ(d.Dateiname(), datei);
    // The link keeps the separator and the column numbers counted from 1: the code is column 1,
    // the value column 2.
    EXPECT_EQ(d.Trennzeichen(), QStringLiteral(";"));
    EXPECT_EQ(d.IdxPLZ(), 1);
    EXPECT_EQ(d.idxWert(), 2);
    EXPECT_TRUE(d.Verknuepfung().Spaltenueberschriften);
    EXPECT_TRUE(d.Verknuepfung().AutoAktualisieren);
    EXPECT_EQ(d.Verknuepfung().AktIntervall, 60); // 90 minutes typed
    // With AutoAktualisieren on, finishing starts the data timer at once.
    EXPECT_TRUE(u.F->timDaten->isActive());
    EXPECT_TRUE(u.Dok().Geaendert());
    // The only message is the question about the data editor, answered Nein by Meldung.Antworten.
    EXPECT_EQ(u.Meldung.Texte,
              QStringList{QStringLiteral("Möchten Sie die PLZ-Daten jetzt im Dialogmodus weiterbearbeiten?")});
    // A link now exists, so the command that rereads it is enabled.
    EXPECT_TRUE(u.F->Befehl(QStringLiteral("DatenAktualisieren"))->isEnabled());
}

// Cancelling after a file was chosen, and finishing on a file with no usable code, both leave the
// document without data and without a link.
TEST(Importassistent, AbbrechenLaesstDasDokumentWieEsWar)
{
    Importfenster u;
    u.DateiAntwort = u.Datei(QStringLiteral("werte.txt"), "10001;5\r\n");
    u.Assistent(QStringLiteral("DatenEinlesen"), [&](frmDaten& w) {
        Klick(w.cmdDatei);
        Klick(w.cmdAbbrechen);
        // OK stays false after cmdAbbrechen, so the command applies nothing.
        EXPECT_FALSE(w.OK);
    });
    EXPECT_EQ(u.Dok().Daten().Count(), 0);
    EXPECT_TRUE(u.Dok().Daten().Dateiname().isEmpty());
    // Not even marked changed: choosing a file alone touched nothing of the document.
    EXPECT_FALSE(u.Dok().Geaendert());

    // A file without any usable code: a message, the document unchanged.
    u.DateiAntwort = u.Datei(QStringLiteral("falsch.txt"), "abc;5\r\n");
    // "abc" is no postal code, so the single row has nothing to read; cmdFertig is pressed
    // straight from page 1.
    u.Assistent(QStringLiteral("DatenEinlesen"), [&](frmDaten& w) {
        Klick(w.cmdDatei);
        Klick(w.cmdFertig);
    });
    EXPECT_EQ(u.Dok().Daten().Count(), 0);
    EXPECT_TRUE(u.Dok().Daten().Dateiname().isEmpty());
    // Exactly one message, the failure. With nothing read, no question about the data editor
    // follows.
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("Die Daten konnten nicht eingelesen werden.")));
}

// Territories from the same workbook saved in two formats. Each format gets a fresh fixture, so
// the second run does not start from the first one's link.
TEST(Importassistent, GebieteAusArbeitsmappen)
{
    for (const char* name : {"import_beispiel.xlsx", "import_beispiel.ods"}) {
        SCOPED_TRACE(name);
        Importfenster u;
        u.DateiAntwort = QStringLiteral(MAPORA_TEST_FIXTURES "/") + QString::fromLatin1(name);
        u.Meldung.Antworten = {MeldungAntwort::Nein};
        u.Assistent(QStringLiteral("GebieteEinlesen"), [&](frmDaten& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("PLZ-Bereiche aus einer Datei einlesen..."));
            Klick(w.cmdDatei);
            ASSERT_EQ(w.Seite(), 1);
            EXPECT_TRUE(w.fraTabelle->isVisible());
            // Values, flags, territories and German numbers.
            ASSERT_EQ(w.lstTabellen->count(), 4);
            EXPECT_EQ(w.lstTabellen->item(2)->text(), QStringLiteral("Gebiete"));
            // Row 2 counted from 0 is sheet 3 counted from 1, as Tabelle reports below.
            w.lstTabellen->setCurrentRow(2);
            QTest::mouseClick(w.lstTabellen->viewport(), Qt::LeftButton, {},
                              w.lstTabellen->visualItemRect(w.lstTabellen->item(2)).center());
            EXPECT_EQ(w.Tabelle, 3);
            // Two steps from page 1: the headings page, then the fields page.
            Klick(w.cmdWeiter);
            Klick(w.cmdWeiter);
            ASSERT_EQ(w.Seite(), 3);
            // Every column found by its heading.
            EXPECT_EQ(w.lstFeld1->currentItem()->text(), QStringLiteral("GEBIET"));
            EXPECT_EQ(w.cboFeld[1]->currentText(), QStringLiteral("VON"));
            EXPECT_EQ(w.cboFeld[2]->currentText(), QStringLiteral("BIS"));
            EXPECT_EQ(w.cboFeld[3]->currentText(), QStringLiteral("LAND"));
            // The territory import uses four fields (name, from, to, country), so a fifth combo
            // box is not shown.
            EXPECT_FALSE(w.cboFeld[4]->isVisibleTo(&w));
            EXPECT_TRUE(
                w.txtVorschau->toPlainText().contains(QStringLiteral("Nord      |41515     |41515     |D         |")))
                << w.txtVorschau->toPlainText().toStdString();
            Klick(w.cmdWeiter);
            // Page 4 is skipped here as well; only the flag import has defaults to set there.
            ASSERT_EQ(w.Seite(), 5);
            // The correction option does not apply to territories and is hidden.
            EXPECT_FALSE(w.chkKorrektur->isVisibleTo(&w));
            Klick(w.cmdFertig);
        });
        const clsGebiete& g = u.Dok().Gebiete();
        // The link keeps the workbook path and the columns 1 to 4 as found by their headings.
        EXPECT_EQ(u.Dok().GebieteAkt().Dateiname, u.DateiAntwort);
        EXPECT_EQ(g.Tabelle(), 3);
        EXPECT_EQ(g.GebietFeld(), 1);
        EXPECT_EQ(g.PLZFeld(), 2);
        EXPECT_EQ(g.PLZFeld2(), 3);
        EXPECT_EQ(g.LandFeld(), 4);
        QStringList namen;
        for (int i = 1; i <= g.Count(); ++i)
            namen << g.Item(i)->Text();
        EXPECT_TRUE(namen.contains(QStringLiteral("Nord"))) << namen.join(u',').toStdString();
        EXPECT_TRUE(namen.contains(QStringLiteral("Süd")));
        // Passes either when the question about the territory editor was asked or when the window
        // has no territory editor to offer.
        EXPECT_TRUE(u.Meldung.Texte.contains(
                        QStringLiteral("Möchten Sie die PLZ-Bereiche jetzt im Dialogmodus weiterbearbeiten?"))
                    || !u.F->Dialoge.Gebietseditor);
    }
}

// Flags from a text file with the defaults of page 4 and the options of page 5, then a control
// file read through the same command, which keeps the flags' source link.
TEST(Importassistent, FahnenMitStandardwertenUndSteuerdatei)
{
    Importfenster u;
    // Schulz has a colour of its own and Meier none, so the default colour typed on page 4 matters
    // only for Meier.
    const QString datei = u.Datei(QStringLiteral("kunden.txt"),
                                  "PLZ;Bezeichnung;Farbe\r\n10005;Meier;\r\n10006;Schulz;00FF00\r\n");
    u.DateiAntwort = datei;
    u.Assistent(QStringLiteral("FahnenEinlesen"), [&](frmDaten& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Fahnen aus einer Datei einlesen..."));
        Klick(w.cmdDatei);
        Klick(w.cmdWeiter);
        Klick(w.cmdWeiter);
        ASSERT_EQ(w.Seite(), 3);
        EXPECT_EQ(w.cboFeld[1]->currentText(), QStringLiteral("Bezeichnung"));
        EXPECT_EQ(w.cboFeld[2]->currentText(), QStringLiteral("Farbe"));
        // The flag preview shows the flag fields, headings cut to ten characters with a dot,
        // including SYMBOL and AUSRICHT. which the file has no columns for.
        EXPECT_TRUE(w.txtVorschau->toPlainText().startsWith(
            QStringLiteral("PLZ       |BEZEICHN. |FARBE     |SYMBOL    |AUSRICHT. |")));
        Klick(w.cmdWeiter);
        // Unlike the data and territory imports, the flag import stops on page 4.
        ASSERT_EQ(w.Seite(), 4);
        w.txtFarbe->clear();
        QTest::keyClicks(w.txtFarbe, QStringLiteral("0000FF"));
        // Right alignment, stored as 2 per the check of Ausrichtung below.
        Klick(w.optRechts);
        Klick(w.cmdWeiter);
        ASSERT_EQ(w.Seite(), 5);
        // Autostart and automatic refresh, both kept on the link.
        Klick(w.chkAutostart);
        Klick(w.chkAuto);
        Klick(w.cmdFertig);
    });
    const clsDokument& dok = u.Dok();
    ASSERT_TRUE(dok.FahnenAkt().Aktualisieren);
    ASSERT_TRUE(dok.FahnenAkt().Autostart);
    EXPECT_EQ(dok.FahnenAkt().Dateiname, datei);
    EXPECT_EQ(dok.FahnenAkt().PLZFeld, 1);
    EXPECT_EQ(dok.FahnenAkt().BezeichnungFeld, 2);
    EXPECT_EQ(dok.FahnenAkt().FarbeFeld, 3);
    // The value optRechts gives, as the link stores it.
    EXPECT_EQ(dok.FahnenAkt().Ausrichtung, 2);
    EXPECT_EQ(dok.FahnenAkt().Farbe, TextZuFarbe(QStringLiteral("0000FF")));
    // Both rows became flags, the one without a colour included.
    ASSERT_EQ(dok.Fahnen().Count(), 2);

    // A control file: no preview, no further pages, the flags keep their source.
    const QString steuer = u.Datei(QStringLiteral("kunden.vks"), "Farben=Status\r\nFarbe01=aktiv;00FF00\r\n");
    // The .vks file answers the dialog this time; Meldung.Texte is cleared so that only the
    // control file's question is counted.
    u.DateiAntwort = steuer;
    u.Meldung.Texte.clear();
    u.Assistent(QStringLiteral("FahnenEinlesen"), [&](frmDaten& w) {
        Klick(w.cmdDatei);
        // Recognised by its content or extension as a control file. The wizard stays on page 0
        // with no further pages and no preview.
        EXPECT_EQ(w.DateiFormat, QStringLiteral("Steuerdatei"));
        EXPECT_EQ(w.Seite(), 0);
        EXPECT_FALSE(w.cmdWeiter->isEnabled());
        EXPECT_EQ(w.txtVorschau->toPlainText(), QStringLiteral("(keine Vorschau verfügbar)"));
        Klick(w.cmdFertig);
    });
    // The control file is kept beside the flags' source, which still names kunden.txt.
    EXPECT_EQ(dok.Fahnen().Steuerdatei(), steuer);
    EXPECT_EQ(dok.FahnenAkt().Dateiname, datei);
    EXPECT_EQ(dok.Fahnen().Count(), 2);
    // The source is still read again, on opening and by its timer.
    EXPECT_TRUE(dok.FahnenAkt().Aktualisieren);
    EXPECT_TRUE(dok.FahnenAkt().Autostart);
    // The flag timer still runs after the control file was read.
    EXPECT_TRUE(u.F->timFahnen->isActive());
    // The one question: a legend to the control file, answered "Ja".
    ASSERT_EQ(u.Meldung.Texte.size(), 1) << u.Meldung.Texte.join(u'\n').toStdString();
    EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("passende Legende")));
    // The control file's colour entry ("Farbe01") gives the legend at least one row, shown on the
    // first map.
    EXPECT_GE(dok.Farben().LegTableMax(), 1);
    EXPECT_TRUE(dok.Karten().Item(1)->LegendeAnzeigenIndividuell());
}

// How the map legend's heading follows a value import from three starting states: a heading from
// the file replaces only the generic "Legende", and never one the user wrote.
TEST(Importassistent, NachDemImportZeigtDieLegendeDieWerte)
{
    // One case per row: the file, the legend heading before the import and the heading expected
    // after it.
    const struct
    {
        const char* Inhalt;
        const char* UeberschriftVorher; // as the user left it
        const char* UeberschriftNachher;
    } faelle[] = {
        // Headings: the value column names the legend.
        {"PLZ;Umsatz 2026\r\n10001;5\r\n10002;7\r\n", "Legende", "Umsatz 2026"},
        // No headings: the generic heading stays.
        {"10001;5\r\n10002;7\r\n", "Legende", "Legende"},
        // A heading of the user's own stays.
        {"PLZ;Umsatz 2026\r\n10001;5\r\n10002;7\r\n", "Kunden Nord", "Kunden Nord"},
    };
    // A fresh fixture per case, so each case starts from the template's state and not from the
    // previous import.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Inhalt);
        Importfenster u;
        // As the standard template leaves it: class legend off, the
        // template's legend of its territory colours on.
        clsKarte& k = u.Karte();
        // Class legend off with its heading set as the case gives, template legend on; the import
        // is expected to swap the two.
        k.SetLegendeAnzeigen(false);
        k.SetLegendeText(QString::fromUtf8(f.UeberschriftVorher));
        k.SetLegendeAnzeigenIndividuell(true);
        k.SetLegendeTextIndividuell(QStringLiteral("Postleitzonen"));
        u.DateiAntwort = u.Datei(QStringLiteral("umsatz.csv"), f.Inhalt);
        u.Meldung.Antworten = {MeldungAntwort::Nein}; // no data editor afterwards
        // Headings are chosen by whether the file starts with "PLZ", matching the case without a
        // heading row.
        const bool ueberschriften = QByteArray(f.Inhalt).startsWith("PLZ");
        u.Assistent(QStringLiteral("DatenEinlesen"), [&](frmDaten& w) {
            Klick(w.cmdDatei);
            Klick(w.cmdWeiter);
            ASSERT_EQ(w.Seite(), 2);
            Klick(ueberschriften ? w.optUeberschriften : w.optKeineUeberschriften);
            Klick(w.cmdWeiter);
            ASSERT_EQ(w.Seite(), 3);
            // The values are in the second column.
            w.cboFeld[1]->setCurrentIndex(2);
            Klick(w.cmdFertig);
        });
        // The messages are printed when nothing was read, to show why.
        ASSERT_GT(u.Dok().Daten().Count(), 0) << u.Meldung.Texte.join(u'|').toStdString();
        EXPECT_TRUE(k.LegendeAnzeigen());
        EXPECT_EQ(k.LegendeText(), QString::fromUtf8(f.UeberschriftNachher));
        EXPECT_FALSE(k.LegendeAnzeigenIndividuell()) << "the template's own legend gives way";
        // The legend is drawn: the window shows it.
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // The legend's box on the map; a width over ten shows that it is laid out, not merely
        // switched on.
        k.GetLegendenKoord(x1, y1, x2, y2);
        EXPECT_GT(x2 - x1, 10);
        // Switching the legends is part of the import, so the document counts as changed.
        EXPECT_TRUE(u.Dok().Geaendert());
    }
}

// The colour field of page 4 paints the colour it holds beside its hex digits, both the one taken
// from the link and one typed in lowercase.
TEST(Importassistent, FarbfeldZeigtSeineFarbe)
{
    Importfenster u;
    u.DateiAntwort = u.Datei(QStringLiteral("kunden.txt"), "PLZ;Bezeichnung\r\n10005;Meier\r\n");
    {
        // The link's colour is set to red before the wizard opens, so page 4 starts from it.
        clsDokument::Fahnenverknuepfung fahnenlink = u.Dok().FahnenAkt();
        fahnenlink.Farbe = TextZuFarbe(QStringLiteral("FF0000"));
        Modellzugang(u.Dok()).FahnenAktSetzen(fahnenlink);
    }
    // The colour the field shows, beside its digits.
    auto farbe = [](QWidget* feld) {
        // One pixel eight pixels in from the right edge, halfway down: where the field paints its
        // colour beside the digits.
        const QImage bild = feld->grab().toImage();
        return bild.pixelColor(bild.width() - 8, bild.height() / 2);
    };
    QColor vorher;
    QColor getippt;
    u.Assistent(QStringLiteral("FahnenEinlesen"), [&](frmDaten& w) {
        Klick(w.cmdDatei);
        // Three steps from page 1 reach page 4.
        for (int i = 0; i < 3; ++i)
            Klick(w.cmdWeiter);
        ASSERT_EQ(w.Seite(), 4);
        EXPECT_EQ(w.txtFarbe->text(), QStringLiteral("FF0000"));
        vorher = farbe(w.txtFarbe);
        w.txtFarbe->clear();
        QTest::keyClicks(w.txtFarbe, QStringLiteral("00ff00"));
        getippt = farbe(w.txtFarbe);
        // Rejected: only the drawing is checked, and nothing is imported.
        w.reject();
    });
    EXPECT_EQ(vorher, QColor(255, 0, 0));
    // "00ff00" in lowercase is read as the same green as "00FF00".
    EXPECT_EQ(getippt, QColor(0, 255, 0));
}

// The data link reread by its timer: the period is counted in ticks, a changed file is read after
// a full period, and a missing source is reported once per absence.
TEST(Importassistent, ZeitgeberLiestDieVerknuepfungNeu)
{
    Importfenster u;
    const QString datei = u.Datei(QStringLiteral("werte.txt"), "10001;5\r\n");
    clsDaten& d = Modellzugang(u.Dok()).Daten();
    // The link is set directly and read once, so the timer has something to reread without going
    // through the wizard.
    d.SchreibQuelle(datei, QStringLiteral(";"), 1, 1, 2);
    ASSERT_TRUE(u.F->VerknuepfungLesen(0));
    {
        clsDaten::Datenverknuepfung link = d.Verknuepfung();
        link.AutoAktualisieren = true;
        // A period of one minute, the shortest whole number of minutes.
        link.AktIntervall = 1;
        d.VerknuepfungSetzen(link);
    }
    // Arms the timers from the link's settings.
    u.F->AktualisierungenSetzen();
    // The first tick after a millisecond per minute of the period starts the countdown.
    QTRY_COMPARE(u.F->timDaten->interval(), 10000);
    // The rewrite is back-dated, so the next read takes it as a finished file.
    u.Datei(QStringLiteral("werte.txt"), "10001;7\r\n10002;1\r\n", true);
    // Ticks are driven by hand: 10000 ms each, six of them make the 60 seconds of AktIntervall 1,
    // so five leave the old value.
    for (int i = 0; i < 5; ++i)
        u.F->AktualisierungsTick(0);
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10001).Wert, 5); // not yet: a minute is six ticks
    u.F->AktualisierungsTick(0);
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10001).Wert, 7);
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10002).Wert, 1);

    // A source that vanishes: one message, not one per period.
    QFile::remove(datei);
    // Cleared so that only the messages about the missing source are counted.
    u.Meldung.Texte.clear();
    // Eighteen ticks are three periods without the file, yet only one message is expected.
    for (int i = 0; i < 18; ++i)
        u.F->AktualisierungsTick(0);
    EXPECT_EQ(u.Meldung.Texte.size(), 1) << u.Meldung.Texte.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10001).Wert, 7); // kept
    // Back again, read again; gone again, told again.
    u.Datei(QStringLiteral("werte.txt"), "10001;8\r\n10002;1\r\n", true);
    // Six ticks, one period: the file is back and read.
    for (int i = 0; i < 6; ++i)
        u.F->AktualisierungsTick(0);
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10001).Wert, 8);
    QFile::remove(datei);
    // Twelve ticks, two periods without the file: one new message, two in all.
    for (int i = 0; i < 12; ++i)
        u.F->AktualisierungsTick(0);
    EXPECT_EQ(u.Meldung.Texte.size(), 2);
}

// On the screen the report of the rows read is a window of its own whose
// event loop runs before the import is done. Reading values with the wizard,
// and reading them again through the link, is still one step each, named as
// the command, and one undo takes it back whole.
TEST(Importassistent, EinlesenUndAktualisierenSindJeEinSchritt)
{
    // An import and a refresh of its link, each with a nested modal window open during the report,
    // end up as two named undo steps, and two undos restore the document text exactly.
    Importfenster u;
    const QString datei = u.Datei(QStringLiteral("umsatz.csv"), "PLZ;Umsatz\r\n10001;5\r\n10002;7\r\n");
    u.DateiAntwort = datei;
    // Pending events are handled, then the open step is closed and the history emptied, so the
    // first step counted is the import.
    QCoreApplication::processEvents();
    clsVerlauf& verlauf = clsVerlauf::Von(u.Dok());
    verlauf.Abschliessen();
    verlauf.Leeren();
    // The document's text before the import; the last check compares against it after both undos.
    const QByteArray vorher = DokumentText(u.Dok());
    // Each report runs a nested modal loop, accepted by its own zero timer, so the test goes on
    // without input while events are handled in the middle of the import.
    u.Meldung.WaehrendDerMeldung = [&u] {
        QDialog fenster(u.F.get());
        fenster.setModal(true);
        QTimer::singleShot(0, &fenster, &QDialog::accept);
        fenster.exec();
    };

    u.Meldung.Antworten = {MeldungAntwort::Nein}; // no data editor afterwards
    u.Assistent(QStringLiteral("DatenEinlesen"), [&](frmDaten& w) {
        Klick(w.cmdDatei);
        Klick(w.cmdWeiter);
        ASSERT_EQ(w.Seite(), 2);
        Klick(w.optUeberschriften);
        Klick(w.cmdWeiter);
        ASSERT_EQ(w.Seite(), 3);
        w.cboFeld[1]->setCurrentIndex(w.cboFeld[1]->findText(QStringLiteral("Umsatz")));
        Klick(w.cmdFertig);
    });
    ASSERT_DOUBLE_EQ(u.Dok().Daten().Zelle(1, 10002).Wert, 7);
    // One report of the rows read.
    ASSERT_EQ(u.Meldung.Berichte.size(), 1);
    QCoreApplication::processEvents();
    // Pending events first, then the open step is closed, so that RueckgaengigNamen lists it.
    verlauf.Abschliessen();
    EXPECT_EQ(verlauf.RueckgaengigNamen(), QStringList{QStringLiteral("PLZ-Daten einlesen")});

    // The source changed: "Verknüpfte PLZ-Daten aktualisieren" reads it as one step.
    u.Datei(QStringLiteral("umsatz.csv"), "PLZ;Umsatz\r\n10001;5\r\n10002;9\r\n", true);
    // The command rereads the changed, back-dated source through the link.
    u.F->Befehl(QStringLiteral("DatenAktualisieren"))->trigger();
    ASSERT_DOUBLE_EQ(u.Dok().Daten().Zelle(1, 10002).Wert, 9);
    QCoreApplication::processEvents();
    // The nested loop is switched off before the last step is closed.
    u.Meldung.WaehrendDerMeldung = nullptr;
    verlauf.Abschliessen();
    EXPECT_EQ(verlauf.RueckgaengigNamen(),
              (QStringList{QStringLiteral("PLZ-Daten einlesen"), QStringLiteral("Verknüpfung aktualisiert")}));

    // The first undo takes back the refresh (9 becomes 7 again), the second the import (no data
    // left).
    ASSERT_TRUE(verlauf.Rueckgaengig());
    EXPECT_DOUBLE_EQ(u.Dok().Daten().Zelle(1, 10002).Wert, 7);
    ASSERT_TRUE(verlauf.Rueckgaengig());
    EXPECT_EQ(u.Dok().Daten().Count(), 0);
    EXPECT_EQ(DokumentText(u.Dok()), vorher);
}

// Switching the data editor to circles and back leaves the territory sums
// as the user set them, also when the editor is closed in between: the map
// shows the sums again, in the same classes.
TEST(Datenbearbeitung, DatenpunkteUndZurueckBehaltenDieSummenJeGebiet)
{
    // Switching the data display to points and back, with the editor closed in between, restores
    // the per-territory sums and their class without changing the saved text.
    Importfenster u;
    clsDokument& dok = u.Dok();
    // Territory-wise summing is on in the fixture's document before anything is changed.
    ASSERT_TRUE(dok.Gebietsweise());
    Modellzugang(dok).Gebiete().Add(0, 0, 2, QStringLiteral("West"), 0xFF00FF, QString());
    Modellzugang(dok).Gebiete().AddGebgruppen(10000, 10019, 1, 2);
    // The assignment of codes to territories is recomputed so that the two values below fall into
    // the new territory's sum.
    Modellzugang(dok).ZuordnungNeuBerechnen();
    WertSetzen(dok, 1, 10001, 100);
    WertSetzen(dok, 1, 10002, 300);
    Modellzugang(dok).DatenNeuBerechnen();
    // The document's text and the class of 10001 under the sums, compared after the round trip.
    const QByteArray vorher = DokumentText(dok);
    const int klasse = dok.ColorIndex(2, 1, 10001);

    // EXPECT rather than ASSERT because the lambda returns the editor; callers check for null
    // themselves.
    auto oeffnen = [&u] {
        u.F->Befehl(QStringLiteral("DatenBearbeiten"))->trigger();
        auto* e = u.F->findChild<frmDatenBearbeiten*>();
        EXPECT_NE(e, nullptr);
        return e;
    };
    frmDatenBearbeiten* e = oeffnen();
    ASSERT_NE(e, nullptr);
    // findChild gives a fallback box; the loop replaces it with the box whose text matches.
    auto* bereichsweise = e->findChild<QCheckBox*>();
    for (QCheckBox* c : e->findChildren<QCheckBox*>()) {
        if (c->text() == QStringLiteral("Daten bereichsweise zusammenfassen"))
            bereichsweise = c;
    }
    ASSERT_TRUE(bereichsweise->isChecked());
    // Points do not sum by territory, so the summing box is disabled but keeps its tick.
    Klick(Regler<QRadioButton>(*e, "optPunkte"));
    ASSERT_EQ(dok.DatenAnzeigen(), 2);
    EXPECT_FALSE(bereichsweise->isEnabled());
    EXPECT_TRUE(bereichsweise->isChecked());
    Klick(Regler<QPushButton>(*e, "cmdSchliessen"));
    // Events are handled before reopening, so the close has run its course when the command opens
    // the editor again.
    QCoreApplication::processEvents();

    e = oeffnen();
    ASSERT_NE(e, nullptr);
    // The editor was opened anew, so the box is looked up again by its text.
    for (QCheckBox* c : e->findChildren<QCheckBox*>()) {
        if (c->text() == QStringLiteral("Daten bereichsweise zusammenfassen"))
            bereichsweise = c;
    }
    EXPECT_TRUE(bereichsweise->isChecked()) << "the setting stays while it is not in force";
    QRadioButton* flaechen = nullptr;
    for (QRadioButton* o : e->findChildren<QRadioButton*>()) {
        if (o->text() == QStringLiteral("Daten als farbige Flächen anzeigen"))
            flaechen = o;
    }
    ASSERT_NE(flaechen, nullptr);
    Klick(flaechen);
    EXPECT_EQ(dok.DatenAnzeigen(), 1);
    EXPECT_TRUE(bereichsweise->isChecked());
    EXPECT_TRUE(dok.Gebietsweise());
    // The sum's class is the same as before the round trip, not one computed from single codes.
    EXPECT_EQ(dok.ColorIndex(2, 1, 10001), klasse) << "the classes of the sums again";
    // Nothing saved with the document differs after the switch there and back.
    EXPECT_EQ(DokumentText(dok), vorher);
    Klick(Regler<QPushButton>(*e, "cmdSchliessen"));
}

// The data editor's buttons on an empty document: counting, taking over values, codes from the
// map, refused input, deleting, and the display options, ending with the window unlocked.
TEST(Datenbearbeitung, ZaehlenUebernehmenLoeschen)
{
    Importfenster u;
    u.F->Befehl(QStringLiteral("DatenBearbeiten"))->trigger();
    auto* e = u.F->findChild<frmDatenBearbeiten*>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    // While the editor is open, the window is in the "Daten" editing mode and locked.
    EXPECT_EQ(u.F->Edit(), QStringLiteral("Daten"));
    EXPECT_TRUE(u.F->Gesperrt());
    // With no data there is nothing to delete, so both delete buttons start disabled.
    EXPECT_FALSE(Regler<QPushButton>(*e, "cmdLoeschen")->isEnabled());
    EXPECT_FALSE(Regler<QPushButton>(*e, "cmdAllesLoeschen")->isEnabled());

    // "Zählen (+1)" three times on a new code: value 3, count 3.
    QTest::keyClicks(Regler<QLineEdit>(*e, "txtPLZ"), QStringLiteral("10003"));
    // Each press adds 1 to value and count, so three presses give 3 and 3.
    for (int i = 0; i < 3; ++i)
        Klick(Regler<QPushButton>(*e, "cmdZaehlen"));
    const clsDaten& d = u.Dok().Daten();
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10003).Wert, 3);
    EXPECT_EQ(d.Zelle(1, 10003).Anzahl, 3);
    ASSERT_EQ(Regler<QListWidget>(*e, "lstDaten")->count(), 1);
    // The list shows the entry as country, dash, code, semicolon, value.
    EXPECT_EQ(Regler<QListWidget>(*e, "lstDaten")->item(0)->text(), QStringLiteral("D-10003;3"));

    // "Wert übernehmen" keeps the count of an existing cell.
    Regler<QLineEdit>(*e, "txtWert")->setText(QStringLiteral("12,5"));
    // "12,5" is a German decimal, 12.5; only the value changes, not the count of 3.
    Klick(Regler<QPushButton>(*e, "cmdUebernehmen"));
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10003).Wert, 12.5);
    EXPECT_EQ(d.Zelle(1, 10003).Anzahl, 3);
    EXPECT_EQ(Regler<QListWidget>(*e, "lstDaten")->count(), 1);

    // A click on the map's area hands its code over.
    e->PLZAusKarte(QStringLiteral("D"), QStringLiteral("10007"));
    // The map's code goes into the field and the value field offers 1 for a code without data.
    EXPECT_EQ(Regler<QLineEdit>(*e, "txtPLZ")->text(), QStringLiteral("10007"));
    EXPECT_EQ(Regler<QLineEdit>(*e, "txtWert")->text(), QStringLiteral("1"));
    Regler<QLineEdit>(*e, "txtWert")->setText(QStringLiteral("4"));
    Klick(Regler<QPushButton>(*e, "cmdUebernehmen"));
    // A cell created by Übernehmen starts with a count of 1.
    EXPECT_EQ(d.Zelle(1, 10007).Anzahl, 1);
    EXPECT_EQ(Regler<QListWidget>(*e, "lstDaten")->count(), 2);

    // A text that is no postal code is refused with a message.
    u.Meldung.Texte.clear();
    // The refused code adds nothing: the two cells remain.
    Regler<QLineEdit>(*e, "txtPLZ")->setText(QStringLiteral("abc"));
    Klick(Regler<QPushButton>(*e, "cmdZaehlen"));
    EXPECT_EQ(u.Meldung.Texte, QStringList{QStringLiteral("Bitte geben Sie eine gültige Postleitzahl ein.")});
    EXPECT_EQ(d.Count(), 2);

    // Delete the selected entry; "Alles löschen" answered No changes nothing.
    Regler<QLineEdit>(*e, "txtPLZ")->clear();
    // Typing an existing code selects it, which enables the delete button.
    QTest::keyClicks(Regler<QLineEdit>(*e, "txtPLZ"), QStringLiteral("10003"));
    ASSERT_TRUE(Regler<QPushButton>(*e, "cmdLoeschen")->isEnabled());
    Klick(Regler<QPushButton>(*e, "cmdLoeschen"));
    // The deleted cell has no count left, and the list drops its entry.
    EXPECT_EQ(d.Zelle(1, 10003).Anzahl, 0);
    EXPECT_EQ(Regler<QListWidget>(*e, "lstDaten")->count(), 1);
    // Nein to "Alles löschen" keeps the one cell; Ja then empties data and list.
    u.Meldung.Antworten = {MeldungAntwort::Nein};
    Klick(Regler<QPushButton>(*e, "cmdAllesLoeschen"));
    EXPECT_EQ(d.Count(), 1);
    u.Meldung.Antworten = {MeldungAntwort::Ja};
    Klick(Regler<QPushButton>(*e, "cmdAllesLoeschen"));
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(Regler<QListWidget>(*e, "lstDaten")->count(), 0);

    // Display options reach the document.
    Klick(Regler<QRadioButton>(*e, "optPunkte"));
    // Points switch off territory-wise summing and enable the range fields of the points.
    EXPECT_EQ(u.Dok().DatenAnzeigen(), 2);
    EXPECT_FALSE(u.Dok().Gebietsweise());
    EXPECT_TRUE(Regler<QLineEdit>(*e, "txtPunktVon")->isEnabled());
    Klick(Regler<QRadioButton>(*e, "optKeine"));
    EXPECT_EQ(u.Dok().DatenAnzeigen(), 0);

    Klick(Regler<QPushButton>(*e, "cmdSchliessen"));
    // Closing leaves the editing mode and unlocks the window; the edits keep the document changed.
    EXPECT_TRUE(u.F->Edit().isEmpty());
    EXPECT_FALSE(u.F->Gesperrt());
    EXPECT_TRUE(u.Dok().Geaendert());
}

// Reopened on a linked file, the wizard shows the link's columns, so that
// "Fertigstellen" reads the file as before: the values summed from the
// column the user chose, the flags with their texts.
TEST(Importassistent, ErneutGeoeffnetMitDenSpaltenDerVerknuepfung)
{
    // A reopened wizard starts from the link's file and columns; finishing it rereads, replacing
    // what was read before rather than adding to it, so 10001 stays at 45005 and the flags stay
    // two. A new file is matched by headings again.
    Importfenster u;
    const QString werte = u.Datei(QStringLiteral("umsatz.csv"),
                                  "PLZ;Umsatz\r\n10001;5\r\n10002;2,5\r\n10001;45.000\r\n");
    const QString kunden = u.Datei(QStringLiteral("kunden.csv"),
                                   "PLZ;Name;Staat\r\n10005;Meier;D\r\n10006;Schulz;D\r\n");
    const clsDaten& d = u.Dok().Daten();
    const clsFahnen& fahnen = u.Dok().Fahnen();
    // Sorted, so the check does not depend on the order the flags were created in.
    const auto texte = [&fahnen] {
        QStringList t;
        for (int i = 1; i <= fahnen.Count(); ++i)
            t << fahnen.Item(i).Bezeichnung;
        t.sort();
        return t;
    };
    // The headings name no column of their own: the user picks them.
    const auto einlesen = [&u](const char* befehl, const QString& datei, const QString& spalte) {
        u.DateiAntwort = datei;
        // spalte is captured by reference; Assistent returns only after the wizard closed, so it
        // is still valid.
        u.Assistent(QString::fromLatin1(befehl), [&spalte](frmDaten& w) {
            Klick(w.cmdDatei);
            Klick(w.cmdWeiter);
            Klick(w.cmdWeiter);
            ASSERT_EQ(w.Seite(), 3);
            w.cboFeld[1]->setCurrentIndex(w.cboFeld[1]->findText(spalte));
            // The country combo box is shown only in some imports; where it is, the "Staat" column
            // is chosen.
            if (!w.cboLand->isHidden())
                w.cboLand->setCurrentIndex(w.cboLand->findText(QStringLiteral("Staat")));
            Klick(w.cmdFertig);
        });
    };
    u.Meldung.Antworten = {MeldungAntwort::Nein};
    einlesen("DatenEinlesen", werte, QStringLiteral("Umsatz"));
    einlesen("FahnenEinlesen", kunden, QStringLiteral("Name"));
    // Both reads done: 5 + 45000 summed for 10001, and one flag per row.
    ASSERT_DOUBLE_EQ(d.Zelle(1, 10001).Wert, 45005);
    ASSERT_EQ(texte(), (QStringList{QStringLiteral("Meier"), QStringLiteral("Schulz")}));

    // Reopened: the link's file and columns; finished at once.
    u.Meldung.Antworten = {MeldungAntwort::Nein};
    // No file is chosen: the wizard opens with the link's file, so three steps lead from page 0 to
    // page 3.
    u.Assistent(QStringLiteral("DatenEinlesen"), [&](frmDaten& w) {
        EXPECT_EQ(w.lblDatei->text(), QDir::toNativeSeparators(werte));
        for (int i = 0; i < 3; ++i)
            Klick(w.cmdWeiter);
        ASSERT_EQ(w.Seite(), 3);
        EXPECT_EQ(w.lstFeld1->currentItem()->text(), QStringLiteral("PLZ"));
        EXPECT_EQ(w.cboFeld[1]->currentText(), QStringLiteral("Umsatz"));
        Klick(w.cmdFertig);
    });
    // Finished at once from page 0, with the link's columns in place.
    u.Assistent(QStringLiteral("FahnenEinlesen"), [&](frmDaten& w) {
        EXPECT_EQ(w.cboFeld[1]->currentText(), QStringLiteral("Name"));
        EXPECT_EQ(w.cboLand->currentText(), QStringLiteral("Staat"));
        Klick(w.cmdFertig);
    });
    // Not doubled to 90010, and still two flags: the reread replaced the earlier data.
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10001).Wert, 45005);
    EXPECT_EQ(d.Zelle(1, 10001).Anzahl, 2);
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10002).Wert, 2.5);
    EXPECT_EQ(d.idxWert(), 2);
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("Meier"), QStringLiteral("Schulz")}));
    EXPECT_EQ(u.Dok().FahnenAkt().BezeichnungFeld, 2);
    EXPECT_EQ(u.Dok().FahnenAkt().LandFeld, 3);

    // A new file is assigned by its headings again.
    u.DateiAntwort = u.Datei(QStringLiteral("andere.csv"), "Wert;PLZ\r\n7;10003\r\n");
    u.Assistent(QStringLiteral("DatenEinlesen"), [&](frmDaten& w) {
        Klick(w.cmdDatei);
        // Found by heading in a file with the columns swapped: the code is column 2, the value
        // column 1.
        EXPECT_EQ(w.Spalte[0], 2);
        EXPECT_EQ(w.Spalte[1], 1);
        Klick(w.cmdAbbrechen);
    });
}

// Every data-file dialog starts in the data folder of the options, then
// where the last data file went; "OK" in the options sets the data folder
// again at once.
TEST(Importassistent, DatendateienBeginnenImDatenordner)
{
    // Where the file dialogs of the data import, the value export and the GeoJSON export start:
    // first the options' data folder, then the folder of the last data file written, then a folder
    // newly set in the options.
    Importfenster u;
    ExportbefehleAnbinden(*u.F);
    EinstellungsbefehleAnbinden(*u.F);
    // Menus refreshed after binding, so that the export commands are enabled when triggered.
    u.F->MenuesAktualisieren();
    QStringList ordner;
    // Every file dialog records the folder it would start in and answers with DateiAntwort.
    u.F->Dialoge.Datei = [&](const QString&, const QString& o, const QString&, bool) {
        ordner << o;
        return u.DateiAntwort;
    };
    // The wizard opens its file dialog once and is cancelled.
    const auto wizard = [&u] {
        u.Assistent(QStringLiteral("DatenEinlesen"), [](frmDaten& w) {
            Klick(w.cmdDatei);
            Klick(w.cmdAbbrechen);
        });
    };
    const QString start = u.App->Options().Datenverzeichnis();
    ASSERT_FALSE(start.isEmpty());
    // An empty answer for every dialog, so only the start folders are recorded.
    u.DateiAntwort.clear();
    wizard();
    u.F->Befehl(QStringLiteral("DatenExportieren"))->trigger();
    u.Meldung.Antworten = {MeldungAntwort::Nein}; // without the postal-code areas
    u.F->Befehl(QStringLiteral("AlsGeoJSON"))->trigger();
    // Three dialogs (wizard, data export, GeoJSON), each starting in the data folder.
    EXPECT_EQ(ordner, QStringList(3, start));

    // An export elsewhere: the next data-file dialog starts there.
    const QString woanders = u.Datei_.filePath(QStringLiteral("woanders"));
    ASSERT_TRUE(QDir().mkpath(woanders));
    u.DateiAntwort = QDir(woanders).filePath(QStringLiteral("daten.txt"));
    // The export writes daten.txt into the other folder, which becomes the last data folder.
    u.F->Befehl(QStringLiteral("DatenExportieren"))->trigger();
    // Cleared after the export, so only the wizard's dialog is recorded.
    ordner.clear();
    u.DateiAntwort.clear();
    wizard();
    EXPECT_EQ(ordner, QStringList{woanders});

    // A data folder chosen in the options counts from "OK" on.
    const QString daten = u.Datei_.filePath(QStringLiteral("Daten"));
    ASSERT_TRUE(QDir().mkpath(daten));
    // When the options dialog opens, its folder choice answers with the new folder, the folder
    // button at index 3 uses it, and OK applies it.
    Beantworten<frmOptionen>([&daten](frmOptionen* d) {
        d->Verzeichniswahl = [&daten](const QString&, const QString&) { return daten; };
        d->cmdVerzeichnis[3]->click();
        Regler<QPushButton>(*d, "cmdOK")->click();
    });
    u.F->Befehl(QStringLiteral("Einstellungen"))->trigger();
    // Applied at once on OK, before any further dialog.
    ASSERT_EQ(u.App->Options().Datenverzeichnis(), daten);
    ordner.clear();
    wizard();
    u.F->Befehl(QStringLiteral("FahnenExportieren"))->trigger();
    // The wizard and the flag export both start in the newly set folder.
    EXPECT_EQ(ordner, QStringList(2, daten));
}

namespace {

// The data editor of the window, opened by its command.
frmDatenBearbeiten* Datenbearbeitung(frmMain& f)
{
    // Opens the editor through its command and finds it among the window's children; EXPECT
    // because the function returns it, and callers check for null.
    f.Befehl(QStringLiteral("DatenBearbeiten"))->trigger();
    auto* e = f.findChild<frmDatenBearbeiten*>();
    EXPECT_NE(e, nullptr);
    return e;
}

// The entry texts in row order, to compare with DatenListe.
QStringList Eintraege(const QListWidget& liste)
{
    QStringList t;
    for (int i = 0; i < liste.count(); ++i)
        t << liste.item(i)->text();
    return t;
}

} // namespace

// The list always shows exactly the data: an entry chosen with the keyboard
// names the code the buttons work on, and an edit of one code never takes
// another code's entry away.
TEST(Datenbearbeitung, ListeZeigtGenauDieDaten)
{
    // The editor's list against the document's data after keyboard selection, a typed prefix, a
    // count and a delete: every step is checked with DatenListe.
    Importfenster u;
    clsDaten& d = Modellzugang(u.Dok()).Daten();
    d.SetzeZelle(1, 10003, 3, 1);
    d.SetzeZelle(1, 10007, 4, 1);
    d.SetzeZelle(1, 10150, 1, 1);
    // Cells set directly need this recalculation before the editor can show them.
    Modellzugang(u.Dok()).DatenNeuBerechnen();
    frmDatenBearbeiten* e = Datenbearbeitung(*u.F);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(Eintraege(*Regler<QListWidget>(*e, "lstDaten")), DatenListe(u.Dok()));

    // The typed code selects its entry; the arrow key moves on to the next,
    // which fills country, code and value.
    QTest::keyClicks(Regler<QLineEdit>(*e, "txtPLZ"), QStringLiteral("10003"));
    // The first code sorts first, so typing it selects row 0.
    ASSERT_EQ(Regler<QListWidget>(*e, "lstDaten")->currentRow(), 0);
    Regler<QListWidget>(*e, "lstDaten")->setFocus();
    QTest::keyClick(Regler<QListWidget>(*e, "lstDaten"), Qt::Key_Down);
    // Moving the selection fills code, country and value from the entry.
    ASSERT_EQ(Regler<QListWidget>(*e, "lstDaten")->currentItem()->text(), QStringLiteral("D-10007;4"));
    EXPECT_EQ(Regler<QLineEdit>(*e, "txtPLZ")->text(), QStringLiteral("10007"));
    EXPECT_EQ(Regler<QComboBox>(*e, "cboLand")->currentText(), QStringLiteral("D"));
    EXPECT_EQ(Regler<QLineEdit>(*e, "txtWert")->text(), QStringLiteral("4"));
    Regler<QLineEdit>(*e, "txtWert")->setText(QStringLiteral("9"));
    Klick(Regler<QPushButton>(*e, "cmdUebernehmen"));
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10007).Wert, 9);
    // Only the selected code changed; 10003 keeps its 3.
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10003).Wert, 3);
    EXPECT_EQ(Eintraege(*Regler<QListWidget>(*e, "lstDaten")), DatenListe(u.Dok()));

    // A typed prefix selects the first entry it starts; the value goes to
    // the typed code, and the selected entry's code keeps its entry.
    Regler<QLineEdit>(*e, "txtPLZ")->clear();
    QTest::keyClicks(Regler<QLineEdit>(*e, "txtPLZ"), QStringLiteral("1000"));
    // "1000" is the start of the first entry, so that entry is selected, while the field keeps the
    // typed text.
    ASSERT_EQ(Regler<QListWidget>(*e, "lstDaten")->currentItem()->text(), QStringLiteral("D-10003;3"));
    EXPECT_EQ(Regler<QLineEdit>(*e, "txtPLZ")->text(), QStringLiteral("1000")) << "typing is not overwritten";
    Regler<QLineEdit>(*e, "txtWert")->setText(QStringLiteral("5"));
    Klick(Regler<QPushButton>(*e, "cmdUebernehmen"));
    // The 5 goes to code 1000, a new cell, so there are four cells and 10003 still holds 3.
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10003).Wert, 3);
    EXPECT_EQ(d.Count(), 4);
    EXPECT_EQ(Eintraege(*Regler<QListWidget>(*e, "lstDaten")), DatenListe(u.Dok()));
    EXPECT_TRUE(Eintraege(*Regler<QListWidget>(*e, "lstDaten")).contains(QStringLiteral("D-10003;3")));

    // Counting and deleting keep list and data alike.
    Klick(Regler<QPushButton>(*e, "cmdZaehlen"));
    // After counting on the typed code, the list still matches the data.
    EXPECT_EQ(Eintraege(*Regler<QListWidget>(*e, "lstDaten")), DatenListe(u.Dok()));
    Regler<QListWidget>(*e, "lstDaten")->setFocus();
    QTest::keyClick(Regler<QListWidget>(*e, "lstDaten"), Qt::Key_End);
    const QString letzter = Regler<QListWidget>(*e, "lstDaten")->currentItem()->text();
    // The code field shows the entry's part between the dash and the semicolon, as "D-10150;1"
    // gives "10150".
    EXPECT_EQ(Regler<QLineEdit>(*e, "txtPLZ")->text(), letzter.section(u';', 0, 0).section(u'-', 1));
    Klick(Regler<QPushButton>(*e, "cmdLoeschen"));
    // Deleting the last entry takes the cells from four to three.
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(Eintraege(*Regler<QListWidget>(*e, "lstDaten")), DatenListe(u.Dok()));
    e->close();
}

// Values as a German writes them, in full, and read back unchanged.
TEST(Datenbearbeitung, WerteAusgeschrieben)
{
    // Values in the list and in the value field are written out in German style in full, and taken
    // back unchanged with Übernehmen.
    Importfenster u;
    clsDaten& d = Modellzugang(u.Dok()).Daten();
    // 1e15 is to appear with all its thousands points rather than as an exponent; 0.1 + 0.2 is a
    // binary sum just above 0.3 and is to show as "0,3".
    d.SetzeZelle(1, 10001, 1e15, 1);
    d.SetzeZelle(1, 10002, 1234.5, 1);
    d.SetzeZelle(1, 10003, 0.1 + 0.2, 2);
    Modellzugang(u.Dok()).DatenNeuBerechnen();
    frmDatenBearbeiten* e = Datenbearbeitung(*u.F);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Eintraege(*Regler<QListWidget>(*e, "lstDaten")),
              (QStringList{QStringLiteral("D-10001;1.000.000.000.000.000"), QStringLiteral("D-10002;1.234,5"),
                           QStringLiteral("D-10003;0,3")}));
    QTest::keyClicks(Regler<QLineEdit>(*e, "txtPLZ"), QStringLiteral("10001"));
    // Typing the code fills the value field with the same text the list shows.
    EXPECT_EQ(Regler<QLineEdit>(*e, "txtWert")->text(), QStringLiteral("1.000.000.000.000.000"));
    Klick(Regler<QPushButton>(*e, "cmdUebernehmen"));
    // The written-out text read back gives exactly 1e15.
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10001).Wert, 1e15);
    Regler<QLineEdit>(*e, "txtPLZ")->clear();
    QTest::keyClicks(Regler<QLineEdit>(*e, "txtPLZ"), QStringLiteral("10002"));
    // The value field holds "1.234,5" after the code is typed; read back it gives 1234.5.
    Klick(Regler<QPushButton>(*e, "cmdUebernehmen"));
    EXPECT_DOUBLE_EQ(d.Zelle(1, 10002).Wert, 1234.5);
    e->close();
}

// "Autokorrektur" is saved with the document: switching it is an edit that
// marks the document changed and that undo takes back.
TEST(Datenbearbeitung, AutokorrekturIstEineAenderung)
{
    // Switching "Autokorrektur" in the data editor marks the document changed, is reported once
    // under its name, and appears as the step that undo offers and takes back.
    Importfenster u;
    VerlaufsbefehleAnbinden(*u.F);
    Modellzugang(u.Dok()).Daten().SetzeZelle(1, 10003, 3, 1); // with data the legend stays as it is
    Modellzugang(u.Dok()).DatenNeuBerechnen();
    // A step of its own for the cells set above, closed by the event pass, so that the switch
    // below becomes a separate step.
    u.Dok().Bearbeitet(QStringLiteral("PLZ-Daten"));
    QCoreApplication::processEvents();
    // Unmarked, so that the check after the click sees only the switch.
    u.Dok().SetGeaendert(false);
    QStringList gemeldet;
    // Each reported change adds its name; the returned number removes the listener before gemeldet
    // goes out of scope.
    const int hoerer = u.Dok().BeiAenderung([&gemeldet](const Aenderung& was) { gemeldet << was.Name; });
    frmDatenBearbeiten* e = Datenbearbeitung(*u.F);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(Regler<QCheckBox>(*e, "chkKorrektur")->isChecked());
    Klick(Regler<QCheckBox>(*e, "chkKorrektur"));
    EXPECT_FALSE(u.Dok().Daten().Korrektur());
    EXPECT_TRUE(u.Dok().Geaendert());
    EXPECT_EQ(gemeldet, QStringList{QStringLiteral("Autokorrektur")});
    Klick(Regler<QPushButton>(*e, "cmdSchliessen"));
    u.Dok().AenderungAbmelden(hoerer);
    // Events handled so the step is closed before the undo command's text is read.
    QCoreApplication::processEvents();
    QAction* zurueck = u.F->Befehl(QStringLiteral("Rückgängig"));
    ASSERT_TRUE(zurueck->isEnabled());
    // The undo text carries the accelerator "&" and the step's name.
    EXPECT_EQ(zurueck->text(), QStringLiteral("&Rückgängig: Autokorrektur"));
    zurueck->trigger();
    EXPECT_TRUE(u.Dok().Daten().Korrektur());
}

// With ISO country codes on, "Land:" starts at the preferred country, and
// typed codes land there.
TEST(Datenbearbeitung, LandIstDasBevorzugteLand)
{
    // With the ISO option off the preferred country is "A", with it on "AT". Either way the
    // editor's country box starts at "A", and a counted code lands in that country.
    Testkarte karte;
    karte.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
    karte.GitterHinzufuegen(4, 4, 10000, 1, 100);
    karte.GitterHinzufuegen(4, 4, 10000, 2, 100);
    karte.Schreiben();
    // One pass per spelling, each with its own messages, app and window, so no option carries
    // over.
    for (const bool iso : {false, true}) {
        SCOPED_TRACE(iso ? "ISO" : "Kurzname");
        GeskriptetMeldungen meldung;
        clsApp app(karte.Ordner(), meldung);
        app.Options().LandISO = iso;
        app.Options().LandDefault = iso ? QStringLiteral("AT") : QStringLiteral("A");
        frmMain f(app);
        ImportbefehleAnbinden(f);
        f.show();
        // A new document on the test map before the editor opens.
        f.DokumentErsetzen(true, QString(), false);
        frmDatenBearbeiten* e = Datenbearbeitung(f);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(Regler<QComboBox>(*e, "cboLand")->currentText(), QStringLiteral("A"));
        QTest::keyClicks(Regler<QLineEdit>(*e, "txtPLZ"), QStringLiteral("10005"));
        Klick(Regler<QPushButton>(*e, "cmdZaehlen"));
        const clsDaten& d = app.ActiveDokument()->Daten();
        ASSERT_EQ(d.Count(), 1);
        // The cell is stored under Austria's country number, not under the first country.
        EXPECT_EQ(d.ListeLand(1), 2);
        EXPECT_EQ(d.ListePLZ(1), 10005);
        e->close();
    }
}

// Austrian and Swiss codes have four digits: the list, the code field and
// the typed search write them as the exports do ("A-1010", not "A-01010").
TEST(Datenbearbeitung, VierstelligeCodesWieInDenExporten)
{
    // Four-digit Austrian and Swiss codes: list, code field, typed search and the value export all
    // write them without a leading zero.
    Testkarte karte;
    karte.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
    karte.Laender.push_back({QStringLiteral("CH"), QStringLiteral("Schweiz")});
    karte.GitterHinzufuegen(4, 4, 10000, 1, 100);
    karte.QuadratHinzufuegen(QStringLiteral("1010 "), 2, 500, 0, 100, QStringLiteral("Wien"));
    karte.QuadratHinzufuegen(QStringLiteral("8001 "), 3, 700, 0, 100, QStringLiteral("Zürich"));
    karte.Schreiben();
    GeskriptetMeldungen meldung;
    clsApp app(karte.Ordner(), meldung);
    frmMain f(app);
    ImportbefehleAnbinden(f);
    f.show();
    f.DokumentErsetzen(true, QString(), false);
    clsDokument& dok = *app.ActiveDokument();
    // The cell is stored under code 1010 for the second country.
    Modellzugang(dok).Daten().SetzeZelle(2, 1010, 3, 1);
    Modellzugang(dok).DatenNeuBerechnen();
    frmDatenBearbeiten* e = Datenbearbeitung(f);
    ASSERT_NE(e, nullptr);
    auto* liste = Regler<QListWidget>(*e, "lstDaten");
    auto* land = Regler<QComboBox>(*e, "cboLand");
    auto* plz = Regler<QLineEdit>(*e, "txtPLZ");
    // "A-1010", not padded to five digits.
    EXPECT_EQ(Eintraege(*liste), QStringList{QStringLiteral("A-1010;3")});

    // A Swiss code typed and counted.
    land->setCurrentIndex(land->findText(QStringLiteral("CH")));
    QTest::keyClicks(plz, QStringLiteral("8001"));
    Klick(Regler<QPushButton>(*e, "cmdZaehlen"));
    EXPECT_EQ(dok.Daten().Zelle(3, 8001).Anzahl, 1);
    // The field keeps "8001", with no zero added after counting.
    EXPECT_EQ(plz->text(), QStringLiteral("8001"));
    EXPECT_EQ(Eintraege(*liste), (QStringList{QStringLiteral("A-1010;3"), QStringLiteral("CH-8001;1")}));

    // The Austrian code as typed finds its entry.
    land->setCurrentIndex(land->findText(QStringLiteral("A")));
    plz->clear();
    QTest::keyClicks(plz, QStringLiteral("1010"));
    // Typed in four digits, the code still finds its entry.
    ASSERT_NE(liste->currentItem(), nullptr);
    EXPECT_EQ(liste->currentItem()->text(), QStringLiteral("A-1010;3"));
    e->close();

    // The same codes as the value export writes them.
    const QString datei = QDir(karte.Ordner()).filePath(QStringLiteral("werte.csv"));
    // Exported and read back as Windows-1252; bounded by line breaks, each entry must be a whole
    // line.
    ASSERT_TRUE(ExportDaten(dok, datei));
    QFile export_(datei);
    ASSERT_TRUE(export_.open(QIODevice::ReadOnly));
    const QString text = AusWindows1252(export_.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nA-1010;3\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nCH-8001;1\r\n"))) << text.toStdString();
}

// The list writes 7931.1 as "7.931,1", and Übernehmen on the selected entry reads that text back
// as 7931.1, taking the dot as thousands separator.
TEST(Datenbearbeitung, ZahlenWieEinDeutscherSieSchreibt)
{
    Importfenster u;
    clsDokument& dok = u.Dok();
    Modellzugang(dok).Daten().SetzeZelle(1, 10001, 7931.1, 1);
    Modellzugang(dok).DatenNeuBerechnen();
    u.F->Befehl(QStringLiteral("DatenBearbeiten"))->trigger();
    auto* e = u.F->findChild<frmDatenBearbeiten*>();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(Regler<QListWidget>(*e, "lstDaten")->count(), 1);
    EXPECT_EQ(Regler<QListWidget>(*e, "lstDaten")->item(0)->text(), QStringLiteral("D-10001;7.931,1"));
    // What the list shows is taken back as it stands.
    Regler<QListWidget>(*e, "lstDaten")->setCurrentRow(0);
    Klick(Regler<QPushButton>(*e, "cmdUebernehmen"));
    EXPECT_DOUBLE_EQ(dok.Daten().Zelle(1, 10001).Wert, 7931.1);
    Klick(Regler<QPushButton>(*e, "cmdSchliessen"));
}

TEST(Importassistent, FortschrittMitAbbrechen)
{
    // The status window's progress bar and cancel button: the bar shows 250 of 1000, a click on
    // Abbrechen sets the run's cancel flag, and an empty text hides window and bar.
    Importfenster u;
    Statusfenster* s = u.F->Status;
    s->Zeigen(QStringLiteral("Daten übertragen... 1000"));
    s->Fortschritt(250, 1000);
    ASSERT_TRUE(s->Balken()->isVisible());
    EXPECT_EQ(s->Balken()->value(), 250);
    ASSERT_TRUE(s->AbbrechenKnopf()->isVisible());
    EXPECT_FALSE(s->Lauf().Abbruch);
    QTest::mouseClick(s->AbbrechenKnopf(), Qt::LeftButton);
    // The click sets the flag that the running import reads to stop.
    EXPECT_TRUE(s->Lauf().Abbruch);
    // An empty text hides the status window together with its bar.
    s->Zeigen(QString());
    EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(s->Balken()->isVisibleTo(s));
}

// Every wizard page and the data editor drawn (the pictures of docs/ are
// made by tools/bilder).
TEST(Importassistent, BilderAllerSeiten)
{
    // Draws each wizard page, the sheet page of a workbook and the data editor; each drawing is
    // only checked not to be empty.
    Importfenster u;
    // Events are handled before grabbing, so the page is laid out; the name appears only in the
    // failure message.
    const auto sichern = [](QWidget& w, const QString& name) {
        QApplication::processEvents();
        EXPECT_FALSE(w.grab().toImage().isNull()) << name.toStdString();
    };
    u.DateiAntwort = u.Datei(QStringLiteral("kunden.csv"),
                             NachWindows1252(QStringLiteral("PLZ;Bezeichnung;Farbe;Umsatz\r\n"
                                                            "10001;Müller GmbH;00FF00;1.234,50\r\n"
                                                            "10002;Schulz & Söhne;;980\r\n"
                                                            "10005;Meier;FF0000;45.000\r\n"
                                                            "10007;Weiß KG;;12,75\r\n")));
    u.Assistent(QStringLiteral("FahnenEinlesen"), [&](frmDaten& w) {
        w.resize(w.sizeHint());
        sichern(w, QStringLiteral("import-0-datei.png"));
        Klick(w.cmdDatei);
        sichern(w, QStringLiteral("import-1-trennzeichen.png"));
        Klick(w.cmdWeiter);
        sichern(w, QStringLiteral("import-2-ueberschriften.png"));
        Klick(w.cmdWeiter);
        sichern(w, QStringLiteral("import-3-felder.png"));
        Klick(w.cmdWeiter);
        // A second symbol is chosen only where the list has one.
        if (w.lstSymbol->count() > 1)
            w.lstSymbol->setCurrentRow(1);
        w.txtFarbe->setText(QStringLiteral("0000FF"));
        sichern(w, QStringLiteral("import-4-fahnen.png"));
        Klick(w.cmdWeiter);
        sichern(w, QStringLiteral("import-5-optionen.png"));
        Klick(w.cmdAbbrechen);
    });
    // A workbook, for the sheet page that a text file does not show.
    u.DateiAntwort = QStringLiteral(MAPORA_TEST_FIXTURES "/import_beispiel.xlsx");
    u.Assistent(QStringLiteral("DatenEinlesen"), [&](frmDaten& w) {
        w.resize(w.sizeHint());
        Klick(w.cmdDatei);
        sichern(w, QStringLiteral("import-1-tabelle.png"));
        Klick(w.cmdAbbrechen);
    });

    // Twelve codes 10000, 10007, …, 10077 with values 100.5, 200.5, … up to 1200.5.
    for (int i = 0; i < 12; ++i)
        Modellzugang(u.Dok()).Daten().SetzeZelle(1, 10000 + i * 7, 100.0 * (i + 1) + 0.5, 1);
    Modellzugang(u.Dok()).DatenNeuBerechnen();
    u.F->Befehl(QStringLiteral("DatenBearbeiten"))->trigger();
    auto* e = u.F->findChild<frmDatenBearbeiten*>();
    ASSERT_NE(e, nullptr);
    // 10014 is the third code (value 300.5), so the drawing shows a selected entry.
    QTest::keyClicks(Regler<QLineEdit>(*e, "txtPLZ"), QStringLiteral("10014"));
    sichern(*e, QStringLiteral("daten-bearbeiten.png"));
    e->close();
}

// The last page chooses how the imported values are classed: the import
// and that choice are one step to undo; Abbrechen leaves the choice as it was.
TEST(Importassistent, KlassengrenzenAufDerLetztenSeite)
{
    // The class method chosen on the last page applies only when the wizard finishes; import and
    // method then form one undo step, and a reopened wizard starts from the document's method.
    Importfenster u;
    Modellzugang(u.Dok()).SetGebietsweise(false); // one value per postal code
    VerlaufsbefehleAnbinden(*u.F);
    QCoreApplication::processEvents();
    // Seven values in pairs and outliers: 1, 2; 40, 41; 100; 300; 900.
    u.DateiAntwort = u.Datei(QStringLiteral("umsatz.csv"),
                             "PLZ;Umsatz\r\n10001;1\r\n10002;2\r\n10003;40\r\n10004;41\r\n10005;100\r\n10006;300\r\n"
                             "10007;900\r\n");
    // Shared by both runs: headings on, value column chosen, then the last page with "Natürliche
    // Unterbrechungen" chosen by two steps down from "Gleiche Breite".
    const auto bisZurLetztenSeite = [](frmDaten& w) {
        Klick(w.cmdDatei);
        Klick(w.cmdWeiter);
        Klick(w.optUeberschriften);
        Klick(w.cmdWeiter);
        ASSERT_EQ(w.Seite(), 3);
        w.cboFeld[1]->setCurrentIndex(2);
        Klick(w.cmdWeiter);
        ASSERT_EQ(w.Seite(), 5);
        ASSERT_TRUE(w.cboKlassen->isVisible());
        EXPECT_EQ(w.lblKlassen->text(), QStringLiteral("Klassengrenzen:"));
        EXPECT_EQ(w.cboKlassen->currentText(), QStringLiteral("Gleiche Breite"));
        w.cboKlassen->setFocus();
        QTest::keyClick(w.cboKlassen, Qt::Key_Down);
        QTest::keyClick(w.cboKlassen, Qt::Key_Down);
        ASSERT_EQ(w.cboKlassen->currentText(), QStringLiteral("Natürliche Unterbrechungen"));
    };

    u.Assistent(QStringLiteral("DatenEinlesen"), [&](frmDaten& w) {
        bisZurLetztenSeite(w);
        Klick(w.cmdAbbrechen);
    });
    // Cancelled: the method, the data and the changed flag are all as before.
    EXPECT_EQ(u.Dok().Einteilung(), Klasseneinteilung::GleicheBreite);
    EXPECT_EQ(u.Dok().Daten().Count(), 0);
    EXPECT_FALSE(u.Dok().Geaendert());

    u.Meldung.Antworten = {MeldungAntwort::Nein}; // no data editor afterwards
    u.Assistent(QStringLiteral("DatenEinlesen"), [&](frmDaten& w) {
        bisZurLetztenSeite(w);
        Klick(w.cmdFertig);
    });
    // All seven rows read; the messages are printed otherwise.
    ASSERT_EQ(u.Dok().Daten().Count(), 7) << u.Meldung.Texte.join(u'|').toStdString();
    EXPECT_EQ(u.Dok().Einteilung(), Klasseneinteilung::NatuerlicheUnterbrechungen);
    // Seven values in five classes: the two close pairs share a class
    // (equal widths would have been 180, 360, 540, 720, 900).
    const clsFarbtabelle& farben = u.Dok().Farben();
    std::vector<double> grenzen;
    for (int i = 1; i <= farben.Abstufungen(); ++i)
        grenzen.push_back(farben.Stufe(i).Obergrenze);
    // The natural breaks put 1–2, 40–41, 100, 300 and 900 into five classes, with upper bounds 2,
    // 41, 100, 300 and 900.
    EXPECT_EQ(grenzen, (std::vector<double>{2, 41, 100, 300, 900}));
    EXPECT_EQ(u.Karte().LegendeAnzeigen(), true);

    // Opened again, the wizard starts from the document's choice.
    u.Assistent(QStringLiteral("DatenEinlesen"), [&](frmDaten& w) {
        // Opened again, the last page shows the method the document now has.
        EXPECT_EQ(w.cboKlassen->currentText(), QStringLiteral("Natürliche Unterbrechungen"));
        Klick(w.cmdAbbrechen);
    });

    // Events handled so the import's step is closed before the undo text is read.
    QCoreApplication::processEvents();
    QAction* zurueck = u.F->Befehl(QStringLiteral("Rückgängig"));
    ASSERT_TRUE(zurueck->isEnabled());
    EXPECT_EQ(zurueck->text(), QStringLiteral("&Rückgängig: PLZ-Daten einlesen"));
    zurueck->trigger();
    EXPECT_EQ(u.Dok().Daten().Count(), 0);
    // A single undo empties the data and restores "Gleiche Breite".
    EXPECT_EQ(u.Dok().Einteilung(), Klasseneinteilung::GleicheBreite) << "one step takes back both";
}

// A customer list as people keep it: name, street, place and turnover in
// columns of their own. The name and further columns in the chosen order make
// up the flag text, one line each; other columns go into the flag's memo
// ("Weitere Infos"). The link keeps these choices for every later reading,
// also in the saved document.
TEST(Importassistent, FahnentextAusMehrerenSpaltenUndWeitereInfos)
{
    // Flag texts built from several columns and a memo of further columns, kept on the link
    // through refresh, reopening, saving and loading. A document without the lists reads a single
    // text column and no memo.
    Importfenster u;
    const QString kunden = u.Datei(QStringLiteral("kunden.csv"), "PLZ;Name;Straße;Ort;Umsatz\r\n"
                                                                 "10005;Meier GmbH;Hauptstr. 1;Berlin;12.500 €\r\n"
                                                                 "10006;Schulz KG;;Potsdam;800 €\r\n");
    const clsFahnen& fahnen = u.Dok().Fahnen();
    // Found by the start of the text, since the text holds several lines.
    const auto fahne = [&fahnen](const QString& name) -> const Fahne* {
        for (int i = 1; i <= fahnen.Count(); ++i)
            if (fahnen.Item(i).Bezeichnung.startsWith(name))
                return &fahnen.Item(i);
        return nullptr;
    };
    // The ticked entries in list order, which is the order the lines take.
    const auto angehakt = [](const QListWidget* liste) {
        QStringList namen;
        for (int i = 0; i < liste->count(); ++i)
            if (liste->item(i)->checkState() == Qt::Checked)
                namen << liste->item(i)->text();
        return namen;
    };
    // ASSERT inside the lambda ends only the lambda; the failure is still recorded.
    const auto haken = [](QListWidget* liste, const QString& name) {
        const QList<QListWidgetItem*> e = liste->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(e.size(), 1) << name.toStdString();
        e.front()->setCheckState(Qt::Checked);
    };
    // The same checks after import, refresh and reimport, each labelled by wann.
    const auto pruefen = [&](const char* wann) {
        SCOPED_TRACE(wann);
        ASSERT_EQ(fahnen.Count(), 2);
        const Fahne* meier = fahne(QStringLiteral("Meier"));
        const Fahne* schulz = fahne(QStringLiteral("Schulz"));
        ASSERT_TRUE(meier && schulz);
        // Name, then Ort, then Straße: the order of BezeichnungFelder {2, 4, 3}, joined with CR
        // LF.
        EXPECT_EQ(meier->Bezeichnung, QStringLiteral("Meier GmbH\r\nBerlin\r\nHauptstr. 1"));
        // Memo lines "heading: value" in column order, Straße (3) before Umsatz (5), although
        // Umsatz was ticked first.
        EXPECT_EQ(meier->MEMO, QStringLiteral("Straße: Hauptstr. 1\r\nUmsatz: 12.500 €\r\n"));
        EXPECT_EQ(schulz->Bezeichnung, QStringLiteral("Schulz KG\r\nPotsdam")) << "an empty field gives no line";
        // Schulz's empty Straße gives no memo line either.
        EXPECT_EQ(schulz->MEMO, QStringLiteral("Umsatz: 800 €\r\n"));
    };

    u.DateiAntwort = kunden;
    u.Assistent(QStringLiteral("FahnenEinlesen"), [&](frmDaten& w) {
        Klick(w.cmdDatei);
        Klick(w.cmdWeiter);
        Klick(w.cmdWeiter);
        ASSERT_EQ(w.Seite(), 3);
        ASSERT_TRUE(w.lstTextzeilen->isVisible());
        ASSERT_TRUE(w.lstInfos->isVisible());
        EXPECT_EQ(w.lblTextzeilen->text(), QStringLiteral("Weitere Textzeilen:"));
        EXPECT_EQ(w.lblInfos->text(), QStringLiteral("Weitere Infos:"));
        w.cboFeld[1]->setCurrentIndex(w.cboFeld[1]->findText(QStringLiteral("Name")));
        haken(w.lstTextzeilen, QStringLiteral("Straße"));
        haken(w.lstTextzeilen, QStringLiteral("Ort"));
        // The place before the street.
        w.lstTextzeilen->setCurrentItem(w.lstTextzeilen->findItems(QStringLiteral("Ort"), Qt::MatchExactly).front());
        // Moves the selected Ort above Straße, so the place comes before the street.
        Klick(w.cmdZeileHoch);
        EXPECT_EQ(angehakt(w.lstTextzeilen), (QStringList{QStringLiteral("Ort"), QStringLiteral("Straße")}));
        haken(w.lstInfos, QStringLiteral("Umsatz"));
        haken(w.lstInfos, QStringLiteral("Straße"));
        Klick(w.cmdFertig);
    });
    pruefen("imported");
    EXPECT_EQ(u.Dok().FahnenAkt().BezeichnungFeld, 2);
    // The text columns as lines: Name 2, Ort 4, Straße 3.
    EXPECT_EQ(u.Dok().FahnenAkt().BezeichnungFelder, (QList<int16_t>{2, 4, 3}));
    // The memo columns sorted by number: Straße 3, Umsatz 5.
    EXPECT_EQ(u.Dok().FahnenAkt().InfoFelder, (QList<int16_t>{3, 5}));

    // The flag editor shows the memo under "Weitere Infos".
    {
        // The flag number of Meier, counted from 1, for the flag editor.
        int nr = 0;
        for (int i = 1; i <= fahnen.Count(); ++i)
            if (fahnen.Item(i).Bezeichnung.startsWith(QStringLiteral("Meier")))
                nr = i;
        frmFahne d(*u.F, nr, false);
        d.show();
        // A flag with a memo opens on the info tab.
        EXPECT_EQ(Regler<QTabWidget>(d, "Register")->currentWidget(), Regler<QWidget>(d, "tabInfos"));
        // The CR LF line ends of the memo show as single line breaks in the edit field.
        EXPECT_EQ(Regler<QPlainTextEdit>(d, "txtMemo")->toPlainText(),
                  QStringLiteral("Straße: Hauptstr. 1\nUmsatz: 12.500 €\n"));
        QTest::mouseClick(Regler<QPushButton>(d, "cmdAbbrechen"), Qt::LeftButton);
    }

    // Re-read through the link.
    u.F->Befehl(QStringLiteral("FahnenAktualisieren"))->trigger();
    // The reread through the link gives the same texts and memos.
    pruefen("refreshed");

    // The wizard opens with the link's choices.
    u.Assistent(QStringLiteral("FahnenEinlesen"), [&](frmDaten& w) {
        // The link's choices come back: text column, ticked lines in their order, memo columns in
        // list order.
        EXPECT_EQ(w.cboFeld[1]->currentText(), QStringLiteral("Name"));
        EXPECT_EQ(angehakt(w.lstTextzeilen), (QStringList{QStringLiteral("Ort"), QStringLiteral("Straße")}));
        EXPECT_EQ(w.lstTextzeilen->item(0)->text(), QStringLiteral("Ort"));
        EXPECT_EQ(angehakt(w.lstInfos), (QStringList{QStringLiteral("Straße"), QStringLiteral("Umsatz")}));
        Klick(w.cmdFertig);
    });
    pruefen("imported again");

    // Saved and opened again: the link keeps the lists.
    const QString pfad = u.Datei_.filePath(QStringLiteral("kunden.vkr"));
    // Saved, then the file's text is checked for both lists as column numbers joined by
    // semicolons.
    ASSERT_TRUE(DokumentSpeichern(u.Dok(), pfad, u.Meldung));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray text = datei.readAll();
    datei.close();
    EXPECT_TRUE(text.contains("<BezeichnungFelder>2;4;3</BezeichnungFelder>"));
    EXPECT_TRUE(text.contains("<InfoFelder>3;5</InfoFelder>"));
    // Opened from the saved file, the link has both lists again.
    clsDokument* neu = DokumentOeffnen(*u.App, pfad, u.Meldung);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->FahnenAkt().BezeichnungFelder, (QList<int16_t>{2, 4, 3}));
    EXPECT_EQ(neu->FahnenAkt().InfoFelder, (QList<int16_t>{3, 5}));

    // A link written before the lists existed reads as it always did: the
    // text column alone, no memo.
    QByteArray alt = text;
    // The lines removed exactly as written, with four blanks of indent and CR LF; the ASSERT below
    // catches a line that was not matched.
    alt.replace("    <BezeichnungFelder>2;4;3</BezeichnungFelder>\r\n", "");
    alt.replace("    <InfoFelder>3;5</InfoFelder>\r\n", "");
    ASSERT_FALSE(alt.contains("Felder>"));
    // The edited text is read into the opened document, so its link has empty lists.
    ASSERT_TRUE(DokumentTextLesen(*neu, alt, u.Meldung));
    EXPECT_TRUE(neu->FahnenAkt().BezeichnungFelder.isEmpty());
    EXPECT_TRUE(neu->FahnenAkt().InfoFelder.isEmpty());
    // The flags are emptied and then read again through the link alone.
    Modellzugang(*neu).Fahnen().Clear();
    ASSERT_TRUE(FahnenEinlesenText(*neu, u.Meldung, true).Erfolg);
    ASSERT_EQ(neu->Fahnen().Count(), 2);
    // Without the lists, each flag text is a single line and no memo is written.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FALSE(neu->Fahnen().Item(i).Bezeichnung.contains(u'\n'));
        EXPECT_TRUE(neu->Fahnen().Item(i).MEMO.isEmpty());
    }
}

// A plan kept as "PLZ;Gebiet;Bezirk;Region": the field step finds the
// level columns after the territory column by itself; the user may change
// their order; the import builds the levels, and the wizard reopened shows
// the link's level columns.
TEST(Importassistent, GebieteMitEbenenspalten)
{
    // A plan whose columns after the territory become levels above the territories. The field page
    // finds them, the user can reorder or untick them, the import builds the levels, and a
    // reopened wizard shows the link's level columns.
    Importfenster u;
    const QString datei = u.Datei(QStringLiteral("plan.csv"),
                                  NachWindows1252(QStringLiteral("PLZ;Gebiet;Bezirk;Region\r\n"
                                                                 "10001;Nord;B1;R1\r\n"
                                                                 "10002;Süd;B2;R1\r\n"
                                                                 "10003;West;B2;R1\r\n")));
    u.DateiAntwort = datei;
    u.Meldung.Antworten = {MeldungAntwort::Nein};
    // The entry texts with "+" for each ticked one.
    const auto ebenenliste = [](const frmDaten& w) {
        QStringList t;
        for (int i = 0; i < w.lstEbenen->count(); ++i)
            t << w.lstEbenen->item(i)->text() + (w.lstEbenen->item(i)->checkState() == Qt::Checked ? "+" : "");
        return t;
    };
    u.Assistent(QStringLiteral("GebieteEinlesen"), [&](frmDaten& w) {
        Klick(w.cmdDatei);
        Klick(w.cmdWeiter);
        Klick(w.cmdWeiter);
        ASSERT_EQ(w.Seite(), 3);
        // The territory name is the first field and the postal code the second.
        EXPECT_EQ(w.lstFeld1->currentItem()->text(), QStringLiteral("Gebiet"));
        EXPECT_EQ(w.cboFeld[1]->currentText(), QStringLiteral("PLZ"));
        ASSERT_TRUE(w.lstEbenen->isVisible());
        EXPECT_TRUE(w.lblKommentar[3]->text().contains(QStringLiteral("\"Ebenen über den Gebieten\"")));
        EXPECT_TRUE(w.lblEbenen->isVisible());
        EXPECT_FALSE(w.lstTextzeilen->isVisible());
        // The ticked level columns first, in their order, then the other columns unticked.
        EXPECT_EQ(ebenenliste(w), (QStringList{"Bezirk+", "Region+", "PLZ", "Gebiet"}));
        // Level columns by number: Bezirk 3, Region 4.
        EXPECT_EQ(w.Ebenenspalten, (std::vector<int>{3, 4}));

        // "Region" up, then down again with the buttons.
        w.lstEbenen->setCurrentRow(1);
        // Region up to the top gives {4, 3}; at the top there is no "up" left.
        Klick(w.cmdEbeneHoch);
        EXPECT_EQ(w.Ebenenspalten, (std::vector<int>{4, 3}));
        EXPECT_FALSE(w.cmdEbeneHoch->isEnabled());
        Klick(w.cmdEbeneRunter);
        EXPECT_EQ(w.Ebenenspalten, (std::vector<int>{3, 4}));
        // Unticked and ticked again with the space bar.
        w.lstEbenen->setCurrentRow(1);
        w.lstEbenen->setFocus();
        // Unticking Region drops column 4; ticking it again puts it back after 3.
        QTest::keyClick(w.lstEbenen, Qt::Key_Space);
        EXPECT_EQ(w.Ebenenspalten, (std::vector<int>{3}));
        QTest::keyClick(w.lstEbenen, Qt::Key_Space);
        EXPECT_EQ(w.Ebenenspalten, (std::vector<int>{3, 4}));
        Klick(w.cmdFertig);
    });
    const clsEbenen& eb = u.Dok().Ebenen();
    // Two levels, numbered from 2 above the territories: Bezirk 2, Region 3.
    ASSERT_EQ(eb.Anzahl(), 2);
    EXPECT_EQ(eb.EbeneVon(2)->Name, QStringLiteral("Bezirk"));
    EXPECT_EQ(eb.EbeneVon(3)->Name, QStringLiteral("Region"));
    // Bezirk has the two units B1 and B2.
    ASSERT_EQ(eb.EbeneVon(2)->Einheiten.size(), 2u);
    // West, the territory of 10003, lies in B2 and in R1.
    const int west = u.Dok().Gebiete().Gebgruppe(10003, 1);
    EXPECT_EQ(eb.Einheit(2, eb.EinheitVonGebiet(west, 2))->Name, QStringLiteral("B2"));
    EXPECT_EQ(eb.Einheit(3, eb.EinheitVonGebiet(west, 3))->Name, QStringLiteral("R1"));
    // The link keeps the level columns in their chosen order.
    EXPECT_EQ(u.Dok().GebieteAkt().Ebenenfelder, (std::vector<int>{3, 4}));

    // Reopened: the link's level columns, ticked in their order.
    u.Assistent(QStringLiteral("GebieteEinlesen"), [&](frmDaten& w) {
        // Three steps from page 0 to page 3, with no file chosen again.
        for (int i = 0; i < 3; ++i)
            Klick(w.cmdWeiter);
        ASSERT_EQ(w.Seite(), 3);
        EXPECT_EQ(ebenenliste(w), (QStringList{"Bezirk+", "Region+", "PLZ", "Gebiet"}));
        Klick(w.cmdAbbrechen);
    });
}
