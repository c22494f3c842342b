// The refresh timers' guard: files being written wait, broken sources are
// told once.

#include "core/Meldungen.h"
#include "import/Aktualisierung.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Schreiben(const QString& pfad, const QByteArray& inhalt, const QDateTime& zeit)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.flush();
    f.setFileTime(zeit, QFileDevice::FileModificationTime);
}

} // namespace

TEST(Aktualisierung, DateienImSchreibenWartenAufDenNaechstenTakt)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("werte.txt"));
    const QDateTime jetzt = QDateTime::currentDateTime();
    Aktualisierungswaechter w;

    // Missing: ready, so that the reader tells the user.
    EXPECT_TRUE(w.Bereit(pfad, jetzt));

    // Settled: read; the size read is remembered.
    Schreiben(pfad, "10001;5\r\n10002;6\r\n", jetzt.addSecs(-60));
    ASSERT_TRUE(w.Bereit(pfad, jetzt));
    w.Vorher(pfad);
    EXPECT_FALSE(w.Nachher(pfad, true));

    // Written a moment ago: wait; the same at the next tick: read.
    Schreiben(pfad, "10001;5\r\n10002;6\r\n10003;7\r\n", jetzt.addSecs(-1));
    EXPECT_FALSE(w.Bereit(pfad, jetzt));
    EXPECT_TRUE(w.Bereit(pfad, jetzt.addSecs(10)));
    w.Vorher(pfad);
    EXPECT_FALSE(w.Nachher(pfad, true));

    // Shorter than at the last reading, even if older: wait one tick.
    Schreiben(pfad, "10001;5\r\n", jetzt.addSecs(-30));
    EXPECT_FALSE(w.Bereit(pfad, jetzt));
    EXPECT_TRUE(w.Bereit(pfad, jetzt));

    // Changed while it was read: read again.
    w.Vorher(pfad);
    Schreiben(pfad, "10001;5\r\n10002;6\r\n", jetzt.addSecs(-20));
    EXPECT_TRUE(w.Nachher(pfad, true));
}

TEST(Aktualisierung, EinFehlerWirdEinmalGemeldet)
{
    GeskriptetMeldungen ziel;
    Aktualisierungswaechter w;
    const QString fehlt = QStringLiteral("Fehler: Die Datei \"x\" wurde nicht gefunden.");
    for (int i = 0; i < 3; ++i) {
        Aktualisierungswaechter::Filter f(w, ziel);
        f.Dateifehler(fehlt);
        w.Nachher(QStringLiteral("/nicht/da"), false);
    }
    EXPECT_EQ(ziel.Texte.size(), 1);
    {
        // Another failure is told.
        Aktualisierungswaechter::Filter f(w, ziel);
        f.Dateifehler(QStringLiteral("Fehler: anders"));
    }
    EXPECT_EQ(ziel.Texte.size(), 2);
    // After a successful reading the first failure is told again.
    w.Nachher(QStringLiteral("/nicht/da"), true);
    {
        Aktualisierungswaechter::Filter f(w, ziel);
        f.Dateifehler(fehlt);
    }
    EXPECT_EQ(ziel.Texte.size(), 3);
}

// A refresh that rejects the same rows as the one before does not repeat
// its report every period; a different report is told.
TEST(Aktualisierung, GleicherBerichtWirdNichtWiederholt)
{
    GeskriptetMeldungen ziel;
    Aktualisierungswaechter w;
    for (int i = 0; i < 3; ++i) {
        Aktualisierungswaechter::Filter f(w, ziel);
        f.Bericht(QStringLiteral("3 Zeilen gelesen, 2 Werte übernommen."), QStringLiteral("alle"));
        w.Nachher(QStringLiteral("/nicht/da"), true);
    }
    ASSERT_EQ(ziel.Berichte.size(), 1);
    EXPECT_EQ(ziel.BerichtDetails[0], QStringLiteral("alle"));
    Aktualisierungswaechter::Filter f(w, ziel);
    f.Bericht(QStringLiteral("4 Zeilen gelesen, 2 Werte übernommen."), QString());
    EXPECT_EQ(ziel.Berichte.size(), 2);
}
