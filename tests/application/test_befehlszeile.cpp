/*
 * Runs the built program through Starten, as a shell would, with no display and a private settings
 * folder, and checks its window-less modes: "/B" bitmap, "/P" printing, "/E" export, "/A" evening
 * out and "/V" comparison. The argument splitters and BefehlszeilenAusgabe are also called
 * directly in this process. Documents are copies of the standard template, some with one flag
 * inserted by FahnendokumentSchreiben. Pictures are judged by counting pixels of a colour, and
 * PDFs are first rasterised with pdftoppm. Tests that need a print queue or pdftoppm skip when
 * these are absent.
 */
#include "application/Befehlszeilenausgabe.h"
#include "support/Dateihilfen.h"

#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "map/KartenDateien.h"
#include "support/Testkarte.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds the result of one run. A run that timed out keeps all the defaults, which is Status -1
// with empty output.
struct Lauf
{
    int Status = -1;
    QString Fehlerausgabe;
    QString Ausgabe; // standard output
};

// Runs the program without a display. Its settings come from `konfig`, a
// folder that stands in for the user's configuration folder (an empty one
// when none is given), never from the user's own.
// imKind runs in the started process before the program (limits, signals).
Lauf Starten(const QStringList& argumente, const QString& konfig = QString(), const QString& arbeitsordner = QString(),
             const std::function<void()>& imKind = {})
{
    // Kept alive until the run ends, since its path may be handed to the program as the
    // configuration folder.
    QTemporaryDir leer;
    QProcess p;
    // The modifier runs in the child after fork and before exec, so limits and signal settings
    // apply to the program only, never to the test itself.
    if (imKind)
        p.setChildProcessModifier(imKind);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM")); // the program must manage without a display by itself
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), konfig.isEmpty() ? leer.path() : konfig);
    p.setProcessEnvironment(umgebung);
    if (!arbeitsordner.isEmpty())
        p.setWorkingDirectory(arbeitsordner);
    p.start(QStringLiteral(MAPORA_PROGRAMM), argumente);
    // After 60 seconds the run counts as failed and an empty Lauf is returned.
    if (!p.waitForFinished(60000))
        return {};
    // exitCode means something only after a normal exit, so a run ended by a signal is reported as
    // -1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError()), QString::fromLocal8Bit(p.readAllStandardOutput())};
}

QString Standardvorlage()
{
    // The template is looked up beside the program binary, in its Vorlagen folder.
    return QFileInfo(QStringLiteral(MAPORA_PROGRAMM)).dir().filePath(QStringLiteral("Vorlagen/Standard.vkg"));
}

// Counts coloured sample points: every third pixel in each direction, counted when red and green,
// or green and blue, differ by more than 20. Grey (200,200,200) adds 0, while (204,255,204) adds 1
// because 255 − 204 = 51. A 300×300 picture gives at most 100×100 = 10000 samples.
int BunteFlaechen(const QImage& bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); y += 3) {
        for (int x = 0; x < bild.width(); x += 3) {
            const QRgb p = bild.pixel(x, y);
            n += (std::abs(qRed(p) - qGreen(p)) > 20 || std::abs(qGreen(p) - qBlue(p)) > 20) ? 1 : 0;
        }
    }
    return n;
}

// The standard template with one flag on Berlin, drawn as the symbol in the colour.
void FahnendokumentSchreiben(const QString& datei, const char* symbol, QRgb farbe)
{
    QByteArray inhalt = DateiLesen(Standardvorlage());
    ASSERT_FALSE(inhalt.isEmpty());
    // Document files keep colours as red + 256 green + 65536 blue.
    const uint32_t wert = qRed(farbe) + 256u * qGreen(farbe) + 65536u * qBlue(farbe);
    // The element uses the document's CRLF line ends; postcode and position are fixed, and only
    // the symbol and the colour vary.
    const QByteArray fahne = QByteArray("  <Fahne>\r\n    <PLZ>D-10115</PLZ><Bezeichnung></Bezeichnung>\r\n"
                                        "    <MEMO></MEMO>\r\n    <X>2302</X><Y>4030</Y>\r\n    <URL></URL>\r\n"
                                        "    <SYMBOL>")
                             + symbol + "</SYMBOL>\r\n    <Farbe>#" + QByteArray::number(wert, 16).toUpper()
                             + "</Farbe><Ausrichtung>Links</Ausrichtung>\r\n    <Umkreis>0</Umkreis>\r\n  </Fahne>\r\n";
    // The flag is inserted just before the closing tag, so it becomes the document's last child.
    // The assert fails when the tag is missing (-1) or sits at the very start.
    const qsizetype ende = inhalt.lastIndexOf("</Dokument>");
    ASSERT_GT(ende, 0);
    inhalt.insert(ende, fahne);
    DateiSchreiben(datei, inhalt);
}

