/*
 * Tests the document lock, a lock file beside the document that records user, host, process and
 * UTC time. A fresh lock is taken and then released, either by Freigeben or by destroying the
 * object. When the lock holder is missing from the environment, the login name comes from the
 * account database. A live process on this host keeps its lock, and stale or unreadable locks are
 * taken over. A folder that cannot be written opens without a lock. Dateistand notices other
 * writers by content and existence, not by timestamp alone.
 */
#include "Prozesshilfen.h"
#include "application/Dokumentsperre.h"
#include "application/Prozesse.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Sets the file's time of change (seconds from now), as another writer would.
void Zeitstempel(const QString& pfad, int sekunden)
{
    QFile f(pfad);
    // setFileTime works only on an open file, so the file is opened read-write first.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(sekunden), QFileDevice::FileModificationTime));
}

struct Ordner
{
    QTemporaryDir Dir;
    // Declared after Dir so the temporary folder exists when filePath runs.
    QString Dokument = Dir.filePath(QStringLiteral("Plan Nord.vkr"));
    // The document exists before any lock is attempted.
    Ordner() { DateiSchreiben(Dokument, "<?xml version=\"1.0\"?>\r\n"); }
};

} // namespace

TEST(Dokumentsperre, OeffnenSperrtSchliessenGibtFrei)
{
    Ordner o;
    const QString sperre = Sperrdatei(o.Dokument);
    // The lock file lives in the document's own folder.
    EXPECT_EQ(QFileInfo(sperre).absolutePath(), QFileInfo(o.Dokument).absolutePath());
    {
        Dokumentsperre s;
        EXPECT_EQ(s.Sperren(o.Dokument), Sperrergebnis::Gesperrt);
        EXPECT_TRUE(s.Haelt());
        Sperrinhaber inhaber;
        ASSERT_TRUE(SperreLesen(sperre, inhaber));
        EXPECT_EQ(inhaber.Benutzer, Benutzername());
        EXPECT_EQ(inhaber.Rechner, Rechnername());
        EXPECT_EQ(inhaber.Prozess, EigenerProzess());
        // Allows 60 seconds for a slow run between locking and this check.
        EXPECT_LE(inhaber.Zeit.secsTo(QDateTime::currentDateTimeUtc()), 60);
        s.Freigeben();
        EXPECT_FALSE(QFileInfo::exists(sperre));
        // After Freigeben the same object can lock again; leaving the scope must then release this
        // second lock.
        EXPECT_EQ(s.Sperren(o.Dokument), Sperrergebnis::Gesperrt);
    }
    // Destroying the lock (closing the document) releases it as well.
    EXPECT_FALSE(QFileInfo::exists(sperre));
}

namespace {

// Takes the login variables away for a while, as a service or "env -i" starts the program.
struct OhneAnmeldevariablen
{
    // Only variables that were set are remembered, so variables that were unset stay unset after
    // the test.
    std::vector<std::pair<const char*, QByteArray>> Vorher;
    OhneAnmeldevariablen()
    {
        for (const char* v : {"USER", "LOGNAME", "USERNAME"}) {
            if (qEnvironmentVariableIsSet(v))
                Vorher.emplace_back(v, qgetenv(v));
            qunsetenv(v);
        }
    }
    ~OhneAnmeldevariablen()
    {
        // Unset again first so a value set inside the test, such as LOGNAME below, does not
        // outlive it.
        for (const char* v : {"USER", "LOGNAME", "USERNAME"})
            qunsetenv(v);
        for (const auto& [v, wert] : Vorher)
            qputenv(v, wert);
    }
};

} // namespace

TEST(Dokumentsperre, OhneUserUndLognameNenntSieDenAnmeldenamen)
{
    // The expected name comes from the account of the effective user, which is where the lock must
    // look when the variables are gone.
    const passwd* konto = ::getpwuid(::geteuid());
    ASSERT_NE(konto, nullptr);
    const QString anmeldename = QString::fromLocal8Bit(konto->pw_name);
    ASSERT_FALSE(anmeldename.isEmpty());

    OhneAnmeldevariablen ohne;
    Ordner o;
    Dokumentsperre s;
    ASSERT_EQ(s.Sperren(o.Dokument), Sperrergebnis::Gesperrt);
    Sperrinhaber inhaber;
    ASSERT_TRUE(SperreLesen(Sperrdatei(o.Dokument), inhaber));
    EXPECT_EQ(inhaber.Benutzer, anmeldename);
    EXPECT_NE(inhaber.Benutzer, QStringLiteral("unbekannt"));

    // LOGNAME alone names the user as well.
    qputenv("LOGNAME", "anna");
    // With USER unset, LOGNAME alone decides the name.
    EXPECT_EQ(Benutzername(), QStringLiteral("anna"));
}

