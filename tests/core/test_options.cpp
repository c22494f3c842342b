/*
 * Tests that clsOptions takes its defaults, folders, checked stored values and saved values
 * through an Einstellungen store, and how that store handles damaged, unreadable, in-memory and
 * odd-key files. Most tests build a fresh Umgebung, open an Einstellungen on its settings path and
 * pass its address to clsOptions. They change values and call Speichern, then open a second store
 * and clsOptions on the same path to read them back. The last test checks that clsApp saves its
 * options at Quit.
 */
#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "core/clsOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program folder and a settings file in a temporary folder.
struct Umgebung
{
    // Each Umgebung owns its own temporary folder, so no test or loop case sees another's files;
    // QTemporaryDir removes it when the Umgebung goes.
    QTemporaryDir Dir;
    QString Programm;
    QString Ini;

    Umgebung()
    {
        EXPECT_TRUE(Dir.isValid());
        QDir(Dir.path()).mkdir(QStringLiteral("programm"));
        Programm = Dir.filePath(QStringLiteral("programm"));
        // Only a path: the file is not created, which lets the first test check that reading alone
        // writes nothing.
        Ini = Dir.filePath(QStringLiteral("einstellungen.ini"));
    }

    // The result of mkdir is ignored, so a call for a folder that already exists still returns its
    // path.
    QString Unterordner(const QString& name) const
    {
        QDir(Programm).mkdir(name);
        return QDir(Programm).filePath(name);
    }