// Pixels of exactly this colour, and the box around them.
int Pixel(const QImage& bild, QRgb farbe, QRect* rahmen = nullptr)
{
    int n = 0;
    QRect r;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            // Only the low 24 bits are compared, so alpha is ignored on both sides.
            if ((bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF)) {
                ++n;
                // Uniting into the empty QRect first gives that pixel's own rect, which then grows
                // to the bounding box.
                r |= QRect(x, y, 1, 1);
            }
        }
    }
    if (rahmen)
        *rahmen = r;
    return n;
}

} // namespace

TEST(Befehlszeile, BitmapZielWirdVomDokumentGetrennt)
{
    // The arguments as the shell gave them: the document, then the picture.
    const struct
    {
        QStringList dateien;
        bool ok;
        const char* dokument;
        const char* ziel;
    } faelle[] = {
        {{"Nord.vkr"}, true, "Nord.vkr", ""},
        {{"/home/anna/Meine Karten/Nord.vkr", "/tmp/Nord Karte.png"},
         true,
         "/home/anna/Meine Karten/Nord.vkr",
         "/tmp/Nord Karte.png"},
        {{"Vorlage.VKG", "ziel.BMP"}, true, "Vorlage.VKG", "ziel.BMP"},
        // A document saved without extension.
        {{"plan", "out.png"}, true, "plan", "out.png"},
        {{"Nord.vkr.png"}, true, "Nord.vkr.png", ""},
        {{}, true, "", ""},
        // A name with blanks the user did not quote, a picture type not written.
        {{"Karten/Nord", "Ost.vkr", "nord.png"}, false, "Karten/Nord", "Ost.vkr"},
        {{"plan", "notiz.txt"}, false, "plan", "notiz.txt"},
        {{"plan", "out.jpg"}, false, "plan", "out.jpg"},
    };
    // Even when splitting fails, the first two arguments are still handed back as document and
    // target, as the failing cases expect.
    for (const auto& f : faelle) {
        QString dokument;
        QString ziel;
        QString fehler;
        // The joined arguments in the failure message show which case failed.
        EXPECT_EQ(BitmapAuftragTrennen(f.dateien, dokument, ziel, &fehler), f.ok) << f.dateien.join(u'|').toStdString();
        // An error text is set exactly when splitting fails, and it stays empty on success.
        EXPECT_EQ(fehler.isEmpty(), f.ok) << fehler.toStdString();
        EXPECT_EQ(dokument, QString::fromUtf8(f.dokument)) << f.dateien.join(u'|').toStdString();
        EXPECT_EQ(ziel, QString::fromUtf8(f.ziel)) << f.dateien.join(u'|').toStdString();
    }
}

TEST(Befehlszeile, BitmapZeigtDieFahnen)
{
    QTemporaryDir dir;
    constexpr QRgb kFahne = qRgb(0x3D, 0xA5, 0xF1);
    // A document saved without extension: the target is still found.
    const QString plan = dir.filePath(QStringLiteral("plan"));
    FahnendokumentSchreiben(plan, "Quadrat", kFahne);
    // The run takes place in dir with relative names, so both the document without extension and
    // out.png resolve there.
    const Lauf lauf = Starten({QStringLiteral("/B"), QStringLiteral("plan"), QStringLiteral("out.png")}, QString(),
                              dir.path());
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString();
    const QImage bild(dir.filePath(QStringLiteral("out.png")));
    ASSERT_FALSE(bild.isNull());
    // The symbol in the flag's colour, one small square where Berlin is.
    QRect rahmen;
    // More than 30 pixels of exactly the flag colour, inside a box under 60 by 60 pixels, mean a
    // small symbol and not a filled area.
    EXPECT_GT(Pixel(bild, kFahne, &rahmen), 30);
    EXPECT_LT(rahmen.width(), 60);
    EXPECT_LT(rahmen.height(), 60);
}

TEST(Befehlszeile, BitmapLiestDieEinstellungenDesBenutzers)
{
    // The user's symbol folder holds a picture of its own; only the settings
    // lead the program there.
    QTemporaryDir dir;
    // The SVG below fills with exactly this colour, so pixels of it can only come from the user's
    // own symbol.
    constexpr QRgb kEigen = qRgb(0x13, 0x57, 0x9B);
    const QString symbole = dir.filePath(QStringLiteral("Meine Symbole"));
    DateiSchreiben(QDir(symbole).filePath(QStringLiteral("Eigen.svg")),
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\" width=\"64\" height=\"64\">"
                   "<rect x=\"0\" y=\"0\" width=\"64\" height=\"64\" fill=\"#13579B\"/></svg>");
    const QString konfig = dir.filePath(QStringLiteral("konfig"));
    {
        // The settings file goes under konfig/Mapora, named after the application title; konfig
        // becomes the run's XDG_CONFIG_HOME.
        ASSERT_TRUE(QDir().mkpath(QDir(konfig).filePath(QStringLiteral("Mapora"))));
        Einstellungen e(QDir(konfig).filePath(QStringLiteral("Mapora/%1.ini").arg(Einstellungen::Anwendungstitel())));
        e.Schreiben(QStringLiteral("Benutzer"), QStringLiteral("Symbolverzeichnis"), symbole);
        // Sichern must succeed inside this block, before the run starts.
        ASSERT_TRUE(e.Sichern());
    }
    const QString dokument = dir.filePath(QStringLiteral("Eigen.vkr"));
    // The flag colour differs from the SVG's, so pixels of kEigen show that the picture itself was
    // drawn.
    FahnendokumentSchreiben(dokument, "Eigen", qRgb(0xF0, 0x90, 0x10));
    const QString png = dir.filePath(QStringLiteral("eigen.png"));
    const Lauf lauf = Starten({QStringLiteral("/B"), dokument, png}, konfig);
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString();
    EXPECT_GT(Pixel(QImage(png), kEigen), 100);
}

