/*
 * Tests how a call is parsed and how the built program reacts to it. KommandozeileLesen picks the
 * mode, the file part and other switches out of one command-line string. Befehlsargumente::Teilen
 * splits the arguments a shell passes into switches and files, and Befehlszeile rejoins them into
 * a string that KommandozeileLesen reads back. AufrufPruefen uses the same arguments to decide
 * between a normal run, help, version, an unknown switch and a plan-database command. The later
 * tests start the real program and check its exit status, its standard error and the files it
 * leaves.
 */
#include "core/Kommandozeile.h"
#include "support/Programmlauf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The mode defaults to /D when there is a file and stays empty when there is none, as for "/F3
// /F7" and "/X". Switches are upper-cased and may be chained without a blank. Of several modes the
// last wins ("/P /B" gives /B), and likewise of other switches ("/F7"), while /Y and /Z have parts
// of their own. A path beginning with "/" is a file, quotes around it are dropped, and all from
// the file on stays one Dateiname, blanks included.
TEST(Kommandozeile, TeileWerdenErkannt)
{
    const struct
    {
        const char* zeile;
        const char* modus;
        const char* datei;
        const char* anderer;
        const char* y;
        const char* z;
    } faelle[] = {
        {"", "", "", "", "", ""},
        {"   ", "", "", "", "", ""},
        {"\"C:\\Karten\\Nord.vkr\"", "/D", "C:\\Karten\\Nord.vkr", "", "", ""},
        {"/N Nord.vkr", "/N", "Nord.vkr", "", "", ""},
        {"/d/f4 Nord.vkr", "/D", "Nord.vkr", "/F4", "", ""},
        {"/D/F4 /home/anna/Nord.vkr", "/D", "/home/anna/Nord.vkr", "/F4", "", ""},
        {"/home/anna/Nord.vkr", "/D", "/home/anna/Nord.vkr", "", "", ""},
        {"/B /tmp/x.vkr /tmp/x.png", "/B", "/tmp/x.vkr /tmp/x.png", "", "", ""},
        {"/P /nicht/da.vkr", "/P", "/nicht/da.vkr", "", "", ""},
        {"/P /B datei.vkr", "/B", "datei.vkr", "", "", ""},
        {"/e /tmp/x.vkr /tmp/x.pdf", "/E", "/tmp/x.vkr /tmp/x.pdf", "", "", ""},
        {"/a Nord.vkr Nord-neu.vkr", "/A", "Nord.vkr Nord-neu.vkr", "", "", ""},
        {"/v Nord.vkr Aktuell wechsel.csv", "/V", "Nord.vkr Aktuell wechsel.csv", "", "", ""},
        {"/Z /Y x.vkr", "/D", "x.vkr", "", "/Y", "/Z"},
        {"/F3 /F7", "", "", "/F7", "", ""},
        {"/P \"/home/anna/Meine Karten/Nord.vkr\"", "/P", "/home/anna/Meine Karten/Nord.vkr", "", "", ""},
        {"/X", "", "", "/X", "", ""},
        {"/", "/D", "/", "", "", ""},
    };
    for (const auto& f : faelle) {
        const QString z = QString::fromUtf8(f.zeile);
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(KommandozeileLesen(z, KommandozeilenTeil::Modus), QString::fromUtf8(f.modus));
        EXPECT_EQ(KommandozeileLesen(z, KommandozeilenTeil::Dateiname), QString::fromUtf8(f.datei));
        EXPECT_EQ(KommandozeileLesen(z, KommandozeilenTeil::AndererSchalter), QString::fromUtf8(f.anderer));
        EXPECT_EQ(KommandozeileLesen(z, KommandozeilenTeil::SchalterY), QString::fromUtf8(f.y));
        EXPECT_EQ(KommandozeileLesen(z, KommandozeilenTeil::SchalterZ), QString::fromUtf8(f.z));
    }
}

