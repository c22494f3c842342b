// The assistants "Zweistellige PLZ-Daten" and "Vorwahlen", opened from the
// Extras menu of the real main window and clicked through their three
// steps; the import wizard in step 2 is answered as a user answers it.

#include "Fensterumgebung.h"
#include "support/Dateihilfen.h"
#include "support/Dialogsuche.h"

#include "core/Textcodec.h"
#include "data/clsDaten.h"
#include "document/Modellzugang.h"
#include "files/clsVerlauf.h"
#include "territories/clsGebiete.h"
#include "ui/Assistentenbefehle.h"
#include "ui/Hilfe.h"
#include "ui/Importbefehle.h"
#include "ui/frmDaten.h"
#include "ui/frmVorwahlen.h"
#include "ui/frmZweistellig.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Step 2: the import wizard opens; the user takes the file with its
// headings, the codes from the first column and the values from "Wert"
// (and sees the correction switched off).
void AssistentEinlesen(QPushButton* schritt2, bool* korrekturAn)
{
    bool gesehen = false;
    Beantworten<frmDaten>([&gesehen, korrekturAn](frmDaten* w) {
        gesehen = true;
        *korrekturAn = w->chkKorrektur->isChecked();
        [w] {
            Druecken(w->cmdDatei);
            ASSERT_EQ(w->Seite(), 1);
            Druecken(w->cmdWeiter);
            ASSERT_EQ(w->Seite(), 2);
            Druecken(w->optUeberschriften);
            Druecken(w->cmdWeiter);
            ASSERT_EQ(w->Seite(), 3);
            w->lstFeld1->setCurrentRow(0);
            w->cboFeld[1]->setCurrentIndex(w->cboFeld[1]->findText(QStringLiteral("Wert")));
            Druecken(w->cmdFertig);
        }();
        // A failed step must not leave the test waiting in the wizard.
        if (w->isVisible())
            w->reject();
    });
    QTest::mouseClick(schritt2, Qt::LeftButton);
    EXPECT_TRUE(gesehen) << "the import wizard did not open";
}

} // namespace