TEST(Befehlszeile, BitmapDerStandardvorlageZeigtDieGebiete)
{
    ASSERT_TRUE(QFileInfo::exists(Standardvorlage())) << Standardvorlage().toStdString();
    QTemporaryDir dir;
    // A copy of the template next to which the bitmap lands by default.
    const QString dokument = dir.filePath(QStringLiteral("Karte Nord.vkg"));
    ASSERT_TRUE(QFile::copy(Standardvorlage(), dokument));
    // With no target given, the bitmap is written beside the document, under its base name with
    // ".bmp".
    const Lauf lauf = Starten({QStringLiteral("/B"), dokument});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString();
    const QImage bmp(dir.filePath(QStringLiteral("Karte Nord.bmp")));
    ASSERT_FALSE(bmp.isNull());
    // Since only every third pixel per axis is sampled, more than 1000 coloured samples stand for
    // roughly 9000 coloured pixels, enough to show the territories were drawn.
    EXPECT_GT(BunteFlaechen(bmp), 1000);

    const QString png = dir.filePath(QStringLiteral("ausgabe.png"));
    ASSERT_EQ(Starten({QStringLiteral("/B"), dokument, png}).Status, 0);
    QFile datei(png);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // A target ending in .png gets PNG content, which is checked by the file's first four bytes.
    EXPECT_EQ(datei.read(4), QByteArray("\x89PNG"));
}

TEST(Befehlszeile, UnlesbareDateiEndetMitFehler)
{
    QTemporaryDir dir;
    const QString kaputt = dir.filePath(QStringLiteral("kaputt.vkr"));
    // The length is given because the data begins with a zero byte, which would otherwise leave
    // the array empty.
    DateiSchreiben(kaputt, QByteArray("\x00\x01\x02 kein Dokument", 16));
    const QDir vorlagen = QFileInfo(Standardvorlage()).dir();
    // Listed before the runs, so that a template written into the program's folder would show up
    // in the final comparison.
    const QStringList vorher = vorlagen.entryList(QDir::Files);
    const struct
    {
        QString datei;
        const char* meldung;
    } faelle[] = {
        {dir.filePath(QStringLiteral("fehlt.vkr")), "wurde nicht gefunden"},
        {QStringLiteral("fehlt.vkr"), "wurde nicht gefunden"},
        {kaputt, "keine Kartendatei"},
    };
    for (const auto& f : faelle) {
        for (const char* modus : {"/B", "/P"}) {
            SCOPED_TRACE(std::string(modus) + " " + f.datei.toStdString());
            // dir is the working folder, so the relative "fehlt.vkr" is looked for there.
            const Lauf lauf = Starten({QString::fromLatin1(modus), f.datei}, QString(), dir.path());
            EXPECT_NE(lauf.Status, 0);
            EXPECT_TRUE(lauf.Fehlerausgabe.contains(QString::fromUtf8(f.meldung))) << lauf.Fehlerausgabe.toStdString();
            // The message must name the file as well as the reason.
            EXPECT_TRUE(lauf.Fehlerausgabe.contains(QFileInfo(f.datei).fileName()));
        }
    }
    // Nothing is made for a file that is not there: no bitmap, no template.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kaputt.vkr")});
    EXPECT_EQ(vorlagen.entryList(QDir::Files), vorher);
}

TEST(Befehlszeile, OhneKartendateiEndetMitFehler)
{
    // The same run as "/B" and "/P" of the program, on a program folder whose
    // map file is missing or empty.
    for (const bool leer : {false, true}) {
        SCOPED_TRACE(leer ? "leer" : "fehlt");
        Testkarte t;
        // The prefix file is written empty, and the map file is written, also empty, only in the
        // second round. Both rounds expect the single message to name the map file.
        t.Ueberschreiben(QLatin1String(kPraefixDatei), QByteArray());
        if (leer)
            t.Ueberschreiben(QLatin1String(kKartenDatei), QByteArray());
        for (const bool drucken : {false, true}) {
            GeskriptetMeldungen m;
            // Called in this process, with settings held in memory; drucken chooses printing over
            // the bitmap.
            EXPECT_NE(BefehlszeilenAusgabe(t.Ordner(), drucken, {t.Pfad(QStringLiteral("plan.vkr"))}, m,
                                           Einstellungen::ImSpeicher()),
                      0);
            ASSERT_EQ(m.Texte.size(), 1);
            // The path is compared in native separators, the form in which the message shows it.
            EXPECT_TRUE(m.Texte[0].contains(QDir::toNativeSeparators(t.Pfad(QLatin1String(kKartenDatei)))))
                << m.Texte[0].toStdString();
        }
        // No bitmap may be left beside the document when the map file is missing or empty.
        EXPECT_FALSE(QFileInfo::exists(t.Pfad(QStringLiteral("plan.bmp"))));
    }
}

