// Replacing a file safely: only a plain file or nothing is replaced, the
// new file keeps the old one's permissions, a failure says why in German,
// and what a save killed part way left behind goes at the next save.

#include "core/Binaerdaten.h"
#include "core/Dateipruefung.h"
#include "support/Dateihilfen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// A file is replaced only where a plain file or nothing stands: a device
// or a pipe in its place, or a link to one, stays as it was.
TEST(Sonderdateien, NurGewoehnlicheDateienWerdenErsetzt)
{
    QTemporaryDir ordner;
    const QString pipe = ordner.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString verweis = ordner.filePath(QStringLiteral("null.vkr"));
    ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(verweis).constData()), 0);
    const QString datei = ordner.filePath(QStringLiteral("plan.vkr"));
    DateiSchreiben(datei, "alt");

    EXPECT_EQ(PfadartVon(pipe), Pfadart::Sonderdatei);
    EXPECT_EQ(PfadartVon(verweis), Pfadart::Sonderdatei);
    EXPECT_EQ(PfadartVon(ordner.path()), Pfadart::Ordner);
    EXPECT_EQ(PfadartVon(datei), Pfadart::Datei);
    EXPECT_EQ(PfadartVon(ordner.filePath(QStringLiteral("fehlt"))), Pfadart::Fehlt);

    for (const QString& ziel : {pipe, verweis, ordner.path()}) {
        SCOPED_TRACE(ziel.toStdString());
        QString fehler;
        EXPECT_FALSE(DateiSicherErsetzen(ziel, "neu", &fehler));
        EXPECT_TRUE(fehler.contains(QStringLiteral("wird nicht ersetzt"))) << fehler.toStdString();
    }
    EXPECT_EQ(PfadartVon(pipe), Pfadart::Sonderdatei);
    EXPECT_TRUE(QFileInfo(verweis).isSymLink());
    EXPECT_EQ(QFileInfo(verweis).symLinkTarget(), QStringLiteral("/dev/null"));

    QString fehler;
    EXPECT_TRUE(DateiSicherErsetzen(datei, "neu", &fehler)) << fehler.toStdString();
    EXPECT_EQ(DateiLesen(datei), QByteArray("neu"));
}

TEST(Sonderdateien, ResteAbgebrochenerSpeicherungenGehenBeimNaechstenSpeichern)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("plan.vkr"));
    DateiSchreiben(datei, "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0640), 0);
    const QDateTime vorStunden = QDateTime::currentDateTimeUtc().addSecs(-7200);
    const auto rest = [&](const char* name, bool alt) {
        const QString pfad = ordner.filePath(QString::fromLatin1(name));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<Dokument>");
        f.flush();
        if (alt) {
            EXPECT_TRUE(f.setFileTime(vorStunden, QFileDevice::FileModificationTime));
        }
        return pfad;
    };
    const QString abgebrochen = rest(".plan.vkr.AbCdEf.speichern", true);
    const QString laufend = rest(".plan.vkr.GhIjKl.speichern", false);   // a save may be running right now
    const QString anderer = rest(".nord.vkr.MnOpQr.speichern", true);    // another file's
    const QString eigene = rest("plan.vkr.backup", true);                // the user's own
    const QString aehnlich = rest(".plan.vkr.AbCdEfGh.speichern", true); // not of this pattern

    QString fehler;
    ASSERT_TRUE(DateiSicherErsetzen(datei, "neu", &fehler)) << fehler.toStdString();
    EXPECT_EQ(DateiLesen(datei), QByteArray("neu"));
    EXPECT_FALSE(QFileInfo::exists(abgebrochen));
    for (const QString& bleibt : {laufend, anderer, eigene, aehnlich})
        EXPECT_TRUE(QFileInfo::exists(bleibt)) << bleibt.toStdString();
    // The replaced file keeps its permissions, and nothing else is left.
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(datei).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
}

// A write that fails says why in German, the system's reason in brackets.
TEST(Sonderdateien, SchreibfehlerNennenDenGrundAufDeutsch)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("gross.txt"));
    DateiSchreiben(datei, "alt");
    rlimit alt{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    QString fehler;
    int nummer = 0;
    bool ok = true;
    {
        const rlimit grenze{4096, alt.rlim_max};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &grenze), 0);
        ok = DateiSicherErsetzen(datei, QByteArray(100000, 'x'), &fehler, &nummer);
        ::setrlimit(RLIMIT_FSIZE, &alt);
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(nummer, EFBIG);
    EXPECT_EQ(fehler, QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden (die Datei überschreitet die "
                                     "erlaubte Dateigröße).")
                          .arg(QDir::toNativeSeparators(datei)));
    EXPECT_EQ(DateiLesen(datei), QByteArray("alt"));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("gross.txt")});

    const QString ohneOrdner = ordner.filePath(QStringLiteral("fehlt/x.txt"));
    EXPECT_FALSE(DateiSicherErsetzen(ohneOrdner, "x", &fehler, &nummer));
    EXPECT_EQ(nummer, ENOENT);
    EXPECT_TRUE(fehler.endsWith(QStringLiteral("(Datei oder Ordner nicht vorhanden)."))) << fehler.toStdString();
}