    void IniSchreiben(const QByteArray& inhalt) const
    {
        QFile f(Ini);
        // An ASSERT here leaves only this helper, not the calling test, so the test continues
        // against a missing or stale file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }

    QByteArray IniLesen() const
    {
        QFile f(Ini);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

// Works out the expected document folder on the running machine: the user's documents location if
// it is non-empty and an existing folder, otherwise the program folder.
QString Dokumentordner(const QString& programm)
{
    const QString eigene = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return (!eigene.isEmpty() && QFileInfo(eigene).isDir()) ? eigene : programm;
}

// Expected default colours for indices 0 to 9, in the upper-case hex form FarbeAlsHex gives.
const char* const kStandardfarben[] = {"CCFFCC", "FFCCCC", "CCCCFF", "FFFFCC", "CCFFFF",
                                       "99FF99", "FF9999", "9999FF", "FFFF99", "99FFFF"};

}

TEST(Options, OhneGespeicherteEinstellungenGeltenDieVorgaben)
{
    Umgebung u;
    Einstellungen speicher(u.Ini);
    clsOptions o(u.Programm, &speicher);
    EXPECT_EQ(o.Dokumentverzeichnis(), Dokumentordner(u.Programm));
    // No subfolders in the program folder: each falls back to it.
    EXPECT_EQ(o.Vorlagenverzeichnis(), u.Programm);
    EXPECT_EQ(o.Datenverzeichnis(), u.Programm);
    EXPECT_EQ(o.Layerverzeichnis(), u.Programm);
    EXPECT_EQ(o.Symbolverzeichnis(), u.Programm);
    EXPECT_EQ(o.LandDefault, QStringLiteral("D"));
    EXPECT_FALSE(o.LandISO);
    EXPECT_EQ(o.Trennzeichen, QStringLiteral(";"));
    EXPECT_FALSE(o.TempFileSpeichern);
    EXPECT_TRUE(o.Kantenglaettung);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(clsOptions::FarbeAlsHex(o.Farben(k)), QLatin1String(kStandardfarben[k])) << k;
    // The same default as a number: 0xCCFFCC is 204·65536 + 255·256 + 204 = 13434828.
    EXPECT_EQ(o.Farben(0), 13434828u);
    // An index past the ten colours reads as 0.
    EXPECT_EQ(o.Farben(10), 0u);
    EXPECT_FALSE(QFile::exists(u.Ini)); // reading creates nothing
}

TEST(Options, VorhandeneUnterordnerSindDieVorgabe)
{
    Umgebung u;
    const QString vorlagen = u.Unterordner(QStringLiteral("Vorlagen"));
    const QString daten = u.Unterordner(QStringLiteral("Daten"));
    const QString layer = u.Unterordner(QStringLiteral("Layer"));
    const QString symbole = u.Unterordner(QStringLiteral("Symbole"));
    clsOptions o(u.Programm);
    EXPECT_EQ(o.Vorlagenverzeichnis(), vorlagen);
    EXPECT_EQ(o.Datenverzeichnis(), daten);
    EXPECT_EQ(o.Layerverzeichnis(), layer);
    EXPECT_EQ(o.Symbolverzeichnis(), symbole);
}

TEST(Options, OrdnerWerdenNurAlsVorhandeneOrdnerUebernommen)
{
    Umgebung u;
    clsOptions o(u.Programm);
    const QString layer = u.Unterordner(QStringLiteral("Meine Layer"));
    // Only an existing folder is accepted; each failed call leaves the earlier layer folder in
    // place, as the final check shows.
    EXPECT_TRUE(o.SetLayerverzeichnis(layer));
    EXPECT_FALSE(o.SetLayerverzeichnis(QString()));
    EXPECT_FALSE(o.SetLayerverzeichnis(u.Dir.filePath(QStringLiteral("gibt-es-nicht"))));
    EXPECT_FALSE(o.SetLayerverzeichnis(u.Ini + QStringLiteral("x"))); // no folder
    EXPECT_EQ(o.Layerverzeichnis(), layer);
}

TEST(Options, EinstellungenUeberstehenSpeichernUndLesen)
{
    Umgebung u;
    const QString vorlagen = u.Unterordner(QStringLiteral("Eigene Vorlagen"));
    const QString dokumente = u.Unterordner(QStringLiteral("Dokumente"));
    {
        Einstellungen speicher(u.Ini);
        clsOptions o(u.Programm, &speicher);
        ASSERT_TRUE(o.SetVorlagenverzeichnis(vorlagen));
        ASSERT_TRUE(o.SetDokumentverzeichnis(dokumente));
        o.LandDefault = QStringLiteral("CH");
        o.LandISO = true;
        o.TempFileSpeichern = true;
        o.Kantenglaettung = false;
        o.Trennzeichen = QStringLiteral("\t");
        // Hex is written without leading zeros, so 0x0000FF is stored as "FF" and 0x00ABCD as
        // "ABCD".
        o.SetFarben(0, 0x0000FF); // red: two digits
        o.SetFarben(1, 0x00ABCD);
        o.SetFarben(2, 0);
        o.SetFarben(3, 0xFFFFFF);
        o.Speichern();
    }
    // Checks the raw file text, so the key names, the section and the 1/0 form of switches are
    // fixed by this test.
    const QByteArray ini = u.IniLesen();
    EXPECT_TRUE(ini.contains("[Benutzer]"));
    EXPECT_TRUE(ini.contains("Farbe0=FF\n")) << ini.constData();
    EXPECT_TRUE(ini.contains("Farbe1=ABCD\n"));
    EXPECT_TRUE(ini.contains("Farbe2=0\n"));
    EXPECT_TRUE(ini.contains("Farbe3=FFFFFF\n"));
    EXPECT_TRUE(ini.contains("Farbe4=CCFFFF\n"));
    EXPECT_TRUE(ini.contains("ISOStandard=1\n"));
    EXPECT_TRUE(ini.contains("TempFileSpeichern=1\n"));
    EXPECT_TRUE(ini.contains("Kantenglaettung=0\n"));
    EXPECT_TRUE(ini.contains("StandardLand=CH\n"));

    Einstellungen speicher(u.Ini);
    clsOptions o(u.Programm, &speicher);
    EXPECT_EQ(o.Vorlagenverzeichnis(), vorlagen);
    EXPECT_EQ(o.Dokumentverzeichnis(), dokumente);
    EXPECT_EQ(o.Datenverzeichnis(), u.Programm);
    EXPECT_EQ(o.LandDefault, QStringLiteral("CH"));
    EXPECT_TRUE(o.LandISO);
    EXPECT_TRUE(o.TempFileSpeichern);
    EXPECT_FALSE(o.Kantenglaettung);
    EXPECT_EQ(o.Trennzeichen, QStringLiteral("\t"));
    EXPECT_EQ(o.Farben(0), 0x0000FFu);
    EXPECT_EQ(o.Farben(1), 0x00ABCDu);
    EXPECT_EQ(o.Farben(2), 0u);
    EXPECT_EQ(o.Farben(3), 0xFFFFFFu);
    // Colour 4 was never set and keeps its default 0xCCFFFF = 13434828 + 51 = 13434879.
    EXPECT_EQ(o.Farben(4), 13434879u);
}

TEST(Options, GespeicherteWerteWerdenGeprueftGelesen)
{
    // One stored value at a time; everything else must keep its default.
    struct Fall
    {
        const char* zeile;
        // A plain function pointer: the captureless lambdas below convert to it, which lets one
        // table hold all cases.
        QString (*wert)(const clsOptions&);
        const char* erwartet;
    };
    auto land = [](const clsOptions& o) { return o.LandDefault; };
    auto iso = [](const clsOptions& o) { return QString::number(o.LandISO); };
    auto temp = [](const clsOptions& o) { return QString::number(o.TempFileSpeichern); };
    auto trenn = [](const clsOptions& o) { return o.Trennzeichen; };
    auto glatt = [](const clsOptions& o) { return QString::number(o.Kantenglaettung); };
    auto farbe0 = [](const clsOptions& o) { return clsOptions::FarbeAlsHex(o.Farben(0)); };
    // Each bad value falls back to its default rather than failing; e.g. "ISOStandard=2" and "ja"
    // both give false, "1.0" gives true, and "Farbe0=00FF00" reads as 0xFF00, shown as "FF00"
    // since leading zeros are dropped.
    const Fall faelle[] = {
        {"StandardLand=", land, "D"},
        {"StandardLand=\"  \"", land, "D"},
        {"StandardLand=A", land, "A"},
        {"ISOStandard=1", iso, "1"},
        {"ISOStandard=1.0", iso, "1"},
        {"ISOStandard=0", iso, "0"},
        {"ISOStandard=2", iso, "0"},
        {"ISOStandard=ja", iso, "0"},
        {"TempFileSpeichern=1", temp, "1"},
        {"TempFileSpeichern=wahr", temp, "0"},
        {"Kantenglaettung=0", glatt, "0"},
        {"Kantenglaettung=1", glatt, "1"},
        {"Kantenglaettung=", glatt, "1"},
        {"Trennzeichen=", trenn, ";"},
        {"Trennzeichen=\",\"", trenn, ","},
        {"Trennzeichen=,", trenn, ","}, // unquoted: read as a list by the INI reader
        {"Farbe0=ff", farbe0, "FF"},
        {"Farbe0=00FF00", farbe0, "FF00"},
        {"Farbe0=", farbe0, "CCFFCC"},
        {"Farbe0=XYZ", farbe0, "CCFFCC"},
        {"Farbe0=12G", farbe0, "CCFFCC"},
        {"Farbe0=1000000", farbe0, "CCFFCC"},
        {"Farbe0=-1", farbe0, "CCFFCC"},
        {"Farbe0=#FF0000", farbe0, "CCFFCC"},
    };
    for (const Fall& f : faelle) {
        Umgebung u;
        // The file holds only the [Benutzer] section and the one line under test.
        u.IniSchreiben(QByteArray("[Benutzer]\n") + f.zeile + "\n");
        Einstellungen speicher(u.Ini);
        clsOptions o(u.Programm, &speicher);
        EXPECT_EQ(f.wert(o), QLatin1String(f.erwartet)) << f.zeile;
    }
}

TEST(Options, EntfernterOrdnerFaelltAufDieVorgabeZurueck)
{
    Umgebung u;
    const QString layer = u.Unterordner(QStringLiteral("Layer"));
    // The folder is set, saved and then deleted, so the next reading must notice it is gone.
    const QString weg = u.Unterordner(QStringLiteral("Alt"));
    {
        Einstellungen speicher(u.Ini);
        clsOptions o(u.Programm, &speicher);
        ASSERT_TRUE(o.SetLayerverzeichnis(weg));
        ASSERT_TRUE(o.SetVorlagenverzeichnis(weg));
        o.Speichern();
    }
    ASSERT_TRUE(QDir(weg).removeRecursively());
    Einstellungen speicher(u.Ini);
    clsOptions o(u.Programm, &speicher);
    // A stored folder that no longer exists is dropped and the default rule applies again, so the
    // two options fall back differently.
    EXPECT_EQ(o.Layerverzeichnis(), layer);         // the "Layer" subfolder exists
    EXPECT_EQ(o.Vorlagenverzeichnis(), u.Programm); // no "Vorlagen" subfolder
}

TEST(Options, KaputteEinstellungsdateiLaesstDieVorgaben)
{
    Umgebung u;
    // The explicit length of 40 is needed because the text contains a zero byte, which would
    // otherwise end the array early.
    const QByteArray muell("\x00\x01\xff[[[=\n\x89PNG\r\n[Benutzer\nStandardLand=A\n\"", 40);
    u.IniSchreiben(muell);
    {
        Einstellungen speicher(u.Ini);
        EXPECT_EQ(speicher.Status(), Einstellungen::Zustand::Formatfehler);
        clsOptions o(u.Programm, &speicher);
        // Although the bytes contain "StandardLand=A", a file with a format error is not read in
        // part: the defaults stay.
        EXPECT_EQ(o.LandDefault, QStringLiteral("D"));
        EXPECT_EQ(o.Trennzeichen, QStringLiteral(";"));
        // Saving over a file with a format error first keeps its bytes as ".defekt" next to it,
        // then writes a readable file.
        o.Speichern();
    }
    // The damaged file is kept for the user; the new one is readable.
    QFile kopie(u.Ini + QStringLiteral(".defekt"));
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopie.readAll(), muell);
    Einstellungen wieder(u.Ini);
    EXPECT_EQ(wieder.Status(), Einstellungen::Zustand::InOrdnung);
    // The new file holds the defaults, since nothing was taken from the damaged one.
    EXPECT_EQ(wieder.Lesen(QStringLiteral("Benutzer"), QStringLiteral("StandardLand")), QStringLiteral("D"));
}

TEST(Options, UnlesbareEinstellungsdateiWirdNichtUeberschrieben)
{
    Umgebung u;
    // A folder where the file should be: it can be neither read nor replaced.
    QDir(u.Dir.path()).mkdir(QStringLiteral("einstellungen.ini"));
    Einstellungen speicher(u.Ini);
    EXPECT_EQ(speicher.Status(), Einstellungen::Zustand::NichtLesbar);
    clsOptions o(u.Programm, &speicher);
    EXPECT_EQ(o.LandDefault, QStringLiteral("D"));
    o.LandDefault = QStringLiteral("A");
    // Speichern on a store that could not read its file leaves the folder standing, and a later
    // Sichern reports failure.
    o.Speichern();
    EXPECT_FALSE(speicher.Sichern());
    EXPECT_TRUE(QFileInfo(u.Ini).isDir());
}

TEST(Options, SpeicherImArbeitsspeicherBeruehrtKeineDatei)
{
    auto speicher = Einstellungen::ImSpeicher();
    EXPECT_TRUE(speicher->Datei().isEmpty());
    // A switch is stored as "1"; a key never written reads as an empty string.
    speicher->SchreibenSchalter(QStringLiteral("Editieren"), QStringLiteral("Edit"), true);
    EXPECT_EQ(speicher->Lesen(QStringLiteral("Editieren"), QStringLiteral("Edit")), QStringLiteral("1"));
    EXPECT_TRUE(speicher->Lesen(QStringLiteral("Editieren"), QStringLiteral("Fehlt")).isEmpty());
    // An empty program folder is accepted when the options only need the store.
    clsOptions o(QString(), speicher.get());
    // The Edit switch in the Editieren section written above is what unlocks map maintenance here.
    EXPECT_TRUE(o.KartenpflegeFreigeschaltet());
    // With no file behind it, Sichern has nothing to write and still succeeds.
    EXPECT_TRUE(speicher->Sichern());
}

TEST(Options, SchluesselMitPfadzeichenBleibenEinSchluessel)
{
    Umgebung u;
    {
        Einstellungen speicher(u.Ini);
        // Keys with slashes, spaces, backslashes or "&" must round-trip as one key, not be split
        // into groups.
        speicher.Schreiben(QStringLiteral("Editieren"), QStringLiteral("BildXkarten/nord 1.bmp"), QStringLiteral("12"));
        speicher.Schreiben(QStringLiteral("Dateiliste"), QStringLiteral("1"), QStringLiteral("C:\\Karten\\a&b.vkr"));
        ASSERT_TRUE(speicher.Sichern());
    }
    Einstellungen speicher(u.Ini);
    EXPECT_EQ(speicher.Lesen(QStringLiteral("Editieren"), QStringLiteral("BildXkarten/nord 1.bmp")),
              QStringLiteral("12"));
    EXPECT_EQ(speicher.Lesen(QStringLiteral("Dateiliste"), QStringLiteral("1")), QStringLiteral("C:\\Karten\\a&b.vkr"));
}

TEST(Options, AnwendungSpeichertDieEinstellungenBeimBeenden)
{
    Umgebung u;
    GeskriptetMeldungen m;
    {
        // The application takes ownership of the store and reports its file path.
        clsApp app(u.Programm, m, std::make_unique<Einstellungen>(u.Ini));
        EXPECT_EQ(app.Einstellungsspeicher().Datei(), u.Ini);
        app.Options().LandDefault = QStringLiteral("A");
        app.Options().SetFarben(9, 0x123456);
        // Quit writes the options to the store but leaves them readable in the application.
        app.Quit();
        EXPECT_EQ(app.Options().LandDefault, QStringLiteral("A")); // still there after Quit
    }
    clsApp app(u.Programm, m, std::make_unique<Einstellungen>(u.Ini));
    EXPECT_EQ(app.Options().LandDefault, QStringLiteral("A"));
    EXPECT_EQ(app.Options().Farben(9), 0x123456u);

    // Without a store nothing is written anywhere.
    clsApp ohne(u.Programm, m);
    EXPECT_TRUE(ohne.Einstellungsspeicher().Datei().isEmpty());
    EXPECT_EQ(ohne.Options().LandDefault, QStringLiteral("D"));
}