TEST(Befehlszeile, DruckUeberDieWarteschlangeZeigtDieFahnen)
{
    const QString lpstat = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // lpstat -p exits non-zero when no queue of that name exists, and the test then skips rather
    // than fails.
    if (lpstat.isEmpty() || QProcess::execute(lpstat, {QStringLiteral("-p"), QStringLiteral("MaporaPDF")}) != 0)
        GTEST_SKIP() << "Kein Drucker \"MaporaPDF\" (scripts/cups-pdf-drucker.sh richtet ihn ein)";
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm fehlt";
    QTemporaryDir dir;
    constexpr QRgb kFahne = qRgb(0xF0, 0x90, 0x10);
    // The millisecond stamp makes the title, and so the PDF's name in the output folder, unique to
    // this run.
    const QString titel = QStringLiteral("MaporaFahnen%1").arg(QDateTime::currentMSecsSinceEpoch());
    const QString dokument = dir.filePath(titel + QStringLiteral(".vkr"));
    FahnendokumentSchreiben(dokument, "Quadrat", kFahne);
    QByteArray inhalt = DateiLesen(dokument);
    // Fills in the document's printer, so that "/P" sends the job to that queue.
    inhalt.replace("<Printer></Printer>", "<Printer>MaporaPDF</Printer>");
    DateiSchreiben(dokument, inhalt);

    const Lauf lauf = Starten({QStringLiteral("/P"), dokument});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString();
    const QDir ausgabe(QDir::homePath() + QStringLiteral("/PDF"));
    QString pdf;
    // Allows up to 300 tries of at least 100 ms each, about 30 seconds in all, for a PDF with this
    // title that is no longer empty.
    for (int versuch = 0; versuch < 300 && pdf.isEmpty(); ++versuch) {
        const QStringList treffer = ausgabe.entryList({titel + QStringLiteral("*.pdf")}, QDir::Files);
        if (!treffer.isEmpty() && QFileInfo(ausgabe.filePath(treffer.first())).size() > 0) {
            QThread::msleep(300); // let the backend finish writing
            pdf = ausgabe.filePath(treffer.first());
        } else {
            QThread::msleep(100);
        }
    }
    ASSERT_FALSE(pdf.isEmpty()) << "kein PDF von der Warteschlange erhalten: " << titel.toStdString();
    QProcess p;
    // Renders at 100 dpi into one PNG named seite.png.
    p.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("seite"))});
    p.waitForFinished(60000);
    // The PDF is removed from the shared home folder right after rasterising, before any assertion
    // can stop the test.
    QFile::remove(pdf);
    const QImage seite = QImage(dir.filePath(QStringLiteral("seite.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(seite.isNull());
    int fahne = 0;
    for (int y = 0; y < seite.height(); ++y) {
        for (int x = 0; x < seite.width(); ++x) {
            const QRgb c = seite.pixel(x, y);
            // Each channel may differ by less than 40 from the flag colour, so shades close to it
            // also count as flag pixels.
            fahne += std::abs(qRed(c) - qRed(kFahne)) < 40 && std::abs(qGreen(c) - qGreen(kFahne)) < 40
                     && std::abs(qBlue(c) - qBlue(kFahne)) < 40;
        }
    }
    EXPECT_GT(fahne, 10);
}

TEST(Befehlszeile, ExportZielWirdVomDokumentGetrennt)
{
    // Each argument as the shell passed it: a name with blanks that was not
    // quoted arrives in pieces and is refused, never glued together.
    const struct
    {
        QStringList dateien;
        bool ok;
        const char* dokument;
        const char* ziel;
    } faelle[] = {
        {{"plan.vkr", "out.pdf"}, true, "plan.vkr", "out.pdf"},
        {{"Meine Karte.vkr", "/tmp/ziel liste.csv"}, true, "Meine Karte.vkr", "/tmp/ziel liste.csv"},
        {{" plan.vkr", "out.csv "}, true, " plan.vkr", "out.csv "},
        {{"plan.vkr"}, true, "plan.vkr", ""},
        {{}, true, "", ""},
        {{"Meine", "Karte.vkr", "/tmp/ziel liste.csv"}, false, "Meine", "Karte.vkr"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.dateien.join(u'|').toStdString());
        QString dokument, ziel, fehler;
        EXPECT_EQ(ExportAuftragTrennen(f.dateien, dokument, ziel, &fehler), f.ok);
        EXPECT_EQ(fehler.isEmpty(), f.ok) << fehler.toStdString();
        EXPECT_EQ(dokument, QString::fromUtf8(f.dokument));
        EXPECT_EQ(ziel, QString::fromUtf8(f.ziel));
        // A refused split names the switch and quotes the pieces as they arrived.
        if (!f.ok) {
            EXPECT_TRUE(fehler.contains(QStringLiteral("/E"))) << fehler.toStdString();
            EXPECT_TRUE(fehler.contains(QStringLiteral("\"Meine\", \"Karte.vkr\""))) << fehler.toStdString();
        }
    }
    // "/P" takes the document alone.
    QString dokument, fehler;
    // The print splitter takes exactly one document; two pieces are refused, with "/P" named in
    // the message.
    EXPECT_TRUE(DruckauftragTrennen({QStringLiteral("Meine Karte.vkr")}, dokument, &fehler));
    EXPECT_EQ(dokument, QStringLiteral("Meine Karte.vkr"));
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_FALSE(DruckauftragTrennen({QStringLiteral("Meine"), QStringLiteral("Karte.vkr")}, dokument, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("/P"))) << fehler.toStdString();
}

TEST(Befehlszeile, DruckUndExportNehmenDieArgumenteWieDieShellSieGibt)
{
    // "Meine Karte.vkg" exists; written without quotes it arrives as two
    // arguments, which must not be joined to its name.
    QTemporaryDir dir;
    // The document with a blank in its name exists, so only the splitting, and not a missing file,
    // can refuse these runs.
    ASSERT_TRUE(QFile::copy(Standardvorlage(), dir.filePath(QStringLiteral("Meine Karte.vkg"))));
    const struct
    {
        QStringList argumente;
        const char* schalter;
        const char* ziel; // must not be written
    } faelle[] = {
        {{"/E", "Meine", "Karte.vkg", "gebiete.csv"}, "/E", "gebiete.csv"},
        {{"/E", "Meine Karte.vkg", "gebiete.csv", "noch.csv"}, "/E", "gebiete.csv"},
        {{"/A", "Meine", "Karte.vkg", "neu.vkg"}, "/A", "neu.vkg"},
        {{"/P", "Meine", "Karte.vkg"}, "/P", ""},
    };
    // The second case has a correctly quoted name but one argument too many, and it is refused
    // just the same.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(u'|').toStdString());
        const Lauf lauf = Starten(f.argumente, QString(), dir.path());
        // Each refusal ends with status 1, and its message names the switch and mentions quotation
        // marks.
        EXPECT_EQ(lauf.Status, 1) << lauf.Fehlerausgabe.toStdString();
        EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("Nach %1 ").arg(QLatin1String(f.schalter))))
            << lauf.Fehlerausgabe.toStdString();
        EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("Anführungszeichen")))
            << lauf.Fehlerausgabe.toStdString();
        // The target is checked only where the case has one, since "/P" writes none.
        if (*f.ziel) {
            EXPECT_FALSE(QFileInfo::exists(dir.filePath(QString::fromUtf8(f.ziel))));
        }
    }
    // Quoted, the name is one argument and the export is written.
    const Lauf lauf = Starten({QStringLiteral("/E"), QStringLiteral("Meine Karte.vkg"), QStringLiteral("gebiete.csv")},
                              QString(), dir.path());
    EXPECT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("gebiete.csv"))));
}

