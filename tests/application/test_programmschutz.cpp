// The real program on the shipped base map, on a virtual X display, driven
// by keystrokes as a user would: a crash (SIGKILL) after a recovery copy,
// restoring it at the next start, and two programs on one document.

#include "Prozesshilfen.h"
#include "application/Dokumentsperre.h"
#include "application/clsApp.h"
#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "document/clsDokument.h"
#include "document/clsView.h"
#include "files/Dokumentdatei.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#ifdef MAPORA_PROGRAMM

namespace {

bool Warten(const std::function<bool()>& bedingung, int sekunden)
{
    const QDeadlineTimer frist(sekunden * 1000);
    while (!frist.hasExpired()) {
        if (bedingung())
            return true;
        QThread::msleep(200);
    }
    return bedingung();
}

// A virtual X display of its own (Xvfb) and keystrokes through xdotool.
class Bildschirm
{
public:
    Bildschirm()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            return;
        // Xvfb takes a free display itself and names it on standard output:
        // two tests that looked for a free number at the same time would
        // otherwise both take the same one.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        QByteArray ausgabe;
        if (m_server.waitForStarted())
            Warten(
                [&] {
                    m_server.waitForReadyRead(100);
                    ausgabe += m_server.readAllStandardOutput();
                    return ausgabe.contains('\n') || m_server.state() != QProcess::Running;
                },
                10);
        bool zahl = false;
        const int n = ausgabe.trimmed().toInt(&zahl);
        if (zahl && m_server.state() == QProcess::Running)
            m_anzeige = QStringLiteral(":%1").arg(n);
        else
            Beenden();
    }
    ~Bildschirm() { Beenden(); }

    const QString& Anzeige() const { return m_anzeige; }

    QString Xdotool(const QStringList& argumente) const
    {
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("DISPLAY"), m_anzeige);
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral("xdotool"), argumente);
        p.waitForFinished(20000);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }

    // The first window whose title matches (a regular expression); empty when none came in time.
    QString Fenster(const QString& titel, int sekunden = 60) const
    {
        QString gefunden;
        Warten(
            [&] {
                gefunden = Xdotool({QStringLiteral("search"), QStringLiteral("--name"), titel}).section(u'\n', 0, 0);
                return !gefunden.isEmpty();
            },
            sekunden);
        return gefunden;
    }

    // The start screen ("Info über ...") holds the program's input for two
    // seconds once the program waits for input: keys go in after it closed.
    // It opens after the first window, so on a busy machine it may not be
    // there yet when that window is found.
    void StartbildAbwarten(bool kommtNoch = true) const
    {
        if (kommtNoch)
            Warten([&] { return !Sichtbare(QStringLiteral("^Info über ")).isEmpty(); }, 15);
        Warten([&] { return Sichtbare(QStringLiteral("^Info über ")).isEmpty(); }, 60);
        QThread::msleep(500);
    }

    // Every shown window whose title matches.
    QStringList Sichtbare(const QString& titel) const
    {
        return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titel})
            .split(u'\n', Qt::SkipEmptyParts);
    }

    void Tasten(const QString& fenster, const QString& tasten) const
    {
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), fenster});
        QThread::msleep(300);
        Xdotool({QStringLiteral("key"), tasten});
    }

private:
    void Beenden()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000)) {
                m_server.kill();
                m_server.waitForFinished();
            }
        }
    }

    QProcess m_server;
    QString m_anzeige;
};

// A user of their own: settings, data location (recovery copies) and a
// folder with a plan, a copy of the shipped standard template.
struct Benutzer
{
    QTemporaryDir Ordner;
    QString Konfig = Ordner.filePath(QStringLiteral("konfig"));
    QString Daten = Ordner.filePath(QStringLiteral("daten"));
    QString Laufzeit = Ordner.filePath(QStringLiteral("laufzeit"));
    QString Plan = Ordner.filePath(QStringLiteral("Plan.vkr"));
    QString Kopien = Daten + QStringLiteral("/Mapora/Wiederherstellung");