TEST(Kommandozeile, ArgumenteWieSieDieShellUebergibt)
{
    const struct
    {
        QStringList argumente;
        const char* modus;
        const char* datei;
        const char* anderer;
        QStringList dateien;
    } faelle[] = {
        {{}, "", "", "", {}},
        // A path whose first folder has one or two letters is no switch.
        {{"/a/b.vkr"}, "/D", "/a/b.vkr", "", {"/a/b.vkr"}},
        {{"/N", "/ab/Nord.vkr"}, "/N", "/ab/Nord.vkr", "", {"/ab/Nord.vkr"}},
        {{"/D/F4", "/a/b.vkr"}, "/D", "/a/b.vkr", "/F4", {"/a/b.vkr"}},
        {{"/d", "/f4", "Nord.vkr"}, "/D", "Nord.vkr", "/F4", {"Nord.vkr"}},
        {{"/B", "plan", "out.png"}, "/B", "plan out.png", "", {"plan", "out.png"}},
        {{"/B", "/home/anna/Meine Karten/Nord.vkr", "/tmp/nord.png"},
         "/B",
         "/home/anna/Meine Karten/Nord.vkr /tmp/nord.png",
         "",
         {"/home/anna/Meine Karten/Nord.vkr", "/tmp/nord.png"}},
        // Switches count only before the file.
        {{"plan.vkr", "/F4"}, "/D", "plan.vkr /F4", "", {"plan.vkr", "/F4"}},
        {{"/F3"}, "", "", "/F3", {}},
        // Names exactly as the shell passes them: blanks at either end stay,
        // and "--" lets a name begin with "-" or look like a switch.
        {{"/E", " Nord .vkr", "x.pdf"}, "/E", " Nord .vkr x.pdf", "", {" Nord .vkr", "x.pdf"}},
        {{"/E", "--", "-A.vkr", "x.pdf"}, "/E", "-A.vkr x.pdf", "", {"-A.vkr", "x.pdf"}},
        {{"--", "/A"}, "/D", "/A", "", {"/A"}},
        {{"plan.vkr", "--"}, "/D", "plan.vkr --", "", {"plan.vkr", "--"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(u'|').toStdString());
        // Dateien keeps each file apart as the shell gave it. In the rejoined line the files
        // appear joined by single blanks, so the blank in "Meine Karten" and the blank between two
        // files can only be told apart in Dateien.
        const Befehlsargumente a = Befehlsargumente::Teilen(f.argumente);
        EXPECT_EQ(a.Dateien, f.dateien);
        const QString zeile = a.Befehlszeile();
        EXPECT_EQ(KommandozeileLesen(zeile, KommandozeilenTeil::Modus), QString::fromUtf8(f.modus));
        EXPECT_EQ(KommandozeileLesen(zeile, KommandozeilenTeil::Dateiname), QString::fromUtf8(f.datei));
        EXPECT_EQ(KommandozeileLesen(zeile, KommandozeilenTeil::AndererSchalter), QString::fromUtf8(f.anderer));
    }
}

// Schalter is the argument that decided Art, empty for a normal run. Arguments are looked at in
// order and the first deciding one wins: "--version --gibtsnicht" is version, "--gibtsnicht
// --help" is unknown. An unknown switch is found inside a chain as well ("/D/F5" gives "/F5").
TEST(Kommandozeile, HilfeVersionUndUnbekannteSchalter)
{
    const struct
    {
        QStringList argumente;
        Aufrufart art;
        const char* schalter;
    } faelle[] = {
        {{}, Aufrufart::Programm, ""},
        {{"/D/F4", "/a/b.vkr"}, Aufrufart::Programm, ""},
        {{"/b", "plan.vkr", "plan.png"}, Aufrufart::Programm, ""},
        {{"/z", "/y", "/f7"}, Aufrufart::Programm, ""},
        {{"--help"}, Aufrufart::Hilfe, "--help"},
        {{"/B", "-h"}, Aufrufart::Hilfe, "-h"},
        {{"--version", "--gibtsnicht"}, Aufrufart::Version, "--version"},
        {{"--gibtsnicht", "--help"}, Aufrufart::Unbekannt, "--gibtsnicht"},
        {{"-x", "plan.vkr"}, Aufrufart::Unbekannt, "-x"},
        {{"/X"}, Aufrufart::Unbekannt, "/X"},
        {{"/D/F5", "plan.vkr"}, Aufrufart::Unbekannt, "/F5"},
        {{"/P", "/Q", "plan.vkr"}, Aufrufart::Unbekannt, "/Q"},
        // After the first file every argument is a file, as the shell gave it.
        {{"plan.vkr", "--help"}, Aufrufart::Programm, ""},
        {{"/B", "plan.vkr", "/X"}, Aufrufart::Programm, ""},
        {{"-"}, Aufrufart::Programm, ""},
        // After a switch a name may begin with "-"; "--" ends the switches.
        {{"/E", "-A.vkr", "x.pdf"}, Aufrufart::Programm, ""},
        {{"/A/Y", "-plan.vkr", "-neu.vkr"}, Aufrufart::Programm, ""},
        {{"/V", "plan.vkr", "Aktuell", "wechsel.csv"}, Aufrufart::Programm, ""},
        {{"--", "-x"}, Aufrufart::Programm, ""},
        {{"--", "--help"}, Aufrufart::Programm, ""},
        {{"/E", "--gibtsnicht"}, Aufrufart::Programm, ""},
        // The plan database's commands come first and take the rest as their arguments.
        {{"--datenbank-einrichten", "postgresql://s/db"}, Aufrufart::DatenbankEinrichten, "--datenbank-einrichten"},
        {{"--in-datenbank", "a.vkr", "postgresql://s/db?plan=A"}, Aufrufart::InDatenbank, "--in-datenbank"},
        {{"--in-datenbank"}, Aufrufart::InDatenbank, "--in-datenbank"},
        {{"/E", "--in-datenbank", "x.pdf"}, Aufrufart::Programm, ""},
    };
    // After a mode switch "-h" still asks for help ("/B -h"), while other names starting with "-"
    // are files there ("/E -A.vkr", "/E --gibtsnicht").
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(u'|').toStdString());
        const Aufrufpruefung a = AufrufPruefen(f.argumente);
        EXPECT_EQ(a.Art, f.art);
        EXPECT_EQ(a.Schalter, QString::fromUtf8(f.schalter));
        // Only the two database kinds carry Argumente: everything after the first argument, empty
        // for a bare "--in-datenbank". They count only as the first argument; after "/E" the same
        // word is a file.
        if (a.Art == Aufrufart::DatenbankEinrichten || a.Art == Aufrufart::InDatenbank) {
            EXPECT_EQ(a.Argumente, f.argumente.mid(1));
        }
    }
}