TEST(Befehlszeile, ExportAlsPdfZeigtDieFahneAlsVektorgrafik)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) fehlt";
    QTemporaryDir dir;
    constexpr QRgb kFahne = qRgb(0xF0, 0x90, 0x10);
    const QString plan = dir.filePath(QStringLiteral("plan.vkr"));
    FahnendokumentSchreiben(plan, "Quadrat", kFahne);
    const QString pdf = dir.filePath(QStringLiteral("seite.pdf"));
    // The .pdf ending of the target chooses a PDF export.
    const Lauf lauf = Starten({QStringLiteral("/E"), plan, pdf});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString();
    const QByteArray inhalt = DateiLesen(pdf);
    ASSERT_TRUE(inhalt.startsWith("%PDF-"));

    QProcess p;
    // At 72 dpi one pixel covers one PDF point.
    p.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("seite"))});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QImage seite = QImage(dir.filePath(QStringLiteral("seite.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(seite.isNull());
    int fahne = 0;
    for (int y = 0; y < seite.height(); ++y) {
        for (int x = 0; x < seite.width(); ++x) {
            const QRgb c = seite.pixel(x, y);
            fahne += std::abs(qRed(c) - 0xF0) < 40 && std::abs(qGreen(c) - 0x90) < 40 && std::abs(qBlue(c) - 0x10) < 40;
        }
    }
    // A few flag-coloured pixels and over 100 coloured samples show that both the flag and the
    // territories are in the PDF.
    EXPECT_GT(fahne, 4);
    EXPECT_GT(BunteFlaechen(seite), 100);
}

TEST(Befehlszeile, ExportDerGebieteUndFehler)
{
    QTemporaryDir dir;
    const QString dokument = dir.filePath(QStringLiteral("Karte Nord.vkg"));
    ASSERT_TRUE(QFile::copy(Standardvorlage(), dokument));
    const QString liste = dir.filePath(QStringLiteral("gebiete.csv"));
    const Lauf lauf = Starten({QStringLiteral("/E"), dokument, liste});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString();
    const QByteArray text = DateiLesen(liste);
    // The list starts with its semicolon-separated heading and CRLF. More than two line ends mean
    // at least two rows follow it.
    EXPECT_TRUE(text.startsWith("Gebiet;PLZ-von;PLZ-bis;Land\r\n")) << text.left(200).toStdString();
    EXPECT_GT(text.count("\r\n"), 2);

    const struct
    {
        QStringList argumente;
        const char* meldung;
    } faelle[] = {
        {{"/E", dokument}, "keine Zieldatei"},
        {{"/E", dokument, dir.filePath(QStringLiteral("x.doc"))}, "keine bekannte Endung"},
        {{"/E", dir.filePath(QStringLiteral("fehlt.vkr")), dir.filePath(QStringLiteral("x.pdf"))},
         "wurde nicht gefunden"},
        {{"/E", dokument, dir.path()}, "keine bekannte Endung"},
        {{"/E", dokument, QStringLiteral("/kein/ordner/x.csv")}, "Fehler beim Exportieren der PLZ-Bereiche."},
        {{"/E", dokument, QStringLiteral("/kein/ordner/x.geojson")}, "Fehler beim Anlegen der Datei."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(u' ').toStdString());
        const Lauf l = Starten(f.argumente);
        EXPECT_NE(l.Status, 0);
        EXPECT_TRUE(l.Fehlerausgabe.contains(QString::fromUtf8(f.meldung))) << l.Fehlerausgabe.toStdString();
    }
    // The missing document stops "/E" before any PDF is made.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x.pdf"))));
}

// "/A" on the standard template's 95 two-digit territories: evened out with
// the settings the document keeps, saved to the target; the status says
// whether every territory came within the tolerance.
TEST(Befehlszeile, AusgleichMeldetDieToleranzImStatus)
{
    QTemporaryDir dir;
    const QByteArray vorlage = DateiLesen(Standardvorlage());
    ASSERT_FALSE(vorlage.isEmpty());
    // Copies the template with the given element inserted before its closing tag, and returns the
    // new file's path.
    auto mitAusgleich = [&](const QString& name, const QByteArray& element) {
        QByteArray inhalt = vorlage;
        inhalt.insert(inhalt.lastIndexOf("</Dokument>"), element);
        const QString datei = dir.filePath(name);
        DateiSchreiben(datei, inhalt);
        return datei;
    };

    const QString dokument = dir.filePath(QStringLiteral("Zweistellig.vkr"));
    DateiSchreiben(dokument, vorlage);
    const QString ziel = dir.filePath(QStringLiteral("Ausgeglichen.vkr"));
    const Lauf lauf = Starten({QStringLiteral("/A"), dokument, ziel});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString() << lauf.Ausgabe.toStdString();
    const QStringList zeilen = lauf.Ausgabe.split(u'\n', Qt::SkipEmptyParts);
    // The output has 95 territory lines plus one closing summary line.
    ASSERT_EQ(zeilen.size(), 96) << lauf.Ausgabe.toStdString();
    // Number, name, inhabitants before and after, deviation after.
    const QStringList erste = zeilen.front().split(u'\t');
    // Fields are tab-separated, and the first line is territory number 1 with the code "01".
    ASSERT_EQ(erste.size(), 5) << zeilen.front().toStdString();
    EXPECT_EQ(erste[0], QStringLiteral("1"));
    EXPECT_EQ(erste[1], QStringLiteral("01"));
    EXPECT_TRUE(erste[4].endsWith(QStringLiteral(" %")));
    EXPECT_TRUE(zeilen.back().startsWith(QStringLiteral("95 von 95 Gebieten innerhalb der Toleranz von ±5 %")))
        << zeilen.back().toStdString();
    // The source document stays byte for byte as it was; only the target is written.
    EXPECT_EQ(DateiLesen(dokument), vorlage);
    const QByteArray ergebnis = DateiLesen(ziel);
    EXPECT_TRUE(ergebnis.contains("<Gebiet><URL></URL>01#Dresden;1;CCFFCC;"));
    // A different count of Eintrag elements shows that code ranges moved between territories.
    EXPECT_NE(ergebnis.count("<Eintrag>"), vorlage.count("<Eintrag>"));

    // No tolerance: written, but not every territory within it.
    const QString streng = mitAusgleich(QStringLiteral("Streng.vkr"),
                                        "  <Ausgleich>\r\n    <Toleranz>0</Toleranz>\r\n  </Ausgleich>\r\n");
    const QString strengZiel = dir.filePath(QStringLiteral("Streng aus.vkr"));
    const Lauf l = Starten({QStringLiteral("/A"), streng, strengZiel});
    // Status 3 means the file was written but not every territory came within the tolerance.
    EXPECT_EQ(l.Status, 3) << l.Fehlerausgabe.toStdString();
    EXPECT_TRUE(QFileInfo::exists(strengZiel));
    EXPECT_TRUE(l.Ausgabe.contains(QStringLiteral("bleibt außerhalb")));

    QByteArray alleGesperrt;
    // Builds "1;2;…;100;", which lists every number from 1 to 100 in the Gesperrt element.
    for (int nr = 1; nr <= 100; ++nr)
        alleGesperrt += QByteArray::number(nr) + ";";
    const struct
    {
        QStringList argumente;
        const char* meldung;
    } faelle[] = {
        {{"/A", dir.filePath(QStringLiteral("fehlt.vkr")), ziel}, "wurde nicht gefunden"},
        {{"/A", dokument}, "keine Zieldatei"},
        {{"/A",
          mitAusgleich(QStringLiteral("Werte.vkr"), "  <Ausgleich><Kriterium>Wertsumme</Kriterium></Ausgleich>\r\n"),
          dir.filePath(QStringLiteral("x.vkr"))},
         "keine Kennzahlen"},
        {{"/A",
          mitAusgleich(QStringLiteral("Gesperrt.vkr"),
                       "  <Ausgleich><Gesperrt>" + alleGesperrt + "</Gesperrt></Ausgleich>\r\n"),
          dir.filePath(QStringLiteral("x.vkr"))},
         "Keine Gebiete zum Ausgleichen vorhanden."},
    };
    // Errors never end with status 3, which belongs to a result outside the tolerance.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(u' ').toStdString());
        const Lauf fehler = Starten(f.argumente);
        EXPECT_NE(fehler.Status, 0);
        EXPECT_NE(fehler.Status, 3);
        EXPECT_TRUE(fehler.Fehlerausgabe.contains(QString::fromUtf8(f.meldung))) << fehler.Fehlerausgabe.toStdString();
    }
    // None of the failing cases writes x.vkr.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x.vkr"))));
}

// Austria has no inhabitants in the base map: a territory "A-0" counted as
// empty drew German codes in. "/A" leaves it as it is and says why.
TEST(Befehlszeile, AusgleichLaesstGebieteOhneKennzahlenAussenVor)
{
    QTemporaryDir dir;
    QByteArray text = DateiLesen(Standardvorlage());
    ASSERT_FALSE(text.isEmpty());
    // 11 is the length of "</Gebiet>\r\n", so the new territory goes right after the last one.
    // lastIndexOf's -1 would give 10, which the assert rejects.
    const qsizetype gebiete = text.lastIndexOf("</Gebiet>\r\n") + 11;
    ASSERT_GT(gebiete, 11);
    text.insert(gebiete, "  <Gebiet><URL></URL>A-0;200;FFCCCC;0;0</Gebiet>\r\n");
    // Likewise, 12 is the length of "</Eintrag>\r\n".
    const qsizetype eintraege = text.lastIndexOf("</Eintrag>\r\n") + 12;
    ASSERT_GT(eintraege, 12);
    // This entry must reach the target unchanged, as the last check reads.
    text.insert(eintraege, "  <Eintrag>00000;99999;200;A</Eintrag>\r\n");
    const QString dokument = dir.filePath(QStringLiteral("Mit Oesterreich.vkr"));
    DateiSchreiben(dokument, text);
    const QString ziel = dir.filePath(QStringLiteral("Ausgeglichen.vkr"));

    const Lauf lauf = Starten({QStringLiteral("/A"), dokument, ziel});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString() << lauf.Ausgabe.toStdString();
    const QStringList zeilen = lauf.Ausgabe.split(u'\n', Qt::SkipEmptyParts);
    // The output has 96 territory lines, the 95 plus A-0, followed by the summary.
    ASSERT_EQ(zeilen.size(), 97) << lauf.Ausgabe.toStdString();
    // The territory keeps its codes and takes none: no inhabitants after either.
    EXPECT_TRUE(zeilen.contains(QStringLiteral("200\tA-0\t0\t0\t-100,0 %"))) << lauf.Ausgabe.toStdString();
    const QString summe = zeilen.back();
    // A-0 does not count among the 95, so the summary still reports all of them within the
    // tolerance.
    EXPECT_TRUE(summe.startsWith(QStringLiteral("95 von 95 Gebieten innerhalb der Toleranz"))) << summe.toStdString();
    EXPECT_TRUE(summe.contains(QStringLiteral(
        "Für \"Einwohner\" liegen keine Kennzahlen vor: Österreich; Gebiet 200 \"A-0\". Sie bleiben, wie sie "
        "sind, und zählen nicht zum Mittel.")))
        << summe.toStdString();
    EXPECT_TRUE(DateiLesen(ziel).contains("<Eintrag>00000;99999;200;A</Eintrag>"));
}

// Every target the program writes without a window. Documents and exports
// are written beside the target and renamed over it, which would replace a
// device or a pipe standing there, or a link to one, by a plain file.
struct Schreibziel
{
    const char* schalter;
    const char* endung;
};
// Pairs each switch with each extension it writes; "/E" chooses its format by the extension.
const Schreibziel kSchreibziele[] = {
    {"/A", ".vkr"}, {"/E", ".pdf"}, {"/E", ".csv"}, {"/E", ".geojson"}, {"/E", ".html"}, {"/B", ".png"},
};

TEST(Befehlszeile, ZieleDieKeineDateiSindBleibenStehen)
{
    QTemporaryDir dir;
    const QString dokument = dir.filePath(QStringLiteral("plan.vkr"));
    ASSERT_TRUE(QFile::copy(Standardvorlage(), dokument));
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const Schreibziel& z : kSchreibziele) {
        for (const char* art : {"pipe", "null"}) {
            // Targets are named like "pipe.csv" or "null.png", so each switch and extension gets a
            // new object of its own.
            const QString ziel = dir.filePath(QString::fromLatin1(art) + QLatin1String(z.endung));
            SCOPED_TRACE(std::string(z.schalter) + " " + ziel.toStdString());
            // A pipe of its own, or a link to the device that swallows everything.
            if (QByteArray(art) == "pipe")
                ASSERT_EQ(::mkfifo(QFile::encodeName(ziel).constData(), 0600), 0);
            else
                ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(ziel).constData()), 0);
            const Lauf lauf = Starten({QString::fromLatin1(z.schalter), dokument, ziel});
            // The run ends with status 1 and a message that the target is not a regular file.
            EXPECT_EQ(lauf.Status, 1) << lauf.Fehlerausgabe.toStdString();
            EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("keine gewöhnliche Datei")))
                << lauf.Fehlerausgabe.toStdString();
            const QFileInfo danach(ziel);
            if (QByteArray(art) == "pipe") {
                // The fifo must still be there, not replaced by a file or a link.
                EXPECT_FALSE(danach.isFile());
                EXPECT_FALSE(danach.isSymLink());
            } else {
                // The link still exists and still points at /dev/null.
                EXPECT_TRUE(danach.isSymLink());
                EXPECT_EQ(danach.symLinkTarget(), QStringLiteral("/dev/null"));
            }
        }
    }
}