    explicit Benutzer(int minuten)
    {
        QDir().mkpath(Konfig + QStringLiteral("/Mapora"));
        QDir().mkpath(Laufzeit);
        QFile(Laufzeit).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        DateiSchreiben(Konfig + QStringLiteral("/Mapora/") + Einstellungen::Anwendungstitel() + QStringLiteral(".ini"),
                       QStringLiteral("[Benutzer]\nWiederherstellungMinuten=%1\n").arg(minuten).toUtf8());
        const QString vorlage =
            QFileInfo(QStringLiteral(MAPORA_PROGRAMM)).dir().filePath(QStringLiteral("Vorlagen/Standard.vkg"));
        EXPECT_TRUE(QFile::copy(vorlage, Plan)) << vorlage.toStdString();
        QFile(Plan).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    std::unique_ptr<QProcess> Starten(const Bildschirm& b, const QStringList& argumente) const
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("DISPLAY"), b.Anzeige());
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), Konfig);
        umgebung.insert(QStringLiteral("XDG_DATA_HOME"), Daten);
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), Laufzeit);
        p->setProcessEnvironment(umgebung);
        p->start(QStringLiteral(MAPORA_PROGRAMM), argumente);
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }

    QStringList Kopiedateien() const { return QDir(Kopien).entryList({QStringLiteral("*.vkr")}, QDir::Files); }
};

void Abschiessen(QProcess& p)
{
    p.kill(); // SIGKILL: no chance to clean up
    p.waitForFinished();
}

// The page layout or the normal view of a document file, read on the shipped base map.
int Ansicht(const QString& datei)
{
    GeskriptetMeldungen m;
    clsApp app(QFileInfo(QStringLiteral(MAPORA_PROGRAMM)).absolutePath(), m);
    const clsDokument* dok = DokumentOeffnen(app, datei, m);
    return dok ? dok->View().Typ() : -1;
}

} // namespace

