/*
 * Checks that the options dialog stores what is changed in it. Optionsumgebung::Starten builds a
 * fresh clsApp on the same settings file, so a value that reads back after it has reached that
 * file. The tests cover OK through Uebernehmen or cmdOK, Cancel (which keeps everything except a
 * reset of the standard colours), copying templates into a newly chosen template folder, and the
 * language choice. When the dialog is opened by its command and runs modally, MitOptionen reaches
 * it through a polling timer.
 */
#include "Fensterumgebung.h"

#include "core/Einstellungen.h"
#include "core/Vorlagenkopie.h"
#include "ui/Einstellungsbefehle.h"
#include "ui/Farbfeld.h"
#include "ui/frmOptionen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QSpinBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the action while the modal options dialog opens and hands it to bedienen.
void MitOptionen(const std::function<void()>& oeffnen, const std::function<void(frmOptionen&)>& bedienen)
{
    // Set only once bedienen has run, so the test fails if the dialog was never found.
    bool gesehen = false;
    QTimer warten;
    // The opening action blocks until the dialog closes, so this timer, polling every 10 ms, fires
    // inside the dialog's own event loop and is the only way to reach the dialog.
    QObject::connect(&warten, &QTimer::timeout, [&] {
        auto* d = qobject_cast<frmOptionen*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        // Stopped before bedienen so that a tick during bedienen's nested event processing cannot
        // run it a second time.
        warten.stop();
        gesehen = true;
        bedienen(*d);
        // If bedienen left the dialog open, rejecting it lets oeffnen return instead of hanging
        // the test.
        if (d->isVisible())
            d->reject();
    });
    warten.start(10);
    oeffnen();
    // Still running here only if no dialog was ever seen.
    warten.stop();
    EXPECT_TRUE(gesehen);
}

// Two countries, a settings file and folders to choose from.
struct Optionsumgebung
{
    // Besides the country already in the test map it gains Austria, giving the two entries the
    // country list is checked for.
    Testkarte Datei;
    QTemporaryDir Ordner;
    // Collects the messages shown to the user; the tests read them from Texte.
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    QString Ini;

    Optionsumgebung()
    {
        Datei.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
        Datei.GitterHinzufuegen(2, 2, 10000, 1, 100);
        Datei.GitterHinzufuegen(2, 2, 1000, 2, 100);
        Datei.Schreiben();
        // The settings file lives in the temporary folder, so each environment starts without
        // stored settings.
        Ini = Ordner.filePath(QStringLiteral("einstellungen.ini"));
        Starten();
    }

    // A new application on the same settings file, as after a restart.
    void Starten()
    {
        // The old application is destroyed before the new one is built, so the two never exist at
        // once on the same settings file.
        App.reset();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung, std::make_unique<Einstellungen>(Ini));
        App->KarteLadenWennNoetig();
    }

    QString Unterordner(const QString& name)
    {
        QDir(Ordner.path()).mkpath(name);
        return Ordner.filePath(name);
    }

    // In this void function a failed ASSERT returns only from Schreiben, not from the calling
    // test.
    static void Schreiben(const QString& datei, const QByteArray& inhalt)
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
};

void FarbeTippen(Farbfeld* feld, const QString& text)
{
    // Focus and select-all make the typed text replace the field's content as a user's typing
    // would. Tab then leaves the field, after which the test expects the text in upper case.
    feld->setFocus();
    QApplication::processEvents();
    feld->selectAll();
    QTest::keyClicks(feld, text);
    QTest::keyClick(feld, Qt::Key_Tab);
}

} // namespace