// The program run on a document that ends too early: printing, the bitmap
// and the exports would show part of the document as if it were whole, so
// they give nothing and end with an error.
TEST(Kommandozeile, TeilweiseLesbaresDokumentGibtNichtsAus)
{
    QTemporaryDir dir;
    QFile vorlage(QDir(Programmordner()).filePath(QStringLiteral("Vorlagen/Standard.vkg")));
    ASSERT_TRUE(vorlage.open(QIODevice::ReadOnly));
    const QByteArray ganz = vorlage.readAll();
    // Cut just before the first "<Eintrag>", so the document starts well but ends early; ASSERT_GT
    // also catches a missing marker (-1) or one at the very start.
    const qsizetype mitte = ganz.indexOf("<Eintrag>");
    ASSERT_GT(mitte, 0);
    const QString plan = dir.filePath(QStringLiteral("Plan.vkr"));
    QFile teil(plan);
    ASSERT_TRUE(teil.open(QIODevice::WriteOnly));
    teil.write(ganz.left(mitte));
    teil.close();

    const struct
    {
        QStringList argumente;
    } faelle[] = {
        {{QStringLiteral("/B"), plan}},
        {{QStringLiteral("/B"), plan, dir.filePath(QStringLiteral("plan.png"))}},
        {{QStringLiteral("/P"), plan}},
        {{QStringLiteral("/E"), plan, dir.filePath(QStringLiteral("plan.csv"))}},
        {{QStringLiteral("/E"), plan, dir.filePath(QStringLiteral("plan.pdf"))}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(u' ').toStdString());
        const Prozesslauf lauf = ProgrammStarten(f.argumente);
        EXPECT_NE(lauf.Status, 0);
        EXPECT_NE(lauf.Status, -1) << lauf.Fehlerausgabe.toStdString();
        // The message calls the document incomplete and names the file that was refused.
        EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("unvollständig"))) << lauf.Fehlerausgabe.toStdString();
        EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("Plan.vkr")));
    }
    // Nothing was written, and the document is as it was.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Plan.vkr")});
    // teil was closed after writing; reopened read-only, its bytes must still be the cut copy, so
    // no run rewrote the document.
    ASSERT_TRUE(teil.open(QIODevice::ReadOnly));
    EXPECT_EQ(teil.readAll(), ganz.left(mitte));
}