// Under a file-size limit (ulimit -f) a write beyond it used to end the
// program by the signal, without a word. It fails like any other write now:
// a German message, status 1, the previous file as it was.
TEST(Befehlszeile, DateigroessengrenzeIstEinSchreibfehler)
{
    QTemporaryDir dir;
    const QString dokument = dir.filePath(QStringLiteral("plan.vkr"));
    ASSERT_TRUE(QFile::copy(Standardvorlage(), dokument));
    // Runs in the child only: SIGXFSZ goes back to its default action, which ends the process, and
    // every file it writes is limited in size.
    const auto begrenzt = [] {
        std::signal(SIGXFSZ, SIG_DFL); // as a shell starts a program
        // Soft and hard limit are both 1024 bytes; each of these outputs goes beyond that, as the
        // expected failure shows.
        const rlimit grenze{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
    };
    for (const Schreibziel& z : kSchreibziele) {
        const QString ziel = dir.filePath(QStringLiteral("alt") + QLatin1String(z.endung));
        SCOPED_TRACE(std::string(z.schalter) + " " + ziel.toStdString());
        // Old content that must survive the failed write unchanged.
        DateiSchreiben(ziel, "die Datei vom letzten Mal");
        const Lauf lauf = Starten({QString::fromLatin1(z.schalter), dokument, ziel}, QString(), QString(), begrenzt);
        EXPECT_EQ(lauf.Status, 1) << lauf.Fehlerausgabe.toStdString();
        EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("die Datei überschreitet die erlaubte Dateigröße")))
            << lauf.Fehlerausgabe.toStdString();
        EXPECT_EQ(DateiLesen(ziel), QByteArray("die Datei vom letzten Mal"));
    }
}