TEST(Optionsdialog, OkSchreibtAllesUndUebestehtEinenNeustart)
{
    Optionsumgebung u;
    const QString dokumente = u.Unterordner(QStringLiteral("Dokumente"));
    const QString layer = u.Unterordner(QStringLiteral("Layer"));
    const QString daten = u.Unterordner(QStringLiteral("Daten"));
    {
        frmOptionen d(*u.App, QStringLiteral("Allgemein"));
        EXPECT_EQ(d.AktuellesRegister(), QStringLiteral("Allgemein"));
        ASSERT_EQ(Regler<QComboBox>(d, "cboLand")->count(), 2);
        EXPECT_EQ(Regler<QComboBox>(d, "cboLand")->itemText(1), QStringLiteral("A-Österreich"));
        EXPECT_EQ(Regler<QComboBox>(d, "cboLand")->currentIndex(), 0);
        EXPECT_EQ(Regler<QLineEdit>(d, "txtTrennzeichen")->text(), QStringLiteral(";"));
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));

        // Index 1 is "A-Österreich", as checked above.
        Regler<QComboBox>(d, "cboLand")->setCurrentIndex(1);
        Regler<QCheckBox>(d, "chkISO")->click();
        Regler<QLineEdit>(d, "txtTrennzeichen")->setText(QStringLiteral("\t"));
        Regler<QCheckBox>(d, "chkTempFile")->click();
        EXPECT_TRUE(Regler<QCheckBox>(d, "chkKantenglaettung")->isChecked());
        Regler<QCheckBox>(d, "chkKantenglaettung")->click();
        EXPECT_EQ(Regler<QSpinBox>(d, "txtVerlaufSchritte")->value(), 200);
        EXPECT_EQ(Regler<QSpinBox>(d, "txtVerlaufMB")->value(), 64);
        Regler<QSpinBox>(d, "txtVerlaufSchritte")->selectAll();
        // Typing over the selected 200 leaves 50.
        QTest::keyClicks(Regler<QSpinBox>(d, "txtVerlaufSchritte"), QStringLiteral("50"));
        Regler<QSpinBox>(d, "txtVerlaufMB")->selectAll();
        QTest::keyClicks(Regler<QSpinBox>(d, "txtVerlaufMB"), QStringLiteral("128"));
        QStringList gewaehlt{dokumente, layer, daten};
        QString titel;
        // Replaces the folder dialog. Each click takes the next entry, so the clicks on 0, 1 and 3
        // receive dokumente, layer and daten in that order.
        d.Verzeichniswahl = [&](const QString& t, const QString&) {
            titel = t;
            return gewaehlt.takeFirst();
        };
        d.RegisterWaehlen(QStringLiteral("Dateiablage"));
        EXPECT_EQ(Regler<QSpinBox>(d, "txtWiederherstellung")->value(), 5);
        EXPECT_EQ(Regler<QSpinBox>(d, "txtWiederherstellung")->text(), QStringLiteral("5 Minuten"));
        // One minute is singular.
        Regler<QSpinBox>(d, "txtWiederherstellung")->selectAll();
        QTest::keyClicks(Regler<QSpinBox>(d, "txtWiederherstellung"), QStringLiteral("1"));
        EXPECT_EQ(Regler<QSpinBox>(d, "txtWiederherstellung")->text(), QStringLiteral("1 Minute"));
        Regler<QSpinBox>(d, "txtWiederherstellung")->selectAll();
        QTest::keyClicks(Regler<QSpinBox>(d, "txtWiederherstellung"), QStringLiteral("0"));
        EXPECT_EQ(Regler<QSpinBox>(d, "txtWiederherstellung")->text(), QStringLiteral("0 Minuten"));
        // Button 2 is the template folder, exercised in its own test.
        for (int i : {0, 1, 3})
            d.cmdVerzeichnis[i]->click();
        EXPECT_EQ(titel, QStringLiteral("Wählen Sie das Verzeichnis:"));
        EXPECT_EQ(d.txtVerzeichnis[3]->text(), QDir::toNativeSeparators(daten));
        EXPECT_TRUE(d.txtVerzeichnis[3]->isReadOnly());
        d.RegisterWaehlen(QStringLiteral("Farben"));
        FarbeTippen(d.txtFarbe[0], QStringLiteral("ff00aa"));
        EXPECT_EQ(d.txtFarbe[0]->text(), QStringLiteral("FF00AA"));
        // Replaces the colour chooser for field 9, so the click yields 0x010203 without a dialog.
        d.txtFarbe[9]->Farbwahl = [](uint32_t, QWidget*) { return std::optional<uint32_t>(0x010203); };
        d.cmdFarbe[9]->click();
        // Colour 0 still holds its previous value although FF00AA was typed.
        EXPECT_EQ(u.App->Options().Farben(0), 13434828u) << "nothing is stored before OK";
        d.Uebernehmen();
    }
    u.Starten();
    const clsOptions& o = u.App->Options();
    EXPECT_EQ(o.LandDefault, QStringLiteral("A"));
    EXPECT_TRUE(o.LandISO);
    EXPECT_EQ(o.Trennzeichen, QStringLiteral("\t"));
    EXPECT_TRUE(o.TempFileSpeichern);
    EXPECT_FALSE(o.Kantenglaettung);
    EXPECT_EQ(o.VerlaufSchritte, 50);
    EXPECT_EQ(o.VerlaufMB, 128);
    EXPECT_EQ(o.WiederherstellungMinuten, 0) << "0 switches the recovery copies off";
    EXPECT_EQ(o.Dokumentverzeichnis(), dokumente);
    EXPECT_EQ(o.Layerverzeichnis(), layer);
    EXPECT_EQ(o.Datenverzeichnis(), daten);
    // Typed as FF00AA (RRGGBB) and stored as 0xAA00FF, with red in the lowest byte. The value
    // 0x010203 from Farbwahl is compared as stored.
    EXPECT_EQ(o.Farben(0), 0xAA00FFu);
    EXPECT_EQ(o.Farben(9), 0x010203u);
    EXPECT_EQ(o.Farben(1), 16764108u);

    // With ISO codes on, the list shows them and the country is stored as its ISO code.
    frmOptionen d(*u.App, QStringLiteral("Farben"));
    EXPECT_EQ(d.AktuellesRegister(), QStringLiteral("Farben"));
    // With ISO codes on, the same country shows "AT" instead of "A".
    EXPECT_EQ(Regler<QComboBox>(d, "cboLand")->currentText(), QStringLiteral("AT-Österreich"));
    Regler<QComboBox>(d, "cboLand")->setCurrentIndex(0);
    d.Uebernehmen();
    // Index 0 is the other country of the map, stored by its ISO code.
    EXPECT_EQ(u.App->Options().LandDefault, QStringLiteral("DE"));
}