// ---------------------------------------------------------------- the real program

namespace {

// The program's standard template saved as a document in `ordner`.
QString DokumentAnlegen(const QDir& ordner, const QString& name)
{
    // QFile::copy does not overwrite an existing target, so each name can be made once per folder;
    // a failed copy is reported, but the path is still returned.
    const QString vorlage = QDir(Programmordner()).filePath(QStringLiteral("Vorlagen/Standard.vkg"));
    const QString ziel = ordner.filePath(name);
    EXPECT_TRUE(QFile::copy(vorlage, ziel)) << vorlage.toStdString();
    return ziel;
}

// Every call is a bitmap run with "/B" put before the given arguments; relative names end up in
// arbeitsordner, where the test looks for the output.
Prozesslauf Bitmap(const QStringList& argumente, const QString& arbeitsordner)
{
    return ProzessStarten(QStringLiteral(MAPORA_PROGRAMM), QStringList{QStringLiteral("/B")} + argumente, 120,
                          arbeitsordner);
}

QByteArray Anfang(const QString& datei, int n)
{
    QFile f(datei);
    // A missing or unreadable file gives an empty array, which never equals a two-byte signature.
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

} // namespace

TEST(KommandozeileProgramm, BitmapNimmtDieArgumenteWieDieShellSieGibt)
{
    QTemporaryDir ordner;
    const QDir dir(ordner.path());
    // "plan" has no extension and "Nord Ost.vkr" has a blank; both must be found from the
    // arguments as given.
    DokumentAnlegen(dir, QStringLiteral("plan"));
    DokumentAnlegen(dir, QStringLiteral("Nord Ost.vkr"));
    // Only two bytes of the signature are compared: 0x89 'P' for PNG, "BM" for BMP. "Nord" and
    // "Ost.vkr" would name the existing "Nord Ost.vkr" only if joined, and the run must ask for
    // quotes instead.
    const struct
    {
        QStringList Argumente;
        int Status;          // 0 or "not 0"
        const char* Datei;   // written on success
        const char* Anfang;  // its first bytes
        const char* Meldung; // part of the message on failure
    } faelle[] = {
        {{"plan", "out.png"}, 0, "out.png", "\x89PNG", ""},
        {{"Nord Ost.vkr", "nord ost.bmp"}, 0, "nord ost.bmp", "BM", ""},
        {{"plan", "out.jpg"}, 1, "", "", "nur .bmp- und .png-Dateien"},
        {{"plan", "out.PDF"}, 1, "", "", "\"out.PDF\""},
        {{"Nord", "Ost.vkr", "nord.png"}, 1, "", "", "Anführungszeichen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Argumente.join(u'|').toStdString());
        // Listing before the run; a failed run must leave it unchanged.
        const QStringList vorher = dir.entryList(QDir::Files);
        const Prozesslauf lauf = Bitmap(f.Argumente, ordner.path());
        if (f.Status == 0) {
            EXPECT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString();
            EXPECT_EQ(Anfang(dir.filePath(QString::fromUtf8(f.Datei)), 2), QByteArray(f.Anfang).left(2));
            // Removing the output lets the next case start from the two documents again.
            QFile::remove(dir.filePath(QString::fromUtf8(f.Datei)));
        } else {
            EXPECT_GT(lauf.Status, 0);
            EXPECT_TRUE(lauf.Fehlerausgabe.contains(QString::fromUtf8(f.Meldung))) << lauf.Fehlerausgabe.toStdString();
            EXPECT_FALSE(lauf.Fehlerausgabe.contains(QStringLiteral("nicht gefunden")))
                << "no document made of the joined arguments: " << lauf.Fehlerausgabe.toStdString();
            EXPECT_EQ(dir.entryList(QDir::Files), vorher) << "nothing written";
        }
    }
}

TEST(KommandozeileProgramm, BitmapMitBeschaedigterKartendateiEndetMitFehler)
{
    // A program folder of its own: the program, its prefix file and a map
    // file cut off in the middle of its areas.
    QTemporaryDir programm;
    const QDir ziel(programm.path());
    const QDir quelle(Programmordner());
    // The copied program gets only the prefix file and the cut map beside it; the document is made
    // elsewhere from the template in the real program folder.
    const QString exe = ziel.filePath(QFileInfo(QStringLiteral(MAPORA_PROGRAMM)).fileName());
    ASSERT_TRUE(QFile::copy(QStringLiteral(MAPORA_PROGRAMM), exe));
    ASSERT_TRUE(QFile::copy(quelle.filePath(QStringLiteral("nplz.txt")), ziel.filePath(QStringLiteral("nplz.txt"))));
    QFile karte(quelle.filePath(QStringLiteral("nkarte.dat")));
    ASSERT_TRUE(karte.open(QIODevice::ReadOnly));
    const QByteArray ganz = karte.readAll();
    QFile kaputt(ziel.filePath(QStringLiteral("nkarte.dat")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write(ganz.left(ganz.size() / 2));
    kaputt.close();
    QTemporaryDir arbeit;
    const QString dokument = DokumentAnlegen(QDir(arbeit.path()), QStringLiteral("plan.vkr"));

    // Both paths are absolute, as this call names no working folder.
    const Prozesslauf lauf = ProzessStarten(
        exe, {QStringLiteral("/B"), dokument, QDir(arbeit.path()).filePath(QStringLiteral("plan.png"))});
    EXPECT_GT(lauf.Status, 0) << "a status a script sees as failure";
    EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("ist beschädigt"))) << lauf.Fehlerausgabe.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(arbeit.path()).filePath(QStringLiteral("plan.png"))));
}

