/*
 * Runs the built program as a child process with command-line switches and checks what it leaves
 * behind. The tests cover three things: how the text after /B is split into a document and a
 * bitmap target, the bitmap written next to a copy of the standard template or to a named PNG
 * file, and a non-zero exit with a message for a missing or unreadable file. Starten gives each
 * run the current environment minus the display variables and returns its exit status and standard
 * error. BunteFlaechen tells a drawn map from a blank picture by counting coloured sample pixels.
 */
#include "output/Befehlszeilenausgabe.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Outcome of one program run; Status stays -1 when the run times out or the process does not exit
// normally, so every check expecting 0 fails then.
struct Lauf
{
    int Status = -1;
    QString Fehlerausgabe;
};

// Waits up to 60 seconds for the program; on a timeout it returns a default Lauf, with Status -1
// and empty error text.
Lauf Starten(const QStringList& argumente)
{
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM")); // the program must manage without a display by itself
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(MAPORA_PROGRAMM), argumente);
    if (!p.waitForFinished(60000))
        return {};
    // A crashed process reports -1 instead of its exit code, because Qt's exit code only means
    // something after a normal exit.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

QString Standardvorlage()
{
    // The template is looked up in a Vorlagen folder beside the program file itself.
    return QFileInfo(QStringLiteral(MAPORA_PROGRAMM)).dir().filePath(QStringLiteral("Vorlagen/Standard.vkg"));
}

// Samples every third pixel in both directions and counts those whose red and green, or green and
// blue, differ by more than 20. Grey, black and white count 0; a 300 x 300 picture gives 10000
// samples.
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

} // namespace

TEST(Befehlszeile, BitmapZielWirdVomDokumentGetrennt)
{
    // Each case gives the text after /B and the expected split; paths with spaces must stay whole,
    // and a single name ending in .png stays the document with no target.
    const struct { const char* rest; const char* dokument; const char* ziel; } faelle[] = {
        {"Nord.vkr", "Nord.vkr", ""},
        {"/home/anna/Meine Karten/Nord.vkr /tmp/Nord Karte.png", "/home/anna/Meine Karten/Nord.vkr", "/tmp/Nord Karte.png"},
        {"Vorlage.VKG ziel.BMP", "Vorlage.VKG", "ziel.BMP"},
        {"Nord.vkr.png", "Nord.vkr.png", ""},
    };
    for (const auto& f : faelle) {
        QString dokument;
        QString ziel;
        BitmapAuftragTrennen(QString::fromUtf8(f.rest), dokument, ziel);
        EXPECT_EQ(dokument, QString::fromUtf8(f.dokument)) << f.rest;
        EXPECT_EQ(ziel, QString::fromUtf8(f.ziel)) << f.rest;
    }
}

TEST(Befehlszeile, BitmapDerStandardvorlageZeigtDieGebiete)
{
    ASSERT_TRUE(QFileInfo::exists(Standardvorlage())) << Standardvorlage().toStdString();
    QTemporaryDir dir;
    // A copy of the template next to which the bitmap lands by default.
    const QString dokument = dir.filePath(QStringLiteral("Karte Nord.vkg"));
    ASSERT_TRUE(QFile::copy(Standardvorlage(), dokument));
    const Lauf lauf = Starten({QStringLiteral("/B"), dokument});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString();
    const QImage bmp(dir.filePath(QStringLiteral("Karte Nord.bmp")));
    ASSERT_FALSE(bmp.isNull());
    // More than 1000 coloured samples show that the territories were drawn, not just a blank or
    // grey page.
    EXPECT_GT(BunteFlaechen(bmp), 1000);

    const QString png = dir.filePath(QStringLiteral("ausgabe.png"));
    // With a third argument the target's suffix picks the format, so the file must start with the
    // PNG signature although the default output is a .bmp.
    ASSERT_EQ(Starten({QStringLiteral("/B"), dokument, png}).Status, 0);
    QFile datei(png);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.read(4), QByteArray("\x89PNG"));
}

TEST(Befehlszeile, UnlesbareDateiEndetMitFehler)
{
    QTemporaryDir dir;
    const QString kaputt = dir.filePath(QStringLiteral("kaputt.vkr"));
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The explicit length keeps the leading NUL byte from ending the data early.
    f.write(QByteArray("\x00\x01\x02 kein Dokument", 16));
    f.close();
    // Both a missing and a corrupt file must make both /B and /P exit non-zero and print a message
    // on standard error.
    for (const QString& datei : {dir.filePath(QStringLiteral("fehlt.vkr")), kaputt}) {
        for (const char* modus : {"/B", "/P"}) {
            const Lauf lauf = Starten({QString::fromLatin1(modus), datei});
            EXPECT_NE(lauf.Status, 0) << modus << " " << datei.toStdString();
            EXPECT_FALSE(lauf.Fehlerausgabe.trimmed().isEmpty());
        }
    }
    // A failed /B run must leave no bitmap behind for the missing document.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("fehlt.bmp"))));
}