TEST(Optionsdialog, AbbrechenAendertNichtsAusserDenStandardfarben)
{
    Fensterumgebung f;
    EinstellungsbefehleAnbinden(*f.F);
    // Set before the dialog opens, so its fields show these values.
    f.App->Options().SetFarben(3, 0x111111);
    f.App->Options().Trennzeichen = QStringLiteral(",");
    QAction* befehl = f.F->Befehl(QStringLiteral("Einstellungen"));
    ASSERT_TRUE(befehl->isEnabled());
    MitOptionen([&] { befehl->trigger(); },
                [](frmOptionen& d) {
                    EXPECT_EQ(d.AktuellesRegister(), QStringLiteral("Allgemein"));
                    Regler<QLineEdit>(d, "txtTrennzeichen")->setText(QStringLiteral("|"));
                    Regler<QCheckBox>(d, "chkTempFile")->click();
                    EXPECT_EQ(d.txtFarbe[3]->text(), QStringLiteral("111111"));
                    Regler<QPushButton>(d, "cmdStandard")->click();
                    EXPECT_EQ(d.txtFarbe[3]->text(), QStringLiteral("CCFFFF")); // 16777164 as RRGGBB
                    Regler<QPushButton>(d, "cmdAbbrechen")->click();
                });
    const clsOptions& o = f.App->Options();
    EXPECT_EQ(o.Trennzeichen, QStringLiteral(","));
    EXPECT_FALSE(o.TempFileSpeichern);
    // The reset from cmdStandard is written to the options at once, so Cancel does not undo it.
    EXPECT_EQ(o.Farben(3), 16777164u) << "the reset counts at once";

    // OK with an empty separator keeps the old one.
    MitOptionen([&] { befehl->trigger(); },
                [](frmOptionen& d) {
                    Regler<QLineEdit>(d, "txtTrennzeichen")->clear();
                    Regler<QCheckBox>(d, "chkTempFile")->click();
                    Regler<QPushButton>(d, "cmdOK")->click();
                });
    EXPECT_EQ(o.Trennzeichen, QStringLiteral(","));
    // The separator is kept, yet OK still stores the checkbox, so an empty separator does not
    // block the other values.
    EXPECT_TRUE(o.TempFileSpeichern);
}