// Help, version and an unknown switch from the real program. They need no
// display: the platform named here cannot start, so any application object
// would end the program abnormally.
TEST(KommandozeileProgramm, HilfeVersionUndUnbekannterSchalter)
{
    // The usage text starts like this; after an unknown switch it must also appear on standard
    // error.
    const QString hilfe = QStringLiteral("Aufruf: mapora");
    const struct
    {
        QStringList Argumente;
        int Status;
        const char* Ausgabe;  // the start of standard output (all of it when Ausgabe2 is empty)
        const char* Fehler;   // part of standard error
        const char* Ausgabe2; // a further part of the output
    } faelle[] = {
        {{"--help"}, 0, "Aufruf: mapora", "", ".plz.geojson"},
        {{"-h"}, 0, "Aufruf: mapora", "", "Exit-Status"},
        {{"--version"}, 0, "Mapora " MAPORA_VERSION "\n", "", ""},
        {{"--hilfe"}, 2, "", "mapora: unbekannter Schalter \"--hilfe\"", ""},
        {{"/X", "plan.vkr"}, 2, "", "unbekannter Schalter \"/X\"", ""},
        {{"/D/F5", "plan.vkr"}, 2, "", "unbekannter Schalter \"/F5\"", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Argumente.join(u' ').toStdString());
        QTemporaryDir leer;
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Without DISPLAY and WAYLAND_DISPLAY and with xcb forced, no platform can start, so a run
        // that built an application object would abort instead of answering.
        umgebung.remove(QStringLiteral("DISPLAY"));
        umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // An empty configuration folder, so the run sees none of the user's settings.
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), leer.path());
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(MAPORA_PROGRAMM), f.Argumente);
        // Waits up to 60000 milliseconds; a hang fails the case.
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString ausgabe = QString::fromUtf8(p.readAllStandardOutput());
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        // NormalExit rules out a crash such as that abort; the exit code is checked on its own.
        ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << fehler.toStdString();
        EXPECT_EQ(p.exitCode(), f.Status) << fehler.toStdString();
        if (f.Status == 0) {
            EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
            // An empty Ausgabe2 means Ausgabe is the whole output: the version line, newline
            // included.
            if (*f.Ausgabe2 == 0) {
                EXPECT_EQ(ausgabe, QString::fromUtf8(f.Ausgabe));
            } else {
                EXPECT_TRUE(ausgabe.startsWith(QString::fromUtf8(f.Ausgabe))) << ausgabe.toStdString();
                EXPECT_TRUE(ausgabe.contains(QString::fromUtf8(f.Ausgabe2)));
            }
        } else {
            // The usage goes to standard error, after the switch it did not know.
            EXPECT_TRUE(ausgabe.isEmpty()) << ausgabe.toStdString();
            EXPECT_TRUE(fehler.startsWith(QStringLiteral("mapora: unbekannter Schalter"))) << fehler.toStdString();
            EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.Fehler))) << fehler.toStdString();
            EXPECT_TRUE(fehler.contains(hilfe));
        }
    }
}