TEST(Dokumentsperre, EinLaufendesProgrammAufDiesemRechnerHaeltDasDokument)
{
    Ordner o;
    // A running helper process whose id stands in the lock as the other program.
    Fremdprozess anderer;
    ASSERT_GT(anderer.Id(), 0);
    const Sperrinhaber fremd{QStringLiteral("kollege"), Rechnername(), anderer.Id(),
                             QDateTime::currentDateTimeUtc().addDays(-3)};
    const QString sperre = Sperrdatei(o.Dokument);
    DateiSchreiben(sperre, Sperrtext(fremd));

    Dokumentsperre s;
    EXPECT_EQ(s.Sperren(o.Dokument), Sperrergebnis::FremdGesperrt);
    EXPECT_FALSE(s.Haelt());
    EXPECT_EQ(s.Inhaber().Benutzer, QStringLiteral("kollege"));
    EXPECT_EQ(s.Inhaber().Prozess, anderer.Id());
    EXPECT_TRUE(s.Hinweis(Sperrergebnis::FremdGesperrt).contains(QStringLiteral("kollege")));
    // Releasing without holding must leave the other program's file byte for byte.
    s.Freigeben();
    // The other program's lock stays as it was.
    EXPECT_EQ(DateiLesen(sperre), Sperrtext(fremd));
}

TEST(Dokumentsperre, VerwaisteSperrenWerdenUebernommen)
{
    const QDateTime jetzt = QDateTime::currentDateTimeUtc();
    // A host name built from our own so it can never equal it.
    const QString anderer = QStringLiteral("anderer-rechner-") + Rechnername();
    struct Fall
    {
        const char* Name;
        QByteArray Inhalt;
        Sperrergebnis Erwartet;
    };
    // A dead process on this host or an unreadable file is taken over. A lock from another host
    // cannot be checked by process, so its age decides: two days is taken over, one hour is not.
    const Fall faelle[] = {
        {"Prozess beendet", Sperrtext({QStringLiteral("a"), Rechnername(), BeendeterProzess(), jetzt}),
         Sperrergebnis::Uebernommen},
        {"anderer Rechner, zwei Tage alt", Sperrtext({QStringLiteral("b"), anderer, 1, jetzt.addDays(-2)}),
         Sperrergebnis::Uebernommen},
        {"anderer Rechner, eine Stunde alt", Sperrtext({QStringLiteral("c"), anderer, 1, jetzt.addSecs(-3600)}),
         Sperrergebnis::FremdGesperrt},
        {"unlesbar", QByteArray("\x01\x02 kein Inhaber"), Sperrergebnis::Uebernommen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        Ordner o;
        DateiSchreiben(Sperrdatei(o.Dokument), f.Inhalt);
        Dokumentsperre s;
        EXPECT_EQ(s.Sperren(o.Dokument), f.Erwartet);
        Sperrinhaber jetzt2;
        // In both outcomes a readable lock file remains: rewritten with our process when taken
        // over, or the untouched foreign lock.
        ASSERT_TRUE(SperreLesen(Sperrdatei(o.Dokument), jetzt2));
        if (f.Erwartet == Sperrergebnis::Uebernommen) {
            EXPECT_TRUE(s.Haelt());
            EXPECT_EQ(jetzt2.Prozess, EigenerProzess());
            EXPECT_FALSE(s.Hinweis(Sperrergebnis::Uebernommen).isEmpty());
        } else {
            EXPECT_FALSE(s.Haelt());
            EXPECT_EQ(DateiLesen(Sperrdatei(o.Dokument)), f.Inhalt);
        }
    }
}

TEST(Dokumentsperre, OrdnerOhneSchreibrechtOeffnetOhneSperre)
{
    // No program, not even one with every right, creates files in /proc.
    const QString dokument = QStringLiteral("/proc/version");
    // Systems without /proc skip the test.
    if (!QFileInfo(dokument).isFile())
        GTEST_SKIP() << "kein /proc";
    Dokumentsperre s;
    EXPECT_EQ(s.Sperren(dokument), Sperrergebnis::OhneSperre);
    EXPECT_FALSE(s.Haelt());
}

TEST(Dokumentsperre, DateistandErkenntFremdesSchreiben)
{
    Ordner o;
    DateiSchreiben(o.Dokument, "Inhalt A");
    const Dateistand stand = Dateistand::Von(o.Dokument);
    EXPECT_FALSE(stand.Abweichend(o.Dokument));

    // Written again with the same content: not a change.
    DateiSchreiben(o.Dokument, "Inhalt A");
    // The time moves forward while the content stays the same, so a timestamp alone must not count
    // as a change.
    Zeitstempel(o.Dokument, 5);
    EXPECT_FALSE(stand.Abweichend(o.Dokument));

    // Same size, other content.
    DateiSchreiben(o.Dokument, "Inhalt B");
    // Same length as before, different bytes.
    Zeitstempel(o.Dokument, 10);
    EXPECT_TRUE(stand.Abweichend(o.Dokument));

    QFile::remove(o.Dokument);
    // A removed file differs from the recorded state.
    EXPECT_TRUE(stand.Abweichend(o.Dokument));
    // A file that did not exist and appeared.
    const Dateistand leer = Dateistand::Von(o.Dokument);
    EXPECT_FALSE(leer.Abweichend(o.Dokument));
    DateiSchreiben(o.Dokument, "neu");
    EXPECT_TRUE(leer.Abweichend(o.Dokument));
}