TEST(Assistenten, ZweistelligeDatenInDreiSchritten)
{
    Fensterumgebung u;
    AssistentenbefehleAnbinden(*u.F);
    ImportbefehleAnbinden(*u.F);
    HilfeAnbinden(*u.F);
    u.Dok().SetGeaendert(false);
    QAction* befehl = u.F->Befehl(QStringLiteral("Zweistellig"));
    ASSERT_TRUE(befehl->isEnabled());
    befehl->trigger();
    QPointer<frmZweistellig> d = Offen<frmZweistellig>(*u.F);
    ASSERT_FALSE(d.isNull());
    EXPECT_FALSE(d->isModal());
    EXPECT_TRUE(u.F->Gesperrt());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Zweistellige PLZ-Daten"));
    EXPECT_EQ(Regler<QPlainTextEdit>(*d, "txtKommentar")->toPlainText(),
              QStringLiteral("Sie können mit diesem Assistenten PLZ-Daten einlesen und abbilden, bei denen nur die "
                             "ersten beiden Ziffern der Postleitzahl (Postleit-Region) angegeben sind.\n\nDie "
                             "Postleitzahlen werden dabei in 5-stellige Werte umgerechnet (41->41000) und über die "
                             "Zusammenfassung der Daten nach Postleit-Regionen abgebildet."));
    EXPECT_TRUE(Regler<QPlainTextEdit>(*d, "txtKommentar")->isReadOnly());
    EXPECT_EQ(Regler<QLabel>(*d, "lblSchritt", 0)->text(), QStringLiteral("Schritt 1:"));
    EXPECT_EQ(Regler<QLabel>(*d, "lblSchritt", 2)->text(), QStringLiteral("Schritt 3:"));
    EXPECT_EQ(Regler<QPushButton>(*d, "Command1")->text(), QStringLiteral("PLZ-Bereiche berechnen"));
    EXPECT_EQ(Regler<QPushButton>(*d, "Command2")->text(), QStringLiteral("PLZ-Daten einlesen..."));
    EXPECT_EQ(Regler<QPushButton>(*d, "Command3")->text(), QStringLiteral("Daten konvertieren"));
    EXPECT_EQ(Regler<QPushButton>(*d, "cmdSchliessen")->text(), QStringLiteral("Schließen"));
    // Centred on the main window.
    EXPECT_LE((d->frameGeometry().center() - u.F->frameGeometry().center()).manhattanLength(), 4);
    // The command again brings the same dialog forward.
    befehl->trigger();
    EXPECT_EQ(u.F->findChildren<frmZweistellig*>().size(), 1);

    // Step 1 on the document's default territory: no question, one
    // territory per two-digit region (the grid holds 10000..10199 only).
    u.Karte().SetPLZGebieteAnzeigen(true);
    QTest::mouseClick(Regler<QPushButton>(*d, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
    EXPECT_FALSE(u.Karte().PLZGebieteAnzeigen());
    EXPECT_TRUE(u.Dok().Gebietsweise());
    EXPECT_EQ(u.Dok().DatenAnzeigen(), 1);
    ASSERT_EQ(u.Dok().Gebiete().Count(), 2);
    EXPECT_EQ(u.Dok().Gebiete().Item(2)->Bezeichnung(), QStringLiteral("10"));

    // Step 2: values per region, the correction switched off for the import.
    QTemporaryDir dateien;
    u.DateiAntwort = DateiAblegen(dateien, QStringLiteral("regionen.txt"), "Region;Wert\r\n10;5\r\n10;2,5\r\n41;8\r\n");
    u.Meldung.Antworten = {MeldungAntwort::Nein}; // no data editor afterwards
    Modellzugang(u.Dok()).Daten().KorrekturSetzen(true);
    bool korrekturAn = true;
    AssistentEinlesen(Regler<QPushButton>(*d, "Command2"), &korrekturAn);
    EXPECT_FALSE(korrekturAn);
    EXPECT_FALSE(u.Dok().Daten().Korrektur());
    EXPECT_DOUBLE_EQ(u.Dok().Daten().Zelle(1, 10).Wert, 7.5);
    EXPECT_DOUBLE_EQ(u.Dok().Daten().Zelle(1, 41).Wert, 8);

    // Step 3: onto 10000 and 41000; the territory of region 10 sums its value.
    clsVerlauf& verlauf = clsVerlauf::Von(u.Dok());
    QTest::mouseClick(Regler<QPushButton>(*d, "Command3"), Qt::LeftButton);
    EXPECT_EQ(u.Dok().Daten().Zelle(1, 10).Anzahl, 0);
    EXPECT_DOUBLE_EQ(u.Dok().Daten().Zelle(1, 10000).Wert, 7.5);
    EXPECT_DOUBLE_EQ(u.Dok().Daten().Zelle(1, 41000).Wert, 8);
    EXPECT_DOUBLE_EQ(u.Dok().Gebiete().Item(2)->Wert(), 7.5);
    EXPECT_TRUE(u.Dok().Geaendert());
    verlauf.Abschliessen();
    ASSERT_FALSE(verlauf.RueckgaengigNamen().isEmpty());
    EXPECT_EQ(verlauf.RueckgaengigNamen().last(), QStringLiteral("Daten konvertieren"));

    // Step 1 again with a second real territory: asked, and "Nein" keeps them.
    Modellzugang(u.Dok()).Gebiete().Add(0, 0, 7, QStringLiteral("Nord"), 0xFF, {});
    u.Meldung.Texte.clear();
    u.Meldung.Antworten = {MeldungAntwort::Nein};
    QTest::mouseClick(Regler<QPushButton>(*d, "Command1"), Qt::LeftButton);
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_TRUE(u.Meldung.Texte[0].startsWith(QStringLiteral("Bei dieser Aktion werden")));
    EXPECT_EQ(u.Dok().Gebiete().Count(), 3);

    // Escape closes, the commands are free again, the dialog is gone.
    QTest::keyClick(d, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    EXPECT_FALSE(u.F->Gesperrt());
}

TEST(Assistenten, ImportAbgebrochenLaesstDieKorrektur)
{
    Fensterumgebung u;
    AssistentenbefehleAnbinden(*u.F);
    ImportbefehleAnbinden(*u.F);
    u.F->Befehl(QStringLiteral("Telefonnummern"))->trigger();
    frmVorwahlen* d = Offen<frmVorwahlen>(*u.F);
    ASSERT_NE(d, nullptr);
    Modellzugang(u.Dok()).Daten().KorrekturSetzen(true);
    u.Dok().SetGeaendert(false);
    bool korrekturAn = true;
    Beantworten<frmDaten>([&korrekturAn](frmDaten* w) {
        korrekturAn = w->chkKorrektur->isChecked();
        Druecken(w->cmdAbbrechen);
    });
    QTest::mouseClick(Regler<QPushButton>(*d, "Command2"), Qt::LeftButton);
    EXPECT_FALSE(korrekturAn);
    EXPECT_TRUE(u.Dok().Daten().Korrektur());
    EXPECT_FALSE(u.Dok().Geaendert());
    // "Schließen" unlocks the window.
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdSchliessen"), Qt::LeftButton);
    EXPECT_FALSE(u.F->Gesperrt());
}

// The assistant hands the switched-off correction to the import as its
// option: while the wizard is open, the document's link keeps its own
// setting, and a cancelled import leaves it and reports nothing.
TEST(Assistenten, KorrekturAlsOptionDesImportsNichtImDokument)
{
    for (const bool vorher : {true, false}) {
        SCOPED_TRACE(vorher);
        Fensterumgebung u;
        AssistentenbefehleAnbinden(*u.F);
        ImportbefehleAnbinden(*u.F);
        u.F->Befehl(QStringLiteral("Zweistellig"))->trigger();
        frmZweistellig* d = Offen<frmZweistellig>(*u.F);
        ASSERT_NE(d, nullptr);
        Modellzugang(u.Dok()).Daten().KorrekturSetzen(vorher);
        u.Dok().SetGeaendert(false);
        QStringList gemeldet;
        u.Dok().BeiAenderung([&gemeldet](const Aenderung& was) { gemeldet << was.Name; });
        bool korrekturAn = true;
        bool imDokument = !vorher;
        Beantworten<frmDaten>([&](frmDaten* w) {
            korrekturAn = w->chkKorrektur->isChecked();
            imDokument = u.Dok().Daten().Korrektur();
            Druecken(w->cmdAbbrechen);
        });
        QTest::mouseClick(Regler<QPushButton>(*d, "Command2"), Qt::LeftButton);
        EXPECT_FALSE(korrekturAn) << "the wizard starts with the correction off";
        EXPECT_EQ(imDokument, vorher) << "the document's link is not switched for the wizard";
        EXPECT_EQ(u.Dok().Daten().Korrektur(), vorher);
        EXPECT_TRUE(gemeldet.isEmpty());
        EXPECT_FALSE(u.Dok().Geaendert());
        d->close();
    }
}

TEST(Assistenten, SchritteNurMitIhrenBefehlen)
{
    // With the file commands off there is no new document from a template;
    // without the import there is nothing to read with.
    Fensteroptionen gesperrt;
    gesperrt.DateiGesperrt = true;
    Fensterumgebung u(gesperrt);
    AssistentenbefehleAnbinden(*u.F);
    u.F->Befehl(QStringLiteral("Telefonnummern"))->trigger();
    frmVorwahlen* v = Offen<frmVorwahlen>(*u.F);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(Regler<QPushButton>(*v, "Command1")->isEnabled());
    EXPECT_FALSE(Regler<QPushButton>(*v, "Command2")->isEnabled());
    EXPECT_TRUE(Regler<QPushButton>(*v, "Command3")->isEnabled());
    v->close();

    ImportbefehleAnbinden(*u.F);
    u.F->Befehl(QStringLiteral("Zweistellig"))->trigger();
    frmZweistellig* z = Offen<frmZweistellig>(*u.F);
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(Regler<QPushButton>(*z, "Command1")->isEnabled());
    EXPECT_TRUE(Regler<QPushButton>(*z, "Command2")->isEnabled());
    z->close();
}

TEST(Assistenten, VorwahlenOhneDateiMeldenUebertragungsfehler)
{
    Fensterumgebung u; // its program folder has no "Vorwahlen.txt"
    AssistentenbefehleAnbinden(*u.F);
    u.F->Befehl(QStringLiteral("Telefonnummern"))->trigger();
    frmVorwahlen* d = Offen<frmVorwahlen>(*u.F);
    ASSERT_NE(d, nullptr);
    Modellzugang(u.Dok()).Daten().SetzeZelle(1, 211, 3, 1);
    QTest::mouseClick(Regler<QPushButton>(*d, "Command3"), Qt::LeftButton);
    EXPECT_EQ(u.Meldung.Texte, QStringList{QStringLiteral("Übertragungsfehler!")});
    EXPECT_DOUBLE_EQ(u.Dok().Daten().Zelle(1, 211).Wert, 3);
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_FALSE(u.F->Gesperrt());
}

TEST(Assistenten, F1OeffnetDieHilfeDerAssistenten)
{
    Fensterumgebung u;
    AssistentenbefehleAnbinden(*u.F);
    HilfeAnbinden(*u.F);
    const QString ordner = u.Datei.Pfad(QStringLiteral("Hilfe"));
    QDir().mkpath(ordner);
    for (const QFileInfo& datei : QDir(QStringLiteral(MAPORA_SHARE_DIR "/Hilfe")).entryInfoList(QDir::Files))
        QFile::copy(datei.filePath(), QDir(ordner).filePath(datei.fileName()));
    for (const char* befehl : {"Zweistellig", "Telefonnummern"}) {
        SCOPED_TRACE(befehl);
        u.F->Befehl(QString::fromLatin1(befehl))->trigger();
        QDialog* d = Offen<frmZweistellig>(*u.F);
        if (!d)
            d = Offen<frmVorwahlen>(*u.F);
        ASSERT_NE(d, nullptr);
        QApplication::setActiveWindow(d);
        QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_F1);
        auto* hilfe = u.F->findChild<frmHilfe*>();
        ASSERT_NE(hilfe, nullptr);
        EXPECT_EQ(hilfe->Thema(), QStringLiteral("zweistellig"));
        d->close();
        hilfe->close();
    }
}

// The whole prefix assistant on the shipped base map, template and prefix
// file: a new document from "Vorwahlgebiete", prefixes imported as numbers,
// summed per prefix region.
TEST(Assistenten, VorwahlenMitDerMitgeliefertenVorlage)
{
    GeskriptetMeldungen meldung;
    clsApp app(QStringLiteral(MAPORA_SHARE_DIR), meldung);
    frmMain f(app);
    AssistentenbefehleAnbinden(f);
    ImportbefehleAnbinden(f);
    QString antwort;
    f.Dialoge.Datei = [&antwort](const QString&, const QString&, const QString&, bool) { return antwort; };
    f.resize(1000, 700);
    f.show();
    f.DokumentErsetzen(true, QString(), false);

    f.Befehl(QStringLiteral("Telefonnummern"))->trigger();
    frmVorwahlen* d = Offen<frmVorwahlen>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Vorwahlen"));
    EXPECT_EQ(Regler<QPlainTextEdit>(*d, "txtKommentar")->toPlainText(),
              QStringLiteral("Mit Hilfe der Gebietsvorlage \"Vorwahlgebiete\" können Sie eine Liste von "
                             "Telefonvorwahlen anzeigen lassen (nur für Deutschland).\n\nHierbei wird jede Vorwahl "
                             "auf Grundlage der ersten drei Ziffern (0??...) eindeutig einer bestimmten PLZ "
                             "zugeordnet, so dass über die bereichsweise Zusammenfassung der Daten eine "
                             "Visualisierung nach den Vorwahlgebieten möglich wird."));
    EXPECT_EQ(Regler<QPushButton>(*d, "Command1")->text(), QStringLiteral("Vorwahl-Vorlage öffnen..."));
    EXPECT_EQ(Regler<QPushButton>(*d, "Command2")->text(), QStringLiteral("PLZ-Daten einlesen..."));
    EXPECT_EQ(Regler<QPushButton>(*d, "Command3")->text(), QStringLiteral("Daten konvertieren"));

    // Step 1: "Neues Diagramm..." with the template the user picks.
    antwort = QStringLiteral(MAPORA_SHARE_DIR "/Vorlagen/Vorwahlgebiete.vkg");
    QTest::mouseClick(Regler<QPushButton>(*d, "Command1"), Qt::LeftButton);
    clsDokument* dok = app.ActiveDokument();
    ASSERT_NE(dok, nullptr);
    ASSERT_NE(dok->Gebiete().ItemNr(21), nullptr);
    EXPECT_EQ(dok->Gebiete().ItemNr(21)->Bezeichnung(), QStringLiteral("021"));
    EXPECT_TRUE(f.Gesperrt()) << "the assistant stays open over the new document";

    // Step 2: prefixes with their leading zero, as a spreadsheet writes them.
    QTemporaryDir dateien;
    antwort = DateiAblegen(dateien, QStringLiteral("anrufe.csv"),
                           "Vorwahl;Wert\r\n0211;3\r\n0212;4\r\n030;10\r\n089;2\r\n");
    meldung.Antworten = {MeldungAntwort::Nein};
    bool korrekturAn = true;
    AssistentEinlesen(Regler<QPushButton>(*d, "Command2"), &korrekturAn);
    EXPECT_FALSE(korrekturAn);
    EXPECT_DOUBLE_EQ(dok->Daten().Zelle(1, 211).Wert, 3);
    EXPECT_DOUBLE_EQ(dok->Daten().Zelle(1, 30).Wert, 10);

    // Step 3: sums per prefix region on the codes of "Vorwahlen.txt"; it
    // says that it ends the link, whose refresh stops with it.
    EXPECT_EQ(Regler<QLabel>(*d, "lblHinweis3")->text(),
              QStringLiteral("Die Verknüpfung mit der eingelesenen Datei wird dabei aufgehoben."));
    EXPECT_EQ(dok->Daten().Dateiname(), antwort);
    {
        clsDaten::Datenverknuepfung link = dok->Daten().Verknuepfung();
        link.AutoAktualisieren = true;
        Modellzugang(*dok).Daten().VerknuepfungSetzen(link);
    }
    f.AktualisierungenSetzen();
    ASSERT_TRUE(f.timDaten->isActive());
    meldung.Texte.clear();
    QTest::mouseClick(Regler<QPushButton>(*d, "Command3"), Qt::LeftButton);
    EXPECT_TRUE(meldung.Texte.isEmpty()) << meldung.Texte.join(u'|').toStdString();
    EXPECT_TRUE(dok->Daten().Dateiname().isEmpty());
    EXPECT_FALSE(f.timDaten->isActive());
    EXPECT_EQ(dok->Daten().Count(), 3);
    EXPECT_DOUBLE_EQ(dok->Gebiete().ItemNr(21)->Wert(), 7);
    EXPECT_DOUBLE_EQ(dok->Gebiete().ItemNr(30)->Wert(), 10);
    EXPECT_DOUBLE_EQ(dok->Gebiete().ItemNr(89)->Wert(), 2);
    EXPECT_TRUE(dok->Geaendert());
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdSchliessen"), Qt::LeftButton);
    EXPECT_FALSE(f.Gesperrt());
}