TEST(Programmschutz, NachDemAbsturzWirdDieAenderungWiederhergestellt)
{
    Bildschirm b;
    if (b.Anzeige().isEmpty())
        GTEST_SKIP() << "Xvfb und xdotool fehlen (scripts/install-deps.sh installiert sie)";
    Benutzer u(1);
    const int vorher = Ansicht(u.Plan);
    ASSERT_GE(vorher, 0);
    const bool seitenlayout = vorher == clsView::kSeitenlayout;

    // The first program: the plan open, its view switched (Ctrl+N normal,
    // Ctrl+S page layout), a recovery copy within the minute, then killed.
    auto erstes = u.Starten(b, {QStringLiteral("/D"), u.Plan});
    const QString fenster = b.Fenster(QStringLiteral("Plan\\.vkr - "));
    ASSERT_FALSE(fenster.isEmpty()) << "the first program's window did not come";
    b.StartbildAbwarten();
    EXPECT_TRUE(QFileInfo::exists(Sperrdatei(u.Plan)));
    b.Tasten(fenster, seitenlayout ? QStringLiteral("ctrl+n") : QStringLiteral("ctrl+s"));
    ASSERT_TRUE(Warten([&] { return !u.Kopiedateien().isEmpty(); }, 100)) << "no recovery copy was written";
    // Its description follows the text (a copy killed before it has one is set aside).
    ASSERT_TRUE(
        Warten([&] { return !QDir(u.Kopien).entryList({QStringLiteral("*.info")}, QDir::Files).isEmpty(); }, 30))
        << "the copy got no description";
    const QByteArray gespeichert = DateiLesen(u.Plan);
    Abschiessen(*erstes);
    EXPECT_EQ(DateiLesen(u.Plan), gespeichert) << "the copy never touches the user's file";

    // The second program offers the copy; Enter restores it and F2 saves it into the plan.
    auto zweites = u.Starten(b, {});
    const QString dialog = b.Fenster(QStringLiteral("^Dokumentwiederherstellung$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the recovery dialog did not come";
    b.StartbildAbwarten();
    b.Tasten(dialog, QStringLiteral("Return"));
    // Restored work is not saved yet: the title marks it.
    const QString wiederhergestellt = b.Fenster(QStringLiteral("Plan\\.vkr\\* - "));
    ASSERT_FALSE(wiederhergestellt.isEmpty()) << "the restored plan is not shown as changed";
    b.StartbildAbwarten(false);
    b.Tasten(wiederhergestellt, QStringLiteral("F2"));
    EXPECT_TRUE(Warten([&] { return DateiLesen(u.Plan) != gespeichert; }, 30)) << "F2 did not save the plan";
    EXPECT_FALSE(b.Fenster(QStringLiteral("Plan\\.vkr - "), 30).isEmpty()) << "saved: the mark goes";
    EXPECT_TRUE(Warten([&] { return u.Kopiedateien().isEmpty(); }, 10))
        << "saved: no copy stays: " << u.Kopiedateien().join(u' ').toStdString();
    Abschiessen(*zweites);

    EXPECT_EQ(Ansicht(u.Plan), seitenlayout ? clsView::kNormal : clsView::kSeitenlayout)
        << "the change made before the crash is in the plan";
}

TEST(Programmschutz, ZweitesProgrammFragtUndVerwaisteSperreWirdUebernommen)
{
    Bildschirm b;
    if (b.Anzeige().isEmpty())
        GTEST_SKIP() << "Xvfb und xdotool fehlen (scripts/install-deps.sh installiert sie)";
    Benutzer u(0);
    auto erstes = u.Starten(b, {QStringLiteral("/D"), u.Plan});
    ASSERT_FALSE(b.Fenster(QStringLiteral("Plan\\.vkr - ")).isEmpty());
    Sperrinhaber inhaber;
    ASSERT_TRUE(SperreLesen(Sperrdatei(u.Plan), inhaber));
    EXPECT_EQ(inhaber.Prozess, erstes->processId());

    // A second program on the same plan asks; "Abbrechen" (Escape) leaves it a new document.
    auto zweites = u.Starten(b, {QStringLiteral("/D"), u.Plan});
    const QString frage = b.Fenster(QStringLiteral("^Dokument in Bearbeitung$"));
    ASSERT_FALSE(frage.isEmpty()) << "the second program did not ask";
    b.Tasten(frage, QStringLiteral("Escape"));
    EXPECT_FALSE(b.Fenster(QStringLiteral("^Dokument1 - "), 30).isEmpty());
    ASSERT_TRUE(SperreLesen(Sperrdatei(u.Plan), inhaber));
    EXPECT_EQ(inhaber.Prozess, erstes->processId()) << "the first program still holds the plan";
    Abschiessen(*zweites);

    // The first program dies: its lock stays behind and the next program takes it over.
    Abschiessen(*erstes);
    ASSERT_TRUE(QFileInfo::exists(Sperrdatei(u.Plan)));
    auto drittes = u.Starten(b, {QStringLiteral("/D"), u.Plan});
    EXPECT_TRUE(Warten(
        [&] { return SperreLesen(Sperrdatei(u.Plan), inhaber) && inhaber.Prozess == drittes->processId(); }, 60));
    b.StartbildAbwarten();
    EXPECT_TRUE(b.Sichtbare(QStringLiteral("^Dokument in Bearbeitung$")).isEmpty())
        << "a stale lock is taken over without the question";
    // The note about it (titled like the program) is confirmed, then the plan opens.
    const QString programmtitel = QLatin1Char('^') + QRegularExpression::escape(Einstellungen::Anwendungstitel())
                                  + u'$';
    const QStringList hinweise = b.Sichtbare(programmtitel);
    EXPECT_FALSE(hinweise.isEmpty()) << "no note about the lock taken over";
    for (const QString& w : hinweise)
        b.Tasten(w, QStringLiteral("Return"));
    EXPECT_FALSE(b.Fenster(QStringLiteral("Plan\\.vkr - "), 30).isEmpty());
    Abschiessen(*drittes);
}

// The headless modes neither offer, write nor touch recovery copies, and take no lock.
TEST(Programmschutz, BefehlszeilenmodiLassenKopienUndSperrenInRuhe)
{
    Benutzer u(1);
    QDir().mkpath(u.Kopien);
    const QString kopie = u.Kopien + QStringLiteral("/4242-1.vkr");
    const QString info = u.Kopien + QStringLiteral("/4242-1.info");
    ASSERT_TRUE(QFile::copy(u.Plan, kopie));
    DateiSchreiben(info, "Datei=\nName=Dokument1\nZeit=2026-12-01T10:00:00.000Z\nProzess=4242\n");
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), u.Konfig);
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), u.Daten);
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), u.Laufzeit);
    p.setProcessEnvironment(umgebung);
    const QString bild = u.Ordner.filePath(QStringLiteral("plan.png"));
    p.start(QStringLiteral(MAPORA_PROGRAMM), {QStringLiteral("/B"), u.Plan, bild});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(bild));
    EXPECT_EQ(QDir(u.Kopien).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("4242-1.info"), QStringLiteral("4242-1.vkr")}));
    EXPECT_FALSE(QFileInfo::exists(Sperrdatei(u.Plan)));
}

#endif