// "/V" as the shell runs it, without a display: a plan compared with
// itself gives 4 and the report's heading; a document with one variant has
// nothing to compare (1); a wrong target extension is refused before
// anything is read (1).
TEST(Befehlszeile, VergleichSagtImStatusObSichDerPlanAendert)
{
    QTemporaryDir dir;
    const QString dokument = dir.filePath(QStringLiteral("Plan Nord.vkr"));
    DateiSchreiben(dokument, DateiLesen(Standardvorlage()));
    const QString ziel = dir.filePath(QStringLiteral("Wechsel.csv"));
    // The same file is given twice, as both plans.
    const Lauf gleich = Starten({QStringLiteral("/V"), dokument, dokument, ziel});
    EXPECT_EQ(gleich.Status, 4) << gleich.Fehlerausgabe.toStdString();
    // The CSV report starts with its heading.
    EXPECT_TRUE(DateiLesen(ziel).startsWith("Ebene;Nr;Name;"));

    // With only one document there is nothing to compare, so the run ends with status 1.
    const Lauf eine = Starten({QStringLiteral("/V"), dokument, dir.filePath(QStringLiteral("x.csv"))});
    EXPECT_EQ(eine.Status, 1);
    EXPECT_TRUE(eine.Fehlerausgabe.contains(QStringLiteral("nichts zu vergleichen")))
        << eine.Fehlerausgabe.toStdString();
    const Lauf endung = Starten({QStringLiteral("/V"), dokument, dir.filePath(QStringLiteral("x.xlsx"))});
    EXPECT_EQ(endung.Status, 1);
    EXPECT_TRUE(endung.Fehlerausgabe.contains(QStringLiteral("keine passende Endung")));
    // The run with nothing to compare has not written its x.csv target either.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x.csv"))));
}