TEST(Optionsdialog, NeuerVorlagenordnerBekommtDieVorlagen)
{
    Optionsumgebung u;
    const QString alt = u.Unterordner(QStringLiteral("alt"));
    const QString neu = u.Unterordner(QStringLiteral("neu"));
    const QString leer = u.Unterordner(QStringLiteral("leer"));
    // The differing extension case and the text file show which files count as templates: both
    // .vkg files are copied, the .txt file is not.
    Optionsumgebung::Schreiben(alt + QStringLiteral("/Nord.vkg"), "Nord");
    Optionsumgebung::Schreiben(alt + QStringLiteral("/Sued.VKG"), "Sued");
    Optionsumgebung::Schreiben(alt + QStringLiteral("/liesmich.txt"), "nein");
    ASSERT_TRUE(u.App->Options().SetVorlagenverzeichnis(alt));

    auto waehlen = [&u](const QString& ordner) {
        frmOptionen d(*u.App, QStringLiteral("Dateiablage"));
        d.Verzeichniswahl = [ordner](const QString&, const QString&) { return ordner; };
        // Button 2 chooses the template folder; Uebernehmen then triggers the copy from the
        // previous one.
        d.cmdVerzeichnis[2]->click();
        d.Uebernehmen();
    };
    waehlen(neu);
    EXPECT_EQ(u.App->Options().Vorlagenverzeichnis(), neu);
    EXPECT_TRUE(QFile::exists(neu + QStringLiteral("/Nord.vkg")));
    EXPECT_TRUE(QFile::exists(neu + QStringLiteral("/Sued.VKG")));
    EXPECT_FALSE(QFile::exists(neu + QStringLiteral("/liesmich.txt")));
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());

    // From an empty folder nothing is copied.
    ASSERT_TRUE(u.App->Options().SetVorlagenverzeichnis(leer));
    // The previous folder "leer" holds no files, so nothing arrives here.
    const QString dritter = u.Unterordner(QStringLiteral("dritter"));
    waehlen(dritter);
    EXPECT_TRUE(QDir(dritter).entryList(QDir::Files).isEmpty());

    // A copy that fails is reported; the folder is stored anyway.
    ASSERT_TRUE(u.App->Options().SetVorlagenverzeichnis(alt));
    const QString gesperrt = u.Unterordner(QStringLiteral("gesperrt"));
    // A folder with the template's file name makes copying Nord.vkg fail.
    QDir(gesperrt).mkpath(QStringLiteral("Nord.vkg")); // a folder where the file should go
    waehlen(gesperrt);
    // Exactly one message: the failed copy is reported once, naming the source folder.
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_EQ(u.Meldung.Texte[0], QStringLiteral("Beim Kopieren der Gebietsvorlagen (%1) ist ein Fehler aufgetreten. "
                                                 "Die Vorlagen wurden nicht vollständig in das neue Verzeichnis "
                                                 "kopiert.")
                                      .arg(QDir::toNativeSeparators(alt)));
    // The new folder is stored even though the copy was incomplete.
    EXPECT_EQ(u.App->Options().Vorlagenverzeichnis(), gesperrt);
}

TEST(Optionsdialog, VerzeichniswahlAbgebrochenLaesstDasFeld)
{
    QLineEdit feld(QStringLiteral("/vorher"));
    QString start;
    // The chooser receives the field's text as its start folder; an empty result makes
    // VerzeichnisWaehlen return false and leave the field unchanged.
    EXPECT_FALSE(VerzeichnisWaehlen(&feld, [&start](const QString&, const QString& s) {
        start = s;
        return QString();
    }));
    EXPECT_EQ(start, QStringLiteral("/vorher"));
    EXPECT_EQ(feld.text(), QStringLiteral("/vorher"));
}

// "Sprache:" offers the system's language and German (and each language
// with a catalogue); the choice is kept for the next start.
TEST(Optionsdialog, SpracheWirdFuerDenNaechstenStartGespeichert)
{
    Optionsumgebung u;
    // An empty Sprache stands for the system language.
    EXPECT_EQ(u.App->Options().Sprache, QString()) << "the system language by default";
    {
        frmOptionen d(*u.App, QStringLiteral("Allgemein"));
        auto* sprache = Regler<QComboBox>(d, "cboSprache");
        ASSERT_GE(sprache->count(), 2);
        EXPECT_EQ(sprache->itemText(0), QStringLiteral("Systemsprache"));
        EXPECT_EQ(sprache->currentIndex(), 0);
        const int deutsch = sprache->findText(QStringLiteral("Deutsch"));
        ASSERT_GE(deutsch, 1);
        sprache->setCurrentIndex(deutsch);
        d.Uebernehmen();
    }
    // Stored under the group "Benutzer" and key "Sprache" as the code "de", not as the shown name.
    EXPECT_EQ(u.App->Einstellungsspeicher().Lesen(QStringLiteral("Benutzer"), QStringLiteral("Sprache")),
              QStringLiteral("de"));
    u.Starten();
    EXPECT_EQ(u.App->Options().Sprache, QStringLiteral("de"));
    frmOptionen d(*u.App, QStringLiteral("Allgemein"));
    EXPECT_EQ(Regler<QComboBox>(d, "cboSprache")->currentText(), QStringLiteral("Deutsch"));
    // Index 0, "Systemsprache", brings Sprache back to empty after the next start.
    Regler<QComboBox>(d, "cboSprache")->setCurrentIndex(0);
    d.Uebernehmen();
    u.Starten();
    EXPECT_EQ(u.App->Options().Sprache, QString());
}
